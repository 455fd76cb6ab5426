#include "MontaNota.h"

#include "BasesTributo.h"
#include "ListaDeValores.h"
#include "core/numeros/Dinheiro.h"
#include "invoices/modelo/CalculosNota.h"
#include "xmlimport/leitura/ConferenciaNota.h"

#include <algorithm>
#include <array>
#include <cmath>

using namespace Qt::StringLiterals;

namespace {

// The source stores a few codes and texts of the items with their points turned into commas.
QString PontosEmVirgulas(const QString& texto)
{
    if (std::find(texto.cbegin(), texto.cend(), u'.') == texto.cend())
        return texto;
    return QString(texto).replace(u'.', u',');
}

// The code with the digit "0" before it. The codes of two digits, which every item's ICMS and
// IPI situation is, are made once and shared.
QString ComZeroAntes(const QString& codigo)
{
    const auto digito = [](QChar c) { return c >= u'0' && c <= u'9'; };
    if (codigo.size() != 2 || !digito(codigo[0]) || !digito(codigo[1]))
        return u"0"_s + codigo;
    static const std::array<QString, 100> codigos = [] {
        std::array<QString, 100> c;
        for (int k = 0; k < 100; ++k)
            c[k] = u"0%1"_s.arg(k, 2, 10, QChar(u'0'));
        return c;
    }();
    return codigos[(codigo[0].unicode() - u'0') * 10 + (codigo[1].unicode() - u'0')];
}

double DuasCasas(double valor)
{
    return double(EmCentavos(valor)) / 100.0;
}

// The base a PIS or COFINS group states, NULL when it states none (not taxed, or by quantity).
QVariant BaseDeclarada(const ContribuicaoXML& c)
{
    return c.temBase ? QVariant(DuasCasas(c.vBC)) : QVariant(QMetaType::fromType<double>());
}

// The NF-e columns of a note's header, in the order of MontaLinhas' values.
const QStringList& NomesDoCabecalho()
{
    static const QStringList nomes{
        u"FormaImp"_s,   u"ValorTotalIpi"_s, u"cDV"_s,     u"dhCont"_s,     u"finNFe"_s,
        u"indFinal"_s,   u"indPres"_s,       u"procEmi"_s, u"tpAmb"_s,      u"tpNF"_s,
        u"vBC"_s,        u"vBCST"_s,         u"vICMS"_s,   u"vICMSDeson"_s, u"vII"_s,
        u"vRetCOFINS"_s, u"vRetCSLL"_s,      u"vRetPIS"_s, u"vST"_s,        u"vTotTrib"_s,
        u"verProc"_s,
    };
    return nomes;
}

// The columns of a note's transport beside the model's, in the order of MontaLinhas' values.
const QStringList& NomesDoTransporte()
{
    static const QStringList nomes{
        u"CFOP"_s,     u"CNPJ"_s,        u"CPF"_s,      u"IE"_s,        u"PlacaReboque"_s,
        u"RNTC"_s,     u"RNTCReboque"_s, u"UF"_s,       u"UFReboque"_s, u"balsa"_s,
        u"cMunFG"_s,   u"esp"_s,         u"marca"_s,    u"nLacre"_s,    u"nVol"_s,
        u"pICMSRet"_s, u"vBCRet"_s,      u"vICMSRet"_s, u"vServ"_s,     u"vagao"_s,
        u"xEnder"_s,   u"xMun"_s,        u"xNome"_s,
    };
    return nomes;
}

// The names of the columns every tax row of an item shares, beside those of the note save's
// model, in the order of ColunasDoItem's values: one list for every row.
const QStringList& NomesDoItem()
{
    static const QStringList nomes{
        u"CSTCofins"_s,
        u"CSTPis"_s,
        u"FormaImp"_s,
        u"IPIDevol"_s,
        u"cListServ"_s,
        u"cMun"_s,
        u"cMunFG"_s,
        u"cPais"_s,
        u"cServico"_s,
        u"impostoDevol"_s,
        u"indISS"_s,
        u"indIncentivo"_s,
        u"indTot"_s,
        u"infAdProd"_s,
        u"modBC"_s,
        u"modBCST"_s,
        u"motDesICMS"_s,
        u"nProcesso"_s,
        u"orig"_s,
        u"pBCOp"_s,
        u"pCOFINSST"_s,
        u"pCofins"_s,
        u"pCredSN"_s,
        u"pDevol"_s,
        u"pDif"_s,
        u"pICMSST"_s,
        u"pMVAST"_s,
        u"pPIS"_s,
        u"pPISST"_s,
        u"pRedBCST"_s,
        u"qBCCOFINSProdST"_s,
        u"qBCPISProdST"_s,
        u"qBCProdCOFINS"_s,
        u"qBCProdPIS"_s,
        u"vAliqCOFINSProdST"_s,
        u"vAliqPISProdST"_s,
        u"vAliqProdCOFINS"_s,
        u"vAliqProdPIS"_s,
        u"vBCCOFINS"_s,
        u"vBCCOFINSST"_s,
        u"vBCPIS"_s,
        u"vBCPISST"_s,
        u"vBCST"_s,
        u"vBCSTDest"_s,
        u"vBCSTRet"_s,
        u"vCredICMSSN"_s,
        u"vDescCond"_s,
        u"vDescIncond"_s,
        u"vDespAdu"_s,
        u"vICMSDeson"_s,
        u"vICMSDif"_s,
        u"vICMSOp"_s,
        u"vICMSSTDest"_s,
        u"vICMSSTRet"_s,
        u"vIOF"_s,
        u"vIPIDevol"_s,
        u"vISSRet"_s,
        u"vOutro"_s,
    };
    return nomes;
}

// Those columns' values for an item's rows.
ColunasExtras ColunasDoItem(const ItemXML& i, const VarianteImportacao& v, const QString& base)
{
    const bool baseDoItem = v.baseDoItem;
    const IcmsXML& c = i.icms;
    const QString modalidade = baseDoItem ? PontosEmVirgulas(c.modBC) : base;
    const QString modalidadeST = baseDoItem ? PontosEmVirgulas(c.modBCST) : base;
    QVariantList valores = ListaDeValores(PontosEmVirgulas(i.cofins.cst),         // CSTCofins
                                          PontosEmVirgulas(i.pis.cst),            // CSTPis
                                          u"NFe"_s,                               // FormaImp
                                          QString(),                              // IPIDevol
                                          PontosEmVirgulas(i.issqn.cListServ),    // cListServ
                                          PontosEmVirgulas(i.issqn.cMun),         // cMun
                                          PontosEmVirgulas(i.issqn.cMunFG),       // cMunFG
                                          PontosEmVirgulas(i.issqn.cPais),        // cPais
                                          PontosEmVirgulas(i.issqn.cServico),     // cServico
                                          QString(),                              // impostoDevol
                                          PontosEmVirgulas(i.issqn.indISS),       // indISS
                                          PontosEmVirgulas(i.issqn.indIncentivo), // indIncentivo
                                          PontosEmVirgulas(i.indTot),             // indTot
                                          PontosEmVirgulas(i.infAdProd),          // infAdProd
                                          modalidade,                             // modBC
                                          modalidadeST,                           // modBCST
                                          PontosEmVirgulas(c.motDesICMS),         // motDesICMS
                                          PontosEmVirgulas(i.issqn.nProcesso),    // nProcesso
                                          PontosEmVirgulas(c.orig),               // orig
                                          c.pBCOp,                                // pBCOp
                                          i.cofinsST.aliquota,                    // pCOFINSST
                                          i.cofins.aliquota,                      // pCofins
                                          c.pCredSN,                              // pCredSN
                                          i.pDevol,                               // pDevol
                                          c.pDif,                                 // pDif
                                          c.pICMSST,                              // pICMSST
                                          c.pMVAST,                               // pMVAST
                                          i.pis.aliquota,                         // pPIS
                                          i.pisST.aliquota,                       // pPISST
                                          c.pRedBCST,                             // pRedBCST
                                          i.cofinsST.qBCProd,                     // qBCCOFINSProdST
                                          i.pisST.qBCProd,                        // qBCPISProdST
                                          i.cofins.qBCProd,                       // qBCProdCOFINS
                                          i.pis.qBCProd,                          // qBCProdPIS
                                          i.cofinsST.vAliqProd,      // vAliqCOFINSProdST
                                          i.pisST.vAliqProd,         // vAliqPISProdST
                                          i.cofins.vAliqProd,        // vAliqProdCOFINS
                                          i.pis.vAliqProd,           // vAliqProdPIS
                                          BaseDeclarada(i.cofins),   // vBCCOFINS
                                          DuasCasas(i.cofinsST.vBC), // vBCCOFINSST
                                          BaseDeclarada(i.pis),      // vBCPIS
                                          DuasCasas(i.pisST.vBC),    // vBCPISST
                                          c.vBCST,                   // vBCST
                                          c.vBCSTDest,               // vBCSTDest
                                          c.vBCSTRet,                // vBCSTRet
                                          c.vCredICMSSN,             // vCredICMSSN
                                          i.issqn.vDescCond,         // vDescCond
                                          i.issqn.vDescIncond,       // vDescIncond
                                          i.vDespAdu,                // vDespAdu
                                          c.vICMSDeson,              // vICMSDeson
                                          v.diferimentoDoArquivo ? c.vICMSDif : 0.0, // vICMSDif
                                          c.vICMSOp,                                 // vICMSOp
                                          c.vICMSSTDest,                             // vICMSSTDest
                                          c.vICMSSTRet,                              // vICMSSTRet
                                          i.vIOF,                                    // vIOF
                                          i.vIPIDevol,                               // vIPIDevol
                                          i.issqn.vISSRet,                           // vISSRet
                                          i.issqn.vOutro);                           // vOutro
    Q_ASSERT(valores.size() == NomesDoItem().size());
    return ColunasExtras(NomesDoItem(), std::move(valores));
}

// The item's amounts in cents, worked out once for its rows.
struct CentavosDoItem {
    Centavos produtos, desconto, frete, seguro, despesas;
};

CentavosDoItem CentavosDe(const ItemXML& i)
{
    return {EmCentavos(i.vProd), EmCentavos(i.vDesc), EmCentavos(i.vFrete), EmCentavos(i.vSeg),
            EmCentavos(i.vOutro)};
}

// The reduction of a reduced item's base, which the file gives reduced (vBC): what vBC lacks of
// the item's value (goods, freight, insurance and other charges, less the discount) when that
// value reduced by pRedBC gives vBC to the cent; otherwise what it lacks of vBC ÷ (1 − pRedBC),
// the full base never above what the item carries (the reader refused a file whose vBC does not
// fit in it). reduzida: vBC in cents.
Centavos ReducaoDaBase(const ItemXML& i, const CentavosDoItem& a, Centavos reduzida)
{
    const IcmsXML& c = i.icms;
    const Centavos valor = a.produtos + a.frete + a.seguro + a.despesas - a.desconto;
    // pRedBC in ten-thousandths of a per cent: the file writes at most four decimals.
    const qint64 reducao = std::llround(c.pRedBC * 10000);
    if (valor > reduzida &&
        DivideArredondando(__int128(valor) * (1000000 - reducao), 1000000) == reduzida)
        return valor - reduzida;
    const Centavos cheia = reduzida + EmCentavos(c.pRedBC * c.vBC / (100.0 - c.pRedBC));
    const std::optional<qint64> maxima = BaseMaximaDoItem(i);
    return std::max<Centavos>(maxima ? std::min<Centavos>(cheia, *maxima) : cheia, reduzida) -
           reduzida;
}

// The credit rule: these situations with a base in the file give an operation with credit.
bool CreditaComBase(const QString& situacao)
{
    const int codigo = NumeroDoCodigo(situacao);
    return codigo == 41 || codigo == 90 || codigo == 50;
}

// A received item's CST: its own as its file states it (a CSOSN included), the complement's only
// for an item whose file states none.
QString CstDoItem(const IcmsXML& c, const QString& situacao, const EscolhasComplemento& e)
{
    return c.temSituacao && !situacao.isEmpty() ? situacao : e.cst;
}

// Whether an item has an ICMS row: its group names a situation or a base.
bool TemLinhaICMS(const IcmsXML& c)
{
    return c.temSituacao || c.temBase;
}

// The ICMS row of an item, when it has one.
std::optional<TributoItem> TributoICMS(const ItemXML& i, const CentavosDoItem& a,
                                       const VarianteImportacao& v, const EscolhasComplemento& e)
{
    const IcmsXML& c = i.icms;
    if (!TemLinhaICMS(c))
        return std::nullopt;
    TributoItem t;
    t.tributo = u"ICMS"_s;
    const QString situacao = SituacaoICMS(c);
    // pRedBC stands before vBC in the layout: under an indicator "3" it is cleared before the
    // base can turn the indicator into "1".
    bool semReducao = false;
    if (v.baseDoItem) {
        t.cst = situacao;
        t.base = v.substituicaoSemBase && c.csosn && situacao.startsWith(u'2')
                     ? QString()
                     : BuscaBaseICMS(situacao);
        if (c.temBase && CreditaComBase(situacao))
            t.base = u"1"_s;
    } else if (v.regrasDeCredito) {
        // The item's own CST or CSOSN as its file states it; the complement's CST only for an
        // item whose file states none.
        t.cst = CstDoItem(c, situacao, e);
        t.base = BuscaBaseICMS(t.cst);
        semReducao = t.base == u"3"_s;
        if (c.temBase && CreditaComBase(t.cst))
            t.base = u"1"_s;
    } else {
        t.cst = CstDoItem(c, situacao, e);
        t.base = e.base;
    }
    t.aliquota = c.pICMS;
    t.baseCalculo = EmCentavos(c.vBC);
    t.valor = EmCentavos(c.vICMS);
    // vBC is the reduced base: the reduction is what it lacks of the full base, and the row
    // stores the full base beside it (the taxed base is their difference, vBC). A base reduced
    // by 100 % has nothing to restore.
    if (!semReducao && c.temBase && c.pRedBC > 0 && c.pRedBC < 100)
        t.reducao = ReducaoDaBase(i, a, t.baseCalculo);
    t.baseCalculo += t.reducao;
    if (!v.baseDoItem &&
        (v.regrasDeCredito ? t.base == u"3"_s : (t.base == u"2"_s || t.base == u"3"_s))) {
        t.aliquota = 0;
        t.baseCalculo = t.valor = t.reducao = 0;
    }
    return t;
}

// The IPI code of the exit an entry code answers (00 to 05: 50 to 55; 49: 99), whose table gives
// the base indicator; an exit code as it stands.
QString IpiDaSaida(const QString& cst)
{
    const int codigo = NumeroDoCodigo(cst);
    if (codigo >= 0 && codigo <= 5)
        return u"%1"_s.arg(50 + codigo, 3, 10, QChar(u'0'));
    return codigo == 49 ? u"099"_s : cst;
}

// The IPI code a received item is booked with: the entry's, never the exit code its issuer
// wrote (50 to 99). A taxed exit (50) the buyer credits (base "1") is "000", with credit; one it
// does not credit, and the other exits (99), "049", other entries; an exit at rate zero, exempt,
// untaxed, immune or suspended (51 to 55) the entry of the same kind (001 to 005). An entry code
// stays.
QString IpiDaEntrada(const QString& cst, const QString& base)
{
    const int codigo = NumeroDoCodigo(cst);
    if (codigo < 50)
        return cst;
    if (codigo == 50)
        return base == u"1"_s ? u"000"_s : u"049"_s;
    if (codigo <= 55)
        return u"%1"_s.arg(codigo - 50, 3, 10, QChar(u'0'));
    return u"049"_s;
}

// The IPI row of an item, which carries no ICMS reduction and keeps the file's rate as written.
// Issued notes: IPI taxed on exit (CST 50 or 51) only. Received notes under the complement's
// choices: every IPI group with its own base, rate and value, so the item's value holds its IPI,
// under the entry's code of its CST; a taxed IPI takes the complement's base indicator, an
// exempt, untaxed or suspended one its own code's, and a company that pays no IPI credits none
// ("3"). The credit rules take the ICMS row's base indicator, which an indicator without credit
// clears of its amounts.
std::optional<TributoItem> TributoIPI(const ItemXML& i, const VarianteImportacao& v,
                                      const std::optional<TributoItem>& icms,
                                      const EscolhasComplemento& e, bool contribuinteIpi)
{
    if (v.umTributoPorItem || !i.ipi.presente || i.ipi.cst.isEmpty())
        return std::nullopt;
    TributoItem t;
    t.tributo = u"IPI"_s;
    if (v.baseDoItem) {
        t.cst = ComZeroAntes(i.ipi.cst);
        if (t.cst != u"050"_s && t.cst != u"051"_s)
            return std::nullopt;
        t.base = BuscaBaseIPI(t.cst);
        t.aliquota = i.ipi.pIPI;
        t.baseCalculo = EmCentavos(i.ipi.vBC);
        t.valor = EmCentavos(i.ipi.vIPI);
    } else if (v.regrasDeCredito) {
        t.cst = ComZeroAntes(i.ipi.cst);
        // A taxed IPI follows the complement's credit choice, as its ICMS row; an exempt, untaxed
        // or suspended one (CST 52 to 99) is of its own code, whatever the ICMS row's.
        const QString doIpi = BuscaBaseIPI(IpiDaSaida(t.cst));
        if (doIpi == u"1"_s || doIpi.isEmpty()) {
            if (icms)
                t.base = icms->base;
        } else {
            t.base = doIpi;
        }
        // An operation without credit ("3") keeps no amounts, as its ICMS row.
        if (t.base != u"3"_s)
            t.baseCalculo = EmCentavos(i.ipi.vBC);
        if (t.base != u"2"_s && t.base != u"3"_s) {
            t.aliquota = i.ipi.pIPI;
            t.valor = EmCentavos(i.ipi.vIPI);
        }
    } else {
        t.cst = ComZeroAntes(i.ipi.cst);
        const QString doIpi = BuscaBaseIPI(IpiDaSaida(t.cst));
        if (!contribuinteIpi)
            t.base = u"3"_s;
        else if (doIpi == u"1"_s || doIpi.isEmpty())
            t.base = e.base;
        else
            t.base = doIpi;
        t.aliquota = i.ipi.pIPI;
        t.baseCalculo = EmCentavos(i.ipi.vBC);
        t.valor = EmCentavos(i.ipi.vIPI);
    }
    if (v.indicadorES == u"E"_s)
        t.cst = IpiDaEntrada(t.cst, t.base);
    return t;
}

// Unit price times the quantity, less the discount, rounded once to the cent.
// The item's value after its discount as the note states it (vProd less vDesc): the issuer's
// rounding of quantity times price is the note's, and the item row stores the same vProd.
Centavos ValorFinalItem(const CentavosDoItem& a)
{
    return a.produtos - a.desconto;
}

// An item's PIS or COFINS: as read, or only at the rate the window counts.
Centavos Contribuicao(const ContribuicaoXML& c, const QString& aliquotaContada)
{
    if (!aliquotaContada.isEmpty() && c.aliquotaTexto != aliquotaContada)
        return 0;
    return EmCentavos(c.valor);
}

QString Serie(const NotaXML& xml, const VarianteImportacao& v)
{
    return v.serieZeroVazia && xml.serie == u"0"_s ? QString() : xml.serie;
}

QVariant DataOuNula(const QDate& d)
{
    return d.isValid() ? QVariant(d) : QVariant(QMetaType::fromType<QDate>());
}

// The note's ICMS-ST and its base (vST, vBCST) in its header, and over its ICMS rows (all its
// rows when it has none) by the one split, each row weighted by its item's own vICMSST and
// vBCST (equal parts where the items state none), so the rows add to the header.
void ReparteSubstituicao(const NotaXML& xml, NotaMontada& m)
{
    CabecalhoNota& c = m.fiscal.cabecalho;
    c.baseIcmsST = EmCentavos(xml.totais.vBCST);
    c.icmsST = EmCentavos(xml.totais.vST);
    if (c.baseIcmsST == 0 && c.icmsST == 0)
        return; // the rows hold none
    QList<TributoItem>& tributos = m.fiscal.tributos;
    std::vector<qsizetype> linhas;
    for (qsizetype k = 0; k < tributos.size(); ++k)
        if (tributos[k].tributo == u"ICMS"_s)
            linhas.push_back(k);
    if (linhas.empty())
        for (qsizetype k = 0; k < tributos.size(); ++k)
            linhas.push_back(k);
    if (linhas.empty())
        return;
    const auto parte = [&](Centavos total, double IcmsXML::*doItem) {
        std::vector<__int128> pesos;
        for (const qsizetype k : linhas)
            pesos.push_back(EmCentavos(xml.itens[m.itemDaLinha[k]].icms.*doItem));
        return std::all_of(pesos.cbegin(), pesos.cend(), [](__int128 p) { return p == 0; })
                   ? CentavosEmPartesIguais(total, linhas.size())
                   : CentavosRepartidos(total, pesos, {});
    };
    const std::vector<qint64> bases = parte(c.baseIcmsST, &IcmsXML::vBCST),
                              valores = parte(c.icmsST, &IcmsXML::vICMSST);
    for (size_t j = 0; j < linhas.size(); ++j) {
        TributoItem& t = tributos[linhas[j]];
        t.baseIcmsST = bases[j];
        t.vICMSST = t.icmsST = valores[j];
    }
}

} // namespace

