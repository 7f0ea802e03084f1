#!/bin/sh
# Sets up a Debian machine for Tamso, builds it, and starts it ("run") or runs every test ("test").
set -eu
cd "$(dirname "$0")"

packages="cmake g++ make qt6-base-dev qt6-base-dev-tools default-jdk xdg-utils xterm fonts-dejavu-core"

install_missing() {
    missing=""
    for package in $packages; do
        dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "ok installed" ||
            missing="$missing $package"
    done
    [ -z "$missing" ] && return 0
    sudo=""
    [ "$(id -u)" -eq 0 ] || sudo="sudo"
    $sudo apt-get update
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y --no-install-recommends $missing
}

build() {
    cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo
    cmake --build build --parallel "$(nproc)"
}

case "${1:-}" in
run)
    install_missing
    build
    exec ./build/tamso
    ;;
test)
    install_missing
    build
    cd build
    QT_QPA_PLATFORM=offscreen ctest --output-on-failure --parallel "$(nproc)"
    ;;
*)
    echo "usage: $0 run|test" >&2
    exit 2
    ;;
esac
