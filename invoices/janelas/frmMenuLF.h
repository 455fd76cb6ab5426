#pragma once

#include "core/interface/Formulario.h"

class QToolButton;

// "Livros Fiscais": opens the fiscal books' person register for one kind of person; the menu
// ends when the register closes.
class frmMenuLF : public FormularioDialogo {
    Q_OBJECT
public:
    explicit frmMenuLF(QWidget* parent = nullptr);

    QToolButton *itcEstabelecimentos, *itcClientes, *itcFornecedores;

    // The product and unit registers, opened the same way; no button calls them.
    void AbreCadastroProdutos();
    void AbreCadastroUnidades();

private:
    // Shows the register modally (with its kind in lblCadastro, when given), then closes the menu.
    void abreCadastro(const QString& janela, const QString& tipo = QString());
};
