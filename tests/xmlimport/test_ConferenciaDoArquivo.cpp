#include "ApoioArquivoUnico.h"
#include "core/interface/RegistroJanelas.h"
#include "core/janelas/frmImpXMLErro.h"
#include "tests/apoio/JanelaModal.h"
#include "xmlimport/janelas/JanelaArquivoXML.h"
#include "xmlimport/janelas/JanelaLoteXML.h"

#include <QPointer>
#include <QRegularExpression>
#include <QTreeWidget>
#include <memory>

using namespace Qt::StringLiterals;

namespace {

// Every figure of a file checked before anything is written, a cancellation matched with the
// books, texts read as the file means them and tax-substitution notes refused before the
// complement asks anything: through the batch windows and the windows of one file of the three
// programs, each refused file named, nothing of it written, the batch's other notes imported.
class ConferenciaDoArquivo : public ArquivoUnicoTeste {
protected:
    void TearDown() override
    {
        CNPJEmpresaAtual.clear();
        ArquivoUnicoTeste::TearDown();
    }

    // A sale of this year as real notes are: two items, one at a price of four decimals with a
    // discount, ICMS at 17 % on the first, a billing of two instalments paid by card.
    static NFeGerada Venda(const QString& numero)
    {
        NFeGerada g = DesteAno(NFeGerada{});
        g.numero = numero;
        g.itens = {ItemGerado{}, ItemGerado{}};
        g.itens[0].xProd = u"CIMENTO CP II 50KG"_s;
        g.itens[0].qCom = u"1.0000"_s;
        g.itens[0].vUnCom = u"320.00"_s;
        g.itens[0].icms = u"<ICMS00><orig>0</orig><CST>00</CST><modBC>3</modBC><vBC>320.00</vBC>"
                          "<pICMS>17.0000</pICMS><vICMS>54.40</vICMS></ICMS00>"_s;
        g.itens[1].cProd = u"B2"_s;
        g.itens[1].xProd = u"AREIA MEDIA M3"_s;
        g.itens[1].qCom = u"3.0000"_s;
        g.itens[1].vUnCom = u"4.3333"_s; // 12.9999: 13.00
        g.itens[1].extra = u"<vDesc>1.00</vDesc>"_s;
        g.itens[1].icms = u"<ICMS40><orig>0</orig><CST>40</CST></ICMS40>"_s;
        g.totais = u"<ICMSTot><vBC>320.00</vBC><vICMS>54.40</vICMS><vBCST>0.00</vBCST>"
                   "<vST>0.00</vST><vProd>333.00</vProd><vFrete>0.00</vFrete><vDesc>1.00</vDesc>"
                   "<vIPI>0.00</vIPI><vPIS>0.00</vPIS><vCOFINS>0.00</vCOFINS><vOutro>0.00"
                   "</vOutro><vNF>332.00</vNF></ICMSTot>"_s;
        const int ano = QDate::currentDate().year();
        g.cobranca =
            u"<fat><nFat>%1</nFat><vOrig>332.00</vOrig><vLiq>332.00</vLiq></fat><dup>"
            "<nDup>001</nDup><dVenc>%2-04-05</dVenc><vDup>166.00</vDup></dup><dup>"
            "<nDup>002</nDup><dVenc>%2-05-05</dVenc><vDup>166.00</vDup></dup>"_s.arg(numero)
                .arg(ano);
        g.pagamento = u"<detPag><indPag>1</indPag><tPag>03</tPag><vPag>332.00</vPag><card>"
                      "<tpIntegra>2</tpIntegra><CNPJ>01027058000191</CNPJ><tBand>01</tBand>"
                      "<cAut>A77</cAut></card></detPag>"_s;
        return g;
    }

    // The file's text with a first occurrence replaced.
    static QByteArray Troca(const NFeGerada& g, const QString& de, const QString& para)
    {
        QString t = TextoNFe(g);
        const qsizetype p = t.indexOf(de);
        EXPECT_GE(p, 0) << de.toStdString();
        return t.replace(p, de.size(), para).toUtf8();
    }

