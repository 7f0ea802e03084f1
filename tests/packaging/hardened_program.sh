#!/bin/sh
# Checks that a built program carries Debian's default hardening, from its headers, dynamic section
# and symbols: position-independent, read-only relocations bound at start (full RELRO), a stack that
# cannot run code, the stack protector, and FORTIFY_SOURCE (a fortified call, or glibc's fortified
# headers in the debug line table: a program can be fortified without a call the compiler must
# check at run time). Args: PROGRAM
set -eu
program=$1
fail() { echo "FAIL: $*"; exit 1; }

headers=$(readelf -W --file-header --program-headers --dynamic "$program") ||
    fail "readelf cannot read $program"
echo "$headers" | grep -Eq '^ *Type: +DYN' || fail "not position-independent (no DYN type)"
echo "$headers" | grep -Eq '\(FLAGS_1\) +Flags:.* PIE' || fail "not position-independent (no PIE flag)"
echo "$headers" | grep -Eq '^ *GNU_RELRO ' || fail "no read-only relocations (no GNU_RELRO)"
echo "$headers" | grep -Eq '\(FLAGS\) +.*BIND_NOW|\(FLAGS_1\) +Flags:.* NOW' ||
    fail "relocations are not bound at start (no BIND_NOW): RELRO is partial"
stack=$(echo "$headers" | grep -E '^ *GNU_STACK ') || fail "no GNU_STACK header: the stack is executable"
echo "$stack" | grep -q 'RWE' && fail "the stack is executable"

symbols=$(readelf -W --dyn-syms "$program")
echo "$symbols" | grep -q ' __stack_chk_fail@' || fail "no stack protector (__stack_chk_fail)"
if ! echo "$symbols" | grep -v ' __stack_chk_fail@' | grep -Eq ' __[a-z0-9_]+_chk@'; then
    readelf -W --sections "$program" | grep -q ' \.debug_line ' ||
        fail "no fortified call and no debug information: FORTIFY_SOURCE cannot be shown"
    readelf --debug-dump=rawline "$program" | grep -Eq 'string_fortified\.h|stdio2\.h|fcntl2\.h' ||
        fail "not built with FORTIFY_SOURCE (no fortified call, no fortified glibc header)"
fi
echo "hardened: PIE, full RELRO, non-executable stack, stack protector, FORTIFY_SOURCE"
