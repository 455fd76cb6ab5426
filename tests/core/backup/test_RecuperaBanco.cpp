#include "core/backup/BackupBanco.h"
#include "core/backup/RecuperaBanco.h"
#include "core/banco/BancoDanificado.h"
#include "core/banco/ExecutaSQL.h"
#include "core/banco/NomesDasTabelas.h"
#include "core/banco/mod_FuncsSQL.h"
#include "core/config/ArquivosDoUsuario.h"
#include "core/config/Pastas.h"
#include "core/interface/Mensagens.h"
#include "core/manutencao/ReparoBanco.h"
#include "core/programa/EstadoPrograma.h"
#include "tests/apoio/ArquivosTeste.h"
#include "tests/apoio/BancoTeste.h"
#include "tests/apoio/DadosDoUsuario.h"
#include "tests/apoio/DanoNoArquivo.h"
#include "tests/apoio/ServidorFTPTeste.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QRegularExpression>
#include <QScreen>
#include <QScrollBar>
#include <QSet>
#include <QTemporaryDir>
#include <QTextEdit>
#include <algorithm>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// The SQL names of the schema's tables that no user name of a table has as a word: none of them
// may reach a text the user reads.
QStringList NomesSQLNoTexto(const QString& texto)
{
    QSet<QString> palavrasDoUsuario;
    static const QRegularExpression palavra(u"\\w+"_s,
                                            QRegularExpression::UseUnicodePropertiesOption);
    for (const QString& tabela : TabelasDoEsquema(Motor::SQLite))
        for (auto it = palavra.globalMatch(NomeDaTabela(tabela)); it.hasNext();)
            palavrasDoUsuario.insert(it.next().captured());
    QStringList achados;
    for (const QString& tabela : TabelasDoEsquema(Motor::SQLite))
        if (!palavrasDoUsuario.contains(tabela) &&
            texto.contains(QRegularExpression(u"\\b"_s + tabela + u"\\b"_s,
                                              QRegularExpression::CaseInsensitiveOption)))
            achados << tabela;
    return achados;
}

// Every table of both engines' schemas has its name for the user.
TEST(NomesDasTabelas, CadaTabelaDoEsquemaTemNomeParaOUsuario)
{
    for (const Motor motor : {Motor::SQLite, Motor::PostgreSQL})
        for (const QString& tabela : TabelasDoEsquema(motor))
            EXPECT_FALSE(NomeDaTabela(tabela).isEmpty()) << tabela.toStdString();
    EXPECT_EQ(NomeDaTabela(u"CGePessoa"_s), u"pessoas (clientes, fornecedores...)"_s);
    EXPECT_EQ(NomeDaTabela(u"clfnfitenstrib"_s), u"impostos dos itens das notas fiscais"_s);
    EXPECT_TRUE(TabelaDeDadosDoUsuario(u"lancamentos"_s));
    EXPECT_FALSE(TabelaDeDadosDoUsuario(u"municipios"_s));
}

// The user's books (3,000 entries with their notes, instalments, items and customers) with the
// day's copy made while they were good.
class RecuperacaoDosLivros : public ::testing::Test {
protected:
    void SetUp() override
    {
        PreencheLivros(banco.db(), 3000);
        CriaPastaDoUsuario(CaminhoDados(u"Backup"_s));
        CopiaBanco(banco.db(), copia);
        ASSERT_EQ(LeLivros(copia), todos);
    }

    // The data folder's files, by name.
    QStringList ArquivosDaPasta() const
    {
        return QDir(banco.pasta()).entryList(QDir::Files | QDir::Hidden, QDir::Name);
    }

    BancoTeste banco{Motor::SQLite};
    const QString arquivo = banco.arquivo(u"quillon.db"_s);
    const QString copia = CaminhoDados(u"Backup/05-03-2026.Backup"_s);
    const LivrosDoArquivo todos{3000, 3000, 2};
};

