// The save of imported notes: 10,000 notes of two items and three tax rows each written by
// GravaNotas (one transaction, groups of 50 notes), and once more with one journal entry per note
// (the import's shape), against the floor of the same rows written without checks through the
// engines' C APIs alone (bench/PisoBruto.h: statements prepared once for the run, values
// converted before the clock starts, one transaction; on PostgreSQL one COPY per table for the
// whole call, the engine's fastest way in), the two in alternating rounds (bench/TurnosBench.h),
// and before them the same rows built and written through the layer's InsereLinhas. Prints notes
// per second and the median ratio to the floor with the machine's load; the goals are 1.5 times
// the floor on SQLite and 2 on PostgreSQL (set QUILLON_TEST_PG=host:port to include it). Then
// the cost of a new code as the table grows, the save with entries into an empty company beside
// the same block after 200,000 notes, the two in turns (and beside them the engine's floor of the
// same block grown alike, and the later block against it), and the save and the P9 book of its
// notes in the 1st company of an empty database beside the 2nd, 5th and 20th of a shared one
// (bench/EmpresasBench.h); the goal of both last measures is 1.2 times.

#include "EmpresasBench.h"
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
#include "fiscalbooks/apuracao/PaginaApuracao.h"
#include "invoices/gravacao/GravaGrupo.h"
#include "invoices/gravacao/LinhasNota.h"
#include "invoices/modelo/CalculosNota.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <functional>

using namespace Qt::StringLiterals;

