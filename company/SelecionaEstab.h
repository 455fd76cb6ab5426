#pragma once

#include <QSqlDatabase>
#include <QString>

// Makes the company's own establishment current (CodEstabelecimentoAtual) and returns its code:
// the CGePessoa row of kind 'ESTA' of the company whose CdCNPJ is the CNPJ's digits or the CNPJ
// as given (the highest code when there are several), created from the company's row when there
// is none. Also gives the company a head-office row in filiais (tipo 'C') when no establishment
// names it (by the CNPJ's digits or its first 14 characters); a company without CNPJ digits
// gets none. Writes in one transaction; database
// errors reach the caller as ErroBanco.
int SelecionaEstab(QSqlDatabase db, int codEmpresa, const QString& cnpj);
