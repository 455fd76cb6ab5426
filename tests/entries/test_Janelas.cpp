#include "ApoioLancamentos.h"
#include "chart/seletores/frmSeletorPlano.h"
#include "core/buscas/frmBuscaGenerica.h"
#include "core/interface/QuadroPrincipal.h"
#include "core/interface/RegistroJanelas.h"
#include "core/programa/AbreEndereco.h"
#include "core/programa/ChaveAcesso.h"
#include "core/programa/Programa.h"
#include "entries/janelas/frmAltLancamentos1.h"
#include "entries/janelas/frmAltLancamentosNew.h"
#include "entries/janelas/frmExtraCaixa.h"
#include "entries/janelas/frmLancamento.h"
#include "entries/janelas/frmLancamentosParcelas.h"
#include "entries/janelas/frmReabrirExercicios.h"
#include "entries/janelas/frmSaldosInciais.h"
#include "programs/principal/JanelasDoSistema.h"
#include "programs/principal/mdiPrincipal.h"
#include "tests/apoio/FormularioTeste.h"
#include "tests/apoio/JanelaModal.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDeadlineTimer>
#include <QDialog>
#include <QEventLoop>
#include <QFrame>
#include <QGroupBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>

using namespace Qt::StringLiterals;

namespace {

class Janelas : public FormularioTeste, public ::testing::WithParamInterface<Motor> {
protected:
    Janelas() : FormularioTeste(GetParam()) {}
    void SetUp() override
    {
        DefineProgramaAtual(Programa::Tervano);
        PreparaEmpresaEContas(banco.db());
        RegistraJanelasDoSistema();
    }
    template <class T> std::unique_ptr<T> abre(const QString& nome)
    {
        std::unique_ptr<T> janela(qobject_cast<T*>(CriaJanela(nome)));
        EXPECT_TRUE(janela) << nome.toStdString();
        janela->show();
        ProcessaEventos();
        return janela;
    }
    // Runs acao on the next modal dialog of type T once it is shown.
    template <class T> static void NoProximoModal(std::function<void(T*)> acao)
    {
        QTimer::singleShot(0, [acao] {
            if (auto* d = qobject_cast<T*>(QApplication::activeModalWidget()))
                acao(d);
        });
    }
    QVariant valor(const char* sql, const QVariantList& v = {})
    {
        return ValorSQL(banco.db(), QString::fromUtf8(sql), v);
    }
    // Brevant on a company with its head office and one supplier, ACME.
    void PreparaBrevant()
    {
        DefineProgramaAtual(Programa::Brevant);
        ExecutaSQL(banco.db(), u"UPDATE empresas SET cnpj = '12.345.678/0001-90'"_s);
        ExecutaSQL(banco.db(),
                   u"INSERT INTO filiais (cnpj_matriz, cnpj_cgcte, tipo) VALUES ('12345678000190', "
                   "'0960012345', 'M')"_s);
        ExecutaSQL(banco.db(),
                   u"INSERT INTO CGePessoa (CdPessoa, DsPessoa, TipoRelCom, CodEmpresa) "
                   "VALUES ('7', 'ACME', 'FORN', ?)"_s,
                   {CodEmpresaAtual});
    }
    // A sale of 50,00 with document 123, CFOP 5102 and kind 65, typed into the entry window.
    static void PreencheVendaComNota(frmExtraCaixa& geral)
    {
        geral.cboHistorico->setEditText(u"VENDA"_s);
        geral.lblCodContaD->setText(u"5"_s);
        geral.lblCodContaC->setText(u"30"_s);
        geral.txtValor->setText(u"50,00"_s);
        geral.txtNoDoc->setText(u"123"_s);
        geral.txtCfop->setText(u"5102"_s);
        geral.txtEspecie->setText(u"65"_s);
    }
    // Waits, on quick timers, for the offer to complete the note of the last save.
    static void EsperaOferta(FormularioLancamento& janela)
    {
        janela.Timer2->setInterval(1);
        janela.Timer1->setInterval(1);
        for (int i = 0; i < 200 && !janela.cmdConcluirFiscal->isVisible(); ++i) {
            QEventLoop espera;
            QTimer::singleShot(5, &espera, &QEventLoop::quit);
            espera.exec();
        }
    }
    // Today's entry typed into the cash window: its operation, history, account and amount.
    static void PreencheCaixa(frmLancamento& caixa, QPushButton* frmLancamento::*operacao,
                              const QString& historico, const QString& conta, const QString& valor)
    {
        (caixa.*operacao)->click();
        caixa.txtData->setText(Hoje);
        caixa.txtDtaEntradaSaida->setText(Hoje);
        caixa.cboHistorico->setEditText(historico);
        caixa.lblCodConta->setText(conta);
        caixa.txtValor->setText(valor);
    }
    static const QString Hoje;
};

const QString Janelas::Hoje = QDate::currentDate().toString(u"dd/MM/yyyy"_s);

// The person register hands the name over to the general entry's box as it is typed, and takes
// it back when closed without a person.
TEST_P(Janelas, GeralRecebeONomeDigitadoNoCadastroDePessoa)
{
    auto geral = abre<frmExtraCaixa>(u"frmExtraCaixa"_s);
    QString vistoNaCaixa;
    bool aberto = false;
    QTimer::singleShot(0, [&] {
        QWidget* registro = QApplication::activeModalWidget();
        aberto = registro != nullptr;
        if (!registro)
            return;
        registro->findChild<QLineEdit*>(u"txtNome"_s)->setText(u"MERCADO AZUL"_s);
        vistoNaCaixa = geral->cboFornecedor->currentText();
        registro->close();
    });
    geral->cmdAdicionaClienteFornecedor->click();
    ASSERT_TRUE(aberto);
    EXPECT_EQ(vistoNaCaixa, u"MERCADO AZUL"_s);
    // Closed without saving: the name typed there does not stay in the box.
    EXPECT_EQ(geral->cboFornecedor->currentText(), QString());
}

// A code typed in "Buscar Código Reduzido" that no template has replaces nothing typed.
TEST_P(Janelas, CodigoReduzidoSemModeloNaoApagaODigitado)
{
    auto geral = abre<frmExtraCaixa>(u"frmExtraCaixa"_s);
    geral->cboHistorico->setEditText(u"COMPRA DE MERCADORIAS"_s);
    geral->txtContaD->setText(u"1.1.1.1.1"_s);
    geral->lblCodContaD->setText(u"5"_s);
    geral->txtCfop->setText(u"1102"_s);
    geral->txtSerie->setText(u"1"_s);
    geral->txtBuscaParametro->setFocus();
    QTest::keyClicks(geral->txtBuscaParametro, u"97"_s);
    EXPECT_EQ(geral->cboHistorico->currentText(), u"COMPRA DE MERCADORIAS"_s);
    EXPECT_EQ(geral->txtContaD->text(), u"1.1.1.1.1"_s);
    EXPECT_EQ(geral->lblCodContaD->text(), u"5"_s);
    EXPECT_EQ(geral->txtCfop->text(), u"1102"_s);
    EXPECT_EQ(geral->txtSerie->text(), u"1"_s);
}

// The cash entry's picker hides after a choice and comes back as it was left; Esc unloads it,
// and the caller's closing takes it along.
TEST_P(Janelas, SeletorDoCaixaFicaComOChamadorAteEscOuOFechamento)
{
    auto caixa = abre<frmLancamento>(u"frmLancamento"_s);
    caixa->cmdEntrada->click();
    const auto item = [](QTreeWidget* arvore, const QString& inicio) -> QTreeWidgetItem* {
        for (QTreeWidgetItemIterator it(arvore); *it; ++it)
            if ((*it)->text(0).startsWith(inicio))
                return *it;
        return nullptr;
    };
    QPointer<frmSeletorPlano> seletor;
    QTreeWidgetItem* vendas = nullptr;
    // The picker fills its trees when it is first activated.
    const auto carregado = [](frmSeletorPlano* s) {
        return QTest::qWaitFor([s] { return s->trvPlanos->topLevelItemCount() > 0; }, 5000);
    };
    NoProximoModal<frmSeletorPlano>([&](frmSeletorPlano* s) {
        seletor = s;
        carregado(s);
        vendas = item(s->trvPlanos, u"3.1.1.1.1 - "_s);
        if (!vendas)
            return s->reject();
        s->trvPlanos->setCurrentItem(vendas);
        s->escolhe(s->trvPlanos);
    });
    caixa->imgMais->click();
    ProcessaEventos();
    ASSERT_TRUE(seletor);
    EXPECT_EQ(caixa->lblCodConta->text(), u"30"_s);
    EXPECT_FALSE(seletor->isVisible());

    // Opened again: the same picker, its tree and selection as they were; Esc unloads it.
    QTreeWidgetItem* atual = nullptr;
    frmSeletorPlano* segundo = nullptr;
    NoProximoModal<frmSeletorPlano>([&](frmSeletorPlano* s) {
        segundo = s;
        atual = s->trvPlanos->currentItem();
        QTest::keyClick(s->trvPlanos, Qt::Key_Escape);
    });
    caixa->imgMais->click();
    EXPECT_EQ(segundo, seletor.data());
    EXPECT_EQ(atual, vendas);
    ProcessaEventos();
    EXPECT_TRUE(seletor.isNull()) << "Esc unloads the picker";

    // A picker kept after a choice goes with its caller.
    NoProximoModal<frmSeletorPlano>([&](frmSeletorPlano* s) {
        seletor = s;
        carregado(s);
        s->trvPlanos->setCurrentItem(item(s->trvPlanos, u"3.1.1.1.1 - "_s));
        s->escolhe(s->trvPlanos);
    });
    caixa->imgMais->click();
    ASSERT_TRUE(seletor);
    caixa.reset();
    ProcessaEventos();
    EXPECT_TRUE(seletor.isNull());
}

TEST_P(Janelas, CaixaOutraOperacaoLimpaContaECfopETabLevaADataDeEntrada)
{
    auto caixa = abre<frmLancamento>(u"frmLancamento"_s);
    caixa->cmdEntrada->click();
    caixa->txtConta->setText(u"3.2.1.1.1"_s);
    caixa->txtDescricao->setText(u"VENDAS"_s);
    caixa->lblCodConta->setText(u"30"_s);
    caixa->txtCfop->setText(u"5102"_s);
    // The same operation again keeps them; the other one drops them.
    caixa->cmdEntrada->click();
    EXPECT_EQ(caixa->lblCodConta->text(), u"30"_s);
    EXPECT_EQ(caixa->txtCfop->text(), u"5102"_s);
    caixa->cmdSaida->click();
    EXPECT_EQ(caixa->txtConta->text(), QString());
    EXPECT_EQ(caixa->txtDescricao->text(), QString());
    EXPECT_EQ(caixa->lblCodConta->text(), u"0"_s);
    EXPECT_EQ(caixa->txtCfop->text(), u"0000"_s);

    caixa->activateWindow();
    caixa->txtData->setFocus();
    ProcessaEventos();
    ASSERT_EQ(QApplication::focusWidget(), caixa->txtData);
    QTest::keyClick(caixa->txtData, Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), caixa->txtDtaEntradaSaida);
}

