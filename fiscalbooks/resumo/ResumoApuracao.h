#pragma once

#include "fiscalbooks/leitura/LinhasFiscais.h"

#include <QSqlDatabase>
#include <array>

// The summary of a tax assessment period (lines 001 to 014): the tax of the period's invoice
// rows by direction joined with the adjustments the user types in the summary dialogs. No
// widgets.

// What the summary dialogs hand the summary window: the establishment, the period, the last
// printed page and every value typed. Amounts in cents.
struct ValoresResumo {
    int empresa = 0;
    QString estabelecimento;
    QString dataInicial, dataFinal; // as typed, "dd/mm/yyyy"
    qint64 ultimaPaginaImpressa = 0;
    // Lines 002, 003, 006 and 007: three descriptions and three amounts each.
    std::array<QString, 3> outrosDebitos, estornoCreditos, outrosCreditos, estornoDebitos;
    std::array<qint64, 3> valorOutrosDebitos{}, valorEstornoCreditos{}, valorOutrosCreditos{},
        valorEstornoDebitos{};
    qint64 saldoCredorAnterior = 0; // line 009
    QString deducao;                // line 012
    qint64 valorDeducao = 0;
    qint64 impostoRecolher = 0; // line 013 when the balance after the deduction is not positive
    // The payment guides and the information guide.
    std::array<QString, 3> guiaNumero, guiaData, guiaOrgao;
    std::array<qint64, 3> guiaValor{};
    QString dataEntrega, localEntrega, observacao;

    QDate inicio() const { return QDate::fromString(dataInicial, QStringLiteral("dd/MM/yyyy")); }
    QDate fim() const { return QDate::fromString(dataFinal, QStringLiteral("dd/MM/yyyy")); }
};

// A tax row of the period that the summary counts: its direction and its tax in cents.
struct ImpostoResumo {
    QString indicadorES;
    qint64 imposto = 0;
};

// The lines of the summary, in cents.
struct ResumoCalculado {
    bool semLancamentos = true;           // the period has no taxed row: the page shows no value
    qint64 l001 = 0;                      // the tax of the exits
    std::array<qint64, 6> somasDebitos{}; // 002 and 003: the running sums from 001
    qint64 l004 = 0;
    qint64 l005 = 0;                       // the tax of the entries
    std::array<qint64, 6> somasCreditos{}; // 006 and 007: the running sums from 005
    qint64 l008 = 0, l009 = 0, l010 = 0;
    qint64 saldo = 0; // 004 - 010, signed
    qint64 l011 = 0, l012 = 0, l013 = 0, l014 = 0;
};

ResumoCalculado CalculaResumo(const ValoresResumo& valores, const QList<ImpostoResumo>& linhas);

// The taxed rows (base code 1) of the tax, of notes of both regimes of the company's
// establishment issued in the period that add their amounts (DocumentoSemValores); each row's
// tax is the row's (ImpostoDoTributo). The summary needs no item or entry, so it reads the tax
// rows alone.
QList<ImpostoResumo> LeImpostosResumo(QSqlDatabase db, const ValoresResumo& valores,
                                      const QString& tributo);

// An amount as the summary's own columns show it: the number with its decimal comma and only
// the decimals it needs ("1234,5", "150", "0", "-50").
QString TextoSimplesCentavos(qint64 centavos);
