/*
 * Runs ReparaDatasLancamentos on a test database for each engine and reads back what it did to the
 * dates. Each test inserts rows with SQL, calls the repair, then compares the stored dates with
 * the expected ones. The repair takes the date in lancamento as the source and moves it into the
 * entry's two dates, its notes and their items. It reports companies in use on another PC through
 * emUso, so the tests that expect changes also require that list to be empty.
 */
#include "core/banco/ExecutaSQL.h"
#include "core/empresa/ControleEmpresaRede.h"
#include "launcher/ReparoDatas.h"
#include "tests/apoio/BancoTeste.h"

#include <QDate>
#include <QSqlQuery>
#include <gtest/gtest.h>

namespace {

using namespace launcher;

class ReparoDatas : public ::testing::TestWithParam<Motor> {};

// One entry before and after the repair. The last two fields are the dates expected afterwards,
// and nome only labels failure messages.
struct Caso {
    const char* nome;
    QVariant entrada;
    QVariant saida;
    const char* cfop;
    const char* historico;
    bool ss;
    bool lp;
    QVariant entradaEsperada;
    QVariant saidaEsperada;
};

// A null that still carries the date type, so it is bound as a missing date and not as an untyped
// value.
QVariant Nulo()
{
    return QVariant(QMetaType::fromType<QDate>());
}

// Keeps the first ten characters, so a date and a date with time compare alike:
// "2024-03-15T00:00:00" gives 2024-03-15. Null gives an invalid QDate, and two of those are equal,
// which lets expected nulls be compared too.
QDate Dia(const QVariant& v)
{
    return v.isNull() ? QDate() : QDate::fromString(v.toString().left(10), Qt::ISODate);
}

TEST_P(ReparoDatas, DatasPelaDataDoLancamentoEPeloCFOP)
{
    BancoTeste banco(GetParam());
    const QDate lancamento(2024, 3, 15);
    const QDate antiga(2020, 1, 1);
    // A date already present is replaced by the entry's date and a missing one beside it stays
    // missing. With both missing, the CFOP's first digit and the SS or LP flag choose: 1102 fills
    // dateSaida under SS but dateEntrada under LP, and 5102 or 6102 does the reverse.
    const Caso casos[] = {
        {"entrada presente", antiga, antiga, "1102", "X", true, false, lancamento, antiga},
        {"só saída", Nulo(), antiga, "5102", "X", true, false, Nulo(), lancamento},
        {"SS entrada de mercadoria", Nulo(), Nulo(), "1102", "X", true, false, Nulo(), lancamento},
        {"SS saída de mercadoria", Nulo(), Nulo(), "5102", "X", true, false, lancamento, Nulo()},
        {"LP entrada de mercadoria", Nulo(), Nulo(), "1102", "X", false, true, lancamento, Nulo()},
        {"LP saída de mercadoria", Nulo(), Nulo(), "6102", "X", false, true, Nulo(), lancamento},
        {"saldo inicial", Nulo(), Nulo(), "0000", "SALDO DA CONTA: 1.1", true, false, Nulo(),
         Nulo()},
        {"sem nota", Nulo(), Nulo(), "0000", "PAGAMENTO", false, true, lancamento, lancamento},
        {"CFOP 4", Nulo(), Nulo(), "4000", "X", true, true, Nulo(), Nulo()},
        {"sem CFOP", Nulo(), Nulo(), "", "X", true, false, Nulo(), Nulo()},
    };
    // The insertion order matters: the rows are read back by codigo and matched to the cases by
    // position.
    for (const Caso& c : casos)
        ExecutaSQL(banco.db(),
                   QStringLiteral("INSERT INTO lancamentos (codempresa, lancamento, dateEntrada, "
                                  "dateSaida, cfop, historico, SS, LP) VALUES (?, ?, ?, ?, ?, ?, "
                                  "?, ?)"),
                   {30, lancamento, c.entrada, c.saida, QString::fromLatin1(c.cfop),
                    QString::fromUtf8(c.historico), c.ss, c.lp});

    // The second round starts from the dates the first one wrote and must leave them unchanged, so
    // repeating the repair does no harm.
    for (int rodada = 1; rodada <= 2; ++rodada) {
        EXPECT_TRUE(ReparaDatasLancamentos(banco.db(), NomeComputador()).emUso.isEmpty());
        QSqlQuery q = ExecutaSQL(banco.db(), QStringLiteral("SELECT dateEntrada, dateSaida FROM "
                                                            "lancamentos ORDER BY codigo"));
        for (const Caso& c : casos) {
            ASSERT_TRUE(q.next());
            EXPECT_EQ(Dia(q.value(0)), Dia(c.entradaEsperada)) << c.nome << ", rodada " << rodada;
            EXPECT_EQ(Dia(q.value(1)), Dia(c.saidaEsperada)) << c.nome << ", rodada " << rodada;
        }
    }
}

// A note with tax items takes its entry's date, and so do its items; a note without items and
// a note whose entry is gone keep theirs.
TEST_P(ReparoDatas, NotasComItensTomamADataDoLancamento)
{
    BancoTeste banco(GetParam());
    const QDate lancamento(2024, 3, 15);
    const QDate antiga(2020, 1, 1);
    QSqlQuery q = ExecutaSQL(banco.db(),
                             QStringLiteral("INSERT INTO lancamentos (codempresa, lancamento, "
                                            "cfop, SS) VALUES (30, ?, '5102', TRUE) RETURNING "
                                            "codigo"),
                             {lancamento});
    ASSERT_TRUE(q.next());
    const qint64 codigo = q.value(0).toLongLong();
    // Ends the RETURNING statement once its row is read, before other statements use the
    // connection.
    q.finish();
    // Notes 1 (with items), 2 (without items) of the entry; note 3 of an entry that is gone.
    const std::pair<int, qint64> notas[] = {{1, codigo}, {2, codigo}, {3, codigo + 1000}};
    // Both dates start as the old one, so a changed date can only come from the repair.
    for (const auto& [doc, entrada] : notas)
        ExecutaSQL(banco.db(),
                   QStringLiteral("INSERT INTO CLFNotasFiscais (CdDoc, CodEmpresa, CodNotaSS_LP, "
                                  "DtEmissao, DtEntrada) VALUES (?, 30, ?, ?, ?)"),
                   {doc, entrada, antiga, antiga});
    // Note 3 gets an item as well, so only its missing entry can explain why its dates stay.
    for (const int doc : {1, 3})
        ExecutaSQL(banco.db(),
                   QStringLiteral("INSERT INTO CLFNFItensTrib (CdDoc, CodEmpresa, DtLancamento) "
                                  "VALUES (?, 30, ?)"),
                   {doc, antiga});

    ASSERT_TRUE(ReparaDatasLancamentos(banco.db(), NomeComputador()).emUso.isEmpty());
    QSqlQuery lidas = ExecutaSQL(
        banco.db(),
        QStringLiteral("SELECT DtEmissao, DtEntrada FROM CLFNotasFiscais ORDER BY CdDoc"));
    for (const QDate& esperada : {lancamento, antiga, antiga}) {
        ASSERT_TRUE(lidas.next());
        EXPECT_EQ(Dia(lidas.value(0)), esperada);
        EXPECT_EQ(Dia(lidas.value(1)), esperada);
    }
    QSqlQuery itens = ExecutaSQL(
        banco.db(), QStringLiteral("SELECT DtLancamento FROM CLFNFItensTrib ORDER BY CdDoc"));
    // Note 2 has no item, so the two rows are those of notes 1 and 3.
    for (const QDate& esperada : {lancamento, antiga}) {
        ASSERT_TRUE(itens.next());
        EXPECT_EQ(Dia(itens.value(0)), esperada);
    }
}

// While another PC holds company 30, the repair names that PC and changes nothing.
TEST_P(ReparoDatas, RecusadoComEmpresaEmOutroPC)
{
    BancoTeste banco(GetParam());
    ExecutaSQL(banco.db(),
               QStringLiteral("INSERT INTO lancamentos (codempresa, lancamento, "
                              "cfop, SS) VALUES (30, ?, '1102', TRUE)"),
               {QDate(2024, 3, 15)});
    ASSERT_EQ(OcupaEmpresaRede(banco.db(), 30, QStringLiteral("OUTROPC"), QStringLiteral("SS")),
              OcupacaoEmpresa::Tomada);
    const QList<EmpresaEmOutroPC> emUso =
        ReparaDatasLancamentos(banco.db(), NomeComputador()).emUso;
    // Released before the checks, so a failed ASSERT cannot leave the company occupied.
    LiberaEmpresaRede(banco.db(), 30, QStringLiteral("OUTROPC"));
    ASSERT_EQ(emUso.size(), 1);
    EXPECT_EQ(emUso.first().nomePC, QStringLiteral("OUTROPC"));
    // Without the refusal this SS entry with CFOP 1102 would have received 15/03/2024 here.
    EXPECT_TRUE(ValorSQL(banco.db(), QStringLiteral("SELECT dateSaida FROM lancamentos")).isNull());
}

INSTANTIATE_TEST_SUITE_P(Motores, ReparoDatas, ::testing::ValuesIn(MotoresDeTeste()),
                         [](const auto& info) { return NomeMotor(info.param).toStdString(); });

} // namespace
