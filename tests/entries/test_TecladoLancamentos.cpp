#include "ApoioLancamentos.h"
#include "company/assistente/AssistenteNovaEmpresa.h"
#include "company/assistente/PaginaAssistente.h"
#include "core/interface/RegistroJanelas.h"
#include "core/programa/Programa.h"
#include "entries/nucleo/Modelos.h"
#include "programs/principal/JanelasDoSistema.h"
#include "tests/apoio/FormularioTeste.h"
#include "tests/apoio/JanelaModal.h"
#include "tests/apoio/Teclado.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDate>
#include <QEvent>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QMap>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>
#include <functional>
#include <memory>
#include <tuple>

using namespace Qt::StringLiterals;
using namespace teclado;

namespace {

// The modal window a lookup stands over (the register that opened it; a lookup has no parent),
// null without one.
QWidget* ModalSobABusca(QWidget* busca)
{
    for (QWidget* janela : QApplication::topLevelWidgets())
        if (janela != busca && janela->isVisible() && janela->isModal())
            return janela;
    return nullptr;
}

// The entry windows typed by keys only, on each engine: the windows come from the program's
// registry and every key goes to the control that has the focus.
class TecladoLancamentos : public FormularioTeste, public ::testing::WithParamInterface<Motor> {
protected:
    TecladoLancamentos() : FormularioTeste(GetParam()) {}

    void SetUp() override
    {
        DefineProgramaAtual(Programa::Tervano);
        PreparaEmpresaEContas(banco.db());
        RegistraJanelasDoSistema();
    }
    void TearDown() override { janela.reset(); }

    void abre(const QString& nome)
    {
        janela = AbreAtiva(nome);
        ASSERT_TRUE(janela) << nome.toStdString();
    }
    template <class T = QLineEdit> T* campo(const char* nome) const
    {
        return Filho<T>(janela.get(), QString::fromLatin1(nome));
    }
    // Opens the account picker with the key and takes the account of that code by typing it.
    static void EscolheNoPlano(Qt::Key tecla, const QString& codigo)
    {
        NoModal([codigo](QWidget*) {
            Digita(codigo);
            Tecla(Qt::Key_Return);
        });
        Tecla(tecla);
    }
    QVariant valor(const char* sql, const QVariantList& v = {})
    {
        return ValorSQL(banco.db(), QString::fromUtf8(sql), v);
    }

    static QString DigitosDeHoje() { return QDate::currentDate().toString(u"ddMMyyyy"_s); }
    static QString Hoje() { return QDate::currentDate().toString(u"dd/MM/yyyy"_s); }

