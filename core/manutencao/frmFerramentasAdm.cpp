/*
 * Builds a dialog with a code box above a frame of tools that starts hidden. Clicking OK sends the
 * typed text to ConfereCodigoAcessoManutencao, and its answer directly becomes the frame's
 * visibility, with no other state kept.
 */
#include "frmFerramentasAdm.h"

#include "CodigoAcessoManutencao.h"
#include "core/interface/JanelaDisponivel.h"
#include "core/interface/QuadroPrincipal.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

frmFerramentasAdm::frmFerramentasAdm(QWidget* parent)
    : FormularioDialogo(parent), Frame1(new QGroupBox), txtSenha(new QLineEdit),
      cmdOk(new QPushButton(QStringLiteral("OK"))), fraFerramentas(new QGroupBox),
      cmdContasInutilizadas(new QPushButton(QStringLiteral("Contas Inutilizadas")))
{
    setObjectName(QStringLiteral("frmFerramentasAdm"));
    setWindowTitle(QStringLiteral("Ferramentas Administrativas"));
    setModal(true);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    txtSenha->setObjectName(QStringLiteral("txtSenha"));
    txtSenha->setEchoMode(QLineEdit::Password);
    cmdOk->setObjectName(QStringLiteral("cmdOk"));
    // Without this a QDialog may treat the button as its default and press it when Enter is typed.
    cmdOk->setAutoDefault(false);
    fraFerramentas->setObjectName(QStringLiteral("fraFerramentas"));
    cmdContasInutilizadas->setObjectName(QStringLiteral("cmdContasInutilizadas"));
    cmdContasInutilizadas->setAutoDefault(false);
    // Hidden explicitly, so showing the dialog does not bring the frame up with the other
    // children.
    fraFerramentas->setVisible(false);

    auto* codigo = new QHBoxLayout(Frame1);
    codigo->addWidget(txtSenha, 1);
    codigo->addWidget(cmdOk);
    auto* ferramentas = new QVBoxLayout(fraFerramentas);
    ferramentas->addWidget(cmdContasInutilizadas);
    // Installing this layout on the dialog gives the frames their parent; they were created
    // without one, and the dialog deletes them from then on.
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Frame1);
    layout->addWidget(fraFerramentas);
    layout->addStretch(1);

    connect(cmdOk, &QPushButton::clicked, this, &frmFerramentasAdm::confereCodigo);
    connect(cmdContasInutilizadas, &QPushButton::clicked, this, &MostraContasInutilizadas);
}

void frmFerramentasAdm::confereCodigo()
{
    fraFerramentas->setVisible(ConfereCodigoAcessoManutencao(txtSenha->text()));
}

void MostraContasInutilizadas()
{
    // If no window is created under that name, the click does nothing.
    if (QWidget* janela = CriaJanelaDisponivel(QStringLiteral("frmContasInutilizadas")))
        MostraJanela(janela, true);
}
