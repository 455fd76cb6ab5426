#include "ApoioAnoPresumido.h"
#include "books/caixa/LivroCaixa.h"
#include "books/diario/nucleo/LancamentosDiario.h"
#include "books/razao/RazaoConta.h"
#include "core/interface/Mensagens.h"
#include "core/programa/EstadoPrograma.h"
#include "core/programa/Programa.h"
#include "declarations/sped/ecf/GeraEcf.h"
#include "statements/JanelasDemonstracoes.h"
#include "statements/encerramento/Encerramentos.h"
#include "statements/fluxo/FluxoCaixa.h"
#include "statements/janelas/frmACPV.h"
#include "statements/janelas/frmECR.h"
#include "statements/modelos/Balancete.h"
#include "statements/modelos/BalancoPatrimonial.h"
#include "statements/modelos/Demonstrativo.h"
#include "statements/mutacoes/MutacoesPatrimonio.h"
#include "tests/statements/ApoioJanelas.h"

#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <map>
#include <string>

using namespace Qt::StringLiterals;

namespace {

// A year of a program's books with more entries than a block of the streamed reads, on the
// presumed-profit fixtures' chart (Tervano's books on the same chart marked SS), posted through
// the entry save on a fresh SQLite database and on a fresh PostgreSQL one, and closed through the
// closing's two windows. Four entries a day from 2 January: sales, purchases, rent, office
// material and bank charges in turn, amounts with cents; every 50th entry posted twice, the same
// day, accounts, amount and history, so that only the entry's code tells the two apart. Two
// capital contributions, financial income in the fourth quarter and the inventory of 31
// December.
class ContabilidadeNosDoisMotores : public AnoPresumidoTeste {
protected:
    Motor motorDoBanco() const override { return motor_; }

    void SetUp() override
    {
        AnoPresumidoTeste::SetUp();
        RegistraJanelasDemonstracoes();
        contasDoAno();
    }

    // The year's entries; the year's profit in cents by the sums of its entries.
    qint64 lancaAno()
    {
        struct Tipo {
            int debito, credito;
            qint64 base, passo;
            int ciclo;
        };
        const Tipo tipos[] = {{Caixa, Vendas, 15000, 101, 37},
                              {Compras, Caixa, 8000, 77, 29},
                              {Aluguel, Caixa, 1234, 0, 1},
                              {Material, Caixa, 555, 10, 11},
                              {Tarifas, Caixa, 99, 0, 1}};
        qint64 receitas = 0, compras = 0, despesas = 0;
        for (int k = 0; k < Lancamentos; ++k) {
            const Tipo& t = tipos[k % 5];
            const qint64 centavos = t.base + t.passo * (k % t.ciclo);
            const QDate dia = QDate(2025, 1, 2).addDays(k / 4);
            for (int vez = 0; vez < (k % 50 == 0 ? 2 : 1); ++vez) {
                gravaLP(dia, t.debito, t.credito, double(centavos) / 100, QString::number(1000 + k),
                        regime_);
                (t.credito == Vendas   ? receitas
                 : t.debito == Compras ? compras
                                       : despesas) += centavos;
            }
        }
        gravaLP({2025, 4, 1}, Caixa, Capital, 5000.00, {}, regime_);
        gravaLP({2025, 9, 1}, Caixa, Capital, 2500.00, {}, regime_);
        for (const int mes : {10, 11, 12}) {
            gravaLP({2025, mes, 28}, Caixa, Rendimentos, 12.34, {}, regime_);
            receitas += 1234;
        }
        sql("INSERT INTO inventario (codempresa, ano, unico, quantidade, valor) VALUES "
            "(?, 2025, TRUE, 1, ?)",
            {Empresa, double(Inventario) / 100});
        return receitas - (compras - Inventario) - despesas;
    }

