#pragma once

#include "core/interface/Formulario.h"

class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTimer;
class QTreeWidget;

namespace launcher {

// The activity search: CNAE subclasses found by the beginning of the code or by words of the
// description while the user types, each with what it means for the simplified regime.
class frmPesquisaCNAE : public Formulario {
    Q_OBJECT
public:
    explicit frmPesquisaCNAE(QWidget* parent = nullptr);

    QLineEdit* txtCNAEF;
    QLineEdit* txtPalavras;
    QTreeWidget* lvwLista;
    QPlainTextEdit* txtExecoes;
    QTimer* timCodCNAE;
    QTimer* timPalavras;
    QPushButton* cmdFechar;

private:
    void pesquisaCodigo();
    void pesquisaPalavras();
    void preencheLista(const QString& condicao, const QString& ordem, const QVariantList& valores);
    void mostraExcecao();
};

// The exception text of a subclass by its regime letter: "I" bars the regime, "A" covers barred
// and allowed activities, anything else says nothing.
QString TextoExcecaoCNAE(const QString& tervano);

} // namespace launcher