// The cash window starts the entry after an NFC-e sale as its first one, and its save button
// never waits for the fiscal offer.
TEST_P(Janelas, CaixaComecaOProximoLancamentoLimpo)
{
    auto caixa = abre<frmLancamento>(u"frmLancamento"_s);
    PreencheCaixa(*caixa, &frmLancamento::cmdEntrada, u"VENDA NFC-E"_s, u"30"_s, u"187,90"_s);
    caixa->txtNoDoc->setText(u"4521"_s);
    caixa->txtSerie->setText(u"1"_s);
    caixa->txtCfop->setText(u"5102"_s);
    caixa->txtEspecie->setText(u"65"_s);
    ASSERT_EQ(caixa->cboFornecedor->currentText(), u"Consumidor"_s);
    caixa->cmdRegistrar->click();
    ASSERT_EQ(valor("SELECT no_doc || '/' || cfop || '/' || TRIM(fornecedor) FROM lancamentos")
                  .toString(),
              u"4521/5102/Consumidor"_s)
        << mensagens.textos().join(u'/').toStdString();
    for (QLineEdit* w : {caixa->txtValor, caixa->txtNoDoc, caixa->txtSerie, caixa->txtSubSerie})
        EXPECT_TRUE(w->text().isEmpty()) << w->objectName().toStdString();
    EXPECT_EQ(caixa->txtCfop->text(), u"0000"_s);
    EXPECT_EQ(caixa->txtEspecie->text(), u"01"_s);
    EXPECT_EQ(caixa->cboSituacaoNota->currentIndex(), 0);
    EXPECT_TRUE(caixa->cboFornecedor->currentText().isEmpty());
    EXPECT_EQ(caixa->cboHistorico->currentText(), u"VENDA NFC-E"_s);
    EsperaOferta(*caixa);
    EXPECT_TRUE(caixa->cmdConcluirFiscal->isVisible());
    EXPECT_TRUE(caixa->cmdRegistrar->isEnabled());
}

TEST_P(Janelas, CaixaGravaEntradaAPrazoComParcelasEMostraListaESaldo)
{
    auto caixa = abre<frmLancamento>(u"frmLancamento"_s);
    EXPECT_FALSE(caixa->cmdRegistrar->isEnabled());

    PreencheCaixa(*caixa, &frmLancamento::cmdEntrada, u"VENDA A VISTA"_s, u"30"_s, u"100,00"_s);
    caixa->optAPrazo->setChecked(true);
    NoProximoModal<frmLancamentosParcelas>([](frmLancamentosParcelas* p) {
        p->txtNParcelas->setText(u"2"_s);
        for (const char* v : {"40,00", "60,00"}) {
            p->txtCodCredito->setText(u"D1"_s);
            p->txtDtaVencimentoParcela->setText(u"10/01/2099"_s);
            p->txtValorParcela->setText(QString::fromLatin1(v));
            p->cmdRegistrar->click();
        }
    });
    caixa->cmdRegistrar->click();
    const qint64 codigo = valor("SELECT MAX(codigo) FROM lancamentos").toLongLong();
    EXPECT_EQ(valor("SELECT codcdebito || '/' || codccredito || '/' || Tipo FROM lancamentos "
                    "WHERE codigo = ?",
                    {codigo})
                  .toString(),
              u"5/30/CLIE"_s);
    EXPECT_EQ(valor("SELECT COUNT(*) FROM LancamentosParcelas WHERE CodLancamento = ? AND "
                    "TipoLancamento = 'S'",
                    {codigo})
                  .toInt(),
              2);
    EXPECT_EQ(caixa->lvwLancamentos->topLevelItemCount(), 1);
    EXPECT_EQ(caixa->lblSaldoV->text(), u"100,00"_s);
    EXPECT_TRUE(caixa->lblMovimento->text().isEmpty());

    // The fields stay for the next entry, which needs an operation again.
    caixa->cmdRegistrar->click();
    EXPECT_EQ(mensagens.textos().last(),
              u"Selecione a operação do lançamento, se é Entrada ou Saída de dinheiro!"_s);
}

// The amount box takes a pasted amount only as it reads, refusing others with the entry's own
// message; what is stored is what it shows.
TEST_P(Janelas, CaixaValorColadoSoComoSeLe)
{
    auto caixa = abre<frmLancamento>(u"frmLancamento"_s);
    PreencheCaixa(*caixa, &frmLancamento::cmdEntrada, u"VENDA A VISTA"_s, u"30"_s, u"0,00"_s);
    const auto cola = [&](const QString& texto) {
        QApplication::clipboard()->setText(texto);
        QTest::keyClick(caixa->txtValor, Qt::Key_V, Qt::ControlModifier);
    };
    for (const QString& recusado : {u"1.000,00,5"_s, u"1000000000000000"_s, u"1,005"_s}) {
        cola(recusado);
        EXPECT_EQ(caixa->txtValor->text(), u"0,00"_s);
        EXPECT_EQ(mensagens.textos().last(), u"Por favor, informe o valor do lançamento."_s);
    }
    cola(u"1.000,5"_s);
    EXPECT_EQ(caixa->txtValor->text(), u"1.000,50"_s);
    caixa->cmdRegistrar->click();
    EXPECT_EQ(valor("SELECT valor FROM lancamentos WHERE codigo = (SELECT MAX(codigo) FROM "
                    "lancamentos)")
                  .toDouble(),
              1000.5)
        << mensagens.textos().join(u'/').toStdString();
}

