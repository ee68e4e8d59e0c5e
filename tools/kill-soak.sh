#!/usr/bin/env bash
# The long kill soak: builds the release game and kills it KILLS times (default 500) at random
# moments of every phase of a round, checking the saved state after each kill.
#
#   tools/kill-soak.sh [KILLS] [SEED]
set -euo pipefail
cd "$(dirname "$0")/.."
kills="${1:-500}"
seed="${2:-$RANDOM}"
cmake --preset release >/dev/null
cmake --build --preset release -j"$(nproc)" --target tavorin tavorin_soak >/dev/null
exec build/release/tavorin_soak --game build/release/tavorin --kills "$kills" --seed "$seed" --work build/release/soak
