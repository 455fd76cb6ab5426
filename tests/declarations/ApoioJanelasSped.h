#pragma once

#include "core/interface/DialogosArquivo.h"
#include "core/interface/Mensagens.h"
#include "core/interface/RegistroJanelas.h"
#include "core/programa/EstadoPrograma.h"
#include "core/programa/Programa.h"
#include "declarations/JanelasDeclaracoes.h"
#include "declarations/arquivo/Relogio.h"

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
        // The accountant's municipality, which the 0100 of the EFD files carries.
        this->sql("UPDATE contabilista SET codmuniibge = 4205407");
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
    // Generate clicked: mensagem is the only message and, when foco is named, has the focus.
    template <class Janela>
    void confereRecusa(Janela& janela, const QString& mensagem, const QWidget* foco) const
    {
        RoteiroMensagens mensagens;
        janela.cmdGerar->click();
        EXPECT_EQ(mensagens.textos(), QStringList{mensagem});
        if (foco) {
            EXPECT_EQ(janela.focusWidget(), foco) << mensagem.toStdString();
        }
    }
    // Without an accountant generate stops at "Complete os dados do contabilista.", writing
    // nothing to destino.
    template <class Janela> void recusaSemContabilista(Janela& janela, const QString& destino) const
    {
        this->sql("UPDATE contabilista SET nome = NULL");
        janela.txtCaminho->setText(destino);
        RoteiroMensagens mensagens;
        janela.cmdGerar->click();
        EXPECT_EQ(mensagens.textos().value(0),
                  QStringLiteral("Complete os dados do contabilista."));
        EXPECT_FALSE(QFile::exists(destino));
    }
    // A cancelled save dialog leaves the path as it was and the window open.
    template <class Janela> void cancelaCaminho(Janela& janela) const
    {
        const QString antes = janela.txtCaminho->text();
        RoteiroDialogos dialogos;
        dialogos.cancela();
        janela.cmdBuscaCaminho->click();
        EXPECT_EQ(janela.txtCaminho->text(), antes);
        EXPECT_TRUE(janela.isVisible());
    }

private:
    Programa programaAnterior_ = Programa::Tervano;
};
