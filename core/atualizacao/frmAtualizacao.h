#pragma once

#include "AtualizacaoPrograma.h"
#include "core/interface/Formulario.h"

#include <functional>

class QLabel;
class QProgressBar;
class frmAtualizacao;

// A program's own work of the update window, run by its first activation in place of Atualizar
// (the launcher's daily check of versions and database scripts); the window closes afterwards.
using TrabalhoAtualizacao = std::function<void(frmAtualizacao&)>;
void DefineTrabalhoAtualizacao(TrabalhoAtualizacao trabalho);

// The update window. Shown at start-up, it refreshes table selic from the update server once,
// at its first activation or as soon as it is shown, and closes; with no update address, no
// server or a time-out it closes at once. Its progress controls also serve the procedures of the
// update server that no command reaches: the self-update, the CNAE reload and the UPF row.
class frmAtualizacao : public Formulario {
    Q_OBJECT
public:
    explicit frmAtualizacao(QWidget* parent = nullptr);

    QLabel* lblTitulo;
    QLabel* lblSubTitulo;
    QLabel* lblProgresso;
    QLabel* lblProgresso1;
    QLabel* lblEmpresa;
    QProgressBar* prbProgresso;
    // The list of available updates that the launcher's work shows, under its bold heading
    // Label1; both hidden while the list is empty.
    QLabel* Label1;
    QLabel* lblAtualizacoes;

    // Runs AtualizaTaxaSELIC.
    void Atualizar();
    // Rebuilds selic from the update server's rate file. A failed download, or a file that is
    // no complete rate file, leaves selic and atualiza.ini as they were and shows nothing; a
    // failure of the database or of writing atualiza.ini is shown in a message.
    void AtualizaTaxaSELIC();
    // The self-update of the running program; once the updater has started, the main window
    // closes, which ends the program.
    void AtualizaEXE();
    // The reload of table cnae; a damaged file or a database failure is shown in a message.
    void AtualizaCNAE();
    void AtualizaUPF();

    ControlesAtualizacao controles() const;

protected:
    void aoCarregar() override;
    void aoAtivar() override;

private:
    void atualizaEFecha();
    // Runs a step on ConexaoBanco, showing what failed in a message.
    template <class Passo> void Executa(const QString& falha, Passo passo);

    bool atualizou_ = false;
};
