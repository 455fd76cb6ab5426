/*
 * Checks the loaders that fill combo boxes with states, street types and suppliers, and the window
 * that collects import errors. The state list needs no database; the other loaders run once per
 * engine on rows that each test inserts, and suppliers are filtered by the global CodEmpresaAtual.
 * The import error tests run once per program, because a repeated number is handled differently,
 * and they share one form that must be discarded between tests.
 */
#include "core/banco/ExecutaSQL.h"
#include "core/buscas/ListasPequenas.h"
#include "core/janelas/frmImpXMLErro.h"
#include "core/programa/EstadoPrograma.h"
#include "core/programa/Programa.h"
#include "tests/apoio/BancoTeste.h"

#include <QCollator>
#include <QComboBox>
#include <QLocale>
#include <QTreeWidget>
#include <algorithm>
#include <gtest/gtest.h>

namespace {

QStringList Itens(const QComboBox& combo)
{
    QStringList itens;
    for (int i = 0; i < combo.count(); ++i)
        itens << combo.itemText(i);
    return itens;
}

class ListasPequenas : public ::testing::TestWithParam<Motor> {
protected:
    void SetUp() override
    {
        banco_ = std::make_unique<BancoTeste>(GetParam());
        // The combo starts with a leftover item, so a loader that appended without clearing would
        // fail the comparisons of its contents.
        combo_.addItem(QStringLiteral("SOBRA DE ANTES"));
    }
    // The company is global state and would otherwise carry over into later tests.
    void TearDown() override { CodEmpresaAtual = 0; }

    void lancamento(int empresa, const QVariant& fornecedor)
    {
        ExecutaSQL(ConexaoBanco,
                   QStringLiteral("INSERT INTO lancamentos (codempresa, fornecedor) VALUES (?, ?)"),
                   {empresa, fornecedor});
    }

    std::unique_ptr<BancoTeste> banco_;
    QComboBox combo_;
};

} // namespace

// The states in the order of the Portuguese collation: "MA - Maranhão" before "MG - Minas
// Gerais".
TEST(ListaUF, VinteESeteEstadosEmOrdemAlfabetica)
{
    QComboBox combo;
    combo.addItem(QStringLiteral("SOBRA DE ANTES"));
    CarregaListaUF(&combo);
    // Had the leftover item stayed, the count would be 28.
    ASSERT_EQ(combo.count(), 27);
    QStringList itens;
    for (int i = 0; i < combo.count(); ++i)
        itens << combo.itemText(i);
    QStringList ordenados = itens;
    // The collator compares by Brazilian Portuguese rules, whereas a plain QString sort would go
    // by character codes and misplace accented letters. The sort works on a copy, so the combo's
    // own order is what gets judged.
    QCollator portugues{QLocale(QLocale::Portuguese, QLocale::Brazil)};
    std::sort(ordenados.begin(), ordenados.end(), portugues);
    EXPECT_EQ(itens, ordenados);
    EXPECT_EQ(combo.itemText(0), "AC - Acre");
    EXPECT_EQ(combo.itemText(9), "MA - Maranhão");
    EXPECT_EQ(combo.itemText(10), "MG - Minas Gerais");
    EXPECT_EQ(combo.itemText(23), "SC - Santa Catarina");
    EXPECT_EQ(combo.itemText(26), "TO - Tocantins");
}

TEST_P(ListasPequenas, LogradourosComCodigoComoDado)
{
    ExecutaSQL(ConexaoBanco, QStringLiteral("DELETE FROM logradouros"));
    ExecutaSQL(ConexaoBanco,
               QStringLiteral("INSERT INTO logradouros (codigo, tipo) VALUES (?, ?), (?, ?)"),
               {7, "RUA", 12, "AVENIDA"});
    CarregaLogradouros(&combo_);
    // Code 7 comes before 12 here, so the list is not in alphabetical order; each item carries its
    // code as item data.
    ASSERT_EQ(Itens(combo_), QStringList({"RUA", "AVENIDA"}));
    EXPECT_EQ(combo_.itemData(0).toInt(), 7);
    EXPECT_EQ(combo_.itemData(1).toInt(), 12);
}

