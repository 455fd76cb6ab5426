/*
 * Runs the writers of the company, partner, product, compensation, billing and tax windows with
 * numbers their fields cannot hold, and checks that each refuses with a readable message and
 * leaves its table's row count as it was. A case pairs a table with a callable and the start of
 * the expected message, so one loop can drive every writer. The cases share one database per
 * engine and run in sequence, so a case that needs rows of its own creates them inside a
 * transaction that its refusal undoes. At the end, two values at the upper limit are saved and
 * read back, to show that the limits themselves are accepted.
 */
#include "company/SelecionaEstab.h"
#include "company/assistente/GravaNovaEmpresa.h"
#include "company/cadastros/Produtos.h"
#include "company/cadastros/RegistrosCadastro.h"
#include "company/socios/RendimentosSocios.h"
#include "company/socios/Socios.h"
#include "core/banco/ErroBanco.h"
#include "core/banco/ExecutaSQL.h"
#include "core/banco/Transacao.h"
#include "core/numeros/Dinheiro.h"
#include "core/numeros/NumeroDigitado.h"
#include "core/numeros/TextoValor.h"
#include "invoices/compensacao/Compensacoes.h"
#include "statements/modelos/BalancoNaData.h"
#include "taxes/faturamento/HistoricoFaturamento.h"
#include "taxes/faturamento/HistoricoPresumido.h"
#include "taxes/raziviv/DadosCalculo.h"
#include "tests/apoio/BancoTeste.h"
#include "tests/apoio/ColunasNaMensagem.h"

#include <QLocale>
#include <functional>
#include <gtest/gtest.h>
#include <limits>
#include <utility>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

class NumerosDasGravacoes : public ::testing::TestWithParam<Motor> {
protected:
    QSqlDatabase db() const { return banco.db(); }
    // Counts the whole table, whatever the company, so a row written under the wrong company is
    // noticed too. The name is joined into the SQL because a table name cannot be a bound
    // parameter; pass only literals.
    int linhas(const char* tabela) const
    {
        return ValorSQL(db(), u"SELECT COUNT(*) FROM "_s + QString::fromLatin1(tabela)).toInt();
    }
    BancoTeste banco{GetParam()};
};

// One refused save. The callable gets the connection when the loop runs it, not when the case is
// built, and is expected to end in an ErroBanco.
struct Caso {
    const char* caso;
    const char* tabela; // where nothing may have been written
    std::function<void(QSqlDatabase)> grava;
    // Compared as a prefix: some cases spell out the accepted range and the final period, others
    // stop right after the value.
    QString recusa; // how the refusal begins
};

// NaN compares false with every number, so a check that only asks "below the minimum or above the
// maximum" would let it through. That is why it has a case apart from infinity.
const double NaN = std::numeric_limits<double>::quiet_NaN();
const double Infinito = std::numeric_limits<double>::infinity();
// One cent past the largest amount: 9.999.999.999.999,99 plus 0,01, which the messages show as
// 10.000.000.000.000.
constexpr qint64 AcimaDoCampo = MaiorValorCentavos + 1;

// The name matters: the refusals quote "sócio ANA" and the final read looks the partner up by it.
DadosSocio Socio(double participacao)
{
    DadosSocio s;
    s.nome = u"ANA"_s;
    s.participacao = participacao;
    return s;
}

// The partner register's save of a partner with that share.
std::function<void(QSqlDatabase)> GravaDoSocio(double participacao)
{
    // The share is captured by value, since the callable runs long after this function has
    // returned.
    return
        [participacao](QSqlDatabase db) { GravaSocio(db, std::nullopt, 30, Socio(participacao)); };
}

// Capital and share stay text, as the wizard's draft holds them, so that negative, oversized and
// non-numeric input can all reach the writer. The draft has a single partner.
RascunhoNovaEmpresa Empresa(const QString& capital, const QString& percentual)
{
    RascunhoNovaEmpresa r;
    r.identificacao.nome = u"NOVA LTDA"_s;
    r.classificacao.capital = capital;
    SocioNovaEmpresa s;
    s.nome = u"ANA"_s;
    s.percentual = percentual;
    r.socios << s;
    return r;
}

// The product register's save of a product with those rates.
std::function<void(QSqlDatabase)> GravaDoProduto(const QString& icms, const QString& ipi)
{
    // The rates are passed on as text, which lets "abc" reach the writer and be refused there as
    // not a number.
    return [icms, ipi](QSqlDatabase db) {
        Produto p;
        p.descricao = u"MESA"_s;
        p.unidade = u"1"_s;
        p.tipoItem = u"00"_s;
        p.aliquotaICMS = icms;
        p.aliquotaIPI = ipi;
        GravaProduto(db, p, 30);
    };
}

