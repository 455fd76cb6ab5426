/*
 * Checks the new-company wizard of the Brevant and Orlumo programs, from the routes between its
 * pages to the rows a save leaves in the database. Two plain tests call the routing, title and
 * revenue-limit functions directly, without a window. The others run for each pair of database
 * engine and program: they open the wizard, fill its pages and compare labels, messages and SQL
 * rows. Where a click raises a question, the test sets the answer before that click, because the
 * message is answered while the click is still being handled.
 */
#include "AssistenteTeste.h"
#include "company/assistente/IdentidadePaginas.h"
#include "company/assistente/RotasAssistente.h"
#include "company/comum/ReceitaLucroPresumido.h"
#include "core/banco/ErroBanco.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QRadioButton>
#include <QTest>
#include <tuple>

namespace {

// In both programs the walk is 0, 1, 2, 4, 5, and Retornar on page 4 goes back to 2. Page 4 is
// left forward by Salvar, so Avancar has no route there; an empty name stands for no route.
TEST(AssistenteLucroPresumido, Rota0124E5SemAPaginaDeSocios)
{
    struct Caso {
        int de;
        BotaoAssistente botao;
        QString para;
    };
    using B = BotaoAssistente;
    for (Programa programa : {Programa::Brevant, Programa::Orlumo}) {
        for (const Caso& c : {Caso{0, B::Avancar, Pagina(1)}, Caso{1, B::Avancar, Pagina(2)},
                              Caso{1, B::Retornar, Pagina(0)}, Caso{2, B::Avancar, Pagina(4)},
                              Caso{2, B::Retornar, Pagina(1)}, Caso{4, B::Salvar, Pagina(5)},
                              Caso{4, B::Retornar, Pagina(2)}, Caso{4, B::Avancar, QString()},
                              Caso{5, B::Avancar, QString()}}) {
            SCOPED_TRACE(c.de);
            EXPECT_EQ(ProximaPagina(programa, Pagina(c.de), c.botao, false), c.para);
        }
        for (const RotaAssistente& r : RotasAssistente(programa))
            EXPECT_NE(r.para, Pagina(3)) << r.de.toStdString();
    }
    // Each program names itself on every page; the steps count the pages as they are walked.
    EXPECT_EQ(IdentidadeDaPagina(Programa::Brevant, PapelPagina::Instrucoes).legenda,
              QStringLiteral("Brevant - Assistente de criação de nova empresa - Instruções "
                             "iniciais"));
    // This is the title that page 4 shows, yet it counts as step 3, because page 3 is not walked.
    EXPECT_EQ(IdentidadeDaPagina(Programa::Orlumo, PapelPagina::Responsavel).legenda,
              QStringLiteral("Orlumo - Assistente de criação de nova empresa - Etapa 3 - Dados "
                             "do responsável"));
    EXPECT_EQ(IdentidadeDaPagina(Programa::Orlumo, PapelPagina::Identificacao).legenda,
              QStringLiteral("Orlumo - Assistente de criação de nova empresa - Etapa 2 - "
                             "Identificação e endereço"));
    EXPECT_EQ(IdentidadeDaPagina(Programa::Orlumo, PapelPagina::Finalizacao).legenda,
              QStringLiteral("Orlumo - Assistente de criação de nova empresa - Etapa 4 - "
                             "Finalização geral"));
}

// The limit is 400,000,000 centavos, or 4.000.000,00, for each month of activity in the previous
// year. A start on 10 March 2025 gives ten months, with March counted whole: 4,000,000,000
// centavos pass and 4,000,000,010 do not. Each case above the limit exceeds it by one centavo a
// month.
TEST(AssistenteLucroPresumido, LimiteDaReceitaEmCentavosPorMesDeAtividade)
{
    const QDate hoje(2026, 6, 15);
    struct Caso {
        QDate inicio;
        // Needs 64 bits: the ten-month limit of 4,000,000,000 does not fit a signed 32-bit
        // integer.
        qint64 centavos;
        int meses;
        bool acima;
    };
    // The company begun in 2019 gets the full twelve months. The one begun in the current year
    // gets zero, and with zero months even 9,999,999,999 centavos are not above the limit.
    for (const Caso& c : {Caso{QDate(2025, 3, 10), 4000000000LL, 10, false},
                          Caso{QDate(2025, 3, 10), 4000000010LL, 10, true},
                          Caso{QDate(2025, 10, 10), 1200000000LL, 3, false},
                          Caso{QDate(2025, 10, 10), 1200000003LL, 3, true},
                          Caso{QDate(2025, 12, 1), 400000001LL, 1, true},
                          Caso{QDate(2019, 5, 1), 4800000000LL, 12, false},
                          Caso{QDate(2019, 5, 1), 4800000012LL, 12, true},
                          Caso{QDate(2026, 1, 2), 9999999999LL, 0, false}}) {
        SCOPED_TRACE(c.inicio.toString().toStdString());
        const int meses = MesesAtividadeAnoAnterior(c.inicio, hoje);
        EXPECT_EQ(meses, c.meses);
        EXPECT_EQ(ReceitaAcimaDoLimiteLP(c.centavos, meses), c.acima);
    }
}

// Runs the wizard under the engine and program of the test parameter. abre lands on page 1,
// preenchePagina2 and preenchePagina4 fill their pages without moving on, and ate4 joins the steps
// for tests that begin at the representative's page.
class AssistenteLP : public AssistenteTeste,
                     public ::testing::WithParamInterface<std::tuple<Motor, Programa>> {
protected:
    AssistenteLP() : AssistenteTeste(std::get<0>(GetParam()), std::get<1>(GetParam())) {}
    ~AssistenteLP() override
    {
        // Closing the finish page can open this window, which is not the wizard's own and would
        // stay for the next test. topLevelWidgets returns its list by value, so deleting inside
        // the loop does not disturb the iteration.
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->objectName() == QLatin1String("frmContabilista"))
                delete w;
    }
    Programa programa() const { return std::get<1>(GetParam()); }
    // Follows the real clock, so the start date typed on page 2 and the histfat date expected
    // after the save move together from year to year.
    int anoAnterior() const { return QDate::currentDate().year() - 1; }

