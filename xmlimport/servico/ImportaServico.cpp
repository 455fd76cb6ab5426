#include "ImportaServico.h"

#include "core/banco/ErroBanco.h"
#include "core/banco/ExecutaSQL.h"
#include "core/banco/Transacao.h"
#include "invoices/gravacao/GravaNota.h"
#include "xmlimport/gravacao/RecusasNota.h"

using namespace Qt::StringLiterals;

namespace {

const QString CfopServicoPrestado = u"5933"_s;

bool Recebida(const VarianteImportacao& v)
{
    return v.indicadorES == u"E"_s;
}

QString CfopDoServico(const VarianteImportacao& v, const EscolhasComplemento& e)
{
    return Recebida(v) ? e.cfop : CfopServicoPrestado;
}

// The company's own person is missing: the import cannot book any note.
ResultadoImportacao SemPessoaDaEmpresa(const VarianteImportacao& v)
{
    const QString texto =
        u"O CNPJ/CPF do "_s + (Recebida(v) ? u"destinatário"_s : u"emissor"_s) +
        u" não está de acordo com os seus dados, por favor, lance manualmente esta nota."_s;
    ResultadoImportacao r = Recusa(texto, texto);
    r.desfecho = DesfechoNota::EncerraLote;
    r.limpaCaminho = true;
    return r;
}

ResultadoImportacao Inconsistente(const QString& arquivo)
{
    return Recusa(u"A nota "_s + arquivo + u" contém uma inconsistência!"_s,
                  u"A nota contém uma inconsistência!"_s);
}

// A note that would leave its item or tax row missing: the structure message, once.
std::optional<ResultadoImportacao> RecusaIncompleta(const NotaXML& n, const QString& arquivo)
{
    if (!n.itens.isEmpty())
        return std::nullopt;
    ResultadoImportacao r = Inconsistente(arquivo);
    r.avisos = {AvisoNota{u"Parece que uma nota possui um erro de estrutura!"_s, u"Aviso!"_s,
                          IconeMensagem::Critico}};
    return r;
}

// The provider's ownership: the company's establishment issues the issued notes and never the
// received ones. A provider known by its CPF is nobody's establishment.
std::optional<ResultadoImportacao> RecusaPeloPrestador(const VarianteImportacao& v,
                                                       CadastrosLote& cad, const NotaXML& n,
                                                       const QString& arquivo)
{
    const QString prestador = SoDigitos(n.emit.documento);
    if (prestador.size() != 14)
        return std::nullopt;
    const bool proprio = prestador == cad.documentoEstabelecimento();
    if (Recebida(v))
        return proprio ? std::optional(RecusaDeOutraEmpresa(arquivo, cad.estabelecimento()->nome))
                       : std::nullopt;
    if (proprio)
        return std::nullopt;
    const QString nome = cad.empresaComEstabelecimento(prestador);
    return nome.isEmpty() ? RecusaDeEntrada() : RecusaDeOutraEmpresa(arquivo, nome);
}

// The municipality's name, which a service note gives by its IBGE code only.
PessoaXML ComMunicipio(QSqlDatabase db, PessoaXML p)
{
    if (p.municipio.isEmpty() && !p.codMunicipio.isEmpty())
        p.municipio =
            ValorSQL(db, u"SELECT cidade FROM municipiosibge WHERE codibge = ?"_s, {p.codMunicipio})
                .toString();
    return p;
}

// The parties as the registers know them: the company's own person on its side, the
// counterpart found or registered (a taker without a document is the consumer).
CodigosNota Partes(const ContextoImportacao& ctx, CadastrosLote& cad, const NotaXML& n)
{
    const VarianteImportacao& v = *ctx.variante;
    CodigosNota c;
    c.estabelecimento = cad.textoEstabelecimento();
    const PessoaCadastrada empresa = *cad.pessoa(ctx.cnpjEmpresa);
    PessoaCadastrada outra;
    if (Recebida(v)) {
        outra = cad.garantePessoa(ComMunicipio(ctx.db, n.emit), v.tipo);
        c.emitente = outra.cdPessoa;
        c.emitenteUf = outra.uf;
        c.destinatario = empresa.cdPessoa;
    } else {
        outra = SoDigitos(n.dest.documento).isEmpty()
                    ? cad.consumidor()
                    : cad.garantePessoa(ComMunicipio(ctx.db, n.dest), v.tipo);
        c.emitente = empresa.cdPessoa;
        c.emitenteUf = empresa.uf;
        c.destinatario = outra.cdPessoa;
    }
    c.contraparte = outra.nome;
    c.produtos << cad.garanteProduto(n.itens[0], cad.garanteUnidade(u"SE"_s),
                                     ctx.escolhas.tipoItem);
    return c;
}

} // namespace

