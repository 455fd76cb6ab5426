#include "LeitorNFSe.h"

#include "ArvoreXML.h"
#include "core/numeros/Dinheiro.h"
#include "core/numeros/FaixasCampos.h"

#include <cmath>

using namespace Qt::StringLiterals;

namespace {

QString TextoDe(const pugi::xml_node& n)
{
    return QString::fromUtf8(n.text().get()).trimmed();
}

// The first of two names a child may have (the older layout's "Cidade" and "Estado").
QString TextoEntre(const pugi::xml_node& pai, const char* nome, const char* outro)
{
    return Tem(pai, nome) ? Texto(pai, nome) : Texto(pai, outro);
}

// A phone with the country code (12 or 13 digits starting "55") loses it; the registers then
// take its first two digits as the area code.
QString TelefoneSemPais(const QString& telefone)
{
    QString digitos;
    for (const QChar c : telefone)
        if (c.isDigit() && c.unicode() <= '9')
            digitos += c;
    if ((digitos.size() == 12 || digitos.size() == 13) && digitos.startsWith(u"55"_s))
        return digitos.mid(2);
    return digitos;
}

// A party of the note: its document (CNPJ or CPF) wherever its identification holds it, name,
// address, contact and municipal registration.
void LeParte(const pugi::xml_node& no, const pugi::xml_node& identificacaoReserva, PessoaXML& p)
{
    if (!no)
        return;
    p.presente = true;
    for (const pugi::xml_node& ident : {no, identificacaoReserva}) {
        if (!p.documento.isEmpty() || !ident)
            continue;
        p.documento = TextoDe(Descendente(ident, "Cnpj"));
        if (p.documento.isEmpty())
            p.documento = TextoDe(Descendente(ident, "Cpf"));
    }
    p.nome = Texto(no, "RazaoSocial");
    const pugi::xml_node e = Filho(no, "Endereco");
    p.logradouro = Texto(e, "Endereco");
    p.numero = Texto(e, "Numero");
    p.complemento = Texto(e, "Complemento");
    p.bairro = Texto(e, "Bairro");
    p.codMunicipio = TextoEntre(e, "CodigoMunicipio", "Cidade");
    p.uf = TextoEntre(e, "Uf", "Estado");
    p.cep = Texto(e, "Cep");
    const pugi::xml_node contato = Filho(no, "Contato");
    p.fone = TelefoneSemPais(Texto(contato, "Telefone"));
    p.email = Texto(contato, "Email");
    p.inscricaoMunicipal = TextoDe(Descendente(no, "InscricaoMunicipal"));
}

// The rate as a per cent: the older layout writes it as a fraction (0.03 for 3 %), the newer
// as a per cent (3.00). The note's ISS tells which the file meant; without it, a rate below 1
// is a fraction, no municipality's rate being below 1 %.
double AliquotaPercentual(double aliquota, double base, double iss, bool temISS)
{
    const double fracao = aliquota * 100;
    if (temISS && base > 0)
        return std::abs(base * fracao / 100 - iss) <= std::abs(base * aliquota / 100 - iss)
                   ? fracao
                   : aliquota;
    return aliquota < 1 ? fracao : aliquota;
}

// Stated figures of a note that disagree beyond the cent with what its other values give: the
// note is refused, naming the element, what the file writes and what the others give.
struct FiguraDivergente {
    QString elemento, escrito, calculo;
    qint64 esperado = 0;
};

// The ISS of a base at a rate in per cent, in cents, formed exactly and rounded once (half away
// from zero): 990,00 at 5 % is 49,50.
qint64 IssNaAliquota(double base, double aliquota)
{
    const __int128 exato = ProdutoExato(base, aliquota); // base x rate, in 10^-10
    constexpr __int128 PorCentavo = 10000000000LL;       // 10^-10 of a per cent of a real
    const __int128 metade = PorCentavo / 2;
    return qint64(exato >= 0 ? (exato + metade) / PorCentavo : -((-exato + metade) / PorCentavo));
}

void LeServico(const pugi::xml_node& infNfse, NotaXML& n)
{
    const pugi::xml_node servico = Descendente(infNfse, "Servico");
    if (!servico)
        return;
    const pugi::xml_node valores = Filho(servico, "Valores");
    // ABRASF 2.0x keeps the base, rate and ISS among the note's own values.
    const pugi::xml_node daNota = Filho(infNfse, "ValoresNfse");
    const auto fonte = [&](const char* nome) { return Tem(valores, nome) ? valores : daNota; };
    ItemXML item;
    item.xProd = Texto(servico, "Discriminacao");
    if (item.xProd.size() > TamanhoHistoricoServico)
        item.xProd = item.xProd.left(TamanhoHistoricoServico) + u"..."_s;
    item.qCom = 1;
    item.vUnCom = item.vProd = Valor(valores, "ValorServicos");
    // The conditional discount depends on a later event: the note's discount is the
    // unconditional one.
    item.vDesc = Valor(valores, "DescontoIncondicionado");
    IssqnXML& iss = item.issqn;
    iss.presente = true;
    iss.vDescIncond = item.vDesc;
    iss.vDescCond = Valor(valores, "DescontoCondicionado");
    // The base is the services' value less the deductions and the unconditional discount; a
    // note may leave it out (ABRASF 1.0), and one that states it must agree.
    const qint64 baseCalculada = CentavosDoValor(item.vProd) -
                                 CentavosDoValor(Valor(valores, "ValorDeducoes")) -
                                 CentavosDoValor(item.vDesc);
    const pugi::xml_node daBase = fonte("BaseCalculo");
    if (Tem(daBase, "BaseCalculo")) {
        iss.vBC = Valor(daBase, "BaseCalculo");
        if (std::llabs(CentavosDoValor(iss.vBC) - baseCalculada) > 1)
            throw FiguraDivergente{u"BaseCalculo"_s, Texto(daBase, "BaseCalculo"),
                                   u"<ValorServicos> menos <ValorDeducoes> e "
                                   "<DescontoIncondicionado>"_s,
                                   baseCalculada};
    } else {
        iss.vBC = double(std::max<qint64>(0, baseCalculada)) / 100.0;
    }
    iss.temISS = Tem(fonte("ValorIss"), "ValorIss");
    iss.vISS = Valor(fonte("ValorIss"), "ValorIss");
    const bool temAliquota = Tem(fonte("Aliquota"), "Aliquota");
    const double aliquota = NumeroNaFaixa(fonte("Aliquota"), "Aliquota", u"VlAliquota");
    iss.aliquota = AliquotaPercentual(aliquota, iss.vBC, iss.vISS, iss.temISS);
    if (!TabelaFaixas::Aliquota.contem(iss.aliquota))
        throw ValorInvalido{u"Aliquota"_s, Texto(fonte("Aliquota"), "Aliquota")};
    // A missing ISS is the base at the rate; a stated one must be it.
    if (temAliquota) {
        const qint64 calculado = IssNaAliquota(iss.vBC, iss.aliquota);
        if (!iss.temISS)
            iss.vISS = double(calculado) / 100.0;
        else if (std::llabs(CentavosDoValor(iss.vISS) - calculado) > 1)
            throw FiguraDivergente{u"ValorIss"_s, Texto(fonte("ValorIss"), "ValorIss"),
                                   u"<BaseCalculo> a <Aliquota> %1 %"_s.arg(
                                       QString::number(iss.aliquota, 'g', 15).replace(u'.', u',')),
                                   calculado};
    }
    // IssRetido 1: the taker withheld the ISS (1.0 in the values, 2.0x in the service).
    const pugi::xml_node retencao = Tem(valores, "IssRetido") ? valores : servico;
    iss.retido = Texto(retencao, "IssRetido") == u"1"_s;
    if (iss.retido)
        iss.vISSRet = Tem(valores, "ValorIssRetido") ? Valor(valores, "ValorIssRetido") : iss.vISS;
    n.itens << item;

    TotaisXML& t = n.totais;
    t.presente = true;
    t.vProd = item.vProd;
    // The taker owes the services less the unconditional discount; a conditional one waits on a
    // later event and leaves the note's value whole.
    t.vNF = double(CentavosDoValor(item.vProd) - CentavosDoValor(item.vDesc)) / 100.0;
    t.vDesc = item.vDesc;
    t.vPISServ = Valor(valores, "ValorPis");
    t.vCOFINSServ = Valor(valores, "ValorCofins");
    t.vBC = iss.vBC;
}

} // namespace

