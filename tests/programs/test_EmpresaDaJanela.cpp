#include "ApoioPrincipal.h"
#include "company/SelecaoEmpresa.h"
#include "core/banco/ExecutaSQL.h"
#include "core/empresa/ControleEmpresaRede.h"
#include "core/interface/QuadroPrincipal.h"
#include "core/programa/EstadoPrograma.h"
#include "tests/apoio/LinhasSQL.h"
#include "tests/company/EmpresasTeste.h"
#include "xmlimport/janelas/frmXMLComplementoContabil.h"

#include <QComboBox>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTreeWidget>
#include <tuple>

using namespace Qt::StringLiterals;

// The company a program's windows work on, and the order of the names the user picks from,
// through the program's own main window and menus.

namespace {

using Caso = std::tuple<Programa, Motor>;

// Names whose byte order (BETA, ZETA, alfa, ÁGUA) is not their order in Portuguese.
const QStringList NomesEmBytes{u"BETA"_s, u"ZETA"_s, u"alfa"_s, u"ÁGUA"_s};
const QStringList NomesEmPortugues{u"ÁGUA"_s, u"alfa"_s, u"BETA"_s, u"ZETA"_s};

class EmpresaDaJanela : public FormularioTeste, public ::testing::WithParamInterface<Caso> {
protected:
    EmpresaDaJanela() : FormularioTeste(std::get<1>(GetParam())) {}

    void SetUp() override
    {
        qputenv("QUILLON_NOME_PC", "PC-ESTE");
        programa_ = std::get<0>(GetParam());
        DefineProgramaAtual(programa_);
        RegistraJanelasDoSistema();
        // Companies every program accepts as they are, with no change of regime.
        const char* orlumo = programa_ == Programa::Orlumo ? "T" : "F";
        InsereEmpresa(banco.db(), {7, "ANTIGA", "T", "T", orlumo, "IN", "SC", "11222333000181"});
        InsereEmpresa(banco.db(), {8, "NOVA", "T", "T", orlumo, "CO", "SC", "11444777000161"});
        ExecutaSQL(banco.db(), u"INSERT INTO representante (codigo_empresa, Tratamento) VALUES "
                               "(7, 'Sr.'), (8, 'Sr.')"_s);
        ASSERT_TRUE(ControlaEmpresaRede(banco.db(), 7, NomeComputador(), 2));
        CodEmpresaAtual = 7;
        NomeEmpresaAtual = u"ANTIGA"_s;
        CodUsuarioAtual = 1;
        principal = NovaPrincipal(programa_);
        principal->show();
        principal->resize(1366, 768);
        ProcessaEventos();
    }
    void TearDown() override
    {
        delete principal.data();
        ProcessaEventos();
        DesisteEmpresaRede(CodEmpresaAtual);
        CodEmpresaAtual = 0;
        NomeEmpresaAtual.clear();
        CodUsuarioAtual = 0;
        qunsetenv("QUILLON_NOME_PC");
    }

    QStringList abertas() const
    {
        QStringList nomes;
        for (const QMdiSubWindow* sub : principal->areaJanelas->subWindowList())
            if (sub->widget())
                nomes << sub->widget()->objectName();
        return nomes;
    }
    QWidget* aberta(const QString& nome) const
    {
        for (const QMdiSubWindow* sub : principal->areaJanelas->subWindowList())
            if (sub->widget() && sub->widget()->objectName() == nome)
                return sub->widget();
        return nullptr;
    }
    QWidget* abrePeloMenu(const QString& item, const QString& janela)
    {
        Aciona(*principal, item);
        ProcessaEventos();
        QWidget* w = aberta(janela);
        EXPECT_NE(w, nullptr) << janela.toStdString() << " in "
                              << abertas().join(u' ').toStdString();
        return w;
    }
    // The texts of a list's first column, those among `nomes` only.
    static QStringList Ordem(const QTreeWidget* lista, int coluna, const QStringList& nomes)
    {
        QStringList vistos;
        for (int i = 0; i < lista->topLevelItemCount(); ++i)
            if (const QString t = lista->topLevelItem(i)->text(coluna).trimmed(); nomes.contains(t))
                vistos << t;
        return vistos;
    }

