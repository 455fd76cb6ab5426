/*
 * Drives the update window against a local HTTP server and looks at what a user would see: labels,
 * messages and whether the window closes, besides the resulting tables. Each test sets
 * EnderecoSite before the window acts, because that address selects good, damaged or absent files.
 * Showing the window starts the SELIC refresh, while the CNAE update is called directly. A failed
 * download stays silent, whereas a failure to store the data is reported.
 */
#include "core/atualizacao/AtualizacaoSelic.h"
#include "core/atualizacao/frmAtualizacao.h"
#include "core/banco/ExecutaSQL.h"
#include "core/config/ConfiguracoesServicos.h"
#include "core/programa/EstadoPrograma.h"
#include "core/programa/Programa.h"
#include "tests/apoio/FormularioTeste.h"
#include "tests/core/ServidorPastaHTTP.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QProgressBar>
#include <memory>

namespace {

// FormularioTeste is already the test base, so the engine parameter is added through
// WithParamInterface. The base is built first, which means the database is open to use by the time
// the member janela is constructed.
class Atualizacao : public FormularioTeste, public ::testing::WithParamInterface<Motor> {
protected:
    Atualizacao() : FormularioTeste(GetParam()) {}

    static void SetUpTestSuite()
    {
        servidor_ = std::make_unique<ServidorPastaHTTP>();
        servidor_->grava(
            QStringLiteral("bom/atualiza.ini"),
            "[SELIC]\r\ndatai=12/2024\r\ndataf=01/2025\r\n12/24=0,93\r\n01/25=1,01\r\n");
        servidor_->grava(QStringLiteral("bom/cnae.sql"),
                         "INSERT INTO cnae (codigo, subclasse, subclasse1) VALUES (1, '4711-3/02', "
                         "'5211-6/99')\r\n");
        // The statement stops inside a quoted value on its first line, which is why the error is
        // expected to name "linha 1".
        servidor_->grava(QStringLiteral("danificado/cnae.sql"),
                         "INSERT INTO cnae (codigo, subclasse, subclasse1) VALUES (1, '4711");
    }
    static void TearDownTestSuite() { servidor_.reset(); }
    void SetUp() override
    {
        ASSERT_GT(servidor_->porta(), 0) << servidor_->erro().toStdString();
        ASSERT_TRUE(GravaServicoAtualizacao(ProgramaAtual(), {servidor_->url(), true}));
        TipoConexaoInternet = QStringLiteral("direta");
        selicAntes = selic();
    }
    void TearDown() override
    {
        EnderecoSite.clear();
        TipoConexaoInternet.clear();
        TextoBaixado.clear();
    }

    QString selic() const
    {
        // Sorted by year and then month though printed month first, so 12/2024 comes before
        // 1/2025.
        QSqlQuery q = ExecutaSQL(
            banco.db(), QStringLiteral("SELECT mes, ano, taxa FROM selic ORDER BY ano, mes"));
        QStringList linhas;
        while (q.next())
            linhas << QStringLiteral("%1/%2=%3")
                          .arg(q.value(0).toInt())
                          .arg(q.value(1).toInt())
                          .arg(q.value(2).toDouble());
        return linhas.join(u' ');
    }

    // Shows the window as the start-up does and lets its activation run.
    void mostra()
    {
        janela.show();
        janela.activateWindow();
        // Activation arrives as an event, so without this the window would be visible but its
        // update would not have run. When it returns, the tests expect the window to have finished
        // and closed.
        ProcessaEventos();
    }

