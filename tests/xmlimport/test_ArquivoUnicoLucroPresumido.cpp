#include "ApoioArquivoUnico.h"
#include "core/config/Configuracoes.h"
#include "core/config/Ini.h"
#include "core/interface/RegistroJanelas.h"
#include "core/programa/AbreEndereco.h"
#include "tests/apoio/JanelaModal.h"
#include "xmlimport/arquivo/ImportacaoArquivoUnico.h"
#include "xmlimport/janelas/AcoesImportacao.h"
#include "xmlimport/janelas/JanelaArquivoXML.h"

#include <QAbstractButton>
#include <QPointer>
#include <QTest>
#include <QTreeWidget>

using namespace Qt::StringLiterals;

namespace {

// The windows of one NF-e file in the presumed-profit programs: frmXML (issued) and
// frmXMLEntrada (received).
class ArquivoUnicoLucroPresumido : public ArquivoUnicoTeste {
protected:
    ImportacaoArquivoUnico importacao(JanelaImportacao janela, Programa programa) const
    {
        ImportacaoArquivoUnico imp(db(), Empresa, CodEstabelecimentoAtual,
                                   Variante(janela, programa));
        imp.defineHoje(QDate(2024, 6, 1));
        return imp;
    }

    // The refusal of the path's checks (empty: the file may go on) and whether the path stays.
    std::pair<QString, bool> verifica(Programa programa, JanelaImportacao janela,
                                      const QString& texto)
    {
        const QString caminho = arquivo(texto);
        const std::optional<ResultadoArquivoUnico> r =
            importacao(janela, programa).verificaCaminho(caminho);
        if (!r)
            return {QString(), true};
        // Every refusal names the chosen file on a line of its own.
        const QString mensagem = r->avisos.value(0).texto;
        EXPECT_TRUE(mensagem.endsWith(u"\nArquivo: "_s + caminho)) << mensagem.toStdString();
        return {QString(mensagem).remove(u"\nArquivo: "_s + caminho), !r->limpaCaminho};
    }

    // Imports with the given choices; the messages. What the dialog was asked with goes to
    // *pedido when given.
    ResultadoArquivoUnico importa(Programa programa, JanelaImportacao janela, const QString& texto,
                                  EscolhasComplemento e = {},
                                  std::optional<PedidoComplemento>* pedido = nullptr)
    {
        if (e.debito == 0) {
            e = contexto(janela).escolhas;
            e.historico = u"COMPRA"_s;
        }
        const QString caminho = arquivo(texto);
        ResultadoArquivoUnico r =
            importacao(janela, programa).importa(caminho, [&](const PedidoComplemento& p) {
                if (pedido)
                    *pedido = p;
                return std::optional<EscolhasComplemento>(e);
            });
        // Every refusal names the chosen file; the messages are given without it.
        if (!r.importada)
            for (AvisoNota& a : r.avisos) {
                EXPECT_TRUE(a.texto.contains(caminho)) << a.texto.toStdString();
                a.texto.remove(u"\nArquivo: "_s + caminho);
            }
        return r;
    }

