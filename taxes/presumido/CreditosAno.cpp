#include "CreditosAno.h"

#include "core/banco/CentavosSQL.h"
#include "core/banco/ExecutaSQL.h"
#include "core/numeros/Dinheiro.h"
#include "invoices/modelo/PartesDaNota.h"
#include "invoices/modelo/SituacaoDocumento.h"

#include <QDate>
#include <QSqlQuery>
#include <algorithm>
#include <cmath>
#include <map>
#include <optional>

using namespace Qt::StringLiterals;

bool GrupoContas::contem(const std::array<int, 5>& conta) const
{
    for (int i = 0; i < 5; ++i)
        if (niveis[i] != -1 && niveis[i] != conta[i])
            return false;
    return !soLancamento || conta[4] != 0;
}

qint64 CreditosAno::soma(const ClasseContas& classe, int primeiro, int ultimo) const
{
    qint64 total = 0;
    for (const Credito& c : creditos_) {
        if (c.mes < primeiro || c.mes > ultimo)
            continue;
        for (const GrupoContas& grupo : classe) {
            if (grupo.contem(c.niveis)) {
                total += c.centavos;
                break;
            }
        }
    }
    return total;
}

qint64 CreditosAno::ganhoAtivo(int primeiro, int ultimo) const
{
    qint64 total = 0;
    for (const VendaBem& v : bens_.vendas)
        if (v.mes() >= primeiro && v.mes() <= ultimo)
            total += v.ganho();
    return total;
}

