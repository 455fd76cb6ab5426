/*
 * Checks how Mensagem gets its answer: from the newest living RoteiroMensagens, which also records
 * what was shown, or from a real QMessageBox when there is none. A script's scope therefore
 * decides which calls it answers.
 */
#include "core/interface/Mensagens.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

TEST(Mensagens, RoteiroRespondeNaOrdemEDepoisComOPrimeiroBotao)
{
    // The two queued answers serve the first two calls in order; the three after that fall back to
    // the first button.
    RoteiroMensagens roteiro({RespostaMensagem::Nao, RespostaMensagem::Cancelar});
    EXPECT_EQ(Mensagem(QStringLiteral("Excluir?"), BotoesMensagem::SimNao, IconeMensagem::Pergunta,
                       QStringLiteral("Exclusão")),
              RespostaMensagem::Nao);
    EXPECT_EQ(Mensagem(QStringLiteral("Sair?"), BotoesMensagem::SimNaoCancelar),
              RespostaMensagem::Cancelar);
    // The queue is empty: the first button of each box.
    EXPECT_EQ(Mensagem(QStringLiteral("Gravar?"), BotoesMensagem::SimNao), RespostaMensagem::Sim);
    EXPECT_EQ(Mensagem(QStringLiteral("Continuar?"), BotoesMensagem::OkCancelar),
              RespostaMensagem::Ok);
    EXPECT_EQ(Mensagem(QStringLiteral("Pronto.")), RespostaMensagem::Ok);

    EXPECT_EQ(roteiro.textos(),
              QStringList({"Excluir?", "Sair?", "Gravar?", "Continuar?", "Pronto."}));
    const MensagemMostrada& primeira = roteiro.mostradas().front();
    EXPECT_EQ(primeira.titulo, QStringLiteral("Exclusão"));
    EXPECT_EQ(primeira.botoes, BotoesMensagem::SimNao);
    EXPECT_EQ(primeira.icone, IconeMensagem::Pergunta);
    // The record keeps the answer given along with the title, buttons and icon asked for.
    EXPECT_EQ(primeira.resposta, RespostaMensagem::Nao);
    // The last call passed only a text, so this is the default title.
    EXPECT_EQ(roteiro.mostradas().back().titulo, QStringLiteral("Aviso"));
}

TEST(Mensagens, RoteiroMaisNovoRespondeEOAnteriorVoltaAoFim)
{
    RoteiroMensagens externo({RespostaMensagem::Nao});
    {
        // While this script lives, externo neither answers nor records, so its queued Nao is still
        // there for the call after the block.
        RoteiroMensagens interno;
        interno.responde(RespostaMensagem::Cancelar);
        EXPECT_EQ(Mensagem(QStringLiteral("interna"), BotoesMensagem::SimNaoCancelar),
                  RespostaMensagem::Cancelar);
        EXPECT_EQ(interno.textos(), QStringList({"interna"}));
    }
    EXPECT_EQ(Mensagem(QStringLiteral("externa"), BotoesMensagem::SimNao), RespostaMensagem::Nao);
    EXPECT_EQ(externo.textos(), QStringList({"externa"}));
}

// Without a script the box is a real one, and shows its text as it stands, never as markup.
TEST(Mensagens, SemRoteiroMostraACaixaComOTextoComoEsta)
{
    QString mostrado;
    // Starts at a value other than the expected PlainText, so the final check cannot pass unless
    // the timer ran.
    Qt::TextFormat formato = Qt::AutoText;
    // Queued first because Mensagem blocks until the box closes. It runs inside the box's event
    // loop and copies text and format out before the click on No ends it.
    QTimer::singleShot(0, [&] {
        auto* caixa = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        mostrado = caixa->text();
        formato = caixa->textFormat();
        caixa->button(QMessageBox::No)->click();
    });
    EXPECT_EQ(Mensagem(QStringLiteral("Excluir <b>ACME</b>?"), BotoesMensagem::SimNao),
              RespostaMensagem::Nao);
    EXPECT_EQ(mostrado, QStringLiteral("Excluir <b>ACME</b>?"));
    EXPECT_EQ(formato, Qt::PlainText);
}

} // namespace
