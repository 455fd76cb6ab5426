/*
 * Checks the lookups that turn a code into a description, or a description into a code, against a
 * real database, once for each engine in MotoresDeTeste(). SetUp empties five tables and plants a
 * few rows, and the tests compare returned strings with them. The lookups take no connection
 * argument: inserts and lookups meet through the global ConexaoBanco. Two tests also switch the
 * current program, because domain and municipality lookups answer differently by program. The last
 * test uses no fixture and swaps ConexaoBanco for an invalid connection.
 */
#include "core/banco/ErroBanco.h"
#include "core/banco/ExecutaSQL.h"
#include "core/buscas/BuscasPorCodigo.h"
#include "core/programa/EstadoPrograma.h"
#include "core/programa/Programa.h"
#include "tests/apoio/AvisosSQL.h"
#include "tests/apoio/BancoTeste.h"
#include "tests/core/ComoPrograma.h"

#include <functional>
#include <gtest/gtest.h>

namespace {

class BuscasPorCodigo : public ::testing::TestWithParam<Motor> {
protected:
    void SetUp() override
    {
        // The database object comes before the first statement, because sql() runs on the global
        // ConexaoBanco and not on banco_ itself.
        banco_ = std::make_unique<BancoTeste>(GetParam());
        // Rows already in these tables could satisfy a lookup that is expected to find nothing. A
        // table name cannot be bound as a parameter, so it is joined into the text.
        for (const char* tabela :
             {"CInProduto", "CInUnidades", "CGeDominio", "CGePessoa", "municipios"})
            sql(QStringLiteral("DELETE FROM ") + QLatin1String(tabela));
        // Products 1 and 2 differ so that a pattern match would show: read as a LIKE pattern,
        // "CAIXA 100%" fits both descriptions, while a literal comparison finds product 1 alone.
        produto("1", "CAIXA 100%");
        produto("2", "CAIXA 1000");
        produto("3", "COPO D'AGUA");
        sql("INSERT INTO CInUnidades (CdUnidade, DsUnidade) VALUES (?, ?)", {"UN", "UNIDADE"});
        // Code "01" exists in two domains, and this row has the lower sequence. A document lookup
        // that forgot to filter by domain could return "OUTRO DOMINIO".
        dominio(1, "CST", "01", "OUTRO DOMINIO");
        dominio(2, "DOCFISCAL", "01", "NOTA FISCAL");
        dominio(3, "DOCFISCAL", "55", "NOTA FISCAL ELETRONICA");
        dominio(4, "UF", "SC", "Santa Catarina");
        pessoa("1000", "MIL", "11222333000181", "2500");
        pessoa("10000", "DEZ MIL", "12345678000195", "123/4567890");
        // Code 40000 does not fit a signed 16-bit integer, and its two NULL columns serve the
        // cases of a person who exists but has no CNPJ or state registration.
        pessoa("40000", "QUARENTA MIL", QVariant(), QVariant());
        municipio(4205407, "SC", "FLORIANÓPOLIS");
        municipio(3550308, "SP", "SÃO PAULO");
    }

    void sql(const QString& texto, const QVariantList& valores = {})
    {
        ExecutaSQL(ConexaoBanco, texto, valores);
    }
    void produto(const char* codigo, const char* descricao)
    {
        sql("INSERT INTO CInProduto (CdProduto, DsProduto) VALUES (?, ?)",
            {QString::fromUtf8(codigo), QString::fromUtf8(descricao)});
    }
    void dominio(int sequencia, const char* dominio, const char* codigo, const char* descricao)
    {
        sql("INSERT INTO CGeDominio (SqDominio, CdDominio, CdEscolha, DsEscolha) "
            "VALUES (?, ?, ?, ?)",
            {sequencia, QString::fromUtf8(dominio), QString::fromUtf8(codigo),
             QString::fromUtf8(descricao)});
    }
    // cnpj and ie are QVariant so that a caller can pass QVariant(), which is bound as SQL NULL
    // and not as an empty string.
    void pessoa(const char* codigo, const char* nome, const QVariant& cnpj, const QVariant& ie)
    {
        sql("INSERT INTO CGePessoa (CdPessoa, DsPessoa, CdCNPJ, CdInscEstadual) "
            "VALUES (?, ?, ?, ?)",
            {QString::fromUtf8(codigo), QString::fromUtf8(nome), cnpj, ie});
    }
    void municipio(int codigo, const char* estado, const char* cidade)
    {
        sql("INSERT INTO municipios (codigo, estado, cidade) VALUES (?, ?, ?)",
            {codigo, QString::fromUtf8(estado), QString::fromUtf8(cidade)});
    }