TEST_P(ListasPequenas, FornecedoresDaEmpresaSemBrancosEmOrdemAlfabetica)
{
    // Eight rows of company 30 shrink to four names: the repeated "ALFA LTDA" appears once, and
    // blanks, empty text and NULL are left out. "ÁGUA MINERAL" must sort as if written with a
    // plain A; by character code it would come last.
    lancamento(30, "ZETA SA");
    lancamento(30, "ALFA LTDA");
    lancamento(30, "ALFA LTDA");
    lancamento(30, "ÁGUA MINERAL");
    lancamento(30, "D'OESTE 100%");
    lancamento(30, "   ");
    lancamento(30, "");
    // A null QString variant binds as SQL NULL, which is a different case from the empty string
    // above.
    lancamento(30, QVariant(QMetaType::fromType<QString>()));
    lancamento(31, "DE OUTRA EMPRESA");
    CodEmpresaAtual = 30;
    CarregaFornecedores(&combo_);
    EXPECT_EQ(Itens(combo_),
              QStringList({"ÁGUA MINERAL", "ALFA LTDA", "D'OESTE 100%", "ZETA SA"}));
}

TEST_P(ListasPequenas, FornecedoresDeEmpresaSemLancamentos)
{
    lancamento(31, "DE OUTRA EMPRESA");
    CodEmpresaAtual = 30;
    CarregaFornecedores(&combo_);
    // Zero items also proves that the leftover item is removed when the query finds nothing.
    EXPECT_EQ(combo_.count(), 0);
}

INSTANTIATE_TEST_SUITE_P(Motores, ListasPequenas, ::testing::ValuesIn(MotoresDeTeste()),
                         [](const auto& info) { return NomeMotor(info.param).toStdString(); });

class ErroImportacao : public ::testing::TestWithParam<Programa> {
protected:
    void SetUp() override
    {
        // The current program is process-wide, so the previous one is kept and restored in
        // TearDown.
        anterior_ = ProgramaAtual();
        DefineProgramaAtual(GetParam());
    }
    void TearDown() override
    {
        // The form outlives a single call and keeps its rows, so it is dropped here to let the
        // next test start with an empty list.
        DescarregaFormImpXMLErro();
        DefineProgramaAtual(anterior_);
    }
    Programa anterior_ = Programa::Quillon;
};

TEST_P(ErroImportacao, LinhaComChaveENumeroSemMostrarAJanela)
{
    AdicionaErroImportacao(7, "nota7.xml", "Nota já importada");
    AdicionaErroImportacao(12, "nota12.xml", "Nota de outra empresa");
    const frmImpXMLErro& janela = FormImpXMLErro();
    EXPECT_FALSE(janela.isVisible());
    ASSERT_EQ(janela.lvwListaErros->topLevelItemCount(), 2);
    const QTreeWidgetItem* item = janela.lvwListaErros->topLevelItem(0);
    // The row key is the number followed by "L", so 7 gives "7L"; itemDaChave finds a row by that
    // same key.
    EXPECT_EQ(frmImpXMLErro::chaveDoItem(item), "7L");
    EXPECT_EQ(item->text(0), "7");
    EXPECT_EQ(item->text(1), "nota7.xml");
    EXPECT_EQ(item->text(2), "Nota já importada");
    EXPECT_EQ(janela.itemDaChave("12L")->text(1), "nota12.xml");
}

TEST_P(ErroImportacao, NumeroRepetido)
{
    // For Tervano the second row is dropped silently, while the other programs throw. Either way
    // the list keeps one row, the first.
    AdicionaErroImportacao(40000, "primeira.xml", "Primeira");
    if (GetParam() == Programa::Tervano)
        AdicionaErroImportacao(40000, "segunda.xml", "Segunda");
    else
        EXPECT_THROW(AdicionaErroImportacao(40000, "segunda.xml", "Segunda"), ErroChaveRepetida);
    const QTreeWidget* lista = FormImpXMLErro().lvwListaErros;
    ASSERT_EQ(lista->topLevelItemCount(), 1);
    EXPECT_EQ(lista->topLevelItem(0)->text(1), "primeira.xml");
}

TEST_P(ErroImportacao, DescarregarDescartaAsLinhas)
{
    AdicionaErroImportacao(1, "a.xml", "Mensagem");
    DescarregaFormImpXMLErro();
    // Asking for the form after it was discarded gives a usable one with no rows.
    EXPECT_EQ(FormImpXMLErro().lvwListaErros->topLevelItemCount(), 0);
}

INSTANTIATE_TEST_SUITE_P(Programas, ErroImportacao,
                         ::testing::Values(Programa::Tervano, Programa::Brevant, Programa::Orlumo),
                         [](const auto& info) { return NomePrograma(info.param).toStdString(); });
