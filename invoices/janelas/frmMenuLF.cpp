/*
 * Shows a dialog with three buttons that open the same registration window for different kinds of
 * record, and offers methods that open the product and unit windows. All of them go through
 * abreCadastro, which finds the window by name and closes this menu.
 */
#include "frmMenuLF.h"

#include "core/interface/ControlesNomeados.h"
#include "core/interface/QuadroPrincipal.h"
#include "core/interface/RegistroJanelas.h"
#include "core/interface/SemFalhaBanco.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QToolButton>

using namespace Qt::StringLiterals;

frmMenuLF::frmMenuLF(QWidget* parent) : FormularioDialogo(parent)
{
    setObjectName(u"frmMenuLF"_s);
    setWindowTitle(u"Livros Fiscais"_s);
    const auto botao = [this](const QString& nome, const QString& texto, const QString& tipo) {
        auto* b = Nomeado(new QToolButton, nome);
        b->setText(texto);
        b->setFont(QFont(u"Tahoma"_s));
        b->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
        b->setMinimumSize(130, 60);
        // tipo is captured by value because the click comes after the constructor has returned.
        connect(b, &QToolButton::clicked, this,
                Protegido([this, tipo] { abreCadastro(u"frmCadPessoaLF"_s, tipo); }));
        return b;
    };
    itcEstabelecimentos = botao(u"itcEstabelecimentos"_s, u"Matriz (F2)"_s, u"ESTA"_s);
    itcClientes = botao(u"itcClientes"_s, u"Incluir Clientes (F3)"_s, u"CLIE"_s);
    itcFornecedores = botao(u"itcFornecedores"_s, u"Fornecedores (F4)"_s, u"FORN"_s);
    auto* linha = new QHBoxLayout(this);
    for (QToolButton* b : {itcEstabelecimentos, itcClientes, itcFornecedores})
        linha->addWidget(b);
}

void frmMenuLF::AbreCadastroProdutos()
{
    abreCadastro(u"frmCadProdutos"_s);
}

void frmMenuLF::AbreCadastroUnidades()
{
    abreCadastro(u"frmCadUnidades"_s);
}

void frmMenuLF::abreCadastro(const QString& nome, const QString& tipo)
{
    // The new window gets the menu's parent, not the menu, which closes right after. If CriaJanela
    // returns null nothing is shown, but the menu still closes.
    if (QWidget* janela = CriaJanela(nome, parentWidget())) {
        // Products and units pass no type, so their label is left alone.
        if (!tipo.isEmpty())
            if (auto* rotulo = janela->findChild<QLabel*>(u"lblCadastro"_s))
                rotulo->setText(tipo);
        MostraJanela(janela, true);
    }
    accept();
}
