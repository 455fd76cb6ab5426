#pragma once

#include "core/relatorio/frmImpressao.h"
#include "invoices/conferencia/ConferenciaNota.h"

class QLabel;

// "Verificação da nota importada": the entry an import created and its note on
// one sheet, with "Os dados da nota estão corretos?". "Sim" keeps them; "Não"
// deletes the entry with its note. The caller writes the entry's code into
// lblCodNota before showing it. frmRelLancamentoNfe and
// frmRelLancamentoNfeSaida differ in the date they print.
class frmRelLancamentoNfe : public frmImpressao {
    Q_OBJECT
public:
    frmRelLancamentoNfe(const QString& nome, DataConferida data, QWidget* parent = nullptr);

    QLabel *lblCodNota, *lblPergunta;
    QPushButton* cmdSim;

private:
    void exclui();
};
