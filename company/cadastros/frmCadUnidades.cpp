/*
 * Drives a dialog in which the code box is the selector: a text written into it fires textChanged,
 * and that signal loads the record. The lookup and "Novo" both write there, and novo_ tells them
 * apart, so that a code just proposed is not read as an existing unit. A successful save or
 * removal ends in voltaAoVazio, the handler the bar also gets for cancelling, which puts buttons,
 * flag and boxes back together.
 */
#include "frmCadUnidades.h"

#include "BuscaCadastro.h"
#include "Unidades.h"
#include "core/banco/ErroBanco.h"
#include "core/interface/ControlesNomeados.h"
#include "core/interface/QuadroPrincipal.h"
#include "core/programa/EstadoPrograma.h"
#include "core/programa/Programa.h"

#include <QAction>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolBar>
#include <QVBoxLayout>

frmCadUnidades::frmCadUnidades(QWidget* parent)
    : FormularioDialogo(parent),
      lblTitulo(Rotulo(QStringLiteral("lblTitulo"), QStringLiteral("Cadastro de Unidades"))),
      barra(this), fraUnidades(Nomeado(new QGroupBox, QStringLiteral("fraUnidades"))),
      Label1(Rotulo(QStringLiteral("Label1"), QStringLiteral("Código"))),
      txtCodigo(Nomeado(new QLineEdit, QStringLiteral("txtCodigo"))),
      cmdBuscaCodigo(
          Nomeado(new QPushButton(QStringLiteral("...")), QStringLiteral("cmdBuscaCodigo"))),
      Label8(Rotulo(QStringLiteral("Label8"), QStringLiteral("Descrição"))),
      txtDescricao(Nomeado(new QLineEdit, QStringLiteral("txtDescricao"))),
      cmdManual(
          Nomeado(new QPushButton(QStringLiteral("Ajuda/Vídeo")), QStringLiteral("cmdManual")))
{
    setObjectName(QStringLiteral("frmCadUnidades"));
    setWindowTitle(QStringLiteral("Unidades"));
    // Read-only stops typing but not setText, which still emits textChanged; codes therefore
    // arrive from the lookup, from "Novo" or from a caller.
    txtCodigo->setReadOnly(true);
    AparaAoSairDoFoco(txtDescricao);

    auto* grade = new QGridLayout(fraUnidades);
    grade->addWidget(Label1, 0, 0);
    grade->addWidget(txtCodigo, 1, 0);
    grade->addWidget(cmdBuscaCodigo, 1, 1);
    grade->addWidget(Label8, 0, 2);
    grade->addWidget(txtDescricao, 1, 2);
    auto* coluna = new QVBoxLayout(this);
    coluna->addWidget(barra.tlbMenu);
    coluna->addWidget(lblTitulo);
    coluna->addWidget(fraUnidades);
    coluna->addWidget(cmdManual, 0, Qt::AlignRight);

    connect(txtCodigo, &QLineEdit::textChanged, this, &frmCadUnidades::carregaPorCodigo);
    barra.liga(this, &frmCadUnidades::novoClicado, &frmCadUnidades::salvaClicado,
               &frmCadUnidades::excluiClicado, &frmCadUnidades::voltaAoVazio);
    connect(cmdBuscaCodigo, &QPushButton::clicked, this, [this] {
        // The chosen code is only written into the box, and the textChanged that follows does the
        // loading. A text equal to the present one emits nothing, so nothing is read again.
        txtCodigo->setText(
            BuscaCadastro(QStringLiteral("CdUnidade, DsUnidade"),
                          QStringLiteral("CodEmpresa = ? AND Situacao = TRUE"), {CodEmpresaAtual},
                          QStringLiteral("DsUnidade COLLATE portugues"),
                          QStringLiteral("CInUnidades"), QStringLiteral("Unidades"), 7));
        txtCodigo->setFocus();
    });
    connect(cmdManual, &QPushButton::clicked, this,
            [] { MostraAjudaCadastro(QStringLiteral("Produtos e unidades")); });
    // Opens in the same idle state that follows a save.
    voltaAoVazio();
}

// Returns true in every case, without looking at novo_ or at the boxes, so a half-typed unit does
// not hold the window.
bool frmCadUnidades::aoDescarregar()
{
    LiberaBarraLateral();
    return true;
}

void frmCadUnidades::carregaPorCodigo()
{
    const QString codigo = txtCodigo->text();
    if (codigo.isEmpty()) {
        txtDescricao->clear();
        DestacaCaixas({txtCodigo, txtDescricao}, false);
        return;
    }
    // A proposed code has no record to read yet, and reading on would reach the lines that enable
    // the record buttons.
    if (novo_)
        return;
    const std::optional<QString> descricao =
        LeCadastro([&] { return LeUnidade(ConexaoBanco, codigo, CodEmpresaAtual); });
    // Without a description the method stops before it enables the record buttons and closes the
    // lookup.
    if (!descricao)
        return;
    txtDescricao->setText(*descricao);
    barra.habilitaRegistro(true);
    cmdBuscaCodigo->setEnabled(false);
    DestacaCaixas({txtCodigo, txtDescricao}, true);
}

void frmCadUnidades::novoClicado(bool pressionado)
{
    barra.salvar->setEnabled(pressionado);
    barra.cancelar->setEnabled(pressionado);
    cmdBuscaCodigo->setEnabled(!pressionado);
    txtDescricao->clear();
    // Must be set before the code is written, because setText runs carregaPorCodigo at once. With
    // a proposal of "7", that call finds novo_ true and returns; on release the text is empty and
    // the empty branch clears the boxes.
    novo_ = pressionado;
    txtCodigo->setText(pressionado ? ProximoCodigoCadastro(QStringLiteral("CdUnidade"),
                                                           QStringLiteral("CInUnidades"))
                                   : QString());
    DestacaCaixas({txtCodigo, txtDescricao}, pressionado);
}

void frmCadUnidades::salvaClicado()
{
    if (txtCodigo->text().isEmpty() || txtDescricao->text().isEmpty()) {
        AvisaCamposChave();
        return;
    }
    RegistroGravado r;
    try {
        // A new unit goes out with a null code instead of the number on display, which was
        // proposed when "Novo" was pressed.
        r = GravaUnidade(ConexaoBanco, novo_ ? QString() : txtCodigo->text(), txtDescricao->text(),
                         CodEmpresaAtual);
    } catch (const ErroBanco& e) {
        AvisaFalhaCadastro(e);
        // Leaves before voltaAoVazio, so what was typed stays in the boxes for another attempt.
        return;
    }
    AvisaGravacao(r);
    voltaAoVazio();
}

void frmCadUnidades::excluiClicado()
{
    const QString codigo = txtCodigo->text();
    // Hands over both ways of removing, deactivation and deletion, and resets the window only on a
    // true result. The lambdas hold codigo by reference, so they have to run before this method
    // returns.
    if (RemoveCadastro([&] { DesativaUnidade(ConexaoBanco, codigo, CodEmpresaAtual); },
                       [&] { return ExcluiUnidade(ConexaoBanco, codigo, CodEmpresaAtual); }))
        voltaAoVazio();
}

// Idle: no unit shown, "Novo" released, only the lookup at hand.
void frmCadUnidades::voltaAoVazio()
{
    barra.mostraNovo(false);
    novo_ = false;
    barra.habilitaRegistro(false);
    cmdBuscaCodigo->setEnabled(true);
    txtCodigo->clear();
    // Clearing a code box that is already empty emits no textChanged, so the description and the
    // highlight are reset here as well.
    txtDescricao->clear();
    DestacaCaixas({txtCodigo, txtDescricao}, false);
}