TEST_P(Janelas, GeralDoBrevantVendeAoConsumidorComNotaNosLivrosLPEPessoaDoCadastro)
{
    PreparaBrevant();
    auto geral = abre<frmExtraCaixa>(u"frmExtraCaixa"_s);
    EXPECT_EQ(geral->windowTitle(), u"Varnel - Lançamentos"_s);
    EXPECT_EQ(geral->cboCliente->objectName(), u"cboCliente"_s);
    {
        // No local help page: the maker's page of videos.
        GravadorEnderecos gravador;
        const QString site = EnderecoSite;
        EnderecoSite = u"https://exemplo.com.br/"_s;
        geral->cmdManual->click();
        EnderecoSite = site;
        ASSERT_EQ(gravador.abertos().size(), 1);
        EXPECT_EQ(gravador.abertos().first().toString(), u"https://exemplo.com.br/videos2.asp"_s);
    }
    geral->txtData->setText(Hoje);
    // Enter moves on from a valid date only.
    geral->txtData->setFocus();
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QApplication::sendEvent(geral->txtData, &enter);
    EXPECT_NE(QApplication::focusWidget(), geral->txtData);
    geral->txtValor->setFocus();
    QApplication::sendEvent(geral->txtValor, &enter);
    EXPECT_EQ(QApplication::focusWidget(), geral->txtValor);
    PreencheVendaComNota(*geral);
    EXPECT_EQ(geral->cboCliente->currentText(), u"Consumidor"_s);
    EXPECT_EQ(geral->lblCLFN->text(), u"CLIE"_s);
    EXPECT_EQ(geral->cmdAdicionar->text(), u"&AVANÇAR >>"_s);
    geral->cmdAdicionar->click();
    const QString consumidor =
        valor("SELECT CdPessoa FROM CGePessoa WHERE DsPessoa = 'Consumidor'").toString();
    EXPECT_EQ(valor("SELECT CAST(LP AS INTEGER) || '|' || COALESCE(CAST(SS AS INTEGER), 0) || "
                    "'|' || Tipo || '|' || CodPessoa || '|' || codfilial FROM lancamentos")
                  .toString(),
              u"1|0|CLIE|"_s + consumidor + u"|0960012345"_s);
    const QString cdDoc = valor("SELECT CdDoc FROM CLFNotasFiscais WHERE LP = TRUE AND "
                                "Destinatario = ?",
                                {consumidor})
                              .toString();
    EXPECT_EQ(geral->lblCodLF->text(), cdDoc);
    EXPECT_EQ(geral->cboSituacaoNota->currentIndex(), 0); // the next entry as the first one
    // The note of this save is offered beside the save button, which never waits; typing a new
    // document withdraws the offer.
    EXPECT_TRUE(geral->Timer2->isActive());
    EsperaOferta(*geral);
    EXPECT_TRUE(geral->cmdConcluirFiscal->isVisible());
    EXPECT_TRUE(geral->cmdAdicionar->isEnabled());
    geral->txtNoDoc->setFocus();
    ProcessaEventos();
    EXPECT_FALSE(geral->cmdConcluirFiscal->isVisible());
    EXPECT_TRUE(geral->cmdAdicionar->isEnabled());
    // The next entry has no kind yet.
    EXPECT_TRUE(geral->lblCLFN->text().isEmpty());
    EXPECT_EQ(geral->lblDtaEntradaSaida->text(), u"Data de Entrada/Saída"_s);
    EXPECT_EQ(geral->cmdAdicionar->text(), u"&Registrar"_s);

    // A supplier handed back by the register; a save without a note forgets the last note.
    NoProximoModal<QDialog>([](QDialog* cadastro) {
        NovoCadastroPessoa = 1;
        OrigemCadastroPessoa = 7;
        cadastro->reject();
    });
    geral->cmdAdicionaClienteFornecedor->click();
    EXPECT_EQ(geral->cboFornecedor->currentText(), u"ACME"_s);
    EXPECT_EQ(geral->lblCLFN->text(), u"FORN"_s);
    geral->cboFornecedor->setEditText(QString());
    geral->txtNoDoc->clear();
    geral->txtCfop->setText(u"0000"_s);
    geral->txtValor->setText(u"5,00"_s);
    // On credit in one instalment; the next entry is paid at once again.
    geral->optAPrazo->setChecked(true);
    NoProximoModal<frmLancamentosParcelas>([](frmLancamentosParcelas* d) {
        d->txtNParcelas->setText(u"1"_s);
        d->txtCodCredito->setText(u"D7"_s);
        d->txtDtaVencimentoParcela->setText(u"10/01/2099"_s);
        d->txtValorParcela->setText(u"5,00"_s);
        d->cmdRegistrar->click();
    });
    geral->cmdAdicionar->click();
    EXPECT_EQ(valor("SELECT COUNT(*) FROM lancamentos WHERE LP = TRUE").toInt(), 2);
    EXPECT_EQ(valor("SELECT COUNT(*) FROM LancamentosParcelas WHERE CodLancamento = "
                    "(SELECT MAX(codigo) FROM lancamentos)")
                  .toInt(),
              1);
    EXPECT_EQ(geral->lblCodLF->text(), u"lblCodLF"_s);
    EXPECT_TRUE(geral->optAVista->isChecked());
    EXPECT_TRUE(geral->cmdAdicionar->styleSheet().isEmpty());
}

// With a branch registered after the head office (whose type sorts before "M" in the index the
// list could be read through), the establishments list the head office first, selected, then the
// branches by code; an entry saved without touching the list is the head office's.
TEST_P(Janelas, MatrizPrimeiraESelecionadaComFiliaisCadastradas)
{
    PreparaBrevant();
    for (const char* filial : {"0960099999", "0960054321"})
        ExecutaSQL(banco.db(),
                   u"INSERT INTO filiais (cnpj_matriz, cnpj_cgcte, tipo) VALUES "
                   "('12345678000190', ?, 'F')"_s,
                   {QString::fromLatin1(filial)});
    auto geral = abre<frmExtraCaixa>(u"frmExtraCaixa"_s);
    QStringList itens;
    for (int i = 0; i < geral->cboEstabelecimento->count(); ++i)
        itens << geral->cboEstabelecimento->itemText(i);
    EXPECT_EQ(itens, (QStringList{u"096/0012345 (matriz)"_s, u"096/0099999 (filial)"_s,
                                  u"096/0054321 (filial)"_s}));
    EXPECT_EQ(geral->cboEstabelecimento->currentIndex(), 0);
    geral->txtData->setText(Hoje);
    PreencheVendaComNota(*geral);
    geral->cmdAdicionar->click();
    EXPECT_EQ(valor("SELECT codfilial FROM lancamentos").toString(), u"0960012345"_s);
}

TEST_P(Janelas, ConcluirAParteFiscalAbreANotaDoLancamentoNaPrincipal)
{
    // The entry window opened from the registry in the main window, as the menu does; a mouse
    // click on the offer opens the invoice form modally on the note of the save.
    PreparaBrevant();
    QPointer<mdiPrincipal> principal = new mdiPrincipal;
    principal->resize(1366, 768);
    principal->show();
    auto* geral = qobject_cast<frmExtraCaixa*>(CriaJanela(u"frmExtraCaixa"_s));
    ASSERT_TRUE(geral);
    MostraJanela(geral, false);
    ProcessaEventos();
    geral->txtData->setText(Hoje);
    geral->txtDtaEntradaSaida->setText(Hoje);
    PreencheVendaComNota(*geral);
    const int altura = geral->minimumSizeHint().height();
    QTest::mouseClick(geral->cmdAdicionar, Qt::LeftButton);
    const QString lancamento = valor("SELECT MAX(codigo) FROM lancamentos").toString();
    const QString cdDoc = valor("SELECT CdDoc FROM CLFNotasFiscais WHERE LP = TRUE").toString();
    ASSERT_FALSE(cdDoc.isEmpty());
    // The note's stored CFOP is loaded first; the entry's replaces it.
    ExecutaSQL(banco.db(), u"UPDATE CLFNotasFiscais SET CfopSS_LP = '' WHERE CdDoc = ?"_s, {cdDoc});
    EsperaOferta(*geral);
    ASSERT_TRUE(geral->cmdConcluirFiscal->isVisible());
    EXPECT_EQ(geral->minimumSizeHint().height(), altura); // the offer does not grow the window
    QString aberta;
    QTimer::singleShot(0, [&aberta] {
        QWidget* nota = QApplication::activeModalWidget();
        if (!nota)
            return;
        for (const char* controle : {"txtCodigo", "txtCfop", "lblCodLan", "txtNumero"}) {
            QWidget* c = nota->findChild<QWidget*>(QString::fromLatin1(controle));
            aberta += (c ? c->property("text").toString() : u"?"_s) + u"|"_s;
        }
        aberta = nota->objectName() + u"|"_s + aberta;
        nota->close();
    });
    QTest::mouseClick(geral->cmdConcluirFiscal, Qt::LeftButton);
    ProcessaEventos();
    EXPECT_EQ(aberta, u"frmLanNF|"_s + cdDoc + u"|5102|"_s + lancamento + u"|123|"_s);
    EXPECT_FALSE(geral->cmdConcluirFiscal->isVisible());
    EXPECT_TRUE(geral->cmdAdicionar->isEnabled());
    delete principal.data();
    ProcessaEventos();
}

