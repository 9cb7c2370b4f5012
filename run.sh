#!/usr/bin/env bash
# Installs what is missing, builds the program and tarsido-cli, installs them into the program
# folder and starts the program.
# Usage: ./run.sh [--desktop-entry] [PROGRAM_FOLDER]   (default ~/Tarsido)
# The desktop entry goes into this user's menu for the default folder, or when --desktop-entry asks.
set -euo pipefail
cd "$(dirname "$0")"

default_folder="$HOME/Tarsido"
program_folder=
desktop_entry=no
for argument in "$@"; do
    case "$argument" in
        --desktop-entry) desktop_entry=yes ;;
        -h|--help) sed -n '2,5p' "$0" | sed 's/^# \{0,1\}//'; exit 0 ;;
        -*) echo "unknown option: $argument" >&2; exit 2 ;;
        *)
            if [ -n "$program_folder" ]; then
                echo "only one program folder, please: $program_folder or $argument" >&2
                exit 2
            fi
            program_folder=$argument ;;
    esac
done
if [ -z "$program_folder" ]; then
    program_folder=$default_folder
    desktop_entry=yes
fi

./scripts/deps.sh
# A build folder of its own: switching test.sh's build/ between option sets would rebuild it each time.
./scripts/build.sh build-run -DTARSIDO_BUILD_TESTS=OFF -DTARSIDO_BUILD_BENCH=OFF -DTARSIDO_BUILD_TOOLS=OFF
cmake --install build-run --prefix "$program_folder" >/dev/null
echo "Tarsido is installed in $program_folder"
if [ "$desktop_entry" = yes ]; then
    mkdir -p "$HOME/.local/share/applications"
    ln -sf "$program_folder/com.velmora.Tarsido.desktop" "$HOME/.local/share/applications/com.velmora.Tarsido.desktop"
    echo "The desktop entry is in your application menu."
fi

if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
    echo "No display found: starting Tarsido on a virtual display (Xvfb)."
    exec xvfb-run -a -s "-screen 0 1280x1024x24" "$program_folder/tarsido"
fi
exec "$program_folder/tarsido"