    void abre() { AssistenteTeste::abre(QStringLiteral("AbreAssistenteNovaEmpresa")); }
    // Ten months of activity last year.
    void preenchePagina2(const QString& receita)
    {
        preencheNomeEEndereco(QStringLiteral("ATACADO LUA LTDA"), QStringLiteral("DAS PEDRAS"),
                              QStringLiteral("7"));
        // March to December makes ten months, so the limit is 10 x 4.000.000,00 = 40.000.000,00,
        // exactly the revenue that ate4 types by default.
        texto(2, "txtInicioAtividade", QStringLiteral("10/03/%1").arg(anoAnterior()));
        texto(2, "txtDataReg", QStringLiteral("01/03/2020"));
        texto(2, "txtCNPJ", QStringLiteral("11.222.333/0001-81"));
        // The saved-row test depends on this box being empty: a registration typed here would hide
        // the 0 that Brevant stores in its place.
        texto(2, "txtIncricaoEstadual", QString());
        texto(2, "txtRecBrutaAnoAnt", receita);
        for (const char* opcao : {"optIPI_Sim", "optICMS_Nao", "optISS_Sim"})
            campo<QRadioButton>(2, opcao)->setChecked(true);
    }
    void preenchePagina4()
    {
        preencheRepresentante(4, QStringLiteral("ANA LIMA"), QStringLiteral("ANA@LUA.COM"));
    }
    // The wizard's title names the running program on every page.
    void tituloComPrograma()
    {
        EXPECT_TRUE(
            assistente->windowTitle().startsWith(NomePrograma(programa()) + QStringLiteral(" - ")))
            << paginaAtual().toStdString() << ": " << assistente->windowTitle().toStdString();
    }
    // Pages 1 and 2 passed; the wizard on page 4.
    void ate4(const QString& receita = QStringLiteral("40.000.000,00"))
    {
        // The assertions here return only from ate4, so tests call it inside
        // ASSERT_NO_FATAL_FAILURE; otherwise they would go on with the wizard on another page. The
        // revenue has to be within the limit, or page 2 raises its question first.
        abre();
        ASSERT_EQ(paginaAtual(), Pagina(1)) << "the instructions pass on by themselves";
        tituloComPrograma();
        preencheClassificacao();
        avanca(1);
        ASSERT_EQ(paginaAtual(), Pagina(2)) << vistas().toStdString();
        tituloComPrograma();
        preenchePagina2(receita);
        avanca(2);
        ASSERT_EQ(paginaAtual(), Pagina(4)) << vistas().toStdString();
        tituloComPrograma();
    }
};

