#include "PaginaResumo.h"

#include "core/relatorio/CanvasRelatorio.h"

using namespace Qt::StringLiterals;

namespace {

const RetanguloLayout Regras[] = {{8, 15, 280, 201},    {8, 36, 280, 8},     {8, 41, 280, 41},
                                  {240, 46, 280, 46},   {8, 51, 280, 51},    {220, 46, 250, 86},
                                  {220, 36, 220, 46},   {220, 91, 220, 141}, {250, 91, 250, 141},
                                  {220, 146, 220, 166}, {250, 146, 250, 166}};

const TextoLayout Fixos[] = {
    {115, 16, u"RESUMO DA APURAÇÃO DO IMPOSTO"_s},
    {9, 22, u"CONTRIBUINTE:"_s},
    {9, 27, u"INSC. EST.:"_s},
    {9, 32, u"FOLHA:"_s},
    {81, 27, u"CNPJ:"_s},
    {81, 32, u"MÊS OU PERÍODO/ANO:"_s},
    {115, 37, u"DÉBITO DO IMPOSTO"_s},
    {245, 37, u"VALORES"_s},
    {224, 43, u"COLUNA AUXILIAR"_s},
    {260, 43, u"SOMAS"_s},
    {10, 48, u"001 - POR SAÍDAS/PRESTAÇÕES COM DÉBITO DO IMPOSTO"_s},
    {10, 53, u"002 - OUTROS DÉBITOS (DISCRIMINAR):"_s},
    {10, 68, u"003 - ESTORNO DE CRÉDITOS (DISCRIMINAR):"_s},
    {10, 83, u"004 - SUBTOTAL"_s},
    {115, 87, u"CRÉDITO DE IMPOSTO"_s},
    {10, 93, u"005 - POR ENTRADAS/AQUISIÇÕES COM CRÉDITOS DO IMPOSTO"_s},
    {10, 98, u"006 - OUTROS CRÉDITOS (DISCRIMINAR):"_s},
    {10, 113, u"007 - ESTORNO DE DÉBITOS (DISCRIMINAR):"_s},
    {10, 128, u"008 - SUBTOTAL"_s},
    {10, 133, u"009 - SALDO CREDOR DO PERÍODO ANTERIOR"_s},
    {10, 138, u"010 - TOTAL"_s},
    {115, 143, u"APURAÇÃO DO SALDO"_s},
    {10, 148, u"011 - SALDO DEVEDOR (DÉBITO MENOS CRÉDITO)"_s},
    {10, 153, u"012 - DEDUÇÕES (DISCRIMINAR):"_s},
    {10, 158, u"013 - IMPOSTO A RECOLHER"_s},
    {10, 163, u"014 - SALDO CREDOR (CRÉDITO MENOS DÉBITO). A TRANSPORTAR P/O PERÍODO SEGUINTE"_s},
    {110, 168, u"INFORMAÇÕES COMPLEMENTARES"_s},
    {50, 173, u"GUIAS DE RECOLHIMENTO"_s},
    {160, 173, u"GUIA DE INFORMAÇÃO"_s},
    {10, 178, u"NÚMERO"_s},
    {32, 178, u"DATA"_s},
    {52, 178, u"VALOR"_s},
    {75, 178, u"ÓRGÃO ARRECADADOR"_s},
    {128, 178, u"DATA DA ENTREGA"_s},
    {158, 178, u"LOCAL DA ENTREGA (BANCO/REPARTIÇÃO)"_s},
    {10, 198, u"OBS:"_s}};

constexpr double FimAuxiliar = 246, FimSomas = 277, FimGuia = 68;

void TerminaEm(CanvasRelatorio& c, double x, double y, const QString& texto)
{
    if (!texto.isEmpty())
        c.imprimeEm(x - texto.size(), y, texto);
}

void Texto(CanvasRelatorio& c, double x, double y, const QString& texto)
{
    if (!texto.isEmpty())
        c.imprimeEm(x, y, texto);
}

// A block of three described amounts with their running sums: the first description after the
// line's caption at xPrimeira, the others on the rows below it.
void Bloco(CanvasRelatorio& c, double y, double xPrimeira, const std::array<QString, 3>& textos,
           const std::array<qint64, 3>& valores, const qint64* somas)
{
    for (int i = 0; i < 3; ++i) {
        const double yi = y + 5 * i;
        Texto(c, i == 0 ? xPrimeira : 11, yi, textos[i]);
        TerminaEm(c, FimAuxiliar, yi, TextoSimplesCentavos(valores[i]));
        TerminaEm(c, FimSomas, yi, TextoSimplesCentavos(somas[i]));
    }
}

} // namespace

