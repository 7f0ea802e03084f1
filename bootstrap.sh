#!/bin/sh
# Sets up a Debian machine for Tamso, builds it, and starts it ("run") or runs every test ("test").
set -eu
cd "$(dirname "$0")"

# To build and run: the first two lines. To test and package: the rest (Qt Linguist for
# translations, the desktop file and metainfo validators, dpkg-shlibdeps and file for the package,
# a virtual display and its DAMAGE extension for the start-up benchmark, JUnit for test runs, unzip
# for the hand-in tests, Checkstyle for style checks, a session bus with AT-SPI and its Python client
# for the screen reader's test).
packages="cmake g++ make qt6-base-dev qt6-base-dev-tools default-jdk xdg-utils xterm
fonts-dejavu-core
qt6-tools-dev qt6-l10n-tools qt6-translations-l10n desktop-file-utils appstream dpkg-dev file
xvfb libx11-dev libxdamage-dev junit5 unzip checkstyle
dbus-daemon at-spi2-core python3-pyatspi"

missing_packages() {
    for package in $packages; do
        dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "ok installed" ||
            printf '%s ' "$package"
    done
}

# sudo that works: without a password, or with one typed at this terminal.
can_sudo() {
    command -v sudo >/dev/null 2>&1 || return 1
    sudo -n true 2>/dev/null && return 0
    [ -t 0 ] && sudo -v
}

install_missing() {
    missing=$(missing_packages | sed "s/ $//")
    [ -z "$missing" ] && return 0
    sudo=""
    if [ "$(id -u)" -ne 0 ]; then
        if ! can_sudo; then
            echo "Tamso needs these Debian packages, which are not installed:" >&2
            echo "  $missing" >&2
            echo "Without root or a working sudo they cannot be installed from here. An" >&2
            echo "administrator can install them with:" >&2
            echo "  apt-get install --no-install-recommends $missing" >&2
            exit 1
        fi
        sudo="sudo"
    fi
    $sudo apt-get update
    # shellcheck disable=SC2086 # one word per package
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y --no-install-recommends $missing
}

configure() {
    cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo
}

case "${1:-}" in
run)
    if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
        echo "Tamso needs a graphical session: neither DISPLAY nor WAYLAND_DISPLAY is set." >&2
        echo "Start ./bootstrap.sh run from a terminal on your desktop." >&2
        exit 1
    fi
    install_missing
    configure
    cmake --build build --target tamso --parallel "$(nproc)"
    exec ./build/tamso
    ;;
test)
    install_missing
    configure
    cmake --build build --parallel "$(nproc)"
    cd build
    QT_QPA_PLATFORM=offscreen ctest --output-on-failure --parallel "$(nproc)"
    ;;
*)
    echo "usage: $0 run|test" >&2
    exit 2
    ;;
esac