// The legal-responsible answer is stored as the page shows it; choosing the certificate, whose
// options sit beside it, leaves it alone.
TEST_P(AssistenteLP, RespostaDoResponsavelLegalGravadaComoMostrada)
{
    ASSERT_NO_FATAL_FAILURE(ate4());
    preenchePagina4();
    EXPECT_TRUE(campo<QRadioButton>(4, "optResponsavelSim")->isChecked());
    campo<QRadioButton>(4, "optResponsavelNao")->click();
    // Qt makes radio buttons under one parent exclude each other unless groups keep them apart, so
    // in a shared group this click would clear the answer just given. It also takes the CNPJ of
    // page 2 as the certificate, which is stored as digits only.
    campo<QRadioButton>(4, "opteCNPJ")->click();
    EXPECT_TRUE(campo<QRadioButton>(4, "optResponsavelNao")->isChecked());
    avanca(4);
    ASSERT_EQ(paginaAtual(), Pagina(5)) << vistas().toStdString();
    EXPECT_EQ(linhas("SELECT RespLegal, CertDigital FROM representante"),
              QStringList{QStringLiteral("0 11222333000181")});
}

TEST_P(AssistenteLP, EmpresaGravadaComOsValoresDoProgramaETornadaAtual)
{
    ASSERT_NO_FATAL_FAILURE(ate4());
    EXPECT_EQ(assistente->windowTitle(),
              IdentidadeDaPagina(programa(), PapelPagina::Responsavel).legenda);
    EXPECT_TRUE(
        assistente->windowTitle().startsWith(NomePrograma(programa()) + QStringLiteral(" - ")))
        << assistente->windowTitle().toStdString();
    // Going back and then forward again, before page 4 is filled, shows that page 2 keeps its
    // values and passes its checks a second time.
    campo<QPushButton>(4, "cmdRetornar")->click();
    ASSERT_EQ(paginaAtual(), Pagina(2));
    avanca(2);
    preenchePagina4();
    campo<QRadioButton>(4, "opteCNPJ")->click();
    EXPECT_EQ(campo(4, "txtCertDigital")->text(), QStringLiteral("11.222.333/0001-81"));
    avanca(4);
    ASSERT_EQ(paginaAtual(), Pagina(5)) << vistas().toStdString();
    tituloComPrograma();
    const int codigo = assistente->codigoGravado;
    EXPECT_EQ(campo<QLabel>(5, "lblCodigoEmpresa")->text(), QString::number(codigo));
    EXPECT_FALSE(campo<QLabel>(5, "lblCodigoEmpresa")->isVisible()) << "no bare code on the page";
    EXPECT_TRUE(campo<QLabel>(5, "lblNomeEmpresa")->isVisible());
    EXPECT_EQ(campo<QLabel>(5, "lblNomeEmpresa")->text(), QStringLiteral("ATACADO LUA LTDA"));
    EXPECT_EQ(campo(2, "txtCNPJ")->text(), QStringLiteral("11222333000181"));
    EXPECT_TRUE(campo<QLabel>(5, "txtTexto1")
                    ->text()
                    .startsWith(QStringLiteral("Você cadastrou essa empresa com sucesso.")))
        << "an average of exactly 4.000.000,00 a month passes";

    // Orlumo is the one flag here that differs between the programs; LP is set in both. CASE turns
    // Null into F as well, so an F means not true rather than a stored false.
    const bool orlumo = programa() == Programa::Orlumo;
    const QString marcas = QStringLiteral("SS=F LP=T Orlumo=%1 ipi=T icms=F iss=T fin=F")
                               .arg(orlumo ? QStringLiteral("T") : QStringLiteral("F"));
    // The database already holds a company before the wizard runs; asking for codes above 30
    // leaves it out.
    EXPECT_EQ(linhas("SELECT 'SS=' || CASE WHEN SS THEN 'T' ELSE 'F' END || ' LP=' || CASE WHEN "
                     "LP THEN 'T' ELSE 'F' END || ' Orlumo=' || CASE WHEN Orlumo THEN 'T' ELSE "
                     "'F' END || ' ipi=' || CASE WHEN ipi THEN 'T' ELSE 'F' END || ' icms=' || "
                     "CASE WHEN icms THEN 'T' ELSE 'F' END || ' iss=' || CASE WHEN iss THEN 'T' "
                     "ELSE 'F' END || ' fin=' || CASE WHEN EntidadeFinan OR Imobiliaria THEN 'T' "
                     "ELSE 'F' END FROM empresas WHERE codigo_empresa > 30"),
              QStringList{marcas});
    // Brevant stores "0" for an empty state registration, Orlumo the registration as typed; both
    // the certificate's digits.
    EXPECT_EQ(linhas("SELECT Enquadramento, EnquadramentoE, '[' || inscricaoEst || ']', "
                     "CLng(RecBrutAnoAnt), tipoatividade FROM empresas WHERE codigo_empresa > 30"),
              QStringList{orlumo ? QStringLiteral("Brevant Nenhuma Delas [] 40000000 CO")
                                 : QStringLiteral("Brevant Nenhuma Delas [0] 40000000 CO")});
    // Last year's revenue becomes a single entry dated 31 December, all of it under vendas.
    EXPECT_EQ(linhas("SELECT Year(data), Month(data), Day(data), CLng(vendas), CLng(servicos) "
                     "FROM histfat"),
              QStringList{QStringLiteral("%1 12 31 40000000 0").arg(anoAnterior())});
    EXPECT_EQ(linhas("SELECT nome, cpf, '[' || COALESCE(CertDigital, '') || ']', RespLegal FROM "
                     "representante"),
              QStringList{QStringLiteral("ANA LIMA 52998224725 [11222333000181] 1")})
        << "the certificate and the answer the page showed, in every program";
    EXPECT_EQ(linhas("SELECT COUNT(*) FROM socios"), QStringList{QStringLiteral("0")});
    // The head office is written even though this test never presses cmdCadFilial.
    EXPECT_EQ(linhas("SELECT tipo, cnpj_cgcte FROM filiais"), QStringList{QStringLiteral("M 0")});

    // The fixture set CodEmpresaAtual to 0. Once the finish page has closed, the new company is
    // expected to be the current one, with a row for this PC and its ESTA record.
    campo<QPushButton>(5, "cmdFechar")->click();
    ProcessaEventos();
    EXPECT_EQ(CodEmpresaAtual, codigo) << vistas().toStdString();
    EXPECT_EQ(CNPJEmpresaAtual, QStringLiteral("11222333000181"));
    EXPECT_EQ(linhas("SELECT CodEmpresa, NomePC FROM ControleEmpresaRede"),
              QStringList{QStringLiteral("%1 PC-ESTE").arg(codigo)});
    EXPECT_EQ(linhas("SELECT CodEmpresa, CdCNPJ FROM CGePessoa WHERE TipoRelCom = 'ESTA'"),
              QStringList{QStringLiteral("%1 11222333000181").arg(codigo)});
    EXPECT_TRUE(mensagens.textos().contains(QStringLiteral("Registro salvo com sucesso.")))
        << "the establishments register closes at once: its message tells the row written";
    bool contabilista = false;
    for (QWidget* w : QApplication::topLevelWidgets())
        contabilista =
            contabilista || (w->objectName() == QLatin1String("frmContabilista") && w->isVisible());
    EXPECT_TRUE(contabilista) << "the installation has no accountant's name yet";
}

