#pragma once

#include "books/diario/nucleo/LivroNumerado.h"
#include "core/relatorio/ModeloImpressao.h"

#include <QVector>

// The numbered journal as printed. Its plan is fixed before page 1: the opening term, the
// journal pages, for a closed year the balance sheet, the notes and the income statement, the
// chart when asked for, and the closing term; every page counted in the folios and in the terms'
// sheet count.
class ModeloDiarioNumerado : public ModeloImpressao {
public:
    enum class Tipo { Abertura, Diario, Balanco, Notas, Resultado, Plano, Encerramento };
    struct Pagina {
        Tipo tipo;
        int indice; // the page's position within its kind, from 0
    };

    ModeloDiarioNumerado(LivroNumerado livro, bool colunasBalancoAteBase);

    int totalPaginas() const override { return int(paginas_.size()); }
    void desenhaPagina(CanvasRelatorio& canvas, int pagina, Destino destino) const override;
    QString titulo() const override { return QStringLiteral("Livro Diário"); }

    const QVector<Pagina>& plano() const { return paginas_; }
    const LivroNumerado& livro() const { return livro_; }

private:
    LivroNumerado livro_;
    bool colunasBalancoAteBase_;
    QVector<LinhaBalanco> linhasBalanco_;
    QStringList linhasNotas_;
    QVector<Pagina> paginas_;
};
