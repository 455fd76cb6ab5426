#pragma once

#include <QSqlDatabase>

// The deletion of a chart row: the checks that protect blocks of the standard chart, refuse a
// level-4 group that still has accounts and refuse every row that an entry of any company and
// either regime uses. Database errors reach the caller as ErroBanco.

enum class MotivoExclusao {
    Permitida,
    Inexistente,    // deleted meanwhile, or not in the company's chart
    BlocoPadrao,    // a standard row under 4.1.1.1, 2.4 or 1.1.4
    CaixaGeral,     // 1.1.1.1.1
    GrupoComContas, // a level-4 group with accounts under it
    GrupoPadrao,    // a standard level-4 group
    ComLancamentos  // an entry uses it
};

// The checks before the question, in the order their messages come; the entry check only for an
// account (a group asks first).
MotivoExclusao VerificaExclusaoConta(QSqlDatabase db, int empresa, int codigo);

// Whether an entry of any company uses the row as debit or credit account.
bool ContaComLancamentos(QSqlDatabase db, int codigo);

// After the user's Yes: in one transaction that locks the row first, checks again that it
// exists, has no accounts under it and no entries, then deletes it and, when asked, its
// referential links of the company and the standard ones. Answers what stopped it, or Permitida.
MotivoExclusao ExcluiContaPlano(QSqlDatabase db, int empresa, int codigo, bool comVinculos);
