/*
 * Runs two restores from one small dialog: a database copy over the live database, and the payroll
 * folder from its marker file. Each button leads to a slot that asks for a file, hands the work to
 * the backup functions and turns the outcome into a message. The database path also passes a
 * progress function and a confirmation callback, then runs a step the program registered
 * beforehand through DefineAposRestauracao. A success closes the window; a cancelled choice or a
 * failure leaves it open for another try.
 */
#include "frmRestaurarBackupMdb.h"

#include "BackupBanco.h"
#include "core/interface/DialogosArquivo.h"
#include "core/interface/Mensagens.h"
#include "core/programa/EstadoPrograma.h"
#include "frmGerarBackupMdb.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <optional>

namespace {

// Holds the one registered step for the whole process. As a function-local static it is built at
// the first call, so registering does not depend on the initialisation order of other globals; the
// reference returned serves both for setting and for calling it.
std::function<void()>& AposRestauracao()
{
    static std::function<void()> passo;
    return passo;
}

} // namespace

// A later call replaces the earlier step, and an empty function removes it, since restaura tests
// the step before calling it.
void DefineAposRestauracao(std::function<void()> passo)
{
    AposRestauracao() = std::move(passo);
}

frmRestaurarBackupMdb::frmRestaurarBackupMdb(QWidget* parent)
    : FormularioDialogo(parent),
      cmdRestaurarBackupMdb(new QPushButton(QStringLiteral("Restaurar"))),
      cmdBuscaCaminhoFolha(new QPushButton(QStringLiteral("Restaurar Folha de Pagamento"))),
      cmdSair(new QPushButton(QStringLiteral("Sair")))
{
    setObjectName(QStringLiteral("frmRestaurarBackupMdb"));
    setWindowTitle(QStringLiteral("Restaurar backup"));
    cmdRestaurarBackupMdb->setObjectName(QStringLiteral("cmdRestaurarBackupMdb"));
    cmdBuscaCaminhoFolha->setObjectName(QStringLiteral("cmdBuscaCaminhoFolha"));
    cmdSair->setObjectName(QStringLiteral("cmdSair"));
    // The buttons were made without a parent; adding them to a layout installed on this dialog
    // makes the dialog their parent, and so their owner.
    auto* layout = new QHBoxLayout(this);
    layout->addWidget(cmdRestaurarBackupMdb);
    layout->addWidget(cmdBuscaCaminhoFolha);
    layout->addWidget(cmdSair);
    connect(cmdRestaurarBackupMdb, &QPushButton::clicked, this, &frmRestaurarBackupMdb::restaura);
    connect(cmdBuscaCaminhoFolha, &QPushButton::clicked, this,
            &frmRestaurarBackupMdb::restauraFolha);
    connect(cmdSair, &QPushButton::clicked, this, &QDialog::reject);
}

void frmRestaurarBackupMdb::restaura()
{
    // The local backups and the launcher's daily copies (".Backup", every generation).
    const bool local = MotorDe(ConexaoBanco) == Motor::SQLite;
    const QString arquivo = PedeArquivoParaAbrir(
        QStringLiteral("Restaurar backup"),
        (local ? QStringLiteral("Cópias do banco de dados (*.db *.Backup)")
               : QStringLiteral("Cópias do banco de dados (*.dump *.Backup)")) +
            QStringLiteral(";;Todos os arquivos (*)"));
    if (arquivo.isEmpty())
        return;
    // Kept in an optional so that the box can be destroyed before a message is shown, not only at
    // the end of the method. The callback below captures it by reference and dereferences it, so
    // it may run only between emplace and reset.
    std::optional<ProgressoCopiaBanco> progresso;
    const auto confirma = [&](bool verificada) {
        progresso->oculta();
        const QString aviso =
            verificada ? QString()
                       : QStringLiteral("A cópia não tem a sua soma de verificação (SHA-256): não "
                                        "foi possível verificar que está intacta.\r\n\r\n");
        // The call to arg binds tighter than the plus sign, so the file name is put into the
        // question alone and the warning before it is joined untouched.
        return Mensagem(aviso + QStringLiteral(
                                    "Os dados atuais serão substituídos pelos da cópia %1; o "
                                    "que foi gravado depois dela será perdido. Deseja continuar?")
                                    .arg(arquivo),
                        BotoesMensagem::SimNao, IconeMensagem::Pergunta,
                        QStringLiteral("Restaurar backup")) == RespostaMensagem::Sim;
    };
    try {
        progresso.emplace(this, QStringLiteral("Restaurando o backup..."));
        // False ends the method with no message, and leaving the scope destroys the progress box.
        if (!RestauraCopiaBanco(arquivo, confirma, progresso->funcao()))
            return;
        progresso.reset();
    } catch (const std::exception& e) {
        progresso.reset();
        Mensagem(QStringLiteral("Não foi possível restaurar o backup.\r\n") +
                     QString::fromUtf8(e.what()),
                 BotoesMensagem::Ok, IconeMensagem::Critico, QStringLiteral("Aviso"));
        return;
    }
    // Reached only after a successful restore, with the progress box already gone; with no step
    // registered, the notice follows at once.
    if (AposRestauracao())
        AposRestauracao()();
    Mensagem(QStringLiteral("Restauração gerada com sucesso"), BotoesMensagem::Ok,
             IconeMensagem::Informacao, QStringLiteral("Aviso"));
    close();
}

void frmRestaurarBackupMdb::restauraFolha()
{
    const QString marcador = PedeArquivoParaAbrir(QStringLiteral("Importando arquivo de Backup"),
                                                  QStringLiteral("Arquivo de Restauração (*.rst)"));
    if (marcador.isEmpty())
        return;
    // Declared outside the try block because the empty result, which is not an exception, is told
    // apart from success after it.
    QString restaurada;
    try {
        restaurada = RestauraPastaFolha(marcador, PastaRaizFolha());
    } catch (const ErroBackup& e) {
        Mensagem(QStringLiteral("Não foi possível restaurar a Folha de Pagamento.\r\n") +
                     e.descricao(),
                 BotoesMensagem::Ok, IconeMensagem::Critico, QStringLiteral("Aviso"));
        return;
    }
    if (restaurada.isEmpty()) {
        Mensagem(QStringLiteral("Nenhuma pasta da Folha de Pagamento foi encontrada neste "
                                "computador; nada foi restaurado."),
                 BotoesMensagem::Ok, IconeMensagem::Exclamacao, QStringLiteral("Aviso"));
        return;
    }
    Mensagem(QStringLiteral("Restauração concluída com sucesso"), BotoesMensagem::Ok,
             IconeMensagem::Informacao, QStringLiteral("Aviso"));
    close();
}
