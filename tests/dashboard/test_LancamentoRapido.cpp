/*
 * Checks a quick cash entry and its posting against a test database, once for each engine that
 * MotoresDeTeste() returns. The tests start from one complete, valid receipt and change only the
 * fields under test. Refusals are read back as a single string of message and focus target.
 * Postings are verified by selecting the stored rows of lancamentos. The closed-year and framing
 * cases first write to encerramentos or empresas, because the check takes its rules from the
 * database as well as from the entry.
 */
#include "DadosDashboard.h"
#include "dashboard/lancamento/LancamentoRapido.h"
#include "tests/apoio/BancoTeste.h"
#include "tests/apoio/FormularioTeste.h"
#include "tests/apoio/LinhasSQL.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

class LancamentoRapido : public ::testing::TestWithParam<Motor> {
protected:
    void SetUp() override { PreparaEmpresaDashboard(banco.db()); }
    // CodEmpresaAtual outlives the fixture, so it goes back to 0 here; otherwise a company left in
    // it would reach the next test in the same process.
    void TearDown() override { CodEmpresaAtual = 0; }

    // Money received of 1.234,56 on 10/03/2024 against account 30, every field filled.
    static EntradaLancamentoRapido Recebimento()
    {
        EntradaLancamentoRapido e;
        e.movimento = u"EN"_s;
        e.tipo = u"CLIE"_s;
        // The posting date and the document date below differ on purpose, so a test can tell which
        // of them a rule or a column uses.
        e.data = u"10/03/2024"_s;
        e.dataEntradaSaida = u"12/03/2024"_s;
        // The outer spaces here and in fornecedor are deliberate: the posting test expects both
        // texts stored trimmed.
        e.historico = u"  VENDA A VISTA "_s;
        e.estabelecimento = u"123/4567890 (matriz)"_s;
        e.valor = u"1.234,56"_s;
        e.conta = 30;
        e.noDoc = u"55"_s;
        e.serie = u"1"_s;
        e.cfop = QString();
        e.fornecedor = u" JOAO "_s;
        return e;
    }

    // Gives an empty string when the entry is accepted. A refusal always contains the separator,
    // even when no control is named for the focus, so isEmpty() is enough to tell the two apart.
    QString recusa(const EntradaLancamentoRapido& e)
    {
        const auto r = ConfereLancamentoRapido(banco.db(), EmpresaDashboard, e);
        return r ? r->mensagem + u" | "_s + r->foco : QString();
    }

    // Adds a row dated 31 December of the year and replaces nothing, so two calls for the same
    // year leave two closing rows.
    void fecha(int ano, bool acpv, bool ecr)
    {
        ExecutaSQL(
            banco.db(),
            u"INSERT INTO encerramentos (codempresa, periodo, acpv, ecr) VALUES (?, ?, ?, ?)"_s,
            {EmpresaDashboard, QDate(ano, 12, 31), acpv, ecr});
    }

    BancoTeste banco{GetParam()};
};

