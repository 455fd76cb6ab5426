#include "ConferenciaNota.h"

#include "ArvoreXML.h"
#include "core/numeros/Dinheiro.h"
#include "core/numeros/NumeroDigitado.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <iterator>
#include <limits>

using namespace Qt::StringLiterals;

namespace {

const QString Manualmente = u": lance a nota manualmente."_s;

// The refusal of a value the reader gives, ending with what to do, as the checks' own refusals.
QString RecusaDoValor(const ValorInvalido& v)
{
    QString mensagem = ElementoInvalido(v).mensagem;
    if (mensagem.endsWith(u'.'))
        mensagem.chop(1);
    return mensagem + Manualmente;
}

// The element's text as the file writes it, quoted; "ausente" when the file lacks it.
QString Escrito(const pugi::xml_node& pai, const char* nome)
{
    const pugi::xml_node n = Filho(pai, nome);
    return n ? u'"' + QString::fromUtf8(n.text().get()).trimmed() + u'"' : u"ausente"_s;
}

// A rate in per cent: the layout names every one of them p followed by a capital (pICMS, pRedBC,
// pIPI, pFCPST, pICMSRet, ...).
bool NomeDeAliquota(std::string_view local)
{
    return local.size() > 1 && local[0] == 'p' && local[1] >= 'A' && local[1] <= 'Z';
}

bool NomeDeAliquota(const pugi::xml_node& n)
{
    const char* nome = n.name();
    const char* doisPontos = std::strchr(nome, ':');
    return NomeDeAliquota(std::string_view(doisPontos ? doisPontos + 1 : nome));
}

constexpr FaixaCampo FaixaDaAliquota = FaixaDoCampo(u"VlAliquota");

// The first rate below a group outside a rate's range, in document order, none searched inside a
// rate: the walk is the parser's own, one call per node.
class AliquotasDoGrupo : public pugi::xml_tree_walker {
public:
    std::optional<ValorInvalido> recusa;

