/*
 * Writes the HTML of the report copies into one growing string, where every line passes through
 * linha for its indent and line ending. A document is made by calling abertura, then quadroTitulo
 * and the table's content, then fecho; the order is the caller's to keep, as no state is checked.
 * Calling abertura again after fecho appends another document to the same text.
 */
#include "TextoHTML.h"

#include "ArquivoHTML.h"

using namespace Qt::StringLiterals;

void TextoHTML::linha(int brancos, const QString& texto)
{
    texto_ += QString(brancos, u' ') + texto + u"\r\n"_s;
}

void TextoHTML::abertura(const QString& primeiraLinha, const QString& titulo)
{
    linha(0, primeiraLinha);
    // The "<html>" tag is written once whether the caller passes it as the first line or passes
    // something else.
    if (primeiraLinha != u"<html>"_s)
        linha(0, u"<html>"_s);
    linha(4, u"<head>"_s);
    linha(8, u"<title>"_s + EscapaHTML(titulo) + u"</title>"_s);
    linha(8, u"<meta http-equiv=\"Content-Type\" content=\"text/html; charset=iso-8859-1\">"_s);
    linha(8, u"<style type=\"text/css\">"_s);
    linha(8, u"<!--"_s);
    linha(8, u".tahoma11 {"_s);
    for (const QString& regra :
         {u"font-family: Tahoma, Arial, Courier, Verdana, Webdings;"_s, u"font-size: 11px;"_s,
          u"font-style: normal;"_s, u"line-height: normal;"_s, u"font-weight: normal;"_s,
          u"font-variant: normal;"_s, u"text-transform: none;"_s, u"color: #000000;"_s})
        linha(12, regra);
    linha(8, u"}"_s);
    linha(8, u"-->"_s);
    linha(8, u"</style>"_s);
    linha(4, u"</head>"_s);
    linha(4, u"<body>"_s);
}

// The title lines go in as markup, so texts from data must be escaped by the caller; abertura and
// celula escape their own.
void TextoHTML::quadroTitulo(const QString& largura, const QStringList& linhas)
{
    linha(8, u"<table width=\""_s + largura +
                 u"\" border=\"0\" cellpadding=\"5\" cellspacing=\"1\" bordercolor=\"#CCCCCC\">"_s);
    linha(10, u"<tr>"_s);
    linha(12, u"<td valign=\"top\" bgcolor=\"#DDDDDD\" class=\"tahoma11\">"_s);
    linha(14, u"<strong>"_s);
    linha(14, u"VARNEL - Sistema Integrado"_s);
    linha(14, u"</strong>"_s);
    linha(12, u"</td>"_s);
    linha(10, u"</tr>"_s);
    linha(10, u"<tr>"_s);
    linha(12, u"<td valign=\"middle\" bgcolor=\"#EEEEEE\" class=\"tahoma11\">"_s);
    linha(14, u"<strong>"_s);
    linha(14, u"<br>"_s);
    for (const QString& l : linhas)
        linha(14, l);
    linha(14, u"</strong>"_s);
    linha(12, u"</td>"_s);
    linha(10, u"</tr>"_s);
    linha(8, u"</table>"_s);
}

// Takes the plain value; passing one already escaped would show its entities as text.
void TextoHTML::celula(const QString& alinhamento, int brancos, const QString& valor, int fechoDiv)
{
    linha(12, u"<td>"_s);
    linha(14, u"<div align=\""_s + alinhamento + u"\">"_s);
    linha(16, u"<font color=\"#000000\">"_s);
    // Only the value's indent varies, through brancos; the lines around it keep theirs.
    linha(brancos, EscapaHTML(valor));
    linha(16, u"</font>"_s);
    linha(fechoDiv, u"</div>"_s);
    linha(12, u"</td>"_s);
}

void TextoHTML::fecho()
{
    linha(4, u"</body>"_s);
    linha(0, u"</html>"_s);
    linha(0, u"<br/>"_s);
}

QString TextoCortadoHTML(const QString& texto)
{
    // A text of 95 characters stays whole, while one of 96 becomes 93: 90 and the three dots.
    return texto.size() > 95 ? texto.left(90) + u"..."_s : texto;
}
