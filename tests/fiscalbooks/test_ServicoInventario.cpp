/*
 * Checks the inventory service against a database, repeating the suite for each engine that
 * MotoresDeTeste lists. Tests put rows and closings in place with plain SQL, call the service,
 * then read the outcome back through it or by counting rows. Amounts come in two units: the item
 * value and the SQL column hold currency with decimals, while single values and year totals are
 * integers in cents, so a row of 1500 reads back as 150000. The later tests cover rollback, rows
 * of another company, codes handed out under concurrency and the refusal of numbers out of range.
 */
#include "core/banco/ErroBanco.h"
#include "core/numeros/NumeroDigitado.h"
#include "entries/nucleo/SaldosIniciais.h"
#include "fiscalbooks/inventario/servico/ServicoInventario.h"
#include "tests/apoio/ColunasNaMensagem.h"
#include "tests/apoio/DoisPCs.h"
#include "tests/entries/ApoioLancamentos.h"

#include <functional>
#include <limits>
#include <mutex>
#include <set>

using namespace Qt::StringLiterals;

namespace {

class ServicoInventario : public LancamentosTeste {
protected:
    // Goes past the service and its checks, so a test can build states such as two single values
    // in one year. The row's codigo is left for the table to fill.
    void linha(int ano, bool unico, double quantidade, double valor, int empresa = Empresa) const
    {
        sql("INSERT INTO inventario (codempresa, ano, unico, descricao, unidade, quantidade, "
            "valor) VALUES (?, ?, ?, 'X', 'UND', ?, ?)",
            {empresa, ano, unico, quantidade, valor});
    }
    // ecr is TRUE in each row written here, so a test that varies acpv shows that this flag
    // decides, not ecr.
    void fechaEm(const QDate& periodo, int empresa = Empresa, bool acpv = true) const
    {
        sql("INSERT INTO encerramentos (codempresa, periodo, acpv, ecr) VALUES (?, ?, ?, TRUE)",
            {empresa, periodo, acpv});
    }
    // Makes the next insert into the table fail inside the database, to see what the service
    // leaves behind. SQLite can raise the error in the trigger body, while PostgreSQL needs a
    // separate trigger function. The names are fixed, so a second call in the same database would
    // clash with the first. The table name is joined into the text because an identifier cannot be
    // a bound parameter.
    void falhaAoInserir(const char* tabela) const
    {
        const QString t = QString::fromUtf8(tabela);
        if (GetParam() == Motor::SQLite) {
            ExecutaSQL(db(), u"CREATE TRIGGER falha BEFORE INSERT ON "_s + t +
                                 u" BEGIN SELECT RAISE(ABORT, 'falha simulada'); END"_s);
            return;
        }
        sql("CREATE FUNCTION falha() RETURNS trigger LANGUAGE plpgsql AS $$ BEGIN RAISE "
            "EXCEPTION 'falha simulada'; END $$");
        ExecutaSQL(db(), u"CREATE TRIGGER falha BEFORE INSERT ON "_s + t +
                             u" FOR EACH ROW EXECUTE FUNCTION falha()"_s);
    }
    // Leaves codigo at its default, which the tests use for a new item; setting it to a saved code
    // turns the next save into a change of that row.
    static ItemInventario item(qint64 quantidade, double valor)
    {
        ItemInventario i;
        i.descricao = u"PARAFUSO"_s;
        i.unidade = u"KG"_s;
        i.quantidade = quantidade;
        i.valor = valor;
        i.codProduto = u"P1"_s;
        i.posse = u"2"_s;
        return i;
    }
};

TEST_P(ServicoInventario, ValorDoAno)
{
    linha(2021, true, 1, 1500); // one single value wins over stray items
    linha(2021, false, 4, 99);
    // 2 x 10 + 3 x 5.5 = 36.50, hence 3650 cents; the other company's 777 in the same year must
    // stay out.
    linha(2022, false, 2, 10);
    linha(2022, false, 3, 5.5);
    linha(2023, true, 1, 100); // two single values: every row counts
    linha(2023, true, 1, 200);
    linha(2023, false, 1, 3);
    linha(2025, false, 3, 2.505); // each row rounded half away from zero to the cent: 7,52
    linha(2025, false, 1, 0.005);
    linha(2022, false, 1, 777, OutraEmpresa);
    EXPECT_EQ(ValorInventarioAno(db(), Empresa, 2021), 150000);
    EXPECT_EQ(ValorInventarioAno(db(), Empresa, 2022), 3650);
    EXPECT_EQ(ValorInventarioAno(db(), Empresa, 2023), 30300);
    EXPECT_EQ(ValorInventarioAno(db(), Empresa, 2024), 0);
    // 3 x 2.505 = 7.515 rounds to 7.52 and 0.005 to 0.01, which makes 753. Rounding just the sum,
    // 7.52, would give 752, so this year tells the two methods apart.
    EXPECT_EQ(ValorInventarioAno(db(), Empresa, 2025), 753);
    EXPECT_EQ(ItensInventario(db(), Empresa, 2022).size(), 2);
    // 2021 holds two rows, but the single value is not listed as an item.
    EXPECT_EQ(ItensInventario(db(), Empresa, 2021).size(), 1);
}

TEST_P(ServicoInventario, AnoFechadoPorEncerramentoDoCustoNoAno)
{
    // Both ends of the year count as inside it, and the day after does not. A closing of another
    // company, or one with acpv off, leaves the year open.
    const struct {
        QDate periodo;
        int empresa;
        bool acpv;
        bool fechado;
    } casos[] = {
        {{2024, 1, 1}, Empresa, true, true},        {{2024, 12, 31}, Empresa, true, true},
        {{2024, 6, 30}, OutraEmpresa, true, false}, {{2025, 1, 1}, Empresa, true, false},
        {{2024, 6, 30}, Empresa, false, false},
    };
    for (const auto& c : casos) {
        // Each case needs the table to itself, or the closing of an earlier case would still close
        // the year.
        sql("DELETE FROM encerramentos");
        fechaEm(c.periodo, c.empresa, c.acpv);
        EXPECT_EQ(InventarioFechado(db(), Empresa, 2024), c.fechado)
            << c.periodo.toString(Qt::ISODate).toStdString();
    }
}

TEST_P(ServicoInventario, ValorUnicoZeroDuasVezesNegativoEAnoFechado)
{
    EXPECT_THROW(GravaValorUnicoInventario(db(), Empresa, 2024, -100), ErroBanco);
    // No value at all is a different input from zero: it writes nothing, while the zero below is
    // stored as a row.
    EXPECT_EQ(GravaValorUnicoInventario(db(), Empresa, 2024, std::nullopt),
              GravacaoValorUnico::Nada);
    EXPECT_EQ(conta("inventario"), 0);
    EXPECT_EQ(GravaValorUnicoInventario(db(), Empresa, 2024, 0), GravacaoValorUnico::Incluido);
    EXPECT_EQ(conta("inventario", "unico = TRUE AND valor = 0 AND descricao = 'Mercadorias' AND "
                                  "unidade = 'UND' AND quantidade = 1 AND CodPosseMerc = '1'"),
              1);
    // The result depends on what is stored: a zero saved over a stored zero removes the row, so
    // these calls must keep their order.
    EXPECT_EQ(GravaValorUnicoInventario(db(), Empresa, 2024, 0), GravacaoValorUnico::Excluido);
    EXPECT_EQ(conta("inventario"), 0);
    // The product and the unit are created once, and reused by the next years.
    EXPECT_EQ(GravaValorUnicoInventario(db(), Empresa, 2023, 123456), GravacaoValorUnico::Incluido);
    EXPECT_THROW(GravaValorUnicoInventario(db(), Empresa, 2023, -5000), ErroBanco);
    EXPECT_EQ(ValorInventarioAno(db(), Empresa, 2023), 123456);
    // Two years were saved by now, 2024 and 2023, and deleting the 2024 row did not take its
    // product away.
    EXPECT_EQ(conta("CInProduto", "DsProduto = 'Mercadorias'"), 1);
    EXPECT_EQ(conta("CInUnidades", "DsUnidade = 'UND'"), 1);
    EXPECT_EQ(valor("SELECT CodProduto FROM inventario").toString(),
              valor("SELECT CdProduto FROM CInProduto WHERE DsProduto = 'Mercadorias'").toString());
    fechaEm({2022, 12, 31});
    // A closed year makes the single value return Nada, whereas saving or deleting an item in one
    // throws.
    EXPECT_EQ(GravaValorUnicoInventario(db(), Empresa, 2022, 1000), GravacaoValorUnico::Nada);
    EXPECT_EQ(conta("inventario", "ano = 2022"), 0);
}

TEST_P(ServicoInventario, ProdutoQueFalhaNaoDeixaLinhaNemUnidade)
{
    falhaAoInserir("CInProduto");
    EXPECT_THROW(GravaValorUnicoInventario(db(), Empresa, 2024, 100), ErroBanco);
    EXPECT_EQ(conta("inventario"), 0);
    // The unit must be absent whether it is inserted before or after the product, so the whole
    // save has to be undone as one transaction.
    EXPECT_EQ(conta("CInUnidades", "DsUnidade = 'UND'"), 0);
}

TEST_P(ServicoInventario, ItensIncluidosAlteradosEExcluidos)
{
    GravaValorUnicoInventario(db(), Empresa, 2024, 0);
    const qint64 codigo = GravaItemInventario(db(), Empresa, 2024, item(5, 1234.56));
    // The zero single value went with the first item: the year is worth its items.
    EXPECT_EQ(conta("inventario"), 1);
    // 5 x 1234.56 = 6172.80, so the total is 617280 cents.
    EXPECT_EQ(ValorInventarioAno(db(), Empresa, 2024), 617280);
    ItemInventario mudado = item(4, 1234.56);
    mudado.codigo = codigo;
    EXPECT_EQ(GravaItemInventario(db(), Empresa, 2024, mudado), codigo);
    const QVector<ItemInventario> itens = ItensInventario(db(), Empresa, 2024);
    ASSERT_EQ(itens.size(), 1);
    EXPECT_EQ(itens[0].quantidade, 4);
    EXPECT_EQ(itens[0].unidade, u"KG"_s);
    EXPECT_EQ(itens[0].posse, u"2"_s);
    // A row of another company is never changed through its code.
    ItemInventario alheio = item(1, 1);
    alheio.codigo = codigo;
    // The code exists but belongs to Empresa, so the save for OutraEmpresa adds a row with a new
    // code instead of touching the old one.
    EXPECT_NE(GravaItemInventario(db(), OutraEmpresa, 2024, alheio), codigo);
    ExcluiItemInventario(db(), OutraEmpresa, codigo);
    EXPECT_EQ(conta("inventario", "codigo = ?", {codigo}), 1);
    ExcluiItemInventario(db(), Empresa, codigo);
    EXPECT_EQ(conta("inventario", "codempresa = ?", {Empresa}), 0);
}

TEST_P(ServicoInventario, AnoFechadoRecusaItens)
{
    // The item has to be saved before the closing, because the same save is refused afterwards.
    const qint64 codigo = GravaItemInventario(db(), Empresa, 2024, item(1, 10));
    fechaEm({2024, 12, 31});
    EXPECT_THROW(GravaItemInventario(db(), Empresa, 2024, item(1, 10)), ErroBanco);
    // The call passes no year, so the refusal depends on the year of the stored row.
    EXPECT_THROW(ExcluiItemInventario(db(), Empresa, codigo), ErroBanco);
    EXPECT_EQ(conta("inventario"), 1);
}

TEST_P(ServicoInventario, DoisPCsDeEmpresasDiferentesTemSeusCodigos)
{
    std::mutex guarda;
    // A set drops repeats, so ten entries from 2 PCs with 5 rounds each prove that no code was
    // given twice.
    std::set<qint64> codigos;
    ThreadsDosPCs threads;
    const QStringList falhas =
        EmThreadsAoMesmoTempo(*banco, 2, 5, [&](QSqlDatabase conexao, int pc, int) {
            threads.anota(std::this_thread::get_id());
            const int empresa = pc == 0 ? Empresa : OutraEmpresa;
            const qint64 codigo = GravaItemInventario(conexao, empresa, 2024, item(1, 1));
            // Both threads insert into the same set, so the lock must be taken before the insert.
            const std::lock_guard trava(guarda);
            codigos.insert(codigo);
            EXPECT_EQ(
                ValorSQL(conexao, u"SELECT codempresa FROM inventario WHERE codigo = ?"_s, {codigo})
                    .toInt(),
                empresa);
        });
    EXPECT_TRUE(falhas.isEmpty()) << falhas.join(u"\n"_s).toStdString();
    EXPECT_TRUE(threads.cadaPCNaSuaThread(2));
    EXPECT_EQ(codigos.size(), 10u);
}

// Every save of the inventory and of the opening balances refuses a number outside its field's
// range, or no number at all, before anything is written, naming the field and the value.
TEST_P(ServicoInventario, NumerosForaDaFaixaRecusadosEmCadaGravacao)
{
    const double NaN = std::numeric_limits<double>::quiet_NaN();
    const double Infinito = std::numeric_limits<double>::infinity();
    struct Caso {
        const char* caso;
        std::function<void()> grava;
        QString recusa; // how the refusal begins
    };
    // The lambdas copy their arguments, since they run later in the loop, when the parameters of
    // this call no longer exist.
    const auto itemDe = [&](qint64 quantidade, double valor) {
        return [=, this] { GravaItemInventario(db(), Empresa, 2024, item(quantidade, valor)); };
    };
    // The two accounts get opposite amounts, so finite values balance; the refusal is expected to
    // name account 5, the first of them.
    const auto saldo = [&](double valor) {
        return [=, this] {
            GravaSaldosIniciais(db(), Empresa, u"SS"_s, {2024, 1, 2}, {{5, valor}, {30, -valor}});
        };
    };
    // From here on this name hides the fixture's item(). The lambda above calls that function, so
    // it has to stay before this line.
    const QString item = u"Valor inválido no campo %1 do item \"PARAFUSO\" do inventário: %2"_s;
    const QString unico = u"Valor inválido no campo Valor do inventário: %1"_s;
    const QString saldoConta = u"Valor inválido no campo Valor do saldo da conta 5: %1"_s;
    // Some cases pass field by field and fail on the result: 999,999,999,999 x 1,000,000 is about
    // 10^18, refused as quantity times value. Cents are shown as currency, so -50000 reads -500,
    // and negative infinity is reported without its sign.
    const Caso casos[] = {
        {"quantidade digitada -3", itemDe(-3, 10), item.arg(u"Quantidade"_s, u"-3"_s)},
        {"valor NaN", itemDe(2, NaN), item.arg(u"Valor"_s, u"NaN"_s)},
        {"valor -10", itemDe(2, -10), item.arg(u"Valor"_s, u"-10"_s)},
        {"valor 1e300", itemDe(2, 1e300), item.arg(u"Valor"_s, u"maior que o campo aceita"_s)},
        {"valor infinito", itemDe(2, Infinito), item.arg(u"Valor"_s, u"infinito"_s)},
        {"quantidade × valor acima do campo", itemDe(999'999'999'999, 1'000'000),
         item.arg(u"Quantidade x Valor"_s, u"maior que o campo aceita"_s)},
        {"valor único -500,00", [this] { GravaValorUnicoInventario(db(), Empresa, 2024, -50000); },
         unico.arg(u"-500"_s)},
        {"valor único acima do campo",
         [this] { GravaValorUnicoInventario(db(), Empresa, 2024, MaiorValorCentavos + 1); },
         unico.arg(u"10.000.000.000.000"_s)},
        {"estoque final -500,00", [this] { GravaValorFinalEstoque(db(), Empresa, 2024, -50000); },
         unico.arg(u"-500"_s)},
        {"saldo NaN", saldo(NaN), saldoConta.arg(u"NaN"_s)},
        {"saldo 1e300", saldo(1e300), saldoConta.arg(u"maior que o campo aceita"_s)},
        {"saldo -infinito", saldo(-Infinito), saldoConta.arg(u"infinito"_s)},
    };
    // A year with its single value and items stored before, which stay as they were.
    linha(2024, false, 4, 2.5);
    GravaValorFinalEstoque(db(), Empresa, 2025, 70000);
    ASSERT_EQ(conta("inventario"), 2);
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.caso);
        try {
            c.grava();
            ADD_FAILURE() << "gravado";
        } catch (const ErroBanco& e) {
            EXPECT_TRUE(e.descricao().startsWith(c.recusa)) << e.descricao().toStdString();
            EXPECT_LE(e.descricao().size(), 200) << e.descricao().toStdString();
            EXPECT_EQ(ColunasNaMensagem(db(), e.descricao()), QStringList())
                << e.descricao().toStdString();
        }
        // Checked after each case, so a write that slipped through is reported under the case that
        // made it.
        EXPECT_EQ(conta("inventario"), 2);
        EXPECT_EQ(ValorInventarioAno(db(), Empresa, 2025), 70000);
        EXPECT_EQ(conta("lancamentos"), 0);
    }
    // The same value over the stored single value is refused too.
    EXPECT_THROW(GravaValorFinalEstoque(db(), Empresa, 2025, -50000), ErroBanco);
    EXPECT_EQ(ValorInventarioAno(db(), Empresa, 2025), 70000);
}

// Tests written with TEST_P run only through an instantiation like this one; the lambda puts the
// engine's name into each test's name.
INSTANTIATE_TEST_SUITE_P(Motores, ServicoInventario, ::testing::ValuesIn(MotoresDeTeste()),
                         [](const auto& info) { return NomeMotor(info.param).toStdString(); });

} // namespace