TEST_P(Janelas, JanelasCabemNaPrincipalDe1366Por768ComListasLegiveis)
{
    // Each work window opened from the registry in a main window of 1366 x 768 fits its area,
    // and its lists show several rows.
    struct Caso {
        Programa programa;
        QString janela;
    };
    const QList<Caso> casos = {{Programa::Tervano, u"frmExtraCaixa"_s},
                               {Programa::Brevant, u"frmExtraCaixa"_s},
                               {Programa::Brevant, u"frmAltLancamentosNew"_s},
                               {Programa::Tervano, u"frmAltLancamentosNew"_s},
                               {Programa::Brevant, u"frmLivroDiario"_s},
                               {Programa::Brevant, u"frmEdLocEmpresa"_s}};
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.janela.toStdString());
        DefineProgramaAtual(caso.programa);
        QPointer<mdiPrincipal> principal = new mdiPrincipal;
        principal->resize(1366, 768);
        principal->show();
        ProcessaEventos();
        QWidget* janela = CriaJanela(caso.janela);
        ASSERT_TRUE(janela);
        MostraJanela(janela, false);
        ProcessaEventos();
        auto* sub = qobject_cast<QMdiSubWindow*>(janela->parentWidget());
        ASSERT_TRUE(sub);
        const QRect area = sub->mdiArea()->viewport()->rect();
        // The test screen is narrower than the main window: the width is held to 1366.
        EXPECT_LE(sub->geometry().bottom(), area.bottom());
        EXPECT_LE(sub->width(), 1366);
        for (QTreeWidget* lista : janela->findChildren<QTreeWidget*>()) {
            if (!lista->isVisible())
                continue;
            const int linha = lista->fontMetrics().height() + 4;
            EXPECT_GE(lista->viewport()->height(), 4 * linha) << lista->objectName().toStdString();
            // The last column (the value, in the journal) ends inside the list.
            const QHeaderView* cabecalho = lista->header();
            const int ultima = cabecalho->logicalIndexAt(cabecalho->length() - 1);
            EXPECT_LE(cabecalho->sectionViewportPosition(ultima) + cabecalho->sectionSize(ultima),
                      lista->viewport()->width())
                << lista->objectName().toStdString();
        }
        // Boxes that must show their whole text: a long company name, a CNPJ with its mask.
        for (const auto& [nome, amostra] :
             {std::pair{"txtEmpresa_NomeEmpresa",
                        u"COMERCIO DE MATERIAIS DE CONSTRUCAO SANTA CATARINA LTDA"_s},
              std::pair{"txtCNPJ", u"00.000.000/0000-00"_s}}) {
            if (auto* caixa = janela->findChild<QLineEdit*>(QString::fromLatin1(nome))) {
                EXPECT_GE(caixa->width(), caixa->fontMetrics().horizontalAdvance(amostra) + 8)
                    << nome;
            }
        }
        delete principal.data();
        ProcessaEventos();
    }
}

TEST_P(Janelas, JanelaPropriaMaisAltaQueAAreaDaPrincipalUsaATela)
{
    // Brevant's menu opens the entry window modally, as a window of its own. On a main window
    // lower than the window wants, it takes its size hint up to the screen's free height, so
    // its list of entries keeps several rows.
    PreparaBrevant();
    QPointer<mdiPrincipal> principal = new mdiPrincipal;
    principal->setFixedSize(800, 560);
    principal->show();
    ProcessaEventos();
    QWidget* janela = CriaJanela(u"frmExtraCaixa"_s);
    ASSERT_TRUE(janela);
    int linhas = 0;
    QRect quadro, livre;
    QTimer::singleShot(50, janela, [&] {
        auto* lista = janela->findChild<QTreeWidget*>(u"lvwLancamentos"_s);
        linhas = lista->viewport()->height() / (lista->fontMetrics().height() + 4);
        quadro = janela->frameGeometry();
        livre = janela->screen()->availableGeometry();
        janela->close();
    });
    MostraJanela(janela, true);
    EXPECT_GE(linhas, 4);
    EXPECT_GE(quadro.top(), livre.top());
    EXPECT_LE(quadro.bottom(), livre.bottom());
    delete principal.data();
    ProcessaEventos();
}

TEST_P(Janelas, CaixaCfopPelaBuscaTituloRecusadoCanceladoMantemMasContamEConsumidor)
{
    DefineProgramaAtual(Programa::Orlumo);
    ExecutaSQL(banco.db(), u"DELETE FROM cfop WHERE codigo IN (5100, 5102, 1102)"_s);
    ExecutaSQL(banco.db(), u"INSERT INTO cfop (codigo, descricao, NUso) VALUES (5100, 'VENDAS "
                           "DE PRODUCAO', 0), (5102, 'Venda de mercadoria', 0), (1102, 'Compra "
                           "para revenda', 0)"_s);
    auto caixa = abre<frmLancamento>(u"frmLancamento"_s);
    caixa->txtCfop->setText(u"5102"_s);
    const auto escolhe = [](const QString& codigo) {
        NoProximoModal<frmBuscaGenerica>([codigo](frmBuscaGenerica* b) {
            if (codigo.isEmpty()) {
                b->cmdCancelar->click();
                return;
            }
            for (int i = 0; i < b->lvwBusca->topLevelItemCount(); ++i)
                if (b->lvwBusca->topLevelItem(i)->text(0) == codigo)
                    b->lvwBusca->setCurrentItem(b->lvwBusca->topLevelItem(i));
            b->Command1->click();
        });
    };
    const auto uso = [this](int codigo) {
        return valor("SELECT NUso FROM cfop WHERE codigo = ?", {codigo}).toInt();
    };
    escolhe(u"5100"_s); // a heading: not taken, the code kept counts
    caixa->imgCFOP->click();
    EXPECT_EQ(caixa->txtCfop->text(), u"5102"_s);
    EXPECT_EQ(uso(5102), -1);

    escolhe(u"1102"_s); // the Down arrow in the box opens the lookup
    QKeyEvent baixo(QEvent::KeyPress, Qt::Key_Down, Qt::NoModifier);
    QApplication::sendEvent(caixa->txtCfop, &baixo);
    EXPECT_EQ(caixa->txtCfop->text(), u"1102"_s);
    escolhe(QString());
    caixa->imgCFOP->click();
    EXPECT_EQ(caixa->txtCfop->text(), u"1102"_s);
    EXPECT_EQ(uso(1102), -2);
    EXPECT_EQ(uso(5100), 0);

    // A consumer document gives the cash entry the company's "Consumidor".
    caixa->cmdEntrada->click();
    caixa->txtEspecie->setText(u"65"_s);
    EXPECT_EQ(caixa->cboFornecedor->currentText(), u"Consumidor"_s);
}

