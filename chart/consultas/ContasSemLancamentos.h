#pragma once

#include <QSqlDatabase>
#include <QString>
#include <QVector>

// Every account of the whole chart (all companies, regimes and variants) that no entry of any
// company uses, by Codigo; read with one query. Its place is the account's position among all
// accounts in Codigo order, from 1. Database errors reach the caller as ErroBanco.
struct ContaSemLancamentos {
    int posicao = 0;
    int codigo = 0;
    QString descricao;
};
QVector<ContaSemLancamentos> LeContasSemLancamentos(QSqlDatabase db);
