#include "LimitesNota.h"

#include "RespostasNota.h"
#include "core/numeros/FaixasCampos.h"
#include "core/numeros/NumeroDigitado.h"

#include <cmath>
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

// An amount of a row's field the code names, and the member of the row that holds it: the
// fields of a kind of row are a table fixed when the program is compiled, so a check reads each
// value in place without gathering (name, range, value) for every row.
template <class Linha> struct CampoDaLinha {
    CampoNumerico campo;
    Centavos Linha::*valor;
};

// The checks of one note, gathered as (field, value) pairs and answered by the first refused;
// each field's range is resolved before the values come (CampoNumerico, FaixasResolvidas) and a
// refusal's text is formed only for the refusal.
class Conferencia {
public:
    Conferencia(qint64 cdDoc, const QString& nrDoc) : cdDoc_(cdDoc), nrDoc_(nrDoc) {}

    template <class Linha, size_t N>
    void valores(const Linha& linha, const CampoDaLinha<Linha> (&campos)[N], Lugar lugar = {})
    {
        for (const CampoDaLinha<Linha>& c : campos)
            numero(c.campo, double(linha.*c.valor) / 100.0, lugar);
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
        // The list the row before passed, of the same table (an item's tax rows share one):
        // its values pass again. The note is not changed while it is checked.
        if (valores.constData() == conferidos_.valores && nomes.constData() == conferidos_.nomes &&
            tabela == conferidos_.tabela)
            return;
        conferidos_ = {valores.constData(), nomes.constData(), tabela};
        const QList<FaixasDaColuna> faixas = FaixasResolvidas(tabela, nomes);
        for (qsizetype k = 0; k < nomes.size() && !recusa_; ++k) {
            // The variant's type and number read from its own record (a null double holds 0).
            if (valores[k].data_ptr().typeId() == QMetaType::Double)
                naFaixa(faixas[k].decimal, nomes[k],
                        *static_cast<const double*>(valores[k].constData()), lugar);
        }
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
    // The further columns checked last (extras), by their storage.
    struct Conferidos {
        const QVariant* valores = nullptr;
        const QString* nomes = nullptr;
        QString tabela;
    } conferidos_;
};

// The amounts of the note's header, an item and a tax row, in the order they are checked.
constexpr CampoDaLinha<CabecalhoNota> CamposDoCabecalho[] = {
    {u"VlDesconto", &CabecalhoNota::desconto},
    {u"VlFrete", &CabecalhoNota::frete},
    {u"VlSeguro", &CabecalhoNota::seguro},
    {u"DespAcessorias", &CabecalhoNota::despAcessorias},
    {u"BaseCalculoIcmsST", &CabecalhoNota::baseIcmsST},
    {u"ValorIcmsST", &CabecalhoNota::icmsST},
    {u"ValorPisST", &CabecalhoNota::pisST},
    {u"ValorCofinsST", &CabecalhoNota::cofinsST},
    {u"ImpRendaRetFonte", &CabecalhoNota::irRetido},
    {u"PrevRetFonte", &CabecalhoNota::prevRetida},
    {u"BaseCalculoIRRF", &CabecalhoNota::baseIRRF},
    {u"BaseCalculoPrevRetFonte", &CabecalhoNota::basePrevRetida},
    {u"ValorPis", &CabecalhoNota::totalPis},
    {u"ValorCofins", &CabecalhoNota::totalCofins},
    {u"ValorTotCont", &CabecalhoNota::totalNota},
};
constexpr CampoDaLinha<ItemNota> CamposDoItem[] = {
    {u"DescTotItem", &ItemNota::desconto},
    {u"VlFreteItem", &ItemNota::frete},
    {u"DespAcessoriasItem", &ItemNota::despesas},
    {u"VlSeguroItem", &ItemNota::seguro},
};
constexpr CampoDaLinha<TributoItem> CamposDoTributo[] = {
    {u"VlReduce", &TributoItem::reducao},
    {u"VlBaseCalculo", &TributoItem::baseCalculo},
    {u"ValorTrib", &TributoItem::valor},
    {u"VlFinalItem", &TributoItem::valorFinalItem},
    {u"VlFreteItem", &TributoItem::frete},
    {u"DespAcessoriasItem", &TributoItem::despesas},
    {u"VlSeguroItem", &TributoItem::seguro},
    {u"VlDescontoItem", &TributoItem::desconto},
    {u"BaseCalculoIcmsST", &TributoItem::baseIcmsST},
    {u"ValorIcmsST", &TributoItem::icmsST},
    {u"ValorPisST", &TributoItem::pisST},
    {u"ValorCofinsST", &TributoItem::cofinsST},
    {u"ImpRendaRetFonte", &TributoItem::irRetido},
    {u"PrevRetFonte", &TributoItem::prevRetida},
    {u"BaseCalculoIRRF", &TributoItem::baseIRRF},
    {u"BaseCalculoPrevRetFonte", &TributoItem::basePrevRetida},
    {u"vICMSST", &TributoItem::vICMSST},
    {u"vPISST", &TributoItem::vPISST},
    {u"vCOFINSST", &TributoItem::vCOFINSST},
    {u"ValorPisTrib", &TributoItem::pis},
    {u"ValorCofinsTrib", &TributoItem::cofins},
};

void ConfereValores(Conferencia& c, const NotaFiscal& nota)
{
    const CabecalhoNota& h = nota.cabecalho;
    c.valores(h, CamposDoCabecalho);
    c.numero(u"VlContabil", double(h.valorContabil.value_or(0)) / 100.0);
    c.extras(h.outros, u"CLFNotasFiscais"_s);
    for (int i = 0; i < nota.itens.size(); ++i) {
        const ItemNota& it = nota.itens[i];
        const Lugar linha{u"item", i + 1};
        c.numero(u"QtProduto", it.quantidade, linha);
        c.numero(u"VlPrVeProduto", it.preco, linha);
        // The goods' value of the item, which the totals add up.
        if (std::isfinite(it.quantidade) && std::isfinite(it.preco))
            c.numero(u"QtProduto × VlPrVeProduto", it.quantidade * it.preco, linha);
        c.valores(it, CamposDoItem, linha);
        c.extras(it.outros, u"CLFNFItens"_s, linha);
    }
    for (int i = 0; i < nota.tributos.size(); ++i) {
        const TributoItem& t = nota.tributos[i];
        const Lugar linha{u"tributo", i + 1};
        c.numero(u"VlAliquota", t.aliquota, linha);
        c.valores(t, CamposDoTributo, linha);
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
