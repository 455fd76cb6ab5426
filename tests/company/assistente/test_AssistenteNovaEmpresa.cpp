/*
 * Drives the new-company wizard of Programa::Tervano through its own widgets and judges the
 * outcome by the page shown, the messages given and the rows in the database. Two plain tests
 * check the route table and the revenue limit as bare functions. The others share a fixture that
 * runs on each test database engine and whose helpers fill pages 1, 2 and 5 in that order, since a
 * page that refuses its data keeps the wizard where it is. With a CNPJ, going forward from page 5
 * also saves the company; cmdFechar on page 9 then makes it current, which shows in globals such
 * as CodEmpresaAtual.
 */
#include "AssistenteTeste.h"
#include "company/assistente/AssistenteNovaEmpresa.h"
#include "company/assistente/GravaNovaEmpresa.h"
#include "company/assistente/PaginasTervano.h"
#include "company/assistente/RotasAssistente.h"
#include "company/comum/JanelasEmpresa.h"
#include "company/frmSelecao.h"
#include "core/banco/ErroBanco.h"
#include "core/banco/ExecutaSQL.h"
#include "core/config/Configuracoes.h"
#include "core/config/Ini.h"
#include "core/empresa/ControleEmpresaRede.h"
#include "core/interface/RegistroJanelas.h"
#include "core/numeros/NumeroDigitado.h"
#include "core/programa/EstadoPrograma.h"
#include "core/programa/Programa.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>
#include <memory>

namespace {

// The way back is not the mirror of the way forward: page 5 goes on to 8, but 8 returns to 6 and
// only 6 returns to 5.
TEST(RotasAssistente, TervanoVaiDe1A2A5EDepoisA8OuA9)
{
    struct Caso {
        int de;
        // Button and semCNPJ together choose the target: forward from page 5 gives page 9 without
        // a CNPJ and page 8 with one.
        BotaoAssistente botao;
        bool semCNPJ;
        QString para;
    };
    using B = BotaoAssistente;
    // Page 9 has no page after it, so going forward from there gives an empty name. Pages 3 and 4
    // keep working routes between themselves and on to 5, although no route enters them from
    // elsewhere.
    for (const Caso& c :
         {Caso{1, B::Avancar, false, Pagina(2)}, Caso{1, B::Retornar, false, Pagina(0)},
          Caso{0, B::Avancar, false, Pagina(1)}, Caso{2, B::Avancar, false, Pagina(5)},
          Caso{2, B::Retornar, false, Pagina(1)}, Caso{5, B::Avancar, false, Pagina(8)},
          Caso{5, B::Avancar, true, Pagina(9)}, Caso{5, B::Retornar, true, Pagina(2)},
          Caso{8, B::Retornar, false, Pagina(6)}, Caso{6, B::Avancar, false, Pagina(8)},
          Caso{6, B::Retornar, false, Pagina(5)}, Caso{8, B::Salvar, false, Pagina(9)},
          Caso{3, B::Avancar, false, Pagina(4)}, Caso{4, B::Retornar, false, Pagina(3)},
          Caso{4, B::Avancar, false, Pagina(5)}, Caso{9, B::Avancar, false, QString()}}) {
        SCOPED_TRACE(c.de);
        EXPECT_EQ(ProximaPagina(Programa::Tervano, Pagina(c.de), c.botao, c.semCNPJ), c.para);
    }
    EXPECT_EQ(PaginaInicialAssistente(Programa::Tervano), Pagina(1));
    // No page leads to the partners and holdings pages.
    for (const RotaAssistente& r : RotasAssistente(Programa::Tervano)) {
        // Rows that start on page 3 or 4 are left out, because page 4 going back to 3 is a valid
        // route.
        if (r.de != Pagina(3) && r.de != Pagina(4)) {
            EXPECT_NE(r.para, Pagina(3)) << r.de.toStdString();
        }
    }
}

TEST(RotasAssistente, FaturamentoAnualizadoDosUltimosDozeMeses)
{
    // Amounts are whole cents, so 100000 is 1.000,00.
    const qint64 mil = 100000;
    EXPECT_TRUE(FaturamentoDentroDoLimite({}));
    // Twelve months of 20,000,000 cents make 240,000,000, which is 2.400.000,00. The limit itself
    // still passes; the comparison must not become a strict one.
    EXPECT_TRUE(FaturamentoDentroDoLimite(QVector<qint64>(12, 200000 * 100)))
        << "exactly 2.400.000,00";
    EXPECT_FALSE(FaturamentoDentroDoLimite(QVector<qint64>(6, 1300000 * mil / 6)));
    // Three months of 150.000,00, 200.000,00 and 250.000,00 add up to 600.000,00. Scaled from
    // three months to twelve that is 2.400.000,00, again exactly the limit.
    EXPECT_TRUE(FaturamentoDentroDoLimite({15000000, 20000000, 25000000}));
    // The two oldest months hold 90.000.000,00 each and would break the limit alone. The twelve
    // after them hold 100.000,00 each, 1.200.000,00 in all, so the list passes only if the oldest
    // entries, at the front, are dropped.
    QVector<qint64> catorze(2, 9000000000LL);
    catorze += QVector<qint64>(12, 100 * mil);
    EXPECT_TRUE(FaturamentoDentroDoLimite(catorze)) << "only the last twelve count";
}

// Fixture for the tests that need the wizard and a database. The parameter is the database engine,
// so each TEST_P below runs once per engine and its SQL must be valid on all of them or branch on
// GetParam().
class Assistente : public AssistenteTeste, public ::testing::WithParamInterface<Motor> {
protected:
    Assistente() : AssistenteTeste(GetParam(), Programa::Tervano) {}

