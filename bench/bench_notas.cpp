// The save of imported notes: 10,000 notes of two items and three tax rows each written by
// GravaNotas (groups of 50 notes a transaction), and once more with one journal entry per note
// (the import's shape), against the floor of the same rows written without checks through the
// engines' C APIs alone (bench/PisoBruto.h: statements prepared once for the run, values
// converted before the clock starts, 50 notes a transaction), and beside it the same rows
// built and written through the layer's InsereLinhas. Prints notes per second and the ratio to
// the C floor; the goals are 6,000 notes/s on SQLite and 2,500 on PostgreSQL (4,000 and 2,000
// with the entries) within 2.5 times the floor (set QUILLON_TEST_PG=host:port to include
// PostgreSQL).

#include "PisoBruto.h"
#include "PostgresBench.h"
#include "banco/Conexao.h"
#include "banco/ExecutaSQL.h"
#include "banco/InsercaoEmBloco.h"
#include "banco/Transacao.h"
#include "gravacao/GravaGrupo.h"
#include "gravacao/LinhasNota.h"
#include "modelo/CalculosNota.h"
#include "nucleo/Gravacao.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QSqlDatabase>
#include <QTemporaryDir>
#include <cstdio>

using namespace Qt::StringLiterals;

namespace {

// QUILLON_BENCH_NOTAS may ask for fewer (a quick profile).
const int Notas = qEnvironmentVariableIntValue("QUILLON_BENCH_NOTAS") > 0
                      ? qEnvironmentVariableIntValue("QUILLON_BENCH_NOTAS")
                      : 10000;
constexpr int Empresa = 901;

QList<NotaFiscal> GeraNotas(qint64 primeiroCodigo)
{
    QList<NotaFiscal> notas;
    for (int i = 0; i < Notas; ++i) {
        NotaFiscal n;
        CabecalhoNota& c = n.cabecalho;
        c.cdDoc = primeiroCodigo ? primeiroCodigo + i : 0;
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

const QStringList TabelasNota{u"CLFNotasFiscais"_s, u"CLFNFItens"_s, u"CLFNFItensTrib"_s,
                              u"LancamentoFrete"_s};

// The rows of a group of notes by table, as the save writes them, without checks, numbering
// or counters.
struct LinhasGrupo {
    QHash<QString, QStringList> colunas;
    QHash<QString, QList<QVariantList>> linhas;
};

LinhasGrupo LinhasDoGrupo(const QList<NotaFiscal>& notas, qsizetype inicio)
{
    LinhasGrupo g;
    const auto poe = [&](const QString& tabela, const LinhaTabela& l) {
        g.colunas[tabela] = l.colunas;
        g.linhas[tabela] << l.valores;
    };
    for (qsizetype k = inicio; k < std::min<qsizetype>(inicio + NotasPorGrupo, notas.size()); ++k) {
        const NotaFiscal& n = notas[k];
        poe(u"CLFNotasFiscais"_s, LinhaCabecalhoNova(n));
        for (int i = 0; i < n.itens.size(); ++i)
            poe(u"CLFNFItens"_s, LinhaItem(n, i));
        for (int i = 0; i < n.tributos.size(); ++i)
            poe(u"CLFNFItensTrib"_s, LinhaTributo(n, i));
        poe(u"LancamentoFrete"_s, LinhaTransporte(n));
    }
    return g;
}

// The layer's floor: the rows built and written through InsereLinhas, 50 notes a transaction,
// one multi-row insert per table. Milliseconds.
qint64 PisoDaCamada(QSqlDatabase db, const QList<NotaFiscal>& notas)
{
    QElapsedTimer relogio;
    relogio.start();
    for (qsizetype inicio = 0; inicio < notas.size(); inicio += NotasPorGrupo) {
        const LinhasGrupo g = LinhasDoGrupo(notas, inicio);
        Transacao t(db);
        for (const QString& tabela : TabelasNota)
            InsereLinhas(db, tabela, g.colunas[tabela], g.linhas[tabela]);
        t.confirma();
    }
    return relogio.elapsed();
}

// The engines' floor: the same rows through the C APIs alone (bench/PisoBruto.h). Milliseconds.
qint64 PisoDoMotor(QSqlDatabase db, const QList<NotaFiscal>& notas)
{
    const bool sqlite = MotorDe(db) == Motor::SQLite;
    QList<bench::TabelaBruta> tabelas;
    for (const QString& nome : TabelasNota)
        tabelas << bench::TabelaBruta{nome, {}, {}};
    for (qsizetype inicio = 0; inicio < notas.size(); inicio += NotasPorGrupo) {
        const LinhasGrupo g = LinhasDoGrupo(notas, inicio);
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
    return sqlite ? bench::PisoSqlite(db, tabelas) : bench::PisoPostgreSQL(db, tabelas);
}

double NotasPorSegundo(qint64 ms)
{
    return Notas * 1000.0 / std::max<qint64>(ms, 1);
}

void Mede(const QString& nome, const QString& stringConexao)
{
    const QString conexao = QStringLiteral("bench_notas_") + nome;
    QSqlDatabase db = AbreConexao(stringConexao, conexao);
    const bool sqlite = MotorDe(db) == Motor::SQLite;
    PreparaCadastros(db);
    Esvazia(db);
    const QList<NotaFiscal> simples = GeraNotas(1);
    const qint64 pisoMotor = PisoDoMotor(db, simples);
    Esvazia(db);
    const qint64 piso = PisoDaCamada(db, simples);
    std::printf("%-10s  piso do motor (API C) %6.0f notas/s  piso por InsereLinhas %6.0f notas/s\n",
                qPrintable(nome), NotasPorSegundo(pisoMotor), NotasPorSegundo(piso));
    QElapsedTimer relogio;

    QList<NotaFiscal> notas = GeraNotas(0);
    QList<ContagemUsos> usos;
    for (const NotaFiscal& n : notas) {
        ContagemUsos u;
        u.pessoas[n.cabecalho.destinatario] = 1;
        for (const ItemNota& i : n.itens)
            u.produtos[i.produto] += 1;
        usos << u;
    }
    const QList<NotaFiscal> geradas = notas;
    for (const bool comLancamento : {false, true}) {
        Esvazia(db);
        notas = geradas;
        const QList<std::optional<Gravacao>> lancamentos =
            comLancamento ? Lancamentos(notas) : QList<std::optional<Gravacao>>();
        relogio.start();
        const QList<ResultadoNota> r = GravaNotas(db, notas, usos, lancamentos);
        const qint64 gravacao = relogio.elapsed();
        int gravadas = 0;
        for (const ResultadoNota& x : r)
            gravadas += x.gravada();
        const double razao = double(gravacao) / std::max<qint64>(pisoMotor, 1);
        const int meta = comLancamento ? (sqlite ? 4000 : 2000) : (sqlite ? 6000 : 2500);
        std::printf("%-10s  GravaNotas%-16s %6.0f notas/s (%d gravadas)  piso %6.0f notas/s  "
                    "razão %.2f (meta 2,5)  meta %d/s\n",
                    qPrintable(nome), comLancamento ? " com lançamento" : "",
                    NotasPorSegundo(gravacao), gravadas, NotasPorSegundo(pisoMotor), razao, meta);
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
             QStringLiteral("Mode=LOCAL;Dbq=") + pasta.filePath(QStringLiteral("quillon.db")));
        bench::NoPostgreSQLDeTeste(
            QStringLiteral("quillon_bench_notas_"),
            [](const QString& conexao) { Mede(QStringLiteral("PostgreSQL"), conexao); });
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
    return 0;
}
