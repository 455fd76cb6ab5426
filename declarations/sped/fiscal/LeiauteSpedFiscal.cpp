#include "sped/fiscal/LeiauteSpedFiscal.h"

#include "sped/familia/FormasSped.h"
#include "sped/familia/LeiauteSped.h"

using namespace Qt::StringLiterals;

namespace {

using F = FormaSped;

Campo C(const char* nome, F forma, int tamanho = 0, int casas = 2)
{
    return CampoSped(QString::fromLatin1(nome), forma, tamanho, casas);
}

Campo Digitos(const char* nome, int tamanho, bool obrigatorio = false)
{
    Campo c = CampoDigitos(QString::fromLatin1(nome), tamanho);
    c.obrigatorio = obrigatorio;
    return c;
}

Campo Codigo(const char* nome, int tamanho)
{
    return CampoTexto(QString::fromLatin1(nome), tamanho, CorteCampo::Falha);
}

QList<Registro> Registros()
{
    const QString b0 = u"0"_s, bE = u"E"_s, bH = u"H"_s, b1 = u"1"_s;
    QList<Registro> r = {
        {u"0000"_s,
         {Codigo("COD_VER", 3), Codigo("COD_FIN", 1), C("DT_INI", F::D), C("DT_FIN", F::D),
          C("NOME", F::T, 100), Digitos("CNPJ", 14), Digitos("CPF", 11), Codigo("UF", 2),
          C("IE", F::CD, 14), Digitos("COD_MUN", 7, true), C("IM", F::CD), C("SUFRAMA", F::S, 9),
          Codigo("IND_PERFIL", 1), Codigo("IND_ATIV", 1)},
         b0},
        {u"0005"_s,
         {C("FANTASIA", F::T, 60), Digitos("CEP", 8), C("END", F::T, 60), C("NUM", F::T, 10),
          C("COMPL", F::T, 60), C("BAIRRO", F::T, 60), C("FONE", F::S, 11), C("FAX", F::S, 11),
          C("EMAIL", F::T)},
         b0},
        {u"0100"_s,
         {C("NOME", F::T, 100), Digitos("CPF", 11), C("CRC", F::CD, 15), Digitos("CNPJ", 14),
          Digitos("CEP", 8), C("END", F::T, 60), C("NUM", F::S, 10), C("COMPL", F::T, 60),
          C("BAIRRO", F::T, 60), C("FONE", F::S, 11), C("FAX", F::S, 11), C("EMAIL", F::T),
          Digitos("COD_MUN", 7)},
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
          C("ALIQ_ICMS", F::D2), NasVersoes(Digitos("CEST", 7), 11)},
         b0},
        {u"0450"_s, {Codigo("COD_INF", 6), C("TXT", F::S)}, b0},
        {u"0500"_s,
         {C("DT_ALT", F::D), Codigo("COD_NAT_CC", 2), Codigo("IND_CTA", 1), Digitos("NIVEL", 5),
          Codigo("COD_CTA", 60), C("NOME_CTA", F::S, 60)},
         b0},
        {u"E100"_s, {C("DT_INI", F::D), C("DT_FIN", F::D)}, bE},
        {u"E110"_s,
         {C("VL_TOT_DEBITOS", F::RSF), C("VL_AJ_DEBITOS", F::D2), C("VL_TOT_AJ_DEBITOS", F::TY),
          C("VL_ESTORNOS_CRED", F::TY), C("VL_TOT_CREDITOS", F::RSF), C("VL_AJ_CREDITOS", F::D2),
          C("VL_TOT_AJ_CREDITOS", F::TY), C("VL_ESTORNOS_DEB", F::TY),
          C("VL_SLD_CREDOR_ANT", F::TY), C("VL_SLD_APURADO", F::RSF), C("VL_TOT_DED", F::D2),
          C("VL_ICMS_RECOLHER", F::RSF), C("VL_SLD_CREDOR_TRANSPORTAR", F::RSF),
          C("DEB_ESP", F::D2)},
         bE},
        {u"E111"_s,
         {Codigo("COD_AJ_APUR", 8), C("DESCR_COMPL_AJ", F::S), C("VL_AJ_APUR", F::TY)},
         bE},
        {u"E116"_s,
         {Codigo("COD_OR", 3), C("VL_OR", F::RSF), C("DT_VCTO", F::D), C("COD_REC", F::T),
          C("NUM_PROC", F::S, 15), C("IND_PROC", F::S, 1), C("PROC", F::S), C("TXT_COMPL", F::S),
          Digitos("MES_REF", 6, true)},
         bE},
        {u"E500"_s, {Codigo("IND_APUR", 1), C("DT_INI", F::D), C("DT_FIN", F::D)}, bE},
        {u"E510"_s,
         {Digitos("CFOP", 4, true), Codigo("CST_IPI", 2), C("VL_CONT_IPI", F::RSF),
          C("VL_BC_IPI", F::RSF), C("VL_IPI", F::RSF)},
         bE},
        {u"E520"_s,
         {C("VL_SD_ANT_IPI", F::TY), C("VL_DEB_IPI", F::RSF), C("VL_CRED_IPI", F::RSF),
          C("VL_OD_IPI", F::TY), C("VL_OC_IPI", F::TY), C("VL_SC_IPI", F::RSF),
          C("VL_SD_IPI", F::RSF)},
         bE},
        {u"H005"_s, {C("DT_INV", F::D), C("VL_INV", F::U2D), Codigo("MOT_INV", 2)}, bH},
        {u"H010"_s,
         {Codigo("COD_ITEM", 60), Codigo("UNID", 6), C("QTD", F::SF, 0, 3), C("VL_UNIT", F::U2D),
          C("VL_ITEM", F::U2D), Codigo("IND_PROP", 1), Codigo("COD_PART", 60), C("TXT_COMPL", F::S),
          Codigo("COD_CTA", 60), C("VL_ITEM_IR", F::U2D)},
         bH},
        {u"1010"_s,
         {Codigo("IND_EXP", 1), Codigo("IND_CCRF", 1), Codigo("IND_COMB", 1),
          Codigo("IND_USINA", 1), Codigo("IND_VA", 1), Codigo("IND_EE", 1), Codigo("IND_CART", 1),
          Codigo("IND_FORM", 1), Codigo("IND_AER", 1)},
         b1},
    };
    r << RegistrosQuadroSped({u"0"_s, u"C"_s, u"D"_s, u"E"_s, u"G"_s, u"H"_s, u"K"_s, u"1"_s});
    return r;
}

} // namespace

Leiaute LeiauteSpedFiscal(int versao)
{
    return LeiauteSped(u"EFD ICMS/IPI"_s, RegistrosDaVersao(Registros(), versao),
                       {{u"0150"_s, u"COD_PART"_s, {u"COD_PART"_s}},
                        {u"0190"_s, u"UNID"_s, {u"UNID"_s, u"UNID_INV"_s}},
                        {u"0200"_s, u"COD_ITEM"_s, {u"COD_ITEM"_s}}});
}

int VersaoSpedFiscal(const QDate& fim, const QDate& hoje)
{
    return fim.year() < hoje.year() ? 11 : 12;
}
