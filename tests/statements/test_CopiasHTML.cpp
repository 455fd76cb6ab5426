#include "statements/impressao/ImpressaoBalancete.h"
#include "statements/impressao/ImpressaoResultado.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

QStringList Linhas(const QString& html)
{
    QStringList l = html.split(u"\r\n"_s);
    EXPECT_TRUE(l.last().isEmpty()) << "every line ends in CR LF";
    l.removeLast();
    return l;
}

// The lines from the first one equal to `inicio`, n of them.
QStringList Trecho(const QStringList& linhas, const QString& inicio, int n)
{
    const qsizetype i = linhas.indexOf(inicio);
    return i < 0 ? QStringList() : linhas.mid(i, n);
}

Balancete BalanceteDe(int linhas, qint64 anterior)
{
    Balancete b;
    b.data = QDate(2024, 12, 31);
    for (int i = 0; i < linhas; ++i)
        b.linhas.append(
            {i, u"1.1.1.1.%1"_s.arg(i + 1), u"CONTA %1"_s.arg(i + 1), 123456, anterior});
    b.debito = 123456LL * linhas;
    b.debitoAnterior = anterior * linhas;
    return b;
}

// The trial balance copy: a block per page of the print, each a whole document, the rows of the
// page in seven-line cells, the totals closing the last block only.
TEST(CopiasHTML, BalancetePorPagina)
{
    struct Caso {
        int linhas;
        qint64 anterior;
        QVector<int> porBloco;
    };
    for (const Caso& c : {Caso{120, 5000, {56, 56, 8}}, Caso{60, 5000, {56, 4}}, Caso{3, 0, {3}}}) {
        const ModeloBalancete modelo(DemonstracoesTervano(), BalanceteDe(c.linhas, c.anterior),
                                     u"EMPRESA & CIA"_s, u"31/12/2024"_s);
        const QStringList l = Linhas(modelo.html());
        ASSERT_EQ(l.count(u"<html>"_s), c.porBloco.size()) << c.linhas;
        EXPECT_EQ(l.first(), u"<html>"_s);
        EXPECT_FALSE(modelo.html().contains(u"<%@"_s));
        EXPECT_EQ(l.count(u"<br/>"_s), c.porBloco.size());
        EXPECT_EQ(l.count(u"              Balancete<br>EMPRESA &amp; CIA - 31/12/2024<br>"_s),
                  c.porBloco.size());
        EXPECT_EQ(l.count(u"                Totais:"_s), c.porBloco.size());
        // Rows and totals per block: the account code is the only 16-blank value starting "1.".
        qsizetype inicio = 0;
        for (int b = 0; b < c.porBloco.size(); ++b) {
            const qsizetype fim = l.indexOf(u"<br/>"_s, inicio);
            const QStringList bloco = l.mid(inicio, fim - inicio + 1);
            int contas = 0;
            for (const QString& s : bloco)
                contas += s.startsWith(u"                1.1.1.1."_s);
            EXPECT_EQ(contas, c.porBloco[b]) << c.linhas << " block " << b;
            const bool ultimo = b == c.porBloco.size() - 1;
            EXPECT_EQ(bloco.contains(
                          u"                %1"_s.arg(TextoValorBalancete(123456LL * c.linhas))),
                      ultimo);
            inicio = fim + 1;
        }
        const bool completo = c.anterior != 0;
        EXPECT_EQ(l.contains(u"                Débito 31/12/2023"_s), completo);
        EXPECT_EQ(l.contains(u"                  Crédito 31/12/2023"_s), completo);
        EXPECT_EQ(l.count(u"            <td width=\"10%\">"_s), completo ? 0 : 2);
    }

    // One complete row, line by line: the credit cells close their <div> one blank further left.
    const QStringList l = Linhas(
        ModeloBalancete(DemonstracoesTervano(), BalanceteDe(1, -5000), u"E"_s, u"x"_s).html());
    const auto celula = [](const char* alinhamento, const QString& valor, int fecho = 14) {
        return QStringList{
            u"            <td>"_s,
            u"              <div align=\"%1\">"_s.arg(QString::fromUtf8(alinhamento)),
            u"                <font color=\"#000000\">"_s,
            valor,
            u"                </font>"_s,
            QString(fecho, u' ') + u"</div>"_s,
            u"            </td>"_s};
    };
    const QStringList esperado =
        QStringList{u"          <tr bgcolor=\"#DDDDDD\" class=\"tahoma11\">"_s} +
        celula("right", u"                1.1.1.1.1"_s) +
        celula("left", u"                CONTA 1"_s) +
        celula("right", u"                  1.234,56"_s) + celula("right", QString(17, u' '), 15) +
        celula("right", QString(19, u' ')) + celula("right", u"                50,00"_s, 15) +
        QStringList{u"          </tr>"_s};
    EXPECT_EQ(Trecho(l, esperado.first(), esperado.size()), esperado);
}

