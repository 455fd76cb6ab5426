/*
 * Checks that saves and deletes on a company's rows are refused while another PC holds that
 * company, and that saving works again afterwards. The fixture first stores sample rows, whose
 * codes the delete cases later need, and the program then loses the company. A table of named
 * callbacks is run against that state, and a text snapshot of the tables is compared after each
 * callback. Order matters: the rows must be stored before the loss, and the snapshot taken before
 * the first callback.
 */
#include "ApoioLancamentos.h"
#include "chart/historicos/Historicos.h"
#include "company/cadastros/Pessoas.h"
#include "company/cadastros/Produtos.h"
#include "company/cadastros/RegistrosCadastro.h"
#include "company/socios/RendimentosSocios.h"
#include "company/socios/Socios.h"
#include "core/banco/ErroBanco.h"
#include "core/empresa/ControleEmpresaRede.h"
#include "entries/nucleo/Exclusao.h"
#include "entries/nucleo/Gravacao.h"
#include "entries/nucleo/Modelos.h"
#include "entries/nucleo/SaldosIniciais.h"
#include "fiscalbooks/inventario/servico/ServicoInventario.h"
#include "invoices/compensacao/Compensacoes.h"
#include "invoices/gravacao/ExcluiNota.h"
#include "statements/encerramento/Encerramentos.h"
#include "statements/encerramento/PlanoEncerramento.h"
#include "statements/modelos/BalancoNaData.h"
#include "statements/nucleo/ProgramaDemonstracoes.h"
#include "taxes/faturamento/HistoricoFaturamento.h"
#include "taxes/faturamento/HistoricoPresumido.h"
#include "taxes/raziviv/DadosCalculo.h"
#include "tests/apoio/EmpresaPerdida.h"

#include <QSqlQuery>
#include <QSqlRecord>
#include <functional>

using namespace Qt::StringLiterals;

namespace {

// What the program already holds before it loses its company: an entry with its note, an
// inventory item and a year's single value, a product, an ISS compensation, a partner and an entry
// template, each one for a delete to remove.
struct Guardados {
    // These codes are filled by guarda() from what the save functions return. A zero or empty
    // value means nothing was stored, so a delete given it would have no row to aim at.
    qint64 lancamento = 0;
    qint64 cdDoc = 0;
    qint64 item = 0;
    // Kept as text, unlike the other codes, because ExcluiProduto is called with the code as a
    // string.
    QString produto;
    qint64 compensacao = 0;
    qint64 socio = 0;
    qint64 modelo = 0;
};

class GravacoesDaEmpresaPerdida : public LancamentosTeste {
protected:
    // Runs the ordinary save functions, so it has to be called while the program still holds the
    // company; after the loss these same calls are expected to throw.
    Guardados guarda() const
    {
        Guardados g;
        // One save yields both keys: the entry's code for the entry delete and cdDoc for the note
        // delete.
        const LancamentoGravado l = GravaLancamento(db(), VendaComNota(Empresa));
        g.lancamento = l.codigo;
        g.cdDoc = l.cdDoc;
        ItemInventario item;
        item.descricao = u"CADEIRA"_s;
        item.unidade = u"UND"_s;
        item.quantidade = 2;
        item.valor = 10;
        g.item = GravaItemInventario(db(), Empresa, 2024, item);
        // Uses 2022, apart from the item's 2024 and from the 2023 that the single value case
        // writes. The typed stock case asks for 7000 in this same year.
        GravaValorUnicoInventario(db(), Empresa, 2022, 1000);
        Produto p;
        p.descricao = u"BANCO"_s;
        p.unidade = u"UND"_s;
        g.produto = QString::number(GravaProduto(db(), p, Empresa).codigo);
        Compensacao c;
        c.descricao = u"RETENÇÃO"_s;
        c.valor = 1000;
        c.emissao = c.entrada = QDate(2024, 3, 5);
        g.compensacao = GravaCompensacao(db(), Empresa, c).codigo;
        DadosSocio s;
        s.nome = u"ANA"_s;
        s.participacao = 50;
        g.socio = GravaSocio(db(), std::nullopt, Empresa, s).codigo;
        ModeloLancamento m;
        m.codigoPessoal = u"V1"_s;
        m.historico = u"VENDA"_s;
        m.debito = u"5"_s;
        m.credito = u"30"_s;
        g.modelo = GravaModelo(db(), {Empresa, u"SS"_s, u"S"_s}, m);
        return g;
    }

