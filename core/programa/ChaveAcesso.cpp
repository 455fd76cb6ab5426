#include "ChaveAcesso.h"

bool ChaveAcessoValida(const QString& chave)
{
    if (chave.size() != 44)
        return false;
    for (const QChar c : chave)
        if (!c.isDigit() || c.unicode() > '9')
            return false;
    int soma = 0, peso = 2;
    for (int i = 42; i >= 0; --i) {
        soma += (chave[i].unicode() - '0') * peso;
        peso = peso == 9 ? 2 : peso + 1;
    }
    const int resto = soma % 11;
    const int digito = resto < 2 ? 0 : 11 - resto;
    return digito == chave[43].unicode() - '0';
}

QString ModeloDaChave(const QString& chave)
{
    return chave.mid(20, 2);
}
