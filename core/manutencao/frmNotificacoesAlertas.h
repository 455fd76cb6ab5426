#pragma once

#include "AlertasDados.h"
#include "core/interface/Formulario.h"

class QGroupBox;
class QLabel;
class QRadioButton;
class QTreeWidget;
class QTreeWidgetItem;

// The data alerts of the current company, always shown modally: an option chooses the kind of
// alert, the list shows the records concerned, and a click on a record opens the register in
// which it is corrected and closes the alerts. In Tervano a double click on the alert icon
// opens the administration tools.
class frmNotificacoesAlertas : public FormularioDialogo {
    Q_OBJECT
public:
    explicit frmNotificacoesAlertas(QWidget* parent = nullptr);

    QLabel* Image1;
    QLabel* lblTitulo;
    QGroupBox* Frame1;
    QLabel* Label1;
    QRadioButton* optCarenciaDadosClieForn;
    QRadioButton* optCarenciaDadosContabilista;
    QRadioButton* optCarenciaDadosprodutos;
    QRadioButton* optCnpjCpfPessoas;
    QRadioButton* optConcluirFiscal;
    QGroupBox* Frame2;
    QLabel* lblTituloLista;
    QTreeWidget* lvwBusca;

protected:
    void aoAtivar() override;
    bool aoDescarregar() override;
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    void preencheLista(TipoAlerta tipo);
    void clicaLinha(QTreeWidgetItem* item);
    // Opens the register window of that name modally with its controls written, then closes.
    void corrigeNoCadastro(const QString& janela, const QList<std::pair<QString, QString>>& textos);

    TipoAlerta escolhida_ = TipoAlerta::ClientesFornecedores;
};
