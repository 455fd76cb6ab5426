#include "LeiauteEcd.h"

#include "declarations/sped/familia/CamposTabelaSped.h"
#include "declarations/sped/familia/FormasSped.h"
#include "declarations/sped/familia/LeiauteSped.h"

using namespace Qt::StringLiterals;

namespace {

using namespace CamposTabelaSped;

Campo Numero(const char* nome)
{
    return CampoNumeroCurto(QString::fromLatin1(nome), 0);
}

QList<Registro> Registros()
{
    const QString b0 = u"0"_s, bI = u"I"_s, bJ = u"J"_s;
    QList<Registro> r = {
        {u"0000"_s,
         {Codigo("LECD", 4), C("DT_INI", F::D), C("DT_FIN", F::D), C("NOME", F::S),
          Digitos("CNPJ", 14), Codigo("UF", 2), C("IE", F::CD), Codigo("COD_MUN", 7),
          C("IM", F::CD), Codigo("IND_SIT_ESP", 1), Codigo("IND_SIT_INI_PER", 1),
          Codigo("IND_NIRE", 1), Codigo("IND_FIN_ESC", 1), C("COD_HASH_SUB", F::CD, 40),
          Codigo("IND_GRANDE_PORTE", 1), Codigo("TIP_ECD", 1), Codigo("COD_SCP", 14),
          Codigo("IDENT_MF", 1), Codigo("IND_ESC_CONS", 1)},
         b0},
        {u"0007"_s, {Codigo("COD_ENT_REF", 2), C("COD_INSCR", F::S)}, b0},
        {u"I010"_s, {Codigo("IND_ESC", 1), Codigo("COD_VER_LC", 4)}, bI},
        {u"I030"_s,
         {Codigo("DNRC_ABERT", 17), C("NUM_ORD", F::S), C("NAT_LIVR", F::S, 80), Numero("QTD_LIN"),
          C("NOME", F::S), C("NIRE", F::CD, 11), Digitos("CNPJ", 14), C("DT_ARQ", F::D),
          DataOpcional("DT_ARQ_CONV"), C("DESC_MUN", F::S), C("DT_EX_SOCIAL", F::S, 8)},
         bI},
        {u"I050"_s,
         {C("DT_ALT", F::D), Codigo("COD_NAT", 2), Codigo("IND_CTA", 1), Numero("NIVEL"),
          Codigo("COD_CTA"), Codigo("COD_CTA_SUP"), C("CTA", F::S, 60)},
         bI},
        {u"I051"_s, {Codigo("COD_ENT_REF", 2), Codigo("COD_CCUS"), Codigo("COD_CTA_REF")}, bI},
        {u"I052"_s, {Codigo("COD_CCUS"), Codigo("COD_AGL")}, bI},
        {u"I075"_s, {Codigo("COD_HIST"), C("DESCR_HIST", F::S)}, bI},
        {u"I150"_s, {C("DT_INI", F::D), C("DT_FIN", F::D)}, bI},
        {u"I155"_s,
         {Codigo("COD_CTA"), Codigo("COD_CCUS"), C("VL_SLD_INI", F::D2), Codigo("IND_DC_INI", 1),
          C("VL_DEB", F::D2), C("VL_CRED", F::D2), C("VL_SLD_FIN", F::D2), Codigo("IND_DC_FIN", 1)},
         bI},
        {u"I200"_s,
         {Codigo("NUM_LANC"), C("DT_LANC", F::D), C("VL_LANC", F::D2), Codigo("IND_LANC", 1)},
         bI},
        {u"I250"_s,
         {Codigo("COD_CTA"), Codigo("COD_CCUS"), C("VL_DC", F::D2), Codigo("IND_DC", 1),
          C("NUM_ARQ", F::S), Codigo("COD_HIST_PAD"), C("HIST", F::S), Codigo("COD_PART")},
         bI},
        {u"I350"_s, {C("DT_RES", F::D)}, bI},
        {u"I355"_s,
         {Codigo("COD_CTA"), Codigo("COD_CCUS"), C("VL_CTA", F::D2), Codigo("IND_DC", 1)},
         bI},
        {u"J005"_s,
         {C("DT_INI", F::D), C("DT_FIN", F::D), Codigo("ID_DEM", 1), C("CAB_DEM", F::S)},
         bJ},
        {u"J100"_s,
         {Codigo("COD_AGL"), Numero("NIVEL_AGL"), Codigo("IND_GRP_BAL", 1),
          C("DESCR_COD_AGL", F::S), C("VL_CTA", F::D2), Codigo("IND_DC_BAL", 1),
          C("VL_CTA_INI", F::D2), Codigo("IND_DC_BAL_INI", 1)},
         bJ},
        {u"J150"_s,
         {Codigo("COD_AGL"), Numero("NIVEL_AGL"), C("DESCR_COD_AGL", F::S), C("VL_CTA", F::D2),
          Codigo("IND_VL", 1), C("VL_CTA_ULT_DRE", F::D2), Codigo("IND_VL_ULT_DRE", 1)},
         bJ},
        {u"J210"_s,
         {Codigo("IND_TIP", 1), Codigo("COD_AGL"), C("DESCR_COD_AGL", F::S), C("VL_CTA", F::D2),
          Codigo("IND_DC_CTA", 1), C("VL_CTA_INI", F::D2), Codigo("IND_DC_CTA_INI", 1)},
         bJ},
        {u"J800"_s,
         {Codigo("TIPO_DOC", 3), C("DESC_RTF", F::S), C("HASH_RTF", F::S), C("ARQ_RTF", F::S),
          Codigo("IND_FIM_RTF", 7)},
         bJ},
        {u"J900"_s,
         {Codigo("DNRC_ENCER", 21), C("NUM_ORD", F::S), C("NAT_LIVRO", F::S, 80), C("NOME", F::S),
          Numero("QTD_LIN"), C("DT_INI_ESCR", F::D), C("DT_FIN_ESCR", F::D)},
         bJ},
        {u"J930"_s,
         {C("IDENT_NOM", F::S), Digitos("IDENT_CPF_CNPJ", 14), C("IDENT_QUALIF", F::S),
          Codigo("COD_ASSIN", 3), C("IND_CRC", F::S), C("EMAIL", F::S), C("FONE", F::S, 14),
          Codigo("UF_CRC", 2), C("NUM_SEQ_CRC", F::S), DataOpcional("DT_CRC"),
          Codigo("IND_RESP_LEGAL", 1)},
         bJ},
    };
    r << RegistrosQuadroSped({b0, bI, bJ, u"K"_s});
    return r;
}

// An amount of the file ("1234,56") in cents.
qint64 Centavos(const QString& texto)
{
    return QString(texto).remove(u',').toLongLong();
}

// The year's result three ways: the balances before the closing (I355, credits positive), the
// revenues less the expenses of the income statement (J150's "R" and "D" lines) and its result
// line (the last J150, "P" a profit). The file must agree with itself.
QStringList ConfereResultadoEcd(const QList<Leiaute::LinhaLida>& linhas)
{
    qint64 antes = 0, receitasDespesas = 0, resultado = 0;
    bool temI355 = false, temJ150 = false;
    for (const Leiaute::LinhaLida& l : linhas) {
        if (l.codigo == u"I355"_s && l.campos.size() >= 4) {
            temI355 = true;
            antes += (l.campos.at(3) == u"C"_s ? 1 : -1) * Centavos(l.campos.at(2));
        } else if (l.codigo == u"J150"_s && l.campos.size() >= 5) {
            temJ150 = true;
            const QString indicador = l.campos.at(4);
            const qint64 valor = Centavos(l.campos.at(3));
            if (indicador == u"R"_s)
                receitasDespesas += valor;
            else if (indicador == u"D"_s)
                receitasDespesas -= valor;
            resultado = indicador == u"N"_s ? -valor : valor;
        }
    }
    QStringList erros;
    const auto reais = [](qint64 c) { return QString::number(double(c) / 100.0, 'f', 2); };
    if (temJ150 && receitasDespesas != resultado)
        erros << u"J150: receitas menos despesas %1, resultado %2"_s.arg(reais(receitasDespesas),
                                                                         reais(resultado));
    if (temI355 && temJ150 && antes != resultado)
        erros << u"I355: saldos antes do encerramento %1, resultado do J150 %2"_s.arg(
            reais(antes), reais(resultado));
    return erros;
}

} // namespace

Leiaute LeiauteEcd()
{
    Leiaute l = LeiauteSped(u"ECD"_s, Registros(), {});
    const auto quadro = l.confereFechamento;
    l.confereFechamento = [quadro](const QList<Leiaute::LinhaLida>& linhas) {
        return quadro(linhas) + ConfereResultadoEcd(linhas);
    };
    return l;
}
