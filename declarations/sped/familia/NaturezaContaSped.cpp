/*
 * Chooses the code from the first level; the second matters only under 2.
 */
#include "NaturezaContaSped.h"

using namespace Qt::StringLiterals;

QString NaturezaContaSped(int n1, int n2)
{
    if (n1 == 1)
        return u"01"_s;
    if (n1 == 2)
        return n2 == 4 ? u"03"_s : u"02"_s;
    if (n1 == 3 || n1 == 4 || n1 == 5 || n1 == 7)
        return u"04"_s;
    return {};
}