TEST_P(LancamentoRapido, ChecksRunInTheirOrder)
{
    struct Caso {
        const char* descricao;
        std::function<void(EntradaLancamentoRapido&)> muda;
        QString esperado;
    };
    const Caso casos[] = {
        {"everything filled", [](auto&) {}, QString()},
        {"no date of entry",
         [](auto& e) {
             // The history is cleared too, so the expected date message proves that the date is
             // checked before the history.
             e.dataEntradaSaida.clear();
             e.historico.clear();
         },
         u"A data de entrada/saída deve ser informada corretamente! | txtDtaEntradaSaida"_s},
        {"31/02 is no date", [](auto& e) { e.dataEntradaSaida = u"31/02/2024"_s; },
         u"A data de entrada/saída deve ser informada corretamente! | txtDtaEntradaSaida"_s},
        {"blank history",
         [](auto& e) {
             // Spaces alone count as no history, and the empty amount shows that the history is
             // checked first.
             e.historico = u"   "_s;
             e.valor.clear();
         },
         u"Por favor, informe o histórico do lançamento. | cboHistorico"_s},
        {"money paid without establishment",
         [](auto& e) {
             e.movimento = u"SA"_s;
             e.estabelecimento.clear();
         },
         u"Por favor, informe o estabelecimento. | "_s},
        {"no direction, no establishment",
         [](auto& e) {
             // Any text other than EN or SA stands for no direction here; the establishment is
             // then required just as for a payment.
             e.movimento = u"lblMovimento"_s;
             e.estabelecimento.clear();
         },
         u"Por favor, informe o estabelecimento. | "_s},
        {"empty amount", [](auto& e) { e.valor.clear(); },
         u"Por favor, informe o valor do lançamento. | txtValor"_s},
        {"zero amount", [](auto& e) { e.valor = u"0,00"_s; },
         u"Por favor, informe o valor do lançamento. | txtValor"_s},
        {"one cent", [](auto& e) { e.valor = u"0,01"_s; }, QString()},
        {"no account", [](auto& e) { e.conta = 0; },
         u"Por favor, selecione a conta do lançamento. | txtConta"_s},
        {"posting date invalid", [](auto& e) { e.data = u"99/99/2024"_s; },
         u"A data do lançamento deve ser informada corretamente! | txtData"_s},
    };
    for (const Caso& c : casos) {
        // A fresh entry for each case keeps one case's changes out of the next.
        EntradaLancamentoRapido e = Recebimento();
        c.muda(e);
        EXPECT_EQ(recusa(e), c.esperado) << c.descricao;
    }
}

TEST_P(LancamentoRapido, MoneyReceivedNeedsAnEstablishmentByTheStateFraming)
{
    struct Caso {
        QVariant enquadramento;
        bool exigido;
    };
    // A null framing and an empty one differ: null lets a receipt pass without establishment,
    // while an empty string requires it. The two spellings of "Nenhuma Delas" show that case is
    // ignored.
    const Caso casos[] = {
        {QVariant(), false},
        {u"Modalidade geral"_s, false},
        {u"Nenhuma Delas"_s, false},
        {u"NENHUMA DELAS"_s, false},
        {u"ME - Microempresa"_s, true},
        {u"EPP - Empresa de pequeno porte"_s, true},
        {u""_s, true},
    };
    for (const Caso& c : casos) {
        ExecutaSQL(banco.db(), u"UPDATE empresas SET EnquadramentoE = ? WHERE codigo_empresa = ?"_s,
                   {c.enquadramento, EmpresaDashboard});
        EntradaLancamentoRapido e = Recebimento();
        e.estabelecimento.clear();
        // An empty refusal means accepted, hence the negation: for "ME - Microempresa" exigido is
        // true, so isEmpty() must be false.
        EXPECT_EQ(recusa(e).isEmpty(), !c.exigido) << c.enquadramento.toString().toStdString();
        // The same entry as a payment is refused under every framing in the table.
        e.movimento = u"SA"_s;
        EXPECT_FALSE(recusa(e).isEmpty()) << c.enquadramento.toString().toStdString();
    }
}

TEST_P(LancamentoRapido, ClosedYearAndComputedCostsAreRefused)
{
    EntradaLancamentoRapido custos = Recebimento();
    custos.conta = 40;
    // Only the cost of goods sold computed: the cost group is closed, other accounts are not.
    fecha(2024, true, false);
    EXPECT_EQ(recusa(Recebimento()), QString());
    EXPECT_EQ(recusa(custos), u"Você não pode fazer lançamentos na conta de CUSTOS (4.1.1.0) "
                              "\rapós ter apurado o Custo dos Produtos Vendidos no período. | "
                              "txtConta"_s);
    // A second closing row of the year closes it, whatever the first one says; the date of the
    // document plays no part.
    fecha(2024, true, true);
    EntradaLancamentoRapido documentoOutroAno = Recebimento();
    documentoOutroAno.dataEntradaSaida = u"02/01/2025"_s;
    EXPECT_EQ(recusa(documentoOutroAno),
              u"Você não pode fazer lançamentos em um período já encerrado.\r | txtData"_s);
    // Here only the posting date leaves the closed year; the document stays in March 2024 and the
    // entry is accepted.
    EntradaLancamentoRapido outroAno = Recebimento();
    outroAno.data = u"02/01/2025"_s;
    EXPECT_EQ(recusa(outroAno), QString());
}