// The ISS compensation dialog's save of the amount typed.
std::function<void(QSqlDatabase)> GravaDaCompensacao(const QString& valor, qint64 codigo = 0)
{
    // With the default code 0 the save adds a row; the case that alters a compensation passes the
    // code of a stored one. The Brazilian locale reads dots as thousands and the comma as
    // decimals, so "10.000.000.000.000" is ten trillion. The argument of value_or is evaluated
    // even when the first reading succeeds.
    return [valor, codigo](QSqlDatabase db) {
        Compensacao c;
        c.codigo = codigo;
        c.descricao = u"ISS"_s;
        // A text past the largest amount, as a reading that never wraps gives it.
        c.valor = LeValorDigitado(valor).value_or(
            CentavosDoValor(QLocale(QLocale::Portuguese, QLocale::Brazil).toDouble(valor)));
        c.emissao = QDate(2024, 3, 1);
        c.entrada = QDate(2024, 3, 2);
        c.numeroDoc = u"55"_s;
        GravaCompensacao(db, 30, c);
    };
}

// The saves of the company and tax windows, each run with numbers outside its fields: not a
// number, infinite, negative, above the field. Each is refused before anything is written,
// naming the field and the value in a form the user can read.
const std::vector<Caso>& Casos()
{
    static const std::vector<Caso> casos = {
        {"sócio com participação NaN", "socios", GravaDoSocio(NaN),
         u"Valor inválido no campo Participação do sócio ANA: NaN (aceito de 0,00 a 100,00)."_s},
        {"sócio com participação de 150 %", "socios", GravaDoSocio(150),
         u"Valor inválido no campo Participação do sócio ANA: 150 (aceito de 0,00 a 100,00)."_s},
        {"sócio com participação infinita", "socios", GravaDoSocio(Infinito),
         u"Valor inválido no campo Participação do sócio ANA: infinito"_s},
        {"sócio com participação de 1e300 %", "socios", GravaDoSocio(1e300),
         u"Valor inválido no campo Participação do sócio ANA: maior que o campo aceita"_s},
        {"sócio com participação negativa", "socios", GravaDoSocio(-10),
         u"Valor inválido no campo Participação do sócio ANA: -10"_s},
        {"rendimentos negativos", "RendimentosSocios",
         [](QSqlDatabase db) {
             // Amounts are in cents: only the second, -5000, is out of range, and the message
             // shows it as -50.
             GravaRendimentos(db, 1, 30, 2024, {100, -5000, 0, 0, 0});
         },
         u"Valor inválido no campo Lucros e Dividendos dos rendimentos do sócio: -50"_s},
        {"rendimentos acima do campo", "RendimentosSocios",
         [](QSqlDatabase db) {
             GravaRendimentos(db, 1, 30, 2024, {AcimaDoCampo, 0, 0, 0, 0});
         },
         u"Valor inválido no campo Remuneração do Trabalho dos rendimentos do sócio: "
         "10.000.000.000.000"_s},
        {"faturamento presumido negativo", "histfat",
         [](QSqlDatabase db) {
             // The 100 before it is valid, so the message has to name the services, -1000 cents
             // shown as -10, and the month they belong to.
             GravaHistoricoPresumido(db, 30, {{3, 2024, 100, -1000, 0}});
         },
         u"Valor inválido no campo Serviços de 03/2024: -10"_s},
        {"faturamento anterior acima do campo", "HistFatSS",
         [](QSqlDatabase db) {
             GravaFaturamentoAnterior(db, 30, {{5, 2023, AcimaDoCampo}});
         },
         u"Valor inválido no campo Receita Bruta de 05/2023: 10.000.000.000.000"_s},
        {"folha negativa", "HistSalariosSS",
         [](QSqlDatabase db) {
             GravaSalario(db, 30, {2024, 1, 31}, -300);
         },
         u"Valor inválido no campo Valor total da folha de 01/2024: -3"_s},
        {"produto com alíquota negativa", "CInProduto",
         [](QSqlDatabase db) {
             // Calls the generic register writer directly, with columns, values and types in
             // parallel lists: the third of each gives AliquotaICMS, "-17", double. The refusal
             // must still carry the label the user knows, not the column's name.
             GravaRegistro(db, u"CInProduto"_s, u"CdProduto"_s, QString(), QString(), {},
                           {u"DsProduto"_s, u"CodEmpresa"_s, u"AliquotaICMS"_s},
                           {u"MESA"_s, u"30"_s, u"-17"_s}, {u"string"_s, u"long"_s, u"double"_s});
         },
         u"Valor inválido no campo Alíquota do ICMS do cadastro de produtos: -17"_s},
        {"produto com ICMS de 1000 %", "CInProduto", GravaDoProduto(u"1000"_s, u"0"_s),
         u"Valor inválido no campo Alíquota do ICMS do cadastro de produtos: 1.000 (aceito de "
         "0,0000 a 999,9999)."_s},
        {"produto com IPI que não é número", "CInProduto", GravaDoProduto(u"18"_s, u"abc"_s),
         u"Valor inválido no campo Alíquota do IPI do cadastro de produtos: \"abc\" não é um "
         "número."_s},
        {"compensação de ISS de dezoito noves", "Compensacao",
         GravaDaCompensacao(u"999999999999999999"_s),
         u"Valor inválido no campo Valor da Compensação da compensação de ISS: "
         "10.000.000.000.000 (aceito de 0,00 a 9.999.999.999.999,99)."_s},
        {"compensação de ISS negativa", "Compensacao", GravaDaCompensacao(u"-50,00"_s),
         u"Valor inválido no campo Valor da Compensação da compensação de ISS: -50 (aceito de "
         "0,00 a 9.999.999.999.999,99)."_s},
        {"compensação de ISS alterada para acima do campo", "Compensacao",
         [](QSqlDatabase db) {
             // The first save succeeds and adds a row. When the second one throws, the transaction
             // is destroyed without a commit and takes that row back; without it the count after
             // the case would be one higher.
             Transacao t(db);
             GravaDaCompensacao(u"10"_s)(db);
             // Alters the row just saved, found as the highest code. This covers the update path,
             // where a row count alone would not reveal a wrong write.
             GravaDaCompensacao(
                 u"10.000.000.000.000"_s,
                 ValorSQL(db, u"SELECT MAX(CodCompensacao) FROM Compensacao"_s).toLongLong())(db);
         },
         u"Valor inválido no campo Valor da Compensação da compensação de ISS: "
         "10.000.000.000.000"_s},
        {"estabelecimento de empresa com município que não é número", "CGePessoa",
         [](QSqlDatabase db) {
             // The transaction also undoes the UPDATE, so company 30 does not keep 'abc' as its
             // municipality for the cases that follow.
             Transacao t(db);
             ExecutaSQL(db, u"UPDATE empresas SET codmuniibge = 'abc' WHERE codigo_empresa = 30"_s);
             SelecionaEstab(db, 30, u"11.222.333/0001-81"_s);
         },
         u"Valor inválido no campo Município do cadastro de estabelecimentos: \"abc\" não é "
         "um número."_s},
        {"nova empresa com capital negativo", "empresas",
         [](QSqlDatabase db) {
             GravaNovaEmpresa(db, Empresa(u"-1.000,00"_s, u"100"_s), Programa::Tervano);
         },
         u"Valor inválido no campo Capital social da empresa: -1.000"_s},
        {"nova empresa com capital maior que o campo", "empresas",
         [](QSqlDatabase db) {
             GravaNovaEmpresa(db, Empresa(u"10.000.000.000.000,00"_s, u"100"_s), Programa::Tervano);
         },
         u"Valor inválido no campo Capital social da empresa: maior que o campo aceita (aceito "
         "de 0,00 a 9.999.999.999.999,99)."_s},
        {"nova empresa com receita do ano anterior maior que o campo", "empresas",
         [](QSqlDatabase db) {
             RascunhoNovaEmpresa r = Empresa(u"1.000,00"_s, u"100"_s);
             r.identificacao.recBrutaAnoAnt = u"10.000.000.000.000,00"_s;
             GravaNovaEmpresa(db, r, Programa::Brevant);
         },
         u"Valor inválido no campo Receita bruta do ano anterior da empresa: maior que o campo "
         "aceita"_s},
        {"nova empresa com sócio de 150 %", "empresas",
         [](QSqlDatabase db) {
             // The number refused belongs to the partner, yet the table counted is empresas: no
             // company may stay behind when its partner is refused.
             GravaNovaEmpresa(db, Empresa(u"1.000,00"_s, u"150,00"_s), Programa::Tervano);
         },
         u"Valor inválido no campo Participação do sócio ANA: 150"_s},
    };
    return casos;
}

