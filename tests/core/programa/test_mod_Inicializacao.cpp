/*
 * Checks the general helpers of the programs with tables of inputs and results: SQL date literals,
 * check digits, amounts, month names, line breaking, report fonts, closing of windows and the
 * search for later entries. Several helpers take their text by reference and may rewrite it, so
 * those tests pass a copy and compare what is left in it. The entry tests run on a database for
 * each engine and depend on the global CodEmpresaAtual, which their fixture sets before the rows
 * are read.
 */
#include "core/banco/ErroBanco.h"
#include "core/banco/ExecutaSQL.h"
#include "core/impressao/FontesRelatorio.h"
#include "core/programa/EstadoPrograma.h"
#include "core/programa/mod_Inicializacao.h"
#include "tests/apoio/BancoTeste.h"

#include <QApplication>
#include <QDialog>
#include <QFontInfo>
#include <QPointer>
#include <QWidget>
#include <gtest/gtest.h>

namespace {

TEST(DatasSQL, LiteraisISOEntreAspas)
{
    EXPECT_EQ(FormataDataSQL(QDate(2023, 3, 1)), QStringLiteral("'2023-03-01'"));
    EXPECT_EQ(FormataDataSQL(QDate(2024, 12, 31)), QStringLiteral("'2024-12-31'"));
    EXPECT_EQ(FormataDataHoraSQL(QDateTime(QDate(2024, 1, 5), QTime(23, 59, 59))),
              QStringLiteral("'2024-01-05 23:59:59'"));
    EXPECT_EQ(FormataDataHoraSQL(QDate(2024, 1, 5).startOfDay()),
              QStringLiteral("'2024-01-05 00:00:00'"));
    // QDateTime turns an invalid time into midnight when the date is valid.
    EXPECT_EQ(FormataDataHoraSQL(QDateTime(QDate(2024, 1, 5), QTime())),
              QStringLiteral("'2024-01-05 00:00:00'"));
}

TEST(ValidaCNPJ, DigitosVerificadores)
{
    // The mask is removed from the caller's text even when the check digits are wrong, while a
    // text of the wrong shape stays as typed. For 112223330001 the weights 5 4 3 2 9 8 7 6 5 4 3 2
    // sum to 102, remainder 3 by 11, digit 8; the second sum is 120, remainder 10, digit 1. All
    // zeros pass, since a remainder below 2 gives 0.
    const struct {
        QString entrada;
        bool valido;
        QString depois;
    } casos[] = {
        {"11.222.333/0001-81", true, "11222333000181"},
        {"11222333000181", true, "11222333000181"},
        {"12.345.678/0001-95", true, "12345678000195"},
        {"00000000000000", true, "00000000000000"},
        {"11.222.333/0001-82", false, "11222333000182"},
        {"11.222.333/0001-18", false, "11222333000118"},
        {"1122233300018", false, "1122233300018"},
        {"112223330001810", false, "112223330001810"},
        {"1122233300018a", false, "1122233300018a"},
        {"a1222333000181", false, "a1222333000181"},
        {"11 222333000181", false, "11 222333000181"},
        {"", false, ""},
    };
    for (const auto& caso : casos) {
        QString texto = caso.entrada;
        EXPECT_EQ(ValidaCNPJ(texto), caso.valido) << caso.entrada.toStdString();
        EXPECT_EQ(texto, caso.depois);
    }
}

TEST(ValidaCPF, DigitosVerificadores)
{
    // For 529982247 the weights 10 down to 2 sum to 295, remainder 9 by 11, digit 2; then 11 down
    // to 2 give 347, remainder 6, digit 5. Repeated ones satisfy the same sums and are accepted.
    // 529/982/247 has eleven characters, so length alone is not enough.
    const struct {
        QString entrada;
        bool valido;
        QString depois;
    } casos[] = {
        {"529.982.247-25", true, "52998224725"},  {"52998224725", true, "52998224725"},
        {"111.111.111-11", true, "11111111111"},  {"123.456.789-09", true, "12345678909"},
        {"529.982.247-24", false, "52998224724"}, {"529.982.247-52", false, "52998224752"},
        {"52998224725 ", false, "52998224725 "},  {"5299822472", false, "5299822472"},
        {"529/982/247", false, "529/982/247"},    {"1234567890a", false, "1234567890a"},
    };
    for (const auto& caso : casos) {
        QString texto = caso.entrada;
        EXPECT_EQ(ValidaCPF(texto), caso.valido) << caso.entrada.toStdString();
        EXPECT_EQ(texto, caso.depois);
    }
}

// Whatever formed the text, the amount is what it reads as; a text that is no amount is refused
// naming the field the user typed it into.
TEST(ConverteValor, LeComoOTextoSeLeERecusaOQueNaoEValor)
{
    // With a comma present the dots group thousands, so 1.234,5 is 1234.5; without one, the dot of
    // 1500.50 is the decimal mark. An empty text and a lone minus sign count as zero.
    const struct {
        QString entrada;
        double valor;
    } casos[] = {
        {"", 0},
        {"0,05", 0.05},
        {"1500", 1500},
        {"1.234,5", 1234.5},
        {"12,50%", 12.5},
        {" 1.234,56 ", 1234.56},
        {"-1.234,56", -1234.56},
        {"1500.50", 1500.5},
        {"1.234.567.890.123,45", 1234567890123.45},
        {"-", 0},
    };
    for (const auto& caso : casos)
        EXPECT_DOUBLE_EQ(ConverteValor(caso.entrada, QStringLiteral("Valor")), caso.valor)
            << caso.entrada.toStdString();
    // 1e3 is refused although common number parsers read it as 1000, and the last text is refused
    // for its size, with 18 digits before the decimal mark.
    for (const char* recusado : {"abc12", "12abc", "1e3", "999999999999999999"}) {
        SCOPED_TRACE(recusado);
        EXPECT_THROW(ConverteValor(QString::fromLatin1(recusado), QStringLiteral("Valor")),
                     ErroBanco);
    }
    // The text of the error matters here, so it is caught by hand. The amount is one cent above
    // the limit, and the message must show the field's label, Capital social, followed by the
    // complement passed as third argument.
    try {
        ConverteValor(QStringLiteral("10.000.000.000.000,00"), QStringLiteral("capital"),
                      QStringLiteral(" da empresa"));
        ADD_FAILURE() << "lido";
    } catch (const ErroBanco& e) {
        EXPECT_EQ(e.descricao(),
                  QStringLiteral("Valor inválido no campo Capital social da empresa: "
                                 "maior que o campo aceita (aceito de 0,00 a "
                                 "9.999.999.999.999,99)."));
    }
}

TEST(NumeroMes, NomesPorExtenso)
{
    // Case is ignored but the cedilla is not, and 0 means that the text is no full month name.
    EXPECT_EQ(NumeroMes(QStringLiteral("março")), 3);
    EXPECT_EQ(NumeroMes(QStringLiteral("MARCO")), 0);
    EXPECT_EQ(NumeroMes(QStringLiteral("janeiro")), 1);
    EXPECT_EQ(NumeroMes(QStringLiteral("Dezembro")), 12);
    EXPECT_EQ(NumeroMes(QStringLiteral("dez")), 0);
    EXPECT_EQ(NumeroMes(QString()), 0);
}

// With a font name that is not a report font, each character counts 2.3 mm.
TEST(QuebraTextoLinhas, SemFonteContaCaracteres)
{
    const QString semFonte = QStringLiteral("Fonte Inexistente");
    const struct {
        QString entrada;
        int largura;
        QString resultado;
        // The caller's text after the call: a line break in it has become a space, while the
        // breaks added for the width appear only in the result. "abc def" fits in 16 because its
        // 16.1 mm are rounded to 16; with " g" it takes 20.7, rounded to 21, and no longer fits in
        // 20.
        QString depois;
    } casos[] = {
        {"a", 1, "a", "a"},
        {"", 10, "", ""},
        {"abc def", 100, "abc def", "abc def"},
        {"abc\r\ndef", 100, "abc def", "abc def"},
        {"abc def g", 20, "abc def\r\ng", "abc def g"},
        {"abc def ghi jkl", 16, "abc def\r\nghi jkl", "abc def ghi jkl"},
        // A word wider than the width stands alone on its line.
        {"a muitolongapalavra b", 10, "a\r\nmuitolongapalavra\r\nb", "a muitolongapalavra b"},
        {"muitolongapalavra", 10, "muitolongapalavra", "muitolongapalavra"},
        // 5 characters: 11.5 mm, taken to 12; 15 characters: 34.5 mm, taken to 34.
        {"ab cd", 11, "ab\r\ncd", "ab cd"},
        {"abcdefg abcdefg", 34, "abcdefg abcdefg", "abcdefg abcdefg"},
        {"abc ", 100, "abc ", "abc "},
    };
    for (const auto& caso : casos) {
        QString texto = caso.entrada;
        EXPECT_EQ(QuebraTextoLinhas(texto, caso.largura, semFonte, 10), caso.resultado)
            << caso.entrada.toStdString();
        EXPECT_EQ(texto, caso.depois);
    }
}

TEST(QuebraTextoLinhas, ComFonteCadaLinhaCabeEAProximaPalavraNao)
{
    const QString termo = QStringLiteral(
        "Contém este livro 150 folhas numeradas tipograficamente, do número 1 ao 150, e "
        "servirá para o lançamento das operações próprias do estabelecimento do contribuinte "
        "abaixo identificado.");
    const std::optional<QFont> arial = FonteRelatorio(QStringLiteral("Arial"), 12);
    ASSERT_TRUE(arial);
    QString texto = termo;
    const QStringList linhas =
        QuebraTextoLinhas(texto, 90, QStringLiteral("Arial"), 12).split(QStringLiteral("\r\n"));
    ASSERT_GT(linhas.size(), 2);
    // Joining with single spaces must restore the text, so each break took the place of one space
    // and no word was lost.
    EXPECT_EQ(linhas.join(u' '), termo);
    for (qsizetype i = 0; i < linhas.size(); ++i) {
        EXPECT_LE(LarguraTextoMm(linhas[i], *arial), 90.0) << linhas[i].toStdString();
        if (i + 1 < linhas.size()) {
            // A line must be filled as far as it goes: adding the first word of the next one has
            // to exceed the 90 mm.
            const QString comProxima = linhas[i] + u' ' + linhas[i + 1].section(u' ', 0, 0);
            EXPECT_GT(LarguraTextoMm(comProxima, *arial), 90.0) << comProxima.toStdString();
        }
    }
}

TEST(FontesRelatorio, NomesDosRelatoriosUsamFacesRegistradas)
{
    const struct {
        const char* nome;
        const char* familia;
    } casos[] = {{"Arial", "Liberation Sans"},
                 {"tahoma", "Tahoma"},
                 {"Courier New", "Liberation Mono"},
                 {"Times New Roman", "Liberation Serif"}};
    for (const auto& caso : casos) {
        const std::optional<QFont> fonte = FonteRelatorio(QString::fromUtf8(caso.nome), 10);
        ASSERT_TRUE(fonte) << caso.nome;
        // QFontInfo tells the face really in use; the QFont itself would only repeat the family
        // asked for.
        EXPECT_EQ(QFontInfo(*fonte).family(), QString::fromUtf8(caso.familia)) << caso.nome;
    }
    EXPECT_FALSE(FonteRelatorio(QStringLiteral("Verdana"), 10));
}

TEST(FontesRelatorio, LarguraEmMilimetrosNaResolucaoDaImpressora)
{
    // Monospaced at 10 points: 0.6 em a character, 10 pt = 3.5278 mm.
    const std::optional<QFont> courier = FonteRelatorio(QStringLiteral("Courier New"), 10);
    ASSERT_TRUE(courier);
    // Ten characters make 21.17 mm.
    EXPECT_NEAR(LarguraTextoMm(QStringLiteral("abcdefghij"), *courier), 10 * 0.6 * 3.5278, 0.05);
    const std::optional<QFont> arial = FonteRelatorio(QStringLiteral("Arial"), 20);
    ASSERT_TRUE(arial);
    // "M" is 1706/2048 em wide.
    EXPECT_NEAR(LarguraTextoMm(QStringLiteral("M"), *arial), 1706.0 / 2048 * 7.0556, 0.05);
}

TEST(DescarregaFormularios, FechaEApagaTodasAsJanelas)
{
    auto* principal = new QWidget;
    principal->show();
    // The dialog is a child of the first window, so deleting the parent deletes it too; the
    // closing must cope with both being in the list of windows.
    auto* dialogo = new QDialog(principal);
    dialogo->show();
    auto* oculta = new QWidget;
    QPointer<QWidget> p1(principal), p2(dialogo), p3(oculta);
    DescarregaFormularios();
    EXPECT_FALSE(p1->isVisible());
    // No event loop runs in the test, so the deferred deletions have to be delivered by hand
    // before the pointers can turn null.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(p1.isNull());
    EXPECT_TRUE(p2.isNull());
    EXPECT_TRUE(p3.isNull());
}

class LancamentosApos : public ::testing::TestWithParam<Motor> {
protected:
    void SetUp() override
    {
        banco = std::make_unique<BancoTeste>(GetParam());
        // ExistemLancamentosApos takes no company argument and reads this global instead.
        CodEmpresaAtual = 30;
        const struct {
            int empresa;
            QDate data;
        } linhas[] = {{30, QDate(2024, 3, 10)},
                      {30, QDate(2025, 12, 31)},
                      {31, QDate(2024, 6, 1)},
                      {31, QDate(2024, 9, 1)}};
        for (const auto& l : linhas)
            ExecutaSQL(
                banco->db(),
                QStringLiteral("INSERT INTO lancamentos (codempresa, lancamento) VALUES (?, ?)"),
                {l.empresa, l.data});
    }
    std::unique_ptr<BancoTeste> banco;
};

TEST_P(LancamentosApos, ContaOsDaEmpresaAtualDepoisDoInicio)
{
    // The first case searches from 10 March to 31 December 2024 and finds the entry of 10 March.
    // Starting a day later, the rest of 2024 holds only entries of company 31, so the answer is no
    // until semLimite lifts the end and the entry of 31 December 2025 counts.
    const struct {
        QDate inicio, fim;
        bool semLimite;
        bool existem;
    } casos[] = {
        {QDate(2024, 3, 9), QDate(2024, 1, 1), false, true},
        // From the day after the start; other companies' entries do not count.
        {QDate(2024, 3, 10), QDate(2024, 12, 31), false, false},
        {QDate(2024, 3, 10), QDate(2024, 12, 31), true, true},
        // Only the end date's year matters, its 31 December included.
        {QDate(2024, 3, 10), QDate(2025, 1, 1), false, true},
        {QDate(2025, 12, 30), QDate(2025, 1, 1), false, true},
        // A start on 31 December never has entries after it.
        {QDate(2023, 12, 31), QDate(2025, 6, 30), true, false},
        {QDate(2024, 12, 31), QDate(2025, 6, 30), false, false},
    };
    for (const auto& c : casos)
        EXPECT_EQ(ExistemLancamentosApos(c.inicio, c.fim, c.semLimite), c.existem)
            << c.inicio.toString(Qt::ISODate).toStdString() << " "
            << c.fim.toString(Qt::ISODate).toStdString() << " " << c.semLimite;
    // The same start now finds the June and September entries of the other company.
    CodEmpresaAtual = 31;
    EXPECT_TRUE(ExistemLancamentosApos(QDate(2024, 3, 10), QDate(2024, 1, 1), false));
}

TEST_P(LancamentosApos, LiteraisDeDataLidosPeloMotor)
{
    // The literals go into the SQL text itself, so each engine has to parse them and compare them
    // with dates stored through bound parameters. There is no company filter: the second count
    // takes 1 June and 1 September, leaving out 10 March by the strict comparison and 2025 by the
    // upper limit.
    const QString sql = QStringLiteral("SELECT count(*) FROM lancamentos WHERE lancamento = %1");
    EXPECT_EQ(ValorSQL(banco->db(), sql.arg(FormataDataSQL(QDate(2024, 3, 10)))).toInt(), 1);
    EXPECT_EQ(
        ValorSQL(banco->db(),
                 QStringLiteral("SELECT count(*) FROM lancamentos WHERE lancamento > %1 "
                                "AND lancamento <= %2")
                     .arg(FormataDataSQL(QDate(2024, 3, 10)),
                          FormataDataHoraSQL(QDateTime(QDate(2024, 9, 1), QTime(23, 59, 59)))))
            .toInt(),
        2);
}

INSTANTIATE_TEST_SUITE_P(Motores, LancamentosApos, ::testing::ValuesIn(MotoresDeTeste()),
                         [](const auto& info) { return NomeMotor(info.param).toStdString(); });

} // namespace
