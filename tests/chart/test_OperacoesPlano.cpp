/*
 * Runs the operations that add, rename, delete and copy accounts in planoLPSS against a real
 * database and compares the stored rows with what each call returned. A test seeds rows with
 * Conta, Lancamento or direct SQL, calls an operation through db(), then reads the tables back
 * with Linhas or Valor. Rows with codempresa 0 are the standard chart shared by the companies, 12
 * is the company acting and 7 is mostly the stranger whose data must stay apart. Rows pile up
 * within a test, so the order of its calls is part of what it checks.
 */
#include "PlanoTeste.h"
#include "chart/plano/AlteracaoConta.h"
#include "chart/plano/AnexoConta.h"
#include "chart/plano/ExclusaoConta.h"
#include "chart/plano/OperacoesPlano.h"
#include "core/interface/Mensagens.h"
#include "tests/apoio/DoisPCs.h"

#include <QSet>
#include <mutex>
#include <thread>

namespace {

class OperacoesPlano : public PlanoTeste {
protected:
    // Joins regime, variant and company into the chart an operation works on. The defaults mean
    // company 12 in Tervano's ordinary chart.
    ChartEmpresa Plano(Programa programa = Programa::Tervano, int empresa = 12,
                       VariantePlano variante = {})
    {
        return {RegimeDoPrograma(programa), variante, empresa};
    }
    // Returns just the fifth number of the new account, but each call also writes the row, so a
    // repeated call gives the next number. The default chart is spelled out because a default
    // argument cannot call the member function Plano().
    int Nova(const NiveisConta& pai, const char* nome = "NOVA",
             const ChartEmpresa& plano = ChartEmpresa{RegimeDoPrograma(Programa::Tervano), {}, 12})
    {
        return IncluiContaPlano(db(), plano, pai, QString::fromLatin1(nome)).niveis[4];
    }
};

// Two numbering rules meet here: the fifth number fills the lowest gap, while the fourth always
// moves past the highest one in use.
TEST_P(OperacoesPlano, NumeraContasPeloMenorLivreEGruposDepoisDoMaior)
{
    // 7.1.1.1 of the ordinary chart has no account: the first one is 1.
    Conta(0, {7, 1, 1, 9, 0}, "GRUPO");
    // The group is empty, so the first call gets 1. That row is now stored, which is why the same
    // call then gives 2.
    EXPECT_EQ(Nova({7, 1, 1, 9, 0}), 1);
    EXPECT_EQ(Nova({7, 1, 1, 9, 0}), 2);
    // The company's own rows occupy numbers as well. With 1, 2 and 4 taken, the next call fills
    // the gap at 3 and the one after it lands on 5.
    Conta(12, {7, 1, 1, 9, 4}, "QUATRO");
    EXPECT_EQ(Nova({7, 1, 1, 9, 0}), 3) << "{1, 2, 4}";
    EXPECT_EQ(Nova({7, 1, 1, 9, 0}), 5) << "{1, 2, 3, 4}";
    // A number that only the services chart or another company uses is free.
    Conta(0, {7, 1, 1, 9, 6}, "SERVICOS", QStringLiteral("SSSERV"));
    Conta(7, {7, 1, 1, 9, 7}, "OUTRA EMPRESA");
    // 1 to 5 are taken in this chart, and the rows holding 6 and 7 do not count here. The new
    // accounts therefore repeat the five numbers of existing rows, so Codigo is what tells such
    // rows apart.
    EXPECT_EQ(Nova({7, 1, 1, 9, 0}), 6);
    EXPECT_EQ(Nova({7, 1, 1, 9, 0}), 7);

    // Level-4 groups: after the highest, free numbers below are not reused.
    Conta(0, {7, 1, 2, 0, 0}, "NIVEL 3");
    Conta(0, {7, 1, 2, 1, 0}, "UM");
    Conta(0, {7, 1, 2, 2, 0}, "DOIS");
    Conta(0, {7, 1, 2, 5, 0}, "CINCO");
    // A parent whose fourth number is 0 yields a group instead of an account. The groups are 1, 2
    // and 5, so the new one is 5 + 1 = 6 with a fifth number of 0, and 3 and 4 stay unused.
    const LinhaPlano grupo = IncluiContaPlano(db(), Plano(), {7, 1, 2, 0, 0}, QStringLiteral("G"));
    EXPECT_EQ(grupo.niveis, (NiveisConta{7, 1, 2, 6, 0}));
    // The shipped chart ends at code 3330, so a new row must come after it.
    EXPECT_GT(grupo.codigo, 3330);
}

TEST_P(OperacoesPlano, NovaLinhaLevaAsMarcasDoProgramaEDaVariante)
{
    // Reads one row as text, its columns joined by spaces in SELECT order. Engines may print
    // booleans as true/false or as 1/0, so both are brought to 1/0 before comparing. If no row
    // matches, value(0) gives an empty string and the comparison fails without an out-of-range
    // access.
    const auto marcas = [&](int codigo) {
        return Linhas(QStringLiteral("SELECT SS, SSSERV, SSSF, LP, LPSERV, LPSF, NUso, codempresa "
                                     "FROM planoLPSS WHERE Codigo = ?"),
                      {codigo})
            .value(0)
            .replace(QStringLiteral("true"), QStringLiteral("1"))
            .replace(QStringLiteral("false"), QStringLiteral("0"));
    };
    const LinhaPlano servicos = IncluiContaPlano(db(), Plano(Programa::Tervano, 12, {true, false}),
                                                 {1, 1, 1, 1, 0}, QStringLiteral("SERVICOS"));
    // Just the second flag, SSSERV, is set: the row belongs to the services chart and not to the
    // ordinary one as well. NUso starts at -1 because use is counted downwards, so a more negative
    // value means a more used account.
    EXPECT_EQ(marcas(servicos.codigo), QStringLiteral("0 1 0 0 0 0 -1 12"));
    const LinhaPlano brevant = IncluiContaPlano(db(), Plano(Programa::Brevant), {1, 1, 1, 1, 0},
                                                QStringLiteral("BREVANT"));
    // The same parent in Brevant sets LP alone, which keeps the account out of Tervano's charts.
    EXPECT_EQ(marcas(brevant.codigo), QStringLiteral("0 0 0 1 0 0 -1 12"));
}

TEST_P(OperacoesPlano, AnexoDasContasDeReceita)
{
    // One expectation: the third and fourth numbers of an account, the annex they lead to, and
    // eight tax flags written as a string of 0 and 1.
    struct Caso {
        int n3, n4;
        const char* anexo;
        const char* tributos; // IRPJ CSSL COFINS PIS INSS ICMS IPI ISS
    };
    // Annex and taxes are separate results. 4.2 gives 11110001, the first four taxes plus ISS
    // without INSS; 3.9 still has its annex but no tax; 6.1 has neither.
    const Caso casos[] = {
        {3, 1, "anexo3", "11111000"}, {3, 2, "anexo3", "11111001"}, {3, 9, "anexo3", "00000000"},
        {4, 7, "anexo4", "11110000"}, {4, 2, "anexo4", "11110001"}, {5, 5, "anexo5", "11110100"},
        {5, 3, "anexo5", "11110000"}, {5, 9, "anexo5", "00000000"}, {6, 1, "", "00000000"}};
    for (const Caso& c : casos) {
        const TributosConta t = DefineAnexoTributosConta(c.n3, c.n4);
        QString bits;
        // This order must match the order of the digits in Caso::tributos. Swapping two members
        // here would compare one tax with another.
        for (bool b : {t.irpj, t.cssl, t.cofins, t.pis, t.inss, t.icms, t.ipi, t.iss})
            bits += b ? u'1' : u'0';
        EXPECT_EQ(t.anexo, QString::fromLatin1(c.anexo)) << c.n3 << "." << c.n4;
        EXPECT_EQ(bits, QString::fromLatin1(c.tributos)) << c.n3 << "." << c.n4;
    }
    // Stored on a new account under 3.2.4.7; none under 1.1.1.1, nor in Brevant.
    Conta(0, {3, 2, 4, 7, 0}, "GRUPO");
    // Third number 4 and fourth number 7 select the {4, 7} case above, so the stored row must show
    // anexo4 with IRPJ on and ICMS off.
    const LinhaPlano receita = IncluiContaPlano(db(), Plano(), {3, 2, 4, 7, 0}, "RECEITA");
    EXPECT_EQ(Linhas(QStringLiteral("SELECT Anexo, IRPJ, ICMS FROM planoLPSS WHERE Codigo = ?"),
                     {receita.codigo})
                  .value(0)
                  .replace(QStringLiteral("true"), QStringLiteral("1"))
                  .replace(QStringLiteral("false"), QStringLiteral("0")),
              QStringLiteral("anexo4 1 0"));
    const LinhaPlano brevant =
        IncluiContaPlano(db(), Plano(Programa::Brevant), {3, 2, 4, 7, 0}, "RECEITA");
    // COALESCE lets a NULL annex and an empty one pass alike.
    EXPECT_EQ(Valor(QStringLiteral("SELECT COALESCE(Anexo, '') FROM planoLPSS WHERE Codigo = ?"),
                    {brevant.codigo})
                  .toString(),
              QString());
}

// Renaming finds its row by code and company, never by the five account numbers, and its result
// tells a missing row from a refused one.
TEST_P(OperacoesPlano, RenomearAgeSobreALinhaDoNo)
{
    // Two companies with the same five numbers: each renames its own row only.
    const int minha = Conta(12, {1, 1, 1, 1, 9}, "MINHA");
    const int alheia = Conta(7, {1, 1, 1, 1, 9}, "ALHEIA");
    const RegimePlano tervano = RegimeDoPrograma(Programa::Tervano);
    EXPECT_EQ(AlteraNomeConta(db(), tervano, 12, minha, QStringLiteral("NOVO")),
              ResultadoAlteracao::Alterada);
    // The row exists but belongs to company 7. Company 12 gets the same answer as for a code that
    // is not there.
    EXPECT_EQ(AlteraNomeConta(db(), tervano, 12, alheia, QStringLiteral("NOVO")),
              ResultadoAlteracao::Inexistente);
    EXPECT_EQ(AlteraNomeConta(db(), tervano, 12, 5, QStringLiteral("NOVO")),
              ResultadoAlteracao::Inexistente)
        << "a standard row is never renamed";
    // Codes grow with each insertion, so this order gives the standard row 5 first, then the row
    // of company 12, then that of company 7.
    EXPECT_EQ(Linhas(QStringLiteral("SELECT Descricao FROM planoLPSS WHERE Codigo IN (?, ?, 5) "
                                    "ORDER BY Codigo"),
                     {minha, alheia}),
              (QStringList{QStringLiteral("CAIXA GERAL"), QStringLiteral("NOVO"),
                           QStringLiteral("ALHEIA")}));

    // Brevant: a group gets a company name once, then changes it; an account is renamed.
    const RegimePlano brevant = RegimeDoPrograma(Programa::Brevant);
    const int grupo = Conta(12, {4, 2, 2, 9, 0}, "GRUPO", QStringLiteral("LP"));
    // The first rename of a group stores a row in PlanoLPSSDescricao and marks the account as
    // Modificado. The second has to change that same row.
    EXPECT_EQ(AlteraNomeConta(db(), brevant, 12, grupo, QStringLiteral("PRIMEIRO")),
              ResultadoAlteracao::Alterada);
    EXPECT_EQ(AlteraNomeConta(db(), brevant, 12, grupo, QStringLiteral("SEGUNDO")),
              ResultadoAlteracao::Alterada);
    // Descricao keeps GRUPO while the company's name sits in NovaDescricao. The single joined row
    // also shows that the second rename did not insert another name.
    EXPECT_EQ(
        Linhas(QStringLiteral("SELECT p.Descricao, d.NovaDescricao, d.Nivel4 FROM planoLPSS p "
                              "JOIN PlanoLPSSDescricao d ON d.CodConta = p.Codigo "
                              "WHERE p.Codigo = ? AND p.Modificado = TRUE"),
               {grupo}),
        QStringList{QStringLiteral("GRUPO SEGUNDO 9")});
    // A group marked renamed whose name row is gone stores the new name again.
    ExecutaSQL(db(), QStringLiteral("DELETE FROM PlanoLPSSDescricao WHERE CodConta = ?"), {grupo});
    // Modificado is still TRUE although the name row is gone. An update chosen by that flag alone
    // would touch no row and lose the name.
    EXPECT_EQ(AlteraNomeConta(db(), brevant, 12, grupo, QStringLiteral("TERCEIRO")),
              ResultadoAlteracao::Alterada);
    EXPECT_EQ(Linhas(QStringLiteral("SELECT d.NovaDescricao FROM PlanoLPSSDescricao d "
                                    "WHERE d.CodConta = ? AND d.CodEmpresa = 12"),
                     {grupo}),
              QStringList{QStringLiteral("TERCEIRO")});
    // A level-2 row of the company itself: it is found, yet its level may not be renamed, hence
    // Recusada and not Inexistente.
    const int nivel2 = Conta(12, {4, 9, 0, 0, 0}, "NIVEL DOIS", QStringLiteral("LP"));
    EXPECT_EQ(AlteraNomeConta(db(), brevant, 12, nivel2, QStringLiteral("X")),
              ResultadoAlteracao::Recusada);
}

// Checks each reason for refusing a deletion, which reason wins when several apply, and that
// ExcluiContaPlano decides again for itself at the moment of deleting.
TEST_P(OperacoesPlano, ExclusaoProtegeBlocosGruposELancamentosDeTodasAsEmpresas)
{
    const int propriaEstoque = Conta(12, {1, 1, 4, 1, 9}, "PROPRIA EM ESTOQUES");
    const int usadaCredito = Conta(12, {1, 1, 1, 1, 9}, "USADA A CREDITO");
    const int grupoProprio = Conta(12, {1, 1, 1, 9, 0}, "GRUPO PROPRIO");
    const int contaDoGrupo = Conta(12, {1, 1, 1, 9, 1}, "CONTA DO GRUPO");
    // The account appears on the credit side alone, so a check that looked just at debits would
    // miss it.
    Lancamento(12, 5, usadaCredito);
    Lancamento(7, 1001, 5);              // another company's entry on a standard account
    Lancamento(7, 1002, 5, /*lp=*/true); // a Brevant entry
    // The group's code is looked up by its five numbers because, unlike 5 or 445, it is not among
    // the codes that the tests treat as fixed.
    const int grupo4111 = Valor(QStringLiteral("SELECT Codigo FROM planoLPSS WHERE N1 = 4 AND "
                                               "N2 = 1 AND N3 = 1 AND N4 = 1 AND N5 = 0 "
                                               "AND codempresa = 0"))
                              .toInt();
    struct Caso {
        int codigo;
        MotivoExclusao motivo;
    };
    const Caso casos[] = {
        {5, MotivoExclusao::CaixaGeral},
        {grupo4111, MotivoExclusao::BlocoPadrao},
        {445, MotivoExclusao::BlocoPadrao},
        {35, MotivoExclusao::BlocoPadrao},
        {propriaEstoque, MotivoExclusao::Permitida},
        {usadaCredito, MotivoExclusao::ComLancamentos},
        {1001, MotivoExclusao::ComLancamentos},
        {1002, MotivoExclusao::ComLancamentos},
        {grupoProprio, MotivoExclusao::GrupoComContas},
        {99999, MotivoExclusao::Inexistente},
    };
    // The check deletes nothing, so the same rows can serve the deletions further down.
    for (const Caso& c : casos)
        EXPECT_EQ(VerificaExclusaoConta(db(), 12, c.codigo), c.motivo) << c.codigo;
    EXPECT_EQ(VerificaExclusaoConta(db(), 7, propriaEstoque), MotivoExclusao::Inexistente);

    // The group goes once its account is gone.
    EXPECT_EQ(ExcluiContaPlano(db(), 12, contaDoGrupo, false), MotivoExclusao::Permitida);
    EXPECT_EQ(ExcluiContaPlano(db(), 12, grupoProprio, false), MotivoExclusao::Permitida);
    // An entry posted after the check stops the deletion.
    Lancamento(9, propriaEstoque, 5);
    // An empty group that an entry names stays, so no entry loses its account.
    const int grupoLancado = Conta(12, {1, 1, 1, 8, 0}, "GRUPO COM LANCAMENTO");
    Lancamento(12, grupoLancado, 5);
    EXPECT_EQ(ExcluiContaPlano(db(), 12, grupoLancado, false), MotivoExclusao::ComLancamentos);
    // This account was Permitida in the table above. The entry posted since then changes the
    // answer, so an earlier check is no licence to delete.
    EXPECT_EQ(ExcluiContaPlano(db(), 12, propriaEstoque, false), MotivoExclusao::ComLancamentos);

    // A standard group whose accounts are gone: refused as standard.
    const QStringList contas =
        Linhas(QStringLiteral("SELECT Codigo FROM planoLPSS WHERE N1 = 1 AND N2 = 1 AND N3 = 2 "
                              "AND N4 = 1 AND N5 <> 0 AND codempresa = 0"));
    // Standard accounts outside the protected blocks may be deleted while no entry names them. The
    // rows are shared, so the group ends up empty for company 7 too.
    for (const QString& c : contas)
        EXPECT_EQ(ExcluiContaPlano(db(), 12, c.toInt(), false), MotivoExclusao::Permitida)
            << c.toStdString();
    const int grupoPadrao = Valor(QStringLiteral("SELECT Codigo FROM planoLPSS WHERE N1 = 1 AND "
                                                 "N2 = 1 AND N3 = 2 AND N4 = 1 AND N5 = 0"))
                                .toInt();
    EXPECT_EQ(VerificaExclusaoConta(db(), 7, grupoPadrao), MotivoExclusao::GrupoPadrao);
    // The table is read as well, because a result of Permitida does not by itself show that the
    // rows are gone.
    EXPECT_EQ(Valor(QStringLiteral("SELECT COUNT(*) FROM planoLPSS WHERE Codigo IN (?, ?)"),
                    {grupoProprio, contaDoGrupo})
                  .toInt(),
              0);
}

TEST_P(OperacoesPlano, ExclusaoNoPresumidoLevaOsVinculosDaEmpresaEOsPadrao)
{
    const int conta = Conta(12, {1, 1, 1, 1, 9}, "VINCULADA", QStringLiteral("LP"));
    // One link for the standard chart, one for the acting company and one for another company, all
    // on the same account.
    for (int empresa : {0, 12, 7})
        ExecutaSQL(db(),
                   QStringLiteral("INSERT INTO RefPlanos (CodRef, CodPlanoLPSS, NivelRef, "
                                  "CodEmpresa) VALUES (5, ?, '1.01.01.01.01', ?)"),
                   {conta, empresa});
    EXPECT_EQ(ExcluiContaPlano(db(), 12, conta, true), MotivoExclusao::Permitida);
    // The links of company 0 and company 12 go with the account, while company 7's stays.
    EXPECT_EQ(
        Linhas(QStringLiteral("SELECT CodEmpresa FROM RefPlanos WHERE CodPlanoLPSS = ?"), {conta}),
        QStringList{QStringLiteral("7")});
}

TEST_P(OperacoesPlano, CopiaParaGrupoExistenteOuNovoNumMesmoPasso)
{
    Empresa(12, "SE");
    const ChartEmpresa destino = Plano(Programa::Tervano, 12, VarianteDaAtividade("SE"));
    // 3.2.1.1 holds 1..5 in the services chart? The copy numbers after the highest.
    ASSERT_TRUE(ExisteGrupoPlano(db(), Plano(), {3, 2, 1, 1, 0}));
    // The 7 asked for is not kept: the group's highest number is 5, so the copy becomes 6. It
    // starts with NUso -1 and belongs to company 12, like any new account.
    const int copia = CopiaContaNoGrupo(db(), Plano(), {3, 2, 1, 1, 7}, QStringLiteral("COPIA"));
    EXPECT_EQ(Linhas(QStringLiteral("SELECT N5, NUso, codempresa FROM planoLPSS WHERE Codigo = ?"),
                     {copia}),
              QStringList{QStringLiteral("6 -1 12")});

    // Missing group: created after the highest level-4 number, with the account as number 1.
    EXPECT_FALSE(ExisteGrupoPlano(db(), destino, {1, 1, 2, 8, 0}));
    // Group 8 is not kept either. The call writes the group and its account together, and the
    // group number it chose comes back in n4.
    const std::optional<GrupoCriado> g =
        CopiaContaComGrupoNovo(db(), destino, {1, 1, 2, 8, 3}, QStringLiteral("NOVA"));
    ASSERT_TRUE(g);
    // Read after the copy, so codempresa = 0 is needed: without it the group just created would
    // count and the expected number would be one too high.
    const int maior = Valor(QStringLiteral("SELECT MAX(N4) FROM planoLPSS WHERE N1 = 1 AND N2 = 1 "
                                           "AND N3 = 2 AND SSSERV = TRUE AND codempresa = 0"))
                          .toInt();
    EXPECT_EQ(g->n4, maior + 1);
    // Exactly two company rows: the new group and its first account.
    EXPECT_EQ(Linhas(QStringLiteral("SELECT N4, N5, Descricao, SSSERV FROM planoLPSS WHERE "
                                    "codempresa = 12 AND N1 = 1 AND N2 = 1 AND N3 = 2 ORDER BY N5"))
                  .size(),
              2);
    // A level-3 group the chart lacks: nothing written.
    const int antes = Valor(QStringLiteral("SELECT COUNT(*) FROM planoLPSS")).toInt();
    // An unchanged row count shows that no half of the pair, a group without its account, was left
    // behind.
    EXPECT_FALSE(CopiaContaComGrupoNovo(db(), destino, {9, 9, 9, 1, 1}, QStringLiteral("X")));
    EXPECT_EQ(Valor(QStringLiteral("SELECT COUNT(*) FROM planoLPSS")).toInt(), antes);
}

// Two PCs add accounts under one group at the same moment: every account gets its own number
// and code, and none is lost.
TEST_P(OperacoesPlano, DoisComputadoresNaoTomamOMesmoNumero)
{
    constexpr int Rodadas = 8;
    Conta(0, {7, 1, 1, 9, 0}, "GRUPO");
    // Built before the threads start and only read by them, so it needs no lock.
    const ChartEmpresa plano = Plano();
    RoteiroMensagens mensagens;
    std::mutex guarda;
    QList<LinhaPlano> incluidas;
    ThreadsDosPCs threads;
    // Each worker gets a connection of its own as db, because a QSqlDatabase connection may be
    // used only from the thread that opened it.
    const QStringList erros =
        EmThreadsAoMesmoTempo(banco, 2, Rodadas, [&](QSqlDatabase db, int pc, int rodada) {
            threads.anota(std::this_thread::get_id());
            // The insertion stays outside the lock on purpose. Holding guarda here would put the
            // two PCs in turn, and they would never compete for a number.
            const LinhaPlano l = IncluiContaPlano(db, plano, {7, 1, 1, 9, 0},
                                                  QStringLiteral("PC%1 R%2").arg(pc).arg(rodada));
            // Protects just the shared list, since appending to a QList from two threads at once
            // is a data race.
            const std::lock_guard trava(guarda);
            incluidas << l;
        });
    ASSERT_EQ(erros, QStringList());
    QSet<int> codigos;
    // If both PCs had run on one thread, distinct numbers would prove nothing about simultaneous
    // use.
    EXPECT_TRUE(threads.cadaPCNaSuaThread(2));
    QSet<int> numeros;
    for (const LinhaPlano& l : incluidas) {
        codigos << l.codigo;
        numeros << l.niveis[4];
    }
    // Sets drop duplicates: 2 PCs with 8 rounds make 16 accounts, and one repeated code or number
    // would leave 15.
    EXPECT_EQ(codigos.size(), 2 * Rodadas);
    EXPECT_EQ(numeros.size(), 2 * Rodadas);
    // Counts what the table holds, since a returned account could still have been lost. N5 > 0
    // leaves the group row out.
    EXPECT_EQ(Valor(QStringLiteral("SELECT COUNT(*) FROM planoLPSS WHERE N1 = 7 AND N2 = 1 AND "
                                   "N3 = 1 AND N4 = 9 AND N5 > 0 AND descricao LIKE 'PC%'"))
                  .toInt(),
              2 * Rodadas);
    // Competing for a number must be settled without showing the user a message.
    EXPECT_TRUE(mensagens.textos().isEmpty()) << mensagens.textos().join(u'/').toStdString();
}

INSTANCIA_MOTORES(OperacoesPlano);

} // namespace
