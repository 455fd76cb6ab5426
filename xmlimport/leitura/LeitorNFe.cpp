#include "LeitorNFe.h"

#include "ArvoreXML.h"
#include "ConferenciaNota.h"

#include <algorithm>
#include <cstring>
#include <string_view>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

void LePessoa(const pugi::xml_node& pessoa, NomeXML endereco, PessoaXML& p)
{
    if (Nulo(pessoa))
        return;
    const Filhos no(pessoa);
    p.presente = true;
    p.documento = Tem(no, "CNPJ") ? Texto(no, "CNPJ") : Texto(no, "CPF");
    p.idEstrangeiro = Texto(no, "idEstrangeiro");
    p.nome = Texto(no, "xNome");
    const Filhos e(no(endereco));
    p.logradouro = Texto(e, "xLgr");
    p.numero = Texto(e, "nro");
    p.complemento = Texto(e, "xCpl");
    p.bairro = Texto(e, "xBairro");
    p.codMunicipio = Texto(e, "cMun");
    p.municipio = Texto(e, "xMun");
    p.uf = Texto(e, "UF");
    p.cep = Texto(e, "CEP");
    p.fone = Texto(e, "fone");
    p.inscricaoEstadual = Texto(no, "IE");
    p.iest = Texto(no, "IEST");
    p.cnae = Texto(no, "CNAE");
    p.crt = Texto(no, "CRT");
    p.indIEDest = Texto(no, "indIEDest");
    p.isuf = Texto(no, "ISUF");
    p.email = Texto(no, "email");
}

// ICMS holds one situation group (ICMS00, ICMSSN102, ...) with the values.
void LeIcms(const pugi::xml_node& situacao, AliquotasLidas& a, IcmsXML& i)
{
    if (Nulo(situacao))
        return;
    const Filhos g = a.le(situacao);
    i.presente = true;
    const pugi::xml_node csosn = g("CSOSN"), cst = g("CST"), vBC = g("vBC");
    i.csosn = bool(csosn);
    i.temSituacao = csosn || cst;
    i.situacao = TextoDoElemento(csosn ? csosn : cst);
    i.temBase = bool(vBC);
    i.orig = Texto(g, "orig");
    i.modBC = Texto(g, "modBC");
    i.modBCST = Texto(g, "modBCST");
    i.motDesICMS = Texto(g, "motDesICMS");
    i.pRedBC = a.numero(g, "pRedBC");
    i.vBC = ValorDoElemento(vBC);
    i.pICMS = a.numero(g, "pICMS");
    i.vICMS = Valor(g, "vICMS");
    i.pCredSN = a.numero(g, "pCredSN");
    i.vCredICMSSN = Valor(g, "vCredICMSSN");
    i.pMVAST = a.numero(g, "pMVAST");
    i.pRedBCST = a.numero(g, "pRedBCST");
    i.vBCST = Valor(g, "vBCST");
    i.pICMSST = a.numero(g, "pICMSST");
    i.vICMSST = Valor(g, "vICMSST");
    i.vICMSDeson = Valor(g, "vICMSDeson");
    i.vICMSOp = Valor(g, "vICMSOp");
    i.pDif = a.numero(g, "pDif");
    i.vICMSDif = Valor(g, "vICMSDif");
    i.vBCSTRet = Valor(g, "vBCSTRet");
    i.vICMSSTRet = Valor(g, "vICMSSTRet");
    i.pBCOp = a.numero(g, "pBCOp");
    i.vBCSTDest = Valor(g, "vBCSTDest");
    i.vICMSSTDest = Valor(g, "vICMSSTDest");
}

void LeIpi(const pugi::xml_node& grupo, AliquotasLidas& a, IpiXML& i)
{
    if (Nulo(grupo))
        return;
    i.presente = true;
    // The taxed (IPITrib) or the untaxed (IPINT) group holds the situation.
    const Filhos ipi = a.le(grupo);
    const pugi::xml_node tributado = ipi("IPITrib");
    const Filhos g = a.le(tributado ? tributado : ipi("IPINT"));
    i.cst = Texto(g, "CST");
    i.vBC = Valor(g, "vBC");
    i.pIPI = a.numero(g, "pIPI");
    i.vIPI = Valor(g, "vIPI");
}

