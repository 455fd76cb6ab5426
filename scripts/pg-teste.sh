# Sourced by the test scripts: starts a throwaway PostgreSQL cluster on 127.0.0.1, stops and
# removes it when the calling script exits, and exports QUILLON_TEST_PG / QUILLON_TEST_PG_USER
# so the database tests also run on PostgreSQL.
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
