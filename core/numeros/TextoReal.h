#pragma once

// A real's shortest text at `p` (room for 32): a value of at most four decimals below 10^11 (an
// amount, a rate, a quantity: most of what the rows hold) from its whole ten-thousandths, which
// names the same double (a decimal of at most 15 significant digits reads back as the one double
// nearest it, and the value is that double); any other through to_chars. Returns the end.
char* EscreveReal(char* p, double v);
