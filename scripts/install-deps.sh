#!/usr/bin/env bash
# Installs the Debian 12 packages the suite builds, tests and runs with.
# Idempotent: packages already present are skipped, and apt is not touched
# at all when nothing is missing.
set -euo pipefail

packages=(
    build-essential cmake ninja-build pkg-config ccache clang
    qt6-base-dev qt6-base-dev-tools libgl-dev
    libexpat1-dev libgsf-1-dev libzip-dev
    libhunspell-dev hunspell-en-au hunspell-en-us libmythes-dev mythes-en-us
    googletest libgtest-dev libgmock-dev libbenchmark-dev
    fonts-liberation2 xvfb xauth poppler-utils qpdf xdg-utils
    libxml2-utils python3-olefile
    python3-ezdxf
    libwmf-bin gsfonts qt6-svg-dev
    python3-pil
    fp-compiler fp-units-fcl
    libfreexl-dev python3-xlwt
    libqt6opengl6-dev libglu1-mesa-dev libgl1-mesa-dri
    pxlib-dev
    libjpeg-dev
)

missing=()
for p in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
        missing+=("$p")
    fi
done

if [ ${#missing[@]} -eq 0 ]; then
    exit 0
fi

echo "Installing: ${missing[*]}"
SUDO=""
if [ "$(id -u)" -ne 0 ]; then
    SUDO="sudo"
fi
$SUDO apt-get update -qq
DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
