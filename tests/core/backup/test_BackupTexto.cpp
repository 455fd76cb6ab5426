#include "core/backup/BackupBanco.h"
#include "core/backup/BackupTexto.h"
#include "core/banco/ErroBanco.h"
#include "core/banco/ExecutaSQL.h"
#include "core/banco/TransacaoAberta.h"
#include "core/config/Pastas.h"
#include "core/empresa/ControleEmpresaRede.h"
#include "core/programa/EstadoPrograma.h"
#include "tests/apoio/ArquivosTeste.h"
#include "tests/apoio/BancoTeste.h"
#include "tests/apoio/EmpresaPerdida.h"
#include "tests/apoio/FormularioTeste.h"

#include <QCryptographicHash>
#include <QDate>
#include <QDateTime>
#include <QFile>
#include <QRegularExpression>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QSysInfo>
#include <bit>
#include <cfloat>
#include <cmath>
#include <gtest/gtest.h>
#include <limits>

namespace {

QString Canonico(const QVariant& v)
{
    if (v.isNull())
        return QStringLiteral("<nulo>");
    if (v.typeId() == QMetaType::Double)
        return QStringLiteral("d:") + QString::number(std::bit_cast<quint64>(v.toDouble()), 16);
    if (v.typeId() == QMetaType::QDateTime)
        return QStringLiteral("dt:") + v.toDateTime().toString(Qt::ISODateWithMs);
    return QString::fromLatin1(v.typeName()) + u':' + v.toString();
}

// Every row of the restore's tables, each value with its type and, for doubles, its bits.
QStringList Fotografia(QSqlDatabase db)
{
    QStringList linhas;
    for (const QString& tabela : TabelasRestauracaoTexto(db)) {
        QSqlQuery q = ExecutaSQL(db, QStringLiteral("SELECT * FROM ") + tabela);
        while (q.next()) {
            QStringList valores;
            for (int i = 0; i < q.record().count(); ++i)
                valores << q.record().fieldName(i).toLower() + u'=' + Canonico(q.value(i));
            linhas << tabela.toLower() + u'|' + valores.join(u'|');
        }
    }
    linhas.sort();
    return linhas;
}

QString Registro(const QString& tabela, const QString& comando)
{
    return tabela.leftJustified(50) + comando;
}

// A dump as older versions wrote it: without the format record and the checksum.
QString SemMarca(const QString& dump)
{
    QString texto = dump.mid(dump.indexOf(u'|') + 1);
    texto.remove(QRegularExpression(QStringLiteral(";sha256=[0-9a-f]{64}$")));
    return texto;
}

// The dump with its checksum made again over its altered bytes.
QByteArray Reassina(QByteArray bytes)
{
    const qsizetype soma = bytes.lastIndexOf(";sha256=") + 8;
    const qsizetype fim = bytes.lastIndexOf(QByteArray("|--CONTAGEM"));
    return bytes.left(soma) +
           QCryptographicHash::hash(bytes.left(fim + 1), QCryptographicHash::Sha256).toHex();
}

TEST(BackupTexto, LiteraisDeCadaTipo)
{
    struct Caso {
        TipoCampo tipo;
        QVariant valor;
        const char* literal;
    };
    const Caso casos[] = {
        {TipoCampo::Inteiro, 42, "42"},
        {TipoCampo::Inteiro, QStringLiteral("-7"), "-7"},
        {TipoCampo::Inteiro, QVariant(QMetaType::fromType<int>()), "null"},
        {TipoCampo::Duplo, 1234.56, "'1234,56'"},
        {TipoCampo::Duplo, 0.1 + 0.2, "'0,30000000000000004'"},
        {TipoCampo::Duplo, 1e-300, "'1e-300'"},
        {TipoCampo::Duplo, QVariant(QMetaType::fromType<double>()), "null"},
        {TipoCampo::SimNao, true, "True"},
        {TipoCampo::SimNao, 0, "False"},
        {TipoCampo::SimNao, QStringLiteral("-1"), "True"},
        {TipoCampo::Data, QDate(2026, 12, 16), "#16 Dec 2026#"},
        {TipoCampo::Data, QStringLiteral("2026-03-05"), "#05 Mar 2026#"},
        {TipoCampo::DataHora, QStringLiteral("2026-12-16 14:18:05"), "#16 Dec 2026 14:18:05#"},
        {TipoCampo::DataHora, QDateTime(QDate(2026, 1, 2), QTime(3, 4, 5, 60)),
         "#02 Jan 2026 03:04:05.060#"},
        {TipoCampo::DataHora, QVariant(QMetaType::fromType<QDateTime>()), "null"},
        {TipoCampo::Texto, QStringLiteral("O'BRIEN"), "'O''BRIEN'"},
        {TipoCampo::Texto, QString(""), "''"},
        {TipoCampo::Texto, QVariant(QMetaType::fromType<QString>()), "null"},
        {TipoCampo::Binario, QByteArray("\x01\xff", 2), "'01ff'"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.literal);
        EXPECT_EQ(FormataValorBackup(c.tipo, c.valor).toStdString(), c.literal);
    }
    EXPECT_THROW(FormataValorBackup(TipoCampo::Inteiro, QStringLiteral("12a")), ErroBackup);
    EXPECT_THROW(FormataValorBackup(TipoCampo::Data, QStringLiteral("ontem")), ErroBackup);

    EXPECT_EQ(TipoCampoDeclarado(QStringLiteral("DOUBLE PRECISION")), TipoCampo::Duplo);
    EXPECT_EQ(TipoCampoDeclarado(QStringLiteral("timestamp without time zone")),
              TipoCampo::DataHora);
    EXPECT_EQ(TipoCampoDeclarado(QStringLiteral("DATE")), TipoCampo::Data);
    EXPECT_EQ(TipoCampoDeclarado(QStringLiteral("boolean")), TipoCampo::SimNao);
    EXPECT_EQ(TipoCampoDeclarado(QStringLiteral("INTEGER")), TipoCampo::Inteiro);
    EXPECT_EQ(TipoCampoDeclarado(QStringLiteral("VARCHAR(2)")), TipoCampo::Texto);
    EXPECT_EQ(NomeBackupTexto(QDateTime(QDate(2026, 12, 16), QTime(14, 18))),
              QStringLiteral("Backup_16122026_1418.txt"));
}

TEST(BackupTexto, TabelasCobertasIgnoramACaixa)
{
    for (const char* fora : {"MSysObjects", "msysACEs", "AliquotaICMS", "aliquotas", "CNAE", "Cfop",
                             "Municipios", "SELIC", "upf", "versoesesquema"}) {
        EXPECT_FALSE(TabelaDoBackupTexto(QLatin1String(fora))) << fora;
        EXPECT_FALSE(TabelaDaRestauracaoTexto(QLatin1String(fora))) << fora;
    }
    EXPECT_FALSE(TabelaDoBackupTexto(QStringLiteral("ControleEmpresaRede")));
    EXPECT_TRUE(TabelaDaRestauracaoTexto(QStringLiteral("ControleEmpresaRede")));
    for (const char* dentro : {"empresas", "lancamentos", "municipiosibge", "Operadores"})
        EXPECT_TRUE(TabelaDoBackupTexto(QLatin1String(dentro))) << dentro;
}

class BackupTextoBanco : public ::testing::TestWithParam<Motor> {
protected:
    BackupTextoBanco() : banco(GetParam()) { CodEmpresaAtual = 0; }

