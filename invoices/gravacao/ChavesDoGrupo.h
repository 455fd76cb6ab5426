#pragma once

#include <QSet>
#include <QSqlDatabase>
#include <QString>

#include <memory>

class RespostasNota;

// The access keys (NrXML) of a company's stored notes that an import checks its group of notes
// against before saving them: read once for the group's keys, then answered from memory, and
// handed on to GravaNotas (respostas), whose checks take them without reading them again.
class ChavesDoGrupo {
public:
    ChavesDoGrupo(QSqlDatabase db, int empresa, const QSet<QString>& xmls);
    ~ChavesDoGrupo();
    ChavesDoGrupo(const ChavesDoGrupo&) = delete;
    ChavesDoGrupo& operator=(const ChavesDoGrupo&) = delete;

    // Another stored note of the company has this access key.
    bool emUso(const QString& xml);
    RespostasNota* respostas() { return respostas_.get(); }

private:
    int empresa_;
    std::unique_ptr<RespostasNota> respostas_;
};
