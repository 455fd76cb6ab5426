#!/bin/bash
# A benchmark's instructions against its floor's, counted by callgrind: over all the client's
# threads, and on PostgreSQL also the server's backend, each round of the alternating turns
# (floor, program, program, floor, floor, program) dumped by itself on each side; the median of
# each side's three rounds, and on PostgreSQL client and server together. The client's count runs
# against the throwaway test server; the server's runs the client natively against a second
# throwaway server under callgrind, whose backend dumps its count whenever pg_stat_activity is read
# (the benchmark reads it before and after each round).
#
# Usage: scripts/instrucoes.sh importacao|p9 [build directory, default build]
#   importacao: the NF-e import (bench_importacao_xml), QUILLON_BENCH_NOTAS notes (default 200),
#     QUILLON_BENCH_FORMA "propria" or "real" (default both);
#   p9: the year's P9 book, model and first page (bench_apuracao), QUILLON_BENCH_ITENS items
#     (default 20000).
# Needs valgrind, and a build made where its headers are installed.
set -euo pipefail
raiz=$(cd "$(dirname "$0")/.." && pwd)
caminho=${1:?importacao or p9}
build=$(cd "${2:-$raiz/build}" && pwd)
case $caminho in
importacao)
    bench=$build/bin/bench_importacao_xml
    # the first dump holds the floor's reading and rows alone, before the turns
    primeira=2
    formas=${QUILLON_BENCH_FORMA:-propria real}
    export QUILLON_BENCH_NOTAS=${QUILLON_BENCH_NOTAS:-200} QUILLON_BENCH_SO_TURNOS=1
    ;;
p9)
    bench=$build/bin/bench_apuracao
    primeira=1
    # "novo": the year as this release saves it; "atualizado": saved by a release before the
    # kept rows and brought up to date, its first read (the rows kept) counted by itself first
    formas=${QUILLON_BENCH_FORMA:-novo atualizado}
    export QUILLON_BENCH_ITENS=${QUILLON_BENCH_ITENS:-20000}
    ;;
*)
    echo "usage: $0 importacao|p9 [build directory]" >&2
    exit 2
    ;;
esac
saida=$(mktemp -d /tmp/quillon-instrucoes.XXXXXX)
[ "$(id -u)" -eq 0 ] && chown postgres "$saida"
echo "counts in $saida"

# The medians of a side's rounds: the client's six dumps from the first of the turns (each timed
# part is counted alone), the server's backend's even dumps 2 to 12 (the first holds the setup, an
# odd one only the read between two rounds).
medianas() {
    python3 - "$@" <<'PY'
import glob, statistics, sys

def total(arquivo):
    for linha in open(arquivo):
        if linha.startswith('totals:'):
            return int(linha.split()[1]) / 1e6
    raise SystemExit(f'{arquivo}: no total')

def lado(rodadas):
    return statistics.median([rodadas[0], rodadas[3], rodadas[4]]), \
        statistics.median([rodadas[1], rodadas[2], rodadas[5]])

nome, primeira, cliente = sys.argv[1], int(sys.argv[2]), sys.argv[3]
piso, programa = lado([total(f'{cliente}/cg.out.{k}') for k in range(primeira, primeira + 6)])
linha = f'{nome:28s} client: program {programa:7.1f} M, floor {piso:6.1f} M, {programa / piso:.3f}'
# A count before the turns (the upgraded year's first read): the client's dump before the first
# of the turns and the server's between its first two reads.
antes = total(f'{cliente}/cg.out.{primeira - 1}') if len(sys.argv) > 5 else None
if len(sys.argv) > 4 and sys.argv[4]:
    por_processo = {}
    for arquivo in glob.glob(f'{sys.argv[4]}/cg.*.*'):
        por_processo.setdefault(arquivo.rsplit('/cg.', 1)[1].split('.')[0], []).append(arquivo)
    backend = max(por_processo, key=lambda p: len(por_processo[p]))
    servidor = 4 if antes is not None else 2
    sp, si = lado([total(f'{sys.argv[4]}/cg.{backend}.{k}')
                   for k in range(servidor, servidor + 11, 2)])
    linha += (f'; server: program {si:7.1f} M, floor {sp:6.1f} M, {si / sp:.3f}; '
              f'together {(programa + si) / (piso + sp):.3f}')
    if antes is not None:
        antes += total(f'{sys.argv[4]}/cg.{backend}.2')
if antes is not None:
    linha += f'\n{nome:28s} before the turns ({sys.argv[5]}): {antes:7.1f} M'
print(linha)
PY
}

conta_cliente() { # directory, engine, shape
    mkdir -p "$1"
    QUILLON_BENCH_MOTOR=$2 QUILLON_BENCH_FORMA=$3 valgrind --tool=callgrind --instr-atstart=no \
        --separate-threads=no --callgrind-out-file="$1/cg.out" "$bench" >"$1/bench.out" 2>"$1/valgrind.log"
}

PGBIN=$(ls -d /usr/lib/postgresql/*/bin | sort -V | tail -1)
como_pg() {
    if [ "$(id -u)" -eq 0 ]; then runuser -u postgres -- "$@"; else "$@"; fi
}

conta_servidor() { # directory, shape
    mkdir -p "$1/dados"
    [ "$(id -u)" -eq 0 ] && chown -R postgres "$1"
    como_pg "$PGBIN/initdb" -D "$1/dados" -A trust -U postgres >/dev/null
    local porta
    porta=$(python3 -c 'import socket; s=socket.socket(); s.bind(("127.0.0.1",0)); print(s.getsockname()[1])')
    como_pg valgrind --tool=callgrind --trace-children=yes --dump-instr=no \
        --dump-before=pg_stat_get_activity --callgrind-out-file="$1/cg.%p" \
        "$PGBIN/postgres" -D "$1/dados" -p "$porta" -k "$1" -c listen_addresses=127.0.0.1 \
        -c fsync=off >"$1/servidor.log" 2>&1 &
    local servidor=$!
    for _ in $(seq 1 120); do
        "$PGBIN/pg_isready" -q -h 127.0.0.1 -p "$porta" && break
        sleep 1
    done
    QUILLON_TEST_PG=127.0.0.1:$porta QUILLON_TEST_PG_USER=postgres QUILLON_BENCH_MOTOR=postgresql \
        QUILLON_BENCH_FORMA=$2 "$bench" >"$1/bench.out" 2>&1
    como_pg "$PGBIN/pg_ctl" -D "$1/dados" -m fast stop >/dev/null
    wait "$servidor" || true
    rm -rf "$1/dados"
}

for forma in $formas; do
    # the upgraded year's first read is counted by itself before the turns
    p=$primeira antes=()
    [ "$caminho $forma" = "p9 atualizado" ] && p=2 antes=("the first read keeps the rows")
    conta_cliente "$saida/sqlite-$forma" sqlite "$forma"
    medianas "SQLite, $caminho, $forma" "$p" "$saida/sqlite-$forma" "" "${antes[@]}"
    (
        source "$raiz/scripts/pg-teste.sh"
        conta_cliente "$saida/postgresql-$forma" postgresql "$forma"
    )
    conta_servidor "$saida/servidor-$forma" "$forma"
    medianas "PostgreSQL, $caminho, $forma" "$p" "$saida/postgresql-$forma" \
        "$saida/servidor-$forma" "${antes[@]}"
done
