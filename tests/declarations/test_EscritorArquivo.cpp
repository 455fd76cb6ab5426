/*
 * Checks the path of a declaration: EscritorArquivo turns register values into lines by a Leiaute,
 * EntregaDeclaracao puts the result on disk, and ConfereArquivo reads bytes back against a layout.
 * A value that does not fit does not stop the writer: escreve returns false, leaves the line out
 * and keeps the failure, which TextoFalhasArquivo turns into the user's message. A writer with
 * failures delivers nothing. Some tests hand the writer's own bytes to the checker, so the two
 * must understand a layout alike.
 */
#include "core/interface/Mensagens.h"
#include "declarations/arquivo/ConferenciaArquivo.h"
#include "declarations/arquivo/EntregaArquivo.h"
#include "declarations/arquivo/EscritorArquivo.h"
#include "tests/apoio/ArquivosTeste.h"

#include <QDate>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// A layout of one register "X" with one field, in either line form.
Leiaute UmCampo(const Campo& campo, FormaLinha forma = FormaLinha::LarguraFixa)
{
    Leiaute l;
    l.forma = forma;
    l.registros = {{u"X"_s, {campo}}};
    return l;
}

struct CasoCampo {
    const char* descricao;
    Campo campo;
    QVariant valor;
    QString esperado; // the field's text; empty with a failure
    // Compared with the bare motivo of the failure; empty means that the line must be kept, so a
    // case fills either this or esperado.
    QString falha;
};

TEST(EscritorArquivo, CadaTipoDeCampoPreencheCortaERecusa)
{
    // 1234.5 with two decimals becomes 123450, padded to 13 digits without a separator. 1.005 and
    // 2.675 are stored in binary slightly below their decimal value, so plain rounding could lose
    // a cent; the table demands 101 and 268. An invalid QVariant is an absent value and becomes
    // zeros, while NaN is refused. 100.0 needs five digits, 10000, and overflows the width of
    // four.
    const CasoCampo casos[] = {
        {"texto curto", CampoTexto(u"T"_s, 5), u"AB"_s, u"AB   "_s, {}},
        {"texto longo fica com o início", CampoTexto(u"T"_s, 3), u"ABCD"_s, u"ABC"_s, {}},
        {"texto que não cabe",
         CampoTexto(u"T"_s, 3, CorteCampo::Falha),
         u"ABCD"_s,
         {},
         u"não cabe em 3 posições"_s},
        {"código com zeros à esquerda", CampoCodigo(u"C"_s, 5), u"P1"_s, u"000P1"_s, {}},
        {"código vazio em brancos", CampoCodigo(u"C"_s, 3), QString(), u"   "_s, {}},
        {"dígitos sem pontuação",
         CampoDigitos(u"D"_s, 14),
         u"11.222.333/0001-44"_s,
         u"11222333000144"_s,
         {}},
        {"número longo fica com o fim",
         CampoDigitos(u"D"_s, 6, CorteCampo::Fim),
         u"1234567"_s,
         u"234567"_s,
         {}},
        {"valor em centavos", CampoNumero(u"V"_s, 13, 2), 1234.5, u"0000000123450"_s, {}},
        {"1,005 arredonda para longe do zero", CampoNumero(u"V"_s, 5, 2), 1.005, u"00101"_s, {}},
        {"2,675 arredonda para longe do zero", CampoNumero(u"V"_s, 5, 2), 2.675, u"00268"_s, {}},
        {"quantidade com três casas", CampoNumero(u"Q"_s, 11, 3), 2.5, u"00000002500"_s, {}},
        {"valor negativo", CampoNumero(u"V"_s, 13, 2), -5.0, {}, u"valor negativo"_s},
        {"valor que não cabe", CampoNumero(u"V"_s, 4, 2), 100.0, {}, u"não cabe em 4 posições"_s},
        {"valor vazio", CampoNumero(u"V"_s, 4, 2), std::nan(""), {}, u"valor vazio"_s},
        {"valor ausente em zeros", CampoNumero(u"V"_s, 4, 2), QVariant(), u"0000"_s, {}},
        {"obrigatório ausente",
         Obrigatorio(CampoTexto(u"T"_s, 2)),
         QString(),
         {},
         u"obrigatório"_s},
        {"data", CampoData(u"D"_s), QDate(2024, 3, 1), u"20240301"_s, {}},
        {"data inválida", CampoData(u"D"_s), QDate(), {}, u"data inválida"_s},
        {"controle vira branco", CampoTexto(u"T"_s, 3), u"A\tB"_s, u"A B"_s, {}},
    };
    for (const CasoCampo& c : casos) {
        // A new writer for each case keeps index 0 of the lines and of the failures tied to that
        // case.
        EscritorArquivo e(UmCampo(c.campo));
        const bool mantida = e.escreve(u"X"_s, {c.valor});
        EXPECT_EQ(mantida, c.falha.isEmpty()) << c.descricao;
        // The line starts with the register code, hence the X before the expected text. value(0)
        // gives a default on an empty list, so a wrong result fails the case without ending the
        // run.
        if (mantida)
            EXPECT_EQ(e.textoLinhas().value(0), u"X"_s + c.esperado) << c.descricao;
        else
            EXPECT_EQ(e.falhas().value(0).motivo, c.falha) << c.descricao;
    }
}