// Above the limit the user is asked; "Não" stays on page 2, "Sim" goes on, and the finish page
// tells why the company cannot be presumed-profit.
TEST_P(AssistenteLP, ReceitaAcimaDoLimitePerguntaEAvisaNoFim)
{
    abre();
    preencheClassificacao();
    avanca(1);
    // Ten centavos more, spread over ten months, put the average at 4.000.000,01, one centavo
    // above the limit.
    preenchePagina2(QStringLiteral("40.000.000,10"));
    mensagens.responde(RespostaMensagem::Nao);
    avanca(2);
    EXPECT_EQ(paginaAtual(), Pagina(2));
    ASSERT_FALSE(mensagens.mostradas().isEmpty());
    EXPECT_EQ(mensagens.mostradas().last().titulo, QStringLiteral("Varnel"));
    EXPECT_TRUE(
        mensagens.textos().last().endsWith(QStringLiteral("Deseja continuar mesmo assim?")));
    mensagens.responde(RespostaMensagem::Sim);
    avanca(2);
    ASSERT_EQ(paginaAtual(), Pagina(4)) << vistas().toStdString();
    preenchePagina4();
    avanca(4);
    ASSERT_EQ(paginaAtual(), Pagina(5)) << vistas().toStdString();
    // The save goes through all the same; this warning takes the place of the success text at the
    // start of txtTexto1.
    EXPECT_TRUE(
        campo<QLabel>(5, "txtTexto1")
            ->text()
            .startsWith(QStringLiteral(
                "A Empresa cadastrada não poderá ser enquadrada na modalidade de Brevant")));
}