// PIS and COFINS hold one situation group (PISAliq, PISOutr, ...); their ST groups hold the
// values directly.
// The quantity and the amount a unit go to the columns named.
void LeContribuicao(const pugi::xml_node& grupo, bool direto, NomeXML aliquota, NomeXML valor,
                    const CampoNumerico& colunaQuantidade, const CampoNumerico& colunaUnidade,
                    AliquotasLidas& a, ContribuicaoXML& c)
{
    if (Nulo(grupo))
        return;
    const Filhos g = a.le(direto ? grupo : a.le(grupo).primeiro());
    c.presente = true;
    c.cst = Texto(g, "CST");
    const pugi::xml_node vBC = g("vBC"), taxa = g(aliquota);
    c.temBase = bool(vBC);
    c.vBC = ValorDoElemento(vBC);
    c.aliquota = a.numero(taxa);
    c.aliquotaTexto = TextoDoElemento(taxa);
    c.valor = Valor(g, valor);
    c.qBCProd = NumeroNaFaixa(g, "qBCProd", colunaQuantidade);
    c.vAliqProd = NumeroNaFaixa(g, "vAliqProd", colunaUnidade);
}

void LeIssqn(const pugi::xml_node& grupo, AliquotasLidas& a, IssqnXML& i)
{
    if (Nulo(grupo))
        return;
    const Filhos g = a.le(grupo);
    i.presente = true;
    i.cMunFG = Texto(g, "cMunFG");
    i.cListServ = Texto(g, "cListServ");
    i.indISS = Texto(g, "indISS");
    i.cServico = Texto(g, "cServico");
    i.cMun = Texto(g, "cMun");
    i.cPais = Texto(g, "cPais");
    i.nProcesso = Texto(g, "nProcesso");
    i.indIncentivo = Texto(g, "indIncentivo");
    i.vOutro = Valor(g, "vOutro");
    i.vDescIncond = Valor(g, "vDescIncond");
    i.vDescCond = Valor(g, "vDescCond");
    i.vISSRet = Valor(g, "vISSRet");
}

// An item the layout does not allow, refused naming the item.
struct ItemRecusado {
    QString mensagem;
};

void LeItem(const pugi::xml_node& det, int numero, ItemXML& i, ElementosDoItem& e)
{
    AliquotasLidas a;
    const Filhos doItem = a.le(det);
    const Filhos p = a.le(doItem("prod"));
    e.qCom = p("qCom");
    e.vUnCom = p("vUnCom");
    e.vProd = p("vProd");
    e.vDesc = p("vDesc");
    e.veiculoNovo = Texto(p("veicProd"), "tpOp") == u"2"_s;
    i.cProd = Texto(p, "cProd");
    i.cEAN = Texto(p, "cEAN");
    i.xProd = Texto(p, "xProd");
    i.ncm = Texto(p, "NCM");
    i.nve = Texto(p, "NVE");
    i.extipi = Texto(p, "EXTIPI");
    i.cfop = Texto(p, "CFOP");
    i.uCom = Texto(p, "uCom");
    i.indTot = Texto(p, "indTot");
    constexpr CampoNumerico quantidade = u"QtProduto", preco = u"VlPrVeProduto";
    i.qCom = NumeroNaFaixa(e.qCom, quantidade.faixa);
    i.vUnCom = NumeroNaFaixa(e.vUnCom, preco.faixa);
    try {
        i.vProd = ValorDoElemento(e.vProd);
    } catch (const ValorInvalido& v) {
        // A negative value is refused naming the item, as any value other than its goods'.
        if (!v.negativo)
            throw;
        i.vProd = -1;
    }
    i.vFrete = Valor(p, "vFrete");
    i.vSeg = Valor(p, "vSeg");
    i.vDesc = ValorDoElemento(e.vDesc);
    i.vOutro = Valor(p, "vOutro");
    i.infAdProd = Texto(doItem, "infAdProd");
    // The layout requires the item's taxes: without them the note's totals would not be the
    // sum of its rows.
    const pugi::xml_node imposto = doItem("imposto");
    if (!imposto)
        throw ItemRecusado{u"O item %1 (%2) não tem o grupo <imposto>, que o leiaute exige em "
                           "todo item: lance a nota manualmente."_s.arg(numero)
                               .arg(i.xProd)};
    const Filhos imp = a.le(imposto);
    e.pisST = imp("PISST");
    e.cofinsST = imp("COFINSST");
    e.icms = a.le(imp("ICMS")).primeiro();
    LeIcms(e.icms, a, i.icms);
    LeIpi(imp("IPI"), a, i.ipi);
    if (const pugi::xml_node ii = imp("II")) {
        const Filhos g = a.le(ii);
        i.vDespAdu = Valor(g, "vDespAdu");
        i.vIOF = Valor(g, "vIOF");
    }
    LeContribuicao(imp("PIS"), false, "pPIS", "vPIS", u"qBCProdPIS", u"vAliqProdPIS", a, i.pis);
    LeContribuicao(e.pisST, true, "pPIS", "vPIS", u"qBCPISProdST", u"vAliqPISProdST", a, i.pisST);
    LeContribuicao(imp("COFINS"), false, "pCOFINS", "vCOFINS", u"qBCProdCOFINS", u"vAliqProdCOFINS",
                   a, i.cofins);
    LeContribuicao(e.cofinsST, true, "pCOFINS", "vCOFINS", u"qBCCOFINSProdST", u"vAliqCOFINSProdST",
                   a, i.cofinsST);
    LeIssqn(imp("ISSQN"), a, i.issqn);
    // Returned goods: their own group beside the taxes, never the item's IPI.
    if (const pugi::xml_node devol = doItem("impostoDevol")) {
        const Filhos g = a.le(devol);
        i.devolucao = true;
        i.pDevol = a.numero(g, "pDevol");
        i.vIPIDevol = Valor(g("IPI"), "vIPIDevol");
    }
    e.aliquotasNaFaixa = a.dentroDaFaixa();
}

