/*
 * Turns a finished cash book into HTML by giving the shared HTMLLivro a fixed description of the
 * titles and columns, the book's rows, and the totals already formatted as text.
 */
#include "HtmlLivroCaixa.h"

#include "core/relatorio/HtmlLivro.h"
#include "core/relatorio/TextoRelatorio.h"

namespace {

const FormaHTMLLivro& FormaHTMLCaixa()
{
    // Built on the first call and kept for the whole run, so the reference returned stays valid.
    static const FormaHTMLLivro caixa{
        QStringLiteral("LIVRO CAIXA"),
        QStringLiteral("Livro Caixa"),
        {{QStringLiteral("Data"), QStringLiteral("<td width=\"05%\">")},
         {QStringLiteral("Descrição da conta"), QStringLiteral("<td width=\"25%\" align=\"left\">"),
          true, QStringLiteral("left"), 18, true},
         {QStringLiteral("Nº"), QStringLiteral("<td width=\"5%\">"), false},
         {QStringLiteral("Conta"), QStringLiteral("<td width=\"5%\">")},
         {QStringLiteral("Entrada "), QStringLiteral("<td width=\"5%\">")},
         {QStringLiteral("Saída "), QStringLiteral("<td width=\"5%\">")},
         {QStringLiteral("Saldo "), QStringLiteral("<td width=\"5%\">")}},
        4};
    return caixa;
}

} // namespace

QString HTMLLivroCaixa(const LivroCaixa& livro, const QString& empresa, const QString& periodo)
{
    // The totals go in the order of the last three columns: Entrada, Saída, Saldo.
    return HTMLLivro(FormaHTMLCaixa(), livro.linhas, empresa, periodo,
                     {TextoValor(livro.totalEntradas), TextoValor(livro.totalSaidas),
                      TextoValor(livro.saldoFinal)});
}
