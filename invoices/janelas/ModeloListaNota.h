#pragma once

#include "invoices/modelo/NotaFiscal.h"

#include <QAbstractTableModel>
#include <QList>
#include <QString>

#include <functional>
#include <utility>

// One of the lists of the note being edited (its items, its tax rows) as a table: one row per
// element of the list, the columns given as data. The invoice form changes the note's lists
// through it, so every view that shows it follows as rows are added, removed or replaced.
template <typename Linha> class ModeloListaNota : public QAbstractTableModel {
public:
    struct Coluna {
        QString titulo;
        std::function<QString(const Linha&, int linha)> texto;
    };

    ModeloListaNota(QList<Linha>& linhas, QList<Coluna> colunas, QObject* pai = nullptr)
        : QAbstractTableModel(pai), linhas_(linhas), colunas_(std::move(colunas))
    {
    }

    int rowCount(const QModelIndex& pai = {}) const override
    {
        return pai.isValid() ? 0 : int(linhas_.size());
    }
    int columnCount(const QModelIndex& pai = {}) const override
    {
        return pai.isValid() ? 0 : int(colunas_.size());
    }
    QVariant data(const QModelIndex& indice, int papel) const override
    {
        if (!indice.isValid() || papel != Qt::DisplayRole)
            return {};
        return texto(indice.row(), indice.column());
    }
    QVariant headerData(int secao, Qt::Orientation orientacao, int papel) const override
    {
        if (orientacao == Qt::Horizontal && papel == Qt::DisplayRole && secao >= 0 &&
            secao < colunas_.size())
            return colunas_[secao].titulo;
        return QAbstractTableModel::headerData(secao, orientacao, papel);
    }

    QString texto(int linha, int coluna) const
    {
        return colunas_[coluna].texto(linhas_[linha], linha);
    }

    void acrescenta(const Linha& linha)
    {
        const int n = int(linhas_.size());
        beginInsertRows({}, n, n);
        linhas_ << linha;
        endInsertRows();
    }
    void remove(int linha)
    {
        beginRemoveRows({}, linha, linha);
        linhas_.removeAt(linha);
        endRemoveRows();
    }
    // Removes every row for which `sai` holds, last first.
    template <typename Condicao> void removeSe(Condicao sai)
    {
        for (int i = int(linhas_.size()) - 1; i >= 0; --i)
            if (sai(linhas_[i]))
                remove(i);
    }
    // The list replaced as a whole (a note loaded or cleared), as rows removed and inserted so
    // the views keep their columns.
    void substitui(QList<Linha> novas)
    {
        if (!linhas_.isEmpty()) {
            beginRemoveRows({}, 0, int(linhas_.size()) - 1);
            linhas_.clear();
            endRemoveRows();
        }
        if (!novas.isEmpty()) {
            beginInsertRows({}, 0, int(novas.size()) - 1);
            linhas_ = std::move(novas);
            endInsertRows();
        }
    }

    // The rows changed in place (the save's shares written into them).
    void mudouTudo()
    {
        if (!linhas_.isEmpty())
            Q_EMIT dataChanged(index(0, 0), index(int(linhas_.size()) - 1, columnCount() - 1));
    }

private:
    QList<Linha>& linhas_;
    const QList<Coluna> colunas_;
};

using ModeloItensNota = ModeloListaNota<ItemNota>;
using ModeloTributosNota = ModeloListaNota<TributoItem>;

// The columns of the items model. The items list of step 2 shows the item's discount and its
// shares of the charges; the item list of step 3 the value, shares and discount the taxes step
// proposes bases from.
namespace ColunaItem {
enum : int {
    Codigo,
    Descricao,
    CodCST,
    CST,
    Quantidade,
    Preco,
    Valor,
    Desconto,
    Frete,
    Despesas,
    Seguro,
    FreteBase,
    DespesasBase,
    SeguroBase,
    DescontoBase,
};
} // namespace ColunaItem

// The columns of the tax rows model.
namespace ColunaTributo {
enum : int {
    Numero,
    Produto,
    Descricao,
    Tributo,
    CFOP,
    Base,
    Aliquota,
    Reducao,
    BaseCalculo,
    Valor,
    CSTISS,
    CFPS,
    CST,
    VariosImpostos,
    ValorFinal,
    Frete,
    Despesas,
    Seguro,
    Desconto,
};
} // namespace ColunaTributo