    std::unique_ptr<BancoTeste> banco_;
};

// busca holds the call unrun, so each lookup happens inside ConfereCasos and not while the table
// of cases is being built.
struct Caso {
    const char* nome;
    std::function<QString()> busca;
    QString esperado;
};

void ConfereCasos(const std::vector<Caso>& casos)
{
    // EXPECT_EQ lets the remaining cases run after a mismatch, and nome tells which one failed.
    for (const Caso& c : casos)
        EXPECT_EQ(c.busca(), c.esperado) << c.nome;
}

} // namespace

TEST_P(BuscasPorCodigo, EncontraPeloCodigoEPelaDescricao)
{
    // With a code given, a lookup returns the description; with an empty code it searches by
    // description and returns the code.
    ConfereCasos({
        {"produto pelo código", [] { return BuscaProduto("1", ""); }, "CAIXA 100%"},
        {"produto pela descrição", [] { return BuscaProduto("", "CAIXA 1000"); }, "2"},
        {"descrição em outra caixa de letras", [] { return BuscaProduto("", "caixa 1000"); }, "2"},
        {"unidade pelo código", [] { return BuscaUnidade("UN", ""); }, "UNIDADE"},
        {"unidade pela descrição", [] { return BuscaUnidade("", "UNIDADE"); }, "UN"},
        {"campo qualquer", [] { return BuscaCampo("CGePessoa", "CdPessoa", "1000", "DsPessoa"); },
         "MIL"},
        {"pessoa de código acima de 9999", [] { return DescricaoPessoa(10000); },
         "10000 - DEZ MIL"},
        {"pessoa de código acima de 32767", [] { return DescricaoPessoa(40000); },
         "40000 - QUARENTA MIL"},
        {"CNPJ com máscara", [] { return BuscaCNPJPessoa(10000); }, "12.345.678/0001-95"},
        {"inscrição estadual como está", [] { return BuscaInscricaoEstadualPessoa(10000); },
         "123/4567890"},
        {"estado do município", [] { return BuscaUFMunicipio(4205407); }, "SC"},
    });
}

// Values travel as parameters: quotes, percent signs and SQL fragments are plain text.
TEST_P(BuscasPorCodigo, ValoresComparadosLiteralmente)
{
    // Pasted into the SQL, "' OR '1'='1" would make the condition true for every product and some
    // description would come back. Bound as a value it matches no code, so the result is empty.
    ConfereCasos({
        {"apóstrofo", [] { return BuscaProduto("", "COPO D'AGUA"); }, "3"},
        {"sinal de porcentagem", [] { return BuscaProduto("", "CAIXA 100%"); }, "1"},
        {"porcentagem não é curinga", [] { return BuscaProduto("", "CAIXA %"); }, ""},
        {"condição colada", [] { return BuscaProduto("' OR '1'='1", ""); }, ""},
        {"chave com apóstrofo",
         [] { return BuscaCampo("CGePessoa", "CdPessoa", "1000' OR 'a'='a", "DsPessoa"); }, ""},
    });
}

TEST_P(BuscasPorCodigo, SemLinhaDevolveTextoVazio)
{
    // Empty text covers three situations: no row at all, a row whose column is NULL (person
    // 40000), and a row that fails the second condition, as 3550308 belongs to SP and not SC.
    ConfereCasos({
        {"campo", [] { return BuscaCampo("CInProduto", "CdProduto", "99", "DsProduto"); }, ""},
        {"produto", [] { return BuscaProduto("99", ""); }, ""},
        {"produto pela descrição", [] { return BuscaProduto("", "NADA"); }, ""},
        {"unidade", [] { return BuscaUnidade("KG", ""); }, ""},
        {"pessoa", [] { return DescricaoPessoa(4000); }, ""},
        {"CNPJ de pessoa sem CNPJ", [] { return BuscaCNPJPessoa(40000); }, ""},
        {"CNPJ de pessoa inexistente", [] { return BuscaCNPJPessoa(7); }, ""},
        {"inscrição de pessoa sem inscrição", [] { return BuscaInscricaoEstadualPessoa(40000); },
         ""},
        {"município", [] { return BuscaNomeMunicipio(1234567, "SC"); }, ""},
        {"município de outro estado", [] { return BuscaNomeMunicipio(3550308, "SC"); }, ""},
        {"estado de município", [] { return BuscaUFMunicipio(1234567); }, ""},
        {"escolha", [] { return BuscaEscolhaDominio("ZZ", ""); }, ""},
    });
}

