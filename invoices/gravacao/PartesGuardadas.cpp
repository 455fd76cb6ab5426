/*
 * Splits a note's value among its tax rows and stores the result in the header as a value and a
 * text of rows. The group function first collects the entry values, from the entries just written
 * or from the table, and then calls the single-note function for each note. That one feeds items,
 * tax rows and the header's tax to PartesDaNota, asks for the parts and writes one row of text per
 * tax row. The two header fields are filled together at the very end, so a note that drops out on
 * the way has neither.
 */
#include "PartesGuardadas.h"

#include "core/banco/LeituraDireta.h"
#include "core/banco/MarcadoresSQL.h"
#include "core/numeros/Dinheiro.h"
#include "core/numeros/NumeroDigitado.h"
#include "invoices/modelo/ImpostoDaLinha.h"
#include "invoices/modelo/LinhasGuardadas.h"
#include "invoices/modelo/PartesDaNota.h"
#include "invoices/modelo/SituacaoDocumento.h"

#include <QHash>
#include <QMap>

using namespace Qt::StringLiterals;

namespace {

// The cents of an amount as the books read it back from its stored reais.
qint64 ComoLido(Centavos c)
{
    // Goes through reais and back on purpose: the split must start from the cents a reader of the
    // stored amount gets, not from the ones in memory.
    return CentavosDoDecimal(double(c) / 100.0);
}

bool DentroDaFaixa(qint64 centavos)
{
    return centavos >= 0 && centavos <= MaiorValorCentavos;
}

} // namespace

void GuardaPartesDaNota(NotaFiscal& nota, std::optional<double> valor)
{
    CabecalhoNota& c = nota.cabecalho;
    // Cleared before any check, so each early return leaves the note without a split instead of
    // with an old one.
    c.valorRepartido.reset();
    c.linhasLivro = QString();
    if (DocumentoSemValores(c.situacao.left(2)) || nota.itens.isEmpty() || nota.tributos.isEmpty())
        return;
    // The items and rows as the books read them: lines from 1 in the note's order, amounts in
    // reais as stored.
    PartesDaNota partes;
    for (qsizetype k = 0; k < nota.itens.size(); ++k) {
        const ItemNota& i = nota.itens[k];
        partes.item(
            i.produto, qint64(k + 1), i.quantidade, i.preco,
            {ComoLido(i.desconto), ComoLido(i.frete), ComoLido(i.despesas), ComoLido(i.seguro)});
    }
    if (partes.totalItens() == 0)
        return;
    for (qsizetype k = 0; k < nota.tributos.size(); ++k) {
        const TributoItem& t = nota.tributos[k];
        // The tax is worked out on the base less its reduction: 10000 and 2000 cents give 80.0
        // reais. Rows of other taxes pass 0.
        const double base = double(t.baseCalculo) / 100.0, reducao = double(t.reducao) / 100.0;
        const qint64 ipi = t.tributo == u"IPI"_s
                               ? ImpostoDoTributo(!t.valorDeclarado, double(t.valor) / 100.0,
                                                  t.aliquota, base - reducao)
                               : 0;
        partes.tributo(t.produto, t.tributo, k + 1, ComoLido(t.baseCalculo), ipi, QString(),
                       ComoLido(t.vICMSST), ComoLido(t.valorFinalItem), nota.linhaDoItem(t));
    }
    partes.substituicaoDoCabecalho(ComoLido(c.icmsST));
    // The entry's value wins, even when it is 0; without one the note's total is used, or 0 if it
    // has no total.
    const qint64 repartido =
        CentavosDoDecimal(valor ? *valor : double(c.temTotal ? c.totalNota : 0) / 100.0);
    if (!DentroDaFaixa(repartido))
        return;
    // Each row as LinhaTributo writes it, with its part: formed in the thread's own room, kept in
    // a text of its size.
    static thread_local QString linhas;
    // A note that returned halfway through the loop below leaves its rows here, so the text is
    // emptied before each use.
    linhas.truncate(0);
    const std::vector<qint64>& valores = partes.partes(repartido);
    for (qsizetype k = 0; k < nota.tributos.size(); ++k) {
        // One row without an item, or with a part out of range, gives up the whole note, as the
        // header is still untouched. The parts are indexed by the pair's own index, not by the
        // row's.
        const ItemPar* par = partes.par(k);
        if (!par || !DentroDaFaixa(valores[size_t(par->indice)]))
            return;
        const TributoItem& t = nota.tributos[k];
        EscreveLinhaGuardada(linhas,
                             {.produto = t.produto,
                              .tributo = t.tributo,
                              .cfop = t.cfop,
                              .indicadorBase = t.base,
                              .base = t.baseCalculo,
                              .reducao = t.reducao,
                              .aliquota = t.aliquota,
                              .imposto = t.valorDeclarado ? std::optional(t.valor) : std::nullopt,
                              .linha = k + 1,
                              .despesas = t.despesas,
                              .frete = t.frete,
                              .seguro = t.seguro,
                              .desconto = t.desconto,
                              .parte = valores[size_t(par->indice)],
                              .linhaItem = par->linha});
    }
    c.valorRepartido = repartido;
    // Copies the characters, so the note does not share the thread's buffer, which the next note
    // overwrites.
    c.linhasLivro = QString(linhas.constData(), linhas.size());
}

void GuardaPartesDasNotas(QSqlDatabase db,
                          const QList<std::pair<NotaFiscal*, const Gravacao*>>& notas)
{
    // The stored entries' values (a NULL value reads 0, as the books read it), by company, of the
    // entries this save did not write.
    constexpr qsizetype CodigosPorLeitura = 500;
    // Notes with a negative entry code have no entry to look up and are left out.
    QMap<int, QList<qint64>> codigos;
    for (const auto& [n, escrito] : notas)
        if (!escrito && n->cabecalho.codLancamento >= 0)
            codigos[n->cabecalho.empresa] << n->cabecalho.codLancamento;
    QHash<std::pair<int, qint64>, double> valores;
    for (auto it = codigos.cbegin(); it != codigos.cend(); ++it)
        for (qsizetype de = 0; de < it->size(); de += CodigosPorLeitura) {
            // The company comes first to match the first marker, then up to 500 codes: 1200 codes
            // make reads of 500, 500 and 200.
            QVariantList v{it.key()};
            const qsizetype ate = std::min(de + CodigosPorLeitura, it->size());
            for (qsizetype k = de; k < ate; ++k)
                v << (*it)[k];
            PercorreLeitura(db,
                            u"SELECT codigo, COALESCE(valor, 0) FROM lancamentos WHERE "
                            "codempresa = ? AND codigo IN (%1)"_s.arg(MarcadoresSQL(ate - de)),
                            v, [&](const LinhaLida& l) {
                                // Keyed by company and code together, since one map holds the
                                // entries of all the companies read.
                                valores.insert({it.key(), l.inteiro(0)}, l.real(1));
                            });
        }
    for (const auto& [n, escrito] : notas) {
        const CabecalhoNota& c = n->cabecalho;
        if (escrito) {
            GuardaPartesDaNota(*n, escrito->lancamento.valor);
            continue;
        }
        // A note without an entry code and one whose entry was not found both end with no value,
        // and so are split by their own total.
        const auto it =
            c.codLancamento >= 0 ? valores.constFind({c.empresa, c.codLancamento}) : valores.cend();
        GuardaPartesDaNota(*n, it != valores.cend() ? std::optional(*it) : std::nullopt);
    }
}
