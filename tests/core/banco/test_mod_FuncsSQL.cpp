/*
 * Exercises the layer that the program reads and writes its tables through, on each engine that
 * MotoresDeTeste gives. The CamadaBanco tests start from a fresh database with an empty
 * teste_registros, write through the record functions, which turn texts into typed values by a
 * type word, and read back through Recordset or ValorSQL. Refused values must throw ErroBanco and
 * leave the table as it was. The ValorPorTipo test checks the conversion alone, without a
 * database, and the last test opens the program's own connection from an ini file that points at
 * no server.
 */
#include "core/banco/ErroBanco.h"
#include "core/banco/ExecutaSQL.h"
#include "core/banco/InsercaoEmBloco.h"
#include "core/banco/mod_FuncsSQL.h"
#include "core/config/Ini.h"
#include "core/config/Pastas.h"
#include "core/programa/EstadoPrograma.h"
#include "tests/apoio/BancoTeste.h"

#include <QDate>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QThread>
#include <gtest/gtest.h>
#include <set>

namespace {

class CamadaBanco : public ::testing::TestWithParam<Motor> {
protected:
    void SetUp() override
    {
        banco = std::make_unique<BancoTeste>(GetParam());
        // The column names matter: valor is held to the range of an amount, while grupo takes the
        // plain range of an INTEGER. The code is text so that forms such as 0010 and X1 can be
        // stored.
        ExecutaSQL(db(), "CREATE TABLE teste_registros (codigo VARCHAR(10), nome VARCHAR(60), "
                         "grupo INTEGER, valor DOUBLE PRECISION, quantidade INTEGER, "
                         "data DATE, ativo BOOLEAN)");
    }
    QSqlDatabase db() const { return banco->db(); }
    // The group travels as text under the word long, so even the tests' own rows pass through the
    // conversion. Columns not listed stay NULL, which the range test relies on.
    void Insere(const QString& codigo, const QString& nome, int grupo)
    {
        InsereRegistro(db(), "teste_registros", {"codigo", "nome", "grupo"},
                       {codigo, nome, QString::number(grupo)}, {"string", "string", "long"});
    }
    std::unique_ptr<BancoTeste> banco;
};

TEST_P(CamadaBanco, RecordsetAndaNosDoisSentidosEContaRegistros)
{
    Insere("1", "ALFA", 1);
    Insere("2", "BETA", 1);
    Insere("10", "GAMA", 2);
    Recordset rs;
    // The three texts after the columns are condition, order and grouping; values for the question
    // marks come last. The set opens on its first row, here GAMA, followed by BETA and ALFA.
    AbreRecordset(db(), rs, "teste_registros", "*", "", "nome DESC", "");
    ASSERT_EQ(rs.recordCount(), 3);
    EXPECT_EQ(rs.text("NOME"), "GAMA");
    rs.moveLast();
    EXPECT_EQ(rs.text("nome"), "ALFA");
    rs.movePrevious();
    EXPECT_EQ(rs.text("Nome"), "BETA");
    // From BETA the first step reaches ALFA and the second passes the end, where reading a field
    // throws instead of giving an empty value.
    rs.moveNext();
    rs.moveNext();
    EXPECT_TRUE(rs.eof());
    EXPECT_THROW(rs.field("nome"), ErroBanco);
    // A set that is still open refuses to be opened again, even at its end, so each reuse below
    // needs close first.
    EXPECT_THROW(AbreRecordset(db(), rs, "teste_registros", "*", "", "", ""), ErroBanco);
    rs.close();

    AbreRecordset(db(), rs, "teste_registros", "grupo, COUNT(*) AS n", "grupo > ?", "grupo",
                  "grupo", {0});
    // ALFA and BETA share group 1 and GAMA is alone in group 2, so the first row counts 2.
    ASSERT_EQ(rs.recordCount(), 2);
    EXPECT_EQ(rs.field("n").toInt(), 2);
    rs.close();

    // Neither engine knows TOP, so the layer has to turn it into a limit that follows the ORDER
    // BY; the leading space must not hide the word.
    AbreRecordset(db(), rs, "teste_registros", " TOP 2 nome", "", "nome", "");
    EXPECT_EQ(rs.recordCount(), 2);
    rs.close();
    // Duplicates go before the limit counts: the groups in descending order are 2 and 1, and the
    // first is kept.
    AbreRecordset(db(), rs, "teste_registros", "DISTINCT TOP 1 grupo", "", "grupo DESC", "");
    ASSERT_EQ(rs.recordCount(), 1);
    EXPECT_EQ(rs.field("grupo").toInt(), 2);
}

TEST_P(CamadaBanco, CamposSeAchamPeloNomeSemOlharMaiusculas)
{
    Recordset rs;
    // The quoted aliases keep their capitals and accents on both engines, so the match without
    // regard to case is the work of Recordset alone.
    rs.open(db(), QString::fromUtf8(R"(SELECT 1 AS "Situação", 2 AS "a_b", 3 AS "x@", 4 AS nome)"));
    // The absent names are near misses. The sign @ is 0x40 and the backquote 0x60, so a comparison
    // that merely sets the bit 0x20 would take one for the other; only letters may be folded, and
    // an accent still counts.
    const struct {
        QString nome;
        int valor; // 0: no such field
    } casos[] = {{QString::fromUtf8("SITUAÇÃO"), 1},
                 {QString::fromUtf8("situação"), 1},
                 {"A_B", 2},
                 {"x@", 3},
                 {"NOME", 4},
                 {QString::fromUtf8("SITUACAO"), 0},
                 {QStringLiteral("a\u007fb"), 0}, // '_' and DEL differ by the case bit only
                 {"X`", 0},
                 {"nom", 0}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome.toStdString());
        EXPECT_EQ(rs.hasField(c.nome), c.valor != 0);
        if (c.valor != 0)
            EXPECT_EQ(rs.field(c.nome).toInt(), c.valor);
        else
            EXPECT_THROW(rs.field(c.nome), ErroBanco);
    }
}

