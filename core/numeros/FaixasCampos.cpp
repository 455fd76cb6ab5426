#include "FaixasCampos.h"

#include "core/banco/ErroBanco.h"

#include <QLocale>
#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

namespace {

using TabelaFaixas::MesmoNome;

// Every column a message can name, as the user knows it: the label of the box he types it in, or
// the heading its window shows ("Valor da Compensação", "Participação"). A row without a table
// names the column in every table that has it; a table's own row comes first. Messages name the
// columns only by these names (NomeDaColuna, RecusaNumeroNaFaixa, RecusaTextoNaoNumero). The
// NF-e figures an import keeps beside a note's own go by their tags in the file ("vBC").
struct NomeColuna {
    QStringView tabela;
    QStringView coluna;
    QStringView nome;
};
constexpr NomeColuna NomesColunas[] = {
    {u"Compensacao", u"Compensacao", u"Valor da Compensação"},
    {u"CInProduto", u"AliquotaICMS", u"Alíquota do ICMS"},
    {u"CInProduto", u"AliquotaIPI", u"Alíquota do IPI"},
    {u"CInProduto", u"ReducaoBaseICMS", u"Redução da base do ICMS (%)"},
    {u"CInProduto", u"ReducaoBaseIPI", u"Redução da base do IPI (%)"},
    {u"selic", u"taxa", u"Taxa"},
    {u"selic", u"mes", u"Mês"},
    {u"selic", u"ano", u"Ano"},
    // The invoice form: the header, its items, its taxes and its transport.
    {{}, u"VlDesconto", u"Descontos"},
    {{}, u"VlFrete", u"Frete"},
    {{}, u"VlSeguro", u"Seguro"},
    {{}, u"DespAcessorias", u"Desp. Acessórias"},
    {{}, u"BaseCalculoIcmsST", u"Base de cálculo do ICMS ST"},
    {{}, u"ValorIcmsST", u"Valor do ICMS ST"},
    {{}, u"ValorPisST", u"Valor do PIS ST"},
    {{}, u"ValorCofinsST", u"Valor COFINS ST"},
    {{}, u"ImpRendaRetFonte", u"Imposto de Renda retido na fonte"},
    {{}, u"PrevRetFonte", u"Previdência retida na fonte"},
    {{}, u"BaseCalculoIRRF", u"Base de cálculo do IRRF"},
    {{}, u"BaseCalculoPrevRetFonte", u"Base de cálculo da previdência retido na fonte"},
    {{}, u"ValorPis", u"Valor total do PIS"},
    {{}, u"ValorCofins", u"Valor total do COFINS"},
    {{}, u"ValorTotCont", u"Valor total"},
    {{}, u"VlContabil", u"Valor contábil"},
    {{}, u"VlAdm", u"Valor das Mercadorias/Serviços"},
    {{}, u"ValorAdm", u"Valor das mercadorias do item"},
    {{}, u"ValorTotalIpi", u"Valor total do IPI"},
    {{}, u"VlImportacao", u"Valor da importação"},
    {{}, u"NrDoc", u"Número"},
    {{}, u"DtEmissao", u"Data de Emissão"},
    {{}, u"DtEntrada", u"Data de Entrada/Saída"},
    {{}, u"CdCFOP", u"CFOP"},
    {{}, u"CdPessoa", u"Estabelecimento"},
    {{}, u"Emitente", u"Emitente"},
    {{}, u"Destinatario", u"Destinatário"},
    {{}, u"QtProduto", u"Quantidade"},
    {{}, u"VlPrVeProduto", u"Preço Unitário"},
    {{}, u"QtProduto × VlPrVeProduto", u"Quantidade x Preço"},
    {{}, u"DescTotItem", u"Desconto do item"},
    {{}, u"VlFreteItem", u"Frete do item"},
    {{}, u"DespAcessoriasItem", u"Despesas acessórias do item"},
    {{}, u"VlSeguroItem", u"Seguro do item"},
    {{}, u"VlDescontoItem", u"Desconto do item"},
    {{}, u"VlAliquota", u"Alíquota"},
    {{}, u"VlReduce", u"Redução da base"},
    {{}, u"VlBaseCalculo", u"Base de cálculo"},
    {{}, u"VlBaseCalculo − VlReduce", u"Base de cálculo menos a redução"},
    {{}, u"ValorTrib", u"Valor Tributo"},
    {{}, u"VlFinalItem", u"Valor final do item"},
    {{}, u"vICMSST", u"ICMS ST do item"},
    {{}, u"vPISST", u"PIS ST do item"},
    {{}, u"vCOFINSST", u"COFINS ST do item"},
    {{}, u"ValorPisTrib", u"PIS do item"},
    {{}, u"ValorCofinsTrib", u"COFINS do item"},
    {{}, u"vBCPIS", u"Base do PIS do item"},
    {{}, u"vBCCOFINS", u"Base da COFINS do item"},
    {{}, u"PesoBruto", u"Peso bruto"},
    {{}, u"PesoLiquido", u"Peso líquido"},
    {{}, u"QuantidadeVolumes", u"Qtd. de volumes transportados"},
    // The entries, their instalments and opening balances.
    {{}, u"valor", u"Valor"},
    {{}, u"ValorParcela", u"Valor da parcela"},
    {{}, u"ValorTotCredito", u"Valor total do crédito"},
    // The company, its partners and its other companies.
    {{}, u"capital", u"Capital social"},
    {{}, u"ativosext", u"Ativos no exterior"},
    {{}, u"RecBrutAnoAnt", u"Receita bruta do ano anterior"},
    {{}, u"participacao", u"Participação"},
    {{}, u"contribuicao", u"Contribuição"},
    {{}, u"faturamento_empresa", u"Faturamento da outra empresa"},
    {{}, u"porcentual_empresa", u"Participação na outra empresa"},
    {{}, u"codmunicipio", u"Município"},
    {{}, u"RemuneracaoTrabalho", u"Remuneração do Trabalho"},
    {{}, u"LucrosDividendos", u"Lucros e Dividendos"},
    {{}, u"JurosCapital", u"Juros sobre o Capital"},
    {{}, u"DemaisRendimentos", u"Demais Rendimentos"},
    {{}, u"IRRetidoFonte", u"IR Retido na Fonte"},
    // The revenue histories, the payroll and the inventory.
    {{}, u"vendas", u"Vendas"},
    {{}, u"servicos", u"Serviços"},
    {{}, u"cancelamentos", u"Cancelamentos"},
    {{}, u"RecBruta", u"Receita Bruta"},
    {{}, u"VlrTotal", u"Valor total"},
    {{}, u"quantidade", u"Quantidade"},
    {{}, u"quantidade × valor", u"Quantidade x Valor"},
};

// The name of a column the table holds, table's own row first; none when it holds none.
std::optional<QStringView> NomeNaTabela(QStringView tabela, QStringView coluna)
{
    for (const NomeColuna& n : NomesColunas)
        if (!n.tabela.isEmpty() && MesmoNome(n.tabela, tabela) && MesmoNome(n.coluna, coluna))
            return n.nome;
    for (const NomeColuna& n : NomesColunas)
        if (n.tabela.isEmpty() && MesmoNome(n.coluna, coluna))
            return n.nome;
    return std::nullopt;
}

// The tables the generic writers save, as the user knows them.
struct NomeTabela {
    QStringView tabela;
    QStringView onde;
};
constexpr NomeTabela NomesTabelas[] = {
    {u"Compensacao", u" da compensação de ISS"},       {u"CInProduto", u" do cadastro de produtos"},
    {u"CInUnidades", u" do cadastro de unidades"},     {u"CGePessoa", u" do cadastro de pessoas"},
    {u"filiais", u" do cadastro de estabelecimentos"}, {u"selic", u" da tabela SELIC"},
};

QString TextoLimite(double v, int decimais)
{
    return QLocale(QLocale::Portuguese, QLocale::Brazil).toString(v, 'f', decimais);
}

} // namespace

