/*
 * Checks the support used by form tests: the fixture's database, data folder, scripted messages
 * and scripted file dialogs, and the Filho lookup of child widgets. The first test runs once for
 * each engine that MotoresDeTeste() returns, the lookup test just once.
 */
#include "core/config/Pastas.h"
#include "core/programa/EstadoPrograma.h"
#include "tests/apoio/FormularioTeste.h"

#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace {

// Form tests that read or write the database run on each engine like this.
class FormularioTesteMotores : public FormularioTeste, public ::testing::WithParamInterface<Motor> {
protected:
    // GetParam() is static and googletest sets the parameter before building the fixture, so it
    // can be used here although the WithParamInterface base is constructed after FormularioTeste.
    FormularioTesteMotores() : FormularioTeste(GetParam()) {}
};

TEST_P(FormularioTesteMotores, PreparaBancoRoteirosEPlataforma)
{
    EXPECT_EQ(QGuiApplication::platformName(), QStringLiteral("offscreen"));
    EXPECT_TRUE(ConexaoBanco.isOpen());
    EXPECT_EQ(MotorDe(ConexaoBanco), GetParam());
    EXPECT_EQ(PastaDados(), banco.pasta());

    Mensagem(QStringLiteral("Olá"));
    EXPECT_EQ(mensagens.textos(), QStringList({"Olá"}));
    // The answer is queued before the call, which then returns it as the chosen path.
    dialogos.responde(QStringLiteral("/x.xml"));
    EXPECT_EQ(PedeArquivoParaAbrir(QStringLiteral("Abrir"), QString()), QStringLiteral("/x.xml"));
}

// The engine name becomes the test's suffix, so names must be unique and made of letters, digits
// or underscores.
INSTANTIATE_TEST_SUITE_P(Motores, FormularioTesteMotores, ::testing::ValuesIn(MotoresDeTeste()),
                         [](const auto& info) { return NomeMotor(info.param).toStdString(); });

TEST_F(FormularioTeste, FilhoAchaPeloNomeOuFalhaDizendoPorque)
{
    QWidget form;
    form.setObjectName(QStringLiteral("frmExemplo"));
    auto* layout = new QVBoxLayout(&form);
    auto* txtNome = new QLineEdit;
    txtNome->setObjectName(QStringLiteral("txtNome"));
    layout->addWidget(txtNome);
    // Two labels share one name to produce the ambiguous case.
    for (int i = 0; i < 2; ++i) {
        auto* lbl = new QLabel;
        lbl->setObjectName(QStringLiteral("lblDuplo"));
        layout->addWidget(lbl);
    }

    EXPECT_EQ(Filho<QLineEdit>(&form, QStringLiteral("txtNome")), txtNome);
    EXPECT_EQ(Filho(&form, QStringLiteral("txtNome")), txtNome);

    // Returns the text of the runtime_error thrown, or an empty string when nothing is thrown, so
    // a lookup that succeeds by mistake fails the comparison.
    const auto erro = [](auto chamada) {
        try {
            chamada();
        } catch (const std::runtime_error& e) {
            return QString::fromStdString(e.what());
        }
        return QString();
    };
    EXPECT_EQ(erro([&] { Filho(&form, QStringLiteral("txtFalta")); }),
              QStringLiteral("frmExemplo has no child widget named 'txtFalta'"));
    EXPECT_EQ(erro([&] { Filho<QLabel>(&form, QStringLiteral("txtNome")); }),
              QStringLiteral("child widget 'txtNome' of frmExemplo is a QLineEdit, not a QLabel"));
    EXPECT_EQ(erro([&] { Filho(&form, QStringLiteral("lblDuplo")); }),
              QStringLiteral("frmExemplo has 2 child widgets named 'lblDuplo'"));
}

} // namespace
