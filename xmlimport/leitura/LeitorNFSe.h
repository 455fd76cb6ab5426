#pragma once

#include "NotaXML.h"

#include <QByteArray>
#include <QString>

// The longest service description kept whole; a longer one is cut and ends in "...".
constexpr int TamanhoHistoricoServico = 100;

// Reads the first municipal service note (NFS-e, ABRASF 1.0 and 2.0x layouts) of a file into
// the notes' record: the number (nNF), the verification code (chave, the duplicate key), the
// emission date, one item standing for the service (its description cut to 100 characters, the
// service value, the unconditional discount), the totals (vNF, the base, PIS and COFINS) and the
// provider (emit) and the taker (dest). Elements are found by their local names, so "tc:" and
// any other prefix read the same. A file without an ABRASF note (another municipal layout, an
// RPS batch, an answer without a note) is refused as NaoNFe.
LeituraNota LeNFSe(const QByteArray& conteudo);

// The same from a file.
LeituraNota LeArquivoNFSe(const QString& caminho);