FaixaCampo FaixaDaColuna(QStringView tabela, QStringView coluna, bool inteira)
{
    for (const TabelaFaixas::FaixaNomeada& f : TabelaFaixas::Faixas) {
        const qsizetype ponto = f.campo.indexOf(u'.');
        if (ponto > 0 && MesmoNome(f.campo.left(ponto), tabela) &&
            MesmoNome(f.campo.mid(ponto + 1), coluna))
            return f.faixa;
    }
    if (const std::optional<FaixaCampo> f = TabelaFaixas::Nomeada(coluna))
        return *f;
    return inteira ? TabelaFaixas::Inteiro : TabelaFaixas::Valor;
}

QList<FaixasDaColuna> FaixasResolvidas(const QString& tabela, const QStringList& colunas)
{
    struct Resolvidas {
        QString tabela;
        QStringList colunas; // held, so its storage is not another list's while it is kept
        QList<FaixasDaColuna> faixas;
    };
    // A batch writes rows of a few kinds; past that many lists the least recently used are let
    // go. The list found moves to the front, so a note's rows, which alternate among a few
    // kinds, find theirs among the first.
    constexpr qsizetype Maximo = 64;
    static thread_local QList<Resolvidas> resolvidas;
    const auto acha = [&](const auto& igual) -> const QList<FaixasDaColuna>* {
        for (qsizetype i = 0; i < resolvidas.size(); ++i)
            if (igual(resolvidas[i].colunas) && resolvidas[i].tabela == tabela) {
                resolvidas.move(i, 0);
                return &resolvidas.first().faixas;
            }
        return nullptr;
    };
    if (const auto* f = acha([&](const QStringList& c) {
            return c.constData() == colunas.constData() && c.size() == colunas.size();
        }))
        return *f;
    // The same names in other storage (a list shared by another thread's rows) take the ranges
    // found, and an entry of their own, so their next rows are found by their storage.
    QList<FaixasDaColuna> faixas;
    if (const auto* f = acha([&](const QStringList& c) { return c == colunas; }))
        faixas = *f;
    else {
        faixas.reserve(colunas.size());
        for (const QString& c : colunas)
            faixas.append({FaixaDaColuna(tabela, c, true), FaixaDaColuna(tabela, c, false)});
    }
    if (resolvidas.size() >= Maximo)
        resolvidas.removeLast();
    resolvidas.prepend({tabela, colunas, faixas});
    return faixas;
}

