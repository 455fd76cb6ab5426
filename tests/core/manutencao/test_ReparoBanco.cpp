#include "core/banco/ErroBanco.h"
#include "core/banco/ExecutaSQL.h"
#include "core/banco/Recordset.h"
#include "core/config/Pastas.h"
#include "core/empresa/ControleEmpresaRede.h"
#include "core/manutencao/CodigoAcessoManutencao.h"
#include "core/manutencao/ReparoBanco.h"
#include "core/manutencao/frmFixTool.h"
#include "core/programa/EstadoPrograma.h"
#include "tests/apoio/BancoTeste.h"
#include "tests/apoio/FormularioTeste.h"
#include "tests/core/TabelasDeOutrasAreas.h"

#include <QDate>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QSqlError>
#include <QSqlQuery>
#include <QTest>
#include <algorithm>

namespace {

const QString EstePC = QStringLiteral("ESTE-PC");
const QString OutroPC = QStringLiteral("PC-OUTRO");

void Executa(QSqlDatabase db, const QString& sql)
{
    QSqlQuery q(db);
    ASSERT_TRUE(q.exec(sql)) << q.lastError().text().toStdString();
}

// Makes every update of the table that meets the condition (on NEW) fail.
void FalhaAoAtualizar(QSqlDatabase db, const QString& tabela, const QString& condicao)
{
    if (MotorDe(db) == Motor::SQLite) {
        Executa(db, QStringLiteral("CREATE TRIGGER falha_teste BEFORE UPDATE ON %1 WHEN %2 "
                                   "BEGIN SELECT RAISE(ABORT, 'falha de teste'); END")
                        .arg(tabela, condicao));
        return;
    }
    Executa(db, QStringLiteral("CREATE FUNCTION falha_teste() RETURNS trigger LANGUAGE plpgsql "
                               "AS $$ BEGIN IF %1 THEN RAISE EXCEPTION 'falha de teste'; END IF; "
                               "RETURN NEW; END $$")
                    .arg(condicao));
    Executa(db, QStringLiteral("CREATE TRIGGER falha_teste BEFORE UPDATE ON %1 FOR EACH ROW "
                               "EXECUTE FUNCTION falha_teste()")
                    .arg(tabela));
}

void Trava(QSqlDatabase db, int empresa, const QString& pc)
{
    OcupaEmpresaRede(db, empresa, pc, QStringLiteral("SS"));
}

// The invoices of the re-dating: company 901, establishment 40, a range of February and March.
class Redatacao : public ::testing::TestWithParam<Motor> {
protected:
    Redatacao()
    {
        CriaTabelasNotas(db());
        nota(1, 901, "40", "01", QDate(2024, 2, 10));
        nota(2, 901, "40", "55", QDate(2024, 2, 11));
        nota(3, 901, "40", "06", QDate(2024, 3, 31));
        nota(4, 901, "41", "01", QDate(2024, 2, 12));
        nota(5, 902, "40", "01", QDate(2024, 2, 13));
        nota(6, 901, "40", "22", QDate(2024, 4, 1));
        nota(7, 901, "40", "21", QDate(2024, 2, 1));
    }

    QSqlDatabase db() const { return banco.db(); }

    void nota(int doc, int empresa, const char* estab, const char* modelo, const QDate& entrada)
    {
        ExecutaSQL(
            db(),
            QStringLiteral("INSERT INTO CLFNotasFiscais (CdDoc, CodEmpresa, CdPessoa, "
                           "EspecieDoc, DtEntrada) VALUES (?, ?, ?, ?, ?)"),
            {doc, empresa, QString::fromLatin1(estab), QString::fromLatin1(modelo), entrada});
        for (const char* tributo : {"ICMS", "IPI"})
            ExecutaSQL(db(),
                       QStringLiteral("INSERT INTO CLFNFItensTrib (CdDoc, CdTributo, DtLancamento) "
                                      "VALUES (?, ?, ?)"),
                       {doc, QString::fromLatin1(tributo), QDate(2000, 1, 1)});
    }

