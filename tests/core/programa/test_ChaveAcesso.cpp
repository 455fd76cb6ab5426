#include "core/programa/ChaveAcesso.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// The check digit of a key of 44 digits (modulo 11, weights 2 to 9 from the right, a remainder
// below 2 giving 0), and -1 for any text that is no such key.
TEST(ChaveAcesso, DigitoSoDeQuarentaEQuatroDigitos)
{
    const QString chave = u"35240112345678000199550010000001231000001236"_s;
    EXPECT_EQ(DigitoDaChave(chave), 6);
    EXPECT_TRUE(ChaveAcessoValida(chave));
    EXPECT_FALSE(ChaveAcessoValida(QString(chave).replace(43, 1, u'7')));
    EXPECT_EQ(DigitoDaChave(QString(43, u'1') + u'0'), 2);
    EXPECT_EQ(DigitoDaChave(QString(44, u'0')), 0);
    EXPECT_EQ(DigitoDaChave(chave.left(43)), -1);
    EXPECT_EQ(DigitoDaChave(chave + u'1'), -1);
    // A non-digit anywhere, the check digit's place too, and a digit of another script.
    for (const qsizetype lugar : {0, 20, 42, 43})
        for (const char16_t letra : {u'/', u':', u'a', u'\u0660', char16_t(u'0' + 256)})
            EXPECT_EQ(DigitoDaChave(QString(chave).replace(lugar, 1, QChar(letra))), -1)
                << lugar << " " << int(letra);
}

} // namespace