Centavos EmCentavos(double valor)
{
    return Centavos(CentavosDoValor(valor));
}

QString SituacaoICMS(const IcmsXML& icms)
{
    if (icms.csosn || icms.situacao.size() != 2)
        return icms.situacao;
    return ComZeroAntes(icms.situacao);
}

bool SituacaoDeSubstituicao(const QString& situacao)
{
    switch (NumeroDoCodigo(situacao)) {
    case 10:
    case 30:
    case 60:
    case 70:
    case 201:
    case 202:
    case 203:
        return true;
    default:
        return false;
    }
}

bool TemSubstituicaoTributaria(const ItemXML& item)
{
    return item.icms.temSituacao && SituacaoDeSubstituicao(SituacaoICMS(item.icms));
}

QDate DataDaNota(const NotaXML& xml, const VarianteImportacao& v)
{
    if (v.dataDeSaidaDoArquivo) {
        if (xml.dSaiEnt.isValid())
            return xml.dSaiEnt;
        if (xml.dhSaiEnt.isValid())
            return xml.dhSaiEnt;
    }
    return xml.dEmi;
}

namespace {

// The note's dhCont; without one, its entry date, its emission date or none, as the variant says.
QDate DataDeContingencia(const NotaXML& xml, const VarianteImportacao& v)
{
    if (xml.dhCont.isValid())
        return xml.dhCont;
    if (v.contingenciaDaEntrada)
        return DataDaNota(xml, v);
    return v.contingenciaDaEmissao ? xml.dEmi : QDate();
}

} // namespace

