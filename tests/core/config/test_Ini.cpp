/*
 * Pins down the rules of the INI reader LeIni and the writer GravaIni on real files in temporary
 * folders. One table reads single keys from a partly damaged file; another writes one key,
 * compares the whole file byte for byte and reads the value back. Single tests cover long values,
 * encodings, missing files, line breaks and permissions. The last pair checks two processes
 * writing at once: DoisProgramasGravandoOMesmoArquivo starts ProgramaFilho.GravaChavesNoIni twice
 * and passes it the file and a key prefix through the environment.
 */
#include "core/config/Ini.h"
#include "core/config/Pastas.h"
#include "tests/apoio/ArquivosTeste.h"
#include "tests/core/ProcessoFilho.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

namespace {

// Comments, blanks around names and values, quotes, damaged lines and a repeated section.
const QByteArray ArquivoLeitura = "; configuracoes\r\n"
                                  "[EMPRESA]\r\n"
                                  "CodEmpresa = 30\r\n"
                                  "  NomeEmpresa=  EMPRESA MODELO LTDA  \r\n"
                                  "Duplas=\"  entre aspas  \"\r\n"
                                  "Simples='x'\r\n"
                                  "Meia=\"x\r\n"
                                  "Vazio = \r\n"
                                  "[LOGIN\r\n"
                                  "linha sem sinal de igual\r\n"
                                  "=sem nome\r\n"
                                  "Depois=1\r\n"
                                  "[ login ] ; operador\r\n"
                                  "CodUsuario=7\n"
                                  "[EMPRESA]\r\n"
                                  "Repetida=1\r\n"
                                  "[conexao]\r\n"
                                  "tipo=direta\r\n"
                                  "Proxy_URL = ";

struct CasoLeitura {
    const char* secao;
    const char* chave;
    const char* esperado;
};

void PrintTo(const CasoLeitura& c, std::ostream* os)
{
    *os << c.secao << "/" << c.chave;
}

class IniLeitura : public ::testing::TestWithParam<CasoLeitura> {};

TEST_P(IniLeitura, LeValorComAsRegrasDoFormato)
{
    QTemporaryDir d;
    const QString f = d.filePath("a.ini");
    Escreve(f, ArquivoLeitura);
    const CasoLeitura& c = GetParam();
    EXPECT_EQ(LeIni(c.secao, c.chave, f), QString::fromUtf8(c.esperado));
}

// Names are trimmed and compared without regard to case, so " Empresa " finds [EMPRESA], and "[
// login ] ; operador" still opens LOGIN. A matching pair of quotes is removed and the blanks
// inside it stay, while the lone quote of Meia remains part of the value. A missing section, a
// missing key and an empty value all give the same empty text, so a caller cannot tell them apart.
INSTANTIATE_TEST_SUITE_P(
    Casos, IniLeitura,
    ::testing::Values(
        CasoLeitura{"EMPRESA", "CodEmpresa", "30"}, CasoLeitura{"empresa", "codempresa", "30"},
        CasoLeitura{" Empresa ", " CODEMPRESA ", "30"},
        CasoLeitura{"EMPRESA", "NomeEmpresa", "EMPRESA MODELO LTDA"},
        CasoLeitura{"EMPRESA", "Duplas", "  entre aspas  "}, CasoLeitura{"EMPRESA", "Simples", "x"},
        CasoLeitura{"EMPRESA", "Meia", "\"x"}, CasoLeitura{"EMPRESA", "Vazio", ""},
        // "[LOGIN" opens no section: the lines after it still belong to EMPRESA.
        CasoLeitura{"EMPRESA", "Depois", "1"}, CasoLeitura{"LOGIN", "CodUsuario", "7"},
        CasoLeitura{"LOGIN", "Depois", ""},
        // Only the first section of a name counts, as when writing.
        CasoLeitura{"EMPRESA", "Repetida", ""}, CasoLeitura{"CONEXAO", "Tipo", "direta"},
        CasoLeitura{"CONEXAO", "proxy_url", ""}, CasoLeitura{"REDE", "Mode", ""},
        CasoLeitura{"LOGIN", "NomeUsuario", ""}));

TEST(Ini, ArquivoAusenteDaTextoVazio)
{
    QTemporaryDir d;
    EXPECT_EQ(LeIni("CONFIG", "Mode", d.filePath("ConfigRede.ini")), QString());
}

TEST(Ini, ValorLongoCortadoEm126Caracteres)
{
    QTemporaryDir d;
    const QString f = d.filePath("a.ini");
    QByteArray valor;
    // The running alphabet exposes a cut that starts one character off, which a single repeated
    // letter would hide.
    for (int i = 0; i < 200; ++i)
        valor += char('a' + i % 26);
    Escreve(f, "[A]\r\nLongo=" + valor + "\r\nAspas=\"" + valor + "\"\r\n");
    EXPECT_EQ(LeIni("A", "Longo", f), QString::fromLatin1(valor.left(126)));
    // The quotes come off before the cut. Cutting first would lose the closing quote, and the
    // result would be the opening quote plus 125 letters.
    EXPECT_EQ(LeIni("A", "Aspas", f), QString::fromLatin1(valor.left(126)));
}

TEST(Ini, LeArquivoComMarcaUtf8ELinhasEmLatin1)
{
    QTemporaryDir d;
    const QString f = d.filePath("a.ini");
    // The byte order mark must not stick to the first line, or [EMPRESA] would not be recognised
    // as a section. The encoding is decided line by line: the bytes C7 C3 are not valid UTF-8 and
    // are read as Latin-1 "ÇÃ", while C3 83 is valid UTF-8 for "Ã".
    Escreve(f,
            "\xEF\xBB\xBF[EMPRESA]\r\nNomeEmpresa=CONSTRU\xC7\xC3O\r\nCidade=S\xC3\x83O PAULO\r\n");
    EXPECT_EQ(LeIni("EMPRESA", "NomeEmpresa", f), QStringLiteral("CONSTRUÇÃO"));
    EXPECT_EQ(LeIni("EMPRESA", "Cidade", f), QStringLiteral("SÃO PAULO"));
}

// A file with comments, blank lines, a line ending in LF only, a Latin-1 line and no line end
// at the end: each write changes or adds the one line and leaves every other byte as it was.
const QByteArray ArquivoEscrita = "; Quillon\r\n"
                                  "[EMPRESA]\r\n"
                                  "CodEmpresa = 30\r\n"
                                  "NomeEmpresa=CONSTRU\xC7\xC3O\r\n"
                                  "; fim da empresa\r\n"
                                  "\r\n"
                                  "[LOGIN]\r\n"
                                  "CodUsuario = 1\n"
                                  "Logado = 1\r\n"
                                  "\r\n"
                                  "; proxy\r\n"
                                  "[CONEXAO]\r\n"
                                  "Tipo = direta";

struct CasoEscrita {
    const char* secao;
    const char* chave;
    const char* valor;
    const char* antes;  // the part of the file that changes ...
    const char* depois; // ... and what it becomes
};

void PrintTo(const CasoEscrita& c, std::ostream* os)
{
    *os << c.secao << "/" << c.chave << "=" << c.valor;
}

class IniEscrita : public ::testing::TestWithParam<CasoEscrita> {};

// A replaced line keeps the key as the file spells it, loses the blanks around the equals sign and
// keeps its own line end: writing codusuario gives "CodUsuario=0" still followed by a bare LF, and
// "Tipo=PROXY" still ends the file without one.
TEST_P(IniEscrita, MudaSoALinhaDaChave)
{
    QTemporaryDir d;
    const QString f = d.filePath("quillon.ini");
    Escreve(f, ArquivoEscrita);
    const CasoEscrita& c = GetParam();
    ASSERT_TRUE(GravaIni(c.secao, c.chave, c.valor, f));
    QByteArray esperado = ArquivoEscrita;
    // Guards the table itself: if antes were not in the file, replace would do nothing and the
    // expected text would be the untouched file. Since replace changes every occurrence, antes
    // must also be unique in ArquivoEscrita.
    ASSERT_TRUE(esperado.contains(c.antes));
    esperado.replace(c.antes, c.depois);
    EXPECT_EQ(Conteudo(f), esperado);
    EXPECT_EQ(LeIni(c.secao, c.chave, f), QString::fromUtf8(c.valor));
}

// A new key goes right after the last key of its section, ahead of trailing comments and blank
// lines, so CodEstab lands above "; fim da empresa". A new section goes to the end of the file,
// where the unfinished last line first receives its CRLF. New text is written as UTF-8, even where
// it replaces a Latin-1 line.
INSTANTIATE_TEST_SUITE_P(
    Casos, IniEscrita,
    ::testing::Values(
        CasoEscrita{"login", "codusuario", "0", "CodUsuario = 1\n", "CodUsuario=0\n"},
        CasoEscrita{"CONEXAO", "TIPO", "PROXY", "Tipo = direta", "Tipo=PROXY"},
        CasoEscrita{"EMPRESA", "NomeEmpresa", "AÇÚCAR LTDA", "NomeEmpresa=CONSTRU\xC7\xC3O\r\n",
                    "NomeEmpresa=AÇÚCAR LTDA\r\n"},
        CasoEscrita{"EMPRESA", "CodEstab", "2", "O\r\n; fim", "O\r\nCodEstab=2\r\n; fim"},
        CasoEscrita{"LOGIN", "NomeUsuario", "", "Logado = 1\r\n", "Logado = 1\r\nNomeUsuario=\r\n"},
        CasoEscrita{"CONEXAO", "Proxy_URL", "proxy.local", "Tipo = direta",
                    "Tipo = direta\r\nProxy_URL=proxy.local\r\n"},
        CasoEscrita{"CONFIG", "Mode", "LAN", "Tipo = direta",
                    "Tipo = direta\r\n[CONFIG]\r\nMode=LAN\r\n"}));

TEST(Ini, CriaArquivoAusente)
{
    QTemporaryDir d;
    const QString f = d.filePath("ConfigRede.ini");
    ASSERT_TRUE(GravaIni("CONFIG", "Mode", "LOCAL", f));
    // The second call must find the section made by the first and add to it. A second [CONFIG]
    // would be useless, because reading stops at the first section of a name.
    ASSERT_TRUE(GravaIni("CONFIG", "Server", "srv", f));
    EXPECT_EQ(Conteudo(f), QByteArray("[CONFIG]\r\nMode=LOCAL\r\nServer=srv\r\n"));
}

TEST(Ini, FalhaDeGravacaoDevolveFalso)
{
    QTemporaryDir d;
    // The folder is missing, so the file cannot be made. The return value is how the caller learns
    // of it.
    EXPECT_FALSE(GravaIni("CONFIG", "Mode", "LOCAL", d.filePath("nao/existe/a.ini")));
}

TEST(Ini, QuebraDeLinhaNoValorNaoCriaOutrasChaves)
{
    QTemporaryDir d;
    const QString f = d.filePath("quillon.ini");
    Escreve(f, "[EMPRESA]\r\nCodEmpresa=30\r\n");
    // Each CR and each LF becomes one blank, hence the two blanks on either side of [LOGIN] in the
    // expected line. Kept as line breaks, they would open a real LOGIN section with its own
    // CodUsuario.
    ASSERT_TRUE(GravaIni("EMPRESA", "NomeEmpresa", "X\r\n[LOGIN]\r\nCodUsuario=9", f));
    EXPECT_EQ(LeIni("LOGIN", "CodUsuario", f), QString());
    EXPECT_EQ(Conteudo(f), QByteArray("[EMPRESA]\r\nCodEmpresa=30\r\n"
                                      "NomeEmpresa=X  [LOGIN]  CodUsuario=9\r\n"));
}

TEST(Ini, ArquivoSoDoUsuario)
{
    QTemporaryDir d;
    const QString f = d.filePath("quillon.ini");
    Escreve(f, "[LOGIN]\r\n");
    // The file starts out readable by others, so the write has to take that right away from an
    // existing file, not just create new ones private.
    QFile::setPermissions(f, QFile::permissions(f) | QFileDevice::ReadOther);
    ASSERT_TRUE(GravaIni("LOGIN", "Logado", "1", f));
    // The mask keeps the owner, group and other bits and leaves out the separate ones Qt reports
    // for the current user, which would spoil the equality.
    EXPECT_EQ(QFile::permissions(f) & 0x7077, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    EXPECT_FALSE(QFile::exists(f + ".lock"));
}

// Two programs write keys of one file at the same time: no key is lost.
TEST(Ini, DoisProgramasGravandoOMesmoArquivo)
{
    QTemporaryDir d;
    const QString f = d.filePath("quillon.ini");
    std::vector<std::unique_ptr<ProcessoFilho>> programas;
    // The prefixes keep the keys apart, A0 to A99 and B0 to B99, in one section. A write based on
    // stale contents would therefore show as a missing key.
    for (const char* prefixo : {"A", "B"}) {
        QProcessEnvironment ambiente;
        ambiente.insert("QUILLON_TESTE_INI", f);
        ambiente.insert("QUILLON_TESTE_PREFIXO", prefixo);
        programas.push_back(
            std::make_unique<ProcessoFilho>("ProgramaFilho.GravaChavesNoIni", ambiente));
    }
    // Both children exist before either is waited for. Waiting inside the first loop would let
    // them run one after the other, and they would not compete for the file.
    for (auto& p : programas)
        ASSERT_TRUE(p->termina()) << p->saida().toStdString();
    for (const char* prefixo : {"A", "B"})
        for (int i = 0; i < 100; ++i)
            EXPECT_EQ(LeIni("LOGIN", QStringLiteral("%1%2").arg(prefixo).arg(i), f),
                      QString::number(i))
                << prefixo << i;
}

// The program of the test above: writes its hundred keys.
TEST(ProgramaFilho, GravaChavesNoIni)
{
    // In an ordinary run of the suite the environment names no file, so the test skips itself
    // unless it was started as a child.
    if (!NoProcessoFilho())
        GTEST_SKIP() << "run by DoisProgramasGravandoOMesmoArquivo";
    const QString f = qEnvironmentVariable("QUILLON_TESTE_INI");
    const QString prefixo = qEnvironmentVariable("QUILLON_TESTE_PREFIXO");
    // One call per key, rather than one batch, gives the two programs many chances to meet in the
    // middle of a write.
    for (int i = 0; i < 100; ++i)
        ASSERT_TRUE(GravaIni("LOGIN", prefixo + QString::number(i), QString::number(i), f));
}

} // namespace
