#include "ImpostosTeste.h"
#include "core/interface/RegistroJanelas.h"
#include "entries/nucleo/Gravacao.h"
#include "taxes/JanelasImpostos.h"
#include "taxes/raziviv/frmCalcSS.h"
#include "tests/apoio/FormularioTeste.h"

#include <QComboBox>
#include <QPointer>
#include <QTabBar>
#include <QTreeWidget>
#include <cmath>

// The month's amount due as the user reads it: sales posted through the entry save, the window
// opened through the registry, the figure against the annex table shipped with the database
// (annex I; the sales bear IRPJ, CSLL, COFINS, PIS, INSS and ICMS; head office in Ceará,
// sublimit 1.800.000,00).

namespace {

using namespace ContasTeste;

class CalcSSFimAFim : public FormularioTeste, public ::testing::WithParamInterface<Motor> {
protected:
    CalcSSFimAFim() : FormularioTeste(GetParam()) {}
    void SetUp() override
    {
        RegistraJanelasImpostos();
        PlanoTeste(db());
    }
    QSqlDatabase db() const { return banco.db(); }

    void Empresa(const QDate& inicio)
    {
        ExecutaSQL(db(), QStringLiteral("DELETE FROM lancamentos"));
        ExecutaSQL(db(), QStringLiteral("DELETE FROM filiais"));
        EmpresaSimples(db(), inicio);
        Filial(db(), QStringLiteral("M"), QStringLiteral("0001"), QStringLiteral("EST1"));
    }

    void Venda(const QDate& data, double valor)
    {
        Gravacao g;
        DadosLancamento& l = g.lancamento;
        l.empresa = EmpresaTeste;
        l.regime = QStringLiteral("SS");
        l.debito = Caixa;
        l.credito = Vendas;
        l.lancamento = data;
        l.historico = QStringLiteral("VENDAS DO MES");
        l.valor = valor;
        l.codfilial = QStringLiteral("EST1");
        GravaLancamento(db(), g);
    }

    // The amount due ("Soma" of the only row) of a month, or the message the window showed.
    QString Devido(int mes, int ano)
    {
        auto* janela = qobject_cast<frmCalcSS*>(CriaJanela(QStringLiteral("frmCalcSS")));
        janela->setAttribute(Qt::WA_DeleteOnClose);
        janela->show();
        ProcessaEventos();
        const int i = janela->cboAno->findText(QString::number(ano));
        janela->cboAno->setCurrentIndex(i);
        Q_EMIT janela->cboAno->activated(i);
        janela->cboMes->setCurrentIndex(mes - 1);
        Q_EMIT janela->cboMes->activated(mes - 1);
        const qsizetype antes = mensagens.textos().size();
        janela->TabStrip1->setCurrentIndex(2);
        QString texto;
        if (mensagens.textos().size() > antes)
            texto = mensagens.textos().last();
        else if (janela->lvwVlrDevidos->topLevelItemCount() == 1)
            texto = janela->lvwVlrDevidos->topLevelItem(0)->text(1);
        else
            texto = QStringLiteral("%1 linhas").arg(janela->lvwVlrDevidos->topLevelItemCount());
        janela->close();
        ProcessaEventos();
        return texto;
    }
};

} // namespace

TEST_P(CalcSSFimAFim, CasosDoMesPelaJanela)
{
    // December 2024 of a company active since 2020: December 2023 sold 100.000,00, January to
    // November 2024 add up to antes (eleven months of about equal sales), December sells mes.
    struct Caso {
        const char* nome;
        double antes, mes;
        QString devido;
    };
    const QList<Caso> casos{
        // Twelve months 1.750.000,00: 6,81 % federal + 3,51 % ICMS on 150.000,00.
        {"dentro do sublimite (R = S)", 1650000, 150000, QStringLiteral("15.480,00")},
        // Twelve months 1.950.000,00: 7,47 % federal, ICMS back as 1,2 x 3,51 % (11,68 %).
        {"sublimite excedido antes do mês", 1850000, 150000, QStringLiteral("17.520,00")},
        // f = 100.000 / 150.000 above S at 7,41 % + 1,2 x 3,51 % (11,62 %), the rest at 11,23 %:
        // 11.620,00 + 5.615,00.
        {"sublimite ultrapassado no mês", 1750000, 150000, QStringLiteral("17.235,00")},
        // R 2.450.000,00: 0,071 of 700.000,00 at 11,23 %, 0,858 at 7,41 %, 0,071 at
        // 1,2 x 7,66 % (9,19 %): 5.581,31 + 44.504,46 + 4.567,43.
        {"sublimite e limite anual ultrapassados no mês", 1750000, 700000,
         QStringLiteral("54.653,20")},
        // R 2.880.000,00 reaches 1,2 x the annual limit: the month is not computed.
        {"acima do limite anual", 2000000, 880000,
         QStringLiteral("A receita bruta do ano até o mês (2.880.000,00) atingiu o limite anual "
                        "de 2.880.000,00; o cálculo não pode ser feito.")},
    };
    for (const Caso& c : casos) {
        Empresa(QDate(2020, 1, 1));
        Venda(QDate(2023, 12, 10), 100000);
        const double porMes = std::round(c.antes / 11 * 100) / 100;
        for (int m = 1; m <= 11; ++m)
            Venda(QDate(2024, m, 10), m < 11 ? porMes : c.antes - 10 * porMes);
        Venda(QDate(2024, 12, 10), c.mes);
        EXPECT_EQ(Devido(12, 2024), c.devido) << c.nome;
    }
}

TEST_P(CalcSSFimAFim, PrimeiroMesDeAtividade)
{
    // Started on 01/03/2024 with 10.000,00 of sales in March: no history, the month stands for
    // twelve (120.000,00, the first bracket: 2,75 % + 1,25 %).
    Empresa(QDate(2024, 3, 1));
    Venda(QDate(2024, 3, 20), 10000);
    EXPECT_EQ(Devido(3, 2024), QStringLiteral("400,00"));
}

INSTANTIATE_TEST_SUITE_P(Motores, CalcSSFimAFim, ::testing::ValuesIn(MotoresDeTeste()),
                         NomeDoMotor);