    void SetUp() override
    {
        QSqlDatabase db = banco.db();
        ExecutaSQL(db,
                   QStringLiteral(
                       "INSERT INTO empresas (codigo_empresa, nome_empresa, cnpj, email, contrato, "
                       "data_registro, inicio_atividade, capital, ativosext, RecBrutAnoAnt, Anexo, "
                       "SS, LP, Orlumo) VALUES (31, ?, NULL, '', ?, ?, NULL, ?, ?, ?, NULL, TRUE, "
                       "FALSE, NULL)"),
                   {QStringLiteral("AÇÚCAR & CIA D'ÁGUA | FILIAL 😀"),
                    QStringLiteral("linha 1\r\nlinha 2"), QDate(2026, 12, 16), 0.1 + 0.2, -0.0,
                    std::numeric_limits<double>::denorm_min()});
        const QString lancamento = QStringLiteral(
            "INSERT INTO lancamentos (codigo, codempresa, lancamento, valor, historico, inclusao, "
            "encerramento) VALUES (?, 31, ?, ?, ?, ?, ?)");
        ExecutaSQL(db, lancamento,
                   {500, QDate(2026, 3, 5), 1234.56, QStringLiteral("PAGTO Nº 12 'X'|Y"),
                    QDateTime(QDate(2026, 12, 16), QTime(14, 18, 5)), true});
        ExecutaSQL(db, lancamento,
                   {501, QVariant(QMetaType::fromType<QDate>()), DBL_MAX,
                    QVariant(QMetaType::fromType<QString>()),
                    QDateTime(QDate(2026, 1, 1), QTime(0, 0)), false});
        // Written as the engine's own text, with milliseconds the layer's writer drops.
        ExecutaSQL(db, QStringLiteral("UPDATE lancamentos SET inclusao = '2026-12-16 14:18:05.123' "
                                      "WHERE codigo = 500"));
        arquivo = banco.arquivo(QStringLiteral("dump.txt"));
    }

