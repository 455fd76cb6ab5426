/*
 * Checks how the SELIC rate file is read and how its rates replace the selic table. The first
 * tests give text straight to LeTaxasSelic and TaxaDoArquivo. The RefreshSelic tests then go from
 * a local HTTP server through the global TextoBaixado to the database, with EnderecoSite choosing
 * which reply is served. The failure tests take a snapshot of the table, and mostly of the kept
 * file too, and expect both unchanged: a refresh takes effect whole or not at all.
 */
#include "core/atualizacao/AtualizacaoSelic.h"
#include "core/banco/ErroBanco.h"
#include "core/banco/ExecutaSQL.h"
#include "core/config/ConfiguracoesServicos.h"
#include "core/programa/EstadoPrograma.h"
#include "core/programa/Programa.h"
#include "tests/apoio/ArquivosTeste.h"
#include "tests/apoio/BancoTeste.h"
#include "tests/apoio/ServidorTeste.h"
#include "tests/core/ServidorPastaHTTP.h"

#include <QDir>
#include <QFile>
#include <QSqlQuery>
#include <gtest/gtest.h>
#include <memory>
#include <stdexcept>

namespace {

// ---- Reading the rate file ------------------------------------------------------------------

QString Ini(const char* linhas)
{
    // Puts the section header in front, so a case lists just its keys. The cases about another
    // section or a missing header build their text without it.
    return QStringLiteral("[SELIC]\r\n") + QString::fromUtf8(linhas);
}

// Flattens the list into one string, so a single comparison covers the months, their order and
// their rates. A rate of 0 prints as "0", which makes a month filled in by default visible in the
// result.
QString Descreve(const QList<TaxaSelic>& taxas)
{
    QStringList partes;
    for (const TaxaSelic& t : taxas)
        partes << QStringLiteral("%1/%2=%3").arg(t.mes).arg(t.ano).arg(t.taxa);
    return partes.join(u' ');
}

TEST(LeTaxasSelic, MesesDoInicioAoFim)
{
    struct Caso {
        const char* nome;
        QString texto;
        const char* esperado;
    };
    // The range comes from datai and dataf, not from the keys present: with datai=12/2009 and no
    // 12/09 line, the list still starts with 12/2009=0. Keys carry a two-digit year, so 12/99 is
    // the rate of 12/2099.
    const Caso casos[] = {
        {"três meses de 2009",
         Ini("datai=01/2009\r\ndataf=03/2009\r\n01/09=1.05\r\n02/09=0.86\r\n03/09=0.97"),
         "1/2009=1.05 2/2009=0.86 3/2009=0.97"},
        {"vírgula e ponto dão o mesmo número; vazio ou sem chave é 0",
         Ini("datai=12/2009\r\ndataf=03/2010\r\n01/10=0,66\r\n02/10=\r\n03/10= 0.66 "),
         "12/2009=0 1/2010=0.66 2/2010=0 3/2010=0.66"},
        {"novembro a fevereiro atravessa o ano",
         Ini("datai=11/2015\r\ndataf=02/2016\r\n11/15=1\r\n12/15=2\r\n01/16=3\r\n02/16=4"),
         "11/2015=1 12/2015=2 1/2016=3 2/2016=4"},
        {"linhas só com LF, chaves em qualquer caixa",
         QStringLiteral("[selic]\nDATAI=12/2099\nDataF=12/2099\n12/99=1.5\n"), "12/2099=1.5"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        const std::optional<QList<TaxaSelic>> taxas = LeTaxasSelic(c.texto);
        // Leaves the test before the empty optional would be dereferenced on the next line.
        ASSERT_TRUE(taxas.has_value());
        EXPECT_EQ(Descreve(*taxas), QString::fromUtf8(c.esperado));
    }
}

TEST(LeTaxasSelic, ArquivoIncompletoOuMalFormadoNaoServe)
{
    // A gap is not enough to refuse a file, since the table above reads a missing 12/09 as 0. What
    // the cut file lacks is 03/09, the month named by dataf, so it is taken as incomplete instead
    // of ending in zeros.
    const std::pair<const char*, QString> casos[] = {
        {"sem datai", Ini("dataf=03/2009\r\n03/09=1")},
        {"sem dataf", Ini("datai=03/2009\r\n03/09=1")},
        {"mês 13", Ini("datai=13/2009\r\ndataf=03/2010\r\n03/10=1")},
        {"data com dia", Ini("datai=01/01/2009\r\ndataf=03/2009\r\n03/09=1")},
        {"ano antes de 2000", Ini("datai=12/1999\r\ndataf=01/2000\r\n01/00=1")},
        {"fim antes do início", Ini("datai=03/2009\r\ndataf=01/2009\r\n01/09=1")},
        {"cortado antes do último mês", Ini("datai=01/2009\r\ndataf=03/2009\r\n01/09=1\r\n02/0")},
        {"outra seção", QStringLiteral("[OUTRA]\r\ndatai=01/2009\r\ndataf=01/2009\r\n01/09=1")},
        {"página HTML", QStringLiteral("<html><body>Erro</body></html>")},
        // A month whose text is no rate is never taken as 0.
        {"mês que não é taxa", Ini("datai=06/2020\r\ndataf=07/2020\r\n06/20=abc\r\n07/20=0.19")},
        {"taxa com texto depois", Ini("datai=1/20\r\ndataf=01/2020\r\n01/20= 0 ,3 8%")},
        {"taxa com brancos no meio", Ini("datai=1/20\r\ndataf=01/2020\r\n01/20=2 5")},
    };
    for (const auto& [nome, texto] : casos) {
        SCOPED_TRACE(nome);
        EXPECT_FALSE(LeTaxasSelic(texto).has_value());
    }
}

TEST(TaxaDoArquivo, SoAFormaDoArquivo)
{
    // Empty text and unreadable text must stay apart: "" is a rate of 0.0, while "abc" gives no
    // value. Sign and exponent are part of the accepted form, so limits on the size of a rate are
    // not applied here.
    const std::pair<const char*, std::optional<double>> casos[] = {
        {"1.05", 1.05},         {"0,66", 0.66},          {" 2 ", 2.0},
        {"1e2", 100.0},         {"-0.25", -0.25},        {"", 0.0},
        {"1.5x", std::nullopt}, {"2 5", std::nullopt},   {".5", std::nullopt},
        {"abc", std::nullopt},  {"1.2.3", std::nullopt}, {"0 ,3 8%", std::nullopt},
    };
    for (const auto& [texto, taxa] : casos)
        EXPECT_EQ(TaxaDoArquivo(QString::fromUtf8(texto)), taxa) << texto;
}

// ---- Refresh from the update server ----------------------------------------------------------

// The rows of selic in one text, to compare a table before and after.
QString Retrato(QSqlDatabase db)
{
    // Year comes first in the query so that 11/2024 sorts before 1/2025, but the text is
    // month/year; hence value(1) is read before value(0).
    QSqlQuery q =
        ExecutaSQL(db, QStringLiteral("SELECT ano, mes, taxa FROM selic ORDER BY ano, mes"));
    QStringList linhas;
    while (q.next())
        linhas << QStringLiteral("%1/%2=%3")
                      .arg(q.value(1).toInt())
                      .arg(q.value(0).toInt())
                      .arg(q.value(2).toDouble());
    return linhas.join(u' ');
}

// Mixes the accepted forms: decimal comma, decimal point and an empty month (01/25). It ends
// without a line break, which matters when the saved file is compared below.
const QByteArray ArquivoBom =
    "[SELIC]\r\ndatai=11/2024\r\ndataf=02/2025\r\n11/24=0,79\r\n12/24=0.93\r\n01/25=\r\n02/25=0,99";

// The refresh as the update window runs it.
bool Atualiza(QSqlDatabase db)
{
    // The && keeps the order: the table is touched only after a successful download, and
    // TextoBaixado is read after the download has run.
    return BaixaAtualizaIni() && AtualizaTabelaSelic(db, TextoBaixado);
}

// The two servers are started once and shared by the tests of the suite, while each test gets its
// own BancoTeste for the engine in its parameter. Tests must therefore leave the served files
// alone and may change the database freely.
class RefreshSelic : public ::testing::TestWithParam<Motor> {
protected:
    static void SetUpTestSuite()
    {
        pasta_ = std::make_unique<ServidorPastaHTTP>();
        respostas_ = std::make_unique<ServidorTeste>(QStringLiteral("servidor_http.py"));
        pasta_->grava(QStringLiteral("bom/atualiza.ini"), ArquivoBom);
        pasta_->grava(QStringLiteral("html/atualiza.ini"), "<html><body>Erro 500</body></html>");
        pasta_->grava(QStringLiteral("branco/atualiza.ini"), "  \r\n ");
        // The first 70 bytes end just after "01/25=" and its carriage return, so 11/24 and 12/24
        // are whole but 02/25, the month of dataf, is gone.
        pasta_->grava(QStringLiteral("cortado/atualiza.ini"), ArquivoBom.left(70));
        pasta_->grava(QStringLiteral("invertido/atualiza.ini"),
                      "[SELIC]\r\ndatai=02/2025\r\ndataf=11/2024\r\n11/24=0,79\r\n");
    }
    static void TearDownTestSuite()
    {
        pasta_.reset();
        respostas_.reset();
    }
    void SetUp() override
    {
        ASSERT_GT(pasta_->porta(), 0) << pasta_->erro().toStdString();
        ASSERT_GT(respostas_->porta(), 0) << respostas_->erro().toStdString();
        ASSERT_TRUE(GravaServicoAtualizacao(ProgramaAtual(), {pasta_->url(), true}));
        TipoConexaoInternet = QStringLiteral("direta");
        // Gives the kept file known contents that no served file has, so a rewrite by a failed
        // refresh would show.
        Escreve(ArquivoAtualizaIni(), "[SELIC]\r\nanterior=1\r\n");
        antes = Retrato(banco.db());
    }
    void TearDown() override
    {
        // These are globals that outlive the fixture; a leftover address or text would reach the
        // next test.
        EnderecoSite.clear();
        TipoConexaoInternet.clear();
        TextoBaixado.clear();
    }

    static inline std::unique_ptr<ServidorPastaHTTP> pasta_;
    static inline std::unique_ptr<ServidorTeste> respostas_;
    BancoTeste banco{GetParam()};
    QString antes;
};

TEST_P(RefreshSelic, TabelaEnviadaComOBancoNovo)
{
    const int linhas = ValorSQL(banco.db(), QStringLiteral("SELECT COUNT(*) FROM selic")).toInt();
    EXPECT_EQ(linhas, 470);
    EXPECT_DOUBLE_EQ(
        ValorSQL(banco.db(), QStringLiteral("SELECT taxa FROM selic WHERE ano = 2025 AND mes = 8"))
            .toDouble(),
        1.16);
}

TEST_P(RefreshSelic, ArquivoBomSubstituiATabelaEOArquivo)
{
    EnderecoSite = pasta_->url(QStringLiteral("/bom"));
    ASSERT_TRUE(Atualiza(banco.db()));
    // The 470 rows of the new database give way to the file's four: nothing is merged. The empty
    // 01/25 is stored as 0.
    EXPECT_EQ(Retrato(banco.db()),
              QStringLiteral("11/2024=0.79 12/2024=0.93 1/2025=0 2/2025=0.99"));
    // The file is saved with a line break added after the downloaded text.
    EXPECT_EQ(Conteudo(ArquivoAtualizaIni()), ArquivoBom + "\r\n");
    // Codes come from the engine, one per row.
    EXPECT_EQ(
        ValorSQL(banco.db(), QStringLiteral("SELECT COUNT(DISTINCT codigo) FROM selic")).toInt(),
        4);
}

TEST_P(RefreshSelic, DownloadFalhoOuArquivoRuimNaoMudaNada)
{
    const std::pair<const char*, QString> casos[] = {
        {"404", pasta_->url(QStringLiteral("/ausente"))},
        {"página HTML com status 200", pasta_->url(QStringLiteral("/html"))},
        {"resposta em branco", pasta_->url(QStringLiteral("/branco"))},
        {"arquivo cortado", pasta_->url(QStringLiteral("/cortado"))},
        {"fim antes do início", pasta_->url(QStringLiteral("/invertido"))},
        {"transferência interrompida", respostas_->url() + QStringLiteral("/corta-400-100")},
        {"servidor fora do ar", QStringLiteral("http://127.0.0.1:1")},
    };
    const QByteArray arquivoAntes = Conteudo(ArquivoAtualizaIni());
    // The cases share one database and one kept file. That works because each must leave both as
    // found, so a change made by one case would also fail those after it.
    for (const auto& [nome, endereco] : casos) {
        SCOPED_TRACE(nome);
        EnderecoSite = endereco;
        EXPECT_FALSE(Atualiza(banco.db()));
        EXPECT_EQ(Retrato(banco.db()), antes);
        EXPECT_EQ(Conteudo(ArquivoAtualizaIni()), arquivoAntes);
    }
}

TEST_P(RefreshSelic, ArquivoQueNaoSePodeGravarDesfazATabela)
{
    // Puts a folder where the file should go, so the rates are good and only the saving fails. The
    // table must then return to its earlier rows.
    ASSERT_TRUE(QFile::remove(ArquivoAtualizaIni()));
    ASSERT_TRUE(QDir().mkpath(ArquivoAtualizaIni()));
    EXPECT_THROW(AtualizaTabelaSelic(banco.db(), QString::fromLatin1(ArquivoBom)),
                 std::runtime_error);
    EXPECT_EQ(Retrato(banco.db()), antes);
}

// A rate no month can have refuses the whole file, named by its month: the table and the kept
// file stay as they were, so no DARF's interest adds it.
TEST_P(RefreshSelic, TaxaForaDaFaixaRecusaOArquivoInteiro)
{
    const QByteArray arquivoAntes = Conteudo(ArquivoAtualizaIni());
    for (const auto& [taxa, mensagem] :
         {std::pair{"1e300", "Valor inválido no campo Taxa da SELIC de 01/2025: maior que o campo "
                             "aceita (aceito de 0,0000 a 100,0000)."},
          std::pair{"-5", "Valor inválido no campo Taxa da SELIC de 01/2025: -5 (aceito de 0,0000 "
                          "a 100,0000)."}}) {
        QByteArray texto = ArquivoBom;
        // Fills the empty month, so "01/25=" becomes "01/25=-5". TaxaDoArquivo reads such text as
        // a number, so the refusal comes from the 0 to 100 range and not from the format.
        texto.replace("01/25=", QByteArray("01/25=") + taxa);
        try {
            AtualizaTabelaSelic(banco.db(), QString::fromLatin1(texto));
            // Reached only if the call did not throw. An exception of a type other than ErroBanco
            // is not caught here and fails the test as well.
            ADD_FAILURE() << "accepted " << taxa;
        } catch (const ErroBanco& e) {
            EXPECT_EQ(e.descricao(), QString::fromUtf8(mensagem));
        }
        EXPECT_EQ(Retrato(banco.db()), antes);
        EXPECT_EQ(Conteudo(ArquivoAtualizaIni()), arquivoAntes);
    }
}

// Runs each test once per engine and puts the engine's name in the test name, so a failure tells
// which database it came from.
INSTANTIATE_TEST_SUITE_P(Motores, RefreshSelic, ::testing::ValuesIn(MotoresDeTeste()),
                         [](const auto& info) { return NomeMotor(info.param).toStdString(); });

} // namespace
