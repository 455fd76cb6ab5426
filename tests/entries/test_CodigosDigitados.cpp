#include "ApoioLancamentos.h"
#include "core/buscas/frmBuscaGenerica.h"
#include "core/interface/RegistroJanelas.h"
#include "core/programa/Programa.h"
#include "entries/janelas/frmAltLancamentos1.h"
#include "programs/principal/JanelasDoSistema.h"
#include "tests/apoio/FormularioTeste.h"
#include "tests/apoio/Teclado.h"

#include <QDate>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>
#include <memory>

using namespace Qt::StringLiterals;
using namespace teclado;

namespace {

// The codes the user types in the account, CFOP and kind boxes of the entry windows, by keys
// only, in the three programs on each engine: a code typed stays in its box and is taken on Enter
// or Tab, a group or an unknown code is refused naming it, and a lookup opens on the typed code.
class CodigosDigitados : public FormularioTeste, public ::testing::WithParamInterface<Motor> {
protected:
    CodigosDigitados() : FormularioTeste(GetParam()) {}

    void SetUp() override
    {
        PreparaEmpresaEContas(banco.db());
        ExecutaSQL(banco.db(), u"UPDATE planoLPSS SET LP = TRUE"_s);
        ExecutaSQL(banco.db(), u"DELETE FROM cfop WHERE codigo IN (5100, 5102, 1102)"_s);
        ExecutaSQL(banco.db(), u"INSERT INTO cfop (codigo, descricao, NUso) VALUES (5100, "
                               "'VENDAS DE PRODUCAO', 0), (5102, 'Venda de mercadoria', 0), "
                               "(1102, 'Compra para revenda', 0)"_s);
    }
    void TearDown() override
    {
        janela.reset();
        DefineProgramaAtual(Programa::Quillon);
    }

    void abre(Programa programa, const QString& nome)
    {
        DefineProgramaAtual(programa);
        EsqueceJanelasRegistradas();
        RegistraJanelasDoSistema();
        janela = AbreAtiva(nome);
        ASSERT_TRUE(janela) << nome.toStdString();
    }
    template <class T = QLineEdit> T* campo(const char* nome) const
    {
        return Filho<T>(janela.get(), QString::fromLatin1(nome));
    }
    // Types the code into the box, which has the focus, and leaves it with the key.
    void digitaESai(const char* caixa, const QString& codigo, Qt::Key tecla = Qt::Key_Tab)
    {
        campo(caixa)->setFocus();
        Assenta();
        campo(caixa)->selectAll();
        Digita(codigo);
        Tecla(tecla);
    }
    QString ultimaMensagem() const
    {
        return mensagens.textos().value(mensagens.textos().size() - 1);
    }
    int uso(int cfop) const
    {
        return ValorSQL(banco.db(), u"SELECT NUso FROM cfop WHERE codigo = ?"_s, {cfop}).toInt();
    }

