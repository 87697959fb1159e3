#!/usr/bin/env bash
# Installs the Debian packages the build, the programs and the tests need, if any is missing.
set -euo pipefail
packages=(
    cmake g++ ninja-build pkg-config
    # The layout check of every C++ file.
    clang-format-14
    qt6-base-dev qt6-base-dev-tools libgl-dev
    # Qt's file and print dialogs in German; pdftoppm reads the printed PDF in the tests.
    qt6-translations-l10n poppler-utils
    libsdl2-dev
    # An own search: students' Python code, run by CPython embedded through pybind11.
    python3-dev pybind11-dev
    # The platform reads the window manager's close requests from xcb.
    libxcb1-dev
    libgtest-dev googletest
    fonts-symbola fonts-noto-core fonts-dejavu-core fonts-liberation fonts-liberation2
    fonts-leckerli-one
    xvfb xauth x11-utils xdotool
    # The desktop tests drive the programs through the X server's test input.
    libxtst-dev
    # The accessibility tests: a session bus, the accessibility bus, an AT-SPI client and the
    # screen reader Orca, whose speech stays off in the tests.
    dbus-daemon at-spi2-core python3-pyatspi orca
    # The package test: Debian's checker, the software-centre and menu-entry validators, man and
    # a reader of Debian's copyright format.
    lintian appstream desktop-file-utils man-db python3-debian
    # scripts/screenshots.sh: window frames, the screenshots and their compression.
    openbox imagemagick optipng
    # The benchmark's start-up watcher, an X client of its own.
    libx11-dev
    # The second compiler of the clang, asan and fuzz presets, with libFuzzer and the sanitizer
    # runtimes.
    clang-14 libclang-rt-14-dev
)
missing=()
for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
    echo "Installing: ${missing[*]}"
    sudo_cmd=()
    [ "$(id -u)" -eq 0 ] || sudo_cmd=(sudo)
    "${sudo_cmd[@]}" apt-get update -qq
    DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
