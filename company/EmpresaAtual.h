#pragma once

#include "SelecaoEmpresa.h"

#include <QString>

// Making a company the current one of the running program, as the company selection and the
// new-company wizard's last page do.

struct OpcoesEmpresaAtual {
    bool gravaIni = true;  // remember the company in [EMPRESA] of quillon.ini
    MudancaRegime mudanca; // switch it to the program's regime (the opening balances then open)
};

// Moves this PC's lock from the current company to the company, fills the company context
// (code, name, chart variant, CNPJ, address, annex; the "SeFaz" item by its state), shows it in
// the status bar, writes quillon.ini when asked, closes the selection window, switches the
// regime when asked, adapts the main window's menus to the chart, makes the company's own
// establishment current, asks for the representative's form of address when it is missing and
// shows the side bars. False, with nothing changed, when the lock cannot be moved (another PC
// holds the company). Database errors reach the caller as ErroBanco.
bool TornaEmpresaAtual(const EmpresaSelecao& empresa, const QString& nome, const QString& nomePC,
                       const OpcoesEmpresaAtual& opcoes = {});

// Closes every open window of the current company: all but the main window, the company
// selection, the new-company wizard and the modal windows (where the next company is chosen).
// Runs whenever the current company changes, before the new one is current.
void FechaJanelasDaEmpresa();

// Fills the company context without taking the lock: the model company while the wizard that
// its choice opened runs. A change of company first closes the windows of the previous one.
void DefineEmpresaSemTrava(const EmpresaSelecao& empresa, int codigo, const QString& nome);

// After a lost connection to the server, another PC took the company: once the messages and
// dialogs open now have closed, says so, closes the work windows, lets go of the company and
// opens the company selection.
void VoltaASelecaoEmpresa(int codEmpresa, const QString& outroPC);

// Opens a window of another area by its registered name, or says that it is not available yet.
void AbreJanelaDaEmpresa(const QString& nome, bool modal);
