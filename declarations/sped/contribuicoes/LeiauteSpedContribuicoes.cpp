/*
 * Holds the field table of the EFD PIS/COFINS registers and makes from it the layout for a period.
 * Registros lists the registers by block, adds those of the SPED frame and limits the free texts;
 * LeiauteSpedContribuicoes keeps the fields of the period's year, names the code tables and adds
 * this file's own checks to the closing ones. The order of the fields is the order of the values
 * on a line: lines are built as plain lists of values, so a field moved or inserted here must be
 * matched where its register's values are put together.
 */
#include "LeiauteSpedContribuicoes.h"

#include "ConfereSpedContribuicoes.h"
#include "declarations/sped/familia/CamposTabelaSped.h"
#include "declarations/sped/familia/FormasSped.h"
#include "declarations/sped/familia/LeiauteSped.h"

using namespace Qt::StringLiterals;

namespace {

using namespace CamposTabelaSped;

// Given to a text field whose entry states no size; a stated size, such as the 100 of NOME, is
// kept.
constexpr int TextoLivreMaximo = 255;

// An amount: rounded at two decimals, in its short form.
Campo V(const char* nome)
{
    // The form carries the rounding, so no size or decimals are passed here, unlike in Aliquota.
    return C(nome, F::RSF);
}

// A rate in percent, up to four decimals ("0,65", "3").
Campo Aliquota(const char* nome)
{
    // The 0 states no size and the 4 is the number of decimals. Quantities pass other decimals in
    // the same place: 5 for QTD of C170, 3 for the QUANT_BC fields.
    return C(nome, F::SF, 0, 4);
}

// M210 and M610: the contribution of the period by its code; from 2019 with the adjustments of
// the base.
QList<Campo> Contribuicao(const char* aliquota)
{
    // Only the name of the rate differs between the two registers, so it is the one parameter. The
    // line has 12 fields before 2019 and 15 from then on, which moves everything after VL_BC_CONT:
    // the rate is the fourth field for a period ending in December 2018 and the seventh for one
    // ending in January 2019.
    return {Codigo("COD_CONT", 2),
            V("VL_REC_BRT"),
            V("VL_BC_CONT"),
            NasVersoes(V("VL_AJUS_ACRES_BC"), 2019),
            NasVersoes(V("VL_AJUS_REDUC_BC"), 2019),
            NasVersoes(V("VL_BC_CONT_AJUS"), 2019),
            Aliquota(aliquota),
            C("QUANT_BC", F::SF, 0, 3),
            Aliquota("ALIQ_QUANT"),
            V("VL_CONT_APUR"),
            V("VL_AJUS_ACRES"),
            V("VL_AJUS_REDUC"),
            V("VL_CONT_DIFER"),
            V("VL_CONT_DIFER_ANT"),
            V("VL_CONT_PER")};
}

// M200 and M600: the totals of the period, non-cumulative fields first.
QList<Campo> Totais()
{
    // No name here tells PIS from COFINS, which lets both registers share the list. Seven
    // non-cumulative fields come first, then four cumulative ones, then the total of both, so the
    // cumulative contribution of the period is the eighth value of the line.
    return {V("VL_TOT_CONT_NC_PER"), V("VL_TOT_CRED_DESC"),    V("VL_TOT_CRED_DESC_ANT"),
            V("VL_TOT_CONT_NC_DEV"), V("VL_RET_NC"),           V("VL_OUT_DED_NC"),
            V("VL_CONT_NC_REC"),     V("VL_TOT_CONT_CUM_PER"), V("VL_RET_CUM"),
            V("VL_OUT_DED_CUM"),     V("VL_CONT_CUM_REC"),     V("VL_TOT_CONT_REC")};
}

// The names of the fields are more than labels: LeiauteSpedContribuicoes refers to COD_PART, UNID,
// UNID_INV and COD_ITEM as text, so renaming one of them here without changing it there breaks the
// link between a code and its table.
QList<Registro> Registros()
{
    const QString b0 = u"0"_s, bA = u"A"_s, bC = u"C"_s, bD = u"D"_s, bF = u"F"_s, bM = u"M"_s,
                  b1 = u"1"_s;
    // The same name can have another size in another register: NUM_DOC takes 128 characters in
    // A100 and 9 in C100, SER takes 20 and 3, NUM_ITEM takes 4 digits in A170 and 3 in C170. Sizes
    // are therefore set register by register and not by name. The PIS and COFINS registers that
    // come in pairs (C181 and C185, C381 and C385, D201 and D205, M205 and M605, M400 and M800,
    // M410 and M810) have the same fields in the same order, so a change to one of a pair normally
    // belongs in the other too.
    QList<Registro> r = {
        {u"0000"_s,
         {Codigo("COD_VER", 3), Codigo("TIPO_ESCRIT", 1), Codigo("IND_SIT_ESP", 1),
          Codigo("NUM_REC_ANTERIOR", 41), C("DT_INI", F::D), C("DT_FIN", F::D),
          C("NOME", F::T, 100), Digitos("CNPJ", 14, true), Codigo("UF", 2),
          Digitos("COD_MUN", 7, true), C("SUFRAMA", F::S, 9), Codigo("IND_NAT_PJ", 2),
          Codigo("IND_ATIV", 1)},
         b0},
        {u"0100"_s,
         {C("NOME", F::T, 100), Digitos("CPF", 11), C("CRC", F::CD, 15), Digitos("CNPJ", 14),
          Digitos("CEP", 8), C("END", F::T, 60), C("NUM", F::S, 10), C("COMPL", F::T, 60),
          C("BAIRRO", F::T, 60), C("FONE", F::S, 11), C("FAX", F::S, 11), C("EMAIL", F::T),
          Digitos("COD_MUN", 7)},
         b0},
        {u"0110"_s,
         {Codigo("COD_INC_TRIB", 1), Codigo("IND_APRO_CRED", 1), Codigo("COD_TIPO_CONT", 1),
          Codigo("IND_REG_CUM", 1)},
         b0},
        {u"0140"_s,
         {C("COD_EST", F::S, 60), C("NOME", F::T, 100), Digitos("CNPJ", 14, true), Codigo("UF", 2),
          C("IE", F::CD, 14), Digitos("COD_MUN", 7, true), C("IM", F::S), C("SUFRAMA", F::S, 9)},
         b0},
        {u"0150"_s,
         {Codigo("COD_PART", 60), C("NOME", F::T, 100), Codigo("COD_PAIS", 5), Digitos("CNPJ", 14),
          Digitos("CPF", 11), C("IE", F::CD, 14), Digitos("COD_MUN", 7), C("SUFRAMA", F::S, 9),
          C("END", F::T, 60), C("NUM", F::T, 10), C("COMPL", F::T, 60), C("BAIRRO", F::T, 60)},
         b0},
        {u"0190"_s, {Codigo("UNID", 6), C("DESCR", F::T)}, b0},
        {u"0200"_s,
         {Codigo("COD_ITEM", 60), C("DESCR_ITEM", F::T), C("COD_BARRA", F::S),
          C("COD_ANT_ITEM", F::S, 60), Codigo("UNID_INV", 6), Codigo("TIPO_ITEM", 2),
          Digitos("COD_NCM", 8), C("EX_IPI", F::S, 3), Digitos("COD_GEN", 2), C("COD_LST", F::S, 5),
          V("ALIQ_ICMS")},
         b0},
        {u"0450"_s, {Codigo("COD_INF", 6), C("TXT", F::S)}, b0},
        {u"0500"_s,
         {C("DT_ALT", F::D), Codigo("COD_NAT_CC", 2), Codigo("IND_CTA", 1), Digitos("NIVEL", 5),
          Codigo("COD_CTA", 60), C("NOME_CTA", F::S, 60), C("COD_CTA_REF", F::S, 60),
          Digitos("CNPJ_EST", 14)},
         b0},

        {u"A010"_s, {Digitos("CNPJ", 14, true)}, bA},
        {u"A100"_s,
         {Codigo("IND_OPER", 1),
          Codigo("IND_EMIT", 1),
          Codigo("COD_PART", 60),
          Codigo("COD_SIT", 2),
          C("SER", F::S, 20),
          C("SUB", F::S, 20),
          C("NUM_DOC", F::T, 128),
          C("CHV_NFSE", F::S, 60),
          DataOpcional("DT_DOC"),
          DataOpcional("DT_EXE_SERV"),
          V("VL_DOC"),
          Codigo("IND_PGTO", 1),
          V("VL_DESC"),
          V("VL_BC_PIS"),
          V("VL_PIS"),
          V("VL_BC_COFINS"),
          V("VL_COFINS"),
          V("VL_PIS_RET"),
          V("VL_COFINS_RET"),
          V("VL_ISS")},
         bA},
        {u"A170"_s,
         {Digitos("NUM_ITEM", 4, true), Codigo("COD_ITEM", 60), C("DESCR_COMPL", F::T),
          V("VL_ITEM"), V("VL_DESC"), Codigo("NAT_BC_CRED", 2), Codigo("IND_ORIG_CRED", 1),
          Codigo("CST_PIS", 2), V("VL_BC_PIS"), Aliquota("ALIQ_PIS"), V("VL_PIS"),
          Codigo("CST_COFINS", 2), V("VL_BC_COFINS"), Aliquota("ALIQ_COFINS"), V("VL_COFINS"),
          C("COD_CTA", F::S, 60), C("COD_CCUS", F::S, 60)},
         bA},

        {u"C010"_s, {Digitos("CNPJ", 14, true), Codigo("IND_ESCRI", 1)}, bC},
        {u"C100"_s,
         {Codigo("IND_OPER", 1),
          Codigo("IND_EMIT", 1),
          Codigo("COD_PART", 60),
          Codigo("COD_MOD", 2),
          Codigo("COD_SIT", 2),
          C("SER", F::T, 3),
          C("NUM_DOC", F::T, 9),
          Digitos("CHV_NFE", 44),
          DataOpcional("DT_DOC"),
          DataOpcional("DT_E_S"),
          V("VL_DOC"),
          Codigo("IND_PGTO", 1),
          V("VL_DESC"),
          V("VL_ABAT_NT"),
          V("VL_MERC"),
          Codigo("IND_FRT", 1),
          V("VL_FRT"),
          V("VL_SEG"),
          V("VL_OUT_DA"),
          V("VL_BC_ICMS"),
          V("VL_ICMS"),
          V("VL_BC_ICMS_ST"),
          V("VL_ICMS_ST"),
          V("VL_IPI"),
          V("VL_PIS"),
          V("VL_COFINS"),
          V("VL_PIS_ST"),
          V("VL_COFINS_ST")},
         bC},
        {u"C170"_s,
         {Digitos("NUM_ITEM", 3, true),
          Codigo("COD_ITEM", 60),
          C("DESCR_COMPL", F::T),
          C("QTD", F::SF, 0, 5),
          Codigo("UNID", 6),
          V("VL_ITEM"),
          V("VL_DESC"),
          Codigo("IND_MOV", 1),
          Codigo("CST_ICMS", 3),
          Digitos("CFOP", 4),
          C("COD_NAT", F::S, 6),
          V("VL_BC_ICMS"),
          Aliquota("ALIQ_ICMS"),
          V("VL_ICMS"),
          V("VL_BC_ICMS_ST"),
          Aliquota("ALIQ_ST"),
          V("VL_ICMS_ST"),
          Codigo("IND_APUR", 1),
          Codigo("CST_IPI", 2),
          C("COD_ENQ", F::S, 3),
          V("VL_BC_IPI"),
          Aliquota("ALIQ_IPI"),
          V("VL_IPI"),
          Codigo("CST_PIS", 2),
          V("VL_BC_PIS"),
          Aliquota("ALIQ_PIS"),
          C("QUANT_BC_PIS", F::SF, 0, 3),
          Aliquota("ALIQ_PIS_QUANT"),
          V("VL_PIS"),
          Codigo("CST_COFINS", 2),
          V("VL_BC_COFINS"),
          Aliquota("ALIQ_COFINS"),
          C("QUANT_BC_COFINS", F::SF, 0, 3),
          Aliquota("ALIQ_COFINS_QUANT"),
          V("VL_COFINS"),
          C("COD_CTA", F::S, 60)},
         bC},
        {u"C180"_s,
         {Codigo("COD_MOD", 2), C("DT_DOC_INI", F::D), C("DT_DOC_FIN", F::D),
          Codigo("COD_ITEM", 60), Digitos("COD_NCM", 8), C("EX_IPI", F::S, 3), V("VL_TOT_ITEM")},
         bC},
        {u"C181"_s,
         {Codigo("CST_PIS", 2), Digitos("CFOP", 4, true), V("VL_ITEM"), V("VL_DESC"),
          V("VL_BC_PIS"), Aliquota("ALIQ_PIS"), C("QUANT_BC_PIS", F::SF, 0, 3),
          Aliquota("ALIQ_PIS_QUANT"), V("VL_PIS"), C("COD_CTA", F::S, 60)},
         bC},
        {u"C185"_s,
         {Codigo("CST_COFINS", 2), Digitos("CFOP", 4, true), V("VL_ITEM"), V("VL_DESC"),
          V("VL_BC_COFINS"), Aliquota("ALIQ_COFINS"), C("QUANT_BC_COFINS", F::SF, 0, 3),
          Aliquota("ALIQ_COFINS_QUANT"), V("VL_COFINS"), C("COD_CTA", F::S, 60)},
         bC},
        {u"C380"_s,
         {Codigo("COD_MOD", 2), C("DT_DOC_INI", F::D), C("DT_DOC_FIN", F::D),
          C("NUM_DOC_INI", F::T, 6), C("NUM_DOC_FIN", F::T, 6), V("VL_DOC"), V("VL_DOC_CANC")},
         bC},
        {u"C381"_s,
         {Codigo("CST_PIS", 2), Codigo("COD_ITEM", 60), V("VL_ITEM"), V("VL_BC_PIS"),
          Aliquota("ALIQ_PIS"), C("QUANT_BC_PIS", F::SF, 0, 3), Aliquota("ALIQ_PIS_QUANT"),
          V("VL_PIS"), C("COD_CTA", F::S, 60)},
         bC},
        {u"C385"_s,
         {Codigo("CST_COFINS", 2), Codigo("COD_ITEM", 60), V("VL_ITEM"), V("VL_BC_COFINS"),
          Aliquota("ALIQ_COFINS"), C("QUANT_BC_COFINS", F::SF, 0, 3), Aliquota("ALIQ_COFINS_QUANT"),
          V("VL_COFINS"), C("COD_CTA", F::S, 60)},
         bC},

        {u"D010"_s, {Digitos("CNPJ", 14, true)}, bD},
        {u"D200"_s,
         {Codigo("COD_MOD", 2), Codigo("COD_SIT", 2), C("SER", F::S, 4), C("SUB", F::S, 3),
          C("NUM_DOC_INI", F::T, 9), C("NUM_DOC_FIN", F::T, 9), Digitos("CFOP", 4, true),
          C("DT_REF", F::D), V("VL_DOC"), V("VL_DESC")},
         bD},
        {u"D201"_s,
         {Codigo("CST_PIS", 2), V("VL_ITEM"), V("VL_BC_PIS"), Aliquota("ALIQ_PIS"), V("VL_PIS"),
          C("COD_CTA", F::S, 60)},
         bD},
        {u"D205"_s,
         {Codigo("CST_COFINS", 2), V("VL_ITEM"), V("VL_BC_COFINS"), Aliquota("ALIQ_COFINS"),
          V("VL_COFINS"), C("COD_CTA", F::S, 60)},
         bD},

        {u"F010"_s, {Digitos("CNPJ", 14, true)}, bF},
        {u"F100"_s,
         {Codigo("IND_OPER", 1), Codigo("COD_PART", 60), Codigo("COD_ITEM", 60), C("DT_OPER", F::D),
          V("VL_OPER"), Codigo("CST_PIS", 2), V("VL_BC_PIS"), Aliquota("ALIQ_PIS"), V("VL_PIS"),
          Codigo("CST_COFINS", 2), V("VL_BC_COFINS"), Aliquota("ALIQ_COFINS"), V("VL_COFINS"),
          Codigo("NAT_BC_CRED", 2), Codigo("IND_ORIG_CRED", 1), C("COD_CTA", F::S, 60),
          C("COD_CCUS", F::S, 255), C("DESC_DOC_OPER", F::T)},
         bF},
        {u"F550"_s,
         {V("VL_REC_COMP"), Codigo("CST_PIS", 2), V("VL_DESC_PIS"), V("VL_BC_PIS"),
          Aliquota("ALIQ_PIS"), V("VL_PIS"), Codigo("CST_COFINS", 2), V("VL_DESC_COFINS"),
          V("VL_BC_COFINS"), Aliquota("ALIQ_COFINS"), V("VL_COFINS"), Codigo("COD_MOD", 2),
          Digitos("CFOP", 4), C("COD_CTA", F::S, 60), C("INFO_COMPL", F::S)},
         bF},
        {u"M200"_s, Totais(), bM},
        {u"M205"_s, {Codigo("NUM_CAMPO", 2), Codigo("COD_REC", 6), V("VL_DEBITO")}, bM},
        {u"M210"_s, Contribuicao("ALIQ_PIS"), bM},
        {u"M400"_s,
         {Codigo("CST_PIS", 2), V("VL_TOT_REC"), C("COD_CTA", F::S, 60), C("DESC_COMPL", F::S)},
         bM},
        {u"M410"_s,
         {Codigo("NAT_REC", 3), V("VL_REC"), C("COD_CTA", F::S, 60), C("DESC_COMPL", F::S)},
         bM},
        {u"M600"_s, Totais(), bM},
        {u"M605"_s, {Codigo("NUM_CAMPO", 2), Codigo("COD_REC", 6), V("VL_DEBITO")}, bM},
        {u"M610"_s, Contribuicao("ALIQ_COFINS"), bM},
        {u"M800"_s,
         {Codigo("CST_COFINS", 2), V("VL_TOT_REC"), C("COD_CTA", F::S, 60), C("DESC_COMPL", F::S)},
         bM},
        {u"M810"_s,
         {Codigo("NAT_REC", 3), V("VL_REC"), C("COD_CTA", F::S, 60), C("DESC_COMPL", F::S)},
         bM},

        {u"1900"_s,
         {Digitos("CNPJ", 14, true), Codigo("COD_MOD", 2), C("SER", F::S, 4), C("SUB_SER", F::S, 3),
          Codigo("COD_SIT", 2), V("VL_TOT_REC"), C("QUANT_DOC", F::SF, 0, 0), Codigo("CST_PIS", 2),
          Codigo("CST_COFINS", 2), Digitos("CFOP", 4), C("INF_COMPL", F::S),
          C("COD_CTA", F::S, 60)},
         b1},
    };
    // The first nine blocks are "0" to "1"; block "9" is left out of this call. The count is tied
    // to the list in BlocosSpedContribuicoes: a block added there before "9" needs a 10 here. The
    // frame's registers are appended before the loop below, so the limit on free texts reaches
    // them as well.
    r << RegistrosQuadroSped(BlocosSpedContribuicoes().mid(0, 9));
    // The layout's free texts (observations, descriptions, complements) take 255 characters:
    // a longer text is cut there.
    for (Registro& registro : r)
        for (Campo& campo : registro.campos)
            if (campo.tipo == TipoCampo::Texto && campo.tamanho == 0)
                campo.tamanho = TextoLivreMaximo;
    return r;
}

} // namespace