    // The closing of 2025 through its two windows, as the user confirms them.
    void encerraAno()
    {
        QPointer<frmACPV> acpv = ::abre<frmACPV>(u"frmACPV"_s);
        ASSERT_TRUE(acpv);
        acpv->opt1Sim->setChecked(true);
        acpv->cmdRegistrar_Click();
        QTest::qWait(20);
        QPointer<frmECR> ecr = qobject_cast<frmECR*>(JanelaAberta(u"frmECR"_s));
        ASSERT_TRUE(ecr) << mensagens.textos().join(u'/').toStdString();
        ecr->cmdConcordo->click();
        QTest::qWait(20);
        ASSERT_TRUE(ExercicioEncerrado(db(), Empresa, 2025));
    }

    // Every book, statement and file of the year as its window's model or generator gives it,
    // by name.
    std::map<std::string, std::string> livros() const
    {
        std::map<std::string, std::string> saida;
        const auto linha = [](const QStringList& celulas) {
            return (celulas.join(u'|') + u'\n').toStdString();
        };
        const QDate inicio(2025, 1, 1), fim(2025, 12, 31);
        for (const LinhaLivro& l :
             LeLancamentosDiario(db(), {Empresa, regime_, true, true}, inicio, fim))
            saida["Diário"] += linha(l.celulas);
        for (const ContaRazao& c : ContasDoRazao(db(), Empresa, regime_, FiltroContasAtual(),
                                                 inicio, fim, MovimentoRazao::NoPeriodo)) {
            saida["Razão"] += linha({c.texto});
            for (const LinhaLivro& l :
                 LinhasRazao(db(), Empresa, regime_, c, inicio, fim, HistoricoEncerramento::Marca))
                saida["Razão"] += linha(l.celulas);
        }
        const LivroCaixa caixa =
            CalculaLivroCaixa(db(), Empresa, regime_, inicio, fim, regime_ == u"SS"_s);
        for (const LinhaLivro& l : caixa.linhas)
            saida["Caixa"] += linha(l.celulas);
        saida["Caixa"] +=
            linha({QString::number(caixa.totalEntradas), QString::number(caixa.totalSaidas),
                   QString::number(caixa.saldoFinal)});
        const ProgramaDemonstracoes& programa = DemonstracoesAtuais();
        for (const QDate& data : {QDate(2025, 6, 30), fim}) {
            const Balancete b = MontaBalancete(db(), Empresa, programa, TipoPlano::Comum, data);
            std::string& texto = saida[(u"Balancete "_s + data.toString(u"MM"_s)).toStdString()];
            for (const LinhaBalancete& l : b.linhas)
                texto += linha(QStringList{l.conta, l.descricao} + l.celulas());
            texto += linha({QString::number(b.debito), QString::number(b.credito),
                            QString::number(b.debitoAnterior), QString::number(b.creditoAnterior)});
        }
        const BalancoPatrimonial balanco =
            MontaBalanco(db(), Empresa, programa, TipoPlano::Comum, fim, {2024, 12, 31});
        for (const QVector<LinhaBalanco>* lado : {&balanco.ativo, &balanco.passivo})
            for (const LinhaBalanco& l : *lado)
                saida["Balanço"] +=
                    linha({l.conta, l.valor, l.valorAnterior, QString::number(int(l.estilo))});
        const PedidoDemonstrativo demonstrativo{Empresa, &programa, TipoPlano::Comum, Inventario};
        for (const auto& [nome, d] :
             {std::pair{"Resultado", MontaDemonstrativoResultado(db(), demonstrativo, 2025, 12)},
              {"Resultado de junho",
               MontaDemonstrativoResultadoPeriodo(db(), demonstrativo, {2025, 6, 30})}}) {
            for (const LinhaDemonstrativo& l : d.linhas)
                saida[nome] += linha({l.legenda, l.valor ? QString::number(*l.valor) : QString()});
            saida[nome] += linha({QString::number(d.resultado)});
        }
        const DMPL dmpl = MontaDMPL(db(), demonstrativo, 2025);
        for (const QVector<LinhaDMPL>* bloco : {&dmpl.passado, &dmpl.atual})
            for (const LinhaDMPL& l : *bloco) {
                QStringList celulas{l.texto};
                for (int c = 1; c <= 6; ++c)
                    celulas << l.celula(c);
                saida["DMPL"] += linha(celulas);
            }
        const DFC dfc = MontaDFC(db(), demonstrativo, 2025);
        for (const LinhaDFC& l : dfc.linhas)
            saida["DFC"] += linha({l.texto, l.celula()});
        // The digital files of the presumed-profit programs.
        if (regime_ != u"LP"_s)
            return saida;
        const EscritorArquivo ecd = GeraEcd(db(), pedido(inicio, fim));
        EXPECT_FALSE(ecd.temFalhas()) << TextoFalhasArquivo(ecd.falhas()).toStdString();
        EXPECT_EQ(ConfereArquivo(ecd.leiaute(), ecd.conteudo()), QStringList());
        saida["ECD"] = ecd.conteudo().toStdString();
        saida["ECF"] = ecfPelaJanela().toStdString();
        return saida;
    }

