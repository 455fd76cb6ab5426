/*
 * Checks the opening and closing terms of the entry and exit registers by drawing them on a canvas
 * and reading back the text. One fixed set of company data feeds every case, and the flags given
 * to TermoRegistroSimplificado select the variant. Whole drawings go to the golden comparison,
 * while narrower checks search the list of drawn texts for single lines or phrases.
 */
#include "RegSimplificadoTeste.h"
#include "books/termos/TermosLivro.h"

using namespace Qt::StringLiterals;

namespace {

// The expected strings below and the golden pages depend on these values: book 7 is read back as
// "0007" and 3 sheets as "3/3". One CPF is bare digits and the other already punctuated, so both
// forms reach the drawing.
DadosTermo Dados()
{
    DadosTermo d;
    d.livro = 7;
    d.empresa = u"Comércio Exemplo Ltda"_s;
    d.endereco = u"Rua das Flores, 100 / Sala 2 - Joinville - SC"_s;
    d.nire = u"42200012345"_s;
    d.dataRegistro = QDate(1930, 1, 1);
    d.cnpj = u"12.345.678/0001-95"_s;
    d.cidade = u"JOINVILLE"_s;
    d.contador = u"MARIA CONTADORA"_s;
    d.cpfContador = u"11122233344"_s;
    d.crcContador = u"SC-1234"_s;
    d.responsavel = u"JOÃO SÓCIO"_s;
    d.cpfResponsavel = u"555.666.777-88"_s;
    d.folhas = 3;
    d.periodoInicial = u"01/01/2010"_s;
    d.periodoFinal = u"31/03/2010"_s;
    d.dataAbertura = QDate(2010, 1, 1);
    d.dataEncerramento = QDate(2010, 3, 31);
    d.inscricao = u"12.345.678/0001-95 (matriz)"_s;
    return d;
}

QStringList Desenho(const DadosTermo& d, const VarianteTermo& v)
{
    CanvasRelatorio c;
    DesenhaTermo(c, d, v);
    return TextoDoDesenho(c.desenho());
}

// Unlike Desenho, this returns the texts as a list, so contains() on it matches one whole drawn
// text, not a part of it.
QStringList TextosTermo(const DadosTermo& d, const VarianteTermo& v)
{
    CanvasRelatorio c;
    DesenhaTermo(c, d, v);
    return Textos(c.desenho());
}

} // namespace

// Whole pages: entries with the period on its own line, exits with it in the paragraph, and
// the closing term whose address is measured and written in Arial 10.
TEST(TermosReg, PaginasConferemComOOuro)
{
    ComparaOuro(u"termo_registro_entradas_abertura"_s,
                Desenho(Dados(), TermoRegistroSimplificado(true, false, false, false)));
    ComparaOuro(u"termo_registro_saidas_abertura_mensal"_s,
                Desenho(Dados(), TermoRegistroSimplificado(true, true, true, true)));
    // A copy with an address too long for the usual space; the other cases keep the short one.
    DadosTermo longo = Dados();
    longo.endereco = u"Avenida Governador Jorge Lacerda, 12345 / Bloco B, Sala 1001, Edifício "
                     "Centro Empresarial - Joinville - SC"_s;
    ComparaOuro(u"termo_registro_saidas_encerramento"_s,
                Desenho(longo, TermoRegistroSimplificado(false, true, false, true)));
}

TEST(TermosReg, NireNumeroDoLivroEPeriodo)
{
    const QString junta = u"DATA DO ARQUIVAMENTO DO ATO CONSTITUTIVO NA JUNTA COMERCIAL: "
                          "01/01/1930"_s;
    const QString cartorio = u"DATA DO ARQUIVAMENTO DO ATO CONSTITUTIVO NO CARTÓRIO DE TÍTULOS E "
                             "DOCUMENTOS: 01/01/1930"_s;
    // An empty NIRE and "0" both select the registry-office wording. A single space counts as
    // filled in, so it selects the Junta Comercial wording and leaves two spaces after "NIRE:".
    for (const auto& [nire, linha, registro] :
         QList<std::tuple<QString, QString, QString>>{{u""_s, u"NIRE: "_s, cartorio},
                                                      {u"0"_s, u"NIRE: 0"_s, cartorio},
                                                      {u" "_s, u"NIRE:  "_s, junta}}) {
        DadosTermo d = Dados();
        d.nire = nire;
        const QStringList t = TextosTermo(d, TermoRegistroSimplificado(true, false, false, false));
        EXPECT_TRUE(t.contains(linha)) << nire.toStdString();
        // The sentence may be split over several drawn texts, so they are joined with spaces
        // before searching.
        EXPECT_EQ(t.join(u' ').contains(registro), true) << nire.toStdString();
    }
    DadosTermo d = Dados();
    EXPECT_TRUE(TextosTermo(d, TermoRegistroSimplificado(true, false, false, false))
                    .contains(u"LIVRO REGISTRO DE ENTRADAS Nº 0007"_s));
    // Five digits pass the four-digit zero padding unchanged: 7 gives 0007, 12345 stays 12345.
    d.livro = 12345;
    const QStringList saidas = TextosTermo(d, TermoRegistroSimplificado(false, true, false, true));
    EXPECT_TRUE(saidas.contains(u"LIVRO REGISTRO DE SAÍDAS Nº 12345"_s));
    EXPECT_TRUE(saidas.contains(u"FOLHA: 3/3"_s));
    // The closing term is dated 31 March, as in dataEncerramento, not 1 January as in
    // dataAbertura.
    EXPECT_TRUE(saidas.contains(u"JOINVILLE, 31 DE MARÇO DE 2010"_s));
    EXPECT_TRUE(saidas.join(u' ').endsWith(u"(Contador)"_s));

    // The period on its own line at y 160, or closing the paragraph.
    const QString periodo = u"referente ao período de 01/01/2010 a 31/03/2010."_s;
    EXPECT_TRUE(TextosTermo(Dados(), TermoRegistroSimplificado(true, false, false, false))
                    .contains(periodo));
    const QString mensal =
        TextosTermo(Dados(), TermoRegistroSimplificado(true, true, true, true)).join(u' ');
    EXPECT_TRUE(mensal.contains(u"inscrita sob o CGC/TE 12.345.678/0001-95 (matriz),"_s));
    EXPECT_TRUE(mensal.contains(u"(matriz), referente ao"_s) ||
                mensal.contains(u"(matriz), referente"_s));
    // No single drawn text may equal the whole period sentence here, because it continues the
    // paragraph.
    EXPECT_FALSE(
        TextosTermo(Dados(), TermoRegistroSimplificado(true, true, true, true)).contains(periodo));
    EXPECT_TRUE(TextosTermo(Dados(), TermoRegistroSimplificado(false, false, false, false))
                    .join(u' ')
                    .contains(u"inscrita no CGC/TE sob o número"_s));
}
