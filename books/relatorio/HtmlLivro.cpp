#include "relatorio/HtmlLivro.h"

#include "relatorio/ArquivoHTML.h"
#include "relatorio/PlanoPaginas.h"
#include "relatorio/TextoRelatorio.h"

namespace {

constexpr int LinhasPorPagina = 55;

class Html {
public:
    void linha(const QString& texto) { texto_ += texto + QStringLiteral("\r\n"); }
    QString texto() const { return texto_; }

    // A cell of a row: the value, escaped, in black, aligned.
    void celula(const QString& valor, const QString& alinhamento, int recuo = 16)
    {
        linha(QStringLiteral("            <td>"));
        linha(QStringLiteral("              <div align=\"%1\">").arg(alinhamento));
        linha(QStringLiteral("                <font color=\"#000000\">"));
        linha(QString(recuo, u' ') + EscapaHTML(valor));
        linha(QStringLiteral("                </font>"));
        linha(QStringLiteral("              </div>"));
        linha(QStringLiteral("            </td>"));
    }

private:
    QString texto_;
};

void Cabeca(Html& h, const QString& titulo)
{
    h.linha(QStringLiteral("<html>"));
    h.linha(QStringLiteral("    <head>"));
    h.linha(QStringLiteral("        <title>") + titulo + QStringLiteral("</title>"));
    for (const char* l :
         {"        <meta http-equiv=\"Content-Type\" content=\"text/html; charset=iso-8859-1\">",
          "        <style type=\"text/css\">", "        <!--", "        .tahoma11 {",
          "            font-family: Tahoma, Arial, Courier, Verdana, Webdings;",
          "            font-size: 11px;", "            font-style: normal;",
          "            line-height: normal;", "            font-weight: normal;",
          "            font-variant: normal;", "            text-transform: none;",
          "            color: #000000;", "        }", "        -->", "        </style>",
          "    </head>", "    <body>"})
        h.linha(QString::fromUtf8(l));
}

void Titulo(Html& h, const QString& livro, const QString& empresa, const QString& periodo)
{
    h.linha(QStringLiteral("        <table width=\"100%\" border=\"0\" cellpadding=\"5\" "
                           "cellspacing=\"1\" bordercolor=\"#CCCCCC\">"));
    h.linha(QStringLiteral("          <tr>"));
    h.linha(
        QStringLiteral("            <td valign=\"top\" bgcolor=\"#DDDDDD\" class=\"tahoma11\">"));
    h.linha(QStringLiteral("              <strong>"));
    h.linha(QStringLiteral("              VARNEL - Sistema Integrado"));
    h.linha(QStringLiteral("              </strong>"));
    h.linha(QStringLiteral("            </td>"));
    h.linha(QStringLiteral("          </tr>"));
    h.linha(QStringLiteral("          <tr>"));
    h.linha(QStringLiteral(
        "            <td valign=\"middle\" bgcolor=\"#EEEEEE\" class=\"tahoma11\">"));
    h.linha(QStringLiteral("              <strong>"));
    h.linha(QStringLiteral("              <br>"));
    h.linha(QString(14, u' ') + livro + QStringLiteral("<br>") + EscapaHTML(empresa) +
            QStringLiteral(" - ") + EscapaHTML(periodo) + QStringLiteral("<br>"));
    h.linha(QStringLiteral("              <br>"));
    h.linha(QStringLiteral("              </strong>"));
    h.linha(QStringLiteral("            </td>"));
    h.linha(QStringLiteral("          </tr>"));
    h.linha(QStringLiteral("        </table>"));
}

void Colunas(Html& h, const QList<ColunaHTML>& colunas)
{
    h.linha(QStringLiteral(
        "        <table width=\"100%\" border=\"0\" cellspacing=\"1\" cellpadding=\"5\">"));
    h.linha(QStringLiteral("          <tr bgcolor=\"#666666\" class=\"tahoma11\">"));
    for (const ColunaHTML& coluna : colunas) {
        h.linha(QStringLiteral("            ") + coluna.abertura);
        if (coluna.tituloAlinhado)
            h.linha(QStringLiteral("              <div align=\"left\">"));
        h.linha(QStringLiteral("                <font color=\"#FFFFFF\">"));
        h.linha(QStringLiteral("                  <strong>"));
        h.linha(QStringLiteral("                  ") + coluna.titulo);
        h.linha(QStringLiteral("                  </strong>"));
        h.linha(QStringLiteral("                </font>"));
        if (coluna.tituloAlinhado)
            h.linha(QStringLiteral("              </div>"));
        h.linha(QStringLiteral("            </td>"));
    }
}

QString Cortada(const QString& texto)
{
    return texto.size() > 95 ? texto.left(90) + QStringLiteral("...") : texto;
}

} // namespace

QString HTMLLivro(const FormaHTMLLivro& forma, const LinhasLivro& linhas, const QString& empresa,
                  const QString& periodo, const QStringList& totais)
{
    const PlanoPaginas plano{int(linhas.size()), LinhasPorPagina, false};
    Html h;
    for (int p = 1; p <= plano.total(); ++p) {
        Cabeca(h, forma.titulo);
        Titulo(h, forma.livro, empresa, periodo);
        Colunas(h, forma.colunas);
        for (int r = plano.primeira(p); r < plano.fim(p); ++r) {
            const QStringList& c = linhas[r].celulas;
            h.linha(QStringLiteral("          <tr bgcolor=\"#DDDDDD\" class=\"tahoma11\">"));
            for (qsizetype i = 0; i < forma.colunas.size(); ++i) {
                const ColunaHTML& coluna = forma.colunas[i];
                h.celula(coluna.cortada ? Cortada(c[i]) : c[i], coluna.alinhamento, coluna.recuo);
            }
            h.linha(QStringLiteral("          </tr>"));
        }
        h.linha(QStringLiteral("          <tr bgcolor=\"#DDDDDD\" class=\"tahoma11\">"));
        h.linha(QStringLiteral("            <td colspan=\"%1\">").arg(forma.colunasTotais));
        h.linha(QStringLiteral("              <div align=\"right\">"));
        h.linha(QStringLiteral("                <font color=\"#000000\">"));
        h.linha(QStringLiteral("                Totais:"));
        h.linha(QStringLiteral("                </font>"));
        h.linha(QStringLiteral("              </div>"));
        h.linha(QStringLiteral("            </td>"));
        if (p == plano.total()) {
            for (const QString& total : totais)
                h.celula(total, QStringLiteral("right"));
            h.linha(QStringLiteral("          </tr>"));
        }
        h.linha(QStringLiteral("        </table>"));
        h.linha(QStringLiteral("    </body>"));
        h.linha(QStringLiteral("</html>"));
        h.linha(QStringLiteral("<br/>"));
    }
    return h.texto();
}
