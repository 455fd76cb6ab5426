#pragma once

#include "core/relatorio/ModeloImpressao.h"
#include "core/relatorio/frmImpressao.h"

#include <QPointer>
#include <QStringList>
#include <QVector>

class CanvasRelatorio;
struct DadosTermo;

// The one-page data sheets of the company record and of the accountant: a frame, a title and
// one row of a label and the displayed text of a field of the window that opened the sheet.

// One row of a sheet: its height, label, where the value starts and the opener's field.
struct LinhaFicha {
    double y;
    const char16_t* rotulo;
    double xValor;
    const char16_t* campo; // object name of a line edit or a combo box of the opener
};

struct LayoutFicha {
    const char16_t* janela; // the sheet's window name
    const char16_t* origem; // the opener's window name
    const char16_t* titulo;
    double xTitulo;
    QVector<LinhaFicha> linhas;
};

// The sheets of frmEdLocEmpresa and of frmContabilista.
const LayoutFicha& FichaEmpresa();
const LayoutFicha& FichaContabilista();

// The sheet drawn from the texts taken from the opener.
class ModeloFicha : public ModeloImpressao {
public:
    ModeloFicha(const LayoutFicha& layout, QStringList valores);

    int totalPaginas() const override { return 1; }
    void desenhaPagina(CanvasRelatorio& canvas, int pagina, Destino destino) const override;
    QString titulo() const override;

private:
    const LayoutFicha& layout_;
    QStringList valores_;
};

// The print window of a sheet. It takes the opener's displayed texts when it opens and each
// time one of them changes (unsaved edits included); once the opener is closed the last texts
// stay.
class frmRelFicha : public frmImpressao {
    Q_OBJECT
public:
    frmRelFicha(const LayoutFicha& layout, QWidget* parent = nullptr);

    // The opening and closing terms of a cash book that the sheets carry for the book print
    // windows' family; nothing draws them.
    void TermoAbertura(CanvasRelatorio& canvas, const DadosTermo& dados) const;
    void TermoEncerramento(CanvasRelatorio& canvas, const DadosTermo& dados) const;

private:
    void tomaTextos();

    const LayoutFicha& layout_;
    QPointer<QWidget> origem_;
};
