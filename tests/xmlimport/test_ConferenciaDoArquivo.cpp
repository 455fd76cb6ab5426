#include "ApoioArquivoUnico.h"
#include "core/interface/RegistroJanelas.h"
#include "core/janelas/frmImpXMLErro.h"
#include "tests/apoio/JanelaModal.h"
#include "xmlimport/janelas/JanelaArquivoXML.h"
#include "xmlimport/janelas/JanelaLoteXML.h"

#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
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

    // The note numbered so, its item of 20,00 taxed by ICMS at 17 %, with that IPI group.
    static QByteArray Tributada(NFeGerada g, const QString& numero, const QString& ipi = {})
    {
        g.numero = numero;
        g.itens[0].icms = u"<ICMS00><orig>0</orig><CST>00</CST><modBC>3</modBC><vBC>20.00</vBC>"
                          "<pICMS>17.00</pICMS><vICMS>3.40</vICMS></ICMS00>"_s;
        g.itens[0].ipi = ipi;
        return TextoNFe(g).toUtf8();
    }

    // A consumer note (model 65) of this year.
    static NFeGerada DeConsumidor()
    {
        NFeGerada g = DesteAno(NFeGerada{});
        g.modelo = u"65"_s;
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

    // Chooses the file in a new window of one file (frmXML, frmXMLEntrada: by the file dialog;
    // frmXMLNFC: its path box) and, importa, presses "Importar" with the complement completed:
    // the boxes shown.
    QStringList escolheNaJanela(const QString& caminho, const char* nome = "frmXML",
                                bool importa = false)
    {
        QPointer<QWidget> j = CriaJanela(QString::fromLatin1(nome));
        EXPECT_TRUE(j) << nome;
        if (!j)
            return {};
        j->show();
        RoteiroMensagens roteiro;
        auto* txtCaminho = j->findChild<QLineEdit*>(u"txtCaminho"_s);
        if (auto* arquivo = qobject_cast<JanelaArquivoXML*>(j.data()))
            escolhe(*arquivo, caminho);
        else
            txtCaminho->setText(caminho);
        if (importa) {
            AtendeModais modais([](QWidget* w) { Completa(w); });
            j->findChild<QPushButton*>(u"cmdImportaXML"_s)->click();
        } else
            EXPECT_TRUE(txtCaminho->text().isEmpty() || roteiro.textos().isEmpty()) << nome;
        delete j.data();
        return roteiro.textos();
    }

    int notas(const QString& numero) { return conta("CLFNotasFiscais", "NrDoc = ?", {numero}); }
};

