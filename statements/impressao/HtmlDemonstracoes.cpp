#include "HtmlDemonstracoes.h"

#include "books/relatorio/ArquivoHTML.h"

using namespace Qt::StringLiterals;

QString PaginaHTML(const ProgramaDemonstracoes& programa, const QString& titulo,
                   const QStringList& cabecalho, const QStringList& colunas,
                   const QVector<LinhaHTML>& linhas)
{
    TextoHTML h;
    h.abertura(programa.primeiraLinhaHTML, titulo);
    h.linha(8, u"<table width=\"60%\" border=\"0\" cellpadding=\"5\" cellspacing=\"1\">"_s);
    h.linha(10, u"<tr><td valign=\"top\" bgcolor=\"#DDDDDD\" class=\"tahoma11\"><strong>VARNEL - "
                "Sistema Integrado</strong></td></tr>"_s);
    h.linha(10, u"<tr><td valign=\"middle\" bgcolor=\"#EEEEEE\" class=\"tahoma11\"><strong>"_s);
    for (const QString& c : cabecalho)
        h.linha(14, EscapaHTML(c) + u"<br>"_s);
    h.linha(10, u"</strong></td></tr>"_s);
    h.linha(8, u"</table>"_s);
    h.linha(8, u"<table width=\"60%\" border=\"0\" cellspacing=\"1\" cellpadding=\"2\">"_s);
    h.linha(10, u"<tr bgcolor=\"#666666\" class=\"tahoma11\">"_s);
    for (const QString& c : colunas)
        h.linha(12, u"<td><font color=\"#FFFFFF\"><strong>"_s + EscapaHTML(c) +
                        u"</strong></font></td>"_s);
    h.linha(10, u"</tr>"_s);
    for (const LinhaHTML& linha : linhas) {
        h.linha(10, u"<tr bgcolor=\"#DDDDDD\" class=\"tahoma11\">"_s);
        for (const CelulaHTML& c : linha) {
            const QString texto = c.negrito ? u"<strong>"_s + EscapaHTML(c.texto) + u"</strong>"_s
                                            : EscapaHTML(c.texto);
            h.linha(12, u"<td><div align=\""_s + (c.direita ? u"right"_s : u"left"_s) + u"\">"_s +
                            texto + u"</div></td>"_s);
        }
        h.linha(10, u"</tr>"_s);
    }
    h.linha(8, u"</table>"_s);
    h.linha(4, u"</body>"_s);
    h.linha(0, u"</html>"_s);
    return h.texto();
}
