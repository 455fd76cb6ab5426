/*
 * Shows the state registration of the current company on loading and writes it back when
 * confirmed. The dialog is accepted only after a successful write, so its opener can take
 * acceptance as proof that the registration was stored.
 */
#include "frmInscEstadual.h"

#include "core/banco/ErroBanco.h"
#include "core/interface/ControlesNomeados.h"
#include "core/interface/Mensagens.h"
#include "core/programa/EstadoPrograma.h"
#include "invoices/fiscal/InscricaoEstadual.h"

#include <QFormLayout>
#include <QLineEdit>
#include <QPushButton>

using namespace Qt::StringLiterals;

namespace {

void AvisaFalha(const QString& acao, const ErroBanco& e)
{
    // The verb is filled in before the database's text is appended, so a "%1" inside that text is
    // not replaced.
    Mensagem(u"Não foi possível %1 a inscrição estadual:\n"_s.arg(acao) + e.descricao(),
             BotoesMensagem::Ok, IconeMensagem::Critico, u"Aviso"_s);
}

} // namespace

frmInscEstadual::frmInscEstadual(QWidget* parent) : FormularioDialogo(parent)
{
    setObjectName(u"frmInscEstadual"_s);
    setWindowTitle(u"Confirmação da Inscrição Estadual"_s);
    txtInscricaoEstadual = Nomeado(new QLineEdit, u"txtInscricaoEstadual"_s);
    // Room for the longest registrations (13 digits with their points and dashes).
    txtInscricaoEstadual->setMaxLength(20);
    cmdConfirmar = Nomeado(new QPushButton(u"Confirmar"_s), u"cmdConfirmar"_s);
    auto* forma = new QFormLayout(this);
    forma->addRow(u"Inscrição Estadual"_s, txtInscricaoEstadual);
    forma->addRow(cmdConfirmar);
    connect(cmdConfirmar, &QPushButton::clicked, this, &frmInscEstadual::confirma);
}

void frmInscEstadual::aoCarregar()
{
    // A failed read is told and the box keeps its text; the dialog can still be filled in by hand.
    try {
        txtInscricaoEstadual->setText(LeInscricaoEstadual(ConexaoBanco, CodEmpresaAtual));
    } catch (const ErroBanco& e) {
        AvisaFalha(u"ler"_s, e);
    }
}

void frmInscEstadual::confirma()
{
    try {
        // The typed text goes through InscricaoParaGravar() first, as the form to store depends on
        // the program.
        ConfirmaInscricaoEstadual(
            ConexaoBanco, CodEmpresaAtual,
            InscricaoParaGravar(txtInscricaoEstadual->text(), ProgramaAtual()));
    } catch (const ErroBanco& e) {
        AvisaFalha(u"gravar"_s, e);
        // Leaving here keeps the dialog open with the typed text for another try.
        return;
    }
    Mensagem(u"Sucesso na confirmação."_s, BotoesMensagem::Ok, IconeMensagem::Informacao,
             u"Confirmação"_s);
    accept();
}
