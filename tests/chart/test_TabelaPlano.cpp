/*
 * Checks the chart data the database ships with, and the functions that filter, label and display
 * it. The TabelaPlano tests pin fixed codes, row counts and links, then compare the filters and
 * label helpers with literal results. The ArvorePlano tests add company rows, load the chart as a
 * flat list of nodes and look nodes up by account code. Such a list is a snapshot, so a test that
 * changes the tables loads it again before checking the effect.
 */
#include "PlanoTeste.h"
#include "chart/plano/ArvorePlano.h"
#include "chart/plano/RegimePlano.h"

#include <QSet>
#include <QTreeWidget>

namespace {

class TabelaPlano : public PlanoTeste {};

// Pins codes that other code relies on by number: deletion, for instance, refuses 5 as the cash
// account and 35 and 445 as standard blocks.
TEST_P(TabelaPlano, PlanoEnviadoGuardaOsCodigosFixos)
{
    struct Fixo {
        int codigo;
        const char* conta;
    };
    // 373 and 3005 are both 4.1.1.1.1, and 35 and 3330 are both 1.1.4.1.1. The five numbers
    // therefore do not identify a row across the whole table; Codigo does.
    const Fixo fixos[] = {{5, "1.1.1.1.1"},   {1001, "1.1.1.1.2"}, {1002, "1.1.1.1.3"},
                          {35, "1.1.4.1.1"},  {373, "4.1.1.1.1"},  {374, "4.1.1.1.2"},
                          {379, "4.1.1.1.7"}, {179, "2.4.5.1.1"},  {216, "3.2.1.1.1"},
                          {445, "2.4.6.1.1"}, {3005, "4.1.1.1.1"}, {3330, "1.1.4.1.1"}};
    for (const Fixo& f : fixos)
        EXPECT_EQ(Valor(QStringLiteral("SELECT CAST(N1 AS VARCHAR(2)) || '.' || N2 || '.' || N3 "
                                       "|| '.' || N4 || '.' || N5 FROM planoLPSS WHERE Codigo = ?"),
                        {f.codigo})
                      .toString(),
                  QString::fromLatin1(f.conta))
            << f.codigo;
    EXPECT_EQ(Valor(QStringLiteral("SELECT Descricao FROM planoLPSS WHERE Codigo = 5")).toString(),
              QStringLiteral("CAIXA GERAL"));
    EXPECT_TRUE(Valor(QStringLiteral("SELECT SS FROM planoLPSS WHERE Codigo = 5")).toBool());
    EXPECT_TRUE(Valor(QStringLiteral("SELECT LP FROM planoLPSS WHERE Codigo = 5")).toBool());
    // 445 is missing from the LP chart, while account 5 is in both SS and LP, so the charts
    // overlap without being equal.
    EXPECT_FALSE(Valor(QStringLiteral("SELECT LP FROM planoLPSS WHERE Codigo = 445")).toBool());
    EXPECT_EQ(Valor(QStringLiteral("SELECT Anexo FROM planoLPSS WHERE N1 = 3 AND N2 = 2 AND N3 = 4 "
                                   "AND N5 <> 0 ORDER BY Codigo"))
                  .toString(),
              QStringLiteral("anexo4"));

    // The flags of each variant, as the chart was designed.
    const QPair<const char*, int> marcas[] = {{"SS", 397}, {"SSSERV", 379}, {"SSSF", 338},
                                              {"LP", 383}, {"LPSERV", 370}, {"LPSF", 335}};
    // A column name cannot be bound as a parameter, so it is placed in the SQL text from the fixed
    // list above.
    for (const auto& [marca, linhas] : marcas)
        EXPECT_EQ(Valor(QStringLiteral("SELECT COUNT(*) FROM planoLPSS WHERE %1 = TRUE")
                            .arg(QString::fromLatin1(marca)))
                      .toInt(),
                  linhas)
            << marca;

    // New rows take codes after the shipped ones.
    EXPECT_EQ(Conta(12, {1, 1, 1, 1, 9}, "NOVA"), 3331);
    EXPECT_EQ(Valor(QStringLiteral("SELECT COUNT(*) FROM historico")).toInt(), 0);
}

TEST_P(TabelaPlano, PlanosAntigoEReferencialComSeusVinculos)
{
    EXPECT_GT(Valor(QStringLiteral("SELECT COUNT(*) FROM plano WHERE idnivel1 = 4 AND idnivel2 = 1 "
                                   "AND idnivel3 = 1 AND idnivel4 <> 0"))
                  .toInt(),
              0);
    EXPECT_EQ(Valor(QStringLiteral("SELECT COUNT(*) FROM planoRef")).toInt(), 933);
    EXPECT_EQ(Valor(QStringLiteral("SELECT Nivel FROM planoRef WHERE Codigo = 1")).toString(),
              QStringLiteral("1"));
    // Every standard link names its referential row by position and by code alike.
    EXPECT_EQ(Valor(QStringLiteral("SELECT COUNT(*) FROM RefPlanos r JOIN planoRef f "
                                   "ON f.Codigo = r.CodRef AND f.Nivel = r.NivelRef "
                                   "JOIN planoLPSS p ON p.Codigo = r.CodPlanoLPSS "
                                   "WHERE r.CodEmpresa = 0"))
                  .toInt(),
              286);
}

TEST_P(TabelaPlano, FiltroDaVarianteEDoRegime)
{
    struct Caso {
        Programa programa;
        VariantePlano variante;
        const char* filtro;
    };
    // Each variant picks one column, and both together require both columns instead of either.
    // Brevant and Orlumo read the LP family, Tervano the SS family.
    const Caso casos[] = {
        {Programa::Tervano, {false, false}, "SS = TRUE"},
        {Programa::Tervano, {true, false}, "SSSERV = TRUE"},
        {Programa::Tervano, {false, true}, "SSSF = TRUE"},
        {Programa::Tervano, {true, true}, "SSSERV = TRUE AND SSSF = TRUE"},
        {Programa::Brevant, {false, false}, "LP = TRUE"},
        {Programa::Orlumo, {true, true}, "LPSERV = TRUE AND LPSF = TRUE"},
    };
    for (const Caso& c : casos) {
        const QString filtro = MontaFiltroPlano(RegimeDoPrograma(c.programa), c.variante);
        EXPECT_EQ(filtro, QString::fromLatin1(c.filtro));
        // The database takes every form.
        Valor(QStringLiteral("SELECT COUNT(*) FROM planoLPSS WHERE ") + filtro);
    }
    // A services company never sees a row of the ordinary chart alone.
    const CondicaoPlano servicos =
        CondicaoPlanoEmpresa(RegimeDoPrograma(Programa::Tervano), {true, false}, 12);
    // The extra test is appended as plain text. AND binds tighter than OR, so a condition with an
    // unbracketed OR would let rows slip past SSSERV = FALSE. The values are bound in the order of
    // the placeholders in sql.
    EXPECT_EQ(Valor(QStringLiteral("SELECT COUNT(*) FROM planoLPSS WHERE ") + servicos.sql +
                        QStringLiteral(" AND SSSERV = FALSE"),
                    servicos.valores)
                  .toInt(),
              0);
    EXPECT_EQ(VarianteDaAtividade(QStringLiteral("PF")).semFins, true);
    EXPECT_EQ(VarianteDaAtividade(QStringLiteral("RU")).servicos, false);
}

TEST_P(TabelaPlano, CodigoDaContaEOsRotulos)
{
    // All five parts are written, zeros included and without padding, so 10 stays 10.
    EXPECT_EQ(CodigoConta({1, 1, 0, 0, 0}), QStringLiteral("1.1.0.0.0"));
    EXPECT_EQ(CodigoConta({3, 2, 1, 10, 4}), QStringLiteral("3.2.1.10.4"));
    // The level is the position of the last number before the zeros begin: 1.1.0.0.0 is level 2
    // and 4.1.1.6.0 is level 4.
    EXPECT_EQ(NivelConta({1, 1, 0, 0, 0}), 2);
    EXPECT_EQ(NivelConta({4, 1, 1, 6, 0}), 4);
    EXPECT_EQ(NiveisDoCodigo(QStringLiteral("1.1.1.12.10")), (NiveisConta{1, 1, 1, 12, 10}));
    // Four parts are not an account code; the result is empty instead of being filled up with a
    // zero.
    EXPECT_FALSE(NiveisDoCodigo(QStringLiteral("1.1.1.1")));
    // The label is split at the first separator only, so a name that contains " - " itself stays
    // whole.
    const PartesRotulo p = SeparaRotulo(QStringLiteral("1.1.1.1.2 - Banco - conta movimento"));
    EXPECT_EQ(p.codigo, QStringLiteral("1.1.1.1.2"));
    EXPECT_EQ(p.nome, QStringLiteral("Banco - conta movimento"));
}

INSTANCIA_MOTORES(TabelaPlano);

class ArvorePlano : public PlanoTeste {
protected:
    // Loads the tree as a screen would. With janela true, the company's own groups are coloured
    // and, in a presumido regime, referenced accounts are marked; with false it reads as a picker
    // does. Company names follow the regime in both cases.
    QVector<NoPlano> Arvore(Programa programa, int empresa, VariantePlano variante = {},
                            bool janela = true)
    {
        OpcoesArvorePlano o;
        o.regime = RegimeDoPrograma(programa);
        o.variante = variante;
        o.empresa = empresa;
        o.corGrupoProprio = janela;
        o.nomesEmpresa = o.regime.presumido;
        o.marcaReferencias = o.regime.presumido && janela;
        return LeArvorePlano(db(), o);
    }
    // Returns null when the code is not in the list, which the tests use to prove absence. The
    // pointer leads into nos, so with a temporary list it is valid only until the end of that
    // expression.
    static const NoPlano* No(const QVector<NoPlano>& nos, int codigo)
    {
        for (const NoPlano& n : nos)
            if (n.codigo == codigo)
                return &n;
        return nullptr;
    }
};

TEST_P(ArvorePlano, ChavesUnicasPaisPelosCodigosEPropriasEmAzul)
{
    // These numbers are chosen to collide: without separators, 1.1.1.1.11 and 1.1.1.11.1 both read
    // 111111. Keys built from bare digits would mix up the two accounts and their parents.
    const int propria = Conta(12, {1, 1, 1, 1, 11}, "CONTA ONZE");
    const int grupo = Conta(12, {1, 1, 1, 11, 0}, "GRUPO ONZE");
    const int debaixo = Conta(12, {1, 1, 1, 11, 1}, "CONTA DO GRUPO ONZE");
    const int alheia = Conta(7, {1, 1, 1, 1, 12}, "DE OUTRA EMPRESA");
    // A group of the services chart only: its own account goes under the root.
    const int escondida = Conta(12, {7, 9, 9, 9, 1}, "SEM GRUPO");

    const QVector<NoPlano> nos = Arvore(Programa::Tervano, 12);
    ASSERT_FALSE(nos.isEmpty());
    // The first node is the root, which is no account; the chart's rows start at index 1.
    EXPECT_EQ(nos[0].chave, QStringLiteral("ROOT"));
    EXPECT_EQ(nos[0].texto, QStringLiteral("Contas"));
    EXPECT_EQ(nos[1].texto.left(12), QStringLiteral("1.0.0.0.0 - "));
    QSet<QString> chaves;
    for (const NoPlano& n : nos) {
        EXPECT_FALSE(chaves.contains(n.chave)) << n.chave.toStdString();
        chaves.insert(n.chave);
    }
    const NoPlano* onze = No(nos, propria);
    // Stops the test here, because the lines below dereference the pointer.
    ASSERT_TRUE(onze);
    EXPECT_EQ(onze->chave.left(2), QStringLiteral("N5"));
    EXPECT_EQ(onze->cor, CorNoPlano::Propria);
    EXPECT_EQ(onze->texto, QStringLiteral("1.1.1.1.11 - CONTA ONZE"));
    const NoPlano* caixa = No(nos, 5);
    ASSERT_TRUE(caixa);
    EXPECT_EQ(caixa->cor, CorNoPlano::Padrao);
    EXPECT_EQ(onze->chavePai, caixa->chavePai) << "both under 1.1.1.1";
    EXPECT_EQ(No(nos, debaixo)->chavePai, No(nos, grupo)->chave);
    EXPECT_EQ(No(nos, grupo)->cor, CorNoPlano::Propria);
    // An account whose group is not in the loaded chart hangs from the root instead of vanishing
    // from the tree.
    EXPECT_EQ(No(nos, escondida)->chavePai, QStringLiteral("ROOT"));
    EXPECT_FALSE(No(nos, alheia));
    // The filter works both ways: company 12 does not see the row of company 7, nor company 7 that
    // of company 12.
    EXPECT_FALSE(No(Arvore(Programa::Tervano, 7), propria));
    // Pickers colour own accounts only.
    EXPECT_EQ(No(Arvore(Programa::Tervano, 12, {}, false), grupo)->cor, CorNoPlano::Padrao);
    // A row only the services chart carries is not in the ordinary chart.
    EXPECT_FALSE(No(nos, 3014));
    // The same code appears once the services variant is asked for, so its absence above comes
    // from the filter and not from missing data.
    EXPECT_TRUE(No(Arvore(Programa::Tervano, 12, {true, false}), 3014));

    // Filled into a tree: the print reads every node in load order.
    QTreeWidget arvore;
    PreencheArvorePlano(&arvore, nos);
    const auto linhas = LinhasDaArvore(&arvore);
    // The sizes include the root. A node that found no parent while the widget was filled would
    // make the printed list shorter.
    ASSERT_EQ(linhas.size(), nos.size());
    EXPECT_EQ(linhas[0].first, QStringLiteral("ROOT"));
    EXPECT_EQ(linhas[1].second, nos[1].texto);
    // Right after filling, the current item gives code 0, so no account counts as chosen yet.
    EXPECT_EQ(CodigoDoItem(arvore.currentItem()), 0);
}

TEST_P(ArvorePlano, PresumidoMostraNomesDaEmpresaEContasReferenciadas)
{
    const int grupo = Conta(12, {4, 2, 2, 9, 0}, "GRUPO PROPRIO", QStringLiteral("LP"));
    const int conta = Conta(12, {4, 2, 2, 9, 1}, "CONTA PROPRIA", QStringLiteral("LP"));
    // Together with the name row below, this builds by hand the state that renaming a group in
    // Brevant leaves: the flag on the account and the company's name in PlanoLPSSDescricao.
    ExecutaSQL(db(), QStringLiteral("UPDATE planoLPSS SET Modificado = TRUE WHERE Codigo = ?"),
               {grupo});
    ExecutaSQL(
        db(),
        QStringLiteral("INSERT INTO PlanoLPSSDescricao (NovaDescricao, CodConta, CodEmpresa) "
                       "VALUES ('NOME DA EMPRESA', ?, 12)"),
        {grupo});
    // The position 'X' matches no referential row, yet the account is still coloured below; the
    // existence of the link is enough.
    ExecutaSQL(db(),
               QStringLiteral("INSERT INTO RefPlanos (CodRef, CodPlanoLPSS, NivelRef, CodEmpresa) "
                              "VALUES (1, ?, 'X', 12)"),
               {conta});
    const QVector<NoPlano> nos = Arvore(Programa::Brevant, 12);
    EXPECT_EQ(No(nos, grupo)->texto, QStringLiteral("4.2.2.9.0 - NOME DA EMPRESA"));
    EXPECT_EQ(No(nos, grupo)->cor, CorNoPlano::Propria);
    // The account is the company's own and also linked, and the link wins over the colour for own
    // rows.
    EXPECT_EQ(No(nos, conta)->cor, CorNoPlano::Referenciada);
    // Standard links colour every company's tree; company 12's link only its own.
    EXPECT_EQ(No(nos, 5)->cor, CorNoPlano::Referenciada);
    // Takes away the links of account 5 for all companies. The tree is then loaded again, since
    // nos still holds the old colours.
    ExecutaSQL(db(), QStringLiteral("DELETE FROM RefPlanos WHERE CodPlanoLPSS = 5"));
    EXPECT_EQ(No(Arvore(Programa::Brevant, 12), 5)->cor, CorNoPlano::Padrao);
    // Tervano has neither names nor links.
    const QVector<NoPlano> tervano = Arvore(Programa::Tervano, 12);
    // The group carries the LP flag alone, so Tervano's chart does not contain it at all.
    EXPECT_FALSE(No(tervano, grupo));
}

// The list has ten places but does not cut through a tie: rows with the same use as the tenth come
// along too.
TEST_P(ArvorePlano, MaisUtilizadasComEmpates)
{
    // Clears the use counts of the shipped rows, so the order depends only on the values set here.
    ExecutaSQL(db(), QStringLiteral("UPDATE planoLPSS SET NUso = 0"));
    const int muito = Conta(12, {1, 1, 1, 1, 20}, "MUITO USADA");
    // Use is counted downwards, so -57 ranks ahead of -3 and 0 means never used.
    ExecutaSQL(db(), QStringLiteral("UPDATE planoLPSS SET NUso = -57 WHERE Codigo = ?"), {muito});
    ExecutaSQL(db(), QStringLiteral("UPDATE planoLPSS SET NUso = -3 WHERE Codigo IN (5, 1001)"));
    const RegimePlano r = RegimeDoPrograma(Programa::Tervano);
    // With three used rows, the tenth place falls on a row with 0. The rest of the chart ties with
    // it, so the whole chart comes back.
    QVector<NoPlano> nos = LeContasMaisUtilizadas(db(), r, {}, 12);
    // Three used rows, then every row that ties with the tenth.
    EXPECT_EQ(nos.size(), Valor(QStringLiteral("SELECT COUNT(*) FROM planoLPSS WHERE SS = TRUE "
                                               "AND (codempresa = 12 OR codempresa = 0)"))
                              .toInt());
    EXPECT_EQ(nos[0].codigo, muito);
    // 5 and 1001 tie at -3, and account 1.1.1.1.1 is expected ahead of 1.1.1.1.2.
    EXPECT_EQ(nos[1].texto, QStringLiteral("1.1.1.1.1 - CAIXA GERAL"));
    // Twelve accounts, 1.1.1.2.30 to 1.1.1.2.41, share -2. Three rows rank above them, so the
    // tenth place falls inside this tie: 3 + 12 = 15, and the rows with 0 drop out.
    for (int i = 0; i < 12; ++i)
        ExecutaSQL(db(), QStringLiteral("UPDATE planoLPSS SET NUso = -2 WHERE Codigo = ?"),
                   {Conta(12, {1, 1, 1, 2, 30 + i}, "EMPATE")});
    nos = LeContasMaisUtilizadas(db(), r, {}, 12);
    EXPECT_EQ(nos.size(), 15) << "ten places, the last shared by twelve rows";
    // Company 7 does not see these thirteen accounts. It has just the two used standard rows, and
    // unused ones fill the list to ten or beyond.
    EXPECT_TRUE(LeContasMaisUtilizadas(db(), r, {}, 7).size() >= 10);
}

// A TEST_P suite needs its own instantiation to run, so each fixture in this file has one.
INSTANCIA_MOTORES(ArvorePlano);

} // namespace
