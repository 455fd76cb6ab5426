/*
 * Creates the general entry window and copies into it the entry to be replaced, leaving it to the
 * caller to show.
 */
#include "SubstituicaoLancamento.h"

#include "frmExtraCaixa.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

frmExtraCaixa* PreparaSubstituicao(const LancamentoASubstituir& l, QWidget* pai)
{
    auto* geral = new frmExtraCaixa(pai);
    // Loaded before the copying, so that nothing the loading puts in the boxes can overwrite the
    // entry's values.
    geral->carrega();
    geral->lblCodAntigo->setText(QString::number(l.codigo));
    geral->txtData->setText(l.data);
    geral->txtDtaEntradaSaida->setText(l.dataEntradaSaida);
    geral->cboHistorico->setEditText(l.historico);
    geral->txtCfop->setText(l.cfop);
    geral->txtValor->setText(l.valor);
    geral->lblCodContaD->setText(l.codContaDebito);
    geral->lblCodContaC->setText(l.codContaCredito);
    geral->txtContaC->setText(l.contaCredito);
    geral->txtContaD->setText(l.contaDebito);
    return geral;
}