// A file cut to 60 % gives no row of the user's: nothing is put in its place (the damaged file
// stays byte for byte, no file is added or renamed) and the box names the day's copy, which keeps
// every entry, note and company.
TEST_F(RecuperacaoDosLivros, NadaLidoNadaPostoNoLugar)
{
    Danifica(arquivo, Dano::CorteDosDados);
    ASSERT_FALSE(HasFatalFailure());
    const QByteArray antes = Conteudo(arquivo);
    const QStringList arquivos = ArquivosDaPasta();
    const auto somas = SomasDasCopias();

    try {
        RecuperaBancoDanificado();
        ADD_FAILURE() << "a recovery that read nothing of the user's put a file in place";
    } catch (const ErroBackup& e) {
        EXPECT_TRUE(e.descricao().startsWith(u"Nada dos seus dados pôde ser lido do banco de "
                                             "dados "_s +
                                             QDir::toNativeSeparators(arquivo)))
            << e.descricao().toStdString();
        EXPECT_TRUE(e.descricao().contains(u"a cópia "_s + QDir::toNativeSeparators(copia) +
                                           u", feita em 05/03/2026"_s))
            << e.descricao().toStdString();
        EXPECT_FALSE(e.descricao().contains(u"oferece a recuperação"_s));
    }
    EXPECT_FALSE(ConexaoBanco.isOpen());
    EXPECT_EQ(Conteudo(arquivo), antes);
    EXPECT_EQ(ArquivosDaPasta(), arquivos);
    EXPECT_EQ(SomasDasCopias(), somas);
    EXPECT_EQ(LeLivros(copia), todos);
}

// Leaf pages of the entries overwritten: the recovery brings back the rest, and tells in the
// user's words the notes and instalments left pointing to the entries that could not be read,
// counted against the entries that came back; the damaged file is kept as it was, the copies
// stay.
TEST_F(RecuperacaoDosLivros, LancamentosPerdidosDizemAsNotasEParcelasQueFicaram)
{
    QList<qint64> paginas;
    {
        QSqlQuery q(banco.db());
        ASSERT_TRUE(q.exec(u"SELECT pageno FROM dbstat WHERE name = 'lancamentos' AND "
                           "pagetype = 'leaf' ORDER BY pageno LIMIT 6 OFFSET 20"_s));
        while (q.next())
            paginas << q.value(0).toLongLong();
    }
    ASSERT_EQ(paginas.size(), 6);
    FechaConexoesDoArquivo(arquivo);
    {
        QFile f(arquivo);
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        for (const qint64 pagina : paginas) {
            f.seek((pagina - 1) * 4096);
            f.write(QByteArray(4096, 'Z'));
        }
    }
    const QByteArray danificado = Conteudo(arquivo);
    const auto somas = SomasDasCopias();

    const ResultadoRecuperacao r = RecuperaBancoDanificado();
    ASSERT_TRUE(ConexaoBanco.isOpen());
    // The new file's log stays beside it while its connection is open, and what is written after
    // the recovery is kept.
    EXPECT_TRUE(QFile::exists(arquivo + u"-wal"_s));
    EXPECT_TRUE(QFile::exists(arquivo + u"-shm"_s));
    ExecutaSQL(ConexaoBanco, u"INSERT INTO lancamentos (codigo, codempresa, historico) VALUES "
                             "(9001, 31, 'DEPOIS DA RECUPERAÇÃO')"_s);
    FechaConexoesDoArquivo(arquivo);
    const LivrosDoArquivo recuperado = LeLivros(arquivo);
    ASSERT_EQ(ValorSQL(AbreSoLeitura(arquivo, u"depois_da_recuperacao"_s),
                       u"SELECT COUNT(*) FROM lancamentos WHERE codigo = 9001"_s)
                  .toInt(),
              1);
    FechaConexao(u"depois_da_recuperacao"_s);
    const int perdidos = 3000 - (recuperado.lancamentos - 1);
    EXPECT_GT(perdidos, 0);
    EXPECT_LT(perdidos, 3000);
    EXPECT_EQ(recuperado.notas, 3000);
    EXPECT_EQ(recuperado.empresas, 2);
    EXPECT_TRUE(ArquivoInteiro(arquivo));
    EXPECT_EQ(Conteudo(r.guardado), danificado);
    EXPECT_EQ(SomasDasCopias(), somas);
    EXPECT_EQ(LeLivros(copia), todos);

    const QString resumo = TextoRecuperacao(r), detalhes = DetalhesRecuperacao(r);
    EXPECT_TRUE(resumo.startsWith(u"O banco de dados foi recuperado, mas 1 tabela não pôde ser "
                                  "lida inteira, e %L1 registros ficaram apontando para dados que "
                                  "se perderam"_s.arg(2 * perdidos)))
        << resumo.toStdString();
    EXPECT_TRUE(resumo.contains(QDir::toNativeSeparators(r.guardado)));
    EXPECT_TRUE(
        detalhes.contains(u"- lançamentos: %L1 registros recuperados; os de número entre "_s.arg(
            recuperado.lancamentos - 1)))
        << detalhes.toStdString();
    EXPECT_TRUE(detalhes.contains(
        u"- notas fiscais cujo lançamento não pôde ser lido: %L1."_s.arg(perdidos)))
        << detalhes.toStdString();
    EXPECT_TRUE(detalhes.contains(
        u"- parcelas de lançamentos que não puderam ser lidos: %L1."_s.arg(perdidos)))
        << detalhes.toStdString();
    // The notes were read whole: their items and taxes point to notes that are there.
    EXPECT_FALSE(detalhes.contains(u"itens de notas fiscais"_s)) << detalhes.toStdString();
    EXPECT_EQ(NomesSQLNoTexto(resumo + detalhes), QStringList());
}

