#include "ApoioJanelasImportacao.h"
#include "GeradorNFSe.h"
#include "core/buscas/BuscaGenerica.h"
#include "core/interface/CentralizaJanela.h"
#include "core/interface/DialogosArquivo.h"
#include "core/interface/RegistroJanelas.h"
#include "core/janelas/frmImpXMLErro.h"
#include "declarations/sintegra/GeraSintegra.h"
#include "declarations/sped/fiscal/GeraSpedFiscal.h"
#include "programs/principal/JanelasDoSistema.h"
#include "tests/apoio/JanelaModal.h"
#include "tests/apoio/Teclado.h"
#include "xmlimport/janelas/JanelaLoteXML.h"
#include "xmlimport/janelas/RelatorioNotasNaoImportadas.h"
#include "xmlimport/janelas/frmXMLComplementoContabil.h"

#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMap>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QProgressDialog>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>
#include <QSqlError>
#include <QSqlQuery>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QTreeWidget>
#include <memory>

using namespace Qt::StringLiterals;

namespace {

// The batch's summary.
QString Resumo(int importadas, int recusadas)
{
    return u"Operação concluída!\rNotas importadas: %1.\rNotas não importadas: %2."_s
        .arg(importadas)
        .arg(recusadas);
}

// The note's text, its supplier stating IE 254123457 and CRT 3, or no IE at all.
QString ComOuSemIE(const NFeGerada& g, bool comIE)
{
    const QString texto = TextoNFe(g);
    return comIE ? QString(texto).replace(u"<IE>123</IE><CRT>1</CRT>"_s,
                                          u"<IE>254123457</IE><CRT>3</CRT>"_s)
                 : QString(texto).remove(u"<IE>123</IE><CRT>1</CRT>"_s);
}

class JanelasImportacao : public JanelasImportacaoTeste {
protected:
    void TearDown() override
    {
        CNPJEmpresaAtual.clear();
        JanelasImportacaoTeste::TearDown();
    }

    std::unique_ptr<JanelaLoteXML> janela(const char* nome)
    {
        auto* j = qobject_cast<JanelaLoteXML*>(CriaJanela(QString::fromLatin1(nome)));
        EXPECT_NE(j, nullptr) << nome;
        return std::unique_ptr<JanelaLoteXML>(j);
    }

    // The database itself refuses the notes of these numbers (a rule of the server's), on
    // insert and on update, with "nota recusada pelo banco".
    void recusaNotas(const QString& numeros)
    {
        QSqlQuery q(db());
        if (GetParam() == Motor::SQLite) {
            for (const char* quando : {"INSERT", "UPDATE"})
                ASSERT_TRUE(q.exec(u"CREATE TRIGGER recusa_nota_%1 BEFORE %1 ON CLFNotasFiscais "
                                   "WHEN CAST(NEW.NrDoc AS TEXT) IN (%2) BEGIN SELECT "
                                   "RAISE(ABORT, 'nota recusada pelo banco'); END"_s.arg(
                                       QString::fromLatin1(quando), numeros)))
                    << q.lastError().text().toStdString();
        } else {
            ASSERT_TRUE(q.exec(u"CREATE FUNCTION recusa_nota() RETURNS trigger AS $$ BEGIN IF "
                               "CAST(NEW.NrDoc AS TEXT) IN (%1) THEN RAISE EXCEPTION 'nota "
                               "recusada pelo banco'; END IF; RETURN NEW; END $$ LANGUAGE "
                               "plpgsql"_s.arg(numeros)))
                << q.lastError().text().toStdString();
            ASSERT_TRUE(q.exec(u"CREATE TRIGGER recusa_nota BEFORE INSERT OR UPDATE ON "
                               "CLFNotasFiscais FOR EACH ROW EXECUTE FUNCTION recusa_nota()"_s))
                << q.lastError().text().toStdString();
        }
    }
};

TEST_P(JanelasImportacao, NFeSaidaImportaUmaPastaEListaAsRecusadas)
{
    NFeGerada segunda;
    segunda.numero = u"124"_s;
    const QString primeira = TextoNFe(NFeGerada{});
    auto j = janela("frmLoteXML");
    NFeGerada terceira;
    terceira.numero = u"125"_s;
    j->defineArquivos(
        arquivos({primeira, Indentado(TextoNFe(segunda)), u"quebrado"_s, primeira,
                  TextoNFe(terceira).replace(u"<vNF>20.00</vNF>"_s, u"<vNF>1e20</vNF>"_s)}));
    EXPECT_FALSE(j->cmdImportaXML->isHidden());
    RoteiroMensagens roteiro({RespostaMensagem::Ok, RespostaMensagem::Sim});
    QStringList linhasDaLista;
    QuandoModal([&](QWidget* w) {
        EXPECT_EQ(w->findChild<QLabel*>(u"lblIdNota"_s)->text(),
                  u"Pasta: "_s + banco->arquivo(u"xml"_s));
        EXPECT_FALSE(w->findChild<QLineEdit*>(u"txtDtaSaiEnt"_s)->isEnabled());
        // The list of notes not imported, shown after the batch: a row for every refusal.
        QuandoModal([&](QWidget* impressao) {
            EXPECT_EQ(impressao->windowTitle(), u"Notas não importadas"_s);
            linhasDaLista = LinhasDasRecusadas();
        });
        Completa(w);
    });
    j->cmdImportaXML->click();
    EXPECT_EQ(conta("CLFNotasFiscais"), 2);
    const QString invalido =
        u"O elemento <vNF> dos totais da nota contém um valor inválido: \"1e20\"."_s;
    // One summary of the batch, then the list that names each refused file.
    EXPECT_EQ(
        roteiro.textos(),
        (QStringList{Resumo(2, 3), u"Algumas notas não foram importadas, gostaria de vê-las?"_s}));
    EXPECT_EQ(linhasDaLista,
              (QStringList{u"n3.xml: O arquivo não é um XML válido."_s,
                           u"n4.xml: A nota já foi cadastrada!"_s, u"n5.xml: "_s + invalido}));
}

// A path typed in the box is what "Importar" takes: one file, a folder with the names of its
// files as the box shows a choice of several, and a name not there refused by name; a folder
// alone is told as one and is where the choice starts.
TEST_P(JanelasImportacao, CaminhoDigitadoNaCaixaEImportado)
{
    QStringList textos;
    for (const char* numero : {"301", "302", "303"}) {
        NFeGerada n;
        n.numero = QString::fromLatin1(numero);
        textos << TextoNFe(n);
    }
    const QStringList caminhos = arquivos(textos);
    const QString pasta = QFileInfo(caminhos[0]).absolutePath();
    auto j = janela("frmLoteXML");
    const auto digita = [&](const QString& texto) {
        j->txtCaminho->clear();
        QTest::keyClicks(j->txtCaminho, texto);
        ASSERT_FALSE(j->cmdImportaXML->isHidden());
    };

    digita(caminhos[0]);
    {
        RoteiroMensagens roteiro({RespostaMensagem::Ok});
        QuandoModal([](QWidget* w) { Completa(w); });
        j->cmdImportaXML->click();
        EXPECT_EQ(roteiro.textos(), QStringList{Resumo(1, 0)});
    }
    EXPECT_EQ(conta("CLFNotasFiscais"), 1);

    // Enter in the path box imports, as "Importar" does; "Importar" stands before "Baixar NFe".
    digita(pasta + u" n2.xml n3.xml"_s);
    {
        RoteiroMensagens roteiro({RespostaMensagem::Ok});
        QuandoModal([](QWidget* w) { Completa(w); });
        QTest::keyClick(j->txtCaminho, Qt::Key_Return);
        EXPECT_EQ(roteiro.textos(), QStringList{Resumo(2, 0)});
    }
    ASSERT_NE(j->cmdNfePortal, nullptr);
    j->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(j.get()));
    EXPECT_LT(j->cmdImportaXML->x(), j->cmdNfePortal->x());
    j->hide();
    EXPECT_EQ(conta("CLFNotasFiscais"), 3);

    // Refused, the path stays selected in its box, wherever "Importar" was pressed from.
    digita(pasta + u"/nada.xml"_s);
    {
        RoteiroMensagens roteiro({RespostaMensagem::Ok});
        j->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(j.get()));
        j->cmdImportaXML->setFocus(Qt::OtherFocusReason);
        j->cmdImportaXML->click();
        EXPECT_EQ(roteiro.textos(),
                  QStringList{u"Arquivo não encontrado: "_s + pasta + u"/nada.xml"_s});
        EXPECT_EQ(j->focusWidget(), j->txtCaminho);
        EXPECT_EQ(j->txtCaminho->selectedText(), pasta + u"/nada.xml"_s);
        j->hide();
    }
    EXPECT_EQ(conta("CLFNotasFiscais"), 3);

    // A folder alone is told as a folder, and the choice through "..." starts in it.
    digita(pasta);
    {
        RoteiroMensagens roteiro({RespostaMensagem::Ok});
        j->cmdImportaXML->click();
        ASSERT_EQ(roteiro.textos().size(), 1);
        EXPECT_TRUE(roteiro.textos()[0].startsWith(pasta + u" é uma pasta."_s));
    }
    {
        RoteiroDialogos dialogos;
        dialogos.cancela();
        j->cmdBuscaXML->click();
        ASSERT_EQ(dialogos.pedidos().size(), 1);
        EXPECT_EQ(dialogos.pedidos()[0].pastaInicial, pasta);
    }
    EXPECT_EQ(conta("CLFNotasFiscais"), 3);
}

