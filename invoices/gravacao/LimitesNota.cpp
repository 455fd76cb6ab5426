#include "LimitesNota.h"

#include "RespostasNota.h"
#include "core/numeros/FaixasCampos.h"
#include "core/numeros/NumeroDigitado.h"

#include <cmath>
#include <initializer_list>
#include <utility>

using namespace Qt::StringLiterals;

namespace {

ResultadoNota Recusa(RecusaNota tipo, const QString& campo, const QString& mensagem, qint64 cdDoc)
{
    ResultadoNota r;
    r.recusa = tipo;
    r.campo = campo;
    r.mensagem = mensagem;
    r.cdDoc = cdDoc;
    return r;
}

// Where a checked value lies: the header, or a row of the items or tax rows ("item 2").
struct Lugar {
    const char16_t* linhas = nullptr; // u"item", u"tributo"; null for the header
    int numero = 0;
    QString nome(QStringView campo) const { return campo.toString() + onde(); }
    QString onde() const
    {
        return linhas ? u" (%1 %2)"_s.arg(QString::fromUtf16(linhas)).arg(numero) : QString();
    }
};

// An amount of a field the code names.
struct ValorDoCampo {
    CampoNumerico campo;
    Centavos valor;
};

// The checks of one note, gathered as (field, value) pairs and answered by the first refused;
// each field's range is resolved before the values come (CampoNumerico, FaixasResolvidas) and a
// refusal's text is formed only for the refusal.
class Conferencia {
public:
    Conferencia(qint64 cdDoc, const QString& nrDoc) : cdDoc_(cdDoc), nrDoc_(nrDoc) {}

    void valores(std::initializer_list<ValorDoCampo> lista, Lugar lugar = {})
    {
        for (const ValorDoCampo& v : lista)
            numero(v.campo, double(v.valor) / 100.0, lugar);
    }
    // A number inside the range of its field.
    void numero(const CampoNumerico& campo, double v, Lugar lugar = {})
    {
        naFaixa(campo.faixa, campo.nome, v, lugar);
    }
    // The decimal numbers among a row's further columns (an import's NF-e amounts and rates),
    // each in the range of its column of the table; whole numbers there are codes and
    // indicators.
    void extras(const ColunasExtras& colunas, const QString& tabela, Lugar lugar = {})
    {
        if (recusa_ || colunas.isEmpty())
            return;
        const QStringList& nomes = colunas.nomes();
        const QVariantList& valores = colunas.valores();
        const QList<FaixasDaColuna> faixas = FaixasResolvidas(tabela, nomes);
        for (qsizetype k = 0; k < nomes.size() && !recusa_; ++k)
            if (valores[k].typeId() == QMetaType::Double)
                naFaixa(faixas[k].decimal, nomes[k], valores[k].value<double>(), lugar);
    }
    void data(const QString& campo, const QDate& d)
    {
        if (!recusa_ && d.isValid() && (d.year() < 1900 || d.year() > 2100))
            recusa_ = Recusa(
                RecusaNota::DataInvalida, campo,
                u"Data inválida no campo %1 %2: %3 (aceita de 01/01/1900 a "
                "31/12/2100)."_s.arg(NomeDoCampo(campo), nota(), d.toString(u"dd/MM/yyyy"_s)),
                cdDoc_);
    }
    // An issue or entry date the note lacks.
    void dataExigida(const QString& campo, const QDate& d)
    {
        if (!recusa_ && !d.isValid())
            recusa_ = Recusa(
                RecusaNota::DataInvalida, campo,
                u"Data ausente no campo %1 %2: informe a data."_s.arg(NomeDoCampo(campo), nota()),
                cdDoc_);
    }
    // A text wider than its column.
    void largura(const QString& campo, const QString& texto, int maximo)
    {
        if (!recusa_ && texto.size() > maximo)
            recusa_ = Recusa(RecusaNota::ValorInvalido, campo,
                             u"Valor inválido no campo %1 %2...: tem %3 caracteres, e o campo "
                             "aceita até %4."_s.arg(NomeDoCampo(campo), nota())
                                 .arg(texto.size())
                                 .arg(maximo),
                             cdDoc_);
    }
    void recusa(ResultadoNota r)
    {
        if (!recusa_)
            recusa_ = std::move(r);
    }
    // The taxed base, VlBaseCalculo less VlReduce, must not fall below zero.
    void baseTributada(const TributoItem& t, Lugar lugar)
    {
        if (recusa_ || t.reducao <= t.baseCalculo)
            return;
        const QString campo = lugar.nome(u"VlBaseCalculo − VlReduce");
        recusa_ = Recusa(RecusaNota::ValorInvalido, campo,
                         u"Valor inválido no campo %1 %2: a redução da base (%3) é maior que a "
                         "base de cálculo (%4) do %5, e a base tributada seria %6. Corrija a base "
                         "de cálculo ou a redução desse tributo."_s.arg(
                             NomeDoCampo(u"VlBaseCalculo − VlReduce"_s) + lugar.onde(), nota(),
                             TextoValorCentavos(t.reducao), TextoValorCentavos(t.baseCalculo),
                             t.tributo, TextoValorCentavos(t.baseCalculo - t.reducao)),
                         cdDoc_);
    }
    // A note cannot enter or leave before it was issued; the fiscal files refuse such a date.
    void ordemDatas(const QDate& emissao, const QDate& entrada)
    {
        if (!recusa_ && emissao.isValid() && entrada.isValid() && entrada < emissao)
            recusa_ = Recusa(RecusaNota::DataInvalida, u"DtEntrada"_s,
                             u"A data de entrada/saída da nota (%1) é anterior à "
                             "data de emissão (%2)."_s.arg(entrada.toString(u"dd/MM/yyyy"_s),
                                                           emissao.toString(u"dd/MM/yyyy"_s)),
                             cdDoc_);
    }
    const std::optional<ResultadoNota>& resultado() const { return recusa_; }

private:
    // The usual value, inside its range, checked in place; the refusal formed apart.
    void naFaixa(const FaixaCampo& faixa, QStringView campo, double v, const Lugar& lugar)
    {
        if (!recusa_ && !faixa.contem(v)) [[unlikely]]
            foraDaFaixa(faixa, campo, v, lugar);
    }
    [[gnu::noinline]] void foraDaFaixa(const FaixaCampo& faixa, QStringView campo, double v,
                                       const Lugar& lugar)
    {
        if (std::optional<QString> m =
                RecusaNumeroNaFaixa(faixa, campo.toString(), v, lugar.onde() + u' ' + nota()))
            recusa_ = Recusa(RecusaNota::ValorInvalido, lugar.nome(campo), *m, cdDoc_);
    }

