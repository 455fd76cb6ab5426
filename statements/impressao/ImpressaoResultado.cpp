#include "impressao/ImpressaoResultado.h"

#include "impressao/HtmlResultado.h"
#include "relatorio/TextoRelatorio.h"

using namespace Qt::StringLiterals;

namespace {

constexpr double TopoLinhas = 98;
constexpr double FimFolha = 280;

double Avanco(const LinhaDemonstrativo& l)
{
    return LegendaDeTitulo(l.legenda) ? 7 : 6;
}

} // namespace

bool LegendaDeTitulo(const QString& legenda)
{
    return legenda.size() == legenda.trimmed().size();
}

QString TextoValorDemonstrativo(const LinhaDemonstrativo& linha)
{
    return linha.valor ? TextoValor(*linha.valor) : QString();
}

ModeloResultado::ModeloResultado(const ProgramaDemonstracoes& programa,
                                 QVector<ParteResultado> partes, QString empresa)
    : programa_(programa), partes_(std::move(partes)), empresa_(std::move(empresa))
{
    for (int p = 0; p < partes_.size(); ++p) {
        const auto& linhas = partes_[p].linhas;
        Folha f{p, 0, 0};
        double y = TopoLinhas;
        for (int i = 0; i < linhas.size(); ++i) {
            if (y + Avanco(linhas[i]) > FimFolha && i > f.primeira) {
                f.fim = i;
                folhas_ << f;
                f = {p, i, i};
                y = TopoLinhas;
            }
            y += Avanco(linhas[i]);
        }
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
    c.fonte(u"Arial"_s, 14);
    c.negrito(true);
    c.imprimeCentro(210, 50, empresa_.trimmed());
    c.tamanho(10);
    c.imprimeCentro(210, 57, u"DEMONSTRATIVO DE RESULTADOS"_s);
    c.imprimeCentro(210, 62, u"PERÍODO FINDO EM "_s + TextoDataLivro(parte.periodo));
    c.imprimeEm(180, 87, u"R$"_s);
    double y = TopoLinhas;
    for (int i = f.primeira; i < f.fim; ++i) {
        const LinhaDemonstrativo& l = parte.linhas[i];
        const bool titulo = LegendaDeTitulo(l.legenda);
        c.negrito(titulo);
        c.tamanho(titulo ? 8 : 7);
        c.imprimeEm(23, y, l.legenda);
        const QString valor = TextoValorDemonstrativo(l);
        c.imprimeEm(186 - valor.size(), y, valor);
        y += Avanco(l);
    }
    c.retangulo(15, 92, 162, y);
    c.retangulo(162, 92, 195, y);
}

QString ModeloResultado::html() const
{
    return HtmlResultado(programa_, partes_, empresa_);
}