    // The registered cancellation of the note (the authority's answer with cStat).
    static QString Cancelamento(const NFeGerada& g, const char* cStat = "135")
    {
        return u"<procEventoNFe versao=\"1.00\"><evento versao=\"1.00\"><infEvento Id=\"ID110111"
               "%101\"><cOrgao>42</cOrgao><tpAmb>1</tpAmb><CNPJ>11222333000181</CNPJ><chNFe>%1"
               "</chNFe><tpEvento>110111</tpEvento><nSeqEvento>1</nSeqEvento><detEvento "
               "versao=\"1.00\"><descEvento>Cancelamento</descEvento><nProt>142240000001305"
               "</nProt><xJust>Venda nao concretizada pelo cliente</xJust></detEvento>"
               "</infEvento></evento><retEvento versao=\"1.00\"><infEvento><tpAmb>1</tpAmb>"
               "<cStat>%2</cStat><xMotivo>Evento registrado</xMotivo><chNFe>%1</chNFe>"
               "<tpEvento>110111</tpEvento></infEvento></retEvento></procEventoNFe>"_s.arg(
                   ChaveGerada(g), QString::fromLatin1(cStat));
    }
    static QByteArray ComCancelamento(const NFeGerada& g, const char* cStat = "135")
    {
        return TextoNFe(g)
            .replace(u"</nfeProc>"_s, Cancelamento(g, cStat) + u"</nfeProc>"_s)
            .toUtf8();
    }

    struct Execucao {
        QStringList mensagens, linhas, modais;
        bool avisoAntesDoComplemento = false;
    };

    // Runs the batch window of the program on the files, the complement completed; the boxes
    // shown, the rows of the list of notes not imported and the dialogs asked.
    Execucao lote(Programa programa, const char* janela, const QList<QByteArray>& conteudos)
    {
        DefineProgramaAtual(programa);
        std::unique_ptr<JanelaLoteXML> j(
            qobject_cast<JanelaLoteXML*>(CriaJanela(QString::fromLatin1(janela))));
        EXPECT_TRUE(j) << janela;
        if (!j)
            return {};
        j->show();
        j->defineArquivos(arquivos(conteudos));
        Execucao e;
        RoteiroMensagens roteiro;
        const QString cfop =
            QString::fromLatin1(janela).contains(u"Entrada"_s) ? u"1102"_s : QString();
        AtendeModais modais([cfop](QWidget* w) { Completa(w, cfop); });
        roteiro.aoMostrar([&](const MensagemMostrada& m) {
            if (m.texto.contains(u"substituto tributário"_s) && modais.atendidas().isEmpty())
                e.avisoAntesDoComplemento = true;
            if (m.botoes != BotoesMensagem::SimNao)
                return;
            const QTreeWidget* lista = FormImpXMLErro().lvwListaErros;
            for (int i = 0; i < lista->topLevelItemCount(); ++i)
                e.linhas << lista->topLevelItem(i)->text(1) + u": "_s +
                                lista->topLevelItem(i)->text(2);
        });
        for (int k = 0; k < 4; ++k)
            roteiro.responde(RespostaMensagem::Ok);
        // "Ok" answers the list's question as "Não".
        j->cmdImportaXML->click();
        e.mensagens = roteiro.textos();
        e.modais = modais.atendidas();
        FormImpXMLErro().lvwListaErros->clear();
        return e;
    }

    // Chooses the file in a new window of one file: the boxes shown at once.
    QStringList escolheNaJanela(const QString& caminho, const char* nome = "frmXML")
    {
        QPointer<JanelaArquivoXML> j =
            qobject_cast<JanelaArquivoXML*>(CriaJanela(QString::fromLatin1(nome)));
        EXPECT_TRUE(j);
        if (!j)
            return {};
        j->show();
        RoteiroMensagens roteiro;
        escolhe(*j, caminho);
        EXPECT_TRUE(j->txtCaminho->text().isEmpty() || roteiro.textos().isEmpty());
        delete j.data();
        return roteiro.textos();
    }

