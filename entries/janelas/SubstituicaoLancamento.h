#pragma once

#include <QString>

class frmExtraCaixa;
class QWidget;

// What an entry list or the edit dialog hands to the general entry window, which posts the entry
// anew (with its fiscal side) in place of the entry `codigo`.
struct LancamentoASubstituir {
    qint64 codigo = 0;
    QString data;
    QString dataEntradaSaida;
    QString historico;
    QString cfop;
    QString valor; // as the money mask shows it
    QString contaDebito;
    QString codContaDebito;
    QString contaCredito;
    QString codContaCredito;
};

// The general entry window, loaded and filled with the entry; the caller sets what else it hands
// over and shows it.
frmExtraCaixa* PreparaSubstituicao(const LancamentoASubstituir& l, QWidget* pai);