std::optional<ResultadoImportacao> VerificaServico(const ContextoImportacao& ctx,
                                                   CadastrosLote& cad, const NotaXML& n,
                                                   const QString& arquivo, EtapaServico etapa)
{
    const VarianteImportacao& v = *ctx.variante;
    if (etapa == EtapaServico::AntesDoComplemento) {
        if (ValorSQL(ctx.db,
                     u"SELECT COUNT(*) FROM CLFNotasFiscais WHERE CodEmpresa = ? AND NrXML = ?"_s,
                     {ctx.empresa, n.chave})
                .toInt() > 0)
            return Repetida(arquivo);
        if (auto r = RecusaPeloPrestador(v, cad, n, arquivo))
            return r;
        // A note the year rule refuses by its own dates is refused before the complement is
        // asked; the entry date typed there is checked again after it.
        return RecusaPeloAno(n, v, ctx.hoje, arquivo);
    }
    if (auto r = RecusaPeloAno(n, v, ctx.hoje, arquivo))
        return r;
    if (AnoEncerrado(ctx.db, ctx.empresa, DataDaNota(n, v), ctx.escolhas))
        return Recusa(QString(), v.mensagemEncerrado);
    if (!cad.pessoa(ctx.cnpjEmpresa))
        return SemPessoaDaEmpresa(v);
    // A received note is the current establishment's when it names it as the taker.
    if (Recebida(v) && (cad.documentoEstabelecimento().isEmpty() ||
                        SoDigitos(n.dest.documento) != cad.documentoEstabelecimento()))
        return Inconsistente(arquivo);
    return RecusaIncompleta(n, arquivo);
}

NotaFiscal MontaNotaServico(const NotaXML& xml, const VarianteImportacao& v,
                            const EscolhasComplemento& e, const CodigosNota& codigos, int empresa)
{
    const ItemXML& servico = xml.itens.value(0);
    const QString cfop = CfopDoServico(v, e);
    const Centavos desconto = EmCentavos(servico.vDesc);
    NotaFiscal n;
    CabecalhoNota& c = n.cabecalho;
    c.empresa = empresa;
    c.estabelecimento = codigos.estabelecimento;
    c.indicadorES = v.indicadorES;
    c.nrDoc = xml.nNF;
    c.especie = v.especieFixa;
    c.emitente = codigos.emitente;
    c.emitenteUf = codigos.emitenteUf;
    c.destinatario = codigos.destinatario;
    c.dtEmissao = xml.dEmi;
    c.dtEntrada = DataDaNota(xml, v);
    c.desconto = desconto;
    c.totalPis = EmCentavos(xml.totais.vPISServ);
    c.totalCofins = EmCentavos(xml.totais.vCOFINSServ);
    c.totalNota = EmCentavos(xml.totais.vNF);
    c.valorContabil = 0;
    c.cfopLancamento = cfop;
    c.nrDocFrete = u"0"_s;
    c.nrXML = xml.chave;
    c.ss = v.ss;
    c.lp = v.lp;
    c.outros = {{u"tpNF"_s, u"1"_s},
                {u"FormaImp"_s, u"NFe"_s},
                {u"dhCont"_s, xml.dEmi},
                {u"vBC"_s, xml.totais.vBC},
                {u"ValorTotalIpi"_s, 0.0}};
    for (const QString& coluna : {u"cDV"_s, u"tpAmb"_s, u"finNFe"_s, u"indFinal"_s, u"indPres"_s,
                                  u"procEmi"_s, u"verProc"_s})
        c.outros.insert(coluna, QString());
    for (const QString& coluna : {u"vICMS"_s, u"vICMSDeson"_s, u"vBCST"_s, u"vST"_s, u"vII"_s,
                                  u"vTotTrib"_s, u"vRetPIS"_s, u"vRetCOFINS"_s, u"vRetCSLL"_s})
        c.outros.insert(coluna, 0.0);

    ItemNota item;
    item.produto = codigos.produtos.value(0);
    item.cst = u"001"_s;
    item.quantidade = 1;
    item.preco = servico.vUnCom;
    item.desconto = desconto;
    n.itens << item;

    TributoItem t;
    t.produto = item.produto;
    t.tributo = u"ISSQN"_s;
    t.cfop = cfop;
    t.base = e.base;
    // The tax as the note states it: its base, rate and ISS; a note without its ISS leaves the
    // books to work it out on the base.
    const IssqnXML& iss = servico.issqn;
    t.baseCalculo = EmCentavos(iss.vBC);
    t.aliquota = iss.aliquota;
    t.valor = EmCentavos(iss.vISS);
    t.valorDeclarado = iss.temISS;
    t.cstISS = u"001"_s;
    t.cfps = u"0"_s;
    // The row's value after the unconditional discount, as every note's rows keep it.
    t.valorFinalItem = c.totalNota;
    t.desconto = desconto;
    t.outros = {{u"FormaImp"_s, u"NFeSe"_s}, {u"modBC"_s, u"3"_s}, {u"vISSRet"_s, iss.vISSRet}};
    for (const QString& coluna :
         {u"CSTPis"_s, u"CSTCofins"_s, u"indTot"_s, u"orig"_s, u"modBCST"_s, u"motDesICMS"_s,
          u"cMunFG"_s, u"cListServ"_s, u"indISS"_s, u"cServico"_s, u"cMun"_s, u"cPais"_s,
          u"nProcesso"_s, u"indIncentivo"_s, u"impostoDevol"_s, u"IPIDevol"_s, u"infAdProd"_s})
        t.outros.insert(coluna, QString());
    t.item = 0; // the note's one item
    n.tributos << t;

    n.iss.retido = iss.retido;

    n.transporte.tipoFrete = u"9"_s;
    for (const QString& coluna :
         {u"CNPJ"_s, u"CPF"_s, u"xNome"_s, u"IE"_s, u"xEnder"_s, u"xMun"_s, u"UF"_s, u"CFOP"_s,
          u"cMunFG"_s, u"RNTC"_s, u"RNTCReboque"_s, u"UFReboque"_s, u"PlacaReboque"_s, u"vagao"_s,
          u"balsa"_s, u"esp"_s, u"marca"_s, u"nVol"_s, u"nLacre"_s})
        n.transporte.outros.insert(coluna, QString());
    return n;
}

