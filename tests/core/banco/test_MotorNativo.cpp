#include "core/banco/ErroBanco.h"
#include "core/banco/ExecutaSQL.h"
#include "core/banco/InsercaoEmBloco.h"
#include "core/banco/LeituraDireta.h"
#include "core/banco/MotorNativo.h"
#include "core/banco/Transacao.h"
#include "tests/apoio/BancoTeste.h"

#include <QSqlQuery>
#include <QStringEncoder>
#include <gtest/gtest.h>

namespace {

class MotorNativo : public ::testing::TestWithParam<Motor> {
protected:
    void SetUp() override
    {
        banco = std::make_unique<BancoTeste>(GetParam());
        ExecutaSQL(db(), "CREATE TABLE teste_nativo (Codigo INTEGER PRIMARY KEY, Texto TEXT, "
                         "Valor DOUBLE PRECISION, Dia DATE, Marca BOOLEAN)");
    }
    QSqlDatabase db() const { return banco->db(); }
    static QStringList colunas() { return {"Codigo", "Texto", "Valor", "Dia", "Marca"}; }
    std::unique_ptr<BancoTeste> banco;
};

// Rows written by InsereLinhas read back through Qt's driver as ExecutaComando's would be, and
// through PercorreLeitura as QSqlQuery reads them; more rows than one statement of PostgreSQL
// takes.
TEST_P(MotorNativo, GravaELeValoresComoODriver)
{
    const QList<QVariantList> casos = {
        {1, QString(), 0.1, QDate(), true},                 // null text and date
        {2, QString(""), 1.005, QDate(2024, 2, 29), false}, // empty text, half cent
        {3, QString("ação 'x' \"y\" ?"), 123456789012.34, QDate(1900, 1, 1), QVariant()},
        {4, QString("€ 2"), -0.0, QDate(2100, 12, 31), true},
        {5, QString("a\tb\nc\\d\re \\N\n\\."), 2.5, QDate(2024, 1, 1), false}, // escapes
        // a character outside the BMP, and a lone surrogate (stored as U+FFFD)
        {6, QString::fromUtf8("\xF0\x9D\x84\x9E ß") + QChar(0xD834) + u'x', 1e-7, QDate(), true},
        // escapes in each place of a run of four plain characters, beside their neighbours
        // ('[', ']', space) and controls that are written as they are
        {7, QString::fromLatin1("wxyz\\abc\tdefgh\nij\x1f kl\x7f[]^_\rmnop\\\\"), 3.25, QDate(),
         false},
    };
    QList<QVariantList> linhas = casos;
    for (int i = int(casos.size()) + 1; i <= 2000; ++i)
        linhas << QVariantList{i, QString::number(i), i / 100.0, QDate(2024, 1, 1), i % 2 == 0};
    {
        Transacao t(db());
        InsereLinhas(db(), "teste_nativo", colunas(), linhas);
        t.confirma();
    }
    EXPECT_EQ(ValorSQL(db(), "SELECT COUNT(*) FROM teste_nativo").toInt(), 2000);
    QList<QVariantList> peloDriver;
    QSqlQuery q =
        ExecutaSQL(db(), "SELECT Codigo, Texto, Valor, Dia, Marca FROM teste_nativo WHERE "
                         "Codigo <= 7 ORDER BY Codigo");
    while (q.next())
        peloDriver << QVariantList{q.value(0), q.value(1), q.value(2), q.value(3), q.value(4)};
    q = QSqlQuery();
    ASSERT_EQ(peloDriver.size(), casos.size());
    int lidas = 0;
    PercorreLeitura(db(),
                    "SELECT Codigo, Texto, Valor, Dia, Marca FROM teste_nativo WHERE Codigo <= ? "
                    "ORDER BY Codigo",
                    {casos.size()}, [&](const LinhaLida& l) {
                        const QVariantList& c = casos[lidas];
                        const QVariantList& d = peloDriver[lidas++];
                        SCOPED_TRACE(c[0].toInt());
                        EXPECT_EQ(l.inteiro(0), d[0].toLongLong());
                        EXPECT_EQ(l.nula(1), c[1].toString().isNull());
                        EXPECT_EQ(d[1].isNull(), c[1].toString().isNull());
                        QStringEncoder utf8(QStringEncoder::Utf8);
                        EXPECT_EQ(l.texto(1), QString::fromUtf8(QByteArray(utf8(c[1].toString()))));
                        EXPECT_EQ(l.real(2), c[2].toDouble());
                        EXPECT_EQ(d[2].toDouble(), c[2].toDouble());
                        EXPECT_EQ(l.data(3), c[3].toDate());
                        EXPECT_EQ(d[3].toDate(), c[3].toDate());
                        EXPECT_EQ(l.nula(4), c[4].isNull());
                        EXPECT_EQ(l.inteiro(4), c[4].toBool() ? 1 : 0);
                        EXPECT_EQ(d[4].toBool(), c[4].toBool());
                    });
    EXPECT_EQ(lidas, casos.size());
}

// A column's value kept from row to row, then NULL, then back, the same bytes under another kind
// of value, across the rows of one write and into the next write through the same kept
// statement: every row reads back as given.
TEST_P(MotorNativo, ValoresRepetidosDeUmaLinhaParaAOutra)
{
    const QVariant nulo;
    const QDate dia(2024, 3, 10);
    const QList<QVariantList> primeira = {
        {1, QString("a"), 0.0, dia, true},   {2, QString("a"), 0.0, dia, true},
        {3, QString(), nulo, QDate(), nulo}, {4, QString(), 0.0, QDate(), false},
        {5, QString("a"), 5.0, dia, false},  {6, QString(""), 5.0, dia, nulo},
        {7, QString(""), -0.0, dia, true},
    };
    // The next write's first row holds the values the statement held last.
    const QList<QVariantList> segunda = {
        {8, QString(""), -0.0, dia, true},
        {9, QString("b"), 2.5, QDate(2024, 3, 11), false},
    };
    for (const QList<QVariantList>* linhas : {&primeira, &segunda}) {
        Transacao t(db());
        InsereLinhas(db(), "teste_nativo", colunas(), *linhas);
        t.confirma();
    }
    const QList<QVariantList> todas = primeira + segunda;
    int lidas = 0;
    PercorreLeitura(db(),
                    "SELECT Codigo, Texto, Valor, Dia, Marca FROM teste_nativo ORDER BY Codigo", {},
                    [&](const LinhaLida& l) {
                        const QVariantList& c = todas[lidas++];
                        SCOPED_TRACE(c[0].toInt());
                        EXPECT_EQ(l.inteiro(0), c[0].toInt());
                        EXPECT_EQ(l.nula(1), c[1].toString().isNull());
                        EXPECT_EQ(l.texto(1), c[1].toString());
                        EXPECT_EQ(l.nula(2), c[2].isNull());
                        EXPECT_EQ(l.real(2), c[2].toDouble());
                        EXPECT_EQ(l.data(3), c[3].toDate());
                        EXPECT_EQ(l.nula(4), c[4].isNull());
                        EXPECT_EQ(l.inteiro(4), c[4].toBool() ? 1 : 0);
                    });
    EXPECT_EQ(lidas, todas.size());
}

// Reals written from their whole ten-thousandths and those that take the full conversion (more
// decimals, 10^11 and beyond, tiny, a sum that is no decimal of four places) are
// stored as the same double.
TEST_P(MotorNativo, ReaisGravadosComoODouble)
{
    const QList<double> valores = {0.45,      0.5,     0.0005,           12.3456, 1e8,
                                   17.5,      1234.56, 99999999999.9999, 1e11,    123456789012.34,
                                   0.1 + 0.2, 1.00001, 1e-300,           7.6,     1.65 * 3,
                                   33.33};
    QList<QVariantList> linhas;
    for (int i = 0; i < valores.size(); ++i)
        linhas << QVariantList{i + 1, QString(), valores[i], QDate(), QVariant()};
    {
        Transacao t(db());
        InsereLinhas(db(), "teste_nativo", colunas(), linhas);
        t.confirma();
    }
    int lidas = 0;
    PercorreLeitura(db(), "SELECT Valor FROM teste_nativo ORDER BY Codigo", {},
                    [&](const LinhaLida& l) {
                        SCOPED_TRACE(lidas);
                        EXPECT_EQ(l.real(0), valores[lidas++]);
                    });
    EXPECT_EQ(lidas, valores.size());
}

// Each text is encoded apart: a lone surrogate at the end of one value is stored as U+FFFD and
// never joins the next value's first character into one.
TEST_P(MotorNativo, SurrogateSoltoNoFimNaoPassaParaOTextoSeguinte)
{
    const QString fim = QString("fim") + QChar(0xD834);
    const QString inicio = QChar(0xDD1E) + QString("início");
    {
        Transacao t(db());
        InsereLinhas(db(), "teste_nativo", {"Codigo", "Texto"}, {{1, fim}, {2, inicio}});
        t.confirma();
    }
    EXPECT_EQ(ValorSQL(db(), "SELECT Texto FROM teste_nativo WHERE Codigo = 1").toString(),
              QString("fim") + QChar(0xFFFD));
    EXPECT_EQ(ValorSQL(db(), "SELECT Texto FROM teste_nativo WHERE Codigo = 2").toString(),
              QChar(0xFFFD) + QString("início"));
}

// A refused row fails the caller's transaction as a refused statement does: nothing of it stays.
TEST_P(MotorNativo, RecusaFalhaATransacao)
{
    try {
        Transacao t(db());
        InsereLinhas(db(), "teste_nativo", {"Codigo"}, {{1}, {2}});
        InsereLinhas(db(), "teste_nativo", {"Codigo"}, {{3}, {1}});
        FAIL() << "the repeated key was accepted";
    } catch (const ErroBanco& e) {
        EXPECT_TRUE(e.descricao().contains("teste_nativo")) << qPrintable(e.descricao());
    }
    EXPECT_EQ(ValorSQL(db(), "SELECT COUNT(*) FROM teste_nativo").toInt(), 0);
    EXPECT_THROW(
        PercorreLeitura(db(), "SELECT Nada FROM teste_nativo", {}, [](const LinhaLida&) {}),
        ErroBanco);
}

// The codes read back come in the rows' order, also when a batch prepares its statement once
// and runs it again, and when its rows span statements of every size (1,003 rows: 64 a statement,
// then 8, then one), twice.
TEST_P(MotorNativo, CodigosDevolvidosNaOrdemDasLinhas)
{
    QList<int> muitos, outros;
    for (int i = 0; i < 1003; ++i) {
        muitos << 100 + (i * 7919) % 1009;
        outros << 2000 + (i * 7919) % 1009;
    }
    Transacao t(db());
    for (const QList<int>& codigos : {QList<int>{5, 3, 9}, QList<int>{4, 1, 8}, muitos, outros}) {
        QList<QVariantList> linhas;
        for (int c : codigos)
            linhas << QVariantList{c, QString::number(c * 10)};
        const QList<qint64> lidos =
            InsereLinhasDevolvendo(db(), "teste_nativo", {"Codigo", "Texto"}, linhas, "Codigo");
        EXPECT_EQ(lidos, QList<qint64>(codigos.begin(), codigos.end()));
    }
    t.confirma();
    EXPECT_EQ(ValorSQL(db(), "SELECT Texto FROM teste_nativo WHERE Codigo = 8").toString(), "80");
}

// Rows whose code the table numbers (an identity) read back the codes they were stored under,
// ascending in the rows' order, in batches of several rows and of one, and a later row takes the
// next code.
TEST_P(MotorNativo, CodigosNumeradosPelaTabelaNaOrdemDasLinhas)
{
    Transacao t(db());
    QList<qint64> todos;
    for (const int quantas : {70, 1, 3}) {
        QList<QVariantList> linhas;
        for (int i = 0; i < quantas; ++i)
            linhas << QVariantList{QString::number(todos.size() + i), double(i)};
        const QList<qint64> lidos =
            InsereLinhasDevolvendo(db(), "lancamentos", {"historico", "valor"}, linhas, "codigo");
        ASSERT_EQ(lidos.size(), quantas);
        todos << lidos;
    }
    t.confirma();
    for (qsizetype i = 1; i < todos.size(); ++i)
        EXPECT_EQ(todos[i], todos[i - 1] + 1) << i;
    for (qsizetype i = 0; i < todos.size(); i += 17)
        EXPECT_EQ(ValorSQL(db(), "SELECT historico FROM lancamentos WHERE codigo = ?", {todos[i]})
                      .toInt(),
                  i);
    const QList<qint64> depois = InsereLinhasDevolvendo(db(), "lancamentos", {"historico"},
                                                        {{QString("x")}, {QString("y")}}, "codigo");
    EXPECT_EQ(depois, (QList<qint64>{todos.last() + 1, todos.last() + 2}));
}

INSTANTIATE_TEST_SUITE_P(Motores, MotorNativo, ::testing::ValuesIn(MotoresDeTeste()),
                         [](const auto& info) { return NomeMotor(info.param).toStdString(); });

} // namespace

