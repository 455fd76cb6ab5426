#pragma once

#include "core/banco/ExecutaSQL.h"
#include "core/banco/LeituraDireta.h"
#include "core/banco/MarcadoresSQL.h"

#include <QSqlQuery>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <algorithm>
#include <cmath>
#include <functional>

// What the declaration files' readings share: a column as text, an amount that is NaN when the
// column is Null (so a field that writes it fails), a query whose rows go one by one to a
// function, and the condition with its values that several queries of one reading share.

inline QString TextoLido(const QSqlQuery& q, int i)
{
    return q.value(i).toString();
}

inline double ValorLido(const QSqlQuery& q, int i)
{
    const QVariant v = q.value(i);
    return v.isNull() ? std::nan("") : v.toDouble();
}

// An amount as a key of a row's order: NaN (Null) before every number, so the order stays
// total. A file's rows that the engine may hand in any order (rows of one line of a note) are
// put in order by what they hold, so every engine writes one file.
inline double ValorNaOrdem(double v)
{
    return std::isnan(v) ? -HUGE_VAL : v;
}

// The same for the wide reads taken column by column from the engine's own library.
inline QString TextoLido(const LinhaLida& l, int i)
{
    return l.texto(i);
}

inline double ValorLido(const LinhaLida& l, int i)
{
    return l.realOuNan(i);
}

// Runs a query and hands each row to porLinha; the query is done before the next one starts
// (a server connection keeps one result at a time).
template <class F>
void ParaCadaLinha(QSqlDatabase db, const QString& sql, const QVariantList& valores, F porLinha)
{
    QSqlQuery q = ExecutaSQL(db, sql, valores);
    while (q.next())
        porLinha(q);
}

// Hands le(sql, valores) the statement sql, whose "%1" stands for a list of markers, once per
// group of up to 500 codes, with `antes` bound before the group's codes (the list filled as
// ValoresDaLista takes it).
template <class L>
void PorGruposDeCodigos(const QString& sql, const QVariantList& antes, const QStringList& codigos,
                        L le)
{
    constexpr qsizetype Grupo = 500;
    for (qsizetype i = 0; i < codigos.size(); i += Grupo) {
        const qsizetype fim = std::min(codigos.size(), i + Grupo);
        const qsizetype listados = ValoresDaLista(fim - i, Grupo);
        QVariantList valores = antes;
        valores.reserve(antes.size() + listados);
        for (qsizetype k = i; k < fim; ++k)
            valores << codigos[k];
        while (valores.size() < antes.size() + listados)
            valores << codigos[fim - 1];
        le(sql.arg(MarcadoresSQL(listados)), valores);
    }
}

// Runs sql, whose "%1" stands for a list of markers, once per group of up to 500 codes, with
// `antes` bound before the group's codes: the rows of every code asked for, each to porLinha.
template <class F>
void ParaCadaLinhaDosCodigos(QSqlDatabase db, const QString& sql, const QVariantList& antes,
                             const QStringList& codigos, F porLinha)
{
    PorGruposDeCodigos(sql, antes, codigos, [&](const QString& texto, const QVariantList& v) {
        ParaCadaLinha(db, texto, v, porLinha);
    });
}

// The same, each row taken column by column from the engine's library.
inline void PercorreLeituraDosCodigos(QSqlDatabase db, const QString& sql,
                                      const QVariantList& antes, const QStringList& codigos,
                                      const std::function<void(const LinhaLida&)>& linha)
{
    PorGruposDeCodigos(sql, antes, codigos, [&](const QString& texto, const QVariantList& v) {
        PercorreLeitura(db, texto, v, linha);
    });
}

struct SelecaoSql {
    QString condicao;
    QVariantList valores;
};
