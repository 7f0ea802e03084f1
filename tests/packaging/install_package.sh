#!/bin/sh
# Builds the Debian package, installs it into this machine as an administrator would, runs the
# installed program and purges the package again. Needs root: as anyone else it is skipped (77).
# Args: BUILD_DIR VERSION
set -eu
build=$1 version=$2
if [ "$(id -u)" -ne 0 ]; then
    echo "SKIPPED: installing the package into this machine needs root"
    exit 77
fi
if dpkg-query -W -f='${Status}' tamso 2>/dev/null | grep -q "ok installed"; then
    echo "SKIPPED: a tamso package is installed on this machine already; it is left alone"
    exit 77
fi
work=$(mktemp -d)
# Another apt-get or an unattended upgrade may hold the dpkg lock for a while: wait for it.
apt_get() { DEBIAN_FRONTEND=noninteractive apt-get -o DPkg::Lock::Timeout=300 "$@"; }
purge() { apt_get purge -y -qq tamso >/dev/null 2>&1 || true; }
trap 'purge; rm -rf "$work"' EXIT
fail() { echo "FAIL: $*"; exit 1; }

cpack -G DEB --config "$build/CPackConfig.cmake" -B "$work" >"$work/cpack.log" 2>&1 ||
    fail "cpack: $(tail -n 3 "$work/cpack.log")"
deb=$work/tamso_${version}_amd64.deb
[ -f "$deb" ] || fail "cpack made no tamso_${version}_amd64.deb: $(ls "$work")"
depends=$(dpkg-deb -f "$deb" Depends)
for wanted in 'xterm | x-terminal-emulator' 'xdg-utils' 'fonts-dejavu-core' 'libqt6widgets6'; do
    echo "$depends" | grep -qF "$wanted" || fail "Depends lacks $wanted: $depends"
done
[ "$(dpkg-deb -f "$deb" Recommends)" = "default-jdk | java-sdk, junit5" ] ||
    fail "Recommends is $(dpkg-deb -f "$deb" Recommends)"

apt_get install -y -qq --no-install-recommends "$deb" >"$work/apt.log" 2>&1 ||
    fail "apt-get install: $(tail -n 3 "$work/apt.log")"
listed=$(dpkg -L tamso)
for f in /usr/bin/tamso /usr/share/man/man1/tamso.1.gz /usr/share/applications/org.tamso.Tamso.desktop \
    /usr/share/metainfo/org.tamso.Tamso.metainfo.xml \
    /usr/share/icons/hicolor/48x48/apps/org.tamso.Tamso.png \
    /usr/share/icons/hicolor/scalable/apps/org.tamso.Tamso.svg \
    /usr/share/tamso/help/2.0/index.html /usr/share/tamso/tamso-compile-server.jar \
    /usr/lib/tamso/libtamso-run-agent.so; do
    echo "$listed" | grep -qx "$f" || fail "dpkg -L tamso lists no $f"
done
printed=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM /usr/bin/tamso --version) ||
    fail "/usr/bin/tamso --version failed"
[ "$printed" = "Tamso $version" ] || fail "/usr/bin/tamso --version printed '$printed'"

apt_get purge -y -qq tamso >"$work/purge.log" 2>&1 ||
    fail "apt-get purge: $(tail -n 3 "$work/purge.log")"
if [ -e /usr/bin/tamso ] || [ -e /usr/share/tamso ] || [ -e /usr/lib/tamso ]; then fail "purging left files behind"; fi
echo "package built, installed, run and purged"