// PostgreSQL's numbered markers: every "?" outside quotes becomes $1, $2, ... in order; quoted
// text (either quote) and UTF-8 text pass unchanged.
TEST(NumeraMarcadores, NumeraForaDasAspas)
{
    const std::pair<QString, QByteArray> casos[] = {
        {QString(), QByteArray()},
        {QStringLiteral("SELECT 1"), "SELECT 1"},
        {QStringLiteral("?"), "$1"},
        {QStringLiteral("a = ? AND b IN (?,?) AND c = '?' AND \"d?\" = ?"),
         "a = $1 AND b IN ($2,$3) AND c = '?' AND \"d?\" = $4"},
        {QStringLiteral("nome = 'O''?' OR nome = ? -- ação"), "nome = 'O''?' OR nome = $1 -- ação"},
    };
    for (const auto& [sql, esperado] : casos)
        EXPECT_EQ(NumeraMarcadores(sql), esperado) << sql.toStdString();
    QString muitos = QStringLiteral("x IN (?");
    QByteArray numerados = "x IN ($1";
    for (int i = 2; i <= 1002; ++i) {
        muitos += QStringLiteral(",?");
        numerados += ",$" + QByteArray::number(i);
    }
    EXPECT_EQ(NumeraMarcadores(muitos + u')'), numerados + ')');
}