TEST_P(CamadaBanco, CamposDeMuitasLinhasSeAchamEmQualquerOrdem)
{
    for (int i = 1; i <= 4; ++i)
        Insere(QString::number(i), QStringLiteral("NOME %1").arg(i), i * 10);
    // Read in the select's order, out of it and by another case; a repeated name answers by its
    // last field.
    Recordset rs;
    // The third and fourth fields have the same name but for case. In the first row they hold 10
    // and 11, and both spellings must give 11.
    rs.open(db(), "SELECT codigo, nome, grupo, grupo + 1 AS GRUPO FROM teste_registros "
                  "ORDER BY codigo");
    Recordset distintos;
    // The same rows without a repeated name: here grupo gives the plain 10, 20, 30 and 40.
    // Ordering by it keeps the two sets on the same row as they advance together.
    AbreRecordset(db(), distintos, "teste_registros", "codigo, nome, grupo", "", "grupo", "");
    for (int i = 1; !rs.eof(); rs.moveNext(), distintos.moveNext(), ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(rs.text("codigo"), QString::number(i));
        EXPECT_EQ(rs.text("nome"), QStringLiteral("NOME %1").arg(i));
        EXPECT_EQ(rs.field("grupo").toInt(), i * 10 + 1);
        EXPECT_EQ(rs.field("Grupo").toInt(), i * 10 + 1);
        // This set is read from its last field backwards and then forwards again, so a lookup that
        // expects the select's order has to fall back to a search and still find the right column.
        EXPECT_EQ(distintos.field("grupo").toInt(), i * 10);
        EXPECT_EQ(distintos.text("NOME"), QStringLiteral("NOME %1").arg(i));
        EXPECT_EQ(distintos.text("codigo"), QString::number(i));
        EXPECT_EQ(distintos.text("nome"), QStringLiteral("NOME %1").arg(i));
        // One letter more than a real field, asked right after that field was found: a match on
        // the beginning of the name would wrongly accept it.
        EXPECT_THROW(distintos.field("nomes"), ErroBanco);
    }
}

