#!/usr/bin/env bash
# The disk-full run: a returning player with 100 coins earns a 500-coin video while the data
# folder's filesystem is full, space comes back while the game runs, and after a clean quit the
# next start must find 600 coins. The folder lives on a 1 MB tmpfs mounted for the run, which
# needs root; where no such filesystem can be mounted the run is skipped (exit 77) with a message.
#
#   tools/disk-full.sh GAME      e.g. tools/disk-full.sh build/dev/tavorin
set -euo pipefail
game="$(realpath "${1:?usage: tools/disk-full.sh GAME}")"
scripts="$(cd "$(dirname "$0")/diskfull" && pwd)"
skip() { echo "SKIPPED: $*"; exit 77; }

[ "$(id -u)" -eq 0 ] || skip "mounting a small filesystem needs root"
work="$(mktemp -d "${TMPDIR:-/tmp}/tavorin-diskfull-XXXXXX")"
small="$work/small"
mkdir -p "$small"
if ! mount -t tmpfs -o size=1m tavorin-diskfull "$small" 2>"$work/mount.err"; then
  [ -n "${KEEP:-}" ] || rm -rf "$work"
  skip "cannot mount a 1 MB tmpfs here ($(head -1 "$work/mount.err" 2>/dev/null || echo no reason given))"
fi
game_pid=""
cleanup() {
  [ -n "$game_pid" ] && kill "$game_pid" 2>/dev/null || true
  umount "$small" 2>/dev/null || true
  [ -n "${KEEP:-}" ] || rm -rf "$work"
}
trap cleanup EXIT

data="$small/data"
run() { "$game" --headless --offline --seed 1 --ads fill=1,latency=0.5,duration=5 --data-dir "$data" "$@"; }
fail() { echo "FAILED: $*"; echo "--- game log"; tail -n 40 "$work/earn.log" 2>/dev/null || true; exit 1; }
wait_for_line() {  # PATTERN SECONDS
  for _ in $(seq 1 $(( $2 * 100 ))); do
    grep -qE "$1" "$work/earn.log" 2>/dev/null && return 0
    kill -0 "$game_pid" 2>/dev/null || return 1
    sleep 0.01
  done
  return 1
}

run --set-pref current_level=int:1 --set-pref coin_value=int:100 --script "$scripts/start.script" \
  >"$work/start.log" 2>&1 || { cat "$work/start.log"; fail "the first start did not reach the garden"; }

run --script "$scripts/earn.script" --log "$work/earn.log" >/dev/null 2>&1 &
game_pid=$!
# The game stands still while the disk fills and while it empties again, so the moments do not
# depend on the machine's speed.
wait_for_line "Remote data loaded" 60 || fail "the second start never loaded its remote data"
kill -STOP "$game_pid"
dd if=/dev/zero of="$small/filler" bs=4k >/dev/null 2>&1 || true
kill -CONT "$game_pid"
echo "disk full: $(df -k --output=avail "$small" | tail -1 | tr -d ' ') KB left"
wait_for_line "Rewarded ad dismissed" 120 || fail "the video never ended"
kill -STOP "$game_pid"
grep -qE "Prefs: .*(cannot|full)" "$work/earn.log" || fail "no failed preference write was logged while the disk was full"
rm -f "$small/filler"
kill -CONT "$game_pid"
echo "space back: $(grep -cE 'Prefs: .*(cannot|full)' "$work/earn.log") failed-write line(s) logged"
status=0
wait "$game_pid" || status=$?
game_pid=""
[ "$status" -eq 0 ] || fail "the game ended with status $status after the disk was full"

run --script "$scripts/check.script" >"$work/check.log" 2>&1 || {
  cat "$work/check.log"
  fail "the coins earned while the disk was full are lost"
}
echo "disk-full run passed: 600 coins after the clean quit"
