#include "core/banco/ExecutaSQL.h"
#include "core/config/Configuracoes.h"
#include "core/config/ConfiguracoesServicos.h"
#include "core/config/Ini.h"
#include "core/config/Pastas.h"
#include "core/manutencao/TesteDesenvolvedor.h"
#include "core/manutencao/frmTesteInternet.h"
#include "core/programa/EstadoPrograma.h"
#include "tests/apoio/FormularioTeste.h"
#include "tests/apoio/ServidorTeste.h"
#include "tests/core/TabelasDeOutrasAreas.h"
#include "tests/core/VariavelAmbiente.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>

namespace {

const QString Caixa = QStringLiteral("testes@quillon.dev");
const QString SenhaCaixa = QStringLiteral("t3ste");

class JanelaTesteInternet : public FormularioTeste {
protected:
    void SetUp() override { form.show(); }

    frmTesteInternet form;
};

TEST_F(JanelaTesteInternet, EmailDeTesteSaiDaCaixaDaInstalacao)
{
    PastaTemporariaEm configuracao("XDG_CONFIG_HOME");
    QTemporaryDir gravadas;
    ServidorTeste smtp(QStringLiteral("servidor_smtp.py"),
                       {QStringLiteral("--pasta"), gravadas.path(), QStringLiteral("--usuario"),
                        Caixa, QStringLiteral("--senha"), SenhaCaixa});
    ASSERT_GT(smtp.porta(), 0) << smtp.erro().toStdString();
    ServicoSMTP servico;
    servico.servidor = QStringLiteral("127.0.0.1");
    servico.porta = smtp.porta();
    servico.caixa = Caixa;
    servico.senha = SenhaCaixa;
    servico.permiteSemTLS = true;
    ASSERT_TRUE(GravaServicoSMTP(servico));
    const QString pagina = CaminhoDados(QStringLiteral("teste.html"));
    {
        QFile f(pagina);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("<html><body>teste</body></html>");
    }
    GravaIni(QStringLiteral("TESTE"), QStringLiteral("EmailAdministracao"),
             QStringLiteral("adm@quillon.dev"), ArquivoQuillonIni());
    GravaIni(QStringLiteral("TESTE"), QStringLiteral("PaginaEmail"), pagina, ArquivoQuillonIni());

    form.Command1->click();
    ASSERT_EQ(mensagens.mostradas().size(), 1);
    EXPECT_EQ(mensagens.mostradas()[0].texto, QStringLiteral("E-mail enviado com sucesso"));
    EXPECT_EQ(mensagens.mostradas()[0].icone, IconeMensagem::Informacao);
    QFile json(gravadas.filePath(QStringLiteral("mensagem-1.json")));
    ASSERT_TRUE(json.open(QIODevice::ReadOnly));
    const QJsonObject m = QJsonDocument::fromJson(json.readAll()).object();
    EXPECT_EQ(m[QStringLiteral("login")].toString(), Caixa);
    EXPECT_EQ(m[QStringLiteral("nomes")].toObject()[QStringLiteral("From")].toString(),
              QStringLiteral("Quillon"));
    EXPECT_EQ(m[QStringLiteral("destinatarios")].toArray(),
              QJsonArray({QStringLiteral("adm@quillon.dev")}));
    EXPECT_EQ(m[QStringLiteral("cabecalhos")].toObject()[QStringLiteral("Subject")].toString(),
              QStringLiteral("TESTE"));
}

TEST_F(JanelaTesteInternet, EmailSemConfiguracaoMostraOErro)
{
    form.Command1->click();
    ASSERT_EQ(mensagens.mostradas().size(), 1);
    EXPECT_FALSE(mensagens.mostradas()[0].texto.isEmpty());
    EXPECT_NE(mensagens.mostradas()[0].texto, QStringLiteral("E-mail enviado com sucesso"));
    EXPECT_EQ(mensagens.mostradas()[0].icone, IconeMensagem::Critico);
}

TEST_F(JanelaTesteInternet, CapturaDaJanelaVaiParaAFiguraEPastaDeDados)
{
    EXPECT_EQ(form.windowTitle(), QStringLiteral("teste internet"));
    form.Command3->click();
    EXPECT_FALSE(Filho<QLabel>(&form, QStringLiteral("Picture1"))->pixmap().isNull());
    QFile arquivo(CaminhoDados(QStringLiteral("Teste2.jpg")));
    ASSERT_TRUE(arquivo.open(QIODevice::ReadOnly));
    EXPECT_TRUE(arquivo.read(3).startsWith("\xff\xd8\xff")) << "a JPEG file";
    EXPECT_TRUE(mensagens.textos().isEmpty());
}

TEST_F(JanelaTesteInternet, CapturaDaTelaVaiParaAPastaDeDados)
{
    form.Command2->click();
    EXPECT_TRUE(QFile::exists(CaminhoDados(QStringLiteral("Tela.jpg"))));
    EXPECT_TRUE(mensagens.textos().isEmpty());
}

class ConferenciaPlano : public ::testing::TestWithParam<Motor> {
protected:
    BancoTeste banco{GetParam()};
};

TEST_P(ConferenciaPlano, ContasCujosNiveisOutrasDuasOuMaisRepetem)
{
    CriaTabelaPlano(banco.db());
    struct Conta {
        int codigo, empresa, n5;
        const char* descricao;
    };
    const Conta contas[] = {
        {1, 0, 1, "PADRAO"},      {2, 901, 1, "CAIXA 901"}, {3, 902, 1, "CAIXA 902"},
        {4, 901, 2, "BANCO 901"}, {5, 902, 2, "BANCO 902"},
    };
    for (const Conta& c : contas)
        ExecutaSQL(banco.db(),
                   QStringLiteral("INSERT INTO planoLPSS (codigo, codEmpresa, Descricao, N1, N2, "
                                  "N3, N4, N5) VALUES (?, ?, ?, 1, 1, 1, 1, ?)"),
                   {c.codigo, c.empresa, QString::fromLatin1(c.descricao), c.n5});
    const QList<ContaRepetida> r = ContasComNiveisRepetidos(banco.db());
    ASSERT_EQ(r.size(), 2);
    EXPECT_EQ(r[0].codigo, 2);
    EXPECT_EQ(r[0].empresaOutra, 0);
    EXPECT_EQ(r[0].descricaoOutra, QStringLiteral("PADRAO"));
    EXPECT_EQ(r[1].codigo, 3);
    EXPECT_EQ(r[1].empresaOutra, 0);
}

TEST_P(ConferenciaPlano, CodigoDeUnidadeComVinteCaracteres)
{
    AmpliaCodigoUnidade(banco.db());
    const QString codigo = QStringLiteral("UNIDADE-COM-20-CARAC");
    ExecutaSQL(banco.db(),
               QStringLiteral("INSERT INTO CInUnidades (CdUnidade, DsUnidade, CodEmpresa) "
                              "VALUES (?, 'X', 901)"),
               {codigo});
    EXPECT_EQ(ValorSQL(banco.db(), QStringLiteral("SELECT CdUnidade FROM CInUnidades WHERE "
                                                  "DsUnidade = 'X'"))
                  .toString(),
              codigo);
}

INSTANTIATE_TEST_SUITE_P(Motores, ConferenciaPlano, ::testing::ValuesIn(MotoresDeTeste()),
                         [](const auto& info) { return NomeMotor(info.param).toStdString(); });

} // namespace
