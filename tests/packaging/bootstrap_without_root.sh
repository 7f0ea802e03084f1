#!/bin/sh
# bootstrap.sh as a user without root and without a working sudo, on a machine that lacks every
# package: it names them and the administrator's apt-get line, and stops. Without a display,
# "run" says that Tamso needs a graphical session. Args: SOURCE_DIR
set -eu
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*"; exit 1; }

cp "$1/bootstrap.sh" "$work/"
mkdir "$work/bin"
printf '#!/bin/sh\nexit 1\n' >"$work/bin/dpkg-query" # nothing is installed
printf '#!/bin/sh\necho "sorry, you may not run sudo" >&2\nexit 1\n' >"$work/bin/sudo"
chmod -R a+rX "$work" && chmod a+x "$work/bin/"*
as=""
[ "$(id -u)" -eq 0 ] && as="setpriv --reuid=65534 --regid=65534 --clear-groups"
list=$(sed -n '/^packages="/,/"$/p' "$1/bootstrap.sh" | tr -d '"' | sed 's/^packages=//' | tr '\n' ' ' |
    tr -s ' ' | sed 's/ $//')

status=0
$as env -i PATH="$work/bin:/usr/bin:/bin" HOME="$work" DISPLAY=:99 sh "$work/bootstrap.sh" test \
    </dev/null >"$work/out" 2>&1 || status=$?
[ "$status" -ne 0 ] || fail "bootstrap.sh went on without the packages: $(cat "$work/out")"
grep -qxF "  apt-get install --no-install-recommends $list" "$work/out" ||
    fail "no apt-get line for every package: $(cat "$work/out")"
grep -qxF "  $list" "$work/out" || fail "the missing packages are not listed: $(cat "$work/out")"
if grep -q "Configuring" "$work/out"; then fail "bootstrap.sh went on to build"; fi

status=0
$as env -i PATH="$work/bin:/usr/bin:/bin" HOME="$work" sh "$work/bootstrap.sh" run \
    </dev/null >"$work/out" 2>&1 || status=$?
if [ "$status" -eq 0 ] || ! grep -q "Tamso needs a graphical session" "$work/out"; then
    fail "run without a display: $(cat "$work/out")"
fi
echo "bootstrap.sh stops with the packages and the apt-get line; run asks for a graphical session"