QString CfopDaOrigem(const QString& cfop, const NotaXML& xml)
{
    const QString origem = xml.emit.uf.trimmed().toUpper();
    const QString destino = xml.dest.uf.trimmed().toUpper();
    if (cfop.size() != 4 || !u"123"_s.contains(cfop[0]) || origem.isEmpty() || destino.isEmpty())
        return cfop;
    const QChar digito = origem == destino                         ? u'1'
                         : origem == u"EX"_s || destino == u"EX"_s ? u'3'
                                                                   : u'2';
    return digito + cfop.mid(1);
}

namespace {

// The complement's CFOP for the note: a batch's, typed once for all its notes, fitted to each
// note's origin; the one-file window's as the user typed it for that note.
QString CfopDoComplemento(const NotaXML& xml, const VarianteImportacao& v,
                          const EscolhasComplemento& e)
{
    return v.arquivoUnico ? e.cfop : CfopDaOrigem(e.cfop, xml);
}

} // namespace

QString CfopDaNota(const NotaXML& xml, const VarianteImportacao& v, const EscolhasComplemento& e)
{
    if (!v.cfopDoItem)
        return CfopDoComplemento(xml, v, e);
    return xml.itens.isEmpty() ? QString() : xml.itens.last().cfop;
}

bool TemLinhasDeTributo(const NotaXML& xml, const VarianteImportacao& v,
                        const EscolhasComplemento& e)
{
    for (const ItemXML& i : xml.itens)
        if (TemLinhaICMS(i.icms) || TributoIPI(i, v, std::nullopt, e, true))
            return true;
    return false;
}

