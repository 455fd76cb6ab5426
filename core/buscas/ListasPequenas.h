#pragma once

#include <QString>
#include <stdexcept>

class QComboBox;

// The 27 states as "AC - Acre" ... "TO - Tocantins". Callers store the position, so the order
// is fixed: alphabetical by code except MG (9) before MA (10).
void CarregaListaUF(QComboBox* combo);

// The street types of logradouros by code, each with its codigo as item data.
void CarregaLogradouros(QComboBox* combo);

// The supplier names already typed in the current company's entries, blank names left out.
void CarregaFornecedores(QComboBox* combo);

// A row number already in the list of refused notes (the other programs than Tervano report it).
class ErroChaveRepetida : public std::runtime_error {
public:
    explicit ErroChaveRepetida(const QString& chave)
        : std::runtime_error(
              QStringLiteral("A chave %1 já está na lista.").arg(chave).toStdString())
    {
    }
};

// Adds one row to the list of refused notes, creating the window hidden when needed. The key is
// the row number followed by "L". A number already listed: Tervano keeps the first row and says
// nothing, the other programs throw ErroChaveRepetida.
void AdicionaErroImportacao(int linha, const QString& arquivo, const QString& mensagem);