// Notes that the database itself refuses (a rule of the server's) in a batch of two groups of
// notes, one in each: each is named in the list as not written, the others are imported.
TEST_P(JanelasImportacao, NotasRecusadasPeloBancoListadasComoNaoGravadas)
{
    ASSERT_NO_FATAL_FAILURE(recusaNotas(u"'124', '175'"_s));
    QStringList textos;
    for (int numero = 123; numero < 123 + 55; ++numero) {
        NFeGerada n;
        n.numero = QString::number(numero);
        textos << TextoNFe(n);
    }
    auto j = janela("frmLoteXML");
    j->defineArquivos(arquivos(textos));
    RoteiroMensagens roteiro({RespostaMensagem::Ok, RespostaMensagem::Sim});
    const QStringList linhasDaLista = ImportaListandoRecusadas(*j);
    EXPECT_EQ(conta("CLFNotasFiscais"), 53);
    EXPECT_EQ(
        roteiro.textos(),
        (QStringList{Resumo(53, 2), u"Algumas notas não foram importadas, gostaria de vê-las?"_s}));
    ASSERT_EQ(linhasDaLista.size(), 2) << linhasDaLista.join(u'\n').toStdString();
    EXPECT_TRUE(linhasDaLista[0].startsWith(u"n2.xml: A nota não foi gravada: "_s))
        << linhasDaLista[0].toStdString();
    EXPECT_TRUE(linhasDaLista[1].startsWith(u"n53.xml: A nota não foi gravada: "_s))
        << linhasDaLista[1].toStdString();
    EXPECT_TRUE(linhasDaLista[0].contains(u"nota recusada pelo banco"_s));
}

// A message of the run is not hidden by the progress dialog: while the box is up (longer than the
// progress waits before it shows), no progress dialog is on screen. A voided-numbers notice
// shows during the run and ends it.
TEST_P(JanelasImportacao, AvisoDaNotaNaoFicaSobOProgresso)
{
    NFeGerada segunda;
    segunda.numero = u"124"_s;
    auto j = janela("frmLoteXML");
    j->defineArquivos(arquivos({TextoNFe(NFeGerada{}), u"quebrado"_s,
                                u"<procInutNFe><inutNFe><infInut Id=\"ID42\"><xServ>INUTILIZAR"
                                "</xServ></infInut></inutNFe></procInutNFe>"_s,
                                TextoNFe(segunda)}));
    RoteiroMensagens roteiro({RespostaMensagem::Ok});
    QStringList progressoSobAviso;
    roteiro.aoMostrar([&](const MensagemMostrada& m) {
        QTest::qWait(800);
        for (const QProgressDialog* p : j->findChildren<QProgressDialog*>())
            if (p->isVisible())
                progressoSobAviso << m.texto;
    });
    QuandoModal([&](QWidget* w) { Completa(w); });
    j->cmdImportaXML->click();
    EXPECT_EQ(progressoSobAviso, QStringList());
    EXPECT_EQ(
        roteiro.textos(),
        QStringList{u"Este arquivo não é uma NFe válida, é apenas um aviso de inutilização!"_s});
    EXPECT_EQ(conta("CLFNotasFiscais"), 1);
}

// A note the import refuses outright (an item under tax substitution) is refused before the
// complement asks anything: the other notes of the batch go in, the refused file is named in the
// list, and a batch of such notes only asks nothing at all.
TEST_P(JanelasImportacao, SubstituicaoRecusadaAntesDoComplemento)
{
    const auto comSt = [](NFeGerada g, const QString& numero) {
        g.numero = numero;
        g.itens[0].icms = u"<ICMS60><orig>0</orig><CST>60</CST></ICMS60>"_s;
        return TextoNFe(g);
    };
    const auto numerada = [](NFeGerada g, const QString& numero) {
        g.numero = numero;
        return TextoNFe(g);
    };
    const QString saida =
        u"Esta ferramenta não contempla, ainda, notas de saída de substituto tributário."_s;
    const QString entrada =
        u"Esta ferramenta não contempla, ainda, notas de entrada de substituto tributário."_s;
    const struct {
        Programa programa;
        const char* janela;
        QStringList textos;
        int importadas;
        QStringList linhas;
    } casos[] = {
        {Programa::Tervano,
         "frmLoteXML",
         {numerada(NFeGerada{}, u"301"_s), comSt(NFeGerada{}, u"302"_s),
          numerada(NFeGerada{}, u"303"_s)},
         2,
         {u"n2.xml: "_s + saida}},
        {Programa::Brevant,
         "frmLoteXMLEntrada",
         {comSt(recebida(), u"304"_s), numerada(recebida(), u"305"_s)},
         1,
         {u"n1.xml: "_s + entrada}},
        {Programa::Orlumo,
         "frmLoteXML",
         {comSt(NFeGerada{}, u"306"_s), comSt(NFeGerada{}, u"307"_s)},
         0,
         {u"n1.xml: "_s + saida, u"n2.xml: "_s + saida}},
    };
    int gravadas = 0;
    for (const auto& c : casos) {
        DefineProgramaAtual(c.programa);
        auto j = janela(c.janela);
        j->show();
        j->defineArquivos(arquivos(c.textos));
        RoteiroMensagens roteiro(
            {RespostaMensagem::Ok, RespostaMensagem::Ok, RespostaMensagem::Nao});
        QStringList linhasDaLista;
        roteiro.aoMostrar([&](const MensagemMostrada&) {
            const QTreeWidget* lista = FormImpXMLErro().lvwListaErros;
            linhasDaLista.clear();
            for (int i = 0; i < lista->topLevelItemCount(); ++i)
                linhasDaLista << lista->topLevelItem(i)->text(1) + u": "_s +
                                     lista->topLevelItem(i)->text(2);
        });
        AtendeModais modais([](QWidget* w) { Completa(w); });
        j->cmdImportaXML->click();
        EXPECT_EQ(modais.atendidas(),
                  c.importadas > 0 ? QStringList{u"frmXMLComplementoContabil"_s} : QStringList())
            << c.janela;
        // With notes to import: the notice, the summary and the list's question; with none, one
        // message that lists each file and why, then the question.
        const QString pergunta = u"Algumas notas não foram importadas, gostaria de vê-las?"_s;
        if (c.importadas > 0) {
            ASSERT_EQ(roteiro.textos().size(), 3) << c.janela;
            EXPECT_TRUE(roteiro.textos()[0].startsWith(c.linhas[0].mid(8))) << c.janela;
            EXPECT_EQ(roteiro.textos().mid(1),
                      (QStringList{Resumo(c.importadas, int(c.linhas.size())), pergunta}))
                << c.janela;
        } else
            EXPECT_EQ(roteiro.textos(),
                      (QStringList{u"Nenhuma nota do lote pode ser importada; nada foi perguntado "
                                   "nem gravado:\n\n"_s +
                                       c.linhas.join(u"\n"_s),
                                   pergunta}))
                << c.janela;
        EXPECT_EQ(linhasDaLista, c.linhas) << c.janela;
        gravadas += c.importadas;
        EXPECT_EQ(conta("CLFNotasFiscais"), gravadas) << c.janela;
        EXPECT_EQ(conta("lancamentos"), gravadas) << c.janela;
    }
}

// The notes the batch read before asking the complement are imported from that reading: files
// changed on disk while the complement is open are not read again.
TEST_P(JanelasImportacao, NotasLidasAntesDoComplementoNaoSaoLidasDeNovo)
{
    NFeGerada segunda;
    segunda.numero = u"124"_s;
    auto j = janela("frmLoteXML");
    const QStringList caminhos = arquivos({TextoNFe(NFeGerada{}), TextoNFe(segunda)});
    j->defineArquivos(caminhos);
    RoteiroMensagens roteiro({RespostaMensagem::Ok});
    QuandoModal([&](QWidget* w) {
        for (const QString& caminho : caminhos) {
            QFile f(caminho);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
            f.write("quebrado");
        }
        Completa(w);
    });
    j->cmdImportaXML->click();
    EXPECT_EQ(conta("CLFNotasFiscais"), 2);
    EXPECT_EQ(roteiro.textos(), QStringList{Resumo(2, 0)});
}

