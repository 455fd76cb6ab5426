#include "core/banco/ErroBanco.h"
#include "core/banco/ExecutaSQL.h"
#include "core/banco/InsercaoEmBloco.h"
#include "core/banco/MotorNativo.h"
#include "core/banco/Transacao.h"
#include "core/banco/mod_FuncsSQL.h"
#include "core/empresa/ControleEmpresaRede.h"
#include "core/interface/Mensagens.h"
#include "core/programa/EstadoPrograma.h"
#include "core/programa/Programa.h"
#include "core/programa/ProgramasSuite.h"
#include "tests/apoio/BancoTeste.h"
#include "tests/apoio/EmpresaPerdida.h"
#include "tests/apoio/FormularioTeste.h"
#include "tests/core/ProcessoFilho.h"

#include <QDeadlineTimer>
#include <QSqlError>
#include <QSqlQuery>
#include <QSysInfo>
#include <QThread>
#include <chrono>
#include <functional>
#include <gtest/gtest.h>
#include <latch>
#include <optional>
#include <semaphore>
#include <sqlite3.h>
#include <thread>

namespace {

// The refusal, naming the PC that holds the company.
QString Recusa(const QString& pc)
{
    return QStringLiteral("Esta Empresa já está sendo usada por outro usuário.\r"
                          "Ela está aberta no computador %1.\r"
                          "Por favor, selecione outra empresa.")
        .arg(pc);
}

class ControleEmpresa : public ::testing::TestWithParam<Motor> {
protected:
    ControleEmpresa() : banco(GetParam()) { DefineProgramaAtual(Programa::Tervano); }
    ~ControleEmpresa() override { DefineProgramaAtual(Programa::Quillon); }

    QSqlDatabase db() const { return banco.db(); }

    // A company held by a running program of that PC.
    void trava(int empresa, const QString& pc, const QString& sistema)
    {
        ASSERT_EQ(OcupaEmpresaRede(db(), empresa, pc, sistema), OcupacaoEmpresa::Tomada);
    }

    // The lock rows as "company PC program", in order.
    QStringList travas() const
    {
        QStringList linhas;
        QSqlQuery q = ExecutaSQL(db(), QStringLiteral("SELECT CodEmpresa, NomePC, Sistema FROM "
                                                      "ControleEmpresaRede ORDER BY CodEmpresa, "
                                                      "Programa"));
        while (q.next())
            linhas << QStringLiteral("%1 %2 %3")
                          .arg(q.value(0).toString(), q.value(1).toString(), q.value(2).toString());
        return linhas;
    }