// An error the engine meets after it has sent rows (a value it cannot compute) fails the read
// whole: no rows are kept and the record set is not open.
TEST_P(CamadaBanco, RecordsetRecusadoDepoisDeLinhasNaoFicaComParteDelas)
{
    // From row 5001 on, abs gets -9223372036854775808, whose positive value does not fit in 64
    // bits, so both engines fail there. The n - n ties the expression to the row, so it is not a
    // constant that could fail before the first rows are out.
    const QString sql = QStringLiteral(
        "SELECT n, CASE WHEN n > 5000 THEN abs(n - n - 9223372036854775807 - 1) ELSE n END AS v "
        "FROM (WITH RECURSIVE g(n) AS (SELECT 1 UNION ALL SELECT n + 1 FROM g WHERE n < 6000) "
        "SELECT n FROM g) AS linhas");
    Recordset rs;
    EXPECT_THROW(rs.open(db(), sql), ErroBanco);
    // The failed open must leave the set closed and empty, without the 5000 good rows, or a caller
    // could take a part for the whole.
    EXPECT_FALSE(rs.isOpen());
    EXPECT_EQ(rs.recordCount(), 0);
    EXPECT_EQ(rs.fieldCount(), 0);
    // The connection reads on, and the same record set opens again.
    rs.open(db(), QString(sql).replace(QStringLiteral("n > 5000"), QStringLiteral("n > 6000")));
    // With the limit moved to 6000 no row reaches the failing branch, and all of them are kept.
    EXPECT_EQ(rs.recordCount(), 6000);
    rs.moveLast();
    EXPECT_EQ(rs.field("v").toInt(), 6000);
}

TEST_P(CamadaBanco, ValoresLigadosSaoLiteraisNuncaSQL)
{
    Insere("1", "D'ÁVILA 100%", 1);
    Insere("2", "OUTRO", 1);
    EXPECT_TRUE(ExisteRegistro(db(), "teste_registros", "nome = ?", {"D'ÁVILA 100%"}));
    // Pasted into the statement, this text would close the quote and make the condition true for
    // every row; as a bound value it is just a name that nobody has.
    EXPECT_FALSE(ExisteRegistro(db(), "teste_registros", "nome = ?", {"' OR '1'='1"}));
    Recordset rs;
    // The bound text is in lower case and the stored name in capitals, accent included. SQLite's
    // built-in UPPER by default folds only ASCII letters, so á matching Á depends on what the
    // layer adds.
    AbreRecordset(db(), rs, "teste_registros", "codigo", "UPPER(nome) LIKE UPPER(?)", "", "",
                  {"d'ávila%"});
    EXPECT_EQ(rs.recordCount(), 1);
}

TEST_P(CamadaBanco, ExisteRegistroSemCondicaoOlhaATabela)
{
    EXPECT_FALSE(ExisteRegistro(db(), "teste_registros", ""));
    Insere("1", "A", 1);
    EXPECT_TRUE(ExisteRegistro(db(), "teste_registros", ""));
}

TEST_P(CamadaBanco, ProximoCodigoContaTextosPeloNumero)
{
    EXPECT_EQ(ProximoCodigo(db(), "codigo", "teste_registros", ""), 1);
    Insere("1", "A", 1);
    Insere("2", "B", 1);
    Insere("0010", "C", 2);
    // Compared as texts the highest code is 2 and the answer would be 3; as numbers 0010 counts as
    // 10, so the next is 11.
    EXPECT_EQ(ProximoCodigo(db(), "codigo", "teste_registros", ""), 11);
    // The condition limits the count to group 1, whose codes are 1 and 2. A condition that no row
    // meets starts again at 1, as an empty table does.
    EXPECT_EQ(ProximoCodigo(db(), "codigo", "teste_registros", "grupo = ?", {1}), 3);
    EXPECT_EQ(ProximoCodigo(db(), "codigo", "teste_registros", "grupo = ?", {9}), 1);
    // A code that is no whole number holds no place among the numbers.
    Insere("X1", "D", 3);
    Insere("12.5", "E", 3);
    // Were 12.5 counted, the next code would be at least 13.
    EXPECT_EQ(ProximoCodigo(db(), "codigo", "teste_registros", ""), 11);
}

// One value to store and read back: the type word, the text as a caller hands it over, the column
// that takes it, and the value expected. The type held in esperado also chooses how the test
// compares.
struct CasoTipo {
    QString tipo;
    QString valor;
    QString coluna;
    QVariant esperado; // null: NULL stored
};

