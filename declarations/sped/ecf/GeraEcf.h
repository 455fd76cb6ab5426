#pragma once

#include "chart/plano/RegimePlano.h"
#include "declarations/arquivo/EscritorArquivo.h"

#include <QDate>
#include <QSqlDatabase>
#include <QString>
#include <array>

// A presumption rate of the quarters dialog: the code written in the revenue line and the rate
// in percent.
struct TaxaPresuncao {
    QChar codigo;
    double percentual;
    QString texto; // "4 - 8%"
};
const QList<TaxaPresuncao>& TaxasIrpj(); // 1,6 %, 8 %, 16 %, 32 %
const QList<TaxaPresuncao>& TaxasCsll(); // 12 %, 32 %
// The code of the revenue line of the income a base takes in full, beside the rates' codes.
inline constexpr QChar CodigoRendimentosEcf = u'9';
inline const QString TextoRendimentosEcf = QStringLiteral("RECEITAS FINANCEIRAS E DEMAIS RECEITAS");

// One quarter as the dialog returns it: the gross revenues in cents and the chosen rates (an
// index of the lists above).
struct TrimestreEcf {
    qint64 receitaIrpj = 0, receitaCsll = 0;
    int taxaIrpj = -1, taxaCsll = -1;
};

// A quarter's presumed-profit computation from the books, the one the IRPJ and CSLL windows
// make (no typed amount): the gross revenue at each presumption rate (in the order of the lists
// above), the IRPJ at 15 % and the CSLL at 9 % of bases that take the financial income in full,
// all in cents.
struct ApuracaoTrimestreEcf {
    std::array<qint64, 4> receitasIrpj{};
    std::array<qint64, 2> receitasCsll{};
    // The income each base takes in full (financial income, other income and gains).
    qint64 rendimentosIrpj = 0, rendimentosCsll = 0;
    // The IRPJ at 15 % and its additional of 10 % above the quarter's limit, as the IRPJ window
    // and its DARF compute them.
    qint64 irpj = 0, adicional = 0, csll = 0;
    // Whether the books hold revenue or income in the quarter.
    bool temLivros() const;
};
// The four quarters of the year; hoje decides, as in the windows, the year's accumulated revenue.
std::array<ApuracaoTrimestreEcf, 4> ApuracoesDosLivros(QSqlDatabase db, int empresa, int ano,
                                                       const QDate& hoje);

// The number of quarters of a period that starts in that month: 4 from January, 1 from October.
int TrimestresDoPeriodo(const QDate& inicio);

// What the yearly accounting and tax file is made of: the company and its chart variant, the
// period within one year, the window's header choices and the quarters.
struct PedidoEcf {
    int empresa = 0;
    VariantePlano variante;
    QDate inicio, fim;
    int situacaoInicio = 0;   // 0 to 4
    QString situacaoEspecial; // "0" to "9"
    bool retificadora = false;
    QString reciboRetificado;
    bool refis = false, paes = false;
    // Quarter 1 to 4 as typed in the dialog; read for a quarter whose books hold no revenue.
    std::array<TrimestreEcf, 4> trimestres;
    QDate hoje;
};

// Blocks 0 (company, parameters, signatories), J (the chart as the digital journal exports
// it), K and P (the quarters and the presumed IRPJ and CSLL of the books' computation), Y (partners
// and their income), the blocks the layout requires without data, and block 9. A missing row
// (accountant, representative, a partner's join date, a link) is a failure of the file.
EscritorArquivo GeraEcf(QSqlDatabase db, const PedidoEcf& p);

// The partners' income lines (Y611), which the file does not carry.
QList<QVariantList> LinhasY611(QSqlDatabase db, int empresa, int ano);

// "SPED Contabil e Fiscal - ", the company (every "/" a "-"), a blank, the day as dd-mm-yyyy and
// ".txt".
QString NomeArquivoEcf(const QString& nomeEmpresa, const QDate& hoje);
