#include "impressao/PaginasDemonstracoes.h"

#include "impressao/ImpressaoResultado.h"
#include "relatorio/CanvasRelatorio.h"
#include "relatorio/TextoRelatorio.h"

#include <QRegularExpression>

using namespace Qt::StringLiterals;

namespace {

const QString Arial = u"Arial"_s;
constexpr int CaracteresNota = 104;

// The folio of the statement pages: "FOLHA: p/N" ending at x 192, y 28.
void Folio(CanvasRelatorio& c, FolioPagina folio)
{
    c.fonte(Arial, 10);
    c.negrito(false);
    c.imprimeDireita(192, 28, u"FOLHA: %1/%2"_s.arg(folio.pagina).arg(folio.total));
}

void Titulos(CanvasRelatorio& c, const QString& empresa, const QString& titulo)
{
    c.fonte(Arial, 14);
    c.negrito(true);
    c.imprimeCentro(210, 50, empresa);
    c.fonte(Arial, 10);
    c.imprimeCentro(210, 57, titulo);
}

} // namespace

int PaginasPara(int linhas, int porPagina)
{
    return std::max(1, (linhas + porPagina - 1) / porPagina);
}

QVector<LinhaBalanco> LinhasBalancoImpressas(const BalancoPatrimonial& balanco)
{
    return balanco.ativo + balanco.passivo;
}

void DesenhaPaginaBalanco(CanvasRelatorio& c, const PaginaBalanco& p,
                          const QVector<LinhaBalanco>& linhas, int indice, FolioPagina folio)
{
    const double baseColunas = p.colunasAteBase ? 270 : 230;
    c.retangulo(15, 40, 200, 270);
    c.retangulo(125, 40, 125, baseColunas);
    c.retangulo(160, 40, 160, baseColunas);

    c.fonte(Arial, 9);
    c.negrito(false);
    c.imprimeDireita(190, 12, u"FOLHA:%1/%2"_s.arg(folio.pagina).arg(folio.total));
    c.fonte(Arial, 14);
    c.negrito(true);
    c.imprimeCentro(210, 20, p.empresa);
    c.fonte(Arial, 10);
    c.imprimeCentro(210, c.y(), u"CNPJ Nº "_s + p.cnpj);
    c.imprimeCentro(210, c.y(), u"BALANCO PATRIMONIAL EM "_s + TextoDataLivro(p.data));
    c.imprimeCentro(210, c.y(), u"(Em reais)"_s);
    c.imprimeEm(138, 36, QString::number(p.ano));
    c.imprimeEm(176, 36, QString::number(p.ano - 1));

    c.fonte(u"Tahoma"_s, 7);
    const int primeira = indice * LinhasBalancoPorPagina;
    for (int r = primeira, k = 0; r < linhas.size() && k < LinhasBalancoPorPagina; ++r, ++k) {
        const LinhaBalanco& l = linhas[r];
        const double y = 45 + 5 * k;
        c.negrito(l.estilo == EstiloBalanco::Negrito);
        c.imprimeEm(18, y, l.conta);
        c.imprimeEm(130, y, l.valor);
        c.imprimeEm(173, y, l.valorAnterior);
    }
}

QStringList LinhasNotas(const QString& notas)
{
    QStringList linhas;
    if (notas.isEmpty())
        return linhas;
    for (const QString& paragrafo : notas.split(QRegularExpression(u"\r\n|\n|\r"_s))) {
        linhas << paragrafo.left(CaracteresNota);
        for (qsizetype i = CaracteresNota; i < paragrafo.size(); i += CaracteresNota)
            linhas << paragrafo.mid(i, CaracteresNota);
    }
    return linhas;
}

void DesenhaPaginaNotas(CanvasRelatorio& c, const QString& empresa, const QStringList& linhas,
                        int indice, FolioPagina folio)
{
    Titulos(c, empresa, u"NOTAS EXPLICATIVAS"_s);
    Folio(c, folio);
    const int primeira = indice * LinhasNotasPorPagina;
    for (int r = primeira, k = 0; r < linhas.size() && k < LinhasNotasPorPagina; ++r, ++k)
        c.imprimeEm(17, 95 + 5 * k, linhas[r]);
    c.retangulo(15, 92, 195, 260);
}

void DesenhaPaginaResultado(CanvasRelatorio& c, const QString& empresa, const QDate& data,
                            const QVector<LinhaDemonstrativo>& linhas, int indice,
                            FolioPagina folio)
{
    Titulos(c, empresa, u"DEMONSTRATIVO DE RESULTADOS"_s);
    Folio(c, folio);
    c.negrito(true);
    c.imprimeCentro(210, 62, u"PERÍODO FINDO EM "_s + TextoDataLivro(data));
    c.imprimeEm(180, 87, u"R$"_s);
    double y = 98;
    const int primeira = indice * LinhasResultadoPorPagina;
    for (int r = primeira, k = 0; r < linhas.size() && k < LinhasResultadoPorPagina; ++r, ++k) {
        const LinhaDemonstrativo& l = linhas[r];
        c.negrito(LegendaDeTitulo(l.legenda));
        c.imprimeEm(23, y, l.legenda);
        const QString valor = TextoValorDemonstrativo(l);
        c.imprimeEm(186 - valor.size(), y, valor);
        y += 12;
    }
    c.retangulo(15, 92, 162, y);
    c.retangulo(162, 92, 195, y);
}