TEST_P(CamadaBanco, PalavrasDeTipoGravamComoOsChamadoresEsperam)
{
    // A date is NULL for the empty text and for the word Null, and loses its time of day. An empty
    // double becomes 0, and both -1 and 1 are true.
    const CasoTipo casos[] = {
        {"long", "1.234", "quantidade", 1234},
        {"double", "", "valor", 0.0},
        {"double", "1.234,56", "valor", 1234.56},
        {"double", "0,05", "valor", 0.05},
        {"date", "", "data", QVariant()},
        {"date", "Null", "data", QVariant()},
        {"date", "05/01/2024 13:45:00", "data", QDate(2024, 1, 5)},
        {"string", "D'ÁGUA", "nome", QString("D'ÁGUA")},
        {"string", "", "nome", QString("")},
        {"boolean", "-1", "ativo", true},
        {"boolean", "1", "ativo", true},
        {"boolean", "0", "ativo", false},
    };
    int n = 0;
    for (const CasoTipo& c : casos) {
        // A code of its own for each case lets the read below pick out just the row written in
        // this turn.
        const QString codigo = QString::number(++n);
        InsereRegistro(db(), "teste_registros", {"codigo", c.coluna}, {codigo, c.valor},
                       {"string", c.tipo});
        Recordset rs;
        AbreRecordset(db(), rs, "teste_registros", c.coluna, "codigo = ?", "", "", {codigo});
        const QVariant v = rs.field(c.coluna);
        SCOPED_TRACE((c.tipo + " '" + c.valor + "'").toStdString());
        if (c.esperado.isNull() || c.esperado.typeId() == QMetaType::QString) {
            EXPECT_EQ(rs.text(c.coluna), c.esperado.toString()); // NULL as the empty text
        }
        // Only the default QVariant means NULL. The case with an empty string holds a text that is
        // not null, so it goes on to the string branch, where the column must contain an empty
        // text and not NULL.
        if (c.esperado.isNull()) {
            EXPECT_TRUE(v.isNull());
        } else if (c.esperado.typeId() == QMetaType::QDate) {
            EXPECT_EQ(v.toDate(), c.esperado.toDate());
        } else if (c.esperado.typeId() == QMetaType::Double) {
            EXPECT_DOUBLE_EQ(v.toDouble(), c.esperado.toDouble());
        } else if (c.esperado.typeId() == QMetaType::Bool) {
            EXPECT_EQ(v.toBool(), c.esperado.toBool());
        } else if (c.esperado.typeId() == QMetaType::QString) {
            EXPECT_FALSE(v.isNull());
            EXPECT_EQ(v.toString(), c.esperado.toString());
        } else {
            EXPECT_EQ(v.toLongLong(), c.esperado.toLongLong());
        }
    }
}

// Each word's reading of the forms callers hand over: the plain regional forms and those only
// the locale or the ISO form reads. A null expected value means the text is refused.
TEST(ValorPorTipo, LeCadaFormaComoOsChamadoresEsperam)
{
    // The same sign reads differently by its place and type word: 1.234 as long is 1234, while 1.5
    // as double is one and a half. A long with decimals is rounded, 2,6 to 3. Years of two digits
    // are completed, 24 to 2024 and 85 to 1985, three digits stand as written, and a single one is
    // refused.
    const struct {
        const char* tipo;
        const char* valor;
        QVariant esperado;
    } casos[] = {
        {"long", "42", qint64(42)},
        {"long", " -7 ", qint64(-7)},
        {"long", "2,6", qint64(3)},
        {"long", "1.234", qint64(1234)},
        {"long", "", qint64(0)},
        {"long", "-", qint64(0)},
        {"long", "1,2,3", QVariant()},
        {"long", "abc", QVariant()},
        {"long", "1e19", QVariant()},
        {"double", "0,05", 0.05},
        {"double", "-1234,5", -1234.5},
        {"double", "007", 7.0},
        {"double", "1.234,56", 1234.56},
        {"double", "1.5", 1.5},
        {"double", "5.50", 5.5},
        {"double", "3e2", QVariant()},
        {"double", "1,234.56", QVariant()},
        {"double", ",5", 0.5},
        {"double", "12 3", QVariant()},
        {"double", "", 0.0},
        {"date", "5/1/24", QDate(2024, 1, 5)},
        {"date", "1/2/85", QDate(1985, 2, 1)},
        {"date", " 05/01/2024 13:45 ", QDate(2024, 1, 5)},
        {"date", "05/01/202", QDate(202, 1, 5)},
        {"date", "2024-01-05T10:00:00", QDate(2024, 1, 5)},
        {"date", "31/02/2024", QVariant()},
        {"date", "123/01/2024", QVariant()},
        {"date", "05/01/2", QVariant()},
        {"boolean", "-1", true},
        {"boolean", "0,0", false},
        {"boolean", "sim", QVariant()},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(std::string(c.tipo) + " '" + c.valor + "'");
        if (c.esperado.isNull()) {
            // A form that cannot be read must throw, so that a doubtful text is not stored as zero
            // or as NULL.
            EXPECT_THROW(ValorPorTipo(c.valor, c.tipo), ErroBanco);
            continue;
        }
        const QVariant v = ValorPorTipo(c.valor, c.tipo);
        // The type is compared on its own because QVariant equality converts between numbers: a
        // double 3.0 would pass for the qint64 3.
        EXPECT_EQ(v.typeId(), c.esperado.typeId());
        EXPECT_EQ(v, c.esperado);
    }
}

