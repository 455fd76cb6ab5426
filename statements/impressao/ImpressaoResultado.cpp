/*
 * Splits each part's rows into sheets once, in the constructor, and afterwards draws a requested
 * page from that list. The page layout comes from the program, so pagination and drawing use the
 * same row advances.
 */
#include "ImpressaoResultado.h"

#include "HtmlResultado.h"

using namespace Qt::StringLiterals;

namespace {

constexpr double FimFolha = 280;

} // namespace

const FormaPaginaResultado& FormaResultado(const ProgramaDemonstracoes& programa)
{
    return programa.resultadoLucroPresumido ? FormaResultadoLucroPresumido()
                                            : FormaResultadoTervano();
}

// The program is kept by reference and read again for each page, so it must outlive the model.
ModeloResultado::ModeloResultado(const ProgramaDemonstracoes& programa,
                                 QVector<ParteResultado> partes, QString empresa)
    : programa_(programa), partes_(std::move(partes)), empresa_(std::move(empresa))
{
    const FormaPaginaResultado& forma = FormaResultado(programa_);
    for (int p = 0; p < partes_.size(); ++p) {
        const auto& linhas = partes_[p].linhas;
        Folha f{p, 0, 0};
        double y = forma.yLinhas;
        for (int i = 0; i < linhas.size(); ++i) {
            const double avanco = AvancoResultado(forma, linhas[i]);
            // A row moves on when its advance would pass y 280: from y 98, thirty rows of 6 end at
            // 278 and the next would reach 284. The test on i keeps a sheet from being closed
            // without rows.
            if (y + avanco > FimFolha && i > f.primeira) {
                f.fim = i;
                folhas_ << f;
                f = {p, i, i};
                y = forma.yLinhas;
            }
            y += avanco;
        }
        // Runs for an empty part too, which gets one sheet with no rows.
        f.fim = linhas.size();
        folhas_ << f;
    }
}

int ModeloResultado::parteDaPagina(int pagina) const
{
    return pagina >= 1 && pagina <= folhas_.size() ? folhas_[pagina - 1].parte : 0;
}

QString ModeloResultado::titulo() const
{
    return u"Demonstrativo de Resultados"_s;
}

void ModeloResultado::desenhaPagina(CanvasRelatorio& c, int pagina, Destino) const
{
    if (pagina < 1 || pagina > folhas_.size())
        return;
    const Folha& f = folhas_[pagina - 1];
    const ParteResultado& parte = partes_[f.parte];
    DesenhaPaginaResultado(c, FormaResultado(programa_), empresa_.trimmed(), parte.periodo,
                           parte.linhas, f.primeira, f.fim);
}

QString ModeloResultado::html() const
{
    return HtmlResultado(programa_, partes_, empresa_);
}
