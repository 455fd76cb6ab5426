#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

class EscritorArquivo;

// The save dialog of a declaration file, proposing the name cleaned of the characters a path
// cannot hold; empty when cancelled.
QString PedeCaminhoDeclaracao(const QString& nomeProposto);

// Writes the bytes to the path in one go (a temporary file renamed over the target), so a
// failure leaves an older file intact. Answers the error text, empty on success.
QString GravaArquivoInteiro(const QString& caminho, const QByteArray& conteudo);

// The end of every declaration run: a file with failures is not written and the failures are
// shown ("O arquivo não foi gerado..."); otherwise it is written to the path, and a write
// failure is shown with the path. Answers whether the file was written.
bool EntregaDeclaracao(const EscritorArquivo& escritor, const QString& caminho);

// The final message of a delivered file followed by its notices (the rows it left out on
// purpose), each after a blank line.
QString ComAvisosDoArquivo(QString texto, const QStringList& avisos);
