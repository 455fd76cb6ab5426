#include "ConferenciaNota.h"

#include "ArvoreXML.h"
#include "core/numeros/Dinheiro.h"
#include "core/numeros/NumeroDigitado.h"

#include <cmath>
#include <cstring>
#include <iterator>

using namespace Qt::StringLiterals;

namespace {

const QString Manualmente = u": lance a nota manualmente."_s;

// The element's text as the file writes it, quoted; "ausente" when the file lacks it.
QString Escrito(const pugi::xml_node& pai, const char* nome)
{
    const pugi::xml_node n = Filho(pai, nome);
    return n ? u'"' + QString::fromUtf8(n.text().get()).trimmed() + u'"' : u"ausente"_s;
}

// A rate in per cent: the layout names every one of them p followed by a capital (pICMS, pRedBC,
// pIPI, pFCPST, pICMSRet, ...).
bool NomeDeAliquota(const pugi::xml_node& n)
{
    const char* nome = n.name();
    const char* doisPontos = std::strchr(nome, ':');
    if (doisPontos)
        nome = doisPontos + 1;
    return nome[0] == 'p' && nome[1] >= 'A' && nome[1] <= 'Z';
}

// Every rate of the file inside a rate's range, whether a window stores it or not, named with
// the group it stands in: the items' (their taxes, returned goods, fuels) and the transport's
// retention, the groups the layout gives rates.
std::optional<QString> RecusaDasAliquotas(const pugi::xml_node& infNFe)
{
    constexpr FaixaCampo faixa = FaixaDoCampo(u"VlAliquota");
    std::optional<QString> recusa;
    int item = 0;
    for (pugi::xml_node g = infNFe.first_child(); g && !recusa; g = g.next_sibling()) {
        if (g.type() != pugi::node_element)
            continue;
        const bool det = TemNome(g, "det");
        if (!det && !TemNome(g, "transp"))
            continue;
        item += det;
        // Where the rate is, formed only for a refusal.
        const auto onde = [det, item] {
            return det ? u" do item %1"_s.arg(item) : u" do transporte"_s;
        };
        Percorre(g, [&](const pugi::xml_node& n) {
            if (n.type() != pugi::node_element)
                return Passo::Salta;
            if (!NomeDeAliquota(n))
                return Passo::Desce;
            try {
                NumeroNaFaixa(n, faixa);
            } catch (ValorInvalido v) {
                v.onde = onde();
                recusa = ElementoInvalido(v).mensagem;
                return Passo::Para;
            }
            return Passo::Salta;
        });
    }
    return recusa;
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

// Whether vProd (in cents) is qCom × vUnCom within the item's tolerance, computed on the texts
// exactly; produto takes the product in cents, rounded.
bool ValorDoItemConfere(qint64 vProd, const ItemXML& i, const pugi::xml_node& qCom,
                        const pugi::xml_node& vUnCom, qint64& produto)
{
    const std::optional<Decimal> q = DecimalExato(qCom), p = DecimalExato(vUnCom);
    const int casas = q && p ? q->casas + p->casas : 0;
    if (!q || !p || casas > 22) {
        const long double exato = static_cast<long double>(i.qCom) * i.vUnCom;
        produto = std::llround(exato * 100.0L);
        return std::fabs(vProd / 100.0L - exato) <= ToleranciaDoItemCentavos / 100.0L + 1e-12L;
    }
    const __int128 multiplicado = q->digitos * p->digitos;
    if (casas >= 2) {
        const __int128 escala = Potencia10(casas - 2);
        const __int128 diferenca = __int128(vProd) * escala - multiplicado;
        produto = qint64((multiplicado + escala / 2) / escala);
        return (diferenca < 0 ? -diferenca : diferenca) <= ToleranciaDoItemCentavos * escala;
    }
    const __int128 emCentavos = multiplicado * Potencia10(2 - casas);
    produto = qint64(emCentavos);
    const __int128 diferenca = vProd - emCentavos;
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
std::optional<QString> RecusaDoItem(const pugi::xml_node& det, const ItemXML& i, int numero,
                                    bool complementar)
{
    const Filhos prod(Filho(det, "prod"));
    const auto item = [&] { return u"O item %1 (%2)"_s.arg(numero).arg(i.xProd); };
    const qint64 vProd = CentavosDoValor(i.vProd);
    qint64 produto = 0;
    const bool confere = ValorDoItemConfere(vProd, i, prod("qCom"), prod("vUnCom"), produto);
    if (i.vProd < 0 || !TextoEmCentavos(prod("vProd")) || (!complementar && !confere))
        return item() +
               u" tem o valor <vProd> \"%1\", que difere em mais de %2 da quantidade vezes o "
               "preço (<qCom> \"%3\" × <vUnCom> \"%4\" = %5)"_s.arg(
                   Texto(prod, "vProd"), TextoValorCentavos(ToleranciaDoItemCentavos),
                   Texto(prod, "qCom"), Texto(prod, "vUnCom"), TextoValorCentavos(produto)) +
               Manualmente;
    if (produto > MaiorValorCentavos)
        return item() +
               u": <qCom> \"%1\" × <vUnCom> \"%2\" passa do que o campo da nota guarda "
               "(aceito até %3)"_s.arg(Texto(prod, "qCom"), Texto(prod, "vUnCom"),
                                       TextoValorCentavos(MaiorValorCentavos)) +
               Manualmente;
    if (CentavosDoValor(i.vDesc) > vProd)
        return item() +
               u" tem o desconto <vDesc> \"%1\", maior que o seu valor <vProd> \"%2\""_s.arg(
                   Texto(prod, "vDesc"), Texto(prod, "vProd")) +
               Manualmente;
    // vBC is the base reduced by pRedBC: the base in full is vBC ÷ (1 − pRedBC).
    const IcmsXML& c = i.icms;
    const std::optional<qint64> maxima = BaseMaximaDoItem(i);
    const qint64 reducao = std::llround(c.pRedBC * 10000); // ten-thousandths of a per cent
    if (maxima && c.temBase && reducao > 0 && reducao < 1000000 &&
        __int128(CentavosDoValor(c.vBC)) * 1000000 >
            __int128(*maxima) * (1000000 - reducao) + ToleranciaDoItemCentavos * 1000000) {
        const pugi::xml_node grupo = PrimeiroElemento(Filho(Filho(det, "imposto"), "ICMS"));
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

// vNF is what the totals make: vProd − vDesc − vICMSDeson + vST + vFCPST + vFrete + vSeg +
// vOutro + vII + vIPI + vIPIDevol + vServ. The authority also takes it with the relieved ICMS
// not subtracted, without the ST of a direct sale of new vehicles (tpOp 2), and does not apply
// the rule to imports (CFOP 3...).
std::optional<QString> RecusaDoTotalDaNota(const pugi::xml_node& infNFe, const NotaXML& n)
{
    bool veiculosNovos = false;
    for (const ItemXML& i : n.itens)
        if (i.cfop.startsWith(u'3'))
            return std::nullopt;
    for (pugi::xml_node d = infNFe.first_child(); d; d = d.next_sibling())
        if (d.type() == pugi::node_element && TemNome(d, "det") &&
            Texto(Filho(Filho(d, "prod"), "veicProd"), "tpOp") == u"2"_s)
            veiculosNovos = true;
    const pugi::xml_node total = Filho(infNFe, "total");
    const pugi::xml_node icmsTot = Filho(total, "ICMSTot");
    const TotaisXML& t = n.totais;
    qint64 vFCPST = 0, vIPIDevol = 0, vServ = 0;
    try {
        vFCPST = CentavosDoValor(Valor(icmsTot, "vFCPST"));
        vIPIDevol = CentavosDoValor(Valor(icmsTot, "vIPIDevol"));
        vServ = CentavosDoValor(Valor(Filho(total, "ISSQNtot"), "vServ"));
    } catch (ValorInvalido v) {
        v.onde = u" dos totais da nota"_s;
        return ElementoInvalido(v).mensagem;
    }
    const qint64 semDesoneracao =
        CentavosDoValor(t.vProd) - CentavosDoValor(t.vDesc) + CentavosDoValor(t.vST) + vFCPST +
        CentavosDoValor(t.vFrete) + CentavosDoValor(t.vSeg) + CentavosDoValor(t.vOutro) +
        CentavosDoValor(t.vII) + CentavosDoValor(t.vIPI) + vIPIDevol + vServ;
    const qint64 partes = semDesoneracao - CentavosDoValor(t.vICMSDeson);
    const qint64 vNF = CentavosDoValor(t.vNF);
    const auto confere = [&](qint64 soma) {
        return std::llabs(vNF - soma) <= ToleranciaDosTotaisCentavos;
    };
    const qint64 st = veiculosNovos ? CentavosDoValor(t.vST) : 0;
    if (confere(partes) || confere(semDesoneracao) || confere(partes - st) ||
        confere(semDesoneracao - st))
        return std::nullopt;
    return u"O total <vNF> %1 da nota difere do que os seus totais somam (%2)"_s.arg(
               Escrito(icmsTot, "vNF"), TextoValorCentavos(partes)) +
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

std::optional<qint64> BaseMaximaDoItem(const ItemXML& i)
{
    const QString& modalidade = i.icms.modBC;
    if ((!modalidade.isEmpty() && modalidade != u"3"_s) || i.cfop.startsWith(u'3'))
        return std::nullopt;
    return CentavosDoValor(i.vProd) + CentavosDoValor(i.vFrete) + CentavosDoValor(i.vSeg) +
           CentavosDoValor(i.vOutro) - CentavosDoValor(i.vDesc) + CentavosDoValor(i.ipi.vIPI);
}

std::optional<QString> RecusaDasFiguras(const pugi::xml_node& infNFe, const NotaXML& n)
{
    if (std::optional<QString> r = RecusaDasAliquotas(infNFe))
        return r;
    const bool complementar = n.finNFe == u"2"_s;
    int k = 0;
    for (pugi::xml_node d = infNFe.first_child(); d && k < n.itens.size(); d = d.next_sibling()) {
        if (d.type() != pugi::node_element || !TemNome(d, "det"))
            continue;
        if (std::optional<QString> r = RecusaDoItem(d, n.itens[k], k + 1, complementar))
            return r;
        ++k;
    }
    if (n.totais.presente) {
        const pugi::xml_node icmsTot = Filho(Filho(infNFe, "total"), "ICMSTot");
        if (std::optional<QString> r = RecusaDosTotais(icmsTot, n))
            return r;
        if (std::optional<QString> r = RecusaDoTotalDaNota(infNFe, n))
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
