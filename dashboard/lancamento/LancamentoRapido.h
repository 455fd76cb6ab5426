#pragma once

#include "core/interface/Mensagens.h"

#include <QDate>
#include <QSqlDatabase>
#include <QString>
#include <optional>

// The quick cash entry of the dashboard without its widgets: the panel's fields in, the checks
// in their order, and the posting of one entry between the cash account and the chosen account
// through the entry save. The cash account (5) is one side of every entry.

struct EntradaLancamentoRapido {
    QString movimento;        // "EN" money received, "SA" money paid, anything else: none
    QString tipo;             // "CLIE" or "FORN": the person kind and the entry's Tipo
    QString data;             // the posting date, dd/mm/yyyy
    QString dataEntradaSaida; // the document's date of entry or exit
    QString historico;
    QString estabelecimento; // the selected item's text, empty when none
    QString valor;           // as the money mask shows it
    int conta = 0;           // planoLPSS.codigo of the counter-account
    QString noDoc;
    QString serie;
    QString cfop;
    QString fornecedor;
};

// A refused posting: its message, icon and the control that takes the focus (empty: none).
struct RecusaLancamentoRapido {
    QString mensagem;
    IconeMensagem icone;
    QString foco;
};

// The checks, in order: the date of entry or exit, the history, the establishment when the
// company's state framing needs one, the amount in cents, the account, the posting date, and the
// closed-year rule of the entries on the posting date and the account.
std::optional<RecusaLancamentoRapido> ConfereLancamentoRapido(QSqlDatabase db, int empresa,
                                                              const EntradaLancamentoRapido& e);

struct LancamentoRapidoGravado {
    qint64 codigo = 0;
    int documentosIguais = 0; // entries of the company with this document number, the new one
                              // included (0 when it has none)
};

// Posts the entry (after the checks passed). Throws ErroBanco, nothing written, on a failure.
LancamentoRapidoGravado GravaLancamentoRapido(QSqlDatabase db, int empresa,
                                              const EntradaLancamentoRapido& e);

// A date typed as dd/mm/yyyy; invalid otherwise.
QDate DataDigitada(const QString& texto);
