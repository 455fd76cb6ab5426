#pragma once

#include "DefinicaoRegSimplificado.h"

#include <QDate>
#include <QList>
#include <QSqlDatabase>
#include <QStringList>
#include <QVector>
#include <optional>

// What the simplified registers read, without widgets: the rows of a period, the states of the
// period's persons, the company's establishments and the dates that bound the books.

// One entry of a register; its amount rounded to the cent.
struct LinhaRegSimplificado {
    qint64 codigo = 0;
    QDate data;
    QString documento;
    QString serie;
    QString pessoa; // the name kept on the entry
    QString cfop;
    qint64 centavos = 0;
};
using LinhasRegSimplificado = QVector<LinhaRegSimplificado>;

// The rows asked for: a company, a direction, a period (both days included), an establishment
// (its digits; empty for every one) and a state (empty for every one).
struct ConsultaRegSimplificado {
    int empresa = 0;
    DirecaoRegistro direcao = DirecaoRegistro::Entradas;
    QDate inicio;
    QDate fim;
    QString estabelecimento;
    QString uf;
};

// The company's entries whose CFOP opens with the direction's digits, ordered by date and code,
// of one snapshot. A state keeps the entries whose note (the lowest CdDoc linked to the entry)
// names a person of the company in that state, compared as stored.
LinhasRegSimplificado LeLinhasRegSimplificado(QSqlDatabase db, const ConsultaRegSimplificado& c);

// The states of the persons of the period's notes (state and establishment of the query left
// aside), in the order the entries first bring them; empty states are left out.
QStringList EstadosRegSimplificado(QSqlDatabase db, ConsultaRegSimplificado c);

// The cells of a row as the lists show them: date, document, series and person followed by a
// blank, the CFOP, the amount (1.234,56) and a blank.
QStringList CelulasRegSimplificado(const LinhaRegSimplificado& linha);

// The sum of the rows' cents.
qint64 TotalCentavos(const LinhasRegSimplificado& linhas);

// A total as the screen writes it: decimal comma, no grouping, no fixed decimals (1234,5; 0).
QString TextoTotalTela(qint64 centavos);
// A total as the pages write it: two decimals, decimal comma, no grouping (1234,50).
QString TextoTotalPagina(qint64 centavos);

// An establishment of the company as the lists offer it.
struct EstabelecimentoReg {
    QString texto; // 12.345.678/0001-90 (matriz)
    QString chave; // cnpj_cgcte as stored
};

// The company's establishments (filiais under the company's CNPJ), ordered by number.
QVector<EstabelecimentoReg> EstabelecimentosReg(QSqlDatabase db, int empresa);

// The address line of the company's establishment: street, " / " complement, " - " city,
// " - " state, each part only when filled; none unless exactly one row has that number.
std::optional<QString> EnderecoEstabelecimentoReg(QSqlDatabase db, int empresa,
                                                  const QString& chave);

// The company's start of activity and state registration.
struct EmpresaReg {
    QDate inicioAtividade;
    QString inscricaoEstadual;
};
EmpresaReg LeEmpresaReg(QSqlDatabase db, int empresa);

// The start of the years and months offered: the start of activity, not before 01/07/2006.
QDate InicioDasOfertas(const QDate& inicioAtividade);
// The years from that start's to today's, ascending (none when the start lies ahead).
QList<int> AnosOferecidos(const QDate& inicio, const QDate& hoje);
// The months of the year: from the start's month in the start's year, to today's month in the
// current year, otherwise all twelve.
QList<int> MesesOferecidos(int ano, const QDate& inicio, const QDate& hoje);

// The date of the company's first entry of the year, whatever its CFOP; invalid when none.
QDate PrimeiroLancamentoDoAno(QSqlDatabase db, int empresa, int ano);
// The first day of a book "Por Período": the later of the start of activity and the year's
// first entry; in a year without entries, the start of activity when it lies in the current
// year, otherwise 1 January.
QDate InicioImpressao(const QDate& primeiroDoAno, const QDate& inicioAtividade, int ano,
                      const QDate& hoje);

// "Janeiro" ... "Dezembro".
QString NomeMes(int mes);
