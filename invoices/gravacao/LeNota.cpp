/*
 * Loads one stored note into a NotaFiscal from four tables: header, items, tax rows and transport.
 * CarregaNota drives the reading with a single Recordset, reopened for each table, and the Le
 * functions turn its current row into the model. Items are read before tax rows because each tax
 * row that names its item is linked through an index built while the items are read. Columns the
 * model has no field for travel in outros under their stored names.
 */
#include "LeNota.h"
#include "OrdemDoDocumento.h"

#include "core/banco/Recordset.h"
#include "core/numeros/Dinheiro.h"
#include "core/numeros/NumeroDigitado.h"

#include <QHash>
#include <QSet>

using namespace Qt::StringLiterals;

namespace {

// A null column becomes 0 here, so null and zero look alike afterwards. Where the difference
// matters the reader tests isNull itself, as for temTotal and valorDeclarado.
Centavos Dinheiro(const Recordset& rs, const QString& campo)
{
    return CentavosDoValor(rs.field(campo).toDouble());
}

// A null column gives an invalid QDate, which callers can tell from a real date with isValid().
QDate Data(const Recordset& rs, const QString& campo)
{
    const QVariant v = rs.field(campo);
    return v.isNull() ? QDate() : v.toDate();
}

// The row's columns that the model does not name, by their stored names.
ColunasExtras Outros(const Recordset& rs, const QSet<QString>& nomeados)
{
    QStringList nomes;
    QVariantList valores;
    for (int i = 0; i < rs.fieldCount(); ++i) {
        // The comparison is made in lower case, so it does not depend on how the database spells
        // the column, while the name kept in nomes has its stored spelling.
        const QString nome = rs.fieldName(i);
        if (!nomeados.contains(nome.toLower())) {
            nomes << nome;
            valores << rs.field(i);
        }
    }
    return ColunasExtras(nomes, std::move(valores));
}

// Outros looks names up in lower case, so every set given to it must be built here; a name left in
// mixed case would never match and its column would land in outros too.
QSet<QString> Minusculas(const QStringList& nomes)
{
    QSet<QString> s;
    for (const QString& n : nomes)
        s.insert(n.toLower());
    return s;
}

// Fills the header from the current row without moving it. Some columns go to fields of quite
// different names: CdPessoa to estabelecimento, ValorTotCont to totalNota and CodNotaSS_LP to
// codLancamento.
void LeCabecalho(const Recordset& rs, CabecalhoNota& c)
{
    c.estabelecimento = rs.text(u"CdPessoa"_s);
    c.indicadorES = rs.text(u"IndicadorES"_s);
    c.nrDoc = rs.text(u"NrDoc"_s);
    c.serie = rs.text(u"Serie"_s);
    c.subSerie = rs.text(u"SubSerie"_s);
    c.especie = rs.text(u"EspecieDoc"_s);
    c.modelo = rs.text(u"ModeloDoc"_s);
    c.emitente = rs.text(u"Emitente"_s);
    c.emitenteUf = rs.text(u"EmitenteUf"_s);
    c.destinatario = rs.text(u"Destinatario"_s);
    c.dtEmissao = Data(rs, u"DtEmissao"_s);
    c.dtEntrada = Data(rs, u"DtEntrada"_s);
    c.desconto = Dinheiro(rs, u"VlDesconto"_s);
    c.frete = Dinheiro(rs, u"VlFrete"_s);
    c.seguro = Dinheiro(rs, u"VlSeguro"_s);
    c.despAcessorias = Dinheiro(rs, u"DespAcessorias"_s);
    c.baseIcmsST = Dinheiro(rs, u"BaseCalculoIcmsST"_s);
    c.icmsST = Dinheiro(rs, u"ValorIcmsST"_s);
    c.pisST = Dinheiro(rs, u"ValorPisST"_s);
    c.cofinsST = Dinheiro(rs, u"ValorCofinsST"_s);
    c.irRetido = Dinheiro(rs, u"ImpRendaRetFonte"_s);
    c.prevRetida = Dinheiro(rs, u"PrevRetFonte"_s);
    c.baseIRRF = Dinheiro(rs, u"BaseCalculoIRRF"_s);
    c.basePrevRetida = Dinheiro(rs, u"BaseCalculoPrevRetFonte"_s);
    c.totalPis = Dinheiro(rs, u"ValorPis"_s);
    c.totalCofins = Dinheiro(rs, u"ValorCofins"_s);
    // Tells a note stored without a total from one whose total is 0, since totalNota is 0 in both
    // cases.
    c.temTotal = !rs.field(u"ValorTotCont"_s).isNull();
    c.totalNota = Dinheiro(rs, u"ValorTotCont"_s);
    c.situacao = rs.text(u"SituacaoNotaICMS_IPI"_s);
    // A null column is read as 0, not as the -1 that ResultadoNota uses for no entry.
    c.codLancamento = rs.field(u"CodNotaSS_LP"_s).toLongLong();
    c.cfopLancamento = rs.text(u"CfopSS_LP"_s);
    c.respFrete = rs.text(u"RespFrete"_s);
    c.nrDocFrete = rs.text(u"NrDocFrete"_s);
    c.obs = rs.text(u"Obs"_s);
    c.nrXML = rs.text(u"NrXML"_s);
    c.ss = rs.field(u"SS"_s).toBool();
    c.lp = rs.field(u"LP"_s).toBool();
    c.valorContabil = Dinheiro(rs, u"VlContabil"_s);
}

ItemNota LeItem(const Recordset& rs)
{
    // These columns are kept out of outros. A field added to ItemNota needs its column here as
    // well, or the value would be held twice; a column listed here but not read below is dropped
    // from the loaded item.
    static const QSet<QString> nomeados =
        Minusculas({u"CdDoc"_s, u"CodEmpresa"_s, u"Linha"_s, u"CdProduto"_s, u"CdCST"_s,
                    u"VlPrVeProduto"_s, u"QtProduto"_s, u"DescTotItem"_s, u"VlFreteItem"_s,
                    u"DespAcessoriasItem"_s, u"VlSeguroItem"_s});
    ItemNota i;
    i.produto = rs.text(u"CdProduto"_s);
    i.cst = rs.text(u"CdCST"_s);
    // A CST stored as exactly one space counts as blank, so the rest of the program sees an empty
    // string.
    if (i.cst == u" "_s)
        i.cst.clear();
    // Price and quantity do not go through Dinheiro, so decimals smaller than a cent, as in a
    // price of 0.0375, are kept.
    i.preco = rs.field(u"VlPrVeProduto"_s).toDouble();
    i.quantidade = rs.field(u"QtProduto"_s).toDouble();
    i.desconto = Dinheiro(rs, u"DescTotItem"_s);
    i.frete = Dinheiro(rs, u"VlFreteItem"_s);
    i.despesas = Dinheiro(rs, u"DespAcessoriasItem"_s);
    i.seguro = Dinheiro(rs, u"VlSeguroItem"_s);
    i.outros = Outros(rs, nomeados);
    return i;
}

TributoItem LeTributo(const Recordset& rs)
{
    // Besides the row's key columns, DtLancamento, EspecieDoc and IndicadorESTrib are listed but
    // not read into the tax row, so they appear neither in its fields nor in outros. LinhaDoItem
    // is read by CarregaNota, which alone knows the items.
    static const QSet<QString> nomeados = Minusculas({u"CdDoc"_s,
                                                      u"CodEmpresa"_s,
                                                      u"Linha"_s,
                                                      u"CdProduto"_s,
                                                      u"CdTributo"_s,
                                                      u"CdCFOP"_s,
                                                      u"CdIndicadorBase"_s,
                                                      u"VlReduce"_s,
                                                      u"VlAliquota"_s,
                                                      u"VlBaseCalculo"_s,
                                                      u"CSTISS"_s,
                                                      u"CFPS"_s,
                                                      u"CST"_s,
                                                      u"DtLancamento"_s,
                                                      u"VlDescontoItem"_s,
                                                      u"VlFreteItem"_s,
                                                      u"VlSeguroItem"_s,
                                                      u"DespAcessoriasItem"_s,
                                                      u"ValorTrib"_s,
                                                      u"ICMS_IPI"_s,
                                                      u"BaseCalculoIcmsST"_s,
                                                      u"ValorIcmsST"_s,
                                                      u"ValorPisST"_s,
                                                      u"ValorCofinsST"_s,
                                                      u"ImpRendaRetFonte"_s,
                                                      u"PrevRetFonte"_s,
                                                      u"BaseCalculoIRRF"_s,
                                                      u"BaseCalculoPrevRetFonte"_s,
                                                      u"EspecieDoc"_s,
                                                      u"VlFinalItem"_s,
                                                      u"ValorPisTrib"_s,
                                                      u"ValorCofinsTrib"_s,
                                                      u"IndicadorESTrib"_s,
                                                      u"vICMSST"_s,
                                                      u"vPISST"_s,
                                                      u"vCOFINSST"_s,
                                                      u"LinhaDoItem"_s});
    TributoItem t;
    t.produto = rs.text(u"CdProduto"_s);
    t.tributo = rs.text(u"CdTributo"_s);
    t.cfop = rs.text(u"CdCFOP"_s);
    t.base = rs.text(u"CdIndicadorBase"_s);
    t.reducao = Dinheiro(rs, u"VlReduce"_s);
    t.aliquota = rs.field(u"VlAliquota"_s).toDouble();
    t.baseCalculo = Dinheiro(rs, u"VlBaseCalculo"_s);
    t.cstISS = rs.text(u"CSTISS"_s);
    t.cfps = rs.text(u"CFPS"_s);
    t.cst = rs.text(u"CST"_s);
    t.valor = Dinheiro(rs, u"ValorTrib"_s);
    // Separates a stored tax of 0 from a null one, because valor is 0 for both.
    t.valorDeclarado = !rs.field(u"ValorTrib"_s).isNull();
    // Only the exact text ICMSIPI sets the flag; a null or any other value leaves it false.
    t.variosImpostos = rs.text(u"ICMS_IPI"_s) == u"ICMSIPI"_s;
    t.desconto = Dinheiro(rs, u"VlDescontoItem"_s);
    t.frete = Dinheiro(rs, u"VlFreteItem"_s);
    t.seguro = Dinheiro(rs, u"VlSeguroItem"_s);
    t.despesas = Dinheiro(rs, u"DespAcessoriasItem"_s);
    t.baseIcmsST = Dinheiro(rs, u"BaseCalculoIcmsST"_s);
    t.icmsST = Dinheiro(rs, u"ValorIcmsST"_s);
    t.pisST = Dinheiro(rs, u"ValorPisST"_s);
    t.cofinsST = Dinheiro(rs, u"ValorCofinsST"_s);
    t.irRetido = Dinheiro(rs, u"ImpRendaRetFonte"_s);
    t.prevRetida = Dinheiro(rs, u"PrevRetFonte"_s);
    t.baseIRRF = Dinheiro(rs, u"BaseCalculoIRRF"_s);
    t.basePrevRetida = Dinheiro(rs, u"BaseCalculoPrevRetFonte"_s);
    t.valorFinalItem = Dinheiro(rs, u"VlFinalItem"_s);
    t.pis = Dinheiro(rs, u"ValorPisTrib"_s);
    t.cofins = Dinheiro(rs, u"ValorCofinsTrib"_s);
    t.vICMSST = Dinheiro(rs, u"vICMSST"_s);
    t.vPISST = Dinheiro(rs, u"vPISST"_s);
    t.vCOFINSST = Dinheiro(rs, u"vCOFINSST"_s);
    t.outros = Outros(rs, nomeados);
    return t;
}

TransporteNota LeTransporte(const Recordset& rs)
{
    // CodLancamento, CodEmpresa and CdDoc are listed only to keep them out of outros; the loaded
    // note holds them in its header.
    static const QSet<QString> nomeados = Minusculas(
        {u"Placa"_s, u"QuantidadeVolumes"_s, u"PesoBruto"_s, u"PesoLiquido"_s, u"SiglaUfPlaca"_s,
         u"CodLancamento"_s, u"TipoFrete"_s, u"CodEmpresa"_s, u"CdDoc"_s});
    TransporteNota t;
    t.placa = rs.text(u"Placa"_s);
    t.volumes = rs.field(u"QuantidadeVolumes"_s).toLongLong();
    t.pesoBruto = rs.field(u"PesoBruto"_s).toDouble();
    t.pesoLiquido = rs.field(u"PesoLiquido"_s).toDouble();
    t.ufPlaca = rs.text(u"SiglaUfPlaca"_s);
    t.tipoFrete = rs.text(u"TipoFrete"_s);
    t.outros = Outros(rs, nomeados);
    // Marks the transport as coming from a stored row; CarregaNota calls this function only when
    // it found one.
    t.gravado = true;
    return t;
}

} // namespace

