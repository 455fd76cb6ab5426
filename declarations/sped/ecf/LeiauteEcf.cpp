/*
 * Builds the register table of the yearly accounting and tax file: each register's name, its
 * fields in order and the block it belongs to. The local helpers make the fields, Registros
 * gathers them into one list, and LeiauteEcf hands that list to LeiauteSped under the name ECF.
 * BlocosEcf holds the block names, from which RegistrosQuadroSped derives further registers that
 * are appended to the table.
 */
#include "LeiauteEcf.h"

#include "declarations/sped/familia/FormasSped.h"
#include "declarations/sped/familia/LeiauteSped.h"

using namespace Qt::StringLiterals;

namespace {

using F = FormaSped;

Campo C(const QString& nome, F forma, int tamanho = 0)
{
    return CampoSped(nome, forma, tamanho);
}

// A code too long for its field fails the file instead of being cut, since a shortened code would
// be a different code: at size 2, a value of three characters is refused.
Campo Codigo(const QString& nome, int tamanho = 0)
{
    return CampoTexto(nome, tamanho, CorteCampo::Falha);
}

// Works on its own copy of the field, so the obligation is lifted for that one use only, as for
// DT_FIM_SOC in Y600.
Campo Opcional(Campo c)
{
    c.obrigatorio = false;
    return c;
}

// Numbers in their shortest form ("1234,5", "0").
Campo Curto(const QString& nome)
{
    return CampoNumeroCurto(nome, 6);
}

// Numbers the names from 1 to quantos inclusive: the prefix IND_ with 30 gives IND_1 to IND_30,
// each a code of one character.
QList<Campo> Varios(const QString& prefixo, int quantos)
{
    QList<Campo> campos;
    for (int i = 1; i <= quantos; ++i)
        campos << Codigo(prefixo + QString::number(i), 1);
    return campos;
}

QList<Registro> Registros()
{
    const QString b0 = u"0"_s, bJ = u"J"_s, bK = u"K"_s, bP = u"P"_s, bY = u"Y"_s;
    // Register 0020 has 32 fields: these two come first, then the 30 that Varios makes. The list
    // keeps that order, so a new field must go in at its own place.
    QList<Campo> c0020{Codigo(u"IND_ALIQ_CSLL"_s, 1), Codigo(u"IND_QTE_SCP"_s, 3)};
    c0020 << Varios(u"IND_"_s, 30);
    QList<Campo> y672;
    // These text fields differ by number only; i runs from 1 to 19 so that it gives the names
    // CAMPO_1 to CAMPO_19.
    for (int i = 1; i <= 19; ++i)
        y672 << C(u"CAMPO_%1"_s.arg(i), F::S);
    QList<Registro> r = {
        {u"0000"_s,
         {Codigo(u"NOME_ESC"_s, 4), Codigo(u"COD_VER"_s, 4), CampoDigitos(u"CNPJ"_s, 14),
          C(u"NOME"_s, F::S), Codigo(u"IND_SIT_INI_PER"_s, 1), Codigo(u"SIT_ESPECIAL"_s, 1),
          C(u"PAT_REMAN_CIS"_s, F::S), C(u"DT_SIT_ESP"_s, F::S), C(u"DT_INI"_s, F::D),
          C(u"DT_FIN"_s, F::D), Codigo(u"RETIFICADORA"_s, 1), CampoDigitos(u"NUM_REC"_s, 41),
          Codigo(u"TIP_ECF"_s, 1), Codigo(u"COD_SCP"_s, 14)},
         b0},
        {u"0010"_s,
         {C(u"HASH_ECF_ANTERIOR"_s, F::S), Codigo(u"OPT_REFIS"_s, 1), Codigo(u"OPT_PAES"_s, 1),
          Codigo(u"FORMA_TRIB"_s, 1), Codigo(u"FORMA_APUR"_s, 1), Codigo(u"COD_QUALIF_PJ"_s, 2),
          Codigo(u"FORMA_TRIB_PER"_s, 4), C(u"MES_BAL_RED"_s, F::S), Codigo(u"TIP_ESC_PRE"_s, 1),
          C(u"TIP_ENT"_s, F::S), C(u"FORMA_APUR_I"_s, F::S), C(u"APUR_CSLL"_s, F::S),
          Codigo(u"IND_REC_RECEITA"_s, 1)},
         b0},
        {u"0020"_s, c0020, b0},
        {u"0030"_s,
         {C(u"COD_NAT"_s, F::S), C(u"CNAE_FISCAL"_s, F::S), C(u"END"_s, F::S), C(u"NUM"_s, F::S),
          C(u"COMPL"_s, F::S), C(u"BAIRRO"_s, F::S), C(u"UF"_s, F::S), C(u"COD_MUN"_s, F::S),
          C(u"CEP"_s, F::S), C(u"NUM_TEL"_s, F::S), C(u"EMAIL"_s, F::S)},
         b0},
        {u"0930"_s,
         {C(u"IDENT_NOM"_s, F::S), CampoDigitos(u"IDENT_CPF_CNPJ"_s, 14),
          Codigo(u"IDENT_QUALIF"_s, 3), C(u"IND_CRC"_s, F::S), C(u"EMAIL"_s, F::S),
          C(u"FONE"_s, F::S)},
         b0},
        {u"J050"_s,
         {C(u"DT_ALT"_s, F::D), Codigo(u"COD_NAT"_s, 2), Codigo(u"IND_CTA"_s, 1),
          CampoNumeroCurto(u"NIVEL"_s, 0), Codigo(u"COD_CTA"_s), Codigo(u"COD_CTA_SUP"_s),
          C(u"CTA"_s, F::S, 60)},
         bJ},
        {u"J051"_s, {Codigo(u"COD_CCUS"_s), Codigo(u"COD_CTA_REF"_s)}, bJ},
        {u"K030"_s, {C(u"DT_INI"_s, F::D), C(u"DT_FIN"_s, F::D), Codigo(u"PER_APUR"_s, 3)}, bK},
        {u"P030"_s, {C(u"DT_INI"_s, F::D), C(u"DT_FIN"_s, F::D), Codigo(u"PER_APUR"_s, 3)}, bP},
        {u"P200"_s, {Codigo(u"CODIGO"_s, 1), C(u"DESCRICAO"_s, F::S), C(u"VALOR"_s, F::D2)}, bP},
        {u"P300"_s, {Codigo(u"CODIGO"_s, 1), C(u"DESCRICAO"_s, F::S), C(u"VALOR"_s, F::D2)}, bP},
        {u"P400"_s, {Codigo(u"CODIGO"_s, 1), C(u"DESCRICAO"_s, F::S), C(u"VALOR"_s, F::D2)}, bP},
        {u"P500"_s, {Codigo(u"CODIGO"_s, 1), C(u"DESCRICAO"_s, F::S), C(u"VALOR"_s, F::D2)}, bP},
        {u"Y600"_s,
         {C(u"DT_ALT_SOC"_s, F::D), Opcional(C(u"DT_FIM_SOC"_s, F::D)), Codigo(u"PAIS"_s, 3),
          Codigo(u"IND_QUALIF_SOCIO"_s, 2), CampoDigitos(u"CPF_CNPJ"_s, 14), C(u"NOM_EMP"_s, F::S),
          Codigo(u"QUALIF"_s, 2), Curto(u"PERC_CAP_TOT"_s), Curto(u"PERC_CAP_VOT"_s),
          C(u"CPF_REP_LEG"_s, F::S), C(u"QUALIF_REP_LEG"_s, F::S), Curto(u"VL_REM_TRAB"_s),
          Curto(u"VL_LUC_DIV"_s), Curto(u"VL_JUR_CAP"_s), Curto(u"VL_DEM_REND"_s),
          Curto(u"VL_IR_RET"_s)},
         bY},
        {u"Y611"_s,
         {Codigo(u"PAIS"_s, 3), Codigo(u"IND_PF_PJ"_s, 2), CampoDigitos(u"CPF_CNPJ"_s, 14),
          C(u"NOM_EMP"_s, F::S), Codigo(u"QUALIF"_s, 2), Curto(u"VL_REM_TRAB"_s),
          Curto(u"VL_LUC_DIV"_s), Curto(u"VL_JUR_CAP"_s), Curto(u"VL_DEM_REND"_s),
          Curto(u"VL_IR_RET"_s)},
         bY},
        {u"Y672"_s, y672, bY},
    };
    // Taking the blocks from BlocosEcf means that a block added to that list reaches this call
    // without a second change here.
    r << RegistrosQuadroSped(BlocosEcf());
    return r;
}

} // namespace

const QStringList& BlocosEcf()
{
    // The static list is built on the first call and lives to the end of the program, which is why
    // a reference to it can be returned.
    static const QStringList blocos{u"0"_s, u"C"_s, u"E"_s, u"J"_s, u"K"_s, u"L"_s, u"M"_s, u"N"_s,
                                    u"P"_s, u"Q"_s, u"T"_s, u"U"_s, u"V"_s, u"W"_s, u"X"_s, u"Y"_s};
    return blocos;
}

// Each call builds the whole register list anew; a caller that needs the layout repeatedly can
// keep the one it received.
Leiaute LeiauteEcf()
{
    return LeiauteSped(u"ECF"_s, Registros(), {});
}
