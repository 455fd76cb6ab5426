#pragma once

#include "core/interface/Formulario.h"
#include "core/interface/RegistroJanelas.h"
#include "core/programa/EstadoPrograma.h"
#include "core/programa/Programa.h"
#include "programs/principal/JanelasDoSistema.h"
#include "programs/principal/mdiPrincipal.h"
#include "tests/apoio/FormularioTeste.h"
#include "tests/apoio/JanelaModal.h"

#include <QAction>
#include <QApplication>
#include <QDeadlineTimer>
#include <QFile>
#include <QLabel>
#include <QPointer>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>
#include <QVBoxLayout>
#include <functional>

// Helpers of the main-window tests.

// A folder of stand-in programs, named by QUILLON_PROGRAMAS for the life of the object: each
// stand-in is a script that only leaves a mark beside itself when it runs.
class ProgramasSubstitutos {
public:
    ProgramasSubstitutos() { qputenv("QUILLON_PROGRAMAS", pasta_.path().toUtf8()); }
    ~ProgramasSubstitutos() { qunsetenv("QUILLON_PROGRAMAS"); }
    ProgramasSubstitutos(const ProgramasSubstitutos&) = delete;
    ProgramasSubstitutos& operator=(const ProgramasSubstitutos&) = delete;

    void instala(const QString& nome)
    {
        const QString caminho = pasta_.filePath(nome);
        QFile script(caminho);
        ASSERT_TRUE(script.open(QIODevice::WriteOnly));
        script.write("#!/bin/sh\ntouch \"$0.iniciado\"\n");
        script.close();
        script.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                              QFileDevice::ExeOwner);
    }

    // Whether the program has run, waiting a while for a detached start to show.
    bool iniciado(const QString& nome) const
    {
        const QString marca = pasta_.filePath(nome + QStringLiteral(".iniciado"));
        const QDeadlineTimer limite(10000);
        while (!QFile::exists(marca) && !limite.hasExpired()) {
            QCoreApplication::processEvents();
            QThread::msleep(10);
        }
        return QFile::exists(marca);
    }

    // Whether the program has run, without waiting.
    bool jaIniciado(const QString& nome) const
    {
        return QFile::exists(pasta_.filePath(nome + QStringLiteral(".iniciado")));
    }

    // Forgets that the program has run, so that a later start shows again.
    void esquece(const QString& nome) const
    {
        QFile::remove(pasta_.filePath(nome + QStringLiteral(".iniciado")));
    }

private:
    QTemporaryDir pasta_;
};

// A stand-in for a window that a later area builds: a work window or a dialog named like it,
// with a label for each control that its callers write.
template <class Base> class JanelaSubstituta : public Base {
public:
    JanelaSubstituta(const QString& nome, const QStringList& controles, QWidget* pai) : Base(pai)
    {
        this->setObjectName(nome);
        this->setWindowTitle(nome);
        auto* layout = new QVBoxLayout(this);
        for (const QString& controle : controles) {
            auto* rotulo = new QLabel;
            rotulo->setObjectName(controle);
            layout->addWidget(rotulo);
        }
    }
};

inline void RegistraSubstituta(const QString& nome, bool dialogo = false,
                               const QStringList& controles = {})
{
    RegistraJanela(nome, [nome, dialogo, controles](QWidget* pai) -> QWidget* {
        if (dialogo)
            return new JanelaSubstituta<FormularioDialogo>(nome, controles, pai);
        return new JanelaSubstituta<Formulario>(nome, controles, pai);
    });
}

// The main window of the program, made for a test; deleteLater'd by its own closing.
inline QPointer<mdiPrincipal> NovaPrincipal(Programa programa)
{
    DefineProgramaAtual(programa);
    return new mdiPrincipal;
}

inline void Aciona(mdiPrincipal& principal, const QString& nome)
{
    QAction* acao = principal.findChild<QAction*>(nome);
    ASSERT_NE(acao, nullptr) << nome.toStdString();
    acao->trigger();
}

// The fixture of tests that go through a program's own main window and the windows the program
// registers, on the model company.
class MenusDoPrograma : public FormularioTeste {
protected:
    explicit MenusDoPrograma(Motor motor = Motor::SQLite) : FormularioTeste(motor) {}
    void SetUp() override { CodEmpresaAtual = 30; }
    void TearDown() override
    {
        delete principal.data();
        ProcessaEventos();
        CodEmpresaAtual = 0;
    }

    void abre(Programa programa)
    {
        DefineProgramaAtual(programa);
        RegistraJanelasDoSistema();
        principal = NovaPrincipal(programa);
    }

    QPointer<mdiPrincipal> principal;
};
