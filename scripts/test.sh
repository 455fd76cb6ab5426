#!/usr/bin/env bash
# Builds everything and runs the tests on SQLite and on a throwaway PostgreSQL cluster on
# 127.0.0.1, started here and stopped at the end.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/build.sh
source scripts/pg-teste.sh
ctest --test-dir build --output-on-failure -j "$(nproc)"
