#include "core/manutencao/frmTelaTestes.h"
#include "tests/apoio/FormularioTeste.h"

#include <QApplication>
#include <QFocusEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

TEST(frmTelaTestes, TesteMostraOitoAvisosETexto2SemMaiusculasDizDeuCerto)
{
    RoteiroMensagens mensagens;
    frmTelaTestes tela;
    QTest::mouseClick(tela.Command1, Qt::LeftButton);
    EXPECT_EQ(mensagens.textos(), QStringList(8, QStringLiteral("aviso")));

    QFocusEvent saida(QEvent::FocusOut);
    tela.Text2->setText(QStringLiteral("Com Maiuscula"));
    QApplication::sendEvent(tela.Text2, &saida);
    EXPECT_EQ(tela.Text2->text(), "Com Maiuscula");
    tela.Text2->setText(QStringLiteral("tudo minusculo"));
    QApplication::sendEvent(tela.Text2, &saida);
    EXPECT_EQ(tela.Text2->text(), "Deu certo");
}
