#include "impressao/HtmlDemonstracoes.h"

#include "relatorio/ArquivoHTML.h"

using namespace Qt::StringLiterals;

QString PaginaHTML(const ProgramaDemonstracoes& programa, const QString& titulo,
                   const QStringList& cabecalho, const QStringList& colunas,
                   const QVector<LinhaHTML>& linhas)
{
    QStringList l;
    const auto a = [&](int brancos, const QString& texto) { l << QString(brancos, u' ') + texto; };
    a(0, programa.primeiraLinhaHTML);
    if (programa.primeiraLinhaHTML != u"<html>"_s)
        a(0, u"<html>"_s);
    a(4, u"<head>"_s);
    a(8, u"<title>"_s + EscapaHTML(titulo) + u"</title>"_s);
    a(8, u"<meta http-equiv=\"Content-Type\" content=\"text/html; charset=iso-8859-1\">"_s);
    a(8, u"<style type=\"text/css\">"_s);
    a(8, u"<!--"_s);
    a(8, u".tahoma11 {"_s);
    a(12, u"font-family: Tahoma, Arial, Courier, Verdana, Webdings;"_s);
    a(12, u"font-size: 11px;"_s);
    a(12, u"color: #000000;"_s);
    a(8, u"}"_s);
    a(8, u"-->"_s);
    a(8, u"</style>"_s);
    a(4, u"</head>"_s);
    a(4, u"<body>"_s);
    a(8, u"<table width=\"60%\" border=\"0\" cellpadding=\"5\" cellspacing=\"1\">"_s);
    a(10, u"<tr><td valign=\"top\" bgcolor=\"#DDDDDD\" class=\"tahoma11\"><strong>VARNEL - "
          "Sistema Integrado</strong></td></tr>"_s);
    a(10, u"<tr><td valign=\"middle\" bgcolor=\"#EEEEEE\" class=\"tahoma11\"><strong>"_s);
    for (const QString& c : cabecalho)
        a(14, EscapaHTML(c) + u"<br>"_s);
    a(10, u"</strong></td></tr>"_s);
    a(8, u"</table>"_s);
    a(8, u"<table width=\"60%\" border=\"0\" cellspacing=\"1\" cellpadding=\"2\">"_s);
    a(10, u"<tr bgcolor=\"#666666\" class=\"tahoma11\">"_s);
    for (const QString& c : colunas)
        a(12,
          u"<td><font color=\"#FFFFFF\"><strong>"_s + EscapaHTML(c) + u"</strong></font></td>"_s);
    a(10, u"</tr>"_s);
    for (const LinhaHTML& linha : linhas) {
        a(10, u"<tr bgcolor=\"#DDDDDD\" class=\"tahoma11\">"_s);
        for (const CelulaHTML& c : linha) {
            const QString texto = c.negrito ? u"<strong>"_s + EscapaHTML(c.texto) + u"</strong>"_s
                                            : EscapaHTML(c.texto);
            a(12, u"<td><div align=\""_s + (c.direita ? u"right"_s : u"left"_s) + u"\">"_s + texto +
                      u"</div></td>"_s);
        }
        a(10, u"</tr>"_s);
    }
    a(8, u"</table>"_s);
    a(4, u"</body>"_s);
    a(0, u"</html>"_s);
    return l.join(u"\r\n"_s) + u"\r\n"_s;
}
