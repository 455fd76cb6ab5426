#pragma once

#include <QString>

#include <functional>
#include <optional>

class QLabel;
class QLineEdit;
class QWidget;

// The account boxes of the entry windows, the dashboard and the import's complement: a box for an
// account's code, its picker (opened by name through the window registry) and the code typed
// there taken as the picker takes a row.

// A chosen account: its code ("1.1.1.1.2"), its name and its planoLPSS.Codigo.
struct ContaEscolhida {
    QString conta;
    QString nome;
    int codigo = 0;
};

// A code typed in the account box of that picker's caller, taken as the picker takes a row: its
// classification ("1.1.2.1.1") or its reduced code, the row's number in the chart ("15"). A group
// ("1.1.1.1.0", or the number of a group's row), a code the company's chart lacks and the
// accounts the picker refuses are refused with a message that names the code; empty then.
std::optional<ContaEscolhida> ContaDigitada(const QString& picker, const QString& codigo);

// Shows the chart picker of that name (through the window registry) modally, the row of the code
// procura selected: the account chosen, nothing when it was closed without a choice. A picker that
// hides after a choice stays a child of pai and comes back as it was left; Esc or pai's closing
// unloads it.
std::optional<ContaEscolhida> EscolheConta(const QString& picker, QWidget* pai,
                                           const QString& procura = {});

// The key filter of the account boxes: "," becomes ".", "'" is swallowed, letters capitals.
void FiltroContaNaCaixa(QLineEdit* caixa);

// The account of an account box: the one chosen in its picker, else the code typed there taken
// as the picker takes a row (ContaDigitada: a refused code is named, the box keeps the focus and
// false comes back). An empty box is left as it is.
bool TomaContaDigitada(QLineEdit* caixa, QLabel* codigo, const QString& picker,
                       QLineEdit* nome = nullptr);

// An account box: a code typed there stays and is taken when the box is left, by Enter, Tab, a
// click or an access key (TomaContaDigitada with the picker's rules; a refused code keeps the
// focus in the box); the Down arrow opens the picker
// (abre, which searches the box's code); Enter moves on; any other key released there drops the
// account chosen (codigo "0", the box's tool tip and the name box emptied); the box selects its
// text when reached.
void DeclaraCaixaConta(QLineEdit* caixa, QLabel* codigo, const QString& picker,
                       const std::function<void()>& abre, QLineEdit* nome = nullptr);
