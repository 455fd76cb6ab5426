/*
 * Describes the registers of the file field by field and checks, once a file is closed, that its
 * ICMS and IPI totals agree. LeiauteSpedFiscal hands out a layout for a version; on the first
 * request MontaLeiaute narrows the list from Registros to that version and chains SomasSpedFiscal
 * to the closing check that LeiauteSped already set. The check finds its amounts by register and
 * field name, so the names in the table and those in the check must stay the same. Finished
 * layouts are kept in a static table under a mutex.
 */
#include "LeiauteSpedFiscal.h"

#include "core/numeros/NumeroDigitado.h"
#include "declarations/sped/familia/CamposTabelaSped.h"
#include "declarations/sped/familia/FormasSped.h"
#include "declarations/sped/familia/LeiauteSped.h"

#include <QHash>
#include <QMutex>
#include <QRegularExpression>

using namespace Qt::StringLiterals;

namespace {

using namespace CamposTabelaSped;

// The order of the fields is the order of the values the writers supply: BlocoHInventario gives
// H010 ten values by position, and GeraSpedFiscal gives 1010 nine. A field added, removed or moved
// here needs the same change in the code that fills that register.
QList<Registro> Registros()
{
    const QString b0 = u"0"_s, bC = u"C"_s, bD = u"D"_s, bE = u"E"_s, bH = u"H"_s, b1 = u"1"_s;
    // One list serves the versions together. The fields inside NasVersoes carry a version number
    // (11 for CEST in 0200, 12 for the two municipalities in D100), and MontaLeiaute passes the
    // list through RegistrosDaVersao before using it.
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
         {Codigo("COD_ITEM", 60), C("DESCR_ITEM", F::T, 255), C("COD_BARRA", F::S),
          C("COD_ANT_ITEM", F::S, 60), Codigo("UNID_INV", 6), Codigo("TIPO_ITEM", 2),
          Digitos("COD_NCM", 8), C("EX_IPI", F::S, 3), Digitos("COD_GEN", 2), C("COD_LST", F::S, 5),
          C("ALIQ_ICMS", F::D2), NasVersoes(Digitos("CEST", 7), 11)},
         b0},
        {u"0450"_s, {Codigo("COD_INF", 6), C("TXT", F::S)}, b0},
        {u"0500"_s,
         {C("DT_ALT", F::D), Codigo("COD_NAT_CC", 2), Codigo("IND_CTA", 1), Digitos("NIVEL", 5),
          Codigo("COD_CTA", 60), C("NOME_CTA", F::S, 60)},
         b0},
        {u"C100"_s,
         {Codigo("IND_OPER", 1),     Codigo("IND_EMIT", 1),   Codigo("COD_PART", 60),
          Codigo("COD_MOD", 2),      Codigo("COD_SIT", 2),    C("SER", F::T, 3),
          C("NUM_DOC", F::T, 9),     Digitos("CHV_NFE", 44),  DataOpcional("DT_DOC"),
          DataOpcional("DT_E_S"),    C("VL_DOC", F::D2),      Codigo("IND_PGTO", 1),
          C("VL_DESC", F::D2),       C("VL_ABAT_NT", F::D2),  C("VL_MERC", F::D2),
          Codigo("IND_FRT", 1),      C("VL_FRT", F::D2),      C("VL_SEG", F::D2),
          C("VL_OUT_DA", F::D2),     C("VL_BC_ICMS", F::RSF), C("VL_ICMS", F::RSF),
          C("VL_BC_ICMS_ST", F::D2), C("VL_ICMS_ST", F::D2),  C("VL_IPI", F::RSF),
          C("VL_PIS", F::RSF),       C("VL_COFINS", F::RSF),  C("VL_PIS_ST", F::D2),
          C("VL_COFINS_ST", F::D2)},
         bC},
        {u"C110"_s, {Codigo("COD_INF", 6), C("TXT_COMPL", F::S)}, bC},
        {u"C130"_s,
         {C("VL_SERV_NT", F::RSF), C("VL_BC_ISSQN", F::RSF), C("VL_ISSQN", F::D2),
          C("VL_BC_IRRF", F::RSF), C("VL_IRRF", F::RSF), C("VL_BC_PREV", F::RSF),
          C("VL_PREV", F::RSF)},
         bC},
        {u"C140"_s,
         {Codigo("IND_EMIT", 1), Codigo("IND_TIT", 2), C("DESC_TIT", F::S), C("NUM_TIT", F::S),
          Digitos("QTD_PARC", 2), C("VL_TIT", F::RSF)},
         bC},
        {u"C141"_s, {Digitos("NUM_PARC", 2), C("DT_VCTO", F::D), C("VL_PARC", F::RSF)}, bC},
        {u"C160"_s,
         {Codigo("COD_PART", 60), C("VEIC_ID", F::S), Digitos("QTD_VOL", 0),
          C("PESO_BRT", F::SF, 0, 2), C("PESO_LIQ", F::SF, 0, 2), Codigo("UF_ID", 2)},
         bC},
        {u"C170"_s,
         {Digitos("NUM_ITEM", 3),
          Codigo("COD_ITEM", 60),
          C("DESCR_COMPL", F::S, 255),
          C("QTD", F::SF, 0, 5),
          Codigo("UNID", 6),
          C("VL_ITEM", F::U2D),
          C("VL_DESC", F::RSF),
          Codigo("IND_MOV", 1),
          Codigo("CST_ICMS", 3),
          Digitos("CFOP", 4),
          Codigo("COD_NAT", 10),
          C("VL_BC_ICMS", F::U2D),
          C("ALIQ_ICMS", F::SF),
          C("VL_ICMS", F::U2D),
          C("VL_BC_ICMS_ST", F::U2D),
          C("ALIQ_ST", F::SF),
          C("VL_ICMS_ST", F::U2D),
          Codigo("IND_APUR", 1),
          Codigo("CST_IPI", 2),
          Codigo("COD_ENQ", 3),
          C("VL_BC_IPI", F::U2D),
          C("ALIQ_IPI", F::SF),
          C("VL_IPI", F::U2D),
          Codigo("CST_PIS", 2),
          C("VL_BC_PIS", F::U2D),
          C("ALIQ_PIS", F::SF, 0, 4),
          C("QUANT_BC_PIS", F::SF, 0, 3),
          C("ALIQ_PIS_QUANT", F::SF, 0, 4),
          C("VL_PIS", F::U2D),
          Codigo("CST_COFINS", 2),
          C("VL_BC_COFINS", F::U2D),
          C("ALIQ_COFINS", F::SF, 0, 4),
          C("QUANT_BC_COFINS", F::SF, 0, 3),
          C("ALIQ_COFINS_QUANT", F::SF, 0, 4),
          C("VL_COFINS", F::U2D),
          Codigo("COD_CTA", 60)},
         bC},
        {u"C172"_s, {C("VL_BC_ISSQN", F::RSF), C("ALIQ_ISSQN", F::SF), C("VL_ISSQN", F::RSF)}, bC},
        {u"C190"_s,
         {Codigo("CST_ICMS", 3), Digitos("CFOP", 4, true), C("ALIQ_ICMS", F::SF),
          C("VL_OPR", F::U2D), C("VL_BC_ICMS", F::U2D), C("VL_ICMS", F::RSF),
          C("VL_BC_ICMS_ST", F::RSF), C("VL_ICMS_ST", F::RSF), C("VL_RED_BC", F::U2D),
          C("VL_IPI", F::RSF), Codigo("COD_OBS", 6)},
         bC},
        {u"C300"_s,
         {Codigo("COD_MOD", 2), C("SER", F::T, 4), C("SUB", F::T, 3), C("NUM_DOC_INI", F::T, 6),
          C("NUM_DOC_FIN", F::T, 6), C("DT_DOC", F::D), C("VL_DOC", F::RSF), C("VL_PIS", F::RSF),
          C("VL_COFINS", F::RSF), Codigo("COD_CTA", 60)},
         bC},
        {u"C310"_s, {C("NUM_DOC_CANC", F::T, 6)}, bC},
        {u"C320"_s,
         {Codigo("CST_ICMS", 3), Digitos("CFOP", 4, true), C("ALIQ_ICMS", F::SF),
          C("VL_OPR", F::RSF), C("VL_BC_ICMS", F::RSF), C("VL_ICMS", F::RSF),
          C("VL_RED_BC", F::RSF), Codigo("COD_OBS", 6)},
         bC},
        {u"C350"_s,
         {C("SER", F::T, 4), C("SUB_SER", F::T, 3), C("NUM_DOC", F::T, 6), C("DT_DOC", F::D),
          Digitos("CNPJ_CPF", 14), C("VL_MERC", F::RSF), C("VL_DOC", F::RSF), C("VL_DESC", F::RSF),
          C("VL_PIS", F::RSF), C("VL_COFINS", F::RSF), Codigo("COD_CTA", 60)},
         bC},
        {u"C370"_s,
         {Digitos("NUM_ITEM", 3), Codigo("COD_ITEM", 60), C("QTD", F::SF, 0, 5), Codigo("UNID", 6),
          C("VL_ITEM", F::RSF), C("VL_DESC", F::RSF)},
         bC},
        {u"C390"_s,
         {Codigo("CST_ICMS", 3), Digitos("CFOP", 4, true), C("ALIQ_ICMS", F::SF),
          C("VL_OPR", F::U2D), C("VL_BC_ICMS", F::U2D), C("VL_ICMS", F::U2D),
          C("VL_RED_BC", F::U2D), Codigo("COD_OBS", 6)},
         bC},
        {u"D100"_s,
         {Codigo("IND_OPER", 1),
          Codigo("IND_EMIT", 1),
          Codigo("COD_PART", 60),
          Codigo("COD_MOD", 2),
          Codigo("COD_SIT", 2),
          C("SER", F::T, 4),
          C("SUB", F::T, 3),
          C("NUM_DOC", F::T, 9),
          Digitos("CHV_CTE", 44),
          DataOpcional("DT_DOC"),
          DataOpcional("DT_A_P"),
          Codigo("TP_CT-e", 1),
          Digitos("CHV_CTE_REF", 44),
          C("VL_DOC", F::RSF),
          C("VL_DESC", F::RSF),
          Codigo("IND_FRT", 1),
          C("VL_SERV", F::RSF),
          C("VL_BC_ICMS", F::RSF),
          C("VL_ICMS", F::RSF),
          C("VL_NT", F::RSF),
          Codigo("COD_INF", 6),
          Codigo("COD_CTA", 60),
          NasVersoes(Digitos("COD_MUN_ORIG", 7), 12),
          NasVersoes(Digitos("COD_MUN_DEST", 7), 12)},
         bD},
        {u"D110"_s,
         {Digitos("NUM_ITEM", 3), Codigo("COD_ITEM", 60), C("VL_SERV", F::D2), C("VL_OUT", F::RSF)},
         bD},
        {u"D120"_s,
         {Digitos("COD_MUN_ORIG", 7), Digitos("COD_MUN_DEST", 7), C("VEIC_ID", F::S),
          Codigo("UF_ID", 2)},
         bD},
        {u"D130"_s,
         {Codigo("COD_PART_CONSG", 60), Codigo("COD_PART_RED", 60), Codigo("IND_FRT_RED", 1),
          Digitos("COD_MUN_ORIG", 7), Digitos("COD_MUN_DEST", 7), C("VEIC_ID", F::S),
          C("VL_LIQ_FRT", F::RSF), C("VL_SEC_CAT", F::RSF), C("VL_DESP", F::RSF),
          C("VL_PEDG", F::RSF), C("VL_OUT", F::RSF), C("VL_FRT", F::RSF), Codigo("UF_ID", 2)},
         bD},
        {u"D190"_s,
         {Codigo("CST_ICMS", 3), Digitos("CFOP", 4, true), C("ALIQ_ICMS", F::SF),
          C("VL_OPR", F::RSF), C("VL_BC_ICMS", F::RSF), C("VL_ICMS", F::RSF),
          C("VL_RED_BC", F::RSF), Codigo("COD_OBS", 6)},
         bD},
        {u"D500"_s,
         {Codigo("IND_OPER", 1), Codigo("IND_EMIT", 1),    Codigo("COD_PART", 60),
          Codigo("COD_MOD", 2),  Codigo("COD_SIT", 2),     C("SER", F::T, 4),
          C("SUB", F::T, 3),     C("NUM_DOC", F::T, 9),    C("DT_DOC", F::D),
          C("DT_A_P", F::D),     C("VL_DOC", F::RSF),      C("VL_DESC", F::RSF),
          C("VL_SERV", F::RSF),  C("VL_SERV_NT", F::RSF),  C("VL_TERC", F::RSF),
          C("VL_DA", F::RSF),    C("VL_BC_ICMS", F::RSF),  C("VL_ICMS", F::RSF),
          Codigo("COD_INF", 6),  C("VL_PIS", F::RSF),      C("VL_COFINS", F::RSF),
          Codigo("COD_CTA", 60), Codigo("TP_ASSINANTE", 1)},
         bD},
        {u"D590"_s,
         {Codigo("CST_ICMS", 3), Digitos("CFOP", 4, true), C("ALIQ_ICMS", F::SF),
          C("VL_OPR", F::RSF), C("VL_BC_ICMS", F::RSF), C("VL_ICMS", F::RSF),
          C("VL_BC_ICMS_UF", F::RSF), C("VL_ICMS_UF", F::RSF), C("VL_RED_BC", F::RSF),
          Codigo("COD_OBS", 6)},
         bD},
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
         {Codigo("COD_OR", 3), C("VL_OR", F::RSF), C("DT_VCTO", F::D),
          Obrigatorio(C("COD_REC", F::T)), C("NUM_PROC", F::S, 15), C("IND_PROC", F::S, 1),
          C("PROC", F::S), C("TXT_COMPL", F::S), Digitos("MES_REF", 6, true)},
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
    // G and K are named although no register above belongs to them, because GeraSpedFiscal writes
    // both blocks with no lines of their own.
    r << RegistrosQuadroSped({u"0"_s, u"C"_s, u"D"_s, u"E"_s, u"G"_s, u"H"_s, u"K"_s, u"1"_s});
    return r;
}