// Descriptions over 95 characters are cut to 90 and marked; 95 stay whole.
TEST(CopiasHTML, BalanceteCortaDescricoesLongas)
{
    Balancete b = BalanceteDe(2, 0);
    b.linhas[0].descricao = QString(95, u'A');
    b.linhas[1].descricao = QString(96, u'B');
    const QStringList l = Linhas(ModeloBalancete(DemonstracoesTervano(), b, u"E"_s, u"x"_s).html());
    EXPECT_TRUE(l.contains(QString(16, u' ') + QString(95, u'A')));
    EXPECT_TRUE(l.contains(QString(16, u' ') + QString(90, u'B') + u"..."_s));
}

// A program whose copies open with its own first line writes it before each block's "<html>".
TEST(CopiasHTML, PrimeiraLinhaDoPrograma)
{
    ProgramaDemonstracoes outro = DemonstracoesTervano();
    outro.primeiraLinhaHTML = u"<%@LANGUAGE=\"VBSCRIPT\" CODEPAGE=\"1252\"%>"_s;
    const QStringList l = Linhas(ModeloBalancete(outro, BalanceteDe(60, 0), u"E"_s, u"x"_s).html());
    EXPECT_EQ(l.count(outro.primeiraLinhaHTML), 2);
    EXPECT_EQ(l[l.indexOf(outro.primeiraLinhaHTML, 1) + 1], u"<html>"_s);
}

// The income statement copy: a document per year; headings on the left in bold, indented rows
// on the right, plain; the year alone after a break in the title.
TEST(CopiasHTML, ResultadoPorAno)
{
    const QVector<LinhaDemonstrativo> linhas{{u"RECEITAS"_s, 300000, true},
                                             {u"   JUROS <ATIVOS>"_s, 300000, false},
                                             {QString(), std::nullopt, false}};
    const ModeloResultado modelo(DemonstracoesTervano(),
                                 {{QDate(2024, 12, 31), linhas}, {QDate(2023, 12, 31), {}}},
                                 u"EMPRESA "_s);
    const QStringList l = Linhas(modelo.html());
    EXPECT_EQ(l.count(u"<html>"_s), 2);
    EXPECT_EQ(l.first(), u"<html>"_s);
    for (const char* ano : {"2024", "2023"})
        EXPECT_TRUE(l.contains(u"              DEMONSTRATIVO DE RESULTADOS - <br>"_s +
                               QString::fromUtf8(ano) + u"<br>"_s));
    EXPECT_TRUE(l.contains(u"              Empresa: <br>EMPRESA <br>"_s)) << "name untrimmed";
    EXPECT_TRUE(l.contains(u"                  R$"_s));

    const QString tr = u"          <tr bgcolor=\"#DDDDDD\" class=\"tahoma11\">"_s;
    // A cell: bold ones wrap their text in <strong>, at 18 blanks; the text stands at 19.
    const auto celula = [](const char* alinhamento, const QString& texto, bool negrito) {
        QStringList c{u"            <td>"_s,
                      u"              <div align=\"%1\">"_s.arg(QString::fromUtf8(alinhamento)),
                      u"                <font color=\"#000000\">"_s,
                      QString(19, u' ') + texto,
                      u"                </font>"_s,
                      u"              </div>"_s,
                      u"            </td>"_s};
        if (negrito) {
            c.insert(4, u"                  </strong>"_s);
            c.insert(3, u"                  <strong>"_s);
        }
        return c;
    };
    const QStringList titulo = QStringList{tr} + celula("left", u"RECEITAS"_s, true) +
                               celula("right", u"3.000,00"_s, true) +
                               QStringList{u"          </tr>"_s};
    const QStringList recuada =
        QStringList{tr} + celula("right", u"   JUROS &lt;ATIVOS&gt;"_s, false) +
        celula("left", u"3.000,00"_s, false) + QStringList{u"          </tr>"_s};
    const qsizetype i = l.indexOf(tr);
    ASSERT_GE(i, 0);
    EXPECT_EQ(l.mid(i, titulo.size()), titulo);
    EXPECT_EQ(l.mid(i + titulo.size(), recuada.size()), recuada);
    EXPECT_EQ(l.count(tr), 3) << "the blank row is a heading row too";
    // The year before without rows: its document ends right after the title row.
    const qsizetype segundo = l.lastIndexOf(u"<html>"_s);
    EXPECT_FALSE(l.mid(segundo).contains(tr));
    const QStringList fim{u"          </tr>"_s, u"        </table>"_s, u"    </body>"_s,
                          u"</html>"_s, u"<br/>"_s};
    EXPECT_EQ(l.mid(l.size() - fim.size()), fim);
}

} // namespace