    QString Dump()
    {
        const ResultadoBackupTexto r = GeraBackupTexto(banco.db());
        GravaBackupTexto(arquivo, r.texto);
        return r.texto;
    }

    void Trava(const QString& pc) { OcupaEmpresaRede(banco.db(), 31, pc, QStringLiteral("SS")); }

    BancoTeste banco;
    QString arquivo;
};

TEST_P(BackupTextoBanco, DumpERestauracaoDevolvemTudo)
{
    QSqlDatabase db = banco.db();
    const QStringList antes = Fotografia(db);
    const ResultadoBackupTexto gerado = GeraBackupTexto(db);
    GravaBackupTexto(arquivo, gerado.texto);

    qint64 linhas = 0;
    QString primeiraComLinhas;
    for (const QString& t : TabelasBackupTexto(db)) {
        const qint64 n = ValorSQL(db, QStringLiteral("SELECT COUNT(*) FROM ") + t).toLongLong();
        if (n > 0 && primeiraComLinhas.isEmpty())
            primeiraComLinhas = t;
        linhas += n;
    }
    EXPECT_EQ(gerado.registros, linhas);
    EXPECT_TRUE(gerado.texto.startsWith(QStringLiteral("--FORMATO").leftJustified(50) +
                                        QStringLiteral("formato=2;codificacao=UTF-8|") +
                                        Registro(primeiraComLinhas, "INSERT INTO ")));
    const QByteArray bytes = gerado.texto.toUtf8();
    EXPECT_TRUE(bytes.endsWith(
        ";sha256=" + QCryptographicHash::hash(bytes.left(bytes.lastIndexOf("|--CONTAGEM") + 1),
                                              QCryptographicHash::Sha256)
                         .toHex()));
    const QRegularExpression operador(
        QRegularExpression::escape(Registro(QStringLiteral("operadores"), "INSERT INTO ")) +
        QStringLiteral("operadores\\(codigo, identificacao, nome, senha, bloqueado[^)]*\\) "
                       "VALUES\\(1, 'admin', 'ADMIN', "));
    EXPECT_TRUE(operador.match(gerado.texto).hasMatch());
    EXPECT_FALSE(gerado.texto.contains(QStringLiteral("INSERT INTO cnae"), Qt::CaseInsensitive));
    EXPECT_FALSE(gerado.texto.contains(QStringLiteral("INSERT INTO controleempresarede"),
                                       Qt::CaseInsensitive));
    EXPECT_TRUE(gerado.texto.contains(QStringLiteral("'PAGTO Nº 12 ''X''|Y'")));

    // Everything changes after the dump; this PC's lock is emptied by the restore.
    ExecutaSQL(db, QStringLiteral("DELETE FROM lancamentos WHERE codigo = 500"));
    ExecutaSQL(db, QStringLiteral("UPDATE empresas SET nome_empresa = 'OUTRO', capital = 1"));
    ExecutaSQL(db, QStringLiteral("INSERT INTO CGePessoa (Codigo, DsPessoa) VALUES (9, 'NOVO')"));
    Trava(QSysInfo::machineHostName());
    const qint64 cnae = ValorSQL(db, QStringLiteral("SELECT COUNT(*) FROM cnae")).toLongLong();

    // The restore shows what it will write and waits for the answer.
    QStringList resumos;
    const auto recusa = [&](const QString& resumo) {
        resumos << resumo;
        return false;
    };
    EXPECT_FALSE(RestauraBackupTexto(db, arquivo, {}, recusa).restaurado);
    ASSERT_EQ(resumos.size(), 1);
    EXPECT_TRUE(resumos[0].contains(QStringLiteral("    lancamentos: 2\r\n")))
        << resumos[0].toStdString();
    EXPECT_TRUE(resumos[0].contains(QStringLiteral("    operadores: 1\r\n")));
    EXPECT_FALSE(resumos[0].contains(QStringLiteral("contagem final")));
    EXPECT_EQ(ValorSQL(db, QStringLiteral("SELECT COUNT(*) FROM CGePessoa WHERE Codigo = 9")), 1);

    // The restored database holds only the lock of this program's company, taken again.
    CodEmpresaAtual = 31;
    const ResultadoBackupTexto restaurado = RestauraBackupTexto(db, arquivo);
    CodEmpresaAtual = 0;
    EXPECT_TRUE(restaurado.restaurado);
    EXPECT_EQ(restaurado.registros, gerado.registros);
    EXPECT_EQ(ValorSQL(db, QStringLiteral("SELECT NomePC FROM ControleEmpresaRede WHERE "
                                          "CodEmpresa = 31")),
              NomeComputador());
    ExecutaSQL(db, QStringLiteral("DELETE FROM ControleEmpresaRede"));
    EXPECT_EQ(Fotografia(db), antes);
    EXPECT_EQ(ValorSQL(db, QStringLiteral("SELECT COUNT(*) FROM cnae")).toLongLong(), cnae);
    EXPECT_EQ(ValorSQL(db, QStringLiteral("SELECT inclusao FROM lancamentos WHERE codigo = 500"))
                  .toDateTime(),
              QDateTime(QDate(2026, 12, 16), QTime(14, 18, 5, 123)));

    // The engine's counter stays ahead of the restored codes.
    ExecutaSQL(db, QStringLiteral("INSERT INTO lancamentos (codempresa, valor) VALUES (31, 1)"));
    EXPECT_GT(ValorSQL(db, QStringLiteral("SELECT MAX(codigo) FROM lancamentos")).toInt(), 501);

    const QString aviso = AvisoBackupTexto(restaurado);
    EXPECT_TRUE(aviso.startsWith(QStringLiteral("Hora Inicial: ")));
    EXPECT_TRUE(aviso.endsWith(
        QStringLiteral("    Hora Final: ") + restaurado.fim.toString(QStringLiteral("HH:mm:ss")) +
        QStringLiteral("\r\nArquivo Gerado com sucesso.\r\n") +
        QString::number(restaurado.registros) + QStringLiteral(" Registros salvos.")));
}

// The reader's checks, on dumps of the older form (no checksum to stop them first).
TEST_P(BackupTextoBanco, DumpDanificadoNaoRestauraNada)
{
    const QString dump = SemMarca(Dump());
    const QString lanc = QStringLiteral("lancamentos");
    struct Caso {
        const char* nome;
        QString texto;
        const char* mensagem;
    };
    // The records, and the last one with the counts.
    const QString corpo = dump.left(dump.lastIndexOf(u'|'));
    const QString contagem = dump.mid(dump.lastIndexOf(u'|') + 1);
    const auto mais = [&](const QString& registro) {
        return corpo + u'|' + registro + u'|' + contagem;
    };
    const QList<Caso> casos = {
        {"vazio", QString(), "está vazio"},
        {"só separadores e brancos", QStringLiteral("||\r\n"), "está vazio"},
        {"cortado num registro", corpo.left(corpo.size() - 3), "danificado no registro"},
        {"cortado na contagem", dump.left(dump.size() - 3), "contagem final"},
        {"sem o último registro", corpo.left(corpo.lastIndexOf(u'|')) + u'|' + contagem,
         "está incompleto"},
        {"registro depois da contagem", dump + QStringLiteral("|") + corpo.section(u'|', -1),
         "não é o último registro"},
        {"contagem de tabela de referência", dump + QStringLiteral(";cnae=0"),
         "cita a tabela cnae"},
        {"tabela desconhecida",
         mais(Registro(QStringLiteral("falsa"), "INSERT INTO falsa(a) VALUES(1)")),
         "tabela desconhecida"},
        {"tabela de referência",
         mais(Registro(QStringLiteral("cnae"), "INSERT INTO cnae(codigo) VALUES(1)")),
         "tabela desconhecida"},
        {"campo desconhecido",
         mais(Registro(lanc, "INSERT INTO lancamentos(codigo, falso) VALUES(900, 1)")),
         "campo desconhecido falso"},
        {"valores a menos",
         mais(Registro(lanc, "INSERT INTO lancamentos(codigo, valor) VALUES(900)")),
         "2 campos e 1 valores"},
        {"número",
         mais(Registro(lanc, "INSERT INTO lancamentos(codigo, valor) VALUES(900, 'abc')")),
         "número inválido no campo valor"},
        {"data",
         mais(Registro(lanc,
                       "INSERT INTO lancamentos(codigo, lancamento) VALUES(900, #31 Feb 2026#)")),
         "data inválida"},
        {"apóstrofo",
         mais(Registro(lanc, "INSERT INTO lancamentos(codigo, historico) VALUES(900, 'abc)")),
         "apóstrofo final"},
        {"campo do nome",
         mais(QStringLiteral("lancamentos INSERT INTO lancamentos(codigo) VALUES(900)")),
         "nome da tabela"},
        {"comando anexado",
         mais(Registro(lanc, "INSERT INTO lancamentos(codigo, historico) VALUES(900, 'x'); "
                             "DELETE FROM empresas; --')")),
         "esperado \"|\""},
        {"chave repetida",
         corpo + u'|' + Registro(lanc, "INSERT INTO lancamentos(codigo, valor) VALUES(500, '1')"),
         "não pôde ser gravado"},
    };
    Trava(QSysInfo::machineHostName());
    const QStringList antes = Fotografia(banco.db());
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        Escreve(arquivo, c.texto.toUtf8());
        try {
            RestauraBackupTexto(banco.db(), arquivo);
            ADD_FAILURE() << "restored";
        } catch (const ErroBackup& e) {
            EXPECT_TRUE(e.descricao().contains(QString::fromUtf8(c.mensagem)))
                << e.descricao().toStdString();
        }
        EXPECT_EQ(Fotografia(banco.db()), antes);
    }
}

