#pragma once

#include <QDateTime>
#include <QString>

// HTML copies of reports: written into temporario/ of the data folder, named by the moment as
// "YYYYMMDDHHMMSS.html", in Latin-1 (other characters as numeric references), and mailed to
// the company by the report mailer.

// The text with "&", "<", ">" and '"' as entities.
QString EscapaHTML(const QString& texto);

// The text as Latin-1 bytes; a character outside Latin-1 becomes "&#N;".
QByteArray TextoLatin1(const QString& texto);

// Writes the document followed by CR LF; the file's path, or empty after a message naming the
// file when it cannot be written.
QString GravaHTMLTemporario(const QString& conteudo,
                            const QDateTime& momento = QDateTime::currentDateTime());

// Writes the document and hands it to the report mailer under the subject; nothing is sent when
// the file cannot be written. False then.
bool EnviaHTMLPorEmail(const QString& conteudo, const QString& assunto);