// Cancelling the instalments cancels the entry: "Não" (to the button or to Escape) goes back to
// the dialog as it stood, "Sim" stops the save with nothing written and the form as typed, so the
// same entry is saved at once without retyping.
TEST_P(Janelas, CaixaComParcelasCanceladasNaoGravaOLancamento)
{
    auto caixa = abre<frmLancamento>(u"frmLancamento"_s);
    PreencheCaixa(*caixa, &frmLancamento::cmdSaida, u"ALUGUEL"_s, u"40"_s, u"10,00"_s);
    caixa->optAPrazo->setChecked(true);
    QStringList naoFechou;
    NoProximoModal<frmLancamentosParcelas>([&naoFechou, this](frmLancamentosParcelas* p) {
        p->txtCodCredito->setText(u"D1"_s);
        p->txtDtaVencimentoParcela->setText(u"10/01/2099"_s);
        p->txtValorParcela->setText(u"20,00"_s);
        p->cmdRegistrar->click(); // above the total: refused, nothing kept
        p->txtValorParcela->setText(u"4,00"_s);
        p->cmdRegistrar->click();
        mensagens.responde(RespostaMensagem::Nao);
        p->cmdCancelar->click();
        mensagens.responde(RespostaMensagem::Nao);
        QTest::keyClick(p, Qt::Key_Escape);
        if (p->isVisible() && p->lblNParcela->text() == u"2"_s && p->parcelas().size() == 1)
            naoFechou << u"aberto"_s;
        mensagens.responde(RespostaMensagem::Sim);
        p->cmdCancelar->click();
    });
    caixa->cmdRegistrar->click();
    EXPECT_EQ(naoFechou, QStringList{u"aberto"_s});
    EXPECT_EQ(mensagens.textos().count(u"Esse procedimento levará a exclusão destas parcelas. "
                                       "Deseja cancelar o lançamento?"_s),
              3);
    EXPECT_EQ(valor("SELECT COUNT(*) FROM lancamentos").toInt(), 0);
    EXPECT_EQ(valor("SELECT COUNT(*) FROM LancamentosParcelas").toInt(), 0);
    EXPECT_EQ(caixa->txtValor->text(), u"10,00"_s);
    EXPECT_EQ(caixa->lblMovimento->text(), u"SA"_s);
    EXPECT_TRUE(caixa->optAPrazo->isChecked());
    EXPECT_EQ(caixa->focusWidget(), caixa->optAPrazo);

    caixa->optAVista->setChecked(true);
    caixa->cmdRegistrar->click();
    EXPECT_EQ(valor("SELECT codcdebito || '/' || codccredito FROM lancamentos").toString(),
              u"40/5"_s);
    EXPECT_EQ(valor("SELECT COUNT(*) FROM LancamentosParcelas").toInt(), 0);
}

// A cash exit that leaves the balance negative shows both warnings whole inside the window's
// width (inside the main window it does not widen as the warnings show).
TEST_P(Janelas, CaixaNegativoMostraOsAvisosInteiros)
{
    auto caixa = abre<frmLancamento>(u"frmLancamento"_s);
    const int largura = caixa->width();
    PreencheCaixa(*caixa, &frmLancamento::cmdSaida, u"COMPRA DE SACOLAS E ETIQUETAS"_s, u"40"_s,
                  u"187,90"_s);
    caixa->cmdRegistrar->click();
    EXPECT_EQ(caixa->lblSaldoV->text(), u"-187,90"_s);
    ProcessaEventos();
    for (QLabel* aviso : {caixa->lblAvisoSaldo, caixa->lblAvisoSaldo1}) {
        ASSERT_TRUE(aviso->isVisible()) << aviso->objectName().toStdString();
        const QRect naJanela(aviso->mapTo(caixa.get(), QPoint()), aviso->size());
        EXPECT_GE(aviso->width(), aviso->sizeHint().width()) << aviso->objectName().toStdString();
        EXPECT_LE(naJanela.right(), largura) << aviso->objectName().toStdString();
    }
}

// One credit title per entry: Tervano asks an identifier for every instalment, Brevant and Orlumo
// keep the first one's, locked; a failed sum check starts again with the title's kind kept.
TEST_P(Janelas, ParcelasIdentificadorPorProgramaESomaQueNaoConfere)
{
    const QString soma = u"A soma das parcelas não corresponde ao valor total da nota, faça "
                         "novamente o parcelamento!"_s;
    for (const Programa programa : {Programa::Tervano, Programa::Brevant, Programa::Orlumo}) {
        SCOPED_TRACE(NomePrograma(programa).toStdString());
        DefineProgramaAtual(programa);
        const bool tervano = programa == Programa::Tervano;
        auto p = abre<frmLancamentosParcelas>(u"frmLancamentosParcelas"_s);
        p->lblValorTotal->setText(u"100,00"_s);
        p->lblTipoLancamento->setText(u"S"_s);
        const auto faixa = [&p](const QString& nome) {
            const auto* l = p->findChild<QLabel*>(nome);
            return l && l->text() == u"Parcelamento"_s;
        };
        EXPECT_EQ(faixa(u"lblTitulo"_s), !tervano);
        EXPECT_EQ(faixa(u"lblRodape"_s), !tervano);
        const auto registra = [&p](const char* valorParcela) {
            p->txtDtaVencimentoParcela->setText(u"10/01/2099"_s);
            p->txtValorParcela->setText(QString::fromLatin1(valorParcela));
            p->cmdRegistrar->click();
        };
        p->cboIndicadorCredito->setCurrentIndex(2);
        p->txtCodCredito->setText(u"P-1"_s);
        registra("40,00");
        EXPECT_EQ(p->txtCodCredito->text(), tervano ? QString() : u"P-1"_s);
        EXPECT_EQ(p->txtCodCredito->isEnabled(), tervano);
        if (tervano)
            p->txtCodCredito->setText(u"P-2"_s);
        registra("50,00");
        EXPECT_EQ(mensagens.textos().last(), soma);
        EXPECT_EQ(p->cboIndicadorCredito->currentText(), u"02 - Promissória"_s);
        EXPECT_EQ(p->txtNParcela->text(), u"1"_s);
        EXPECT_TRUE(p->txtCodCredito->isEnabled());
        EXPECT_TRUE(p->txtNParcelas->isEnabled());

        registra("40,00");
        if (tervano)
            p->txtCodCredito->setText(u"P-2"_s);
        registra("60,00");
        ASSERT_EQ(p->parcelas().size(), 2);
        EXPECT_EQ(p->parcelas()[1].codCredito, tervano ? u"P-2"_s : u"P-1"_s);
        EXPECT_EQ(p->parcelas()[0].indicadorCredito, u"02"_s);
        EXPECT_EQ(p->parcelas()[1].indicadorCredito, u"02"_s);
        EXPECT_EQ(p->result(), QDialog::Accepted);
    }
}

TEST_P(Janelas, ListaAchaAlteraEExcluiPeloDialogo)
{
    for (int i = 0; i < 2; ++i)
        ExecutaSQL(banco.db(),
                   u"INSERT INTO lancamentos (codempresa, lancamento, dateEntrada, codcdebito, "
                   "codccredito, valor, SS, cfop, historico, Tipo, SituacaoNota) VALUES (?, ?, ?, "
                   "5, 30, 10, TRUE, '0000', 'H', '', '00')"_s,
                   {CodEmpresaAtual, QDate::currentDate(), QDate::currentDate()});
    auto lista = abre<frmAltLancamentosNew>(u"frmAltLancamentosNew"_s);
    ASSERT_EQ(lista->lvwLista->topLevelItemCount(), 2);
    lista->lvwLista->setCurrentItem(lista->lvwLista->topLevelItem(0));

    NoProximoModal<frmAltLancamentos1>([](frmAltLancamentos1* d) {
        d->cboHistorico->setEditText(u"CORRIGIDO"_s);
        d->txtValor->setText(u"12,34"_s);
        d->cmdSalvar->click();
    });
    lista->cmdAlterar->click();
    EXPECT_EQ(valor("SELECT COUNT(*) FROM lancamentos WHERE historico = 'CORRIGIDO' AND "
                    "valor = 12.34")
                  .toInt(),
              1);
    ASSERT_EQ(lista->lvwLista->topLevelItemCount(), 2);

    lista->lvwLista->setCurrentItem(lista->lvwLista->topLevelItem(0));
    mensagens.responde(RespostaMensagem::Sim);
    lista->cmdExcluir->click();
    EXPECT_EQ(valor("SELECT COUNT(*) FROM lancamentos").toInt(), 1);
    EXPECT_EQ(lista->lvwLista->topLevelItemCount(), 1);

    lista->txtDtaInicial->setText(u"31/02/2024"_s);
    lista->cmdLocalizar->click();
    EXPECT_EQ(mensagens.textos().last(),
              u"É preciso preencher a data inicial e final para o intervalo."_s);
}

