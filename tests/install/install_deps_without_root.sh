#!/usr/bin/env bash
# tools/install-deps.sh run by a user who is not root, on a machine without sudo and with
# packages missing, says so in one line and fails. With sudo present, it installs through sudo.
set -euo pipefail
script=$1
work=$2
rm -rf "$work"
mkdir -p "$work/bin"
# Only the tools the script needs, and a package query that finds nothing installed.
for tool in bash id grep env; do ln -s "$(command -v "$tool")" "$work/bin/$tool"; done
printf '#!/bin/sh\nexit 1\n' >"$work/bin/dpkg-query"
chmod +x "$work/bin/dpkg-query"

as_user=()
if [ "$(id -u)" -eq 0 ]; then
  as_user=(setpriv --reuid=65534 --regid=65534 --clear-groups)
fi
run() { "${as_user[@]}" env -i PATH="$work/bin" bash "$script" 2>&1; }

status=0
out=$(run) || status=$?
lines=$(printf '%s\n' "$out" | grep -c .)
if [ "$status" -eq 0 ] || [ "$status" -eq 127 ] || [ "$lines" -ne 1 ] || ! grep -q "needs root" <<<"$out"; then
  echo "without root and sudo: status $status, output:"
  echo "$out"
  exit 1
fi

# A sudo that records what it was asked to run.
printf '#!/bin/sh\necho "$@" >>"%s/sudo.log"\n' "$work" >"$work/bin/sudo"
chmod +x "$work/bin/sudo"
chmod 777 "$work"
status=0
out=$(run) || status=$?
if [ "$status" -ne 0 ] || ! grep -q "^env DEBIAN_FRONTEND=noninteractive apt-get install .*libsdl2-dev" "$work/sudo.log"; then
  echo "with sudo: status $status, output:"
  echo "$out"
  cat "$work/sudo.log" 2>/dev/null || true
  exit 1
fi
echo "ok: $(head -1 <<<"$out")"