    static constexpr int Lancamentos = 1100;
    static constexpr qint64 Inventario = 800000;
    Motor motor_ = Motor::SQLite;
    QString regime_ = QStringLiteral("LP");
};

// The same year posted on each engine gives the same journal, ledger, trial balances,
// statements and files, text for text and byte for byte, SQLite handing the rows of every read
// without an order of its own in reverse; in each program that keeps them.
TEST_F(ContabilidadeNosDoisMotores, CadaLivroDemonstracaoEArquivoIgualNosDoisMotores)
{
    if (qEnvironmentVariableIsEmpty("QUILLON_TEST_PG"))
        GTEST_SKIP() << "QUILLON_TEST_PG não definido";
    for (const Programa programa : {Programa::Orlumo, Programa::Brevant, Programa::Tervano}) {
        SCOPED_TRACE(NomePrograma(programa).toStdString());
        std::map<std::string, std::string> porMotor[2];
        qint64 lucro = 0;
        for (const Motor m : {Motor::SQLite, Motor::PostgreSQL}) {
            SCOPED_TRACE(NomeMotor(m).toStdString());
            if (m != motor_) {
                motor_ = m;
                TearDown();
                SetUp();
            }
            DefineProgramaAtual(programa);
            // Tervano keeps the books and the chart marked SS.
            regime_ = programa == Programa::Tervano ? u"SS"_s : u"LP"_s;
            if (programa == Programa::Tervano)
                sql("UPDATE planoLPSS SET SS = TRUE WHERE LP = TRUE");
            if (m == Motor::SQLite)
                sql("PRAGMA reverse_unordered_selects = ON");
            lucro = lancaAno();
            ASSERT_NO_FATAL_FAILURE(encerraAno());
            porMotor[m == Motor::PostgreSQL] = livros();
        }
        EXPECT_EQ(porMotor[0].size(), programa == Programa::Tervano ? 10u : 12u);
        for (const auto& [nome, texto] : porMotor[0]) {
            SCOPED_TRACE(nome);
            EXPECT_FALSE(texto.empty());
            EXPECT_EQ(texto, porMotor[1][nome]);
        }
        // The journal holds every entry of the year and the closing's, the ledger each twice
        // (its debit's account and its credit's), the cash book each but the closing's; the
        // statement's result is the entries' profit.
        const auto linhas = [&](const char* nome) {
            return std::count(porMotor[1][nome].begin(), porMotor[1][nome].end(), '\n');
        };
        EXPECT_GT(linhas("Diário"), Lancamentos);
        EXPECT_GT(linhas("Razão"), 2 * Lancamentos);
        EXPECT_GT(linhas("Caixa"), Lancamentos);
        EXPECT_TRUE(porMotor[1]["Resultado"].ends_with(u"\n%1\n"_s.arg(-lucro).toStdString()))
            << lucro;
    }
}

} // namespace
