#pragma once

#include "entries/nucleo/Modelos.h"

#include <QGroupBox>
#include <functional>

class QLineEdit;
class QPushButton;
class QTreeWidget;

// The template panel "Parametrização" of both entry windows: the list of the window's templates
// with the code box, "Gravar" and "Excluir". The window gives the template of its fields and
// applies the one the user picks.
class PainelModelos : public QGroupBox {
    Q_OBJECT
public:
    PainelModelos(const QString& modalidade, QWidget* parent = nullptr);

    // Reads the templates of the current company; true when there is any.
    bool carrega();
    // How the window turns its fields into a template.
    std::function<ModeloLancamento()> modeloDaJanela;
    ChaveModelos chave() const;

    QLineEdit* txtCodPessoalParam;
    QPushButton* cmdAdicionarParametroSegundo;
    QPushButton* cmdExcluirParam;
    QTreeWidget* lvwParametros;

Q_SIGNALS:
    // duploClique: the row was double-clicked (else a key was typed in the list).
    void aplica(const ModeloLancamento& modelo, bool duploClique);

public Q_SLOTS:
    void grava();

private:
    void acrescenta(const ModeloLancamento& m);
    void exclui();
    void aplicaAtual(bool duploClique);

    QString modalidade_;
    QList<ModeloLancamento> modelos_;
};