    std::unique_ptr<QWidget> janela;
};

const Programa Programas[] = {Programa::Tervano, Programa::Brevant, Programa::Orlumo};

TEST_P(CodigosDigitados, ContaDigitadaTomadaAoSairGrupoEDesconhecidaRecusadas)
{
    for (const Programa programa : Programas) {
        SCOPED_TRACE(NomePrograma(programa).toStdString());
        abre(programa, u"frmExtraCaixa"_s);

        // An account typed is taken on Enter, with its name in the tool tip.
        digitaESai("txtContaD", u"1.1.1.1.1"_s, Qt::Key_Return);
        EXPECT_EQ(campo<QLabel>("lblCodContaD")->text(), u"5"_s);
        EXPECT_EQ(campo("txtContaD")->toolTip(), u"CAIXA"_s);
        EXPECT_NE(NomeFoco(), u"txtContaD"_s);

        // A group and a code the chart lacks are named, and the focus stays; a group typed with
        // fewer levels is named a group too.
        for (const QString& codigo :
             {u"1.1.1.1.0"_s, u"1.1.1.1"_s, u"1.1"_s, u"9.9.9.9.9"_s, u"4.1.1.1.6"_s}) {
            SCOPED_TRACE(codigo.toStdString());
            digitaESai("txtContaC", codigo);
            EXPECT_TRUE(ultimaMensagem().startsWith(u"\""_s + codigo + u"\": "_s))
                << ultimaMensagem().toStdString();
            EXPECT_EQ(ultimaMensagem().contains(u"grupo de contas"_s),
                      !codigo.startsWith(u"9"_s) && !codigo.startsWith(u"4"_s))
                << ultimaMensagem().toStdString();
            EXPECT_EQ(NomeFoco(), u"txtContaC"_s);
            EXPECT_EQ(campo<QLabel>("lblCodContaC")->text().toInt(), 0);
        }
        EXPECT_TRUE(ultimaMensagem().contains(u"você não pode selecionar esta conta"_s));

        // The picker opens on the code typed, its row selected; Enter there takes that row.
        QString selecionada;
        NoModal([&](QWidget* seletor) {
            auto* arvore = Filho<QTreeWidget>(seletor, u"trvPlanos"_s);
            selecionada = arvore->currentItem() ? arvore->currentItem()->text(0) : QString();
            Tecla(Qt::Key_Return);
        });
        campo("txtContaC")->selectAll();
        Digita(u"3.1.1.1.1"_s);
        Tecla(Qt::Key_Down);
        EXPECT_TRUE(selecionada.startsWith(u"3.1.1.1.1"_s)) << selecionada.toStdString();
        EXPECT_EQ(campo("txtContaC")->text(), u"3.1.1.1.1"_s);
        EXPECT_EQ(campo<QLabel>("lblCodContaC")->text(), u"30"_s);
        janela.reset();
    }
}

TEST_P(CodigosDigitados, CfopDigitadoTomadoEBuscaAbertaNeleEspecieCanceladaFica)
{
    for (const Programa programa : Programas) {
        SCOPED_TRACE(NomePrograma(programa).toStdString());
        abre(programa, u"frmExtraCaixa"_s);
        const int antes = uso(5102);

        // Typed and left with Tab: kept, one use counted.
        digitaESai("txtCfop", u"5102"_s);
        EXPECT_EQ(campo("txtCfop")->text(), u"5102"_s);
        EXPECT_NE(NomeFoco(), u"txtCfop"_s);
        EXPECT_EQ(uso(5102), antes - 1);

        // A code the table lacks and a heading are named; the focus stays.
        for (const QString& codigo : {u"9999"_s, u"5100"_s}) {
            digitaESai("txtCfop", codigo);
            EXPECT_TRUE(ultimaMensagem().contains(u"\""_s + codigo + u"\""_s))
                << ultimaMensagem().toStdString();
            EXPECT_EQ(NomeFoco(), u"txtCfop"_s);
        }

        // The lookup opens on the code typed and Enter chooses the selected row.
        QString selecionada;
        NoModal([&](QWidget* dialogo) {
            auto* busca = qobject_cast<frmBuscaGenerica*>(dialogo);
            ASSERT_NE(busca, nullptr);
            selecionada = busca->lvwBusca->currentItem() ? busca->lvwBusca->currentItem()->text(0)
                                                         : QString();
            Tecla(Qt::Key_Return);
        });
        campo("txtCfop")->selectAll();
        Digita(u"1102"_s);
        Tecla(Qt::Key_Down);
        EXPECT_EQ(selecionada, u"1102"_s);
        EXPECT_EQ(campo("txtCfop")->text(), u"1102"_s);

        // "Cancelar" in the CFOP and kind lookups leaves each box as it was.
        NoModal([](QWidget* dialogo) {
            qobject_cast<frmBuscaGenerica*>(dialogo)->cmdCancelar->click();
        });
        campo<QPushButton>("imgCFOP")->click();
        Assenta();
        EXPECT_EQ(campo("txtCfop")->text(), u"1102"_s);
        NoModal([](QWidget* dialogo) {
            qobject_cast<frmBuscaGenerica*>(dialogo)->cmdCancelar->click();
        });
        campo<QPushButton>("cmdBuscaEspecie")->click();
        Assenta();
        EXPECT_EQ(campo("txtEspecie")->text(), u"01"_s);
        janela.reset();
    }
}

// "Alteração de lançamento": the account typed in its box is taken on leaving it and saved; a
// group is refused naming it, and "Salvar" with it still there saves nothing.
TEST_P(CodigosDigitados, AlteracaoTomaAContaDigitada)
{
    for (const Programa programa : Programas) {
        SCOPED_TRACE(NomePrograma(programa).toStdString());
        DefineProgramaAtual(programa);
        const bool lp = programa != Programa::Tervano;
        ExecutaSQL(banco.db(), u"DELETE FROM lancamentos"_s);
        ExecutaSQL(banco.db(),
                   u"INSERT INTO lancamentos (codempresa, lancamento, dateEntrada, codcdebito, "
                   "codccredito, valor, SS, LP, cfop, historico, Tipo, SituacaoNota) VALUES (?, "
                   "?, ?, 5, 30, 10, ?, ?, '0000', 'H', '', '00')"_s,
                   {EmpresaTeste, QDate::currentDate(), QDate::currentDate(), !lp, lp});
        const qint64 codigo =
            ValorSQL(banco.db(), u"SELECT MAX(codigo) FROM lancamentos"_s).toLongLong();
        abre(programa, u"frmAltLancamentosNew"_s);
        auto* lista = Filho<QTreeWidget>(janela.get(), u"lvwLista"_s);
        ASSERT_EQ(lista->topLevelItemCount(), 1);
        lista->setCurrentItem(lista->topLevelItem(0));
        bool visto = false;
        NoModal([&](QWidget* dialogo) {
            auto* alteracao = qobject_cast<frmAltLancamentos1*>(dialogo);
            ASSERT_NE(alteracao, nullptr);
            visto = true;
            auto* credito = alteracao->txtContaC;
            credito->setFocus();
            Assenta();
            credito->selectAll();
            Digita(u"1.1.2.1.0"_s);
            Tecla(Qt::Key_Tab);
            EXPECT_EQ(ultimaMensagem().left(12), u"\"1.1.2.1.0\":"_s);
            EXPECT_EQ(NomeFoco(), u"txtContaC"_s);
            alteracao->cmdSalvar->click();
            Assenta();
            EXPECT_EQ(ultimaMensagem().left(12), u"\"1.1.2.1.0\":"_s);
            credito->selectAll();
            Digita(u"4.1.1.1.1"_s);
            Tecla(Qt::Key_Tab);
            EXPECT_EQ(alteracao->lblCodContaC->text(), u"40"_s);
            mensagens.responde(RespostaMensagem::Sim);
            alteracao->cmdSalvar->click();
            Assenta();
            if (alteracao->isVisible())
                alteracao->close();
        });
        Filho<QPushButton>(janela.get(), u"cmdAlterar"_s)->click();
        EXPECT_TRUE(visto);
        EXPECT_EQ(ValorSQL(banco.db(), u"SELECT codccredito FROM lancamentos WHERE codigo = ?"_s,
                           {codigo})
                      .toInt(),
                  40)
            << mensagens.textos().join(u" | "_s).toStdString();
        janela.reset();
    }
}

INSTANTIATE_TEST_SUITE_P(Motores, CodigosDigitados, ::testing::ValuesIn(MotoresDeTeste()));

} // namespace
