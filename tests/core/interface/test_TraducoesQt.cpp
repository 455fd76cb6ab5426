#include "interface/TraducoesQt.h"

#include <QCoreApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTranslator>
#include <gtest/gtest.h>

namespace {

TEST(TraducoesQt, BotoesPadraoEmPortugues)
{
    QTranslator* traducao = InstalaTraducoesQt();
    ASSERT_NE(traducao, nullptr) << "Qt's Brazilian Portuguese translations are not installed";
    QMessageBox caixa(QMessageBox::Question, QStringLiteral("t"), QStringLiteral("t"),
                      QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
    EXPECT_EQ(caixa.button(QMessageBox::Yes)->text().remove(u'&').toStdString(), "Sim");
    EXPECT_EQ(caixa.button(QMessageBox::No)->text().remove(u'&').toStdString(), "Não");
    EXPECT_EQ(caixa.button(QMessageBox::Cancel)->text().remove(u'&').toStdString(), "Cancelar");
    QCoreApplication::removeTranslator(traducao);
    delete traducao;
}

} // namespace
