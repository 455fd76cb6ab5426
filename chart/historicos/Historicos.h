#pragma once

#include <QSqlDatabase>
#include <QString>
#include <QVector>

// The standard histories of the installation: an abbreviation and a text, each unique without
// regard to letter case. Database errors reach the caller as ErroBanco.

struct Historico {
    int codigo = 0;
    QString identificacao;
    QString descricao;
};

// Every history, by abbreviation.
QVector<Historico> LeHistoricos(QSqlDatabase db);

enum class ConflitoHistorico { Nenhum, Abreviacao, Descricao };

// Stores a new history (codigo 0; the database gives its code) or changes one, unless another
// history has the abbreviation or the text already; two PCs saving the same one at once are
// told apart by the unique indexes, and the later one is refused the same way.
ConflitoHistorico GravaHistorico(QSqlDatabase db, int codigo, const QString& identificacao,
                                 const QString& descricao);

void ExcluiHistorico(QSqlDatabase db, int codigo);
