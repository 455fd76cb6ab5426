/*
 * Opens the database before any window exists, then runs the main window until it closes; a failed
 * opening ends the program with exit code 1.
 */
#include "InicioPrograma.h"

#include "Configuracoes.h"
#include "ErroBanco.h"
#include "EstadoPrograma.h"
#include "Mensagens.h"
#include "mod_FuncsSQL.h"

#include <QApplication>
#include <QMainWindow>

bool AbreBancoPrograma(Programa programa)
{
    LeConfiguracoes();
    try {
        AbreBancoDados();
        return true;
    } catch (const ErroBanco& e) {
        Mensagem(e.descricao(), BotoesMensagem::Ok, IconeMensagem::Critico, NomePrograma(programa));
        return false;
    }
}

int ExecutaPrograma(int argc, char* argv[], Programa programa)
{
    // Must exist before AbreBancoPrograma, whose failure message is already a window.
    QApplication app(argc, argv);
    DefineProgramaAtual(programa);
    QApplication::setApplicationName(NomePrograma(programa));

    if (!AbreBancoPrograma(programa))
        return 1;

    QMainWindow janela;
    janela.setObjectName(QStringLiteral("mdiPrincipal"));
    janela.setWindowTitle(NomePrograma(programa));
    janela.resize(1024, 700);
    janela.show();
    const int resultado = app.exec();
    // The shared connection is let go while the application object still lives.
    ConexaoBanco = QSqlDatabase();
    return resultado;
}
