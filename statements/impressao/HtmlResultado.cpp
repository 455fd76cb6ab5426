#include "HtmlResultado.h"

#include "core/relatorio/ArquivoHTML.h"
#include "core/relatorio/TextoHTML.h"
#include "statements/nucleo/ProgramaDemonstracoes.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

// The white "R$" title cells over the amounts, after the empty one over the captions.
void Titulos(TextoHTML& h, int colunas)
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
    for (int i = 0; i < colunas; ++i) {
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

void Linha(TextoHTML& h, const LinhaDocumentoResultado& l)
{
    h.linha(10, u"<tr bgcolor=\"#DDDDDD\" class=\"tahoma11\">"_s);
    Celula(h, l.titulo ? u"left"_s : u"right"_s, l.titulo, l.legenda);
    for (const QString& valor : l.valores)
        Celula(h, l.titulo ? u"right"_s : u"left"_s, l.titulo, valor);
    h.linha(10, u"</tr>"_s);
}

} // namespace

QString DocumentoResultadoHTML(const ProgramaDemonstracoes& programa, const QString& titulo,
                               const QString& periodo, const QString& empresa,
                               const QVector<LinhaDocumentoResultado>& linhas)
{
    TextoHTML h;
    h.abertura(programa.primeiraLinhaHTML, u"DRE"_s);
    h.quadroTitulo(u"30%"_s,
                   {EscapaHTML(titulo) + u"<br>"_s + EscapaHTML(periodo) + u"<br>"_s, u"<br>"_s,
                    u"Empresa: <br>"_s + EscapaHTML(empresa) + u"<br>"_s, u"<br>"_s});
    qsizetype colunas = 1;
    for (const LinhaDocumentoResultado& l : linhas)
        colunas = std::max(colunas, l.valores.size());
    Titulos(h, int(colunas));
    for (const LinhaDocumentoResultado& l : linhas)
        Linha(h, l);
    h.linha(10, u"</tr>"_s);
    h.linha(8, u"</table>"_s);
    h.fecho();
    return h.texto();
}

QString HtmlResultado(const ProgramaDemonstracoes& programa, const QVector<ParteResultado>& partes,
                      const QString& empresa)
{
    QString texto;
    for (const ParteResultado& parte : partes) {
        QVector<LinhaDocumentoResultado> linhas;
        for (const LinhaDemonstrativo& l : parte.linhas)
            linhas.append({l.legenda, {TextoValorDemonstrativo(l)}, LegendaDeTitulo(l.legenda)});
        texto += DocumentoResultadoHTML(programa, u"DEMONSTRATIVO DE RESULTADOS - "_s,
                                        QString::number(parte.periodo.year()), empresa, linhas);
    }
    return texto;
}