    void abre() { AssistenteTeste::abre(QStringLiteral("AbreAssistenteNovaEmpresaTervano")); }

    // The activity type is the index in its combo box: 1 is a commercial company, stored as CO,
    // and 2 a services company, stored as SE. The defaults give a company that passes page 1.
    void preenchePagina1(int tipoAtividade = 1, const QString& cnae = QStringLiteral("4711-3/02"))
    {
        preencheClassificacao(tipoAtividade, cnae);
        escolheTexto(1, "cboAnexo", QStringLiteral("Anexo II"));
    }
    // An empty argument leaves the company without a CNPJ, which a services company may do. The
    // numbers are typed with their punctuation on purpose: the database tests expect
    // 11222333000181 and 254000123, digits only.
    void preenchePagina2(const QString& cnpj = QStringLiteral("11.222.333/0001-81"))
    {
        preencheNomeEEndereco(QStringLiteral("PADARIA SOL LTDA"), QStringLiteral("DAS FLORES"),
                              QStringLiteral("10"));
        texto(2, "txtInicioAtividade", QStringLiteral("05/03/2020"));
        texto(2, "txtDataReg", QStringLiteral("01/03/2020"));
        texto(2, "txtCNPJ", cnpj);
        texto(2, "txtIncricaoEstadual", QStringLiteral("254.000.123"));
        // Index 0 is the entry stored as "ME - Microempresa".
        escolhe(2, "cboEnquadramento", 0);
    }
    void preenchePagina5()
    {
        preencheRepresentante(5, QStringLiteral("JOAO DA SILVA"), QStringLiteral("JOAO@SOL.COM"));
    }
    // Pages 1, 2 and 5 filled and passed.
    void percorre(int tipoAtividade = 1, const QString& cnae = QStringLiteral("4711-3/02"))
    {
        // A failed ASSERT in this helper returns from the helper only, not from the test that
        // called it. Callers that need the last page therefore assert paginaAtual() again
        // themselves.
        abre();
        preenchePagina1(tipoAtividade, cnae);
        avanca(1);
        ASSERT_EQ(paginaAtual(), Pagina(2)) << mensagens.textos().join(u'/').toStdString();
        preenchePagina2();
        avanca(2);
        ASSERT_EQ(paginaAtual(), Pagina(5)) << mensagens.textos().join(u'/').toStdString();
        preenchePagina5();
        // With a CNPJ this step runs through page 8 and the save. It ends on page 9 when the
        // company was stored and on page 8 when the save was refused, so the page reached tells
        // the two apart.
        avanca(5);
    }
};

// Tervano keeps a lone "0" in the NIRE box, and the page check refuses it; a click in the IBGE
// box runs the lookup.
TEST_P(Assistente, NireZeroFicaERecusadoECliqueNoIbgeBusca)
{
    abre();
    preenchePagina1();
    avanca(1);
    preenchePagina2();
    texto(2, "txtNIRE", QStringLiteral("0"));
    // Setting a line edit's text from code does not emit editingFinished, so the signal is raised
    // by hand to run what happens when a user leaves the box.
    Q_EMIT campo<QLineEdit>(2, "txtNIRE")->editingFinished();
    EXPECT_EQ(campo<QLineEdit>(2, "txtNIRE")->text(), QStringLiteral("0"));
    // A click in the IBGE box starts its lookup, which first asks for a city.
    escolhe(2, "cboMunicipio", 0);
    QTest::mouseClick(campo<QLineEdit>(2, "txtCodMuniIBGE"), Qt::LeftButton);
    // value() gives an empty string for an index out of range, so a run without messages fails
    // this comparison instead of reading past the list.
    EXPECT_EQ(mensagens.textos().value(mensagens.textos().size() - 1),
              QStringLiteral("Selecione um Estado e uma Cidade."));
    // Choosing a real city fills in its IBGE code without another click.
    escolheTexto(2, "cboMunicipio", QStringLiteral("Blumenau"));
    EXPECT_EQ(campo(2, "txtCodMuniIBGE")->text(), QStringLiteral("4202404"));
    // The lone "0" is still in the NIRE box, and it alone must hold the wizard on page 2.
    avanca(2);
    EXPECT_EQ(paginaAtual(), Pagina(2));
    EXPECT_EQ(mensagens.textos().value(mensagens.textos().size() - 1),
              QStringLiteral("É necessário informar corretamente número do Registro na Junta "
                             "Comercial (NIRE)."));
}

// Follows one company from the typed pages to the stored rows and then to the current company. The
// save and the closing are checked apart, because the company is already in the database on page 9
// but becomes current only through cmdFechar.
TEST_P(Assistente, EmpresaCompletaGravadaETornadaAtual)
{
    percorre();
    ASSERT_EQ(paginaAtual(), Pagina(9)) << mensagens.textos().join(u'/').toStdString();
    const int codigo = assistente->codigoGravado;
    // New companies get codes above 30, which is why queries in these tests find them with
    // codigo_empresa > 30.
    EXPECT_GT(codigo, 30);
    EXPECT_EQ(campo<QLabel>(9, "lblCodigoEmpresa")->text(), QString::number(codigo));
    // Each row comes back as one string with its columns separated by blanks. The values show the
    // conversions on the way: "Anexo II" becomes 2, the CNPJ and the state registration lose their
    // punctuation, and the capital 10.000,00 becomes 10000.
    EXPECT_EQ(linhas("SELECT nome_empresa, cnpj, inscricaoEst, Anexo, tipoatividade, "
                     "Enquadramento, capital, uf_endereco, cidade, codmuniibge FROM empresas "
                     "WHERE codigo_empresa > 30 AND SS = TRUE AND LP = FALSE"),
              QStringList{QStringLiteral("PADARIA SOL LTDA 11222333000181 254000123 2 CO "
                                         "ME - Microempresa 10000 SC Blumenau 4202404")});
    EXPECT_EQ(linhas("SELECT nome, cpf, Tratamento, RespLegal FROM representante"),
              QStringList{QStringLiteral("JOAO DA SILVA 52998224725 Administrador 1")})
        << "the page's answer \"Sim\", as it showed it";
    // A head office carries its own CNPJ both as cnpj_matriz and as cnpj_filial. The column
    // cnpj_cgcte holds the state registration here, despite its name.
    EXPECT_EQ(linhas("SELECT cnpj_matriz, cnpj_filial, tipo, estado, cnpj_cgcte FROM filiais "
                     "WHERE tipo = 'M'"),
              QStringList{QStringLiteral("11222333000181 11222333000181 M SC 254000123")});

    // Left unticked so that the opening balances are not asked for and the closing steps stand
    // alone.
    campo<QCheckBox>(9, "chkSaldos")->setChecked(false);
    campo<QPushButton>(9, "cmdFechar")->click();
    ProcessaEventos();
    EXPECT_EQ(CodEmpresaAtual, codigo);
    EXPECT_EQ(NomeEmpresaAtual, QStringLiteral("PADARIA SOL LTDA"));
    // Making the company current also takes it for this PC, leaving a single row in
    // ControleEmpresaRede under the name PC-ESTE.
    EXPECT_EQ(linhas("SELECT CodEmpresa, NomePC FROM ControleEmpresaRede"),
              QStringList{QStringLiteral("%1 PC-ESTE").arg(codigo)});
    EXPECT_EQ(linhas("SELECT COUNT(*) FROM filiais"), QStringList{QStringLiteral("1")})
        << "the head office names the company: no central establishment is added";
    EXPECT_EQ(linhas("SELECT CodEmpresa, DsPessoa, CdCNPJ FROM CGePessoa WHERE TipoRelCom = "
                     "'ESTA'"),
              QStringList{QStringLiteral("%1 PADARIA SOL LTDA 11222333000181").arg(codigo)});
    EXPECT_EQ(mensagens.textos().value(mensagens.textos().size() - 1),
              QStringLiteral("Registro salvo com sucesso."))
        << "the establishments register closes at once: its message tells the row written";
    EXPECT_FALSE(assistente->isVisible());
}

// A company another PC took meanwhile is stored but not made current, and nothing that works on
// the current company opens.
TEST_P(Assistente, EmpresaOcupadaPorOutroPCNaoAbreOQueSegue)
{
    percorre();
    ASSERT_EQ(paginaAtual(), Pagina(9)) << mensagens.textos().join(u'/').toStdString();
    const int codigo = assistente->codigoGravado;
    // The rival PC needs a connection of its own. It takes the company after the save and before
    // the finish, the one moment at which the wizard can find its own new company occupied.
    const QSqlDatabase outroPC = banco.outraConexao(QStringLiteral("pc_outro"));
    ASSERT_EQ(OcupaEmpresaRede(outroPC, codigo, QStringLiteral("PC-OUTRO"), QStringLiteral("TE")),
              OcupacaoEmpresa::Tomada);
    // Counted before the closing, so that exactly one further message, telling of the occupied
    // company, is accepted.
    const qsizetype antes = mensagens.textos().size();
    // Ticked on purpose: the opening balances are asked for, and the window must still stay shut.
    campo<QCheckBox>(9, "chkSaldos")->setChecked(true);
    campo<QPushButton>(9, "cmdFechar")->click();
    ProcessaEventos();
    EXPECT_NE(CodEmpresaAtual, codigo);
    EXPECT_EQ(mensagens.textos().size(), antes + 1) << mensagens.textos().join(u'/').toStdString();
    // topLevelWidgets() lists hidden windows too, so a match by name counts only when the window
    // is visible.
    for (QWidget* w : QApplication::topLevelWidgets())
        EXPECT_FALSE(w->isVisible() && (w->objectName() == QLatin1String("frmSaldosInciais") ||
                                        w->objectName() == QLatin1String("frmCadPessoa")))
            << w->objectName().toStdString();
    EXPECT_FALSE(assistente->isVisible());
}

// Page 6's revenue months: one row per month on its real last day (29 February of a leap year
// too), and their sum, to the cent, as the year before's gross revenue.
TEST_P(Assistente, FaturamentoMensalNoUltimoDiaESomaNaReceitaAnterior)
{
    percorre();
    ASSERT_EQ(paginaAtual(), Pagina(9)) << mensagens.textos().join(u'/').toStdString();
    // Works on a copy of the draft just saved, so page 6 need not be filled. Name and CNPJ must
    // change, since the first company is already stored and a repeated CNPJ is refused.
    RascunhoNovaEmpresa r = assistente->rascunho;
    r.identificacao.nome = QStringLiteral("PADARIA LUA LTDA");
    r.identificacao.cnpj = QStringLiteral("11.444.777/0001-61");
    // The months are out of order and span two years, so the dates must come from each entry's own
    // month and year. The sum is 1000,10 + 0,20 + 2000,70 + 5 = 3006,00, which stays whole only if
    // no cent is lost.
    r.faturamento = {
        {QStringLiteral("Janeiro"), QStringLiteral("2024"), QStringLiteral("1.000,10")},
        {QStringLiteral("Fevereiro"), QStringLiteral("2024"), QStringLiteral("0,20")},
        {QStringLiteral("Abril"), QStringLiteral("2023"), QStringLiteral("2.000,70")},
        {QStringLiteral("Fevereiro"), QStringLiteral("2023"), QStringLiteral("5")}};
    const int codigo = GravaNovaEmpresa(db(), r, Programa::Tervano);
    EXPECT_EQ(Linhas(db(),
                     QStringLiteral("SELECT Year(Data), Month(Data), Day(Data), RecBruta FROM "
                                    "HistFatSS WHERE CodEmpresa = ? ORDER BY Data"),
                     {codigo}),
              (QStringList{QStringLiteral("2023 2 28 5"), QStringLiteral("2023 4 30 2000.7"),
                           QStringLiteral("2024 1 31 1000.1"), QStringLiteral("2024 2 29 0.2")}));
    EXPECT_EQ(Linhas(db(),
                     QStringLiteral("SELECT RecBrutAnoAnt FROM empresas WHERE codigo_empresa = ?"),
                     {codigo}),
              QStringList{QStringLiteral("3006")});
}

// Page 8's requirement rows: an activity barred by the shipped list marks its row and the result
// red; the other rows stay met.
TEST_P(Assistente, AtividadeImpedidaDaListaMarcaSoSuaLinha)
{
    percorre(1, QStringLiteral("1220-4/01"));
    // The marks are labels whose text is "ok" or "no", so they can be read even after the wizard
    // has left page 8.
    const auto marca = [this](const char* nome) { return campo<QLabel>(8, nome)->text(); };
    EXPECT_EQ(marca("imgAtividade"), QStringLiteral("no")) << vistas().toStdString();
    EXPECT_EQ(marca("imgLimiteSocios"), QStringLiteral("ok"));
    EXPECT_EQ(marca("imgLimiteME_EPP"), QStringLiteral("ok"));
    EXPECT_EQ(marca("imgFat"), QStringLiteral("ok"));
    EXPECT_EQ(marca("imgRAZIVIV"), QStringLiteral("no"));
    EXPECT_TRUE(campo<QPlainTextEdit>(8, "txtResultado")
                    ->toPlainText()
                    .contains(QStringLiteral("não pode participar")));
}

// A refusal mid-save leaves nothing; going back through pages 6 and 5 and on again stores the
// company with one head office.
TEST_P(Assistente, FalhaNaGravacaoNaoDeixaNadaEDepoisGravaUmaSoMatriz)
{
    // The trigger makes the insert of the representative fail in the middle of the save. SQLite
    // takes the refusal inside the trigger, while PostgreSQL needs a function for it. RAISE(ABORT)
    // undoes only the failing statement, so the rows written earlier vanish only if the save rolls
    // back its whole transaction.
    if (GetParam() == Motor::SQLite) {
        ExecutaSQL(db(), QStringLiteral("CREATE TRIGGER recusa BEFORE INSERT ON representante "
                                        "BEGIN SELECT RAISE(ABORT, 'recusado'); END"));
    } else {
        ExecutaSQL(db(), QStringLiteral("CREATE FUNCTION recusa() RETURNS trigger LANGUAGE "
                                        "plpgsql AS $$ BEGIN RAISE EXCEPTION 'recusado'; END $$"));
        ExecutaSQL(db(), QStringLiteral("CREATE TRIGGER recusa BEFORE INSERT ON representante "
                                        "FOR EACH ROW EXECUTE FUNCTION recusa()"));
    }
    // An activity the shipped list lacks: the save adds it, so the rollback must take it back.
    const QString cnae = QStringLiteral("0000-0/01");
    // Confirms the starting point: if the activity were already listed, the save would add nothing
    // and the rollback check on cnae would prove nothing.
    ASSERT_EQ(linhas("SELECT COUNT(*) FROM cnae WHERE subclasse = '0000-0/01'"),
              QStringList{QStringLiteral("0")});
    percorre(1, cnae);
    EXPECT_EQ(paginaAtual(), Pagina(8));
    ASSERT_FALSE(mensagens.mostradas().isEmpty());
    EXPECT_TRUE(mensagens.mostradas().last().texto.startsWith(
        QStringLiteral("Não foi possível gravar o responsável pela empresa")))
        << mensagens.textos().join(u'/').toStdString();
    // The one company left is the one that was there before the wizard ran.
    EXPECT_EQ(linhas("SELECT COUNT(*) FROM empresas"), QStringList{QStringLiteral("1")});
    EXPECT_EQ(linhas("SELECT COUNT(*) FROM filiais"), QStringList{QStringLiteral("0")});
    // Activities added by a save carry the section 'MOD', which sets them apart from the shipped
    // list.
    EXPECT_EQ(linhas("SELECT COUNT(*) FROM cnae WHERE secao = 'MOD'"),
              QStringList{QStringLiteral("0")});
    // The typed data must outlive the refusal, because the retry below sends page 5 again without
    // filling it.
    EXPECT_EQ(campo(5, "txtRepresentante_Nome")->text(), QStringLiteral("JOAO DA SILVA"));
    EXPECT_EQ(CodEmpresaAtual, 0);

    // PostgreSQL needs the table name to drop a trigger; SQLite accepts the trigger name alone.
    ExecutaSQL(db(),
               QStringLiteral("DROP TRIGGER recusa") +
                   (GetParam() == Motor::SQLite ? QString() : QStringLiteral(" ON representante")));
    campo<QPushButton>(8, "cmdRetornar")->click();
    ASSERT_EQ(paginaAtual(), Pagina(6));
    campo<QPushButton>(6, "cmdRetornar")->click();
    ASSERT_EQ(paginaAtual(), Pagina(5));
    avanca(5);
    ASSERT_EQ(paginaAtual(), Pagina(9)) << mensagens.textos().join(u'/').toStdString();
    // The draft lives through both attempts. A second attempt that appended the head office again
    // would show 2 here and write two rows to filiais.
    EXPECT_EQ(assistente->rascunho.estabelecimentos.size(), 1);
    EXPECT_EQ(linhas("SELECT COUNT(*) FROM filiais WHERE tipo = 'M'"),
              QStringList{QStringLiteral("1")});
    EXPECT_EQ(linhas("SELECT COUNT(*) FROM representante"), QStringList{QStringLiteral("1")});
    EXPECT_EQ(linhas("SELECT COUNT(*) FROM cnae WHERE secao = 'MOD' AND subclasse = '0000-0/01'"),
              QStringList{QStringLiteral("1")});
}

// The capital box takes a pasted amount only as it reads, and what is stored is what it shows.
TEST_P(Assistente, CapitalColadoGravadoComoMostrado)
{
    abre();
    preenchePagina1();
    // Keeps the box at hand for the pastes; the refused ones below must leave it at 10.000,00.
    QLineEdit* capital = campo(1, "txtCapital");
    // Goes through the clipboard and Ctrl+V, so the box handles a real paste and not a text set
    // from code.
    const auto cola = [&](const char* texto) {
        QApplication::clipboard()->setText(QString::fromUtf8(texto));
        QTest::keyClick(capital, Qt::Key_V, Qt::ControlModifier);
    };
    // The refused texts have a second decimal comma, sixteen digits without and with thousands
    // separators, and three decimal places. None may be cut or rounded into a smaller or nearby
    // amount.
    for (const char* recusado :
         {"1.000,00,5", "1000000000000000", "1.000.000.000.000.000,00", "1,005"}) {
        SCOPED_TRACE(recusado);
        cola(recusado);
        EXPECT_EQ(capital->text(), QStringLiteral("10.000,00"));
        EXPECT_TRUE(mensagens.textos().last().startsWith(
            QStringLiteral("Valor inválido no campo Capital social da empresa: ")))
            << mensagens.textos().last().toStdString();
    }
    // A zero loses its minus sign, and the pasted text replaces the old amount instead of joining
    // it.
    cola("-0,00");
    EXPECT_EQ(capital->text(), QStringLiteral("0,00"));
    cola("999.999.999.999,99");
    EXPECT_EQ(capital->text(), QStringLiteral("999.999.999.999,99"));
    avanca(1);
    preenchePagina2();
    avanca(2);
    preenchePagina5();
    avanca(5);
    ASSERT_EQ(paginaAtual(), Pagina(9)) << mensagens.textos().join(u'/').toStdString();
    // The amount has fourteen significant digits. A double keeps fifteen, so an exact comparison
    // works here and would show a lost cent.
    EXPECT_EQ(ValorSQL(db(), QStringLiteral("SELECT capital FROM empresas WHERE codigo_empresa > "
                                            "30"))
                  .toDouble(),
              999999999999.99);
}

TEST_P(Assistente, CNPJDeDigitosRepetidosRecusado)
{
    abre();
    preenchePagina1();
    avanca(1);
    // The check digits of fourteen zeros come out as 00, so the usual CNPJ arithmetic alone would
    // accept this number. The page needs a rule of its own for repeated digits.
    preenchePagina2(QStringLiteral("00.000.000/0000-00"));
    avanca(2);
    EXPECT_EQ(paginaAtual(), Pagina(2));
    EXPECT_EQ(mensagens.textos().last(),
              QStringLiteral("É necessário informar corretamente o CNPJ da empresa."));
    EXPECT_EQ(ValorSQL(db(), QStringLiteral("SELECT COUNT(*) FROM empresas WHERE codigo_empresa > "
                                            "30"))
                  .toInt(),
              0);
}

// The CNPJ is checked twice, on leaving page 2 and again in the save, because another PC can store
// it between the two.
TEST_P(Assistente, CNPJDeOutraEmpresaRecusadoTambemNaGravacao)
{
    InsereEmpresa(db(), {40, "OUTRA", "T", "F", "F", "CO", "SC", "11222333000181"});
    abre();
    preenchePagina1();
    avanca(1);
    preenchePagina2();
    avanca(2);
    EXPECT_EQ(paginaAtual(), Pagina(2));
    EXPECT_EQ(mensagens.textos().last(), MensagemCNPJRepetido());
    // The refusal also empties the box, so the CNPJ has to be typed again below.
    EXPECT_TRUE(campo(2, "txtCNPJ")->text().isEmpty());

    // Another PC stores the CNPJ after the page passed: the save refuses it.
    ExecutaSQL(db(), QStringLiteral("UPDATE empresas SET cnpj = '1' WHERE codigo_empresa = 40"));
    texto(2, "txtCNPJ", QStringLiteral("11.222.333/0001-81"));
    avanca(2);
    preenchePagina5();
    // Gives the CNPJ back to company 40 once page 2 has let it pass, so only the check in the save
    // can notice it.
    ExecutaSQL(db(), QStringLiteral("UPDATE empresas SET cnpj = '11222333000181' WHERE "
                                    "codigo_empresa = 40"));
    avanca(5);
    EXPECT_EQ(paginaAtual(), Pagina(8));
    EXPECT_EQ(mensagens.textos().last(), MensagemCNPJRepetido());
    // Two companies remain, the one present from the start and company 40; the refused one left no
    // row.
    EXPECT_EQ(linhas("SELECT COUNT(*) FROM empresas"), QStringList{QStringLiteral("2")});
}

// Without a CNPJ the route skips page 8 and its save, so the company is stored only when page 9 is
// closed.
TEST_P(Assistente, EmpresaSemCNPJVaiDireto9EGravaAoFechar)
{
    abre();
    preenchePagina1(2); // services: no CNPJ needed
    avanca(1);
    preenchePagina2(QString());
    // February has no day 31, so the text looks like a date but is none. An empty box is accepted
    // where this is refused.
    texto(2, "txtDataReg", QStringLiteral("31/02/2024"));
    avanca(2);
    ASSERT_EQ(paginaAtual(), Pagina(2)) << "a registration date typed must be a date";
    EXPECT_EQ(mensagens.textos().last(),
              QStringLiteral("É necessário informar a data de registro."));
    texto(2, "txtDataReg", QString());
    avanca(2);
    ASSERT_EQ(paginaAtual(), Pagina(5)) << mensagens.textos().join(u'/').toStdString();
    // Leaving the registration date empty makes the page fill in this default itself.
    EXPECT_EQ(campo(2, "txtDataReg")->text(), QStringLiteral("01/01/1930"));
    preenchePagina5();
    avanca(5);
    ASSERT_EQ(paginaAtual(), Pagina(9));
    // A code of 0 means that no company has been stored yet.
    EXPECT_EQ(assistente->codigoGravado, 0) << "not stored before the finish";
    campo<QPushButton>(9, "cmdFechar")->click();
    ProcessaEventos();
    EXPECT_GT(CodEmpresaAtual, 30);
    // The blank after SE is the column separator, followed by an empty cnpj.
    EXPECT_EQ(linhas("SELECT tipoatividade, cnpj FROM empresas WHERE codigo_empresa > 30"),
              QStringList{QStringLiteral("SE ")});
    EXPECT_EQ(linhas("SELECT COUNT(*) FROM filiais"), QStringList{QStringLiteral("0")})
        << "no establishment for a company without CNPJ digits";
    EXPECT_TRUE(PlanoServicos);
}

// Once a services company turned the identification page generic, a commercial kind chosen
// afterwards keeps its captions, colours and boxes; only the CNPJ box types a masked CNPJ again.
TEST_P(Assistente, PaginaGenericaFicaAoVoltarParaUmTipoComercial)
{
    abre();
    preenchePagina1(2); // services
    avanca(1);
    ASSERT_EQ(paginaAtual(), Pagina(2));
    // The page has to be shown once as generic before going back; the test is about what remains
    // of that first visit.
    campo<QPushButton>(2, "cmdRetornar")->click();
    ASSERT_EQ(paginaAtual(), Pagina(1));
    escolhe(1, "cboTipoAtividade", 1); // commercial: the flag is cleared
    avanca(1);
    ASSERT_EQ(paginaAtual(), Pagina(2)) << vistas().toStdString();
    const auto rotulo = [this](const char* nome) { return campo<QLabel>(2, nome)->text(); };
    EXPECT_EQ(rotulo("lblEmpresa_NomeEmpresa"), QStringLiteral("Nome"));
    EXPECT_EQ(rotulo("lblCNPJ"), QStringLiteral("CNPJ/CPF/CEI"));
    EXPECT_EQ(rotulo("lblEmpresa_TituloIdLoc"),
              QStringLiteral("Dados de identificação e localização"));
    EXPECT_EQ(rotulo("lblIdentificacao"), QStringLiteral("Identificação e localização"));
    EXPECT_EQ(rotulo("lblEmpresa_TituloContato"), QStringLiteral("Dados de contato"));
    EXPECT_TRUE(campo(2, "txtNumeroRegCartorio")->isVisible());
    EXPECT_TRUE(campo<QLabel>(2, "Label2")->isVisible());
    // The classification box stays hidden although a commercial company was chosen, so
    // preenchePagina2, which picks an entry in it, is not used here.
    EXPECT_FALSE(campo<QComboBox>(2, "cboEnquadramento")->isVisible());
    EXPECT_FALSE(campo<QLabel>(2, "lblEnquadramento")->isVisible());
    for (const char* nome : {"txtCNPJ", "txtDataReg"})
        EXPECT_EQ(campo(2, nome)->palette().color(QPalette::Base), QColor(Qt::white)) << nome;
    // 18 is the length of 11.222.333/0001-81: fourteen digits and four separators.
    EXPECT_EQ(campo(2, "txtCNPJ")->maxLength(), 18) << "a CNPJ with its mask again";
}

TEST_P(Assistente, ChecagensDaClassificacaoEmOrdem)
{
    abre();
    struct Caso {
        const char* campo;
        QString valor;
        QString mensagem;
    };
    // The page starts out valid, so each case has a single wrong field and its message cannot come
    // from another check.
    preenchePagina1();
    for (const Caso& c :
         {Caso{"txtEmpresa_CodNatJur", QString(),
               QStringLiteral("Por favor, informe ou selecione o código da natureza jurídica.")},
          Caso{"txtEmpresa_CodNatJur", QStringLiteral("206-"),
               QStringLiteral("O código de natureza jurídica informado não é válido.")},
          Caso{"txtEmpresa_CNAE", QString(),
               QStringLiteral("Por favor, informe ou selecione o código nacional de atividade "
                              "econômica.")},
          Caso{"txtEmpresa_CNAE", QStringLiteral("4711-3/0"),
               QStringLiteral("O código CNAE informado não é válido.")}}) {
        SCOPED_TRACE(c.campo);
        // The good value is kept and put back at the end of the round; otherwise the next case
        // would stop at this field's message.
        const QString antes = campo(1, c.campo)->text();
        texto(1, c.campo, c.valor);
        avanca(1);
        EXPECT_EQ(mensagens.textos().last(), c.mensagem);
        EXPECT_EQ(paginaAtual(), Pagina(1));
        texto(1, c.campo, antes);
    }
    // setEditText changes the text without selecting an entry, so the box is not empty and yet
    // names no annex.
    campo<QComboBox>(1, "cboAnexo")->setEditText(QStringLiteral("ANEXO"));
    avanca(1);
    EXPECT_EQ(mensagens.textos().last(),
              QStringLiteral("Por favor, selecione o anexo da empresa."));
    EXPECT_EQ(mensagens.mostradas().last().icone, IconeMensagem::Informacao);
}

TEST_P(Assistente, SomasDosSociosEmCentavos)
{
    abre();
    preenchePagina1();
    avanca(1);
    // Shown directly, since no route leads from the earlier pages to page 3.
    assistente->mostra(Pagina(3));
    struct Caso {
        QStringList percentuais;
        bool passa;
    };
    // In hundredths of a percent the cases add up to 3333 + 3333 + 3334 = 10000, 460 + 7046 + 2494
    // = 10000, 9999 and 10001. Only an exact 100,00 passes; one hundredth less or more is refused.
    for (const Caso& c :
         {Caso{{"33,33", "33,33", "33,34"}, true}, Caso{{"4,60", "70,46", "24,94"}, true},
          Caso{{"33,33", "33,33", "33,33"}, false}, Caso{{"50,00", "50,01"}, false}}) {
        SCOPED_TRACE(c.percentuais.join(u' ').toStdString());
        // The page keeps its partners between rounds, so the list is emptied or the earlier
        // percentages would count again.
        campo<QTreeWidget>(3, "lvwSocios_Socios")->clear();
        const QStringList cpfs = {"529.982.247-25", "111.444.777-35", "123.456.789-09"};
        qint64 restante = 1000000;
        for (qsizetype i = 0; i < c.percentuais.size(); ++i) {
            texto(3, "txtSocios_NomeCompleto", QStringLiteral("SOCIO %1").arg(i));
            texto(3, "txtSocios_CPFSocio", cpfs[i]);
            campo<QComboBox>(3, "cboSocios_FuncaoSociedade")
                ->setEditText(QStringLiteral("GERENTE"));
            texto(3, "txtSocios_PercentualEmpresa", c.percentuais[i]);
            // The last partner takes what is left of the 10.000,00 capital: 333333, 333333 and
            // 333334 cents for three, 333333 and 666667 for two. The amounts therefore always add
            // up, and only the percentages decide the case.
            const qint64 valor = i + 1 == c.percentuais.size() ? restante : 333333;
            restante -= valor;
            texto(3, "txtSocios_ValorEmpresa", TextoValorCentavos(valor));
            campo<QPushButton>(3, "cmdSocios_IncluirSocio")->click();
        }
        // An excess may be refused while a partner is being added or when the page is left. Taking
        // the row count together with the page lets either refusal count as not passed.
        const bool incluidos =
            campo<QTreeWidget>(3, "lvwSocios_Socios")->topLevelItemCount() == c.percentuais.size();
        avanca(3);
        EXPECT_EQ(incluidos && paginaAtual() == Pagina(5), c.passa)
            << mensagens.textos().join(u'/').toStdString();
        assistente->mostra(Pagina(3));
    }
}

// The establishments page without branches keeps the head office in the draft; the save then
// writes one head office.
TEST_P(Assistente, EstabelecimentosFicamNoRascunhoAteAGravacao)
{
    abre();
    preenchePagina1();
    avanca(1);
    preenchePagina2();
    // If frmNovaEmpresa2a is still open after three seconds the timer closes it, so a click that
    // waits for that window cannot hold up the run.
    QTimer::singleShot(3000, [] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->objectName() == QLatin1String("frmNovaEmpresa2a") && w->isVisible())
                w->close();
    });
    // The answer is set before the click because the question comes up while the click is being
    // handled.
    mensagens.responde(RespostaMensagem::Nao);
    campo<QPushButton>(2, "cmdCadFilial")->click();
    ProcessaEventos();
    ASSERT_EQ(assistente->rascunho.estabelecimentos.size(), 1)
        << mensagens.textos().join(u'/').toStdString();
    EXPECT_EQ(assistente->rascunho.estabelecimentos[0].tipo, u'M');
    EXPECT_EQ(assistente->rascunho.estabelecimentos[0].inscricaoEstadual,
              QStringLiteral("254000123"));
    EXPECT_EQ(linhas("SELECT COUNT(*) FROM filiais"), QStringList{QStringLiteral("0")});
    EXPECT_FALSE(campo(2, "txtCNPJ")->isEnabled()) << "establishments hang on the CNPJ";
    avanca(2);
    preenchePagina5();
    avanca(5);
    ASSERT_EQ(paginaAtual(), Pagina(9)) << mensagens.textos().join(u'/').toStdString();
    EXPECT_EQ(linhas("SELECT tipo, cnpj_cgcte FROM filiais"),
              QStringList{QStringLiteral("M 254000123")});
}