    // The invoices whose two tax rows carry their entry date.
    QList<int> redatadas()
    {
        Recordset rs;
        rs.open(db(), QStringLiteral("SELECT t.CdDoc FROM CLFNFItensTrib t JOIN CLFNotasFiscais n "
                                     "ON n.CdDoc = t.CdDoc WHERE t.DtLancamento = n.DtEntrada "
                                     "GROUP BY t.CdDoc HAVING COUNT(*) = 2 ORDER BY t.CdDoc"));
        QList<int> docs;
        for (; !rs.eof(); rs.moveNext())
            docs.append(rs.field(0).toInt());
        return docs;
    }
    int intocadas()
    {
        return ValorSQL(db(),
                        QStringLiteral("SELECT COUNT(*) FROM CLFNFItensTrib "
                                       "WHERE DtLancamento = ?"),
                        {QDate(2000, 1, 1)})
            .toInt();
    }

    ResultadoRedatacao redata(const QDate& inicio = QDate(2024, 2, 1),
                              const QDate& fim = QDate(2024, 3, 31))
    {
        return RedataTributosNotas(db(), 901, 40, inicio, fim, EstePC);
    }

    BancoTeste banco{GetParam()};
};

TEST_P(Redatacao, SoNotasDoEstabelecimentoDosModelosNoPeriodo)
{
    Trava(db(), 901, EstePC);
    Trava(db(), 902, OutroPC);
    const ResultadoRedatacao r = redata();
    EXPECT_EQ(r.outroPC, QString());
    EXPECT_EQ(r.notas, 3);
    EXPECT_EQ(redatadas(), (QList<int>{1, 3, 7}));
    EXPECT_EQ(intocadas(), 8);
}

TEST_P(Redatacao, InicioDepoisDoFimNaoMudaNada)
{
    EXPECT_EQ(redata(QDate(2024, 3, 31), QDate(2024, 2, 1)).notas, 0);
    EXPECT_EQ(intocadas(), 14);
}

TEST_P(Redatacao, RecusadaEnquantoOutroPCUsaAEmpresa)
{
    Trava(db(), 901, OutroPC);
    const ResultadoRedatacao r = redata();
    EXPECT_EQ(r.outroPC, OutroPC);
    EXPECT_EQ(r.notas, 0);
    EXPECT_EQ(intocadas(), 14);
}

TEST_P(Redatacao, FalhaNoMeioDesfazTudo)
{
    // Invoices 7 and 1 come before 3 in entry-date order.
    FalhaAoAtualizar(db(), QStringLiteral("CLFNFItensTrib"),
                     QStringLiteral("NEW.DtLancamento = '2024-03-31'"));
    EXPECT_THROW(redata(), ErroBanco);
    EXPECT_EQ(intocadas(), 14);
}

INSTANTIATE_TEST_SUITE_P(Motores, Redatacao, ::testing::ValuesIn(MotoresDeTeste()),
                         [](const auto& info) { return NomeMotor(info.param).toStdString(); });

// Companies 901 (SS, plain chart), 902 (presumed profit, services chart) and 903 (regime not
// set, non-profit chart), with accounts of three sets of levels.
class ReparoContas : public ::testing::TestWithParam<Motor> {
protected:
    ReparoContas()
    {
        CriaTabelaPlano(db());
        empresa(901, true, "CO");
        empresa(902, false, "SE");
        empresa(903, QVariant(), "PF");
        // Levels 1.1.2.1.5 in every company, each under its variant's flag, and the standard
        // account.
        conta(100, 0, {1, 1, 2, 1, 5}, "SS");
        conta(111, 901, {1, 1, 2, 1, 5}, "SS");
        conta(201, 902, {1, 1, 2, 1, 5}, "LPSERV");
        conta(301, 903, {1, 1, 2, 1, 5}, "LPSF");
        // Levels 3.1.1.1.7: company 901 has them only under the presumed-profit flag.
        conta(401, 902, {3, 1, 1, 1, 7}, "LPSERV");
        conta(402, 903, {3, 1, 1, 1, 7}, "LPSF");
        conta(411, 901, {3, 1, 1, 1, 7}, "LP");
        // Levels 4.1.1.1.1 in one other company only.
        conta(501, 902, {4, 1, 1, 1, 1}, "LPSERV");
        conta(511, 901, {4, 1, 1, 1, 1}, "SS");

        lancamento(1, 901, 201, 301);
        lancamento(2, 902, 999, 301);
        lancamento(3, 903, 111, 999);
        lancamento(4, 901, 401, 501);
    }