// The amounts of the file that must agree: each C100's ICMS base, ICMS and (when it has
// analytic lines) IPI with the sums of its C190 lines, and E110's debits and credits with the
// ICMS of the analytic lines of exits and of entries.
class SomasSpedFiscal {
public:
    // Indexes the fields by "register.field", as in "E111.VL_AJ_APUR" at position 2, counted from
    // 0 without the register code. The registers must be those of the version being checked, since
    // a field that exists in only one version can shift the ones after it.
    explicit SomasSpedFiscal(const QList<Registro>& registros)
    {
        for (const Registro& r : registros)
            for (qsizetype i = 0; i < r.campos.size(); ++i)
                posicao_.insert(r.codigo + u'.' + r.campos[i].nome, int(i));
    }

    // One pass in file order. The C190 lines must follow their C100, the D190 lines their D100,
    // and E110 must come after the analytic lines it is compared with. The sums are not cleared at
    // the start, so an object serves for a single call.
    QStringList confere(const QList<Leiaute::LinhaLida>& linhas)
    {
        for (const Leiaute::LinhaLida& l : linhas) {
            const QString& r = l.codigo;
            // A note is complete only when the next one begins or the block ends. Without C990
            // here, the last C100 of the file would never be compared with its C190 lines.
            if (r == u"C100"_s || r == u"C990"_s) {
                fechaNota();
                if (r == u"C100"_s) {
                    // The values follow the order of the members of Nota up to numero; the members
                    // after it keep their defaults, so the sums of the new note start at zero.
                    nota_ = {true,
                             campo(l, "IND_OPER") == u"1"_s,
                             valor(l, "VL_BC_ICMS"),
                             valor(l, "VL_ICMS"),
                             valor(l, "VL_IPI"),
                             campo(l, "NUM_DOC")};
                }
            } else if (r == u"C190"_s) {
                nota_.linhas = true;
                nota_.somaBase += valor(l, "VL_BC_ICMS");
                nota_.somaIcms += valor(l, "VL_ICMS");
                // The IPI is summed for the note alone, while the ICMS of the same line also
                // enters the debits or credits of the period, by the direction of the open C100.
                nota_.somaIpi += valor(l, "VL_IPI");
                (nota_.saida ? debitos_ : creditos_) += valor(l, "VL_ICMS");
            } else if (r == u"D100"_s) {
                // Kept until the next D100, because a D190 line does not say whether it belongs to
                // an entry or an exit.
                saidaD_ = campo(l, "IND_OPER") == u"1"_s;
            } else if (r == u"D190"_s) {
                (saidaD_ ? debitos_ : creditos_) += valor(l, "VL_ICMS");
            } else if (r == u"C320"_s || r == u"C390"_s) {
                // Debits without a test of direction: the model 02 slips behind C320 and C390 are
                // picked by SaidaModelo02, which accepts exits only.
                debitos_ += valor(l, "VL_ICMS");
            } else if (r == u"D590"_s) {
                creditos_ += valor(l, "VL_ICMS");
            } else if (r == u"E110"_s) {
                // Compared exactly, in cents, with no tolerance. The message shows the sums in
                // cents as well, so 1.234,56 appears as 123456.
                if (valor(l, "VL_TOT_DEBITOS") != debitos_ ||
                    valor(l, "VL_TOT_CREDITOS") != creditos_)
                    erros_ << u"E110: débitos e créditos diferentes dos registros analíticos "
                              u"(%1 e %2)"_s.arg(debitos_)
                                  .arg(creditos_);
            }
        }
        return erros_;
    }

private:
    // The C100 being read, with its declared amounts and the running sums of its C190 lines, in
    // cents.
    struct Nota {
        // aberta is false before the first C100 and after each closing, so there is nothing to
        // compare then.
        bool aberta = false, saida = false;
        qint64 base = 0, icms = 0, ipi = 0;
        QString numero;
        // Set by the first C190. It tells a note without analytic lines from one whose lines add
        // up to zero, which matters for the IPI only.
        bool linhas = false;
        qint64 somaBase = 0, somaIcms = 0, somaIpi = 0;
    };

