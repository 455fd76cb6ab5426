#include "interface/DialogosArquivo.h"

#include <gtest/gtest.h>

namespace {

TEST(DialogosArquivo, RoteiroRespondeERegistraOsPedidos)
{
    RoteiroDialogos roteiro;
    roteiro.responde(QStringLiteral("/dados/nota.xml"));
    roteiro.respondeVarios({QStringLiteral("/dados/a.xml"), QStringLiteral("/dados/b.xml")});
    roteiro.cancela();
    roteiro.responde(QStringLiteral("/saida"));

    const QString xml = QStringLiteral("Arquivos XML (*.xml)");
    EXPECT_EQ(PedeArquivoParaAbrir(QStringLiteral("Abrir nota"), xml, QStringLiteral("/dados")),
              QStringLiteral("/dados/nota.xml"));
    EXPECT_EQ(PedeArquivosParaAbrir(QStringLiteral("Abrir notas"), xml),
              QStringList({"/dados/a.xml", "/dados/b.xml"}));
    EXPECT_EQ(PedeArquivoParaSalvar(QStringLiteral("Salvar"), QStringLiteral("Texto (*.txt)"),
                                    QStringLiteral("/saida/livro.txt")),
              QString());
    EXPECT_EQ(PedePasta(QStringLiteral("Pasta"), QStringLiteral("/")), QStringLiteral("/saida"));
    // Nothing queued any more: cancel.
    EXPECT_EQ(PedeArquivosParaAbrir(QStringLiteral("De novo"), xml), QStringList());

    const QList<DialogoPedido>& p = roteiro.pedidos();
    ASSERT_EQ(p.size(), 5);
    EXPECT_EQ(p[0].tipo, TipoDialogoArquivo::Abrir);
    EXPECT_EQ(p[0].titulo, QStringLiteral("Abrir nota"));
    EXPECT_EQ(p[0].filtro, xml);
    EXPECT_EQ(p[0].pastaInicial, QStringLiteral("/dados"));
    EXPECT_EQ(p[1].tipo, TipoDialogoArquivo::AbrirVarios);
    EXPECT_EQ(p[2].tipo, TipoDialogoArquivo::Salvar);
    EXPECT_EQ(p[2].pastaInicial, QStringLiteral("/saida/livro.txt"));
    EXPECT_EQ(p[3].tipo, TipoDialogoArquivo::Pasta);
    EXPECT_EQ(p[4].titulo, QStringLiteral("De novo"));
}

TEST(DialogosArquivo, RespostaSeAjustaAoDialogoEORoteiroMaisNovoResponde)
{
    RoteiroDialogos externo;
    externo.respondeVarios({QStringLiteral("/a.txt"), QStringLiteral("/b.txt")});
    {
        RoteiroDialogos interno;
        interno.responde(QStringLiteral("/um.txt"));
        EXPECT_EQ(PedeArquivosParaAbrir(QStringLiteral("t"), QString()), QStringList({"/um.txt"}));
    }
    EXPECT_EQ(PedeArquivoParaAbrir(QStringLiteral("t"), QString()), QStringLiteral("/a.txt"));
    EXPECT_EQ(externo.pedidos().size(), 1);
}

} // namespace
