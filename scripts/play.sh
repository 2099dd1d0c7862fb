#!/usr/bin/env bash
# Installs what is missing, builds the game and starts it in its game folder.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
cmake --preset plain >/dev/null
cmake --build --preset plain -j "$(nproc)"
cd build && exec ./drmol
