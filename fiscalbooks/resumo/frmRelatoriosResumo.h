#pragma once

#include "PaginaResumo.h"
#include "core/relatorio/frmImpressao.h"

class QLabel;

// What the summary dialogs hand a summary window.
class JanelaResumo {
public:
    virtual ~JanelaResumo() = default;
    virtual void defineValores(const ValoresResumo& valores) = 0;
};

// The summary window, registered as frmRelatoriosResumoP8 (IPI) and frmRelatoriosResumoP9
// (ICMS): it computes its summary once, when it is first shown, from the values it was given
// and the period's rows; a period without rows says so when first shown and when printed, and
// shows the sheet without values.
class frmRelatoriosResumo : public frmImpressao, public JanelaResumo {
    Q_OBJECT
public:
    // nome: frmRelatoriosResumoP8 or frmRelatoriosResumoP9; modelo: "P8" or "P9".
    frmRelatoriosResumo(const QString& nome, const QString& modelo, QWidget* parent = nullptr);

    QLabel* lblRelatorio;

    void defineValores(const ValoresResumo& valores) override;
    const ImpressaoResumo* resumo() const { return resumo_.get(); }

protected:
    void aoAtivar() override;
    void imprime() override;

private:
    void avisaSemLancamentos() const;

    QString modelo_;
    ValoresResumo valores_;
    std::shared_ptr<ImpressaoResumo> resumo_;
    bool montado_ = false;
};
