/*
 * Draws a monthly statement page by page on a report canvas: a fixed frame, a heading and a table
 * with three columns. ModeloExtrato tells the print window how many pages there are and hands each
 * page to EmiteExtrato, which picks its rows from the shared Extrato by page number. No amount is
 * computed here, since the rows arrive as finished text.
 */
#include "ExtratoSimplificado.h"
#include "core/relatorio/TextoRelatorio.h"

#include <QLocale>

namespace {

const QString Tahoma = QStringLiteral("Tahoma");

} // namespace

int ModeloExtrato::totalPaginas() const
{
    // Rounds up: 56 rows give 1 page, 57 give (57 + 55) / 56 = 2. No rows give 0, raised to 1 so
    // that an empty statement still prints its frame and headings.
    const qsizetype linhas = extrato_->linhas.size();
    return std::max<int>(1, int((linhas + LinhasPorPagina - 1) / LinhasPorPagina));
}

void ModeloExtrato::desenhaPagina(CanvasRelatorio& canvas, int pagina, Destino) const
{
    EmiteExtrato(canvas, *extrato_, pagina, QDate::currentDate());
}

QString ModeloExtrato::titulo() const
{
    return QStringLiteral("Extrato Simplificado");
}

void EmiteExtrato(CanvasRelatorio& canvas, const Extrato& extrato, int pagina, const QDate& emissao)
{
    canvas.retangulo(15, 17, 195, 37);
    canvas.retangulo(15, 37, 195, 42);
    canvas.retangulo(15, 37, 135, 269);
    canvas.retangulo(135, 37, 165, 269);
    canvas.retangulo(165, 37, 195, 269);

    canvas.fonte(Tahoma, 14);
    canvas.negrito(false);
    ImprimeAteMargem(canvas, 20, 20, extrato.empresa.trimmed());
    canvas.tamanho(8);
    canvas.imprimeEm(20, 28, QStringLiteral("EXTRATO SIMPLIFICADO - Raziviv Nacional"));
    static const QLocale portugues(QLocale::Portuguese, QLocale::Brazil);
    canvas.defineX(20);
    canvas.imprime(QStringLiteral("PERÍODO: %1 de %2")
                       .arg(portugues.monthName(extrato.periodo.month()))
                       .arg(extrato.periodo.year(), 4, 10, QLatin1Char('0')));
    canvas.imprimeDireita(192, 28,
                          QStringLiteral("DATA DE EMISSÃO: ") +
                              emissao.toString(QStringLiteral("dd/MM/yyyy")));

    canvas.negrito(true);
    canvas.imprimeEm(20, 38, QStringLiteral("TIPO DE RECEITA"));
    canvas.imprimeEm(140, 38, QStringLiteral("RECEITA BRUTA"));
    canvas.imprimeEm(170, 38, QStringLiteral("VALOR DEVIDO"));

    // Pages count from 1, so page 2 starts at row index 56.
    const qsizetype inicio = qsizetype(pagina - 1) * ModeloExtrato::LinhasPorPagina;
    for (qsizetype i = inicio;
         i < extrato.linhas.size() && i < inicio + ModeloExtrato::LinhasPorPagina; ++i) {
        const Extrato::Linha& linha = extrato.linhas[i];
        // The last row of a full page lies at 43 + 4 * 55 = 263, inside the frame that ends at
        // 269; more rows per page would need a smaller step.
        const double y = 43 + 4 * double(i - inicio);
        canvas.negrito(false);
        canvas.imprimeEm(20, y, linha.tipo);
        // The amounts end near their column's edge by one millimetre per character.
        canvas.imprimeEm(156 - double(linha.receita.size()), y, linha.receita);
        canvas.imprimeEm(186 - double(linha.devido.size()), y, linha.devido);
    }
}