// Returns nullopt only when the company has no header under this code. A note without items, tax
// rows or transport is still returned, with those parts left as a new NotaFiscal has them.
std::optional<NotaFiscal> CarregaNota(QSqlDatabase db, int empresa, qint64 cdDoc)
{
    Recordset rs;
    rs.open(db, u"SELECT * FROM CLFNotasFiscais WHERE CdDoc = ? AND CodEmpresa = ?"_s,
            {cdDoc, empresa});
    if (rs.eof())
        return std::nullopt;
    NotaFiscal nota;
    nota.cabecalho.cdDoc = cdDoc;
    nota.cabecalho.empresa = empresa;
    LeCabecalho(rs, nota.cabecalho);
    // The ISS fields live in the header row, so they must be read before the Recordset is closed
    // and reused for the items.
    nota.iss.situacao = rs.text(u"SituacaoNota"_s);
    nota.iss.retido = rs.field(u"RetencaoFonte"_s).toBool();

    // CdDoc comes before CodEmpresa, the order of the placeholders in the three queries that share
    // this list.
    const QVariantList chave{cdDoc, empresa};
    rs.close();
    // The note's order on every engine: by line, then product (and tax), then what the row
    // holds.
    rs.open(db, u"SELECT * FROM CLFNFItens WHERE CdDoc = ? AND CodEmpresa = ?"_s, chave);
    // Each stored line's first item of each product, for the tax rows that name their item.
    QHash<std::pair<QString, qint64>, int> itemDaLinha;
    // OrdemDoDocumento gives row positions in the order to visit them, so i is a place in the
    // Recordset and not the item's index in the note. If it gives 2, 0, 1, row 2 becomes item 0.
    for (const int i : OrdemDoDocumento(rs, ColunasDosItens())) {
        rs.move(i);
        // An item without a line number is still loaded, but no tax row can be linked to it.
        if (const QVariant linha = rs.field(u"Linha"_s); !linha.isNull()) {
            const std::pair<QString, qint64> chaveDoItem{rs.text(u"CdProduto"_s),
                                                         linha.toLongLong()};
            // The first item wins when product and line repeat: with the same pair at items 0 and
            // 3, its tax rows point to 0. The size is taken before the item is appended, so it is
            // that item's own index.
            if (!itemDaLinha.contains(chaveDoItem))
                itemDaLinha.insert(chaveDoItem, int(nota.itens.size()));
        }
        nota.itens << LeItem(rs);
    }
    rs.close();
    rs.open(db, u"SELECT * FROM CLFNFItensTrib WHERE CdDoc = ? AND CodEmpresa = ?"_s, chave);
    for (const int i : OrdemDoDocumento(rs, ColunasDosTributos())) {
        rs.move(i);
        TributoItem t = LeTributo(rs);
        // A tax row that names a line with no matching item gets -1. One with a null LinhaDoItem
        // keeps the default of t.item, so the two cases pass through different paths.
        if (const QVariant linha = rs.field(u"LinhaDoItem"_s); !linha.isNull())
            t.item = itemDaLinha.value({t.produto, linha.toLongLong()}, -1);
        nota.tributos << std::move(t);
    }
    rs.close();
    rs.open(db, u"SELECT * FROM LancamentoFrete WHERE CdDoc = ? AND CodEmpresa = ?"_s, chave);
    // Only the first row is read, and without one the transport keeps its defaults.
    if (!rs.eof())
        nota.transporte = LeTransporte(rs);
    return nota;
}
