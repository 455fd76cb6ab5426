/*
 * Clicks rows of the alerts window and checks that the matching register opens on that record. The
 * register opens modal inside the click, so a timer queued beforehand reads it and closes it,
 * which lets the click return.
 */
#include "ApoioCadastros.h"
#include "core/manutencao/frmNotificacoesAlertas.h"
#include "programs/principal/JanelasDoSistema.h"

#include <QRadioButton>
#include <QTest>

namespace {

// The data alerts open the real registers, through the registry, on the clicked record.
class AlertasAbremCadastros : public CadastrosTeste {
protected:
    AlertasAbremCadastros()
    {
        // Runs after the base constructor, which chose Tervano, so this choice is the one that
        // stands.
        DefineProgramaAtual(Programa::Orlumo);
        RegistraJanelasDoSistema();
    }

    // Clicks the first row of the option's list; answers what the modal register showed.
    QStringList clicaPrimeiraLinha(frmNotificacoesAlertas& alertas, const char* opcao)
    {
        Filho<QRadioButton>(&alertas, QString::fromLatin1(opcao))->click();
        QStringList visto;
        // Queued before the click, which does not return while the register is open. If none
        // opens, the timer runs in ProcessaEventos below, before the captured locals go, and the
        // answer is an empty list.
        QTimer::singleShot(0, [&] {
            QWidget* w = QApplication::activeModalWidget();
            if (!w || w == &alertas)
                return;
            // A register without the kind label adds an empty string, so the code keeps index 2
            // either way.
            const auto* tipo = w->findChild<QLabel*>(QStringLiteral("lblCadastro"));
            visto << w->objectName() << (tipo ? tipo->text() : QString())
                  << Filho<QLineEdit>(w, QStringLiteral("txtCodigo"))->text();
            w->close();
        });
        // The rectangle is in viewport coordinates, hence the click on the viewport. The list must
        // have at least one row.
        const QRect r = alertas.lvwBusca->visualItemRect(alertas.lvwBusca->topLevelItem(0));
        QTest::mouseClick(alertas.lvwBusca->viewport(), Qt::LeftButton, {}, r.center());
        ProcessaEventos();
        return visto;
    }
};

TEST_P(AlertasAbremCadastros, FornecedorComCnpjErradoEProdutoSemDados)
{
    pessoa(QStringLiteral("7"), QStringLiteral("FORN"), 1, QStringLiteral("FORNECEDOR X"));
    // Too short for a CPF (11 digits) or a CNPJ (14). The row above is the only person, so no
    // condition is needed.
    sql(QStringLiteral("UPDATE CGePessoa SET CdCNPJ = '123'"));
    sql(QStringLiteral("INSERT INTO CInProduto (CdProduto, DsProduto, CodEmpresa, Situacao) "
                       "VALUES ('9', 'PARAFUSO', 1, TRUE)"));
    {
        std::unique_ptr<QWidget> janela(CriaJanela(QStringLiteral("frmNotificacoesAlertas")));
        auto& alertas = *qobject_cast<frmNotificacoesAlertas*>(janela.get());
        alertas.show();
        EXPECT_EQ(clicaPrimeiraLinha(alertas, "optCnpjCpfPessoas"),
                  (QStringList{QStringLiteral("frmCadPessoaLF"), QStringLiteral("FORN"),
                               QStringLiteral("7")}));
        EXPECT_FALSE(alertas.isVisible());
    }
    // The first window hid itself on the click, so the product alert needs a new one.
    std::unique_ptr<QWidget> janela(CriaJanela(QStringLiteral("frmNotificacoesAlertas")));
    auto& alertas = *qobject_cast<frmNotificacoesAlertas*>(janela.get());
    alertas.show();
    const QStringList produto = clicaPrimeiraLinha(alertas, "optCarenciaDadosprodutos");
    // value() answers an empty string past the end, so if no register opened the comparison fails
    // instead of reading out of range.
    EXPECT_EQ(produto.value(0), QStringLiteral("frmCadProdutos"));
    EXPECT_EQ(produto.value(2), QStringLiteral("9"));
    EXPECT_FALSE(alertas.isVisible());
}

INSTANTIATE_TEST_SUITE_P(Motores, AlertasAbremCadastros, ::testing::ValuesIn(MotoresDeTeste()),
                         [](const auto& info) { return NomeMotor(info.param).toStdString(); });

} // namespace
