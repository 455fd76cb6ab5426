/*
 * Exercises the window that records a partner's yearly income. Its amounts open only when the
 * company has closed the year, so tests insert a closing row before opening the window, then
 * choose a partner through a scripted lookup and register. Results are read from the boxes with
 * valores and from the table with gravados. Years are stated relative to ano, so the expectations
 * move with the calendar.
 */
#include "ApoioSocios.h"
#include "company/socios/RendimentosSocios.h"

#include <QGroupBox>
#include <QTest>

namespace {

class Rendimentos : public SociosTeste {
protected:
    const int ano = AnoRendimentos(QDate::currentDate());

    void encerramento(int empresa, const QDate& periodo, bool ecr)
    {
        sql(QStringLiteral("INSERT INTO encerramentos (codigo, codempresa, periodo, ecr) VALUES "
                           "(1, ?, ?, ?)"),
            {empresa, periodo, ecr});
    }
    void escolheSocio(qint64 codigo)
    {
        // The script lives until the helper returns, which covers the click that opens the lookup.
        RoteiroBuscas buscas({QString::number(codigo)});
        clica("cmdBuscaCodigo");
    }
    QStringList valores()
    {
        QStringList textos;
        // The order matters to callers that pick by position: index 1 is the dividends box.
        for (const char* nome : {"txtRemuneracaoTrabalho", "txtLucroDividendo", "txtJurosCapital",
                                 "txtDemaisRendimentos", "txtIRRetidoFonte"})
            textos << caixa(nome)->text();
        return textos;
    }
    QStringList gravados()
    {
        // Amounts in cents.
        QStringList colunas;
        // Rounding to whole cents gives the same text whatever decimal format an engine uses:
        // 1234.5 becomes 123450.
        for (const char* c : {"RemuneracaoTrabalho", "LucrosDividendos", "JurosCapital",
                              "DemaisRendimentos", "IRRetidoFonte"})
            colunas << QStringLiteral("CAST(ROUND(%1 * 100) AS INTEGER)").arg(QLatin1String(c));
        return linhas(QStringLiteral("SELECT CodSocio, CodEmpresa, Data, ") +
                      colunas.join(QStringLiteral(", ")) +
                      QStringLiteral(" FROM RendimentosSocios ORDER BY CodSocio, Data"));
    }
};

TEST_P(Rendimentos, SoUmAnoEncerradoComEcrAbreOsValores)
{
    struct Caso {
        int empresa;
        int anoDoPeriodo;
        bool ecr;
        bool aberto;
    };
    const int y = ano;
    // Only the first case meets all three conditions. Each of the others breaks one: no ECR,
    // another company, the year before.
    for (const Caso& c : {Caso{1, y, true, true}, Caso{1, y, false, false}, Caso{2, y, true, false},
                          Caso{1, y - 1, true, false}}) {
        // The first case's row would satisfy the later cases too, so the table is emptied before
        // each one.
        sql(QStringLiteral("DELETE FROM encerramentos"));
        encerramento(c.empresa, QDate(c.anoDoPeriodo, 12, 31), c.ecr);
        abre(QStringLiteral("frmRendimentosSocios"));
        EXPECT_EQ(Filho<QGroupBox>(janela.get(), QStringLiteral("fraRendimentos"))->isEnabled(),
                  c.aberto);
        EXPECT_EQ(Filho<QLabel>(janela.get(), QStringLiteral("lblAno"))->text(),
                  c.aberto ? QStringLiteral("Ano de: %1").arg(y)
                           : QStringLiteral("O ano de %1 não foi encerrado!").arg(y));
    }
}

TEST_P(Rendimentos, InsereAtualizaEZeraParaSocioSemLinha)
{
    // A closing in June is enough: its year counts, not its day.
    encerramento(1, QDate(ano, 6, 30), true);
    const qint64 ana = socio(1, QStringLiteral("ANA"));
    const qint64 bia = socio(1, QStringLiteral("BIA"));
    rendimentos(ana, 1, ano, 1234.5);
    // The previous year's row must neither show in the boxes nor change; it comes back as 9900
    // cents at the end.
    rendimentos(ana, 1, ano - 1, 99);

    abre(QStringLiteral("frmRendimentosSocios"));
    clica("cmdRegistrar");
    EXPECT_EQ(mensagens.textos(), QStringList{QStringLiteral("Escolha um sócio!")});
    escolheSocio(ana);
    EXPECT_EQ(caixa("txtSocios_NomeCompleto")->text(), QStringLiteral("ANA"));
    EXPECT_EQ(valores(), (QStringList{QStringLiteral("1.234,50"), QStringLiteral("0,00"),
                                      QStringLiteral("0,00"), QStringLiteral("0,00"),
                                      QStringLiteral("0,00")}));
    // A partner without a row for the year starts from zero.
    escolheSocio(bia);
    // BIA has no row for the year, so the label is empty and "Registrar" inserts; the second time
    // it finds the row and updates it.
    EXPECT_TRUE(Filho<QLabel>(janela.get(), QStringLiteral("lblCodRemuneracao"))->text().isEmpty());
    EXPECT_EQ(valores(), QStringList(5, QStringLiteral("0,00")));
    escreve("txtLucroDividendo", QStringLiteral("1.234,56"));
    // An emptied box is stored as zero, the last figure of BIA's row below.
    escreve("txtIRRetidoFonte", QString());
    clica("cmdRegistrar");
    EXPECT_EQ(mensagens.textos().last(), QStringLiteral("Registro inserido com sucesso!"));
    EXPECT_FALSE(aberta());

    // Opened again: the stored amounts, and "Registrar" updates the same row.
    abre(QStringLiteral("frmRendimentosSocios"));
    escolheSocio(bia);
    EXPECT_EQ(valores()[1], QStringLiteral("1.234,56"));
    escreve("txtJurosCapital", QStringLiteral("1.000.000,00"));
    clica("cmdRegistrar");
    EXPECT_EQ(mensagens.textos().last(), QStringLiteral("Registro atualizado com sucesso!"));
    // The income is dated the last day of the year, although the closing above is dated 30 June.
    const QString fim = QDate(ano, 12, 31).toString(Qt::ISODate);
    // Three rows prove that the second save added none. BIA keeps the 123456 cents of the first
    // save beside the 100000000 of the second.
    EXPECT_EQ(gravados(),
              (QStringList{QStringLiteral("%1 1 %2 9900 0 0 0 0")
                               .arg(ana)
                               .arg(QDate(ano - 1, 12, 31).toString(Qt::ISODate)),
                           QStringLiteral("%1 1 %2 123450 0 0 0 0").arg(ana).arg(fim),
                           QStringLiteral("%1 1 %2 0 123456 100000000 0 0").arg(bia).arg(fim)}));
}

TEST_P(Rendimentos, EnterSoAvancaComValorAcimaDeZero)
{
    // Without a closed year the group is disabled, and a disabled box cannot take the focus.
    encerramento(1, QDate(ano, 12, 31), true);
    abre(QStringLiteral("frmRendimentosSocios"));
    QLineEdit* remuneracao = caixa("txtRemuneracaoTrabalho");
    remuneracao->setFocus();
    QTest::keyClick(remuneracao, Qt::Key_Return);
    EXPECT_TRUE(remuneracao->hasFocus());
    EXPECT_EQ(remuneracao->text(), QStringLiteral("0,00"));
    // The digits are read as cents, so 1000 becomes 10,00, unlike the percentage box of the
    // partners' register, where 100 means 100,00.
    QTest::keyClicks(remuneracao, QStringLiteral("1000"));
    QTest::keyClick(remuneracao, Qt::Key_Return);
    EXPECT_EQ(remuneracao->text(), QStringLiteral("10,00"));
    EXPECT_TRUE(caixa("txtLucroDividendo")->hasFocus());
    // Enter moves between boxes and must not set off a button that would close the window.
    EXPECT_TRUE(aberta());
}

INSTANTIATE_TEST_SUITE_P(Motores, Rendimentos, ::testing::ValuesIn(MotoresDeTeste()),
                         [](const auto& info) { return NomeMotor(info.param).toStdString(); });

} // namespace
