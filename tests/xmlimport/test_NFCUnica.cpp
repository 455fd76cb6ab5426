/*
 * Exercises the import of one consumer note from its XML, partly by calling the check and build
 * functions directly and partly by driving the real window. The fixture sets the company's CNPJ
 * around each test, and its helpers create the window through the registry and fill the accounting
 * complement that opens in the middle of an import. Scripted message answers and the modal handler
 * are put in place before the click that needs them, because the click returns only once the
 * import has ended. Results are read from three places: the message texts, the state of the window
 * and its path box, and the database rows.
 */
#include "ApoioJanelasImportacao.h"
#include "core/interface/RegistroJanelas.h"
#include "tests/apoio/JanelaModal.h"
#include "xmlimport/gravacao/RecusasNota.h"
#include "xmlimport/janelas/frmXMLComplementoContabil.h"
#include "xmlimport/janelas/frmXMLNFC.h"
#include "xmlimport/nfc/VerificacaoNFC.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <memory>

using namespace Qt::StringLiterals;

namespace {

// Computed from today's date because the checks refuse old notes; a fixed year would turn the
// accepted notes of these tests into refused ones.
const QString Ano = QString::number(QDate::currentDate().year());

// A consumer note of this year issued by the company's establishment.
NFeGerada Consumidor(const QString& numero = u"1"_s)
{
    NFeGerada g;
    g.modelo = u"65"_s;
    g.numero = numero;
    g.data = Ano + u"-03-05T10:00:00-03:00"_s;
    // This text is followed through the import: it comes back as the complement's text and as the
    // entry's historico.
    g.natOp = u"VENDA AO CONSUMIDOR"_s;
    // With no recipient in the XML, the entry is expected to carry the name "Consumidor".
    g.comDestinatario = false;
    return g;
}

// This window's base table gives the CSOSN of tax substitution no base; the batches' does.
TEST(NFCUnicaBases, SubstituicaoSemBase)
{
    NotaXML n;
    ItemXML i;
    i.icms.presente = i.icms.temSituacao = i.icms.csosn = true;
    i.icms.situacao = u"201"_s;
    n.itens << i;
    CodigosNota codigos;
    // One product code for the one item of the note.
    codigos.produtos << u"1"_s;
    // Builds the same note for either window, so a difference in the result can come only from the
    // window's variant.
    const auto base = [&](JanelaImportacao janela) {
        return MontaNota(n, Variante(janela, Programa::Tervano), {}, codigos, 1, 0)
            .tributos.value(0)
            .base;
    };
    EXPECT_EQ(base(JanelaImportacao::NFCUnica), QString());
    EXPECT_EQ(base(JanelaImportacao::LoteNFC), u"3"_s);
}

class NFCUnica_ : public JanelasImportacaoTeste {
protected:
    void SetUp() override
    {
        JanelasImportacaoTeste::SetUp();
        CNPJEmpresaAtual = QString::fromLatin1(CnpjEmpresa);
    }
    void TearDown() override
    {
        // Undoes SetUp in reverse order, so that the company's number does not stay set after the
        // test.
        CNPJEmpresaAtual.clear();
        JanelasImportacaoTeste::TearDown();
    }

    // Runs the checks without a window: the text is parsed from UTF-8 and judged under the fixed
    // name nfce.xml as of today. An empty result means the file is accepted.
    std::optional<RecusaArquivo> verifica(Programa programa, const QString& texto)
    {
        return VerificaArquivoNFC(db(), Empresa, Variante(JanelaImportacao::NFCUnica, programa),
                                  LeNFe(texto.toUtf8()), u"nfce.xml"_s, QDate::currentDate());
    }

    std::unique_ptr<frmXMLNFC> janela()
    {
        // The registry creates the window by name; the cast gives null, reported as a failure, if
        // another class comes back. The caller owns the window through the returned pointer.
        auto* j = qobject_cast<frmXMLNFC*>(CriaJanela(u"frmXMLNFC"_s));
        EXPECT_NE(j, nullptr);
        return std::unique_ptr<frmXMLNFC>(j);
    }

