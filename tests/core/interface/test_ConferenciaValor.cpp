/*
 * Feeds an amount box by paste, drop and keys, and moves the focus in and out of it. The checks
 * compare the text the box shows, the amount ConverteValor reads from that text and the messages
 * gathered in roteiro. A refused paste, drop or edit leaves the earlier amount in place and adds
 * one message, while typing past the maximum just stops there. The events go straight to the box,
 * so no form is needed around it.
 */
#include "core/interface/ConferenciaValor.h"
#include "core/interface/MascaraCaixaTexto.h"
#include "core/interface/Mensagens.h"
#include "core/interface/mod_Formatacao.h"
#include "core/numeros/NumeroDigitado.h"
#include "core/programa/mod_Inicializacao.h"

#include <QApplication>
#include <QClipboard>
#include <QFocusEvent>
#include <QLineEdit>
#include <QMimeData>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// An amount box as the forms build it: the mask with the amount filter.
class CaixaValorConferida : public ::testing::Test {
protected:
    CaixaValorConferida()
    {
        // The largest amount accepted, 9.999.999.999.999,99, takes exactly 20 characters with its
        // separators.
        caixa.setMaxLength(20);
        // The messages take the field's name from here: txtFrete is reported as "campo Frete".
        caixa.setObjectName(QStringLiteral("txtFrete"));
        new MascaraCaixaTexto(&caixa, MascaraValorKeyPress);
    }

    // The Tab reason matters: on it QLineEdit selects all its text, so a test that wants to add to
    // the amount must place the cursor afterwards.
    void Entra()
    {
        QFocusEvent foco(QEvent::FocusIn, Qt::TabFocusReason);
        QApplication::sendEvent(&caixa, &foco);
    }

    // Typed text is judged on this event: until it arrives, the box may still show something that
    // is not an amount.
    void Sai()
    {
        QFocusEvent saida(QEvent::FocusOut, Qt::TabFocusReason);
        QApplication::sendEvent(&caixa, &saida);
    }

    void Cola(const QString& texto)
    {
        QApplication::clipboard()->setText(texto);
        QTest::keyClick(&caixa, Qt::Key_V, Qt::ControlModifier);
    }

    // The amount the forms store from the box.
    double Gravado() { return ConverteValor(caixa.text(), QStringLiteral("Frete")); }

    QLineEdit caixa;
    // Gathers messages over the whole test, oldest first, so a test counts from where it stood or
    // picks them by position.
    RoteiroMensagens roteiro;
};

// What is stored is what the box shows, pasted or typed; anything else never reaches the box.
TEST_F(CaixaValorConferida, ColadoSoEntraUmValorEOGravadoEhOMostrado)
{
    struct Caso {
        const char* colado;
        const char* mostrado; // nullptr: refused, the box keeps "7,00"
        double gravado;
    };
    // A point followed by two decimals is read as the decimal sign (5.50 is 5,50), a third decimal
    // is refused rather than rounded (1,005), and a negative zero loses its sign.
    const Caso casos[] = {
        {"1.000,00,5", nullptr, 7},
        {"1000000000000000", nullptr, 7},
        {"1.000.000.000.000.000,00", nullptr, 7},
        {"1,005", nullptr, 7},
        {"texto", nullptr, 7},
        {"1e3", nullptr, 7},
        {"5.50", "5,50", 5.5},
        {"1234.56", "1.234,56", 1234.56},
        {"999.999.999.999,99", "999.999.999.999,99", 999999999999.99},
        {"-0,00", "0,00", 0},
        {"1000", "1.000,00", 1000},
        {"-12,5", "-12,50", -12.5},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.colado);
        caixa.setText(QStringLiteral("7,00"));
        const qsizetype mensagens = roteiro.mostradas().size();
        // The box holds "7,00" with the cursor at its end, yet "5.50" must give "5,50": a paste
        // replaces the whole amount instead of joining it.
        Cola(QString::fromUtf8(c.colado));
        EXPECT_EQ(caixa.text(), QString::fromUtf8(c.mostrado ? c.mostrado : "7,00"));
        EXPECT_EQ(roteiro.mostradas().size(), mensagens + (c.mostrado ? 0 : 1));
        EXPECT_EQ(Gravado(), c.gravado);
    }
    // The first two cases are both refused with one message each, so texts 0 and 1 belong to them:
    // one is not a number, the other is above the maximum.
    EXPECT_EQ(roteiro.textos().first(),
              QStringLiteral("Valor inválido no campo Frete: \"1.000,00,5\" não é um número."));
    EXPECT_EQ(roteiro.textos().at(1),
              QStringLiteral("Valor inválido no campo Frete: maior que o campo aceita (aceito de "
                             "0,00 a 9.999.999.999.999,99)."));
}

