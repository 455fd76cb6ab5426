#pragma once

#include <QDate>
#include <QSqlDatabase>
#include <QString>
#include <QVector>
#include <optional>

// The ISSQN books of one establishment of a company over a period of emission dates.
struct PedidoISSQN {
    int empresa = 0;
    QString estabelecimento; // CdPessoa of an 'ESTA' row of the company
    QDate inicio, fim;
};

// Which book: services rendered (exit notes) or taken with the ISS withheld (entry notes).
enum class LivroISSQN { Contribuinte, Substituto };

struct LinhaLivroISSQN {
    QDate entrada;
    QString especie, serie, numero, cfps, situacao, cst;
    qint64 contabil = 0; // the item's share of the note's entry, in cents
    bool ativa = false;  // only active notes carry base, rate and ISS and count in the totals
    double base = 0, aliquota = 0;
    qint64 iss = 0;
};

struct LivroISSQNLido {
    QVector<LinhaLivroISSQN> linhas;
    qint64 totalContabil = 0, totalBase = 0, totalISS = 0; // cents
};

LivroISSQNLido LeLivroISSQN(QSqlDatabase db, const PedidoISSQN& pedido, LivroISSQN livro);

struct LinhaRetencaoISSQN {
    QString especie, serie, numero, cfps, cst;
    std::optional<qint64> retido; // none for a note that is not active
};

// The adjustment table: the ISS of the period (active notes), the company's compensations, the
// ISS withheld at source and the ISS due, all in cents.
struct QuadroAjusteISSQN {
    QVector<LinhaRetencaoISSQN> linhas;
    qint64 issPeriodo = 0, compensacoes = 0, retencoes = 0, devido = 0;
};

QuadroAjusteISSQN LeQuadroAjusteISSQN(QSqlDatabase db, const PedidoISSQN& pedido);