TEST_P(JanelasImportacao, FecharOComplementoCancelaOLote)
{
    auto j = janela("frmLoteXMLEntrada");
    j->defineArquivos(arquivos({TextoNFe(recebida())}));
    RoteiroMensagens roteiro;
    QuandoModal([](QWidget* w) { w->close(); });
    j->cmdImportaXML->click();
    EXPECT_EQ(conta("lancamentos"), 0);
    EXPECT_TRUE(roteiro.textos().isEmpty());
}

// The item type's description box shows every description of the list whole, not its tail.
TEST_P(JanelasImportacao, TipoDoItemMostraADescricaoInteira)
{
    auto j = janela("frmLoteXML");
    j->defineArquivos(arquivos({TextoNFe(NFeGerada{})}));
    RoteiroMensagens roteiro;
    QStringList cortadas;
    QuandoModal([&](QWidget* w) {
        auto* d = qobject_cast<frmXMLComplementoContabil*>(w);
        QLineEdit* caixa = d->txtTipoItemDescricao;
        for (const QString& codigo :
             linhas("CGeDominio", "CdEscolha", "CdDominio = 'TIPOITEM'", "CdEscolha")) {
            d->txtCodTipoItem->setText(codigo);
            // The text's width within the frame and the box's own margins.
            if (caixa->width() < caixa->fontMetrics().horizontalAdvance(caixa->text()) + 8)
                cortadas << caixa->text();
        }
        w->close();
    });
    j->cmdImportaXML->click();
    EXPECT_EQ(cortadas, QStringList());
}

// What the complement shows the user when it opens: every box, option and row it proposes.
QStringList EstadoDoComplemento(const frmXMLComplementoContabil& d)
{
    const auto caixa = [](const QLineEdit* c) {
        return u"%1=%2%3%4"_s.arg(c->objectName(), c->text(),
                                  c->isVisibleTo(c->window()) ? u""_s : u" oculta"_s,
                                  c->isEnabled() ? u""_s : u" fechada"_s);
    };
    return {caixa(d.txtCfop),
            caixa(d.txtCST),
            caixa(d.txtCodTipoItem),
            caixa(d.txtComplemento),
            caixa(d.txtContaD),
            caixa(d.txtContaC),
            caixa(d.txtDtaSaiEnt),
            u"debito=%1 credito=%2"_s.arg(d.escolhas().debito).arg(d.escolhas().credito),
            u"base=%1%2"_s.arg(d.cboBase->currentIndex())
                .arg(d.cboBase->isVisibleTo(&d) ? u""_s : u" oculta"_s),
            d.optSim->isChecked()   ? u"Sim"_s
            : d.optNao->isChecked() ? u"Não"_s
                                    : u"nenhuma"_s};
}

// What a user changes in the complement of a batch: another credit option, accounts, item type,
// CFOP, CST and base.
void MudaComplemento(frmXMLComplementoContabil& d)
{
    (d.optSim->isChecked() ? d.optNao : d.optSim)->click();
    d.txtContaD->setText(u"1.1.1.1.1"_s);
    d.lblCodContaD->setText(u"5"_s);
    d.txtContaC->setText(u"3.1.1.1.1"_s);
    d.lblCodContaC->setText(u"30"_s);
    if (d.txtCodTipoItem->isEnabled())
        d.txtCodTipoItem->setText(u"01"_s);
    d.txtCfop->setText(u"2949"_s);
    d.txtCST->setText(u"040"_s);
    d.cboBase->setCurrentIndex(2);
}

// Each batch's complement opens as its own kind and the company's saved choices give it (its
// item type from the activity, its credit option), whatever kind of batch came before and
// whatever the user changed there: every kind of every program opened after every other.
TEST_P(JanelasImportacao, ComplementoDeCadaLoteComecaLimpoDepoisDeQualquerOutro)
{
    sql("UPDATE empresas SET tipoatividade = 'CO', CreditoIcms = 'Sim' WHERE codigo_empresa = ?",
        {Empresa});
    const JanelaImportacao tipos[] = {
        JanelaImportacao::LoteSaida,           JanelaImportacao::LoteEntrada,
        JanelaImportacao::LoteEntradaEspecial, JanelaImportacao::LoteNFC,
        JanelaImportacao::ArquivoSaida,        JanelaImportacao::ArquivoEntrada,
        JanelaImportacao::UmaPassagem,         JanelaImportacao::ServicoEntrada,
        JanelaImportacao::ServicoSaida,        JanelaImportacao::NFCUnica};
    for (const Programa programa : {Programa::Tervano, Programa::Brevant, Programa::Orlumo}) {
        SCOPED_TRACE(NomePrograma(programa).toStdString());
        DefineProgramaAtual(programa);
        QMap<int, QStringList> limpo;
        for (const JanelaImportacao tipo : tipos) {
            delete &FormXMLComplementoContabil(); // a new run of the program
            FormXMLComplementoContabil().prepara(Variante(tipo, programa), u"n.xml"_s);
            limpo[int(tipo)] = EstadoDoComplemento(FormXMLComplementoContabil());
        }
        for (const JanelaImportacao antes : tipos)
            for (const JanelaImportacao depois : tipos) {
                SCOPED_TRACE(int(antes));
                SCOPED_TRACE(int(depois));
                delete &FormXMLComplementoContabil();
                frmXMLComplementoContabil& d = FormXMLComplementoContabil();
                d.prepara(Variante(antes, programa), u"a.xml"_s);
                MudaComplemento(d);
                d.prepara(Variante(depois, programa), u"b.xml"_s);
                EXPECT_EQ(EstadoDoComplemento(d), limpo[int(depois)]);
            }
    }
}

// From the windows, as the user imports: a purchase batch whose complement the user changes
// (item type 01, the other credit option, accounts), then the issued service notes, a sale and
// another purchase: each complement opens with the company's item type (a trading company: 00)
// or the service's fixed 09, none with the last batch's choices.
TEST_P(JanelasImportacao, ServicoDepoisDaCompraComSeuProprioComplemento)
{
    sql("UPDATE empresas SET tipoatividade = 'CO', CreditoIcms = 'Sim' WHERE codigo_empresa = ?",
        {Empresa});
    delete &FormXMLComplementoContabil(); // a new run of the program
    QStringList propostos;
    const auto numerada = [](NFeGerada g, const char* numero) {
        g.numero = QString::fromLatin1(numero);
        return g;
    };
    const auto importa = [&](const char* nome, const QString& texto, bool muda) {
        auto j = janela(nome);
        j->defineArquivos(arquivos({texto}));
        QuandoModal([&](QWidget* w) {
            auto* d = qobject_cast<frmXMLComplementoContabil*>(w);
            ASSERT_NE(d, nullptr);
            propostos << d->txtCodTipoItem->text() + u' ' +
                             (d->optSim->isChecked() ? u"Sim"_s : u"Não"_s) +
                             (d->txtCST->isVisibleTo(d) ? u" CST"_s : QString()) + u' ' +
                             QString::number(d->escolhas().debito);
            if (muda) {
                d->txtCodTipoItem->setText(u"01"_s);
                d->optNao->click();
            }
            if (d->txtCfop->isVisible() && !d->txtCfop->text().startsWith(u'1'))
                d->txtCfop->setText(u"1102"_s);
            d->txtContaD->setText(u"1.1.1.1.1"_s);
            d->lblCodContaD->setText(u"5"_s);
            d->txtContaC->setText(u"3.1.1.1.1"_s);
            d->lblCodContaC->setText(u"30"_s);
            d->cmdAvancar->click();
        });
        RoteiroMensagens roteiro({RespostaMensagem::Ok, RespostaMensagem::Nao});
        j->cmdImportaXML->click();
    };
    importa("frmLoteXMLEntrada", TextoNFe(recebida()), true);
    CNPJEmpresaAtual = QString::fromLatin1(CnpjEmpresa);
    NFSeGerada servico;
    servico.prestador = QString::fromLatin1(CnpjEmpresa);
    servico.tomador = u"12345678000195"_s;
    importa("frmXMLNFsMunSaida", TextoNFSe(servico), false);
    importa("frmLoteXML", TextoNFe(NFeGerada{}), false);
    importa("frmLoteXMLEntrada", TextoNFe(numerada(recebida(), "502")), false);
    EXPECT_EQ(propostos, (QStringList{u"00 Sim CST 0"_s, u"09 Sim CST 0"_s, u"00 Sim 0"_s,
                                      u"00 Sim CST 0"_s}));
    EXPECT_EQ(conta("lancamentos"), 4);
}