// The figures of a file held against each other and against what a note's columns take: negative
// amounts, a rate of 1.000 % and a retention rate of 5.000 %, an item's value beyond a cent of
// its quantity × price or below its discount, a reduced base larger in full than its item, vNF
// against the totals it is made of, a total against its items, change not below what was paid,
// 121 instalments. Each file refused in the file's own words (the element, where it stands, the
// value as written) in the batch of each program and when chosen in the window of one file of
// each program, before anything is asked; the boundaries taken: an item a cent away, a
// complementary note's item of value alone, 120 instalments.
TEST_P(ConferenciaDoArquivo, FigurasDoArquivoConferidasAntesDeGravar)
{
    CNPJEmpresaAtual = QString::fromLatin1(CnpjEmpresa);
    const auto negativo = [](const char* elemento, const char* onde, const char* texto) {
        return u"O elemento <%1> %2 contém um valor negativo: \"%3\" (os valores de uma nota "
               "nunca são negativos)."_s.arg(QLatin1String(elemento), QString::fromUtf8(onde),
                                             QLatin1String(texto));
    };
    const auto maior = [](const char* elemento, const char* onde, const char* texto) {
        return u"O elemento <%1> %2 contém um valor maior que o campo da nota guarda: \"%3\" "
               "(aceito até 999,9999): lance a nota manualmente."_s.arg(
                   QLatin1String(elemento), QString::fromUtf8(onde), QLatin1String(texto));
    };
    const auto item = [](const char* vProd) {
        return u"O item 1 (CIMENTO CP II 50KG) tem o valor <vProd> \"%1\", que difere em mais de "
               "0,01 da quantidade vezes o preço (<qCom> \"1.0000\" × <vUnCom> \"320.00\" = "
               "320,00): lance a nota manualmente."_s.arg(QLatin1String(vProd));
    };
    // The sale with its first item's value as written.
    const auto comVProd = [](const QString& numero, const char* vProd) {
        return Troca(Venda(numero), u"<vProd>320.00</vProd>"_s,
                     u"<vProd>%1</vProd>"_s.arg(QLatin1String(vProd)));
    };
    const auto reduzida = [](const QString& numero, const char* pRedBC) {
        NFeGerada g = Venda(numero);
        g.itens[0].icms = u"<ICMS20><orig>0</orig><CST>20</CST><modBC>3</modBC><pRedBC>%1"
                          "</pRedBC><vBC>320.00</vBC><pICMS>17.0000</pICMS><vICMS>54.40</vICMS>"
                          "</ICMS20>"_s.arg(QLatin1String(pRedBC));
        return TextoNFe(g).toUtf8();
    };
    const auto semReducao = [](const char* pRedBC, const char* cheia) {
        return u"O item 1 (CIMENTO CP II 50KG) tem a base <vBC> \"320.00\" reduzida por <pRedBC> "
               "\"%1\": sem a redução seria %2, mais do que o item soma (320,00): lance a nota "
               "manualmente."_s.arg(QLatin1String(pRedBC), QLatin1String(cheia));
    };
    const auto vNF = [](const char* texto) {
        return u"O total <vNF> \"%1\" da nota difere do que os seus totais somam (332,00): lance a "
               "nota manualmente."_s.arg(QLatin1String(texto));
    };
    const auto troco = [](const char* vTroco) {
        return u"O troco <vTroco> \"%1\" da nota não é menor que o valor pago (<vPag> 332,00): "
               "lance a nota manualmente."_s.arg(QLatin1String(vTroco));
    };
    // The first item at 320,014 a unit, its value (and the totals) written as given: the
    // product is rounded to the cent (320,01) before the cent allowed.
    const auto precoDeTresCasas = [](const QString& numero, const char* vProd) {
        NFeGerada g = Venda(numero);
        g.itens[0].vUnCom = u"320.014"_s;
        const qint64 centavos = std::llround(QByteArray(vProd).toDouble() * 100);
        const auto escrito = [](qint64 c) { return QString::number(c / 100.0, 'f', 2); };
        return TextoNFe(g)
            .replace(u"<vProd>320.01</vProd>"_s, u"<vProd>%1</vProd>"_s.arg(QLatin1String(vProd)))
            .replace(u"<vProd>333.01</vProd>"_s,
                     u"<vProd>%1</vProd>"_s.arg(escrito(centavos + 1300)))
            .replace(u"<vNF>332.01</vNF>"_s, u"<vNF>%1</vNF>"_s.arg(escrito(centavos + 1200)))
            .toUtf8();
    };
    // The base of the first item at the largest amount: the accounting value vBC + vICMS above it.
    NFeGerada grande = Venda(u"1318"_s);
    grande.itens[0].icms = u"<ICMS00><orig>0</orig><CST>00</CST><modBC>3</modBC><vBC>"
                           "9999999999999.99</vBC><pICMS>17.0000</pICMS><vICMS>54.40</vICMS>"
                           "</ICMS00>"_s;
    const auto duplicatas = [](const QString& numero, int quantas) {
        NFeGerada g = Venda(numero);
        g.cobranca =
            u"<fat><nFat>%1</nFat><vOrig>332.00</vOrig><vLiq>332.00</vLiq></fat>"_s.arg(numero);
        for (int k = 1; k <= quantas; ++k)
            g.cobranca += u"<dup><nDup>%1</nDup><dVenc>%2-04-05</dVenc><vDup>%3</vDup></dup>"_s
                              .arg(k, 3, 10, QLatin1Char('0'))
                              .arg(QDate::currentDate().year())
                              .arg(k == 1 ? u"332.00"_s : u"0.00"_s);
        return TextoNFe(g).toUtf8();
    };
    const QString retencao = u"<modFrete>0</modFrete><retTransp><vServ>%1</vServ><vBCRet>%2"
                             "</vBCRet><pICMSRet>%3</pICMSRet><vICMSRet>%4</vICMSRet><CFOP>5353"
                             "</CFOP><cMunFG>4205407</cMunFG></retTransp>"_s;
    const struct {
        const char* caso;
        QByteArray conteudo;
        QString mensagem;
    } casos[] = {
        {"vICMS negativo",
         Troca(Venda(u"1301"_s), u"<vICMS>54.40</vICMS><vBCST>"_s,
               u"<vICMS>-497.67</vICMS><vBCST>"_s),
         negativo("vICMS", "dos totais da nota", "-497.67")},
        {"vIPI negativo",
         Troca(Venda(u"1302"_s), u"<vIPI>0.00</vIPI>"_s, u"<vIPI>-182.25</vIPI>"_s),
         negativo("vIPI", "dos totais da nota", "-182.25")},
        {"vPag negativo",
         Troca(Venda(u"1303"_s), u"<vPag>332.00</vPag>"_s, u"<vPag>-4147.25</vPag>"_s),
         negativo("vPag", "do pagamento", "-4147.25")},
        {"vDup negativo",
         Troca(Venda(u"1304"_s), u"<vDup>166.00</vDup>"_s, u"<vDup>-4147.25</vDup>"_s),
         negativo("vDup", "da cobrança", "-4147.25")},
        {"vServ negativo",
         Troca(Venda(u"1305"_s), u"<modFrete>9</modFrete>"_s,
               retencao.arg(u"-50.00"_s, u"50.00"_s, u"12.00"_s, u"6.00"_s)),
         negativo("vServ", "do transporte", "-50.00")},
        {"vICMSRet negativo",
         Troca(Venda(u"1306"_s), u"<modFrete>9</modFrete>"_s,
               retencao.arg(u"50.00"_s, u"50.00"_s, u"12.00"_s, u"-6.00"_s)),
         negativo("vICMSRet", "do transporte", "-6.00")},
        {"pICMSRet de 5.000 %",
         Troca(Venda(u"1307"_s), u"<modFrete>9</modFrete>"_s,
               retencao.arg(u"50.00"_s, u"50.00"_s, u"5000.0000"_s, u"6.00"_s)),
         maior("pICMSRet", "do transporte", "5000.0000")},
        {"pICMS de 1.000 %",
         Troca(Venda(u"1313"_s), u"<pICMS>17.0000</pICMS>"_s, u"<pICMS>1000.0000</pICMS>"_s),
         maior("pICMS", "do item 1", "1000.0000")},
        {"pICMSUFDest de 1.000 %, num grupo que nenhuma janela guarda",
         Troca(Venda(u"1336"_s), u"</ICMS>"_s,
               u"</ICMS><ICMSUFDest><vBCUFDest>0.00</vBCUFDest><pICMSUFDest>1000.0000"
               "</pICMSUFDest></ICMSUFDest>"_s),
         maior("pICMSUFDest", "do item 1", "1000.0000")},
        {"qCom negativo",
         Troca(Venda(u"1314"_s), u"<qCom>1.0000</qCom>"_s, u"<qCom>-1.0000</qCom>"_s),
         negativo("qCom", "do item 1", "-1.0000")},
        {"vProd negativo", comVProd(u"1308"_s, "-1.00"), item("-1.00")},
        {"vProd de outro valor", comVProd(u"1309"_s, "+1.00"), item("+1.00")},
        {"vProd com milésimos", comVProd(u"1310"_s, "320.001"), item("320.001")},
        {"vProd a dois centavos", comVProd(u"1315"_s, "320.02"), item("320.02")},
        {"vProd a dois centavos do produto arredondado", precoDeTresCasas(u"1335"_s, "320.03"),
         u"O item 1 (CIMENTO CP II 50KG) tem o valor <vProd> \"320.03\", que difere em mais de "
         "0,01 da quantidade vezes o preço (<qCom> \"1.0000\" × <vUnCom> \"320.014\" = "
         "320,01): lance a nota manualmente."_s},
        {"desconto acima do item",
         Troca(Venda(u"1316"_s), u"<vDesc>1.00</vDesc>"_s, u"<vDesc>14.00</vDesc>"_s),
         u"O item 2 (AREIA MEDIA M3) tem o desconto <vDesc> \"14.00\", maior que o seu valor "
         "<vProd> \"13.00\": lance a nota manualmente."_s},
        {"item sem imposto",
         TextoNFe(Venda(u"1311"_s))
             .replace(QRegularExpression(u"(<det nItem=\"2\">.*?</prod>)<imposto>.*?</imposto>"_s),
                      u"\\1"_s)
             .toUtf8(),
         u"O item 2 (AREIA MEDIA M3) não tem o grupo <imposto>, que o leiaute exige em todo "
         "item: lance a nota manualmente."_s},
        {"redução de 95 %", reduzida(u"1317"_s, "95.0000"), semReducao("95.0000", "6.400,00")},
        {"redução de 99,9999 %", reduzida(u"1319"_s, "99.9999"),
         semReducao("99.9999", "320.000.000,00")},
        {"vNF um real acima",
         Troca(Venda(u"1321"_s), u"<vNF>332.00</vNF>"_s, u"<vNF>333.00</vNF>"_s), vNF("333.00")},
        {"vNF no maior valor",
         Troca(Venda(u"1322"_s), u"<vNF>332.00</vNF>"_s, u"<vNF>9999999999999.99</vNF>"_s),
         vNF("9999999999999.99")},
        {"vICMS acima dos itens",
         Troca(Venda(u"1323"_s), u"<vICMS>54.40</vICMS><vBCST>"_s,
               u"<vICMS>154.40</vICMS><vBCST>"_s),
         u"O total <vICMS> \"154.40\" da nota difere da soma de <vICMS> dos itens (54,40): lance "
         "a nota manualmente."_s},
        {"vBC e vICMS acima do campo", TextoNFe(grande).toUtf8(),
         u"Os totais <vBC> \"9999999999999.99\" e <vICMS> \"54.40\" da nota somam "
         "10.000.000.000.054,39, mais do que o campo da nota guarda (aceito até "
         "9.999.999.999.999,99): lance a nota manualmente."_s},
        {"troco igual ao pago",
         Troca(Venda(u"1324"_s), u"</detPag>"_s, u"</detPag><vTroco>332.00</vTroco>"_s),
         troco("332.00")},
        {"troco maior que o pago",
         Troca(Venda(u"1312"_s), u"</detPag>"_s, u"</detPag><vTroco>400.00</vTroco>"_s),
         troco("400.00")},
        {"121 duplicatas", duplicatas(u"1325"_s, 121),
         u"A cobrança da nota tem 121 duplicatas <dup>, e o leiaute admite até 120: lance a nota "
         "manualmente."_s},
    };
    // Taken: the item a cent away (its totals with it), a complementary note stating an item's
    // value alone, 120 instalments.
    QString umCentavo = TextoNFe(Venda(u"1331"_s));
    umCentavo.replace(u"<vProd>320.00</vProd>"_s, u"<vProd>320.01</vProd>"_s)
        .replace(u"<vProd>333.00</vProd>"_s, u"<vProd>333.01</vProd>"_s)
        .replace(u"<vNF>332.00</vNF>"_s, u"<vNF>332.01</vNF>"_s);
    NFeGerada complementar = DesteAno(NFeGerada{});
    complementar.numero = u"1332"_s;
    complementar.itens[0].qCom = u"0.0000"_s;
    complementar.itens[0].vUnCom = u"0.0000000000"_s;
    complementar.itens[0].icms = u"<ICMS00><orig>0</orig><CST>00</CST><modBC>3</modBC><vBC>50.00"
                                 "</vBC><pICMS>17.00</pICMS><vICMS>8.50</vICMS></ICMS00>"_s;
    const QString textoComplementar =
        TextoNFe(complementar)
            .replace(u"<finNFe>1</finNFe>"_s, u"<finNFe>2</finNFe>"_s)
            .replace(u"<vProd>0.00</vProd>"_s, u"<vProd>50.00</vProd>"_s)
            .replace(u"<vNF>0.00</vNF>"_s, u"<vNF>50.00</vNF>"_s);
    const QList<QByteArray> tomadas{TextoNFe(Venda(u"1300"_s)).toUtf8(), umCentavo.toUtf8(),
                                    textoComplementar.toUtf8(), duplicatas(u"1333"_s, 120),
                                    precoDeTresCasas(u"1334"_s, "320.00")};
    const QStringList numerosTomados{u"1300"_s, u"1331"_s, u"1332"_s, u"1333"_s, u"1334"_s};
    // The batches: the good notes imported, every bad one listed with its message.
    for (const Programa programa : {Programa::Tervano, Programa::Brevant, Programa::Orlumo}) {
        sql("DELETE FROM CLFNotasFiscais WHERE NrDoc IN ('1300', '1331', '1332', '1333', "
            "'1334')");
        QList<QByteArray> conteudos = tomadas;
        QStringList esperadas;
        for (const auto& c : casos) {
            conteudos << c.conteudo;
            esperadas << u"n%1.xml: "_s.arg(conteudos.size()) + c.mensagem;
        }
        const Execucao e = lote(programa, "frmLoteXML", conteudos);
        EXPECT_EQ(e.linhas, esperadas) << int(programa);
        for (const QString& numero : numerosTomados)
            EXPECT_EQ(notas(numero), 1) << int(programa) << numero.toStdString();
    }
    EXPECT_EQ(linhas("LancamentosParcelas p JOIN CLFNotasFiscais n ON n.CodNotaSS_LP = "
                     "p.CodLancamento",
                     "COUNT(*)", "n.NrDoc = '1333'", "1"),
              QStringList{u"120"_s});
    const char* fora = "NrDoc LIKE '13%' AND NrDoc NOT IN ('1300', '1331', '1332', '1333', '1334')";
    EXPECT_EQ(conta("CLFNotasFiscais", fora), 0);

    // The window of one file of each program: refused when chosen, naming the file.
    for (const Programa programa : {Programa::Tervano, Programa::Brevant, Programa::Orlumo}) {
        DefineProgramaAtual(programa);
        for (const auto& c : casos) {
            const QString caminho = arquivo(c.conteudo);
            EXPECT_EQ(escolheNaJanela(caminho),
                      QStringList{c.mensagem + u"\nArquivo: "_s + caminho})
                << c.caso << int(programa);
        }
    }
    EXPECT_EQ(conta("CLFNotasFiscais", fora), 0);
    EXPECT_EQ(conta("lancamentos", "no_doc LIKE '13%' AND no_doc NOT IN ('1300', '1331', '1332', "
                                   "'1333', '1334')"),
              0);

    // Cash 50,00 for a note of 20,00 with 30,00 of change: the credit is the 20,00 paid.
    NFeGerada comTroco = DesteAno(NFeGerada{});
    comTroco.numero = u"1320"_s;
    comTroco.cobranca = u"<fat><nFat>1320</nFat><vOrig>20.00</vOrig><vLiq>20.00</vLiq></fat><dup>"
                        "<nDup>001</nDup><dVenc>%1-04-05</dVenc><vDup>20.00</vDup></dup>"_s.arg(
                            QDate::currentDate().year());
    comTroco.pagamento = u"<detPag><indPag>0</indPag><tPag>01</tPag><vPag>50.00</vPag></detPag>"
                         "<vTroco>30.00</vTroco>"_s;
    DefineProgramaAtual(Programa::Tervano);
    importaPelaJanela(u"frmXML"_s, arquivo(TextoNFe(comTroco)), [](QWidget* w) { Completa(w); });
    EXPECT_EQ(linhas("LancamentosParcelas p JOIN CLFNotasFiscais n ON n.CodNotaSS_LP = "
                     "p.CodLancamento",
                     "p.IndicadorCredito, p.ValorTotCredito, p.ValorParcela, p.NParcela",
                     "n.NrDoc = '1320'", "p.NParcela"),
              QStringList{u"01|20|20|1"_s});
}