TEST_P(BackupTextoBanco, RecusaEnquantoOutroPCUsaUmaEmpresa)
{
    Dump();
    const OutroPCSegura outro(banco, 31, QStringLiteral("OUTRO-PC"));
    ASSERT_TRUE(outro.tomada());
    ExecutaSQL(banco.db(), QStringLiteral("DELETE FROM lancamentos"));
    const QStringList antes = Fotografia(banco.db());
    try {
        RestauraBackupTexto(banco.db(), arquivo);
        ADD_FAILURE() << "restored";
    } catch (const ErroBackup& e) {
        EXPECT_TRUE(e.descricao().contains(QStringLiteral("OUTRO-PC")))
            << e.descricao().toStdString();
    }
    EXPECT_EQ(Fotografia(banco.db()), antes);
}

// As older dumps were written: 8-bit text, decimal comma, dates without time, null text as ''
// and a null double as '0', no counts at the end. Only the tables the dump holds are replaced.
TEST_P(BackupTextoBanco, LeDumpAntigoSoNasTabelasQueTraz)
{
    Escreve(arquivo, QByteArray("lancamentos").leftJustified(50, ' ') +
                         "INSERT INTO lancamentos(codigo, codempresa, lancamento, valor, reducao, "
                         "historico, fornecedor, encerramento) VALUES(77, 31, #05 Mar 2026#, "
                         "'1234,56', '0', 'A\xC7\xC3O \x96 D''\xC1GUA', '', Verdadeiro)");
    Trava(QSysInfo::machineHostName());
    QSqlDatabase db = banco.db();
    QString resumo;
    const ResultadoBackupTexto r = RestauraBackupTexto(db, arquivo, {}, [&](const QString& t) {
        resumo = t;
        return true;
    });
    EXPECT_EQ(r.registros, 1);
    EXPECT_TRUE(resumo.contains(QStringLiteral("lancamentos: 1")));
    EXPECT_TRUE(resumo.contains(QStringLiteral("não traz a contagem final")));
    EXPECT_TRUE(resumo.contains(QStringLiteral("os usuários atuais serão mantidos")));
    QSqlQuery q = ExecutaSQL(db, QStringLiteral("SELECT lancamento, valor, historico, fornecedor, "
                                                "encerramento, codigo FROM lancamentos"));
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.value(0).toDate(), QDate(2026, 3, 5));
    EXPECT_EQ(q.value(1).toDouble(), 1234.56);
    EXPECT_EQ(q.value(2).toString(), QStringLiteral("AÇÃO – D'ÁGUA"));
    EXPECT_EQ(q.value(3).toString(), QString(""));
    EXPECT_FALSE(q.value(3).isNull());
    EXPECT_TRUE(q.value(4).toBool());
    EXPECT_FALSE(q.next());
    EXPECT_EQ(ValorSQL(db, QStringLiteral("SELECT COUNT(*) FROM empresas WHERE codigo_empresa = "
                                          "31"))
                  .toInt(),
              1);
    EXPECT_EQ(ValorSQL(db, QStringLiteral("SELECT COUNT(*) FROM operadores")).toInt(), 1);
    EXPECT_EQ(ValorSQL(db, QStringLiteral("SELECT COUNT(*) FROM ControleEmpresaRede")).toInt(), 0);
}

