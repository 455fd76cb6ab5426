/*
 * Runs the readers that fill the calculation's input against real databases, once for each engine
 * that MotoresDeTeste returns. The fixture prepares a company active since 2020 with its head
 * office and chart of accounts; the tests post entries or store history rows and compare what the
 * readers hand back. Entries are posted in reais, while the readers answer in cents. A history
 * covers the twelve months before the month asked for, so March 2024 looks at March 2023 to
 * February 2024.
 */
#include "ImpostosTeste.h"
#include "taxes/comum/Calendario.h"
#include "taxes/raziviv/DadosCalculo.h"
#include "taxes/raziviv/TabelasAnexo.h"

#include "core/banco/Conexao.h"

#include <latch>
#include <thread>

namespace {

using namespace ContasTeste;

// googletest builds a new fixture for each test, so banco is opened from the engine parameter
// before SetUp fills it, and no test sees the rows of another.
class DadosCalculo : public ::testing::TestWithParam<Motor> {
protected:
    void SetUp() override
    {
        EmpresaSimples(db(), QDate(2020, 1, 1));
        Filial(db(), QStringLiteral("M"), QStringLiteral("0001"), QStringLiteral("EST1"));
        PlanoTeste(db());
    }
    QSqlDatabase db() const { return banco.db(); }

    BancoTeste banco{GetParam()};
};

// Writes a history as "month/year=cents", which lets one comparison check months, amounts and
// order together and prints readable lists when it fails.
QStringList Meses(const QVector<MesHistorico>& meses)
{
    QStringList textos;
    for (const MesHistorico& m : meses)
        textos << QStringLiteral("%1/%2=%3").arg(m.mes).arg(m.ano).arg(m.valor);
    return textos;
}

} // namespace

TEST_P(DadosCalculo, TabelasQueAcompanhamOBanco)
{
    // The mixed spellings are deliberate input: the annex name has to be found whatever its case.
    for (const QString& anexo : {QStringLiteral("Anexo1"), QStringLiteral("anexo2"),
                                 QStringLiteral("ANEXO3"), QStringLiteral("Anexo4")}) {
        const auto tabela = LeTabelaAnexo(db(), anexo);
        ASSERT_TRUE(tabela.has_value()) << anexo.toStdString();
        EXPECT_EQ(tabela->size(), 20);
    }
    EXPECT_FALSE(LeTabelaAnexo(db(), QStringLiteral("Anexo5")).has_value());
    // A text that merely begins with a known annex name yields no table; the name has to match as
    // a whole.
    EXPECT_FALSE(LeTabelaAnexo(db(), QStringLiteral("Anexo1 WHERE 1=0; --")).has_value());
    EXPECT_EQ(LeTabelasAnexo(db()).size(), 4);
    EXPECT_EQ(ValorSQL(db(), QStringLiteral("SELECT COUNT(*) FROM LimitesSS")).toInt(), 27);
    EXPECT_GT(ValorSQL(db(), QStringLiteral("SELECT COUNT(*) FROM naotributados")).toInt(), 800);

    // A gap of one cent between two brackets makes a table invalid.
    TabelaAnexo tabela = *LeTabelaAnexo(db(), QStringLiteral("Anexo1"));
    tabela[3].minimo += 1;
    EXPECT_FALSE(TabelaAnexoValida(tabela));
}

TEST_P(DadosCalculo, HistoricoGuardadoPrimeiroDepoisOsLancamentos)
{
    // Stored: March to May and August to December 2023; entries from 2022 on.
    for (int m : {3, 4, 5, 8, 9, 10, 11, 12})
        HistoricoGuardado(db(), QDate(2023, m, DiasDoMes(m, 2023)), 1000 * m);
    // This entry lies before the window and its amount appears nowhere. It makes the company's
    // books start in 2022, so that July 2023 and January 2024, which have no entries, count as
    // zero instead of missing.
    LancaSS(db(), QDate(2022, 5, 2), Caixa, Vendas, 1);
    LancaSS(db(), QDate(2023, 6, 15), Caixa, Vendas, 600);
    LancaSS(db(), QDate(2023, 8, 15), Caixa, Vendas, 999); // a stored month keeps its row
    // The last day of a leap February still belongs to the month: 200,00 less the return of 50,00
    // gives 15000 cents.
    LancaSS(db(), QDate(2024, 2, 29), Caixa, Servicos, 200);
    LancaSS(db(), QDate(2024, 2, 10), Vendas, Caixa, 50); // a return lowers the month
    // The eight stored months come first, then the months worked out from entries, so the list as
    // a whole is not in calendar order.
    EXPECT_EQ(Meses(HistoricoFaturamento(db(), EmpresaTeste, 3, 2024, QDate(2020, 1, 1))),
              (QStringList{"3/2023=300000", "4/2023=400000", "5/2023=500000", "8/2023=800000",
                           "9/2023=900000", "10/2023=1000000", "11/2023=1100000", "12/2023=1200000",
                           "6/2023=60000", "7/2023=0", "1/2024=0", "2/2024=15000"}));
}