    std::unique_ptr<QWidget> janela;
};

TEST_P(TecladoLancamentos, EntradaDeCaixaDigitadaDaDataAoRegistrar)
{
    ExecutaSQL(banco.db(), u"INSERT INTO historico (codigo, descricao, identificacao) "
                           "VALUES (901, 'VENDA DE MERCADORIAS', 'VM1')"_s);
    abre(u"frmLancamento"_s);
    ASSERT_EQ(NomeFoco(), u"cmdEntrada"_s);
    Tecla(Qt::Key_Return);
    ASSERT_EQ(NomeFoco(), u"txtData"_s);

    // A whole date stays in its box, with its copy in the entry date; Tab moves on.
    Digita(DigitosDeHoje());
    EXPECT_EQ(campo("txtData")->text(), Hoje());
    EXPECT_EQ(NomeFoco(), u"txtData"_s);
    Tecla(Qt::Key_Tab);
    EXPECT_EQ(NomeFoco(), u"txtDtaEntradaSaida"_s);
    EXPECT_EQ(campo("txtDtaEntradaSaida")->text(), Hoje());

    // The history code is looked up on Enter.
    TabAte(u"cboHistorico"_s);
    Digita(u"vm1"_s);
    Tecla(Qt::Key_Return);
    EXPECT_EQ(campo<QComboBox>("cboHistorico")->currentText(), u"VENDA DE MERCADORIAS "_s);

    // The account typed in its box is taken on Tab, its name shown.
    TabAte(u"txtConta"_s);
    Digita(u"3.1.1.1.1"_s);
    EXPECT_EQ(campo("txtConta")->text(), u"3.1.1.1.1"_s);
    Tecla(Qt::Key_Tab);
    EXPECT_EQ(campo<QLabel>("lblCodConta")->text(), u"30"_s);
    EXPECT_EQ(campo("txtDescricao")->text(), u"VENDAS"_s);
    EXPECT_NE(NomeFoco(), u"txtConta"_s);

    // Enter moves on from an amount above zero only.
    TabAte(u"txtValor"_s);
    Tecla(Qt::Key_Return);
    EXPECT_EQ(NomeFoco(), u"txtValor"_s);
    Digita(u"15025"_s);
    EXPECT_EQ(campo("txtValor")->text(), u"150,25"_s);
    Tecla(Qt::Key_Return);
    EXPECT_NE(NomeFoco(), u"txtValor"_s);

    TabAte(u"cmdRegistrar"_s);
    Tecla(Qt::Key_Return);
    EXPECT_EQ(mensagens.textos(), QStringList());
    // The next entry begins at once with its kind.
    EXPECT_EQ(NomeFoco(), u"cmdEntrada"_s);
    EXPECT_EQ(valor("SELECT codcdebito || '/' || codccredito || '/' || TRIM(historico) || '/' || "
                    "CAST(ROUND(valor * 100) AS INTEGER) FROM lancamentos WHERE codempresa = ?",
                    {EmpresaTeste})
                  .toString(),
              u"5/30/VENDA DE MERCADORIAS/15025"_s);
}

// A box that only shows (a description, a balance, an instalment number) takes no Tab stop, so
// what is typed after Tab reaches the next box that takes it. The CFOP box, read-only too, opens
// its lookup from the keys and keeps its stop.
TEST_P(TecladoLancamentos, CaixaSoDeLeituraNaoTomaOTab)
{
    for (const QString& nome : {u"frmLancamento"_s, u"frmSaldosInciais"_s}) {
        SCOPED_TRACE(nome.toStdString());
        abre(nome);
        QStringList somenteLeitura;
        for (int i = 0; i < 60; ++i) {
            Tecla(Qt::Key_Tab);
            auto* caixa = qobject_cast<QLineEdit*>(QApplication::focusWidget());
            if (caixa && caixa->isReadOnly() && caixa->objectName() != u"txtCfop"_s &&
                !qobject_cast<QComboBox*>(caixa->parentWidget()))
                somenteLeitura << caixa->objectName();
        }
        EXPECT_EQ(somenteLeitura, QStringList());
    }
}

// The instalments' Tab walks the boxes as their labels read, "Nº da Parcela" included, so a due
// date typed after as many Tabs as labels reaches its own box.
TEST_P(TecladoLancamentos, ParcelasTabPassaPeloNumeroDaParcela)
{
    abre(u"frmLancamentosParcelas"_s);
    campo("txtNParcelas")->setFocus();
    Assenta();
    QStringList paradas{NomeFoco()};
    for (int i = 0; i < 6; ++i) {
        Tecla(Qt::Key_Tab);
        paradas << NomeFoco();
    }
    EXPECT_EQ(paradas, (QStringList{u"txtNParcelas"_s, u"txtNParcela"_s, u"cboIndicadorCredito"_s,
                                    u"txtDescricaoComplementar"_s, u"txtCodCredito"_s,
                                    u"txtDtaVencimentoParcela"_s, u"txtValorParcela"_s}));
    EXPECT_EQ(campo("txtNParcela")->text(), u"1"_s);
    campo("txtNParcela")->setFocus();
    Assenta();
    for (int i = 0; i < 4; ++i)
        Tecla(Qt::Key_Tab);
    Digita(u"10012099"_s);
    EXPECT_EQ(campo("txtDtaVencimentoParcela")->text(), u"10/01/2099"_s);
    EXPECT_EQ(campo("txtValorParcela")->text(), QString());
}

TEST_P(TecladoLancamentos, SaldosIniciaisDigitadosComAContrapartidaEmZero)
{
    abre(u"frmSaldosInciais"_s);
    ASSERT_EQ(NomeFoco(), u"txtData"_s);

    // The empty date lets the focus go on to the account, with no message: the date is asked
    // for when an account is picked or a balance added.
    Tecla(Qt::Key_Tab);
    EXPECT_EQ(mensagens.textos(), QStringList());
    EXPECT_EQ(NomeFoco(), u"txtConta"_s);
    Tecla(Qt::Key_Backtab);
    ASSERT_EQ(NomeFoco(), u"txtData"_s);

    Digita(DigitosDeHoje());
    Tecla(Qt::Key_Return);
    ASSERT_EQ(NomeFoco(), u"txtConta"_s);
    // The Down arrow opens the picker; the account chosen moves the focus to the amount.
    EscolheNoPlano(Qt::Key_Down, u"1.1.1.1.1"_s);
    EXPECT_EQ(campo<QLabel>("lblCodConta")->text(), u"5"_s);
    EXPECT_EQ(NomeFoco(), u"txtValor"_s);
    // Any other key typed in the account box drops the account chosen.
    Tecla(Qt::Key_Backtab);
    ASSERT_EQ(NomeFoco(), u"txtConta"_s);
    Tecla(Qt::Key_End);
    EXPECT_EQ(campo<QLabel>("lblCodConta")->text(), u"0"_s);
    EXPECT_EQ(campo("txtDescricao")->text(), QString());
    EscolheNoPlano(Qt::Key_Down, u"1.1.1.1.1"_s);
    Digita(u"10000"_s);
    TabAte(u"cmdAdicionar"_s);
    Tecla(Qt::Key_Return);
    EXPECT_EQ(NomeFoco(), u"txtConta"_s);

    EscolheNoPlano(Qt::Key_Down, u"3.1.1.1.1"_s);
    Digita(u"-10000"_s);
    TabAte(u"cmdAdicionar"_s);
    Tecla(Qt::Key_Return);
    EXPECT_EQ(campo("txtSaldo")->text(), u"0,00"_s);

    TabAte(u"cmdSalvar"_s);
    Tecla(Qt::Key_Return);
    EXPECT_EQ(mensagens.textos(), QStringList());
    EXPECT_EQ(valor("SELECT COUNT(*) FROM lancamentos WHERE codempresa = ? AND historico = "
                    "'Saldo da conta' AND valor = 100",
                    {EmpresaTeste})
                  .toInt(),
              2);
}

TEST_P(TecladoLancamentos, GeralDaDataAoHistoricoEModeloPelaLista)
{
    for (const QString& codigo : {u"A1"_s, u"B2"_s}) {
        ModeloLancamento m;
        m.codigoPessoal = codigo;
        m.historico = u"HISTORICO "_s + codigo;
        m.debito = u"lblCodContaD"_s;
        m.credito = u"lblCodContaC"_s;
        GravaModelo(banco.db(), {EmpresaTeste, u"SS"_s, u"Lan"_s}, m);
    }
    abre(u"frmExtraCaixa"_s);
    campo("txtData")->setFocus();
    Assenta();

    // A whole date waits for Tab, which goes to the entry date; Enter there goes on to the
    // history.
    Digita(DigitosDeHoje());
    ASSERT_EQ(NomeFoco(), u"txtData"_s);
    Tecla(Qt::Key_Tab);
    ASSERT_EQ(NomeFoco(), u"txtDtaEntradaSaida"_s);
    Tecla(Qt::Key_Return);
    EXPECT_EQ(NomeFoco(), u"cboHistorico"_s);
    // A whole entry date typed waits there too: the next date typed is not the history.
    campo("txtDtaEntradaSaida")->setFocus();
    Assenta();
    Digita(u"01012020"_s);
    EXPECT_EQ(campo("txtDtaEntradaSaida")->text(), u"01/01/2020"_s);
    EXPECT_EQ(NomeFoco(), u"txtDtaEntradaSaida"_s);

    // A character typed in the template list applies the current template, and the list
    // still moves to the row the character names.
    auto* lista = Filho<QTreeWidget>(janela.get(), u"lvwParametros"_s);
    ASSERT_EQ(lista->topLevelItemCount(), 2);
    lista->setCurrentItem(lista->topLevelItem(0));
    lista->setFocus();
    Assenta();
    Digita(u"b"_s);
    EXPECT_EQ(campo("txtCodPessoalParam")->text(), u"A1"_s);
    EXPECT_EQ(campo<QComboBox>("cboHistorico")->currentText(), u"HISTORICO A1"_s);
    EXPECT_EQ(lista->currentItem()->text(0), u"B2"_s);
}

// Without templates the entry forms open with the templates' panel closed. The mouse reaching
// the add button opens it before any click, "<Fechar<" closes it, and the general form's
// "Código Reduzido >>" below its list opens it too.
TEST_P(TecladoLancamentos, PainelDeModelosAbrePeloMouseEPorBaixoDaLista)
{
    for (const QString& nome : {u"frmLancamento"_s, u"frmExtraCaixa"_s}) {
        SCOPED_TRACE(nome.toStdString());
        abre(nome);
        auto* painel = Filho<QWidget>(janela.get(), u"Frame1"_s);
        ASSERT_FALSE(painel->isVisible());
        QEvent entrada(QEvent::Enter);
        QCoreApplication::sendEvent(Filho<QPushButton>(janela.get(), u"cmdAdicionaParametro"_s),
                                    &entrada);
        EXPECT_TRUE(painel->isVisible());
        Filho<QPushButton>(janela.get(), u"cmdFechaListaParam"_s)->click();
        EXPECT_FALSE(painel->isVisible());
    }
    Filho<QPushButton>(janela.get(), u"cmdAbreListaParamInferior"_s)->click();
    EXPECT_TRUE(Filho<QWidget>(janela.get(), u"Frame1"_s)->isVisible());
}

// The general entry typed box after box, as the window reads: a button beside a box ("Incluir
// Hist.", the CFOP's and the kind's lookups) right after its box; after "Registrar" the focus is
// in the date of the next entry, so a month is typed without a click.
TEST_P(TecladoLancamentos, GeralEmOrdemDeLeituraERegistrarVoltaAData)
{
    for (const Programa programa : {Programa::Tervano, Programa::Brevant, Programa::Orlumo}) {
        SCOPED_TRACE(NomePrograma(programa).toStdString());
        DefineProgramaAtual(programa);
        abre(u"frmExtraCaixa"_s);
        campo("txtData")->setFocus();
        Assenta();
        QStringList paradas{NomeFoco()};
        for (int i = 0; i < 14; ++i) {
            Tecla(Qt::Key_Tab);
            paradas << NomeFoco();
        }
        const QStringList caixas{u"txtData"_s,   u"txtDtaEntradaSaida"_s, u"cboHistorico"_s,
                                 u"txtContaD"_s, u"txtContaC"_s,          u"txtValor"_s};
        EXPECT_EQ(paradas.mid(0, caixas.size()), caixas);
        // The lookup and add buttons beside the boxes are no stops; each one's key, named on its
        // tool tip, presses it from its box.
        for (const char* botao : {"cmdIncluirHistorico", "imgMaisD", "imgMaisC", "imgCFOP",
                                  "cmdBuscaEspecie", "cmdAdicionaCliente", "cmdBuscaCodigo"}) {
            EXPECT_FALSE(paradas.contains(QString::fromLatin1(botao))) << botao;
            EXPECT_EQ(campo<QPushButton>(botao)->focusPolicy(), Qt::NoFocus) << botao;
        }
        for (const auto& [botao, tecla] :
             {std::pair{"cmdIncluirHistorico", "(F2)"}, std::pair{"imgCFOP", "(F4)"},
              std::pair{"cmdBuscaEspecie", "(F4)"}})
            EXPECT_TRUE(campo<QPushButton>(botao)->toolTip().endsWith(QLatin1String(tecla)))
                << botao << " " << campo<QPushButton>(botao)->toolTip().toStdString();
        // Serie and sub-series, on one row, follow each other.
        const qsizetype serie = paradas.indexOf(u"txtSerie"_s);
        ASSERT_GE(serie, 0);
        EXPECT_EQ(paradas.value(serie + 1), u"txtSubSerie"_s);

        // F2 in the history opens the standard histories, F4 in the kind of document its lookup.
        for (const auto& [caixa, tecla, janelaAberta] :
             {std::tuple{"cboHistorico", Qt::Key_F2, "frmHistorico"},
              std::tuple{"txtEspecie", Qt::Key_F4, "frmBuscaGenerica"}}) {
            SCOPED_TRACE(caixa);
            campo<QWidget>(caixa)->setFocus();
            Assenta();
            AtendeModais fecha([](QWidget* w) { w->close(); });
            Tecla(tecla);
            Assenta();
            QStringList abertas = fecha.atendidas();
            for (QWidget* w : QApplication::topLevelWidgets())
                if (w->isVisible() && w != janela.get())
                    abertas << w->objectName();
            // The window opened goes, so nothing stays behind for the next test.
            for (QWidget* w : QApplication::topLevelWidgets())
                if (w->objectName() == QLatin1String(janelaAberta))
                    w->deleteLater();
            EXPECT_TRUE(abertas.join(u'/').contains(QLatin1String(janelaAberta)))
                << abertas.join(u'/').toStdString();
            Assenta();
            janela->activateWindow();
            ASSERT_TRUE(QTest::qWaitForWindowActive(janela.get()));
        }
        janela.reset();
    }

    // History, Tab, debit, Tab, credit, Tab, value: the entry saves as typed (the stops are the
    // three programs' own, above).
    ExecutaSQL(banco.db(), u"UPDATE empresas SET cnpj = '12.345.678/0001-90'"_s);
    ExecutaSQL(banco.db(), u"INSERT INTO filiais (cnpj_matriz, cnpj_cgcte, tipo) VALUES "
                           "('12345678000190', '0960012345', 'M')"_s);
    {
        DefineProgramaAtual(Programa::Tervano);
        abre(u"frmExtraCaixa"_s);
        campo("txtData")->setFocus();
        Assenta();
        Digita(DigitosDeHoje());
        TabAte(u"cboHistorico"_s);
        Digita(u"VENDA A VISTA"_s);
        Tecla(Qt::Key_Tab);
        Digita(u"1.1.1.1.1"_s);
        Tecla(Qt::Key_Tab);
        Digita(u"3.1.1.1.1"_s);
        Tecla(Qt::Key_Tab);
        Digita(u"350000"_s);
        EXPECT_EQ(campo("txtValor")->text(), u"3.500,00"_s);
        EXPECT_EQ(mensagens.textos(), QStringList());
        TabAte(u"cmdAdicionar"_s);
        Tecla(Qt::Key_Return);
        EXPECT_EQ(mensagens.textos(), QStringList());
        EXPECT_EQ(valor("SELECT COUNT(*) FROM lancamentos WHERE codempresa = ? AND codcdebito = "
                        "5 AND codccredito = 30 AND ROUND(valor * 100) = 350000",
                        {EmpresaTeste})
                      .toInt(),
                  1);
        EXPECT_EQ(NomeFoco(), u"txtData"_s);
        janela.reset();
    }
}

// The cash entry's person chosen through its search and taken back by Backspace and then by
// Delete: the box empties and the entry saves as the plain entry the boxes show.
TEST_P(TecladoLancamentos, PessoaDoCaixaEscolhidaETiradaPelasTeclas)
{
    ExecutaSQL(banco.db(),
               u"INSERT INTO CGePessoa (Codigo, CdPessoa, DsPessoa, CdCNPJ, CdUF, DsMunicipio, "
               "CdEndereco, Numero, Bairro, CdCEP, CodMuniIBGE, TipoRelCom, CodEmpresa, "
               "CodEstabelecimento, NUso, Situacao) VALUES (0, '501', 'CLAUDIA MODAS', "
               "'11444777000161', 'SC', 'BLUMENAU', 'RUA A', '10', 'CENTRO', '89010-000', "
               "'4202404', 'CLIE', ?, ?, 0, TRUE)"_s,
               {CodEmpresaAtual, CodEstabelecimentoAtual});
    abre(u"frmLancamento"_s);
    ASSERT_EQ(NomeFoco(), u"cmdEntrada"_s);
    Tecla(Qt::Key_Return);
    Digita(DigitosDeHoje());
    TabAte(u"cboHistorico"_s);
    Digita(u"RECEBIMENTO"_s);
    TabAte(u"txtConta"_s);
    Digita(u"3.1.1.1.1"_s);
    Tecla(Qt::Key_Tab);
    TabAte(u"txtValor"_s);
    Digita(u"15025"_s);
    auto* pessoa = campo<QComboBox>("cboFornecedor");
    ASSERT_TRUE(pessoa->isEnabled());
    for (const Qt::Key tira : {Qt::Key_Backspace, Qt::Key_Delete}) {
        pessoa->setFocus();
        Assenta();
        std::function<void(QWidget*)> naBusca = [&](QWidget* modal) {
            auto* lista = modal->findChild<QTreeWidget*>(u"lvwBusca"_s);
            if (!lista || !lista->isVisible()) {
                NoModal(naBusca);
                return;
            }
            const QPointer<QWidget> cadastro = ModalSobABusca(modal);
            Tecla(Qt::Key_Return);
            // The register the search stood over shows the person found, and is closed: that
            // register only, so no dialog of the next turn or test is.
            QTimer::singleShot(50, cadastro.data(), [cadastro] { cadastro->close(); });
        };
        NoModal(naBusca);
        Tecla(Qt::Key_F4);
        for (int i = 0; i < 300 && QApplication::activeModalWidget(); ++i)
            QTest::qWait(10);
        ASSERT_EQ(pessoa->currentText(), u"CLAUDIA MODAS"_s)
            << mensagens.textos().join(u'/').toStdString();
        pessoa->setFocus();
        Assenta();
        Tecla(tira);
        EXPECT_EQ(pessoa->currentText(), QString());
    }
    const qsizetype antes = mensagens.textos().size();
    TabAte(u"cmdRegistrar"_s);
    Tecla(Qt::Key_Return);
    EXPECT_EQ(mensagens.textos().mid(antes), QStringList());
    EXPECT_EQ(valor("SELECT COALESCE(CodPessoa, 0) || '/' || TRIM(COALESCE(fornecedor, '')) || "
                    "'/' || CAST(ROUND(valor * 100) AS INTEGER) FROM lancamentos WHERE "
                    "codempresa = ?",
                    {EmpresaTeste})
                  .toString(),
              u"0//15025"_s);
}

// A letter typed in the customer box opens the lookup with that letter as the start of its
// search, and the letters typed on narrow it: "CLA" finds "CLAUDIA" past "CARLOS" and "CASA".
TEST_P(TecladoLancamentos, LetraNaCaixaDoClienteComecaABusca)
{
    const QStringList nomes{u"ALFA COMERCIO"_s, u"CARLOS LTDA"_s, u"CASA DO PAO"_s, u"CLAUDIA"_s,
                            u"CLEBER"_s};
    for (qsizetype i = 0; i < nomes.size(); ++i)
        ExecutaSQL(banco.db(),
                   u"INSERT INTO CGePessoa (CdPessoa, DsPessoa, TipoRelCom, CodEmpresa, "
                   "CodEstabelecimento, Situacao) VALUES (?, ?, 'CLIE', ?, ?, TRUE)"_s,
                   {QString::number(101 + i), nomes[i], CodEmpresaAtual, CodEstabelecimentoAtual});
    for (const Programa programa : {Programa::Tervano, Programa::Brevant, Programa::Orlumo}) {
        SCOPED_TRACE(NomePrograma(programa).toStdString());
        DefineProgramaAtual(programa);
        abre(u"frmExtraCaixa"_s);
        auto* cliente = Filho<QComboBox>(
            janela.get(), programa == Programa::Tervano ? u"cboFornecedorFORN"_s : u"cboCliente"_s);
        cliente->setFocus();
        Assenta();
        QString escolhida, foco;
        bool viu = false;
        const auto naBusca = [&](QWidget* modal) {
            auto* lista = modal->findChild<QTreeWidget*>(u"lvwBusca"_s);
            if (!lista || !lista->isVisible())
                return false;
            viu = true;
            foco = NomeFoco();
            if (QTreeWidgetItem* item = lista->currentItem())
                escolhida = item->text(1);
            if (foco == u"lvwBusca"_s) {
                Digita(u"LA"_s);
                if (QTreeWidgetItem* item = lista->currentItem())
                    escolhida = item->text(1);
            }
            // Gives up the lookup, then closes the register it stood over (that one only).
            const QPointer<QWidget> cadastro = ModalSobABusca(modal);
            QTimer::singleShot(0, cadastro.data(), [cadastro] { cadastro->close(); });
            modal->findChild<QAbstractButton*>(u"cmdCancelar"_s)->click();
            return true;
        };
        // The register comes up first and opens the lookup over itself.
        int vezes = 0;
        std::function<void(QWidget*)> espera;
        espera = [&](QWidget* modal) {
            if (!naBusca(modal) && ++vezes < 200)
                NoModal(espera);
        };
        NoModal(espera);
        Tecla(Qt::Key_C, Qt::ShiftModifier);
        EXPECT_TRUE(viu);
        EXPECT_EQ(foco, u"lvwBusca"_s);
        EXPECT_EQ(escolhida, u"CLAUDIA"_s);
    }
}

// In the general entry of the three programs Tab goes on from each person box past its
// "Buscar", F4 there opens the box's lookup, and Enter in a person box moves on without opening
// one.
TEST_P(TecladoLancamentos, PessoaDoGeralSeguidaDoSeuBuscar)
{
    for (const Programa programa : {Programa::Tervano, Programa::Brevant, Programa::Orlumo}) {
        SCOPED_TRACE(NomePrograma(programa).toStdString());
        DefineProgramaAtual(programa);
        const bool lp = programa != Programa::Tervano;
        abre(u"frmExtraCaixa"_s);
        ASSERT_TRUE(QTest::qWaitForWindowActive(janela.get()));
        campo<QComboBox>(lp ? "cboCliente" : "cboFornecedorFORN")->setFocus();
        Assenta();
        Tecla(Qt::Key_Tab);
        EXPECT_NE(NomeFoco(), lp ? u"cmdBuscaCodClie"_s : u"cmdBuscaForn"_s);
        EXPECT_NE(NomeFoco(), u"cmdAdicionaCliente"_s);
        TabAte(u"cboFornecedor"_s);
        {
            AtendeModais fecha([](QWidget* w) { w->close(); });
            Tecla(Qt::Key_Return);
            EXPECT_TRUE(fecha.atendidas().isEmpty()) << fecha.atendidas().join(u'/').toStdString();
            EXPECT_NE(NomeFoco(), u"cmdBuscaCodigo"_s);
            EXPECT_NE(NomeFoco(), u"cboFornecedor"_s);
        }
        campo<QComboBox>("cboFornecedor")->setFocus();
        Assenta();
        AtendeModais fecha([](QWidget* w) { w->close(); });
        Tecla(Qt::Key_F4);
        Assenta();
        EXPECT_FALSE(fecha.atendidas().isEmpty());
        janela.reset();
    }
}

// Each button's Alt+letter, as its caption shows it now, does that button's action, and a letter
// that no caption shows does nothing: the save button's caption follows the person box.
TEST_P(TecladoLancamentos, TeclaDeAcessoSegueALegendaDoBotao)
{
    for (const Programa programa : {Programa::Tervano, Programa::Brevant, Programa::Orlumo}) {
        SCOPED_TRACE(NomePrograma(programa).toStdString());
        DefineProgramaAtual(programa);
        abre(u"frmExtraCaixa"_s);
        auto* salvar = campo<QPushButton>("cmdAdicionar");
        auto* cliente = Filho<QComboBox>(
            janela.get(), programa == Programa::Tervano ? u"cboFornecedorFORN"_s : u"cboCliente"_s);
        const auto tecla = [](const QAbstractButton* b) {
            return QKeySequence::mnemonic(b->text()).toString();
        };
        campo("txtData")->setFocus();
        Assenta();
        Digita(DigitosDeHoje());
        cliente->setEditText(u"CLIENTE DE TESTE"_s);
        Assenta();
        // Brevant and Orlumo: "AVANÇAR >>" with a person set; Tervano keeps "Registrar".
        const bool avanca = programa != Programa::Tervano;
        EXPECT_EQ(salvar->text().remove(u'&'), avanca ? u"AVANÇAR >>"_s : u"Registrar"_s);
        const QString comPessoa = tecla(salvar);
        EXPECT_EQ(comPessoa, avanca ? u"Alt+A"_s : u"Alt+R"_s);
        campo("txtData")->setFocus();
        Assenta();
        qsizetype vistas = mensagens.textos().size();
        // A letter no caption shows does nothing.
        Tecla(avanca ? Qt::Key_R : Qt::Key_A, Qt::AltModifier);
        EXPECT_EQ(campo("txtData")->text(), Hoje());
        EXPECT_EQ(campo("txtDtaEntradaSaida")->text(), Hoje());
        EXPECT_EQ(mensagens.textos().size(), vistas);
        // Nor in the person box, where a typed letter opens the person lookup: Alt with a
        // letter is no typing, so the lookup stays shut and the person stays.
        cliente->setFocus();
        Assenta();
        {
            // A register or lookup that the key opened is seen and closed while it waits.
            bool abriu = false;
            QTimer vigia;
            vigia.setInterval(5);
            QObject::connect(&vigia, &QTimer::timeout, [&abriu] {
                if (QWidget* modal = QApplication::activeModalWidget()) {
                    abriu = true;
                    modal->close();
                }
            });
            vigia.start();
            Tecla(avanca ? Qt::Key_R : Qt::Key_A, Qt::AltModifier);
            EXPECT_FALSE(abriu);
        }
        EXPECT_EQ(cliente->currentText(), u"CLIENTE DE TESTE"_s);
        EXPECT_EQ(salvar->text().remove(u'&'), avanca ? u"AVANÇAR >>"_s : u"Registrar"_s);
        EXPECT_EQ(mensagens.textos().size(), vistas);
        campo("txtData")->setFocus();
        Assenta();
        // The caption's letter saves: the save checks the entry and names what is missing.
        Tecla(avanca ? Qt::Key_A : Qt::Key_R, Qt::AltModifier);
        EXPECT_GT(mensagens.textos().size(), vistas);
        vistas = mensagens.textos().size();
        EXPECT_EQ(campo("txtData")->text(), Hoje());

        cliente->setEditText(QString());
        Assenta();
        EXPECT_EQ(tecla(salvar), u"Alt+R"_s);
        campo("txtData")->setFocus();
        Assenta();
        Tecla(Qt::Key_A, Qt::AltModifier);
        EXPECT_EQ(mensagens.textos().size(), vistas);
        Tecla(Qt::Key_R, Qt::AltModifier);
        EXPECT_GT(mensagens.textos().size(), vistas);
        EXPECT_EQ(tecla(campo<QPushButton>("cmdFechar")), u"Alt+F"_s);
        campo("txtData")->setFocus();
        Assenta();
        Tecla(Qt::Key_F, Qt::AltModifier);
        EXPECT_FALSE(janela->isVisible());
    }
}

// The buttons of a window shown at once that share an access key ("Alt+I: &Incluir, &Imprimir"):
// Qt then only moves the focus between them, and the key presses neither.
QStringList TeclasRepetidas(const QWidget* janela)
{
    QMap<QString, QStringList> porTecla;
    for (const QAbstractButton* b : janela->findChildren<QAbstractButton*>())
        if (b->isVisibleTo(janela) && !QKeySequence::mnemonic(b->text()).isEmpty())
            porTecla[QKeySequence::mnemonic(b->text()).toString()] << b->text();
    QStringList repetidas;
    for (auto it = porTecla.cbegin(); it != porTecla.cend(); ++it)
        if (it.value().size() > 1)
            repetidas << it.key() + u": "_s + it.value().join(u", "_s);
    return repetidas;
}

// Each access key of the windows met on the way to and through the entries (login, wizard,
// entry windows, standard histories, chart, entry search and list, inventory) presses one
// button, in the three programs.
TEST_P(TecladoLancamentos, CadaTeclaDeAcessoNumSoBotao)
{
    // A message or lookup a window opens as it shows is closed, so each window is read alone.
    QTimer fechaModais;
    QObject::connect(&fechaModais, &QTimer::timeout, [this] {
        QWidget* modal = QApplication::activeModalWidget();
        if (modal && modal != janela.get())
            modal->close();
    });
    fechaModais.start(20);
    QStringList repetidas;
    for (const Programa programa : {Programa::Tervano, Programa::Brevant, Programa::Orlumo}) {
        DefineProgramaAtual(programa);
        for (const QString& nome :
             {u"frmLogin"_s, u"frmExtraCaixa"_s, u"frmLancamento"_s, u"frmHistorico"_s,
              u"frmPlano"_s, u"frmAltLancamentosNew"_s, u"frmAltLancamentos"_s,
              u"frmSaldosInciais"_s, u"frmInventario"_s}) {
            abre(nome);
            for (const QString& r : TeclasRepetidas(janela.get()))
                repetidas << NomePrograma(programa) + u" "_s + nome + u" "_s + r;
        }
        abre(u"frmNovaEmpresa1"_s);
        auto* assistente = qobject_cast<AssistenteNovaEmpresa*>(janela.get());
        ASSERT_TRUE(assistente);
        for (PaginaAssistente* pagina : assistente->findChildren<PaginaAssistente*>()) {
            assistente->mostra(pagina->objectName());
            Assenta();
            for (const QString& r : TeclasRepetidas(assistente))
                repetidas << NomePrograma(programa) + u" "_s + pagina->objectName() + u" "_s + r;
        }
    }
    janela.reset();
    EXPECT_EQ(repetidas, QStringList());
}

// A CFOP lookup opened by a key in the edit dialog and cancelled leaves the CFOP as it was, and
// Enter in a box of the dialog moves on without pressing a lookup's "...".
TEST_P(TecladoLancamentos, AlteracaoBuscaDeCfopCanceladaMantemOCfop)
{
    ExecutaSQL(banco.db(),
               u"INSERT INTO lancamentos (codempresa, lancamento, dateEntrada, codcdebito, "
               "codccredito, valor, SS, cfop, historico, Tipo, SituacaoNota) VALUES (?, ?, ?, "
               "5, 30, 10, TRUE, '5102', 'H', '', '00')"_s,
               {EmpresaTeste, QDate::currentDate(), QDate::currentDate()});
    abre(u"frmAltLancamentosNew"_s);
    auto* lista = Filho<QTreeWidget>(janela.get(), u"lvwLista"_s);
    ASSERT_EQ(lista->topLevelItemCount(), 1);
    lista->setCurrentItem(lista->topLevelItem(0));
    QString antes, depois, aposEnter;
    QStringList avisos, abertas;
    NoModal([&](QWidget* dialogo) {
        auto* cfop = Filho<QLineEdit>(dialogo, u"txtCfop"_s);
        antes = cfop->text();
        cfop->setFocus();
        Assenta();
        NoModal([](QWidget*) {
            TabAte(u"cmdCancelar"_s);
            Tecla(Qt::Key_Return);
        });
        Tecla(Qt::Key_1);
        depois = cfop->text();
        // Enter in the kind's box, which has a lookup beside it: the focus moves on.
        Filho<QLineEdit>(dialogo, u"txtEspecie"_s)->setFocus();
        Assenta();
        NoModal([&](QWidget* modal) {
            if (modal == dialogo)
                return;
            abertas << modal->objectName();
            modal->close();
        });
        Tecla(Qt::Key_Return);
        aposEnter = NomeFoco();
        TabAte(u"cmdSalvar"_s);
        Tecla(Qt::Key_Return);
        avisos = mensagens.textos();
    });
    TabAte(u"cmdAlterar"_s);
    Tecla(Qt::Key_Return);
    EXPECT_EQ(antes, u"5102"_s);
    EXPECT_EQ(depois, u"5102"_s);
    EXPECT_EQ(abertas, QStringList());
    EXPECT_NE(aposEnter, u"txtEspecie"_s);
    EXPECT_EQ(avisos, QStringList());
    EXPECT_EQ(valor("SELECT cfop FROM lancamentos").toString(), u"5102"_s);
}

// Enter in a box moves on only when the box holds what its window asks for.
TEST_P(TecladoLancamentos, EnterAvancaSoComDataOuValorValidos)
{
    struct Caso {
        const char* janela;
        const char* caixa;
        const char* digitado;
        bool avanca;
    };
    for (const Caso& c :
         {Caso{"frmLancamentosParcelas", "txtDtaVencimentoParcela", "31022099", false},
          Caso{"frmLancamentosParcelas", "txtDtaVencimentoParcela", "10012099", true},
          Caso{"frmLancamentosParcelas", "txtValorParcela", "000", false},
          Caso{"frmLancamentosParcelas", "txtValorParcela", "4000", true},
          Caso{"frmSaldosInciais", "txtData", "31022020", false},
          Caso{"frmSaldosInciais", "txtData", "28022020", true},
          Caso{"frmRazaoConta", "txtDataI", "32012020", false},
          Caso{"frmRazaoConta", "txtDataI", "01012020", true}}) {
        SCOPED_TRACE(std::string(c.janela) + " " + c.caixa + " " + c.digitado);
        abre(QString::fromLatin1(c.janela));
        campo(c.caixa)->setFocus();
        Assenta();
        Digita(QString::fromLatin1(c.digitado));
        Tecla(Qt::Key_Return);
        EXPECT_EQ(NomeFoco() != QString::fromLatin1(c.caixa), c.avanca);
    }
}

INSTANTIATE_TEST_SUITE_P(Motores, TecladoLancamentos, ::testing::ValuesIn(MotoresDeTeste()),
                         [](const auto& i) { return NomeMotor(i.param).toStdString(); });

} // namespace
