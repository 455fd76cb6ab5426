#pragma once

#include "core/relatorio/ModeloImpressao.h"

#include <QDate>
#include <QString>
#include <QVector>
#include <optional>

// The result statements preview: a header of the presumed-profit computations (company, CNPJ,
// address, title, date of issue, sheet) over rows of a caption and one or two amounts. The
// kind of statement (1 to 5) gives the title and the columns; the caller gives the rows.
struct LinhaTela {
    QString legenda;
    std::optional<qint64> valor;   // cents
    std::optional<qint64> segundo; // the second column of kind 4
    bool negrito = false;
};

struct DadosTela {
    int tipo = 5;
    QString periodo;
    QString empresa, cnpj, endereco;
    QVector<LinhaTela> linhas;
    QDate emissao = QDate::currentDate();
};

// The title of a kind ("DEMONSTRATIVO DE RESULTADOS DE " and the period for kind 5).
QString TituloTela(int tipo, const QString& periodo);

// Shows the preview of those rows over the main window, modal: the one way other rooms open it.
void MostraImpressaoTela(DadosTela dados);

class ModeloTela : public ModeloImpressao {
public:
    explicit ModeloTela(DadosTela dados);

    int totalPaginas() const override;
    void desenhaPagina(CanvasRelatorio& canvas, int pagina, Destino destino) const override;
    QString titulo() const override;

    const DadosTela& dados() const { return dados_; }

private:
    DadosTela dados_;
};

// Rows a sheet: those that fit in the sheet's frame.
inline constexpr int LinhasPorFolhaTela = 38;