TEST_P(CamadaBanco, ValorInvalidoNaoGravaNada)
{
    // The code is valid in both calls and only the second field is refused. The empty table at the
    // end shows that the row is not stored without that field.
    EXPECT_THROW(InsereRegistro(db(), "teste_registros", {"codigo", "data"}, {"1", "31/02/2024"},
                                {"string", "date"}),
                 ErroBanco);
    EXPECT_THROW(InsereRegistro(db(), "teste_registros", {"codigo", "ativo"}, {"1", "sim"},
                                {"string", "boolean"}),
                 ErroBanco);
    EXPECT_FALSE(ExisteRegistro(db(), "teste_registros", ""));
}

// Every writer checks each number against its column's range before anything is written (a
// batch checks all its rows first), and
// refuses a numeric text that is no number: an amount column takes 0 to 9.999.999.999.999,99, a
// whole-number one an INTEGER's range; the limits themselves are stored.
TEST_P(CamadaBanco, CadaGravadorConfereAFaixaDeCadaNumero)
{
    // This single row, with valor still NULL, is what each refused case must leave behind; it is
    // also the row that the refused update aims at.
    Insere("1", "A", 1);
    const QString amount = " (aceito de 0,00 a 9.999.999.999.999,99).";
    const QString inteiro = " (aceito de -2.147.483.648 a 2.147.483.647).";
    // Each case is a write that must be refused, with the exact message the user gets. A text out
    // of range is shown back in the regional form, a typed value far too large is only called
    // larger than the field accepts.
    const struct {
        const char* caso;
        std::function<void()> grava;
        QString mensagem;
    } casos[] = {
        {"texto negativo",
         [&] {
             InsereRegistro(db(), "teste_registros", {"codigo", "valor"}, {"2", "-0,01"},
                            {"string", "double"});
         },
         "Valor inválido no campo Valor: -0,01" + amount},
        {"texto acima do inteiro",
         [&] {
             InsereRegistro(db(), "teste_registros", {"codigo", "grupo"}, {"2", "3000000000"},
                            {"string", "long"});
         },
         "Valor inválido no campo grupo: 3.000.000.000" + inteiro},
        {"tipado 1e300",
         [&] {
             // Without type words the values go in as typed variants, which skips the reading of
             // texts but not the check of the range.
             InsereRegistro(db(), "teste_registros", {"codigo", "valor"}, {"2", 1e300});
         },
         "Valor inválido no campo Valor: maior que o campo aceita" + amount},
        {"tipado inteiro acima",
         [&] {
             // Two to the 40th is 1,099,511,627,776, well above the INTEGER limit of
             // 2,147,483,647.
             InsereRegistro(db(), "teste_registros", {"codigo", "grupo"}, {"2", qint64(1) << 40});
         },
         "Valor inválido no campo grupo: maior que o campo aceita" + inteiro},
        {"alteração que não é número",
         [&] {
             AtualizaRegistro(db(), "teste_registros", "codigo = ?", {"valor"}, {"12,3x"},
                              {"double"}, {"1"});
         },
         "Valor inválido no campo Valor: \"12,3x\" não é um número."},
        {"linhas em bloco, a segunda negativa",
         [&] {
             // The first row is good and the second is not. The count below stays at 1, so the
             // good one was not written ahead of the check.
             InsereLinhas(db(), "teste_registros", {"codigo", "valor"}, {{"2", 1.5}, {"3", -1.5}});
         },
         "Valor inválido no campo Valor: -1,5" + amount},
        {"código alocado com valor infinito",
         [&] {
             // The largest double is about 1.8e308, so this text has no finite value. It is
             // refused on the path that also allocates the code, and no row with a code is left
             // over.
             InsereRegistroComCodigo(db(), "teste_registros", "codigo", "", {}, {"valor"},
                                     {"1e400"}, {"double"});
         },
         "Valor inválido no campo Valor: \"1e400\" não é um número."},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        try {
            c.grava();
            ADD_FAILURE() << "gravado";
        } catch (const ErroBanco& e) {
            EXPECT_EQ(e.descricao(), c.mensagem);
        }
        // Checked after every case, so a write that slips through is reported under the case that
        // made it.
        EXPECT_EQ(ValorSQL(db(), "SELECT COUNT(*) FROM teste_registros").toInt(), 1);
        EXPECT_TRUE(ValorSQL(db(), "SELECT valor FROM teste_registros").isNull());
    }
    // The limits belong to the range: the highest amount and the lowest integer are stored here,
    // the highest integer by the update that follows.
    InsereRegistro(db(), "teste_registros", {"codigo", "valor", "grupo"},
                   {"2", "9.999.999.999.999,99", "-2147483648"}, {"string", "double", "long"});
    AtualizaRegistro(db(), "teste_registros", "codigo = ?", {"grupo"}, {"2147483647"}, {"long"},
                     {"1"});
    EXPECT_EQ(ValorSQL(db(), "SELECT grupo FROM teste_registros WHERE codigo = '1'").toLongLong(),
              2147483647);
    EXPECT_EQ(ValorSQL(db(), "SELECT grupo FROM teste_registros WHERE codigo = '2'").toLongLong(),
              -2147483648LL);
    EXPECT_EQ(ValorSQL(db(), "SELECT valor FROM teste_registros WHERE codigo = '2'").toDouble(),
              9'999'999'999'999.99);
}