// Refused, the CFOP box takes the focus back with its text selected, wherever "Avançar" was
// pressed from, so the code is typed over at once.
TEST_P(JanelasImportacao, EntradaRecusaAvancarSemCfopDeEntradaEVoltaAoCfop)
{
    auto j = janela("frmLoteXMLEntrada");
    j->defineArquivos(arquivos({TextoNFe(recebida())}));
    RoteiroMensagens roteiro;
    QuandoModal([](QWidget* w) {
        auto* d = qobject_cast<frmXMLComplementoContabil*>(w);
        EXPECT_EQ(d->txtCfop->text(), u"0000"_s);
        EXPECT_EQ(d->txtCST->text(), u"090"_s);
        EXPECT_EQ(d->cboBase->currentIndex(), 2);
        d->cmdAvancar->setFocus(Qt::OtherFocusReason);
        Completa(w);
        EXPECT_TRUE(w->isVisible());
        EXPECT_EQ(d->focusWidget(), d->txtCfop);
        EXPECT_EQ(d->txtCfop->selectedText(), u"0000"_s);
        Completa(w, u"5102"_s);
        EXPECT_TRUE(w->isVisible());
        Completa(w, u"1102"_s);
    });
    j->cmdImportaXML->click();
    EXPECT_EQ(roteiro.textos().mid(0, 2),
              (QStringList{u"Informe um CFOP de entrada!"_s, u"Informe um CFOP de entrada!"_s}));
    EXPECT_EQ(valor("SELECT cfop FROM lancamentos").toString(), u"1102"_s);
}

// One CFOP typed for a batch of purchases from this state and from another: each note's entry,
// header and tax rows take it with the first digit of its origin.
TEST_P(JanelasImportacao, CfopDoLoteSegueAOrigemDeCadaNota)
{
    NFeGerada deOutroEstado = recebida();
    deOutroEstado.numero = u"124"_s;
    const QString interestadual =
        TextoNFe(deOutroEstado).replace(u"<UF>SC</UF></enderEmit>"_s, u"<UF>SP</UF></enderEmit>"_s);
    auto j = janela("frmLoteXMLEntrada");
    j->defineArquivos(arquivos({TextoNFe(recebida()), interestadual}));
    RoteiroMensagens roteiro;
    QuandoModal([](QWidget* w) { Completa(w, u"1102"_s); });
    j->cmdImportaXML->click();
    EXPECT_EQ(conta("CLFNotasFiscais"), 2);
    QStringList cfops;
    QSqlQuery q(db());
    ASSERT_TRUE(q.exec(u"SELECT n.NrDoc, l.cfop, n.CfopSS_LP, t.CdCFOP FROM CLFNotasFiscais n "
                       "JOIN lancamentos l ON l.codigo = n.CodNotaSS_LP "
                       "JOIN CLFNFItensTrib t ON t.CdDoc = n.CdDoc ORDER BY n.NrDoc, t.Linha"_s));
    while (q.next())
        cfops << u"%1 %2 %3 %4"_s.arg(q.value(0).toString(), q.value(1).toString(),
                                      q.value(2).toString(), q.value(3).toString());
    EXPECT_EQ(cfops, (QStringList{u"123 1102 1102 1102"_s, u"124 2102 2102 2102"_s}));
}

// "Não" hides the CST row, "Sim" brings it back: the complement keeps the size it was shown at.
TEST_P(JanelasImportacao, ComplementoGuardaOTamanhoAoEscolherOCredito)
{
    auto j = janela("frmLoteXMLEntrada");
    j->defineArquivos(arquivos({TextoNFe(recebida())}));
    QStringList mudou;
    QuandoModal([&](QWidget* w) {
        auto* d = qobject_cast<frmXMLComplementoContabil*>(w);
        const QSize tamanho = d->size();
        // The boxes below the CST row stay where the user started typing.
        const auto lugares = [d] {
            QStringList l;
            for (QWidget* caixa : std::initializer_list<QWidget*>{
                     d->txtContaD, d->txtContaC, d->txtDtaSaiEnt, d->txtComplemento})
                l << u"%1 (%2, %3)"_s.arg(caixa->objectName())
                         .arg(caixa->mapTo(d, QPoint()).x())
                         .arg(caixa->mapTo(d, QPoint()).y());
            return l;
        };
        const QStringList antes = lugares();
        for (auto [opcao, mostra] : {std::pair{d->optNao, false}, {d->optSim, true}}) {
            opcao->click();
            QApplication::processEvents();
            if (d->txtCST->isVisible() != mostra)
                mudou << opcao->text() + u": CST"_s;
            if (lugares() != antes)
                mudou << opcao->text() + u": "_s + lugares().join(u", "_s);
            if (d->size() != tamanho)
                mudou << u"%1: %2 x %3 para %4 x %5"_s.arg(opcao->text())
                             .arg(tamanho.width())
                             .arg(tamanho.height())
                             .arg(d->size().width())
                             .arg(d->size().height());
        }
        w->close();
    });
    j->cmdImportaXML->click();
    EXPECT_EQ(mudou, QStringList());
}

// In the complement Tab goes from the last account on to the credit options and "Avançar", never
// back up to a lookup button; Alt+N chooses "Não", Alt+S "Sim".
TEST_P(JanelasImportacao, ComplementoTabSegueEmFrenteENaoTemTecla)
{
    auto j = janela("frmLoteXMLEntrada");
    j->defineArquivos(arquivos({TextoNFe(recebida())}));
    QStringList depois;
    bool nao = false, sim = false;
    QuandoModal([&](QWidget* w) {
        auto* d = qobject_cast<frmXMLComplementoContabil*>(w);
        d->txtContaC->setFocus();
        QApplication::processEvents();
        for (int i = 0; i < 3; ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QApplication::processEvents();
            depois << QApplication::focusWidget()->objectName();
        }
        d->txtContaC->setFocus();
        QTest::keyClick(d->txtContaC, Qt::Key_N, Qt::AltModifier);
        nao = d->optNao->isChecked();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_S, Qt::AltModifier);
        sim = d->optSim->isChecked();
        w->close();
    });
    j->cmdImportaXML->click();
    for (const QString& nome : depois)
        EXPECT_FALSE(nome.startsWith(u"img"_s) || nome.startsWith(u"cmdBusca"_s) ||
                     nome == u"cmdCST"_s)
            << depois.join(u'/').toStdString();
    EXPECT_TRUE(nao);
    EXPECT_TRUE(sim);
}

