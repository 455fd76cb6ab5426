/*
 * Installs Qt's translations and checks that three standard button texts come out in Brazilian
 * Portuguese.
 */
#include "core/interface/TraducoesQt.h"

#include <QCoreApplication>
#include <QTranslator>
#include <gtest/gtest.h>

namespace {

TEST(TraducoesQt, BotoesPadraoEmPortugues)
{
    QTranslator* traducao = InstalaTraducoesQt();
    ASSERT_NE(traducao, nullptr) << "Qt's Brazilian Portuguese translations are not installed";
    // The texts Qt's standard buttons (message boxes, dialogs) take from the catalogue.
    const auto botao = [](const char* texto) {
        return QCoreApplication::translate("QPlatformTheme", texto).remove(u'&').toStdString();
    };
    EXPECT_EQ(botao("&Yes"), "Sim");
    EXPECT_EQ(botao("&No"), "Não");
    EXPECT_EQ(botao("Cancel"), "Cancelar");
    // The translator serves the whole application, so leaving it installed would translate texts
    // for later tests in the same process.
    QCoreApplication::removeTranslator(traducao);
    delete traducao;
}

} // namespace
