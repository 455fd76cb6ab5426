#pragma once

#include <QString>

// The nature of an account of the chart (0500's COD_NAT_CC) by its first two levels: "01"
// assets, "02" liabilities, "03" equity (2.4), "04" results (3, 4, 5, 7); empty for a class the
// layouts have no code for.
QString NaturezaContaSped(int n1, int n2);
