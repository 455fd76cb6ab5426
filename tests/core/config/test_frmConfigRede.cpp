/*
 * Drives the network dialog frmConfigRede through its own widgets: which option it shows for the
 * Mode stored in ConfigRede.ini, and what OK and Cancel do to that file and to StringConexao. The
 * fixture removes the file and puts a marker in StringConexao; a test then writes keys with grava,
 * shows the dialog, clicks and reads the result back.
 */
#include "core/banco/Conexao.h"
#include "core/config/Ini.h"
#include "core/config/Pastas.h"
#include "core/config/frmConfigRede.h"
#include "core/programa/EstadoPrograma.h"
#include "core/programa/Programa.h"
#include "tests/apoio/FormularioTeste.h"

#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QRadioButton>

namespace {

class ConfigRede : public FormularioTeste {
protected:
    ConfigRede()
    {
        QFile::remove(arquivo);
        StringConexao = QStringLiteral("antes");
    }
    // One test switches to Tervano. Restoring Quillon here also works when that test fails
    // halfway, so later tests are not affected.
    ~ConfigRede() override { DefineProgramaAtual(Programa::Quillon); }

    // Shows the dialog as its menu item does, not modal.
    void mostra()
    {
        dlg.show();
        dlg.activateWindow();
        ProcessaEventos();
    }
    QRadioButton* opcao(const char* nome)
    {
        return Filho<QRadioButton>(&dlg, QString::fromLatin1(nome));
    }
    QPushButton* botao(const char* nome)
    {
        return Filho<QPushButton>(&dlg, QString::fromLatin1(nome));
    }
    // Reads the file again, so it tells what was saved and not what the dialog shows.
    QString modo() const
    {
        return LeIni(QStringLiteral("CONFIG"), QStringLiteral("Mode"), arquivo);
    }
    void grava(const char* chave, const char* valor)
    {
        GravaIni(QStringLiteral("CONFIG"), QString::fromLatin1(chave), QString::fromLatin1(valor),
                 arquivo);
    }

    const QString arquivo = CaminhoDados(QStringLiteral("ConfigRede.ini"));
    frmConfigRede dlg;
};

TEST_F(ConfigRede, SemArquivoMostraLocalEOKCriaOArquivo)
{
    mostra();
    EXPECT_EQ(dlg.windowTitle(), QStringLiteral("Rede"));
    EXPECT_TRUE(opcao("optLocal")->isChecked());
    EXPECT_FALSE(opcao("optRede")->isChecked());

    botao("cmdOK")->click();
    EXPECT_FALSE(dlg.isVisible());
    EXPECT_EQ(modo(), QStringLiteral("LOCAL"));
    EXPECT_EQ(StringConexao,
              QStringLiteral("Mode=LOCAL;Dbq=") + CaminhoDados(QStringLiteral("quillon.db")));
    EXPECT_TRUE(ConexaoBanco.isOpen()) << "the open connection stays";
}

TEST_F(ConfigRede, SoLANExatoMostraRede)
{
    for (const char* valor : {"lan", "LOCAL", " LAN "}) {
        grava("Mode", valor);
        // A new dialog is built after each value is stored, since dlg already existed before the
        // file was written.
        frmConfigRede outro;
        outro.show();
        outro.activateWindow();
        ProcessaEventos();
        const bool rede = Filho<QRadioButton>(&outro, QStringLiteral("optRede"))->isChecked();
        // LeIni drops blanks around a value, so " LAN " counts as LAN, while "lan" does not.
        EXPECT_EQ(rede, QByteArray(valor).trimmed() == "LAN") << valor;
        outro.close();
    }
}

TEST_F(ConfigRede, RedeGravaSoOModoEApontaParaOServidor)
{
    grava("Mode", "LOCAL");
    grava("Server", "servidor.local");
    grava("Port", "6543");
    grava("Database", "quillon_lan");
    grava("User", "contador");
    mostra();
    opcao("optRede")->setChecked(true);
    botao("cmdOK")->click();

    EXPECT_EQ(modo(), QStringLiteral("LAN"));
    EXPECT_EQ(LeIni(QStringLiteral("CONFIG"), QStringLiteral("Server"), arquivo),
              QStringLiteral("servidor.local"));
    // The server keys were only in the file, so finding them here shows that OK reads them from
    // there: "6543" arrives as port 6543.
    const ParametrosConexao p = InterpretaStringConexao(StringConexao);
    EXPECT_EQ(p.motor, Motor::PostgreSQL);
    EXPECT_EQ(p.servidor, QStringLiteral("servidor.local"));
    EXPECT_EQ(p.porta, 6543);
    EXPECT_EQ(p.banco, QStringLiteral("quillon_lan"));
    EXPECT_EQ(p.usuario, QStringLiteral("contador"));
    // The string must carry no password field, in whatever case it is spelled.
    EXPECT_FALSE(StringConexao.contains(QStringLiteral("Pwd"), Qt::CaseInsensitive));
}

TEST_F(ConfigRede, CancelarNadaGrava)
{
    mostra();
    // Changing the option first makes the test meaningful: a Cancel that saved would leave a file
    // and replace the marker.
    opcao("optRede")->setChecked(true);
    botao("cmdCancelar")->click();
    EXPECT_FALSE(dlg.isVisible());
    EXPECT_FALSE(QFile::exists(arquivo));
    EXPECT_EQ(StringConexao, QStringLiteral("antes"));
}

TEST_F(ConfigRede, ArquivoQueNaoSeGravaEAvisadoENadaMuda)
{
    // A folder with the file's own name makes the write fail, even for a user with rights to write
    // everywhere.
    QDir().mkpath(arquivo);
    mostra();
    opcao("optRede")->setChecked(true);
    botao("cmdOK")->click();
    ASSERT_EQ(mensagens.mostradas().size(), 1);
    EXPECT_TRUE(mensagens.textos().front().startsWith(QStringLiteral("Não foi possível gravar")));
    EXPECT_EQ(mensagens.mostradas().front().icone, IconeMensagem::Critico);
    // After a failed save the dialog stays open for another try, and StringConexao keeps its old
    // value.
    EXPECT_TRUE(dlg.isVisible());
    EXPECT_EQ(StringConexao, QStringLiteral("antes"));
    // The constructor's QFile::remove does not delete a folder, so it has to go here or later
    // tests would find it.
    QDir(arquivo).removeRecursively();
}

TEST_F(ConfigRede, BotaoOKDeTervanoSeChamaCmdOk)
{
    DefineProgramaAtual(Programa::Tervano);
    // The name of the OK button depends on the current program, so the switch must come before the
    // dialog is built; dlg was made earlier and cannot serve.
    frmConfigRede tervano;
    EXPECT_NO_THROW(Filho<QPushButton>(&tervano, QStringLiteral("cmdOk")));
}

} // namespace