// A save's list of fields, kept from row to row, writes into two tables whose same column has
// ranges of their own: each row is checked against its own table's, in whichever order the rows
// come, and the update's statement follows its condition.
TEST_P(CamadaBanco, MesmaListaDeCamposEmDuasTabelasTomaAFaixaDeCada)
{
    // A table with the same three columns as selic but without its limits: month 13, year 1800 and
    // a rate of 150,5 are all accepted here.
    ExecutaSQL(db(), "CREATE TABLE teste_taxas (mes INTEGER, ano INTEGER, taxa DOUBLE PRECISION)");
    // The same list objects serve both tables on purpose: anything the layer keeps for a list of
    // fields has to be kept for each table apart.
    const QStringList campos{"mes", "ano", "taxa"};
    const QStringList tipos{"long", "long", "double"};
    // The second turn repeats the alternation when both tables have already been written to, so it
    // also meets whatever was kept from the first.
    for (int rodada = 0; rodada < 2; ++rodada) {
        const QString ano = QString::number(2098 + rodada);
        InsereRegistro(db(), "teste_taxas", campos, {"13", "1800", "150,5"}, tipos);
        try {
            InsereRegistro(db(), "selic", campos, {"1", ano, "150,5"}, tipos);
            ADD_FAILURE() << "gravado";
        } catch (const ErroBanco& e) {
            EXPECT_EQ(e.descricao(), "Valor inválido no campo Taxa da tabela SELIC: 150,5 "
                                     "(aceito de 0,0000 a 100,0000).");
        }
        InsereRegistro(db(), "selic", campos, {"1", ano, "1,0625"}, tipos);
        InsereRegistro(db(), "teste_taxas", campos, QVariantList{13, 1800, 150.5});
        // Month 13 is refused by selic although the same list with the same month was accepted by
        // the other table just before.
        EXPECT_THROW(InsereRegistro(db(), "selic", campos, QVariantList{13, 2098, 1.0}), ErroBanco);
    }
    // The two updates set the same field of the same table, but their conditions take one value
    // and then two. A statement remembered by its fields alone would be run with the wrong
    // condition.
    AtualizaRegistro(db(), "selic", "ano = ?", {"taxa"}, {"2"}, {"double"}, {2098});
    AtualizaRegistro(db(), "selic", "ano = ? AND mes = ?", {"taxa"}, {"3"}, {"double"}, {2099, 1});
    EXPECT_THROW(AtualizaRegistro(db(), "selic", "ano = ?", {"taxa"}, {"101"}, {"double"}, {2098}),
                 ErroBanco);
    // The year 2098 holds 2 and 2099 holds 3. The refused 101 changed nothing, and the small whole
    // numbers make the exact comparison of doubles sound.
    EXPECT_EQ(ValorSQL(db(), "SELECT SUM(taxa) FROM selic WHERE ano > 2097").toDouble(), 5.0);
    // Two rows in each of the two turns, one from texts and one from typed values.
    EXPECT_EQ(ValorSQL(db(), "SELECT COUNT(*) FROM teste_taxas").toInt(), 4);
}

