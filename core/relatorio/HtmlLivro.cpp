/*
 * Builds the HTML copy of a book as a run of complete documents in one string, one for each page
 * that PlanoPaginas lays out without terms. Each document gets the head and banner from TextoHTML,
 * the column headings, its rows and a totals row. The form decides the columns and titles, while
 * the rows arrive as ready texts. With no rows the plan has no pages and the result is empty.
 */
#include "HtmlLivro.h"

#include "ArquivoHTML.h"
#include "PlanoPaginas.h"
#include "TextoHTML.h"

namespace {

constexpr int LinhasPorPagina = 55;

// Writes the heading row and leaves the table open for the rows that follow. The opening tag and
// title of each column go in as markup, unescaped.
void Colunas(TextoHTML& h, const QList<ColunaHTML>& colunas)
{
    h.linha(8, QStringLiteral(
                   "<table width=\"100%\" border=\"0\" cellspacing=\"1\" cellpadding=\"5\">"));
    h.linha(10, QStringLiteral("<tr bgcolor=\"#666666\" class=\"tahoma11\">"));
    for (const ColunaHTML& coluna : colunas) {
        h.linha(12, coluna.abertura);
        if (coluna.tituloAlinhado)
            h.linha(14, QStringLiteral("<div align=\"left\">"));
        h.linha(16, QStringLiteral("<font color=\"#FFFFFF\">"));
        h.linha(18, QStringLiteral("<strong>"));
        h.linha(18, coluna.titulo);
        h.linha(18, QStringLiteral("</strong>"));
        h.linha(16, QStringLiteral("</font>"));
        if (coluna.tituloAlinhado)
            h.linha(14, QStringLiteral("</div>"));
        h.linha(12, QStringLiteral("</td>"));
    }
}

} // namespace

QString HTMLLivro(const FormaHTMLLivro& forma, const LinhasLivro& linhas, const QString& empresa,
                  const QString& periodo, const QStringList& totais)
{
    // With 120 rows there are three pages: rows 0 to 54, 55 to 109 and 110 to 119.
    const PlanoPaginas plano{int(linhas.size()), LinhasPorPagina, false};
    TextoHTML h;
    const QString direita = QStringLiteral("right");
    for (int p = 1; p <= plano.total(); ++p) {
        h.abertura(QStringLiteral("<html>"), forma.titulo);
        h.quadroTitulo(QStringLiteral("100%"),
                       {forma.livro + QStringLiteral("<br>") + EscapaHTML(empresa) +
                            QStringLiteral(" - ") + EscapaHTML(periodo) + QStringLiteral("<br>"),
                        QStringLiteral("<br>")});
        Colunas(h, forma.colunas);
        for (int r = plano.primeira(p); r < plano.fim(p); ++r) {
            // A row needs at least as many cells as the form has columns, since they are read by
            // the column's index.
            const QStringList& c = linhas[r].celulas;
            h.linha(10, QStringLiteral("<tr bgcolor=\"#DDDDDD\" class=\"tahoma11\">"));
            for (qsizetype i = 0; i < forma.colunas.size(); ++i) {
                const ColunaHTML& coluna = forma.colunas[i];
                // The text is cut before celula escapes it, so the limit counts real characters
                // and no entity is split.
                h.celula(coluna.alinhamento, coluna.recuo,
                         coluna.cortada ? TextoCortadoHTML(c[i]) : c[i]);
            }
            h.linha(10, QStringLiteral("</tr>"));
        }
        h.linha(10, QStringLiteral("<tr bgcolor=\"#DDDDDD\" class=\"tahoma11\">"));
        h.linha(12, QStringLiteral("<td colspan=\"%1\">").arg(forma.colunasTotais));
        h.linha(14, QStringLiteral("<div align=\"right\">"));
        h.linha(16, QStringLiteral("<font color=\"#000000\">"));
        h.linha(16, QStringLiteral("Totais:"));
        h.linha(16, QStringLiteral("</font>"));
        h.linha(14, QStringLiteral("</div>"));
        h.linha(12, QStringLiteral("</td>"));
        // The label stands on each page, but the amounts come only on the last and cover the whole
        // book.
        if (p == plano.total()) {
            for (const QString& total : totais)
                h.celula(direita, 16, total);
            h.linha(10, QStringLiteral("</tr>"));
        }
        h.linha(8, QStringLiteral("</table>"));
        h.fecho();
    }
    return h.texto();
}
