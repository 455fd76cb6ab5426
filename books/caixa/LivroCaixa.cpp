#include "caixa/LivroCaixa.h"

#include "banco/Recordset.h"
#include "nucleo/Regime.h"
#include "nucleo/SaldoConta.h"
#include "relatorio/TextoRelatorio.h"
#include "relatorio/ValorSQL.h"

namespace {

const QString Branco = QStringLiteral(" ");

QString CelulaOuBranco(const QString& texto)
{
    return texto.isEmpty() ? Branco : texto;
}

} // namespace

QString ClassificacaoConta(const QVariant& n1, const QVariant& n2, const QVariant& n3,
                           const QVariant& n4, const QVariant& n5)
{
    if (n1.isNull())
        return {};
    QStringList niveis;
    for (const QVariant& n : {n1, n2, n3, n4, n5})
        niveis << QString::number(n.toLongLong());
    return niveis.join(u'.');
}

LivroCaixa CalculaLivroCaixa(QSqlDatabase db, int empresa, const QString& regime,
                             const QDate& inicio, const QDate& fim, bool historicoComFornecedor)
{
    LivroCaixa livro;
    const qint64 anterior =
        SaldoContaAteDataCentavos(db, empresa, regime, inicio.addDays(-1), ContaCaixa);
    livro.linhas.append({{TextoDataLivro(inicio.addDays(-1)), QStringLiteral("SALDO ANTERIOR"),
                          Branco, Branco, anterior >= 0 ? TextoValor(anterior) : Branco,
                          anterior < 0 ? TextoValor(anterior) : Branco, Branco, Branco},
                         anterior >= 0 ? anterior : 0,
                         anterior < 0 ? anterior : 0});
    qint64 saldo = anterior;
    livro.totalEntradas = anterior >= 0 ? anterior : 0;
    livro.totalSaidas = anterior < 0 ? anterior : 0;

    const QString coluna =
        regime == QStringLiteral("LP") ? QStringLiteral("LP") : QStringLiteral("SS");
    Recordset rs;
    rs.open(
        db,
        QStringLiteral(
            "SELECT l.codigo, l.lancamento, l.codcdebito, l.codccredito, %1 AS centavos, "
            "l.historico, l.fornecedor, l.no_doc, "
            "pd.N1 AS N1d, pd.N2 AS N2d, pd.N3 AS N3d, pd.N4 AS N4d, pd.N5 AS N5d, "
            "pd.descricao AS descricaod, "
            "pc.N1 AS N1c, pc.N2 AS N2c, pc.N3 AS N3c, pc.N4 AS N4c, pc.N5 AS N5c, "
            "pc.descricao AS descricaoc "
            "FROM lancamentos l "
            "LEFT JOIN planoLPSS pd ON pd.codigo = l.codcdebito "
            "LEFT JOIN planoLPSS pc ON pc.codigo = l.codccredito "
            "WHERE l.codempresa = ? AND %2 AND l.lancamento >= ? "
            "AND l.lancamento <= ? AND (l.codcdebito = ? OR l.codccredito = ?) "
            "ORDER BY l.lancamento, l.codigo")
            .arg(CentavosSQL(QStringLiteral("l.valor")), FiltroRegime(regime, QStringLiteral("l"))),
        {empresa, inicio, fim, ContaCaixa, ContaCaixa});
    livro.linhas.reserve(rs.recordCount() + 1);
    for (; !rs.eof(); rs.moveNext()) {
        const qint64 valor = rs.field(QStringLiteral("centavos")).toLongLong();
        const bool entra = rs.field(QStringLiteral("codcdebito")).toInt() == ContaCaixa;
        // The counter-account is the credit side unless that is the cash account itself.
        const QString lado = rs.field(QStringLiteral("codccredito")).toInt() != ContaCaixa
                                 ? QStringLiteral("c")
                                 : QStringLiteral("d");
        const auto nivel = [&](int n) {
            return rs.field(QStringLiteral("N%1%2").arg(n).arg(lado));
        };
        QString historico = rs.text(QStringLiteral("historico"));
        if (historicoComFornecedor)
            historico += Branco + rs.text(QStringLiteral("fornecedor"));
        if (entra) {
            saldo += valor;
            livro.totalEntradas += valor;
        } else {
            saldo -= valor;
            livro.totalSaidas += valor;
        }
        livro.linhas.append(
            {{TextoDataLivro(rs.field(QStringLiteral("lancamento")).toDate()),
              CelulaOuBranco(historico), rs.text(QStringLiteral("no_doc")) + Branco,
              CelulaOuBranco(ClassificacaoConta(nivel(1), nivel(2), nivel(3), nivel(4), nivel(5))),
              entra ? TextoValor(valor) : Branco, entra ? Branco : TextoValor(valor),
              TextoValor(saldo),
              CelulaOuBranco(rs.text(QStringLiteral("descricao") + lado).trimmed())},
             entra ? valor : 0,
             entra ? 0 : valor});
    }
    livro.saldoFinal = saldo;
    return livro;
}
