#include "ApoioAnoPresumido.h"
#include "core/interface/Mensagens.h"
#include "core/programa/EstadoPrograma.h"
#include "declarations/sped/ecf/GeraEcf.h"
#include "declarations/sped/ecf/LeiauteEcf.h"
#include "declarations/sped/ecf/frmSpedContFiscal.h"
#include "declarations/sped/ecf/frmSpedContFiscalTrimestres.h"
#include "statements/JanelasDemonstracoes.h"
#include "statements/encerramento/Encerramentos.h"
#include "statements/janelas/frmACPV.h"
#include "statements/janelas/frmECR.h"
#include "statements/janelas/frmResultadoMes.h"
#include "statements/modelos/BalancoNaData.h"
#include "statements/modelos/BalancoPatrimonial.h"
#include "statements/modelos/Demonstrativo.h"
#include "tests/apoio/JanelaModal.h"
#include "tests/statements/ApoioJanelas.h"
#include "tests/statements/SomasDemonstrativo.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTreeWidget>

using namespace Qt::StringLiterals;

namespace {

// A year as a new Orlumo user keeps it, on the journal fixtures' closed 2024: sales in three
// quarters, purchases, payroll, rent, office material, bank charges, packaging bought into stock
// in July, financial income in the fourth quarter, the inventory of 31 December and the closing
// through its two windows. By hand, 2025:
//   sales 20.000,00 + 15.000,00 + 20.300,50 = 55.300,50; financial income 120,35
//   cost of goods sold: opening stock 0,00 + purchases 30.000,00 - inventory 8.000,00 = 22.000,00
//   (the packaging stays in stock: it is no opening stock)
//   payroll 8.118,00; rent 2.000,00 and office material 380,25 (other administrative expenses
//   2.380,25); bank charges 45,90 (financial expenses, on their own line)
//   gross profit 55.300,50 + 120,35 - 22.000,00 = 33.420,85 (every revenue above the gross line)
//   net profit 33.420,85 - 8.118,00 - 2.380,25 - 45,90 = 22.876,70
class AnoCompleto : public AnoPresumidoTeste {
protected:
    void SetUp() override
    {
        AnoPresumidoTeste::SetUp();
        RegistraJanelasDemonstracoes();
        contasDoAno();
        gravaLP({2025, 2, 10}, Compras, Caixa, 10000.00);
        gravaLP({2025, 3, 5}, Caixa, Vendas, 20000.00);
        gravaLP({2025, 3, 31}, Aluguel, Caixa, 2000.00);
        gravaLP({2025, 5, 20}, Compras, Caixa, 20000.00);
        gravaLP({2025, 6, 12}, Caixa, Vendas, 15000.00);
        gravaLP({2025, 6, 30}, Material, Caixa, 380.25);
        gravaLP({2025, 7, 15}, Embalagens, Caixa, 1500.00);
        gravaLP({2025, 8, 29}, Tarifas, Caixa, 45.90);
        gravaLP({2025, 9, 18}, Caixa, Vendas, 20300.50);
        gravaLP({2025, 11, 30}, Caixa, Rendimentos, 120.35);
        for (const int mes : {3, 6, 9, 12})
            gravaLP({2025, mes, 28}, Custos, Caixa, 2029.50);
        sql("INSERT INTO inventario (codempresa, ano, unico, quantidade, valor) VALUES "
            "(?, 2025, TRUE, 1, 8000)",
            {Empresa});
    }
    const ProgramaDemonstracoes& orlumo() const { return DemonstracoesOrlumo(); }