// The account of a recovery that lost part of every table fits the laptops' screen (1366 x 768):
// a short summary, the OK in sight, the long list in a details area that scrolls.
TEST(CaixaDaRecuperacao, ListaLongaCabeNaTela)
{
    ResultadoRecuperacao r;
    r.guardado = u"/dados/quillon.db.danificado-20260305-101500"_s;
    for (const QString& tabela : TabelasDoEsquema(Motor::SQLite))
        r.tabelas << TabelaRecuperada{tabela, 120, false, 80, 200};
    r.incompletas << LigacaoIncompleta{u"notas fiscais cujo lançamento não pôde ser lido"_s, 240};
    ASSERT_GE(r.tabelas.size(), 60);

    RoteiroMensagens roteiro;
    roteiro.naTela(1500);
    bool medida = false;
    roteiro.naTelaAoMostrar([&](QWidget* caixa) {
        medida = true;
        const QRect tela = caixa->screen()->availableGeometry();
        EXPECT_EQ(tela.size(), QSize(1366, 768));
        EXPECT_TRUE(tela.contains(caixa->frameGeometry()))
            << caixa->frameGeometry().width() << "x" << caixa->frameGeometry().height();
        QAbstractButton* ok = nullptr;
        for (QAbstractButton* b : caixa->findChildren<QAbstractButton*>())
            if (b->text() == u"OK"_s)
                ok = b;
        ASSERT_NE(ok, nullptr);
        EXPECT_TRUE(ok->isVisible());
        EXPECT_TRUE(caixa->rect().contains(QRect(ok->mapTo(caixa, QPoint()), ok->size())));
        const auto areas = caixa->findChildren<QTextEdit*>();
        ASSERT_EQ(areas.size(), 1);
        EXPECT_TRUE(areas.first()->isVisible());
        EXPECT_GT(areas.first()->verticalScrollBar()->maximum(), 0);
        EXPECT_TRUE(areas.first()->toPlainText().contains(u"- notas fiscais: 120 registros"_s));
    });
    MensagemComDetalhes(TextoRecuperacao(r), DetalhesRecuperacao(r), BotoesMensagem::Ok,
                        IconeMensagem::Informacao, u"Quillon"_s);
    EXPECT_TRUE(medida);
    ASSERT_EQ(roteiro.mostradas().size(), 1);
    EXPECT_LE(roteiro.mostradas().first().texto.count(u'\n'), 4);
}

// Two indexes of the entries out of step with their rows, as a torn write leaves them: the
// programs open the file (the quick check does not see it), and each backup and repair rebuilds
// the indexes, checks the file whole again and does its work, telling that it rebuilt them. The
// results pass the whole check and hold every row; the day's copy stays.
class IndicesDesalinhados : public ::testing::Test {
protected:
    void SetUp() override
    {
        PreencheLivros(banco.db(), 300);
        CriaPastaDoUsuario(CaminhoDados(u"Backup"_s));
        CopiaBanco(banco.db(), copia);
        DesalinhaIndices(arquivo, "lancamentos_debito", "lancamentos_credito");
        ASSERT_NO_THROW(AbreBancoDados());
        ASSERT_FALSE(SoIndicesDanificados({}));
        ASSERT_TRUE(SoIndicesDanificados(ProblemasDoArquivo(ConexaoBanco)));
    }

    BancoTeste banco{Motor::SQLite};
    const QString arquivo = banco.arquivo(u"quillon.db"_s);
    const QString copia = CaminhoDados(u"Backup/05-03-2026.Backup"_s);
    const LivrosDoArquivo todos{300, 300, 2};
};

