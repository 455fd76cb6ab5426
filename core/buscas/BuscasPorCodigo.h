#pragma once

#include <QString>

// One-row lookups that turn codes into descriptions and back, over the rows of all companies,
// on ConexaoBanco. Each returns the empty text when no row matches or the column read is NULL;
// results of two columns are joined by " - ". Errors of the database reach the caller.

// The wanted column of the first row whose key column equals the value.
QString BuscaCampo(const QString& tabela, const QString& campoChave, const QString& valor,
                   const QString& campoDesejado);

// By code: the description. With an empty code: the code of the row with that description.
QString BuscaProduto(const QString& codigo, const QString& descricao);
QString BuscaUnidade(const QString& codigo, const QString& descricao);

// "01 - <description>" for the kind of fiscal document; the caller's code becomes two digits
// ("1" -> "01"). The code "0" gives the empty text and is left as it is.
QString DescricaoDocumentoFiscal(QString& codigo);

// "<code> - <name>" of the person; the empty text for 0.
QString DescricaoPessoa(qint32 codigo);
// The person's CNPJ with its mask; the empty text for 0.
QString BuscaCNPJPessoa(qint32 codigo);
// The person's state registration as stored; the empty text for 0.
QString BuscaInscricaoEstadualPessoa(qint32 codigo);

// By code: "<code> - <description>" of the coded value, in any domain (Tervano looks at the
// first two characters of the code only, the other programs at the whole code). With an empty
// code: the code of the value with that description.
QString BuscaEscolhaDominio(const QString& codigo, const QString& descricao);

// The city of the municipality in the state. Tervano takes the first two characters of the state
// and ignores the city; the other programs take the whole state and, with the code 0, give the
// code of the city named instead. The empty text when the state is empty.
QString BuscaNomeMunicipio(qint32 codigoMunicipio, const QString& estado,
                           const QString& cidade = QString());

// The two-letter state of the municipality.
QString BuscaUFMunicipio(qint32 codigoMunicipio);