    BancoTeste banco;
    RoteiroMensagens mensagens;
};

TEST_P(ControleEmpresa, VerificacaoRecusaSoAEmpresaDeOutroPC)
{
    trava(7, QStringLiteral("PC-B"), QStringLiteral("LP"));
    trava(8, QStringLiteral("PC-A"), QStringLiteral("LP"));

    EXPECT_TRUE(ControlaEmpresaRede(db(), 9, QStringLiteral("PC-A"), 1)) << "no row";
    EXPECT_TRUE(ControlaEmpresaRede(db(), 8, QStringLiteral("PC-A"), 1)) << "own row, any program";
    EXPECT_TRUE(mensagens.mostradas().isEmpty());

    EXPECT_FALSE(ControlaEmpresaRede(db(), 7, QStringLiteral("PC-A"), 1));
    ASSERT_EQ(mensagens.mostradas().size(), 1);
    const MensagemMostrada& m = mensagens.mostradas().front();
    EXPECT_EQ(m.texto, Recusa(QStringLiteral("PC-B")));
    EXPECT_EQ(m.titulo, QStringLiteral("Aviso"));
    EXPECT_EQ(m.icone, IconeMensagem::Exclamacao);
    EXPECT_EQ(travas(), (QStringList{QStringLiteral("7 PC-B LP"), QStringLiteral("8 PC-A LP")}));
}

TEST_P(ControleEmpresa, OcupacaoGravaUmaLinhaDoProgramaERecusaOutroPC)
{
    EXPECT_TRUE(ControlaEmpresaRede(db(), 7, QStringLiteral("PC-A"), 2));
    DefineProgramaAtual(Programa::Brevant);
    EXPECT_TRUE(ControlaEmpresaRede(db(), 8, QStringLiteral("PC-A"), 2));
    EXPECT_TRUE(ControlaEmpresaRede(db(), 7, QStringLiteral("PC-A"), 2)) << "held by this PC";
    EXPECT_TRUE(mensagens.mostradas().isEmpty());

    EXPECT_FALSE(ControlaEmpresaRede(db(), 7, QStringLiteral("PC-B"), 2));
    EXPECT_EQ(mensagens.textos(), QStringList{Recusa(QStringLiteral("PC-A"))});
    // Each program of the PC holds the company with its own row.
    EXPECT_EQ(travas(), (QStringList{QStringLiteral("7 PC-A LP"), QStringLiteral("7 PC-A SS"),
                                     QStringLiteral("8 PC-A LP")}));

    EXPECT_EQ(OcupaEmpresaRede(db(), 9, QStringLiteral("PC-B"), QStringLiteral("LP")),
              OcupacaoEmpresa::Tomada);
    EXPECT_EQ(OcupaEmpresaRede(db(), 9, QStringLiteral("PC-B"), QStringLiteral("SS")),
              OcupacaoEmpresa::JaDestePC);
    EXPECT_EQ(OcupaEmpresaRede(db(), 9, QStringLiteral("PC-A"), QStringLiteral("SS")),
              OcupacaoEmpresa::DeOutroPC);
}

TEST_P(ControleEmpresa, LiberacaoApagaSoALinhaDestePCEOutrosModosNadaFazem)
{
    trava(7, QStringLiteral("PC-A"), QStringLiteral("LP"));
    trava(8, QStringLiteral("PC-B"), QStringLiteral("SS"));

    for (int modo : {0, 4}) {
        EXPECT_TRUE(ControlaEmpresaRede(db(), 8, QStringLiteral("PC-A"), modo)) << modo;
        EXPECT_TRUE(ControlaEmpresaRede(db(), 9, QStringLiteral("PC-A"), modo)) << modo;
    }
    EXPECT_EQ(travas().size(), 2);

    EXPECT_TRUE(ControlaEmpresaRede(db(), 7, QStringLiteral("PC-A"), 3)) << "any program's row";
    EXPECT_TRUE(ControlaEmpresaRede(db(), 8, QStringLiteral("PC-A"), 3)) << "another PC's row";
    EXPECT_TRUE(ControlaEmpresaRede(db(), 9, QStringLiteral("PC-A"), 3)) << "no row";
    EXPECT_EQ(travas(), QStringList{QStringLiteral("8 PC-B SS")});
    EXPECT_TRUE(mensagens.mostradas().isEmpty());
}

TEST_P(ControleEmpresa, TrocaLiberaAAnteriorSoQuandoANovaETomada)
{
    trava(5, QStringLiteral("PC-A"), QStringLiteral("SS"));
    trava(9, QStringLiteral("PC-B"), QStringLiteral("SS"));

    EXPECT_TRUE(TrocaEmpresaRede(db(), 5, 7, QStringLiteral("PC-A")));
    EXPECT_EQ(travas(), (QStringList{QStringLiteral("7 PC-A SS"), QStringLiteral("9 PC-B SS")}));

    EXPECT_TRUE(TrocaEmpresaRede(db(), 7, 7, QStringLiteral("PC-A"))) << "the same company again";
    EXPECT_EQ(travas(), (QStringList{QStringLiteral("7 PC-A SS"), QStringLiteral("9 PC-B SS")}));

    EXPECT_FALSE(TrocaEmpresaRede(db(), 7, 9, QStringLiteral("PC-A")));
    EXPECT_EQ(mensagens.textos(), QStringList{Recusa(QStringLiteral("PC-B"))});
    EXPECT_EQ(travas(), (QStringList{QStringLiteral("7 PC-A SS"), QStringLiteral("9 PC-B SS")}))
        << "the previous company stays locked";

    EXPECT_TRUE(TrocaEmpresaRede(db(), 0, 8, QStringLiteral("PC-A")));
    EXPECT_EQ(travas().size(), 3);
}

// Two PCs choose the same companies at the same moment: each company goes to exactly one.
TEST_P(ControleEmpresa, DoisPCsAoMesmoTempoNuncaTomamAMesmaEmpresa)
{
    constexpr int Empresas = 40;
    const QString descricao = StringConexao;
    std::latch largada(2);
    // Both programs keep running until both are done: a program that ends leaves its companies.
    std::latch chegada(2);
    OcupacaoEmpresa resultados[2][Empresas];
    QString erros[2];
    auto pc = [&](int lado) {
        const QString conexao = QStringLiteral("pc_%1").arg(lado);
        try {
            QSqlDatabase db = AbreConexao(descricao, conexao);
            const QString nome = QStringLiteral("PC-%1").arg(lado);
            largada.arrive_and_wait();
            for (int e = 0; e < Empresas; ++e)
                resultados[lado][e] = OcupaEmpresaRede(db, 100 + e, nome, QStringLiteral("SS"));
        } catch (const std::exception& e) {
            erros[lado] = QString::fromUtf8(e.what());
        }
        chegada.arrive_and_wait();
        FechaConexao(conexao);
    };
    std::thread a(pc, 0);
    std::thread b(pc, 1);
    a.join();
    b.join();
    ASSERT_TRUE(erros[0].isEmpty() && erros[1].isEmpty())
        << erros[0].toStdString() << erros[1].toStdString();

    const QStringList linhas = travas();
    ASSERT_EQ(linhas.size(), Empresas);
    for (int e = 0; e < Empresas; ++e) {
        const bool ganhouA = resultados[0][e] == OcupacaoEmpresa::Tomada;
        const bool ganhouB = resultados[1][e] == OcupacaoEmpresa::Tomada;
        EXPECT_NE(ganhouA, ganhouB) << "company " << 100 + e;
        EXPECT_EQ(resultados[ganhouA ? 1 : 0][e], OcupacaoEmpresa::DeOutroPC);
        EXPECT_EQ(linhas[e], QStringLiteral("%1 PC-%2 SS").arg(100 + e).arg(ganhouA ? 0 : 1));
    }
}

// A row left by a program that is gone (no advisory lock behind it): on PostgreSQL it holds
// nothing back and the next PC takes the company over; on SQLite it holds until its PC comes back.
TEST_P(ControleEmpresa, LinhaDeProgramaQueNaoRodaMais)
{
    ExecutaSQL(db(), QStringLiteral("INSERT INTO ControleEmpresaRede (CodEmpresa, NomePC, Sistema) "
                                    "VALUES (7, 'PC-MORTO', 'SS')"));
    const bool servidor = GetParam() == Motor::PostgreSQL;
    EXPECT_EQ(OutroPCComEmpresa(db(), 7, QStringLiteral("PC-A")).isEmpty(), servidor);
    EXPECT_EQ(EmpresasEmOutrosPCs(db(), QStringLiteral("PC-A")).size(), servidor ? 0 : 1);
    EXPECT_EQ(OcupaEmpresaRede(db(), 7, QStringLiteral("PC-A"), QStringLiteral("LP")),
              servidor ? OcupacaoEmpresa::Tomada : OcupacaoEmpresa::DeOutroPC);
    EXPECT_EQ(travas(), QStringList{servidor ? QStringLiteral("7 PC-A LP")
                                             : QStringLiteral("7 PC-MORTO SS")});
    EXPECT_EQ(OcupaEmpresaRede(db(), 7, QStringLiteral("pc-morto"), QStringLiteral("SS")),
              servidor ? OcupacaoEmpresa::DeOutroPC : OcupacaoEmpresa::JaDestePC);
}

// Two programs of this PC work in company 31, each on its own thread and connection: each holds
// it with its own row, and when one of them closes, the other still holds it; PC2 is refused
// until the last one closes.
TEST_P(ControleEmpresa, CadaProgramaSeguraAEmpresaPorSiEFecharUmLiberaSoASua)
{
    trava(31, NomeComputador(), QStringLiteral("SS"));
    std::binary_semaphore tomou(0), fecha(0), fechou(0);
    std::thread brevant([&] {
        DefineInstanciaDestaThread(QStringLiteral("Brevant"));
        {
            const QSqlDatabase outra = banco.outraConexao(QStringLiteral("brevant"));
            EXPECT_EQ(OcupaEmpresaRede(outra, 31, NomeComputador(), QStringLiteral("LP")),
                      OcupacaoEmpresa::JaDestePC);
            tomou.release();
            fecha.acquire();
            LiberaEmpresaDestePC(outra, 31);
        }
        FechaConexao(QStringLiteral("brevant"));
        fechou.release();
    });
    tomou.acquire();
    EXPECT_EQ(travas(), (QStringList{QStringLiteral("31 %1 LP").arg(NomeComputador()),
                                     QStringLiteral("31 %1 SS").arg(NomeComputador())}));
    fecha.release();
    fechou.acquire();
    brevant.join();
    EXPECT_EQ(travas(), QStringList{QStringLiteral("31 %1 SS").arg(NomeComputador())});
    {
        const OutroPCSegura pc2(banco, 31, QStringLiteral("PC2"));
        EXPECT_FALSE(pc2.tomada());
    }
    LiberaEmpresaDestePC(db(), 31);
    EXPECT_TRUE(travas().isEmpty());
    const OutroPCSegura pc2(banco, 31, QStringLiteral("PC2"));
    EXPECT_TRUE(pc2.tomada());
}

TEST_P(ControleEmpresa, NomesDoPCSemDiferencaDeMaiusculas)
{
    trava(7, QStringLiteral("caixa-01"), QStringLiteral("SS"));
    EXPECT_TRUE(ControlaEmpresaRede(db(), 7, QStringLiteral("CAIXA-01"), 1));
    EXPECT_TRUE(EmpresasEmOutrosPCs(db(), QStringLiteral("Caixa-01")).isEmpty());
    EXPECT_EQ(OcupaEmpresaRede(db(), 7, QStringLiteral("Caixa-01"), QStringLiteral("LP")),
              OcupacaoEmpresa::JaDestePC);
    LiberaEmpresaRede(db(), 7, QStringLiteral("CAIXA-01"));
    EXPECT_TRUE(travas().isEmpty());
    EXPECT_TRUE(mensagens.mostradas().isEmpty());
}

// Lock rows of older databases without a PC count as held, and the schema update drops them.
TEST_P(ControleEmpresa, LinhaSemPCSaiNaAtualizacaoDoEsquema)
{
    if (GetParam() == Motor::SQLite) {
        ExecutaSQL(db(), QStringLiteral("DROP TABLE ControleEmpresaRede"));
        ExecutaSQL(db(), QStringLiteral("CREATE TABLE ControleEmpresaRede (CodEmpresa INTEGER NOT "
                                        "NULL, NomePC TEXT, Sistema VARCHAR(2), Programa "
                                        "VARCHAR(40) NOT NULL DEFAULT '')"));
        ExecutaSQL(db(), QStringLiteral("CREATE UNIQUE INDEX controleempresarede_programa ON "
                                        "ControleEmpresaRede (CodEmpresa, NomePC, Programa)"));
    } else {
        ExecutaSQL(db(), QStringLiteral("ALTER TABLE ControleEmpresaRede ALTER COLUMN NomePC "
                                        "DROP NOT NULL"));
    }
    ExecutaSQL(db(), QStringLiteral("INSERT INTO ControleEmpresaRede (CodEmpresa, NomePC, Sistema) "
                                    "VALUES (7, NULL, 'SS'), (8, '  ', 'SS'), (9, 'PC-B', 'LP')"));
    EXPECT_EQ(OcupaEmpresaRede(db(), 7, QStringLiteral("PC-A"), QStringLiteral("SS")),
              OcupacaoEmpresa::DeOutroPC);
    EXPECT_FALSE(ControlaEmpresaRede(db(), 7, QStringLiteral("PC-A"), 1));

    // SQLite builds the table again without the program's column, which comes back after it.
    ExecutaSQL(db(), QStringLiteral("DELETE FROM versoesesquema WHERE versao IN (40, 41, %1)")
                         .arg(GetParam() == Motor::SQLite ? 1520 : 41));
    AbreBancoDados();
    EXPECT_EQ(travas(), QStringList{QStringLiteral("9 PC-B LP")});
    EXPECT_THROW(ExecutaSQL(db(), QStringLiteral("INSERT INTO ControleEmpresaRede (CodEmpresa, "
                                                 "NomePC, Sistema) VALUES (7, NULL, 'SS')")),
                 ErroBanco);
}

// A program killed while it holds a company. On PostgreSQL the server frees its advisory lock with
// its connection and another PC takes the company over; on SQLite the row stays with its PC.
TEST_P(ControleEmpresa, EmpresaDeProgramaMortoPassaAOutroPC)
{
    QProcessEnvironment ambiente;
    ambiente.insert(QStringLiteral("QUILLON_DIR"), banco.pasta());
    ambiente.insert(QStringLiteral("QUILLON_NOME_PC"), QStringLiteral("PC-FILHO"));
    ProcessoFilho filho(QStringLiteral("ProgramaFilho.SeguraEmpresaAteSerMorto"), ambiente);
    ASSERT_TRUE(filho.esperaLinha(QStringLiteral("EMPRESA TOMADA"))) << filho.saida().toStdString();
    EXPECT_EQ(OcupaEmpresaRede(db(), 7, QStringLiteral("PC-PAI"), QStringLiteral("LP")),
              OcupacaoEmpresa::DeOutroPC);
    EXPECT_FALSE(ControlaEmpresaRede(db(), 7, QStringLiteral("PC-PAI"), 1));
    filho.mata();

    if (GetParam() == Motor::SQLite) {
        EXPECT_EQ(OcupaEmpresaRede(db(), 7, QStringLiteral("PC-PAI"), QStringLiteral("LP")),
                  OcupacaoEmpresa::DeOutroPC);
        EXPECT_EQ(travas(), QStringList{QStringLiteral("7 PC-FILHO SS")});
        return;
    }
    // The server notices the closed connection within moments.
    const QDeadlineTimer prazo(15000);
    OcupacaoEmpresa r = OcupacaoEmpresa::DeOutroPC;
    while ((r = OcupaEmpresaRede(db(), 7, QStringLiteral("PC-PAI"), QStringLiteral("LP"))) ==
               OcupacaoEmpresa::DeOutroPC &&
           !prazo.hasExpired())
        QThread::msleep(50);
    EXPECT_EQ(r, OcupacaoEmpresa::Tomada);
    EXPECT_EQ(travas(), QStringList{QStringLiteral("7 PC-PAI LP")});
    EXPECT_TRUE(ControlaEmpresaRede(db(), 7, QStringLiteral("PC-PAI"), 1));
}

// How a write is refused once PC2 took the company away: on PostgreSQL this program's
// connections went with the hold, and the first statement on a new one finds PC2 there.
QString RecusaPorPC2(Motor motor)
{
    return motor == Motor::PostgreSQL ? QStringLiteral("passou a ser usada no computador PC2")
                                      : QStringLiteral("está aberta no computador PC2");
}

// A row of a table of the program's own, written alone (outside a transaction).
void EscreveSozinha(QSqlDatabase db, int n)
{
    ExecutaComando(db, QStringLiteral("INSERT INTO teste_escritas (n) VALUES (?)"), {n});
}

// The same write in a transaction of its own, as a window saves one document.
void EscreveEmTransacao(QSqlDatabase db, int n)
{
    Transacao t(db);
    EscreveSozinha(db, n);
    t.confirma();
}

// The two ways a run of saves writes: each statement alone, each in a transaction of its own.
const std::pair<const char*, void (*)(QSqlDatabase, int)> FormasDeEscrever[] = {
    {"sozinha", EscreveSozinha}, {"em transação", EscreveEmTransacao}};

// Counts the statements of a SQLite connection that read or write the lock rows.
class ContaConsultasDeTrava {
public:
    explicit ContaConsultasDeTrava(const QSqlDatabase& db) : banco_(AlcaSqlite(db))
    {
        sqlite3_trace_v2(banco_, SQLITE_TRACE_STMT, &ContaConsultasDeTrava::conta, this);
    }
    ~ContaConsultasDeTrava() { sqlite3_trace_v2(banco_, 0, nullptr, nullptr); }
    ContaConsultasDeTrava(const ContaConsultasDeTrava&) = delete;
    ContaConsultasDeTrava& operator=(const ContaConsultasDeTrava&) = delete;
    int consultas() const { return consultas_; }

private:
    static int conta(unsigned, void* contexto, void* comando, void*)
    {
        const char* sql = sqlite3_sql(static_cast<sqlite3_stmt*>(comando));
        if (sql && QByteArray(sql).contains("ControleEmpresaRede"))
            ++static_cast<ContaConsultasDeTrava*>(contexto)->consultas_;
        return 0;
    }
    sqlite3* banco_;
    int consultas_ = 0;
};

// A program that holds its company proves it for its first write, alone or in a transaction of
// its own, and then asks nothing more of the lock rows until its hold can have changed: on SQLite
// no statement reads them; on PostgreSQL the writes and their commits go on while another
// connection keeps the lock table from any read (the writing session holds the company itself).
// Releasing the company and taking it again makes the next write prove it again.
TEST_P(ControleEmpresa, EscritasSozinhasOuEmTransacaoProvamAReservaUmaVez)
{
    for (const auto& [forma, escreve] : FormasDeEscrever) {
        SCOPED_TRACE(forma);
        ExecutaSQL(db(), QStringLiteral("DROP TABLE IF EXISTS teste_escritas"));
        ExecutaSQL(db(), QStringLiteral("CREATE TABLE teste_escritas (n INTEGER)"));
        trava(5, QStringLiteral("PC1"), QStringLiteral("SS"));
        escreve(db(), 0);
        if (GetParam() == Motor::SQLite) {
            const ContaConsultasDeTrava contador(db());
            for (int i = 1; i <= 20; ++i)
                escreve(db(), i);
            EXPECT_EQ(contador.consultas(), 0);
            LiberaEmpresaRede(db(), 5, QStringLiteral("PC1"));
            trava(5, QStringLiteral("PC1"), QStringLiteral("SS"));
            escreve(db(), 21);
            EXPECT_GT(contador.consultas(), 2);
        } else {
            const QString nome = QStringLiteral("trava_tabela");
            {
                QSqlDatabase outra = banco.outraConexao(nome);
                QSqlQuery q(outra);
                ASSERT_TRUE(q.exec(QStringLiteral("BEGIN")));
                ASSERT_TRUE(q.exec(
                    QStringLiteral("LOCK TABLE ControleEmpresaRede IN ACCESS EXCLUSIVE MODE")));
                ExecutaSQL(db(), QStringLiteral("SET lock_timeout = '3s'"));
                for (int i = 1; i <= 20; ++i)
                    EXPECT_NO_THROW(escreve(db(), i)) << i;
                ExecutaSQL(db(), QStringLiteral("SET lock_timeout = 0"));
                q.exec(QStringLiteral("ROLLBACK"));
            }
            FechaConexao(nome);
        }
        EXPECT_EQ(ValorSQL(db(), QStringLiteral("SELECT COUNT(*) FROM teste_escritas")).toInt(),
                  GetParam() == Motor::SQLite ? 22 : 21);
        LiberaEmpresaRede(db(), 5, QStringLiteral("PC1"));
    }
}

// The hold taken away behind this program's back, with no statement of its own (SQLite: another
// connection deletes its row; PostgreSQL: the server drops the connections that hold it, the
// writing session's and the lock connection), and PC2 takes the company: the next write, alone
// or in a transaction of its own, after others that found the hold proved, is refused naming PC2
// and writes nothing; once PC2 lets go, the next one takes it back.
TEST_P(ControleEmpresa, ReservaTiradaPorForaRecusaAProximaEscritaSozinhaOuEmTransacao)
{
    for (const auto& [forma, escreve] : FormasDeEscrever) {
        SCOPED_TRACE(forma);
        ExecutaSQL(db(), QStringLiteral("DROP TABLE IF EXISTS teste_escritas"));
        ExecutaSQL(db(), QStringLiteral("CREATE TABLE teste_escritas (n INTEGER)"));
        trava(5, NomeComputador(), QStringLiteral("SS"));
        escreve(db(), 1);
        escreve(db(), 2);
        const QString nome = QStringLiteral("tira_reserva");
        {
            QSqlDatabase outra = banco.outraConexao(nome);
            QSqlQuery q(outra);
            if (GetParam() == Motor::SQLite) {
                ASSERT_TRUE(q.exec(QStringLiteral("DELETE FROM ControleEmpresaRede")));
            } else {
                EncerraTravaNoServidor(outra, 5);
            }
        }
        FechaConexao(nome);
        {
            const OutroPCSegura pc2(banco, 5, QStringLiteral("PC2"));
            ASSERT_TRUE(pc2.tomada());
            try {
                escreve(db(), 3);
                ADD_FAILURE() << "gravado";
            } catch (const ErroBanco& e) {
                EXPECT_TRUE(e.descricao().contains(RecusaPorPC2(GetParam())))
                    << e.descricao().toStdString();
            }
        }
        escreve(db(), 4);
        EXPECT_EQ(ValorSQL(db(), QStringLiteral("SELECT SUM(n) FROM teste_escritas")).toInt(), 7);
        LiberaEmpresaRede(db(), 5, NomeComputador());
    }
}

// Runs a statement on another connection of the same database, as another program would, with
// no statement of this program's connection.
void ExecutaEmOutraConexao(const BancoTeste& banco, const QString& sql)
{
    const QString nome = QStringLiteral("outro_programa");
    {
        QSqlDatabase outra = banco.outraConexao(nome);
        QSqlQuery q(outra);
        ASSERT_TRUE(q.exec(sql)) << q.lastError().text().toStdString();
    }
    FechaConexao(nome);
}

// The hold taken away behind this program's back (SQLite: another connection deletes its row;
// PostgreSQL: the server ends the connections that hold it).
void TiraReservaPorFora(const BancoTeste& banco, Motor motor, int codEmpresa)
{
    if (motor == Motor::SQLite) {
        ExecutaEmOutraConexao(banco, QStringLiteral("DELETE FROM ControleEmpresaRede WHERE "
                                                    "CodEmpresa = %1")
                                         .arg(codEmpresa));
        return;
    }
    const QString nome = QStringLiteral("tira_reserva");
    {
        QSqlDatabase outra = banco.outraConexao(nome);
        EncerraTravaNoServidor(outra, codEmpresa);
    }
    FechaConexao(nome);
}

// One write of value n outside a transaction (`linhas` rows), by each of the layer's paths.
struct CaminhoDeEscrita {
    const char* nome;
    int linhas;
    std::function<void(QSqlDatabase, int)> escreve;
};

const QList<CaminhoDeEscrita>& CaminhosDeEscrita()
{
    static const QString insere = QStringLiteral("INSERT INTO teste_escritas (n) VALUES (?)");
    static const QList<CaminhoDeEscrita> caminhos{
        {"ExecutaComando", 1, [](QSqlDatabase db, int n) { ExecutaComando(db, insere, {n}); }},
        {"ExecutaSQL", 1, [](QSqlDatabase db, int n) { ExecutaSQL(db, insere, {n}); }},
        {"ValorSQL com RETURNING", 1,
         [](QSqlDatabase db, int n) {
             EXPECT_EQ(ValorSQL(db, insere + QStringLiteral(" RETURNING n"), {n}).toInt(), n);
         }},
        {"ExecutaSQL com RETURNING", 1,
         [](QSqlDatabase db, int n) {
             QSqlQuery q = ExecutaSQL(db, insere + QStringLiteral(" RETURNING n"), {n});
             EXPECT_TRUE(q.next());
             EXPECT_EQ(q.value(0).toInt(), n);
         }},
        {"InsereLinhas", 2,
         [](QSqlDatabase db, int n) {
             InsereLinhas(db, QStringLiteral("teste_escritas"), {QStringLiteral("n")}, {{n}, {n}});
         }},
        {"ExecutaComandoGuardado", 1,
         [](QSqlDatabase db, int n) { ExecutaComandoGuardado(db, insere, {n}); }},
    };
    return caminhos;
}

int LinhasCom(QSqlDatabase db, int n)
{
    return ValorSQL(db, QStringLiteral("SELECT COUNT(*) FROM teste_escritas WHERE n = ?"), {n})
        .toInt();
}

// Each path of a write outside a transaction, after writes that found the hold proved: once the
// hold is taken away behind this program's back and another PC holds the company, the write is
// refused naming that PC and writes nothing (on PostgreSQL no statement runs until the company is
// free); the next write after the PC lets go takes the company back.
TEST_P(ControleEmpresa, CadaCaminhoDeEscritaSozinhaRecusaAReservaTiradaPorFora)
{
    ExecutaSQL(db(), QStringLiteral("CREATE TABLE teste_escritas (n INTEGER)"));
    trava(5, NomeComputador(), QStringLiteral("SS"));
    int n = 0;
    for (const CaminhoDeEscrita& c : CaminhosDeEscrita()) {
        SCOPED_TRACE(c.nome);
        c.escreve(db(), ++n);
        c.escreve(db(), ++n);
        EXPECT_EQ(LinhasCom(db(), n), c.linhas);
        TiraReservaPorFora(banco, GetParam(), 5);
        {
            const OutroPCSegura pc2(banco, 5, QStringLiteral("PC2"));
            ASSERT_TRUE(pc2.tomada());
            try {
                c.escreve(db(), ++n);
                ADD_FAILURE() << "gravado";
            } catch (const ErroBanco& e) {
                EXPECT_TRUE(e.descricao().contains(RecusaPorPC2(GetParam())))
                    << e.descricao().toStdString();
            }
        }
        EXPECT_EQ(LinhasCom(db(), n), 0);
        c.escreve(db(), ++n);
        EXPECT_EQ(LinhasCom(db(), n), c.linhas);
    }
    LiberaEmpresaRede(db(), 5, NomeComputador());
}

// Another program's commits that leave the hold alone (rows of its own) while this one writes
// outside a transaction: every write of each path is written exactly once, and on SQLite, once the
// hold is proved again after them, the writes that follow ask nothing of the lock rows.
TEST_P(ControleEmpresa, GravacoesDeOutroProgramaNaoDuplicamNemRecusamEscritasSozinhas)
{
    ExecutaSQL(db(), QStringLiteral("CREATE TABLE teste_escritas (n INTEGER)"));
    trava(5, NomeComputador(), QStringLiteral("SS"));
    EscreveSozinha(db(), 1000);
    int n = 0;
    for (const CaminhoDeEscrita& c : CaminhosDeEscrita()) {
        SCOPED_TRACE(c.nome);
        ExecutaEmOutraConexao(banco, QStringLiteral("INSERT INTO teste_escritas (n) VALUES (-1)"));
        c.escreve(db(), ++n);
        c.escreve(db(), n);
        EXPECT_EQ(LinhasCom(db(), n), 2 * c.linhas);
    }
    if (GetParam() == Motor::SQLite) {
        const ContaConsultasDeTrava contador(db());
        for (int i = 1; i <= 20; ++i)
            EscreveSozinha(db(), 2000);
        EXPECT_EQ(contador.consultas(), 0);
    }
    EXPECT_EQ(LinhasCom(db(), -1), CaminhosDeEscrita().size());
    LiberaEmpresaRede(db(), 5, NomeComputador());
}

// The rows of n or more of the test's table.
int EscritasDesde(QSqlDatabase db, int n)
{
    return ValorSQL(db, QStringLiteral("SELECT COUNT(*) FROM teste_escritas WHERE n >= ?"), {n})
        .toInt();
}

// Another PC's take of the company on its own thread and connection, started now and waited for
// by espera(); on SQLite `bloqueada` is released once the take waits for this program's write
// lock (the engine's busy handler, which then keeps waiting).
class TomadaDeOutroPC {
public:
    TomadaDeOutroPC(const BancoTeste& banco, int codEmpresa)
        : thread_([this, &banco, codEmpresa] {
              const QString nome = QStringLiteral("outro_pc_toma");
              {
                  const QSqlDatabase db = banco.outraConexao(nome);
                  if (MotorDe(db) == Motor::SQLite)
                      sqlite3_busy_handler(AlcaSqlite(db), &TomadaDeOutroPC::esperando, this);
                  try {
                      resultado_ = OcupaEmpresaRede(db, codEmpresa, QStringLiteral("PC2"),
                                                    QStringLiteral("LP"));
                  } catch (const ErroBanco& e) {
                      erro_ = e.descricao();
                  }
                  terminou_.release();
                  larga_.acquire();
                  LiberaEmpresaRede(db, codEmpresa, QStringLiteral("PC2"));
              }
              FechaConexao(nome);
          })
    {
    }
    ~TomadaDeOutroPC()
    {
        larga_.release();
        thread_.join();
    }
    TomadaDeOutroPC(const TomadaDeOutroPC&) = delete;
    TomadaDeOutroPC& operator=(const TomadaDeOutroPC&) = delete;

