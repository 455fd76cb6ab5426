#include "ChaveAcesso.h"

#include <array>

bool ChaveAcessoValida(const QString& chave)
{
    const int digito = DigitoDaChave(chave);
    return digito >= 0 && digito == chave[43].unicode() - '0';
}

namespace {

// The weight of each of the first 43 digits: 2 to 9 from the right, over again; the check digit
// itself weighs nothing.
constexpr std::array<quint16, 44> PesosDaChave = [] {
    std::array<quint16, 44> pesos{};
    for (int i = 0; i < 43; ++i)
        pesos[size_t(i)] = quint16(2 + (42 - i) % 8);
    return pesos;
}();

} // namespace

int DigitoDaChave(const QString& chave)
{
    if (chave.size() != 44)
        return -1;
    const ushort* const c = chave.utf16();
    // One pass in 16 bits, no branch per character (the products add up to at most 43 x 81): a
    // character outside '0'..'9' sets the top bit of its difference to '0' or of 9 less that.
    quint16 fora = 0, soma = 0;
    for (int i = 0; i < 44; ++i) {
        const quint16 digito = quint16(c[i] - u'0');
        fora |= digito | quint16(9 - digito);
        soma += quint16(digito * PesosDaChave[size_t(i)]);
    }
    if (fora & 0x8000)
        return -1;
    const int resto = int(soma % 11);
    return resto < 2 ? 0 : 11 - resto;
}

QString ModeloDaChave(const QString& chave)
{
    return chave.mid(20, 2);
}