TEST_P(BuscasPorCodigo, DocumentoFiscalCompletaOCodigoDoChamador)
{
    // codigoDepois is what the caller's variable holds after the call. "1" is padded to "01" and
    // found; "7" becomes "07" although no row matches; "0" is left as it is.
    struct {
        QString codigo;
        QString esperado;
        QString codigoDepois;
    } const casos[] = {
        {"1", "01 - NOTA FISCAL", "01"},
        {"55", "55 - NOTA FISCAL ELETRONICA", "55"},
        {"0", "", "0"},
        {"7", "", "07"},
    };
    for (const auto& c : casos) {
        // The lookup rewrites its argument, so it gets a fresh copy and the const case keeps the
        // original for the message.
        QString codigo = c.codigo;
        EXPECT_EQ(DescricaoDocumentoFiscal(codigo), c.esperado) << c.codigo.toStdString();
        EXPECT_EQ(codigo, c.codigoDepois) << c.codigo.toStdString();
    }
}

TEST_P(BuscasPorCodigo, EscolhaDominioDependeDoPrograma)
{
    // Only the Tervano case accepts the combined text "SC - Santa Catarina" as a code. The plain
    // code "SC" yields the combined text, and a description alone yields just the code.
    struct {
        Programa programa;
        QString codigo;
        QString descricao;
        QString esperado;
    } const casos[] = {
        {Programa::Tervano, "SC - Santa Catarina", "", "SC - Santa Catarina"},
        {Programa::Brevant, "SC - Santa Catarina", "", ""},
        {Programa::Orlumo, "SC - Santa Catarina", "", ""},
        {Programa::Brevant, "SC", "", "SC - Santa Catarina"},
        {Programa::Tervano, "", "Santa Catarina", "SC"},
        {Programa::Brevant, "", "Santa Catarina", "SC"},
    };
    for (const auto& c : casos) {
        // The object needs a name: a temporary would be destroyed before the lookup on the next
        // line runs.
        ComoPrograma como(c.programa);
        EXPECT_EQ(BuscaEscolhaDominio(c.codigo, c.descricao), c.esperado)
            << NomePrograma(c.programa).toStdString() << " " << c.codigo.toStdString();
    }
}

TEST_P(BuscasPorCodigo, NomeMunicipioDependeDoPrograma)
{
    // With code 0, Brevant searches by city and returns the code as text, while Tervano returns
    // nothing. An empty state gives an empty result in both, and "são paulo" must match "SÃO
    // PAULO", accented letter included.
    struct {
        Programa programa;
        qint32 codigo;
        QString estado;
        QString cidade;
        QString esperado;
    } const casos[] = {
        {Programa::Tervano, 4205407, "SC - Santa Catarina", "", "FLORIANÓPOLIS"},
        {Programa::Tervano, 4205407, "SC", "", "FLORIANÓPOLIS"},
        {Programa::Tervano, 0, "SC", "FLORIANÓPOLIS", ""},
        {Programa::Tervano, 4205407, "", "", ""},
        {Programa::Brevant, 4205407, "SC", "", "FLORIANÓPOLIS"},
        {Programa::Brevant, 4205407, "SC - Santa Catarina", "", ""},
        {Programa::Brevant, 0, "SC", "FLORIANÓPOLIS", "4205407"},
        {Programa::Brevant, 0, "SP", "são paulo", "3550308"},
        {Programa::Brevant, 0, "", "FLORIANÓPOLIS", ""},
    };
    for (const auto& c : casos) {
        ComoPrograma como(c.programa);
        EXPECT_EQ(BuscaNomeMunicipio(c.codigo, c.estado, c.cidade), c.esperado)
            << NomePrograma(c.programa).toStdString() << " " << c.codigo << " "
            << c.estado.toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(Motores, BuscasPorCodigo, ::testing::ValuesIn(MotoresDeTeste()),
                         [](const auto& info) { return NomeMotor(info.param).toStdString(); });

// Code 0 and an empty state answer at once, without a connection.
TEST(BuscasPorCodigoSemBanco, CodigoZeroNaoLeOBanco)
{
    // QSqlDatabase is a handle, so this copy keeps the connection reachable until it is put back
    // at the end. The EXPECT checks in between do not leave the function early.
    const QSqlDatabase anterior = ConexaoBanco;
    ConexaoBanco = QSqlDatabase();
    QString documento = "0";
    EXPECT_EQ(DescricaoDocumentoFiscal(documento), "");
    EXPECT_EQ(DescricaoPessoa(0), "");
    EXPECT_EQ(BuscaCNPJPessoa(0), "");
    EXPECT_EQ(BuscaInscricaoEstadualPessoa(0), "");
    EXPECT_EQ(BuscaNomeMunicipio(4205407, ""), "");
    {
        // Code 1 does need the database and throws in the same state, which shows that the empty
        // answers above came without a query. The object names the warning Qt logs when a query is
        // prepared on a closed connection.
        const AvisoSQLEsperado semConexao(QStringLiteral("QSqlQuery::prepare: database not open"));
        EXPECT_THROW(DescricaoPessoa(1), ErroBanco);
    }
    ConexaoBanco = anterior;
}
