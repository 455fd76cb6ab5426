#include "ChaveAcesso.h"

bool ChaveAcessoValida(const QString& chave)
{
    const int digito = DigitoDaChave(chave);
    return digito >= 0 && digito == chave[43].unicode() - '0';
}

int DigitoDaChave(const QString& chave)
{
    if (chave.size() != 44)
        return -1;
    for (const QChar c : chave)
        if (c.unicode() < '0' || c.unicode() > '9')
            return -1;
    int soma = 0, peso = 2;
    for (int i = 42; i >= 0; --i) {
        soma += (chave[i].unicode() - '0') * peso;
        peso = peso == 9 ? 2 : peso + 1;
    }
    const int resto = soma % 11;
    return resto < 2 ? 0 : 11 - resto;
}

QString ModeloDaChave(const QString& chave)
{
    return chave.mid(20, 2);
}