// A dump whose counts say it holds no operators keeps the operators there are.
TEST_P(BackupTextoBanco, DumpSemOperadoresMantemOsAtuais)
{
    QSqlDatabase db = banco.db();
    ExecutaSQL(db, QStringLiteral("DELETE FROM operadores WHERE codigo <> 1"));
    ExecutaSQL(db, QStringLiteral("UPDATE operadores SET nome = 'ANTES'"));
    QString dump = SemMarca(Dump());
    const QRegularExpression operador(QStringLiteral("(^|\\|)operadores +INSERT INTO[^|]*"));
    dump.remove(operador);
    dump.replace(QStringLiteral("operadores=1"), QStringLiteral("operadores=0"));
    Escreve(arquivo, dump.toUtf8());
    ExecutaSQL(db, QStringLiteral("UPDATE operadores SET nome = 'DEPOIS'"));
    ExecutaSQL(db, QStringLiteral("DELETE FROM lancamentos"));

    EXPECT_TRUE(RestauraBackupTexto(db, arquivo).restaurado);
    EXPECT_EQ(ValorSQL(db, QStringLiteral("SELECT nome FROM operadores")).toString(),
              QStringLiteral("DEPOIS"));
    EXPECT_EQ(ValorSQL(db, QStringLiteral("SELECT COUNT(*) FROM lancamentos")).toInt(), 2);
}

