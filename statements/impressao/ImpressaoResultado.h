#pragma once

#include "modelos/Demonstrativo.h"
#include "nucleo/ProgramaDemonstracoes.h"
#include "relatorio/ModeloImpressao.h"

#include <QDate>
#include <QVector>

// The income statement print: the statement of the chosen year and, as its second part, that of
// the year before, each under its own heading; rows that do not fit on a sheet continue on the
// next one. Drawn from snapshots of the rows as the screen shows them.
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

// Whether a caption is a heading of the print (no leading or trailing blanks; empty counts).
bool LegendaDeTitulo(const QString& legenda);

// An amount of the statement as "#,##0.00" writes it, sign kept; empty without an amount.
QString TextoValorDemonstrativo(const LinhaDemonstrativo& linha);
