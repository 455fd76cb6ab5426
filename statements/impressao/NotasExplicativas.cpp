/*
 * Turns the notes text into printable lines and draws a page of them under the company and title.
 */
#include "NotasExplicativas.h"
#include "core/relatorio/TextoRelatorio.h"

#include "core/relatorio/CanvasRelatorio.h"

#include <QRegularExpression>

using namespace Qt::StringLiterals;

QStringList LinhasNotas(const QString& notas, int largura, int paragrafos)
{
    // The pair \r\n comes first in the pattern so that it counts as one break, not two with an
    // empty paragraph between.
    static const QRegularExpression quebra(u"\r\n|\n|\r"_s);
    QStringList linhas;
    for (const QString& p : notas.split(quebra).mid(0, paragrafos)) {
        if (p.isEmpty())
            linhas << QString();
        // With largura 10, a paragraph of 12 characters gives pieces of 10 and 2. Largura must be
        // positive, since it is the step of the loop.
        for (qsizetype i = 0; i < p.size(); i += largura)
            linhas << p.mid(i, largura);
    }
    while (!linhas.isEmpty() && linhas.last().isEmpty())
        linhas.removeLast();
    return linhas;
}

void FolhaDaPagina(CanvasRelatorio& c, int pagina, int total)
{
    c.fonte(u"Arial"_s, 10);
    c.negrito(false);
    c.imprimeDireita(192, 28, u"FOLHA: %1/%2"_s.arg(pagina).arg(total));
}

void DesenhaPaginaNotas(CanvasRelatorio& c, const QString& empresa, const QString& titulo,
                        const QStringList& linhas, int primeira, int quantas, int pagina, int total)
{
    c.fonte(u"Arial"_s, 14);
    c.negrito(true);
    ImprimeCentroEntre(c, 210, 15, 195, 50, empresa);
    c.tamanho(10);
    c.imprimeCentro(210, 57, titulo);
    // Besides the number, this call sets Arial 10 without bold, which the note lines below rely
    // on.
    FolhaDaPagina(c, pagina, total);
    const qsizetype fim = std::min<qsizetype>(linhas.size(), primeira + quantas);
    for (qsizetype i = primeira, k = 0; i < fim; ++i, ++k)
        c.imprimeEm(17, 95 + 5 * k, linhas[i]);
    c.retangulo(15, 92, 195, 260);
}