// Two received batches in one run of each program, the complement typed from the keyboard as a
// user does: "Sim" the first time, "Não" the second. It opens at one size with the focus in the
// first box the user fills and the CST as the option stands, Enter and Tab go from box to box
// (never to a lookup), and every text lands in the box it was typed in.
TEST_P(JanelasImportacao, ComplementoDigitadoDuasVezesNumaExecucao)
{
    sql("UPDATE planoLPSS SET LP = TRUE WHERE codigo IN (5, 30)");
    int numero = 400;
    for (Programa programa : {Programa::Tervano, Programa::Brevant, Programa::Orlumo}) {
        DefineProgramaAtual(programa);
        delete &FormXMLComplementoContabil(); // a new run of the program
        const QString nome = NomePrograma(programa);
        QStringList tamanhos, primeiros;
        for (QRadioButton* frmXMLComplementoContabil::*opcao :
             {&frmXMLComplementoContabil::optSim, &frmXMLComplementoContabil::optNao}) {
            auto j = janela("frmLoteXMLEntrada");
            j->show();
            NFeGerada g = recebida();
            g.numero = QString::number(++numero);
            j->defineArquivos(arquivos({TextoNFe(g)}));
            const QString historico = u"COMPRA %1"_s.arg(numero);
            QStringList digitados;
            teclado::NoModal([&](QWidget* w) {
                using namespace teclado;
                auto* d = qobject_cast<frmXMLComplementoContabil*>(w);
                // A lookup a key opens is named and closed.
                QTimer outras;
                QObject::connect(&outras, &QTimer::timeout, [&] {
                    if (QWidget* m = QApplication::activeModalWidget(); m && m != d) {
                        digitados << m->windowTitle();
                        m->close();
                    }
                });
                outras.start(20);
                tamanhos << u"%1 x %2"_s.arg(d->width()).arg(d->height());
                primeiros << NomeFoco();
                // The CST shows as the credit option stands, the last answer kept.
                EXPECT_EQ(d->txtCST->isVisible(), d->optSim->isChecked()) << nome.toStdString();
                const bool comCst = d->txtCST->isVisible();
                Tecla(Qt::Key_A, Qt::ControlModifier);
                Digita(u"1102"_s);
                // Enter from box to box down to the history, the item type typed on the way.
                QStringList caixas;
                while (caixas.size() < 5 && NomeFoco() != u"txtComplemento"_s) {
                    Tecla(Qt::Key_Return);
                    caixas << NomeFoco();
                    if (NomeFoco() == u"txtCodTipoItem"_s)
                        Digita(u"00"_s);
                }
                QStringList esperadas{u"txtCodTipoItem"_s, u"cboBase"_s, u"txtComplemento"_s};
                if (comCst)
                    esperadas.prepend(u"txtCST"_s);
                EXPECT_EQ(caixas, esperadas) << nome.toStdString();
                Tecla(Qt::Key_A, Qt::ControlModifier);
                Digita(historico);
                Tecla(Qt::Key_Return);
                Digita(u"1.1.1.1.1"_s);
                Tecla(Qt::Key_Tab);
                Digita(u"3.1.1.1.1"_s);
                Tecla(Qt::Key_Return);
                // From "Avançar" back to the options, on the one chosen; the arrows move to the
                // other one.
                EXPECT_EQ(NomeFoco(), u"cmdAvancar"_s);
                Tecla(Qt::Key_Tab, Qt::ShiftModifier);
                EXPECT_EQ(NomeFoco(), d->optSim->isChecked() ? u"optSim"_s : u"optNao"_s)
                    << nome.toStdString();
                const bool querSim = opcao == &frmXMLComplementoContabil::optSim;
                if ((NomeFoco() == u"optSim"_s) != querSim)
                    Tecla(querSim ? Qt::Key_Left : Qt::Key_Right);
                digitados << d->txtDataEmissao->text() << d->txtCfop->text()
                          << d->txtComplemento->text() << d->txtContaD->text()
                          << d->txtContaC->text() << QString::number(d->txtCST->isVisible());
                Tecla(Qt::Key_A, Qt::AltModifier);
                if (d->isVisible()) {
                    digitados << u"aberto"_s;
                    d->close();
                }
            });
            RoteiroMensagens roteiro({RespostaMensagem::Ok});
            j->cmdImportaXML->click();
            const bool sim = opcao == &frmXMLComplementoContabil::optSim;
            EXPECT_EQ(digitados, (QStringList{u"05/03/2024"_s, u"1102"_s, historico, u"1.1.1.1.1"_s,
                                              u"3.1.1.1.1"_s, sim ? u"1"_s : u"0"_s}))
                << nome.toStdString();
            EXPECT_EQ(roteiro.textos(), QStringList{Resumo(1, 0)}) << nome.toStdString();
        }
        EXPECT_EQ(tamanhos.value(0), tamanhos.value(1)) << nome.toStdString();
        EXPECT_EQ(primeiros, (QStringList{u"txtCfop"_s, u"txtCfop"_s})) << nome.toStdString();
    }
    // The history typed is each entry's, not the supplier's nature of operation.
    EXPECT_EQ(linhas("lancamentos", "codcdebito, codccredito, historico", "1 = 1", "codigo"),
              (QStringList{u"5|30|COMPRA 401"_s, u"5|30|COMPRA 402"_s, u"5|30|COMPRA 403"_s,
                           u"5|30|COMPRA 404"_s, u"5|30|COMPRA 405"_s, u"5|30|COMPRA 406"_s}));
}

// The complement asked once for a batch, of NF-e or of issued service notes, shows its notes'
// emission dates in "Data de Emissão": the one date, or the earliest and the latest of the notes
// it imports (a note refused before it is asked counts in neither); the box only shows it, and
// Tab passes over it.
TEST_P(JanelasImportacao, ComplementoDoLoteMostraAsDatasDeEmissao)
{
    CNPJEmpresaAtual = QString::fromLatin1(CnpjEmpresa);
    const auto nota = [](const char* numero, const char* dia) {
        NFeGerada g = recebida();
        g.numero = QString::fromLatin1(numero);
        g.data = QString::fromLatin1(dia) + u"T10:00:00-03:00"_s;
        return TextoNFe(g);
    };
    NFeGerada repetida = recebida();
    repetida.numero = u"503"_s;
    repetida.data = u"2024-02-01T10:00:00-03:00"_s;
    repetida.emitente = QString::fromLatin1(CnpjEmpresa); // the company's own: refused first
    const auto servico = [](const char* numero, const char* dia, const char* prestador) {
        NFSeGerada g;
        g.numero = QString::fromLatin1(numero);
        g.codigo = u"S"_s + g.numero;
        g.data = QString::fromLatin1(dia) + u"T10:30:00"_s;
        g.prestador = QString::fromLatin1(prestador);
        g.tomador = u"12345678000195"_s;
        return TextoNFSe(g);
    };
    const struct {
        const char* janela;
        QStringList textos;
        QString datas;
    } casos[] = {
        {"frmLoteXMLEntrada", {nota("501", "2024-03-05")}, u"05/03/2024"_s},
        {"frmLoteXMLEntrada",
         {nota("511", "2024-03-20"), TextoNFe(repetida), nota("512", "2024-03-05"),
          nota("513", "2024-03-12")},
         u"05/03/2024 a 20/03/2024"_s},
        {"frmXMLNFsMunSaida", {servico("601", "2024-04-09", CnpjEmpresa)}, u"09/04/2024"_s},
        // The second is another firm's service, taken by the company: refused first.
        {"frmXMLNFsMunSaida",
         {servico("611", "2024-04-22", CnpjEmpresa), servico("612", "2024-04-01", "44555666000172"),
          servico("613", "2024-04-09", CnpjEmpresa)},
         u"09/04/2024 a 22/04/2024"_s},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.janela + (u" "_s + c.datas).toStdString());
        auto j = janela(c.janela);
        j->show();
        j->defineArquivos(arquivos(c.textos));
        QString datas, depoisDoPrimeiro;
        bool somenteLeitura = false;
        teclado::NoModal([&](QWidget* w) {
            auto* d = qobject_cast<frmXMLComplementoContabil*>(w);
            datas = d->txtDataEmissao->text();
            somenteLeitura = d->txtDataEmissao->isReadOnly() &&
                             !(d->txtDataEmissao->focusPolicy() & Qt::TabFocus);
            // From the first box Shift+Tab goes back past the dates, never into them.
            teclado::Tecla(Qt::Key_Tab, Qt::ShiftModifier);
            depoisDoPrimeiro = teclado::NomeFoco();
            w->close();
        });
        RoteiroMensagens roteiro({RespostaMensagem::Ok, RespostaMensagem::Nao});
        j->cmdImportaXML->click();
        EXPECT_EQ(datas, c.datas);
        EXPECT_TRUE(somenteLeitura);
        EXPECT_NE(depoisDoPrimeiro, u"txtDataEmissao"_s);
        j->close();
    }
}

// A typed account is looked up when Tab or Enter leaves its box, as its picker takes a row: a
// code the chart lacks, a group (typed with fewer levels, or by its row's number, too) and an
// account that takes no entries are named there and keep the focus, before "Avançar".
TEST_P(JanelasImportacao, ContaDigitadaNoComplementoConferidaAoSairDaCaixa)
{
    frmXMLComplementoContabil& d = FormXMLComplementoContabil();
    d.prepara(Variante(JanelaImportacao::LoteEntrada, Programa::Tervano), u"x.xml"_s);
    d.show();
    d.activateWindow();
    const struct {
        const char* codigo;
        Qt::Key tecla;
        const char* mensagem;
    } casos[] = {
        {"9.9.9.9.9", Qt::Key_Tab, "\"9.9.9.9.9\": esta conta não existe no plano de contas."},
        {"1.1.1.1", Qt::Key_Return,
         "\"1.1.1.1\": este código pertence a um grupo de contas, e não a uma conta.\rSelecione "
         "a conta adequada."},
        {"4.1.1.1.6", Qt::Key_Tab,
         "\"4.1.1.1.6\": você não pode selecionar esta conta para lançamentos."},
        {"4", Qt::Key_Tab,
         "\"4\": este código pertence a um grupo de contas, e não a uma conta.\rSelecione a "
         "conta adequada."},
        {"99999", Qt::Key_Return, "\"99999\": esta conta não existe no plano de contas."},
    };
    for (const auto& c : casos) {
        d.txtContaD->clear();
        d.txtContaD->setFocus();
        QApplication::processEvents();
        RoteiroMensagens roteiro;
        QTest::keyClicks(d.txtContaD, QString::fromUtf8(c.codigo));
        QTest::keyClick(d.txtContaD, c.tecla);
        QApplication::processEvents();
        EXPECT_EQ(roteiro.textos(), QStringList{QString::fromUtf8(c.mensagem)}) << c.codigo;
        EXPECT_EQ(QApplication::focusWidget(), d.txtContaD) << c.codigo;
    }
    // An account's number is taken as its classification is.
    d.txtContaD->clear();
    RoteiroMensagens roteiro;
    QTest::keyClicks(d.txtContaD, u"5"_s);
    QTest::keyClick(d.txtContaD, Qt::Key_Tab);
    QApplication::processEvents();
    EXPECT_EQ(roteiro.textos(), QStringList());
    EXPECT_EQ(d.txtContaD->text(), u"1.1.1.1.1"_s);
    EXPECT_EQ(d.lblCodContaD->text(), u"5"_s);
    d.hide();
}

