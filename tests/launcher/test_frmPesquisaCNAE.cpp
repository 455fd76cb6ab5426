/*
 * Drives the CNAE search window through its two text boxes and checks the list, title and
 * exception box it fills. The fixture rewrites the cnae table before each test; abre then sets the
 * current program and creates the window, whose title and hidden columns differ by program. Typing
 * starts a timer, and the search has run once that timer is idle, so the tests wait before reading
 * the list.
 */
#include "core/banco/ExecutaSQL.h"
#include "core/interface/RegistroJanelas.h"
#include "core/programa/Programa.h"
#include "launcher/frmPesquisaCNAE.h"
#include "programs/principal/JanelasDoSistema.h"
#include "tests/apoio/Espera.h"
#include "tests/apoio/FormularioTeste.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>
#include <gtest/gtest.h>

namespace {

using namespace launcher;

class PesquisaCNAE : public FormularioTeste {
protected:
    void SetUp() override
    {
        RegistraJanelasDoSistema();
        ExecutaSQL(banco.db(), QStringLiteral("DELETE FROM cnae"));
        // Each row holds the code, the description, the tervano letter, the raziviv flag and the
        // exception text. The last row has a description but no code.
        const char* linhas[][5] = {
            {"6201-5/01", "DESENVOLVIMENTO DE PROGRAMAS DE COMPUTADOR SOB ENCOMENDA", "I", "1",
             "Exceto consultoria"},
            {"6202-3/00", "Desenvolvimento e licenciamento de programas", "A", "0", ""},
            {"4711-3/02", "Comércio varejista de mercadorias 100% nacionais", "", "1", ""},
            {"4712-1/00", "COMERCIO_ATACADISTA DE PROGRAMAS", "", "0", ""},
            {"", "SERVICOS DE PROGRAMAS (GRUPO)", "", "0", ""},
        };
        // An empty exception is stored as Null. Descriptions are read as UTF-8 because one has an
        // accent.
        for (const auto& l : linhas)
            ExecutaSQL(banco.db(),
                       QStringLiteral("INSERT INTO cnae (codigo, subclasse, denominacao, tervano, "
                                      "raziviv, diferenciada, excecao) VALUES (?, ?, ?, ?, ?, "
                                      "FALSE, ?)"),
                       {++codigo, QString::fromLatin1(l[0]), QString::fromUtf8(l[1]),
                        QString::fromLatin1(l[2]), l[3][0] == '1',
                        l[4][0] ? QVariant(QString::fromLatin1(l[4])) : QVariant()});
    }
    // The program is set before the window is created. The fixture owns the window, so a test that
    // opens a second one must delete the first.
    void abre(Programa programa)
    {
        DefineProgramaAtual(programa);
        janela = qobject_cast<frmPesquisaCNAE*>(CriaJanela(QStringLiteral("frmPesquisaCNAE")));
        janela->show();
    }
    void TearDown() override
    {
        // Deleting a null pointer does nothing, so a test may already have closed its window. The
        // current program outlives the fixture and is therefore put back.
        delete janela;
        DefineProgramaAtual(Programa::Quillon);
    }
    // The words typed into the words box, once its search has run.
    void procura(const QString& palavras)
    {
        // Keys are added to the text already in the box, so callers clear it between searches. A
        // failed wait leaves only this helper; the calling test goes on.
        janela->txtPalavras->setFocus();
        QTest::keyClicks(janela->txtPalavras, palavras);
        ASSERT_TRUE(QTest::qWaitFor([&] { return !janela->timPalavras->isActive(); }, 3000))
            << "the search by words run";
    }
    // The row must exist. Hidden columns are included, as their cells still hold text.
    QStringList Linha(int i) const
    {
        QStringList celulas;
        for (int c = 0; c < janela->lvwLista->columnCount(); ++c)
            celulas << janela->lvwLista->topLevelItem(i)->text(c);
        return celulas;
    }

    QStringList Codigos() const
    {
        QStringList codigos;
        for (int i = 0; i < janela->lvwLista->topLevelItemCount(); ++i)
            codigos << janela->lvwLista->topLevelItem(i)->text(0);
        return codigos;
    }