void LeTotais(const pugi::xml_node& total, TotaisXML& t, ElementosDaNota& e)
{
    if (Nulo(total))
        return;
    t.presente = true;
    e.icmsTot = Filho(total, "ICMSTot");
    e.doIcmsTot = Filhos(e.icmsTot);
    const Filhos& icms = e.doIcmsTot;
    t.vBC = Valor(icms, "vBC");
    t.vICMS = Valor(icms, "vICMS");
    t.vICMSDeson = Valor(icms, "vICMSDeson");
    t.vBCST = Valor(icms, "vBCST");
    t.vST = Valor(icms, "vST");
    t.vProd = Valor(icms, "vProd");
    t.vFrete = Valor(icms, "vFrete");
    t.vSeg = Valor(icms, "vSeg");
    t.vDesc = Valor(icms, "vDesc");
    t.vII = Valor(icms, "vII");
    t.vIPI = Valor(icms, "vIPI");
    t.vPIS = Valor(icms, "vPIS");
    t.vCOFINS = Valor(icms, "vCOFINS");
    t.vOutro = Valor(icms, "vOutro");
    t.vNF = Valor(icms, "vNF");
    t.vTotTrib = Valor(icms, "vTotTrib");
    const pugi::xml_node iss = e.issqnTot = Filho(total, "ISSQNtot");
    t.vPISServ = Valor(iss, "vPIS");
    t.vCOFINSServ = Valor(iss, "vCOFINS");
    const Filhos ret(Filho(total, "retTrib"));
    t.vRetPIS = Valor(ret, "vRetPIS");
    t.vRetCOFINS = Valor(ret, "vRetCOFINS");
    t.vRetCSLL = Valor(ret, "vRetCSLL");
    t.vBCIRRF = Valor(ret, "vBCIRRF");
    t.vIRRF = Valor(ret, "vIRRF");
    t.vBCRetPrev = Valor(ret, "vBCRetPrev");
    t.vRetPrev = Valor(ret, "vRetPrev");
}

