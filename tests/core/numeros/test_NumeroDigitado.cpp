#include "core/numeros/Dinheiro.h"
#include "core/numeros/NumeroDigitado.h"

#include <gtest/gtest.h>
#include <limits>
#include <optional>

namespace {

constexpr const char* DezoitoNoves = "999999999999999999";

// The texts users type and paste, in boxes of two and four decimals: the regional form, a point
// as the decimal sign only where it has no other reading, and nothing read as 0 that is no zero.
TEST(NumeroDigitado, UmaLeituraSoOuRecusado)
{
    struct Caso {
        const char* texto;
        std::optional<qint64> duas, quatro;
    };
    const Caso casos[] = {
        {"1.234,56", 123456, 12345600},
        {"1234.56", 123456, 12345600},
        {"5.50", 550, 55000},
        {"abc", std::nullopt, std::nullopt},
        {"1e3", std::nullopt, std::nullopt},
        {DezoitoNoves, std::nullopt, std::nullopt},
        {"-0", 0, 0},
        {"  12,5  ", 1250, 125000},
        // A point before three digits: thousands in a box of two decimals, two readings in one
        // of four.
        {"1.234", 123400, std::nullopt},
        {"1.234.567", 123456700, 12345670000},
        {"0.500", std::nullopt, 5000},
        {"1.2345", std::nullopt, 12345},
        {"1,234.56", std::nullopt, std::nullopt},
        {"1.234.56", std::nullopt, std::nullopt},
        {"1234", 123400, 12340000},
        {"-1.234,50", -123450, -12345000},
        {"9.999.999.999.999,99", MaiorValorCentavos, MaiorValorCentavos * 100},
        {"000.001,00", 100, 10000},
        {"10.000.000.000.000,00", std::nullopt, std::nullopt},
        {"1.000,00,5", std::nullopt, std::nullopt},
        {"1,005", std::nullopt, 10050},
        {"1.0000,00", std::nullopt, std::nullopt},
        {"1,", 100, 10000},
        {",5", 50, 5000},
        {",", std::nullopt, std::nullopt},
        // A lone sign is 0 in every box, as an empty one.
        {"-", 0, 0},
        {" - ", 0, 0},
        {"-,", std::nullopt, std::nullopt},
        {"--1", std::nullopt, std::nullopt},
        {"12,5%", std::nullopt, std::nullopt},
        {"inf", std::nullopt, std::nullopt},
        {"", std::nullopt, std::nullopt},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.texto);
        EXPECT_EQ(LeValorDigitado(QString::fromUtf8(c.texto)), c.duas);
        EXPECT_EQ(LeValorDigitado(QString::fromUtf8(c.texto), 4), c.quatro);
    }
    EXPECT_EQ(TextoValorCentavos(MaiorValorCentavos), QStringLiteral("9.999.999.999.999,99"));
    EXPECT_EQ(TextoValorCentavos(-5), QStringLiteral("-0,05"));
    EXPECT_EQ(TextoValorCentavos(15000, 4), QStringLiteral("1,5000"));
    EXPECT_EQ(TextoValorCentavos(0), QStringLiteral("0,00"));
    EXPECT_EQ(TextoValorCentavos(99999), QStringLiteral("999,99"));
    EXPECT_EQ(TextoValorCentavos(-100000), QStringLiteral("-1.000,00"));
    EXPECT_EQ(TextoValorCentavos(123456789, 6), QStringLiteral("123,456789"));
    EXPECT_EQ(TextoValorCentavos(7, 9), QStringLiteral("0,000007"));
    EXPECT_EQ(TextoValorCentavos(std::numeric_limits<qint64>::min()),
              QStringLiteral("-92.233.720.368.547.758,08"));
}

// The typed counts: whole numbers within their range, never 0 for a number too large.
TEST(NumeroDigitado, ContagensNaFaixa)
{
    const std::pair<const char*, std::optional<qint64>> casos[] = {
        {"12", 12},
        {" 1.500 ", 1500},
        {"2147483647", 2147483647},
        {"2147483648", std::nullopt},
        {DezoitoNoves, std::nullopt},
        {"99999999999999999999999", std::nullopt},
        {"-1", std::nullopt},
        {"-", 0},
        {"1,5", std::nullopt},
        {"abc", std::nullopt},
        {"", std::nullopt},
    };
    for (const auto& [texto, esperado] : casos)
        EXPECT_EQ(LeContagemDigitada(QString::fromLatin1(texto), 0, 2147483647), esperado) << texto;
}

// Each way to cents with its rounding: doubles by their decimal of 15 digits, half away from
// zero and never wrapped; finer units to the even cent; texts of a layout half away from zero.
TEST(Dinheiro, CadaArredondamentoPeloSeuNome)
{
    EXPECT_EQ(CentavosDoValor(1.005), 101);
    EXPECT_EQ(CentavosDoValor(-10.125), -1013);
    EXPECT_EQ(CentavosDoValor(0.1 + 0.2), 30);
    EXPECT_EQ(CentavosDoValor(1e18), MaiorValorCentavos + 1);
    EXPECT_EQ(CentavosDoValor(-1e300), -(MaiorValorCentavos + 1));
    EXPECT_EQ(CentavosDoValor(std::numeric_limits<double>::quiet_NaN()), MaiorValorCentavos + 1);
    EXPECT_EQ(CentavosDasUnidades(15000, 10000), 2); // 1,5 cent to the even 2
    EXPECT_EQ(CentavosDasUnidades(25000, 10000), 2); // 2,5 cents to the even 2
    EXPECT_EQ(CentavosDasUnidades(-25001, 10000), -3);
    EXPECT_EQ(CentavosDasUnidades(-15000, 10000), -2);
    EXPECT_EQ(CentavosDoTexto(u"333.335"), 33334);
    EXPECT_EQ(CentavosDoTexto(u"-0.5"), -50);
    EXPECT_EQ(CentavosDoTexto(u"12,5"), std::nullopt);
    for (const char16_t* forma : {u"", u"-", u"+", u"+-5", u"1..2", u"1.2.3", u"5.1.", u"1e5"})
        EXPECT_EQ(CentavosDoTexto(forma), std::nullopt) << QString::fromUtf16(forma).toStdString();
    EXPECT_EQ(CentavosDoTexto(u"123456789012345.999"), 12345678901234600);
    EXPECT_EQ(CentavosDoTexto(u"1234567890123456"), std::nullopt);
    EXPECT_EQ(CentavosDoValor(9999999999999.99), 999999999999999);
    EXPECT_EQ(CentavosDoValor(-0.0), 0);
    EXPECT_EQ(CentavosDoProduto(2.5, 0.41), 103);
    EXPECT_EQ(CentavosRepartidos(100, {1, 1, 1}, {}), (std::vector<qint64>{34, 33, 33}));
}

} // namespace