// Values the windows refuse before their writers are called, refused by the writers themselves.
std::vector<Caso> CasosQueAJanelaRecusaAntes()
{
    std::vector<Caso> casos;
    // The wizard's boxes take digits only.
    for (const QString& capital : {u"nan"_s, u"inf"_s, u"abc"_s, u"1e5"_s})
        casos.push_back(
            {"nova empresa com capital que não é número", "empresas",
             [capital](QSqlDatabase db) {
                 // Common parsers such as strtod accept "nan", "inf" and "1e5", so these must be
                 // refused as text, before any range check. The message quotes them as typed.
                 GravaNovaEmpresa(db, Empresa(capital, u"100,00"_s), Programa::Tervano);
             },
             u"Valor inválido no campo Capital social da empresa: \"%1\" não é um número."_s.arg(
                 capital)});
    // The balance sheet's stock box.
    for (const auto& [centavos, recusa] :
         {std::pair{qint64(-500), u"-5 (aceito de 0,00"_s},
          std::pair{MaiorValorCentavos + 1, u"10.000.000.000.000 (aceito de 0,00"_s},
          std::pair{std::numeric_limits<qint64>::max(), u"maior que o campo aceita"_s}})
        casos.push_back({"estoque digitado fora do campo", "inventario",
                         [centavos](QSqlDatabase db) {
                             // Undoes the stock row inserted below when the writer throws.
                             // Otherwise the count would differ and each of the three amounts
                             // would add another row for 2023.
                             Transacao t(db);
                             ExecutaSQL(db, u"INSERT INTO inventario (codempresa, ano, unico, "
                                            "descricao, unidade, quantidade, valor) VALUES (30, "
                                            "2023, TRUE, 'Valor final do estoque', '-', 1, 10)"_s);
                             GravaEstoqueDigitado(db, 30, 2023, centavos);
                         },
                         u"Valor inválido no campo Valor: "_s + recusa});
    return casos;
}

