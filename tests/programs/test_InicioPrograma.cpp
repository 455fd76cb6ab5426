/*
 * Runs the programs' start-up through Main() on a test database, then the lock that keeps one copy
 * of each program open. The start-up fixtures store operators, settings and the rows an upgrade
 * leaves, put handlers in place for modal windows and messages, and only then call Main(), which
 * returns the main window or null. Current company and operator are globals, cleared after each
 * case. The SingleInstance tests use no fixture: they hold several locks in one process and look
 * at what the later ones obtain.
 */
#include "ApoioPrincipal.h"
#include "core/banco/ExecutaSQL.h"
#include "core/config/Configuracoes.h"
#include "core/config/Ini.h"
#include "core/interface/Mensagens.h"
#include "core/operadores/Operadores.h"
#include "core/programa/EstadoPrograma.h"
#include "core/programa/InstanciaUnica.h"
#include "core/programa/ProgramasSuite.h"
#include "core/relatorio/frmImpressao.h"
#include "programs/principal/InicioPrograma.h"

#include <QDeadlineTimer>
#include <QFileInfo>
#include <QLineEdit>
#include <QLockFile>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTemporaryDir>
#include <sys/stat.h>

using namespace Qt::StringLiterals;

namespace {

// What the login dialog is expected to do. Only Conecta fills it in; the handler cancels it for
// the other two values, so a dialog that appears in a NaoAparece case is closed and then fails the
// comparison of the windows attended.
enum class Dialogo { NaoAparece, Cancela, Conecta };

struct CasoLogin {
    // Becomes the end of the test's name, so googletest needs it unique and made of letters,
    // digits and underscores.
    const char* nome;
    Programa programa;
    bool lembrado;  // the operator ticked "connect automatically" on an earlier start
    bool bloqueado; // and was blocked since
    Dialogo dialogo;
    const char* primeiroPainel; // nullptr: start-up ends
};

// googletest finds this overload by the argument's type, so it stays in the namespace of
// CasoLogin; a failure then shows the case's name instead of its bytes.
void PrintTo(const CasoLogin& c, std::ostream* os)
{
    *os << c.nome;
}

class StartUp : public FormularioTeste, public ::testing::WithParamInterface<CasoLogin> {
protected:
    void SetUp() override
    {
        RegistraJanelasDoSistema();
        // The selection window is a substitute; the test finds it by this object name among the
        // sub-windows.
        RegistraSubstituta(QStringLiteral("frmSelecao"));
        programas.instala(QStringLiteral("Quillon"));
    }
    void TearDown() override
    {
        // These globals outlive the fixture. Left set, the operator of one case would still be
        // current when the next one starts.
        CodEmpresaAtual = 0;
        CodUsuarioAtual = 0;
        NomeUsuarioAtual.clear();
    }

    // Reads the file afresh at each call, so the checks made after Main() see what the start-up
    // wrote there.
    QString login(const QString& chave) const
    {
        return LeIni(QStringLiteral("LOGIN"), chave, ArquivoQuillonIni());
    }

