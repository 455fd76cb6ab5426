/*
 * Holds what sets the three presumed-profit computations apart as plain data: each function fills
 * a DefinicaoApuracao with the tax, window name, captions and complementary amount boxes.
 * JanelaApuracao's constructor turns the boxes into labelled fields in the order given here, and
 * valores() later reads them back in that same order. The position of a box is therefore its
 * meaning to the calculation, while its caption only informs the user.
 */
#include "JanelaApuracao.h"

using namespace Qt::StringLiterals;

DefinicaoApuracao DefinicaoIRPJ()
{
    DefinicaoApuracao d;
    d.tributo = DefinicaoApuracao::Tributo::IRPJ;
    d.nome = u"frmCalcLucPreDIR"_s;
    d.rodape = u"Brevant - Apuração do Imposto de Renda"_s;
    d.subtitulo = u"Apuração do Imposto de Renda sobre o Lucro Presumido"_s;
    // Fourteen boxes, copied by position into a ValoresIRPJ. Adding, removing or moving one here
    // means changing that type and the calculation with it. The "(-)" is caption text only: the
    // window hands the amount over without applying it.
    d.caixas = {
        {u"txtVlrCompA"_s, u"Realização de Valores cuja tributação tenha sido diferida: "_s},
        {u"txtVlrCompB"_s, u"Ajustes Decorrentes de Métodos - Preços de Transferências: "_s},
        {u"txtVlrCompC"_s, u"(-)Excedente de Variação Cambial: "_s},
        {u"txtVlrCompD"_s, u"(-)Variações Cambiais Ativas: "_s},
        {u"txtVlrCompE"_s, u"(-)Resultados Não Tributáveis de Sociedades Cooperativas: "_s},
        {u"txtVlrCompF"_s, u"(-)Divulgação Eleitoral e Partidária Gratuita: "_s},
        {u"txtVlrCompG"_s,
         u"Diferença de IR Devida pela Mudança de Coeficiente s/ Receita Bruta: "_s},
        {u"txtVlrCompH"_s, u"(-)Imp. de Renda Retido na Fonte: "_s},
        {u"txtVlrCompI"_s, u"(-)Imp. Pago no Ext. s/ Lucros, Rend. e Ganhos de Capital: "_s},
        {u"txtVlrCompJ"_s, u"(-)I.R. Retido na Fonte por Órgãos, Aut. e Fund. Fed.: "_s},
        {u"txtVlrCompL"_s, u"(-)I.R. Retido na Fonte p/ Demais Ent. da Adm. Púb. Fed.: "_s},
        {u"txtVlrCompM"_s, u"(-)Imp. Pago Incidente s/ Ganhos no Mercado de Renda Variável: "_s},
        {u"txtVlrCompN"_s, u"Imposto de Renda Postergado de Períodos de Apuração Anteriores: "_s},
        {u"txtVlrCompO"_s, u"Imposto de Renda a Pagar de SCP: "_s},
    };
    return d;
}

