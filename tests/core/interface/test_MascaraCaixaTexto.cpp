/*
 * Types keys into real QLineEdit boxes watched by a MascaraCaixaTexto and checks the text, caret
 * and selection that result. The value, CNPJ and CPF masks are filter functions handed to it, and
 * they act on key presses. The date boxes have an empty filter and use the slash option instead,
 * which also corrects text written with setText.
 */
#include "core/interface/MascaraCaixaTexto.h"
#include "core/interface/mod_Formatacao.h"

#include <QApplication>
#include <QFocusEvent>
#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// One step of typing: a key, and the text the box shows afterwards.
struct Passo {
    Qt::Key tecla;
    QString texto;
};

void Digita(QLineEdit& caixa, std::initializer_list<Passo> passos)
{
    for (const Passo& passo : passos) {
        QTest::keyClick(&caixa, passo.tecla);
        // A failed step does not stop the loop, so later steps go on from whatever text the box
        // then holds.
        EXPECT_EQ(caixa.text(), passo.texto) << "after key " << int(passo.tecla);
    }
}

class CaixaDeValor : public ::testing::Test {
protected:
    QLineEdit caixa;
    // caixa is declared first because its address is passed here.
    MascaraCaixaTexto* mascara = new MascaraCaixaTexto(&caixa, MascaraValorKeyPress);
};

// Each digit is appended as the last cent: 1, 2 and 5 turn "0,00" into "0,01", "0,12" and "1,25".
// Backspace only removes a character, leaving "1,2"; the next 3 makes 123 cents, "1,23". A comma
// is refused.
TEST_F(CaixaDeValor, DigitosSaoCentavosEBackspaceNaoReformata)
{
    caixa.setText(QStringLiteral("0,00"));
    caixa.setCursorPosition(4);
    Digita(caixa, {{Qt::Key_1, "0,01"},
                   {Qt::Key_2, "0,12"},
                   {Qt::Key_5, "1,25"},
                   {Qt::Key_Backspace, "1,2"},
                   {Qt::Key_3, "1,23"},
                   {Qt::Key_Comma, "1,23"},
                   {Qt::Key_4, "12,34"}});
    EXPECT_EQ(caixa.cursorPosition(), 5);
}

// With everything selected, a digit starts a new value (7 gives "0,07"), while a letter or
// Backspace leaves the box empty. Enter must not touch the text.
TEST_F(CaixaDeValor, TextoTodoSelecionadoEhSubstituidoMenosPorEnter)
{
    caixa.setText(QStringLiteral("1.234,56"));
    caixa.selectAll();
    QTest::keyClick(&caixa, Qt::Key_Return);
    EXPECT_EQ(caixa.text(), QStringLiteral("1.234,56"));
    caixa.selectAll();
    QTest::keyClick(&caixa, Qt::Key_7);
    EXPECT_EQ(caixa.text(), QStringLiteral("0,07"));
    caixa.selectAll();
    QTest::keyClick(&caixa, Qt::Key_A);
    EXPECT_EQ(caixa.text(), QString());
    caixa.setText(QStringLiteral("1.234,56"));
    caixa.selectAll();
    QTest::keyClick(&caixa, Qt::Key_Backspace);
    EXPECT_EQ(caixa.text(), QString());
}

TEST_F(CaixaDeValor, SinalDigitadoNoInicioTornaOValorNegativo)
{
    caixa.setText(QStringLiteral("1,25"));
    caixa.setCursorPosition(0);
    // The 0 counts as the last digit and the sign is kept: 125 cents become 1250, "-12,50".
    Digita(caixa, {{Qt::Key_Minus, "-1,25"}, {Qt::Key_0, "-12,50"}});
}

TEST_F(CaixaDeValor, AtalhosESetasChegamACaixa)
{
    caixa.setText(QStringLiteral("1.234,56"));
    caixa.setCursorPosition(8);
    QTest::keyClick(&caixa, Qt::Key_Left);
    EXPECT_EQ(caixa.cursorPosition(), 7);
    QTest::keyClick(&caixa, Qt::Key_A, Qt::ControlModifier);
    EXPECT_EQ(caixa.selectedText(), QStringLiteral("1.234,56"));
}

