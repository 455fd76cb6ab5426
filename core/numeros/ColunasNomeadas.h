#pragma once

#include "core/numeros/NumeroDigitado.h"

#include <QStringView>
#include <optional>

// The range each stored number's field means, one table for every save (the entry save, the note
// saves, the imports): a number outside it, or not a number at all (NaN, infinite), is refused
// before anything is written.

struct FaixaCampo {
    double minimo = 0;
    double maximo = 0;
    int decimais = 2; // the decimals its limits are shown with

    // Whether the value is a number inside the range (NaN and the infinities never are); forms
    // no text, for checks run on every stored number.
    constexpr bool contem(double valor) const { return valor >= minimo && valor <= maximo; }
};

// The table itself, in the header so a field the code names finds its range when the program is
// compiled (CampoNumerico).
namespace TabelaFaixas {

// An amount: 0,00 to 9.999.999.999.999,99.
inline constexpr FaixaCampo Valor{0, double(MaiorValorCentavos) / 100.0, 2};
// The range an INTEGER column of both engines holds.
inline constexpr FaixaCampo Inteiro{-2'147'483'648.0, 2'147'483'647.0, 0};
// A rate in per cent with the layout's three whole digits and four decimals (999,9999 %): an
// IPI rate may pass 100 %.
inline constexpr FaixaCampo Aliquota{0, 999.9999, 4};
// A share or a reduction, in per cent of the whole.
inline constexpr FaixaCampo Porcentagem{0, 100, 2};
// A year of the dates the suite keeps.
inline constexpr FaixaCampo Ano{1900, 2100, 0};
// The range of the column's kind: a whole-number column the range an INTEGER column of both
// engines holds, a decimal one an amount's.
inline constexpr std::optional<FaixaCampo> PeloTipo{};

// A quantity with four decimals, up to twelve whole digits, and an amount a unit (four decimals,
// eleven whole digits), as an NF-e states them.
inline constexpr FaixaCampo Quantidade4{0, 999'999'999'999.9999, 4};
inline constexpr FaixaCampo ValorUnitario4{0, 99'999'999'999.9999, 4};
// A weight in kilograms with three decimals.
inline constexpr FaixaCampo Peso{0, 999'999'999'999.999, 3};

// A column (or a field a save names, "QtProduto × VlPrVeProduto") with its range and its name as
// the user knows it: the label of the box he types it in or the heading its window shows, for a
// column no window fills a plain name of what it holds. A row without a table holds for the
// column in every table that has it; a table's own row comes first. Messages name columns only
// by these names, and every numeric column of the schema has its row.
struct ColunaNomeada {
    QStringView tabela;
    QStringView coluna;
    std::optional<FaixaCampo> faixa; // PeloTipo: its kind's
    QStringView nome;
};

inline constexpr ColunaNomeada Colunas[] = {
    // The keys and codes that tie rows together.
    {{}, u"CodEmpresa", PeloTipo, u"Código da empresa"},
    {{}, u"codigo_empresa", PeloTipo, u"Código da empresa"},
    {{}, u"codigo", PeloTipo, u"Código"},
    {{}, u"CdDoc", PeloTipo, u"Código da nota"},
    {{}, u"Linha", PeloTipo, u"Linha do item"},
    {u"CLFNFItensTrib", u"LinhaDoItem", PeloTipo, u"Linha do item do tributo"},
    {{}, u"CodLancamento", PeloTipo, u"Código do lançamento"},
    {u"pares_baixa_bem", u"CodLancamentoVenda", PeloTipo, u"Lançamento da venda do bem"},
    {u"pares_baixa_bem", u"CodLancamentoBaixa", PeloTipo, u"Lançamento da baixa do bem"},
    {{}, u"codcdebito", PeloTipo, u"Conta de débito"},
    {{}, u"codccredito", PeloTipo, u"Conta de crédito"},
    {{}, u"codencerramento", PeloTipo, u"Código do encerramento"},
    {{}, u"CodEstabelecimento", PeloTipo, u"Código do estabelecimento"},
    {{}, u"CodigoDescricao", PeloTipo, u"Código da descrição"},
    {{}, u"codigo_participacao", PeloTipo, u"Código da participação"},
    {{}, u"codigo_socio", PeloTipo, u"Código do sócio"},
    {{}, u"CodSocio", PeloTipo, u"Código do sócio"},
    {{}, u"CodNotaSS_LP", PeloTipo, u"Código da nota no outro programa"},
    {{}, u"CodPlanoLPSS", PeloTipo, u"Conta do plano"},
    {{}, u"CodRef", PeloTipo, u"Código de referência"},
    {{}, u"CodConta", PeloTipo, u"Código da conta"},
    {{}, u"CodEmitente", PeloTipo, u"Código do emitente"},
    {{}, u"CodDestinatario", PeloTipo, u"Código do destinatário"},
    {{}, u"CodCompensacao", PeloTipo, u"Código da compensação"},
    {{}, u"NUso", PeloTipo, u"Vezes em uso"},
    {{}, u"SqDominio", PeloTipo, u"Sequência do domínio"},
    {{}, u"Migracao", PeloTipo, u"Migração"},
    {u"versoesesquema", u"versao", PeloTipo, u"Versão do banco de dados"},
    // The charts of accounts: the levels of an account.
    {{}, u"idnivel1", PeloTipo, u"Nível 1"},
    {{}, u"idnivel2", PeloTipo, u"Nível 2"},
    {{}, u"idnivel3", PeloTipo, u"Nível 3"},
    {{}, u"idnivel4", PeloTipo, u"Nível 4"},
    {{}, u"Nivel1", PeloTipo, u"Nível 1"},
    {{}, u"Nivel2", PeloTipo, u"Nível 2"},
    {{}, u"Nivel3", PeloTipo, u"Nível 3"},
    {{}, u"Nivel4", PeloTipo, u"Nível 4"},
    {{}, u"Nivel5", PeloTipo, u"Nível 5"},
    {{}, u"N1", PeloTipo, u"Nível 1"},
    {{}, u"N2", PeloTipo, u"Nível 2"},
    {{}, u"N3", PeloTipo, u"Nível 3"},
    {{}, u"N4", PeloTipo, u"Nível 4"},
    {{}, u"N5", PeloTipo, u"Nível 5"},
    // The reference tables: the annexes' brackets and each tax's share of them, the limits.
    {{}, u"LimiteMin", PeloTipo, u"Limite inferior da faixa"},
    {{}, u"LimiteMax", PeloTipo, u"Limite superior da faixa"},
    {{}, u"IRPJ", PeloTipo, u"IRPJ"},
    {{}, u"CSLL", PeloTipo, u"CSLL"},
    {{}, u"COFINS", PeloTipo, u"COFINS"},
    {{}, u"PIS", PeloTipo, u"PIS"},
    {{}, u"INSS", PeloTipo, u"INSS"},
    {{}, u"IPI", PeloTipo, u"IPI"},
    {{}, u"ICMS", PeloTipo, u"ICMS"},
    {{}, u"ISS", PeloTipo, u"ISS"},
    {{}, u"limite", PeloTipo, u"Limite"},
    {{}, u"limite_me", PeloTipo, u"Limite da microempresa"},
    {{}, u"limite_epp", PeloTipo, u"Limite da empresa de pequeno porte"},
    {{}, u"atividade", PeloTipo, u"Atividade"},
    // The SELIC table: a month's rate in per cent, the month and its year; the UPF's year.
    {u"selic", u"taxa", FaixaCampo{0, 100, 4}, u"Taxa"},
    {u"selic", u"mes", FaixaCampo{1, 12, 0}, u"Mês"},
    {u"selic", u"ano", Ano, u"Ano"},
    {u"upf", u"ano", Ano, u"Ano"},
    {u"upf", u"valor", PeloTipo, u"Valor da UPF"},
    // The ISS compensations.
    {u"Compensacao", u"Compensacao", PeloTipo, u"Valor da Compensação"},
    // The products: their rates and their reductions of the base.
    {{}, u"AliquotaICMS", Aliquota, u"Alíquota do ICMS"},
    {{}, u"AliquotaIPI", Aliquota, u"Alíquota do IPI"},
    {{}, u"ReducaoBaseICMS", Porcentagem, u"Redução da base do ICMS (%)"},
    {{}, u"ReducaoBaseIPI", Porcentagem, u"Redução da base do IPI (%)"},
    {{}, u"ReduceBase", PeloTipo, u"Redução da base do produto"},
    // The invoice form: the header, its items, its taxes and its transport.
    {{}, u"VlDesconto", PeloTipo, u"Descontos"},
    {{}, u"VlFrete", PeloTipo, u"Frete"},
    {{}, u"VlSeguro", PeloTipo, u"Seguro"},
    {{}, u"DespAcessorias", PeloTipo, u"Desp. Acessórias"},
    {{}, u"BaseCalculoIcmsST", PeloTipo, u"Base de cálculo do ICMS ST"},
    {{}, u"ValorIcmsST", PeloTipo, u"Valor do ICMS ST"},
    {{}, u"ValorPisST", PeloTipo, u"Valor do PIS ST"},
    {{}, u"ValorCofinsST", PeloTipo, u"Valor COFINS ST"},
    {{}, u"ImpRendaRetFonte", PeloTipo, u"Imposto de Renda retido na fonte"},
    {{}, u"PrevRetFonte", PeloTipo, u"Previdência retida na fonte"},
    {{}, u"BaseCalculoIRRF", PeloTipo, u"Base de cálculo do IRRF"},
    {{}, u"BaseCalculoPrevRetFonte", PeloTipo, u"Base de cálculo da previdência retido na fonte"},
    {{}, u"ValorPis", PeloTipo, u"Valor total do PIS"},
    {{}, u"ValorCofins", PeloTipo, u"Valor total do COFINS"},
    {{}, u"ValorTotCont", PeloTipo, u"Valor total"},
    {{}, u"VlContabil", PeloTipo, u"Valor contábil"},
    {{}, u"VlAdm", PeloTipo, u"Valor das Mercadorias/Serviços"},
    {{}, u"ValorAdm", PeloTipo, u"Valor das mercadorias do item"},
    {{}, u"ValorTotalIpi", PeloTipo, u"Valor total do IPI"},
    {{}, u"VlImportacao", PeloTipo, u"Valor da importação"},
    {{}, u"NrDoc", PeloTipo, u"Número"},
    {{}, u"DtEmissao", PeloTipo, u"Data de Emissão"},
    {{}, u"DtEntrada", PeloTipo, u"Data de Entrada/Saída"},
    {{}, u"DtEscrituracao", PeloTipo, u"Data da escrituração"},
    {{}, u"DtCancel", PeloTipo, u"Data do cancelamento"},
    {{}, u"dhCont", PeloTipo, u"Data da contingência"},
    {{}, u"DtLancamento", PeloTipo, u"Data do lançamento"},
    {{}, u"RetencaoFonte", PeloTipo, u"Retenção na fonte"},
    {{}, u"SS", PeloTipo, u"Lançada no Tervano"},
    {{}, u"LP", PeloTipo, u"Lançada no Brevant"},
    {{}, u"CdCFOP", PeloTipo, u"CFOP"},
    {{}, u"CdPessoa", PeloTipo, u"Estabelecimento"},
    {{}, u"Emitente", PeloTipo, u"Emitente"},
    {{}, u"Destinatario", PeloTipo, u"Destinatário"},
    {{}, u"QtProduto", PeloTipo, u"Quantidade"},
    {{}, u"VlPrVeProduto", PeloTipo, u"Preço Unitário"},
    {{}, u"QtProduto × VlPrVeProduto", PeloTipo, u"Quantidade x Preço"},
    {{}, u"DescTotItem", PeloTipo, u"Desconto do item"},
    {{}, u"VlFreteItem", PeloTipo, u"Frete do item"},
    {{}, u"DespAcessoriasItem", PeloTipo, u"Despesas acessórias do item"},
    {{}, u"VlSeguroItem", PeloTipo, u"Seguro do item"},
    {{}, u"VlDescontoItem", PeloTipo, u"Desconto do item"},
    // A rate in per cent, up to the layout's three whole digits (999,9999 %).
    {{}, u"VlAliquota", Aliquota, u"Alíquota"},
    {{}, u"VlReduce", PeloTipo, u"Redução da base"},
    {{}, u"VlBaseCalculo", PeloTipo, u"Base de cálculo"},
    {{}, u"VlBaseCalculo − VlReduce", PeloTipo, u"Base de cálculo menos a redução"},
    {{}, u"ValorTrib", PeloTipo, u"Valor Tributo"},
    {{}, u"VlFinalItem", PeloTipo, u"Valor final do item"},
    {{}, u"ValorPisTrib", PeloTipo, u"PIS do item"},
    {{}, u"ValorCofinsTrib", PeloTipo, u"COFINS do item"},
    {{}, u"vBCPIS", PeloTipo, u"Base do PIS do item"},
    // The accounting value the note save splits over a note's rows, in cents.
    {u"CLFNotasFiscais", u"VlContabilRepartido", FaixaCampo{0, double(MaiorValorCentavos), 0},
     u"Valor contábil repartido pelos itens"},
    {{}, u"vBCCOFINS", PeloTipo, u"Base da COFINS do item"},
    // The transport: weights in kilograms with three decimals, whole volumes (as many as the
    // column, an INTEGER of both engines, holds).
    {{}, u"PesoBruto", Peso, u"Peso bruto"},
    {{}, u"PesoLiquido", Peso, u"Peso líquido"},
    {{}, u"QuantidadeVolumes", FaixaCampo{0, 2'147'483'647, 0}, u"Qtd. de volumes transportados"},
    // The corrections of reduced bases: each row's figures before the correction.
    {{}, u"VlBaseCalculoAnterior", PeloTipo, u"Base de cálculo anterior"},
    {{}, u"VlReduceAnterior", PeloTipo, u"Redução da base anterior"},
    {{}, u"ValorTribAnterior", PeloTipo, u"Valor Tributo anterior"},
    // The NF-e figures an import stores beside the note's own: rates in per cent (the layout's
    // three whole digits and four decimals), the contributions' quantities (four decimals) and
    // their amounts a unit (four decimals, eleven whole digits), the other amounts an amount's.
    {{}, u"vBC", PeloTipo, u"Base de cálculo do ICMS da NF-e"},
    {{}, u"vICMS", PeloTipo, u"Valor do ICMS da NF-e"},
    {{}, u"vICMSDeson", PeloTipo, u"ICMS desonerado"},
    {{}, u"vBCST", PeloTipo, u"Base de cálculo do ICMS ST da NF-e"},
    {{}, u"vST", PeloTipo, u"Valor do ICMS ST da NF-e"},
    {{}, u"vII", PeloTipo, u"Imposto de importação"},
    {{}, u"vTotTrib", PeloTipo, u"Total aproximado dos tributos"},
    {{}, u"vRetPIS", PeloTipo, u"PIS retido"},
    {{}, u"vRetCOFINS", PeloTipo, u"COFINS retida"},
    {{}, u"vRetCSLL", PeloTipo, u"CSLL retida"},
    {{}, u"vICMSST", PeloTipo, u"ICMS ST do item"},
    {{}, u"vPISST", PeloTipo, u"PIS ST do item"},
    {{}, u"vCOFINSST", PeloTipo, u"COFINS ST do item"},
    {{}, u"pPIS", Aliquota, u"Alíquota do PIS"},
    {{}, u"pCofins", Aliquota, u"Alíquota da COFINS"},
    {{}, u"pCredSN", Aliquota, u"Alíquota do crédito de ICMS"},
    {{}, u"vCredICMSSN", PeloTipo, u"Crédito de ICMS"},
    {{}, u"pMVAST", Aliquota, u"Margem de valor agregado do ICMS ST"},
    {{}, u"pRedBCST", Aliquota, u"Redução da base do ICMS ST"},
    {{}, u"pICMSST", Aliquota, u"Alíquota do ICMS ST"},
    {{}, u"vICMSOp", PeloTipo, u"ICMS da operação"},
    {{}, u"pDif", Aliquota, u"Percentual do diferimento"},
    {{}, u"vICMSDif", PeloTipo, u"ICMS diferido"},
    {{}, u"vBCSTRet", PeloTipo, u"Base do ICMS ST retido"},
    {{}, u"vICMSSTRet", PeloTipo, u"ICMS ST retido"},
    {{}, u"pBCOp", Aliquota, u"Percentual da base da operação própria"},
    {{}, u"vBCSTDest", PeloTipo, u"Base do ICMS ST do destino"},
    {{}, u"vICMSSTDest", PeloTipo, u"ICMS ST do destino"},
    {{}, u"qBCProdPIS", Quantidade4, u"Quantidade da base do PIS"},
    {{}, u"qBCProdCOFINS", Quantidade4, u"Quantidade da base da COFINS"},
    {{}, u"vAliqProdPIS", ValorUnitario4, u"Alíquota do PIS por unidade"},
    {{}, u"vAliqProdCOFINS", ValorUnitario4, u"Alíquota da COFINS por unidade"},
    {{}, u"vDespAdu", PeloTipo, u"Despesas aduaneiras"},
    {{}, u"vIOF", PeloTipo, u"Valor do IOF"},
    {{}, u"vBCCOFINSST", PeloTipo, u"Base da COFINS ST"},
    {{}, u"pCOFINSST", Aliquota, u"Alíquota da COFINS ST"},
    {{}, u"qBCCOFINSProdST", Quantidade4, u"Quantidade da base da COFINS ST"},
    {{}, u"vAliqCOFINSProdST", ValorUnitario4, u"Alíquota da COFINS ST por unidade"},
    {{}, u"vBCPISST", PeloTipo, u"Base do PIS ST"},
    {{}, u"pPISST", Aliquota, u"Alíquota do PIS ST"},
    {{}, u"qBCPISProdST", Quantidade4, u"Quantidade da base do PIS ST"},
    {{}, u"vAliqPISProdST", ValorUnitario4, u"Alíquota do PIS ST por unidade"},
    {{}, u"vOutro", PeloTipo, u"Outras despesas do item"},
    {{}, u"vDescIncond", PeloTipo, u"Desconto incondicionado"},
    {{}, u"vDescCond", PeloTipo, u"Desconto condicionado"},
    {{}, u"vISSRet", PeloTipo, u"ISS retido"},
    {{}, u"pDevol", Aliquota, u"Percentual da mercadoria devolvida"},
    {{}, u"vIPIDevol", PeloTipo, u"IPI devolvido"},
    {{}, u"vServ", PeloTipo, u"Valor do serviço de transporte"},
    {{}, u"vBCRet", PeloTipo, u"Base do ICMS retido do transporte"},
    {{}, u"pICMSRet", Aliquota, u"Alíquota do ICMS retido do transporte"},
    {{}, u"vICMSRet", PeloTipo, u"ICMS retido do transporte"},
    // The entries, their instalments and opening balances.
    {{}, u"valor", PeloTipo, u"Valor"},
    {{}, u"CodPessoa", PeloTipo, u"Estabelecimento"},
    {{}, u"reducao", PeloTipo, u"Redução da base"},
    {{}, u"substituicao", PeloTipo, u"Substituição tributária"},
    {{}, u"ValorParcela", PeloTipo, u"Valor da parcela"},
    {{}, u"ValorTotCredito", PeloTipo, u"Valor total do crédito"},
    {{}, u"NParcela", PeloTipo, u"Nº da Parcela"},
    {{}, u"TotalParcelas", PeloTipo, u"Nº de Parcelas"},
    {{}, u"vOrigFat", PeloTipo, u"Valor original da fatura"},
    {{}, u"vDescFat", PeloTipo, u"Desconto da fatura"},
    {{}, u"vLiqFat", PeloTipo, u"Valor líquido da fatura"},
    // The company, its partners, its accountant and its other companies.
    {u"socios", u"capital", PeloTipo, u"Capital do sócio"},
    {{}, u"capital", PeloTipo, u"Capital social"},
    {{}, u"ativosext", PeloTipo, u"Ativos no exterior"},
    {{}, u"RecBrutAnoAnt", PeloTipo, u"Receita bruta do ano anterior"},
    {{}, u"Anexo", PeloTipo, u"Anexo"},
    {{}, u"tipologradouro", PeloTipo, u"Tipo de logradouro"},
    {{}, u"codmunicipio", PeloTipo, u"Município"},
    {{}, u"codmuniibge", PeloTipo, u"Município"},
    {{}, u"municipioindex", PeloTipo, u"Posição do município na lista"},
    {{}, u"RespLegal", PeloTipo, u"Responsável legal"},
    // A partner's share and a share in another company, in per cent.
    {{}, u"participacao", Porcentagem, u"Participação"},
    {{}, u"contribuicao", PeloTipo, u"Contribuição"},
    {{}, u"dependentes", PeloTipo, u"Dependentes"},
    {{}, u"faturamento_empresa", PeloTipo, u"Faturamento da outra empresa"},
    {{}, u"porcentual_empresa", Porcentagem, u"Participação na outra empresa"},
    {{}, u"RemuneracaoTrabalho", PeloTipo, u"Remuneração do Trabalho"},
    {{}, u"LucrosDividendos", PeloTipo, u"Lucros e Dividendos"},
    {{}, u"JurosCapital", PeloTipo, u"Juros sobre o Capital"},
    {{}, u"DemaisRendimentos", PeloTipo, u"Demais Rendimentos"},
    {{}, u"IRRetidoFonte", PeloTipo, u"IR Retido na Fonte"},
    // The revenue histories, the payroll and the inventory (whole quantities of the item rows,
    // the year of the stock).
    {{}, u"vendas", PeloTipo, u"Vendas"},
    {{}, u"servicos", PeloTipo, u"Serviços"},
    {{}, u"cancelamentos", PeloTipo, u"Cancelamentos"},
    {{}, u"RecBruta", PeloTipo, u"Receita Bruta"},
    {{}, u"VlrTotal", PeloTipo, u"Valor total"},
    {{}, u"quantidade", FaixaCampo{0, 999'999'999'999, 0}, u"Quantidade"},
    {{}, u"quantidade × valor", PeloTipo, u"Quantidade x Valor"},
    {u"inventario", u"ano", Ano, u"Ano"},
};

// Every row names its column and gives it a name the user reads, so a column cannot take a range
// without a name.
constexpr bool CadaLinhaTemNome()
{
    for (const ColunaNomeada& c : Colunas)
        if (c.coluna.isEmpty() || c.nome.isEmpty())
            return false;
    return true;
}
static_assert(CadaLinhaTemNome());

// Whether two names are the same, the letter case of A-Z ignored (every name the table holds is
// of those letters, digits, '_' and '.').
constexpr bool MesmoNome(QStringView a, QStringView b)
{
    if (a.size() != b.size())
        return false;
    const auto minuscula = [](char16_t c) { return c >= u'A' && c <= u'Z' ? char16_t(c + 32) : c; };
    for (qsizetype i = 0; i < a.size(); ++i)
        if (minuscula(a[i].unicode()) != minuscula(b[i].unicode()))
            return false;
    return true;
}

// The row of a table's column (letter case ignored): the table's own row, else the one that
// holds for every table; none when the table holds neither. Answered by value: a constant
// expression may not compare an address (the sanitizers' builds keep every address of the table
// unknown at compile time).
constexpr std::optional<ColunaNomeada> NaTabela(QStringView tabela, QStringView coluna)
{
    if (!tabela.isEmpty())
        for (const ColunaNomeada& c : Colunas)
            if (MesmoNome(c.tabela, tabela) && MesmoNome(c.coluna, coluna))
                return c;
    for (const ColunaNomeada& c : Colunas)
        if (c.tabela.isEmpty() && MesmoNome(c.coluna, coluna))
            return c;
    return std::nullopt;
}

// The row of a field a save names, a column or "tabela.coluna"; a row without a name or a range
// when the table holds none.
constexpr ColunaNomeada Coluna(QStringView campo)
{
    for (qsizetype i = 0; i < campo.size(); ++i)
        if (campo[i] == u'.')
            return NaTabela(campo.left(i), campo.sliced(i + 1)).value_or(ColunaNomeada{});
    return NaTabela({}, campo).value_or(ColunaNomeada{});
}

} // namespace TabelaFaixas
