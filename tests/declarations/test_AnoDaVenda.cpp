#include "ApoioAnoPresumido.h"
#include "SomasDosRegistros.h"
#include "declarations/sped/ecf/frmSpedContFiscalTrimestres.h"
#include "statements/JanelasMutacoesFluxo.h"
#include "statements/fluxo/frmDFC.h"
#include "taxes/JanelasImpostos.h"
#include "taxes/presumido/CalculoCSLL.h"
#include "taxes/presumido/CalculoIRPJ.h"
#include "tests/statements/ApoioJanelas.h"
#include "tests/taxes/JanelasApuracaoTeste.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>

using namespace Qt::StringLiterals;

namespace {

// A year of presumed-profit books with a fixed asset sold, on the journal fixtures' closed 2024,
// every entry posted through the entry save. By hand, 2025:
//   sales 25.000,00 (February), 10.000,00 (May) and 5.000,00 (November), cash
//   furniture bought for cash on 15/04: 5.000,00
//   on 20/08 part of it sold for 3.000,00 into the bank (D 1.1.1.2.1 / C 3.4.1.1.1) and its book
//   value of 1.400,00 written off (D 5.1.1.1.1 / C 1.3.2.1.4): a capital gain of 1.600,00
// IRPJ (8 % presumed, 15 %) and CSLL (12 % presumed, 9 %) by quarter:
//   Q1 2.000,00 -> 300,00 and 3.000,00 -> 270,00
//   Q2   800,00 -> 120,00 and 1.200,00 -> 108,00
//   Q3 the gain alone, 1.600,00 -> 240,00 and 144,00 (the price of 3.000,00 would give 450,00
//      and 270,00)
//   Q4   400,00 ->  60,00 and   600,00 ->  54,00
// DFC: operating receipts 40.000,00; investing -5.000,00 for the furniture and +3.000,00 for the
// sale, -2.000,00; cash 2.599,50 at the start (2023-2024) and 40.599,50 at the end.
class AnoDaVenda : public AnoPresumidoTeste {
protected:
    static constexpr int Bancos = 8, Moveis = 82, Alienacao = 322, ValorContabil = 435;

    void SetUp() override
    {
        AnoPresumidoTeste::SetUp();
        RegistraJanelasImpostos();
        RegistraJanelasMutacoesFluxo();
        contasLP({{2001, {1, 1, 1, 2, 0}, "BANCOS"},
                  {Bancos, {1, 1, 1, 2, 1}, "BANCOS CONTA MOVIMENTO"},
                  {2002, {1, 3, 0, 0, 0}, "ATIVO PERMANENTE"},
                  {2003, {1, 3, 2, 0, 0}, "IMOBILIZADO"},
                  {2004, {1, 3, 2, 1, 0}, "BENS EM OPERACAO"},
                  {Moveis, {1, 3, 2, 1, 4}, "MOVEIS E UTENSILIOS"},
                  {2005, {3, 4, 0, 0, 0}, "RECEITAS NAO OPERACIONAIS"},
                  {2006, {3, 4, 1, 0, 0}, "GANHOS DE CAPITAL"},
                  {2007, {3, 4, 1, 1, 0}, "ALIENACAO DE BENS DO ATIVO PERMANENTE"},
                  {Alienacao, {3, 4, 1, 1, 1}, "RECEITA NA ALIENACAO DE BENS DO ATIVO PERMANENTE"},
                  {2008, {5, 0, 0, 0, 0}, "DESPESAS NAO OPERACIONAIS"},
                  {2009, {5, 1, 0, 0, 0}, "PERDAS DE CAPITAL"},
                  {2010, {5, 1, 1, 0, 0}, "BAIXAS DO ATIVO PERMANENTE"},
                  {2011, {5, 1, 1, 1, 0}, "BAIXA E ALIENACAO DE BENS"},
                  {ValorContabil,
                   {5, 1, 1, 1, 1},
                   "VALOR CONTABIL DOS BENS DO ATIVO PERMANENTE ALIENADOS"}});
        lancaAno();
        encerra(2025, true, true);
    }

