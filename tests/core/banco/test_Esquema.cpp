#include "core/banco/ErroBanco.h"
#include "core/banco/Esquema.h"
#include "core/banco/ExecutaSQL.h"
#include "tests/apoio/BancoTeste.h"

#include <QDate>
#include <QFile>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>

namespace {

class Esquema : public ::testing::TestWithParam<Motor> {
protected:
    void SetUp() override { banco_ = std::make_unique<BancoTeste>(GetParam()); }

    QVariant valor(const QString& sql, const QVariantList& valores = {})
    {
        return ValorSQL(banco_->db(), sql, valores);
    }
    void executa(const QString& sql, const QVariantList& valores = {})
    {
        ExecutaSQL(banco_->db(), sql, valores);
    }
    int conta(const QString& tabela)
    {
        return valor(QStringLiteral("SELECT COUNT(*) FROM ") + tabela).toInt();
    }
    // Entry 77 with its notes (CdDoc 500, 501, ...) and a transport row for each note given
    // (a null one for a row stored before rows named their note).
    void notasEFretes(int notas, const QVariantList& notasDosFretes)
    {
        executa("DELETE FROM LancamentoFrete");
        executa("DELETE FROM CLFNotasFiscais");
        for (int n = 0; n < notas; ++n)
            executa("INSERT INTO CLFNotasFiscais (CdDoc, CodEmpresa, CodNotaSS_LP, NrDoc) "
                    "VALUES (?, 1, 77, ?)",
                    {500 + n, QString::number(n + 1)});
        for (const QVariant& nota : notasDosFretes)
            executa("INSERT INTO LancamentoFrete (CodLancamento, CdDoc, CodEmpresa, Placa) "
                    "VALUES (77, ?, ?, 'ABC1234')",
                    {nota, nota.isNull() ? QVariant(QMetaType::fromType<int>()) : QVariant(1)});
    }
    // The migration run again: the text of the error that stopped it, empty when it ran.
    QString reaplica(int versao)
    {
        executa("DELETE FROM versoesesquema WHERE versao = ?", {versao});
        try {
            AtualizaEsquema(banco_->db());
            return {};
        } catch (const ErroBanco& e) {
            EXPECT_EQ(
                valor("SELECT COUNT(*) FROM versoesesquema WHERE versao = ?", {versao}).toInt(), 0);
            return e.descricao();
        }
    }

    // The login names' and histories' keys as they were before their key columns: unique
    // indexes on UPPER (for the login names, when indiceDosOperadores; else a plain one).
    void comoAntesDasChaves(bool indiceDosOperadores)
    {
        for (const char* sql :
             {"DROP INDEX operadores_chave_identificacao",
              "DROP INDEX historico_chave_identificacao", "DROP INDEX historico_chave_descricao",
              "ALTER TABLE operadores DROP COLUMN chave_identificacao",
              "ALTER TABLE historico DROP COLUMN chave_identificacao",
              "ALTER TABLE historico DROP COLUMN chave_descricao",
              "CREATE UNIQUE INDEX historico_identificacao ON historico (UPPER(identificacao))",
              "CREATE UNIQUE INDEX historico_descricao ON historico (UPPER(descricao))"})
            executa(QString::fromUtf8(sql));
        executa(indiceDosOperadores ? "CREATE UNIQUE INDEX operadores_identificacao ON operadores "
                                      "(UPPER(identificacao))"
                                    : "CREATE INDEX operadores_identificacao ON operadores "
                                      "(identificacao)");
    }