// One rule in every window: a pIPI of 1.000 % is refused by every batch of the three programs
// (issued, received, consumer notes, the special entries) and by every window of one file, even
// where the window stores the IPI row without its rate; the first look before the complement
// reads an event or a CST however XML writes its tags (blanks in them, a processing instruction
// in the text), so the cancellation reaches the batch's other files and the substitution is said
// before anything is asked.
TEST_P(ConferenciaDoArquivo, UmaRegraEmTodaJanela)
{
    CNPJEmpresaAtual = QString::fromLatin1(CnpjEmpresa);
    const QString mensagem = u"O elemento <pIPI> do item 1 contém um valor maior que o campo da "
                             "nota guarda: \"1000.0000\" (aceito até 999,9999): lance a nota "
                             "manualmente."_s;
    const auto comIpi = [](const NFeGerada& g, int numero, const char* pIPI) {
        return Tributada(g, QString::number(numero),
                         u"<IPITrib><CST>50</CST><vBC>20.00</vBC><pIPI>%1</pIPI><vIPI>0.20"
                         "</vIPI></IPITrib>"_s.arg(QLatin1String(pIPI)));
    };
    const NFeGerada nfce = DeConsumidor();
    const struct {
        const char* janela;
        NFeGerada nota;
        bool tervanoApenas;
    } lotes[] = {{"frmLoteXML", DesteAno(NFeGerada{}), false},
                 {"frmLoteXMLEntrada", DesteAno(recebida()), false},
                 {"frmLoteXMLNFC", nfce, false},
                 {"frmLoteXMLEntradaEspecial", DesteAno(NFeGerada{}), true}};
    const struct {
        const char* janela;
        NFeGerada nota;
    } janelas[] = {{"frmXML", DesteAno(NFeGerada{})},
                   {"frmXMLEntrada", DesteAno(recebida())},
                   {"frmXMLNFC", nfce}};
    int numero = 700;
    for (const Programa programa : {Programa::Tervano, Programa::Brevant, Programa::Orlumo}) {
        for (const auto& l : lotes) {
            if (l.tervanoApenas && programa != Programa::Tervano)
                continue;
            const int boa = ++numero, ruim = ++numero;
            const Execucao e =
                lote(programa, l.janela,
                     {comIpi(l.nota, boa, "1.0000"), comIpi(l.nota, ruim, "1000.0000")});
            EXPECT_EQ(e.linhas, QStringList{u"n2.xml: "_s + mensagem}) << l.janela << int(programa);
            EXPECT_EQ(notas(QString::number(boa)), 1) << l.janela << int(programa);
            EXPECT_EQ(notas(QString::number(ruim)), 0) << l.janela << int(programa);
        }
        DefineProgramaAtual(programa);
        for (const auto& j : janelas) {
            const QString caminho = arquivo(comIpi(j.nota, ++numero, "1000.0000"));
            EXPECT_EQ(escolheNaJanela(caminho, j.janela),
                      QStringList{mensagem + u"\nArquivo: "_s + caminho})
                << j.janela << int(programa);
        }
    }
    EXPECT_EQ(conta("CLFNotasFiscais", "NrDoc = '702'"), 0);

    // A cancellation whose tags hold blanks, in a file of its own: the note of another file of
    // the batch is not booked.
    NFeGerada venda = Venda(u"1341"_s);
    const QByteArray espacado = (u"<?xml version=\"1.0\"?>"_s +
                                 Cancelamento(venda).replace(u"<tpEvento>110111</tpEvento>"_s,
                                                             u"<tpEvento >110111</tpEvento\n>"_s))
                                    .toUtf8();
    ASSERT_FALSE(espacado.contains("tpEvento>"));
    const Execucao cancelada =
        lote(Programa::Tervano, "frmLoteXML", {TextoNFe(venda).toUtf8(), espacado});
    EXPECT_EQ(cancelada.linhas.value(0),
              u"n1.xml: O arquivo n2.xml do lote traz o cancelamento da nota 1341: uma nota "
              "cancelada não é importada."_s);
    EXPECT_EQ(notas(u"1341"_s), 0);

    // A substitution CST with blanks in its tags, or a processing instruction before its digits:
    // said before the complement, listed, the other note imported.
    const auto comSt = [](const QString& numero, const QString& cst) {
        NFeGerada g = DesteAno(NFeGerada{});
        g.numero = numero;
        g.itens[0].icms = u"<ICMS10><orig>0</orig>%1<modBC>3</modBC><vBC>20.00</vBC><pICMS>17.00"
                          "</pICMS><vICMS>3.40</vICMS><modBCST>4</modBCST><pMVAST>40.00</pMVAST>"
                          "<vBCST>28.00</vBCST><pICMSST>17.00</pICMSST><vICMSST>1.36</vICMSST>"
                          "</ICMS10>"_s.arg(cst);
        return TextoNFe(g).toUtf8();
    };
    NFeGerada simples = DesteAno(NFeGerada{});
    simples.numero = u"1343"_s;
    const Execucao st = lote(Programa::Tervano, "frmLoteXML",
                             {comSt(u"1342"_s, u"<CST >10</CST >"_s), TextoNFe(simples).toUtf8(),
                              comSt(u"1344"_s, u"<CST><?x?>10</CST>"_s)});
    EXPECT_TRUE(st.avisoAntesDoComplemento);
    EXPECT_TRUE(st.mensagens.value(0).endsWith(u"manualmente: n1.xml, n3.xml."_s))
        << st.mensagens.value(0).toStdString();
    EXPECT_EQ(notas(u"1342"_s) + notas(u"1344"_s), 0);
    EXPECT_EQ(notas(u"1343"_s), 1);
}

