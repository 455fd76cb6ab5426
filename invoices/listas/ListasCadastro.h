#pragma once

#include "core/relatorio/ModeloImpressao.h"

#include <QDateTime>
#include <QList>
#include <QSqlDatabase>
#include <QStringList>

// The list prints of the registers (products, customers or suppliers): A4 landscape, 35 rows a
// page under a header naming the contributor.

// Row 0 the column titles, then one row per record, four cells each.
using TabelaLista = QList<QStringList>;

// The company's products with their unit and item type, by description.
TabelaLista LeListaProdutos(QSqlDatabase db, int empresa);
// The company's persons of that kind ("CLIE", "FORN", ...), by name.
TabelaLista LeListaPessoas(QSqlDatabase db, int empresa, const QString& tipo);

// The sheet's header: the establishment's name, state registration and CNPJ as stored (empty
// when the establishment is not found), the first page's number and the moment of the print.
struct CabecalhoLista {
    QString contribuinte, inscricao, cnpj;
    int primeiraPagina = 1;
    QDateTime momento;
};
CabecalhoLista LeCabecalhoLista(QSqlDatabase db, int empresa, const QString& estabelecimento,
                                int ultimaPaginaImpressa);

// Where each kind of list prints: its title, the columns in printed order (indices into a
// row) at their x, and the x of the rules between them.
struct FormaListaCadastro {
    QString titulo;
    int ordem[4];
    double colunas[4];
    double regras[3];
};
FormaListaCadastro FormaProdutos();
FormaListaCadastro FormaPessoas(const QString& tipo);

class ModeloListaCadastro : public ModeloImpressao {
public:
    static constexpr int LinhasPorPagina = 35;

    ModeloListaCadastro(TabelaLista tabela, CabecalhoLista cabecalho, FormaListaCadastro forma);

    // N / 35 rounded up; 0 without records.
    int totalPaginas() const override;
    void desenhaPagina(CanvasRelatorio& c, int pagina, Destino destino) const override;
    QPageLayout::Orientation orientacao() const override { return QPageLayout::Landscape; }
    QString titulo() const override { return forma_.titulo; }

private:
    TabelaLista tabela_;
    CabecalhoLista cabecalho_;
    FormaListaCadastro forma_;
};
