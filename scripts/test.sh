#!/usr/bin/env bash
# Builds everything and runs the tests on SQLite and on a throwaway PostgreSQL cluster on
# 127.0.0.1, started here and stopped at the end; then once more on SQLite alone with every read
# without an order of its own handed in reverse (QUILLON_SQLITE_ORDEM_INVERSA), so no result
# rests on the engine's row order.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/build.sh
source scripts/pg-teste.sh
ctest --test-dir build --output-on-failure -j "$(nproc)"
QUILLON_SQLITE_ORDEM_INVERSA=1 env -u QUILLON_TEST_PG \
  ctest --test-dir build --output-on-failure -j "$(nproc)" -E janelas_na_tela