// The model company of the selection window opens the wizard modally; its last page makes the
// new company current, locked and remembered, and closes the selection window.
TEST_P(Assistente, EmpresaModeloDaSelecaoAbreOAssistenteQueConcluiASelecao)
{
    GravaIniPadrao();
    auto* selecao = new frmSelecao;
    // The selection window deletes itself on closing. QPointer turns null at that moment, where
    // the plain pointer would dangle, so the last check can ask about the window either way.
    QPointer<frmSelecao> aberta(selecao);
    selecao->setAttribute(Qt::WA_DeleteOnClose);
    selecao->show();
    selecao->activateWindow();
    ProcessaEventos();
    // Queued before the click because the modal wizard keeps the click from returning until it
    // closes; the timer fires inside the wizard's event loop. No events may be processed between
    // here and the click, or the wizard would not exist yet.
    QTimer::singleShot(0, [this] {
        // The selection window opened this wizard, not abre(), so the fixture's pointer has to be
        // set before its page helpers can be used.
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* a = qobject_cast<AssistenteNovaEmpresa*>(w))
                assistente = a;
        ASSERT_NE(assistente, nullptr);
        preenchePagina1();
        avanca(1);
        preenchePagina2();
        avanca(2);
        preenchePagina5();
        avanca(5);
        campo<QCheckBox>(9, "chkSaldos")->setChecked(true);
        campo<QPushButton>(9, "cmdFechar")->click();
    });
    QTreeWidget* lista = Filho<QTreeWidget>(selecao, QStringLiteral("lvwEmpresas"));
    for (int i = 0; i < lista->topLevelItemCount(); ++i)
        if (lista->topLevelItem(i)->text(0) == QLatin1String("EMPRESA MODELO LTDA"))
            lista->setCurrentItem(lista->topLevelItem(i));
    Filho<QPushButton>(selecao, QStringLiteral("cmdSelecionar"))->click();
    ProcessaEventos();
    assistente = nullptr; // deleted on closing

    const int codigo = CodEmpresaAtual;
    EXPECT_GT(codigo, 30) << mensagens.textos().join(u'/').toStdString();
    EXPECT_EQ(NomeEmpresaAtual, QStringLiteral("PADARIA SOL LTDA"));
    EXPECT_EQ(linhas("SELECT CodEmpresa, NomePC FROM ControleEmpresaRede"),
              QStringList{QStringLiteral("%1 PC-ESTE").arg(codigo)});
    // The finish also writes the code to the ini file, where the selection keeps its company.
    EXPECT_EQ(LeIni(QStringLiteral("EMPRESA"), QStringLiteral("CodEmpresa"), ArquivoQuillonIni()),
              QString::number(codigo))
        << "remembered: the opening balances were asked for";
    EXPECT_TRUE(aberta.isNull() || !aberta->isVisible()) << "the selection window is closed";
    // The model company and the new one: finishing both the wizard and the selection must not
    // store it twice.
    EXPECT_EQ(linhas("SELECT COUNT(*) FROM empresas"), QStringList{QStringLiteral("2")})
        << "the company is stored once";
}

// Runs the fixture's tests once for each engine and adds the engine's name to the test name.
// GoogleTest accepts only letters, digits and underscores there, and no name twice.
INSTANTIATE_TEST_SUITE_P(Motores, Assistente, ::testing::ValuesIn(MotoresDeTeste()),
                         [](const auto& info) { return NomeMotor(info.param).toStdString(); });

} // namespace
