#pragma once

#include "PaginaResultado.h"
#include "core/relatorio/ModeloImpressao.h"
#include "statements/modelos/Demonstrativo.h"
#include "statements/nucleo/ProgramaDemonstracoes.h"

#include <QDate>
#include <QVector>

// The income statement print: the statement of the chosen year and, as its second part, that of
// the year before, each under its own heading in the program's layout; rows that do not fit on
// a sheet continue on the next one. Drawn from snapshots of the rows as the screen shows them.
struct ParteResultado {
    QDate periodo; // 31 December of the statement's year
    QVector<LinhaDemonstrativo> linhas;
};

class ModeloResultado : public ModeloImpressao {
public:
    ModeloResultado(const ProgramaDemonstracoes& programa, QVector<ParteResultado> partes,
                    QString empresa);

    int totalPaginas() const override { return folhas_.size(); }
    void desenhaPagina(CanvasRelatorio& canvas, int pagina, Destino destino) const override;
    QString titulo() const override;

    // The HTML copy, one document per part.
    QString html() const;
    const QVector<ParteResultado>& partes() const { return partes_; }
    // The part (0 the chosen year) whose rows page p shows.
    int parteDaPagina(int pagina) const;

private:
    struct Folha {
        int parte = 0;
        int primeira = 0, fim = 0; // rows [primeira, fim)
    };

    const ProgramaDemonstracoes& programa_;
    QVector<ParteResultado> partes_;
    QString empresa_;
    QVector<Folha> folhas_;
};

// The program's page layout.
const FormaPaginaResultado& FormaResultado(const ProgramaDemonstracoes& programa);