void LeTransporte(const pugi::xml_node& transp, TransporteXML& t, ElementosDaNota& e)
{
    if (!transp)
        return;
    t.presente = true;
    AliquotasLidas a;
    const Filhos grupos = a.le(transp);
    t.modFrete = Texto(grupos, "modFrete");
    const Filhos tr = a.le(grupos("transporta"));
    t.cnpj = Texto(tr, "CNPJ");
    t.cpf = Texto(tr, "CPF");
    t.xNome = Texto(tr, "xNome");
    t.ie = Texto(tr, "IE");
    t.xEnder = Texto(tr, "xEnder");
    t.xMun = Texto(tr, "xMun");
    t.uf = Texto(tr, "UF");
    const Filhos ret = a.le(grupos("retTransp"));
    t.vServ = Valor(ret, "vServ");
    t.vBCRet = Valor(ret, "vBCRet");
    t.pICMSRet = a.numero(ret, "pICMSRet");
    t.vICMSRet = Valor(ret, "vICMSRet");
    t.cfop = Texto(ret, "CFOP");
    t.cMunFG = Texto(ret, "cMunFG");
    const Filhos veic = a.le(grupos("veicTransp"));
    t.placa = Texto(veic, "placa");
    t.ufPlaca = Texto(veic, "UF");
    t.rntc = Texto(veic, "RNTC");
    const pugi::xml_node reb = grupos.ultimo("reboque");
    t.placaReboque = Texto(reb, "placa");
    t.ufReboque = Texto(reb, "UF");
    t.rntcReboque = Texto(reb, "RNTC");
    t.vagao = Texto(grupos, "vagao");
    t.balsa = Texto(grupos, "balsa");
    // The one row of the note's volumes: each field from the last group that states it, so a
    // later group that leaves a field out keeps an earlier group's.
    constexpr NomeXML vol = "vol";
    std::vector<Filhos> volumes;
    volumes.reserve(size_t(grupos.quantos(vol)));
    for (const Filhos::Filho& f : grupos)
        if (f.hash == vol.hash() && f.nome == vol.texto())
            volumes.push_back(a.le(f.no));
    // The last group that states the field, or none.
    const auto grupo = [&volumes](NomeXML campo) -> const Filhos* {
        for (auto v = volumes.rbegin(); v != volumes.rend(); ++v)
            if ((*v)(campo))
                return &*v;
        return nullptr;
    };
    const auto volume = [&grupo](NomeXML campo) {
        const Filhos* v = grupo(campo);
        return v ? (*v)(campo) : pugi::xml_node();
    };
    const pugi::xml_node qVolEscrito = volume("qVol");
    const double qVol = NumeroDoElemento(qVolEscrito);
    if (qVol != double(qint64(qVol)) || qVol < 0 || qVol > 2147483647.0)
        throw ValorInvalido{u"qVol"_s, TextoDoElemento(qVolEscrito)};
    t.qVol = qint64(qVol);
    constexpr CampoNumerico liquido = u"PesoLiquido", bruto = u"PesoBruto";
    t.pesoL = NumeroNaFaixa(volume("pesoL"), liquido.faixa);
    t.pesoB = NumeroNaFaixa(volume("pesoB"), bruto.faixa);
    t.esp = TextoDoElemento(volume("esp"));
    t.marca = TextoDoElemento(volume("marca"));
    t.nVol = TextoDoElemento(volume("nVol"));
    const Filhos* lacres = grupo("lacres");
    t.nLacre = Texto(lacres ? lacres->ultimo("lacres") : pugi::xml_node(), "nLacre");
    e.transporte = transp;
    e.aliquotasDoTransporte = a.dentroDaFaixa();
}

void LeCobranca(const pugi::xml_node& cobr, CobrancaXML& c)
{
    if (Nulo(cobr))
        return;
    c.presente = true;
    const Filhos grupos(cobr);
    const Filhos fat(grupos("fat"));
    c.nFat = Texto(fat, "nFat");
    c.vOrig = Valor(fat, "vOrig");
    c.vDesc = Valor(fat, "vDesc");
    c.vLiq = Valor(fat, "vLiq");
    constexpr NomeXML dup = "dup";
    for (const Filhos::Filho& f : grupos) {
        if (f.hash != dup.hash() || f.nome != dup.texto())
            continue;
        const Filhos d(f.no);
        DuplicataXML& duplicata = c.duplicatas.emplace_back();
        duplicata.nDup = Texto(d, "nDup");
        duplicata.dVenc = Data(d, "dVenc");
        duplicata.vDup = Valor(d, "vDup");
    }
}

