#include "ApoioDemonstracoes.h"
#include "SomasDemonstrativo.h"
#include "statements/modelos/Demonstrativo.h"

#include <QSqlQuery>

using namespace contas;
using namespace Qt::StringLiterals;

namespace {

class LinhasDoPlano : public DemonstracoesTeste {};

struct Variante {
    TipoPlano tipo;
    int ano;
    const char *flagSS, *flagLP;
};

// Every result account of the shipped charts gets an amount of its own in a year of its chart
// variant (revenues credited, the others debited), in both books where the chart shows it.
// Each program's income statement of the year and up to a date then nets exactly what was
// posted, and its lines add to its totals: an account counted on two lines, or on none, shows.
TEST_P(LinhasDoPlano, CadaContaDeResultadoEmUmaSoLinha)
{
    const Variante variantes[] = {{TipoPlano::Comum, 2021, "SS", "LP"},
                                  {TipoPlano::Servicos, 2022, "SSSERV", "LPSERV"},
                                  {TipoPlano::SemFins, 2023, "SSSF", "LPSF"}};
    for (const Variante& v : variantes) {
        SCOPED_TRACE(v.ano);
        QSqlQuery contas =
            sql(QStringLiteral("SELECT codigo, N1, %1, %2 FROM planoLPSS WHERE "
                               "codempresa = 0 AND N1 IN (3, 4, 5, 7) AND N5 <> 0 "
                               "AND (%1 = TRUE OR %2 = TRUE) ORDER BY codigo")
                    .arg(QString::fromLatin1(v.flagSS), QString::fromLatin1(v.flagLP))
                    .toUtf8()
                    .constData());
        struct Conta {
            int codigo;
            bool receita, ss, lp;
        };
        QVector<Conta> lista;
        while (contas.next())
            lista.append({contas.value(0).toInt(), contas.value(1).toInt() == 3,
                          contas.value(2).toBool(), contas.value(3).toBool()});
        contas.finish();
        ASSERT_GT(lista.size(), 100);
        qint64 esperadoSS = 0, esperadoLP = 0; // by the balance rule
        for (const Conta& c : lista) {
            const qint64 centavos = 100 + c.codigo;
            sql("INSERT INTO lancamentos (codempresa, lancamento, codcdebito, codccredito, valor, "
                "historico, SS, LP, encerramento) VALUES (?, ?, ?, ?, ?, 'HIST', ?, ?, FALSE)",
                {Empresa, QDate(v.ano, 3, 10), c.receita ? Caixa : c.codigo,
                 c.receita ? c.codigo : Caixa, double(centavos) / 100.0, c.ss, c.lp});
            const qint64 saldo = c.receita ? -centavos : centavos;
            esperadoSS += c.ss ? saldo : 0;
            esperadoLP += c.lp ? saldo : 0;
        }
        for (const Programa programa : {Programa::Tervano, Programa::Brevant, Programa::Orlumo}) {
            SCOPED_TRACE(NomePrograma(programa).toStdString());
            const ProgramaDemonstracoes& registro = DemonstracoesDoPrograma(programa);
            const PedidoDemonstrativo pedido{Empresa, &registro, v.tipo, 0};
            const qint64 esperado = programa == Programa::Tervano ? esperadoSS : esperadoLP;
            const Demonstrativo ano = MontaDemonstrativoResultado(db(), pedido, v.ano, 12);
            EXPECT_EQ(ano.resultado, esperado);
            ConfereSomasDemonstrativo(ano.linhas);
            const Demonstrativo data =
                MontaDemonstrativoResultadoPeriodo(db(), pedido, QDate(v.ano, 6, 30));
            EXPECT_EQ(data.resultado, esperado);
            ConfereSomasDemonstrativo(data.linhas);
        }
    }
}

INSTANCIA_MOTORES(LinhasDoPlano);

} // namespace
