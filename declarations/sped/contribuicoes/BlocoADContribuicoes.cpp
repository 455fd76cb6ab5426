/*
 * Turns the period's documents into the lines of blocks A and D: service documents one by one,
 * species "07" exits summed by day. Both blocks read the same DocumentosSped and add their taxed
 * values to the same ApuracaoContribuicoes, so each should run once per calculation. Block A also
 * records in the collector the participants and items it uses, which the opening block describes
 * later. Amounts stay in whole cents until R writes them in reais.
 */
#include "BlocosContribuicoes.h"
#include "ItensContribuicoes.h"
#include "core/numeros/Dinheiro.h"

#include <QMap>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

QVariant R(qint64 centavos)
{
    return ReaisContribuicoes(centavos);
}

// A100 of a service document and its A170 lines, one per ISSQN row: each line's discount its
// share of the document's, each line's contributions from its own base, so the A170 lines add
// up to the A100.
QList<LinhaSped> LinhasA100(const DocumentosSped& d, const DocumentoSped& doc,
                            ColetorBloco0& coletor, ApuracaoContribuicoes& a, EscritorArquivo& e)
{
    // Pointers into the document's own rows, valid while the document lives and its list is
    // unchanged.
    QList<const TributoDocumentoSped*> linhas;
    for (const TributoDocumentoSped& t : doc.tributos)
        if (t.tributo == u"ISSQN"_s)
            linhas << &t;
    // A document without an ISSQN row leaves no line and records no participant.
    if (linhas.isEmpty())
        return {};
    const bool entrada = doc.indicadorES == u"E"_s;
    // The participant is the other party: the issuer of an entry, the recipient of an exit.
    const QString participante = entrada ? doc.emitente : doc.destinatario;
    coletor.usaParticipante(participante);
    const DocumentoArquivo documento = DocumentoDe(doc);
    // A cancelled document is only identified. It returns before any item is recorded or any value
    // summed.
    if (doc.cancelado()) {
        QVariantList curta{entrada ? u"0"_s : u"1"_s,
                           entrada ? u"1"_s : u"0"_s,
                           participante,
                           u"02"_s,
                           doc.serie,
                           doc.subSerie,
                           doc.nrDoc};
        // The 7 fields above and 13 empty ones make the 20 of a full A100, so the line keeps its
        // width.
        curta << QVariantList(13);
        return {{u"A100"_s, curta, documento}};
    }

    const qint64 desconto =
        doc.desconto > 0 ? CentavosDe(doc.desconto, u"A100"_s, u"VL_DESC"_s, doc, e) : 0;
    // The shares are matched to the rows by position below, so linhas must keep its order.
    const std::vector<qint64> descontos = doc.partesDoDesconto(desconto, linhas);
    QList<LinhaSped> a170;
    qint64 basePis = 0, pis = 0, baseCofins = 0, cofins = 0, iss = 0;
    for (qsizetype n = 0; n < linhas.size(); ++n) {
        const TributoDocumentoSped& t = *linhas.at(n);
        // The row's value is after its discount, the contributions' base; VL_ITEM is the value
        // before it, beside the line's VL_DESC.
        const qint64 base = ValorItemContribuicao(t, u"A170"_s, u"VL_ITEM"_s, doc, e);
        // The ISS the document states, whatever credit code its rows carry; a taxed line bears
        // the contributions on its whole base, the note's PIS and COFINS being withheld amounts.
        iss += CentavosDe(t.valor, u"A100"_s, u"VL_ISS"_s, doc, e);
        // parte does more than compute: it also adds the line to the running PIS sum, so it is
        // called exactly once per row. The same holds for COFINS below.
        const ParteContribuicao p =
            a.pis.parte(CstContribuicao(doc, t.cstPis, std::nullopt), base, base);
        const ParteContribuicao c =
            a.cofins.parte(CstContribuicao(doc, t.cstCofins, std::nullopt), base, base);
        basePis += p.base;
        pis += p.valor;
        baseCofins += c.base;
        cofins += c.valor;
        auto produto = d.produtos.constFind(t.produto);
        // An unknown product is reported, but its line is still written with an empty description
        // and its code still collected.
        if (produto == d.produtos.cend())
            e.falha(u"A170"_s, u"COD_ITEM"_s, t.produto, u"produto sem cadastro na empresa"_s,
                    documento);
        coletor.usaItem(t.produto);
        // A row of 9000 cents with a discount share of 1000 is written as an item of 100.00 with a
        // discount of 10.00. With CST "01" its base is 90.00.
        a170 << LinhaSped{
            u"A170"_s,
            {int(n + 1), t.produto, produto == d.produtos.cend() ? QString() : produto->descricao,
             R(base + descontos[size_t(n)]), R(descontos[size_t(n)]), QVariant(), QVariant(), p.cst,
             R(p.base), AliquotaPercentual(AliquotaPis), R(p.valor), c.cst, R(c.base),
             AliquotaPercentual(AliquotaCofins), R(c.valor), QVariant(), QVariant()},
            documento};
    }
    const qint64 valor = ValorDoLancamento(doc, u"A100"_s, e);
    // Built after the A170 lines because it needs their sums, but placed before them. The
    // document's value comes from ValorDoLancamento, not from adding the rows.
    return QList<LinhaSped>{{u"A100"_s,
                             {entrada ? u"0"_s : u"1"_s,
                              entrada ? u"1"_s : u"0"_s,
                              participante,
                              u"00"_s,
                              doc.serie,
                              doc.subSerie,
                              doc.nrDoc,
                              QVariant(),
                              doc.dtEmissao,
                              doc.dtEntrada,
                              R(valor),
                              doc.temParcelas ? u"1"_s : u"0"_s,
                              R(desconto),
                              R(basePis),
                              R(pis),
                              R(baseCofins),
                              R(cofins),
                              0.0,
                              0.0,
                              R(iss)},
                             documento}} +
           a170;
}

} // namespace

