#!/bin/sh
# Fails when a folder of src/ includes a header of a folder at its own rank or above it.
# Ranks, from the top: app, ui, the activities (sources, compile, run, test, check, debug: side by side), jdk,
# process, workspace, platform.
set -eu
src=$1

rank() {
    case "$1" in
    app) echo 7 ;; ui) echo 6 ;; sources | compile | run | test | check | debug) echo 5 ;; jdk) echo 4 ;;
    process) echo 3 ;; workspace) echo 2 ;; platform) echo 1 ;; *) echo 0 ;;
    esac
}

status=0
cd "$src"
for file in */*.h */*.cpp; do
    from=${file%%/*}
    [ "$(rank "$from")" -gt 0 ] || { echo "$file: folder $from has no rank"; status=1; continue; }
    for header in $(sed -n 's/^[[:space:]]*#[[:space:]]*include[[:space:]]*"\([^"]*\)".*/\1/p' "$file"); do
        case "$header" in
        */*) to=${header%%/*} ;;
        *) continue ;; # beside the file, or generated
        esac
        [ -d "$to" ] && [ "$to" != "$from" ] || continue
        if [ "$(rank "$to")" -ge "$(rank "$from")" ]; then
            echo "$file includes $header: $from may include only folders below it"
            status=1
        fi
    done
done
exit $status
