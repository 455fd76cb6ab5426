#include "core/banco/ErroBanco.h"
#include "core/interface/AplicacaoProtegida.h"
#include "core/interface/Mensagens.h"

#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// A database failure a handler left to escape stops at the event loop: shown, and the program
// (here the test, run on the same application object) goes on.
TEST(AplicacaoProtegida, FalhaDoBancoNumHandlerEhMostradaEOProgramaSegue)
{
    ASSERT_TRUE(dynamic_cast<AplicacaoProtegida*>(QCoreApplication::instance()));
    RoteiroMensagens mensagens;
    QPushButton botao;
    QObject::connect(&botao, &QPushButton::clicked, [] {
        throw ErroBanco(
            QStringLiteral("Não foi possível ler a tabela CInProduto do banco de dados."));
    });
    botao.show();
    QTest::mouseClick(&botao, Qt::LeftButton);
    ASSERT_EQ(mensagens.textos(),
              QStringList{"Não foi possível ler a tabela CInProduto do banco de dados."});
    EXPECT_EQ(mensagens.mostradas().front().icone, IconeMensagem::Critico);
    EXPECT_TRUE(botao.isVisible());
}

} // namespace
