#!/usr/bin/env bash
# Installs the build into a temporary folder and checks the portable layout and the desktop entry.
set -euo pipefail
build_dir=$1
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
cmake --install "$build_dir" --prefix "$prefix" >/dev/null
for entry in tarsido tarsido-cli com.velmora.Tarsido.svg com.velmora.Tarsido.desktop \
    EXAMPLES/PumpStation/ParGen.xml EXAMPLES/PumpStation/SNMP_Manager.xml; do
    [ -e "$prefix/$entry" ] || { echo "missing $entry"; exit 1; }
done
desktop-file-validate "$prefix/com.velmora.Tarsido.desktop"
grep -qx "Exec=\"$prefix/tarsido\"" "$prefix/com.velmora.Tarsido.desktop" || { echo "Exec does not name the installed program"; exit 1; }
echo "install layout ok"