// The dump is never written over the database in use.
TEST_P(BackupTextoBanco, DumpNaoSobrescreveOBancoEmUso)
{
    const QString texto = GeraBackupTexto(banco.db()).texto;
    const QString vivo = CaminhoDados(QStringLiteral("quillon.db"));
    for (const QString& alvo : {vivo, vivo + QStringLiteral("-wal"), vivo + QStringLiteral("-shm"),
                                QFileInfo(vivo).path() + QStringLiteral("/./quillon.db")}) {
        const QByteArray antes = Conteudo(alvo);
        EXPECT_THROW(GravaBackupTexto(alvo, texto), ErroBackup) << alvo.toStdString();
        EXPECT_EQ(Conteudo(alvo), antes);
    }
    GravaBackupTexto(arquivo, texto);
    EXPECT_EQ(QFile::permissions(arquivo) & 0x7077,
              QFileDevice::ReadOwner | QFileDevice::WriteOwner);
}

// A dump of this program is restored only as it was written: a changed or missing byte, a cut
// at a record's end or bytes that are not UTF-8 are refused before anything is written.
TEST_P(BackupTextoBanco, DumpMarcadoAlteradoOuCortadoEhRecusado)
{
    ExecutaSQL(banco.db(), QStringLiteral("UPDATE lancamentos SET historico = 'TÍTULOS' WHERE "
                                          "codigo = 501"));
    const QByteArray dump = Dump().toUtf8();
    const qsizetype titulos = dump.indexOf("TÍTULOS");
    ASSERT_GT(titulos, 0);
    QByteArray trocado = dump;
    trocado[titulos + 5] = 'l'; // TÍTUlOS
    const qsizetype fim = dump.lastIndexOf("|--CONTAGEM");
    QByteArray latin1 = dump;
    latin1.replace(titulos + 1, 2, "\xCD"); // Í in Latin-1

    struct Caso {
        const char* nome;
        QByteArray bytes;
        const char* mensagem;
    };
    const QList<Caso> casos = {
        {"um byte trocado", trocado, "soma de verificação (SHA-256) não confere"},
        {"byte Latin-1", latin1, "soma de verificação (SHA-256) não confere"},
        {"byte Latin-1 com a soma refeita", Reassina(latin1),
         "(lancamentos): o texto não está em UTF-8"},
        {"cortado entre dois registros", dump.left(fim),
         "registro final, com a soma de verificação, não está no fim"},
        {"cortado no registro final", dump.left(dump.size() - 1),
         "registro final, com a soma de verificação, não está no fim"},
        {"soma trocada", dump.left(dump.size() - 1) + (dump.endsWith('0') ? "1" : "0"),
         "não confere"},
        {"formato desconhecido", QByteArray(dump).replace("formato=2", "formato=9"),
         "formato que este programa não conhece"},
    };
    const QStringList antes = Fotografia(banco.db());
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        Escreve(arquivo, c.bytes);
        bool perguntou = false;
        try {
            RestauraBackupTexto(banco.db(), arquivo, {},
                                [&](const QString&) { return perguntou = true; });
            ADD_FAILURE() << "restored";
        } catch (const ErroBackup& e) {
            EXPECT_TRUE(e.descricao().contains(QString::fromUtf8(c.mensagem)))
                << e.descricao().toStdString();
        }
        EXPECT_FALSE(perguntou);
        EXPECT_EQ(Fotografia(banco.db()), antes);
    }
}

