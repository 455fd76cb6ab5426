/*
 * Shows an imported entry on a single sheet and asks whether its data are right. The constructor
 * adapts the inherited print dialog: it hides the page buttons, turns cmdFechar into "Não" and
 * adds cmdSim beside it. The label lblCodNota carries the entry's code both to the sheet's model
 * and to exclui. "Sim" and a finished deletion both end in accept, so the dialog's result does not
 * tell them apart.
 */
#include "frmRelLancamentoNfe.h"

#include "core/banco/ErroBanco.h"
#include "core/interface/ControlesNomeados.h"
#include "core/interface/Mensagens.h"
#include "core/programa/EstadoPrograma.h"
#include "entries/nucleo/Exclusao.h"
#include "entries/nucleo/Exercicio.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

using namespace Qt::StringLiterals;

frmRelLancamentoNfe::frmRelLancamentoNfe(const QString& nome, DataConferida data, QWidget* parent)
    : frmImpressao(nome, u"Verificação da nota importada"_s, nullptr, parent)
{
    lblCodNota = Rotulo(u"lblCodNota"_s, u"CodNota"_s);
    lblCodNota->setParent(this);
    lblCodNota->hide();
    // One page: no page buttons; "&Selecionar" has no action here.
    for (QPushButton* b : {cmdPrimeira, cmdRetornar, cmdAvancar, cmdUltima})
        b->hide();
    disconnect(cmdSelecionar, &QPushButton::clicked, nullptr, nullptr);
    // A null receiver and slot drop every connection made to the signal so far, so "Não" runs only
    // what is connected further down.
    disconnect(cmdFechar, &QPushButton::clicked, nullptr, nullptr);
    cmdFechar->setText(u"Não"_s);
    lblPergunta = Rotulo(u"lblPergunta"_s, u"Os dados da nota estão corretos?"_s);
    lblPergunta->setParent(fraComandos);
    cmdSim = Nomeado(new QPushButton(u"Sim"_s, fraComandos), u"cmdSim"_s);
    // The question, "Sim" and "Não" to the left of the print buttons.
    const int y = cmdFechar->y();
    lblPergunta->setGeometry(10, y, 220, cmdFechar->height());
    cmdSim->setGeometry(240, y, cmdFechar->width(), cmdFechar->height());
    // Each x builds on the button placed before it, so the order counts: with cmdFechar 80 wide,
    // "Sim" takes 240 to 320, "Não" starts at 330 and cmdImprimir at 430.
    cmdFechar->move(250 + cmdFechar->width(), y);
    cmdImprimir->move(cmdFechar->x() + cmdFechar->width() + 20, y);
    cmdSelecionar->move(cmdImprimir->x() + cmdImprimir->width() + 10, y);
    connect(cmdSim, &QPushButton::clicked, this, &QDialog::accept);
    connect(cmdFechar, &QPushButton::clicked, this, &frmRelLancamentoNfe::exclui);
    // The lambda reads lblCodNota when it runs, not here, since the code is written only after
    // construction.
    defineFabrica([this, data] {
        return std::make_shared<ModeloConferencia>(
            LeConferencia(ConexaoBanco, CodEmpresaAtual, lblCodNota->text().toLongLong(), data));
    });
}

// After the question: the entry with its note, items, taxes, transport and
// instalments, in one transaction and only in an open year.
void frmRelLancamentoNfe::exclui()
{
    if (Mensagem(u"ATENÇÃO! Deseja deletar o lançamento?"_s, BotoesMensagem::SimNao,
                 IconeMensagem::Critico, QString()) != RespostaMensagem::Sim)
        return;
    const qint64 codigo = lblCodNota->text().toLongLong();
    try {
        // When AvisaExercicio answers false the dialog stays open with nothing deleted.
        if (!AvisaExercicio(VerificaExercicioLancamento(ConexaoBanco, CodEmpresaAtual, codigo)))
            return;
        ExcluiLancamento(ConexaoBanco, CodEmpresaAtual, codigo);
    } catch (const ErroBanco& e) {
        Mensagem(u"O lançamento não foi excluído:\n"_s + e.descricao(), BotoesMensagem::Ok,
                 IconeMensagem::Critico, u"Aviso"_s);
        return;
    }
    Mensagem(u"Por favor, repita a operação ou faça esse lançamento manualmente."_s,
             BotoesMensagem::Ok, IconeMensagem::Informacao, u"Aviso"_s);
    accept();
}
