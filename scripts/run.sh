#!/usr/bin/env bash
# Builds the suite and starts the launcher on its embedded database (data folder: $QUILLON_DIR,
# or ~/.local/share/Quillon).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/build.sh
exec build/bin/Quillon
