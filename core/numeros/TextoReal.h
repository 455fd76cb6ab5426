#pragma once

#include <cmath>

// EscreveReal of any value but 0 (which -0 is not).
char* EscreveRealNaoNulo(char* p, double v);

// A real's shortest text at `p` (room for 32): a value of at most four decimals below 10^11 (an
// amount, a rate, a quantity: most of what the rows hold) from its whole ten-thousandths, which
// names the same double (a decimal of at most 15 significant digits reads back as the one double
// nearest it, and the value is that double); any other through to_chars. Returns the end.
inline char* EscreveReal(char* p, double v)
{
    // Zero, which most of a tax row's amounts are, as to_chars writes it ("-0" stays its own).
    if (v == 0 && !std::signbit(v)) {
        *p = '0';
        return p + 1;
    }
    return EscreveRealNaoNulo(p, v);
}
