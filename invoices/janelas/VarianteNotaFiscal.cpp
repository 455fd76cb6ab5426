/*
 * Builds the table of window variants once and looks a row up by window name and program. Row
 * order is part of the rule: the first row that fits wins, so the row bound to one program stands
 * before the general row of the same window name. Callers get a reference into a static table that
 * stays valid until the program ends.
 */
#include "VarianteNotaFiscal.h"

#include <array>

using namespace Qt::StringLiterals;

namespace {

// The presumed-profit programs' invoice form, Tervano's as its differences, and the update twin.
std::array<VarianteNotaFiscal, 3> MontaVariantes()
{
    VarianteNotaFiscal lucroPresumido;
    lucroPresumido.janela = u"frmLanNF"_s;
    lucroPresumido.botaoSalvar = u"Registrar"_s;
    lucroPresumido.partilhaEncargos = true;
    lucroPresumido.marcaAlteracao = true;
    lucroPresumido.totaisPisCofins = true;
    lucroPresumido.cifFob = true;
    lucroPresumido.descontoDoItem = true;
    lucroPresumido.exigeEspecie = true;
    lucroPresumido.baseSaida = u"1"_s;
    lucroPresumido.especieInicial = u"1"_s;
    lucroPresumido.lp = true;

    // A copy, so what is set on lucroPresumido above this line passes to this row, and a flag
    // added to it further down would not.
    VarianteNotaFiscal tervano = lucroPresumido;
    tervano.programa = Programa::Tervano;
    tervano.encargosPorQuantidade = true;
    tervano.cifFobAoCarregar = true;
    tervano.exigeEspecie = false;
    tervano.baseSaida = u"3"_s;
    tervano.barraPrincipal = false;
    tervano.especieInicial = u"01"_s;
    tervano.especieNaBusca = false;
    tervano.ss = true;
    tervano.lp = false;

    VarianteNotaFiscal atualiza;
    atualiza.janela = u"frmLanNFAtualiza"_s;
    atualiza.botaoSalvar = u"Atualizar"_s;
    atualiza.valorMercadorias = true;
    atualiza.exigeEspecie = true;
    atualiza.baseSaida = u"1"_s;
    atualiza.compensacoes = true;
    atualiza.basesDaDirecao = false;
    atualiza.itensSimples = true;
    atualiza.tributosSimples = true;
    atualiza.focoNoCodigo = true;
    atualiza.colunasDosEncargos = false;
    atualiza.especieInicial = u"1"_s;
    atualiza.lp = true;
    return {tervano, lucroPresumido, atualiza};
}

const std::array<VarianteNotaFiscal, 3>& Variantes()
{
    static const std::array<VarianteNotaFiscal, 3> v = MontaVariantes();
    return v;
}

} // namespace

const VarianteNotaFiscal& VarianteDe(const QString& janela, Programa programa)
{
    for (const VarianteNotaFiscal& v : Variantes())
        if (v.janela == janela && (!v.programa || *v.programa == programa))
            return v;
    // An unknown name ends here in any program, even though this row names a program of its own.
    return Variantes().front();
}
