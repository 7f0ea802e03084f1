#!/bin/sh
# Installs the build into a scratch folder as a package would (prefix /usr, stripped) and checks
# that a desktop finds everything there and that every file validates. Args: BUILD_DIR APP_ID
# VERSION
set -eu
build=$1 id=$2 version=$3
root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
fail() { echo "FAIL: $*"; exit 1; }

DESTDIR=$root cmake --install "$build" --prefix /usr --strip >/dev/null
usr=$root/usr
for f in bin/tamso share/man/man1/tamso.1.gz share/applications/$id.desktop \
    share/metainfo/$id.metainfo.xml share/icons/hicolor/scalable/apps/$id.svg \
    share/tamso/help/2.0/index.html share/tamso/help/2.0/troubleshooting.html \
    share/tamso/tamso-compile-server.jar share/tamso/tamso-debugger.jar \
    share/doc/tamso/copyright; do
    [ -f "$usr/$f" ] || fail "nothing installed at /usr/$f"
done
for size in 16 22 24 32 48 64 128 256; do
    png=$usr/share/icons/hicolor/${size}x$size/apps/$id.png
    [ -f "$png" ] || fail "no ${size}px icon"
    file "$png" | grep -q "PNG image data, $size x $size," || fail "$png is not $size x $size"
done
file "$usr/bin/tamso" | grep -q ', stripped' || fail "the installed program is not stripped"

# The desktop entry, the metainfo and the icon carry one name; the validators say nothing.
grep -qx "Icon=$id" "$usr/share/applications/$id.desktop" || fail "desktop entry names another icon"
grep -q "<id>$id</id>" "$usr/share/metainfo/$id.metainfo.xml" || fail "metainfo has another id"
grep -q "<launchable type=\"desktop-id\">$id.desktop</launchable>" \
    "$usr/share/metainfo/$id.metainfo.xml" || fail "metainfo launches another desktop entry"
out=$(desktop-file-validate "$usr/share/applications/$id.desktop" 2>&1) ||
    fail "desktop-file-validate: $out"
[ -z "$out" ] || fail "desktop-file-validate: $out"
out=$(appstreamcli validate --no-net "$usr/share/metainfo/$id.metainfo.xml" 2>&1) ||
    fail "appstreamcli: $out"

# The installed program finds the installed help (../share from its folder) and answers alone.
[ "$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$usr/bin/tamso" --version)" = \
    "Tamso $version" ] || fail "the installed program does not print its version"
echo "installed layout complete and valid"
