#pragma once

#include "chart/plano/RegimePlano.h"
#include "declarations/arquivo/EscritorArquivo.h"
#include "declarations/sped/familia/LeiauteSped.h"

#include <QDate>

#include <QHash>
#include <QSqlDatabase>
#include <QString>
#include <QVector>

// The chart as the accounting files export it: one account per code (N1.N2.N3.N4.N5), the
// company's own row winning over a standard one with the same levels, in the order of the levels,
// with the company's names of standard accounts and the links to the referential chart. The
// opening-balances group 2.4.6 ("SALDOS INICIAIS") is added where the chart lacks its codes,
// and the opening-balances account 445 is reported under 2.4.6.1.1.

struct ContaEcd {
    int codigo = 0; // planoLPSS.codigo; 0 for an added opening-balances row
    int n[5] = {0, 0, 0, 0, 0};
    QString nome;
    QString referencia; // NivelRef of the account's link, empty when it has none
    bool fixa = false;  // an added opening-balances row

    bool analitica() const { return n[4] != 0; }
    int nivel() const;
    QString codigoEcd() const;
    QString codigoSuperior() const;
    QString natureza() const;     // "01" .. "04"; empty for a class outside 1, 2, 3, 4, 5, 7
    QString niveisJuntos() const; // "41111"
};

inline constexpr int ContaSaldosIniciais = 445;

class PlanoEcd {
public:
    // The chart rows of the company (its own and the standard ones) under its variant.
    static PlanoEcd Le(QSqlDatabase db, int empresa, VariantePlano variante);

    const QVector<ContaEcd>& contas() const { return contas_; }
    // The exported account that reports the chart row, or nullptr when the row is not exported.
    const ContaEcd* conta(int codigo) const;
    // The analytic accounts without a link, as "code - name".
    QStringList semReferencia() const;

private:
    QVector<ContaEcd> contas_;
    QHash<int, int> porCodigo_; // planoLPSS.codigo -> index in contas_
};

// How a file writes the chart: the registers of an account, of its referential link and of its
// aggregation code (none: the file has no such register), and the referential entity the link
// names (none: the register has no such field).
struct FormaPlano {
    QString conta, referencia, aglutinacao;
    QString entidade;
};
inline const FormaPlano PlanoDaEcd{QStringLiteral("I050"), QStringLiteral("I051"),
                                   QStringLiteral("I052"), QStringLiteral("2")};
inline const FormaPlano PlanoDaEcf{QStringLiteral("J050"), QStringLiteral("J051"), {}, {}};

// The chart's lines: each account dated at the alteration date (the added opening-balances rows
// at 01/01/2010), each analytic account followed by its link and its aggregation code.
QList<LinhaSped> LinhasPlano(const PlanoEcd& plano, const QDate& alteracao,
                             const FormaPlano& forma);

// The accounts the file cannot carry: an analytic account without a link, a class without a
// nature.
void FalhasPlano(const PlanoEcd& plano, const FormaPlano& forma, EscritorArquivo& falhas);
