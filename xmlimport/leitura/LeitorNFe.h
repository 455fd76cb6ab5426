#pragma once

#include "NotaXML.h"

#include <QByteArray>
#include <QString>

// Reads one NF-e from the bytes of its file: the encoding its declaration (or byte-order mark)
// names, entities decoded, a DOCTYPE refused. Elements are found by their local names (any
// namespace prefix) along the layout's paths, so compact and indented files, CR LF or LF line
// ends, prefixed names and attributes in any order give the same record.
LeituraNota LeNFe(const QByteArray& conteudo);

// The same from a file; a file that cannot be read, or is above 16 MB, is refused.
LeituraNota LeArquivoNFe(const QString& caminho);
