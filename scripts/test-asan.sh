#!/usr/bin/env bash
# Builds the suite with AddressSanitizer and UndefinedBehaviorSanitizer into build-asan/ and runs
# every test on SQLite and on a throwaway PostgreSQL cluster; any report fails the run.
# Leak reports are off: Qt and the font libraries keep process-wide caches until exit. Reports
# inside a few system libraries are suppressed, each named with its reason in asan.supp; the
# suite's own code is never suppressed.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/build-asan.sh
source scripts/pg-teste.sh
export ASAN_OPTIONS=detect_leaks=0:abort_on_error=1:strict_string_checks=1:suppressions=$PWD/scripts/asan.supp
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
ctest --test-dir build-asan --output-on-failure -j "${QUILLON_JOBS:-$(nproc)}" -E '_na_tela$'
# The screen tests race with the window manager: after the others, up to three runs each.
ctest --test-dir build-asan --output-on-failure -R '_na_tela$' --repeat until-pass:3