// An entry whose NF-e is changed to cancelled in the edit dialog asks for the note's access key
// as the entry windows do: refused without a whole key, then the entry and its note cancelled
// with the key kept.
TEST_P(Janelas, AlteracaoParaCanceladaPedeAChaveDaNFe)
{
    ExecutaSQL(banco.db(),
               u"INSERT INTO lancamentos (codigo, codempresa, lancamento, dateSaida, codcdebito, "
               "codccredito, valor, SS, cfop, historico, Tipo, SituacaoNota, no_doc, serie) VALUES "
               "(9001, ?, ?, ?, 5, 30, 187.9, TRUE, '5102', 'VENDA', 'CLIE', '00', '1105', '1')"_s,
               {CodEmpresaAtual, QDate::currentDate(), QDate::currentDate()});
    ExecutaSQL(banco.db(),
               u"INSERT INTO CLFNotasFiscais (CdDoc, CodEmpresa, CodNotaSS_LP, NrDoc, Serie, "
               "EspecieDoc, IndicadorES, SituacaoNota, SituacaoNotaICMS_IPI, CfopSS_LP, SS, LP) "
               "VALUES (7001, ?, 9001, '1105', '1', '55', 'S', 'Ativa', '00', '5102', TRUE, "
               "FALSE)"_s,
               {CodEmpresaAtual});
    // A key of model 55 with its check digit.
    QString chave = u"4224031122233300018155001000001105100000001"_s;
    for (int d = 0; d < 10; ++d)
        if (ChaveAcessoValida(chave + QString::number(d))) {
            chave += QString::number(d);
            break;
        }
    auto lista = abre<frmAltLancamentosNew>(u"frmAltLancamentosNew"_s);
    ASSERT_EQ(lista->lvwLista->topLevelItemCount(), 1);
    lista->lvwLista->setCurrentItem(lista->lvwLista->topLevelItem(0));
    bool pediu = false, pedeComNota = false;
    NoProximoModal<frmAltLancamentos1>([&](frmAltLancamentos1* d) {
        pedeComNota = !d->txtChaveAcesso->isVisibleTo(d);
        d->cboSituacaoNota->setCurrentIndex(1);
        pediu = d->txtChaveAcesso->isVisibleTo(d);
        d->txtChaveAcesso->setText(chave.left(43));
        d->cmdSalvar->click();
        EXPECT_EQ(mensagens.textos().value(0),
                  u"Informe a chave de acesso da NF-e cancelada: os 44 dígitos da nota, com o "
                  u"dígito verificador."_s);
        EXPECT_EQ(valor("SELECT SituacaoNota FROM lancamentos WHERE codigo = 9001").toString(),
                  u"00"_s);
        d->txtChaveAcesso->setText(chave);
        d->cmdSalvar->click();
    });
    // The save then opens the note in the invoice form, closed here.
    AtendeModais fechaNota([](QWidget* w) {
        if (!qobject_cast<frmAltLancamentos1*>(w))
            w->close();
    });
    lista->cmdAlterar->click();
    EXPECT_TRUE(pedeComNota) << "a regular note asks no key";
    EXPECT_TRUE(pediu);
    EXPECT_EQ(valor("SELECT SituacaoNota FROM lancamentos WHERE codigo = 9001").toString(),
              u"02"_s);
    EXPECT_EQ(valor("SELECT NrXML || '|' || SituacaoNotaICMS_IPI FROM CLFNotasFiscais WHERE "
                    "CdDoc = 7001")
                  .toString(),
              chave + u"|02"_s);
}

// "Alterar/Excluir" of an entry window opens the search on the year of the date typed there,
// in the three programs; opened on its own it takes the year being worked (that of the newest
// entry); a search that finds nothing names the interval it searched.
TEST_P(Janelas, AlterarExcluirBuscaNoAnoDaJanela)
{
    const auto aberta = [] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* l = qobject_cast<frmAltLancamentosNew*>(w); l && l->isVisible())
                return l;
        return static_cast<frmAltLancamentosNew*>(nullptr);
    };
    for (const Programa programa : {Programa::Tervano, Programa::Brevant, Programa::Orlumo}) {
        SCOPED_TRACE(static_cast<int>(programa));
        DefineProgramaAtual(programa);
        const bool tervano = programa == Programa::Tervano;
        ExecutaSQL(banco.db(), u"DELETE FROM lancamentos"_s);
        ExecutaSQL(banco.db(),
                   u"INSERT INTO lancamentos (codempresa, lancamento, dateEntrada, codcdebito, "
                   "codccredito, valor, SS, LP, cfop, historico, Tipo, SituacaoNota) VALUES (?, "
                   "?, ?, 5, 30, 10, ?, ?, '0000', 'H', '', '00')"_s,
                   {CodEmpresaAtual, QDate(2025, 3, 10), QDate(2025, 3, 10), tervano, !tervano});

        auto geral = abre<frmExtraCaixa>(u"frmExtraCaixa"_s);
        geral->txtData->setText(u"15/04/2025"_s);
        geral->cmdAltLancamentos->click();
        ProcessaEventos();
        QPointer<frmAltLancamentosNew> lista = aberta();
        ASSERT_TRUE(lista);
        EXPECT_EQ(lista->txtDtaInicial->text(), u"01/01/2025"_s);
        EXPECT_EQ(lista->txtDtaFinal->text(), u"31/12/2025"_s);
        EXPECT_EQ(lista->lvwLista->topLevelItemCount(), 1);

        const qsizetype antes = mensagens.textos().size();
        lista->txtDtaInicial->setText(u"01/01/2024"_s);
        lista->txtDtaFinal->setText(u"31/12/2024"_s);
        lista->cmdLocalizar->click();
        EXPECT_EQ(mensagens.textos().mid(antes),
                  QStringList{u"Não foram localizados lançamentos na busca informada!\r\r"
                              "Intervalo pesquisado: 01/01/2024 a 31/12/2024."_s});
        lista->close();
        geral.reset();
        ProcessaEventos();

        auto propria = abre<frmAltLancamentosNew>(u"frmAltLancamentosNew"_s);
        EXPECT_EQ(propria->txtDtaInicial->text(), u"01/01/2025"_s) << "the year being worked";
        EXPECT_EQ(propria->lvwLista->topLevelItemCount(), 1);
    }
}

TEST_P(Janelas, SaldosIniciaisSoGravamSomandoZero)
{
    auto saldos = abre<frmSaldosInciais>(u"frmSaldosInciais"_s);
    saldos->txtData->setText(u"01/01/2024"_s);
    const auto linha = [&](const char* codigo, const char* conta, const char* v) {
        saldos->txtConta->setText(QString::fromLatin1(codigo));
        saldos->lblCodConta->setText(QString::fromLatin1(conta));
        saldos->txtValor->setText(QString::fromLatin1(v));
        saldos->cmdAdicionar->click();
    };
    linha("1.1.1.1.1", "5", "1.000,00");
    linha("3.1.1.1.1", "30", "-999,99");
    EXPECT_EQ(saldos->txtSaldo->text(), u"0,01"_s);
    saldos->cmdSalvar->click();
    EXPECT_TRUE(mensagens.textos().last().startsWith(u"Revise os registros efetuados."_s));
    EXPECT_EQ(valor("SELECT COUNT(*) FROM lancamentos").toInt(), 0);

    saldos->lvwLancamentos->setCurrentItem(saldos->lvwLancamentos->topLevelItem(1));
    saldos->cmdRemover->click();
    linha("3.1.1.1.1", "30", "-1.000,00");
    saldos->cmdSalvar->click();
    EXPECT_EQ(valor("SELECT COUNT(*) FROM lancamentos WHERE (codccredito = 445 OR codcdebito = "
                    "445) AND valor = 1000 AND historico = 'Saldo da conta'")
                  .toInt(),
              2);
}