// Reads more species than the two blocks here use: block A keeps "00" and block D "07".
DocumentosSped DocumentosContribuicoes(QSqlDatabase db, const PedidoSpedContribuicoes& p)
{
    return LeDocumentosSped(
        db, {p.empresa,
             p.inicio,
             p.fim,
             {u"00"_s, u"01"_s, u"1B"_s, u"04"_s, u"55"_s, u"65"_s, u"02"_s, u"2D"_s, u"07"_s},
             // The file says only whether a note has instalments.
             QStringList()});
}

QList<LinhaSped> BlocoAContribuicoes(const DocumentosSped& d, ColetorBloco0& coletor,
                                     ApuracaoContribuicoes& a, EscritorArquivo& e)
{
    QList<LinhaSped> linhas;
    for (const DocumentoSped& doc : d.documentos)
        if (doc.especie == u"00"_s)
            linhas << LinhasA100(d, doc, coletor, a, e);
    return linhas;
}

QList<LinhaSped> BlocoDContribuicoes(const DocumentosSped& d, ApuracaoContribuicoes& a,
                                     EscritorArquivo& e)
{
    // The map holds the days in date order whatever the order of the documents. A day enters with
    // its first valid note, so no list in it is empty, and first() and last() below are always
    // valid.
    QMap<QDate, QList<const DocumentoSped*>> dias;
    for (const DocumentoSped& doc : d.documentos)
        if (doc.especie == u"07"_s && doc.indicadorES == u"S"_s && !doc.cancelado())
            dias[doc.dtEmissao] << &doc;
    QList<LinhaSped> linhas;
    for (auto dia = dias.begin(); dia != dias.end(); ++dia) {
        QList<const DocumentoSped*>& notas = dia.value();
        // The line states a range of numbers, so the notes must be sorted before the first and the
        // last are taken.
        OrdenaPorNumero(notas);
        qint64 total = 0, desconto = 0, pis = 0, cofins = 0;
        for (const DocumentoSped* doc : notas) {
            desconto +=
                doc->desconto > 0 ? CentavosDe(doc->desconto, u"D200"_s, u"VL_DESC"_s, *doc, e) : 0;
            for (const ItemContribuicoes& i : ItensContribuicoes(*doc, u"D200"_s, e)) {
                const TributoDocumentoSped& v = i.valores();
                const qint64 base = ValorItemContribuicao(v, u"D200"_s, u"VL_DOC"_s, *doc, e);
                // Every item enters the day's total, but a contribution's base takes only those
                // whose own amount is not zero. With items of 10000 (with PIS) and 5000 (without),
                // the total is 15000 and the PIS base 10000.
                total += base;
                if (v.pis != 0)
                    pis += base;
                if (v.cofins != 0)
                    cofins += base;
            }
        }
        const DocumentoSped& ultima = *notas.last();
        // The day's CFOP is that of the last note's first row. If that note has no rows, the
        // failure is recorded and the line goes out with the field empty.
        if (ultima.tributos.isEmpty())
            e.falha(u"D200"_s, u"CFOP"_s, {}, u"nota sem itens tributados"_s, DocumentoDe(ultima));
        linhas << LinhaSped{u"D200"_s,
                            {u"07"_s, notas.first()->situacao, QVariant(), QVariant(),
                             notas.first()->nrDoc, ultima.nrDoc,
                             ultima.tributos.isEmpty() ? QString() : ultima.tributos.first().cfop,
                             dia.key(), R(total), R(desconto)},
                            DocumentoDe(ultima)};
        // The sums are held by pointer so that parte adds to the caller's calculation and not to a
        // copy.
        for (const auto& [registro, base, soma] :
             {std::tuple{u"D201"_s, pis, &a.pis}, std::tuple{u"D205"_s, cofins, &a.cofins}}) {
            // A day without a base for the contribution gets no line for it.
            if (base == 0)
                continue;
            // The contribution is computed once on the whole day's base, not note by note, so it
            // is rounded once and counts as one line in the sums.
            const ParteContribuicao parte = soma->parte(u"01"_s, base, base);
            linhas << LinhaSped{registro,
                                {u"01"_s, R(base), R(base), AliquotaPercentual(soma->aliquota),
                                 R(parte.valor), QVariant()}};
        }
    }
    return linhas;
}