    bool for_each(pugi::xml_node& n) override
    {
        if (dentroDe_ >= 0) {
            if (depth() > dentroDe_)
                return true;
            dentroDe_ = -1;
        }
        if (n.type() != pugi::node_element || !NomeDeAliquota(n))
            return true;
        try {
            NumeroNaFaixa(n, FaixaDaAliquota);
        } catch (const ValorInvalido& v) {
            recusa = v;
            return false;
        }
        dentroDe_ = depth();
        return true;
    }

private:
    int dentroDe_ = -1; // the depth of the rate whose elements are passed over
};

// Every rate of the file inside a rate's range, whether a window stores it or not, named with
// the group it stands in: the items' (their taxes, returned goods, fuels) and the transport's
// retention, the groups the layout gives rates.
// The groups the reader checked as it read them (AliquotasLidas) are walked again only when one
// of their rates is outside the range.
std::optional<QString> RecusaDasAliquotas(const pugi::xml_node& infNFe, const ElementosDaNota& e)
{
    const auto naFaixa = [](const ElementosDoItem& i) { return i.aliquotasNaFaixa; };
    if (std::all_of(e.itens.begin(), e.itens.end(), naFaixa) &&
        (e.transportes == 0 || (e.transportes == 1 && e.aliquotasDoTransporte)))
        return std::nullopt;
    int item = 0;
    for (pugi::xml_node g = infNFe.first_child(); g; g = g.next_sibling()) {
        if (g.type() != pugi::node_element)
            continue;
        const bool det = TemNome(g, "det");
        if (!det && !TemNome(g, "transp"))
            continue;
        item += det;
        if (det ? item <= e.itens.size() && e.itens[item - 1].aliquotasNaFaixa
                : g == e.transporte && e.aliquotasDoTransporte)
            continue;
        AliquotasDoGrupo aliquotas;
        if (g.traverse(aliquotas))
            continue;
        ValorInvalido v = *aliquotas.recusa;
        v.onde = det ? u" do item %1"_s.arg(item) : u" do transporte"_s;
        return RecusaDoValor(v);
    }
    return std::nullopt;
}

// A decimal of the file exactly: its digits and how many of them are decimals.
struct Decimal {
    __int128 digitos = 0;
    int casas = 0;
    int algarismos = 0;
};

// The element's text as written (blanks around it allowed).
std::optional<Decimal> DecimalExato(const pugi::xml_node& n)
{
    Decimal d;
    bool ponto = false;
    std::string_view t = n.text().get();
    const size_t inicio = t.find_first_not_of(" \t\r\n");
    t = inicio == std::string_view::npos ? std::string_view() : t.substr(inicio);
    t = t.substr(0, t.find_last_not_of(" \t\r\n") + 1);
    for (const char c : t) {
        if (c == '.' && !ponto)
            ponto = true;
        else if (c >= '0' && c <= '9') {
            if (d.algarismos == 0 && c == '0' && !ponto)
                continue;
            if (++d.algarismos > 18)
                return std::nullopt;
            d.digitos = d.digitos * 10 + (c - '0');
            d.casas += ponto;
        } else if (c != '+')
            return std::nullopt;
    }
    // Zeros after the last decimal digit say nothing.
    while (d.casas > 0 && d.digitos % 10 == 0) {
        d.digitos /= 10;
        --d.casas;
    }
    return d;
}

__int128 Potencia10(int n)
{
    __int128 p = 1;
    while (n-- > 0)
        p *= 10;
    return p;
}

// The product qCom × vUnCom in cents, rounded half up, computed on the texts exactly (a product
// beyond what a cent count holds is the largest one).
qint64 ProdutoEmCentavos(const ItemXML& i, const pugi::xml_node& qCom, const pugi::xml_node& vUnCom)
{
    const std::optional<Decimal> q = DecimalExato(qCom), p = DecimalExato(vUnCom);
    const int casas = q && p ? q->casas + p->casas : 0;
    if (!q || !p || casas > 22)
        return std::llround(static_cast<long double>(i.qCom) * i.vUnCom * 100.0L);
    const __int128 multiplicado = q->digitos * p->digitos;
    const __int128 escala = casas >= 2 ? Potencia10(casas - 2) : 1;
    const __int128 centavos =
        casas >= 2 ? (multiplicado + escala / 2) / escala : multiplicado * Potencia10(2 - casas);
    return centavos > std::numeric_limits<qint64>::max() ? std::numeric_limits<qint64>::max()
                                                         : qint64(centavos);
}

// Whether vProd (in cents) is the item's product as the authority checks it: qCom × vUnCom
// rounded to the cent first, then within the item's tolerance.
bool ValorDoItemConfere(qint64 vProd, qint64 produto)
{
    const __int128 diferenca = __int128(vProd) - produto;
    return (diferenca < 0 ? -diferenca : diferenca) <= ToleranciaDoItemCentavos;
}

// Whether the amount's text has no decimals past the cent other than zeros ("320.00", "320.0",
// "320.0100"), as the layout writes an item's value.
bool TextoEmCentavos(const pugi::xml_node& n)
{
    const std::string_view t = n.text().get();
    const size_t ponto = t.find('.');
    if (ponto == std::string_view::npos)
        return true;
    const size_t fim = t.find_last_not_of(" \t\r\n");
    for (size_t k = ponto + 3; k != std::string_view::npos && k <= fim && k < t.size(); ++k)
        if (t[k] != '0')
            return false;
    return true;
}

// An item's own figures: its value the quantity × price (a complementary note, finNFe 2, states
// a value alone, and the layout does not hold it to that rule), a product the note's columns
// take, a discount within the value, and a reduced base no larger in full than the item.
std::optional<QString> RecusaDoItem(const ElementosDoItem& e, const ItemXML& i, int numero,
                                    bool complementar)
{
    const auto item = [&] { return u"O item %1 (%2)"_s.arg(numero).arg(i.xProd); };
    const qint64 vProd = CentavosDoValor(i.vProd);
    const qint64 produto = ProdutoEmCentavos(i, e.qCom, e.vUnCom);
    const bool confere = ValorDoItemConfere(vProd, produto);
    if (i.vProd < 0 || !TextoEmCentavos(e.vProd) || (!complementar && !confere))
        return item() +
               u" tem o valor <vProd> \"%1\", que difere em mais de %2 da quantidade vezes o "
               "preço (<qCom> \"%3\" × <vUnCom> \"%4\" = %5)"_s.arg(
                   TextoDoElemento(e.vProd), TextoValorCentavos(ToleranciaDoItemCentavos),
                   TextoDoElemento(e.qCom), TextoDoElemento(e.vUnCom),
                   TextoValorCentavos(produto)) +
               Manualmente;
    if (produto > MaiorValorCentavos)
        return item() +
               u": <qCom> \"%1\" × <vUnCom> \"%2\" passa do que o campo da nota guarda "
               "(aceito até %3)"_s.arg(TextoDoElemento(e.qCom), TextoDoElemento(e.vUnCom),
                                       TextoValorCentavos(MaiorValorCentavos)) +
               Manualmente;
    if (CentavosDoValor(i.vDesc) > vProd)
        return item() +
               u" tem o desconto <vDesc> \"%1\", maior que o seu valor <vProd> \"%2\""_s.arg(
                   TextoDoElemento(e.vDesc), TextoDoElemento(e.vProd)) +
               Manualmente;
    // vBC is the base reduced by pRedBC: the base in full is vBC ÷ (1 − pRedBC).
    const IcmsXML& c = i.icms;
    const std::optional<qint64> maxima = BaseMaximaDoItem(i);
    const qint64 reducao = std::llround(c.pRedBC * 10000); // ten-thousandths of a per cent
    if (maxima && c.temBase && reducao > 0 && reducao < 1000000 &&
        __int128(CentavosDoValor(c.vBC)) * 1000000 >
            __int128(*maxima) * (1000000 - reducao) + ToleranciaDoItemCentavos * 1000000) {
        const pugi::xml_node grupo = e.icms;
        const qint64 cheia =
            qint64((__int128(CentavosDoValor(c.vBC)) * 1000000 + (1000000 - reducao) / 2) /
                   (1000000 - reducao));
        return item() +
               u" tem a base <vBC> %1 reduzida por <pRedBC> %2: sem a redução seria %3, "
               "mais do que o item soma (%4)"_s.arg(Escrito(grupo, "vBC"), Escrito(grupo, "pRedBC"),
                                                    TextoValorCentavos(cheia),
                                                    TextoValorCentavos(*maxima)) +
               Manualmente;
    }
    return std::nullopt;
}

// A total of the note and the sum of its items; alternativa, another sum the layout allows.
struct Total {
    const char* elemento;
    const char* doItem;
    qint64 soma = 0;
    qint64 alternativa = -1;
};

std::optional<QString> RecusaDosTotais(const pugi::xml_node& icmsTot, const NotaXML& n)
{
    Total totais[] = {{"vProd", "vProd"}, {"vBC", "vBC"},     {"vICMS", "vICMS"},
                      {"vST", "vICMSST"}, {"vIPI", "vIPI"},   {"vFrete", "vFrete"},
                      {"vSeg", "vSeg"},   {"vDesc", "vDesc"}, {"vOutro", "vOutro"}};
    qint64 produtosSemServicos = 0;
    for (const ItemXML& i : n.itens) {
        // The goods of the items outside the total (indTot 0) do not count; a service's may
        // stand in the ISSQN totals instead.
        if (i.indTot != u"0"_s) {
            totais[0].soma += CentavosDoValor(i.vProd);
            if (!i.issqn.presente)
                produtosSemServicos += CentavosDoValor(i.vProd);
        }
        totais[1].soma += CentavosDoValor(i.icms.vBC);
        // Exempt, untaxed and suspended items state the ICMS relieved, which no total adds.
        const bool desonerado =
            !i.icms.csosn && (i.icms.situacao == u"40"_s || i.icms.situacao == u"41"_s ||
                              i.icms.situacao == u"50"_s);
        if (!desonerado)
            totais[2].soma += CentavosDoValor(i.icms.vICMS);
        totais[3].soma += CentavosDoValor(i.icms.vICMSST);
        totais[4].soma += CentavosDoValor(i.ipi.vIPI);
        totais[5].soma += CentavosDoValor(i.vFrete);
        totais[6].soma += CentavosDoValor(i.vSeg);
        totais[7].soma += CentavosDoValor(i.vDesc);
        totais[8].soma += CentavosDoValor(i.vOutro);
    }
    totais[0].alternativa = produtosSemServicos;
    const TotaisXML& t = n.totais;
    const double declarados[] = {t.vProd,  t.vBC,  t.vICMS, t.vST,   t.vIPI,
                                 t.vFrete, t.vSeg, t.vDesc, t.vOutro};
    for (int k = 0; k < int(std::size(totais)); ++k) {
        const Total& total = totais[k];
        const qint64 declarado = CentavosDoValor(declarados[k]);
        if (std::llabs(declarado - total.soma) <= ToleranciaDosTotaisCentavos ||
            (total.alternativa >= 0 &&
             std::llabs(declarado - total.alternativa) <= ToleranciaDosTotaisCentavos))
            continue;
        return u"O total <%1> %2 da nota difere da soma de <%3> dos itens (%4)"_s.arg(
                   QString::fromLatin1(total.elemento), Escrito(icmsTot, total.elemento),
                   QString::fromLatin1(total.doItem), TextoValorCentavos(total.soma)) +
               Manualmente;
    }
    return std::nullopt;
}

// Where an addend of vNF is read: a total of the note's ICMS or ISSQN group, or the sum over the
// items of an element of one of their tax groups.
enum class Origem { TotalDoIcms, TotalDoIssqn, GrupoDoItem };

// What else the authority takes: the sum with the addend left out, or without it on a direct
// sale of new vehicles (tpOp 2).
enum class Excecao { Nenhuma, PodeFaltar, SemVeiculosNovos };

struct ParcelaDoTotal {
    NomeXML elemento;
    int sinal;
    Origem origem = Origem::TotalDoIcms;
    pugi::xml_node ElementosDoItem::*grupo = nullptr; // the item's tax group that holds it
    const char* indicador = nullptr; // the group's flag: the element adds when it is 1
    Excecao excecao = Excecao::Nenhuma;
    double TotaisXML::*lido = nullptr; // the total as the reader took it from the same element
};

// What the layout's vNF (W16) is made of, each addend with the note that says so.
constexpr ParcelaDoTotal ParcelasDoTotal[] = {
    // W07: the goods and services of the items that count in the total (indTot 1).
    {"vProd", +1, Origem::TotalDoIcms, nullptr, nullptr, Excecao::Nenhuma, &TotaisXML::vProd},
    // W10: the discounts.
    {"vDesc", -1, Origem::TotalDoIcms, nullptr, nullptr, Excecao::Nenhuma, &TotaisXML::vDesc},
    // W04a: the relieved ICMS; NT 2013/005 v1.22: a vNF that does not subtract it is taken.
    {"vICMSDeson", -1, Origem::TotalDoIcms, nullptr, nullptr, Excecao::PodeFaltar,
     &TotaisXML::vICMSDeson},
    // W06: the ICMS under substitution; the rule does not apply it to a direct sale of new
    // vehicles.
    {"vST", +1, Origem::TotalDoIcms, nullptr, nullptr, Excecao::SemVeiculosNovos, &TotaisXML::vST},
    // W06a, NT 2016.002: the poverty fund withheld by substitution.
    {"vFCPST", +1},
    // NT 2023.001: the single-phase ICMS on fuels under retention (ICMS15).
    {"vICMSMonoReten", +1},
    // W08, W09, W15: freight, insurance and other charges.
    {"vFrete", +1, Origem::TotalDoIcms, nullptr, nullptr, Excecao::Nenhuma, &TotaisXML::vFrete},
    {"vSeg", +1, Origem::TotalDoIcms, nullptr, nullptr, Excecao::Nenhuma, &TotaisXML::vSeg},
    {"vOutro", +1, Origem::TotalDoIcms, nullptr, nullptr, Excecao::Nenhuma, &TotaisXML::vOutro},
    // W11: the import tax.
    {"vII", +1, Origem::TotalDoIcms, nullptr, nullptr, Excecao::Nenhuma, &TotaisXML::vII},
    // W12: the IPI; W12a, NT 2016.002: the IPI of returned goods.
    {"vIPI", +1, Origem::TotalDoIcms, nullptr, nullptr, Excecao::Nenhuma, &TotaisXML::vIPI},
    {"vIPIDevol", +1},
    // W18, NT 2011/004: the services of the ISSQN totals.
    {"vServ", +1, Origem::TotalDoIssqn},
    // R05, NT 2020.005: the PIS under substitution of an item whose indSomaPISST is 1.
    {"vPIS", +1, Origem::GrupoDoItem, &ElementosDoItem::pisST, "indSomaPISST"},
    // T05, NT 2020.005: the COFINS under substitution of an item whose indSomaCOFINSST is 1.
    {"vCOFINS", +1, Origem::GrupoDoItem, &ElementosDoItem::cofinsST, "indSomaCOFINSST"},
};

// vNF is the sum of ParcelasDoTotal; the authority also takes it with an addend its exceptions
// let out, and does not apply the rule to imports (CFOP 3...).
std::optional<QString> RecusaDoTotalDaNota(const NotaXML& n, const ElementosDaNota& e)
{
    for (const ItemXML& i : n.itens)
        if (i.cfop.startsWith(u'3'))
            return std::nullopt;
    const bool veiculosNovos = std::any_of(e.itens.begin(), e.itens.end(),
                                           [](const ElementosDoItem& i) { return i.veiculoNovo; });
    qint64 soma = 0;
    QList<qint64> dispensaveis; // what the exceptions may leave out of the sum
    try {
        for (const ParcelaDoTotal& p : ParcelasDoTotal) {
            qint64 valor = 0;
            const char* elemento = p.elemento.texto().data();
            if (p.origem == Origem::GrupoDoItem)
                for (int k = 0; k < e.itens.size(); ++k) {
                    const pugi::xml_node grupo = e.itens[k].*p.grupo;
                    if (!grupo || Texto(grupo, p.indicador) != u"1"_s)
                        continue;
                    try {
                        valor += CentavosDoValor(Valor(grupo, elemento));
                    } catch (ValorInvalido v) {
                        v.onde = u" do item %1"_s.arg(k + 1);
                        throw v;
                    }
                }
            else if (p.origem == Origem::TotalDoIssqn)
                valor = CentavosDoValor(Valor(e.issqnTot, elemento));
            else if (p.lido)
                valor = CentavosDoValor(n.totais.*p.lido);
            else
                valor = CentavosDoValor(Valor(e.doIcmsTot, p.elemento));
            soma += p.sinal * valor;
            if (p.excecao == Excecao::PodeFaltar ||
                (p.excecao == Excecao::SemVeiculosNovos && veiculosNovos))
                dispensaveis << p.sinal * valor;
        }
    } catch (ValorInvalido v) {
        if (v.onde.isEmpty())
            v.onde = u" dos totais da nota"_s;
        return RecusaDoValor(v);
    }
    const qint64 vNF = CentavosDoValor(n.totais.vNF);
    // Every choice of the addends left out, none first.
    for (int escolha = 0; escolha < 1 << dispensaveis.size(); ++escolha) {
        qint64 alternativa = soma;
        for (int k = 0; k < dispensaveis.size(); ++k)
            if (escolha & (1 << k))
                alternativa -= dispensaveis[k];
        if (std::llabs(vNF - alternativa) <= ToleranciaDosTotaisCentavos)
            return std::nullopt;
    }
    return u"O total <vNF> %1 da nota difere do que os seus totais somam (%2)"_s.arg(
               Escrito(e.icmsTot, "vNF"), TextoValorCentavos(soma)) +
           Manualmente;
}

// What was paid: the change below the payments, and what is left in the range of an amount.
std::optional<QString> RecusaDosPagamentos(const pugi::xml_node& infNFe, const NotaXML& n)
{
    qint64 pago = 0;
    for (const PagamentoXML& p : n.pagamentos)
        pago += CentavosDoValor(p.vPag);
    const qint64 troco = CentavosDoValor(n.troco);
    if (troco > 0 && troco >= pago) {
        QString escrito;
        for (pugi::xml_node pag = infNFe.first_child(); pag && escrito.isEmpty();
             pag = pag.next_sibling())
            if (pag.type() == pugi::node_element && TemNome(pag, "pag") && Tem(pag, "vTroco"))
                escrito = Escrito(pag, "vTroco");
        return u"O troco <vTroco> %1 da nota não é menor que o valor pago (<vPag> %2)"_s.arg(
                   escrito, TextoValorCentavos(pago)) +
               Manualmente;
    }
    if (pago - troco > MaiorValorCentavos)
        return u"Os pagamentos <vPag> da nota somam %1, mais do que o campo da nota guarda "
               "(aceito até %2)"_s.arg(TextoValorCentavos(pago - troco),
                                       TextoValorCentavos(MaiorValorCentavos)) +
               Manualmente;
    if (n.cobranca.duplicatas.size() > DuplicatasMaximas)
        return u"A cobrança da nota tem %1 duplicatas <dup>, e o leiaute admite até %2"_s
                   .arg(n.cobranca.duplicatas.size())
                   .arg(DuplicatasMaximas) +
               Manualmente;
    return std::nullopt;
}

} // namespace