    virtual void lancaAno()
    {
        gravaLP({2025, 2, 10}, Caixa, Vendas, 25000.00);
        gravaLP({2025, 4, 15}, Moveis, Caixa, 5000.00);
        gravaLP({2025, 5, 20}, Caixa, Vendas, 10000.00);
        gravaLP({2025, 8, 20}, Bancos, Alienacao, 3000.00);
        gravaLP({2025, 8, 20}, ValorContabil, Moveis, 1400.00);
        gravaLP({2025, 11, 5}, Caixa, Vendas, 5000.00);
    }

    static std::unique_ptr<JanelaApuracao> TerceiroTrimestre(const QString& nome)
    {
        return AbreNoPeriodo(nome, 2025, &JanelaApuracao::cboPeriodo, 2);
    }
    static QString Valor(const JanelaApuracao& j, int linha)
    {
        return j.lvwTabela->topLevelItem(linha)->text(1);
    }
};

TEST_P(AnoDaVenda, OGanhoDeCapitalNoImpostoEAVendaNoInvestimento)
{
    // The IRPJ and CSLL windows of both presumed-profit programs, and their DARFs.
    for (const Programa programa : {Programa::Brevant, Programa::Orlumo}) {
        SCOPED_TRACE(programa == Programa::Brevant ? "Brevant" : "Orlumo");
        DefineProgramaAtual(programa);
        const std::unique_ptr<JanelaApuracao> irpj = TerceiroTrimestre(u"frmCalcLucPreDIR"_s);
        ASSERT_TRUE(irpj);
        EXPECT_EQ(irpj->lvwTabela->topLevelItem(16)->text(0),
                  u"Demais Receitas e Ganhos de Capital"_s);
        EXPECT_EQ(Valor(*irpj, 16), u"1.600,00"_s);
        EXPECT_EQ(Valor(*irpj, 21), u"1.600,00"_s);
        EXPECT_EQ(Valor(*irpj, LinhaIRPJAPagar), u"240,00"_s);
        EXPECT_EQ(TextosDoDARF(*irpj).count(u"240,00"_s), 4) << "principal and total, two copies";
        irpj->close();

        const std::unique_ptr<JanelaApuracao> csll = TerceiroTrimestre(u"frmCalcLucPreCS"_s);
        ASSERT_TRUE(csll);
        EXPECT_EQ(csll->lvwTabela->topLevelItem(14)->text(0),
                  u"Demais Receitas e Ganhos de Capital"_s);
        EXPECT_EQ(Valor(*csll, 14), u"1.600,00"_s);
        EXPECT_EQ(Valor(*csll, LinhaCSLLAPagar), u"144,00"_s);
        EXPECT_EQ(TextosDoDARF(*csll).count(u"144,00"_s), 4);
        csll->close();
    }

    // The ECF through its window: the third quarter takes the gain on its line of code 9.
    const QByteArray conteudo = ecfPelaJanela();
    const char* esperado[4] = {
        "|P200|4||25000,00|\r\n|P300|3||300,00|\r\n|P400|2||25000,00|\r\n|P500|2||270,00|\r\n",
        "|P200|4||10000,00|\r\n|P300|3||120,00|\r\n|P400|2||10000,00|\r\n|P500|2||108,00|\r\n",
        "|P200|9|RECEITAS FINANCEIRAS E DEMAIS RECEITAS|1600,00|\r\n|P300|3||240,00|\r\n"
        "|P400|9|RECEITAS FINANCEIRAS E DEMAIS RECEITAS|1600,00|\r\n|P500|2||144,00|\r\n",
        "|P200|4||5000,00|\r\n|P300|3||60,00|\r\n|P400|2||5000,00|\r\n|P500|2||54,00|\r\n"};
    for (int t = 0; t < 4; ++t)
        EXPECT_TRUE(conteudo.contains(esperado[t])) << t + 1 << "\n" << conteudo.toStdString();

    // The DFC of the closed 2025: the sale's cash under investing, beside the furniture bought.
    QPointer<frmDFC> dfc = ::abre<frmDFC>(u"frmDFC"_s);
    ASSERT_TRUE(dfc);
    ASSERT_EQ(dfc->cboAno->currentText(), u"2025"_s);
    QStringList linhas;
    for (int i = 0; i < dfc->lvwDFC->topLevelItemCount(); ++i)
        linhas << dfc->lvwDFC->topLevelItem(i)->text(0) + u'|' +
                      dfc->lvwDFC->topLevelItem(i)->text(1);
    EXPECT_EQ(linhas,
              (QStringList{u"ATIVIDADES OPERACIONAIS:|"_s, u"   RECEITAS|40.000,00"_s,
                           u"   FORNECEDORES/COMPRAS|0,00"_s,
                           u"Caixa líquido resultante das atividades operacionais    ------>|"
                           "40.000,00"_s,
                           u"|"_s, u"ATIVIDADES DE INVESTIMENTO:|"_s,
                           u"   MOVEIS E UTENSILIOS|-5.000,00"_s,
                           u"   RECEITA NA ALIENACAO DE BENS DO ATIVO PERMANENTE|3.000,00"_s,
                           u"Caixa líquido resultante das atividades de investimento    ------>|"
                           "-2.000,00"_s,
                           u"|"_s, u"ATIVIDADES DE FINANCIAMENTO:|"_s,
                           u"Caixa líquido resultante das atividades de financiamento    ------>|"
                           "0,00"_s,
                           u"|"_s,
                           u"AUMENTO/DIMINUIÇÃO LÍQUIDO DE CAIXA E EQUIVALENTES DE CAIXA|"
                           "38.000,00"_s,
                           u"|"_s, u"CAIXA E EQUIVALENTES DE CAIXA - NO INÍCIO DO ANO|2.599,50"_s,
                           u"CAIXA E EQUIVALENTES DE CAIXA - NO FINAL DO ANO|40.599,50"_s}))
        << linhas.join(u'\n').toStdString();
}

INSTANCIA_MOTORES(AnoDaVenda);

// Two fixed assets sold in the third quarter of 2025, each entry with its note's number, beside
// 15.000,00 of sales on 10/07 (and the sales of the other quarters):
//   note 7001 of 20/08: 3.000,00 for furniture whose book value of 1.400,00 is written off on
//   02/10 under the same number: a gain of 1.600,00, in the quarter of the sale
//   note 7002 of 20/08: 200,00 for furniture of 700,00 written off the same day: a loss of
//   500,00, no deduction
// Q3: IRPJ (8 % of 15.000,00 = 1.200,00) + 1.600,00 = 2.800,00 x 15 % = 420,00; CSLL (12 % =
// 1.800,00) + 1.600,00 = 3.400,00 x 9 % = 306,00. Netting the quarter's sales against its
// write-offs (3.200,00 - 700,00) would give 555,00 and 387,00; netting both assets, 345,00 and
// 261,00. Q4 holds a write-off without its sale: nothing.
class DoisBensNoTrimestre : public AnoDaVenda {
protected:
    void lancaAno() override
    {
        gravaLP({2025, 2, 10}, Caixa, Vendas, 25000.00);
        gravaLP({2025, 4, 15}, Moveis, Caixa, 5000.00);
        gravaLP({2025, 7, 10}, Caixa, Vendas, 15000.00);
        gravaLP({2025, 8, 20}, Bancos, Alienacao, 3000.00, u"7001"_s);
        gravaLP({2025, 8, 20}, Caixa, Alienacao, 200.00, u"7002"_s);
        gravaLP({2025, 8, 20}, ValorContabil, Moveis, 700.00, u"7002"_s);
        gravaLP({2025, 10, 2}, ValorContabil, Moveis, 1400.00, u"7001"_s);
        gravaLP({2025, 5, 20}, Caixa, Vendas, 10000.00);
        gravaLP({2025, 11, 5}, Caixa, Vendas, 5000.00);
    }
};

TEST_P(DoisBensNoTrimestre, CadaBemComSeuGanho)
{
    for (const Programa programa : {Programa::Brevant, Programa::Orlumo}) {
        SCOPED_TRACE(programa == Programa::Brevant ? "Brevant" : "Orlumo");
        DefineProgramaAtual(programa);
        const std::unique_ptr<JanelaApuracao> irpj = TerceiroTrimestre(u"frmCalcLucPreDIR"_s);
        ASSERT_TRUE(irpj);
        EXPECT_EQ(Valor(*irpj, 16), u"1.600,00"_s);
        EXPECT_EQ(Valor(*irpj, LinhaIRPJAPagar), u"420,00"_s);
        EXPECT_EQ(TextosDoDARF(*irpj).count(u"420,00"_s), 4) << "principal and total, two copies";
        irpj->close();
        const std::unique_ptr<JanelaApuracao> csll = TerceiroTrimestre(u"frmCalcLucPreCS"_s);
        ASSERT_TRUE(csll);
        EXPECT_EQ(Valor(*csll, 14), u"1.600,00"_s);
        EXPECT_EQ(Valor(*csll, LinhaCSLLAPagar), u"306,00"_s);
        EXPECT_EQ(TextosDoDARF(*csll).count(u"306,00"_s), 4);
        csll->close();
        const std::unique_ptr<JanelaApuracao> quarto =
            AbreNoPeriodo(u"frmCalcLucPreDIR"_s, 2025, &JanelaApuracao::cboPeriodo, 3);
        ASSERT_TRUE(quarto);
        EXPECT_EQ(Valor(*quarto, 16), u"0,00"_s);
        quarto->close();
    }
    const QByteArray conteudo = ecfPelaJanela();
    EXPECT_TRUE(conteudo.contains("|P200|4||15000,00|\r\n|P200|9|RECEITAS FINANCEIRAS E DEMAIS "
                                  "RECEITAS|1600,00|\r\n|P300|3||420,00|\r\n"))
        << conteudo.toStdString();
    EXPECT_TRUE(conteudo.contains("|P400|9|RECEITAS FINANCEIRAS E DEMAIS RECEITAS|1600,00|\r\n"
                                  "|P500|2||306,00|\r\n"))
        << conteudo.toStdString();
}

INSTANCIA_MOTORES(DoisBensNoTrimestre);

// A first quarter whose presumed profit passes the limit of the additional, every entry through
// the entry save: sales of 120.000,00 (8 %) on 10/02/2025 and services of 170.000,00 (32 %) on
// 14/03. By hand: presumed 9.600,00 + 54.400,00 = 64.000,00; IRPJ 15 % = 9.600,00 and the
// additional 10 % of 4.000,00 = 400,00: 10.000,00 in the window, its DARF and the ECF's P300
// lines; CSLL (14.400,00 + 54.400,00) x 9 % = 6.192,00.
class TrimestreComAdicional : public AnoDaVenda {
protected:
    static constexpr int Servicos = 2021;
    void lancaAno() override
    {
        contasLP({{2020, {3, 1, 1, 3, 0}, "SERVICOS"},
                  {Servicos, {3, 1, 1, 3, 1}, "SERVICOS PRESTADOS"}});
        gravaLP({2025, 2, 10}, Caixa, Vendas, 120000.00);
        gravaLP({2025, 3, 14}, Caixa, Servicos, 170000.00);
    }
};

TEST_P(TrimestreComAdicional, OEcfDeclaraOAdicionalQueODarfPaga)
{
    for (const Programa programa : {Programa::Brevant, Programa::Orlumo}) {
        SCOPED_TRACE(programa == Programa::Brevant ? "Brevant" : "Orlumo");
        DefineProgramaAtual(programa);
        const std::unique_ptr<JanelaApuracao> irpj =
            AbreNoPeriodo(u"frmCalcLucPreDIR"_s, 2025, &JanelaApuracao::cboPeriodo, 0);
        ASSERT_TRUE(irpj);
        EXPECT_EQ(Valor(*irpj, 5), u"64.000,00"_s);
        EXPECT_EQ(Valor(*irpj, LinhaIRPJAliquota), u"9.600,00"_s);
        EXPECT_EQ(Valor(*irpj, LinhaIRPJAdicional), u"400,00"_s);
        EXPECT_EQ(Valor(*irpj, LinhaIRPJAPagar), u"10.000,00"_s);
        EXPECT_EQ(TextosDoDARF(*irpj).count(u"10.000,00"_s), 4)
            << "principal and total, two copies";
        irpj->close();
    }
    // The quarters dialog shows the first quarter's revenue by rate, as the file writes it.
    QStringList renda, csll;
    const QByteArray conteudo = ecfPelaJanela([&](frmSpedContFiscalTrimestres* d) {
        for (const auto& [lista, linhas] : {std::pair{d->lvwReceitasImpRenda[0], &renda},
                                            std::pair{d->lvwReceitasCSLL[0], &csll}}) {
            EXPECT_FALSE(lista->isHidden());
            for (int i = 0; i < lista->topLevelItemCount(); ++i)
                *linhas << lista->topLevelItem(i)->text(0) + u' ' + lista->topLevelItem(i)->text(1);
        }
        EXPECT_TRUE(d->cboPercentualImpRenda[0]->isHidden());
        EXPECT_TRUE(d->lvwReceitasImpRenda[1]->isHidden()) << "a quarter without books is typed";
        for (const int t : {1, 2, 3}) {
            d->txtReceitaBrutaImpRenda[t]->setText(u"1.000,00"_s);
            d->cboPercentualImpRenda[t]->setCurrentIndex(1);
            d->cboPercentualCSLL[t]->setCurrentIndex(0);
        }
    });
    EXPECT_EQ(renda, (QStringList{u"4 - 8% 120.000,00"_s, u"8 - 32% 170.000,00"_s}));
    EXPECT_EQ(csll, (QStringList{u"2 - 12% 120.000,00"_s, u"4 - 32% 170.000,00"_s}));
    EXPECT_TRUE(conteudo.contains("|P030|01012025|31032025|T01|\r\n|P200|4||120000,00|\r\n"
                                  "|P200|8||170000,00|\r\n|P300|3||9600,00|\r\n"
                                  "|P300|4||400,00|\r\n|P400|2||120000,00|\r\n"
                                  "|P400|4||170000,00|\r\n|P500|2||6192,00|\r\n"))
        << conteudo.toStdString();
    // A typed quarter under the limit has no additional line.
    EXPECT_TRUE(conteudo.contains("|P200|4||1000,00|\r\n|P300|3||12,00|\r\n|P400|"));
    // Every quarter's taxes add up from its revenue lines; the first without its additional, or
    // with a cent more in it, does not.
    EXPECT_EQ(SomasDosRegistros::Ecf(conteudo), QStringList());
    for (const auto& [de, para] : {std::pair{"|P300|4||400,00|\r\n", ""},
                                   std::pair{"|P300|4||400,00|", "|P300|4||400,01|"}}) {
        QByteArray plantado = conteudo;
        plantado.replace(de, para);
        EXPECT_EQ(SomasDosRegistros::Ecf(plantado).filter(u"P300 4 (adicional)"_s).size(), 1) << de;
    }
}

INSTANCIA_MOTORES(TrimestreComAdicional);

// Two fixed assets sold on 20/08/2025 without a document number, beside sales of 27.900,00 on
// 10/07 (and sales in the other quarters), each entry through the entry save in this order:
// furniture A sold for 3.000,00 and its book value of 1.000,00 written off, then furniture B sold
// for 500,00 and its 2.000,00 written off. By hand, Q3: A gains 2.000,00, B loses 1.500,00 (no
// deduction); IRPJ (8 % of 27.900,00 = 2.232,00 + 2.000,00) x 15 % = 634,80, CSLL (3.348,00
// + 2.000,00) x 9 % = 481,32. Netting the day (3.500,00 - 3.000,00) would give 409,80. With B
// chosen without a write-off it counts whole: (2.232,00 + 2.500,00) x 15 % = 709,80 and (3.348,00
// + 2.500,00) x 9 % = 526,32.
class DoisBensNoDia : public AnoDaVenda {
protected:
    void lancaAno() override
    {
        gravaLP({2025, 2, 10}, Caixa, Vendas, 25000.00);
        gravaLP({2025, 4, 15}, Moveis, Caixa, 5000.00);
        gravaLP({2025, 5, 20}, Caixa, Vendas, 10000.00);
        gravaLP({2025, 11, 5}, Caixa, Vendas, 5000.00);
        gravaLP({2025, 7, 10}, Caixa, Vendas, 27900.00);
        gravaLP({2025, 8, 20}, Bancos, Alienacao, 3000.00);
        gravaLP({2025, 8, 20}, ValorContabil, Moveis, 1000.00);
        gravaLP({2025, 8, 20}, Caixa, Alienacao, 500.00);
        gravaLP({2025, 8, 20}, ValorContabil, Moveis, 2000.00);
    }