    QSqlDatabase db() const { return banco.db(); }

    void empresa(int codigo, const QVariant& ss, const char* tipo)
    {
        ExecutaSQL(db(),
                   QStringLiteral("INSERT INTO empresas (codigo_empresa, nome_empresa, SS, "
                                  "tipoatividade) VALUES (?, 'EMPRESA', ?, ?)"),
                   {codigo, ss.isNull() ? QVariant(QMetaType::fromType<bool>()) : ss,
                    QString::fromLatin1(tipo)});
    }
    void conta(int codigo, int empresa, const QList<int>& n, const char* marca)
    {
        ExecutaSQL(db(),
                   QStringLiteral("INSERT INTO planoLPSS (codigo, codEmpresa, Descricao, N1, N2, "
                                  "N3, N4, N5, %1) VALUES (?, ?, 'CONTA', ?, ?, ?, ?, ?, TRUE)")
                       .arg(QString::fromLatin1(marca)),
                   {codigo, empresa, n[0], n[1], n[2], n[3], n[4]});
    }
    void lancamento(int codigo, int empresa, int debito, int credito)
    {
        ExecutaSQL(db(),
                   QStringLiteral("INSERT INTO lancamentos (codigo, codempresa, codcdebito, "
                                  "codccredito, valor) VALUES (?, ?, ?, ?, 10)"),
                   {codigo, empresa, debito, credito});
    }
    // "debit/credit" of each entry in code order.
    QStringList contas()
    {
        Recordset rs;
        rs.open(db(), QStringLiteral("SELECT codcdebito, codccredito FROM lancamentos "
                                     "ORDER BY codigo"));
        QStringList l;
        for (; !rs.eof(); rs.moveNext())
            l << rs.text(QStringLiteral("codcdebito")) + u'/' +
                     rs.text(QStringLiteral("codccredito"));
        return l;
    }

    const QStringList antes{QStringLiteral("201/301"), QStringLiteral("999/301"),
                            QStringLiteral("111/999"), QStringLiteral("401/501")};

