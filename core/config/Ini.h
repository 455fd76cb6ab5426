#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <functional>

// INI files in the profile format: "[section]" lines open sections, "key = value" lines give
// values. Section and key names match without regard to letter case, blanks around names and
// values are ignored, and a value in single or double quotes is read without them. Lines
// starting with ";" are comments. Only the first section of a name counts, as when writing.
// Lines are read as UTF-8, or as Latin-1 when a line is not valid UTF-8 (older files).

// Reads one key; empty when the file, section or key is missing. Values are cut to 126
// characters, as the programs always read them through a 128-character buffer.
QString LeIni(const QString& secao, const QString& chave, const QString& arquivo);

// An INI text held in memory (a download, say), read once and asked for many keys by the
// same rules as LeIni.
class TextoIni {
public:
    explicit TextoIni(const QByteArray& conteudo);
    QString valor(const QString& secao, const QString& chave) const;

private:
    QStringList linhas_;
};

// Writes one key as "key=value": replaces the key's line where it stands, or adds the line at
// the end of its section, or adds the section at the end of the file (created when missing).
// Every other line stays byte for byte as it was; new lines end in CR LF. Line breaks in the
// value become blanks, so a value never adds lines. Returns false when the file cannot be written.
bool GravaIni(const QString& secao, const QString& chave, const QString& valor,
              const QString& arquivo);

// Replaces an INI file with what muda makes of its bytes (empty when the file is missing). The
// programs of the suite write the same files: the read, the change and the replacement happen
// under a lock file beside it ("<file>.lock"), so no program's change is lost. The file is
// readable by its user only. False when the lock or the file cannot be had.
bool SubstituiIni(const QString& arquivo, const std::function<QByteArray(const QByteArray&)>& muda);