// An older dump cut between two records replaces the tables before the cut only: the entries
// after it would lose their instalments, so the restore rolls back.
TEST_P(BackupTextoBanco, DumpAntigoCortadoQueDesencontraAsTabelasNaoMudaNada)
{
    QSqlDatabase db = banco.db();
    const QString dump = SemMarca(Dump());
    // Cut where the first record of the next table starts ("|" also stands inside texts).
    const qsizetype seguinte = dump.indexOf(
        QRegularExpression(QStringLiteral("\\|(?!lancamentos )[A-Za-z_]\\w* +INSERT INTO ")),
        dump.lastIndexOf(QStringLiteral("|lancamentos ")));
    ASSERT_GT(seguinte, 0);
    const QString cortado = dump.left(seguinte);
    ASSERT_FALSE(cortado.contains(QStringLiteral("--CONTAGEM")));
    Escreve(arquivo, cortado.toUtf8());
    // After the dump: a new entry with its instalment, which the cut dump would orphan.
    ExecutaSQL(db, QStringLiteral("INSERT INTO lancamentos (codigo, codempresa, valor) VALUES "
                                  "(502, 31, 10)"));
    ExecutaSQL(db, QStringLiteral("INSERT INTO LancamentosParcelas (CodLancamento, NParcela) "
                                  "VALUES (502, 1)"));
    const QStringList antes = Fotografia(db);
    try {
        RestauraBackupTexto(db, arquivo, {}, [](const QString&) { return true; });
        ADD_FAILURE() << "restored";
    } catch (const ErroBackup& e) {
        EXPECT_TRUE(e.descricao().contains(
            QStringLiteral("LancamentosParcelas: 1 parcelas sem o seu lançamento "
                           "(CodLancamento 502)")))
            << e.descricao().toStdString();
    }
    EXPECT_EQ(Fotografia(db), antes);
}