    BancoTeste banco{GetParam()};
};

TEST_P(ReparoContas, ApontaParaAContaPropriaDaVarianteEAnotaAsQueFaltam)
{
    Trava(db(), 901, EstePC);
    const ResultadoReparoContas r = ReparaContasDeOutrasEmpresas(db(), EstePC);
    EXPECT_TRUE(r.emUso.isEmpty());
    // 901 takes its SS account; 902 its services account; 903 (regime not set) its non-profit
    // presumed-profit account. 401 exists in 901 only under another flag; 501 is in one other
    // company only and is never examined.
    EXPECT_EQ(contas(), (QStringList{QStringLiteral("111/111"), QStringLiteral("999/201"),
                                     QStringLiteral("301/999"), QStringLiteral("401/501")}));
    // Once for each own account of the chart with those levels (401, 402, 411).
    const QString linha = QStringLiteral(
        "Empresa:901 - Conta que não existe nesta empresa mas tem lançamentos:401 - Nível:31117");
    EXPECT_EQ(r.linhasErro, (QStringList{linha, linha, linha}));
}

TEST_P(ReparoContas, RecusadoEnquantoOutroPCUsaUmaEmpresa)
{
    Trava(db(), 902, OutroPC);
    const ResultadoReparoContas r = ReparaContasDeOutrasEmpresas(db(), EstePC);
    ASSERT_EQ(r.emUso.size(), 1);
    EXPECT_EQ(r.emUso[0].codEmpresa, 902);
    EXPECT_EQ(r.emUso[0].nomePC, OutroPC);
    EXPECT_TRUE(r.linhasErro.isEmpty());
    EXPECT_EQ(contas(), antes);
}

TEST_P(ReparoContas, FalhaNoMeioDesfazTudo)
{
    // Company 903, the last, fails after 901 and 902 were repaired.
    FalhaAoAtualizar(db(), QStringLiteral("lancamentos"), QStringLiteral("NEW.codcdebito = 301"));
    EXPECT_THROW(ReparaContasDeOutrasEmpresas(db(), EstePC), ErroBanco);
    EXPECT_EQ(contas(), antes);
}

INSTANTIATE_TEST_SUITE_P(Motores, ReparoContas, ::testing::ValuesIn(MotoresDeTeste()),
                         [](const auto& info) { return NomeMotor(info.param).toStdString(); });

TEST(ArquivoContasErros, LinhasEmWindows1252ComCRLF)
{
    const QString linha = LinhaContaErro(12, 345, {1, 1, 2, 1, 5});
    EXPECT_EQ(linha, QStringLiteral("Empresa:12 - Conta que não existe nesta empresa mas tem "
                                    "lançamentos:345 - Nível:11215"));
    EXPECT_EQ(ConteudoContasErros({linha, QStringLiteral("x")}),
              QByteArray("Empresa:12 - Conta que n\xe3o existe nesta empresa mas tem "
                         "lan\xe7\x61mentos:345 - N\xedvel:11215\r\nx\r\n"));
    EXPECT_EQ(ConteudoContasErros({}), QByteArray());
}

// The repair window over the fixtures of both runs, with the access code set.
class JanelaReparo : public FormularioTeste {
protected:
    JanelaReparo()
    {
        GravaCodigoAcessoManutencao(QStringLiteral("Ab3dE7gh"));
        CriaTabelasNotas(ConexaoBanco);
        CriaTabelaPlano(ConexaoBanco);
        ExecutaSQL(ConexaoBanco,
                   QStringLiteral("INSERT INTO CLFNotasFiscais (CdDoc, CodEmpresa, CdPessoa, "
                                  "EspecieDoc, DtEntrada) VALUES (1, 901, '40', '01', ?)"),
                   {QDate(2024, 2, 10)});
        ExecutaSQL(ConexaoBanco, QStringLiteral("INSERT INTO CLFNFItensTrib (CdDoc, DtLancamento) "
                                                "VALUES (1, '2000-01-01')"));
        CodEmpresaAtual = 901;
        CodEstabelecimentoAtual = 40;
        form.show();
        ProcessaEventos();
    }
    ~JanelaReparo() override
    {
        CodEmpresaAtual = 0;
        CodEstabelecimentoAtual = 0;
    }

    QString dataItem()
    {
        return ValorSQL(ConexaoBanco, QStringLiteral("SELECT DtLancamento FROM CLFNFItensTrib"))
            .toDate()
            .toString(Qt::ISODate);
    }
    void preenche(const QString& senha, const QString& inicio, const QString& fim)
    {
        form.txtSenha->setText(senha);
        form.txtDataIni->clear();
        form.txtDataFim->clear();
        QTest::keyClicks(form.txtDataIni, inicio);
        QTest::keyClicks(form.txtDataFim, fim);
    }
    QString arquivoErros() const { return CaminhoDados(QStringLiteral("ContasErros.txt")); }

