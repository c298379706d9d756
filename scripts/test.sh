#!/usr/bin/env bash
# Sets up, builds and runs every test: the offscreen unit and integration tests and the
# end-to-end runs on real X windows. Fails when any test fails.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
bash "$top/scripts/build.sh"
cd "$top/build"
ctest --output-on-failure -j "$(nproc)" --timeout 300