// Every refusal of a window of one file names the file: the CSOSN of an issued note (Brevant),
// a consumer note in the NF-e window, tax substitution when the path is set, a note received in
// an exit tool, an inconsistent key, a refusal of the consumer window at the write, and an event
// the authority rejected, which says so and cancels nothing (in the batch as well).
TEST_P(ConferenciaDoArquivo, TodaRecusaNomeiaOArquivo)
{
    CNPJEmpresaAtual = QString::fromLatin1(CnpjEmpresa);
    NFeGerada csosn = DesteAno(NFeGerada{});
    csosn.numero = u"1351"_s;
    NFeGerada consumidor = Venda(u"1352"_s);
    consumidor.modelo = u"65"_s;
    NFeGerada substituicao = Venda(u"1353"_s);
    substituicao.itens[1].icms = u"<ICMS60><orig>0</orig><CST>60</CST></ICMS60>"_s;
    NFeGerada entrada = DesteAno(recebida());
    entrada.numero = u"1354"_s;
    // A letter among the issuer's digits of the access key.
    const QString chave = ChaveGerada(Venda(u"1355"_s));
    const QString chaveTorta =
        TextoNFe(Venda(u"1355"_s)).replace(chave, QString(chave).replace(10, 1, u'X'));
    NFeGerada nfceDeEntrada = Venda(u"1356"_s);
    nfceDeEntrada.modelo = u"65"_s;
    nfceDeEntrada.itens[0].cfop = u"1102"_s; // an entry operation in an issued note
    const struct {
        const char* caso;
        Programa programa;
        const char* janela;
        QString texto;
        bool aoImportar; // refused at "Importar" (else when chosen)
        QString inicio;  // the message begins so
    } casos[] = {
        {"CSOSN em Brevant", Programa::Brevant, "frmXML", TextoNFe(csosn), false,
         u"Esta é uma Nota Fiscal do Consumidor referente ao Raziviv Nacional"_s},
        {"modelo 65 na janela da NF-e", Programa::Tervano, "frmXML", TextoNFe(consumidor), false,
         u"Esta é uma Nota Fiscal do Consumidor, deve ser importada em seu devido módulo."_s},
        {"substituição no caminho", Programa::Brevant, "frmXML", TextoNFe(substituicao), false,
         u"Esta ferramenta não contempla, ainda, notas de saída de substituto tributário."_s},
        {"entrada numa ferramenta de saída", Programa::Tervano, "frmXML", TextoNFe(entrada), true,
         u"Esta ferramenta não contempla lançamentos de entrada"_s},
        {"chave inconsistente", Programa::Tervano, "frmXML", chaveTorta, true,
         u"Existe uma inconsistência em sua nota fiscal"_s},
        {"gravação recusada na NFC-e", Programa::Tervano, "frmXMLNFC", TextoNFe(nfceDeEntrada),
         true, u"Nota %1 não pode ser importada!"_s},
    };
    for (const auto& c : casos) {
        DefineProgramaAtual(c.programa);
        const QString caminho = arquivo(c.texto);
        const QStringList textos = escolheNaJanela(caminho, c.janela, c.aoImportar);
        ASSERT_EQ(textos.size(), 1) << c.caso << textos.join(u'\n').toStdString();
        EXPECT_TRUE(textos[0].startsWith(QString(c.inicio).replace(u"%1"_s, caminho)))
            << textos[0].toStdString();
        EXPECT_TRUE(textos[0].contains(caminho)) << textos[0].toStdString();
    }
    EXPECT_EQ(conta("CLFNotasFiscais", "NrDoc LIKE '135%'"), 0);

    // A cancellation the authority rejected, alone in its file.
    NFeGerada venda = Venda(u"1357"_s);
    const QByteArray rejeitado =
        (u"<?xml version=\"1.0\"?>"_s + Cancelamento(venda, "573")).toUtf8();
    const QString mensagem =
        u"O arquivo traz só um pedido de cancelamento da nota 1357 (chave %1) que a SEFAZ "
        "rejeitou (cStat 573): um evento rejeitado não cancela a nota, e o arquivo não traz nota "
        "a importar."_s.arg(ChaveGerada(venda));
    const Execucao e = lote(Programa::Brevant, "frmLoteXML", {rejeitado, TextoNFe(venda).toUtf8()});
    EXPECT_EQ(e.linhas, QStringList{u"n1.xml: "_s + mensagem});
    EXPECT_EQ(notas(u"1357"_s), 1);
    DefineProgramaAtual(Programa::Orlumo);
    const QString caminho = arquivo(rejeitado);
    EXPECT_EQ(escolheNaJanela(caminho), QStringList{mensagem + u"\nArquivo: "_s + caminho});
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
    const NFeGerada nfce = DeConsumidor();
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
            Execucao e = lote(programa, j.janela,
                              {comSt(j.nota, a), Tributada(j.nota, b), comSt(j.nota, c)});
            EXPECT_TRUE(e.avisoAntesDoComplemento) << j.janela << int(programa);
            EXPECT_EQ(e.mensagens.value(0),
                      st + u" Estas notas não serão importadas; anote os seus nomes e lance-as "
                           "manualmente: n1.xml, n3.xml."_s)
                << j.janela << int(programa);
            EXPECT_EQ(e.modais, QStringList{u"frmXMLComplementoContabil"_s}) << j.janela;
            EXPECT_EQ(e.linhas, (QStringList{u"n1.xml: "_s + st, u"n3.xml: "_s + st})) << j.janela;
            EXPECT_EQ(notas(a) + notas(c), 0) << j.janela;
            EXPECT_EQ(notas(b), 1) << j.janela << int(programa);
            // Only such notes: the file and why, the list, no question.
            e = lote(programa, j.janela, {comSt(j.nota, QString::number(++numero))});
            EXPECT_TRUE(e.modais.isEmpty()) << j.janela;
            EXPECT_EQ(
                e.mensagens.value(0),
                u"A nota do lote não pode ser importada; nada foi perguntado nem gravado:\n\n"_s +
                    banco->arquivo(u"xml"_s) + u"/n1.xml: "_s + st)
                << j.janela;
        }
}