Filhos AliquotasLidas::le(const pugi::xml_node& elemento)
{
    Filhos filhos(elemento);
    lidasDesde_ = lidas_.size();
    if (fora_ || Nulo(elemento))
        return filhos;
    // The element's own walk is this one.
    for (qsizetype k = 0; k < pendentes_.size(); ++k)
        if (Mesmo(pendentes_[k], elemento)) {
            pendentes_[k] = pendentes_.back();
            pendentes_.removeLast();
            break;
        }
    for (const Filhos::Filho& f : filhos) {
        if (NomeDeAliquota(f.nome)) {
            double v = 0;
            bool numero = true;
            try {
                v = NumeroDoElemento(f.no);
            } catch (const ValorInvalido&) {
                numero = false;
            }
            if (!numero || !FaixaDaAliquota.contem(v)) {
                fora_ = true;
                return filhos;
            }
            lidas_.append({f.no, v});
            continue;
        }
        // A child whose only content is its text holds no element.
        const pugi::xml_node dentro = f.no.first_child();
        if (!Nulo(dentro) &&
            (dentro.type() != pugi::node_pcdata || !Nulo(dentro.next_sibling())))
            pendentes_.append(f.no);
    }
    return filhos;
}

double AliquotasLidas::numero(const pugi::xml_node& n) const
{
    if (Nulo(n))
        return 0;
    for (qsizetype k = lidasDesde_; k < lidas_.size(); ++k)
        if (Mesmo(lidas_[k].first, n))
            return lidas_[k].second;
    return NumeroDoElemento(n);
}