// With 2024 closed the window's save refuses balances dated in it, with the entries' message.
TEST_P(Janelas, SaldosIniciaisNumAnoEncerradoNaoSaoGravados)
{
    ExecutaSQL(banco.db(),
               u"INSERT INTO encerramentos (codempresa, periodo, data, acpv, ecr) VALUES (?, ?, ?, "
               "TRUE, TRUE)"_s,
               {CodEmpresaAtual, QDate(2024, 12, 31), QDate(2025, 1, 10)});
    auto saldos = abre<frmSaldosInciais>(u"frmSaldosInciais"_s);
    saldos->txtData->setText(u"01/01/2024"_s);
    for (const auto& [codigo, conta, v] :
         {std::tuple{"1.1.1.1.1", "5", "1.000,00"}, std::tuple{"3.1.1.1.1", "30", "-1.000,00"}}) {
        saldos->txtConta->setText(QString::fromLatin1(codigo));
        saldos->lblCodConta->setText(QString::fromLatin1(conta));
        saldos->txtValor->setText(QString::fromLatin1(v));
        saldos->cmdAdicionar->click();
    }
    ASSERT_EQ(saldos->lvwLancamentos->topLevelItemCount(), 2);
    saldos->cmdSalvar->click();
    EXPECT_EQ(mensagens.textos().last(),
              u"Você não pode fazer lançamentos em um período já encerrado.\r"_s);
    EXPECT_EQ(valor("SELECT COUNT(*) FROM lancamentos").toInt(), 0);
}

TEST_P(Janelas, ReaberturaPedeDataValidaEReabreOAno)
{
    ExecutaSQL(banco.db(),
               u"INSERT INTO encerramentos (codempresa, periodo, acpv, ecr) VALUES (?, ?, TRUE, "
               "TRUE)"_s,
               {CodEmpresaAtual, QDate(2023, 12, 31)});
    auto janela = abre<frmReabrirExercicios>(u"frmReabrirExercicios"_s);
    ASSERT_EQ(janela->cboEncerramentos->count(), 1);
    janela->cboEncerramentos->setEditText(u"xx"_s);
    janela->cmdAbrir->click();
    EXPECT_EQ(mensagens.textos().last(), u"Escolha um encerramento"_s);
    janela->cboEncerramentos->setCurrentIndex(0);
    janela->cmdAbrir->click();
    EXPECT_EQ(mensagens.textos().last(), u"Exercício reaberto com sucesso"_s);
    EXPECT_EQ(valor("SELECT COUNT(*) FROM encerramentos").toInt(), 0);
}

// Tervano's entry search refuses dates that hold a closed year's closing date (its result
// accounts closed), even when the period filter is not ticked; a period inside that year that
// does not reach its closing date lists Tervano's entries only.
TEST_P(Janelas, BuscaDoTervanoRecusaDatasComEncerramento)
{
    ExecutaSQL(banco.db(),
               u"INSERT INTO encerramentos (codempresa, periodo, acpv, ecr) VALUES (?, ?, TRUE, "
               "TRUE)"_s,
               {CodEmpresaAtual, QDate(2023, 12, 31)});
    for (const auto& [data, ss] :
         {std::pair{QDate(2023, 3, 10), true}, std::pair{QDate(2023, 12, 15), true},
          std::pair{QDate(2023, 3, 11), false}})
        ExecutaSQL(banco.db(),
                   u"INSERT INTO lancamentos (codempresa, lancamento, dateEntrada, codcdebito, "
                   "codccredito, valor, SS, LP, cfop, historico, Tipo, SituacaoNota) VALUES (?, "
                   "?, ?, 5, 30, 10, ?, ?, '0000', 'H', '', '00')"_s,
                   {CodEmpresaAtual, data, data, ss, !ss});
    auto lista = abre<frmAltLancamentosNew>(u"frmAltLancamentosNew"_s);
    const QString recusa = u"Você não pode alterar ou excluir registros de períodos encerrados."_s;

    lista->txtDtaInicial->setText(u"01/12/2023"_s);
    lista->txtDtaFinal->setText(u"31/01/2024"_s);
    lista->chkIntervalo->setChecked(false);
    const qsizetype antes = mensagens.textos().size();
    lista->cmdLocalizar->click();
    EXPECT_EQ(mensagens.textos().mid(antes), QStringList{recusa});
    EXPECT_EQ(lista->lvwLista->topLevelItemCount(), 0);

    lista->txtDtaInicial->setText(u"01/01/2023"_s);
    lista->txtDtaFinal->setText(u"30/11/2023"_s);
    lista->chkIntervalo->setChecked(true);
    lista->cmdLocalizar->click();
    ASSERT_EQ(lista->lvwLista->topLevelItemCount(), 1) << "Brevant's entry is not listed";
    EXPECT_EQ(lista->lvwLista->topLevelItem(0)->text(0), u"10/03/2023"_s);
    EXPECT_EQ(mensagens.textos().size(), antes + 1);
}

// "Código Reduzido >>" under the general entry's list opens the template panel.
TEST_P(Janelas, CodigoReduzidoAbreOPainelDeModelos)
{
    PreparaBrevant();
    auto geral = abre<frmExtraCaixa>(u"frmExtraCaixa"_s);
    auto* painel = geral->findChild<QWidget*>(u"Frame1"_s);
    ASSERT_TRUE(painel);
    ASSERT_FALSE(painel->isVisible()) << "no template yet: the panel starts closed";
    geral->cmdAbreListaParamInferior->click();
    EXPECT_TRUE(painel->isVisible());
}

// A document number another entry of the program's books already carries is named after the
// save; one only Tervano's books use is not; the same note of the same supplier twice is refused.
TEST_P(Janelas, NumeroDeDocumentoRepetidoAvisaDepoisDeGravar)
{
    PreparaBrevant();
    for (const auto& [documento, ss] : {std::pair{u"4521"_s, false}, std::pair{u"4522"_s, true}})
        ExecutaSQL(banco.db(),
                   u"INSERT INTO lancamentos (codempresa, lancamento, codcdebito, codccredito, "
                   "valor, SS, LP, no_doc, cfop, historico) VALUES (?, ?, 40, 5, 10, ?, ?, ?, "
                   "'1102', 'H')"_s,
                   {CodEmpresaAtual, QDate::currentDate(), ss, !ss, documento});
    auto geral = abre<frmExtraCaixa>(u"frmExtraCaixa"_s);
    const QStringList repetido{u"Existe lançamento em duplicidade sob o Nº Doc. Fiscal: 4521"_s};
    const QStringList mesmaNota{u"O lançamento não foi gravado.\nEsta nota já foi cadastrada, por "
                                "favor escolha outra nota!"_s};
    for (const auto& [documento, esperados] :
         {std::pair{u"4521"_s, repetido}, std::pair{u"4522"_s, QStringList()},
          std::pair{u"4521"_s, mesmaNota}}) {
        SCOPED_TRACE(documento.toStdString());
        NoProximoModal<QDialog>([](QDialog* cadastro) {
            NovoCadastroPessoa = 1;
            OrigemCadastroPessoa = 7;
            cadastro->reject();
        });
        geral->cmdAdicionaClienteFornecedor->click();
        geral->txtData->setText(Hoje);
        geral->txtDtaEntradaSaida->setText(Hoje);
        geral->cboHistorico->setEditText(u"COMPRA"_s);
        geral->lblCodContaD->setText(u"40"_s);
        geral->lblCodContaC->setText(u"5"_s);
        geral->txtValor->setText(u"25,00"_s);
        geral->txtNoDoc->setText(documento);
        geral->txtCfop->setText(u"1102"_s);
        geral->txtEspecie->setText(u"01"_s);
        const qsizetype antes = mensagens.textos().size();
        geral->cmdAdicionar->click();
        EXPECT_EQ(mensagens.textos().mid(antes), esperados);
    }
    EXPECT_EQ(valor("SELECT COUNT(*) FROM lancamentos WHERE LP = TRUE").toInt(), 3);
}

} // namespace