    // The balance of an account's row of a balance sheet ("-------  NAME", "---->  8.000,00"),
    // in cents.
    static qint64 ValorBalanco(const QVector<LinhaBalanco>& linhas, const QString& conta)
    {
        for (const LinhaBalanco& l : linhas)
            if (QString(l.conta).remove(u"-------"_s).trimmed() == conta)
                return qRound64(LeValorTexto(QString(l.valor).remove(u"---->"_s).trimmed()) * 100);
        ADD_FAILURE() << "no row " << conta.toStdString();
        return 0;
    }
    static double LeValorTexto(QString texto)
    {
        return texto.remove(u'.').replace(u',', u'.').toDouble();
    }
    // The amount of a statement's line, in cents, by its caption.
    static qint64 Linha(const QVector<LinhaDemonstrativo>& linhas, const QString& legenda)
    {
        for (const LinhaDemonstrativo& l : linhas)
            if (l.legenda.trimmed() == legenda)
                return l.valor.value_or(0);
        return 0;
    }
    // A file line's amount in cents, signed by its indicator ("C" and "R" negative).
    static qint64 Centavos(const QString& valor, const QString& lado = {})
    {
        const qint64 c = qRound64(LeValorTexto(valor) * 100);
        return lado == u"C"_s || lado == u"R"_s ? -c : c;
    }
};

constexpr qint64 Lucro = 2287670;

TEST_P(AnoCompleto, CadaDemonstracaoEArquivoDaUmSoResultado)
{
    // Before the closing: the income statement up to 31 December through its window, with the
    // inventory typed as the stock.
    {
        QPointer<frmResultadoMes> tela = ::abre<frmResultadoMes>(u"frmResultadoMes"_s);
        ASSERT_TRUE(tela);
        tela->txtPeriodo->setText(u"31/12/2025"_s);
        tela->txtVlrEstoque->setFocus();
        tela->txtVlrEstoque->setText(u"8.000,00"_s);
        QMap<QString, QString> itens;
        for (int i = 0; i < tela->lvwTabela->topLevelItemCount(); ++i)
            itens.insert(tela->lvwTabela->topLevelItem(i)->text(0).trimmed(),
                         tela->lvwTabela->topLevelItem(i)->text(1));
        EXPECT_EQ(itens.value(u"RECEITAS"_s), u"55.420,85"_s);
        EXPECT_EQ(itens.value(u"RECEITAS OPERACIONAIS"_s), u"55.300,50"_s);
        EXPECT_EQ(itens.value(u"LUCRO BRUTO"_s), u"33.420,85"_s);
        EXPECT_EQ(itens.value(u"CUSTO DAS MERCADORIAS VENDIDAS"_s), u"-22.000,00"_s);
        EXPECT_EQ(itens.value(u"DESPESAS COM PESSOAL"_s), u"-8.118,00"_s);
        EXPECT_EQ(itens.value(u"OUTRAS DESPESAS ADMINISTRATIVAS"_s), u"-2.380,25"_s);
        EXPECT_EQ(itens.value(u"RECEITAS FINANCEIRAS"_s), u"120,35"_s);
        EXPECT_EQ(itens.value(u"DESPESAS FINANCEIRAS"_s), u"-45,90"_s);
        EXPECT_EQ(itens.value(u"LUCRO LÍQUIDO"_s), u"22.876,70"_s);
        tela->close();
    }
    const PedidoDemonstrativo resultado{Empresa, &orlumo(), TipoPlano::Comum, 800000};
    const Demonstrativo aoMes =
        MontaDemonstrativoResultadoPeriodo(db(), resultado, QDate(2025, 12, 31));
    ConfereSomasDemonstrativo(aoMes.linhas);
    EXPECT_EQ(aoMes.resultado, -Lucro);

    // The balance sheet at 31 December simulates the closing with the inventory.
    PedidoEncerramento simulado;
    simulado.empresa = Empresa;
    simulado.programa = &orlumo();
    simulado.data = simulado.dataProposta = QDate(2025, 12, 31);
    simulado.estoqueFinal = 800000;
    const BalancoNaData naData = MontaBalancoNaData(db(), simulado, {});
    EXPECT_EQ(naData.estoqueInicial, 0);
    EXPECT_EQ(naData.custo, 2200000);
    EXPECT_EQ(naData.plano.total(), -Lucro);

    // The closing through its two windows.
    QPointer<frmACPV> acpv = ::abre<frmACPV>(u"frmACPV"_s);
    ASSERT_TRUE(acpv);
    EXPECT_EQ(acpv->lblDataEncerramento->text(), u"31/12/2025"_s);
    EXPECT_EQ(acpv->lblEstInicialV->text(), u"0,00 "_s) << "the July packaging is no opening stock";
    EXPECT_EQ(acpv->lblComprasV->text(), u"30.000,00 "_s);
    EXPECT_EQ(acpv->lblEstFinalV->text(), u"8.000,00 "_s);
    EXPECT_EQ(acpv->lblCPVV->text(), u"22.000,00 "_s);
    ASSERT_TRUE(acpv->opt1Sim->isChecked());
    ASSERT_TRUE(acpv->opt2Sim->isChecked());
    acpv->cmdRegistrar_Click();
    QTest::qWait(20);
    QPointer<frmECR> ecr = qobject_cast<frmECR*>(JanelaAberta(u"frmECR"_s));
    ASSERT_TRUE(ecr) << mensagens.textos().join(u'/').toStdString();
    EXPECT_EQ(ecr->txtResultado->text(), u"-22.876,70"_s);
    ecr->cmdConcordo->click();
    QTest::qWait(20);
    ASSERT_TRUE(ExercicioEncerrado(db(), Empresa, 2025));

    // The closed year's income statement and balance sheet.
    const Demonstrativo doAno = MontaDemonstrativoResultado(db(), resultado, 2025, 12);
    ConfereSomasDemonstrativo(doAno.linhas);
    EXPECT_EQ(doAno.resultado, -Lucro);
    EXPECT_EQ(Linha(doAno.linhas, u"RECEITAS"_s), 5542085);
    EXPECT_EQ(Linha(doAno.linhas, u"VENDAS A VISTA"_s), 5530050);
    EXPECT_EQ(Linha(doAno.linhas, u"RENDIMENTOS DE APLICACOES"_s), 12035);
    EXPECT_EQ(Linha(doAno.linhas, u"CUSTO DAS MERCADORIAS VENDIDAS"_s), -2200000);
    EXPECT_EQ(Linha(doAno.linhas, u"LUCRO BRUTO"_s), 3342085);
    EXPECT_EQ(Linha(aoMes.linhas, u"LUCRO BRUTO"_s), 3342085) << "one gross profit in the year";
    EXPECT_EQ(Linha(doAno.linhas, u"OUTRAS DESPESAS ADMINISTRATIVAS"_s), -238025);
    EXPECT_EQ(Linha(doAno.linhas, u"DESPESAS FINANCEIRAS"_s), -4590);
    const BalancoPatrimonial balanco =
        MontaBalanco(db(), Empresa, orlumo(), TipoPlano::Comum, {2025, 12, 31}, {2024, 12, 31});
    EXPECT_EQ(ValorBalanco(balanco.ativo, u"ESTOQUE DE MERCADORIAS"_s), 800000);
    EXPECT_EQ(ValorBalanco(balanco.ativo, u"ESTOQUE DE EMBALAGENS"_s), 150000);
    // 1.299,50 of 2024 and the year's profit, a credit, positive as the side's total; each
    // side's groups add to its total.
    EXPECT_EQ(ValorBalanco(balanco.passivo, u"LUCROS OU PREJUIZOS ACUMULADOS"_s), 129950 + Lucro);
    for (const QVector<LinhaBalanco>* lado : {&balanco.ativo, &balanco.passivo}) {
        qint64 grupos = 0;
        for (qsizetype i = 1; i < lado->size(); ++i)
            if ((*lado)[i].estilo == EstiloBalanco::Negrito)
                grupos += qRound64(LeValorTexto((*lado)[i].valor) * 100);
        EXPECT_EQ(grupos, qRound64(LeValorTexto(lado->first().valor) * 100))
            << lado->first().conta.toStdString();
        EXPECT_GT(grupos, 0);
    }

    // The digital journal of 2025.
    const EscritorArquivo ecd = GeraEcd(db(), pedido({2025, 1, 1}, {2025, 12, 31}));
    ASSERT_FALSE(ecd.temFalhas()) << TextoFalhasArquivo(ecd.falhas()).toStdString();
    EXPECT_EQ(ConfereArquivo(ecd.leiaute(), ecd.conteudo()), QStringList());
    qint64 ativo = 0, passivo = 0;
    for (const QString& l : Linhas(ecd, u"J100"_s)) {
        const QStringList c = l.split(u'|');
        (c[4] == u"1"_s ? ativo : passivo) += Centavos(c[6], c[7]);
    }
    EXPECT_EQ(ativo, -passivo) << "J100's assets equal its liabilities and equity";
    EXPECT_TRUE(Linhas(ecd, u"J100"_s)
                    .contains(u"|J100|2.4.5.1.1|5|2|LUCROS OU PREJUIZOS ACUMULADOS|24176,20|C|"
                              "1299,50|C|"_s))
        << Linhas(ecd, u"J100"_s).join(u'\n').toStdString();
    // J150: the cost's parts add to the cost, revenues less expenses to the result line.
    qint64 partes = 0, custo = 0, receitasDespesas = 0, linhaResultado = 0;
    for (const QString& l : Linhas(ecd, u"J150"_s)) {
        const QStringList c = l.split(u'|');
        const qint64 v = Centavos(c[5]);
        if (c[2] == u"2.4.5.1.1"_s)
            linhaResultado = c[6] == u"P"_s ? v : -v;
        else if (c[6] == u"P"_s || c[6] == u"N"_s)
            partes += c[6] == u"P"_s ? v : -v;
        else
            receitasDespesas += c[6] == u"R"_s ? v : -v;
        if (c[2] == u"4.1.1.1.6"_s)
            custo = v;
    }
    EXPECT_EQ(custo, 2200000) << Linhas(ecd, u"J150"_s).join(u'\n').toStdString();
    EXPECT_EQ(partes, custo) << Linhas(ecd, u"J150"_s).join(u'\n').toStdString();
    EXPECT_EQ(receitasDespesas, Lucro);
    EXPECT_EQ(linhaResultado, Lucro);
    EXPECT_TRUE(Linhas(ecd, u"J210"_s)
                    .contains(u"|J210|1|2.4.5.1.1|LUCROS OU PREJUIZOS ACUMULADOS|24176,20|C|"
                              "1299,50|C|"_s))
        << Linhas(ecd, u"J210"_s).join(u'\n').toStdString();
    // I355: the result accounts before the closing into equity net to the profit.
    qint64 antes = 0;
    for (const QString& l : Linhas(ecd, u"I355"_s)) {
        const QStringList c = l.split(u'|');
        antes += Centavos(c[4], c[5]);
    }
    EXPECT_EQ(antes, -Lucro);
    EXPECT_TRUE(Linhas(ecd, u"J930"_s)
                    .value(1)
                    .startsWith(u"|J930|ANA SOCIA|98765432100|Administrador|205|"_s))
        << Linhas(ecd, u"J930"_s).join(u'\n').toStdString();

    // The ECF through its window: the quarters dialog shows each quarter's books, the fourth
    // (income alone) with no rate of its own, and takes no typing.
    QStringList receitasDialogo;
    const QByteArray conteudo = ecfPelaJanela([&](frmSpedContFiscalTrimestres* d) {
        for (int t = 0; t < 4; ++t) {
            QStringList linhas;
            for (QTreeWidget* lista : {d->lvwReceitasImpRenda[t], d->lvwReceitasCSLL[t]})
                for (int i = 0; i < lista->topLevelItemCount(); ++i)
                    linhas << lista->topLevelItem(i)->text(0) + u' ' +
                                  lista->topLevelItem(i)->text(1);
            receitasDialogo << linhas.join(u'/');
        }
    });
    EXPECT_EQ(receitasDialogo,
              (QStringList{u"4 - 8% 20.000,00/2 - 12% 20.000,00"_s,
                           u"4 - 8% 15.000,00/2 - 12% 15.000,00"_s,
                           u"4 - 8% 20.300,50/2 - 12% 20.300,50"_s,
                           u"9 - RECEITAS FINANCEIRAS E DEMAIS RECEITAS 120,35/9 - RECEITAS "
                           "FINANCEIRAS E DEMAIS RECEITAS 120,35"_s}));
    const std::array<ApuracaoTrimestreEcf, 4> livros =
        ApuracoesDosLivros(db(), Empresa, 2025, QDate(2026, 3, 10));
    const char* esperado[4] = {
        "|P200|4||20000,00|\r\n|P300|3||240,00|\r\n|P400|2||20000,00|\r\n|P500|2||216,00|\r\n",
        "|P200|4||15000,00|\r\n|P300|3||180,00|\r\n|P400|2||15000,00|\r\n|P500|2||162,00|\r\n",
        "|P200|4||20300,50|\r\n|P300|3||243,61|\r\n|P400|2||20300,50|\r\n|P500|2||219,25|\r\n",
        "|P200|9|RECEITAS FINANCEIRAS E DEMAIS RECEITAS|120,35|\r\n|P300|3||18,05|\r\n"
        "|P400|9|RECEITAS FINANCEIRAS E DEMAIS RECEITAS|120,35|\r\n|P500|2||10,83|\r\n"};
    qint64 receitaEcf = 0;
    for (int t = 0; t < 4; ++t) {
        EXPECT_TRUE(conteudo.contains(esperado[t])) << t + 1 << "\n" << conteudo.toStdString();
        for (const qint64 r : livros[t].receitasIrpj)
            receitaEcf += r;
        receitaEcf += livros[t].rendimentosIrpj;
    }
    EXPECT_EQ(receitaEcf, Linha(doAno.linhas, u"RECEITAS"_s))
        << "the quarters' revenue and income are the statement's revenues";
}

INSTANCIA_MOTORES(AnoCompleto);

} // namespace
