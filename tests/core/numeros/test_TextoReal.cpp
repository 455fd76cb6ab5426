#include "core/numeros/TextoReal.h"

#include <gtest/gtest.h>
#include <charconv>
#include <string>

namespace {

// A real's text for the engines' rows: a value of four decimals or fewer below 10^11 from its
// ten-thousandths, without trailing zeros; zero as "0" and -0 as its own; any other as to_chars
// writes it. Each text reads back as the same double.
TEST(TextoReal, CurtoEExato)
{
    const struct {
        double valor;
        const char* texto;
    } casos[] = {
        {0.0, "0"},
        {-0.0, "-0"},
        {5, "5"},
        {18, "18"},
        {99, "99"},
        {100, "100"},
        {12345, "12345"},
        {-7.6, "-7.6"},
        {0.5, "0.5"},
        {0.05, "0.05"},
        {0.001, "0.001"},
        {0.0001, "0.0001"},
        {-0.0005, "-0.0005"},
        {1.65, "1.65"},
        {10.5, "10.5"},
        {12345.6789, "12345.6789"},
        {99999999999.9999, "99999999999.9999"},
        {1e10, "10000000000"},
        {1e11, "1e+11"},
        {0.1 + 0.2, "0.30000000000000004"},
        {1e-5, "1e-05"},
        {2.5e-300, "2.5e-300"},
    };
    for (const auto& c : casos) {
        char texto[32];
        char* fim = EscreveReal(texto, c.valor);
        EXPECT_EQ(std::string(texto, fim), c.texto) << c.valor;
        double lido = 1;
        std::from_chars(texto, fim, lido);
        EXPECT_EQ(lido, c.valor) << c.texto;
    }
}

} // namespace
