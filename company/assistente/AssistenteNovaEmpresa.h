#pragma once

#include "RascunhoNovaEmpresa.h"
#include "RotasAssistente.h"
#include "core/interface/Formulario.h"

#include <QHash>
#include <QPointer>

class PaginaAssistente;
class QStackedWidget;

// The new-company wizard: one window that owns the pages while it is open and shows one at a
// time, moving between them by the program's route table. The pages fill the draft; the save
// writes it at once, in one transaction. Closing the window by its close box asks the current
// page (the pages ask for confirmation; the last page finishes); closing it from code asks
// nothing.
class AssistenteNovaEmpresa : public Formulario {
    Q_OBJECT
public:
    explicit AssistenteNovaEmpresa(QWidget* parent = nullptr);

    RascunhoNovaEmpresa rascunho;
    int codigoGravado = 0; // the stored company's code, 0 until the save

    PaginaAssistente* pagina(const QString& nome) const;
    PaginaAssistente* paginaAtual() const;

    // Shows the page that the button leads to from the current page; Avancar first lets the
    // page check and keep what was typed.
    void vai(BotaoAssistente botao);
    void mostra(const QString& nome);

    // Stores the draft; on a failure tells what failed and returns false, the page unchanged.
    bool grava();

    // Closes the wizard without asking.
    void encerra();

protected:
    bool aoDescarregar() override;

private:
    QStackedWidget* paginas_;
    QHash<QString, PaginaAssistente*> porNome_;
    bool encerrando_ = false;
};

// Registers the wizard's names in the window registry: the menus'
// "AbreAssistenteNovaEmpresaTervano" (Tervano) and "AbreAssistenteNovaEmpresa" (Brevant, Orlumo),
// and the company selection's "frmNovaEmpresa0" and "frmNovaEmpresa1". The wizard opens on the
// running program's route.
void RegistraAssistenteNovaEmpresa();
