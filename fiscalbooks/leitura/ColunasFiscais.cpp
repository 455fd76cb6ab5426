#include "ColunasFiscais.h"

#include <algorithm>

using namespace Qt::StringLiterals;

ColunasFiscais ColunasDaLinha(const LinhaFiscal& l)
{
    ColunasFiscais c;
    // The base code, "1" to "3", or 0 for any other.
    const char16_t codigo = l.indicadorBase.size() == 1 ? l.indicadorBase.front().unicode() : 0;
    c.comValor = codigo == u'1' || codigo == u'2' || codigo == u'3';
    if (!c.comValor)
        return c;
    c.valor = l.valorContabil;
    if (codigo == u'2') {
        c.isentas = c.valor;
    } else if (codigo == u'3') {
        c.outras = c.valor;
    } else {
        c.tributada = true;
        // A base without a reduction is the base already in cents.
        c.base = l.baseLiquida == l.baseReais ? l.baseCalculo : CentavosDeReais(l.baseLiquida);
        c.imposto = l.valorTributo;
        c.isentas = l.reducao;
        c.outras = std::max<qint64>(0, c.valor - c.base - c.isentas -
                                           (l.tributo == u"IPI"_s ? c.imposto : 0));
    }
    return c;
}