    static QString textos(const ResultadoArquivoUnico& r)
    {
        return ArquivoUnicoTeste::textos(r.avisos);
    }
};

const QString Simples = u"Esta é uma Nota Fiscal do Consumidor referente ao Raziviv Nacional, "
                        "deve ser importada em seu devido módulo."_s;
const QString Inconsistencia =
    u"Existe uma inconsistência em sua nota fiscal, por favor cadastre-a manualmente"_s;

const QString Icms00 = u"<ICMS00><orig>0</orig><CST>00</CST><modBC>3</modBC><vBC>20.00</vBC>"
                       "<pICMS>18.00</pICMS><vICMS>3.60</vICMS></ICMS00>"_s;

// An issued note of a company outside the simplified regime.
NFeGerada Tributada(const QString& numero = u"123"_s)
{
    NFeGerada g;
    g.numero = numero;
    g.itens[0].icms = Icms00;
    return g;
}

// frmXML's checks of the chosen file in Brevant and Orlumo: each refusal empties the path, the
// duplicate is per company, the year by the exit date however written.
TEST_P(ArquivoUnicoLucroPresumido, VerificacoesDoCaminhoDeSaida)
{
    const auto S = JanelaImportacao::ArquivoSaida;
    NFeGerada consumidor = Tributada(u"10"_s);
    consumidor.modelo = u"65"_s;
    NFeGerada modelo01 = Tributada(u"11"_s);
    modelo01.modelo = u"01"_s;
    NFeGerada st = Tributada(u"12"_s);
    st.itens[0].icms = u"<ICMS60><orig>0</orig><CST>60</CST></ICMS60>"_s;
    NFeGerada csosn202 = Tributada(u"13"_s);
    csosn202.itens[0].icms =
        u"<ICMSSN202><orig>0</orig><CSOSN>202</CSOSN><vICMSST>1.00</vICMSST></ICMSSN202>"_s;
    NFeGerada referenciada = Tributada(u"14"_s);
    referenciada.depoisDoIde = u"<NFref><refNF><cUF>42</cUF><AAMM>2301</AAMM><CNPJ>"
                               "11222333000181</CNPJ><mod>01</mod><serie>1</serie><nNF>5</nNF>"
                               "</refNF></NFref>"_s;
    NFeGerada doisAnos = Tributada(u"15"_s);
    doisAnos.data = u"2022-03-05T10:00:00-03:00"_s;
    const struct {
        const char* nome;
        QString texto;
        QString mensagem; // empty: passes
    } casos[] = {
        {"passa", TextoNFe(Tributada(u"1"_s)), {}},
        {"repetida", TextoNFe(Tributada(u"900"_s)), Repetida},
        {"mesma chave noutra empresa", TextoNFe(Tributada(u"901"_s)), {}},
        {"inutilizacao", u"<retInutNFe><infInut/></retInutNFe>"_s,
         u"Este arquivo não é uma NFe válida, é apenas um aviso de inutilização!"_s},
        {"modelo 65", TextoNFe(consumidor),
         u"Esta é uma Nota Fiscal do Consumidor, deve ser importada em seu devido módulo."_s},
        {"modelo 01", TextoNFe(modelo01), u"Esta nota é uma NF-e."_s},
        {"NFref com mod 01", TextoNFe(referenciada), {}},
        {"ano passado por dSaiEnt",
         TextoNFe(ComSaida(doisAnos, u"dSaiEnt"_s, u"2023-01-02"_s)),
         {}},
        {"dois anos por dSaiEnt",
         TextoNFe(ComSaida(Tributada(u"16"_s), u"dSaiEnt"_s, u"2022-12-30"_s)), ForaDoAno},
        {"dois anos por dhSaiEnt",
         TextoNFe(ComSaida(Tributada(u"17"_s), u"dhSaiEnt"_s, u"2022-12-30T10:00:00-03:00"_s)),
         ForaDoAno},
        {"dois anos pela emissao", TextoNFe(doisAnos), ForaDoAno},
        {"CST 60", TextoNFe(st), Substituicao},
        {"CSOSN 102", TextoNFe(NFeGerada{}), Simples},
        {"CSOSN 202", TextoNFe(csosn202), Simples},
    };
    ASSERT_EQ(textos(importa(Programa::Brevant, S, TextoNFe(Tributada(u"900"_s)))), Sucesso);
    ASSERT_EQ(textos(importa(Programa::Brevant, S, TextoNFe(Tributada(u"901"_s)))), Sucesso);
    sql("UPDATE CLFNotasFiscais SET CodEmpresa = ? WHERE NrXML = ?",
        {OutraEmpresa, ChaveGerada(Tributada(u"901"_s))});
    for (const Programa programa : {Programa::Brevant, Programa::Orlumo})
        for (const auto& c : casos)
            EXPECT_EQ(verifica(programa, S, c.texto), std::pair(c.mensagem, c.mensagem.isEmpty()))
                << c.nome << " " << int(programa);

    // A closed year by either exit element: refused only when closed with ecr, the path emptied.
    const QString fechadas[] = {
        TextoNFe(ComSaida(Tributada(u"20"_s), u"dSaiEnt"_s, u"2023-12-30"_s)),
        TextoNFe(ComSaida(Tributada(u"21"_s), u"dhSaiEnt"_s, u"2023-12-30T10:00:00-03:00"_s))};
    encerra(2023, true, false);
    for (const QString& t : fechadas)
        EXPECT_EQ(verifica(Programa::Brevant, S, t), std::pair(QString(), true));
    encerra(2023, true, true);
    for (const QString& t : fechadas)
        EXPECT_EQ(verifica(Programa::Brevant, S, t), std::pair(Encerrado, false));

    // Refused again at "Importar", before the dialog is asked.
    for (const QString& t : {TextoNFe(st), TextoNFe(NFeGerada{}), fechadas[0]}) {
        std::optional<PedidoComplemento> pedido;
        const ResultadoArquivoUnico r =
            importa(Programa::Brevant, S, t, EscolhasComplemento{}, &pedido);
        EXPECT_FALSE(r.importada);
        EXPECT_TRUE(r.limpaCaminho);
        EXPECT_FALSE(pedido.has_value());
    }
    EXPECT_EQ(conta("CLFNotasFiscais"), 2);
}

// Who the received note is for and from, tested before the dialog; nothing written.
TEST_P(ArquivoUnicoLucroPresumido, TitularDaNotaRecebida)
{
    NFeGerada semDocumento = recebida();
    semDocumento.numero = u"2"_s;
    QString textoSemDocumento = TextoNFe(semDocumento);
    textoSemDocumento.replace(u"<dest><CNPJ>%1</CNPJ>"_s.arg(QString::fromLatin1(CnpjEmpresa)),
                              u"<dest>"_s);
    NFeGerada paraOutra = recebida();
    paraOutra.numero = u"3"_s;
    paraOutra.destinatario = QString::fromLatin1(CnpjOutraEmpresa);
    NFeGerada semChave = recebida();
    semChave.numero = u"4"_s;
    QString textoSemChave = TextoNFe(semChave);
    textoSemChave.replace(u"Id=\"NFe%1\" "_s.arg(ChaveGerada(semChave)), QString());
    const struct {
        const char* nome;
        QString texto;
        QString mensagem;
    } casos[] = {
        {"destinatario sem documento", textoSemDocumento,
         Inconsistencia + u". O destinatário da nota não tem <CNPJ> nem <CPF>, e deve ser o "
                          "estabelecimento atual da empresa (11222333000181)."_s},
        {"destinatario de outra empresa", TextoNFe(paraOutra),
         Inconsistencia + u". O destinatário da nota (<CNPJ> \"99888777000155\") não é o "
                          "estabelecimento atual da empresa (11222333000181)."_s},
        {"sem chave de acesso", textoSemChave,
         Inconsistencia + u". A nota não tem a chave de acesso (Id de <infNFe>)."_s},
        {"emitida pela propria empresa", TextoNFe(Tributada()),
         u"Não é possível importar esta nota por ela ser referente a empresa: EMPRESA ESTAB"_s},
    };
    for (const Programa programa : {Programa::Brevant, Programa::Orlumo})
        for (const auto& c : casos) {
            std::optional<PedidoComplemento> pedido;
            const ResultadoArquivoUnico r = importa(programa, JanelaImportacao::ArquivoEntrada,
                                                    c.texto, EscolhasComplemento{}, &pedido);
            EXPECT_EQ(textos(r), c.mensagem) << c.nome;
            EXPECT_TRUE(r.limpaCaminho) << c.nome;
            EXPECT_FALSE(pedido.has_value()) << c.nome;
        }
    EXPECT_EQ(conta("lancamentos"), 0);
    EXPECT_EQ(conta("CGePessoa", "TipoRelCom = 'FORN'"), 0);
}

// The CFOP proposed for a received note: 1102 when the supplier, as registered or as the file
// gives it for a new one, is of the company's address state; else 2102.
TEST_P(ArquivoUnicoLucroPresumido, CfopPeloEstadoDaEmpresa)
{
    const struct {
        const char* nome;
        const char* ufEmpresa;
        const char* ufCadastrada; // nullptr: a new supplier
        const char* cfop;
    } casos[] = {
        {"novo do mesmo estado", "SC", nullptr, "1102"},
        {"novo de outro estado", "PR", nullptr, "2102"},
        {"cadastrado de outro estado", "SC", "PR", "2102"},
        {"cadastrado do mesmo estado", "PR", "PR", "1102"},
        {"empresa sem estado", nullptr, nullptr, "2102"},
    };
    int numero = 1;
    for (const auto& c : casos) {
        sql("UPDATE empresas SET uf_endereco = ? WHERE codigo_empresa = ?",
            {c.ufEmpresa ? QVariant(QString::fromLatin1(c.ufEmpresa)) : QVariant(), Empresa});
        sql("DELETE FROM CGePessoa WHERE CdCNPJ = ?", {QString::fromLatin1(CnpjFornecedor)});
        if (c.ufCadastrada)
            sql("INSERT INTO CGePessoa (CdPessoa, DsPessoa, CdCNPJ, TipoRelCom, CodEmpresa, CdUF, "
                "Situacao, NUso) VALUES ('950', 'FORNECEDOR CADASTRADO', ?, 'CLIE', ?, ?, TRUE, 0)",
                {QString::fromLatin1(CnpjFornecedor), Empresa,
                 QString::fromLatin1(c.ufCadastrada)});
        NFeGerada g = recebida();
        g.numero = QString::number(numero++);
        std::optional<PedidoComplemento> pedido;
        const ResultadoArquivoUnico r = importa(Programa::Brevant, JanelaImportacao::ArquivoEntrada,
                                                TextoNFe(g), EscolhasComplemento{}, &pedido);
        ASSERT_TRUE(pedido.has_value()) << c.nome;
        EXPECT_EQ(pedido->cfop, QString::fromLatin1(c.cfop)) << c.nome;
        EXPECT_EQ(textos(r), Sucesso) << c.nome;
        // A registered person of any kind is the supplier; none: one registered as FORN.
        EXPECT_EQ(linhas("CGePessoa", "TipoRelCom", "CdCNPJ = ?", "CdPessoa",
                         {QString::fromLatin1(CnpjFornecedor)}),
                  QStringList{c.ufCadastrada ? u"CLIE"_s : u"FORN"_s})
            << c.nome;
    }
}

// A received note in Brevant: the dialog's entry date and history, dhCont from the entry date
// and the deferred ICMS read (Tervano: the emission date and 0), the instalments rounded with a
// missing due date empty, the books' flags; a closed entry year typed refuses it.
TEST_P(ArquivoUnicoLucroPresumido, NotaRecebida)
{
    NFeGerada g = recebida();
    g.itens[0].icms = u"<ICMS51><orig>0</orig><CST>51</CST><modBC>3</modBC><vBC>20.00</vBC>"
                      "<pICMS>18.00</pICMS><vICMSOp>3.60</vICMSOp><pDif>50.00</pDif>"
                      "<vICMSDif>1.80</vICMSDif><vICMS>1.80</vICMS></ICMS51>"_s;
    g.itens[0].pisCofins =
        u"<PIS><PISNT><CST>07</CST></PISNT></PIS><PISST><vBC>20.00</vBC><pPIS>1.65</pPIS>"
        "<vPIS>0.33</vPIS></PISST><COFINS><COFINSNT><CST>07</CST></COFINSNT></COFINS>"_s;
    g.cobranca = u"<fat><nFat>7</nFat><vOrig>66.68</vOrig><vLiq>66.68</vLiq></fat><dup><nDup>001"
                 "</nDup><dVenc>2024-04-05</dVenc><vDup>33.338</vDup></dup><dup><nDup>002</nDup>"
                 "<vDup>33.34</vDup></dup>"_s;
    EscolhasComplemento e = contexto(JanelaImportacao::ArquivoEntrada).escolhas;
    e.historico = u"COMPRA"_s;
    e.data = QDate(2024, 3, 8);
    const struct {
        Programa programa;
        const char* numero;
        QString nota; // dhCont, vICMSDif, pPISST, LP
    } casos[] = {
        {Programa::Tervano, "1", u"2024-03-05|0|1.65|0"_s},
        {Programa::Brevant, "2", u"2024-03-08|1.8|1.65|1"_s},
        {Programa::Orlumo, "3", u"2024-03-08|1.8|1.65|1"_s},
    };
    for (const auto& c : casos) {
        g.numero = QString::fromLatin1(c.numero);
        const ResultadoArquivoUnico r =
            importa(c.programa, JanelaImportacao::ArquivoEntrada, TextoNFe(g), e);
        ASSERT_TRUE(r.importada) << textos(r).toStdString();
        const QVariantList doc{r.cdDoc}, cod{r.codigo};
        const QString nota =
            linhas("CLFNotasFiscais", "dhCont", "CdDoc = ?", "CdDoc", doc).join(u' ') + u'|' +
            linhas("CLFNFItensTrib", "vICMSDif, pPISST", "CdDoc = ? AND CdTributo = 'ICMS'",
                   "CdDoc", doc)
                .join(u' ') +
            u'|' + linhas("lancamentos", "LP", "codigo = ?", "codigo", cod).join(u' ');
        EXPECT_EQ(nota, c.nota) << c.numero;
        EXPECT_EQ(
            linhas("lancamentos", "historico, dateEntrada, Tipo, SS", "codigo = ?", "codigo", cod),
            QStringList{u"COMPRA|2024-03-08|FORN|"_s +
                        (c.programa == Programa::Tervano ? u"1"_s : u"0"_s)})
            << c.numero;
        EXPECT_EQ(linhas("LancamentosParcelas",
                         "NParcela, CodCredito, DtVencimentoParcela, ValorParcela, TipoLancamento",
                         "CodLancamento = ?", "NParcela", cod),
                  (QStringList{u"1|001|2024-04-05|33.34|E"_s, u"2|002||33.34|E"_s}))
            << c.numero;
    }

    // An entry date typed in a closed year: refused, the path kept, nothing written.
    encerra(2023, true, true);
    const int antes = conta("lancamentos");
    g.numero = u"9"_s;
    e.data = QDate(2023, 12, 20);
    const ResultadoArquivoUnico r =
        importa(Programa::Brevant, JanelaImportacao::ArquivoEntrada, TextoNFe(g), e);
    EXPECT_EQ(textos(r), Encerrado);
    EXPECT_FALSE(r.limpaCaminho);
    EXPECT_EQ(conta("lancamentos"), antes);
    EXPECT_EQ(conta("LancamentosParcelas"), 6);
}

// A received note entered this year but issued the year before: said before the dialog, and
// the import goes on.
TEST_P(ArquivoUnicoLucroPresumido, AvisoDoAnoDaEmissao)
{
    NFeGerada g = ComSaida(recebida(), u"dSaiEnt"_s, u"2024-01-03"_s);
    g.data = u"2023-12-28T10:00:00-03:00"_s;
    std::optional<PedidoComplemento> pedido;
    const ResultadoArquivoUnico r = importa(Programa::Brevant, JanelaImportacao::ArquivoEntrada,
                                            TextoNFe(g), EscolhasComplemento{}, &pedido);
    ASSERT_TRUE(pedido.has_value());
    ASSERT_EQ(pedido->avisos.size(), 1);
    EXPECT_EQ(pedido->avisos[0].texto, ForaDoAno);
    EXPECT_EQ(textos(r), Sucesso);
}

// A dialog confirmed without both accounts is asked again; closed then, nothing is written.
TEST_P(ArquivoUnicoLucroPresumido, SemContasPedeDeNovo)
{
    int vezes = 0;
    EscolhasComplemento semContas = contexto(JanelaImportacao::ArquivoEntrada).escolhas;
    semContas.credito = 0;
    const ResultadoArquivoUnico r =
        importacao(JanelaImportacao::ArquivoEntrada, Programa::Brevant)
            .importa(arquivo(TextoNFe(recebida())), [&](const PedidoComplemento&) {
                return ++vezes < 3 ? std::optional(semContas) : std::nullopt;
            });
    EXPECT_EQ(vezes, 3);
    EXPECT_EQ(textos(r), u"A importação foi cancelada: nada da nota foi gravado."_s);
    EXPECT_EQ(conta("lancamentos"), 0);
    EXPECT_EQ(conta("CGePessoa", "TipoRelCom = 'FORN'"), 0);
}

// Through the registry, in Brevant and in Orlumo: one issued note with a saved set of the
// presumed-profit dialog, one received note with COMPRA and the CFOP of the company's state;
// each ends in success, and the same file chosen again is refused.
TEST_P(ArquivoUnicoLucroPresumido, ImportaPelasJanelasERecusaOMesmoArquivo)
{
    sql("UPDATE empresas SET uf_endereco = 'SC' WHERE codigo_empresa = ?", {Empresa});
    sql("INSERT INTO ParamNfe (CodigoPessoal, DtaSaiEnt, Debito, Credito, TipoItem, CFOP, CST, "
        "Regime, Modalidade, Complemento, Base, CodEmpresa) VALUES ('VENDAS', '', '5', '30', "
        "'00', '', '', 'LP', 'Sai', '', '', ?)",
        {Empresa});
    int numero = 500;
    for (const Programa programa : {Programa::Brevant, Programa::Orlumo}) {
        DefineProgramaAtual(programa);
        NFeGerada saida = DesteAno(Tributada(QString::number(numero++)));
        NFeGerada entrada = DesteAno(recebida());
        entrada.numero = QString::number(numero++);
        const struct {
            const char* janela;
            QString texto;
        } casos[] = {{"frmXML", TextoNFe(saida)}, {"frmXMLEntrada", Indentado(TextoNFe(entrada))}};
        for (const auto& c : casos) {
            const bool deSaida = QString::fromLatin1(c.janela) == u"frmXML"_s;
            importaPelaJanela(QString::fromLatin1(c.janela), arquivo(c.texto), [&](QWidget* w) {
                auto* d = qobject_cast<frmXMLComplementoContabil*>(w);
                if (deSaida) {
                    // The saved set fills the accounts and the item type (the list is read
                    // when the dialog is activated, which a loaded machine may bring late).
                    ASSERT_TRUE(QTest::qWaitFor(
                        [d] { return d->lvwParametros->topLevelItemCount() > 0; }, 5000));
                    ASSERT_EQ(d->lvwParametros->topLevelItemCount(), 1);
                    EXPECT_TRUE(d->Frame1->isVisible());
                    ClicaLinha(d->lvwParametros, 0);
                    EXPECT_EQ(d->lblCodContaD->text() + u' ' + d->lblCodContaC->text() + u' ' +
                                  d->txtCodTipoItem->text(),
                              u"5 30 00"_s);
                    d->cmdAvancar->click();
                    return;
                }
                EXPECT_EQ(d->txtCfop->text(), u"1102"_s);
                EXPECT_EQ(d->txtCST->text(), u"090"_s);
                EXPECT_EQ(d->txtComplemento->text(), u"COMPRA"_s);
                Completa(w);
            });
        }
    }
    EXPECT_EQ(linhas("lancamentos", "Tipo, LP, SS", "1 = 1", "codigo"),
              (QStringList{u"CLIE|1|0"_s, u"FORN|1|0"_s, u"CLIE|1|0"_s, u"FORN|1|0"_s}));
}

// "Instruções" of frmXML opens its address only when it is https; Orlumo's "Baixar NFe" of the
// received window opens the portal without choosing its NF-e page.
TEST_P(ArquivoUnicoLucroPresumido, InstrucoesEPortal)
{
    DefineProgramaAtual(Programa::Brevant);
    std::unique_ptr<JanelaArquivoXML> saida(
        qobject_cast<JanelaArquivoXML*>(CriaJanela(u"frmXML"_s)));
    ASSERT_TRUE(saida && saida->cmdInstrucoes);
    GravadorEnderecos gravador;
    for (const char* endereco : {"http://videos.example/xml", "https://videos.example/xml"}) {
        GravaIni(u"ENDERECOS"_s, u"Video_ImportacaoXML"_s, QString::fromLatin1(endereco),
                 ArquivoQuillonIni());
        saida->cmdInstrucoes->click();
    }
    EXPECT_EQ(gravador.abertos(), QList<QUrl>{QUrl(u"https://videos.example/xml"_s)});

    DefineProgramaAtual(Programa::Orlumo);
    std::unique_ptr<JanelaArquivoXML> entrada(
        qobject_cast<JanelaArquivoXML*>(CriaJanela(u"frmXMLEntrada"_s)));
    entrada->cmdNfePortal->click();
    std::unique_ptr<QWidget> portal(JanelaAberta(u"frmPortalWeb"_s));
    ASSERT_TRUE(portal);
    EXPECT_FALSE(portal->findChild<QAbstractButton*>(u"optNfe"_s)->isChecked());
    EXPECT_EQ(gravador.abertos().size(), 1);
}

INSTANCIA_MOTORES(ArquivoUnicoLucroPresumido);

} // namespace
