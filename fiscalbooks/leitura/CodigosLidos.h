#pragma once

#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <algorithm>
#include <functional>
#include <utility>
#include <vector>

class LinhaLida;

// The rows read after a book's notes by a code the notes hold (their CdDoc, their entry's code):
// found by ranges of those codes through the table's index alone, each range at least
// half made of the codes read, up to FaixasPorLeitura ranges a read, so that whatever plan the
// server chooses reads no more than twice the rows asked for, whatever else the table holds. A
// row of another note inside a range is read and left out by its code.
class CodigosLidos {
public:
    // `coluna` holds the code in the table read.
    CodigosLidos(std::vector<qint64> codigos, const QString& coluna) : coluna_(coluna)
    {
        std::sort(codigos.begin(), codigos.end());
        codigos.erase(std::unique(codigos.begin(), codigos.end()), codigos.end());
        qint64 naFaixa = 0;
        for (const qint64 d : codigos) {
            if (!faixas_.empty() && d - faixas_.back().first + 1 <= 2 * (naFaixa + 1)) {
                faixas_.back().second = d;
                ++naFaixa;
                continue;
            }
            faixas_.push_back({d, d});
            naFaixa = 1;
        }
    }

    // The reads the ranges take, in the codes' order.
    qsizetype leituras() const
    {
        return (qsizetype(faixas_.size()) + FaixasPorLeitura - 1) / FaixasPorLeitura;
    }

    // The rows of `tabela` under alias `a` of the read k: the FROM and WHERE of the read, and its
    // values.
    QString origem(qsizetype k, const QString& tabela, const QString& a) const
    {
        using namespace Qt::StringLiterals;
        QStringList termos;
        for (qsizetype i = k * FaixasPorLeitura; i < fimDa(k); ++i)
            termos << u"(%1.%2 >= ? AND %1.%2 <= ?)"_s.arg(a, coluna_);
        return u"%1 %2 WHERE ("_s.arg(tabela, a) + termos.join(u" OR "_s) + u")"_s;
    }
    QVariantList valores(qsizetype k) const
    {
        QVariantList v;
        for (qsizetype i = k * FaixasPorLeitura; i < fimDa(k); ++i)
            v << faixas_[size_t(i)].first << faixas_[size_t(i)].second;
        return v;
    }

private:
    static constexpr qsizetype FaixasPorLeitura = 32;
    qsizetype fimDa(qsizetype k) const
    {
        return std::min(qsizetype(faixas_.size()), (k + 1) * FaixasPorLeitura);
    }
    QString coluna_;
    std::vector<std::pair<qint64, qint64>> faixas_;
};

// A read of a table's rows by the codes of one of its columns: the columns read (the code
// first), the table with its alias, the code's column, and further terms (" AND ...") with their
// values.
struct LeituraPorCodigos {
    QString colunas, tabela, alias, coluna;
    QString condicao;
    QVariantList valores;
};

// Hands `linha` each row of the read whose code is one of `codigos`, read by the codes' ranges
// (CodigosLidos), in no set order: a row of another code inside a range is left out here.
void PercorreCodigos(QSqlDatabase db, std::vector<qint64> codigos, const LeituraPorCodigos& leitura,
                     const std::function<void(const LinhaLida&)>& linha);
