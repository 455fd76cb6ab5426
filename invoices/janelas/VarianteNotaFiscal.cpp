#include "janelas/VarianteNotaFiscal.h"

#include <array>

using namespace Qt::StringLiterals;

namespace {

const std::array<VarianteNotaFiscal, 2>& Variantes()
{
    static const std::array<VarianteNotaFiscal, 2> v{{
        {u"frmLanNF"_s, u"Registrar"_s, true, true, true, true, false, true, false, true},
        {u"frmLanNFAtualiza"_s, u"Atualizar"_s, false, false, false, false, true, false, false,
         true},
    }};
    return v;
}

} // namespace

const VarianteNotaFiscal& VarianteDe(const QString& janela)
{
    for (const VarianteNotaFiscal& v : Variantes())
        if (v.janela == janela)
            return v;
    return Variantes().front();
}
