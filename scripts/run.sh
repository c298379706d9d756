#!/usr/bin/env bash
# Sets up, builds and starts the program from its program folder (build/bin/).
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
bash "$top/scripts/build.sh"
exec "$top/build/bin/Florivane2" "$@"