QString NomeDaColuna(QStringView tabela, QStringView coluna)
{
    if (const std::optional<QStringView> nome = NomeNaTabela(tabela, coluna))
        return nome->toString();
    return coluna.toString();
}

QString NomeDoCampo(const QString& campo)
{
    const qsizetype ponto = campo.indexOf(u'.');
    const QStringView v(campo);
    if (const std::optional<QStringView> nome =
            ponto > 0 ? NomeNaTabela(v.left(ponto), v.mid(ponto + 1)) : NomeNaTabela({}, v))
        return nome->toString();
    return campo;
}

QString OndeDaTabela(QStringView tabela)
{
    for (const NomeTabela& n : NomesTabelas)
        if (MesmoNome(n.tabela, tabela))
            return n.onde.toString();
    return {};
}

QString TextoNumeroDigitado(double valor)
{
    if (std::isnan(valor))
        return u"NaN"_s;
    if (std::isinf(valor))
        return valor > 0 ? u"infinito"_s : u"-infinito"_s;
    return QLocale(QLocale::Portuguese, QLocale::Brazil)
        .toString(valor, 'f', QLocale::FloatingPointShortest);
}

std::optional<QString> RecusaNumeroCampo(const QString& campo, double valor, const QString& onde)
{
    return RecusaNumeroNaFaixa(FaixaDoCampo(campo), campo, valor, onde);
}

std::optional<QString> RecusaNumeroNaFaixa(const FaixaCampo& f, const QString& campo, double valor,
                                           const QString& onde)
{
    if (f.contem(valor))
        return std::nullopt;
    // A value with more digits than the field holds (its whole digits and its decimals) is not
    // written out: its digits say nothing the user can read.
    const double limite = std::pow(
        10.0, std::floor(std::log10(std::max({std::fabs(f.maximo), std::fabs(f.minimo), 1.0}))) +
                  1 + f.decimais);
    const QString texto =
        std::isfinite(valor) && std::fabs(valor) >= limite
            ? (valor > 0 ? u"maior que o campo aceita"_s : u"menor que o campo aceita"_s)
            : TextoNumeroDigitado(valor);
    return u"Valor inválido no campo %1%2: %3 (aceito de %4 a %5)."_s.arg(
        NomeDoCampo(campo), onde, texto, TextoLimite(f.minimo, f.decimais),
        TextoLimite(f.maximo, f.decimais));
}

void ExigeLinhasNaFaixa(const QString& tabela, const QStringList& colunas,
                        const QList<QVariantList>& linhas)
{
    if (linhas.isEmpty())
        return;
    const QList<FaixasDaColuna> faixas = FaixasResolvidas(tabela, colunas);
    for (const QVariantList& linha : linhas)
        ExigeLinhaNasFaixas(tabela, colunas, faixas, linha);
}

void ExigeLinhaNasFaixas(const QString& tabela, const QStringList& colunas,
                         const QList<FaixasDaColuna>& faixas, const QVariantList& linha)
{
    for (qsizetype i = 0; i < linha.size() && i < colunas.size() && i < faixas.size(); ++i) {
        const QVariant& v = linha[i];
        // The number read as its type holds it (value<T> of the variant's own type reads
        // it in place, where toDouble converts).
        const FaixaCampo* f = &faixas[i].inteira;
        double valor = 0;
        switch (v.typeId()) {
        case QMetaType::Int:
            valor = double(v.value<int>());
            break;
        case QMetaType::UInt:
            valor = double(v.value<uint>());
            break;
        case QMetaType::LongLong:
            valor = double(v.value<qlonglong>());
            break;
        case QMetaType::ULongLong:
            valor = double(v.value<qulonglong>());
            break;
        case QMetaType::Double:
            valor = v.value<double>();
            f = &faixas[i].decimal;
            break;
        case QMetaType::Float:
            valor = double(v.value<float>());
            f = &faixas[i].decimal;
            break;
        default:
            continue;
        }
        if (f->contem(valor))
            continue;
        throw ErroBanco(*RecusaNumeroNaFaixa(*f, NomeDaColuna(tabela, colunas[i]), valor,
                                             OndeDaTabela(tabela)));
    }
}

QString RecusaTextoNaoNumero(const QString& nome, const QString& texto, const QString& onde)
{
    const QString citado = texto.size() > 40 ? texto.left(40) + u"..."_s : texto;
    return u"Valor inválido no campo %1%2: \"%3\" não é um número."_s.arg(NomeDoCampo(nome), onde,
                                                                          citado);
}

void ExigeNumerosNosCampos(std::initializer_list<std::pair<QString, double>> valores,
                           const QString& onde)
{
    for (const auto& [campo, valor] : valores)
        if (std::optional<QString> m = RecusaNumeroCampo(campo, valor, onde))
            throw ErroBanco(*m);
}