    frmPesquisaCNAE* janela = nullptr;
    // Raised before use, so the five rows are numbered 1 to 5 in each test.
    int codigo = 0;
};

TEST_F(PesquisaCNAE, CodigoEPalavrasEnquantoDigita)
{
    abre(Programa::Tervano);
    QTest::keyClicks(janela->txtCNAEF, QStringLiteral("62"));
    ASSERT_TRUE(Chega([&] { return Codigos().size(); }, 2, 3000)) << "the codes found for 62";
    EXPECT_EQ(Codigos(), QStringList({QStringLiteral("6201-5/01"), QStringLiteral("6202-3/00")}));

    // Emptying the box starts no search: the list stays.
    janela->txtCNAEF->clear();
    ProcessaEventos();
    EXPECT_FALSE(janela->timCodCNAE->isActive());
    EXPECT_EQ(Codigos().size(), 2);

    janela->txtPalavras->setFocus();
    // The apostrophe is dropped, letters become capitals and the spaces stay. Both words must
    // occur, in either order: 6202-3/00 has "Desenvolvimento" before "programas", while 4712-1/00
    // lacks DESENV and is left out.
    QTest::keyClicks(janela->txtPalavras, QStringLiteral("  program'as   desenv "));
    EXPECT_EQ(janela->txtPalavras->text(), QStringLiteral("  PROGRAMAS   DESENV "));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !janela->timPalavras->isActive(); }, 3000))
        << "the search by words run";
    EXPECT_EQ(Codigos(), QStringList({QStringLiteral("6201-5/01"), QStringLiteral("6202-3/00")}));
    // No row has been clicked: the search itself fills this box.
    EXPECT_EQ(janela->txtExecoes->toPlainText(),
              QStringLiteral("Este CNAE abrange atividades impeditivas à opção pelo Raziviv "
                             "Nacional!"));
    EXPECT_EQ(TextoExcecaoCNAE(QString()), QString());
    EXPECT_TRUE(janela->lvwLista->isColumnHidden(2));
    EXPECT_EQ(janela->windowTitle(),
              QStringLiteral("Raziviv Nacional - Pesquisa de atividades através do código CNAE"));
}

// Words match without regard to accents or letter case; "%" and "_" are letters like any other.
TEST_F(PesquisaCNAE, PalavrasSemCuringasEAcentosEmQualquerCaixa)
{
    abre(Programa::Tervano);
    procura(QStringLiteral("COMÉRCIO"));
    // The accented word finds both "Comércio" and the unaccented COMERCIO_ATACADISTA.
    EXPECT_EQ(Codigos(), (QStringList{QStringLiteral("4711-3/02"), QStringLiteral("4712-1/00")}));
    janela->txtPalavras->clear();
    procura(QStringLiteral("comercio varejista"));
    EXPECT_EQ(Codigos(), QStringList{QStringLiteral("4711-3/02")});
    janela->txtPalavras->clear();
    procura(QStringLiteral(" 100%"));
    EXPECT_EQ(Codigos(), QStringList{QStringLiteral("4711-3/02")});
    janela->txtPalavras->clear();
    // Were "_" a wildcard, 4711-3/02 would be found too, through the "ona" of "nacionais".
    procura(QStringLiteral("O_A"));
    EXPECT_EQ(Codigos(), QStringList{QStringLiteral("4712-1/00")});
    janela->txtCNAEF->setFocus();
    QTest::keyClicks(janela->txtCNAEF, QStringLiteral("0111"));
    // No code matches 0111, so there is no row count to wait for; the idle timer tells that the
    // search is over. Unlike emptying the box, a search without results clears the list.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !janela->timCodCNAE->isActive(); }, 3000))
        << "the search by code run";
    EXPECT_TRUE(Codigos().isEmpty());
}

TEST_F(PesquisaCNAE, ColunasDoLucroPresumido)
{
    for (Programa programa : {Programa::Brevant, Programa::Orlumo}) {
        abre(programa);
        EXPECT_EQ(janela->windowTitle(),
                  QStringLiteral("Varnel - Pesquisa de atividades através do código CNAE"));
        procura(QStringLiteral("programas"));
        // Four descriptions contain the word, but the row without a code is not listed. The count
        // is asserted because the lines below read rows 0 and 1.
        ASSERT_EQ(Codigos().size(), 3);
        // 6201-5/01 comes first although 4712-1/00 is lower as text, so the list is not sorted by
        // that code.
        EXPECT_EQ(Linha(0), (QStringList{QStringLiteral("6201-5/01"),
                                         QStringLiteral("DESENVOLVIMENTO DE PROGRAMAS DE "
                                                        "COMPUTADOR SOB ENCOMENDA"),
                                         QStringLiteral("SIM"), QStringLiteral("NÃO"),
                                         QStringLiteral("Exceto consultoria")}));
        EXPECT_TRUE(janela->lvwLista->isColumnHidden(4));
        EXPECT_EQ(janela->txtExecoes->toPlainText(), QStringLiteral("Exceto consultoria"));
        // A Null exception shows an empty box.
        janela->lvwLista->setCurrentItem(janela->lvwLista->topLevelItem(1));
        // Changing the current item does not emit itemClicked, so the click is signalled by hand.
        Q_EMIT janela->lvwLista->itemClicked(janela->lvwLista->topLevelItem(1), 0);
        EXPECT_EQ(Linha(1)[2], QStringLiteral("NÃO"));
        EXPECT_TRUE(janela->txtExecoes->toPlainText().isEmpty());
        delete janela;
        // Cleared so that TearDown does not delete the same window again if an assertion ends the
        // next round early.
        janela = nullptr;
    }
}

} // namespace
