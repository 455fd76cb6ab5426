#pragma once

#include "statements/modelos/BalancoPatrimonial.h"
#include "statements/modelos/Demonstrativo.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <QVector>

class CanvasRelatorio;

// The statement pages of the numbered journal of a closed year: the balance sheet, 37 rows to a
// page (the assets, then the liabilities, every row once); the explanatory notes, cut into lines
// of 104 characters, 33 to a page; the income statement, 14 rows to a page. Every kind goes on to
// further pages as its rows need.

struct FolioPagina {
    int pagina = 0;
    int total = 0;
};

constexpr int LinhasBalancoPorPagina = 37;
constexpr int LinhasNotasPorPagina = 33;
constexpr int LinhasResultadoPorPagina = 14;

// Pages a count of rows takes; at least one (an empty statement still has its page).
int PaginasPara(int linhas, int porPagina);

// The balance sheet's rows in print order.
QVector<LinhaBalanco> LinhasBalancoImpressas(const BalancoPatrimonial& balanco);

struct PaginaBalanco {
    QString empresa;
    QString cnpj;
    QDate data;  // the journal's final date, in the title
    int ano = 0; // the year of the first column; the second is the year before
    bool colunasAteBase = false;
};
void DesenhaPaginaBalanco(CanvasRelatorio& c, const PaginaBalanco& pagina,
                          const QVector<LinhaBalanco>& linhas, int indice, FolioPagina folio);

// The notes cut into printed lines of 104 characters.
constexpr int CaracteresNotasDiario = 104;
void DesenhaPaginaNotas(CanvasRelatorio& c, const QString& empresa, const QStringList& linhas,
                        int indice, FolioPagina folio);

void DesenhaPaginaResultado(CanvasRelatorio& c, const QString& empresa, const QDate& data,
                            const QVector<LinhaDemonstrativo>& linhas, int indice,
                            FolioPagina folio);