    // A name that is not in the index gives position -1, and QList::value then returns an empty
    // string, as it does for a line with too few fields. valor reads that as 0, so the names
    // passed must be spelled exactly as in Registros.
    QString campo(const Leiaute::LinhaLida& l, const char* nome) const
    {
        return l.campos.value(posicao_.value(l.codigo + u'.' + QLatin1String(nome), -1));
    }

    // An amount field as the file writes it ("1234,56"; empty for none, which is 0). Any other
    // text is an error of the file, never read as 0.
    qint64 valor(const Leiaute::LinhaLida& l, const char* nome)
    {
        // An optional minus, digits, and at most two decimals after a comma. "1234,5" and "-10"
        // pass; "1.234,56", "12,345" and "12.50" do not.
        static const QRegularExpression forma(u"^-?\\d+(?:,\\d{1,2})?$"_s);
        const QString texto = campo(l, nome);
        if (texto.isEmpty())
            return 0;
        // Both steps must succeed: text of the right form that LeValorDigitado still cannot turn
        // into cents falls through to the error below.
        if (forma.match(texto).hasMatch())
            if (const std::optional<qint64> centavos = LeValorDigitado(texto))
                return *centavos;
        erros_ << u"%1: o campo %2 não é um valor: \"%3\""_s.arg(l.codigo, QLatin1String(nome),
                                                                 texto);
        // The pass goes on with 0 so that other errors are found too; a sum that depended on this
        // field may then be reported as well.
        return 0;
    }

