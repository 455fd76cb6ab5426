#include "FormularioTeste.h"
#include "banco/ExecutaSQL.h"
#include "frmPesquisaCNAE.h"
#include "JanelasDoSistema.h"
#include "interface/RegistroJanelas.h"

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
        const char* linhas[][3] = {
            {"6201-5/01", "DESENVOLVIMENTO DE PROGRAMAS DE COMPUTADOR SOB ENCOMENDA", "I"},
            {"6202-3/00", "DESENVOLVIMENTO E LICENCIAMENTO DE PROGRAMAS", "A"},
            {"4711-3/02", "COMERCIO VAREJISTA DE MERCADORIAS", ""},
            {"", "SERVICOS DE PROGRAMAS (GRUPO)", ""},
        };
        for (const auto& l : linhas)
            ExecutaSQL(
                banco.db(),
                QStringLiteral("INSERT INTO cnae (subclasse, denominacao, tervano) "
                               "VALUES (?, ?, ?)"),
                {QString::fromLatin1(l[0]), QString::fromLatin1(l[1]), QString::fromLatin1(l[2])});
        janela = qobject_cast<frmPesquisaCNAE*>(CriaJanela(QStringLiteral("frmPesquisaCNAE")));
        janela->show();
    }
    void TearDown() override { delete janela; }

    QStringList Codigos() const
    {
        QStringList codigos;
        for (int i = 0; i < janela->lvwLista->topLevelItemCount(); ++i)
            codigos << janela->lvwLista->topLevelItem(i)->text(0);
        return codigos;
    }

    frmPesquisaCNAE* janela = nullptr;
};

TEST_F(PesquisaCNAE, CodigoEPalavrasEnquantoDigita)
{
    QTest::keyClicks(janela->txtCNAEF, QStringLiteral("62"));
    QTRY_COMPARE_WITH_TIMEOUT(Codigos().size(), 2, 3000);
    EXPECT_EQ(Codigos(), QStringList({QStringLiteral("6201-5/01"), QStringLiteral("6202-3/00")}));

    // Emptying the box starts no search: the list stays.
    janela->txtCNAEF->clear();
    ProcessaEventos();
    EXPECT_FALSE(janela->timCodCNAE->isActive());
    EXPECT_EQ(Codigos().size(), 2);

    janela->txtPalavras->setFocus();
    QTest::keyClicks(janela->txtPalavras, QStringLiteral("program'as desenv"));
    EXPECT_EQ(janela->txtPalavras->text(), QStringLiteral("PROGRAMAS DESENV"));
    QTRY_VERIFY_WITH_TIMEOUT(!janela->timPalavras->isActive(), 3000);
    EXPECT_EQ(Codigos(), QStringList({QStringLiteral("6201-5/01"), QStringLiteral("6202-3/00")}));
    EXPECT_EQ(janela->txtExecoes->toPlainText(),
              QStringLiteral("Este CNAE abrange atividades impeditivas à opção pelo raziviv "
                             "nacional!"));
    EXPECT_EQ(TextoExcecaoCNAE(QString()), QString());
}

} // namespace