namespace {

// The entry's amount is its note's revenue when a note of the company with items names it.
QString NotaComItensDoLancamento()
{
    return u"EXISTS (SELECT 1 FROM CLFNotasFiscais n INNER JOIN CLFNFItens i ON i.CdDoc = n.CdDoc "
           "WHERE n.CodEmpresa = l.codempresa AND n.CodNotaSS_LP = l.codigo)"_s;
}

// The entries of the year on one side of a revenue account (N1 3): the company's
// presumed-profit entries that credit it (lado codccredito) or debit it (codcdebito), the
// closing entries aside (they carry the year's result, not its revenue); juncoes joins what
// else the reading takes.
QString LadoDaReceita(const QString& lado, const QString& juncoes = {})
{
    return u" FROM lancamentos l INNER JOIN planoLPSS p ON p.Codigo = l.%1 %2"
           "WHERE l.codempresa = ? AND l.LP = TRUE AND p.N1 = 3 "
           "AND (l.encerramento IS NULL OR l.encerramento = FALSE) "
           "AND l.lancamento >= ? AND l.lancamento <= ?"_s.arg(lado, juncoes);
}

// The debit is the reversal of the entry of a note that sold nothing (cancelled, denied or
// voided): an entry of the note's number that debits the revenue account the note's entry
// credited. Both count 0, so the note's revenue is not taken off twice.
QString EstornoDeNotaSemValores()
{
    return u"EXISTS (SELECT 1 FROM CLFNotasFiscais v INNER JOIN lancamentos o ON o.codigo = "
           "v.CodNotaSS_LP WHERE v.CodEmpresa = l.codempresa AND v.NrDoc = TRIM(l.no_doc) AND "
           "o.codccredito = l.codcdebito AND "_s +
           DocumentoSemValoresSQL(u"v.SituacaoNotaICMS_IPI"_s) + u")"_s;
}

void SomaCredito(QVector<CreditosAno::Credito>& creditos, const std::array<int, 5>& niveis, int mes,
                 qint64 centavos)
{
    for (CreditosAno::Credito& c : creditos)
        if (c.niveis == niveis && c.mes == mes) {
            c.centavos += centavos;
            return;
        }
    creditos << CreditosAno::Credito{niveis, mes, centavos};
}

// The revenue of each note's entry that a note with items names, by the entry's revenue account
// and month, signed by its side (a credit adds, a debit takes off).
struct ReceitaDeNota {
    std::array<int, 5> niveis;
    int mes = 0;
    qint64 centavos = 0;
};

// The notes of the entries on one side of the revenue (group 3.1) that a note with values names.
QString NotasDoLado(const QString& coluna, const QString& colunas, const QString& juncoes = {})
{
    return u"SELECT "_s + colunas +
           LadoDaReceita(coluna, u"INNER JOIN CLFNotasFiscais n ON n.CodEmpresa = l.codempresa AND "
                                 "n.CodNotaSS_LP = l.codigo "_s +
                                     juncoes) +
           u" AND p.N2 = 1 AND NOT "_s + DocumentoSemValoresSQL(u"n.SituacaoNotaICMS_IPI"_s);
}

// Each item's value is the one its note states (VlFinalItem: an NF-e's vProd less vDesc, a typed
// item's quantity x price less its discount, rounded once when it was saved), read from the tax
// row the books pair with it (PartesDaNota), never formed again from a rounded price; an item
// without such a row is its quantity x price less its discount. Its own freight, insurance and
// other charges are added.
QVector<ReceitaDeNota> ReceitasDasNotas(QSqlDatabase db, const QVariantList& valores)
{
    struct Nota {
        ReceitaDeNota lado;
        int sinal = 1;
        QVector<QString> produtos;
        QVector<std::optional<qint64>> linhas;
        QVector<double> qt, vl;
        QVector<qint64> desconto, encargos;
        PartesDaNota partes;
        QVector<std::optional<qint64>> valorFinal; // the paired row's, by item
    };
    std::map<std::pair<qint64, int>, Nota> notas; // by document and side
    const QString colunasItens =
        u"n.CdDoc, p.N1, p.N2, p.N3, p.N4, p.N5, MONTH(l.lancamento), i.CdProduto, i.Linha, "
        "i.QtProduto, i.VlPrVeProduto, "_s +
        CentavosSQL(u"i.DescTotItem"_s) + u", "_s + CentavosSQL(u"i.VlFreteItem"_s) + u" + "_s +
        CentavosSQL(u"i.VlSeguroItem"_s) + u" + "_s + CentavosSQL(u"i.DespAcessoriasItem"_s);
    const auto itensDoLado = [&colunasItens](const QString& coluna, int sinal) {
        return NotasDoLado(coluna, u"%1, "_s.arg(sinal) + colunasItens,
                           u"INNER JOIN CLFNFItens i ON i.CdDoc = n.CdDoc "_s);
    };
    QSqlQuery itens = ExecutaSQL(
        db, itensDoLado(u"codccredito"_s, 1) + u" UNION ALL "_s + itensDoLado(u"codcdebito"_s, -1),
        valores);
    while (itens.next()) {
        const int sinal = itens.value(0).toInt();
        Nota& nota = notas[{itens.value(1).toLongLong(), sinal}];
        nota.sinal = sinal;
        for (int i = 0; i < 5; ++i)
            nota.lado.niveis[i] = itens.value(2 + i).toInt();
        nota.lado.mes = itens.value(7).toInt();
        nota.produtos << itens.value(8).toString();
        nota.linhas << (itens.value(9).isNull()
                            ? std::nullopt
                            : std::optional<qint64>(itens.value(9).toLongLong()));
        nota.qt << itens.value(10).toDouble();
        nota.vl << itens.value(11).toDouble();
        nota.desconto << std::llround(itens.value(12).toDouble());
        nota.encargos << std::llround(itens.value(13).toDouble());
    }
    itens.finish();
    // The tax rows of the same notes, in the order of their lines (a row without a value after
    // those with one, alike on both engines), each paired with its item.
    const auto documentosDoLado = [](const QString& coluna) {
        return NotasDoLado(coluna, u"n.CdDoc"_s);
    };
    QSqlQuery tributos = ExecutaSQL(
        db,
        u"SELECT t.CdDoc, t.CdProduto, t.CdTributo, t.Linha, t.VlFinalItem, t.LinhaDoItem FROM "
        "CLFNFItensTrib t WHERE t.CdDoc IN ("_s +
            documentosDoLado(u"codccredito"_s) + u" UNION "_s + documentosDoLado(u"codcdebito"_s) +
            u") ORDER BY t.CdDoc, COALESCE(t.Linha, 0), t.CdTributo, t.CdProduto, CASE WHEN "
            "t.VlFinalItem IS NULL THEN 1 ELSE 0 END, t.VlFinalItem"_s,
        valores);
    struct Linha {
        QString produto, tributo;
        qint64 linha;
        std::optional<qint64> valorFinal, linhaDoItem;
    };
    std::map<qint64, QVector<Linha>> linhasDe;
    while (tributos.next())
        linhasDe[tributos.value(0).toLongLong()] << Linha{
            tributos.value(1).toString(), tributos.value(2).toString(),
            tributos.value(3).toLongLong(),
            tributos.value(4).isNull()
                ? std::nullopt
                : std::optional<qint64>(CentavosDoDecimal(tributos.value(4).toDouble())),
            tributos.value(5).isNull() ? std::nullopt
                                       : std::optional<qint64>(tributos.value(5).toLongLong())};
    tributos.finish();
    QVector<ReceitaDeNota> receitas;
    for (auto& [chave, nota] : notas) {
        for (qsizetype k = 0; k < nota.produtos.size(); ++k)
            nota.partes.item(nota.produtos[k], nota.linhas[k], nota.qt[k], nota.vl[k],
                             {nota.desconto[k], 0, 0, 0});
        nota.valorFinal.fill(std::nullopt, nota.produtos.size());
        const QVector<Linha>& linhas = linhasDe[chave.first];
        for (const Linha& l : linhas)
            nota.partes.tributo(l.produto, l.tributo, l.linha, 0, 0, {}, 0, std::nullopt,
                                l.linhaDoItem);
        for (qsizetype k = 0; k < linhas.size(); ++k) {
            const ItemPar* par = nota.partes.par(k);
            if (par && !nota.valorFinal[par->indice] && linhas[k].valorFinal)
                nota.valorFinal[par->indice] = linhas[k].valorFinal;
        }
        qint64 total = 0;
        for (qsizetype k = 0; k < nota.produtos.size(); ++k)
            total += nota.valorFinal[k].value_or(CentavosDoProduto(nota.qt[k], nota.vl[k]) -
                                                 nota.desconto[k]) +
                     nota.encargos[k];
        ReceitaDeNota r = nota.lado;
        r.centavos = nota.sinal * total;
        receitas << r;
    }
    return receitas;
}

} // namespace

