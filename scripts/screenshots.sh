#!/usr/bin/env bash
# Pictures of every window, in English and in Italian, taken in real windows on a virtual display
# (Xvfb), into docs/screenshots/. The windows show the example configuration of the README.
set -euo pipefail
cd "$(dirname "$0")/.."

./scripts/deps.sh
./scripts/build.sh build
cmake --build build --target tarsido_screenshots
rm -f docs/screenshots/*.png
QT_QPA_PLATFORM=xcb xvfb-run -a -s "-screen 0 1280x1024x24" \
    build/tools/screenshots/tarsido_screenshots docs/screenshots docs/example/PumpStation lang/Italiano.lng