    bool esperaBloqueio() { return bloqueada_.try_acquire_for(std::chrono::seconds(30)); }
    OcupacaoEmpresa espera()
    {
        terminou_.acquire();
        EXPECT_EQ(erro_, QString());
        return resultado_;
    }

private:
    static int esperando(void* contexto, int vezes)
    {
        auto* tomada = static_cast<TomadaDeOutroPC*>(contexto);
        if (vezes == 0)
            tomada->bloqueada_.release();
        QThread::msleep(5);
        return vezes < 12000 ? 1 : 0;
    }
    std::binary_semaphore bloqueada_{0}, terminou_{0}, larga_{0};
    OcupacaoEmpresa resultado_ = OcupacaoEmpresa::DeOutroPC;
    QString erro_;
    std::thread thread_;
};

// A transaction commits only while its program still holds the company. A save that keeps its
// hold commits whole. In a long one, PC2 tries to take the company in its middle. On SQLite PC2's
// take waits for the transaction's write lock, finds the company held and the transaction
// commits whole. On PostgreSQL the writing session holds the company itself: with only the lock
// connection ended by the server, PC2 is refused and the transaction commits whole; with every
// connection that holds it ended (as a network fault ends them), PC2 takes it, and the
// transaction is refused naming PC2 with nothing of it stored.
TEST_P(ControleEmpresa, TransacaoSoConfirmaComAEmpresaAindaReservada)
{
    ExecutaSQL(db(), QStringLiteral("CREATE TABLE teste_escritas (n INTEGER)"));
    trava(77, NomeComputador(), QStringLiteral("SS"));
    const auto escreve = [&](int de, int ate) {
        for (int i = de; i <= ate; ++i)
            EscreveSozinha(db(), i);
    };
    {
        Transacao t(db());
        escreve(1, 10);
        t.confirma();
    }
    EXPECT_EQ(EscritasDesde(db(), 1), 10);

    if (GetParam() == Motor::SQLite) {
        Transacao t(db());
        escreve(101, 104);
        TomadaDeOutroPC pc2(banco, 77);
        ASSERT_TRUE(pc2.esperaBloqueio());
        escreve(105, 110);
        t.confirma();
        EXPECT_EQ(pc2.espera(), OcupacaoEmpresa::DeOutroPC);
    } else {
        const QString nome = QStringLiteral("encerra_trava");
        const auto encerra = [&](qint64 poupado) {
            {
                QSqlDatabase outra = banco.outraConexao(nome);
                EncerraTravaNoServidor(outra, 77, poupado);
            }
            FechaConexao(nome);
        };
        {
            Transacao t(db());
            escreve(101, 104);
            encerra(ValorSQL(db(), QStringLiteral("SELECT pg_backend_pid()")).toLongLong());
            {
                TomadaDeOutroPC pc2(banco, 77);
                EXPECT_EQ(pc2.espera(), OcupacaoEmpresa::DeOutroPC);
            }
            escreve(105, 110);
            t.confirma();
        }
        std::optional<TomadaDeOutroPC> pc2;
        try {
            Transacao t(db());
            escreve(201, 204);
            encerra(0);
            pc2.emplace(banco, 77);
            ASSERT_EQ(pc2->espera(), OcupacaoEmpresa::Tomada);
            escreve(205, 210);
            t.confirma();
            ADD_FAILURE() << "confirmada";
        } catch (const ErroBanco& e) {
            EXPECT_TRUE(e.descricao().contains(RecusaPorPC2(GetParam())))
                << e.descricao().toStdString();
        }
        pc2.reset();
        EXPECT_EQ(EscritasDesde(db(), 201), 0);
    }
    EXPECT_EQ(EscritasDesde(db(), 1), 20);
    LiberaEmpresaRede(db(), 77, NomeComputador());
}

// PostgreSQL: a company the program takes on another of its connections after a transaction's
// first write, which the transaction's session does not hold, is proved at the commit: its row
// gone meanwhile, the commit is refused and rolls back whole, nothing of the transaction stored,
// and the company is taken again.
TEST_P(ControleEmpresa, EmpresaTomadaDepoisDaPrimeiraEscritaSeProvaNaConfirmacao)
{
    if (GetParam() != Motor::PostgreSQL)
        GTEST_SKIP() << "SQLite's write lock holds the takes from the transaction's start";
    ExecutaSQL(db(), QStringLiteral("CREATE TABLE teste_escritas (n INTEGER)"));
    trava(5, NomeComputador(), QStringLiteral("SS"));
    const QString nome = QStringLiteral("outra_do_programa");
    try {
        Transacao t(db());
        EscreveSozinha(db(), 1);
        ASSERT_EQ(OcupaEmpresaRede(banco.outraConexao(nome), 6, NomeComputador(),
                                   QStringLiteral("SS")),
                  OcupacaoEmpresa::Tomada);
        EscreveSozinha(db(), 2);
        ExecutaEmOutraConexao(banco, QStringLiteral("DELETE FROM ControleEmpresaRede WHERE "
                                                    "CodEmpresa = 6"));
        t.confirma();
        ADD_FAILURE() << "confirmada";
    } catch (const ErroBanco& e) {
        EXPECT_TRUE(e.descricao().contains(QStringLiteral("Nada foi gravado")))
            << e.descricao().toStdString();
    }
    FechaConexao(nome);
    EXPECT_EQ(EscritasDesde(db(), 1), 0);
    EXPECT_EQ(travas(), QStringList({QStringLiteral("5 %1 SS").arg(NomeComputador()),
                                     QStringLiteral("6 %1 SS").arg(NomeComputador())}));
    LiberaEmpresaRede(db(), 5, NomeComputador());
    LiberaEmpresaRede(db(), 6, NomeComputador());
}

INSTANTIATE_TEST_SUITE_P(Motores, ControleEmpresa, ::testing::ValuesIn(MotoresDeTeste()),
                         [](const auto& info) { return NomeMotor(info.param).toStdString(); });

TEST(NomeComputador, DefinidoPeloAmbienteOuONomeDaMaquina)
{
    const QByteArray anterior = qgetenv("QUILLON_NOME_PC");
    qputenv("QUILLON_NOME_PC", "  CAIXA-01 ");
    EXPECT_EQ(NomeComputador(), QStringLiteral("CAIXA-01"));
    qunsetenv("QUILLON_NOME_PC");
    EXPECT_EQ(NomeComputador(), QSysInfo::machineHostName().trimmed());
    if (!anterior.isEmpty())
        qputenv("QUILLON_NOME_PC", anterior);
}

// The program of the test above: on the parent's database, takes company 7 for its PC and runs
// until it is killed.
TEST(ProgramaFilho, SeguraEmpresaAteSerMorto)
{
    if (!NoProcessoFilho())
        GTEST_SKIP() << "run by EmpresaDeProgramaMortoPassaAOutroPC";
    DefineProgramaAtual(Programa::Tervano);
    QSqlDatabase db =
        AbreConexao(MontaStringConexao(ParametrosConfigRede()), QStringLiteral("filho"));
    ASSERT_EQ(OcupaEmpresaRede(db, 7, NomeComputador(), QStringLiteral("SS")),
              OcupacaoEmpresa::Tomada);
    AvisaPai("EMPRESA TOMADA");
    QThread::sleep(120);
}

} // namespace
