#include "HtmlResultado.h"

#include "HtmlDemonstracoes.h"
#include "books/relatorio/ArquivoHTML.h"

using namespace Qt::StringLiterals;

namespace {

// The white "R$" title cell over the amounts, after the empty one over the captions.
void Titulos(TextoHTML& h)
{
    h.linha(8, u"<table width=\"30%\" border=\"0\" cellspacing=\"1\" cellpadding=\"2\">"_s);
    h.linha(10, u"<tr bgcolor=\"#666666\" class=\"tahoma11\">"_s);
    h.linha(12, u"<td width=\"05%\">"_s);
    h.linha(14, u"<div align=\"left\">"_s);
    h.linha(16, u"<font color=\"#FFFFFF\">"_s);
    h.linha(18, u"<strong>"_s);
    h.linha(18, u"</strong>"_s);
    h.linha(16, u"</font>"_s);
    h.linha(14, u"</div>"_s);
    h.linha(12, u"</td>"_s);
    h.linha(12, u"<td width=\"05%\" align=\"left\">"_s);
    h.linha(14, u"<div align=\"left\">"_s);
    h.linha(16, u"<strong>"_s);
    h.linha(18, u"<font color=\"#FFFFFF\">"_s);
    h.linha(18, u"R$"_s);
    h.linha(18, u"</font>"_s);
    h.linha(16, u"</strong>"_s);
    h.linha(14, u"</div>"_s);
    h.linha(12, u"</td>"_s);
}

void Celula(TextoHTML& h, const QString& alinhamento, bool negrito, const QString& texto)
{
    h.linha(12, u"<td>"_s);
    h.linha(14, u"<div align=\""_s + alinhamento + u"\">"_s);
    h.linha(16, u"<font color=\"#000000\">"_s);
    if (negrito)
        h.linha(18, u"<strong>"_s);
    h.linha(19, EscapaHTML(texto));
    if (negrito)
        h.linha(18, u"</strong>"_s);
    h.linha(16, u"</font>"_s);
    h.linha(14, u"</div>"_s);
    h.linha(12, u"</td>"_s);
}

void Linha(TextoHTML& h, const LinhaDemonstrativo& l)
{
    const bool titulo = LegendaDeTitulo(l.legenda);
    h.linha(10, u"<tr bgcolor=\"#DDDDDD\" class=\"tahoma11\">"_s);
    Celula(h, titulo ? u"left"_s : u"right"_s, titulo, l.legenda);
    Celula(h, titulo ? u"right"_s : u"left"_s, titulo, TextoValorDemonstrativo(l));
    h.linha(10, u"</tr>"_s);
}

} // namespace

QString HtmlResultado(const ProgramaDemonstracoes& programa, const QVector<ParteResultado>& partes,
                      const QString& empresa)
{
    TextoHTML h;
    for (const ParteResultado& parte : partes) {
        h.abertura(programa.primeiraLinhaHTML, u"DRE"_s);
        h.quadroTitulo(u"30%"_s, {u"DEMONSTRATIVO DE RESULTADOS - <br>"_s +
                                      QString::number(parte.periodo.year()) + u"<br>"_s,
                                  u"<br>"_s, u"Empresa: <br>"_s + EscapaHTML(empresa) + u"<br>"_s,
                                  u"<br>"_s});
        Titulos(h);
        for (const LinhaDemonstrativo& l : parte.linhas)
            Linha(h, l);
        h.linha(10, u"</tr>"_s);
        h.linha(8, u"</table>"_s);
        h.fecho();
    }
    return h.texto();
}