TEST_F(CaixaDeValor, FocoSelecionaTodoOTexto)
{
    caixa.setText(QStringLiteral("1.234,56"));
    caixa.setCursorPosition(2);
    // Sent directly to the box, so the test does not depend on a window really gaining focus.
    QFocusEvent foco(QEvent::FocusIn, Qt::OtherFocusReason);
    QApplication::sendEvent(&caixa, &foco);
    EXPECT_EQ(caixa.selectedText(), QStringLiteral("1.234,56"));

    // A click places the caret after the focus arrives; the text is selected again afterwards.
    QFocusEvent clique(QEvent::FocusIn, Qt::MouseFocusReason);
    QApplication::sendEvent(&caixa, &clique);
    // Plays the part of the click that drops the selection; the reselection only happens once
    // events are processed.
    caixa.setCursorPosition(2);
    QCoreApplication::processEvents();
    EXPECT_EQ(caixa.selectedText(), QStringLiteral("1.234,56"));
}

TEST(CaixaDeCNPJ, PontoEntraNoCursorEProximoDigitoORetira)
{
    QLineEdit caixa;
    new MascaraCaixaTexto(&caixa, MascaraCNPJKeyPress);
    caixa.setText(QStringLiteral("12.345"));
    caixa.setCursorPosition(2);
    // Minus and comma are refused, but a period goes in at the caret, giving "12..345". The 6 then
    // drops the points, joins the end of 12345 and the whole is grouped again as "12.345.6".
    Digita(caixa, {{Qt::Key_Minus, "12.345"},
                   {Qt::Key_Comma, "12.345"},
                   {Qt::Key_Period, "12..345"},
                   {Qt::Key_6, "12.345.6"}});
}

TEST(CaixaDeDocumento, FiltroTrocadoPelaOpcao)
{
    QLineEdit caixa;
    auto* mascara = new MascaraCaixaTexto(&caixa, MascaraCPFKeyPress);
    QTest::keyClicks(&caixa, QStringLiteral("1234"));
    EXPECT_EQ(caixa.text(), QStringLiteral("123.4"));
    // Changing the filter leaves "123.4" as it is; the next digit regroups all five as "12.345".
    // With an empty filter, further on, the x goes in unformatted.
    mascara->defineFiltro(MascaraCNPJKeyPress);
    QTest::keyClick(&caixa, Qt::Key_5);
    EXPECT_EQ(caixa.text(), QStringLiteral("12.345"));
    mascara->defineFiltro({});
    QTest::keyClick(&caixa, Qt::Key_X);
    EXPECT_EQ(caixa.text(), QStringLiteral("12.345x"));
}

TEST(CaixaDeData, BarrasEscritasAoDigitar)
{
    QLineEdit caixa;
    new MascaraCaixaTexto(&caixa, {}, MascaraCaixaTexto::Barras::InsereBarrasData);
    // A slash is written together with the digit that follows it, not after the second digit: "01"
    // stays, then 0 gives "01/0".
    Digita(caixa, {{Qt::Key_0, "0"},
                   {Qt::Key_1, "01"},
                   {Qt::Key_0, "01/0"},
                   {Qt::Key_2, "01/02"},
                   {Qt::Key_2, "01/02/2"},
                   {Qt::Key_0, "01/02/20"},
                   {Qt::Key_2, "01/02/202"},
                   {Qt::Key_4, "01/02/2024"}});
    caixa.setText(QStringLiteral("01/02/2"));
    // Backspace can remove a slash without it being written back, and a typed slash is kept, while
    // a typed letter is taken out.
    Digita(caixa, {{Qt::Key_Backspace, "01/02/"},
                   {Qt::Key_Backspace, "01/02"},
                   {Qt::Key_2, "01/02/2"},
                   {Qt::Key_A, "01/02/2"},
                   {Qt::Key_Slash, "01/02/2/"}});
}

TEST(CaixaDeData, CaracteresFinaisQueNaoSaoDigitosSaemUmAUm)
{
    QLineEdit caixa;
    new MascaraCaixaTexto(&caixa, {}, MascaraCaixaTexto::Barras::InsereBarrasData);
    // Trailing characters are dropped until a digit is reached: y, - and x go, leaving "01/0".
    // Text without digits ends up empty.
    caixa.setText(QStringLiteral("01/0x-y"));
    EXPECT_EQ(caixa.text(), QStringLiteral("01/0"));
    caixa.setText(QStringLiteral("ab"));
    EXPECT_EQ(caixa.text(), QString());
    caixa.setText(QStringLiteral("01/"));
    // Called directly, the function returns the text and moves the caret from 0 to the end, 3.
    caixa.setCursorPosition(0);
    EXPECT_EQ(InsereBarrasData(&caixa), QStringLiteral("01/"));
    EXPECT_EQ(caixa.cursorPosition(), 3);
}

} // namespace