    std::unique_ptr<BancoTeste> banco_;
};

TEST_P(Esquema, MunicipiosTrazemCodigoIbgeENomeOficial)
{
    struct Caso {
        const char* ibge;
        const char* cidade;
        const char* uf;
    };
    for (const Caso& c :
         {Caso{"3550308", "São Paulo", "SP"}, Caso{"1100015", "Alta Floresta D'Oeste", "RO"},
          Caso{"5101837", "Boa Esperança do Norte", "MT"}}) {
        SCOPED_TRACE(c.ibge);
        QSqlQuery q = ExecutaSQL(banco_->db(),
                                 "SELECT i.cidade, i.uf, m.cidade, m.estado FROM municipiosibge i "
                                 "JOIN municipios m ON m.codigo = i.codigo WHERE i.codibge = ?",
                                 {QString::fromLatin1(c.ibge)});
        ASSERT_TRUE(q.next());
        EXPECT_EQ(q.value(0).toString(), QString::fromUtf8(c.cidade));
        EXPECT_EQ(q.value(1).toString(), QLatin1String(c.uf));
        EXPECT_EQ(q.value(2).toString(), QString::fromUtf8(c.cidade));
        EXPECT_EQ(q.value(3).toString(), QLatin1String(c.uf));
    }
}

// Lists of names sort by the Portuguese collation on both engines: an accented letter sorts with
// its letter, not after "Z".
TEST_P(Esquema, NomesEmOrdemPortuguesa)
{
    QSqlQuery q = ExecutaSQL(banco_->db(),
                             "SELECT cidade FROM municipios WHERE estado = 'SP' ORDER BY cidade "
                             "COLLATE portugues");
    QStringList cidades;
    while (q.next())
        cidades << q.value(0).toString();
    ASSERT_GT(cidades.size(), 600);
    const auto antes = [&](const char* a, const char* b) {
        const qsizetype i = cidades.indexOf(QString::fromUtf8(a));
        const qsizetype j = cidades.indexOf(QString::fromUtf8(b));
        EXPECT_TRUE(i >= 0 && j >= 0 && i < j) << a << " / " << b;
    };
    antes("Águas de Lindóia", "Americana");
    antes("Águas de Lindóia", "Zacarias");
    antes("São Paulo", "Suzanápolis");
    antes("Sales", "São Paulo");
}

TEST_P(Esquema, CnaeEmOrdemDeArvore)
{
    EXPECT_EQ(valor("SELECT denominacao FROM cnae WHERE subclasse = ?", {"6201-5/01"}).toString(),
              "Desenvolvimento de programas de computador sob encomenda");
    // The pickers hang a subclass under the last class read before it (by secao, codigo).
    EXPECT_EQ(valor("SELECT classe FROM cnae WHERE secao = 'J' AND classe IS NOT NULL AND codigo < "
                    "(SELECT codigo FROM cnae WHERE subclasse = '6201-5/01') "
                    "ORDER BY codigo DESC LIMIT 1")
                  .toString(),
              "62.01-5");
    EXPECT_TRUE(valor("SELECT divisao FROM cnae WHERE subclasse = '6201-5/01'").isNull());
}

TEST_P(Esquema, CfopPorCodigoNumericoOuTexto)
{
    EXPECT_EQ(valor("SELECT descricao FROM cfop WHERE codigo = 5102").toString(),
              "Venda de mercadoria adquirida ou recebida de terceiros");
    EXPECT_EQ(valor("SELECT descricao FROM cfop WHERE codigo = ?", {"5102"}).toString(),
              "Venda de mercadoria adquirida ou recebida de terceiros");
    EXPECT_EQ(valor("SELECT NUso FROM cfop WHERE codigo = 5102").toInt(), 0);
    // Levels: a comment on groups and codes, none on subgroups; the row 0 stands for no CFOP.
    EXPECT_FALSE(valor("SELECT comentario FROM cfop WHERE codigo = 5000").isNull());
    EXPECT_TRUE(valor("SELECT comentario FROM cfop WHERE codigo = 5100").isNull());
    EXPECT_FALSE(valor("SELECT comentario FROM cfop WHERE codigo = 5102").isNull());
    EXPECT_EQ(valor("SELECT COUNT(*) FROM cfop WHERE codigo = ?", {"0000"}).toInt(), 1);
}

TEST_P(Esquema, ListasCodificadasEFaixasDePorte)
{
    struct Caso {
        const char* dominio;
        const char* codigo;
        const char* descricao;
    };
    for (const Caso& c :
         {Caso{"UF", "SC", "Santa Catarina"}, Caso{"DOCFISCAL", "55", "Nota Fiscal Eletrônica"},
          Caso{"TIPOITEM", "00", "Mercadoria para Revenda"},
          Caso{"CST_IPI", "50", "Saída tributada"},
          Caso{"TRIBUTOS", "ISSQN", "Imposto sobre Serviços de Qualquer Natureza"}}) {
        SCOPED_TRACE(c.codigo);
        EXPECT_EQ(valor("SELECT DsEscolha FROM CGeDominio WHERE CdDominio = ? AND CdEscolha = ?",
                        {QString::fromLatin1(c.dominio), QString::fromLatin1(c.codigo)})
                      .toString(),
                  QString::fromUtf8(c.descricao));
    }
    EXPECT_TRUE(valor("SELECT DsEscolha FROM CGeDominio WHERE CdDominio = 'CST' AND "
                      "CdEscolha = '020'")
                    .toString()
                    .endsWith(QStringLiteral("Com redução de base de cálculo")));
    EXPECT_EQ(valor("SELECT COUNT(*) FROM CGeDominio WHERE CdDominio = 'UF'").toInt(), 27);

    EXPECT_EQ(valor("SELECT descricao FROM cnj WHERE codigo = '206-2'").toString(),
              "Sociedade Empresária Limitada");
    EXPECT_EQ(valor("SELECT codigo FROM cnj WHERE secao = '2' ORDER BY codigo LIMIT 1").toString(),
              "2");
    EXPECT_EQ(valor("SELECT tipo FROM logradouros WHERE sigla = 'R'").toString(), "Rua");

    QSqlQuery q = ExecutaSQL(
        banco_->db(), "SELECT limite_me, limite_epp FROM faturamento2006 WHERE atividade=12");
    ASSERT_TRUE(q.next());
    EXPECT_DOUBLE_EQ(q.value(0).toDouble(), 240000.0);
    EXPECT_DOUBLE_EQ(q.value(1).toDouble(), 2400000.0);
}

TEST_P(Esquema, EmpresaModeloEAdministrador)
{
    QSqlQuery e = ExecutaSQL(banco_->db(),
                             "SELECT nome_empresa, tipoatividade, SS, LP, Orlumo, Vurozididavad "
                             "FROM empresas WHERE codigo_empresa = 30");
    ASSERT_TRUE(e.next());
    EXPECT_EQ(e.value(0).toString(), "EMPRESA MODELO LTDA");
    EXPECT_EQ(e.value(1).toString(), "CO");
    EXPECT_TRUE(e.value(2).toBool());
    EXPECT_TRUE(e.value(3).toBool());
    EXPECT_FALSE(e.value(4).toBool());
    EXPECT_FALSE(e.value(5).toBool());

    QSqlQuery o = ExecutaSQL(banco_->db(), "SELECT identificacao, nome, senha, bloqueado "
                                           "FROM operadores WHERE codigo = 1");
    ASSERT_TRUE(o.next());
    EXPECT_EQ(o.value(0).toString(), "admin");
    EXPECT_EQ(o.value(1).toString(), "ADMIN");
    EXPECT_TRUE(o.value(2).isNull());
    EXPECT_FALSE(o.value(3).toBool());
}

TEST_P(Esquema, NovaEmpresaRecebeFlagsFalsos)
{
    executa("INSERT INTO empresas (nome_empresa, SS) VALUES ('NOVA', TRUE)");
    EXPECT_FALSE(valor("SELECT LP FROM empresas WHERE nome_empresa = 'NOVA'").isNull());
    EXPECT_FALSE(valor("SELECT LP FROM empresas WHERE nome_empresa = 'NOVA'").toBool());
    EXPECT_FALSE(valor("SELECT Orlumo FROM empresas WHERE nome_empresa = 'NOVA'").toBool());
}

TEST_P(Esquema, IdentidadesFicamAFrenteDosCodigosExplicitos)
{
    executa("INSERT INTO empresas (nome_empresa) VALUES ('NOVA')");
    EXPECT_EQ(valor("SELECT codigo_empresa FROM empresas WHERE nome_empresa = 'NOVA'").toInt(), 31);

    executa("INSERT INTO operadores (identificacao, nome) VALUES ('JOAO', 'JOAO')");
    EXPECT_EQ(valor("SELECT codigo FROM operadores WHERE identificacao = 'JOAO'").toInt(), 2);

    // A batch import writes its own codes; the next entry numbered by the database follows them.
    executa(
        "INSERT INTO lancamentos (codigo, codempresa, historico) VALUES (500, 30, 'IMPORTADO')");
    executa("INSERT INTO lancamentos (codempresa, historico) VALUES (30, 'DIGITADO')");
    EXPECT_EQ(valor("SELECT codigo FROM lancamentos WHERE historico = 'DIGITADO'").toInt(), 501);
    // Codes given out of order in one statement: the next one follows the largest.
    executa("INSERT INTO lancamentos (codigo, codempresa, historico) VALUES (700, 30, 'A'), "
            "(600, 30, 'B')");
    executa("INSERT INTO lancamentos (codempresa, historico) VALUES (30, 'DEPOIS')");
    EXPECT_EQ(valor("SELECT codigo FROM lancamentos WHERE historico = 'DEPOIS'").toInt(), 701);

    const int maiorCnae = valor("SELECT MAX(codigo) FROM cnae").toInt();
    executa("INSERT INTO cnae (secao, subclasse, denominacao) VALUES ('MOD', '9999-9/99', 'X')");
    EXPECT_EQ(valor("SELECT codigo FROM cnae WHERE secao = 'MOD'").toInt(), maiorCnae + 1);
}

// On PostgreSQL the rows the sequence numbers (every typed or saved entry) do not run the
// identity's trigger; a row with a code of its own past the sequence does.
TEST_P(Esquema, SoCodigosAlemDaSequenciaChamamOGatilhoDaIdentidade)
{
    if (GetParam() != Motor::PostgreSQL)
        GTEST_SKIP() << "SQLite numbers its identities by itself";
    QSqlDatabase db = banco_->db();
    ASSERT_TRUE(db.transaction());
    executa("SET LOCAL track_functions = 'pl'");
    executa("INSERT INTO lancamentos (codempresa, historico) VALUES (30, 'A'), (30, 'B')");
    executa("INSERT INTO empresas (nome_empresa) VALUES ('NOVA')");
    const QString chamadas =
        QStringLiteral("SELECT COALESCE(SUM(calls), 0) FROM pg_stat_xact_user_functions WHERE "
                       "funcname LIKE 'avanca_identidade%'");
    EXPECT_EQ(valor(chamadas).toInt(), 0);
    executa("INSERT INTO lancamentos (codigo, codempresa, historico) VALUES (900, 30, 'C')");
    EXPECT_EQ(valor(chamadas).toInt(), 2); // the trigger's function and the one it calls
    db.rollback();
}

TEST_P(Esquema, ChavesUnicasRecusamRepeticao)
{
    struct Caso {
        const char* primeiro;
        const char* repetido;
    };
    for (const Caso& c :
         {Caso{nullptr, "INSERT INTO operadores (identificacao, chave_identificacao, nome) VALUES "
                        "('Admin', 'ADMIN', 'OUTRO')"},
          Caso{"INSERT INTO ControleEmpresaRede (CodEmpresa, NomePC, Programa, Sistema) VALUES "
               "(12, 'PC1', 'Tervano', 'SS')",
               "INSERT INTO ControleEmpresaRede (CodEmpresa, NomePC, Programa, Sistema) VALUES "
               "(12, 'PC1', 'Tervano', 'LP')"},
          Caso{"INSERT INTO CInProduto (CdProduto, DsProduto) VALUES ('7', 'A')",
               "INSERT INTO CInProduto (CdProduto, DsProduto) VALUES ('7', 'B')"}}) {
        SCOPED_TRACE(c.repetido);
        if (c.primeiro)
            executa(QString::fromUtf8(c.primeiro));
        EXPECT_THROW(executa(QString::fromUtf8(c.repetido)), ErroBanco);
    }
}

// The transport rows stored before they named their note: a row whose entry has one note is given
// it; a row whose entry has two stops the migration, named, and nothing changes.
TEST_P(Esquema, TransporteGanhaANotaDoLancamentoOuParaAMigracao)
{
    struct Caso {
        int notasDoLancamento;
        bool para;
    };
    for (const Caso& c : {Caso{1, false}, Caso{2, true}}) {
        SCOPED_TRACE(c.notasDoLancamento);
        notasEFretes(c.notasDoLancamento, {QVariant(QMetaType::fromType<int>())});
        const QString erro = reaplica(950);
        if (c.para) {
            EXPECT_TRUE(erro.contains("lançamento 77 pertence a 2 notas fiscais (CdDoc 500 a 501)"))
                << erro.toStdString();
            EXPECT_TRUE(valor("SELECT CdDoc FROM LancamentoFrete").isNull());
        } else {
            EXPECT_EQ(erro, QString());
            EXPECT_EQ(valor("SELECT CdDoc FROM LancamentoFrete").toInt(), 500);
            EXPECT_EQ(valor("SELECT CodEmpresa FROM LancamentoFrete").toInt(), 1);
        }
    }
}

// The closed-year register rebuilt again keeps the codes its closing entries point to and numbers
// the next closing after them; the inventory's product column, already there, is left as it is.
TEST_P(Esquema, RegistroDeEncerramentosRefeitoGuardaOsCodigos)
{
    executa("INSERT INTO encerramentos (codigo, codempresa, periodo) VALUES (7, 30, '2023-12-31')");
    executa("INSERT INTO encerramentos (codigo, codempresa, periodo) VALUES (4, 30, '2022-12-31')");
    executa("INSERT INTO inventario (codempresa, ano, CodProduto) VALUES (30, 2023, 'P1')");
    executa("DELETE FROM versoesesquema WHERE versao IN (1100, 1101, 1102)");
    AtualizaEsquema(banco_->db());
    EXPECT_EQ(valor("SELECT periodo FROM encerramentos WHERE codigo = 7").toDate(),
              QDate(2023, 12, 31));
    EXPECT_EQ(valor("SELECT COUNT(*) FROM encerramentos").toInt(), 2);
    EXPECT_EQ(valor("INSERT INTO encerramentos (codempresa, periodo) VALUES (30, '2024-12-31') "
                    "RETURNING codigo")
                  .toInt(),
              8);
    EXPECT_EQ(valor("SELECT CodProduto FROM inventario").toString(), "P1");
    if (GetParam() == Motor::PostgreSQL) {
        EXPECT_EQ(valor("SELECT pg_get_serial_sequence('encerramentos', 'codigo')").toString(),
                  "public.encerramentos_codigo_seq");
    }
}

// The tax rows an import stored with the file's reduced base get the full base and lose the
// reduction in their IPI row; rows typed in the form, or corrected by hand, keep theirs. Each
// changed row is listed with its values before and after.
TEST_P(Esquema, LinhasImportadasGanhamABaseCheiaEListamOQueMudou)
{
    executa("INSERT INTO CLFNotasFiscais (CdDoc, CodEmpresa, NrDoc, DtEmissao, NrXML) VALUES "
            "(1, 1, '47678', '2018-08-06', '42180811222333000181550010000476781000476780'), "
            "(2, 1, '12', '2018-08-07', ''), (3, 1, '13', '2018-08-08', '4218081122')");
    struct Linha {
        int cdDoc;
        const char* produto;
        const char* tributo;
        const char* formaImp; // nullptr: not written
        double base, reducao, aliquota, valor;
        double baseDepois, reducaoDepois;
    };
    const Linha linhas[] = {
        // A batch import: ICMS on vBC 209,29 and its IPI row repeating the reduction.
        {1, "P1", "ICMS", "NFe", 209.29, 104.63, 17, 35.58, 313.92, 104.63},
        {1, "P1", "IPI", "NFe", 313.92, 104.63, 5, 15.70, 313.92, 0},
        // A received note under the credit rules: the IPI row copied the ICMS row's fields.
        {1, "P5", "ICMS", "NFe", 80, 20, 18, 14.40, 100, 20},
        {1, "P5", "IPI", "NFe", 80, 20, 5, 5, 100, 0},
        // The same import corrected by hand: the tax is the rate on the difference already.
        {1, "P2", "ICMS", "NFe", 12.14, 7.42, 17, 0.80, 12.14, 7.42},
        // The one-pass import, without FormaImp, on a note with its key.
        {3, "P3", "ICMS", nullptr, 4.72, 7.42, 17, 0.80, 12.14, 7.42},
        // Typed in the invoice form: the full base and its reduction.
        {2, "P4", "ICMS", nullptr, 313.92, 104.63, 17, 35.58, 313.92, 104.63},
        {2, "P4", "IPI", nullptr, 300, 100, 10, 20, 300, 100},
    };
    for (const Linha& l : linhas)
        executa("INSERT INTO CLFNFItensTrib (CdDoc, CdProduto, CdTributo, FormaImp, "
                "VlBaseCalculo, VlReduce, VlAliquota, ValorTrib) VALUES (?, ?, ?, ?, ?, ?, ?, ?)",
                {l.cdDoc, QString::fromLatin1(l.produto), QString::fromLatin1(l.tributo),
                 l.formaImp ? QVariant(QString::fromLatin1(l.formaImp)) : QVariant(), l.base,
                 l.reducao, l.aliquota, l.valor});
    executa("DROP TABLE BasesReduzidasCorrigidas");
    executa("DELETE FROM versoesesquema WHERE versao IN (971, 1331)");
    AtualizaEsquema(banco_->db());
    for (const Linha& l : linhas) {
        SCOPED_TRACE(std::string(l.produto) + " " + l.tributo);
        const QVariantList chave{l.cdDoc, QString::fromLatin1(l.produto),
                                 QString::fromLatin1(l.tributo)};
        EXPECT_DOUBLE_EQ(valor("SELECT VlBaseCalculo FROM CLFNFItensTrib WHERE CdDoc = ? AND "
                               "CdProduto = ? AND CdTributo = ?",
                               chave)
                             .toDouble(),
                         l.baseDepois);
        EXPECT_DOUBLE_EQ(valor("SELECT VlReduce FROM CLFNFItensTrib WHERE CdDoc = ? AND "
                               "CdProduto = ? AND CdTributo = ?",
                               chave)
                             .toDouble(),
                         l.reducaoDepois);
    }
    QSqlQuery q =
        ExecutaSQL(banco_->db(), "SELECT NrDoc, CdProduto, CdTributo, VlBaseCalculoAnterior, "
                                 "VlReduceAnterior, VlBaseCalculo, VlReduce FROM "
                                 "BasesReduzidasCorrigidas ORDER BY CdDoc, CdProduto, CdTributo");
    QStringList lista;
    while (q.next()) {
        QStringList campos;
        for (int i = 0; i < 7; ++i)
            campos << (i < 3 ? q.value(i).toString() : QString::number(q.value(i).toDouble()));
        lista << campos.join(u' ');
    }
    EXPECT_EQ(lista, (QStringList{QStringLiteral("47678 P1 ICMS 209.29 104.63 313.92 104.63"),
                                  QStringLiteral("47678 P1 IPI 313.92 104.63 313.92 0"),
                                  QStringLiteral("47678 P5 ICMS 80 20 100 20"),
                                  QStringLiteral("47678 P5 IPI 80 20 100 0"),
                                  QStringLiteral("13 P3 ICMS 4.72 7.42 12.14 7.42")}));
}

// What the first correction left: rows without a product code, listed but not changed, and an
// imported note whose tax the invoice form recomputed on the base less the reduction (its base
// plus its reduction is the item's value). They get the full base and the tax on the file's
// reduced base; the note's accounting value is summed again from its rows; a row typed in the
// form, or corrected by hand, stays. Every change is listed once, to be shown.
TEST_P(Esquema, LinhasQueAPrimeiraCorrecaoDeixouGanhamABaseCheia)
{
    executa(
        "INSERT INTO CLFNotasFiscais (CdDoc, CodEmpresa, NrDoc, DtEmissao, NrXML, VlContabil) "
        "VALUES (1, 1, '47678', '2018-08-06', '42180811222333000181550010000476781000476780', "
        "244.87), (2, 1, '47679', '2018-08-07', '42180811222333000181550010000476791000476790', "
        "352.67), (3, 1, '12', '2018-08-08', '', 400)");
    struct Linha {
        int cdDoc;
        const char* produto; // nullptr: no product code
        const char* tributo;
        double base, reducao, aliquota, valor, valorItem;
        double baseDepois, reducaoDepois, valorDepois;
    };
    const Linha linhas[] = {
        // A batch import without product codes; its IPI row copied the ICMS row (credit rules).
        {1, nullptr, "ICMS", 209.29, 104.63, 17, 35.58, 313.92, 313.92, 104.63, 35.58},
        {1, nullptr, "IPI", 209.29, 104.63, 5, 10.46, 313.92, 313.92, 0, 10.46},
        // Recomputed through the form before the first correction: 104,66 × 17 % and
        // 209,29 × 10 %.
        {2, "P7", "ICMS", 209.29, 104.63, 17, 17.79, 313.92, 313.92, 104.63, 35.58},
        {2, "P7", "IPI", 313.92, 104.63, 10, 20.93, 313.92, 313.92, 0, 31.39},
        // Typed in the form: the full base, the reduction and the tax on their difference.
        {3, "P8", "ICMS", 400, 160, 18, 43.20, 400, 400, 160, 43.20},
    };
    for (const Linha& l : linhas)
        executa("INSERT INTO CLFNFItensTrib (CdDoc, CdProduto, CdTributo, FormaImp, "
                "VlBaseCalculo, VlReduce, VlAliquota, ValorTrib, VlFinalItem) VALUES "
                "(?, ?, ?, ?, ?, ?, ?, ?, ?)",
                {l.cdDoc, l.produto ? QVariant(QString::fromLatin1(l.produto)) : QVariant(),
                 QString::fromLatin1(l.tributo),
                 l.cdDoc == 3 ? QVariant() : QVariant(QStringLiteral("NFe")), l.base, l.reducao,
                 l.aliquota, l.valor, l.valorItem});
    executa("DROP TABLE BasesReduzidasCorrigidas");
    executa("DELETE FROM versoesesquema WHERE versao IN (971, 1331)");
    AtualizaEsquema(banco_->db());
    for (const Linha& l : linhas) {
        SCOPED_TRACE(std::to_string(l.cdDoc) + " " + l.tributo);
        QSqlQuery q = ExecutaSQL(banco_->db(),
                                 "SELECT VlBaseCalculo, VlReduce, ValorTrib FROM CLFNFItensTrib "
                                 "WHERE CdDoc = ? AND CdTributo = ?",
                                 {l.cdDoc, QString::fromLatin1(l.tributo)});
        ASSERT_TRUE(q.next());
        EXPECT_DOUBLE_EQ(q.value(0).toDouble(), l.baseDepois);
        EXPECT_DOUBLE_EQ(q.value(1).toDouble(), l.reducaoDepois);
        EXPECT_DOUBLE_EQ(q.value(2).toDouble(), l.valorDepois);
    }
    // Note 47679 as the form sums it now: 209,29 + 35,58 + 313,92 + 31,39.
    EXPECT_DOUBLE_EQ(valor("SELECT VlContabil FROM CLFNotasFiscais WHERE CdDoc = 2").toDouble(),
                     590.18);
    EXPECT_DOUBLE_EQ(valor("SELECT VlContabil FROM CLFNotasFiscais WHERE CdDoc = 1").toDouble(),
                     244.87);
    EXPECT_DOUBLE_EQ(valor("SELECT VlContabil FROM CLFNotasFiscais WHERE CdDoc = 3").toDouble(),
                     400);
    QSqlQuery q =
        ExecutaSQL(banco_->db(), "SELECT NrDoc, CdTributo, Migracao, VlBaseCalculoAnterior, "
                                 "VlBaseCalculo, ValorTribAnterior, ValorTrib FROM "
                                 "BasesReduzidasCorrigidas WHERE Avisada = FALSE ORDER BY CdDoc, "
                                 "Migracao, CdTributo");
    QStringList lista;
    while (q.next()) {
        QStringList campos;
        for (int i = 0; i < 7; ++i)
            campos << (i < 3 ? q.value(i).toString() : QString::number(q.value(i).toDouble()));
        lista << campos.join(u' ');
    }
    EXPECT_EQ(lista, (QStringList{QStringLiteral("47678 ICMS 971 209.29 313.92 35.58 35.58"),
                                  QStringLiteral("47678 IPI 971 209.29 313.92 10.46 10.46"),
                                  QStringLiteral("47679 IPI 971 313.92 313.92 20.93 20.93"),
                                  QStringLiteral("47679 ICMS 1331 209.29 313.92 17.79 35.58"),
                                  QStringLiteral("47679 IPI 1331 313.92 313.92 20.93 31.39")}));
}

// A stored 0 beside a base and a rate: an imported row's is the tax its file stated (a deferred
// item), any other row's states no tax (NULL), as the books have read it; a stated tax and a row
// without a base or a rate stay.
TEST_P(Esquema, ZeroDeclaradoFicaNasImportadasENasOutrasENenhumImposto)
{
    executa("INSERT INTO CLFNotasFiscais (CdDoc, CodEmpresa, NrDoc, DtEmissao, NrXML) VALUES "
            "(1, 1, '501', '2024-03-05', '42240311222333000181550010000005011000005010'), "
            "(2, 1, '12', '2024-03-06', ''), (3, 1, '13', '2024-03-07', NULL)");
    struct Linha {
        int cdDoc;
        const char* produto;
        const char* formaImp; // nullptr: not written
        double base, aliquota, valor;
        bool nuloDepois;
    };
    const Linha linhas[] = {
        {1, "P1", "NFe", 1000, 18, 0, false},     // CST 51 fully deferred, batch import
        {1, "P2", nullptr, 1000, 18, 0, false},   // one-pass import: the note's key
        {2, "P3", "NFeSe", 500, 2, 0, false},     // a service note's import
        {2, "P4", nullptr, 1000, 18, 0, true},    // typed: no tax stated
        {3, "P5", nullptr, 1000, 18, 0, true},    // typed, a note without a key column value
        {2, "P6", nullptr, 1000, 18, 180, false}, // a stated tax
        {2, "P7", nullptr, 0, 18, 0, false},      // no base
        {2, "P8", nullptr, 1000, 0, 0, false},    // no rate
    };
    for (const Linha& l : linhas)
        executa("INSERT INTO CLFNFItensTrib (CdDoc, CdProduto, CdTributo, FormaImp, "
                "VlBaseCalculo, VlReduce, VlAliquota, ValorTrib) VALUES (?, ?, 'ICMS', ?, ?, 0, "
                "?, ?)",
                {l.cdDoc, QString::fromLatin1(l.produto),
                 l.formaImp ? QVariant(QString::fromLatin1(l.formaImp)) : QVariant(), l.base,
                 l.aliquota, l.valor});
    executa("DELETE FROM versoesesquema WHERE versao = 1410");
    AtualizaEsquema(banco_->db());
    for (const Linha& l : linhas) {
        SCOPED_TRACE(l.produto);
        const QVariant v = valor("SELECT ValorTrib FROM CLFNFItensTrib WHERE CdProduto = ?",
                                 {QString::fromLatin1(l.produto)});
        EXPECT_EQ(v.isNull(), l.nuloDepois);
        if (!l.nuloDepois) {
            EXPECT_DOUBLE_EQ(v.toDouble(), l.valor);
        }
    }
}

// A database past 1331 and 1380 that lacks the index 1331 reads takes it afterwards, its rows
// and its other migrations as they were.
TEST_P(Esquema, IndiceAnteriorChegaDepoisSemRefazerAMigracao)
{
    executa("DROP INDEX basesreduzidascorrigidas_doc");
    executa("INSERT INTO BasesReduzidasCorrigidas (CdDoc, CdTributo, VlBaseCalculo, Migracao) "
            "VALUES (5, 'ICMS', 10, 1331)");
    EXPECT_EQ(reaplica(1330), QString());
    const QString indice = GetParam() == Motor::SQLite
                               ? "SELECT COUNT(*) FROM sqlite_master WHERE name = ?"
                               : "SELECT COUNT(*) FROM pg_indexes WHERE indexname = ?";
    EXPECT_EQ(valor(indice, {"basesreduzidascorrigidas_doc"}).toInt(), 1);
    EXPECT_EQ(valor("SELECT COUNT(*) FROM versoesesquema WHERE versao IN (1330, 1331)").toInt(), 2);
    EXPECT_DOUBLE_EQ(valor("SELECT VlBaseCalculo FROM BasesReduzidasCorrigidas").toDouble(), 10);
}

// The pending migrations tell how far they are, step by step up to the last; on PostgreSQL
// the server watches meanwhile whether the program is still there.
TEST_P(Esquema, AvisaOAndamentoDasMigracoesPendentes)
{
    executa("DELETE FROM versoesesquema WHERE versao IN (1330, 1400)");
    comoAntesDasChaves(true);
    QList<ProgressoEsquema> avisos;
    QString vigia;
    AtualizaEsquema(banco_->db(), [&](const ProgressoEsquema& p) {
        avisos << p;
        if (GetParam() == Motor::PostgreSQL && vigia.isEmpty())
            vigia = valor("SELECT current_setting('client_connection_check_interval')").toString();
    });
    ASSERT_FALSE(avisos.isEmpty());
    QList<int> versoes;
    for (qsizetype i = 0; i < avisos.size(); ++i) {
        EXPECT_FALSE(avisos[i].novo);
        EXPECT_FALSE(avisos[i].aguardando);
        if (i > 0) {
            EXPECT_GE(avisos[i].feitos, avisos[i - 1].feitos);
        }
        if (!versoes.contains(avisos[i].versao))
            versoes << avisos[i].versao;
    }
    EXPECT_EQ(versoes, (QList<int>{0, 1330, 1400}));
    EXPECT_EQ(avisos.last().feitos, avisos.last().total);
    EXPECT_EQ(avisos.last().total, 12);
    if (GetParam() == Motor::PostgreSQL) {
        EXPECT_EQ(vigia, "2s");
    }
}

// The login names and histories the former unique indexes on UPPER kept get their keys in
// capitals, accented letters included; names that those indexes let repeat stop the migration,
// named, with nothing changed.
TEST_P(Esquema, ChavesEmMaiusculasDasLinhasGuardadas)
{
    comoAntesDasChaves(true);
    executa("INSERT INTO operadores (identificacao, nome) VALUES ('érico', 'Érico')");
    executa("INSERT INTO historico (identificacao, descricao) VALUES ('água', 'água mineral')");
    EXPECT_EQ(reaplica(1400), QString());
    EXPECT_EQ(valor("SELECT chave_identificacao FROM operadores WHERE nome = 'Érico'"), "ÉRICO");
    EXPECT_EQ(valor("SELECT chave_identificacao FROM operadores WHERE codigo = 1"), "ADMIN");
    EXPECT_EQ(valor("SELECT chave_identificacao || ' ' || chave_descricao FROM historico"),
              "ÁGUA ÁGUA MINERAL");

    executa("DELETE FROM operadores WHERE codigo <> 1");
    executa("DELETE FROM historico");
    comoAntesDasChaves(false);
    executa("INSERT INTO operadores (identificacao, nome) VALUES ('érico', 'A'), ('ÉRICO', 'B')");
    const QString erro = reaplica(1400);
    EXPECT_TRUE(erro.contains("a tabela operadores tem 2 linhas com os mesmos valores (ÉRICO)"))
        << erro.toStdString();
    EXPECT_EQ(conta("operadores"), 3);
}

// A form of address stored with the trailing blank the representative's list once had loses it;
// one typed without it, or with a blank inside, stays as it was.
TEST_P(Esquema, TratamentoGuardadoPerdeOEspacoFinal)
{
    const std::pair<const char*, const char*> casos[] = {
        {"Administrador ", "Administrador"},    {"Sócio-Administrador ", "Sócio-Administrador"},
        {"Produtor Rural  ", "Produtor Rural"}, {"Diretor", "Diretor"},
        {"Sócio Ostensivo", "Sócio Ostensivo"},
    };
    int empresa = 100;
    for (const auto& [guardado, depois] : casos)
        executa("INSERT INTO representante (codigo_empresa, Tratamento) VALUES (?, ?)",
                {empresa++, QString::fromUtf8(guardado)});
    EXPECT_EQ(reaplica(1480), QString());
    empresa = 100;
    for (const auto& [guardado, depois] : casos)
        EXPECT_EQ(
            valor("SELECT Tratamento FROM representante WHERE codigo_empresa = ?", {empresa++})
                .toString(),
            QString::fromUtf8(depois))
            << guardado;
}

TEST_P(Esquema, ReaberturaNaoReaplicaEGuardaLinhasDoUsuario)
{
    const int versoes = conta("versoesesquema");
    const int municipios = conta("municipios");
    const int cfop = conta("cfop");
    const int dominios = conta("CGeDominio");
    executa("INSERT INTO empresas (nome_empresa) VALUES ('CLIENTE')");
    executa("INSERT INTO cnj (secao, codigo, descricao) VALUES ('2', '299-9', 'DIGITADA')");

    QSqlDatabase outra = banco_->outraConexao(QStringLiteral("reaberta"));
    auto contaEm = [&](const char* tabela) {
        return ValorSQL(outra, QStringLiteral("SELECT COUNT(*) FROM ") + QLatin1String(tabela))
            .toInt();
    };
    EXPECT_EQ(contaEm("versoesesquema"), versoes);
    EXPECT_EQ(ValorSQL(outra, "SELECT COUNT(DISTINCT versao) FROM versoesesquema").toInt(),
              versoes);
    EXPECT_EQ(contaEm("municipios"), municipios);
    EXPECT_EQ(contaEm("cfop"), cfop);
    EXPECT_EQ(contaEm("CGeDominio"), dominios);
    EXPECT_EQ(contaEm("empresas"), 2);
    EXPECT_EQ(contaEm("operadores"), 1);
    EXPECT_EQ(ValorSQL(outra, "SELECT descricao FROM cnj WHERE codigo = '299-9'").toString(),
              "DIGITADA");
}

// 700 rows of 3 columns (one COPY on the server): every row arrives, empty fields as NULL, quoted
// texts whole. A row with the wrong number of fields is named and nothing is written.
TEST_P(Esquema, CargaCSVGravaTodasAsLinhasOuNenhuma)
{
    executa("CREATE TABLE carga_teste (codigo INTEGER PRIMARY KEY, nome VARCHAR(40), uf CHAR(2))");
    QTemporaryDir pasta;
    const QString arquivo = pasta.filePath("carga.csv");
    QByteArray csv = "codigo,nome,uf\n";
    for (int i = 1; i <= 700; ++i)
        csv += QByteArray::number(i) + (i == 350 ? ",\"D'ÁVILA, \"\"A\"\"\",\n" : ",NOME,SP\n");
    QFile f(arquivo);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(csv);
    f.close();
    CarregaCSV(banco_->db(), "carga_teste", arquivo);
    EXPECT_EQ(conta("carga_teste"), 700);
    EXPECT_EQ(valor("SELECT nome FROM carga_teste WHERE codigo = 350").toString(),
              QString::fromUtf8("D'ÁVILA, \"A\""));
    EXPECT_TRUE(valor("SELECT uf FROM carga_teste WHERE codigo = 350").isNull());
    EXPECT_EQ(valor("SELECT COUNT(*) FROM carga_teste WHERE uf = 'SP'").toInt(), 699);

    executa("DELETE FROM carga_teste");
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("codigo,nome,uf\n1,A,SP\n2,B\n");
    f.close();
    try {
        CarregaCSV(banco_->db(), "carga_teste", arquivo);
        FAIL() << "a short row should be refused";
    } catch (const ErroBanco& e) {
        EXPECT_TRUE(e.descricao().contains("linha 3")) << e.descricao().toStdString();
    }
    EXPECT_EQ(conta("carga_teste"), 0);
}

INSTANTIATE_TEST_SUITE_P(Motores, Esquema, ::testing::ValuesIn(MotoresDeTeste()),
                         [](const auto& info) { return NomeMotor(info.param).toStdString(); });

} // namespace
