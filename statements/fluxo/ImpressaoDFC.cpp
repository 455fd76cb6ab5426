/*
 * Prints the rows of a finished cash-flow statement, cutting them into pages of a fixed number of
 * rows. totalPaginas and desenhaPagina share that number, so the page count and the rows drawn
 * agree, and each page redraws the frame and the heads.
 */
#include "ImpressaoDFC.h"

#include "core/relatorio/TextoRelatorio.h"
#include "statements/impressao/AssinaturasImpressas.h"

using namespace Qt::StringLiterals;

namespace {

constexpr int LinhasPorPagina = 30;

} // namespace

ModeloDFC::ModeloDFC(const ProgramaDemonstracoes& programa, int ano, QVector<LinhaDFC> linhas,
                     QString empresa, AssinaturasBalanco assinaturas)
    : programa_(programa), ano_(ano), linhas_(std::move(linhas)), empresa_(std::move(empresa)),
      assinaturas_(std::move(assinaturas))
{
}

int ModeloDFC::totalPaginas() const
{
    // Rounds up: 30 rows make one page, 31 make two, and an empty list makes none.
    return int((linhas_.size() + LinhasPorPagina - 1) / LinhasPorPagina);
}

QString ModeloDFC::titulo() const
{
    return u"Demonstração dos Fluxos de Caixa"_s;
}

void ModeloDFC::desenhaPagina(CanvasRelatorio& c, int pagina, Destino) const
{
    c.retangulo(8, 15, 190, 220);
    c.retangulo(8, 30, 190, 30);
    c.retangulo(8, 40, 190, 40);
    c.retangulo(110, 30, 110, 220);

    c.fonte(u"Arial"_s, 12);
    c.negrito(true);
    c.imprimeEm((250 - c.largura(empresa_)) / 2, 16, empresa_);
    // The size is set before the width is measured, since the centring depends on the size in use.
    const auto centro = [&](double tamanho, const QString& texto) {
        c.tamanho(tamanho);
        c.imprimeEm((225 - c.largura(texto)) / 2, c.y(), texto);
    };
    centro(10, u"CNPJ Nº "_s + assinaturas_.cnpj);
    centro(8, u"DEMONSTRAÇÃO DOS FLUXOS DE CAIXA EM "_s + TextoDataLivro(QDate(ano_, 12, 31)));
    c.tamanho(10);
    c.imprimeEm(36, 35, u"DESCRIÇÃO"_s);
    c.tamanho(8);
    c.imprimeEm(138, 35, u"(Em Reais)"_s);
    c.tamanho(10);
    c.imprimeEm(120, 35, u"VALORES"_s);
    c.imprimeEm(170, 20, u"Folha: %1/%2"_s.arg(pagina).arg(totalPaginas()));
    if (pagina == 1)
        ImprimeAssinaturas(c, assinaturas_, {38, 114, 230, 236}, programa_.legendaRepresentanteDFC);

    c.fonte(u"Tahoma"_s, 7);
    // Pages count from 1, so page 2 starts at row 30. The last row of a full page stands at 46 + 5
    // * 29 = 191, inside the frame that ends at 220.
    const int primeira = LinhasPorPagina * (pagina - 1);
    for (int k = primeira; k < std::min<int>(int(linhas_.size()), primeira + LinhasPorPagina);
         ++k) {
        const double y = 46 + 5 * (k - primeira);
        c.imprimeEm(12, y, linhas_[k].texto);
        c.imprimeEm(117, y, linhas_[k].celula());
    }
}
