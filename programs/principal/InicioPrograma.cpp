/*
 * Takes a program of the suite from process start to its event loop and closes the database
 * connection afterwards. ExecutaPrograma sets up the application, takes the single-instance lock
 * and registers the windows, then hands control to the launcher or to Main. Main opens the
 * database, shows the main window and goes on only with a connected operator. The steps share
 * state through globals such as ConexaoBanco, CodUsuarioAtual and CodEmpresaAtual, so their order
 * matters.
 */
#include "InicioPrograma.h"

#include "ComandosPrincipal.h"
#include "JanelasDoSistema.h"
#include "core/backup/AberturaBanco.h"
#include "core/banco/Conexao.h"
#include "core/banco/ErroBanco.h"
#include "core/banco/mod_FuncsSQL.h"
#include "core/config/Configuracoes.h"
#include "core/config/ConfiguracoesServicos.h"
#include "core/interface/AplicacaoProtegida.h"
#include "core/interface/AvisoMigracoes.h"
#include "core/interface/AvisoReconexao.h"
#include "core/interface/Mensagens.h"
#include "core/interface/RegistroJanelas.h"
#include "core/interface/TraducoesQt.h"
#include "core/manutencao/AvisoNomesRepetidos.h"
#include "core/operadores/Operadores.h"
#include "core/operadores/frmLogin.h"
#include "core/programa/EstadoPrograma.h"
#include "core/programa/InstanciaUnica.h"
#include "core/programa/ProgramasSuite.h"
#include "launcher/ImagensLancador.h"
#include "launcher/InicioLancador.h"
#include "mdiPrincipal.h"
#include "xmlimport/JanelasImportacaoXML.h"

#include <QApplication>
#include <QDir>
#include <QIcon>
#include <QLabel>
#include <QLocale>

using namespace Qt::StringLiterals;

namespace {

// Opens a window of start-up not modal when its area has registered it.
void MostraSeRegistrada(const QString& nome)
{
    // AbreJanelaRegistrada answers an unknown name with a message; testing first keeps start-up
    // silent when the window is not registered.
    if (JanelaRegistrada(nome))
        AbreJanelaRegistrada(nome, false);
}

} // namespace

bool AbreBancoPrograma(Programa programa)
{
    LeConfiguracoes();
    try {
        return AbreBancoDadosPerguntando(NomePrograma(programa));
    } catch (const ErroBanco& e) {
        Mensagem(e.descricao(), BotoesMensagem::Ok, IconeMensagem::Critico, NomePrograma(programa));
        return false;
    }
}

bool ConectaOperadorInicial(mdiPrincipal& principal)
{
    // Stays false if the query throws, so a database error leads to the login dialog instead of
    // ending start-up.
    bool lembrado = false;
    try {
        lembrado = OperadorLembradoValido(ConexaoBanco);
    } catch (const ErroBanco&) {
        // The dialog reports what the database answers.
    }
    if (lembrado) {
        DefineOperadorConectado(CodUsuarioAtual, NomeUsuarioAtual);
        return true;
    }
    try {
        EsqueceOperadorLembrado(ConexaoBanco);
    } catch (const ErroBanco&) {
        // Without a working database the overload that needs no connection still forgets the
        // operator.
        EsqueceOperadorLembrado();
    }
    frmLogin login(&principal);
    QObject::connect(&login, &frmLogin::painelStatus, &principal, [&principal](const QString& t) {
        if (QLabel* primeiro = principal.painel(1))
            primeiro->setText(t);
    });
    login.exec();
    // The dialog's own result is ignored: the operator code decides, and 0 means that nobody is
    // connected, for instance after a cancelled login.
    return CodUsuarioAtual != 0;
}

mdiPrincipal* Main(Programa programa)
{
    DefineProgramaAtual(programa);
    EnderecoSite = LeServicoAtualizacao(programa).enderecoSite;
    if (!AbreBancoPrograma(programa))
        return nullptr;

    auto* principal = new mdiPrincipal;
    principal->showMaximized();
    if (programa == Programa::Tervano)
        AtualizaBarraStatusEmpresa();
    else
        AtualizaBarraStatus();

    if (!ConectaOperadorInicial(*principal)) {
        principal->close();
        return nullptr;
    }

    // quillon.ini again; the operator who logged in by hand stays connected for this run.
    LeConfiguracoes();
    ReaplicaOperadorConectado();

    AvisaBasesCorrigidas();
    AvisaNomesRepetidos();
    MostraSeRegistrada(u"frmAtualizacao"_s);
    // No company is selected yet when the selection window opens.
    CodEmpresaAtual = 0;
    MostraSeRegistrada(u"frmSelecao"_s);
    return principal;
}

int ExecutaPrograma(int argc, char* argv[], Programa programa)
{
    AplicacaoProtegida app(argc, argv);
    DefineProgramaAtual(programa);
    QApplication::setApplicationName(NomePrograma(programa));
    QApplication::setApplicationVersion(QStringLiteral(QUILLON_VERSAO));
    // Every window of the suite carries the suite's own mark.
    QApplication::setWindowIcon(
        QIcon(launcher::ImagemLancador(QStringLiteral("imgQuillon"), QSize(64, 64))));
    // Dates, month names and numbers in the Brazilian form, whatever the machine's locale.
    QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Brazil));
    InstalaTraducoesQt();
    InstalaAvisoReconexao();
    InstalaAvisoMigracoes();

    // A named local, so that it lives until this function returns, through the whole event loop.
    const InstanciaUnica instancia(programa);
    if (!instancia.obtida()) {
        ChamaCopiaAberta(programa);
        return 0;
    }
    // Must come before Main, which looks up frmAtualizacao and frmSelecao in the registry.
    RegistraJanelasDoSistema();

    // When Main returns nullptr the event loop is never entered and the exit code is 0.
    const int resultado = programa == Programa::Quillon ? launcher::ExecutaLancador(app)
                                                        : (Main(programa) ? app.exec() : 0);
    // Qt regards a connection as in use while a QSqlDatabase copy refers to it, so the global copy
    // is dropped before the connection is closed by name.
    ConexaoBanco = QSqlDatabase();
    FechaConexao(NomeConexaoBanco);
    return resultado;
}
