// The whole SPED Fiscal file of a company-year of 100,000 invoice items, against reading the
// same notes, items and tax rows with plain queries. Prints the ratio; the goal is the file in
// under 3 s. SQLite, and PostgreSQL when QUILLON_TEST_PG names a server.

#include "AnoNotasBench.h"
#include "PostgresBench.h"
#include "banco/Conexao.h"
#include "banco/Esquema.h"
#include "banco/Estatisticas.h"
#include "sped/documentos/DocumentosSped.h"
#include "sped/fiscal/GeraSpedFiscal.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QMap>
#include <QTemporaryDir>
#include <array>
#include <cstdio>
#include <stdexcept>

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

QByteArray Valor(double v)
{
    QByteArray t = QByteArray::number(v, 'f', 2);
    t.replace('.', ',');
    return t;
}

// The floor of the file's documents: the file's own queries (LeDocumentosSped), then a plain loop
// that writes C100, C170 (the items of entries) and C190 of each document, its fields formatted as
// the file does, with no layout, check or total, into a file. Milliseconds.
qint64 PisoDocumentos(QSqlDatabase db, const QDate& inicio, const QDate& fim,
                      const QString& arquivo)
{
    QElapsedTimer relogio;
    relogio.start();
    const DocumentosSped docs = LeDocumentosSped(db, {bench::EmpresaNotas, inicio, fim, {}});
    QFile f(arquivo);
    if (!f.open(QIODevice::WriteOnly))
        throw std::runtime_error("não foi possível gravar o piso");
    QByteArray linhas;
    for (const DocumentoSped& d : docs.documentos) {
        linhas += "|C100|" + QByteArray(d.indicadorES == u"E" ? "0" : "1") + "|0|" +
                  d.destinatario.toUtf8() + '|' + d.especie.toUtf8() + '|' + d.situacao.toUtf8() +
                  '|' + d.serie.toUtf8() + '|' + d.nrDoc.toUtf8() + '|' + d.nrXML.toUtf8() + '|' +
                  d.dtEmissao.toString(u"ddMMyyyy").toUtf8() + '|' +
                  d.dtEntrada.toString(u"ddMMyyyy").toUtf8() + '|' + Valor(d.valorTotal) + "|0|" +
                  Valor(d.desconto) + "|0,00|" + Valor(d.valorTotal) + "|9|" + Valor(d.frete) +
                  '|' + Valor(d.seguro) + '|' + Valor(d.despesas) + "|||" + Valor(d.baseIcmsST) +
                  '|' + Valor(d.icmsST) + "||" + Valor(d.pis) + '|' + Valor(d.cofins) + '|' +
                  Valor(d.pisST) + '|' + Valor(d.cofinsST) + "|\r\n";
        QMap<QByteArray, std::array<double, 3>> analitico;
        for (const TributoDocumentoSped& t : d.tributos) {
            const ItemDocumentoSped* i = d.itemDe(t);
            if (!t.indicadorES.isEmpty() && t.indicadorES != u"S") // the items of entries
                linhas += "|C170|" + QByteArray::number(t.linha) + '|' + t.produto.toUtf8() + "||" +
                          (i ? QByteArray::number(i->quantidade, 'f', 5) : QByteArray()) + "|UN|" +
                          (i ? Valor(i->quantidade * i->preco) : QByteArray()) + '|' +
                          Valor(t.desconto) + "|0|" + t.cst.toUtf8() + '|' + t.cfop.toUtf8() +
                          "||" + Valor(t.base) + '|' + Valor(t.aliquota) + '|' + Valor(t.valor) +
                          "||||0|||||||||||||||||||\r\n";
            auto& soma =
                analitico[t.cst.toUtf8() + '|' + t.cfop.toUtf8() + '|' + Valor(t.aliquota)];
            soma[0] += t.valorFinal;
            soma[1] += t.base;
            soma[2] += t.valor;
        }
        for (auto it = analitico.cbegin(); it != analitico.cend(); ++it)
            linhas += "|C190|" + it.key() + '|' + Valor(it->at(0)) + '|' + Valor(it->at(1)) + '|' +
                      Valor(it->at(2)) + "|0,00|0,00|0,00|0,00||\r\n";
        if (linhas.size() > (1 << 20)) {
            f.write(linhas);
            linhas.clear();
        }
    }
    f.write(linhas);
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
    QTemporaryDir pasta;
    const qint64 piso = PisoDocumentos(db, inicio, fim, pasta.filePath(QStringLiteral("piso.txt")));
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
    std::printf("%-10s  laço simples (as consultas do arquivo, C100/C170/C190) %lld ms, razão "
                "arquivo/laço %.2f  meta 1,5\n",
                qPrintable(nome), piso, double(arquivo) / double(std::max<qint64>(piso, 1)));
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