    ProgramasSubstitutos programas;
};

TEST_P(StartUp, LoginOfTheRememberedOperatorOrByTheDialog)
{
    const CasoLogin& c = GetParam();
    GravaIniPadrao();
    // The administrator has set his first password already.
    AlteraSenhaOperador(banco.db(), 1, QStringLiteral("ADMSENHA"));
    // Goes in with code 0 and comes back with the code given to him, which the Conecta case
    // expects as the current operator.
    const int joao = GravaOperador(
        banco.db(), {0, QStringLiteral("JOAO"), QStringLiteral("JOAO DA SILVA"), false},
        QStringLiteral("SENHA1"));
    // Remembered first and blocked afterwards: the stored login is that of an operator who could
    // still connect when it was saved.
    if (c.lembrado)
        LembraOperador(banco.db(), *LeOperador(banco.db(), 1));
    if (c.bloqueado)
        ExecutaSQL(banco.db(),
                   QStringLiteral("UPDATE operadores SET bloqueado = TRUE WHERE codigo = 1"));

    // Has to exist before Main(), which does not return while the modal dialog is open. The
    // reference to c stays good because the parameter outlives the handler.
    AtendeModais dialogo([&c](QWidget* w) {
        if (c.dialogo == Dialogo::Conecta) {
            w->findChild<QLineEdit*>(QStringLiteral("txtUsuario"))->setText(QStringLiteral("JOAO"));
            w->findChild<QLineEdit*>(QStringLiteral("txtSenha"))->setText(QStringLiteral("SENHA1"));
            w->findChild<QPushButton*>(QStringLiteral("cmdConectar"))->click();
        } else {
            w->findChild<QPushButton*>(QStringLiteral("cmdCancelar"))->click();
        }
    });
    QPointer<mdiPrincipal> principal = Main(c.programa);

    // The whole list is compared, so a login dialog shown twice fails as much as one that is
    // missing.
    const QStringList esperadas =
        c.dialogo == Dialogo::NaoAparece ? QStringList{} : QStringList{"frmLogin"};
    EXPECT_EQ(dialogo.atendidas(), esperadas);
    // Start-up that ends without an operator gives no main window and hands over to Quillon, here
    // the substitute installed in SetUp.
    if (!c.primeiroPainel) {
        EXPECT_EQ(principal.data(), nullptr);
        EXPECT_TRUE(programas.iniciado(QStringLiteral("Quillon")));
    } else {
        ASSERT_NE(principal.data(), nullptr);
        EXPECT_TRUE(principal->isVisible());
        EXPECT_EQ(principal->painel(1)->text(), QString::fromUtf8(c.primeiroPainel));
        // In "no_secret_login" JOAO connects by the dialog, so his new code is expected; in the
        // remembered cases it is 1, the administrator.
        EXPECT_EQ(CodUsuarioAtual, c.dialogo == Dialogo::Conecta ? joao : 1);
        EXPECT_EQ(CodEmpresaAtual, 0);
        QStringList subs;
        // Other sub-windows may be open too; the check only asks that the selection is among them.
        for (const QMdiSubWindow* sub : principal->areaJanelas->subWindowList())
            subs << sub->widget()->objectName();
        EXPECT_TRUE(subs.contains(QStringLiteral("frmSelecao"))) << subs.join(u' ').toStdString();
        EXPECT_FALSE(programas.jaIniciado(QStringLiteral("Quillon")));
        delete principal.data();
    }
    // A remembered operator who could not connect is forgotten, whatever the dialog did.
    if (c.dialogo != Dialogo::NaoAparece) {
        // This also covers "no_secret_login": JOAO connects without the handler ticking anything,
        // so his login is not stored and the keys read 0, empty and 0.
        EXPECT_EQ(login(QStringLiteral("CodUsuario")), QStringLiteral("0"));
        EXPECT_EQ(login(QStringLiteral("NomeUsuario")), QString());
        EXPECT_EQ(login(QStringLiteral("Logado")), QStringLiteral("0"));
    }
    ProcessaEventos();
}

// "blocked_cancelled" traced: operator 1 is remembered, then blocked, so the dialog appears in
// spite of the stored login; cancelling it gives a null window and starts Quillon.
INSTANTIATE_TEST_SUITE_P(
    Casos, StartUp,
    ::testing::Values(CasoLogin{"remembered", Programa::Brevant, true, false, Dialogo::NaoAparece,
                                "Usuário: ADMIN"},
                      CasoLogin{"remembered_tervano", Programa::Tervano, true, false,
                                Dialogo::NaoAparece, "Empresa: EMPRESA MODELO LTDA"},
                      CasoLogin{"blocked_cancelled", Programa::Orlumo, true, true, Dialogo::Cancela,
                                nullptr},
                      CasoLogin{"no_secret_login", Programa::Brevant, false, false,
                                Dialogo::Conecta, "Usuário: JOAO DA SILVA"},
                      CasoLogin{"no_secret_cancelled", Programa::Tervano, false, false,
                                Dialogo::Cancela, nullptr}),
    [](const auto& info) { return std::string(info.param.nome); });

class AvisoDaAtualizacao : public FormularioTeste, public ::testing::WithParamInterface<Motor> {
protected:
    // googletest sets the parameter before it builds the fixture, so GetParam() can already choose
    // the database engine here.
    AvisoDaAtualizacao() : FormularioTeste(GetParam()) {}
    void SetUp() override
    {
        RegistraJanelasDoSistema();
        RegistraSubstituta(QStringLiteral("frmSelecao"));
        programas.instala(QStringLiteral("Quillon"));
    }
    void TearDown() override
    {
        CodEmpresaAtual = 0;
        CodUsuarioAtual = 0;
        NomeUsuarioAtual.clear();
    }

