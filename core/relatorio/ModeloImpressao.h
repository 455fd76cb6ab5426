#pragma once

#include "CanvasRelatorio.h"

#include <QPageLayout>
#include <QString>

// Where a page is being drawn: some pages differ between the preview and the paper (the
// company name of a header).
enum class Destino { Previa, Papel };

// A report as its print window shows and prints it: a snapshot of its rows and values, taken
// by the screen that computed it, and the page procedures that draw from it.
class ModeloImpressao {
public:
    virtual ~ModeloImpressao() = default;

    virtual int totalPaginas() const = 0;
    // Whether the report holds any line to print; a report that draws its heading on a page with
    // no line says there is nothing to print instead.
    virtual bool temLinhas() const { return totalPaginas() > 0; }
    // Draws page p (from 1) on the canvas; a page beyond the report's rows draws no row.
    virtual void desenhaPagina(CanvasRelatorio& canvas, int pagina, Destino destino) const = 0;
    virtual QPageLayout::Orientation orientacao() const { return QPageLayout::Portrait; }
    // Name of the print job and of its PDF file.
    virtual QString titulo() const = 0;
};

// Tells the user that the report holds nothing to print.
void AvisaNadaAImprimir();

// The drawing of page p of the model.
DesenhoPagina DesenhaPagina(const ModeloImpressao& modelo, int pagina, Destino destino);