TEST_P(JanelasImportacao, ProcurasDoComplementoEscrevemOCodigoEscolhido)
{
    frmXMLComplementoContabil& d = FormXMLComplementoContabil();
    d.prepara(Variante(JanelaImportacao::LoteEntrada, Programa::Tervano), u"x.xml"_s);
    // A cancelled lookup leaves its box as it was.
    for (auto [caixa, botao] : {std::pair<QLineEdit*, QAbstractButton*>{d.txtCST, d.cmdCST},
                                {d.txtCodTipoItem, d.cmdBuscaTipoItem},
                                {d.txtCfop, d.imgCFOP}}) {
        caixa->setText(u"00"_s);
        QuandoModal([](QWidget* w) { w->close(); });
        botao->click();
        EXPECT_EQ(caixa->text(), u"00"_s) << botao->objectName().toStdString();
    }
    QStringList titulos;
    QuandoModal([&](QWidget* w) {
        titulos << w->windowTitle();
        CodigoSelecionado = u"5102"_s;
        w->close();
    });
    d.imgCFOP->click();
    EXPECT_EQ(d.txtCfop->text(), u"5102"_s);
    EXPECT_EQ(titulos, QStringList{u"CFOP"_s});
}

// Account codes typed into "Debitar" and "Creditar" are taken when the chart has them; an unknown
// one is refused, and the dialog stays.
TEST_P(JanelasImportacao, ContasDigitadasNoComplemento)
{
    auto j = janela("frmLoteXML");
    j->defineArquivos(arquivos({TextoNFe(NFeGerada{})}));
    QStringList duranteODialogo;
    RoteiroMensagens roteiro({RespostaMensagem::Ok, RespostaMensagem::Ok, RespostaMensagem::Ok});
    QuandoModal([&](QWidget* w) {
        auto* d = qobject_cast<frmXMLComplementoContabil*>(w);
        d->txtCodTipoItem->setText(u"00"_s);
        d->txtContaD->clear();
        d->txtContaC->clear();
        QTest::keyClicks(d->txtContaD, u"9.9.9.9.9"_s);
        QTest::keyClicks(d->txtContaC, u"3.1.1.1.1"_s);
        d->cmdAvancar->click();
        EXPECT_TRUE(d->isVisible());
        d->txtContaD->clear();
        QTest::keyClicks(d->txtContaD, u"1.1.1.1.1"_s);
        d->cmdAvancar->click();
        duranteODialogo = roteiro.textos();
    });
    j->cmdImportaXML->click();
    EXPECT_EQ(duranteODialogo,
              QStringList{u"\"9.9.9.9.9\": esta conta não existe no plano de contas."_s});
    EXPECT_EQ(linhas("lancamentos", "codcdebito, codccredito", "1 = 1", "codigo"),
              QStringList{u"5|30"_s});
}

// An NFC-e of the given number and day, without recipient.
QString NFCe(const QString& numero, const QString& dia)
{
    NFeGerada g;
    g.modelo = u"65"_s;
    g.numero = numero;
    g.data = dia + u"T10:00:00-03:00"_s;
    g.comDestinatario = false;
    return TextoNFe(g);
}

// Each run of the consumer notes' window starts a list of its own and offers it at the end, so
// a closed year is never silent and a second run lists its rows again.
TEST_P(JanelasImportacao, NFCeOfereceAListaACadaExecucao)
{
    DefineProgramaAtual(Programa::Brevant);
    sql("INSERT INTO encerramentos (codigo, codempresa, periodo, acpv, ecr) VALUES (1, ?, ?, "
        "FALSE, TRUE)",
        {Empresa, QDate(2023, 12, 31)});
    auto j = janela("frmLoteXMLNFC");
    j->defineArquivos(arquivos({NFCe(u"1"_s, u"2023-05-02"_s), NFCe(u"2"_s, u"2024-03-05"_s)}));
    QuandoModal([](QWidget* w) {
        EXPECT_EQ(w->findChild<QLineEdit*>(u"txtComplemento"_s)->text(), u"NOTA AO CONSUMIDOR"_s);
        Completa(w);
    });
    const QString pergunta = u"Algumas notas não foram importadas, gostaria de vê-las?"_s;
    {
        RoteiroMensagens roteiro({RespostaMensagem::Ok, RespostaMensagem::Nao});
        j->cmdImportaXML->click();
        EXPECT_EQ(roteiro.textos(), (QStringList{Resumo(1, 1), pergunta}));
    }
    EXPECT_EQ(valor("SELECT EspecieDoc FROM CLFNotasFiscais").toString(), u"65"_s);
    QuandoModal([](QWidget* w) { Completa(w); });
    // None went in: the summary says so, and the list names the files.
    RoteiroMensagens roteiro({RespostaMensagem::Ok, RespostaMensagem::Nao});
    j->cmdImportaXML->click();
    EXPECT_EQ(roteiro.textos(), (QStringList{Resumo(0, 2), pergunta}));
    EXPECT_EQ(conta("CLFNotasFiscais"), 1);
}

// Brevant's received batch: its presets, no history required, and the window closes after it.
TEST_P(JanelasImportacao, EntradaDeBrevantFechaAoConcluir)
{
    DefineProgramaAtual(Programa::Brevant);
    auto j = janela("frmLoteXMLEntrada");
    j->show();
    j->defineArquivos(arquivos({TextoNFe(recebida())}));
    RoteiroMensagens roteiro;
    QuandoModal([](QWidget* w) {
        auto* d = qobject_cast<frmXMLComplementoContabil*>(w);
        EXPECT_EQ(d->txtCfop->text(), u"1102"_s);
        EXPECT_EQ(d->txtCST->text(), u"090"_s);
        EXPECT_EQ(d->cboBase->currentIndex(), 2);
        EXPECT_FALSE(d->Frame1->isVisible()); // a batch keeps no saved sets
        d->txtComplemento->clear();
        Completa(w);
    });
    j->cmdImportaXML->click();
    EXPECT_EQ(roteiro.textos(), QStringList{Resumo(1, 0)});
    EXPECT_EQ(valor("SELECT LP FROM lancamentos").toBool(), true);
    EXPECT_TRUE(j->isHidden());
}

TEST_P(JanelasImportacao, PortalDeOrlumoNadaFazNosLotes)
{
    DefineProgramaAtual(Programa::Orlumo);
    for (const char* nome : {"frmLoteXML", "frmLoteXMLEntrada"}) {
        auto j = janela(nome);
        j->cmdNfePortal->click();
        for (QWidget* w : QApplication::topLevelWidgets())
            EXPECT_NE(w->objectName(), u"frmPortalWeb"_s) << nome;
    }
}

// The presumed-profit dialog of one file lists its own sets and widens when it has any; a
// batch's dialog, without the sets, keeps its width.
TEST_P(JanelasImportacao, ConjuntosDoLucroPresumido)
{
    DefineProgramaAtual(Programa::Brevant);
    for (auto [codigo, regime] : {std::pair{"LP", "LP"}, {"SS", "SS"}, {"LP 2", "LP"}})
        sql("INSERT INTO ParamNfe (CodigoPessoal, Regime, Modalidade, CodEmpresa) VALUES (?, ?, "
            "'Sai', ?)",
            {QString::fromLatin1(codigo), QString::fromLatin1(regime), Empresa});
    frmXMLComplementoContabil& d = FormXMLComplementoContabil();
    d.prepara(Variante(JanelaImportacao::ArquivoSaida, Programa::Brevant), u"x.xml"_s);
    d.show();
    ASSERT_TRUE(d.lvwParametros->isVisible());
    // The list is read when the dialog is activated.
    ASSERT_TRUE(QTest::qWaitFor([&d] { return d.lvwParametros->topLevelItemCount() > 0; }, 5000));
    // The sets in the order they were recorded, on either engine.
    ASSERT_EQ(d.lvwParametros->topLevelItemCount(), 2);
    EXPECT_EQ(d.lvwParametros->topLevelItem(0)->text(0), u"LP"_s);
    EXPECT_EQ(d.lvwParametros->topLevelItem(1)->text(0), u"LP 2"_s);
    EXPECT_EQ(d.width(), TwipsEmPixels(14520, &d));
    d.hide();
    d.prepara(Variante(JanelaImportacao::LoteSaida, Programa::Brevant), u"x.xml"_s);
    d.show();
    QTest::qWait(50);
    EXPECT_FALSE(d.Frame1->isVisible());
    EXPECT_LT(d.width(), TwipsEmPixels(14520, &d));
    d.hide();
}