TEST_P(CamadaBanco, AtualizaEExcluiExigemCondicao)
{
    Insere("1", "A", 1);
    Insere("2", "B", 2);
    // An empty condition would reach every row, so the update and the delete refuse it, unlike
    // ExisteRegistro, which takes it to mean any row.
    EXPECT_THROW(AtualizaRegistro(db(), "teste_registros", "", {"nome"}, {"X"}, {"string"}),
                 ErroBanco);
    EXPECT_THROW(ExcluiRegistros(db(), "teste_registros", ""), ErroBanco);
    EXPECT_FALSE(ExisteRegistro(db(), "teste_registros", "nome = ?", {"X"}));

    // The values of the condition come after the type words, apart from those of the fields; each
    // text is converted by the word in the same position.
    AtualizaRegistro(db(), "teste_registros", "codigo = ?", {"nome", "valor", "data"},
                     {"NOVO", "10,50", "28/02/2024"}, {"string", "double", "date"}, {"2"});
    Recordset rs;
    AbreRecordset(db(), rs, "teste_registros", "nome, valor, data", "codigo = ?", "", "", {"2"});
    EXPECT_EQ(rs.text("nome"), "NOVO");
    EXPECT_DOUBLE_EQ(rs.field("valor").toDouble(), 10.5);
    EXPECT_EQ(rs.field("data").toDate(), QDate(2024, 2, 28));

    // Only row 1 is in group 1, so row 2 must survive the delete.
    ExcluiRegistros(db(), "teste_registros", "grupo = ?", {1});
    EXPECT_FALSE(ExisteRegistro(db(), "teste_registros", "codigo = ?", {"1"}));
    EXPECT_TRUE(ExisteRegistro(db(), "teste_registros", "codigo = ?", {"2"}));
}

TEST_P(CamadaBanco, FuncoesDaSQLDoSistemaNosDoisMotores)
{
    InsereRegistro(db(), "teste_registros", {"codigo", "nome", "data", "valor"},
                   {"0012", "ação são", "29/02/2024", "2,5"},
                   {"string", "string", "date", "double"});
    Recordset rs;
    // CLng, Mid and UCase are built into neither engine, so the same text works on both only
    // because the layer provides for them. The accented search in capitals must find the row in
    // lower case.
    AbreRecordset(
        db(), rs, "teste_registros",
        "CLng(codigo) AS c, CLng(valor) AS r, Year(data) AS a, Month(data) AS m, "
        "Day(data) AS d, Mid(nome, 2, 3) AS md, Left(nome, 2) AS e, Right(nome, 3) AS dt, "
        "UCase(nome) AS u, Len(nome) AS l",
        "UPPER(nome) = UPPER(?)", "", "", {"AÇÃO SÃO"});
    ASSERT_EQ(rs.recordCount(), 1);
    // The leading zeros of 0012 are dropped by the conversion to a number.
    EXPECT_EQ(rs.field("c").toLongLong(), 12);
    EXPECT_EQ(rs.field("r").toLongLong(), 2); // halves go to the even number
    EXPECT_EQ(rs.field("a").toInt(), 2024);
    EXPECT_EQ(rs.field("m").toInt(), 2);
    EXPECT_EQ(rs.field("d").toInt(), 29);
    // Positions count from 1 and in characters: three from the second of ação são are ç, ã and o.
    EXPECT_EQ(rs.text("md"), "ção");
    EXPECT_EQ(rs.text("e"), "aç");
    EXPECT_EQ(rs.text("dt"), "são");
    EXPECT_EQ(rs.text("u"), "AÇÃO SÃO");
    // Characters are counted, not bytes; in UTF-8 the same text takes 11.
    EXPECT_EQ(rs.field("l").toInt(), 8);
}

TEST_P(CamadaBanco, DatasComparamComDatasLigadas)
{
    // The text of each date also serves as its code, which tells the rows apart without further
    // data.
    for (const char* d : {"31/12/2023", "01/01/2024", "15/06/2024"})
        InsereRegistro(db(), "teste_registros", {"codigo", "data"}, {d, d}, {"string", "date"});
    Recordset rs;
    AbreRecordset(db(), rs, "teste_registros", "codigo", "data >= ? AND data <= ?", "data", "",
                  {QDate(2024, 1, 1), QDate(2024, 12, 31)});
    // The lower limit is included: 01/01/2024 counts, and 31/12/2023 is the one left out.
    EXPECT_EQ(rs.recordCount(), 2);
}