DadosLancamento MontaLancamentoServico(const NotaXML& xml, const VarianteImportacao& v,
                                       const EscolhasComplemento& e, const CodigosNota& codigos,
                                       int empresa, const QString& codFilial)
{
    DadosLancamento l = MontaLancamento(xml, v, e, codigos, empresa, codFilial);
    l.historico = HistoricoDoLancamento(xml.itens.value(0).xProd, v, e);
    l.situacaoNota = u"00"_s;
    l.codPessoa = (Recebida(v) ? codigos.emitente : codigos.destinatario).toInt();
    l.cfop = CfopDoServico(v, e);
    return l;
}

ResultadoImportacao ImportaServico(const ContextoImportacao& ctx, CadastrosLote& cadastros,
                                   const NotaXML& n, const QString& arquivo)
{
    if (auto r = VerificaServico(ctx, cadastros, n, arquivo, EtapaServico::DepoisDoComplemento))
        return *r;
    const VarianteImportacao& v = *ctx.variante;
    try {
        Transacao t(ctx.db);
        const CodigosNota codigos = Partes(ctx, cadastros, n);
        NotaFiscal fiscal = MontaNotaServico(n, v, ctx.escolhas, codigos, ctx.empresa);
        Gravacao g;
        g.lancamento =
            MontaLancamentoServico(n, v, ctx.escolhas, codigos, ctx.empresa, ctx.codFilial);
        g.lancamento.nfe = ColunasNFeLancamento{u"0"_s, u"1"_s, u"NFeSe"_s};
        const ResultadoNota gravada = GravaNota(ctx.db, fiscal, {}, g);
        if (!gravada.gravada()) {
            cadastros.descarta();
            if (gravada.recusa == RecusaNota::NotaRepetida)
                return Repetida(arquivo);
            return NaoGravada(arquivo, gravada.mensagem);
        }
        t.confirma();
        cadastros.confirma();
        ResultadoImportacao r;
        r.desfecho = DesfechoNota::Importada;
        r.codigo = gravada.codLancamento;
        r.cdDoc = gravada.cdDoc;
        return r;
    } catch (const ErroBanco& e) {
        cadastros.descarta();
        if (e.descricao().contains(u"clfnotasfiscais_chave_xml"_s, Qt::CaseInsensitive))
            return Repetida(arquivo);
        return NaoGravada(arquivo, e.descricao());
    }
}