// The payment group stands after the billing (inside it in some older files). From layout 4.00
// it holds each payment in a detPag; up to 3.10 each payment is a pag group of its own. The
// card's brand is tBand, or cBand in some issuers' files.
void LePagamentos(const Filhos& infNFe, QList<PagamentoXML>& pagamentos, double& troco)
{
    // From the first pag group on: those of the note, or those inside the billing.
    const pugi::xml_node primeiro = infNFe("pag") ? infNFe("pag") : Filho(infNFe("cobr"), "pag");
    for (pugi::xml_node pag = primeiro; pag; pag = pag.next_sibling()) {
        if (pag.type() != pugi::node_element || !TemNome(pag, "pag"))
            continue;
        QList<pugi::xml_node> grupos;
        for (pugi::xml_node d = pag.first_child(); d; d = d.next_sibling())
            if (d.type() == pugi::node_element && TemNome(d, "detPag"))
                grupos << d;
        if (grupos.isEmpty())
            grupos << pag;
        troco += Valor(pag, "vTroco");
        for (const pugi::xml_node& grupo : grupos) {
            const Filhos g(grupo);
            PagamentoXML& p = pagamentos.emplace_back();
            p.tPag = Texto(g, "tPag");
            p.temValor = Tem(g, "vPag");
            p.vPag = Valor(g, "vPag");
            const Filhos card(g("card"));
            p.cnpjCredenciadora = Texto(card, "CNPJ");
            p.bandeira = Tem(card, "tBand") ? Texto(card, "tBand") : Texto(card, "cBand");
            p.autorizacao = Texto(card, "cAut");
        }
    }
}

// The payment indicator: in <ide> up to layout 3.10, in the payment group from 4.00, where a
// note whose every payment is "sem pagamento" (tPag 90) is paid neither in cash nor on credit:
// "2" (outros), whatever indPag it states.
QString IndicadorPagamento(const Filhos& infNFe, const Filhos& ide)
{
    if (Tem(ide, "indPag"))
        return Texto(ide, "indPag");
    const pugi::xml_node pag = infNFe("pag");
    const pugi::xml_node det = Filho(pag, "detPag");
    bool semPagamento = static_cast<bool>(det);
    for (pugi::xml_node d = det; d && semPagamento; d = d.next_sibling())
        if (d.type() == pugi::node_element && TemNome(d, "detPag"))
            semPagamento = Texto(d, "tPag").trimmed() == u"90"_s;
    if (semPagamento)
        return u"2"_s;
    return Texto(det ? det : pag, "indPag");
}

// A reading whose refused element is named with the group it stands in (onde, called only for a
// refusal).
template <typename Onde, typename F> void Em(const Onde& onde, F&& le)
{
    try {
        le();
    } catch (ValorInvalido& v) {
        if (v.onde.isEmpty())
            v.onde = onde();
        throw;
    }
}

void LeNota(const pugi::xml_node& infNFe, NotaXML& n, ElementosDaNota& e)
{
    const QString id = QString::fromUtf8(infNFe.attribute("Id").value()).trimmed();
    n.chave = id.startsWith(u"NFe"_s, Qt::CaseInsensitive) ? id.mid(3) : id;
    n.versao = QString::fromUtf8(infNFe.attribute("versao").value());
    // The note's groups and ide's elements, each found in one pass over its children.
    const Filhos inf(infNFe);
    const pugi::xml_node ide = inf("ide");
    const Filhos doIde(ide);
    n.natOp = Texto(doIde, "natOp");
    n.indPag = IndicadorPagamento(inf, doIde);
    n.mod = Texto(doIde, "mod");
    n.serie = Texto(doIde, "serie");
    n.nNF = Texto(doIde, "nNF");
    n.dEmi = Tem(doIde, "dhEmi") ? Data(doIde, "dhEmi") : Data(doIde, "dEmi");
    n.dhCont = Data(doIde, "dhCont");
    n.dSaiEnt = Data(doIde, "dSaiEnt");
    n.dhSaiEnt = Data(doIde, "dhSaiEnt");
    n.tpNF = Texto(doIde, "tpNF");
    n.cDV = Texto(doIde, "cDV");
    n.tpAmb = Texto(doIde, "tpAmb");
    n.finNFe = Texto(doIde, "finNFe");
    n.indFinal = Texto(doIde, "indFinal");
    n.indPres = Texto(doIde, "indPres");
    n.procEmi = Texto(doIde, "procEmi");
    n.verProc = Texto(doIde, "verProc");
    n.tpImp = Texto(doIde, "tpImp");
    n.tpEmis = Texto(doIde, "tpEmis");
    LePessoa(inf("emit"), "enderEmit", n.emit);
    LePessoa(inf("dest"), "enderDest", n.dest);
    // Each item read in its place.
    const qsizetype itens = inf.quantos("det");
    n.itens.reserve(itens);
    e.itens.reserve(itens);
    int numero = 0;
    for (pugi::xml_node d = infNFe.first_child(); d; d = d.next_sibling())
        if (d.type() == pugi::node_element && TemNome(d, "det")) {
            ++numero;
            Em([&] { return u" do item %1"_s.arg(numero); },
               [&] { LeItem(d, numero, n.itens.emplace_back(), e.itens.emplace_back()); });
        }
    Em([] { return u" dos totais da nota"_s; }, [&] { LeTotais(inf("total"), n.totais, e); });
    e.transportes = inf.quantos("transp");
    Em([] { return u" do transporte"_s; }, [&] { LeTransporte(inf("transp"), n.transporte, e); });
    Em([] { return u" da cobrança"_s; }, [&] { LeCobranca(inf("cobr"), n.cobranca); });
    Em([] { return u" do pagamento"_s; }, [&] { LePagamentos(inf, n.pagamentos, n.troco); });
    // The free text stands in the additional data's group, as the layout places it.
    n.infCpl = QString::fromUtf8(Filho(inf("infAdic"), "infCpl").text().get()).trimmed();
}

