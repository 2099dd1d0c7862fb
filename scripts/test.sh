#!/usr/bin/env bash
# Installs what is missing, then builds and runs every test twice: a plain
# build and one with AddressSanitizer and UndefinedBehaviorSanitizer. Tests
# that need a window run on a virtual X server (Xvfb).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh

jobs=$(nproc)
xvfb=(xvfb-run -a -s "-screen 0 1024x768x24 -nolisten tcp")

for preset in plain sanitized; do
    echo "=== $preset build"
    cmake --preset "$preset" -DDRMOL_WERROR=ON >/dev/null
    cmake --build --preset "$preset" -j "$jobs"
    echo "=== $preset tests"
    "${xvfb[@]}" ctest --preset "$preset" -j "$jobs"
done
