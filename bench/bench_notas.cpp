// The save of imported notes: 10,000 notes of two items and three tax rows each written by
// GravaNotas (one transaction, groups of 50 notes), and once more with one journal entry per note
// (the import's shape), against the floor of the same rows written without checks through the
// engines' C APIs alone (bench/PisoBruto.h: statements prepared once for the run, values
// converted before the clock starts, one transaction; on PostgreSQL one COPY per table for the
// whole call, the engine's fastest way in), the two in alternating rounds (bench/TurnosBench.h),
// and before them the same rows built and written through the layer's InsereLinhas. Prints notes
// per second and the median ratio to the floor with the machine's load; the goals are 1.5 times
// the floor on SQLite and 2 on PostgreSQL (set QUILLON_TEST_PG=host:port to include it). Then
// the cost of a new code as
// the table grows, and the save with entries into an empty company beside the same block after
// 200,000 notes, the two in turns.

#include "PisoBruto.h"
#include "PostgresBench.h"
#include "TurnosBench.h"
#include "core/banco/Conexao.h"
#include "core/banco/ExecutaSQL.h"
#include "core/banco/InsercaoEmBloco.h"
#include "core/banco/MotorNativo.h"
#include "core/banco/Transacao.h"
#include "core/banco/mod_FuncsSQL.h"
#include "entries/nucleo/Gravacao.h"
#include "invoices/gravacao/GravaGrupo.h"
#include "invoices/gravacao/LinhasNota.h"
#include "invoices/modelo/CalculosNota.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QSqlDatabase>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>

using namespace Qt::StringLiterals;