// Two PCs inserting into a table whose codes count over the whole table never get one code twice.
TEST_P(CamadaBanco, CodigosAlocadosEmDuasConexoesNuncaSeRepetem)
{
    // The primary key turns a code given twice into a refused insert instead of a silent
    // duplicate.
    ExecutaSQL(db(), "CREATE TABLE teste_codigos (codigo INTEGER PRIMARY KEY, origem VARCHAR(10))");
    // Copied before the threads start, so that neither of them reads the global while it works.
    const QString descricao = StringConexao;
    auto trabalho = [descricao](const QString& nome) {
        return QThread::create([descricao, nome] {
            {
                // A Qt connection may be used only in the thread that opened it, so each thread
                // opens its own under its own name. The inner braces destroy this handle before
                // FechaConexao takes the connection away.
                QSqlDatabase c = AbreConexao(descricao, nome);
                for (int i = 0; i < 40; ++i)
                    InsereRegistroComCodigo(c, "teste_codigos", "codigo", "", {}, {"origem"},
                                            {nome}, {"string"});
            }
            FechaConexao(nome);
        });
    };
    std::unique_ptr<QThread> a(trabalho("pc_a")), b(trabalho("pc_b"));
    a->start();
    b->start();
    // Both threads must have ended before the count, and before their QThread objects are deleted.
    a->wait();
    b->wait();
    Recordset rs;
    AbreRecordset(db(), rs, "teste_codigos", "codigo", "", "codigo", "");
    ASSERT_EQ(rs.recordCount(), 80);
    std::set<qint64> codigos;
    for (; !rs.eof(); rs.moveNext())
        codigos.insert(rs.field("codigo").toLongLong());
    // Counting from 1, 80 different codes whose highest is 80 leave no gap: no number was taken
    // and then lost.
    EXPECT_EQ(codigos.size(), 80u);
    EXPECT_EQ(*codigos.rbegin(), 80);
}

TEST_P(CamadaBanco, ProximoCodigoTabelaUsaConexaoPropria)
{
    ExecutaSQL(db(), "CREATE TABLE teste_tabela (Codigo INTEGER)");
    // The call takes no connection, so it has to reach the test's database by itself; the 42 below
    // shows that it sees the row written through db().
    EXPECT_EQ(ProximoCodigoTabela("teste_tabela"), 1);
    ExecutaSQL(db(), "INSERT INTO teste_tabela (Codigo) VALUES (?)", {41});
    EXPECT_EQ(ProximoCodigoTabela("teste_tabela"), 42);
}

// Each test appears once for each engine, with the engine's name at the end of its own.
INSTANTIATE_TEST_SUITE_P(Motores, CamadaBanco, ::testing::ValuesIn(MotoresDeTeste()),
                         [](const auto& i) { return NomeMotor(i.param).toStdString(); });

TEST(AbreBancoDados, ServidorForaDoArDaMensagemClaraSemSenha)
{
    QTemporaryDir pasta;
    // The program looks for its ini file in the folder this variable names, so the test does not
    // touch a real installation's settings.
    qputenv("QUILLON_DIR", pasta.path().toUtf8());
    const QString ini = pasta.filePath("ConfigRede.ini");
    GravaIni("CONFIG", "Mode", "LAN", ini);
    GravaIni("CONFIG", "Server", "127.0.0.1", ini);
    // Nothing normally listens on port 1, so the connection is refused.
    GravaIni("CONFIG", "Port", "1", ini);
    GravaIni("CONFIG", "Database", "contabil", ini);
    try {
        AbreBancoDados();
        FAIL() << "connection should fail";
    } catch (const ErroBanco& e) {
        // The message must name the database and the server with its port, so that the user can
        // tell which setting to look at.
        EXPECT_TRUE(e.descricao().contains("contabil"));
        EXPECT_TRUE(e.descricao().contains("127.0.0.1:1"));
    }
    // The failed start must not leave the global connection looking usable.
    EXPECT_FALSE(ConexaoBanco.isOpen());
    // Later tests of the same process would otherwise look for their settings in a folder that is
    // deleted when this test ends.
    qunsetenv("QUILLON_DIR");
}

} // namespace
