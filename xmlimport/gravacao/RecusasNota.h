#pragma once

#include "ImportaNota.h"

#include <QDate>
#include <QSqlDatabase>
#include <QString>
#include <optional>

// The refusals the imports of every kind of note share: their message boxes and rows. A window of
// one file passes no file name: its messages speak of "this note".

// A refusal: its message box (none when empty) and its row in the list of notes not imported.
ResultadoImportacao Recusa(const QString& aviso, const QString& linha);

// The row of a refused note in the list of notes not imported: its own, or its first message (a
// refusal that ends the batch keeps its own, the list being offered only at a batch's end).
QString LinhaDaLista(const ResultadoImportacao& r);

// The company already has a note with that key.
ResultadoImportacao Repetida(const QString& arquivo);

// What of the access key (infNFe's Id) does not agree with itself or the note: its digits, its
// check digit, the issuer's CNPJ or CPF and the model it names; one sentence naming the element
// and the values as the file writes them; nothing when it agrees.
std::optional<QString> InconsistenciaDaChave(const NotaXML& n);

// The element a person's document stands in: <CPF> for 11 digits, else <CNPJ>.
QString ElementoDoDocumento(const QString& documento);

// The sentence of a received note whose recipient is not the company's current establishment,
// naming the recipient's element and document as written and the establishment's.
QString DestinatarioDiferente(const NotaXML& n, const QString& documentoEstabelecimento);

// A note whose key's registered cancellation another file of the batch carries.
ResultadoImportacao RecusaCanceladaNoLote(const QString& arquivoDoCancelamento, const NotaXML& n);

// A note the database refused.
ResultadoImportacao NaoGravada(const QString& arquivo, const QString& descricao);

// The note belongs to an establishment (this one, or of another company) it cannot be booked by.
ResultadoImportacao RecusaDeOutraEmpresa(const QString& arquivo, const QString& nome);

// An issued-note window given a note nobody of the database issued.
ResultadoImportacao RecusaDeEntrada();

// The years a window takes: a note of another year is refused with its message and its row.
std::optional<ResultadoImportacao> RecusaPeloAno(const NotaXML& n, const VarianteImportacao& v,
                                                 const QDate& hoje, const QString& arquivo);

// Whether the note's date falls in a closed year of the company: the entries' rule on the date
// and both accounts, or a closing of the year.
bool AnoEncerrado(QSqlDatabase db, int empresa, const QDate& data, const EscolhasComplemento& e);

// A note with an item under tax substitution, which the window's import refuses whatever the
// complement says: its message (naming the file where the window says so) and its row.
std::optional<ResultadoImportacao> RecusaSubstituicao(const NotaXML& n, const VarianteImportacao& v,
                                                      const QString& arquivo);

// The refusal of a file the reader did not take: its message, or, for a file that carries a
// note's registered cancellation whose note the company already booked, that it is booked and
// cancelled and how to cancel it in the invoice form.
QString MensagemDoCancelamento(QSqlDatabase db, int empresa, const LeituraNota& leitura);

// Whether the reading is the refusal of a file that carries a note's cancellation.
bool TrazCancelamento(const LeituraNota& leitura);

// A message of a window of one file naming the file it speaks of, on a line of its own ("Arquivo:
// ..."); as it stands when it names the file already.
QString NomeiaArquivo(const QString& mensagem, const QString& caminho);
// The same for every message of a refusal.
void NomeiaArquivo(QList<AvisoNota>& avisos, const QString& caminho);
