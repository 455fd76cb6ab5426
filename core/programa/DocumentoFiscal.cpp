#include "DocumentoFiscal.h"

#include "mod_Inicializacao.h"

bool DocumentoValido(const QString& texto, Documento tipo)
{
    QString digitos = QString(texto).remove(u'.').remove(u'/').remove(u'-');
    for (const QChar c : digitos)
        if (c < u'0' || c > u'9')
            return false;
    if (digitos.isEmpty() || digitos.count(digitos.front()) == digitos.size())
        return false;
    const bool cpf = digitos.size() == 11 && tipo != Documento::CNPJ;
    const bool cnpj = digitos.size() == 14 && tipo != Documento::CPF;
    return (cpf && ValidaCPF(digitos)) || (cnpj && ValidaCNPJ(digitos));
}
