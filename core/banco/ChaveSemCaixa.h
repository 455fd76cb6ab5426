#pragma once

#include <QString>

// The key under which a text is unique without regard to letter case: the text in capitals,
// accented letters included. The program writes it beside the text (operadores.
// chave_identificacao, historico.chave_identificacao and chave_descricao) and looks rows up by
// it, so the unique indexes rest on plain columns that every SQLite tool reads and rebuilds
// alike. It equals the UPPER the program gives SQLite and the ICU capitals of PostgreSQL's
// collation portugues, which filled the keys of the rows stored before them.
inline QString ChaveSemCaixa(const QString& texto)
{
    return texto.toUpper();
}