// The representative page's two checks, in each program's words; a failing save rolls back and
// keeps page 4 with what was typed.
TEST_P(AssistenteLP, ChecagensDaPagina4EFalhaNaGravacao)
{
    ASSERT_NO_FATAL_FAILURE(ate4());
    // The representative's telephone boxes take digits only.
    QTest::keyClicks(campo(4, "txtRepresentante_Telefone2"), QStringLiteral("33-a4"));
    // The text was typed key by key because setText is not held back by a validator; the hyphen
    // and the letter are dropped and 334 remains.
    EXPECT_EQ(campo(4, "txtRepresentante_Telefone2")->text(), QStringLiteral("334"));
    texto(4, "txtRepresentante_Telefone2", QString());
    preenchePagina4();
    texto(4, "txtRepresentante_Email", QString());
    avanca(4);
    // The telephone is filled: the message names the e-mail, in Orlumo as in Brevant.
    EXPECT_EQ(mensagens.textos().last(),
              QStringLiteral("Informe corretamente o email do responsável pela pessoa jurídica."));
    texto(4, "txtRepresentante_Email", QStringLiteral("ANA@LUA.COM"));
    // The number 33330000 is still in its box, but without the area code it does not count as a
    // telephone. The second telephone was emptied above, so no other one can satisfy the check.
    texto(4, "txtRepresentante_DDD1", QString());
    avanca(4);
    EXPECT_EQ(mensagens.textos().last(),
              QStringLiteral("Preencha ao menos um telefone para contato"));
    EXPECT_EQ(paginaAtual(), Pagina(4));

    texto(4, "txtRepresentante_DDD1", QStringLiteral("47"));
    // Without this table the write of last year's revenue fails in the middle of the save, which
    // brings the test to the rollback.
    ExecutaSQL(db(), QStringLiteral("DROP TABLE histfat"));
    avanca(4);
    EXPECT_EQ(paginaAtual(), Pagina(4));
    EXPECT_TRUE(mensagens.textos().last().startsWith(
        QStringLiteral("Não foi possível gravar a receita bruta do ano anterior")))
        << vistas().toStdString();
    // The one company is the row the database had from the start; neither the new company nor its
    // representative is left behind by the failed save.
    EXPECT_EQ(linhas("SELECT COUNT(*) FROM empresas"), QStringList{QStringLiteral("1")});
    EXPECT_EQ(linhas("SELECT COUNT(*) FROM representante"), QStringList{QStringLiteral("0")});
    EXPECT_EQ(campo(4, "txtRepresentante_Nome")->text(), QStringLiteral("ANA LIMA"));
}

