#!/usr/bin/env bash
# Builds everything and runs the tests on SQLite and on a throwaway PostgreSQL cluster on
# 127.0.0.1, started here and stopped at the end.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/build.sh

PGBIN=$(ls -d /usr/lib/postgresql/*/bin | sort -V | tail -1)
PGTMP=$(mktemp -d /tmp/quillon-pg.XXXXXX)
PORTA=$(python3 -c 'import socket; s=socket.socket(); s.bind(("127.0.0.1",0)); print(s.getsockname()[1])')
como_pg() {
  if [ "$(id -u)" -eq 0 ]; then runuser -u postgres -- "$@"; else "$@"; fi
}
[ "$(id -u)" -eq 0 ] && chown postgres "$PGTMP"
para_pg() {
  como_pg "$PGBIN/pg_ctl" -D "$PGTMP/data" -m immediate stop >/dev/null 2>&1 || true
  rm -rf "$PGTMP"
}
trap para_pg EXIT
como_pg "$PGBIN/initdb" -D "$PGTMP/data" -A trust -U postgres >/dev/null
como_pg "$PGBIN/pg_ctl" -D "$PGTMP/data" -w -l "$PGTMP/log" \
  -o "-p $PORTA -k $PGTMP -c listen_addresses=127.0.0.1 -c fsync=off -c max_connections=200" start >/dev/null

export QUILLON_TEST_PG="127.0.0.1:$PORTA"
export QUILLON_TEST_PG_USER=postgres
ctest --test-dir build --output-on-failure -j "$(nproc)"