namespace {

// QUILLON_BENCH_NOTAS may ask for fewer (a quick profile).
const int Notas = qEnvironmentVariableIntValue("QUILLON_BENCH_NOTAS") > 0
                      ? qEnvironmentVariableIntValue("QUILLON_BENCH_NOTAS")
                      : 10000;
constexpr int Empresa = 901;

// A person's code in the company: the bench's company keeps the plain code, the others carry
// their number (a person's code is unique in the database).
QString Pessoa(int empresa, const QString& codigo)
{
    return empresa == Empresa ? codigo : codigo + u'-' + QString::number(empresa);
}

QList<NotaFiscal> GeraNotas(qint64 primeiroCodigo, int primeiroNumero = 0, int empresa = Empresa)
{
    QList<NotaFiscal> notas;
    for (int j = 0; j < Notas; ++j) {
        const int i = primeiroNumero + j;
        NotaFiscal n;
        CabecalhoNota& c = n.cabecalho;
        c.cdDoc = primeiroCodigo ? primeiroCodigo + j : 0;
        c.empresa = empresa;
        c.estabelecimento = Pessoa(empresa, u"E1"_s);
        c.indicadorES = QStringLiteral("S");
        c.nrDoc = QString::number(100000 + i);
        c.serie = QStringLiteral("1");
        c.especie = QStringLiteral("55");
        c.emitente = c.estabelecimento;
        c.destinatario = Pessoa(empresa, QStringLiteral("C%1").arg(i % 50));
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
void PreparaCadastros(QSqlDatabase db, int empresa = Empresa)
{
    ExecutaSQL(db,
               QStringLiteral("INSERT INTO empresas (codigo_empresa, nome_empresa, "
                              "inicio_atividade, SS) VALUES (?, 'EMPRESA BENCH', ?, TRUE)"),
               {empresa, QDate(2020, 1, 1)});
    QStringList pessoas{Pessoa(empresa, u"E1"_s)};
    for (int i = 0; i < 50; ++i)
        pessoas << Pessoa(empresa, QStringLiteral("C%1").arg(i));
    for (const QString& p : pessoas)
        ExecutaSQL(db,
                   QStringLiteral("INSERT INTO CGePessoa (CdPessoa, DsPessoa, CodEmpresa, NUso) "
                                  "VALUES (?, ?, ?, 0)"),
                   {p, p, empresa});
}

// The journal entry of each note, as an import writes it.
QList<std::optional<Gravacao>> Lancamentos(const QList<NotaFiscal>& notas)
{
    QList<std::optional<Gravacao>> l;
    for (const NotaFiscal& n : notas) {
        Gravacao g;
        g.lancamento.empresa = n.cabecalho.empresa;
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

// With entries, each note's entry row goes first, its code given (primeiroLancamento for the
// first note's), and the note names it.
LinhasGrupo LinhasDoGrupo(const QList<NotaFiscal>& notas, qsizetype inicio,
                          const QList<std::optional<Gravacao>>& lancamentos, bool sqlite,
                          qint64 primeiroLancamento = 1)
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
            n.cabecalho.codLancamento = primeiroLancamento + k;
            n.cabecalho.cfopLancamento = l.cfop;
            LinhaTabela lancamento;
            lancamento.colunas = ColunasLancamento(l) << u"codigo"_s;
            lancamento.valores = ValoresLancamento(l, inclusao)
                                 << QVariant(n.cabecalho.codLancamento);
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
// notes' entries when given, numbered from primeiroLancamento. Milliseconds.
qint64 PisoDoMotor(QSqlDatabase db, const QList<NotaFiscal>& notas,
                   const QList<std::optional<Gravacao>>& lancamentos = {},
                   qint64 primeiroLancamento = 1)
{
    const bool sqlite = MotorDe(db) == Motor::SQLite;
    QList<bench::TabelaBruta> tabelas;
    for (const QString& nome : TabelasNota)
        if (!lancamentos.isEmpty() || nome != u"lancamentos"_s)
            tabelas << bench::TabelaBruta{nome, {}, {}};
    for (qsizetype inicio = 0; inicio < notas.size(); inicio += NotasPorGrupo) {
        const LinhasGrupo g = LinhasDoGrupo(notas, inicio, lancamentos, sqlite, primeiroLancamento);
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

// The block `escreve` writes into db, which returns its milliseconds.
Bloco MedeBloco(QSqlDatabase db, const std::function<qint64()>& escreve)
{
    sqlite3* alca = MotorDe(db) == Motor::SQLite ? AlcaSqlite(db) : nullptr;
    int paginas = 0, maximo = 0;
    if (alca)
        sqlite3_db_status(alca, SQLITE_DBSTATUS_CACHE_WRITE, &paginas, &maximo, 1);
    Bloco b{escreve(), 0};
    if (alca)
        sqlite3_db_status(alca, SQLITE_DBSTATUS_CACHE_WRITE, &b.paginas, &maximo, 1);
    return b;
}

// Saves a block of new notes with their entries, numbered from primeiroNumero.
Bloco GravaBloco(QSqlDatabase db, int primeiroNumero)
{
    QList<NotaFiscal> notas = GeraNotas(0, primeiroNumero);
    const QList<ContagemUsos> usos = Usos(notas);
    const QList<std::optional<Gravacao>> lancamentos = Lancamentos(notas);
    return MedeBloco(db, [&] {
        QElapsedTimer relogio;
        relogio.start();
        const bench::CpuDoTrecho cpu;
        GravaNotas(db, notas, usos, lancamentos);
        cpu.fim();
        return relogio.elapsed();
    });
}

// The same block written by the engine's floor (PisoDoMotor), its notes and entries coded after
// the highest codes db holds, as the save codes them.
Bloco PisoDoBloco(QSqlDatabase db, int primeiroNumero)
{
    const auto seguinte = [&](const QString& coluna, const QString& tabela) {
        return ValorSQL(db, u"SELECT MAX(%1) FROM %2"_s.arg(coluna, tabela)).toLongLong() + 1;
    };
    const QList<NotaFiscal> notas =
        GeraNotas(seguinte(u"CdDoc"_s, u"CLFNotasFiscais"_s), primeiroNumero);
    const QList<std::optional<Gravacao>> lancamentos = Lancamentos(notas);
    const qint64 primeiroLancamento = seguinte(u"codigo"_s, u"lancamentos"_s);
    return MedeBloco(db, [&] { return PisoDoMotor(db, notas, lancamentos, primeiroLancamento); });
}

// The number of notes the growth's later block follows (QUILLON_BENCH_CRESCIMENTO, 200,000).
int NotasAntes()
{
    return qEnvironmentVariableIntValue("QUILLON_BENCH_CRESCIMENTO") > 0
               ? qEnvironmentVariableIntValue("QUILLON_BENCH_CRESCIMENTO")
               : 200000;
}

// Fills db's company with NotasAntes() notes of the year, in blocks; returns how many.
int EncheEmpresa(QSqlDatabase db)
{
    Esvazia(db);
    int gravadas = 0;
    while (gravadas < NotasAntes()) {
        GravaBloco(db, gravadas);
        gravadas += Notas;
    }
    return gravadas;
}

// The note save with one entry per note as the company grows: a block into an empty company
// (a database of its own, emptied before each block) beside the block saved after the
// `gravadas` notes db holds, in alternating rounds (bench/TurnosBench.h), so a change in the
// shared machine's speed falls on both; the median of the rounds' ratios is printed. Beside it,
// without a goal, the engine's own growth (the same block by its floor into the empty company
// and after the notes db holds) and the save after those notes against its floor there, each in
// rounds of its own: what the engine's indexes cost more as they grow, and what the save adds
// to it. On SQLite the pages each side's last block wrote show where the growth goes.
void MedeCrescimento(QSqlDatabase db, QSqlDatabase vazio, const QString& nome, int gravadas)
{
    Bloco primeiro, depois, pisoVazio, pisoDepois;
    const auto naVazia = [&](Bloco& b, const std::function<Bloco(QSqlDatabase, int)>& escreve) {
        Esvazia(vazio);
        b = escreve(vazio, 0);
        return double(b.ms);
    };
    const auto depoisDasNotas = [&](Bloco& b,
                                    const std::function<Bloco(QSqlDatabase, int)>& escreve) {
        b = escreve(db, gravadas);
        gravadas += Notas;
        return double(b.ms);
    };
    const bench::Turnos t = bench::EmTurnos([&] { return naVazia(primeiro, GravaBloco); },
                                            [&] { return depoisDasNotas(depois, GravaBloco); });
    const QString bloco = QStringLiteral("bloco de %1 notas com lançamento").arg(Notas);
    const QString apos = QStringLiteral(" após %1 notas").arg(NotasAntes());
    const QByteArray medida = (bloco + apos).toUtf8();
    bench::ImprimeTurnos(nome, medida.constData(), "na empresa vazia", t, "1,2");
    const bench::Turnos motor =
        bench::EmTurnos([&] { return naVazia(pisoVazio, PisoDoBloco); },
                        [&] { return depoisDasNotas(pisoDepois, PisoDoBloco); });
    const QByteArray doMotor = (u"piso do "_s + bloco + apos).toUtf8();
    bench::ImprimeTurnos(nome, doMotor.constData(), "na empresa vazia", motor, "nenhuma");
    const bench::Turnos sobre =
        bench::EmTurnos([&] { return depoisDasNotas(pisoDepois, PisoDoBloco); },
                        [&] { return depoisDasNotas(depois, GravaBloco); });
    const QByteArray sobreOPiso = (bloco + apos + u" sobre o seu piso"_s).toUtf8();
    const QByteArray doPiso = (u"piso"_s + apos).toUtf8();
    bench::ImprimeTurnos(nome, sobreOPiso.constData(), doPiso.constData(), sobre, "nenhuma");
    if (MotorDe(db) == Motor::SQLite)
        std::printf("            páginas escritas %d (vazia) e %d; pelo piso %d (vazia) e %d\n",
                    primeiro.paginas, depois.paginas, pisoVazio.paginas, pisoDepois.paginas);
}

// The P9 book of a year of the company's notes (model and first page).
void LivroP9(QSqlDatabase db, int empresa)
{
    ParametrosLivro p;
    p.modelo = u"P9"_s;
    p.empresa = empresa;
    p.estabelecimento = Pessoa(empresa, u"E1"_s);
    p.dataInicial = u"01/01/2024"_s;
    p.dataFinal = u"31/12/2024"_s;
    LeituraApuracao leitura =
        LeApuracao(db, *DefinicaoApuracaoPorModelo(p.modelo), p, RegimeNotas::LP);
    const ImpressaoApuracao livro(std::move(leitura.livro), {}, 1);
    if (DesenhaPagina(livro, 1, Destino::Previa).isEmpty())
        std::printf("?");
}

// The note save with entries, and the P9 book of the notes saved, in the 1st company of an empty
// database beside the same in the 2nd, 5th and 20th company of a shared one whose other
// companies hold the same notes (bench/EmpresasBench.h).
void MedeEmpresas(const QString& nome, const QString& stringCompartilhado,
                  const QString& stringVazio)
{
    const QString conexao = u"bench_notas_empresas_"_s + nome;
    QSqlDatabase compartilhado = AbreConexao(stringCompartilhado, conexao);
    QSqlDatabase vazio = AbreConexao(stringVazio, conexao + u"_vazio"_s);
    const auto grava = [](QSqlDatabase db, int empresa) {
        PreparaCadastros(db, empresa);
        QList<NotaFiscal> notas = GeraNotas(0, 0, empresa);
        const QList<ContagemUsos> usos = Usos(notas);
        const QList<std::optional<Gravacao>> lancamentos = Lancamentos(notas);
        QElapsedTimer relogio;
        relogio.start();
        const bench::CpuDoTrecho cpu;
        const QList<ResultadoNota> r = GravaNotas(db, notas, usos, lancamentos);
        cpu.fim();
        const double ms = relogio.nsecsElapsed() / 1e6;
        if (std::any_of(r.begin(), r.end(), [](const ResultadoNota& x) { return !x.gravada(); }))
            throw std::runtime_error("GravaNotas recusou notas");
        return ms;
    };
    bench::PassosEmpresas passos;
    passos.enche = [&](QSqlDatabase db, int empresa) { grava(db, empresa); };
    passos.medidas = {{u"GravaNotas com lançamento"_s, grava},
                      // The book: its notes saved first, not timed.
                      {u"livro P9 do ano"_s, [&](QSqlDatabase db, int empresa) {
                           grava(db, empresa);
                           QElapsedTimer relogio;
                           relogio.start();
                           const bench::CpuDoTrecho cpu;
                           LivroP9(db, empresa);
                           cpu.fim();
                           return relogio.nsecsElapsed() / 1e6;
                       }}};
    passos.limpa = bench::RemoveNotasDaEmpresa;
    bench::MedeEmpresas(nome, compartilhado, vazio, 3000, passos);
    compartilhado = vazio = QSqlDatabase();
    FechaConexao(conexao);
    FechaConexao(conexao + u"_vazio"_s);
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

// The grown company's database kept between runs, when QUILLON_BENCH_BASE names a folder: on
// SQLite a file there, on PostgreSQL a database of the server named for it. A run with
// QUILLON_BENCH_SO_BASE=1 fills it and measures nothing; the others save their later blocks
// into (on SQLite a copy of) it: scripts/instrucoes.sh fills it natively, as under callgrind the
// filling takes far longer than the rounds.
QString BaseGuardada(bool sqlite)
{
    const QString pasta = qEnvironmentVariable("QUILLON_BENCH_BASE");
    if (pasta.isEmpty())
        return {};
    if (sqlite)
        return QDir(pasta).filePath(u"crescimento_%1.db"_s.arg(Notas));
    ParametrosConexao p = bench::ServidorPostgreSQLDeTeste();
    p.banco = u"quillon_bench_notas_crescimento_%1"_s.arg(Notas);
    return MontaStringConexao(p);
}

// The growth of a block's save, with db's company filled or taken from BaseGuardada. Returns
// false when the run only fills the base.
bool Crescimento(const QString& nome, QSqlDatabase& db, const QString& conexao,
                 const QString& stringConexao, const QString& stringVazia)
{
    const bool sqlite = MotorDe(db) == Motor::SQLite;
    const QString base = BaseGuardada(sqlite);
    const bool soBase = qEnvironmentVariableIntValue("QUILLON_BENCH_SO_BASE") == 1;
    int gravadas = NotasAntes();
    if (base.isEmpty()) {
        gravadas = EncheEmpresa(db);
    } else if (sqlite) {
        // The base is written whole into its file (the log checkpointed and emptied) and copied;
        // the rounds save into a copy under a name of its own, which no log of this run's
        // first file can reach.
        if (soBase) {
            EncheEmpresa(db);
            QSqlQuery(db).exec(u"PRAGMA wal_checkpoint(TRUNCATE)"_s);
        }
        db = QSqlDatabase();
        FechaConexao(conexao);
        const QString arquivo = stringConexao.section(u"Dbq="_s, 1);
        const QString copia = arquivo + u".crescimento"_s;
        QDir().mkpath(QFileInfo(base).path());
        const QString de = soBase ? arquivo : base, para = soBase ? base : copia;
        QFile::remove(para);
        if (!QFile::copy(de, para))
            throw std::runtime_error("a base do crescimento não foi copiada");
        if (soBase)
            return false;
        db = AbreConexao(u"Mode=LOCAL;Dbq="_s + copia, conexao);
    } else {
        const QString banco = base.section(u"Database="_s, 1).section(u';', 0, 0);
        if (soBase) {
            bench::AdministraPostgreSQLDeTeste(u"DROP DATABASE IF EXISTS "_s + banco);
            bench::AdministraPostgreSQLDeTeste(u"CREATE DATABASE "_s + banco);
        }
        db = QSqlDatabase();
        FechaConexao(conexao);
        db = AbreConexao(base, conexao);
        if (soBase) {
            PreparaCadastros(db);
            EncheEmpresa(db);
            return false;
        }
    }
    const QString conexaoVazia = conexao + QStringLiteral("_vazia");
    QSqlDatabase vazio = AbreConexao(stringVazia, conexaoVazia);
    PreparaCadastros(vazio);
    MedeCrescimento(db, vazio, nome, gravadas);
    vazio = QSqlDatabase();
    FechaConexao(conexaoVazia);
    return true;
}

// stringVazia names a second database, the empty company of the growth measure; the other two
// those of the measure in many companies.
// The growth of a block's save and the save and book in the 20th company, each when asked.
void MedeOutras(const QString& nome, QSqlDatabase db, const QString& conexao,
                const QString& stringConexao, const QString& stringVazia,
                const QString& stringCompartilhado, const QString& stringPrimeira)
{
    if (bench::Pedido("QUILLON_BENCH_PARTE", "crescimento") &&
        !Crescimento(nome, db, conexao, stringConexao, stringVazia)) {
        db = QSqlDatabase();
        FechaConexao(conexao);
        return;
    }
    db = QSqlDatabase();
    FechaConexao(conexao);
    if (bench::Pedido("QUILLON_BENCH_PARTE", "empresas"))
        MedeEmpresas(nome, stringCompartilhado, stringPrimeira);
}

void Mede(const QString& nome, const QString& stringConexao, const QString& stringVazia,
          const QString& stringCompartilhado, const QString& stringPrimeira)
{
    const QString conexao = QStringLiteral("bench_notas_") + nome;
    QSqlDatabase db = AbreConexao(stringConexao, conexao);
    const bool sqlite = MotorDe(db) == Motor::SQLite;
    PreparaCadastros(db);
    Esvazia(db);
    // QUILLON_BENCH_PARTE "gravacao", "crescimento" or "empresas" measures one part alone.
    if (!bench::Pedido("QUILLON_BENCH_PARTE", "gravacao"))
        return MedeOutras(nome, std::move(db), conexao, stringConexao, stringVazia,
                          stringCompartilhado, stringPrimeira);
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
                const bench::CpuDoTrecho cpu;
                const QList<ResultadoNota> r = GravaNotas(db, notas, usos, lancamentos);
                cpu.fim();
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
    MedeOutras(nome, std::move(db), conexao, stringConexao, stringVazia, stringCompartilhado,
               stringPrimeira);
}

} // namespace

int main(int argc, char** argv)
{
    // The book's page is drawn off screen.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    try {
        QTemporaryDir pasta;
        const auto local = [&pasta](const char* arquivo) {
            return u"Mode=LOCAL;Dbq="_s + pasta.filePath(QString::fromLatin1(arquivo));
        };
        if (bench::Pedido("QUILLON_BENCH_MOTOR", "sqlite"))
            Mede(u"SQLite"_s, local("quillon.db"), local("vazia.db"), local("compartilhado.db"),
                 local("primeira.db"));
        if (!bench::Pedido("QUILLON_BENCH_MOTOR", "postgresql"))
            return 0;
        // Four databases of the server, each created and dropped by its own call.
        QStringList pg;
        const std::function<void(int)> abre = [&](int falta) {
            if (falta == 0) {
                Mede(u"PostgreSQL"_s, pg[0], pg[1], pg[2], pg[3]);
                return;
            }
            bench::NoPostgreSQLDeTeste(u"quillon_bench_notas_%1_"_s.arg(falta),
                                       [&](const QString& c) {
                                           pg << c;
                                           abre(falta - 1);
                                       });
        };
        abre(4);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
    return 0;
}