namespace {

// QUILLON_BENCH_NOTAS may ask for fewer (a quick profile).
const int Notas = qEnvironmentVariableIntValue("QUILLON_BENCH_NOTAS") > 0
                      ? qEnvironmentVariableIntValue("QUILLON_BENCH_NOTAS")
                      : 10000;
constexpr int Empresa = 901;

QList<NotaFiscal> GeraNotas(qint64 primeiroCodigo, int primeiroNumero = 0)
{
    QList<NotaFiscal> notas;
    for (int j = 0; j < Notas; ++j) {
        const int i = primeiroNumero + j;
        NotaFiscal n;
        CabecalhoNota& c = n.cabecalho;
        c.cdDoc = primeiroCodigo ? primeiroCodigo + j : 0;
        c.empresa = Empresa;
        c.estabelecimento = QStringLiteral("E1");
        c.indicadorES = QStringLiteral("S");
        c.nrDoc = QString::number(100000 + i);
        c.serie = QStringLiteral("1");
        c.especie = QStringLiteral("55");
        c.emitente = QStringLiteral("E1");
        c.destinatario = QStringLiteral("C%1").arg(i % 50);
        c.dtEmissao = QDate(2024, 1, 1).addDays(i % 365);
        c.dtEntrada = c.dtEmissao;
        c.nrXML = QStringLiteral("%1").arg(i, 44, 10, QLatin1Char('0'));
        c.totalNota = 30000;
        for (int k = 0; k < 2; ++k) {
            ItemNota item;
            item.produto = QStringLiteral("P%1").arg((i + k) % 100);
            item.quantidade = 1 + k;
            item.preco = 100;
            n.itens << item;
        }
        for (int k = 0; k < 3; ++k) {
            TributoItem t;
            t.produto = n.itens[k % 2].produto;
            t.tributo = k == 2 ? QStringLiteral("IPI") : QStringLiteral("ICMS");
            t.cfop = QStringLiteral("5102");
            t.base = QStringLiteral("1");
            t.aliquota = 18;
            t.baseCalculo = 10000;
            t.valor = 1800;
            t.cst = k == 2 ? QStringLiteral("50") : QStringLiteral("000");
            n.tributos << t;
        }
        RepartePorLinha(n);
        notas << n;
    }
    return notas;
}

// Every measure starts from empty tables: PostgreSQL truncates them, as the dead rows of a
// DELETE would slow the next measure's index checks.
void Esvazia(QSqlDatabase db)
{
    const bool sqlite = MotorDe(db) == Motor::SQLite;
    for (const char* t :
         {"CLFNotasFiscais", "CLFNFItens", "CLFNFItensTrib", "LancamentoFrete", "lancamentos"})
        ExecutaSQL(db,
                   (sqlite ? u"DELETE FROM %1"_s : u"TRUNCATE %1"_s).arg(QString::fromLatin1(t)));
}

// The company and the persons the notes name, which the save checks.
void PreparaCadastros(QSqlDatabase db)
{
    ExecutaSQL(db,
               QStringLiteral("INSERT INTO empresas (codigo_empresa, nome_empresa, "
                              "inicio_atividade, SS) VALUES (?, 'EMPRESA BENCH', ?, TRUE)"),
               {Empresa, QDate(2020, 1, 1)});
    QStringList pessoas{QStringLiteral("E1")};
    for (int i = 0; i < 50; ++i)
        pessoas << QStringLiteral("C%1").arg(i);
    for (const QString& p : pessoas)
        ExecutaSQL(db,
                   QStringLiteral("INSERT INTO CGePessoa (CdPessoa, DsPessoa, CodEmpresa, NUso) "
                                  "VALUES (?, ?, ?, 0)"),
                   {p, p, Empresa});
}

// The journal entry of each note, as an import writes it.
QList<std::optional<Gravacao>> Lancamentos(const QList<NotaFiscal>& notas)
{
    QList<std::optional<Gravacao>> l;
    for (const NotaFiscal& n : notas) {
        Gravacao g;
        g.lancamento.empresa = Empresa;
        g.lancamento.regime = QStringLiteral("SS");
        g.lancamento.debito = 5;
        g.lancamento.credito = 30;
        g.lancamento.lancamento = n.cabecalho.dtEmissao;
        g.lancamento.valor = double(n.cabecalho.totalNota) / 100.0;
        g.lancamento.noDoc = n.cabecalho.nrDoc;
        g.lancamento.cfop = QStringLiteral("5102");
        l << g;
    }
    return l;
}

const QStringList TabelasNota{u"lancamentos"_s, u"CLFNotasFiscais"_s, u"CLFNFItens"_s,
                              u"CLFNFItensTrib"_s, u"LancamentoFrete"_s};

// The rows of a group of notes by table, as the save writes them, without checks, numbering
// or counters.
struct LinhasGrupo {
    QHash<QString, QStringList> colunas;
    QHash<QString, QList<QVariantList>> linhas;
};

// With entries, each note's entry row goes first, its code given, and the note names it.
LinhasGrupo LinhasDoGrupo(const QList<NotaFiscal>& notas, qsizetype inicio,
                          const QList<std::optional<Gravacao>>& lancamentos, bool sqlite)
{
    LinhasGrupo g;
    const auto poe = [&](const QString& tabela, const LinhaTabela& l) {
        g.colunas[tabela] = l.colunas;
        g.linhas[tabela] << l.valores;
    };
    const QVariant inclusao = ValorParaMotor(QDateTime::currentDateTime(), sqlite);
    for (qsizetype k = inicio; k < std::min<qsizetype>(inicio + NotasPorGrupo, notas.size()); ++k) {
        NotaFiscal n = notas[k];
        if (k < lancamentos.size()) {
            const DadosLancamento& l = lancamentos[k]->lancamento;
            n.cabecalho.codLancamento = k + 1;
            n.cabecalho.cfopLancamento = l.cfop;
            LinhaTabela lancamento;
            lancamento.colunas = ColunasLancamento(l) << u"codigo"_s;
            lancamento.valores = ValoresLancamento(l, inclusao) << QVariant(k + 1);
            poe(u"lancamentos"_s, lancamento);
        }
        poe(u"CLFNotasFiscais"_s, LinhaCabecalhoNova(n));
        for (int i = 0; i < n.itens.size(); ++i)
            poe(u"CLFNFItens"_s, LinhaItem(n, i));
        for (int i = 0; i < n.tributos.size(); ++i)
            poe(u"CLFNFItensTrib"_s, LinhaTributo(n, i));
        poe(u"LancamentoFrete"_s, LinhaTransporte(n));
    }
    return g;
}

// The layer's floor: the rows built and written through InsereLinhas, one transaction, one
// multi-row insert per table and group of 50 notes. Milliseconds.
qint64 PisoDaCamada(QSqlDatabase db, const QList<NotaFiscal>& notas)
{
    QElapsedTimer relogio;
    relogio.start();
    Transacao chamada(db);
    for (qsizetype inicio = 0; inicio < notas.size(); inicio += NotasPorGrupo) {
        const LinhasGrupo g = LinhasDoGrupo(notas, inicio, {}, MotorDe(db) == Motor::SQLite);
        Transacao t(db);
        for (const QString& tabela : TabelasNota)
            if (g.colunas.contains(tabela))
                InsereLinhas(db, tabela, g.colunas[tabela], g.linhas[tabela]);
        t.confirma();
    }
    chamada.confirma();
    return relogio.elapsed();
}

// The engines' floor: the same rows through the C APIs alone (bench/PisoBruto.h), with the
// notes' entries when given. Milliseconds.
qint64 PisoDoMotor(QSqlDatabase db, const QList<NotaFiscal>& notas,
                   const QList<std::optional<Gravacao>>& lancamentos = {})
{
    const bool sqlite = MotorDe(db) == Motor::SQLite;
    QList<bench::TabelaBruta> tabelas;
    for (const QString& nome : TabelasNota)
        if (!lancamentos.isEmpty() || nome != u"lancamentos"_s)
            tabelas << bench::TabelaBruta{nome, {}, {}};
    for (qsizetype inicio = 0; inicio < notas.size(); inicio += NotasPorGrupo) {
        const LinhasGrupo g = LinhasDoGrupo(notas, inicio, lancamentos, sqlite);
        for (bench::TabelaBruta& t : tabelas) {
            t.colunas = g.colunas[t.nome];
            auto& grupo = t.grupos.emplace_back();
            for (const QVariantList& linha : g.linhas[t.nome]) {
                auto& valores = grupo.emplace_back();
                for (const QVariant& v : linha)
                    valores.push_back(bench::ParaBruto(v, sqlite));
            }
        }
    }
    // All in one transaction, as a call of GravaNotas writes.
    return sqlite ? bench::PisoSqlite(db, tabelas, true) : bench::PisoPostgreSQL(db, tabelas, true);
}

double NotasPorSegundo(qint64 ms)
{
    return Notas * 1000.0 / std::max<qint64>(ms, 1);
}

QList<ContagemUsos> Usos(const QList<NotaFiscal>& notas)
{
    QList<ContagemUsos> usos;
    for (const NotaFiscal& n : notas) {
        ContagemUsos u;
        u.pessoas[n.cabecalho.destinatario] = 1;
        for (const ItemNota& i : n.itens)
            u.produtos[i.produto] += 1;
        usos << u;
    }
    return usos;
}

// A block's time and, on SQLite, the pages its save wrote (the cache's writes at the commit).
struct Bloco {
    qint64 ms = 0;
    int paginas = 0;
};

// Saves a block of new notes with their entries, numbered from primeiroNumero.
Bloco GravaBloco(QSqlDatabase db, int primeiroNumero)
{
    QList<NotaFiscal> notas = GeraNotas(0, primeiroNumero);
    const QList<ContagemUsos> usos = Usos(notas);
    const QList<std::optional<Gravacao>> lancamentos = Lancamentos(notas);
    sqlite3* alca = MotorDe(db) == Motor::SQLite ? AlcaSqlite(db) : nullptr;
    int paginas = 0, maximo = 0;
    if (alca)
        sqlite3_db_status(alca, SQLITE_DBSTATUS_CACHE_WRITE, &paginas, &maximo, 1);
    QElapsedTimer relogio;
    relogio.start();
    GravaNotas(db, notas, usos, lancamentos);
    Bloco b{relogio.elapsed(), 0};
    if (alca)
        sqlite3_db_status(alca, SQLITE_DBSTATUS_CACHE_WRITE, &b.paginas, &maximo, 1);
    return b;
}

Bloco MaisRapido(const Bloco& a, const Bloco& b)
{
    return b.ms < a.ms ? b : a;
}

// The note save with one entry per note as the company grows: a block into an empty company
// (a database of its own, emptied before each block) beside the block saved after
// QUILLON_BENCH_CRESCIMENTO notes (200,000). The two sides alternate over three rounds, so a change
// in the shared machine's speed falls on both; the best of each side and the middle ratio of the
// rounds are printed. On SQLite the pages each block wrote show where the growth goes: a
// date-keyed index takes a page (and its splits) per day of the year a block covers once it holds
// more pages than that.
void MedeCrescimento(QSqlDatabase db, QSqlDatabase vazio, const QString& nome)
{
    const int antes = qEnvironmentVariableIntValue("QUILLON_BENCH_CRESCIMENTO") > 0
                          ? qEnvironmentVariableIntValue("QUILLON_BENCH_CRESCIMENTO")
                          : 200000;
    Esvazia(db);
    int gravadas = 0;
    while (gravadas < antes) {
        GravaBloco(db, gravadas);
        gravadas += Notas;
    }
    Bloco primeiro, depois;
    QList<double> razoes;
    for (int rodada = 0; rodada < 3; ++rodada) {
        Esvazia(vazio);
        const Bloco a = GravaBloco(vazio, 0);
        const Bloco b = GravaBloco(db, gravadas);
        gravadas += Notas;
        razoes << double(b.ms) / std::max<qint64>(a.ms, 1);
        primeiro = rodada ? MaisRapido(primeiro, a) : a;
        depois = rodada ? MaisRapido(depois, b) : b;
    }
    std::sort(razoes.begin(), razoes.end());
    std::printf("%-10s  bloco de %d notas com lançamento: empresa vazia %6.0f ms  após %d notas "
                "%6.0f ms  razão %.2f, por rodada %.2f a %.2f, mediana %.2f (meta 1,2)",
                qPrintable(nome), Notas, double(primeiro.ms), antes, double(depois.ms),
                double(depois.ms) / std::max<qint64>(primeiro.ms, 1), razoes.first(), razoes.last(),
                razoes[1]);
    if (MotorDe(db) == Motor::SQLite)
        std::printf("  páginas escritas %d e %d", primeiro.paginas, depois.paginas);
    std::printf("  carga %s\n", bench::CargaDaMaquina().constData());
}

// A new code (the highest plus one) as the table grows: ProximoCodigo alone and a whole
// InsereRegistroComCodigo (the lock, the code and the insert in one transaction), averaged over
// 200 calls, at 10,000, 100,000 and 1,000,000 units; beside them the old form of the read, the
// highest CLNG(code) of the table.
void MedeAlocacao(QSqlDatabase db, const QString& nome)
{
    constexpr int Chamadas = 200;
    ExecutaSQL(db, u"DELETE FROM CInUnidades"_s);
    int linhas = 0;
    for (const int alvo : {10000, 100000, 1000000}) {
        ExecutaSQL(db,
                   u"INSERT INTO CInUnidades (CdUnidade, DsUnidade, CodEmpresa, Situacao) WITH "
                   "RECURSIVE n(i) AS (SELECT CAST(? AS INTEGER) UNION ALL SELECT i + 1 FROM n "
                   "WHERE i < ?) "
                   "SELECT CAST(i AS VARCHAR(20)), 'UN', ?, TRUE FROM n"_s,
                   {linhas + 1, alvo, Empresa});
        linhas = alvo;
        ExecutaSQL(db,
                   MotorDe(db) == Motor::SQLite ? u"ANALYZE"_s : u"VACUUM ANALYZE CInUnidades"_s);
        QElapsedTimer relogio;
        relogio.start();
        for (int k = 0; k < Chamadas; ++k)
            ProximoCodigo(db, u"CdUnidade"_s, u"CInUnidades"_s, QString());
        const double leitura = relogio.nsecsElapsed() / 1e6 / Chamadas;
        relogio.start();
        for (int k = 0; k < Chamadas; ++k)
            InsereRegistroComCodigo(db, u"CInUnidades"_s, u"CdUnidade"_s, QString(), {},
                                    {u"DsUnidade"_s, u"CodEmpresa"_s, u"Situacao"_s},
                                    {u"UN"_s, QString::number(Empresa), u"-1"_s},
                                    {u"string"_s, u"long"_s, u"boolean"_s});
        const double insercao = relogio.nsecsElapsed() / 1e6 / Chamadas;
        linhas += Chamadas;
        relogio.start();
        for (int k = 0; k < 5; ++k)
            ValorSQL(db, u"SELECT MAX(CLNG(CdUnidade)) FROM CInUnidades"_s);
        const double varredura = relogio.nsecsElapsed() / 1e6 / 5;
        std::printf("%-10s  código novo com %7d linhas: ProximoCodigo %.3f ms  "
                    "InsereRegistroComCodigo %.3f ms  (MAX(CLNG) por varredura %.2f ms)\n",
                    qPrintable(nome), alvo, leitura, insercao, varredura);
    }
}

// stringVazia names a second database, the empty company of the growth measure.
void Mede(const QString& nome, const QString& stringConexao, const QString& stringVazia)
{
    const QString conexao = QStringLiteral("bench_notas_") + nome;
    QSqlDatabase db = AbreConexao(stringConexao, conexao);
    const bool sqlite = MotorDe(db) == Motor::SQLite;
    PreparaCadastros(db);
    Esvazia(db);
    const QList<NotaFiscal> simples = GeraNotas(1);
    const qint64 piso = PisoDaCamada(db, simples);
    std::printf("%-10s  piso por InsereLinhas %6.0f notas/s\n", qPrintable(nome),
                NotasPorSegundo(piso));

    // The save and the engine's floor of the same rows in turns, each from empty tables.
    QList<NotaFiscal> notas = GeraNotas(0);
    const QList<ContagemUsos> usos = Usos(notas);
    const QList<NotaFiscal> geradas = notas;
    for (const bool comLancamento : {false, true}) {
        const QList<std::optional<Gravacao>> lancamentos =
            comLancamento ? Lancamentos(notas) : QList<std::optional<Gravacao>>();
        int gravadas = 0;
        const bench::Turnos t = bench::EmTurnos(
            [&] {
                Esvazia(db);
                return double(PisoDoMotor(db, simples,
                                          comLancamento ? Lancamentos(simples)
                                                        : QList<std::optional<Gravacao>>()));
            },
            [&] {
                Esvazia(db);
                notas = geradas;
                QElapsedTimer relogio;
                relogio.start();
                const QList<ResultadoNota> r = GravaNotas(db, notas, usos, lancamentos);
                const double ms = relogio.nsecsElapsed() / 1e6;
                gravadas = int(std::count_if(r.begin(), r.end(),
                                             [](const ResultadoNota& x) { return x.gravada(); }));
                return ms;
            });
        const QByteArray medida =
            QStringLiteral("GravaNotas%1 (%2 gravadas) %3 notas/s")
                .arg(comLancamento ? QStringLiteral(" com lançamento") : QString())
                .arg(gravadas)
                .arg(Notas * 1000.0 / t.medianaPrograma(), 0, 'f', 0)
                .toUtf8();
        const QByteArray doPiso = QStringLiteral("piso (%1) %2 notas/s")
                                      .arg(sqlite ? QStringLiteral("API C, uma transação")
                                                  : QStringLiteral("um COPY por tabela"))
                                      .arg(Notas * 1000.0 / t.medianaPiso(), 0, 'f', 0)
                                      .toUtf8();
        bench::ImprimeTurnos(nome, medida.constData(), doPiso.constData(), t, sqlite ? "1,5" : "2");
    }
    MedeAlocacao(db, nome);
    {
        const QString conexaoVazia = conexao + QStringLiteral("_vazia");
        QSqlDatabase vazio = AbreConexao(stringVazia, conexaoVazia);
        PreparaCadastros(vazio);
        MedeCrescimento(db, vazio, nome);
        vazio = QSqlDatabase();
        FechaConexao(conexaoVazia);
    }
    db = QSqlDatabase();
    FechaConexao(conexao);
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    try {
        QTemporaryDir pasta;
        Mede(QStringLiteral("SQLite"),
             QStringLiteral("Mode=LOCAL;Dbq=") + pasta.filePath(QStringLiteral("quillon.db")),
             QStringLiteral("Mode=LOCAL;Dbq=") + pasta.filePath(QStringLiteral("vazia.db")));
        bench::NoPostgreSQLDeTeste(QStringLiteral("quillon_bench_notas_"), [](const QString& c) {
            bench::NoPostgreSQLDeTeste(
                QStringLiteral("quillon_bench_notas_vazia_"),
                [&c](const QString& vazia) { Mede(QStringLiteral("PostgreSQL"), c, vazia); });
        });
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
    return 0;
}