    int notas(const QString& numero) { return conta("CLFNotasFiscais", "NrDoc = ?", {numero}); }
};

// Figures no check looked at: negative header totals, payments, instalments and transport
// retention, a retention rate of 5.000 %, an item's value that is not its quantity × price, an
// item without taxes. Each file refused naming its element or item, in the batch of each program
// and in the window of one file; a note paid with change stores what was paid.
TEST_P(ConferenciaDoArquivo, FigurasDoArquivoConferidasAntesDeGravar)
{
    CNPJEmpresaAtual = QString::fromLatin1(CnpjEmpresa);
    const auto negativo = [](const char* elemento, const char* texto) {
        return u"O elemento <%1> contém um valor negativo: \"%2\" (os valores de uma nota nunca "
               "são negativos)."_s.arg(QLatin1String(elemento), QLatin1String(texto));
    };
    const auto item = [](const char* vProd) {
        return u"O item 1 (CIMENTO CP II 50KG) tem o valor <vProd> \"%1\", que não é a "
               "quantidade vezes o preço (<qCom> \"1.0000\" × <vUnCom> \"320.00\" = 320,00): "
               "lance a nota manualmente."_s.arg(QLatin1String(vProd));
    };
    const QString retencao = u"<modFrete>0</modFrete><retTransp><vServ>%1</vServ><vBCRet>%2"
                             "</vBCRet><pICMSRet>%3</pICMSRet><vICMSRet>%4</vICMSRet><CFOP>5353"
                             "</CFOP><cMunFG>4205407</cMunFG></retTransp>"_s;
    const struct {
        const char* caso;
        QByteArray conteudo;
        QString mensagem;
        bool noCaminho; // refused when chosen in the window of one file (else at "Importar")
    } casos[] = {
        {"vICMS negativo",
         Troca(Venda(u"1301"_s), u"<vICMS>54.40</vICMS><vBCST>"_s,
               u"<vICMS>-497.67</vICMS><vBCST>"_s),
         negativo("vICMS", "-497.67"), true},
        {"vIPI negativo",
         Troca(Venda(u"1302"_s), u"<vIPI>0.00</vIPI>"_s, u"<vIPI>-182.25</vIPI>"_s),
         negativo("vIPI", "-182.25"), true},
        {"vPag negativo",
         Troca(Venda(u"1303"_s), u"<vPag>332.00</vPag>"_s, u"<vPag>-4147.25</vPag>"_s),
         negativo("vPag", "-4147.25"), true},
        {"vDup negativo",
         Troca(Venda(u"1304"_s), u"<vDup>166.00</vDup>"_s, u"<vDup>-4147.25</vDup>"_s),
         negativo("vDup", "-4147.25"), true},
        {"vServ negativo",
         Troca(Venda(u"1305"_s), u"<modFrete>9</modFrete>"_s,
               retencao.arg(u"-50.00"_s, u"50.00"_s, u"12.00"_s, u"6.00"_s)),
         negativo("vServ", "-50.00"), true},
        {"vICMSRet negativo",
         Troca(Venda(u"1306"_s), u"<modFrete>9</modFrete>"_s,
               retencao.arg(u"50.00"_s, u"50.00"_s, u"12.00"_s, u"-6.00"_s)),
         negativo("vICMSRet", "-6.00"), true},
        {"pICMSRet de 5.000 %",
         Troca(Venda(u"1307"_s), u"<modFrete>9</modFrete>"_s,
               retencao.arg(u"50.00"_s, u"50.00"_s, u"5000.0000"_s, u"6.00"_s)),
         u"Valor inválido no campo pICMSRet da nota 1307: 5.000 (aceito de 0,0000 a 999,9999)."_s,
         false},
        {"vProd negativo",
         Troca(Venda(u"1308"_s), u"<vProd>320.00</vProd>"_s, u"<vProd>-1.00</vProd>"_s),
         item("-1.00"), true},
        {"vProd de outro valor",
         Troca(Venda(u"1309"_s), u"<vProd>320.00</vProd>"_s, u"<vProd>+1.00</vProd>"_s),
         item("+1.00"), true},
        {"vProd com milésimos",
         Troca(Venda(u"1310"_s), u"<vProd>320.00</vProd>"_s, u"<vProd>320.001</vProd>"_s),
         item("320.001"), true},
        {"troco maior que o pago",
         Troca(Venda(u"1312"_s), u"</detPag>"_s, u"</detPag><vTroco>400.00</vTroco>"_s),
         u"Valor inválido no campo ValorTotCredito da nota 1312: -68 (aceito de 0,00 a "
         "9.999.999.999.999,99)."_s,
         false},
        {"item sem imposto",
         TextoNFe(Venda(u"1311"_s))
             .replace(QRegularExpression(u"(<det nItem=\"2\">.*?</prod>)<imposto>.*?</imposto>"_s),
                      u"\\1"_s)
             .toUtf8(),
         u"O item 2 (AREIA MEDIA M3) não tem o grupo <imposto>, que o leiaute exige em todo "
         "item: lance a nota manualmente."_s,
         true},
    };
    // The batches: the good note imported, every bad one listed with its message.
    const struct {
        Programa programa;
        const char* janela;
    } lotes[] = {{Programa::Tervano, "frmLoteXML"},
                 {Programa::Brevant, "frmLoteXML"},
                 {Programa::Orlumo, "frmLoteXML"}};
    int importadas = 0;
    for (const auto& l : lotes) {
        sql("DELETE FROM CLFNotasFiscais WHERE NrDoc = '1300'");
        QList<QByteArray> conteudos{TextoNFe(Venda(u"1300"_s)).toUtf8()};
        QStringList esperadas;
        for (const auto& c : casos) {
            conteudos << c.conteudo;
            esperadas << u"n%1.xml: "_s.arg(conteudos.size()) + c.mensagem;
        }
        const Execucao e = lote(l.programa, l.janela, conteudos);
        ++importadas;
        EXPECT_EQ(e.linhas, esperadas) << int(l.programa);
        EXPECT_EQ(notas(u"1300"_s), 1) << int(l.programa);
    }
    EXPECT_EQ(conta("CLFNotasFiscais", "NrDoc LIKE '13%' AND NrDoc <> '1300'"), 0);
    EXPECT_EQ(conta("lancamentos", "no_doc LIKE '13%' AND no_doc <> '1300'"), 0);

    // The window of one file (Tervano): the reader's refusals at once, naming the file; the
    // rate when the note is saved, after the complement, naming the file too.
    DefineProgramaAtual(Programa::Tervano);
    for (const auto& c : casos) {
        const QString caminho = arquivo(c.conteudo);
        if (c.noCaminho) {
            EXPECT_EQ(escolheNaJanela(caminho),
                      QStringList{c.mensagem + u"\nArquivo: "_s + caminho})
                << c.caso;
            continue;
        }
        QPointer<JanelaArquivoXML> j = qobject_cast<JanelaArquivoXML*>(CriaJanela(u"frmXML"_s));
        j->show();
        RoteiroMensagens roteiro;
        escolhe(*j, caminho);
        QuandoModal([](QWidget* w) { Completa(w); });
        j->cmdImportaXML->click();
        ASSERT_EQ(roteiro.textos().size(), 1) << c.caso;
        EXPECT_TRUE(roteiro.textos()[0].contains(caminho)) << roteiro.textos()[0].toStdString();
        EXPECT_TRUE(roteiro.textos()[0].endsWith(c.mensagem)) << roteiro.textos()[0].toStdString();
        delete j.data();
    }
    EXPECT_EQ(conta("CLFNotasFiscais", "NrDoc LIKE '13%' AND NrDoc <> '1300'"), 0);
    EXPECT_EQ(conta("lancamentos", "no_doc LIKE '13%' AND no_doc <> '1300'"), 0);

    // Cash 50,00 for a note of 20,00 with 30,00 of change: the credit is the 20,00 paid.
    NFeGerada troco = DesteAno(NFeGerada{});
    troco.numero = u"1320"_s;
    troco.cobranca = u"<fat><nFat>1320</nFat><vOrig>20.00</vOrig><vLiq>20.00</vLiq></fat><dup>"
                     "<nDup>001</nDup><dVenc>%1-04-05</dVenc><vDup>20.00</vDup></dup>"_s.arg(
                         QDate::currentDate().year());
    troco.pagamento = u"<detPag><indPag>0</indPag><tPag>01</tPag><vPag>50.00</vPag></detPag>"
                      "<vTroco>30.00</vTroco>"_s;
    importaPelaJanela(u"frmXML"_s, arquivo(TextoNFe(troco)), [](QWidget* w) { Completa(w); });
    EXPECT_EQ(linhas("LancamentosParcelas p JOIN CLFNotasFiscais n ON n.CodNotaSS_LP = "
                     "p.CodLancamento",
                     "p.IndicadorCredito, p.ValorTotCredito, p.ValorParcela, p.NParcela",
                     "n.NrDoc = '1320'", "p.NParcela"),
              QStringList{u"01|20|20|1"_s});
}

// A cancellation and the books: a batch that sees a key's registered cancellation books no
// note of that key from another file; a cancellation of a note already booked says so and how
// to cancel it; an event the authority rejected cancels nothing.
TEST_P(ConferenciaDoArquivo, CancelamentoConferidoComOsLivros)
{
    CNPJEmpresaAtual = QString::fromLatin1(CnpjEmpresa);
    NFeGerada consumidor = Venda(u"1305"_s);
    consumidor.modelo = u"65"_s;
    consumidor.comDestinatario = false;
    const QString cancelada =
        u"O arquivo traz o cancelamento da nota 1305: uma nota cancelada não é importada."_s;
    for (const Programa programa : {Programa::Tervano, Programa::Brevant, Programa::Orlumo}) {
        sql("DELETE FROM CLFNotasFiscais");
        sql("DELETE FROM lancamentos");
        // nfce111: the note with its cancellation; nfce112: the same key alone; nfce112_1:
        // again with the cancellation; another note whose cancellation was rejected.
        NFeGerada rejeitada = consumidor;
        rejeitada.numero = u"1306"_s;
        const Execucao e = lote(programa, "frmLoteXMLNFC",
                                {ComCancelamento(consumidor), TextoNFe(consumidor).toUtf8(),
                                 ComCancelamento(consumidor), ComCancelamento(rejeitada, "573")});
        EXPECT_EQ(e.linhas,
                  (QStringList{u"n1.xml: "_s + cancelada,
                               u"n2.xml: O arquivo n1.xml do lote traz o cancelamento da nota "
                               "1305: uma nota cancelada não é importada."_s,
                               u"n3.xml: "_s + cancelada}))
            << int(programa);
        EXPECT_EQ(notas(u"1305"_s), 0) << int(programa);
        EXPECT_EQ(notas(u"1306"_s), 1) << int(programa);
    }
    // The consumer note's window of one file: the registered cancellation of the booked 1306.
    {
        NFeGerada rejeitada = consumidor;
        rejeitada.numero = u"1306"_s;
        const QString caminho = arquivo(ComCancelamento(rejeitada));
        std::unique_ptr<QWidget> j(CriaJanela(u"frmXMLNFC"_s));
        ASSERT_TRUE(j);
        RoteiroMensagens roteiro;
        j->findChild<QLineEdit*>(u"txtCaminho"_s)->setText(caminho);
        EXPECT_EQ(
            roteiro.textos(),
            QStringList{
                u"A nota 1306 já está lançada e foi cancelada: abra a nota fiscal "
                "do lançamento %1, escolha em \"Situação da Nota\" \"02 - "
                "Documento cancelado\" e grave.\nArquivo: "_s.arg(
                    linhas("CLFNotasFiscais", "CodNotaSS_LP", "NrDoc = '1306'", "CdDoc").value(0)) +
                caminho});
    }

    // The note booked first, then its cancellation alone and with the note: named as booked.
    NFeGerada venda = Venda(u"1307"_s);
    EXPECT_TRUE(lote(Programa::Tervano, "frmLoteXML", {TextoNFe(venda).toUtf8()}).linhas.isEmpty());
    ASSERT_EQ(notas(u"1307"_s), 1);
    const QString lancamento =
        linhas("CLFNotasFiscais", "CodNotaSS_LP", "NrDoc = '1307'", "CdDoc").value(0);
    const QString lancada =
        u"A nota 1307 já está lançada e foi cancelada: abra a nota fiscal do lançamento %1, "
        "escolha em \"Situação da Nota\" \"02 - Documento cancelado\" e grave."_s.arg(lancamento);
    const QByteArray soEvento =
        (u"<?xml version=\"1.0\" encoding=\"UTF-8\"?>"_s +
         Cancelamento(venda).replace(u"<procEventoNFe "_s, u"<procEventoNFe xmlns=\"http://"
                                                           "www.portalfiscal.inf.br/nfe\" "_s))
            .toUtf8();
    const Execucao e = lote(Programa::Brevant, "frmLoteXML", {soEvento, ComCancelamento(venda)});
    EXPECT_EQ(e.linhas, (QStringList{u"n1.xml: "_s + lancada, u"n2.xml: "_s + lancada}));
    const QString caminho = arquivo(soEvento);
    DefineProgramaAtual(Programa::Orlumo);
    EXPECT_EQ(escolheNaJanela(caminho), QStringList{lancada + u"\nArquivo: "_s + caminho});
    EXPECT_EQ(notas(u"1307"_s), 1);
    // Alone, of a note not booked: no note to import.
    NFeGerada outra = Venda(u"1308"_s);
    const QByteArray eventoDeOutra = (u"<?xml version=\"1.0\"?>"_s + Cancelamento(outra)).toUtf8();
    EXPECT_EQ(lote(Programa::Tervano, "frmLoteXML", {eventoDeOutra}).linhas,
              QStringList{banco->arquivo(u"xml"_s) +
                          u"/n1.xml: O arquivo traz só o cancelamento da nota 1308 (chave %1), "
                          "sem a nota: não há nota a importar."_s.arg(ChaveGerada(outra))});
}

// Texts as the file means them: a file in UTF-8 that declares windows-1252 is refused naming
// the declared encoding and the element, never stored garbled, in the batch and in the window
// of one file; the same text in windows-1252 goes in.
TEST_P(ConferenciaDoArquivo, TextoComoOArquivoOEscreve)
{
    CNPJEmpresaAtual = QString::fromLatin1(CnpjEmpresa);
    NFeGerada g = Venda(u"1401"_s);
    g.itens[0].xProd = u"AÇÚCAR MAÇÃ ÝPSILON"_s; // Ý is C3 9D in UTF-8
    const QByteArray utf8 =
        TextoNFe(g).toUtf8().replace("encoding=\"UTF-8\"", "encoding=\"windows-1252\"");
    const qsizetype byte = utf8.indexOf("\xC3\x87") + 1;
    const QString mensagem =
        u"O arquivo declara a codificação \"windows-1252\", mas o texto do elemento <xProd> está "
        "em UTF-8 (byte %1): corrija a declaração do arquivo para UTF-8."_s.arg(byte);
    NFeGerada bom = g;
    bom.numero = u"1402"_s;
    QByteArray cp1252 = TextoNFe(bom).toLatin1();
    cp1252.replace("encoding=\"UTF-8\"", "encoding=\"windows-1252\"");
    for (const Programa programa : {Programa::Tervano, Programa::Brevant, Programa::Orlumo}) {
        sql("DELETE FROM CLFNotasFiscais");
        const Execucao e = lote(programa, "frmLoteXML", {utf8, cp1252});
        EXPECT_EQ(e.linhas, QStringList{u"n1.xml: "_s + mensagem}) << int(programa);
        EXPECT_EQ(notas(u"1401"_s), 0);
        EXPECT_EQ(notas(u"1402"_s), 1);
        const QString caminho = arquivo(utf8);
        EXPECT_EQ(
            escolheNaJanela(caminho, programa == Programa::Brevant ? "frmXMLEntrada" : "frmXML"),
            QStringList{mensagem + u"\nArquivo: "_s + caminho});
    }
    EXPECT_EQ(conta("CInProduto", "DsProduto LIKE '%Ã%'"), 0);
    EXPECT_EQ(linhas("CInProduto", "DsProduto", "DsProduto NOT LIKE 'AREIA%'", "DsProduto"),
              QStringList{u"AÇÚCAR MAÇÃ ÝPSILON"_s});
}

// Refused before anything is asked: every batch window of the three programs, issued and
// received, NF-e and NFC-e, says which files carry tax substitution before the complement asks
// anything, and lists them; a batch of only such notes asks nothing.
TEST_P(ConferenciaDoArquivo, SubstituicaoRecusadaAntesDeQualquerPergunta)
{
    CNPJEmpresaAtual = QString::fromLatin1(CnpjEmpresa);
    const auto comSt = [](NFeGerada g, const QString& numero) {
        g.numero = numero;
        g.itens[0].icms = u"<ICMS10><orig>0</orig><CST>10</CST><modBC>3</modBC><vBC>20.00</vBC>"
                          "<pICMS>17.00</pICMS><vICMS>3.40</vICMS><modBCST>4</modBCST><pMVAST>"
                          "40.00</pMVAST><vBCST>28.00</vBCST><pICMSST>17.00</pICMSST><vICMSST>"
                          "1.36</vICMSST></ICMS10>"_s;
        return TextoNFe(g).toUtf8();
    };
    const auto numerada = [](NFeGerada g, const QString& numero) {
        g.numero = numero;
        g.itens[0].icms = u"<ICMS00><orig>0</orig><CST>00</CST><modBC>3</modBC><vBC>20.00</vBC>"
                          "<pICMS>17.00</pICMS><vICMS>3.40</vICMS></ICMS00>"_s;
        return TextoNFe(g).toUtf8();
    };
    NFeGerada nfce = DesteAno(NFeGerada{});
    nfce.modelo = u"65"_s;
    const struct {
        const char* janela;
        NFeGerada nota;
        const char* direcao;
    } janelas[] = {{"frmLoteXML", DesteAno(NFeGerada{}), "saída"},
                   {"frmLoteXMLEntrada", DesteAno(recebida()), "entrada"},
                   {"frmLoteXMLNFC", nfce, "saída"}};
    int numero = 500;
    for (const Programa programa : {Programa::Tervano, Programa::Brevant, Programa::Orlumo})
        for (const auto& j : janelas) {
            const QString st = u"Esta ferramenta não contempla, ainda, notas de %1 de substituto "
                               "tributário."_s.arg(QString::fromUtf8(j.direcao));
            const QString a = QString::number(++numero), b = QString::number(++numero),
                          c = QString::number(++numero);
            Execucao e =
                lote(programa, j.janela, {comSt(j.nota, a), numerada(j.nota, b), comSt(j.nota, c)});
            EXPECT_TRUE(e.avisoAntesDoComplemento) << j.janela << int(programa);
            EXPECT_EQ(e.mensagens.value(0),
                      st + u" Estas notas não serão importadas; anote os seus nomes e lance-as "
                           "manualmente: n1.xml, n3.xml."_s)
                << j.janela << int(programa);
            EXPECT_EQ(e.modais, QStringList{u"frmXMLComplementoContabil"_s}) << j.janela;
            EXPECT_EQ(e.linhas, (QStringList{u"n1.xml: "_s + st, u"n3.xml: "_s + st})) << j.janela;
            EXPECT_EQ(notas(a) + notas(c), 0) << j.janela;
            EXPECT_EQ(notas(b), 1) << j.janela << int(programa);
            // Only such notes: the message, the list, no question.
            e = lote(programa, j.janela, {comSt(j.nota, QString::number(++numero))});
            EXPECT_TRUE(e.modais.isEmpty()) << j.janela;
            EXPECT_EQ(e.mensagens.value(0),
                      st +
                          u" Esta nota não será importada; anote o seu nome e lance-a "
                          "manualmente: "_s +
                          banco->arquivo(u"xml"_s) + u"/n1.xml."_s)
                << j.janela;
        }
}

INSTANTIATE_TEST_SUITE_P(Motores, ConferenciaDoArquivo, ::testing::ValuesIn(MotoresDeTeste()),
                         [](const auto& info) { return NomeMotor(info.param).toStdString(); });

} // namespace