TEST_P(NumerosDasGravacoes, CadaGravacaoRecusaNumerosForaDoCampo)
{
    // A copy, because Casos() returns a shared constant list and the second group is appended
    // here.
    std::vector<Caso> casos = Casos();
    for (Caso& c : CasosQueAJanelaRecusaAntes())
        casos.push_back(std::move(c));
    for (const Caso& c : casos) {
        // All the cases run in one test, so this trace is what tells which of them failed.
        SCOPED_TRACE(c.caso);
        // Counted anew for each case, as the table need not be empty: company 30 is already there.
        const int antes = linhas(c.tabela);
        try {
            c.grava(db());
            // Reached only when the save did not throw. The failure is not fatal, so the remaining
            // cases still run.
            ADD_FAILURE() << "gravado";
        } catch (const ErroBanco& e) {
            EXPECT_TRUE(e.descricao().startsWith(c.recusa)) << e.descricao().toStdString();
            EXPECT_EQ(ColunasNaMensagem(db(), e.descricao()), QStringList())
                << e.descricao().toStdString();
        }
        // Checked after a refusal and after an unexpected save alike.
        EXPECT_EQ(linhas(c.tabela), antes);
    }
    // The values inside their fields are stored.
    GravaSocio(db(), std::nullopt, 30, Socio(100));
    // Exactly the largest amount, as the share saved above is exactly 100: both upper limits are
    // inclusive.
    GravaSalario(db(), 30, {2024, 1, 31}, MaiorValorCentavos);
    EXPECT_EQ(ValorSQL(db(), u"SELECT participacao FROM socios WHERE nome = 'ANA'"_s).toDouble(),
              100.0);
    // Read without a filter, so it relies on the refused payroll having left no row. Equality is
    // exact because the cents, below 2^53, fit a double without rounding.
    EXPECT_EQ(ValorSQL(db(), u"SELECT VlrTotal FROM HistSalariosSS"_s).toDouble(),
              double(MaiorValorCentavos) / 100.0);
}

// Repeats the test for each engine. The lambda turns the engine's name into the std::string that
// GoogleTest requires as a suffix, which must be unique and hold only letters, digits or
// underscores.
INSTANTIATE_TEST_SUITE_P(Motores, NumerosDasGravacoes, ::testing::ValuesIn(MotoresDeTeste()),
                         [](const auto& info) { return NomeMotor(info.param).toStdString(); });

} // namespace
