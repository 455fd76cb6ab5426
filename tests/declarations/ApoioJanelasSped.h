#pragma once

#include "JanelasDeclaracoes.h"
#include "arquivo/Relogio.h"
#include "interface/DialogosArquivo.h"
#include "interface/RegistroJanelas.h"
#include "programa/EstadoPrograma.h"
#include "programa/Programa.h"

#include <QDateTime>
#include <QFile>
#include <gtest/gtest.h>
#include <memory>

// The SPED windows on a fixture: registered, the clock at the moment given, the
// company's name as the selection sets it, the running program restored afterwards.
template <class Base> class JanelaSpedTeste : public Base {
protected:
    void preparaJanelas(const QDateTime& agora, const QString& nomeEmpresa)
    {
        RegistraJanelasDeclaracoes();
        programaAnterior_ = ProgramaAtual();
        DefineRelogioDeclaracoes([agora] { return agora; });
        NomeEmpresaAtual = nomeEmpresa;
    }
    void TearDown() override
    {
        DefineRelogioDeclaracoes({});
        DefineProgramaAtual(programaAnterior_);
        Base::TearDown();
    }
    template <class Janela> std::unique_ptr<Janela> abre(const QString& nome) const
    {
        std::unique_ptr<Janela> janela(qobject_cast<Janela*>(CriaJanela(nome)));
        if (janela)
            janela->show();
        return janela;
    }
    // The save dialog of the window's path button answered with destino, a file removed first;
    // the dialog is asked once and proposes a name ending in nomeProposto.
    template <class Janela>
    void escolheDestino(Janela& janela, const QString& destino, const QString& nomeProposto) const
    {
        QFile::remove(destino);
        RoteiroDialogos dialogos;
        dialogos.responde(destino);
        janela.cmdBuscaCaminho->click();
        ASSERT_EQ(dialogos.pedidos().size(), 1);
        EXPECT_TRUE(dialogos.pedidos().first().pastaInicial.endsWith(nomeProposto));
    }

private:
    Programa programaAnterior_ = Programa::Tervano;
};