NotaMontada MontaLinhas(const NotaXML& xml, const VarianteImportacao& v,
                        const EscolhasComplemento& e, int empresa, bool contribuinteIpi)
{
    NotaMontada montada;
    NotaFiscal& n = montada.fiscal;
    CabecalhoNota& c = n.cabecalho;
    const TotaisXML& tot = xml.totais;
    c.empresa = empresa;
    c.indicadorES = v.indicadorES;
    c.nrDoc = xml.nNF;
    c.serie = Serie(xml, v);
    c.especie = !v.especieFixa.isEmpty() ? v.especieFixa : v.especieDoArquivo ? xml.mod : u"55"_s;
    c.dtEmissao = xml.dEmi;
    c.dtEntrada = DataDaNota(xml, v);
    c.desconto = EmCentavos(tot.vDesc);
    c.frete = EmCentavos(tot.vFrete);
    c.seguro = EmCentavos(tot.vSeg);
    if (v.colunasNFe) {
        c.despAcessorias = EmCentavos(tot.vOutro);
        c.irRetido = EmCentavos(tot.vIRRF);
        c.prevRetida = EmCentavos(tot.vRetPrev);
        c.baseIRRF = EmCentavos(tot.vBCIRRF);
        c.basePrevRetida = EmCentavos(tot.vBCRetPrev);
    }
    // A service note's contributions stand in ISSQNtot.
    c.totalPis = EmCentavos(tot.vPIS + tot.vPISServ);
    c.totalCofins = EmCentavos(tot.vCOFINS + tot.vCOFINSServ);
    c.totalNota = EmCentavos(tot.vNF);
    c.valorProdutos = EmCentavos(tot.vProd);
    c.valorContabil = EmCentavos(tot.vBC + tot.vICMS);
    c.cfopLancamento = CfopDaNota(xml, v, e);
    c.respFrete = u"1 - CIF"_s;
    c.nrDocFrete = u"0"_s;
    c.obs = v.colunasNFe ? xml.infCpl : QString();
    c.nrXML = xml.chave;
    c.ss = v.ss;
    c.lp = v.lp;
    if (v.colunasNFe)
        c.outros = ColunasExtras(NomesDoCabecalho(),
                                 ListaDeValores(u"NFe"_s, // FormaImp
                                                tot.vIPI, // ValorTotalIpi
                                                xml.cDV,  // cDV
                                                DataOuNula(DataDeContingencia(xml, v)), // dhCont
                                                xml.finNFe,                             // finNFe
                                                xml.indFinal,                           // indFinal
                                                xml.indPres,                            // indPres
                                                xml.procEmi,                            // procEmi
                                                xml.tpAmb,                              // tpAmb
                                                v.especieDoArquivo ? xml.tpNF : QString(), // tpNF
                                                tot.vBC,                                   // vBC
                                                tot.vBCST,                                 // vBCST
                                                tot.vICMS,                                 // vICMS
                                                tot.vICMSDeson, // vICMSDeson
                                                tot.vII,        // vII
                                                tot.vRetCOFINS, // vRetCOFINS
                                                tot.vRetCSLL,   // vRetCSLL
                                                tot.vRetPIS,    // vRetPIS
                                                tot.vST,        // vST
                                                tot.vTotTrib,   // vTotTrib
                                                xml.verProc));  // verProc
    else
        c.outros = {{u"ValorTotalIpi"_s, 0.0}};

    Centavos pisContado = 0, cofinsContado = 0;
    n.itens.reserve(xml.itens.size());
    n.tributos.reserve(2 * xml.itens.size());
    montada.itemDaLinha.reserve(2 * xml.itens.size());
    for (int k = 0; k < xml.itens.size(); ++k) {
        const ItemXML& i = xml.itens[k];
        ItemNota item;
        item.quantidade = i.qCom;
        item.preco = i.vUnCom;
        const CentavosDoItem centavos = CentavosDe(i);
        item.desconto = centavos.desconto;
        item.frete = centavos.frete;
        item.seguro = centavos.seguro;
        item.despesas = centavos.despesas;
        n.itens << item;

        std::optional<TributoItem> icms = TributoICMS(i, centavos, v, e);
        std::optional<TributoItem> ipi = TributoIPI(i, v, icms, e, contribuinteIpi);
        const bool variosImpostos = icms && ipi;
        // What the item's rows share, formed once for them; the complement's CFOP is the note's.
        const ColunasExtras comuns =
            (icms || ipi) && !v.umTributoPorItem ? ColunasDoItem(i, v, e.base) : ColunasExtras();
        const QString& cfop = v.cfopDoItem ? i.cfop : c.cfopLancamento;
        const Centavos valorFinal = ValorFinalItem(centavos);
        const Centavos pis = Contribuicao(i.pis, v.aliquotaPisContada);
        const Centavos cofins = Contribuicao(i.cofins, v.aliquotaCofinsContada);
        const Centavos pisST = EmCentavos(i.pisST.valor);
        const Centavos cofinsST = EmCentavos(i.cofinsST.valor);
        for (std::optional<TributoItem>* t : {&icms, &ipi}) {
            if (!*t)
                continue;
            TributoItem& linha = **t;
            linha.item = k;
            linha.cfop = cfop;
            linha.variosImpostos = variosImpostos;
            linha.valorFinalItem = valorFinal;
            linha.desconto = item.desconto;
            linha.frete = item.frete;
            linha.seguro = item.seguro;
            linha.despesas = item.despesas;
            linha.pis = pis;
            linha.cofins = cofins;
            if (!v.umTributoPorItem) {
                linha.vPISST = linha.pisST = pisST;
                linha.vCOFINSST = linha.cofinsST = cofinsST;
                linha.outros = comuns;
            }
            n.tributos << std::move(linha);
            montada.itemDaLinha << k;
        }
        pisContado += pis;
        cofinsContado += cofins;
    }
    ReparteSubstituicao(xml, montada);
    if (!v.aliquotaPisContada.isEmpty())
        c.totalPis = pisContado;
    if (!v.aliquotaCofinsContada.isEmpty())
        c.totalCofins = cofinsContado;

    const TransporteXML& tr = xml.transporte;
    TransporteNota& t = n.transporte;
    t.placa = tr.placa;
    t.ufPlaca = tr.ufPlaca;
    t.tipoFrete = v.tipoFreteFixo.isEmpty() ? tr.modFrete : v.tipoFreteFixo;
    t.volumes = tr.qVol;
    t.pesoBruto = DuasCasas(tr.pesoB);
    t.pesoLiquido = DuasCasas(tr.pesoL);
    if (v.tipoFreteFixo.isEmpty())
        t.outros =
            ColunasExtras(NomesDoTransporte(), ListaDeValores(tr.cfop,         // CFOP
                                                              tr.cnpj,         // CNPJ
                                                              tr.cpf,          // CPF
                                                              tr.ie,           // IE
                                                              tr.placaReboque, // PlacaReboque
                                                              tr.rntc,         // RNTC
                                                              tr.rntcReboque,  // RNTCReboque
                                                              tr.uf,           // UF
                                                              tr.ufReboque,    // UFReboque
                                                              tr.balsa,        // balsa
                                                              tr.cMunFG,       // cMunFG
                                                              tr.esp,          // esp
                                                              tr.marca,        // marca
                                                              tr.nLacre,       // nLacre
                                                              tr.nVol,         // nVol
                                                              tr.pICMSRet,     // pICMSRet
                                                              tr.vBCRet,       // vBCRet
                                                              tr.vICMSRet,     // vICMSRet
                                                              tr.vServ,        // vServ
                                                              tr.vagao,        // vagao
                                                              tr.xEnder,       // xEnder
                                                              tr.xMun,         // xMun
                                                              tr.xNome));      // xNome
    return montada;
}

