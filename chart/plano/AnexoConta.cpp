#include "AnexoConta.h"

namespace {

TributosConta Federais(const char* anexo)
{
    TributosConta t;
    t.anexo = QString::fromLatin1(anexo);
    t.irpj = t.cssl = t.cofins = t.pis = true;
    return t;
}

} // namespace

TributosConta DefineAnexoTributosConta(int n3, int n4)
{
    TributosConta t;
    switch (n3) {
    case 3:
        if (n4 < 1 || n4 > 4)
            return {QStringLiteral("anexo3")};
        t = Federais("anexo3");
        t.inss = true;
        t.iss = n4 == 2 || n4 == 3;
        return t;
    case 4:
        t = Federais("anexo4");
        t.iss = n4 == 1 || n4 == 2;
        return t;
    case 5:
        if (n4 < 1 || n4 > 6)
            return {QStringLiteral("anexo5")};
        t = Federais("anexo5");
        t.iss = n4 == 1 || n4 == 2;
        t.icms = n4 == 5;
        return t;
    default:
        return t;
    }
}
