#!/usr/bin/env bash
# The browser build's <charconv> shim writes and reads floating-point values exactly as the
# desktop's standard library does (saved values keep their text). Skipped without emscripten.
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
work=$1
command -v em++ >/dev/null 2>&1 || { echo "no em++: skipped"; exit 77; }
export NODE_PATH=/usr/share/nodejs
rm -rf "$work" && mkdir -p "$work"
c++ -std=c++20 "$root/tests/web/charconv_shim.cpp" -o "$work/host"
em++ -std=c++20 -sSINGLE_FILE=1 -isystem "$root/web/include" "$root/tests/web/charconv_shim.cpp" -o "$work/web.js"
"$work/host" >"$work/host.txt"
node "$work/web.js" >"$work/web.txt"
diff -u "$work/host.txt" "$work/web.txt"
echo "$(wc -l <"$work/host.txt") lines alike"