TEST_P(Janelas, GeralDeslizaASetaAteORepousoComAEscolhaDoPagamentoAoLado)
{
    DefineProgramaAtual(Programa::Brevant);
    auto geral = abre<frmExtraCaixa>(u"frmExtraCaixa"_s);
    QWidget* seta = geral->imgSeta;
    QWidget* parcelamento = geral->fraParcelamento;
    EXPECT_FALSE(seta->isVisible());
    EXPECT_FALSE(parcelamento->isVisible());

    geral->cboCliente->setEditText(u"ACME"_s);
    EXPECT_EQ(seta->x(), 464);
    const int repouso = geral->screen()->geometry().width() == 1600 ? 350 : 264;
    QDeadlineTimer limite(5000);
    while (seta->x() > repouso && !limite.hasExpired())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    ProcessaEventos();
    EXPECT_EQ(seta->x(), repouso);
    EXPECT_TRUE(seta->isVisible());
    EXPECT_TRUE(parcelamento->isVisible());
    EXPECT_EQ(parcelamento->x(), repouso + 50);

    // The progress shows the guide lines; the end of the offer hides them and puts arrow and
    // frame back.
    geral->Timer2->setInterval(0);
    geral->Timer2->start();
    ProcessaEventos();
    for (QFrame* linha : geral->lne)
        EXPECT_TRUE(linha->isVisible()) << linha->objectName().toStdString();
    geral->timSomeBotoes->setInterval(0);
    geral->timSomeBotoes->start();
    ProcessaEventos();
    for (QFrame* linha : geral->lne)
        EXPECT_FALSE(linha->isVisible()) << linha->objectName().toStdString();
    EXPECT_FALSE(geral->Timer3->isActive());
    EXPECT_EQ(seta->x(), 464);
    EXPECT_EQ(parcelamento->x(), 504);

    // Emptying the box withdraws both; the kind of person stays.
    geral->Timer3->start();
    ProcessaEventos();
    geral->cboCliente->setEditText(QString());
    EXPECT_FALSE(seta->isVisible());
    EXPECT_FALSE(parcelamento->isVisible());
    EXPECT_FALSE(geral->Timer3->isActive());
    EXPECT_EQ(geral->lblCLFN->text(), u"CLIE"_s);
}

TEST_P(Janelas, GeralDoTervanoTemQuartaLinhaEHistoricoQueRetiraAOferta)
{
    auto geral = abre<frmExtraCaixa>(u"frmExtraCaixa"_s);
    geral->cboCliente->setEditText(u"ACME"_s);
    geral->Timer2->setInterval(0);
    geral->Timer2->start();
    ProcessaEventos();
    ASSERT_EQ(geral->lne.size(), 4);
    for (QFrame* linha : geral->lne)
        EXPECT_TRUE(linha->isVisible()) << linha->objectName().toStdString();

    // Entering the history box withdraws the progress like the document number.
    geral->cboHistorico->lineEdit()->setFocus();
    ProcessaEventos();
    EXPECT_FALSE(geral->Timer2->isActive());
    for (QFrame* linha : geral->lne)
        EXPECT_FALSE(linha->isVisible()) << linha->objectName().toStdString();

    // The end of the offer leaves the arrow sliding where it is.
    const int x = geral->imgSeta->x();
    geral->timSomeBotoes->setInterval(0);
    geral->timSomeBotoes->start();
    ProcessaEventos();
    EXPECT_TRUE(geral->Timer3->isActive());
    EXPECT_LE(geral->imgSeta->x(), x);
}

// The history is what the user typed: two entries in a row with a supplier chosen, and one of
// them opened and saved again in "Alteração de lançamento", store it as typed, the supplier apart,
// and the lists show the supplier's name once beside it.
// The progress after a save ends with its bar full, whatever the offer's timer does: with a note
// it waits for the offer, without one it goes at once and the save button stays enabled.
TEST_P(Janelas, ProgressoTerminaComABarraCheia)
{
    auto geral = abre<frmExtraCaixa>(u"frmExtraCaixa"_s);
    geral->Timer1->setInterval(3600000);
    geral->Timer2->setInterval(1);
    for (const qint32 nota : {7, 0}) {
        SCOPED_TRACE(nota);
        geral->CodLF = nota;
        geral->ContadorProgresso = 0;
        geral->Timer2->start();
        geral->Timer1->start();
        ASSERT_TRUE(QTest::qWaitFor([&] { return !geral->Timer2->isActive(); }, 5000));
        EXPECT_EQ(geral->prbProgresso->isVisible(), nota != 0);
        EXPECT_EQ(geral->Timer1->isActive(), nota != 0) << "the offer's check waits for a note";
        EXPECT_TRUE(geral->cmdAdicionar->isEnabled());
    }
}

TEST_P(Janelas, HistoricoComFornecedorFicaComoDigitadoAoGravarEAlterar)
{
    PreparaBrevant();
    auto geral = abre<frmExtraCaixa>(u"frmExtraCaixa"_s);
    for (int vez = 0; vez < 2; ++vez) {
        SCOPED_TRACE(vez);
        NoProximoModal<QDialog>([](QDialog* cadastro) {
            NovoCadastroPessoa = 1;
            OrigemCadastroPessoa = 7;
            cadastro->reject();
        });
        geral->cmdAdicionaClienteFornecedor->click();
        ASSERT_EQ(geral->cboFornecedor->currentText(), u"ACME"_s);
        geral->txtData->setText(Hoje);
        geral->txtDtaEntradaSaida->setText(Hoje);
        if (vez == 0)
            geral->cboHistorico->setEditText(u"COMPRA DE MATERIAL"_s);
        // The second entry keeps the history the first left in its box.
        EXPECT_EQ(geral->cboHistorico->currentText(), u"COMPRA DE MATERIAL"_s);
        geral->lblCodContaD->setText(u"40"_s);
        geral->lblCodContaC->setText(u"5"_s);
        geral->txtValor->setText(u"25,00"_s);
        geral->txtNoDoc->setText(QString::number(4521 + vez));
        geral->txtCfop->setText(u"1102"_s);
        geral->txtEspecie->setText(u"01"_s);
        geral->cmdAdicionar->click();
        EXPECT_EQ(mensagens.textos(), QStringList());
    }
    const auto gravados = [this] {
        QStringList linhas;
        QSqlQuery q = ExecutaSQL(banco.db(), u"SELECT historico, fornecedor FROM lancamentos "
                                             "ORDER BY codigo"_s);
        while (q.next())
            linhas << q.value(0).toString() + u'|' + q.value(1).toString();
        return linhas;
    };
    const QStringList esperados{u"COMPRA DE MATERIAL|ACME"_s, u"COMPRA DE MATERIAL|ACME"_s};
    EXPECT_EQ(gravados(), esperados);
    ASSERT_EQ(geral->lvwLancamentos->topLevelItemCount(), 2);
    for (int i = 0; i < 2; ++i)
        EXPECT_EQ(geral->lvwLancamentos->topLevelItem(i)->text(1).simplified(),
                  u"COMPRA DE MATERIAL ACME"_s);
    geral.reset();

    auto lista = abre<frmAltLancamentosNew>(u"frmAltLancamentosNew"_s);
    ASSERT_EQ(lista->lvwLista->topLevelItemCount(), 2);
    lista->lvwLista->setCurrentItem(lista->lvwLista->topLevelItem(0));
    QString historicoNaAlteracao, fornecedorNaAlteracao;
    NoProximoModal<frmAltLancamentos1>([&](frmAltLancamentos1* d) {
        historicoNaAlteracao = d->cboHistorico->currentText();
        fornecedorNaAlteracao = d->cboFornecedor->currentText();
        // Saving an entry with its note opens the note; closed as it stands.
        NoProximoModal<QDialog>([](QDialog* nota) { nota->reject(); });
        d->cmdSalvar->click();
    });
    lista->cmdAlterar->click();
    EXPECT_EQ(historicoNaAlteracao, u"COMPRA DE MATERIAL"_s);
    EXPECT_EQ(fornecedorNaAlteracao, u"ACME"_s);
    EXPECT_EQ(gravados(), esperados);
    for (int i = 0; i < lista->lvwLista->topLevelItemCount(); ++i)
        EXPECT_EQ(lista->lvwLista->topLevelItem(i)->text(3).simplified(), u"COMPRA DE MATERIAL"_s);
}

INSTANTIATE_TEST_SUITE_P(Motores, Janelas, ::testing::ValuesIn(MotoresDeTeste()),
                         [](const auto& i) { return NomeMotor(i.param).toStdString(); });
