#pragma once

#include "fiscalbooks/layout/LayoutLivro.h"
#include "fiscalbooks/leitura/ParametrosLivro.h"
#include "fiscalbooks/registros/ModelosRegistro.h"

#include <QSqlDatabase>

// The older registers form's registers of entries (P1, P1A) and exits (P2, P2A): the register
// models and pages of the register window with the older form's differences as data. The
// accounting value is the tax row's own base, the ICMS and IPI taxes are rate x reduced base,
// the IPI base takes no extras, and the notes of both regimes count.

// The older form's model, or nullptr for a code it does not print.
const ModeloRegistro* ModeloRegistroAntigo(const QString& codigo);
const LayoutLivro* LayoutRegistroAntigo(const QString& codigo);

// The register of the model for the establishment and period of the parameters.
TabelaRegistro MontaGradeAntiga(QSqlDatabase db, const ModeloRegistro& modelo,
                                const ParametrosLivro& parametros);

// The totals line of a register page at height y: "TOTAIS", the model's code labels and the
// eight totals in the model's placement; a code other than "P1", "P1A", "P2", "P2A" (exactly)
// draws nothing.
void MontaLinhaTotais(CanvasRelatorio& canvas, const QString& modelo, double y,
                      const QList<qint64>& totais);