TEST_F(IndicesDesalinhados, CopiasEReparosReconstroemOsIndices)
{
    QTemporaryDir destino, raizFTP;
    ServidorFTPTeste servidor(raizFTP.path(), u"backup"_s, u"s3nha"_s);
    ASSERT_GT(servidor.porta(), 0) << servidor.erro().toStdString();
    ServicoFTP servico;
    servico.servidor = u"127.0.0.1"_s;
    servico.porta = servidor.porta();
    servico.usuario = u"backup"_s;
    servico.senha = u"s3nha"_s;
    servico.identificacao = u"INST01"_s;
    servico.permiteSemTLS = true;
    struct Caso {
        const char* nome;
        std::function<bool()> executa;
        QString copiaFeita; // the copy the case makes, empty for a repair
    };
    const QString diaria = CaminhoDados(u"Backup/06-03-2026.Backup"_s);
    const QString local = destino.filePath(u"Backup Varnel - 6-3-2026/Varnel Backup 6-3-2026.db"_s);
    const std::vector<Caso> casos{
        {"GerarBackup",
         [&] {
             const CopiaFeita f =
                 GeraBackupLocal(ConexaoBanco, destino.path(), QDate(2026, 3, 6), {});
             EXPECT_EQ(f.arquivo, local);
             return f.indicesReconstruidos;
         },
         local},
        {"CopiaDiaria", [&] { return CopiaBanco(ConexaoBanco, diaria).indicesReconstruidos; },
         diaria},
        {"EnvioFTP",
         [&] {
             const EnvioBackup r = EnviaBackupFTP(ConexaoBanco, servico, QDate(2026, 3, 6));
             EXPECT_TRUE(r.ok()) << r.erro.toStdString();
             return r.indicesReconstruidos;
         },
         raizFTP.filePath(u"INST01 06-03-2026"_s)},
        {"RedataTributos",
         [&] {
             return RedataTributosNotas(ConexaoBanco, 31, 1, QDate(2026, 3, 1), QDate(2026, 3, 31),
                                        NomeComputador())
                 .indicesReconstruidos;
         },
         {}},
        {"ContasDeOutrasEmpresas",
         [&] {
             return ReparaContasDeOutrasEmpresas(ConexaoBanco, NomeComputador())
                 .indicesReconstruidos;
         },
         {}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        const auto somas = SomasDasCopias();
        EXPECT_TRUE(c.executa());
        EXPECT_TRUE(ProblemasDoArquivo(ConexaoBanco).isEmpty());
        EXPECT_EQ(ValorSQL(ConexaoBanco, u"SELECT COUNT(*) FROM lancamentos WHERE codcdebito = 1 "
                                         "AND codccredito = 2"_s)
                      .toInt(),
                  300);
        if (!c.copiaFeita.isEmpty()) {
            EXPECT_TRUE(ArquivoInteiro(c.copiaFeita));
            EXPECT_EQ(LeLivros(c.copiaFeita), todos);
        }
        auto depois = SomasDasCopias();
        depois.remove(c.copiaFeita);
        depois.remove(ArquivoSomaCopia(c.copiaFeita));
        depois.remove(ArquivoContagemCopia(c.copiaFeita));
        EXPECT_EQ(depois, somas);
        EXPECT_EQ(LeLivros(copia), todos);
        // The next case meets the damage again.
        DesalinhaIndices(arquivo, "lancamentos_debito", "lancamentos_credito");
        ASSERT_NO_THROW(AbreBancoDados());
    }
    EXPECT_FALSE(TextoIndicesReconstruidos(ConexaoBanco).isEmpty());
}

// Rows that repeat a unique key, let in by the damaged index: no rebuild holds them. The backup and
// the repair are refused, the copies stay, and the way forward is the last good copy alone: the
// launcher's open would not find this damage, so no recovery is promised.
TEST_F(IndicesDesalinhados, ChaveRepetidaRecusaSemPrometerARecuperacao)
{
    DesalinhaIndices(arquivo, "clfnotasfiscais_cddoc", "clfnotasfiscais_lancamento");
    ASSERT_NO_THROW(AbreBancoDados());
    ExecutaSQL(ConexaoBanco, u"INSERT INTO CLFNotasFiscais (CdDoc, CodEmpresa, CodNotaSS_LP) "
                             "VALUES (10001, 31, 1)"_s);
    QTemporaryDir destino;
    const auto somas = SomasDasCopias(destino.path());
    const auto espera = [&](const QString& texto) {
        EXPECT_TRUE(texto.contains(u"O banco de dados "_s + QDir::toNativeSeparators(arquivo) +
                                   u" está danificado: os índices estão danificados e não "
                                   "puderam ser reconstruídos"_s))
            << texto.toStdString();
        EXPECT_TRUE(texto.contains(QDir::toNativeSeparators(copia))) << texto.toStdString();
        EXPECT_FALSE(texto.contains(u"recupera"_s)) << texto.toStdString();
    };
    try {
        GeraBackupLocal(ConexaoBanco, destino.path(), QDate(2026, 3, 6), {});
        ADD_FAILURE() << "the copy was made";
    } catch (const ErroBackup& e) {
        EXPECT_TRUE(e.descricao().startsWith(u"A cópia de segurança não foi feita"_s));
        espera(e.descricao());
    }
    try {
        ReparaContasDeOutrasEmpresas(ConexaoBanco, NomeComputador());
        ADD_FAILURE() << "the repair ran";
    } catch (const ErroBanco& e) {
        espera(e.descricao());
    }
    EXPECT_EQ(SomasDasCopias(destino.path()), somas);
    EXPECT_EQ(LeLivros(copia), todos);
    EXPECT_EQ(ValorSQL(ConexaoBanco, u"SELECT COUNT(*) FROM CLFNotasFiscais"_s).toInt(), 301);
}

// pg_dump's failure on a damaged server is told in Portuguese: the table in the user's words, the
// server's damage as the damage box says it; the tool's own text only after it, without the
// statement and its column list. The copy made before stays, and so do the server's rows.
TEST(ServidorDanificadoNaCopia, PgDumpDitoEmPortugues)
{
    const std::vector<Motor> motores = MotoresDeTeste();
    if (std::find(motores.begin(), motores.end(), Motor::PostgreSQL) == motores.end())
        GTEST_SKIP() << "no PostgreSQL server";
    BancoTeste banco(Motor::PostgreSQL);
    ExecutaSQL(banco.db(), u"INSERT INTO lancamentos (codempresa, historico, valor) VALUES (30, "
                           "'ANTES DO DANO', 10)"_s);
    QTemporaryDir destino;
    const QString boa = GeraBackupLocal(banco.db(), destino.path(), QDate(2026, 3, 5), {}).arquivo;
    const auto somas = SomasDasCopias(destino.path());

    // The server's answer to pg_dump's read of a relation whose page is damaged.
    QTemporaryDir ferramentas;
    const QString falso = ferramentas.filePath(u"pg_dump"_s);
    Escreve(falso, "#!/bin/sh\ncat >&2 <<'FIM'\n"
                   "pg_dump: error: Dumping the contents of table \"lancamentos\" failed: "
                   "PQgetResult() failed.\n"
                   "pg_dump: detail: Error message from server: ERROR:  invalid page in block 3 "
                   "of relation base/16384/16412\n"
                   "pg_dump: detail: Command was: COPY public.lancamentos (codigo, codempresa, "
                   "lancamento, historico, valor) TO stdout;\nFIM\nexit 1\n");
    QFile::setPermissions(falso, QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    const QByteArray caminho = qgetenv("PATH");
    qputenv("PATH", QFile::encodeName(ferramentas.path()) + ':' + caminho);
    QString texto;
    try {
        GeraBackupLocal(banco.db(), destino.path(), QDate(2026, 3, 5), {});
    } catch (const ErroBackup& e) {
        texto = e.descricao();
    }
    qputenv("PATH", caminho);
    EXPECT_TRUE(texto.startsWith(u"A cópia de segurança não foi feita, e as cópias anteriores "
                                 "foram mantidas como estavam.\n\nA tabela de lançamentos não "
                                 "pôde ser lida do servidor. O banco de dados "_s +
                                 banco.db().databaseName() + u" do servidor "_s +
                                 banco.db().hostName() +
                                 u" está danificado: o servidor encontrou dados corrompidos."_s))
        << texto.toStdString();
    const qsizetype detalhe = texto.indexOf(u"Mensagem do pg_dump:\n"_s);
    ASSERT_GT(detalhe, 0) << texto.toStdString();
    EXPECT_GT(texto.indexOf(u"invalid page in block 3"_s), detalhe);
    EXPECT_EQ(texto.indexOf(u"Dumping"_s), texto.indexOf(u"Dumping"_s, detalhe));
    EXPECT_FALSE(texto.contains(u"codempresa"_s)) << texto.toStdString();
    EXPECT_FALSE(texto.contains(u"COPY"_s)) << texto.toStdString();
    EXPECT_EQ(SomasDasCopias(destino.path()), somas);
    EXPECT_TRUE(QFile::exists(boa));
    EXPECT_EQ(ValorSQL(banco.db(), u"SELECT COUNT(*) FROM lancamentos"_s).toInt(), 1);
}

} // namespace
