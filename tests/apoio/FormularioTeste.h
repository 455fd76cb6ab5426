#pragma once

#include "BancoTeste.h"
#include "core/interface/DialogosArquivo.h"
#include "core/interface/Mensagens.h"

#include <QString>
#include <QStringList>
#include <QWidget>
#include <gtest/gtest.h>
#include <ostream>

// Texts in test failures.
inline void PrintTo(const QString& texto, std::ostream* os)
{
    *os << '"' << texto.toStdString() << '"';
}
inline void PrintTo(const QStringList& textos, std::ostream* os)
{
    *os << '{';
    for (qsizetype i = 0; i < textos.size(); ++i) {
        *os << (i ? ", " : "");
        PrintTo(textos[i], os);
    }
    *os << '}';
}

// The fixture of form tests: a fresh data folder and a fresh database (SQLite unless an engine
// is given), a message script and a file-dialog script installed. Forms run on the offscreen
// platform that the tests' main sets.
class FormularioTeste : public ::testing::Test {
protected:
    explicit FormularioTeste(Motor motor = Motor::SQLite);
    // No box may wait for a person while a write transaction holds its locks.
    ~FormularioTeste() override;

    // The child widget of raiz with that objectName and type. Throws, naming the form and the
    // widget, when there is none, more than one, or one of another type.
    template <class T = QWidget> static T* Filho(const QWidget* raiz, const QString& nome)
    {
        return static_cast<T*>(FilhoDoTipo(raiz, nome, T::staticMetaObject));
    }

    // Lets pending events run (activations, queued calls, deferred deletes).
    static void ProcessaEventos();

    BancoTeste banco;
    RoteiroMensagens mensagens;
    RoteiroDialogos dialogos;

private:
    static QWidget* FilhoDoTipo(const QWidget* raiz, const QString& nome, const QMetaObject& tipo);
};
