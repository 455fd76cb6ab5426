#pragma once

#include <QString>
#include <array>

class QGroupBox;
class QLabel;
class QLineEdit;
class QWidget;

// The controls the summary dialogs share.

// An amount box: "0" at load, digits and the comma only, its whole text selected on entering
// (typing replaces it, tabbing back keeps it) and "0" again when it is left empty; pasted text
// read as an amount (ConferenciaValor).
QLineEdit* CaixaValorResumo(const QString& nome);

// The amount of a box in cents; a text that is no amount is refused naming the box
// (CentavosDaCaixa).
qint64 CentavosDigitados(const QLineEdit* caixa);

// A frame of three described amounts: each row a wide description box with its amount box to
// its right, the description first in the tab order.
struct LinhasDescritas {
    QGroupBox* quadro;
    std::array<QLineEdit*, 3> descricao;
    std::array<QLineEdit*, 3> valor;
};
LinhasDescritas QuadroDescrito(const QString& titulo, const std::array<QString, 3>& rotulos,
                               const QString& nomeDescricao, const QString& nomeValor);

// The title band of a summary dialog.
QLabel* TituloResumo(const QString& texto);

std::array<QString, 3> TextosDasCaixas(const std::array<QLineEdit*, 3>& caixas);
std::array<qint64, 3> CentavosDasCaixas(const std::array<QLineEdit*, 3>& caixas);
