// The whole SPED Fiscal file of a company-year of 100,000 invoice items, against reading the
// same notes, items and tax rows with plain queries. Prints the ratio; the goal is the file in
// under 3 s. SQLite, and PostgreSQL when QUILLON_TEST_PG names a server.

#include "AnoNotasBench.h"
#include "PostgresBench.h"
#include "banco/Conexao.h"
#include "banco/Esquema.h"
#include "banco/Estatisticas.h"
#include "sped/fiscal/GeraSpedFiscal.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <cstdio>

namespace {

// The company of the notes with what the file's identification needs, and its 500 products.
void PreparaEmpresa(QSqlDatabase db)
{
    ExecutaSQL(db,
               QStringLiteral("INSERT INTO empresas (codigo_empresa, nome_empresa, cnpj, "
                              "uf_endereco, inscricaoEst, codmuniibge, tipoatividade) VALUES "
                              "(?, 'EMPRESA DO ANO DE NOTAS', '11222333000181', 'RS', "
                              "'0960001234', 4314902, 'IN')"),
               {bench::EmpresaNotas});
    ExecutaSQL(db,
               QStringLiteral("INSERT INTO CInUnidades (CdUnidade, DsUnidade, CodEmpresa) "
                              "VALUES ('UN', 'UNIDADE', ?)"),
               {bench::EmpresaNotas});
    Transacao t(db);
    for (int i = 0; i < 500; ++i)
        ExecutaSQL(db,
                   QStringLiteral("INSERT INTO CInProduto (CdProduto, DsProduto, CdUnidade, "
                                  "codtipoitem, CdClassFiscal, CodEmpresa, NUso) VALUES (?, ?, "
                                  "'UN', '00', '94036000', ?, 0)"),
                   {QStringLiteral("P%1").arg(i), QStringLiteral("PRODUTO %1").arg(i),
                    bench::EmpresaNotas});
    t.confirma();
}

qint64 LeituraSimples(QSqlDatabase db, const QDate& inicio, const QDate& fim)
{
    QElapsedTimer relogio;
    relogio.start();
    double soma = 0;
    const QString notas = QStringLiteral(
        "FROM CLFNotasFiscais n WHERE n.CodEmpresa = ? AND n.DtEmissao >= ? AND n.DtEmissao <= ?");
    for (const QString& sql :
         {QStringLiteral("SELECT n.CdDoc, n.VlAdm, n.NrDoc ") + notas,
          QStringLiteral("SELECT i.QtProduto, i.VlPrVeProduto, i.CdProduto FROM CLFNFItens i "
                         "JOIN CLFNotasFiscais n ON n.CdDoc = i.CdDoc WHERE n.CodEmpresa = ? AND "
                         "n.DtEmissao >= ? AND n.DtEmissao <= ?"),
          QStringLiteral("SELECT t.VlBaseCalculo, t.ValorTrib, t.CdTributo FROM CLFNFItensTrib t "
                         "JOIN CLFNotasFiscais n ON n.CdDoc = t.CdDoc WHERE n.CodEmpresa = ? AND "
                         "n.DtEmissao >= ? AND n.DtEmissao <= ?")}) {
        QSqlQuery q = ExecutaSQL(db, sql, {bench::EmpresaNotas, inicio, fim});
        while (q.next())
            soma += q.value(1).toDouble();
    }
    if (soma < 0)
        std::printf("?");
    return relogio.elapsed();
}

void Mede(const QString& nome, const QString& stringConexao)
{
    const QString conexao = QStringLiteral("bench_sped_fiscal_") + nome;
    QSqlDatabase db = AbreConexao(stringConexao, conexao);
    AtualizaEsquema(db);
    PreparaEmpresa(db);
    const bench::AnoNotas ano = bench::GeraAnoNotas(db, QStringLiteral("LP"));
    // The shares of the analytic lines divide by the items' final values.
    ExecutaSQL(db,
               QStringLiteral("UPDATE CLFNFItensTrib SET VlFinalItem = VlBaseCalculo WHERE "
                              "CodEmpresa = ?"),
               {bench::EmpresaNotas});
    AtualizaEstatisticas(db);
    const QDate inicio(bench::AnoDasNotas, 1, 1), fim(bench::AnoDasNotas, 12, 31);
    PedidoSpedFiscal p;
    p.empresa = bench::EmpresaNotas;
    p.inicio = inicio;
    p.fim = fim;
    p.perfil = PerfilSpedFiscalDoPrograma(Programa::Brevant);
    p.hoje = QDate(bench::AnoDasNotas + 1, 2, 1);
    p.vencimento = QDate(bench::AnoDasNotas + 1, 1, 10);

    const qint64 simples = LeituraSimples(db, inicio, fim);
    QElapsedTimer relogio;
    relogio.start();
    const EscritorArquivo e = GeraSpedFiscal(db, p);
    const qint64 arquivo = relogio.elapsed();
    if (e.temFalhas())
        std::printf("%s\n", qPrintable(TextoFalhasArquivo(e.falhas().mid(0, 3))));
    std::printf("%-10s  %d notas, %d itens, %d tributos: arquivo de %d linhas (%d falhas) em %lld "
                "ms, leitura simples %lld ms, razão %.2f  meta 3000 ms\n",
                qPrintable(nome), ano.notas, ano.itens, ano.tributos, e.totalLinhas(),
                int(e.falhas().size()), arquivo, simples,
                double(arquivo) / double(std::max<qint64>(simples, 1)));
    db = QSqlDatabase();
    FechaConexao(conexao);
}

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    try {
        QTemporaryDir pasta;
        Mede(QStringLiteral("SQLite"),
             QStringLiteral("Mode=LOCAL;Dbq=") + pasta.filePath(QStringLiteral("quillon.db")));
        bench::NoPostgreSQLDeTeste(
            QStringLiteral("quillon_bench_sped_fiscal_"),
            [](const QString& conexao) { Mede(QStringLiteral("PostgreSQL"), conexao); });
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
    return 0;
}
