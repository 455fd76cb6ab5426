#pragma once

#include "RazaoConta.h"

#include <optional>

class QComboBox;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QTreeWidget;

// What the two ledger screens share: their account list and the listing of one account.

// The controls both ledger screens hold under the same names.
struct ControlesRazao {
    QLineEdit* dataI;
    QLineEdit* dataF;
    QComboBox* conta;
    QLabel* periodoV;
    QLabel* contaV;
    QTreeWidget* lista;
};

// The row under the boxes that names what is listed: "Período:" and "Conta:" with their labels.
QHBoxLayout* LinhaPeriodoEConta(const ControlesRazao& c);

// Fills the account list with the current company's accounts of the ledger for the period of the
// date boxes and returns them; the caller chooses the account shown. Nothing, with the list
// emptied, while a date box holds no date or the chart cannot be read.
std::optional<QVector<ContaRazao>> CarregaContasRazao(const ControlesRazao& c,
                                                      MovimentoRazao movimento);

// Lists the account's ledger for the period of the (checked) date boxes, with the account's text
// and the period in the labels, and returns its rows.
LinhasLivro ListaContaRazao(const ControlesRazao& c, const ContaRazao& conta,
                            HistoricoEncerramento encerramento);