    frmFixTool form;
};

TEST_F(JanelaReparo, ExecutarRedataComBarrasDigitadas)
{
    EXPECT_EQ(form.windowTitle(), QStringLiteral("Arrumação"));
    preenche(QStringLiteral("Ab3dE7gh"), QStringLiteral("01022024"), QStringLiteral("29022024"));
    EXPECT_EQ(form.txtDataIni->text(), QStringLiteral("01/02/2024"));
    EXPECT_EQ(form.txtDataFim->text(), QStringLiteral("29/02/2024"));
    form.cmdExecutar->click();
    EXPECT_EQ(mensagens.textos(), QStringList{QStringLiteral("Processo finalizado")});
    EXPECT_EQ(dataItem(), QStringLiteral("2024-02-10"));
}

TEST_F(JanelaReparo, ExecutarRecusaCodigoDataEEmpresaEmUso)
{
    preenche(QStringLiteral("ab3de7gh"), QStringLiteral("01022024"), QStringLiteral("29022024"));
    form.cmdExecutar->click();
    preenche(QStringLiteral("Ab3dE7gh"), QStringLiteral("3102"), QStringLiteral("29022024"));
    form.cmdExecutar->click();
    preenche(QStringLiteral("Ab3dE7gh"), QStringLiteral("01022024"), QStringLiteral("29022024"));
    Trava(ConexaoBanco, 901, OutroPC);
    form.cmdExecutar->click();
    const QStringList textos = mensagens.textos();
    ASSERT_EQ(textos.size(), 3);
    EXPECT_EQ(textos[0], QStringLiteral("A senha de acesso não está correta!"));
    EXPECT_EQ(textos[1], QStringLiteral("Informe corretamente a data inicial e a data final!"));
    EXPECT_TRUE(textos[2].contains(OutroPC));
    EXPECT_EQ(dataItem(), QStringLiteral("2000-01-01"));
}

TEST_F(JanelaReparo, FixPlanoComCodigoErradoNaoCriaArquivo)
{
    form.txtSenha->setText(QStringLiteral("errado12"));
    form.cmdFixPlano->click();
    EXPECT_EQ(mensagens.textos(),
              QStringList{QStringLiteral("A senha de acesso não está correta!")});
    EXPECT_FALSE(QFile::exists(arquivoErros()));
    EXPECT_TRUE(form.isVisible());
}

TEST_F(JanelaReparo, FixPlanoEsvaziaOArquivoAvisaEFecha)
{
    {
        QFile antigo(arquivoErros());
        ASSERT_TRUE(antigo.open(QIODevice::WriteOnly));
        antigo.write("linha antiga\r\n");
    }
    form.txtSenha->setText(QStringLiteral("Ab3dE7gh"));
    form.cmdFixPlano->click();
    EXPECT_EQ(mensagens.textos(),
              QStringList{QStringLiteral(
                  "Operação Concluída com sucesso! O programa irá fechar automaticamente")});
    QFile arquivo(arquivoErros());
    ASSERT_TRUE(arquivo.open(QIODevice::ReadOnly));
    EXPECT_EQ(arquivo.readAll(), QByteArray());
    EXPECT_FALSE(form.isVisible());
}

TEST_F(JanelaReparo, FixPlanoRecusadoComEmpresaEmOutroPCGuardaOArquivoAnterior)
{
    {
        QFile antigo(arquivoErros());
        ASSERT_TRUE(antigo.open(QIODevice::WriteOnly));
        antigo.write("linha antiga\r\n");
    }
    Trava(ConexaoBanco, 30, OutroPC);
    form.txtSenha->setText(QStringLiteral("Ab3dE7gh"));
    form.cmdFixPlano->click();
    const QStringList textos = mensagens.textos();
    ASSERT_EQ(textos.size(), 1);
    EXPECT_TRUE(textos[0].contains(QStringLiteral("Empresa 30 - ") + OutroPC));
    EXPECT_TRUE(form.isVisible());
    QFile arquivo(arquivoErros());
    ASSERT_TRUE(arquivo.open(QIODevice::ReadOnly));
    EXPECT_EQ(arquivo.readAll(), QByteArray("linha antiga\r\n"));
}

} // namespace