// Rows the dump itself holds without their row are named before anything is deleted, with no
// transaction open while the question waits; "Não" leaves everything as it was.
TEST_P(BackupTextoBanco, OrfaosDoProprioDumpSaoNomeadosENaoDesfaz)
{
    QSqlDatabase db = banco.db();
    ExecutaSQL(db, QStringLiteral("INSERT INTO LancamentosParcelas (CodLancamento, NParcela) "
                                  "VALUES (999, 1)"));
    ExecutaSQL(db, QStringLiteral("INSERT INTO CLFNFItens (CdDoc, CdProduto) VALUES (7, 'P')"));
    Dump();
    ExecutaSQL(db, QStringLiteral("DELETE FROM lancamentos WHERE codigo = 500"));
    const QStringList antes = Fotografia(db);
    QStringList perguntas;
    const auto responde = [&](bool orfaos) {
        return [&, orfaos](const QString& texto) {
            perguntas << texto;
            EXPECT_FALSE(HaTransacaoAberta()) << texto.toStdString();
            return perguntas.size() == 1 || orfaos;
        };
    };
    EXPECT_FALSE(RestauraBackupTexto(db, arquivo, {}, responde(false)).restaurado);
    ASSERT_EQ(perguntas.size(), 2);
    EXPECT_TRUE(perguntas[1].contains(
        QStringLiteral("LancamentosParcelas: 1 parcelas sem o seu lançamento (CodLancamento 999)")))
        << perguntas[1].toStdString();
    EXPECT_TRUE(perguntas[1].contains(
        QStringLiteral("CLFNFItens: 1 itens de nota fiscal sem a sua nota (CdDoc 7)")));
    EXPECT_EQ(Fotografia(db), antes);

    perguntas.clear();
    EXPECT_TRUE(RestauraBackupTexto(db, arquivo, {}, responde(true)).restaurado);
    EXPECT_EQ(ValorSQL(db, QStringLiteral("SELECT COUNT(*) FROM lancamentos")).toInt(), 2);
}

INSTANTIATE_TEST_SUITE_P(Motores, BackupTextoBanco, ::testing::ValuesIn(MotoresDeTeste()),
                         [](const auto& info) { return NomeMotor(info.param).toStdString(); });

} // namespace
