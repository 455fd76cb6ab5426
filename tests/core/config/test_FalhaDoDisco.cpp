#include "core/banco/ErroBanco.h"
#include "core/banco/ExecutaSQL.h"
#include "core/config/FalhaDoDisco.h"
#include "tests/apoio/BancoTeste.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

// A full disk is told in the user's words, whoever finds it: the database engine refusing a
// write, the system refusing a file's bytes, or a tool of the server; never in their English.

namespace {

TEST(FalhaDoDisco, OBancoCheioRecusaAGravacaoEmPortugues)
{
    BancoTeste banco(Motor::SQLite);
    QSqlDatabase db = banco.db();
    // The database may not grow past the pages it has: the engine's own full disk.
    const qint64 paginas = ValorSQL(db, u"PRAGMA page_count"_s).toLongLong();
    ExecutaSQL(db, u"PRAGMA max_page_count = %1"_s.arg(paginas + 1));
    QString recusa;
    try {
        for (int i = 0; i < 20; ++i)
            ExecutaSQL(db, u"INSERT INTO encerramentos (NotaExplicativa) VALUES (?)"_s,
                       {QString(30000, u'N')});
    } catch (const ErroBanco& e) {
        recusa = e.descricao();
    }
    EXPECT_EQ(recusa, u"Não foi possível gravar na tabela encerramentos do banco de dados.\n\n"
                      "O disco está cheio: libere espaço nele e tente de novo."_s);
}

TEST(FalhaDoDisco, UmArquivoNoDiscoCheioDizPorque)
{
    QFile cheio(u"/dev/full"_s);
    if (!cheio.exists())
        GTEST_SKIP() << "no /dev/full";
    ASSERT_TRUE(cheio.open(QIODevice::WriteOnly | QIODevice::Unbuffered));
    EXPECT_LT(cheio.write(QByteArray(65536, 'x')), 0);
    EXPECT_EQ(MotivoArquivo(cheio), u"o disco está cheio (libere espaço nele e tente de novo)"_s);
    QFile ausente(u"/nao/existe/arquivo.txt"_s);
    EXPECT_FALSE(ausente.open(QIODevice::ReadOnly));
    EXPECT_EQ(MotivoArquivo(ausente), u"a pasta do arquivo não existe"_s);
    // A file missing from a folder that exists is told as the file.
    QTemporaryDir pasta;
    QFile semArquivo(pasta.filePath(u"quillon.db"_s));
    EXPECT_FALSE(semArquivo.open(QIODevice::ReadOnly));
    EXPECT_EQ(MotivoArquivo(semArquivo), u"o arquivo não existe"_s);
}

// The texts the server and its tools write for a full disk, as the user reads them.
TEST(FalhaDoDisco, OServidorESuasFerramentasDizemODiscoCheioEmPortugues)
{
    for (const QString& texto :
         {u"ERROR:  could not extend file \"base/16384/16397\": No space left on device\nHINT:  "
          "Check free disk space. (53100)"_s,
          u"pg_dump: error: could not write to output file: No space left on device"_s,
          u"database or disk is full"_s}) {
        SCOPED_TRACE(texto.toStdString());
        EXPECT_EQ(DescricaoErroSQL(u"UPDATE lancamentos SET historico = ?"_s, texto),
                  u"Não foi possível alterar a tabela lancamentos do banco de dados.\n\n"
                  "O disco está cheio: libere espaço nele e tente de novo."_s);
    }
    EXPECT_EQ(TextoDoMotor(u"syntax error"_s), u"syntax error"_s);
}

} // namespace