    // Every row of the tables, in one text: what a write would change.
    // Read on a connection of its own: on PostgreSQL no statement of the program's runs while
    // another PC holds the company its lost connection held.
    QString conteudo(const QStringList& tabelas) const
    {
        // The name is fixed, so the connection must be closed before the next call opens it again;
        // the test calls this once per case.
        const QString nome = u"conteudo"_s;
        QStringList linhas;
        {
            // The inner block makes the connection handle and its queries go out of scope before
            // FechaConexao, since Qt requires that none be in use when a connection is removed.
            const QSqlDatabase leitura = banco->outraConexao(nome);
            for (const QString& t : tabelas) {
                // A table name cannot be a bound parameter in SQL, so it is concatenated; the
                // names come from the constant TabelasDaEmpresa.
                QSqlQuery q = ExecutaSQL(leitura, u"SELECT * FROM "_s + t);
                while (q.next()) {
                    // Starting each line with the table's name keeps equal rows of two tables
                    // apart and shows in a failed comparison where the difference lies.
                    QStringList campos{t};
                    for (int i = 0; i < q.record().count(); ++i)
                        campos << q.value(i).toString();
                    linhas << campos.join(u'|');
                }
            }
        }
        FechaConexao(nome);
        // A SELECT without ORDER BY promises no row order, so the lines are sorted; otherwise two
        // reads of unchanged tables could differ.
        linhas.sort();
        return linhas.join(u'\n');
    }
};

// A name for the failure trace and the call to try. The callback reports a refusal by letting
// ErroBanco escape, so it must not catch it.
struct Caso {
    const char* nome;
    std::function<void(QSqlDatabase, int empresa, const Guardados&)> grava;
};

// Every save and delete of the programs' windows on a company's rows.
const std::vector<Caso>& Casos()
{
    // Built once, on the first call, and returned by reference. The first case must stay a save
    // that adds one entry, because the test runs it again through front() and then counts the
    // entries.
    static const std::vector<Caso> casos = {
        {"lançamento com a sua nota",
         [](QSqlDatabase db, int e, const Guardados&) {
             Gravacao g = VendaComNota(e);
             g.lancamento.noDoc = u"124"_s;
             GravaLancamento(db, g);
         }},
        {"exclusão de lançamento",
         [](QSqlDatabase db, int e, const Guardados& g) { ExcluiLancamento(db, e, g.lancamento); }},
        {"exclusão de nota",
         [](QSqlDatabase db, int e, const Guardados& g) { ExcluiNota(db, e, g.cdDoc); }},
        {"saldos iniciais",
         [](QSqlDatabase db, int e, const Guardados&) {
             // The two balances add up to zero: 100 on account 5 and -100 on account 30.
             GravaSaldosIniciais(db, e, u"SS"_s, QDate(2024, 1, 1), {{5, 100}, {30, -100}});
         }},
        {"item do inventário",
         [](QSqlDatabase db, int e, const Guardados&) {
             ItemInventario item;
             item.descricao = u"MESA"_s;
             item.unidade = u"UND"_s;
             item.quantidade = 1;
             item.valor = 30;
             GravaItemInventario(db, e, 2024, item);
         }},
        {"exclusão de item do inventário",
         [](QSqlDatabase db, int e, const Guardados& g) { ExcluiItemInventario(db, e, g.item); }},
        {"valor único do inventário",
         [](QSqlDatabase db, int e, const Guardados&) {
             GravaValorUnicoInventario(db, e, 2023, 50000);
         }},
        {"valor final do estoque",
         [](QSqlDatabase db, int e, const Guardados&) {
             GravaValorFinalEstoque(db, e, 2023, 50000);
         }},
        {"estoque digitado do balanço",
         [](QSqlDatabase db, int e, const Guardados&) { GravaEstoqueDigitado(db, e, 2022, 7000); }},
        {"produto",
         [](QSqlDatabase db, int e, const Guardados&) {
             Produto p;
             p.descricao = u"MESA"_s;
             p.unidade = u"UND"_s;
             GravaProduto(db, p, e);
         }},
        {"exclusão de produto",
         [](QSqlDatabase db, int e, const Guardados& g) { ExcluiProduto(db, g.produto, e); }},
        {"cadastro genérico",
         [](QSqlDatabase db, int e, const Guardados&) {
             // The last three lists run in parallel: DsProduto takes ARMÁRIO as string, and
             // CodEmpresa takes the company's number as long. A field added to one needs its entry
             // in the others.
             GravaRegistro(db, u"CInProduto"_s, u"CdProduto"_s, QString(), QString(), {},
                           {u"DsProduto"_s, u"CodEmpresa"_s}, {u"ARMÁRIO"_s, QString::number(e)},
                           {u"string"_s, u"long"_s});
         }},
        {"pessoa",
         [](QSqlDatabase db, int e, const Guardados&) {
             GravacaoPessoa g;
             g.pessoa.nome = u"CLIENTE NOVO"_s;
             g.tipo = u"CLIE"_s;
             g.empresa = e;
             GravaPessoa(db, g);
         }},
        {"compensação de ISS",
         [](QSqlDatabase db, int e, const Guardados&) {
             Compensacao c;
             c.descricao = u"OUTRA"_s;
             c.valor = 500;
             c.emissao = c.entrada = QDate(2024, 3, 6);
             GravaCompensacao(db, e, c);
         }},
        {"exclusão de compensação de ISS",
         [](QSqlDatabase db, int e, const Guardados& g) {
             ExcluiCompensacao(db, e, g.compensacao);
         }},
        {"sócio",
         [](QSqlDatabase db, int e, const Guardados&) {
             DadosSocio s;
             s.nome = u"BIA"_s;
             // With the 50 already stored for ANA, this brings the shares to 100 and no higher.
             s.participacao = 50;
             GravaSocio(db, std::nullopt, e, s);
         }},
        {"exclusão de sócio",
         [](QSqlDatabase db, int e, const Guardados& g) { ExcluiSocio(db, g.socio, e); }},
        {"rendimentos do sócio",
         [](QSqlDatabase db, int e, const Guardados& g) {
             // The partner still exists here only because the delete case before it was refused;
             // the cases share one set of stored rows.
             GravaRendimentos(db, g.socio, e, 2023, {100, 0, 0, 0, 0});
         }},
        {"faturamento do lucro presumido",
         [](QSqlDatabase db, int e, const Guardados&) {
             GravaHistoricoPresumido(db, e, {{3, 2024, 10000, 0, 0}});
         }},
        {"faturamento anterior",
         [](QSqlDatabase db, int e, const Guardados&) {
             GravaFaturamentoAnterior(db, e, {{5, 2023, 10000}});
         }},
        {"folha de salários",
         [](QSqlDatabase db, int e, const Guardados&) {
             GravaSalario(db, e, QDate(2024, 1, 31), 30000);
         }},
        {"modelo de lançamento",
         [](QSqlDatabase db, int e, const Guardados&) {
             ModeloLancamento m;
             m.codigoPessoal = u"V2"_s;
             m.historico = u"COMPRA"_s;
             m.debito = u"40"_s;
             m.credito = u"5"_s;
             GravaModelo(db, {e, u"SS"_s, u"S"_s}, m);
         }},
        {"exclusão de modelo de lançamento",
         [](QSqlDatabase db, int e, const Guardados& g) { ExcluiModelo(db, e, g.modelo); }},
        {"nota explicativa",
         [](QSqlDatabase db, int e, const Guardados&) {
             GravaNotaExplicativa(db, e, 2024, u"Notas do exercício."_s);
         }},
        {"histórico",
         [](QSqlDatabase db, int, const Guardados&) {
             // The company number is ignored and 0 is passed, so the refusal expected here cannot
             // come from the number given to the call.
             GravaHistorico(db, 0, u"VDA"_s, u"VENDA À VISTA"_s);
         }},
        {"encerramento do exercício",
         [](QSqlDatabase db, int e, const Guardados&) {
             PedidoEncerramento p;
             p.empresa = e;
             p.programa = &DemonstracoesTervano();
             p.data = p.dataProposta = QDate(2024, 12, 31);
             p.semEstoque = true;
             // The plan is computed before the closing runs, and an ErroBanco from either step
             // counts as the refusal.
             ExecutaEncerramento(db, p, PlanejaEncerramento(db, p), QDate(2025, 1, 2));
         }},
    };
    return casos;
}

// The unchanged check sees only these tables. A new case that writes to another one needs its
// table added here, or a write there would go unnoticed.
const QStringList TabelasDaEmpresa = {u"lancamentos"_s, u"CLFNotasFiscais"_s,   u"inventario"_s,
                                      u"CInProduto"_s,  u"CGePessoa"_s,         u"compensacao"_s,
                                      u"socios"_s,      u"RendimentosSocios"_s, u"histfat"_s,
                                      u"HistFatSS"_s,   u"HistSalariosSS"_s,    u"encerramentos"_s,
                                      u"historico"_s,   u"ParamLancamentos"_s};

// A program that lost its company while PC2 holds it writes nothing through any save or delete:
// each is refused naming PC2 and how to take the company back (on PostgreSQL, where its
// connection went with the company, that the program returns to the company selection). Once
// PC2 lets it go, the program's next save takes the company back and is written.
TEST_P(GravacoesDaEmpresaPerdida, NenhumaGravacaoSemAEmpresaQueOutroPCSegura)
{
    // The program has to hold the company first, or there would be nothing to lose.
    ASSERT_EQ(OcupaEmpresaRede(db(), Empresa, NomeComputador(), u"SS"_s), OcupacaoEmpresa::Tomada);
    const Guardados guardados = guarda();
    PerdeEmpresa(*banco, Empresa);
    const bool servidor = GetParam() == Motor::PostgreSQL;
    // Fragments rather than the whole message: each one must appear somewhere in the error's
    // description.
    const QStringList recusa =
        servidor ? QStringList{u"passou a ser usada no computador PC2"_s,
                               u"o programa volta à seleção de empresas"_s}
                 : QStringList{u"está aberta no computador PC2"_s,
                               u"feche-a no computador PC2 e selecione-a de novo na seleção de "
                               "empresas"_s};
    {
        // Lives until the end of this block; the save after the block relies on PC2 having let the
        // company go by then.
        const OutroPCSegura pc2(*banco, Empresa, u"PC2"_s);
        ASSERT_TRUE(pc2.tomada());
        // Taken after the loss and PC2's taking, so that only what the cases change can make a
        // difference.
        const QString antes = conteudo(TabelasDaEmpresa);
        for (const Caso& c : Casos()) {
            SCOPED_TRACE(c.nome);
            try {
                c.grava(db(), Empresa, guardados);
                // Reached only when the call did not throw. The failure is not fatal, so the
                // remaining cases still run.
                ADD_FAILURE() << "gravado";
            } catch (const ErroBanco& e) {
                for (const QString& parte : recusa)
                    EXPECT_TRUE(e.descricao().contains(parte)) << e.descricao().toStdString();
            }
            // Compared whether or not the call threw, which also catches a write that left rows
            // behind before its error.
            EXPECT_EQ(conteudo(TabelasDaEmpresa), antes);
        }
    }
    Casos().front().grava(db(), Empresa, guardados);
    // One entry from guarda() plus the one just saved makes 2; a delete that had got through would
    // leave fewer.
    EXPECT_EQ(conta("lancamentos"), 2);
    LiberaEmpresaRede(db(), Empresa, NomeComputador());
}

INSTANCIA_MOTORES(GravacoesDaEmpresaPerdida);

} // namespace