CreditosAno LeCreditosAno(QSqlDatabase db, int empresa, int ano)
{
    const QVariantList periodo{empresa, QDate(ano, 1, 1), QDate(ano, 12, 31)};
    const QVariantList valores = periodo + periodo;
    // Every credit to the revenue groups at its value less every debit to them (a reversal
    // undoes the credit it reverses), but the gross revenue (group 3.1) of a note's entry, which
    // the note's items give below. The entry of a cancelled, denied or voided note sells
    // nothing: it adds 0, whatever value it was saved with, and so does its reversal.
    const QString valor = ValorDoLancamentoSQL(u"l"_s, u"centavos(l.valor)"_s);
    const auto lado = [](const QString& coluna, const QString& c) {
        return u"SELECT p.N1, p.N2, p.N3, p.N4, p.N5, MONTH(l.lancamento) AS mes, "_s + c +
               u" AS c"_s + LadoDaReceita(coluna) + u" AND NOT (p.N2 = 1 AND "_s +
               NotaComItensDoLancamento() + u")"_s;
    };
    QSqlQuery q =
        ExecutaSQL(db,
                   u"SELECT N1, N2, N3, N4, N5, mes, SUM(c) FROM ("_s +
                       lado(u"codccredito"_s, valor) + u" UNION ALL "_s +
                       lado(u"codcdebito"_s, u"CASE WHEN "_s + EstornoDeNotaSemValores() +
                                                 u" THEN 0 ELSE -("_s + valor + u") END"_s) +
                       u") x GROUP BY N1, N2, N3, N4, N5, mes"_s,
                   valores);
    QVector<CreditosAno::Credito> creditos;
    while (q.next()) {
        CreditosAno::Credito c;
        for (int i = 0; i < 5; ++i)
            c.niveis[i] = q.value(i).toInt();
        c.mes = q.value(5).toInt();
        c.centavos = qint64(std::llround(q.value(6).toDouble()));
        creditos << c;
    }
    q.finish();
    // The gross revenue of a note is what it sold: each item's value after its unconditional
    // discount as the note states it, with its freight, insurance and other charges, never the
    // IPI or the ICMS-ST the note adds to its total for the buyer to pay (as the PIS and COFINS
    // take it), whatever the entry's value holds of them; a note's entry that debits the revenue
    // takes it off alike. A note without values sold nothing.
    for (const ReceitaDeNota& r : ReceitasDasNotas(db, valores))
        SomaCredito(creditos, r.niveis, r.mes, r.centavos);
    return CreditosAno(ano, std::move(creditos), LeBensVendidos(db, empresa, ano));
}

QVector<ReceitaSemDocumento> LeReceitasSemDocumento(QSqlDatabase db, int empresa,
                                                    const QDate& inicio, const QDate& fim)
{
    const QVariantList periodo{empresa, inicio, fim};
    const QString semNota = u" AND p.N2 = 1 AND NOT EXISTS (SELECT 1 FROM CLFNotasFiscais n WHERE "
                            "n.CodEmpresa = l.codempresa AND n.CodNotaSS_LP = l.codigo)"_s;
    const auto lado = [&semNota](const QString& coluna, const QString& c) {
        return u"SELECT p.Codigo AS conta, l.lancamento AS data, "_s + c + u" AS c"_s +
               LadoDaReceita(coluna) + semNota;
    };
    const QString valor = CentavosSQL(u"l.valor"_s);
    QSqlQuery q = ExecutaSQL(
        db,
        u"SELECT x.conta, MAX(p.Descricao), MAX(x.data), SUM(x.c) FROM ("_s +
            lado(u"codccredito"_s, valor) + u" UNION ALL "_s +
            lado(u"codcdebito"_s, u"CASE WHEN "_s + EstornoDeNotaSemValores() +
                                      u" THEN 0 ELSE -("_s + valor + u") END"_s) +
            u") x INNER JOIN planoLPSS p ON p.Codigo = x.conta GROUP BY x.conta ORDER BY x.conta"_s,
        periodo + periodo);
    QVector<ReceitaSemDocumento> receitas;
    while (q.next())
        receitas << ReceitaSemDocumento{q.value(0).toInt(), q.value(1).toString().trimmed(),
                                        q.value(2).toDate(), std::llround(q.value(3).toDouble())};
    return receitas;
}
