#pragma once

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>

// Points an environment variable at a fresh temporary folder for the life of the object, and
// restores the variable afterwards.
class PastaTemporariaEm {
public:
    explicit PastaTemporariaEm(const char* variavel)
        : variavel_(variavel), definida_(qEnvironmentVariableIsSet(variavel)),
          anterior_(qgetenv(variavel))
    {
        qputenv(variavel_, pasta_.path().toUtf8());
    }
    ~PastaTemporariaEm()
    {
        if (definida_)
            qputenv(variavel_, anterior_);
        else
            qunsetenv(variavel_);
    }
    PastaTemporariaEm(const PastaTemporariaEm&) = delete;
    PastaTemporariaEm& operator=(const PastaTemporariaEm&) = delete;

    QString caminho(const QString& nome) const { return pasta_.filePath(nome); }

private:
    const char* variavel_;
    bool definida_;
    QByteArray anterior_;
    QTemporaryDir pasta_;
};
