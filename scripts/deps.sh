#!/usr/bin/env bash
# Installs the Debian packages the project needs to build, test and run, when any is missing.
# Safe to run again: with everything present it only asks dpkg and returns.
set -euo pipefail

packages=(
    build-essential cmake ninja-build pkg-config
    qt6-base-dev qt6-base-dev-tools libqt6svg6 qt6-translations-l10n
    libcurl4-openssl-dev
    libsnmp-dev snmpd snmp
    libgtest-dev libgmock-dev libbenchmark-dev
    clang libclang-rt-14-dev clang-format python3
    fonts-dejavu-core
    xvfb xauth
    desktop-file-utils
    poppler-utils
)

missing=()
for package in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q '^install ok installed$'; then
        missing+=("$package")
    fi
done

if [ ${#missing[@]} -eq 0 ]; then
    exit 0
fi

echo "Installing missing packages: ${missing[*]}"
sudo_cmd=()
if [ "$(id -u)" -ne 0 ]; then
    sudo_cmd=(sudo)
fi
export DEBIAN_FRONTEND=noninteractive
"${sudo_cmd[@]}" apt-get update -qq
"${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