QStringList BlocosSpedContribuicoes()
{
    return {u"0"_s, u"A"_s, u"C"_s, u"D"_s, u"F"_s, u"I"_s, u"M"_s, u"P"_s, u"1"_s, u"9"_s};
}

// The year of the period's end picks the version of the layout. A file covers one calendar month
// at most, so its start falls in the same year. An invalid QDate has year 0 and gives the fields
// from before 2019.
Leiaute LeiauteSpedContribuicoes(const QDate& fim)
{
    // Each entry names a register that is a table of codes, its code field, and the fields that
    // hold those codes on other lines. Units appear under two names, UNID on the item lines and
    // UNID_INV in 0200, so 0190 lists both.
    Leiaute l = LeiauteSped(u"EFD PIS/COFINS"_s, RegistrosDaVersao(Registros(), fim.year()),
                            {{u"0150"_s, u"COD_PART"_s, {u"COD_PART"_s}},
                             {u"0190"_s, u"UNID"_s, {u"UNID"_s, u"UNID_INV"_s}},
                             {u"0200"_s, u"COD_ITEM"_s, {u"COD_ITEM"_s}}});
    // The frame's check is taken out before the member is replaced. The new function calls this
    // copy; going through l.confereFechamento again would make it call itself without end.
    const auto quadro = l.confereFechamento;
    // Both captures are copies because the function outlives l, which is local. The registers are
    // copied as they stand at this point, already reduced to the period's year, and a later change
    // to the layout's own list would not reach this check.
    l.confereFechamento = [quadro,
                           registros = l.registros](const QList<Leiaute::LinhaLida>& linhas) {
        // Both checks run whatever the first one finds, and the frame's disagreements come first
        // in the list.
        return quadro(linhas) + ConfereSpedContribuicoes(registros, linhas);
    };
    return l;
}