    // Base and ICMS are compared even when the note has no C190, so a C100 with VL_ICMS 180,00 and
    // no analytic lines is an error. The IPI is compared only when there are lines: VL_IPI 50,00
    // alone passes, but with a C190 the lines must add up to 50,00.
    void fechaNota()
    {
        if (nota_.aberta && (nota_.base != nota_.somaBase || nota_.icms != nota_.somaIcms ||
                             (nota_.linhas && nota_.ipi != nota_.somaIpi)))
            erros_ << u"C100 %1: ICMS ou IPI diferente da soma dos C190"_s.arg(nota_.numero);
        // Leaves no note open, so a second closing in a row reports nothing twice.
        nota_ = {};
    }

    // From "register.field" to the position of the field in a line that was read.
    QHash<QString, int> posicao_;
    Nota nota_;
    // Whether the last D100 was an exit.
    bool saidaD_ = false;
    // ICMS of the analytic lines read so far, in cents, set against E110.
    qint64 debitos_ = 0, creditos_ = 0;
    QStringList erros_;
};

// The layout of the version, its registers and the checks of its closing.
Leiaute MontaLeiaute(int versao)
{
    // Filtered once and used twice, for the layout and for the positions in the check, so both see
    // the same fields for the version.
    const QList<Registro> registros = RegistrosDaVersao(Registros(), versao);
    // Each entry gives a register, its code field and the field names under which that code is
    // used. The unit has two because 0200 carries it as UNID_INV, while C170, C370 and H010 carry
    // it as UNID.
    Leiaute l = LeiauteSped(u"EFD ICMS/IPI"_s, registros,
                            {{u"0150"_s, u"COD_PART"_s, {u"COD_PART"_s}},
                             {u"0450"_s, u"COD_INF"_s, {u"COD_INF"_s}},
                             {u"0190"_s, u"UNID"_s, {u"UNID"_s, u"UNID_INV"_s}},
                             {u"0200"_s, u"COD_ITEM"_s, {u"COD_ITEM"_s}}});
    // The check already set by LeiauteSped is copied into the lambda before the assignment
    // replaces it, so its errors come first and those of the sums are added after them.
    // SomasSpedFiscal is made anew on each call, which starts the sums of every file at zero;
    // registros is captured by value because the lambda outlives this function.
    l.confereFechamento = [sped = l.confereFechamento,
                           registros](const QList<Leiaute::LinhaLida>& linhas) {
        return sped(linhas) + SomasSpedFiscal(registros).confere(linhas);
    };
    return l;
}

} // namespace

Leiaute LeiauteSpedFiscal(int versao)
{
    // Made once a version and copied: its registers and checks are shared by every file.
    static QMutex guarda;
    static QHash<int, Leiaute> feitos;
    // Held until the function returns, which covers the lookup, the insertion and the copy of the
    // result. The copy has to be made under the lock, since another thread inserting a version
    // could move the entries of the table. Two threads asking for the same new version also build
    // it only once.
    const QMutexLocker trava(&guarda);
    auto feito = feitos.constFind(versao);
    if (feito == feitos.cend())
        feito = feitos.insert(versao, MontaLeiaute(versao));
    return *feito;
}

// Only the years count, not the months. A period ending on 31/12/2024 gives 12 when written in
// December 2024 and 11 when written in January 2025, so the same period can change layout when it
// is generated again later. A period that ends in a year after hoje also gives 12.
int VersaoSpedFiscal(const QDate& fim, const QDate& hoje)
{
    return fim.year() < hoje.year() ? 11 : 12;
}