    qint64 cdDoc_;
    QString nrDoc_;
    // The note named in a refusal's message, formed only for a refusal.
    QString nota() const { return nrDoc_.isEmpty() ? u"da nota"_s : u"da nota %1"_s.arg(nrDoc_); }
    std::optional<ResultadoNota> recusa_;
};

void ConfereValores(Conferencia& c, const NotaFiscal& nota)
{
    const CabecalhoNota& h = nota.cabecalho;
    c.valores({
        {u"VlDesconto", h.desconto},
        {u"VlFrete", h.frete},
        {u"VlSeguro", h.seguro},
        {u"DespAcessorias", h.despAcessorias},
        {u"BaseCalculoIcmsST", h.baseIcmsST},
        {u"ValorIcmsST", h.icmsST},
        {u"ValorPisST", h.pisST},
        {u"ValorCofinsST", h.cofinsST},
        {u"ImpRendaRetFonte", h.irRetido},
        {u"PrevRetFonte", h.prevRetida},
        {u"BaseCalculoIRRF", h.baseIRRF},
        {u"BaseCalculoPrevRetFonte", h.basePrevRetida},
        {u"ValorPis", h.totalPis},
        {u"ValorCofins", h.totalCofins},
        {u"ValorTotCont", h.totalNota},
        {u"VlContabil", h.valorContabil.value_or(0)},
    });
    c.extras(h.outros, u"CLFNotasFiscais"_s);
    for (int i = 0; i < nota.itens.size(); ++i) {
        const ItemNota& it = nota.itens[i];
        const Lugar linha{u"item", i + 1};
        c.numero(u"QtProduto", it.quantidade, linha);
        c.numero(u"VlPrVeProduto", it.preco, linha);
        // The goods' value of the item, which the totals add up.
        if (std::isfinite(it.quantidade) && std::isfinite(it.preco))
            c.numero(u"QtProduto × VlPrVeProduto", it.quantidade * it.preco, linha);
        c.valores({{u"DescTotItem", it.desconto},
                   {u"VlFreteItem", it.frete},
                   {u"DespAcessoriasItem", it.despesas},
                   {u"VlSeguroItem", it.seguro}},
                  linha);
        c.extras(it.outros, u"CLFNFItens"_s, linha);
    }
    for (int i = 0; i < nota.tributos.size(); ++i) {
        const TributoItem& t = nota.tributos[i];
        const Lugar linha{u"tributo", i + 1};
        c.numero(u"VlAliquota", t.aliquota, linha);
        c.valores(
            {
                {u"VlReduce", t.reducao},
                {u"VlBaseCalculo", t.baseCalculo},
                {u"ValorTrib", t.valor},
                {u"VlFinalItem", t.valorFinalItem},
                {u"VlFreteItem", t.frete},
                {u"DespAcessoriasItem", t.despesas},
                {u"VlSeguroItem", t.seguro},
                {u"VlDescontoItem", t.desconto},
                {u"BaseCalculoIcmsST", t.baseIcmsST},
                {u"ValorIcmsST", t.icmsST},
                {u"ValorPisST", t.pisST},
                {u"ValorCofinsST", t.cofinsST},
                {u"ImpRendaRetFonte", t.irRetido},
                {u"PrevRetFonte", t.prevRetida},
                {u"BaseCalculoIRRF", t.baseIRRF},
                {u"BaseCalculoPrevRetFonte", t.basePrevRetida},
                {u"vICMSST", t.vICMSST},
                {u"vPISST", t.vPISST},
                {u"vCOFINSST", t.vCOFINSST},
                {u"ValorPisTrib", t.pis},
                {u"ValorCofinsTrib", t.cofins},
            },
            linha);
        c.extras(t.outros, u"CLFNFItensTrib"_s, linha);
        c.baseTributada(t, linha);
    }
    const TransporteNota& frete = nota.transporte;
    c.numero(u"PesoBruto", frete.pesoBruto);
    c.numero(u"PesoLiquido", frete.pesoLiquido);
    c.numero(u"QuantidadeVolumes", double(frete.volumes));
    c.extras(frete.outros, u"LancamentoFrete"_s);
}

} // namespace

