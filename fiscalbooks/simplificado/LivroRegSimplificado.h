#pragma once

#include "DefinicaoRegSimplificado.h"
#include "LeituraRegSimplificado.h"

#include <QDate>
#include <QString>

// The book the selection window hands its print window: the rows to print, their period, the
// book's number, the establishment chosen and the total of the rows' rounded cents.
struct LivroRegSimplificado {
    LinhasRegSimplificado linhas;
    QDate inicio; // first day of the rows' period
    QDate fim;    // last day
    // The annual book's terms are dated from 1 January, whatever day its rows start.
    QDate inicioTermos;
    qint64 numero = 0;
    QString estabelecimento;      // as the selection window lists it
    QString chaveEstabelecimento; // its number as stored
    qint64 total = 0;
};

// "dd/mm/yyyy a dd/mm/yyyy", the period of the list pages.
QString TextoPeriodoReg(const QDate& inicio, const QDate& fim);

// The book of a period: its rows read (of the establishment when the register keeps one per
// establishment; of the state when one is given) and summed.
LivroRegSimplificado MontaLivroRegSimplificado(QSqlDatabase db, int empresa,
                                               const DefinicaoRegSimplificado& definicao,
                                               const QDate& inicio, const QDate& fim,
                                               const QString& uf, const EstabelecimentoReg& est,
                                               qint64 numero);