TEST(EscritorArquivo, LinhaSeparadaLevaVirgulaDecimalESeparadorDoTextoViraBranco)
{
    Leiaute l;
    l.forma = FormaLinha::Separada;
    // Width 0 leaves these fields without padding or cutting. The date type that gives 20240301 in
    // fixed width puts the day first in this form, 31012024, and the absent account leaves nothing
    // between its two bars.
    l.registros = {{u"0000"_s,
                    {CampoTexto(u"Nome"_s, 0), CampoNumero(u"Valor"_s, 0, 2), CampoData(u"Data"_s),
                     CampoDigitos(u"Conta"_s, 0)}}};
    EscritorArquivo e(l);
    // A bar kept inside the name would read back as one more field, so it has to go out as a
    // blank.
    ASSERT_TRUE(e.escreve(u"0000"_s, {u"A|B"_s, 0.5, QDate(2024, 1, 31), QVariant()}));
    EXPECT_EQ(e.conteudo(), "|0000|A B|0,50|31012024||\r\n");
    EXPECT_EQ(ConfereArquivo(l, e.conteudo()), QStringList());
}

TEST(EscritorArquivo, CadaVersaoDoLeiauteTemSuaListaDeCampos)
{
    // Version 3 drops "Antigo" and adds two fields.
    const QList<Registro> tabela = {
        {u"0000"_s,
         {CampoDigitos(u"Versão"_s, 3), NasVersoes(CampoTexto(u"Antigo"_s, 0), 0, 2),
          NasVersoes(CampoTexto(u"Novo"_s, 0), 3), NasVersoes(CampoTexto(u"Outro"_s, 0), 3)}}};
    Leiaute l;
    l.forma = FormaLinha::Separada;
    // For version 3 the list is Versão, Novo and Outro; the values given to escreve must follow
    // that number and order.
    l.registros = RegistrosDaVersao(tabela, 3);
    EscritorArquivo e(l);
    ASSERT_TRUE(e.escreve(u"0000"_s, {u"003"_s, u"N"_s, u"O"_s}));
    EXPECT_EQ(e.conteudo(), "|0000|003|N|O|\r\n");
    EXPECT_EQ(ConfereArquivo(l, e.conteudo()), QStringList());
    // Version 2 has neither Novo nor Outro, so the line written for version 3 no longer matches
    // the list and counts as one problem.
    l.registros = RegistrosDaVersao(tabela, 2);
    EXPECT_EQ(ConfereArquivo(l, e.conteudo()).size(), 1);
}

TEST(EscritorArquivo, TextoViraLatin1ComTracoEAspasEmAscii)
{
    // Five characters become five bytes, so a single blank completes the width of six.
    EscritorArquivo e(UmCampo(CampoTexto(u"T"_s, 6)));
    ASSERT_TRUE(e.escreve(u"X"_s, {u"ç–€“”"_s}));
    // "ç" is one Latin-1 byte; the dash and the quotes are ASCII; the euro sign has no Latin-1
    // byte. The width counts bytes: six.
    EXPECT_EQ(e.conteudo(), QByteArray("X\xE7-?\"\" \r\n"));
}

TEST(EscritorArquivo, ContaLinhasPorRegistroEBlocoEColetaFalhasComODocumento)
{
    Leiaute l;
    l.registros = {{u"A1"_s, {CampoDigitos(u"N"_s, 2)}, u"A"_s},
                   {u"A2"_s, {CampoDigitos(u"N"_s, 2)}, u"A"_s}};
    EscritorArquivo e(l);
    e.escreve(u"A1"_s, {1});
    e.escreve(u"A2"_s, {2});
    // Three digits do not fit in two, so this line is recorded as a failure with its document and
    // left out of the counts: A2 ends with one line and block A with two.
    e.escreve(u"A2"_s, {333}, {u"55"_s, u"1"_s, u"123"_s});
    // Two values for a register of one field are a mistake of the calling code, not bad data: it
    // throws, and adds neither a line nor a failure.
    EXPECT_THROW(e.escreve(u"A1"_s, {1, 2}), std::logic_error);
    EXPECT_EQ(e.linhas(u"A2"_s), 1);
    EXPECT_EQ(e.linhasDoBloco(u"A"_s), 2);
    ASSERT_EQ(e.falhas().size(), 1);
    EXPECT_EQ(TextoFalhasArquivo(e.falhas()),
              u"O arquivo não foi gerado. Corrija os dados abaixo:\n"
              u"Registro A2, N \"333\", documento 55/1/123: não cabe em 2 posições\n"
              u"Total: 1 problema."_s);
}

