#include "ApoioLancamentos.h"
#include "FormularioTeste.h"
#include "JanelasDoSistema.h"
#include "Teclado.h"
#include "interface/RegistroJanelas.h"
#include "programa/Programa.h"

#include <QComboBox>
#include <QDate>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <memory>

using namespace Qt::StringLiterals;
using namespace teclado;

namespace {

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
        janela.reset(CriaJanela(nome));
        ASSERT_TRUE(janela) << nome.toStdString();
        janela->show();
        janela->activateWindow();
        Assenta();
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

    // A whole date moves on by itself, with its copy in the entry date.
    Digita(DigitosDeHoje());
    EXPECT_EQ(campo("txtData")->text(), Hoje());
    EXPECT_EQ(NomeFoco(), u"txtDtaEntradaSaida"_s);
    EXPECT_EQ(campo("txtDtaEntradaSaida")->text(), Hoje());

    // The history code is looked up on Enter.
    TabAte(u"cboHistorico"_s);
    Digita(u"vm1"_s);
    Tecla(Qt::Key_Return);
    EXPECT_EQ(campo<QComboBox>("cboHistorico")->currentText(), u"VENDA DE MERCADORIAS "_s);

    // Any key in the account box opens the picker; the account is typed there.
    TabAte(u"txtConta"_s);
    EscolheNoPlano(Qt::Key_Down, u"3.1.1.1.1"_s);
    EXPECT_EQ(campo("txtConta")->text(), u"3.1.1.1.1"_s);
    EXPECT_EQ(campo<QLabel>("lblCodConta")->text(), u"30"_s);
    EXPECT_EQ(NomeFoco(), u"txtConta"_s);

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
    EXPECT_EQ(valor("SELECT codcdebito || '/' || codccredito || '/' || TRIM(historico) || '/' || "
                    "CAST(ROUND(valor * 100) AS INTEGER) FROM lancamentos WHERE codempresa = ?",
                    {EmpresaTeste})
                  .toString(),
              u"5/30/VENDA DE MERCADORIAS/15025"_s);
}

TEST_P(TecladoLancamentos, SaldosIniciaisDigitadosComAContrapartidaEmZero)
{
    abre(u"frmSaldosInciais"_s);
    ASSERT_EQ(NomeFoco(), u"txtData"_s);

    // The account box checks the date when reached.
    Tecla(Qt::Key_Tab);
    EXPECT_EQ(mensagens.textos(), QStringList{u"A data dos lançamentos informada é inválida."_s});
    EXPECT_EQ(NomeFoco(), u"txtData"_s);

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
    EXPECT_EQ(mensagens.textos(), QStringList{u"A data dos lançamentos informada é inválida."_s});
    EXPECT_EQ(valor("SELECT COUNT(*) FROM lancamentos WHERE codempresa = ? AND historico = "
                    "'Saldo da conta' AND valor = 100",
                    {EmpresaTeste})
                  .toInt(),
              2);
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
