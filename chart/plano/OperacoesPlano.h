#pragma once

#include "AnexoConta.h"
#include "ContaPlano.h"
#include "RegimePlano.h"
#include "core/banco/ErroBanco.h"

#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <optional>

// The writes of the chart window and of the copy between companies. Each runs in one transaction
// under planoLPSS's write lock: new numbers are read and their rows written with no other PC in
// between, and the Codigo of a new row comes from the database. Database errors reach the
// caller as ErroBanco, with nothing written.

// The refusal of a new row at the levels that another row of the company holds where one program
// and variant show both: every write below refuses it, nothing written, so no two rows a
// statement lists share a classification.
class ContaDeMesmosNiveis : public ErroBanco {
public:
    using ErroBanco::ErroBanco;
};

// The rows of the company's chart as the program and variant show it that share their levels
// with another ("3.1.1.1.1: 30 - VENDAS e 223 - REVENDA DE MERCADORIAS"), one line per
// classification, by levels: pairs stored before the refusal, which are kept and told.
QStringList ContasDeMesmosNiveis(QSqlDatabase db, const RegimePlano& regime, VariantePlano variante,
                                 int empresa);

// A chart row as the windows act on it, read by its Codigo.
struct LinhaPlano {
    int codigo = 0;
    int empresa = 0;
    NiveisConta niveis{};
    QString descricao;
    bool modificado = false;
};
std::optional<LinhaPlano> LeLinhaPlano(QSqlDatabase db, int codigo);

// The chart of one company as one program and variant show it. Rows the copy from another
// company's chart writes (importacao) take their flags by MarcasNovaLinha's rule for those.
struct ChartEmpresa {
    RegimePlano regime;
    VariantePlano variante;
    int empresa = 0;
    bool importacao = false;
};

// A new account under the level-4 group (its first four numbers), numbered with the smallest
// number from 1 that the company's chart leaves free (no row the new one would stand beside
// holds it), or a new level-4 group under the level-3
// group (N4 = 0), numbered after the highest. Tervano's revenue accounts under 3.2 take the annex
// and taxes of their group. Returns the new row.
LinhaPlano IncluiContaPlano(QSqlDatabase db, const ChartEmpresa& plano, const NiveisConta& pai,
                            const QString& descricao);

// Whether the chart has the level-4 group N1.N2.N3.N4.0.
bool ExisteGrupoPlano(QSqlDatabase db, const ChartEmpresa& plano, const NiveisConta& n);

// A copy of an account into a chart (another company's, or the current one from another's):
// under the existing group N1.N2.N3.N4, numbered after the group's highest account; returns its
// Codigo.
int CopiaContaNoGrupo(QSqlDatabase db, const ChartEmpresa& destino, const NiveisConta& n,
                      const QString& descricao);

// The copy into a new level-4 group under N1.N2.N3, numbered after the highest, named like the
// account, with the account as its number 1, both written together. Empty, with nothing
// written, when the chart lacks the level-3 group.
struct GrupoCriado {
    int n4 = 0;
    int codigoConta = 0;
};
std::optional<GrupoCriado> CopiaContaComGrupoNovo(QSqlDatabase db, const ChartEmpresa& destino,
                                                  const NiveisConta& n, const QString& descricao);
