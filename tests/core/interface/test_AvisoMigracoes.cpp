#include "core/banco/Conexao.h"
#include "core/banco/ErroBanco.h"
#include "core/banco/ExecutaSQL.h"
#include "core/banco/mod_FuncsSQL.h"
#include "core/interface/AvisoMigracoes.h"
#include "core/programa/EstadoPrograma.h"
#include "tests/apoio/BancoTeste.h"

#include <QApplication>
#include <QKeyEvent>
#include <QProgressDialog>
#include <QTimer>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

class AvisoMigracoes : public ::testing::TestWithParam<Motor> {
protected:
    AvisoMigracoes() : banco(GetParam()) { InstalaAvisoMigracoes(); }
    ~AvisoMigracoes() override { DefineExecucaoMigracoes({}); }

    static QProgressDialog* janela()
    {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->objectName() == u"dlgMigracoes"_s && w->isVisible())
                return qobject_cast<QProgressDialog*>(w);
        return nullptr;
    }

    // The program's connection opened again, as at the next start.
    void reabre()
    {
        ConexaoBanco = QSqlDatabase();
        FechaConexao(NomeConexaoBanco);
        AbreBancoDados();
    }

    BancoTeste banco;
};

// While another program holds the migrations (SQLite: its write; PostgreSQL: the migrations'
// lock), the next open shows the window, which says what it does, that the program must not be
// closed and that it waits for the other program; it stays open on Esc, waits as long as the
// other program writes, and goes when the migrations are applied.
TEST_P(AvisoMigracoes, PrimeiraAberturaMostraOAndamentoAteOFim)
{
    ExecutaSQL(banco.db(), u"DELETE FROM versoesesquema WHERE versao = 1330"_s);
    QSqlDatabase outro = AbreConexaoSemAtualizar(StringConexao, u"outro_programa"_s);
    ExecutaSQL(outro, GetParam() == Motor::SQLite ? u"BEGIN IMMEDIATE"_s : u"BEGIN"_s);
    if (GetParam() == Motor::PostgreSQL)
        ExecutaSQL(outro, u"SELECT pg_advisory_xact_lock(7210301)"_s);

    QStringList textos;
    bool fechouNoEsc = false;
    bool liberado = false;
    int vistas = 0;
    QTimer observa;
    QObject::connect(&observa, &QTimer::timeout, [&] {
        QProgressDialog* j = janela();
        if (!j)
            return;
        textos << j->labelText();
        if (++vistas == 5) {
            QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
            QCoreApplication::sendEvent(j, &esc);
            fechouNoEsc = !j->isVisible();
        }
        if (!liberado && vistas >= 10 && j->labelText().contains(u"Aguardando"_s)) {
            ExecutaSQL(outro, u"COMMIT"_s);
            liberado = true;
        }
    });
    observa.start(30);
    reabre();
    observa.stop();

    EXPECT_TRUE(liberado);
    EXPECT_FALSE(fechouNoEsc);
    EXPECT_EQ(janela(), nullptr);
    ASSERT_FALSE(textos.isEmpty());
    EXPECT_TRUE(textos.first().startsWith(
        u"Atualizando o banco de dados para esta versão do sistema.\nNão feche o programa nem "
        "desligue o computador até o fim"_s))
        << textos.first().toStdString();
    EXPECT_TRUE(textos
                    .filter(u"Aguardando outro programa que está atualizando o mesmo banco de "
                            "dados..."_s)
                    .size() > 0)
        << textos.join(u'\n').toStdString();
    EXPECT_EQ(
        ValorSQL(banco.db(), u"SELECT COUNT(*) FROM versoesesquema WHERE versao = 1330"_s).toInt(),
        1);
    outro = QSqlDatabase();
    FechaConexao(u"outro_programa"_s);
}

// A migration that fails on the other thread fails the open with its message, the window gone.
TEST_P(AvisoMigracoes, FalhaDaMigracaoChegaAoPrograma)
{
    ExecutaSQL(banco.db(), u"DELETE FROM versoesesquema WHERE versao = 1400"_s);
    try {
        reabre();
        ADD_FAILURE() << "the open succeeded";
    } catch (const ErroBanco& e) {
        EXPECT_TRUE(e.descricao().contains(u"Migração 1400 (chaves sem caixa)"_s))
            << e.descricao().toStdString();
    }
    EXPECT_EQ(janela(), nullptr);
}

// The texts of each state: the work, the wait and the time gone by.
TEST(TextoAvisoMigracoes, DizOQueFazEQuantoFalta)
{
    ProgressoEsquema p;
    p.novo = true;
    p.versao = 1331;
    p.nome = u"bases reduzidas restantes"_s;
    p.feitos = 3;
    p.total = 12;
    EXPECT_EQ(TextoAvisoMigracoes(p, 75),
              u"Criando o banco de dados do sistema.\nNão feche o programa nem desligue o "
              "computador até o fim: interrompido, o trabalho recomeça do início na próxima "
              "abertura.\n\nEtapa 1331 (bases reduzidas restantes): passo 3 de 12.\nTempo "
              "decorrido: 1:15"_s);
    p.aguardando = true;
    EXPECT_TRUE(TextoAvisoMigracoes(p, 5).contains(
        u"\n\nAguardando outro programa que está atualizando o mesmo banco de dados...\nTempo "
        "decorrido: 0:05"_s));
}

INSTANTIATE_TEST_SUITE_P(Motores, AvisoMigracoes, ::testing::ValuesIn(MotoresDeTeste()),
                         [](const auto& info) { return NomeMotor(info.param).toStdString(); });

} // namespace