// vNF as the layout sums it, in every window: a note whose item carries PIS-ST with indSomaPISST
// 1 (0,33 on 20,00) and one whose fuel item (ICMS15) carries 5,00 of single-phase ICMS under
// retention are imported with their totals (20,33 and 25,00) by the batches of the three
// programs (issued, received, consumer notes, the special entries) and by the windows of one
// file; the same notes with a vNF that leaves those out are refused naming the file, vNF as
// written and the sum, before the complement is asked.
TEST_P(ConferenciaDoArquivo, TotalDaNotaComoOLeiauteSomaEmTodaJanela)
{
    CNPJEmpresaAtual = QString::fromLatin1(CnpjEmpresa);
    const auto comPisST = [](NFeGerada g, int numero) {
        g.numero = QString::number(numero);
        g.itens[0].icms = u"<ICMS00><orig>0</orig><CST>00</CST><modBC>3</modBC><vBC>20.00</vBC>"
                          "<pICMS>17.0000</pICMS><vICMS>3.40</vICMS></ICMS00>"_s;
        g.itens[0].pisCofins =
            u"<PIS><PISAliq><CST>01</CST><vBC>20.00</vBC><pPIS>1.6500</pPIS><vPIS>0.33</vPIS>"
            "</PISAliq></PIS><PISST><vBC>20.00</vBC><pPIS>1.6500</pPIS><vPIS>0.33</vPIS>"
            "<indSomaPISST>1</indSomaPISST></PISST><COFINS><COFINSNT><CST>07</CST></COFINSNT>"
            "</COFINS>"_s;
        return g;
    };
    const auto comMonofasico = [](NFeGerada g, int numero) {
        g.numero = QString::number(numero);
        g.itens[0].xProd = u"OLEO DIESEL S10"_s;
        g.itens[0].icms = u"<ICMS15><orig>0</orig><CST>15</CST><qBCMono>5.0000</qBCMono>"
                          "<adRemICMS>1.0000</adRemICMS><vICMSMono>5.00</vICMSMono><qBCMonoReten>"
                          "5.0000</qBCMonoReten><adRemICMSReten>1.0000</adRemICMSReten>"
                          "<vICMSMonoReten>5.00</vICMSMonoReten></ICMS15>"_s;
        g.totais.replace(u"<vNF>"_s, u"<vICMSMonoReten>5.00</vICMSMonoReten><vNF>"_s);
        return g;
    };
    // The note with a vNF that leaves the addend out.
    const auto semParcela = [](const NFeGerada& g, const char* vNF) {
        return TextoNFe(g).replace(QRegularExpression(u"<vNF>[^<]*</vNF>"_s),
                                   u"<vNF>%1</vNF>"_s.arg(QLatin1String(vNF)));
    };
    const auto recusa = [](const char* vNF, const char* soma) {
        return u"O total <vNF> \"%1\" da nota difere do que os seus totais somam (%2): lance a "
               "nota manualmente."_s.arg(QLatin1String(vNF), QLatin1String(soma));
    };
    const auto totalDaNota = [this](int numero) {
        return linhas("CLFNotasFiscais", "ValorTotCont", "NrDoc = ?", "CdDoc",
                      {QString::number(numero)});
    };
    const NFeGerada nfce = DeConsumidor();
    const struct {
        const char* janela;
        NFeGerada nota;
        bool tervanoApenas;
    } lotes[] = {{"frmLoteXML", DesteAno(NFeGerada{}), false},
                 {"frmLoteXMLEntrada", DesteAno(recebida()), false},
                 {"frmLoteXMLNFC", nfce, false},
                 {"frmLoteXMLEntradaEspecial", DesteAno(NFeGerada{}), true}};
    int numero = 800;
    for (const Programa programa : {Programa::Tervano, Programa::Brevant, Programa::Orlumo})
        for (const auto& l : lotes) {
            if (l.tervanoApenas && programa != Programa::Tervano)
                continue;
            SCOPED_TRACE(std::string(l.janela) + " " + std::to_string(int(programa)));
            const int pis = ++numero, mono = ++numero, pisFora = ++numero, monoFora = ++numero;
            const Execucao e =
                lote(programa, l.janela,
                     {TextoNFe(comPisST(l.nota, pis)).toUtf8(),
                      TextoNFe(comMonofasico(l.nota, mono)).toUtf8(),
                      semParcela(comPisST(l.nota, pisFora), "20.00").toUtf8(),
                      semParcela(comMonofasico(l.nota, monoFora), "20.00").toUtf8()});
            EXPECT_EQ(e.linhas, (QStringList{u"n3.xml: "_s + recusa("20.00", "20,33"),
                                             u"n4.xml: "_s + recusa("20.00", "25,00")}));
            EXPECT_EQ(totalDaNota(pis), QStringList{u"20.33"_s});
            EXPECT_EQ(totalDaNota(mono), QStringList{u"25"_s});
            EXPECT_EQ(notas(QString::number(pisFora)) + notas(QString::number(monoFora)), 0);
        }
    const struct {
        const char* janela;
        NFeGerada nota;
    } janelas[] = {{"frmXML", DesteAno(NFeGerada{})},
                   {"frmXMLEntrada", DesteAno(recebida())},
                   {"frmXMLNFC", nfce}};
    for (const Programa programa : {Programa::Tervano, Programa::Brevant, Programa::Orlumo}) {
        DefineProgramaAtual(programa);
        for (const auto& j : janelas) {
            SCOPED_TRACE(std::string(j.janela) + " " + std::to_string(int(programa)));
            const QString fora = arquivo(semParcela(comPisST(j.nota, ++numero), "20.00"));
            EXPECT_EQ(escolheNaJanela(fora, j.janela),
                      QStringList{recusa("20.00", "20,33") + u"\nArquivo: "_s + fora});
            const int bom = ++numero;
            escolheNaJanela(arquivo(TextoNFe(comMonofasico(j.nota, bom))), j.janela, true);
            EXPECT_EQ(totalDaNota(bom), QStringList{u"25"_s});
        }
    }
}