// The caller decides through codigoBarras whether the window gets the button that opens the online
// calculator; the help button is present either way.
DefinicaoApuracao DefinicaoCSLL(bool codigoBarras)
{
    DefinicaoApuracao d;
    d.tributo = DefinicaoApuracao::Tributo::CSLL;
    d.nome = u"frmCalcLucPreCS"_s;
    d.rodape = u"Brevant - Cálculo da Contribuição Social"_s;
    d.subtitulo = u"Cálculo da Contribuição Social sobre o Lucro Presumido"_s;
    d.codigoBarras = codigoBarras;
    d.manual = true;
    // Fifteen boxes, copied by position into a ValoresCSLL. The trailing true sets novoGrupo,
    // which leaves a small gap above that box and has no part in the calculation.
    d.caixas = {
        {u"txtVlrCompA"_s, u"Realização de Valores cuja tributação tenha sido diferida: "_s},
        {u"txtVlrCompB"_s, u"Ajustes Decorrentes de Métodos - Preços de Transferências: "_s},
        {u"txtVlrCompC"_s, u"(-)Excedente de Variação Cambial: "_s, true},
        {u"txtVlrCompD"_s, u"(-)Variações Cambiais Ativas: "_s},
        {u"txtVlrCompE"_s, u"(-)Resultados Não Tributáveis de Sociedades Cooperativas: "_s},
        {u"txtVlrCompF"_s, u"Adição de Créd. de CSLL s/ Depreciação Utilizados no Regime de LR: "_s,
         true},
        {u"txtVlrCompG"_s, u"(-)Bônus de Adimplência Fiscal: "_s, true},
        {u"txtVlrCompH"_s, u"(-)Isenção sobre o Lucro Relativo do Prouni: "_s},
        {u"txtVlrCompI"_s, u"(-)Imp. Pago no Ext. s/ Lucros, Rend. e Ganhos de Capital: "_s},
        {u"txtVlrCompJ"_s, u"(-)C.S. Retida na Fonte por Órgãos, Aut. e Fund. Fed.: "_s},
        {u"txtVlrCompL"_s, u"(-)C.S. Retida na Fonte p/ Demais Ent. da Adm. Púb. Fed.: "_s},
        {u"txtVlrCompM"_s, u"(-)C.S. Retida na Fonte p/ Pessoa Jur. de Dir. Priv.: "_s},
        {u"txtVlrCompN"_s,
         u"(-)C.S. Retida na Fonte p/ Órg., Aut. e Fund. dos Est., D.F. e Mun.:"_s},
        {u"txtVlrCompO"_s, u"Contribuição Social Postergada de Períodos de Apuração Anteriores: "_s,
         true},
        {u"txtVlrCompP"_s, u"Contribuição Social a Pagar de SCP: "_s},
    };
    return d;
}

DefinicaoApuracao DefinicaoPisCofins()
{
    DefinicaoApuracao d;
    d.tributo = DefinicaoApuracao::Tributo::PisCofins;
    d.nome = u"frmCalcLucPrePISCOFINS"_s;
    d.rodape = u"Brevant - PIS/COFINS"_s;
    d.subtitulo = u"Cálculo de PIS e COFINS sobre o Lucro Presumido"_s;
    d.manual = true;
    // Recalcular() adds up places 0 to 3 as PIS and 4 to 7 as COFINS, so the two groups must keep
    // four boxes each, in this order. The constructor also looks for txtPISVlrCompJ and
    // txtCOFINSVlrCompJ by name to put a heading above each group.
    d.caixas = {
        {u"txtPISVlrCompJ"_s, u"PIS Retido na Fonte por Órgãos, Aut. e Fund. Fed.: "_s},
        {u"txtPISVlrCompL"_s, u"PIS Retido na Fonte p/ Demais Ent. da Adm. Púb. Fed.: "_s},
        {u"txtPISVlrCompM"_s, u"PIS Retido na Fonte p/ Pessoa Jur. de Dir. Priv.: "_s},
        {u"txtPISVlrCompN"_s, u"PIS Ret. Fonte p/ Órg., Aut. e Fund. dos Est., D.F. e Mun.:"_s},
        {u"txtCOFINSVlrCompJ"_s, u"COFINS Ret. Fonte por Órgãos, Aut. e Fund. Fed.: "_s, true},
        {u"txtCOFINSPISVlrCompL"_s, u"COFINS Ret. Fonte p/ Demais Ent. da Adm. Púb. Fed.: "_s},
        {u"txtCOFINSVlrCompM"_s, u"COFINS Ret. Fonte p/ Pessoa Jur. de Dir. Priv.: "_s},
        {u"txtCOFINSVlrCompN"_s,
         u"COFINS Ret. Fonte p/ Órg., Aut. e Fund. dos Est., D.F. e Mun.:"_s},
    };
    return d;
}