    // Chooses the file, accepts the complement (its history and dates checked) and imports.
    QStringList importa(frmXMLNFC& j, const QString& texto)
    {
        // Must exist before the path is set, since setting the path already runs the checks and
        // can show a message.
        RoteiroMensagens roteiro({RespostaMensagem::Ok, RespostaMensagem::Ok});
        j.txtCaminho->setText(arquivos({texto}).first());
        // Registered before the click, because the complement is modal and holds the click until
        // it is answered. A failing ASSERT inside leaves only this handler, not the test.
        QuandoModal([](QWidget* w) {
            auto* d = qobject_cast<frmXMLComplementoContabil*>(w);
            ASSERT_NE(d, nullptr);
            EXPECT_EQ(d->txtComplemento->text(), u"VENDA AO CONSUMIDOR"_s);
            EXPECT_EQ(d->lblDtaSaiEnt->text(), u"Data de Saída"_s);
            EXPECT_FALSE(d->txtDtaSaiEnt->isEnabled());
            d->txtContaD->setText(u"1.1.1.1.1"_s);
            // The account's code is written straight into its label, next to the account typed in
            // the box.
            d->lblCodContaD->setText(u"5"_s);
            d->txtContaC->setText(u"3.1.1.1.1"_s);
            d->lblCodContaC->setText(u"30"_s);
            d->txtCodTipoItem->setText(u"00"_s);
            d->cmdAvancar->click();
        });
        j.cmdImportaXML->click();
        return roteiro.textos();
    }
};

// The checks of the chosen file, in each program: their messages, and whether the path stays.
TEST_P(NFCUnica_, VerificacoesDoArquivoPorPrograma)
{
    NFeGerada nfe = Consumidor();
    nfe.modelo = u"55"_s;
    NFeGerada cte = Consumidor();
    cte.modelo = u"57"_s;
    NFeGerada antiga = Consumidor();
    // Only the exit date is old, the issue date stays in this year: in a run of 2030 the note is
    // issued in 2030 and leaves on 30 December 2028. The refusal therefore comes from the exit
    // date.
    antiga.depoisDoIde =
        u"<dhSaiEnt>%1-12-30T10:00:00-03:00</dhSaiEnt>"_s.arg(QDate::currentDate().year() - 2);
    NFeGerada encerrada = Consumidor();
    // An exit date of last year gets the closed-period message instead, thanks to the call to
    // encerra below.
    encerrada.depoisDoIde = u"<dSaiEnt>%1-01-10</dSaiEnt>"_s.arg(QDate::currentDate().year() - 1);
    NFeGerada csosn201 = Consumidor();
    csosn201.itens[0].icms = u"<ICMSSN201><orig>0</orig><CSOSN>201</CSOSN></ICMSSN201>"_s;
    NFeGerada cst60 = Consumidor();
    cst60.itens[0].icms = u"<ICMS60><orig>0</orig><CST>60</CST></ICMS60>"_s;
    // Closes last year before the checks run; without it the "ano encerrado" case has no closed
    // period to meet.
    encerra(QDate::currentDate().year() - 1, false, true);
    const QString inutilizacao =
        u"<procInutNFe><inutNFe><infInut Id=\"ID42\"><xServ>INUTILIZAR</xServ></infInut>"
        "</inutNFe></procInutNFe>"_s;
    const QString substituicao =
        u"Esta ferramenta não contempla, ainda, notas de saída de substituto tributário."_s;
    // Each row pairs a file with its message and whether the path box is to be emptied. The closed
    // year and the two tax substitution cases keep the path.
    const struct {
        const char* caso;
        QString texto;
        QString mensagem;
        bool limpa;
    } casos[] = {
        {"NF-e", TextoNFe(nfe), u"Esta nota é uma NF-e, deve ser importada em seu devido módulo"_s,
         true},
        {"outro modelo", TextoNFe(cte), u"Esta nota não é uma NFC-e."_s, true},
        {"dois anos atrás", TextoNFe(antiga),
         u"Esta nota não foi lançada este ano. Por favor selecione apenas notas do ano vigente."_s,
         true},
        {"ano encerrado", TextoNFe(encerrada),
         u"A data de entrada da nota refere-se a um período já encerrado, para importá-la, reabra "
         "o exercício correspondente."_s,
         false},
        {"CSOSN 201", TextoNFe(csosn201), substituicao, false},
        {"CST 60", TextoNFe(cst60), substituicao, false},
        {"inutilização", inutilizacao,
         u"Este arquivo não é uma NFe válida, é apenas um aviso de inutilização!\nArquivo: nfce.xml"_s,
         true},
        {"não é XML", u"<nfeProc>"_s, u"O arquivo não é um XML válido.\nArquivo: nfce.xml"_s, true},
    };
    for (Programa programa : {Programa::Tervano, Programa::Brevant, Programa::Orlumo}) {
        // The unchanged note passes first, which shows that each refusal below comes from the one
        // thing its case alters.
        EXPECT_FALSE(verifica(programa, TextoNFe(Consumidor())));
        for (const auto& c : casos) {
            SCOPED_TRACE(c.caso);
            const std::optional<RecusaArquivo> r = verifica(programa, c.texto);
            // Stops here on a missing refusal, as the next lines dereference it.
            ASSERT_TRUE(r);
            // Every refusal names the file.
            EXPECT_EQ(r->mensagem, NomeiaArquivo(c.mensagem, u"nfce.xml"_s));
            EXPECT_EQ(r->limpaCaminho, c.limpa);
        }
    }
}

// Tervano: the note through the registry's window, its items' taxes and product, the consumer,
// and the window closing after a note without billing; the same file again is refused.
TEST_P(NFCUnica_, TervanoImportaUmaNotaEFecha)
{
    NFeGerada g = Consumidor();
    ItemGerado agua;
    agua.cProd = u"B2"_s;
    agua.xProd = u"COPO D'AGUA"_s;
    // The figures agree: 0.35 × 4.00 = 1.40, the base, and 17 % of it is 0.238, rounded to 0.24.
    // The quantity is expected back as 0.35, without the trailing zeros.
    agua.qCom = u"0.3500"_s;
    agua.vUnCom = u"4.00"_s;
    agua.icms = u"<ICMS00><orig>0</orig><CST>00</CST><modBC>3</modBC><vBC>1.40</vBC>"
                "<pICMS>17.00</pICMS><vICMS>0.24</vICMS></ICMS00>"_s;
    g.itens << agua;
    auto j = janela();
    j->show();
    EXPECT_EQ(j->lblTitulo->text(), u"Importação de NFC-e (.xml)"_s);
    EXPECT_EQ(importa(*j, TextoNFe(g)), QStringList{u"Nota importada com sucesso!"_s});
    EXPECT_TRUE(j->isHidden());
    EXPECT_EQ(linhas("CLFNotasFiscais", "EspecieDoc, SS, LP, dhCont", "1 = 1", "CdDoc"),
              QStringList{u"65|1|0|"_s});
    EXPECT_EQ(linhas("lancamentos", "fornecedor, historico, SS", "1 = 1", "codigo"),
              QStringList{u"Consumidor|VENDA AO CONSUMIDOR|1"_s});
    // The apostrophe of D'AGUA is gone from the stored product name. CST 000 is the origin 0
    // followed by the CST 00, and the modBC 3 of the file is stored as base 1, not copied.
    EXPECT_EQ(linhas("CLFNFItensTrib t JOIN CInProduto p ON p.CdProduto = t.CdProduto",
                     "p.DsProduto, t.CST, t.CdIndicadorBase", "1 = 1", "t.Linha"),
              (QStringList{u"PARAFUSO|102|2"_s, u"COPO DAGUA|000|1"_s}));
    EXPECT_EQ(linhas("CLFNFItens", "QtProduto", "1 = 1", "Linha"),
              (QStringList{u"2"_s, u"0.35"_s}));

    auto outra = janela();
    RoteiroMensagens roteiro;
    const QString caminho = arquivos({TextoNFe(g)}).first();
    // No click follows: setting the path alone brings the refusal and empties the box.
    outra->txtCaminho->setText(caminho);
    EXPECT_EQ(
        roteiro.textos(),
        QStringList{u"Esta nota já foi cadastrada, por favor escolha outra nota!\nArquivo: "_s +
                    caminho});
    EXPECT_TRUE(outra->txtCaminho->text().isEmpty());
}

// Brevant: a buyer without document is the consumer; the payment read after the billing gives
// the instalments its card, and the window stays open for the next file.
TEST_P(NFCUnica_, BrevantComCobrancaFicaAbertaEAsParcelasLevamOCartao)
{
    // Set before the window is created, so that both the window and the import run as Brevant.
    DefineProgramaAtual(Programa::Brevant);
    NFeGerada g = Consumidor();
    g.cobranca = u"<fat><nFat>1</nFat><vOrig>20.00</vOrig><vLiq>20.00</vLiq></fat><dup><nDup>001"
                 "</nDup><dVenc>%1-04-05</dVenc><vDup>20.00</vDup></dup>"_s.arg(Ano);
    g.pagamento = u"<detPag><tPag>03</tPag><vPag>20.00</vPag><card><tpIntegra>2</tpIntegra>"
                  "<CNPJ>01027058000191</CNPJ><cBand>02</cBand><cAut>AUT9</cAut></card>"
                  "</detPag>"_s;
    auto j = janela();
    j->show();
    EXPECT_EQ(importa(*j, TextoNFe(g)), QStringList{u"Nota importada com sucesso!"_s});
    EXPECT_FALSE(j->isHidden());
    EXPECT_TRUE(j->txtCaminho->text().isEmpty());
    // The payment's tPag, CNPJ, cBand and cAut land, in this order, on the single instalment that
    // the dup created.
    EXPECT_EQ(linhas("LancamentosParcelas",
                     "IndicadorCredito, CredenciadoraCard, BandeiraCard, AutorizacaoCard", "1 = 1",
                     "NParcela"),
              QStringList{u"03|01027058000191|02|AUT9"_s});
    EXPECT_EQ(linhas("lancamentos", "fornecedor, LP", "1 = 1", "codigo"),
              QStringList{u"Consumidor|1"_s});
}

// A refusal that leaves the path in the box refuses again at "Importar".
TEST_P(NFCUnica_, AnoEncerradoRecusaDeNovoAoImportar)
{
    // Closes the current year, because the note's exit date below falls in it.
    encerra(QDate::currentDate().year(), false, true);
    NFeGerada g = Consumidor();
    g.depoisDoIde = u"<dSaiEnt>"_s + Ano + u"-03-06</dSaiEnt>"_s;
    auto j = janela();
    RoteiroMensagens roteiro;
    const QString caminho = arquivos({TextoNFe(g)}).first();
    j->txtCaminho->setText(caminho);
    j->cmdImportaXML->click();
    // Two equal messages: one from setting the path, one from the click, which checks again
    // because the path was kept.
    EXPECT_EQ(roteiro.textos(),
              QStringList(
                  2, NomeiaArquivo(
                         Variante(JanelaImportacao::NFCUnica, Programa::Tervano).mensagemEncerrado,
                         caminho)));
    EXPECT_FALSE(j->txtCaminho->text().isEmpty());
    EXPECT_EQ(conta("lancamentos"), 0);
}

// The issuer: another company's establishment or nobody's, before the complement is asked.
TEST_P(NFCUnica_, EmissorDeOutraEmpresaOuDeNinguem)
{
    NFeGerada alheia = Consumidor();
    alheia.emitente = QString::fromLatin1(CnpjOutraEmpresa);
    NFeGerada entrada = Consumidor(u"2"_s);
    entrada.emitente = QString::fromLatin1(CnpjFornecedor);
    auto j = janela();
    RoteiroMensagens roteiro;
    QStringList caminhos;
    // One window serves both notes, since each refusal leaves the box empty for the next. No modal
    // handler is registered, so the refusal has to come before the complement would open.
    for (const NFeGerada& g : {alheia, entrada}) {
        caminhos << arquivos({TextoNFe(g)}).first();
        j->txtCaminho->setText(caminhos.last());
        j->cmdImportaXML->click();
        EXPECT_TRUE(j->txtCaminho->text().isEmpty());
    }
    EXPECT_EQ(roteiro.textos(),
              (QStringList{u"Não é possível importar esta nota por ela ser referente a empresa: "
                           "OUTRA EMPRESA\nArquivo: "_s +
                               caminhos[0],
                           u"Esta ferramenta não contempla lançamentos de entrada\nArquivo: "_s +
                               caminhos[1]}));
    EXPECT_EQ(conta("lancamentos"), 0);
}

// The hidden button keeps the older one-pass import, which books the note as model 55.
TEST_P(NFCUnica_, BotaoEscondidoImportaNumaPassagem)
{
    auto j = janela();
    ASSERT_NE(j->cmdImporta, nullptr);
    EXPECT_TRUE(j->cmdImporta->isHidden());
    j->txtCaminho->setText(arquivos({TextoNFe(Consumidor())}).first());
    QuandoModal([](QWidget* w) {
        auto* d = qobject_cast<frmXMLComplementoContabil*>(w);
        ASSERT_NE(d, nullptr);
        d->txtContaD->setText(u"1.1.1.1.1"_s);
        d->lblCodContaD->setText(u"5"_s);
        d->txtContaC->setText(u"3.1.1.1.1"_s);
        d->lblCodContaC->setText(u"30"_s);
        d->txtCodTipoItem->setText(u"00"_s);
        d->cmdAvancar->click();
    });
    RoteiroMensagens roteiro({RespostaMensagem::Ok, RespostaMensagem::Ok});
    // click() works on a hidden button as long as it is enabled, which is how the test reaches
    // this import.
    j->cmdImporta->click();
    EXPECT_EQ(roteiro.textos(), QStringList{u"Nota importada com sucesso!"_s});
    // The file says model 65, yet this path stores 55; the visible button stores 65 for such a
    // note.
    EXPECT_EQ(linhas("CLFNotasFiscais", "EspecieDoc, SS", "1 = 1", "CdDoc"),
              QStringList{u"55|1"_s});
}

// Repeats each TEST_P of the fixture for every engine listed, with the engine's name as suffix;
// the plain TEST above runs once.
INSTANTIATE_TEST_SUITE_P(Motores, NFCUnica_, ::testing::ValuesIn(MotoresDeTeste()),
                         [](const auto& info) { return NomeMotor(info.param).toStdString(); });

} // namespace
