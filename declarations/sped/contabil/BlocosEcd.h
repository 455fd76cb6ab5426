#pragma once

#include "GeraEcd.h"
#include "PlanoEcd.h"
#include "declarations/arquivo/EscritorArquivo.h"
#include "declarations/sped/familia/LeiauteSped.h"
#include "statements/nucleo/Saldos.h"

// What the writers of the digital journal share while one file is made: the request, the chart
// as exported, the company's chart rows for the balances, and the writer that collects failures.
struct ContextoEcd {
    QSqlDatabase db;
    const PedidoEcd& p;
    const PlanoEcd& plano;
    PlanoEmpresa linhasPlano;
    EscritorArquivo& falhas;

    // The exported account that reports the chart row; a failure naming where it was needed
    // when the chart does not export it.
    const ContaEcd* conta(int codigo, const QString& registro, const QString& onde) const;
    // The accounts moved by the closing entries dated in December of the end date's year, those
    // whose history closes a result account alone when soResultado.
    QList<const ContaEcd*> contasEncerradas(bool soResultado, const QString& registro) const;

    // Whether a closing entry closes a result account into equity (one of its sides in group 2).
    // The other closing entries, the stock variation between stock and cost accounts, belong to
    // the year's result: the file books them as ordinary entries.
    bool fechaResultado(int debito, int credito) const;
    // The result accounts (neither group 1 nor 2) that the year's closing into equity moves, in
    // the chart's order.
    QList<const ContaEcd*> contasDoResultado(const QString& registro) const;
    // The year's balances just before the closing into equity: every entry of the year but those.
    FotoSaldos saldosAntesDoResultado() const;

private:
    struct Fechamento {
        int debito = 0, credito = 0;
        qint64 centavos = 0;
    };
    // The year's closing entries into equity, dated in December of the end date's year.
    QList<Fechamento> fechamentosDoResultado() const;
};

// Amounts are written without sign; the side goes to the indicator that follows.
QVariant ValorEcd(qint64 centavos);
QString LadoEcd(qint64 centavos); // "D" for zero or a debit, "C" for a credit

// The lines of block I after its opener: I010, I030 (its line total left at 0), the chart, the
// monthly trial balances, the journal and the balances before the closing.
QList<LinhaSped> BlocoIEcd(const ContextoEcd& c);
// The lines of block J after its opener: J005, the statements, the notes, the closing term (its
// line total left at 0) and the signatories.
QList<LinhaSped> BlocoJEcd(const ContextoEcd& c);

// The standard histories as I075 lines, in code order; the file does not carry them.
QList<LinhaSped> LinhasI075(QSqlDatabase db);

// The explanatory notes as the RTF document of J800: the text escaped, its line breaks as
// paragraphs, inside the frame.
QString DocumentoNotasEcd(const QString& nota);
