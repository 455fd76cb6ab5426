#pragma once

#include "core/interface/Formulario.h"

#include <QDate>
#include <optional>

class QLabel;
class QLineEdit;
class QPushButton;

// The payment date of a DARF with charges: from today to the last day of today's month.
class frmCalcRaziviv1 : public FormularioDialogo {
    Q_OBJECT
public:
    frmCalcRaziviv1(const QDate& hoje, QWidget* parent = nullptr);

    QLabel* lblSubTitulo;
    QLabel* Label1;
    QLineEdit* txtData;
    QPushButton* cmdImprimir;
    QPushButton* cmdFechar;
    QLabel* lblRodape;

    // The date accepted with "&OK"; none after "&Fechar".
    std::optional<QDate> data() const { return data_; }

protected:
    void aoAtivar() override;

private:
    void confirma();

    QDate hoje_;
    std::optional<QDate> data_;
};

// Shows the prompt modally; the accepted date, or none.
std::optional<QDate> PedeDataPagamento(QWidget* origem);