TEST_P(LancamentoRapido, PostsBetweenCashAndTheChosenAccount)
{
    const LancamentoRapidoGravado recebido =
        GravaLancamentoRapido(banco.db(), EmpresaDashboard, Recebimento());
    EntradaLancamentoRapido pago = Recebimento();
    pago.movimento = u"SA"_s;
    pago.tipo = u"FORN"_s;
    pago.cfop = u"1102"_s;
    // Without a document number the posting has nothing to match, so its documentosIguais is
    // expected to be 0.
    pago.noDoc.clear();
    pago.valor = u"10,00"_s;
    const LancamentoRapidoGravado pagamento =
        GravaLancamentoRapido(banco.db(), EmpresaDashboard, pago);
    EXPECT_GT(recebido.codigo, 0);
    EXPECT_GT(pagamento.codigo, recebido.codigo);
    // The count includes the row just posted, so a first document gives 1 and its repetition at
    // the end of the test gives 2.
    EXPECT_EQ(recebido.documentosIguais, 1);
    EXPECT_EQ(pagamento.documentosIguais, 0);

    // The amount is compared in whole cents, 1.234,56 becoming 123456, so the result does not
    // depend on how an engine prints decimals.
    const QStringList linhas =
        Linhas(banco.db(),
               u"SELECT codcdebito, codccredito, codempresa, historico, fornecedor, "
               "CAST(ROUND(valor * 100) AS INTEGER), no_doc, serie, Tipo, codfilial, CFOP, "
               "CASE WHEN SS THEN 'SS' ELSE '-' END, CASE WHEN inclusao IS NULL THEN '-' ELSE "
               "'incluido' END FROM lancamentos WHERE lancamento = ? ORDER BY codigo"_s,
               {QDate(2024, 3, 10)});
    // A receipt debits account 5 and credits the chosen account 30; a payment swaps them. The
    // establishment "123/4567890 (matriz)" is stored as 1234567890, and an empty CFOP as 0000. The
    // double space in the second row is the empty document number.
    EXPECT_EQ(linhas,
              (QStringList{
                  u"5 30 77 VENDA A VISTA JOAO 123456 55 1 CLIE 1234567890 0000 SS incluido"_s,
                  u"30 5 77 VENDA A VISTA JOAO 1000  1 FORN 1234567890 1102 SS incluido"_s,
              }));

    // Which date column each direction fills.
    EXPECT_EQ(Linhas(banco.db(),
                     u"SELECT Tipo FROM lancamentos WHERE dateEntrada = ? AND dateSaida IS NULL"_s,
                     {QDate(2024, 3, 12)}),
              QStringList{u"CLIE"_s});
    EXPECT_EQ(Linhas(banco.db(),
                     u"SELECT Tipo FROM lancamentos WHERE dateSaida = ? AND dateEntrada IS NULL"_s,
                     {QDate(2024, 3, 12)}),
              QStringList{u"FORN"_s});

    // The same document number again: the count names the duplicate.
    EXPECT_EQ(GravaLancamentoRapido(banco.db(), EmpresaDashboard, Recebimento()).documentosIguais,
              2);
}

// GoogleTest appends this name to each test's name, so it must be unique per engine and hold only
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Motores, LancamentoRapido, ::testing::ValuesIn(MotoresDeTeste()),
                         [](const auto& i) { return NomeMotor(i.param).toStdString(); });

} // namespace