void PoeCodigos(NotaFiscal& n, const QList<int>& itemDaLinha, const CodigosNota& codigos)
{
    CabecalhoNota& c = n.cabecalho;
    c.estabelecimento = codigos.estabelecimento;
    c.emitente = codigos.emitente;
    c.emitenteUf = codigos.emitenteUf;
    c.destinatario = codigos.destinatario;
    for (int k = 0; k < n.itens.size(); ++k)
        n.itens[k].produto = codigos.produtos.value(k);
    for (int j = 0; j < n.tributos.size(); ++j)
        n.tributos[j].produto = codigos.produtos.value(itemDaLinha[j]);
}

NotaFiscal MontaNota(const NotaXML& xml, const VarianteImportacao& v, const EscolhasComplemento& e,
                     const CodigosNota& codigos, int empresa, qint64 codLancamento,
                     bool contribuinteIpi)
{
    NotaMontada m = MontaLinhas(xml, v, e, empresa, contribuinteIpi);
    m.fiscal.cabecalho.codLancamento = codLancamento;
    PoeCodigos(m.fiscal, m.itemDaLinha, codigos);
    return std::move(m.fiscal);
}

QString HistoricoDoLancamento(const QString& daNota, const VarianteImportacao& v,
                              const EscolhasComplemento& e)
{
    const QString digitado = e.historico.trimmed();
    return digitado.isEmpty() || digitado == v.complemento.trimmed() ? daNota : digitado;
}

DadosLancamento MontaLancamento(const NotaXML& xml, const VarianteImportacao& v,
                                const EscolhasComplemento& e, const CodigosNota& codigos,
                                int empresa, const QString& codFilial)
{
    DadosLancamento l;
    l.empresa = empresa;
    l.regime = v.ss ? u"SS"_s : u"LP"_s;
    l.debito = e.debito;
    l.credito = e.credito;
    l.lancamento = xml.dEmi;
    l.historico = HistoricoDoLancamento(xml.natOp, v, e);
    l.fornecedor = codigos.contraparte;
    l.valor = double(EmCentavos(xml.totais.vNF)) / 100.0;
    l.noDoc = xml.nNF;
    l.serie = Serie(xml, v);
    if (v.tipo == u"FORN"_s)
        l.dateEntrada = DataDaNota(xml, v);
    else
        l.dateSaida = DataDaNota(xml, v);
    l.tipo = v.tipo;
    l.codfilial = codFilial;
    l.cfop = CfopDaNota(xml, v, e);
    l.nfe = v.colunasNFe ? ColunasNFeLancamento{xml.indPag,
                                                v.especieDoArquivo ? xml.tpNF : QString(), u"NFe"_s}
                         : ColunasNFeLancamento{};
    return l;
}
