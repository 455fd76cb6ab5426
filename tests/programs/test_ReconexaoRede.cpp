#include "ApoioPrincipal.h"
#include "core/banco/ErroBanco.h"
#include "core/banco/ExecutaSQL.h"
#include "core/banco/mod_FuncsSQL.h"
#include "core/empresa/ControleEmpresaRede.h"
#include "core/interface/Mensagens.h"
#include "core/interface/SemFalhaBanco.h"
#include "core/programa/EstadoPrograma.h"
#include "launcher/EncerramentoLancador.h"
#include "tests/apoio/ServidorProprio.h"

#include <QDate>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <gtest/gtest.h>
#include <latch>
#include <thread>

// A program open on a company while its PostgreSQL server restarts or stops.
namespace {

class ProgramaNaRede : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (!ServidorProprio::disponivel())
            GTEST_SKIP() << "no PostgreSQL server programs, or PostgreSQL tests off";
        qputenv("QUILLON_NOME_PC", "PC-A");
        servidor = std::make_unique<ServidorProprio>();
        RegistraJanelasDoSistema();
        programas.instala(QStringLiteral("Quillon"));
        principal = NovaPrincipal(Programa::Tervano);
        ASSERT_TRUE(ControlaEmpresaRede(ConexaoBanco, 7, NomeComputador(), 2));
        CodEmpresaAtual = 7;
        NomeEmpresaAtual = QStringLiteral("EMPRESA SETE");
    }

    void TearDown() override
    {
        delete principal.data();
        QCoreApplication::processEvents();
        DesisteEmpresaRede(7);
        CodEmpresaAtual = 0;
        NomeEmpresaAtual.clear();
        servidor.reset();
        qunsetenv("QUILLON_NOME_PC");
    }

    // Who holds the company, seen from another PC: a row whose advisory lock is alive.
    QString donoVistoDeOutroPC() const
    {
        return OutroPCComEmpresa(ConexaoBanco, 7, QStringLiteral("PC-OUTRO"));
    }

    bool selecaoAberta() const
    {
        for (const QMdiSubWindow* sub : principal->areaJanelas->subWindowList())
            if (sub->widget() && sub->widget()->objectName() == QLatin1String("frmSelecao"))
                return true;
        return false;
    }

    std::unique_ptr<ServidorProprio> servidor;
    ProgramasSubstitutos programas;
    RoteiroMensagens mensagens;
    QPointer<mdiPrincipal> principal;
};

TEST_F(ProgramaNaRede, EmpresaTomadaDeVoltaAntesDeQualquerComando)
{
    ASSERT_EQ(donoVistoDeOutroPC(), QStringLiteral("PC-A"));
    servidor->reinicia();
    // The first statement after the restart reconnects, takes the lock back, then runs.
    EXPECT_EQ(ValorSQL(ConexaoBanco, "SELECT COUNT(*) FROM ControleEmpresaRede").toInt(), 1);
    EXPECT_EQ(donoVistoDeOutroPC(), QStringLiteral("PC-A"));
    EXPECT_TRUE(mensagens.mostradas().isEmpty()) << mensagens.textos().join(u'|').toStdString();
    EXPECT_EQ(CodEmpresaAtual, 7);
}