// The statuses by which the authority registers an event: bound to the note (135), not bound
// (136), or a cancellation accepted past its term (155). An event it rejected cancels nothing.
bool EventoRegistrado(const QString& cStat)
{
    return cStat == u"135"_s || cStat == u"136"_s || cStat == u"155"_s;
}

// A cancellation event (or a cancellation by substitution) the file carries with the
// authority's answer (retEvento): its key, the answer's status and whether it registered it.
struct EventoDeCancelamento {
    QString chave, cStat;
    bool registrado = false;
};

// The cancellation events answered in the file: the answer's status, its type and key, or those
// of the event it answers. Events inside a note (NFe) are none.
QList<EventoDeCancelamento> EventosDeCancelamento(const pugi::xml_node& raiz)
{
    QList<EventoDeCancelamento> eventos;
    for (const pugi::xml_node& ev : DescendentesFora(raiz, "infEvento", "NFe")) {
        const QString cStat = Texto(ev, "cStat");
        // The request itself carries no status.
        if (cStat.isEmpty())
            continue;
        QString tipo = Texto(ev, "tpEvento");
        QString chave = Texto(ev, "chNFe");
        if (tipo.isEmpty() || chave.isEmpty()) {
            const pugi::xml_node pedido = Filho(Filho(ev.parent().parent(), "evento"), "infEvento");
            tipo = tipo.isEmpty() ? Texto(pedido, "tpEvento") : tipo;
            chave = chave.isEmpty() ? Texto(pedido, "chNFe") : chave;
        }
        if (tipo == u"110111"_s || tipo == u"110112"_s)
            eventos.append({chave, cStat, EventoRegistrado(cStat)});
    }
    return eventos;
}

// The number of the note of an access key (its nNF).
QString NumeroDaChave(const QString& chave)
{
    return QString::number(chave.mid(25, 9).toLongLong());
}

// Whether the bytes hold the text anywhere. Each place is found by a letter the files seldom
// hold (marca, its offset in the text), which the C library seeks many bytes at a time.
bool Contem(const QByteArray& bytes, std::string_view texto, size_t marca)
{
    const char* const inicio = bytes.constData();
    const char* const fim = inicio + bytes.size();
    if (size_t(bytes.size()) < texto.size())
        return false;
    const char* const ultimo = fim - texto.size(); // the last place the text may start
    for (const char* p = inicio + marca; p <= ultimo + marca;) {
        p = static_cast<const char*>(std::memchr(p, texto[marca], size_t(ultimo + marca - p) + 1));
        if (!p)
            return false;
        if (std::memcmp(p - marca, texto.data(), texto.size()) == 0)
            return true;
        ++p;
    }
    return false;
}

// Whether the root's local name holds "inut" in any case: an ASCII name looked over in place,
// any other as text.
bool EhInutilizacao(const pugi::xml_node& raiz)
{
    std::string_view nome = raiz.name();
    if (const size_t doisPontos = nome.find(':'); doisPontos != std::string_view::npos)
        nome.remove_prefix(doisPontos + 1);
    if (std::any_of(nome.begin(), nome.end(), [](char c) { return uchar(c) >= 0x80; }))
        return NomeLocal(raiz).contains(u"Inut"_s, Qt::CaseInsensitive);
    constexpr std::string_view inut = "inut";
    for (size_t k = 0; k + inut.size() <= nome.size(); ++k)
        if (std::equal(inut.begin(), inut.end(), nome.begin() + k,
                       [](char a, char b) { return a == (b | 0x20); }))
            return true;
    return false;
}