    ProgramasSubstitutos programas;
};

// The first start after an upgrade that corrected stored rows names the notes it changed and
// shows their list, to be printed, with the values before and after; the next start says
// nothing.
TEST_P(AvisoDaAtualizacao, NotasCorrigidasSaoAvisadasUmaVez)
{
    GravaIniPadrao();
    AlteraSenhaOperador(banco.db(), 1, QStringLiteral("ADMSENHA"));
    // With the administrator remembered no login dialog appears, which leaves the list of
    // corrections as the only modal window expected below.
    LembraOperador(banco.db(), *LeOperador(banco.db(), 1));
    // Four rows for three notes. Note 47678 has two taxes but counts once, 47679 is inserted first
    // but listed second, and note 10, already marked Avisada, must not appear: hence "2 notas" in
    // the message. ValorTrib is the corrected tax and ValorTribAnterior the former one, although
    // they stand far apart in the column list.
    ExecutaSQL(
        banco.db(),
        QStringLiteral("INSERT INTO BasesReduzidasCorrigidas (CdDoc, CodEmpresa, NrDoc, DtEmissao, "
                       "CdProduto, CdTributo, VlAliquota, ValorTrib, VlBaseCalculoAnterior, "
                       "VlReduceAnterior, VlBaseCalculo, VlReduce, ValorTribAnterior, Migracao, "
                       "Avisada) VALUES "
                       "(2, 30, '47679', '2018-08-07', 'P7', 'ICMS', 17, 35.58, 209.29, 104.63, "
                       "313.92, 104.63, 17.79, 1331, FALSE), "
                       "(1, 30, '47678', '2018-08-06', 'P1', 'ICMS', 17, 35.58, 209.29, 104.63, "
                       "313.92, 104.63, 35.58, 971, FALSE), "
                       "(1, 30, '47678', '2018-08-06', 'P1', 'IPI', 5, 15.70, 313.92, 104.63, "
                       "313.92, 0, 15.70, 971, FALSE), "
                       "(9, 30, '10', '2018-07-01', 'P2', 'ICMS', 17, 1, 10, 5, 15, 5, 1, 971, "
                       "TRUE)"));
    // Sim answers the question whether to print the list; it is what makes the list open.
    RoteiroMensagens roteiro({RespostaMensagem::Sim});
    QStringList textos;
    AtendeModais modais([&textos](QWidget* w) {
        if (auto* impressao = qobject_cast<frmImpressao*>(w)) {
            EXPECT_EQ(impressao->totalPaginas(), 1);
            // Keeps only the texts drawn below 44 on the page, in drawing order, so that what is
            // compared is the rows themselves.
            for (const ItemDesenho& i : DesenhaPagina(*impressao->modelo(), 1, Destino::Previa))
                if (i.tipo == ItemDesenho::Tipo::Texto && i.y > 44)
                    textos << i.texto;
        }
        w->close();
    });
    QPointer<mdiPrincipal> principal = Main(Programa::Brevant);
    ASSERT_NE(principal.data(), nullptr);
    EXPECT_EQ(roteiro.textos(),
              QStringList{QString::fromUtf8(
                  "A atualização corrigiu a base de cálculo reduzida dos impostos de 2 notas "
                  "fiscais importadas:\n\n47678 de 06/08/2018 (EMPRESA MODELO LTDA)\n47679 de "
                  "07/08/2018 (EMPRESA MODELO LTDA)\n\nOs livros e arquivos dessas notas mudam. "
                  "Deseja imprimir a lista das correções?")});
    EXPECT_EQ(modais.atendidas(), QStringList{QStringLiteral("frmBasesCorrigidas")});
    const QString modelo = QStringLiteral("EMPRESA MODELO LTDA");
    // Eleven texts a row: company, number, date, product and tax, then base, reduction and tax
    // before, then the same three after. For 47679 the base goes from 209,29 to 313,92, which is
    // 209,29 + 104,63, and the tax from 17,79 to 35,58.
    EXPECT_EQ(textos,
              (QStringList{modelo,       "47678",      "06/08/2018", "P1",     "ICMS",   "209,29",
                           "104,63",     "35,58",      "313,92",     "104,63", "35,58",  modelo,
                           "47678",      "06/08/2018", "P1",         "IPI",    "313,92", "104,63",
                           "15,70",      "313,92",     "0,00",       "15,70",  modelo,   "47679",
                           "07/08/2018", "P7",         "ICMS",       "209,29", "104,63", "17,79",
                           "313,92",     "104,63",     "35,58"}));
    delete principal.data();
    ProcessaEventos();

    // No answer is prepared, because the second start on the same database must ask nothing.
    RoteiroMensagens outra;
    QPointer<mdiPrincipal> segunda = Main(Programa::Brevant);
    ASSERT_NE(segunda.data(), nullptr);
    EXPECT_EQ(outra.textos(), QStringList());
    delete segunda.data();
    ProcessaEventos();
}

// The names an upgrade renamed are shown to the administrator at his first start, once; another
// operator's start says nothing and leaves them for him.
TEST_P(AvisoDaAtualizacao, NomesRepetidosAvisadosUmaVezAoAdministrador)
{
    GravaIniPadrao();
    AlteraSenhaOperador(banco.db(), 1, QStringLiteral("ADMSENHA"));
    const int joao = GravaOperador(
        banco.db(), {0, QStringLiteral("JOAO"), QStringLiteral("JOAO DA SILVA"), false},
        QStringLiteral("SENHA1"));
    ExecutaSQL(banco.db(),
               QStringLiteral("INSERT INTO nomesrepetidos (tabela, coluna, codigo, anterior, novo) "
                              "VALUES ('historico', 'identificacao', 11, 'ÁGUA', 'ÁGUA-11')"));
    const QString aviso = QString::fromUtf8(
        "A atualização do banco de dados encontrou nomes que repetiam outros, diferentes só nas "
        "letras maiúsculas e minúsculas, e deu a cada repetição um nome novo, com o seu código no "
        "fim:\n\nHistórico padrão (identificação) \"ÁGUA\" (código 11): agora \"ÁGUA-11\"\n\nSe "
        "quiser outros nomes, renomeie os históricos em Lançamentos > Histórico Padrão.");
    // The order matters: JOAO starts first and sees nothing, the administrator then still gets the
    // notice, and his second start is silent. With JOAO last, a notice used up by his start would
    // go unnoticed.
    for (const auto& [operador, vistos] :
         {std::pair{joao, QStringList()}, std::pair{1, QStringList{aviso}},
          std::pair{1, QStringList()}}) {
        // Changes who connects at this pass, without the dialog.
        LembraOperador(banco.db(), *LeOperador(banco.db(), operador));
        RoteiroMensagens roteiro;
        QPointer<mdiPrincipal> principal = Main(Programa::Orlumo);
        ASSERT_NE(principal.data(), nullptr);
        EXPECT_EQ(roteiro.textos(), vistos) << operador;
        delete principal.data();
        ProcessaEventos();
    }
}

INSTANTIATE_TEST_SUITE_P(Motores, AvisoDaAtualizacao, ::testing::ValuesIn(MotoresDeTeste()),
                         [](const auto& info) { return NomeMotor(info.param).toStdString(); });

// The temporary folder of the programs' lock files is a folder of the test's own while it lives.
class PastaTemporariaPropria {
public:
    // Members are built in the order of their declaration, so pasta_ is created under the former
    // temporary folder and anterior_ is read before the body changes the variable.
    PastaTemporariaPropria() : anterior_(qgetenv("TMPDIR"))
    {
        qputenv("TMPDIR", pasta_.path().toUtf8());
    }
    ~PastaTemporariaPropria()
    {
        // qgetenv gives an empty array for a variable that is not set, so that state is restored
        // by removing it.
        if (anterior_.isEmpty())
            qunsetenv("TMPDIR");
        else
            qputenv("TMPDIR", anterior_);
    }
    // A copy would restore the variable a second time, perhaps while the other object still relies
    // on it.
    PastaTemporariaPropria(const PastaTemporariaPropria&) = delete;
    PastaTemporariaPropria& operator=(const PastaTemporariaPropria&) = delete;

private:
    // Deleted with its contents after the destructor's body has run. The tests declare this object
    // first, so their locks are released before the folder goes.
    QTemporaryDir pasta_;
    QByteArray anterior_;
};

// The owner's bits and nothing for the group or the others (the User bits repeat the owner's for
// the owner).
QFileDevice::Permissions PermissoesSemUsuario(const QString& arquivo)
{
    // A file its owner may read and write gives 0x6600 when the owner runs the test; without the
    // User bits 0x6000 remains, which is ReadOwner | WriteOwner.
    return QFileInfo(arquivo).permissions() & ~QFileDevice::Permissions(0x0F00);
}

TEST(SingleInstance, OneCopyOfEachProgramPerPc)
{
    const PastaTemporariaPropria temporaria;
    {
        // The second Brevant is refused although it belongs to the same process, while Tervano has
        // a lock of its own and is not affected.
        const InstanciaUnica brevant(Programa::Brevant);
        const InstanciaUnica outraBrevant(Programa::Brevant);
        const InstanciaUnica tervano(Programa::Tervano);
        EXPECT_TRUE(brevant.obtida());
        EXPECT_FALSE(outraBrevant.obtida());
        EXPECT_TRUE(tervano.obtida());
    }
    // The block above has ended and released its locks, so the program can be opened again.
    EXPECT_TRUE(InstanciaUnica(Programa::Brevant).obtida());
}

// Each program's lock file in the temporary folder is its user's only, as every file the programs
// write, whatever the process's mask lets a new file be.
TEST(SingleInstance, LockFileInTheTemporaryFolderIsItsUsersOnly)
{
    const PastaTemporariaPropria temporaria;
    // With this mask an ordinary new file would be 0644, readable by all; owner-only rights
    // therefore cannot come from the mask. The former mask is kept to be put back after the loop.
    const mode_t mascara = ::umask(022);
    for (const Programa programa :
         {Programa::Quillon, Programa::Tervano, Programa::Brevant, Programa::Orlumo}) {
        // Held while the permissions are read, so that the lock file is there to be examined.
        const InstanciaUnica instancia(programa);
        ASSERT_TRUE(instancia.obtida());
        EXPECT_EQ(PermissoesSemUsuario(ArquivoTravaPrograma(programa)),
                  QFileDevice::ReadOwner | QFileDevice::WriteOwner)
            << NomePrograma(programa).toStdString();
    }
    ::umask(mascara);
}

// A copy started while the program runs says that the program is open, and the running copy's
// window, minimised meanwhile, comes forward; each of the four programs.
TEST(SingleInstance, SecondCopySaysTheProgramIsOpenAndBringsItForward)
{
    const PastaTemporariaPropria temporaria;
    for (const Programa programa :
         {Programa::Quillon, Programa::Tervano, Programa::Brevant, Programa::Orlumo}) {
        const QString nome = NomePrograma(programa);
        const InstanciaUnica aberta(programa);
        ASSERT_TRUE(aberta.obtida());
        QMainWindow janela;
        janela.show();
        janela.setWindowState(Qt::WindowMinimized);
        // Without this the last check could pass on a window that had never been minimised.
        ASSERT_TRUE(janela.isMinimized());

        const InstanciaUnica segunda(programa);
        ASSERT_FALSE(segunda.obtida());
        // In place before the call, to receive the message that the second copy shows.
        RoteiroMensagens roteiro;
        ChamaCopiaAberta(programa);
        ASSERT_EQ(roteiro.mostradas().size(), 1);
        EXPECT_EQ(roteiro.mostradas()[0].texto,
                  QStringLiteral("O %1 já está aberto neste computador.").arg(nome));
        EXPECT_EQ(roteiro.mostradas()[0].titulo, nome);
        // The window comes forward through events, so the loop runs them in turns of up to 50 ms
        // and stops as soon as it is restored, or after ten seconds.
        const QDeadlineTimer prazo(10000);
        while (janela.isMinimized() && !prazo.hasExpired())
            QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
        EXPECT_FALSE(janela.isMinimized()) << nome.toStdString();
    }
}

// A second copy of a program that works on the same data folder (started with another temporary
// folder) holds a lock file of its own there and works under its own name; the first copy sees
// it running on the folder. The lock files are their user's only.
TEST(SingleInstance, SecondCopyOnOneDataFolderHasItsOwnName)
{
    // Empty until the calls below fill them; each holds its lock for as long as it has a value.
    std::optional<QLockFile> primeira, segunda;
    EXPECT_EQ(TomaArquivoProgramaAberto(Programa::Brevant, primeira), u"Brevant"_s);
    EXPECT_EQ(TomaArquivoProgramaAberto(Programa::Brevant, segunda), u"Brevant-2"_s);
    for (const QString& instancia : {u"Brevant"_s, u"Brevant-2"_s})
        EXPECT_EQ(PermissoesSemUsuario(ArquivoProgramaAberto(instancia)),
                  QFileDevice::ReadOwner | QFileDevice::WriteOwner)
            << instancia.toStdString();
    // Tells this process which copy it is. Both locks are held, yet the list gives only the other
    // copy, Brevant-2.
    DefineInstanciaPrograma(u"Brevant"_s);
    EXPECT_EQ(InstanciasAbertasNestaPasta(), QStringList{u"Brevant-2"_s});
    EXPECT_EQ(ProgramaDaInstancia(u"Brevant-2"_s), u"Brevant"_s);
    // Destroying the QLockFile unlocks it, as when the second copy ends; the first lock is still
    // held and still not listed.
    segunda.reset();
    EXPECT_EQ(InstanciasAbertasNestaPasta(), QStringList());
    // The name is global to the process, so it is emptied for the tests that follow.
    DefineInstanciaPrograma(QString());
}

} // namespace
