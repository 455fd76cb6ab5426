#pragma once

#include "core/relatorio/frmImpressao.h"

#include <functional>

// A print window of a statement over the screen's snapshot; its e-mail sends the snapshot's
// HTML copy under the subject and closes the window.
class frmRelDemonstracao : public frmImpressao {
    Q_OBJECT
public:
    struct Email {
        std::function<QString()> html;
        QString assunto;
    };
    frmRelDemonstracao(const QString& nome, const QString& titulo,
                       std::shared_ptr<ModeloImpressao> modelo, Email email,
                       QWidget* parent = nullptr);

protected:
    void enviaEmail() override;

private:
    Email email_;
};

// "Raziviv Nacional - " ("Varnel - " in the presumed-profit programs) and the text, the
// caption of the statements' print windows.
QString TituloImpressao(const QString& texto);