// A note's negative amount is shown as an amount, with the note's date and where to correct it.
TEST(EscritorArquivo, ValorNegativoDeUmaNotaMostraOValorEOQueFazer)
{
    Leiaute l = UmCampo(CampoNumero(u"VL_BC_ICMS"_s, 0, 2), FormaLinha::Separada);
    // UmCampo names its register X; the code is changed before the writer receives the layout, so
    // that the message shows C190.
    l.registros[0].codigo = u"C190"_s;
    EscritorArquivo e(l);
    // The subtraction leaves binary noise after -1.16, so the message has to round the amount to
    // the field's two decimals.
    EXPECT_FALSE(
        e.escreve(u"C190"_s, {209.29 - 210.45}, {u"55"_s, u"1"_s, u"47678"_s, QDate(2024, 3, 5)}));
    // Index 0 is the heading of the message; the failure follows it.
    EXPECT_EQ(TextoFalhasArquivo(e.falhas()).split(u'\n').value(1),
              u"Registro C190, VL_BC_ICMS \"-1,16\", documento 55/1/47678 de 05/03/2024: valor "
              "negativo (corrija a base, a redução ou os valores dessa nota no lançamento de notas "
              "fiscais e gere o arquivo de novo)"_s);
}

TEST(EscritorArquivo, MensagemMostraVinteFalhasEOTotal)
{
    // The heading, twenty failures and the total make 22 lines; the five failures not listed still
    // count in the total.
    QList<FalhaArquivo> falhas(25, FalhaArquivo{u"50"_s, u"CFOP"_s, {}, u"obrigatório"_s, {}, {}});
    const QStringList linhas = TextoFalhasArquivo(falhas).split(u'\n');
    EXPECT_EQ(linhas.size(), 22);
    EXPECT_EQ(linhas.last(), u"Total: 25 problemas."_s);
}

TEST(EntregaArquivo, ArquivoComFalhasNaoSubstituiOAnterior)
{
    QTemporaryDir pasta;
    const QString alvo = pasta.filePath(u"Sintegra.txt"_s);
    // This content must survive the refused delivery, and the folder listing at the end shows no
    // second file beside it.
    Escreve(alvo, "ANTERIOR\r\n");
    EscritorArquivo e(UmCampo(Obrigatorio(CampoTexto(u"T"_s, 2))));
    e.escreve(u"X"_s, {QString()});
    // Created before the delivery so that it records the message shown there.
    RoteiroMensagens roteiro;
    EXPECT_FALSE(EntregaDeclaracao(e, alvo));
    EXPECT_EQ(Conteudo(alvo), "ANTERIOR\r\n");
    ASSERT_EQ(roteiro.textos().size(), 1);
    EXPECT_TRUE(roteiro.textos().first().startsWith(u"O arquivo não foi gerado."_s));
    EXPECT_EQ(QDir(pasta.path()).entryList(QDir::Files), QStringList{u"Sintegra.txt"_s});
}

TEST(EntregaArquivo, FalhaDeGravacaoMostraOCaminhoENaoDeixaArquivo)
{
    QTemporaryDir pasta;
    // Neither folder of this path exists, so the failure comes from the disk and not from the
    // data, which is valid here.
    const QString alvo = pasta.filePath(u"nao/existe/Dime.txt"_s);
    EscritorArquivo e(UmCampo(CampoTexto(u"T"_s, 2)));
    e.escreve(u"X"_s, {u"A"_s});
    RoteiroMensagens roteiro;
    EXPECT_FALSE(EntregaDeclaracao(e, alvo));
    EXPECT_FALSE(QFile::exists(alvo));
    ASSERT_EQ(roteiro.textos().size(), 1);
    EXPECT_TRUE(roteiro.textos().first().contains(alvo));
}

TEST(ConferenciaArquivo, AchaLarguraErradaFaltaDeCRLFEMarcaDeBytes)
{
    // A right line is the X and two digits, three bytes, followed by CRLF.
    const Leiaute l = UmCampo(CampoDigitos(u"N"_s, 2));
    EXPECT_EQ(ConfereArquivo(l, "X12\r\nX1\r\n").size(), 1);
    EXPECT_EQ(ConfereArquivo(l, "X12\n").size(), 2);
    // The three bytes of the UTF-8 mark come before the register code, so the first line no longer
    // starts with X.
    EXPECT_EQ(ConfereArquivo(l, "\xEF\xBB\xBFX12\r\n").size(), 2);
    // The width is right here; the problem is letters in a field of digits.
    EXPECT_EQ(ConfereArquivo(l, "XAB\r\n").size(), 1);
    EXPECT_EQ(ConfereArquivo(l, "X12\r\n"), QStringList());
}

} // namespace