TEST_P(DadosCalculo, MesesAntesDoPrimeiroLancamentoFaltamEEncerramentoNaoConta)
{
    // The first entry is in October, so March to September 2023 are left out altogether, although
    // the company was already active.
    LancaSS(db(), QDate(2023, 10, 5), Caixa, Vendas, 100);
    LancaSS(db(), QDate(2023, 12, 20), Caixa, Vendas, 1000);
    // The closing of December moves the revenue to equity: it is no revenue of the month.
    LancaSS(db(), QDate(2023, 12, 31), Vendas, Caixa, 1100, {}, true);
    EXPECT_EQ(
        Meses(HistoricoFaturamento(db(), EmpresaTeste, 3, 2024, QDate(2020, 1, 1))),
        (QStringList{"10/2023=10000", "11/2023=0", "12/2023=100000", "1/2024=0", "2/2024=0"}));
    EXPECT_EQ(ReceitaDoMes(db(), EmpresaTeste, 12, 2023), ReceitaCentavos{100000});
}

TEST_P(DadosCalculo, ReceitaPorContaEEstabelecimentoDoMes)
{
    Filial(db(), QStringLiteral("F"), QStringLiteral("0002"), QStringLiteral("EST2"),
           QStringLiteral("PR"));
    Filial(db(), QStringLiteral("C"), QStringLiteral("0009"), QStringLiteral("EST9"));
    LancaSS(db(), QDate(2024, 3, 1), Caixa, Vendas, 100, QStringLiteral("EST1"));
    LancaSS(db(), QDate(2024, 3, 31), Caixa, Vendas, 50.5, QStringLiteral("EST2"));
    LancaSS(db(), QDate(2024, 3, 31), Caixa, Servicos, 30, QStringLiteral("EST2"));
    LancaSS(db(), QDate(2024, 3, 31), Vendas, Caixa, 150.5, QStringLiteral("EST1"), true);
    LancaSS(db(), QDate(2024, 4, 1), Caixa, Vendas, 7, QStringLiteral("EST1"));
    // The entry is moved to another company by its amount, which no other entry of this test
    // shares. The same is done with 9 below, which lies inside March and so checks the company
    // filter alone.
    ExecutaSQL(db(), QStringLiteral("UPDATE lancamentos SET codempresa = 902 WHERE valor = 7"));
    LancaSS(db(), QDate(2024, 3, 15), Caixa, Vendas, 9, QStringLiteral("EST1"));
    ExecutaSQL(db(), QStringLiteral("UPDATE lancamentos SET codempresa = 902 WHERE valor = 9"));

    EntradaCalculo e;
    e.mes = 3;
    e.ano = 2024;
    // Month and year are set beforehand because the call receives the period through the structure
    // it fills.
    LeDadosMes(db(), EmpresaTeste, e);
    // The reader hands the month's revenue over as a positive amount, the balances as they stand.
    EXPECT_EQ(e.receitaMes, ReceitaCentavos{18050});
    ASSERT_EQ(e.contas.size(), 2);
    EXPECT_EQ(e.contas[0].codigo, Vendas);
    EXPECT_EQ(e.contas[0].anexo, QStringLiteral("anexo1"));
    EXPECT_TRUE(e.contas[0].icms);
    EXPECT_FALSE(e.contas[0].iss);
    EXPECT_EQ(e.receitas[Vendas][QStringLiteral("EST1")], SaldoDevedorCentavos{-10000});
    EXPECT_EQ(e.receitas[Vendas][QStringLiteral("EST2")], SaldoDevedorCentavos{-5050});
    EXPECT_EQ(e.receitas[Servicos][QStringLiteral("EST2")], SaldoDevedorCentavos{-3000});
    // Types M and F become columns of the calculation. The type C establishment is reported only
    // by its code, even without entries.
    ASSERT_EQ(e.estabelecimentos.size(), 2);
    EXPECT_EQ(e.estabelecimentos[0].tipo, QStringLiteral("M"));
    EXPECT_EQ(e.estabelecimentos[0].limite, 180000000);
    EXPECT_EQ(e.estabelecimentos[1].uf, QStringLiteral("PR"));
    EXPECT_EQ(e.outrosEstabelecimentos, QStringList{QStringLiteral("EST9")});
    EXPECT_EQ(e.tabelas.size(), 4);
}