// The lock is free from the restart until the program takes it back: another PC that takes the
// company then keeps it, and the program never works on it.
TEST_F(ProgramaNaRede, OutroPCQueTomouAEmpresaFicaComElaEOProgramaVoltaASelecao)
{
    servidor->reinicia();
    std::latch tomada(1);
    std::latch solta(1);
    OcupacaoEmpresa ocupacao = OcupacaoEmpresa::DeOutroPC;
    std::thread outroPC([&] {
        const QString nome = QStringLiteral("pc_b");
        ocupacao = OcupaEmpresaRede(AbreConexao(StringConexao, nome), 7, QStringLiteral("PC-B"),
                                    QStringLiteral("LP"));
        tomada.count_down();
        solta.wait();
        FechaConexao(nome);
    });
    tomada.wait();
    EXPECT_EQ(ocupacao, OcupacaoEmpresa::Tomada);

    // The first statement fails in a window's handler, whose box tells the takeover: the return
    // to the selection shows no second box.
    EXPECT_FALSE(SemFalhaBanco([] { ValorSQL(ConexaoBanco, "SELECT COUNT(*) FROM empresas"); }));
    try {
        ValorSQL(ConexaoBanco, "SELECT COUNT(*) FROM empresas");
        ADD_FAILURE() << "a statement ran on a company that another PC holds";
    } catch (const ErroBanco& e) {
        EXPECT_TRUE(e.descricao().contains("no computador PC-B")) << e.descricao().toStdString();
    }
    // Reopened as the company selection does, the connection is refused the same way and left
    // closed: nothing is written into the company PC B holds.
    EXPECT_THROW(AbreBancoDados(), ErroBanco);
    EXPECT_FALSE(ConexaoBanco.isOpen());
    EXPECT_THROW(ExecutaComando(ConexaoBanco,
                                "INSERT INTO CGePessoa (CdPessoa, DsPessoa, CodEmpresa) VALUES "
                                "('X1', 'CLIENTE', 7)"),
                 ErroBanco);
    {
        const QString nome = QStringLiteral("pc_c");
        EXPECT_EQ(ValorSQL(AbreConexao(StringConexao, nome),
                           "SELECT COUNT(*) FROM CGePessoa WHERE CdPessoa = 'X1'")
                      .toInt(),
                  0);
        FechaConexao(nome);
    }

    const QDeadlineTimer guarda(60000); // against a hang, not a measure
    while (!selecaoAberta() && !guarda.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    ASSERT_TRUE(selecaoAberta());
    EXPECT_EQ(CodEmpresaAtual, 0);
    ASSERT_EQ(mensagens.textos().size(), 1) << mensagens.textos().join(u'|').toStdString();
    EXPECT_TRUE(mensagens.textos().front().contains(
        QStringLiteral("a empresa EMPRESA SETE passou a ser usada no computador PC-B")))
        << mensagens.textos().front().toStdString();
    EXPECT_EQ(donoVistoDeOutroPC(), QStringLiteral("PC-B"));
    EXPECT_EQ(ValorSQL(ConexaoBanco, "SELECT NomePC FROM ControleEmpresaRede WHERE CodEmpresa = 7")
                  .toString(),
              QStringLiteral("PC-B"))
        << "back at the selection, the program works again";
    solta.count_down();
    outroPC.join();
}

// The server away at shut-down: each release tries for about fifteen seconds before it says so.
TEST_F(ProgramaNaRede, SaidaComServidorParadoDizEmPortuguesOQueNaoLiberou)
{
    servidor->para();
    principal->close();
    ASSERT_EQ(mensagens.mostradas().size(), 1);
    const QString programa = mensagens.mostradas().front().texto;
    EXPECT_TRUE(programa.startsWith(
        QStringLiteral("A empresa não pôde ser liberada para os outros computadores.")))
        << programa.toStdString();
    EXPECT_TRUE(programa.contains(QStringLiteral("127.0.0.1, porta %1").arg(servidor->porta())));
    EXPECT_TRUE(programa.contains(QStringLiteral("não pôde ser restabelecida")));
    EXPECT_TRUE(programas.iniciado(QStringLiteral("Quillon"))) << "the closing went on";

    const QString lancador = launcher::EncerraLancador(ConexaoBanco, QDate::currentDate());
    EXPECT_TRUE(lancador.startsWith(QStringLiteral(
        "As empresas deste computador não puderam ser liberadas para os outros computadores.")))
        << lancador.toStdString();
    EXPECT_TRUE(lancador.contains(QStringLiteral("não pôde ser restabelecida")));
}

} // namespace