TEST(RelatorioNotasNaoImportadas, TrintaESeteLinhasPorFolhaDentroDoQuadro)
{
    QList<RelatorioNotasNaoImportadas::Linha> linhas;
    for (int i = 1; i <= 38; ++i)
        linhas.append({u"nota%1.xml"_s.arg(i), u"A nota já foi cadastrada!"_s});
    linhas[0].arquivo = QString(100, u'x') + u".xml"_s;
    // A downloaded note's name, its key and a suffix, prints whole.
    const QString chave = u"42240311222333000181550010000001231000001234-procNFe.xml"_s;
    linhas[1].arquivo = chave;
    const RelatorioNotasNaoImportadas r(u"EMPRESA"_s, linhas, QDate(2024, 3, 5));
    EXPECT_EQ(r.totalPaginas(), 2);
    const DesenhoPagina p1 = DesenhaPagina(r, 1, Destino::Previa);
    const DesenhoPagina p2 = DesenhaPagina(r, 2, Destino::Previa);
    double ultimo = 0;
    QStringList textos2;
    for (const ItemDesenho& i : p1)
        if (i.tipo == ItemDesenho::Tipo::Texto && i.texto.startsWith(u"nota"_s))
            ultimo = std::max(ultimo, i.y);
    for (const ItemDesenho& i : p2)
        if (i.tipo == ItemDesenho::Tipo::Texto)
            textos2 << i.texto;
    EXPECT_LT(ultimo, 195 - 3);
    EXPECT_TRUE(textos2.contains(u"FOLHA: 2/2"_s));
    EXPECT_TRUE(textos2.contains(u"nota38.xml"_s));
    EXPECT_FALSE(textos2.contains(u"nota37.xml"_s));
    bool cortado = false;
    for (const ItemDesenho& i : p1)
        cortado = cortado || (i.texto.endsWith(u"..."_s) && i.texto.startsWith(u"xxx"_s));
    EXPECT_TRUE(cortado);
    QStringList textos1;
    for (const ItemDesenho& i : p1)
        textos1 << i.texto;
    EXPECT_TRUE(textos1.contains(chave));
    EXPECT_TRUE(textos1.contains(u"Arquivo"_s));
    EXPECT_FALSE(textos1.contains(u"Data"_s));
}

// The service notes' dialog: accounts chosen, its other presets kept, "Avançar".
void CompletaServico(QWidget* janela)
{
    auto* d = qobject_cast<frmXMLComplementoContabil*>(janela);
    ASSERT_NE(d, nullptr);
    d->txtContaD->setText(u"1.1.1.1.1"_s);
    d->lblCodContaD->setText(u"5"_s);
    d->txtContaC->setText(u"3.1.1.1.1"_s);
    d->lblCodContaC->setText(u"30"_s);
    d->cmdAvancar->click();
}

// Brevant's received service notes: the complement for each note, proposing its emission date,
// CFOP 1933 and the fixed item type; the typed entry date is the note's.
TEST_P(JanelasImportacao, NFSeRecebidaPedeOComplementoACadaNota)
{
    DefineProgramaAtual(Programa::Brevant);
    CNPJEmpresaAtual = QString::fromLatin1(CnpjEmpresa);
    auto j = janela("frmXMLNFsMunEntrada");
    EXPECT_EQ(j->windowTitle(), u"Abrasf - Nota de Serviço de Entrada"_s);
    EXPECT_EQ(j->lblTitulo->text(), u"NF-e de Serviços (.xml) - Entrada"_s);
    ASSERT_NE(j->Label1, nullptr);
    EXPECT_EQ(j->Label1->text(), u"Somente modelo ABRASF"_s);
    EXPECT_EQ(j->cmdNfePortal, nullptr);
    NFSeGerada segunda;
    segunda.numero = u"322"_s;
    segunda.codigo = u"S2"_s;
    j->defineArquivos(arquivos({TextoNFSe(), TextoNFSe(segunda)}));
    const QString ano = QString::number(QDate::currentDate().year());
    QStringList notas;
    std::function<void(QWidget*)> preenche = [&](QWidget* w) {
        auto* d = qobject_cast<frmXMLComplementoContabil*>(w);
        ASSERT_NE(d, nullptr);
        notas << d->lblIdNota->text();
        EXPECT_EQ(d->lblDtaSaiEnt->text(), u"Data de Entrada"_s);
        EXPECT_EQ(d->txtDtaSaiEnt->text(), u"12/03/"_s + ano);
        EXPECT_EQ(d->txtCfop->text(), u"1933"_s);
        EXPECT_EQ(d->txtCodTipoItem->text(), u"09"_s);
        EXPECT_FALSE(d->txtCodTipoItem->isEnabled());
        EXPECT_FALSE(d->cmdCST->isEnabled());
        EXPECT_EQ(d->txtCST->text(), u"001"_s);
        EXPECT_EQ(d->cboBase->currentIndex(), 2);
        d->txtDtaSaiEnt->setText(u"15/03/"_s + ano);
        // The second note starts from what was typed for the first, its history too.
        if (notas.size() == 1)
            d->txtComplemento->setText(u"SERVICOS DO ESCRITORIO"_s);
        else
            EXPECT_EQ(d->txtComplemento->text(), u"SERVICOS DO ESCRITORIO"_s);
        if (notas.size() == 1)
            QuandoModal(preenche);
        CompletaServico(w);
    };
    QuandoModal(preenche);
    RoteiroMensagens roteiro({RespostaMensagem::Ok, RespostaMensagem::Ok, RespostaMensagem::Nao});
    j->cmdImportaXML->click();
    EXPECT_EQ(notas, (QStringList{u"Nota: n1.xml"_s, u"Nota: n2.xml"_s}));
    EXPECT_EQ(roteiro.textos(), QStringList{Resumo(2, 0)});
    EXPECT_EQ(
        linhas("lancamentos", "dateEntrada, cfop, LP, SS, TRIM(historico)", "1 = 1", "codigo"),
        QStringList(2, ano + u"-03-15|1933|1|0|SERVICOS DO ESCRITORIO"_s));
}

// The received service notes after an issued batch: the dialog does not keep the sale's
// accounts, a note of two years ago (a year the company has not closed) is booked like the
// others, and "Importar" shows whole once the files are chosen.
TEST_P(JanelasImportacao, NFSeRecebidaSemAsContasDaSaidaENotaDeUmAnoAberto)
{
    DefineProgramaAtual(Programa::Brevant);
    CNPJEmpresaAtual = QString::fromLatin1(CnpjEmpresa);
    frmXMLComplementoContabil& d = FormXMLComplementoContabil();
    d.prepara(Variante(JanelaImportacao::ServicoSaida, Programa::Brevant), u"saida.xml"_s);
    d.txtContaD->setText(u"1.1.1.1.1"_s);
    d.lblCodContaD->setText(u"5"_s);
    d.txtContaC->setText(u"3.1.1.1.1"_s);
    d.lblCodContaC->setText(u"30"_s);

    // In the main window's area, as the side bar opens it: the frame keeps the size it was
    // shown with.
    QMdiArea area;
    area.resize(1000, 700);
    area.show();
    auto j = janela("frmXMLNFsMunEntrada");
    area.addSubWindow(j.get())->show();
    const auto fecha = qScopeGuard([&] { area.removeSubWindow(j.get()); });
    NFSeGerada antiga;
    antiga.numero = u"320"_s;
    antiga.codigo = u"OLD1"_s;
    antiga.data = u"%1-03-12T10:30:00"_s.arg(QDate::currentDate().year() - 2);
    j->defineArquivos(arquivos({TextoNFSe(antiga), TextoNFSe()}));
    QTest::qWait(0);
    ASSERT_TRUE(j->cmdImportaXML->isVisible());
    EXPECT_TRUE(j->rect().contains(j->cmdImportaXML->geometry()));
    EXPECT_GE(j->cmdImportaXML->width(), j->cmdImportaXML->sizeHint().width());
    EXPECT_GE(j->cmdImportaXML->height(), j->cmdImportaXML->sizeHint().height());
    QStringList pedidas;
    std::function<void(QWidget*)> completa = [&](QWidget* w) {
        auto* c = qobject_cast<frmXMLComplementoContabil*>(w);
        ASSERT_NE(c, nullptr);
        pedidas << c->lblIdNota->text();
        // The first opening after the sale; the second keeps the first's accounts.
        if (pedidas.size() == 1) {
            EXPECT_EQ(c->txtContaD->text() + c->txtContaC->text(), QString());
            EXPECT_EQ(c->escolhas().debito + c->escolhas().credito, 0);
            QuandoModal(completa);
        }
        CompletaServico(w);
    };
    QuandoModal(completa);
    RoteiroMensagens roteiro({RespostaMensagem::Ok});
    j->cmdImportaXML->click();
    EXPECT_EQ(pedidas, (QStringList{u"Nota: n1.xml"_s, u"Nota: n2.xml"_s}));
    EXPECT_EQ(roteiro.textos(), QStringList{Resumo(2, 0)});
    EXPECT_EQ(conta("lancamentos"), 2);
}

