#pragma once

#include "core/empresa/ControleEmpresaRede.h"

#include <QList>
#include <QSqlDatabase>

namespace launcher {

// The date repair of every company's journal entries, in one transaction that also holds off
// the company locks of other PCs:
// - an entry date (dateEntrada) that is set becomes the posting date; otherwise an exit date
//   (dateSaida) that is set does;
// - the invoices linked to an entry (CodNotaSS_LP) that have tax rows take the posting date as
//   issue and entry date, and their tax rows as their date (when the invoice tables exist);
// - entries without either date get them from the first character of the CFOP: in Tervano's
//   books (SS) 1-3 the exit date, 5-7 the entry date, 0 both unless the history begins
//   "SALDO DA CONTA:"; in Brevant's books (LP), of the entries still without dates, the same
//   with entry and exit exchanged.
// The database is read whole first: damaged indexes alone are rebuilt (ConfereBancoInteiro) and
// the answer says so; other damage throws. Refused, with nothing written, while another PC holds
// a company: the answer lists them. A database failure throws ErroBanco with everything rolled
// back.
struct ResultadoReparoDatas {
    QList<EmpresaEmOutroPC> emUso;
    bool indicesReconstruidos = false;
};
ResultadoReparoDatas ReparaDatasLancamentos(QSqlDatabase db, const QString& nomePC);

} // namespace launcher
