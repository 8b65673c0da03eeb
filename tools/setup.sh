# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by the build scripts: installs the Debian packages Velunor needs
# when any of them is missing, then knows where the build folders live.

packages=(
    cmake g++ ninja-build
    qt6-base-dev libgl-dev          # Qt Widgets, Gui and Print Support; Qt's CMake files ask for the GL headers
    qt6-svg-dev                     # SVG print sheets, and SVG pictures as secrets
    qt6-translations-l10n           # Qt's own texts in the desktop's language
    qt6-tools-dev qt6-l10n-tools    # Qt Linguist: lrelease turns translations/*.ts into the .qm files Velunor loads
    fonts-dejavu-core               # stands in for Verdana, which Debian does not ship
    fonts-droid-fallback            # names in Chinese, Japanese and Korean script on class sheets
    libcsv-dev                      # class rosters: CSV as RFC 4180 has it
    libpng-dev pngcheck             # share files read and written row by row; pngcheck checks what is written
    libbenchmark-dev python3        # bench/, and tools/bench_ratios.py for its JSON
    xvfb xdotool imagemagick        # the end-to-end test: X server, real input, screenshots
    openbox                         # a window manager, which full screen needs
    at-spi2-core dbus-bin python3-pyatspi # the window read over the accessibility bus, as a screen reader reads it
    python3-skimage python3-numpy   # covered films measured against their photographs (SSIM), as others measure it
    x11-utils x11-xserver-utils     # xwininfo for the screenshots; xrdb for the end-to-end test at 200 %
    desktop-file-utils appstream    # validate the installed desktop entry and AppStream metadata
    poppler-utils                   # pdftoppm and pdfinfo: print sheets as a printer sees them
    libopencv-dev                   # scan: the registration targets, the homography and sampling in a photo
    clang libclang-rt-dev           # fuzz/: libFuzzer with AddressSanitizer and UndefinedBehaviorSanitizer
    dpkg-dev debhelper lintian      # tools/package.sh: the Debian package, built and checked as Debian does
)

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

ensure_packages() {
    local missing=()
    for p in "${packages[@]}"; do
        dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "ok installed" || missing+=("$p")
    done
    [ ${#missing[@]} -eq 0 ] && return
    local sudo=
    [ "$(id -u)" -ne 0 ] && sudo=sudo
    $sudo apt-get update -q
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -q "${missing[@]}"
}

# configure DIR [extra cmake arguments...]
configure() {
    local dir=$1; shift
    cmake -S "$root" -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=Release "$@"
}

# build DIR [extra cmake arguments...]: configures and builds everything.
build() {
    configure "$@"
    cmake --build "$1"
}