// "Cadastrar estabelecimentos" answered "Não": the head office comes from page 2 at once, the
// CNPJ box locks, and the save stores one head office.
TEST_P(AssistenteLP, MatrizDaPagina2aGravadaUmaVez)
{
    abre();
    preencheClassificacao();
    avanca(1);
    preenchePagina2(QStringLiteral("40.000.000,00"));
    mensagens.responde(RespostaMensagem::Nao);
    campo<QPushButton>(2, "cmdCadFilial")->click();
    ProcessaEventos();
    ASSERT_EQ(assistente->rascunho.estabelecimentos.size(), 1) << vistas().toStdString();
    EXPECT_FALSE(campo(2, "txtCNPJ")->isEnabled());
    avanca(2);
    preenchePagina4();
    avanca(4);
    ASSERT_EQ(paginaAtual(), Pagina(5)) << vistas().toStdString();
    // Here the button had already put the head office in the draft, while the saved-row test gets
    // one without pressing it. A single row shows that the save does not add a second.
    EXPECT_EQ(linhas("SELECT tipo, cnpj_matriz FROM filiais"),
              QStringList{QStringLiteral("M 11222333000181")});
}

// The partners page, which no page leads to, takes only a function of its list, asked right
// after the name.
TEST_P(AssistenteLP, PaginaDeSociosPedeFuncaoDaLista)
{
    abre();
    assistente->mostra(Pagina(3));
    texto(3, "txtSocios_NomeCompleto", QStringLiteral("ANA"));
    // setEditText writes free text without choosing an item, so the box holds a function that its
    // list does not have.
    campo<QComboBox>(3, "cboSocios_FuncaoSociedade")->setEditText(QStringLiteral("GERENTE GERAL"));
    campo<QPushButton>(3, "cmdSocios_IncluirSocio")->click();
    // The CPF is still empty too, so this message shows that the function is checked before it.
    EXPECT_EQ(mensagens.textos().last(),
              QStringLiteral("Informe corretamente a Função do sócio a ser incluído."));
    auto* funcao = campo<QComboBox>(3, "cboSocios_FuncaoSociedade");
    funcao->setCurrentIndex(0);
    campo<QPushButton>(3, "cmdSocios_IncluirSocio")->click();
    EXPECT_EQ(mensagens.textos().last(),
              QStringLiteral("Informe corretamente o CPF do sócio a ser incluído."));
}

// A services company turns the identification page generic, headings included; a commercial
// kind chosen afterwards leaves it so.
TEST_P(AssistenteLP, PaginaGenericaComTitulosSemEmpresa)
{
    abre();
    preencheClassificacao(2); // services
    avanca(1);
    ASSERT_EQ(paginaAtual(), Pagina(2)) << vistas().toStdString();
    // Reads the labels anew at each call, in the order of genericos, so the same comparison serves
    // before and after the change of activity.
    const auto rotulos = [this] {
        QStringList textos;
        for (const char* nome : {"lblEmpresa_NomeEmpresa", "lblCNPJ", "lblEmpresa_TituloIdLoc",
                                 "lblIdentificacao", "lblEmpresa_TituloContato"})
            textos << campo<QLabel>(2, nome)->text();
        return textos;
    };
    const QStringList genericos{QStringLiteral("Nome"), QStringLiteral("CNPJ/CPF/CEI"),
                                QStringLiteral("Dados de identificação e localização"),
                                QStringLiteral("Identificação e localização"),
                                QStringLiteral("Dados de contato")};
    EXPECT_EQ(rotulos(), genericos);
    campo<QPushButton>(2, "cmdRetornar")->click();
    ASSERT_EQ(paginaAtual(), Pagina(1));
    escolhe(1, "cboTipoAtividade", 1); // commercial: the flag is cleared
    avanca(1);
    ASSERT_EQ(paginaAtual(), Pagina(2)) << vistas().toStdString();
    EXPECT_EQ(rotulos(), genericos);
}

// Each TEST_P runs for every pair of engine and program. The tuple order, engine first, is the one
// that the fixture's constructor and programa() read.
INSTANTIATE_TEST_SUITE_P(Motores, AssistenteLP,
                         ::testing::Combine(::testing::ValuesIn(MotoresDeTeste()),
                                            ::testing::Values(Programa::Brevant, Programa::Orlumo)),
                         [](const auto& info) {
                             // GoogleTest needs unique names made of letters, digits and
                             // underscores, so the two names are joined with no separator.
                             return NomeMotor(std::get<0>(info.param)).toStdString() +
                                    NomePrograma(std::get<1>(info.param)).toStdString();
                         });

} // namespace
