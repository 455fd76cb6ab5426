/*
 * Runs text formatters and line-edit key filters through tables of cases, comparing what each call
 * returns and what it leaves behind. A formatter row is called on a copy of its input, then the
 * returned text and the rewritten variable are checked; a filter row fills a QLineEdit, sends one
 * key code, then the returned code and the box are checked. Separate tests cover the shown state
 * registration, a caret standing mid-text and the leap-year rule.
 */
#include "core/interface/mod_Formatacao.h"

#include <QLineEdit>
#include <gtest/gtest.h>

namespace {

using Formatador = QString (*)(QString&);

struct CasoPadrao {
    const char* nome;
    Formatador funcao;
    QString entrada;
    QString resultado;
    QString variavelDepois; // what the caller's variable holds after the call
};

// GoogleTest finds this overload by the argument's type and prints it for a failing row. Rows
// share their nome, so the input is what tells them apart.
void PrintTo(const CasoPadrao& caso, std::ostream* os)
{
    *os << caso.nome << "(\"" << caso.entrada.toStdString() << "\")";
}

class PadroesDeTexto : public ::testing::TestWithParam<CasoPadrao> {};

TEST_P(PadroesDeTexto, FormataEDeixaAVariavelLimpa)
{
    const CasoPadrao& caso = GetParam();
    // The formatter takes a non-const reference and may rewrite it, so it gets a copy; the
    // variable can be compared only after the call.
    QString texto = caso.entrada;
    EXPECT_EQ(caso.funcao(texto), caso.resultado);
    EXPECT_EQ(texto, caso.variavelDepois);
}

// A text over its limit comes back whole and the variable keeps its punctuation:
// "12.345.678/0001-951" has 15 digits, so nothing is stripped. A character that is no separator of
// the pattern counts as a position: in the CPF "12/3" the slash is the third, so the dot lands
// after it, "12/.3". For amounts, "0,051" becomes the digits 0051, 51 cents, "0,51". Fifteen
// digits are the most formatted, leading zeros not counted, and a minus sign survives in the
// result but not in the variable, except for "-0", which is left as it came.
const CasoPadrao CasosPadrao[] = {
    // CNPJ: with or without punctuation; separators written only once a digit follows.
    {"CNPJ", FormataCNPJ, "12345678000195", "12.345.678/0001-95", "12345678000195"},
    {"CNPJ", FormataCNPJ, "12.345.678/0001-95", "12.345.678/0001-95", "12345678000195"},
    {"CNPJ", FormataCNPJ, "12345", "12.345", "12345"},
    {"CNPJ", FormataCNPJ, "123456", "12.345.6", "123456"},
    {"CNPJ", FormataCNPJ, "12.345.678/0001-951", "12.345.678/0001-951", "12.345.678/0001-951"},
    {"CNPJ", FormataCNPJ, "123456789012345", "123456789012345", "123456789012345"},
    {"CNPJ", FormataCNPJ, "./-", "", ""},
    {"CNPJ", FormataCNPJ, "", "", ""},
    // CPF: "/" is not one of its separators.
    {"CPF", FormataCPF, "12345678901", "123.456.789-01", "12345678901"},
    {"CPF", FormataCPF, "123.456.789-01", "123.456.789-01", "12345678901"},
    {"CPF", FormataCPF, "123.456.789-012", "123.456.789-012", "123.456.789-012"},
    {"CPF", FormataCPF, "123456789012", "123456789012", "123456789012"},
    {"CPF", FormataCPF, "12/3", "12/.3", "12/3"},
    // State registration: the limit is the number of digits.
    {"IE", FormataInscricaoEstadual, "1234567890", "123/4567890", "1234567890"},
    {"IE", FormataInscricaoEstadual, "123/4567890", "123/4567890", "123/4567890"},
    {"IE", FormataInscricaoEstadual, "123/4", "123/4", "1234"},
    {"IE", FormataInscricaoEstadual, "12.34", "12./34", "12.34"},
    {"CEP", FormataCEP, "12345678", "12345-678", "12345678"},
    {"CEP", FormataCEP, "12345-678", "12345-678", "12345678"},
    {"CEP", FormataCEP, "12345-6789", "12345-6789", "12345-6789"},
    {"CEP", FormataCEP, "123456789", "123456789", "123456789"},
    // Date: a complete date is over the limit and passes unchanged.
    {"Data", FormataData, "01022024", "01/02/2024", "01022024"},
    {"Data", FormataData, "01/02/2024", "01/02/2024", "01/02/2024"},
    {"Data", FormataData, "0102202", "01/02/202", "0102202"},
    {"Data", FormataData, "01/02/202", "01/02/202", "0102202"},
    {"Data", FormataData, "010220245", "010220245", "010220245"},
    {"NatJur", FormataNaturezaJuridica, "2062", "206-2", "2062"},
    {"NatJur", FormataNaturezaJuridica, "206-21", "206-21", "20621"},
    {"NatJur", FormataNaturezaJuridica, "206-211", "206-211", "206-211"},
    {"NatJur", FormataNaturezaJuridica, "206211", "206211", "206211"},
    {"CNAE", FormataCNAE, "4711302", "4711-3/02", "4711302"},
    {"CNAE", FormataCNAE, "4711-3/02", "4711-3/02", "4711302"},
    {"CNAE", FormataCNAE, "4711-3/021", "4711-3/021", "4711-3/021"},
    {"CNAE", FormataCNAE, "47113021", "47113021", "47113021"},
    // Amounts: digits are cents.
    {"Valor", FormataValor, "", "0,00", "0"},
    {"Valor", FormataValor, "5", "0,05", "5"},
    {"Valor", FormataValor, "0,051", "0,51", "0051"},
    {"Valor", FormataValor, "0,512", "5,12", "0512"},
    {"Valor", FormataValor, "123456", "1.234,56", "123456"},
    {"Valor", FormataValor, "-1234,50", "-1.234,50", "123450"},
    {"Valor", FormataValor, "-0", "0,00", "-0"},
    {"Valor", FormataValor, "000", "0,00", "000"},
    {"Valor", FormataValor, "1234.50", "1.234,50", "123450"},
    {"Valor", FormataValor, "-0.05", "-0,05", "005"},
    {"Valor", FormataValor, "123456789012345", "1.234.567.890.123,45", "123456789012345"},
    {"Valor", FormataValor, "1.234.567.890.123,45", "1.234.567.890.123,45", "123456789012345"},
    {"Valor", FormataValor, "00001234567890123,45", "1.234.567.890.123,45", "0000123456789012345"},
    {"Valor", FormataValor, "1.234.567.890.123,456", "1.234.567.890.123,456",
     "1.234.567.890.123,456"},
    {"Valor", FormataValor, "1234567890123456", "1234567890123456", "1234567890123456"},
    {"Valor", FormataValor, "1-2,34", "1-2,34", "1-2,34"},
    {"Valor", FormataValor, "R$ 5", "R$ 5", "R$ 5"},
};

// Rows are numbered by their place in the array, so one inserted in the middle renumbers the tests
// after it.
INSTANTIATE_TEST_SUITE_P(Formatacao, PadroesDeTexto, ::testing::ValuesIn(CasosPadrao));

using Filtro = int (*)(QLineEdit*, int);

struct CasoFiltro {
    const char* nome;
    Filtro filtro;
    QString texto;
    bool tudoSelecionado; // otherwise the caret stands at the end, nothing selected
    int tecla;
    // 0 means the key was used up, whether the filter wrote the digit itself or refused the key;
    // any other value is the key's own code, handed back without being inserted.
    int devolvida;
    QString textoDepois;
};

void PrintTo(const CasoFiltro& caso, std::ostream* os)
{
    *os << caso.nome << "(\"" << caso.texto.toStdString() << "\", " << caso.tecla << ")";
}

// A state registration shown in a list, a box or a book: its digits in the pattern, a text with
// letters as it stands ("ISENTO" is no "ISE/NTO").
TEST(InscricaoEstadualMostrada, DigitosNoPadraoETextoComoEsta)
{
    EXPECT_EQ(InscricaoEstadualMostrada(QStringLiteral("1234567890")),
              QStringLiteral("123/4567890"));
    EXPECT_EQ(InscricaoEstadualMostrada(QStringLiteral("123/4567890")),
              QStringLiteral("123/4567890"));
    EXPECT_EQ(InscricaoEstadualMostrada(QStringLiteral("ISENTO")), QStringLiteral("ISENTO"));
    // Qt compares a null and an empty QString as equal, so either result passes.
    EXPECT_EQ(InscricaoEstadualMostrada(QString()), QString());
}

class FiltrosDeTecla : public ::testing::TestWithParam<CasoFiltro> {};

TEST_P(FiltrosDeTecla, DevolveATeclaEAjustaACaixa)
{
    const CasoFiltro& caso = GetParam();
    // Qt needs a QApplication to exist before a widget is built.
    QLineEdit caixa(caso.texto);
    if (caso.tudoSelecionado)
        caixa.selectAll();
    else
        caixa.setCursorPosition(caso.texto.size());
    EXPECT_EQ(caso.filtro(&caixa, caso.tecla), caso.devolvida);
    EXPECT_EQ(caixa.text(), caso.textoDepois);
}

// A digit joins the text and the whole is formatted again: "0,12" and '5' give the digits 0125,
// 125 cents, "1,25". With everything selected the digit replaces the text, so '7' gives "0,07"; a
// refused letter still empties the box, while Enter and Tab leave it alone. A separator typed by
// hand is not doubled: "12.345." and '6' give "12.345.6". In a date the point is no separator and
// holds a position, hence "01/.2".
const CasoFiltro CasosFiltro[] = {
    {"Valor", MascaraValorKeyPress, "0,12", false, '5', 0, "1,25"},
    {"Valor", MascaraValorKeyPress, "1.234,56", true, '7', 0, "0,07"},
    {"Valor", MascaraValorKeyPress, "1.234,56", true, CodigoTecla::Enter, 0, "1.234,56"},
    {"Valor", MascaraValorKeyPress, "1.234,56", true, CodigoTecla::Tab, 0, "1.234,56"},
    {"Valor", MascaraValorKeyPress, "1.234,56", true, 'a', 0, ""},
    {"Valor", MascaraValorKeyPress, "1.234,56", true, CodigoTecla::Backspace, 8, ""},
    {"Valor", MascaraValorKeyPress, "1,25", false, CodigoTecla::Hifen, 45, "1,25"},
    {"Valor", MascaraValorKeyPress, "1,25", false, CodigoTecla::Virgula, 0, "1,25"},
    {"Valor", MascaraValorKeyPress, "", false, '3', 0, "0,03"},
    {"Numero", MascaraNumeroKeyPress, "1.5", false, '0', 0, "1.50"},
    {"Numero", MascaraNumeroKeyPress, "1", false, CodigoTecla::Hifen, 45, "1"},
    {"CNPJ", MascaraCNPJKeyPress, "12.345", false, CodigoTecla::Hifen, 0, "12.345"},
    {"CNPJ", MascaraCNPJKeyPress, "12.345", false, CodigoTecla::Ponto, 46, "12.345"},
    {"CNPJ", MascaraCNPJKeyPress, "12.345.", false, '6', 0, "12.345.6"},
    {"CPF", MascaraCPFKeyPress, "123.456.789-0", false, '1', 0, "123.456.789-01"},
    {"IE", MascaraInscricaoEstadualKeyPress, "123/456789", false, '0', 0, "123/4567890"},
    {"CEP", MascaraCEPKeyPress, "12345", false, '6', 0, "12345-6"},
    {"Data", MascaraDataKeyPress, "01/02/202", false, '4', 0, "01/02/2024"},
    {"Data", MascaraDataKeyPress, "01.", false, '2', 0, "01/.2"},
    {"NatJur", MascaraNaturezaJuridicaKeyPress, "206", false, '2', 0, "206-2"},
    {"CNAE", MascaraCNAEKeyPress, "4711-3/0", false, '2', 0, "4711-3/02"},
};

INSTANTIATE_TEST_SUITE_P(Formatacao, FiltrosDeTecla, ::testing::ValuesIn(CasosFiltro));

// TEST derives from the plain GoogleTest base, not from the fixture of this name; the table's
// tests carry the Formatacao prefix, so the two suites do not collide.
TEST(FiltrosDeTecla, DigitoVaiSempreParaOFimECursorTambem)
{
    QLineEdit caixa(QStringLiteral("12.345"));
    // The caret stands after the first digit, yet the 6 is appended and the caret ends at 8, the
    // length of "12.345.6".
    caixa.setCursorPosition(1);
    EXPECT_EQ(MascaraCNPJKeyPress(&caixa, '6'), 0);
    EXPECT_EQ(caixa.text(), QStringLiteral("12.345.6"));
    EXPECT_EQ(caixa.cursorPosition(), 8);
}

TEST(AnoBissexto, ArredondaAoAnoParEDepoisTestaAsRegras)
{
    // A half rounds to the even neighbour: 2023.5 and 2024.5 both become 2024. The first would
    // fail if the fraction were dropped, the second if halves went up to 2025. Of the century
    // years, only 2000 divides by 400.
    const struct {
        double ano;
        bool bissexto;
    } casos[] = {{2000, true},  {1900, false},  {2024, true},   {2023, false},
                 {2100, false}, {2023.5, true}, {2024.5, true}, {2022.5, false}};
    for (const auto& caso : casos)
        EXPECT_EQ(AnoBissexto(caso.ano), caso.bissexto) << caso.ano;
}

} // namespace