// The note of infNFe read and checked, marked cancelled when the file cancels it. Every path
// gives back l, so the note is read into the caller's reading and never moved; a refusal replaces
// it whole.
LeituraNota LeituraDaNota(const pugi::xml_node& infNFe, const QStringList& canceladas)
{
    LeituraNota l;
    ElementosDaNota elementos;
    try {
        LeNota(infNFe, l.nota, elementos);
    } catch (const ValorInvalido& v) {
        l = ElementoInvalido(v);
        return l;
    } catch (const ItemRecusado& i) {
        l = RecusaLeitura(SituacaoLeitura::ValorInvalido, i.mensagem);
        return l;
    }
    if (std::optional<QString> recusa = RecusaDasFiguras(infNFe, l.nota, elementos)) {
        l = RecusaLeitura(SituacaoLeitura::ValorInvalido, *recusa);
        return l;
    }
    if (canceladas.contains(l.nota.chave)) {
        l.situacao = SituacaoLeitura::Cancelada;
        l.mensagem = u"O arquivo traz o cancelamento da nota %1: uma nota cancelada não é "
                     "importada."_s.arg(l.nota.nNF);
    }
    return l;
}

} // namespace

LeituraNota LeNFe(const QByteArray& conteudo)
{
    // Sought by its "z", which tags and codes hardly hold.
    if (Contem(conteudo, "NfeInutilizacao", 10))
        return RecusaLeitura(
            SituacaoLeitura::Inutilizacao,
            u"Este arquivo não é uma NFe válida, é apenas um aviso de inutilização!"_s);
    pugi::xml_document doc;
    if (std::optional<LeituraNota> recusa = AbreXML(conteudo, doc))
        return *recusa;
    const pugi::xml_node raiz = doc.document_element();
    if (EhInutilizacao(raiz))
        return RecusaLeitura(
            SituacaoLeitura::Inutilizacao,
            u"Este arquivo não é uma NFe válida, é apenas um aviso de inutilização!"_s);
    // Every note of the file, under its root or after it (files written one after the other).
    const QList<pugi::xml_node> nfes = Descendentes(doc, "NFe");
    if (nfes.size() > 1) {
        QStringList numeros;
        for (const pugi::xml_node& n : nfes)
            numeros << Texto(Filho(Filho(n, "infNFe"), "ide"), "nNF");
        return RecusaVariasNotas(u"NF-e"_s, numeros);
    }
    const pugi::xml_node infNFe = Filho(nfes.value(0), "infNFe");
    const QList<EventoDeCancelamento> eventos = EventosDeCancelamento(doc);
    QStringList canceladas;
    for (const EventoDeCancelamento& e : eventos)
        if (e.registrado)
            canceladas << e.chave;
    if (!infNFe) {
        if (canceladas.isEmpty() && !eventos.isEmpty()) {
            // An event the authority rejected alone: it cancels nothing, and there is no note.
            const EventoDeCancelamento& e = eventos.first();
            return RecusaLeitura(SituacaoLeitura::NaoNFe,
                                 u"O arquivo traz só um pedido de cancelamento da nota %1 (chave "
                                 "%2) que a SEFAZ rejeitou (cStat %3): um evento rejeitado não "
                                 "cancela a nota, e o arquivo não traz nota a importar."_s.arg(
                                     NumeroDaChave(e.chave), e.chave, e.cStat));
        }
        if (canceladas.isEmpty())
            return RecusaLeitura(SituacaoLeitura::NaoNFe, u"O arquivo não contém uma NF-e."_s);
        // The cancellation of a note without the note: its key and number (the key's nNF).
        LeituraNota l = RecusaLeitura(SituacaoLeitura::Cancelamento,
                                      u"O arquivo traz só o cancelamento da nota %1 (chave %2), "
                                      "sem a nota: não há nota a importar."_s);
        l.nota.chave = canceladas.first();
        l.nota.nNF = NumeroDaChave(l.nota.chave);
        l.mensagem = l.mensagem.arg(l.nota.nNF, l.nota.chave);
        return l;
    }
    return LeituraDaNota(infNFe, canceladas);
}

LeituraNota LeArquivoNFe(const QString& caminho)
{
    QByteArray conteudo;
    if (std::optional<LeituraNota> recusa = ConteudoDoArquivo(caminho, conteudo))
        return std::move(*recusa);
    return LeNFe(conteudo);
}