// A batch whose every file is refused whatever the complement says (a figure, the access key's
// check digit, an issuer or recipient that is not the window's, a cancellation event alone) asks
// nothing: one message lists each file and why, the list holds their rows, nothing is written;
// in every batch window of the three programs.
TEST_P(ConferenciaDoArquivo, LoteSemNadaAImportarNadaPergunta)
{
    CNPJEmpresaAtual = QString::fromLatin1(CnpjEmpresa);
    const QString outra = QString::fromLatin1(CnpjOutraEmpresa);
    const NFeGerada nfce = DeConsumidor();
    const struct {
        const char* janela;
        NFeGerada nota;
        bool recebida; // the other company is its recipient, else its issuer
        bool tervanoApenas;
    } lotes[] = {{"frmLoteXML", DesteAno(NFeGerada{}), false, false},
                 {"frmLoteXMLEntrada", DesteAno(recebida()), true, false},
                 {"frmLoteXMLNFC", nfce, false, false},
                 {"frmLoteXMLEntradaEspecial", DesteAno(NFeGerada{}), false, true}};
    int numero = 900;
    for (const Programa programa : {Programa::Tervano, Programa::Brevant, Programa::Orlumo})
        for (const auto& l : lotes) {
            if (l.tervanoApenas && programa != Programa::Tervano)
                continue;
            SCOPED_TRACE(std::string(l.janela) + " " + std::to_string(int(programa)));
            // Taxed by CST (an issued note taxed by CSOSN ends the presumed-profit batches).
            NFeGerada base = l.nota;
            base.itens[0].icms = u"<ICMS00><orig>0</orig><CST>00</CST><modBC>3</modBC><vBC>20.00"
                                 "</vBC><pICMS>17.00</pICMS><vICMS>3.40</vICMS></ICMS00>"_s;
            NFeGerada figura = base, chave = base, parte = base, cancelada = base;
            figura.numero = QString::number(++numero);
            chave.numero = QString::number(++numero);
            parte.numero = QString::number(++numero);
            cancelada.numero = QString::number(++numero);
            (l.recebida ? parte.destinatario : parte.emitente) = outra;
            const QString certa = ChaveGerada(chave);
            const QString torta =
                certa.left(43) + QChar(u'0' + (certa[43].unicode() - u'0' + 1) % 10);
            const Execucao e =
                lote(programa, l.janela,
                     {Troca(figura, u"<vNF>20.00</vNF>"_s, u"<vNF>21.00</vNF>"_s),
                      TextoNFe(chave).replace(certa, torta).toUtf8(), TextoNFe(parte).toUtf8(),
                      (u"<?xml version=\"1.0\"?>"_s + Cancelamento(cancelada)).toUtf8()});
            EXPECT_TRUE(e.modais.isEmpty());
            ASSERT_EQ(e.linhas.size(), 4) << e.mensagens.join(u"|"_s).toStdString();
            EXPECT_EQ(e.linhas[0], u"n1.xml: O total <vNF> \"21.00\" da nota difere do que os seus "
                                   "totais somam (20,00): lance a nota manualmente."_s);
            EXPECT_EQ(e.linhas[1],
                      u"n2.xml: Existe uma inconsistência na nota, cadastre-a manualmente. A "
                      "chave (Id de <infNFe>) termina em %1, e os seus algarismos dão %2."_s.arg(
                          torta.right(1), certa.right(1)));
            EXPECT_TRUE(e.linhas[2].startsWith(u"n3.xml: "_s) &&
                        (e.linhas[2].contains(outra) || e.linhas[2].contains(u"OUTRA EMPRESA"_s)))
                << e.linhas[2].toStdString();
            EXPECT_TRUE(
                e.linhas[3].startsWith(u"n4.xml: O arquivo traz só o cancelamento da nota"_s))
                << e.linhas[3].toStdString();
            EXPECT_EQ(e.mensagens,
                      (QStringList{u"Nenhuma nota do lote pode ser importada; nada foi perguntado "
                                   "nem gravado:\n\n"_s +
                                       e.linhas.join(u"\n"_s),
                                   u"Algumas notas não foram importadas, gostaria de vê-las?"_s}));
            EXPECT_EQ(conta("CLFNotasFiscais", "NrDoc >= '901' AND NrDoc <= '999'"), 0);
        }
}

INSTANTIATE_TEST_SUITE_P(Motores, ConferenciaDoArquivo, ::testing::ValuesIn(MotoresDeTeste()),
                         [](const auto& info) { return NomeMotor(info.param).toStdString(); });

} // namespace
