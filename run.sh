#!/usr/bin/env bash
# Installs what is missing, builds, installs the program into its program folder and starts it.
# Usage: ./run.sh [PROGRAM_FOLDER]   (default ~/Tarsido)
set -euo pipefail
cd "$(dirname "$0")"
program_folder=${1:-"$HOME/Tarsido"}

./scripts/deps.sh
./scripts/build.sh build
cmake --install build --prefix "$program_folder" >/dev/null
echo "Tarsido is installed in $program_folder"
# Registers the program with the desktop's menus for this user.
mkdir -p "$HOME/.local/share/applications"
ln -sf "$program_folder/com.velmora.Tarsido.desktop" "$HOME/.local/share/applications/com.velmora.Tarsido.desktop"

if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
    echo "No display found: starting Tarsido on a virtual display (Xvfb)."
    exec xvfb-run -a -s "-screen 0 1280x1024x24" "$program_folder/tarsido"
fi
exec "$program_folder/tarsido"