    Programa programa_ = Programa::Tervano;
    QPointer<mdiPrincipal> principal;
};

// Choosing another company closes the windows of the one that was current before the user can
// act in them: a book or a register left open would print or write the old company's data.
TEST_P(EmpresaDaJanela, TrocaDeEmpresaFechaAsJanelasDaAnterior)
{
    const QPointer<QWidget> historico =
        abrePeloMenu(u"mnuLancamentos_Historico"_s, u"frmHistorico"_s);
    const QPointer<QWidget> razao = abrePeloMenu(u"mnuRelatorios_Razao"_s, u"frmRazao"_s);
    ASSERT_TRUE(historico && razao);

    // The import's complement dialog, kept between imports, as the last import left it: the
    // old company's item type (industry: "04") and accounts.
    QPointer<frmXMLComplementoContabil> complemento = &FormXMLComplementoContabil();
    complemento->carrega();
    ASSERT_EQ(complemento->txtCodTipoItem->text(), u"04"_s);
    complemento->txtContaD->setText(u"1.1.1.01"_s);

    QWidget* selecao = abrePeloMenu(u"mnuCadastros_SelecionarEmpresa"_s, u"frmSelecao"_s);
    ASSERT_NE(selecao, nullptr);
    auto* lista = Filho<QTreeWidget>(selecao, u"lvwEmpresas"_s);
    for (int i = 0; i < lista->topLevelItemCount(); ++i)
        if (lista->topLevelItem(i)->data(0, Qt::UserRole) == ChaveEmpresa(8))
            lista->setCurrentItem(lista->topLevelItem(i));
    ASSERT_EQ(lista->currentItem()->data(0, Qt::UserRole), ChaveEmpresa(8));
    Filho<QPushButton>(selecao, u"cmdSelecionar"_s)->click();
    ProcessaEventos();

    EXPECT_EQ(CodEmpresaAtual, 8) << mensagens.textos().join(u'|').toStdString();
    EXPECT_FALSE(historico) << "the history register of the old company is still open";
    EXPECT_FALSE(razao) << "the ledger of the old company is still open";
    EXPECT_TRUE(abertas().isEmpty()) << abertas().join(u' ').toStdString();
    EXPECT_EQ(Linhas(banco.db(), u"SELECT CodEmpresa FROM ControleEmpresaRede"_s),
              QStringList{u"8"_s});
    // The next import asks with the new company's item type (a trade: "00") and no account.
    EXPECT_FALSE(complemento) << "the complement dialog kept the old company's choices";
    frmXMLComplementoContabil& novo = FormXMLComplementoContabil();
    novo.carrega();
    EXPECT_EQ(novo.txtCodTipoItem->text(), u"00"_s);
    EXPECT_TRUE(novo.txtContaD->text().isEmpty());
}

// Choosing the model company leaves the current one for the new-company wizard: the old
// company's windows close before the wizard opens.
TEST_P(EmpresaDaJanela, EscolhaDaEmpresaModeloFechaAsJanelasDaAnterior)
{
    const QPointer<QWidget> razao = abrePeloMenu(u"mnuRelatorios_Razao"_s, u"frmRazao"_s);
    ASSERT_TRUE(razao);
    QWidget* selecao = abrePeloMenu(u"mnuCadastros_SelecionarEmpresa"_s, u"frmSelecao"_s);
    ASSERT_NE(selecao, nullptr);
    auto* lista = Filho<QTreeWidget>(selecao, u"lvwEmpresas"_s);
    for (int i = 0; i < lista->topLevelItemCount(); ++i)
        if (lista->topLevelItem(i)->data(0, Qt::UserRole) == ChaveEmpresa(30))
            lista->setCurrentItem(lista->topLevelItem(i));
    bool razaoAbertaComOAssistente = true;
    AtendeModais atende([&](QWidget* modal) {
        razaoAbertaComOAssistente = !razao.isNull();
        modal->close();
    });
    Filho<QPushButton>(selecao, u"cmdSelecionar"_s)->click();
    ProcessaEventos();
    ASSERT_FALSE(atende.atendidas().isEmpty()) << mensagens.textos().join(u'|').toStdString();
    EXPECT_FALSE(razaoAbertaComOAssistente);
    EXPECT_FALSE(razao);
}

// The company selection, the histories, the operators, the invoice form's products, the
// establishment lookups of the fiscal books and the chart's company lookup sort by the Portuguese
// collation on either engine, not by bytes (nor by code).
TEST_P(EmpresaDaJanela, ListasDeNomesEmOrdemPortuguesa)
{
    for (int i = 0; i < NomesEmBytes.size(); ++i) {
        const QString& nome = NomesEmBytes[i];
        ExecutaSQL(banco.db(),
                   u"INSERT INTO empresas (codigo_empresa, nome_empresa, SS, LP, Orlumo, "
                   "tipoatividade, uf_endereco) VALUES (?, ?, TRUE, TRUE, ?, 'IN', 'SC')"_s,
                   {40 + i, nome, programa_ == Programa::Orlumo});
        ExecutaSQL(banco.db(), u"INSERT INTO historico (identificacao, descricao) VALUES (?, ?)"_s,
                   {nome, nome});
        ExecutaSQL(banco.db(), u"INSERT INTO operadores (identificacao, nome) VALUES (?, ?)"_s,
                   {u"op%1"_s.arg(i), nome});
        ExecutaSQL(banco.db(),
                   u"INSERT INTO CInProduto (CdProduto, DsProduto, CodEmpresa, NUso, Situacao) "
                   "VALUES (?, ?, 7, 0, TRUE)"_s,
                   {u"P%1"_s.arg(i), nome});
        // Codes in the byte order of the names: a lookup sorted by code shows them so.
        ExecutaSQL(banco.db(),
                   u"INSERT INTO CGePessoa (CdPessoa, DsPessoa, TipoRelCom, CodEmpresa, NUso, "
                   "Situacao) VALUES (?, ?, 'ESTA', 7, 0, TRUE)"_s,
                   {u"E%1"_s.arg(i), nome});
    }

    QWidget* selecao = abrePeloMenu(u"mnuCadastros_SelecionarEmpresa"_s, u"frmSelecao"_s);
    ASSERT_NE(selecao, nullptr);
    EXPECT_EQ(Ordem(Filho<QTreeWidget>(selecao, u"lvwEmpresas"_s), 0, NomesEmBytes),
              NomesEmPortugues);
    selecao->parentWidget()->close();
    ProcessaEventos();

    QWidget* historicos = abrePeloMenu(u"mnuLancamentos_Historico"_s, u"frmHistorico"_s);
    ASSERT_NE(historicos, nullptr);
    EXPECT_EQ(Ordem(Filho<QTreeWidget>(historicos, u"lvwHistorico"_s), 0, NomesEmBytes),
              NomesEmPortugues);

    // The operators register, through the registry.
    QWidget* operadores = CriaJanela(u"frmOperador"_s, principal);
    ASSERT_NE(operadores, nullptr) << mensagens.textos().join(u'|').toStdString();
    MostraJanela(operadores, false);
    ProcessaEventos();
    EXPECT_EQ(Ordem(Filho<QTreeWidget>(operadores, u"lvwLista"_s), 0, NomesEmBytes),
              NomesEmPortugues);

    // The invoice form's product picker.
    {
        QWidget* nota = CriaJanela(u"frmLanNF"_s, principal);
        ASSERT_NE(nota, nullptr);
        MostraJanela(nota, false);
        ProcessaEventos();
        QStringList produtos;
        AtendeModais atende([&](QWidget* modal) {
            if (modal->objectName() == u"frmBuscaGenerica"_s)
                produtos = Ordem(Filho<QTreeWidget>(modal, u"lvwBusca"_s), 1, NomesEmBytes);
            modal->close();
        });
        auto* busca = Filho<QPushButton>(nota, u"cmdBuscaProduto"_s);
        busca->setEnabled(true);
        busca->click();
        ProcessaEventos();
        EXPECT_EQ(atende.atendidas(), QStringList{u"frmBuscaGenerica"_s});
        EXPECT_EQ(produtos, NomesEmPortugues);
    }

    // The lookups of a window's button, read as the lookup shows them.
    const auto ordemDaBusca = [&](const QString& janela, const char* botao) {
        QWidget* w = CriaJanela(janela, principal);
        EXPECT_NE(w, nullptr) << janela.toStdString();
        if (!w)
            return QStringList();
        MostraJanela(w, false);
        ProcessaEventos();
        QStringList vistos;
        AtendeModais lista([&](QWidget* modal) {
            if (modal->objectName() != u"frmBuscaGenerica"_s)
                return;
            vistos = Ordem(Filho<QTreeWidget>(modal, u"lvwBusca"_s), 1, NomesEmBytes);
            modal->close();
        });
        auto* b = Filho<QPushButton>(w, QString::fromLatin1(botao));
        b->setEnabled(true);
        b->click();
        ProcessaEventos();
        w->close();
        ProcessaEventos();
        return vistos;
    };
    for (const QString& janela : {u"frmAberturaEncerramento"_s, u"frmRelParamISSQN"_s}) {
        SCOPED_TRACE(janela.toStdString());
        EXPECT_EQ(ordemDaBusca(janela, "cmdBuscaEstabelecimento"), NomesEmPortugues);
    }
    EXPECT_EQ(ordemDaBusca(u"frmPlano"_s, "cmdBuscaCopiaEmpresa"), NomesEmPortugues);
}

std::string NomeCaso(const ::testing::TestParamInfo<Caso>& info)
{
    return (NomePrograma(std::get<0>(info.param)) + u'_' + NomeMotor(std::get<1>(info.param)))
        .toStdString();
}

INSTANTIATE_TEST_SUITE_P(Programas, EmpresaDaJanela,
                         ::testing::Combine(::testing::Values(Programa::Tervano, Programa::Brevant,
                                                              Programa::Orlumo),
                                            ::testing::ValuesIn(MotoresDeTeste())),
                         NomeCaso);

} // namespace