// Text dragged onto the box is read as pasted text is.
TEST_F(CaixaValorConferida, SoltoNaCaixaLidoComoColado)
{
    const auto solta = [&](const QString& texto) {
        QMimeData dados;
        dados.setText(texto);
        // As a drag does: it enters the box, then lets go.
        QDragEnterEvent entra(QPoint(2, 2), Qt::CopyAction, &dados, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&caixa, &entra);
        QDropEvent soltura(QPointF(2, 2), Qt::CopyAction, &dados, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&caixa, &soltura);
        // The drop event only points to dados, so whatever it left pending runs before dados goes
        // out of scope.
        QCoreApplication::processEvents();
    };
    caixa.show();
    caixa.setText(QStringLiteral("7,00"));
    solta(QStringLiteral("  12,5  "));
    EXPECT_EQ(caixa.text(), QStringLiteral("12,50"));
    solta(QStringLiteral("abc"));
    EXPECT_EQ(caixa.text(), QStringLiteral("12,50"));
    // One text after two drops: the accepted one, trimmed of its spaces, showed no message.
    EXPECT_EQ(roteiro.textos(), QStringList{QStringLiteral(
                                    "Valor inválido no campo Frete: \"abc\" não é um número.")});
}

// Digits enter from the cents upwards: fifteen nines fill 13 whole digits and 2 decimals, which is
// the maximum, and a sixteenth changes nothing.
TEST_F(CaixaValorConferida, DigitadoParaNoMaiorValor)
{
    caixa.clear();
    QTest::keyClicks(&caixa, QStringLiteral("999999999999999"));
    EXPECT_EQ(caixa.text(), QStringLiteral("9.999.999.999.999,99"));
    QTest::keyClick(&caixa, Qt::Key_9);
    EXPECT_EQ(caixa.text(), QStringLiteral("9.999.999.999.999,99"));
    EXPECT_EQ(Gravado(), 9999999999999.99);
}

TEST_F(CaixaValorConferida, AoSairORecusadoVoltaAoValorDeAntesComAMensagemDaJanela)
{
    DefineMensagemValor(&caixa, QStringLiteral("Por favor, informe o valor do lançamento."));
    caixa.setText(QStringLiteral("2,50"));
    Entra();
    // Without this the first key would replace the selected "2,50" instead of following it.
    caixa.setCursorPosition(caixa.text().size());
    QTest::keyClicks(&caixa, QStringLiteral("-5"));
    EXPECT_EQ(caixa.text(), QStringLiteral("2,50-5"));
    Sai();
    EXPECT_EQ(caixa.text(), QStringLiteral("2,50"));
    EXPECT_EQ(roteiro.textos(),
              QStringList{QStringLiteral("Por favor, informe o valor do lançamento.")});

    // Backspace leaves "1,2": the box is read as it shows, 1,20.
    caixa.setText(QStringLiteral("1,25"));
    Entra();
    caixa.setCursorPosition(4);
    QTest::keyClick(&caixa, Qt::Key_Backspace);
    Sai();
    EXPECT_EQ(caixa.text(), QStringLiteral("1,20"));
    EXPECT_EQ(Gravado(), 1.2);
    EXPECT_EQ(roteiro.mostradas().size(), 1);
}

} // namespace
