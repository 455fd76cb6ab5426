#include "LivroCaixa.h"

#include "core/banco/CentavosSQL.h"
#include "core/banco/ExecutaSQL.h"
#include "core/banco/LeituraInstantanea.h"
#include "core/relatorio/TextoRelatorio.h"
#include "entries/nucleo/Regime.h"
#include "entries/nucleo/SaldoConta.h"

#include <QHash>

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
    // The opening balance and the rows of one state of the database.
    const LeituraInstantanea instantaneo(db);
    LivroCaixa livro;
    const qint64 anterior =
        SaldoContaAteDataCentavos(db, empresa, regime, inicio.addDays(-1), ContaCaixa);
    // The opening balance on its own row, in the "Saldo" column where the running balance
    // starts: it is no money in or out of the period, so "Entradas" and "Saídas" (and their
    // totals) hold the period's movements alone, and the final balance is the opening balance
    // plus the one less the other.
    livro.linhas.append({{TextoDataLivro(inicio.addDays(-1)), QStringLiteral("SALDO ANTERIOR"),
                          Branco, Branco, Branco, Branco, TextoValor(anterior), Branco},
                         0,
                         0});
    qint64 saldo = anterior;

    // Read forward once, by column position: the ten-year book has tens of thousands of rows.
    enum Coluna { Data = 1, Debito, Credito, Centavos, Historico, Fornecedor, Documento, NiveisD };
    constexpr int NiveisC = NiveisD + 6;
    QSqlQuery q = ExecutaSQL(
        db,
        QStringLiteral(
            "SELECT l.codigo, l.lancamento, l.codcdebito, l.codccredito, %1 AS centavos, "
            "l.historico, l.fornecedor, l.no_doc, "
            "pd.N1, pd.N2, pd.N3, pd.N4, pd.N5, pd.descricao, "
            "pc.N1, pc.N2, pc.N3, pc.N4, pc.N5, pc.descricao "
            "FROM lancamentos l "
            "LEFT JOIN planoLPSS pd ON pd.codigo = l.codcdebito "
            "LEFT JOIN planoLPSS pc ON pc.codigo = l.codccredito "
            "WHERE l.codempresa = ? AND %2 AND l.lancamento >= ? "
            "AND l.lancamento <= ? AND (l.codcdebito = ? OR l.codccredito = ?) "
            "ORDER BY l.lancamento, l.codigo")
            .arg(CentavosSQL(QStringLiteral("l.valor")), FiltroRegime(regime, QStringLiteral("l"))),
        {empresa, inicio, fim, ContaCaixa, ContaCaixa});
    // Few counter-accounts recur over many rows: each classification is built once.
    QHash<int, QString> classificacoes;
    while (q.next()) {
        const qint64 valor = q.value(Centavos).toLongLong();
        const bool entra = q.value(Debito).toInt() == ContaCaixa;
        // The counter-account is the credit side unless that is the cash account itself.
        const bool contraCredito = q.value(Credito).toInt() != ContaCaixa;
        const int niveis = contraCredito ? NiveisC : NiveisD;
        const int contra = q.value(contraCredito ? Credito : Debito).toInt();
        auto classificacao = classificacoes.constFind(contra);
        if (classificacao == classificacoes.constEnd())
            classificacao = classificacoes.insert(
                contra, CelulaOuBranco(ClassificacaoConta(q.value(niveis), q.value(niveis + 1),
                                                          q.value(niveis + 2), q.value(niveis + 3),
                                                          q.value(niveis + 4))));
        QString historico = q.value(Historico).toString();
        if (historicoComFornecedor)
            historico += Branco + q.value(Fornecedor).toString();
        if (entra) {
            saldo += valor;
            livro.totalEntradas += valor;
        } else {
            saldo -= valor;
            livro.totalSaidas += valor;
        }
        livro.linhas.append(
            {{TextoDataLivro(q.value(Data).toDate()), CelulaOuBranco(historico),
              q.value(Documento).toString() + Branco, *classificacao,
              entra ? TextoValor(valor) : Branco, entra ? Branco : TextoValor(valor),
              TextoValor(saldo), CelulaOuBranco(q.value(niveis + 5).toString().trimmed())},
             entra ? valor : 0,
             entra ? 0 : valor});
    }
    livro.saldoFinal = saldo;
    return livro;
}
