#!/bin/bash
# Every speed goal the README gives, by the instructions each path costs against its floor's,
# counted by callgrind: over all the client's threads and, on PostgreSQL, the server's backends
# too. Each round of a benchmark's alternating turns (floor, program, program, floor, floor,
# program) is counted by itself on each side: the client under callgrind dumps each round's count
# named "turno <n> piso|programa" (bench/TurnosBench.h; a step's timed part alone where it marks
# one); the server's side runs the client natively against a throwaway server whose postmaster
# runs under callgrind, dumping a backend's count whenever it reads pg_stat_activity, which the
# benchmark reads on each of its connections before and after each round, printing which backend
# each read dumped (QUILLON_BENCH_MARCAS). A side's figure is the median of its three rounds; on
# PostgreSQL the client's and the server's medians are added.
#
# Usage: scripts/instrucoes.sh [goal ...]   (QUILLON_BUILD: build directory, default build)
# A step that marks its timed part (CpuDoTrecho) is counted by that part alone on both sides.
#   camada      the database layer against a plain prepared statement (bench_banco, 2,000 rows)
#   gravacao    the note save with and without its entries (bench_notas, QUILLON_BENCH_NOTAS,
#               default 2,000)
#   empresas    the note save and the P9 book in the 20th company against the 1st (bench_notas,
#               1,000 notes a company)
#   sped        SPED Fiscal's twelve monthly files (bench_sped_fiscal) of a year of 1,000 and of
#               100,000 items (QUILLON_INSTRUCOES_ITENS, default "1000 100000")
#   importacao  the NF-e import, bench and real-shaped notes, at QUILLON_INSTRUCOES_NOTAS notes
#               (default "200 1000 10000"); QUILLON_INSTRUCOES_FORMAS="propria real" (the
#               default) or one of them; on PostgreSQL each size's count is followed by its CPU
#               time from native alternating turns (cpu_nativa)
#   p9          the year's P9 book, a new year and an upgraded one (bench_apuracao, 20,000 items),
#               and the upgraded year's first read, which keeps its notes' lines, against the
#               book's floor
#   crescimento the note save with entries, a block of 1,000 notes into an empty company against
#               the same block after 200,000 notes (bench_notas, the 200,000 saved natively first);
#               beside it, without a goal, the engine's floor of the block after the 200,000
#               against into the empty company, and the later block against that floor
# Without a goal, every one; QUILLON_INSTRUCOES_MOTOR=sqlite|postgresql counts one engine. Prints one line a goal and engine:
#   path engine count floor ratio goal
# the counts in millions of instructions (on PostgreSQL client and server, each side's also
# given), "within" or "OVER" the goal. Needs valgrind, and a build made where its headers are.
set -euo pipefail
raiz=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "${QUILLON_BUILD:-$raiz/build}" && pwd)
objetivos=("$@")
[ ${#objetivos[@]} -eq 0 ] && objetivos=(camada gravacao empresas crescimento sped importacao p9)
saida=$(mktemp -d /tmp/quillon-instrucoes.XXXXXX)
[ "$(id -u)" -eq 0 ] && chown postgres "$saida"
echo "counts in $saida"

PGBIN=$(ls -d /usr/lib/postgresql/*/bin | sort -V | tail -1)
como_pg() {
    if [ "$(id -u)" -eq 0 ]; then runuser -u postgres -- "$@"; else "$@"; fi
}

# directory, engine, benchmark [VAR=value ...]: the client under callgrind
conta_cliente() {
    local pasta=$1 motor=$2 bench=$3
    shift 3
    mkdir -p "$pasta"
    env QUILLON_BENCH_MOTOR="$motor" "$@" valgrind --tool=callgrind --instr-atstart=no \
        --separate-threads=no --dump-instr=no --callgrind-out-file="$pasta/cg.out" \
        "$build/bin/$bench" >"$pasta/bench.out" 2>"$pasta/bench.err"
}

# directory, benchmark [VAR=value ...]: the client natively against a server under callgrind
conta_servidor() {
    local pasta=$1 bench=$2
    shift 2
    mkdir -p "$pasta/dados"
    [ "$(id -u)" -eq 0 ] && chown -R postgres "$pasta"
    como_pg "$PGBIN/initdb" -D "$pasta/dados" -A trust -U postgres >/dev/null
    local porta
    porta=$(python3 -c 'import socket; s=socket.socket(); s.bind(("127.0.0.1",0)); print(s.getsockname()[1])')
    prepara_nativo servidor "$pasta" "$porta" "$bench" "$@"
    como_pg valgrind --tool=callgrind --trace-children=yes --dump-instr=no \
        --dump-before=pg_stat_get_activity --callgrind-out-file="$pasta/cg.%p" \
        "$PGBIN/postgres" -D "$pasta/dados" -p "$porta" -k "$pasta" -c listen_addresses=127.0.0.1 \
        -c fsync=off >"$pasta/servidor.log" 2>&1 &
    local servidor=$!
    for _ in $(seq 1 120); do
        "$PGBIN/pg_isready" -q -h 127.0.0.1 -p "$porta" && break
        sleep 1
    done
    env QUILLON_TEST_PG=127.0.0.1:$porta QUILLON_TEST_PG_USER=postgres \
        QUILLON_BENCH_MOTOR=postgresql QUILLON_BENCH_MARCAS=1 "$@" "$build/bin/$bench" \
        >"$pasta/bench.out" 2>"$pasta/bench.err"
    como_pg "$PGBIN/pg_ctl" -D "$pasta/dados" -m fast stop >/dev/null
    wait "$servidor" || true
    rm -rf "$pasta/dados"
}

# The benchmark run natively once before a count with the assignments in `prepara` added (none:
# nothing), e.g. to fill a database the counted rounds start from: "cliente", benchmark
# [VAR=value ...]; or "servidor", the server's directory, port, benchmark [VAR=value ...],
# against that server started natively for it.
prepara=()
prepara_nativo() {
    [ ${#prepara[@]} -gt 0 ] || return 0
    if [ "$1" = cliente ]; then
        env "${@:3}" "${prepara[@]}" "$build/bin/$2" >/dev/null
        return
    fi
    local pasta=$2 porta=$3 bench=$4
    shift 4
    como_pg "$PGBIN/pg_ctl" -D "$pasta/dados" -w -l "$pasta/nativo.log" \
        -o "-p $porta -k $pasta -c listen_addresses=127.0.0.1 -c fsync=off" start >/dev/null
    env QUILLON_TEST_PG=127.0.0.1:$porta QUILLON_TEST_PG_USER=postgres \
        QUILLON_BENCH_MOTOR=postgresql "$@" "${prepara[@]}" "$build/bin/$bench" >/dev/null
    como_pg "$PGBIN/pg_ctl" -D "$pasta/dados" -m fast stop >/dev/null
}

# name, the client's directory, [the server's directory]: one line per goal of the turns
linhas() {
    python3 - "$@" <<'PY'
import glob, os, re, statistics, sys
from collections import defaultdict

def total(arquivo):
    nome = None
    for linha in open(arquivo):
        if linha.startswith('desc: Trigger: Client Request: '):
            nome = linha[len('desc: Trigger: Client Request: '):].strip()
        elif linha.startswith('totals:'):
            return nome, int(linha.split()[1]) / 1e6
    raise SystemExit(f'{arquivo}: no total')

caminho, cliente = sys.argv[1], sys.argv[2]
servidor = sys.argv[3] if len(sys.argv) > 3 else None
turnos = {}
for linha in open(f'{cliente}/bench.err', errors='replace'):
    m = re.match(r'turno (\d+)\|([^|]*)\|([^|]*)\|([^|]*)\|([^|]*)$', linha.rstrip('\n'))
    if m:
        turnos[m.group(1)] = (m.group(2), m.group(3), m.group(5).replace(',', '.'))
rodadas = defaultdict(list)  # "turno <n> <side>" or a part's name -> the client's counts
for arquivo in sorted(glob.glob(f'{cliente}/cg.out.*'), key=lambda a: int(a.rsplit('.', 1)[1])):
    nome, n = total(arquivo)
    if nome:
        rodadas[nome].append(n)
doServidor = defaultdict(list)
if servidor:
    # each backend's k-th read dumped its k-th count: a round's count on a backend is the one its
    # closing read dumped, added over the backends the round's reads named. A round whose step
    # marks more than one part (a save before a book) counts its last part, as the client's
    # count starts again at each part.
    ordem = defaultdict(list)
    lidas = defaultdict(int)
    abertas = {}
    parteNaRodada = {}
    for linha in open(f'{servidor}/bench.err', errors='replace'):
        m = re.match(r'marca (\d+) (.*) (antes|depois)$', linha.rstrip('\n'))
        if not m:
            continue
        pid, rotulo, quando = m.groups()
        lidas[pid] += 1
        if quando == 'antes':
            if not rotulo.endswith(' trecho'):
                parteNaRodada[rotulo] = False
            abertas.setdefault(rotulo, {})[pid] = lidas[pid]
            if len(abertas[rotulo]) == 1:
                rodada = rotulo[:-len(' trecho')] if rotulo.endswith(' trecho') else None
                if rodada is not None and parteNaRodada.get(rodada):
                    ordem[rotulo][-1] = 0.0
                else:
                    ordem[rotulo].append(0.0)
                if rodada is not None:
                    parteNaRodada[rodada] = True
        else:
            ordem[rotulo][-1] += total(f'{servidor}/cg.{pid}.{lidas[pid]}')[1]
            del abertas[rotulo][pid]
            if not abertas[rotulo]:
                del abertas[rotulo]
    # a round whose step marks its timed part counts that part alone on the server too
    for rotulo in list(ordem):
        if rotulo.endswith(' trecho'):
            ordem[rotulo[:-len(' trecho')]] = ordem.pop(rotulo)
    doServidor = ordem

def mediana(v):
    return statistics.median(v) if v else float('nan')

pisos = {}  # a goal's measure -> its floor's count (client and server)
for n, (motor, medida, meta) in turnos.items():
    if meta in ('-', ''):
        continue
    piso, programa = rodadas.get(f'turno {n} piso', []), rodadas.get(f'turno {n} programa', [])
    if not piso or not programa:
        continue
    cp, ci = mediana(piso), mediana(programa)
    detalhe = ''
    if servidor:
        sp = mediana(doServidor.get(f'turno {n} piso', []))
        si = mediana(doServidor.get(f'turno {n} programa', []))
        detalhe = f'  (client {ci:.1f} / {cp:.1f} M {ci / cp:.3f}; server {si:.1f} / {sp:.1f} M {si / sp:.3f})'
        cp, ci = cp + sp, ci + si
    pisos[medida.strip()] = (motor.strip(), cp)
    razao = ci / cp
    # "nenhuma": a measure printed beside a goal's, without a goal of its own
    dentro = 'no goal' if meta == 'nenhuma' else \
        f"{meta} {'within' if razao <= float(meta) else 'OVER'}"
    print(f'{caminho}: {medida.strip()} | {motor.strip()} | {ci:.1f} M | {cp:.1f} M | '
          f'{razao:.3f} | {dentro}{detalhe}', flush=True)
# the parts counted by themselves outside the turns (an upgraded year's first read), each
# against the floor of the goal whose measure begins as QUILLON_INSTRUCOES_PARTES gives it
# ("part=measure=goal;...")
daParte = {}
for item in filter(None, os.environ.get('QUILLON_INSTRUCOES_PARTES', '').split(';')):
    parte, medida, meta = item.split('=')
    daParte[parte] = (medida, meta)
for nome, valores in rodadas.items():
    if nome.startswith('turno ') or nome == 'trecho':
        continue
    cliente_ = valores[0]
    doLado = doServidor[nome][0] if servidor and doServidor.get(nome) else 0
    soma = cliente_ + doLado
    medida, meta = daParte.get(nome, (None, None))
    doPiso = [m for m in pisos if medida is not None and m.startswith(medida)]
    if not doPiso:
        print(f'{caminho}: {nome} | counted alone | {soma:.1f} M', flush=True)
        continue
    motor, piso = pisos[doPiso[0]]
    razao = soma / piso
    dentro = 'within' if razao <= float(meta) else 'OVER'
    detalhe = f'  (client {cliente_:.1f} M; server {doLado:.1f} M)' if servidor else ''
    print(f'{caminho}: {nome} | {motor} | {soma:.1f} M | {piso:.1f} M | {razao:.3f} | '
          f'{meta} {dentro}{detalhe}', flush=True)
PY
}

# name, benchmark [VAR=value ...]: every engine
mede() {
    local nome=$1 bench=$2
    shift 2
    local pasta="$saida/$nome"
    if [ "${QUILLON_INSTRUCOES_MOTOR:-sqlite}" = sqlite ]; then
        prepara_nativo cliente "$bench" QUILLON_BENCH_MOTOR=sqlite "$@"
        conta_cliente "$pasta/sqlite" sqlite "$bench" "$@"
        linhas "$nome" "$pasta/sqlite"
    fi
    [ "${QUILLON_INSTRUCOES_MOTOR:-postgresql}" = postgresql ] || return 0
    (
        source "$raiz/scripts/pg-teste.sh"
        prepara_nativo cliente "$bench" QUILLON_BENCH_MOTOR=postgresql "$@"
        conta_cliente "$pasta/postgresql" postgresql "$bench" "$@"
    )
    conta_servidor "$pasta/servidor" "$bench" "$@"
    linhas "$nome" "$pasta/postgresql" "$pasta/servidor"
}

# name, benchmark [VAR=value ...]: on PostgreSQL, the CPU time beside the count: the benchmark
# run natively QUILLON_INSTRUCOES_EXECUCOES_CPU times (default 3) against a throwaway server, its
# alternating turns' CPU over all the client's threads and the server's backends for the rounds
# (bench/TurnosBench.h), each run's ratios and their medians in one line:
#   path: CPU time | engine | client ms / floor ms ratio; server ...; together ratio | goal
cpu_nativa() {
    local nome=$1 bench=$2
    shift 2
    [ "${QUILLON_INSTRUCOES_MOTOR:-postgresql}" = postgresql ] || return 0
    local pasta="$saida/$nome/cpu"
    mkdir -p "$pasta"
    (
        source "$raiz/scripts/pg-teste.sh"
        for execucao in $(seq 1 "${QUILLON_INSTRUCOES_EXECUCOES_CPU:-3}"); do
            env QUILLON_BENCH_MOTOR=postgresql QUILLON_BENCH_RODADAS=5 "$@" "$build/bin/$bench" \
                >"$pasta/bench.$execucao.out" 2>"$pasta/bench.$execucao.err" || true
        done
    )
    python3 - "$nome" "$pasta" <<'PY'
import glob, re, statistics, sys
nome, pasta = sys.argv[1], sys.argv[2]
padrao = re.compile(r'CPU em todas as threads: .* ([\d.]+) ms, piso ([\d.]+) ms por rodada, razão '
                    r'([\d.]+); servidor ([\d.]+) ms, piso ([\d.]+) ms, razão ([\d.]+); cliente e '
                    r'servidor juntos, razão ([\d.]+)')
execucoes = []
for arquivo in sorted(glob.glob(f'{pasta}/bench.*.out')):
    for linha in open(arquivo, errors='replace'):
        m = padrao.search(linha)
        if m:
            execucoes.append([float(x) for x in m.groups()])
            break
if not execucoes:
    print(f'{nome}: CPU time, native turns | postgresql | not measured (see {pasta})', flush=True)
    sys.exit(0)
med = [statistics.median(v) for v in zip(*execucoes)]
juntos = ' '.join(f'{e[6]:.2f}' for e in execucoes)
dentro = 'within' if med[6] <= 1.5 else 'OVER'
print(f'{nome}: CPU time, native turns | postgresql | client {med[0]:.0f} / {med[1]:.0f} ms '
      f'{med[2]:.2f}; server {med[3]:.0f} / {med[4]:.0f} ms {med[5]:.2f}; '
      f'together {med[6]:.2f} (runs {juntos}) | 1.5 {dentro}', flush=True)
PY
}

for objetivo in "${objetivos[@]}"; do
    case $objetivo in
    camada) mede camada bench_banco QUILLON_BENCH_SO_TURNOS=1 QUILLON_BENCH_LINHAS=2000 ;;
    gravacao)
        mede gravacao bench_notas QUILLON_BENCH_PARTE=gravacao \
            QUILLON_BENCH_NOTAS="${QUILLON_BENCH_NOTAS:-2000}"
        ;;
    empresas) mede empresas bench_notas QUILLON_BENCH_PARTE=empresas QUILLON_BENCH_NOTAS=1000 ;;
    crescimento)
        # Beside the goal's line, the engine's own growth (its floor's block after the 200,000
        # against into the empty company) and the later block against that floor, without a goal.
        # The 200,000 notes the later block follows saved natively once for each count, kept in
        # a file (SQLite) or a database of the count's server: under callgrind their save takes
        # far longer than the rounds.
        prepara=(QUILLON_BENCH_SO_BASE=1)
        mede crescimento bench_notas QUILLON_BENCH_PARTE=crescimento QUILLON_BENCH_NOTAS=1000 \
            QUILLON_BENCH_BASE="$saida/crescimento/base"
        prepara=()
        ;;
    sped)
        # a small year and a large one: the files' fixed part a month, and their rows
        for itens in ${QUILLON_INSTRUCOES_ITENS:-1000 100000}; do
            mede "sped-$itens" bench_sped_fiscal QUILLON_BENCH_ITENS="$itens"
        done
        ;;
    importacao)
        for notas in ${QUILLON_INSTRUCOES_NOTAS:-200 1000 10000}; do
            for forma in ${QUILLON_INSTRUCOES_FORMAS:-propria real}; do
                # The notes' files written once, natively: under callgrind their writing takes
                # longer than the rounds.
                QUILLON_BENCH_ARQUIVOS="$saida/xml" QUILLON_BENCH_SO_ARQUIVOS=1 \
                    QUILLON_BENCH_NOTAS="$notas" QUILLON_BENCH_FORMA="$forma" \
                    "$build/bin/bench_importacao_xml" >/dev/null
                mede "importacao-$notas-$forma" bench_importacao_xml QUILLON_BENCH_SO_TURNOS=2 \
                    QUILLON_BENCH_NOTAS="$notas" QUILLON_BENCH_FORMA="$forma" \
                    QUILLON_BENCH_ARQUIVOS="$saida/xml"
                cpu_nativa "importacao-$notas-$forma" bench_importacao_xml \
                    QUILLON_BENCH_SO_TURNOS=2 QUILLON_BENCH_NOTAS="$notas" \
                    QUILLON_BENCH_FORMA="$forma" QUILLON_BENCH_ARQUIVOS="$saida/xml"
            done
        done
        ;;
    p9)
        for forma in novo atualizado; do
            # an upgraded year's first read, its notes' lines kept, against the book's floor
            QUILLON_INSTRUCOES_PARTES="primeira leitura do ano atualizado=livro P9 do ano=3" \
                mede "p9-$forma" bench_apuracao QUILLON_BENCH_ITENS=20000 QUILLON_BENCH_FORMA="$forma"
        done
        ;;
    *)
        echo "unknown goal: $objetivo" >&2
        exit 2
        ;;
    esac
done