TEST_P(DadosCalculo, FolhaGuardadaSubstituiOsSaldosEAnexoV)
{
    LancaSS(db(), QDate(2023, 4, 10), Salarios, Caixa, 300);
    LancaSS(db(), QDate(2023, 5, 10), Salarios, Caixa, 400);
    EXPECT_FALSE(ExisteReceitaAnexoV(db(), EmpresaTeste, 3, 2024));
    LancaSS(db(), QDate(2024, 3, 31), Caixa, ServicosV, 10);
    EXPECT_TRUE(ExisteReceitaAnexoV(db(), EmpresaTeste, 3, 2024));
    EXPECT_TRUE(VerificaFolhaSalarios(db(), EmpresaTeste, 3, 2024));
    // The twelve months before March 2025 hold no payroll entry, unlike those before March 2024.
    EXPECT_FALSE(VerificaFolhaSalarios(db(), EmpresaTeste, 3, 2025));

    GravaSalario(db(), EmpresaTeste, QDate(2023, 5, 31), 100);
    // A second store for the same month replaces the first. The amount is in cents here, so May
    // reads 12345 and no longer the 400,00 of the entries.
    GravaSalario(db(), EmpresaTeste, QDate(2023, 5, 31), 12345);
    EXPECT_EQ(ValorSQL(db(), QStringLiteral("SELECT COUNT(*) FROM HistSalariosSS")).toInt(), 1);
    const QStringList meses = Meses(HistoricoSalarios(db(), EmpresaTeste, 3, 2024));
    ASSERT_EQ(meses.size(), 12);
    EXPECT_EQ(meses[0], QStringLiteral("3/2023=0"));
    EXPECT_EQ(meses[1], QStringLiteral("4/2023=30000"));
    EXPECT_EQ(meses[2], QStringLiteral("5/2023=12345"));
    EXPECT_EQ(meses[11], QStringLiteral("2/2024=0"));
    // A stored payroll of zero still counts as a payroll that was informed.
    GravaSalario(db(), EmpresaTeste, QDate(2025, 3, 31), 0);
    EXPECT_TRUE(VerificaFolhaSalarios(db(), EmpresaTeste, 3, 2025));
    // Without the stored row the month falls back to the balance of its entries.
    RemoveSalario(db(), EmpresaTeste, QDate(2023, 5, 31));
    EXPECT_EQ(Meses(HistoricoSalarios(db(), EmpresaTeste, 3, 2024))[2],
              QStringLiteral("5/2023=40000"));
}

// Two PCs store the payroll of the same month at the same moment: one row stays.
TEST_P(DadosCalculo, FolhaDoMesmoMesEmDoisPCsAoMesmoTempo)
{
    const QString descricao = StringConexao;
    // The latch holds both threads until both connections are open, so that their writes really
    // overlap.
    std::latch largada(2);
    QString erros[2];
    auto pc = [&](int lado) {
        const QString conexao = QStringLiteral("folha_%1").arg(lado);
        try {
            // Qt allows a connection to be used only in the thread that created it, so each thread
            // opens its own under its own name. The variable ends with the try block, before
            // FechaConexao is called.
            QSqlDatabase outra = AbreConexao(descricao, conexao);
            largada.arrive_and_wait();
            for (int m = 1; m <= 12; ++m)
                GravaSalario(outra, EmpresaTeste, QDate(2024, m, DiasDoMes(m, 2024)),
                             100 * (lado + 1));
        } catch (const std::exception& e) {
            // An exception leaving a thread would end the whole test program. Each thread writes
            // only its own slot, and the slots are read after both joins.
            erros[lado] = QString::fromUtf8(e.what());
        }
        FechaConexao(conexao);
    };
    std::thread a(pc, 0);
    std::thread b(pc, 1);
    a.join();
    b.join();
    EXPECT_TRUE(erros[0].isEmpty() && erros[1].isEmpty())
        << erros[0].toStdString() << erros[1].toStdString();
    // Twelve rows and not twenty-four. Which of the two amounts stays depends on timing and is not
    // checked.
    EXPECT_EQ(ValorSQL(db(), QStringLiteral("SELECT COUNT(*) FROM HistSalariosSS")).toInt(), 12);
}

INSTANTIATE_TEST_SUITE_P(Motores, DadosCalculo, ::testing::ValuesIn(MotoresDeTeste()), NomeDoMotor);