void AparaCodigosNota(NotaFiscal& nota)
{
    for (TributoItem& t : nota.tributos)
        t.cfop = t.cfop.trimmed();
}

std::optional<ResultadoNota> RecusaValoresNota(const NotaFiscal& nota)
{
    const CabecalhoNota& h = nota.cabecalho;
    Conferencia c(h.cdDoc, h.nrDoc.left(LarguraNrDoc));
    c.largura(u"NrDoc"_s, h.nrDoc, LarguraNrDoc);
    c.dataExigida(u"DtEmissao"_s, h.dtEmissao);
    c.dataExigida(u"DtEntrada"_s, h.dtEntrada);
    ConfereValores(c, nota);
    c.data(u"DtEmissao"_s, h.dtEmissao);
    c.data(u"DtEntrada"_s, h.dtEntrada);
    c.ordemDatas(h.dtEmissao, h.dtEntrada);
    if (nota.tributos.isEmpty())
        c.recusa(Recusa(RecusaNota::SemTributos, u"CdCFOP"_s,
                        u"A nota não tem tributos e por isso não tem CFOP."_s, h.cdDoc));
    return c.resultado();
}

std::optional<ResultadoNota> RecusaCadastrosNota(RespostasNota& respostas, const NotaFiscal& nota)
{
    const CabecalhoNota& h = nota.cabecalho;
    if (!respostas.empresaExiste(h.empresa))
        return Recusa(RecusaNota::EmpresaInexistente, u"CodEmpresa"_s,
                      u"A empresa %1 da nota não existe."_s.arg(h.empresa), h.cdDoc);
    const std::pair<const char16_t*, QString> pessoas[] = {{u"CdPessoa", h.estabelecimento},
                                                           {u"Emitente", h.emitente},
                                                           {u"Destinatario", h.destinatario}};
    for (const auto& [campo, codigo] : pessoas)
        if (!codigo.isEmpty() && !respostas.pessoaExiste(h.empresa, codigo))
            return Recusa(RecusaNota::PessoaInexistente, QString::fromUtf16(campo),
                          u"A pessoa \"%2\" do campo %1 da nota não está cadastrada na empresa "
                          "%3."_s.arg(NomeDoCampo(QString::fromUtf16(campo)), codigo)
                              .arg(h.empresa),
                          h.cdDoc);
    return std::nullopt;
}