LeituraNota LeNFSe(const QByteArray& conteudo)
{
    pugi::xml_document doc;
    if (std::optional<LeituraNota> recusa = AbreXML(conteudo, doc))
        return *recusa;
    // A list of notes (a municipality's query answer) is refused whole: one note a file.
    const QList<pugi::xml_node> notas = Descendentes(doc, "Nfse");
    if (notas.size() > 1) {
        QStringList numeros;
        for (const pugi::xml_node& n : notas)
            numeros << Texto(Filho(n, "InfNfse"), "Numero");
        return RecusaVariasNotas(u"NFS-e"_s, numeros);
    }
    const pugi::xml_node nfse = notas.value(0);
    const pugi::xml_node inf = Filho(nfse, "InfNfse");
    if (!inf || Texto(inf, "CodigoVerificacao").isEmpty())
        return RecusaLeitura(SituacaoLeitura::NaoNFe,
                             u"O arquivo não contém uma NFS-e no modelo ABRASF."_s);
    LeituraNota l;
    NotaXML& n = l.nota;
    try {
        n.nNF = Texto(inf, "Numero");
        n.chave = Texto(inf, "CodigoVerificacao");
        n.dEmi = Data(inf, "DataEmissao");
        LeServico(inf, n);
        LeParte(Descendente(inf, "PrestadorServico"), Descendente(inf, "Prestador"), n.emit);
        pugi::xml_node tomador = Descendente(inf, "TomadorServico");
        if (!tomador)
            tomador = Descendente(inf, "Tomador");
        LeParte(tomador, {}, n.dest);
    } catch (const ValorInvalido& v) {
        return ElementoInvalido(v);
    } catch (const FiguraDivergente& d) {
        return RecusaLeitura(SituacaoLeitura::ValorInvalido,
                             u"O elemento <%1> da nota contém %2, mas %3 dá %4: a nota não pode "
                             "ser importada."_s.arg(d.elemento, d.escrito, d.calculo,
                                                    TextoValorCentavos(d.esperado)));
    }
    if (!n.dEmi.isValid())
        return ElementoInvalido({u"DataEmissao"_s, QString()});
    return l;
}

LeituraNota LeArquivoNFSe(const QString& caminho)
{
    QByteArray conteudo;
    if (std::optional<LeituraNota> recusa = ConteudoDoArquivo(caminho, conteudo))
        return std::move(*recusa);
    return LeNFSe(conteudo);
}
