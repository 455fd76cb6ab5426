#pragma once

#include <QList>
#include <QString>
#include <QUrl>

// Every web page and every file that the programs hand to the system (the user's browser, the
// PDF viewer) goes through these functions. Tests install a GravadorEnderecos, which records
// the addresses instead of opening them.

// Opens a web address (http or https; "www.site.com.br" is read as http) in the user's browser.
// An empty text or another kind of address opens nothing. Returns whether the system took it.
bool AbreEndereco(const QString& endereco);

// Opens a local file with the system's default program for its kind.
bool AbreArquivo(const QString& caminho);

// While alive, records what would be opened and opens nothing. Recorders nest: the newest one
// records.
class GravadorEnderecos {
public:
    GravadorEnderecos();
    ~GravadorEnderecos();
    GravadorEnderecos(const GravadorEnderecos&) = delete;
    GravadorEnderecos& operator=(const GravadorEnderecos&) = delete;

    const QList<QUrl>& abertos() const { return abertos_; }

    // Called by the functions above while this recorder is installed.
    void grava(const QUrl& url) { abertos_.append(url); }

private:
    QList<QUrl> abertos_;
    GravadorEnderecos* anterior_ = nullptr;
};
