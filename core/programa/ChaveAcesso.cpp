#include "ChaveAcesso.h"

#include <array>

bool ChaveAcessoValida(const QString& chave)
{
    const int digito = DigitoDaChave(chave);
    return digito >= 0 && digito == chave[43].unicode() - '0';
}

namespace {

// The weight of each of the first 43 digits: 2 to 9 from the right, over again.
constexpr std::array<unsigned, 43> PesosDaChave = [] {
    std::array<unsigned, 43> pesos{};
    for (int i = 0; i < 43; ++i)
        pesos[size_t(i)] = unsigned(2 + (42 - i) % 8);
    return pesos;
}();

} // namespace

int DigitoDaChave(const QString& chave)
{
    if (chave.size() != 44)
        return -1;
    const ushort* const c = chave.utf16();
    // One pass, no branch per character: a character outside '0'..'9' leaves a value above 9.
    bool digitos = unsigned(c[43]) - '0' <= 9;
    unsigned soma = 0;
    for (int i = 0; i < 43; ++i) {
        const unsigned digito = unsigned(c[i]) - '0';
        digitos &= digito <= 9;
        soma += digito * PesosDaChave[size_t(i)];
    }
    if (!digitos)
        return -1;
    const int resto = int(soma % 11);
    return resto < 2 ? 0 : 11 - resto;
}

QString ModeloDaChave(const QString& chave)
{
    return chave.mid(20, 2);
}