bool AliquotasLidas::dentroDaFaixa()
{
    for (pugi::xml_node n : pendentes_) {
        AliquotasDoGrupo aliquotas;
        if (fora_ || !n.traverse(aliquotas)) {
            fora_ = true;
            break;
        }
    }
    pendentes_.clear();
    return !fora_;
}

std::optional<qint64> BaseMaximaDoItem(const ItemXML& i)
{
    const QString& modalidade = i.icms.modBC;
    if ((!modalidade.isEmpty() && modalidade != u"3"_s) || i.cfop.startsWith(u'3'))
        return std::nullopt;
    return CentavosDoValor(i.vProd) + CentavosDoValor(i.vFrete) + CentavosDoValor(i.vSeg) +
           CentavosDoValor(i.vOutro) - CentavosDoValor(i.vDesc) + CentavosDoValor(i.ipi.vIPI);
}

std::optional<QString> RecusaDasFiguras(const pugi::xml_node& infNFe, const NotaXML& n,
                                        const ElementosDaNota& e)
{
    if (std::optional<QString> r = RecusaDasAliquotas(infNFe, e))
        return r;
    const bool complementar = n.finNFe == u"2"_s;
    for (int k = 0; k < n.itens.size(); ++k)
        if (std::optional<QString> r = RecusaDoItem(e.itens[k], n.itens[k], k + 1, complementar))
            return r;
    if (n.totais.presente) {
        const pugi::xml_node icmsTot = e.icmsTot;
        if (std::optional<QString> r = RecusaDosTotais(icmsTot, n))
            return r;
        if (std::optional<QString> r = RecusaDoTotalDaNota(n, e))
            return r;
        // The note's accounting value is its ICMS base and tax.
        if (CentavosDoValor(n.totais.vBC) + CentavosDoValor(n.totais.vICMS) > MaiorValorCentavos)
            return u"Os totais <vBC> %1 e <vICMS> %2 da nota somam %3, mais do que o campo da "
                   "nota guarda (aceito até %4)"_s.arg(
                       Escrito(icmsTot, "vBC"), Escrito(icmsTot, "vICMS"),
                       TextoValorCentavos(CentavosDoValor(n.totais.vBC) +
                                          CentavosDoValor(n.totais.vICMS)),
                       TextoValorCentavos(MaiorValorCentavos)) +
                   Manualmente;
    }
    return RecusaDosPagamentos(infNFe, n);
}