// Tervano's issued service notes: the complement once, with the exit date closed and no CFOP.
// A portal's answer holding two notes is refused whole, named in the list and counted among
// those not imported: neither of its notes is half-booked in silence.
TEST_P(JanelasImportacao, NFSeEmitidaPedeOComplementoUmaVez)
{
    CNPJEmpresaAtual = QString::fromLatin1(CnpjEmpresa);
    auto j = janela("frmXMLNFsMunSaida");
    NFSeGerada g;
    g.prestador = QString::fromLatin1(CnpjEmpresa);
    g.tomador = u"12345678000195"_s;
    NFSeGerada outra = g;
    outra.codigo = u"S2"_s;
    outra.numero = u"322"_s;
    NFSeGerada lista1 = g, lista2 = g;
    lista1.codigo = u"L1"_s;
    lista1.numero = u"51"_s;
    lista2.codigo = u"L2"_s;
    lista2.numero = u"52"_s;
    j->defineArquivos(
        arquivos({TextoNFSe(g), TextoNFSe(QList<NFSeGerada>{lista1, lista2}), TextoNFSe(outra)}));
    int vezes = 0;
    QuandoModal([&](QWidget* w) {
        ++vezes;
        auto* d = qobject_cast<frmXMLComplementoContabil*>(w);
        EXPECT_EQ(d->lblDtaSaiEnt->text(), u"Data de Saída"_s);
        EXPECT_FALSE(d->txtDtaSaiEnt->isEnabled());
        EXPECT_TRUE(d->txtCfop->isHidden());
        EXPECT_EQ(d->txtComplemento->text(), u"NOTA DE SAÍDA"_s);
        CompletaServico(w);
    });
    RoteiroMensagens roteiro({RespostaMensagem::Ok, RespostaMensagem::Nao});
    QStringList linhasDaLista;
    roteiro.aoMostrar([&](const MensagemMostrada&) { linhasDaLista = LinhasDasRecusadas(); });
    j->cmdImportaXML->click();
    EXPECT_EQ(vezes, 1);
    const QString duas =
        u"O arquivo contém 2 NFS-e (números 51, 52); importe cada nota de um arquivo próprio."_s;
    EXPECT_EQ(
        roteiro.textos(),
        (QStringList{Resumo(2, 1), u"Algumas notas não foram importadas, gostaria de vê-las?"_s}));
    EXPECT_EQ(linhasDaLista, QStringList{u"n2.xml: "_s + duas});
    EXPECT_EQ(linhas("CLFNotasFiscais", "NrXML", "1 = 1", "NrXML"),
              (QStringList{u"ABCD-1234"_s, u"S2"_s}));
    // The proposal left as it stands: each entry keeps its service's description.
    EXPECT_EQ(linhas("lancamentos", "cfop, SS, Tipo, historico", "1 = 1", "codigo"),
              QStringList(2, u"5933|1|CLIE|CONSULTORIA CONTABIL"_s));
}

// A supplier first registered by a note without its state registration is completed by a
// later note that states it, the same whatever the batching: both notes in one batch, each in a
// batch of its own, or the one with the IE first. The register then holds IE 254123457 and CRT
// 3, and Sintegra's 50 of both notes and SPED Fiscal's 0150 read it, each month alike.
TEST_P(JanelasImportacao, FornecedorCompletadoPelaNotaSeguinteEmQualquerLote)
{
    CNPJEmpresaAtual = QString::fromLatin1(CnpjEmpresa);
    const QString fornecedor = QString::fromLatin1(CnpjFornecedor);
    const auto nota = [](int mes, int numero, bool comIE) {
        NFeGerada g = recebida();
        g.numero = QString::number(numero);
        g.data = u"2024-%1-05T10:00:00-03:00"_s.arg(mes, 2, 10, QChar(u'0'));
        return ComOuSemIE(g, comIE);
    };
    const struct {
        const char* como;
        int mes;
        QList<QList<bool>> lotes; // each batch's notes, with the IE or without
    } casos[] = {
        {"um lote", 3, {{false, true}}},
        {"dois lotes", 4, {{false}, {true}}},
        {"a nota com IE primeiro", 5, {{true, false}}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.como);
        // The supplier registered anew by the case's first note.
        sql("DELETE FROM CGePessoa WHERE CdCNPJ = ?", {fornecedor});
        int numero = 700 + 10 * c.mes;
        for (const QList<bool>& lote : c.lotes) {
            QStringList textos;
            for (const bool comIE : lote)
                textos << nota(c.mes, ++numero, comIE);
            auto j = janela("frmLoteXMLEntrada");
            j->show();
            j->defineArquivos(arquivos(textos));
            RoteiroMensagens roteiro({RespostaMensagem::Ok});
            AtendeModais modais([](QWidget* w) { Completa(w, u"1102"_s); });
            j->cmdImportaXML->click();
            EXPECT_EQ(roteiro.textos(), QStringList{Resumo(int(lote.size()), 0)});
        }
        EXPECT_EQ(
            linhas("CGePessoa", "CdInscEstadual, CRT", "CdCNPJ = ?", "CdPessoa", {fornecedor}),
            QStringList{u"254123457|3"_s});
        const QDate inicio(2024, c.mes, 1), fim = inicio.addMonths(1).addDays(-1);
        const EscritorArquivo sintegra =
            GeraSintegra(db(), {Empresa, QString::number(CodEstabelecimentoAtual), inicio, fim,
                                PerfilSintegraDoPrograma(Programa::Tervano)});
        QStringList registros50;
        for (const QByteArray& linha : sintegra.conteudo().split('\n'))
            if (linha.startsWith("50"))
                registros50 << QString::fromLatin1(linha.left(30));
        const QString inscrito = u"50"_s + fornecedor + u"254123457     "_s;
        EXPECT_EQ(registros50, (QStringList{inscrito, inscrito}));
        PedidoSpedFiscal pedido;
        pedido.empresa = Empresa;
        pedido.inicio = inicio;
        pedido.fim = fim;
        pedido.perfil = PerfilSpedFiscalDoPrograma(Programa::Tervano);
        pedido.hoje = {2024, 6, 10};
        QStringList participantes;
        for (const QByteArray& linha : GeraSpedFiscal(db(), pedido).conteudo().split('\n'))
            if (linha.startsWith("|0150|"))
                participantes << QString::fromLatin1(linha).section(u'|', 5, 7);
        EXPECT_EQ(participantes, QStringList{fornecedor + u"||254123457"_s});
    }
}

// A completion made by a note the database then refuses goes with it: the supplier keeps what
// the notes imported state, and a later note of the batch still completes it.
TEST_P(JanelasImportacao, CompletacaoDaNotaRecusadaPeloBancoNaoFica)
{
    CNPJEmpresaAtual = QString::fromLatin1(CnpjEmpresa);
    const QString fornecedor = QString::fromLatin1(CnpjFornecedor);
    ASSERT_NO_FATAL_FAILURE(recusaNotas(u"'802', '803', '806'"_s));
    const auto nota = [](int numero, bool comIE) {
        NFeGerada g = recebida();
        g.numero = QString::number(numero);
        return ComOuSemIE(g, comIE);
    };
    const struct {
        const char* como;
        QList<std::pair<int, bool>> notas; // number, with the IE
        int recusadas;
        QString fica;
    } casos[] = {
        {"a que completa recusada", {{801, false}, {802, true}}, 1, u"|"_s},
        {"a que registra recusada", {{803, true}, {804, false}}, 1, u"|"_s},
        {"outra completa depois", {{805, false}, {806, true}, {807, true}}, 1, u"254123457|3"_s},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.como);
        sql("DELETE FROM CGePessoa WHERE CdCNPJ = ?", {fornecedor});
        QStringList textos;
        for (const auto& [numero, comIE] : c.notas)
            textos << nota(numero, comIE);
        auto j = janela("frmLoteXMLEntrada");
        j->show();
        j->defineArquivos(arquivos(textos));
        RoteiroMensagens roteiro({RespostaMensagem::Ok, RespostaMensagem::Nao});
        AtendeModais modais([](QWidget* w) { Completa(w, u"1102"_s); });
        j->cmdImportaXML->click();
        EXPECT_EQ(roteiro.textos().value(0),
                  Resumo(int(c.notas.size()) - c.recusadas, c.recusadas));
        EXPECT_EQ(
            linhas("CGePessoa", "CdInscEstadual, CRT", "CdCNPJ = ?", "CdPessoa", {fornecedor}),
            QStringList{c.fica});
    }
}

INSTANTIATE_TEST_SUITE_P(Motores, JanelasImportacao, ::testing::ValuesIn(MotoresDeTeste()),
                         [](const auto& info) { return NomeMotor(info.param).toStdString(); });

} // namespace
