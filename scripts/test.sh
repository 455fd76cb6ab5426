#!/usr/bin/env bash
# Builds everything and runs the tests on SQLite and on a throwaway PostgreSQL cluster on
# 127.0.0.1, started here and stopped at the end; then once more on SQLite alone with every read
# without an order of its own handed in reverse (QUILLON_SQLITE_ORDEM_INVERSA), so no result
# rests on the engine's row order; and once more on SQLite with each executable's tests in a
# shuffled order, its seed printed (QUILLON_TEST_SEMENTE=N runs that order again), so no test
# rests on what another left.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/build.sh
source scripts/pg-teste.sh
# The screen tests (*_na_tela) measure windows as a window manager places them, which races with
# it on a loaded machine: they run after the others, each given up to three runs.
ctest --test-dir build --output-on-failure -j "$(nproc)" -E '_na_tela$'
ctest --test-dir build --output-on-failure -R '_na_tela$' --repeat until-pass:3
QUILLON_SQLITE_ORDEM_INVERSA=1 env -u QUILLON_TEST_PG \
  ctest --test-dir build --output-on-failure -j "$(nproc)" -E '_na_tela$'
semente=${QUILLON_TEST_SEMENTE:-$((RANDOM % 99999 + 1))}
echo "tests in a shuffled order: seed $semente (QUILLON_TEST_SEMENTE=$semente scripts/test.sh," \
  "or an executable with --gtest_shuffle --gtest_random_seed=$semente)"
GTEST_SHUFFLE=1 GTEST_RANDOM_SEED="$semente" env -u QUILLON_TEST_PG \
  ctest --test-dir build --output-on-failure -j "$(nproc)" -E '_na_tela$'