    // The list of the window's assets: each row's pair and gain.
    static QStringList Bens(const JanelaApuracao& j)
    {
        QStringList linhas;
        for (int i = 0; i < j.lvwBens->topLevelItemCount(); ++i)
            linhas << j.lvwBens->topLevelItem(i)->text(1) + u'|' +
                          j.lvwBens->topLevelItem(i)->text(3) + u'|' +
                          j.lvwBens->topLevelItem(i)->text(4) + u'|' +
                          j.lvwBens->topLevelItem(i)->text(5);
        return linhas;
    }
};

TEST_P(DoisBensNoDia, CadaVendaComSuaBaixaPelaRegraQueOUsuarioMuda)
{
    for (const Programa programa : {Programa::Brevant, Programa::Orlumo}) {
        SCOPED_TRACE(programa == Programa::Brevant ? "Brevant" : "Orlumo");
        DefineProgramaAtual(programa);
        const std::unique_ptr<JanelaApuracao> irpj = TerceiroTrimestre(u"frmCalcLucPreDIR"_s);
        ASSERT_TRUE(irpj);
        EXPECT_EQ(Bens(*irpj), (QStringList{u"3.000,00|1.000,00|mesmo dia|2.000,00"_s,
                                            u"500,00|2.000,00|mesmo dia|0,00"_s}));
        EXPECT_EQ(Valor(*irpj, 16), u"2.000,00"_s);
        EXPECT_EQ(Valor(*irpj, LinhaIRPJAPagar), u"634,80"_s);
        EXPECT_EQ(TextosDoDARF(*irpj).count(u"634,80"_s), 4) << "principal and total, two copies";
        irpj->close();
        const std::unique_ptr<JanelaApuracao> csll = TerceiroTrimestre(u"frmCalcLucPreCS"_s);
        ASSERT_TRUE(csll);
        EXPECT_EQ(Valor(*csll, LinhaCSLLAPagar), u"481,32"_s);
        csll->close();
    }

    // In the IRPJ window, by keys: the second sale chosen, then "Sem baixa" for it.
    DefineProgramaAtual(Programa::Brevant);
    std::unique_ptr<JanelaApuracao> irpj = TerceiroTrimestre(u"frmCalcLucPreDIR"_s);
    ASSERT_TRUE(irpj);
    irpj->lvwBens->setFocus();
    QTest::keyClick(irpj->lvwBens, Qt::Key_Down);
    QTest::keyClick(irpj->lvwBens, Qt::Key_Down);
    ASSERT_EQ(irpj->lvwBens->currentItem(), irpj->lvwBens->topLevelItem(1));
    ASSERT_TRUE(irpj->cboParBem->isEnabled());
    EXPECT_EQ(irpj->cboParBem->currentIndex(), 0) << "the rule's pair";
    irpj->cboParBem->setFocus();
    QTest::keyClick(irpj->cboParBem, Qt::Key_Down);
    EXPECT_EQ(irpj->cboParBem->currentText(), u"Sem baixa: a venda conta inteira"_s);
    EXPECT_EQ(Bens(*irpj),
              (QStringList{u"3.000,00|1.000,00|mesmo dia|2.000,00"_s,
                           u"500,00||sem baixa (escolhido)|500,00"_s, u"|2.000,00|não deduz|"_s}));
    EXPECT_EQ(irpj->lvwBens->currentItem(), irpj->lvwBens->topLevelItem(1)) << "still chosen";
    EXPECT_EQ(Valor(*irpj, 16), u"2.500,00"_s);
    EXPECT_EQ(Valor(*irpj, LinhaIRPJAPagar), u"709,80"_s);
    EXPECT_EQ(TextosDoDARF(*irpj).count(u"709,80"_s), 4);
    irpj->close();
    // The choice is the company's: Orlumo's CSLL window and the ECF take it.
    DefineProgramaAtual(Programa::Orlumo);
    std::unique_ptr<JanelaApuracao> csll = TerceiroTrimestre(u"frmCalcLucPreCS"_s);
    ASSERT_TRUE(csll);
    EXPECT_EQ(Valor(*csll, LinhaCSLLAPagar), u"526,32"_s);
    QByteArray conteudo = ecfPelaJanela();
    EXPECT_TRUE(conteudo.contains("|P200|9|RECEITAS FINANCEIRAS E DEMAIS RECEITAS|2500,00|\r\n"
                                  "|P300|3||709,80|\r\n"))
        << conteudo.toStdString();
    // The second sale back to the rule; then the first given the second one's write-off: A gains
    // 1.000,00 and B, taking by the rule the day's write-off left, nothing: CSLL (3.348,00 +
    // 1.000,00) x 9 % = 391,32.
    csll->lvwBens->setCurrentItem(csll->lvwBens->topLevelItem(1));
    csll->cboParBem->setCurrentIndex(0);
    Q_EMIT csll->cboParBem->activated(0);
    EXPECT_EQ(Valor(*csll, LinhaCSLLAPagar), u"481,32"_s);
    csll->lvwBens->setCurrentItem(csll->lvwBens->topLevelItem(0));
    const int baixaB = csll->cboParBem->count() - 1;
    ASSERT_TRUE(csll->cboParBem->itemText(baixaB).endsWith(u"R$ 2.000,00"_s))
        << csll->cboParBem->itemText(baixaB).toStdString();
    csll->cboParBem->setCurrentIndex(baixaB);
    Q_EMIT csll->cboParBem->activated(baixaB);
    EXPECT_EQ(Bens(*csll), (QStringList{u"3.000,00|2.000,00|escolhida|1.000,00"_s,
                                        u"500,00|1.000,00|mesmo dia|0,00"_s}));
    EXPECT_EQ(Valor(*csll, LinhaCSLLAPagar), u"391,32"_s);
    // Back to the rule: 481,32, and the ECF as the first computation.
    csll->cboParBem->setCurrentIndex(0);
    Q_EMIT csll->cboParBem->activated(0);
    EXPECT_EQ(Valor(*csll, LinhaCSLLAPagar), u"481,32"_s);
    csll->close();
    conteudo = ecfPelaJanela();
    EXPECT_TRUE(conteudo.contains("|P200|9|RECEITAS FINANCEIRAS E DEMAIS RECEITAS|2000,00|\r\n"
                                  "|P300|3||634,80|\r\n"))
        << conteudo.toStdString();
    EXPECT_TRUE(conteudo.contains("|P500|2||481,32|\r\n")) << conteudo.toStdString();
}

INSTANCIA_MOTORES(DoisBensNoDia);

} // namespace