ImpressaoResumo::ImpressaoResumo(QString titulo, ValoresResumo valores, ResumoCalculado resumo,
                                 CabecalhoPagina cabecalho)
    : tituloLivro_(std::move(titulo)), valores_(std::move(valores)), resumo_(std::move(resumo)),
      cabecalho_(std::move(cabecalho))
{
}

void ImpressaoResumo::desenhaPagina(CanvasRelatorio& c, int, Destino) const
{
    for (const RetanguloLayout& r : Regras)
        c.retangulo(r.x1, r.y1, r.x2, r.y2);
    for (double y = 56; y <= 201; y += 5)
        c.retangulo(8, y, 280, 51);
    for (double x : {30, 51, 72, 126, 157})
        c.retangulo(x, 176, x, 196);
    c.fonte(u"Arial"_s, 14);
    c.imprimeEm(80, 9, tituloLivro_);
    c.tamanho(7);
    for (const TextoLayout& t : Fixos)
        c.imprimeEm(t.x, t.y, t.texto);
    c.imprimeEm(29, 22, cabecalho_.contribuinte);
    c.imprimeEm(24, 27, cabecalho_.inscricaoEstadual);
    c.imprimeEm(89, 27, cabecalho_.cnpj);
    c.imprimeEm(110, 32, valores_.dataInicial + u" - "_s + valores_.dataFinal);
    c.imprimeEm(19, 32, u" "_s + QString::number(valores_.ultimaPaginaImpressa + 1));
    if (resumo_.semLancamentos)
        return;

    const ResumoCalculado& r = resumo_;
    const ValoresResumo& v = valores_;
    TerminaEm(c, FimSomas, 48, TextoCentavos(r.l001));
    Bloco(c, 53, 60, v.outrosDebitos, v.valorOutrosDebitos, &r.somasDebitos[0]);
    Bloco(c, 68, 68, v.estornoCreditos, v.valorEstornoCreditos, &r.somasDebitos[3]);
    TerminaEm(c, FimSomas, 83, TextoSimplesCentavos(r.l004));
    TerminaEm(c, FimSomas, 93, TextoCentavos(r.l005));
    Bloco(c, 98, 63, v.outrosCreditos, v.valorOutrosCreditos, &r.somasCreditos[0]);
    Bloco(c, 113, 67, v.estornoDebitos, v.valorEstornoDebitos, &r.somasCreditos[3]);
    TerminaEm(c, FimSomas, 128, TextoSimplesCentavos(r.l008));
    TerminaEm(c, FimAuxiliar, 133, TextoSimplesCentavos(r.l009));
    TerminaEm(c, FimSomas, 138, TextoSimplesCentavos(r.l010));
    TerminaEm(c, FimSomas, 148, TextoSimplesCentavos(r.l011));
    Texto(c, 53, 153, v.deducao);
    TerminaEm(c, FimAuxiliar, 153, TextoSimplesCentavos(v.valorDeducao));
    TerminaEm(c, FimSomas, 153, TextoSimplesCentavos(r.l012));
    TerminaEm(c, FimSomas, 158, TextoSimplesCentavos(r.l013));
    TerminaEm(c, FimSomas, 163, TextoSimplesCentavos(r.l014));
    for (int i = 0; i < 3; ++i) {
        const double y = 183 + 5 * i;
        Texto(c, 10, y, v.guiaNumero[i]);
        Texto(c, 32, y, v.guiaData[i]);
        TerminaEm(c, FimGuia, y, TextoSimplesCentavos(v.guiaValor[i]));
        Texto(c, 74, y, v.guiaOrgao[i]);
    }
    Texto(c, 128, 183, v.dataEntrega);
    Texto(c, 159, 183, v.localEntrega);
    Texto(c, 18, 198, v.observacao);
}