    static inline std::unique_ptr<ServidorPastaHTTP> servidor_;
    frmAtualizacao janela;
    QString selicAntes;
};

TEST_P(Atualizacao, AtivacaoAtualizaASelicEFecha)
{
    EXPECT_EQ(janela.windowTitle(), QStringLiteral("Atualização eletrônica do sistema"));
    // Read before the window is shown, so this is the starting text; the same label is checked
    // again after the update.
    EXPECT_EQ(Filho<QLabel>(&janela, QStringLiteral("lblProgresso"))->text(),
              QStringLiteral("Localizando atualização do sistema"));
    EnderecoSite = servidor_->url(QStringLiteral("/bom"));
    mostra();
    EXPECT_EQ(selic(), QStringLiteral("12/2024=0.93 1/2025=1.01"));
    EXPECT_FALSE(janela.isVisible());
    // The window is a member of the fixture and closing only hides it, so its labels can still be
    // read.
    EXPECT_EQ(Filho<QLabel>(&janela, QStringLiteral("lblProgresso"))->text(),
              QStringLiteral("Atualizando taxa SELIC..."));
    EXPECT_EQ(Filho<QLabel>(&janela, QStringLiteral("lblProgresso1"))->text(), QString());
    EXPECT_TRUE(mensagens.textos().isEmpty());
}

TEST_P(Atualizacao, DownloadFalhoFechaSemMensagem)
{
    EnderecoSite = servidor_->url(QStringLiteral("/ausente"));
    mostra();
    EXPECT_EQ(selic(), selicAntes);
    EXPECT_FALSE(janela.isVisible());
    EXPECT_TRUE(mensagens.textos().isEmpty());
}

// Company selection opens in the main window's area right after the window and takes the
// activation; with no address or no server the window still ends at once, without a message.
TEST_P(Atualizacao, SemEnderecoOuServidorFechaLogoMesmoSemSerAtivada)
{
    const QString semServidor = QStringLiteral("http://127.0.0.1:1");
    // The first two addresses cannot deliver a file; the last one can, and it accounts for the new
    // rates checked after the loop.
    for (const QString& endereco :
         {QString(), semServidor, servidor_->url(QStringLiteral("/bom"))}) {
        SCOPED_TRACE(endereco.toStdString());
        QMdiArea area;
        area.show();
        area.activateWindow();
        ProcessaEventos();
        EnderecoSite = endereco;
        QPointer<frmAtualizacao> nova = new frmAtualizacao;
        // With this attribute closing deletes the window, so a null QPointer proves that it
        // closed.
        nova->setAttribute(Qt::WA_DeleteOnClose);
        area.addSubWindow(nova)->show();
        // The second subwindow takes the activation before events are processed, so the update
        // window cannot rely on being activated to do its work and close.
        area.addSubWindow(new QWidget)->show();
        ProcessaEventos();
        EXPECT_TRUE(nova.isNull());
        EXPECT_TRUE(mensagens.textos().isEmpty());
    }
    EXPECT_EQ(selic(), QStringLiteral("12/2024=0.93 1/2025=1.01"));
}

TEST_P(Atualizacao, FalhaAoGravarEMostradaESelicFica)
{
    // A folder in the file's place lets the download succeed and makes the saving fail. Unlike a
    // failed download, this must produce one message, and the old rates must remain.
    ASSERT_TRUE(QDir().mkpath(ArquivoAtualizaIni()));
    EnderecoSite = servidor_->url(QStringLiteral("/bom"));
    mostra();
    EXPECT_EQ(selic(), selicAntes);
    EXPECT_FALSE(janela.isVisible());
    ASSERT_EQ(mensagens.mostradas().size(), 1);
    EXPECT_TRUE(mensagens.textos()[0].startsWith(
        QStringLiteral("Não foi possível atualizar a tabela SELIC.")));
    EXPECT_EQ(mensagens.mostradas()[0].titulo, QStringLiteral("Atualização eletrônica do sistema"));
}

TEST_P(Atualizacao, CNAEDanificadoEMostradoEBomMostraOProgresso)
{
    // A table of an older release, with fewer rows than ship now.
    ExecutaSQL(banco.db(), QStringLiteral("DELETE FROM cnae WHERE codigo > 2366"));
    EnderecoSite = servidor_->url(QStringLiteral("/danificado"));
    janela.AtualizaCNAE();
    ASSERT_EQ(mensagens.mostradas().size(), 1);
    EXPECT_TRUE(mensagens.textos()[0].startsWith(
        QStringLiteral("Não foi possível atualizar a tabela CNAE.")));
    EXPECT_TRUE(mensagens.textos()[0].contains(QStringLiteral("linha 1")));
    // The damaged file holds a single row, as the good one does, so a count above 1 shows that the
    // earlier rows were kept.
    EXPECT_GT(ValorSQL(banco.db(), QStringLiteral("SELECT COUNT(*) FROM cnae")).toInt(), 1);

    EnderecoSite = servidor_->url(QStringLiteral("/bom"));
    janela.AtualizaCNAE();
    EXPECT_EQ(ValorSQL(banco.db(), QStringLiteral("SELECT COUNT(*) FROM cnae")).toInt(), 1);
    EXPECT_EQ(Filho<QLabel>(&janela, QStringLiteral("lblProgresso"))->text(),
              QStringLiteral("Carregando CNAE 2.0..."));
    EXPECT_EQ(Filho<QLabel>(&janela, QStringLiteral("lblEmpresa"))->text(),
              QStringLiteral("EMPRESA MODELO LTDA"));
    EXPECT_EQ(Filho<QProgressBar>(&janela, QStringLiteral("prbProgresso"))->value(), 1);
    // The messages add up over the test: the 1 is still the one from the damaged file, so the good
    // update showed none.
    EXPECT_EQ(mensagens.mostradas().size(), 1);
}

// Repeats the window tests on each engine, with its name as the suffix of the test name.
INSTANTIATE_TEST_SUITE_P(Motores, Atualizacao, ::testing::ValuesIn(MotoresDeTeste()),
                         [](const auto& i) { return NomeMotor(i.param).toStdString(); });

} // namespace
