/*
 * Runs the company classification functions on each engine that MotoresDeTeste() lists, checking
 * what they return and what they leave in the empresas row. SetUp creates the database and a
 * single row of revenue limits; each test adds the rows it needs, calls a function through
 * ConexaoBanco and may read the row back with campo(). Dialogs are scripted by a RoteiroMensagens,
 * built before the call that shows them, which also records the messages. The global
 * EmpresaEnquadrada is a further output of the check, beside the returned struct.
 */
#include "core/banco/ErroBanco.h"
#include "core/banco/ExecutaSQL.h"
#include "core/empresa/EnquadramentoEmpresa.h"
#include "core/interface/Mensagens.h"
#include "core/programa/EstadoPrograma.h"
#include "tests/apoio/BancoTeste.h"
#include "tests/apoio/FormularioTeste.h"

#include <gtest/gtest.h>

namespace {

const int Empresa = 7;
// Owns partner 333 and one holding in ParticipacoesDosSocios, so a query that forgot its company
// filter would change a result there.
const int OutraEmpresa = 8;

class EnquadramentoEmpresa : public ::testing::TestWithParam<Motor> {
protected:
    void SetUp() override
    {
        // The database has to exist before the first sql() call below.
        banco_ = std::make_unique<BancoTeste>(GetParam());
        // After this the row for activity 12 is the only source of limits, so the expected results
        // rest on 240000.00 and 2400000.00 alone.
        sql("DELETE FROM faturamento2006");
        sql("INSERT INTO faturamento2006 (atividade, limite_me, limite_epp) "
            "VALUES (12, 240000.00, 2400000.00)");
    }

    void sql(const QString& texto, const QVariantList& valores = {})
    {
        ExecutaSQL(ConexaoBanco, texto, valores);
    }

    // Inserts company 7 under a fixed code, so a test that wants a second variant deletes the row
    // first. Arguments left out are stored as NULL. EnquadramentoE starts with the EPP text, which
    // lets a test see that a switch rewrites it.
    void empresa(const QVariant& ss, const QVariant& lp, const QVariant& enquadramento = {},
                 const QVariant& cnae = {})
    {
        sql("INSERT INTO empresas (codigo_empresa, nome_empresa, SS, LP, Enquadramento, "
            "EnquadramentoE, codigo_cnae) VALUES (?, 'PADARIA SOL LTDA', ?, ?, ?, "
            "'EPP - Empresa de pequeno porte', ?)",
            {Empresa, ss, lp, enquadramento, cnae});
    }

    // A column name can't be a bound parameter, so it is joined into the statement; pass literals
    // only. A NULL column comes back as a null QVariant, which the refusal test relies on.
    QVariant campo(const char* coluna)
    {
        return ValorSQL(ConexaoBanco,
                        QStringLiteral("SELECT ") + QLatin1String(coluna) +
                            QStringLiteral(" FROM empresas WHERE codigo_empresa = ?"),
                        {Empresa});
    }

    // The name is passed apart from the code, so a message can quote it even when empresas has no
    // such row.
    ResultadoEnquadramento verifica(Programa programa)
    {
        return VerificaEnquadramentoEmpresa(ConexaoBanco, Empresa, "PADARIA SOL LTDA", programa);
    }

    std::unique_ptr<BancoTeste> banco_;
};

// Expected texts are compared whole, including the line breaks at the end.
const QString AvisoCadastro =
    "Confira os dados cadastrais da empresa selecionada no menu Cadastros >> Enquadramento "
    "Fiscal !\n";
const QString AvisoSaldos = "Cadastre os saldos da empresa selecionada utilizando o menu "
                            "Lançamentos >> Cadastrar Saldos !\n\nOs saldos referentes as "
                            "Receitas do Sistema Raziviv, devem ser cadastrados no grupo \nde "
                            "contas 3.5.0.0.0 !\n";

TEST_P(EnquadramentoEmpresa, EmpresaJaEnquadradaPassaSemPerguntar)
{
    empresa(false, true);
    RoteiroMensagens roteiro;
    // Cleared first, so that the later check proves this call set the flag and not an earlier
    // test.
    EmpresaEnquadrada = false;
    const ResultadoEnquadramento r = verifica(Programa::Brevant);
    EXPECT_TRUE(r.podeAbrir);
    EXPECT_FALSE(r.voltaSelecao);
    EXPECT_TRUE(EmpresaEnquadrada);
    EXPECT_TRUE(roteiro.mostradas().isEmpty());
}

// Accepting sets SS and leaves LP as it was: both are true afterwards.
TEST_P(EnquadramentoEmpresa, TervanoSimEnquadraEMantemOutroRegime)
{
    empresa(false, true);
    RoteiroMensagens roteiro({RespostaMensagem::Sim});
    const ResultadoEnquadramento r = verifica(Programa::Tervano);
    EXPECT_TRUE(r.podeAbrir);
    EXPECT_FALSE(r.voltaSelecao);
    EXPECT_TRUE(EmpresaEnquadrada);

    // An ASSERT, because the indexing below needs the question and both notices to be there.
    ASSERT_EQ(roteiro.mostradas().size(), 3);
    const MensagemMostrada& pergunta = roteiro.mostradas()[0];
    EXPECT_EQ(pergunta.texto, "A empresa PADARIA SOL LTDA não está enquadrada na modalidade "
                              "Raziviv Nacional.\n\nVocê deseja alterar o enquadramento para "
                              "esta modalidade?");
    EXPECT_EQ(pergunta.titulo, "Tervano");
    EXPECT_EQ(pergunta.botoes, BotoesMensagem::SimNao);
    EXPECT_EQ(pergunta.icone, IconeMensagem::Nenhum);
    EXPECT_EQ(roteiro.textos().mid(1), QStringList({AvisoCadastro, AvisoSaldos}));
    for (const MensagemMostrada& aviso : roteiro.mostradas().mid(1)) {
        EXPECT_EQ(aviso.titulo, "Raziviv Nacional");
        EXPECT_EQ(aviso.icone, IconeMensagem::Exclamacao);
    }

    EXPECT_TRUE(campo("SS").toBool());
    EXPECT_TRUE(campo("LP").toBool());
    // Enquadramento began as NULL and EnquadramentoE as the EPP text, so both values come from the
    // switch.
    EXPECT_EQ(campo("Enquadramento").toString(), "ME - Microempresa");
    EXPECT_EQ(campo("EnquadramentoE").toString(), "Nenhuma Delas");

    // Switched once: not asked again.
    RoteiroMensagens depois;
    // SS is now stored as true, so this second check needs no scripted answer.
    EXPECT_TRUE(verifica(Programa::Tervano).podeAbrir);
    EXPECT_TRUE(depois.mostradas().isEmpty());
}

TEST_P(EnquadramentoEmpresa, BrevantSimEnquadraNoLucroPresumido)
{
    // A NULL LP counts as not classified, just as false does: the question is still asked.
    empresa(true, QVariant());
    RoteiroMensagens roteiro({RespostaMensagem::Sim});
    EXPECT_TRUE(verifica(Programa::Brevant).podeAbrir);
    ASSERT_EQ(roteiro.mostradas().size(), 3);
    EXPECT_EQ(roteiro.mostradas()[0].texto,
              "A empresa PADARIA SOL LTDA não está enquadrada na modalidade Brevant.\n\nVocê "
              "deseja alterar o enquadramento para esta modalidade?");
    for (const MensagemMostrada& m : roteiro.mostradas())
        EXPECT_EQ(m.titulo, "Brevant");
    EXPECT_TRUE(campo("LP").toBool());
    EXPECT_TRUE(campo("SS").toBool());
    EXPECT_EQ(campo("Enquadramento").toString(), "Brevant");
    EXPECT_EQ(campo("EnquadramentoE").toString(), "Nenhuma Delas");
}

TEST_P(EnquadramentoEmpresa, NaoVoltaASelecaoEPerguntaDeNovo)
{
    empresa(true, false);
    // The second round shows that a refusal isn't remembered: the same question comes again.
    for (int vez = 0; vez < 2; ++vez) {
        RoteiroMensagens roteiro({RespostaMensagem::Nao});
        const ResultadoEnquadramento r = verifica(Programa::Orlumo);
        EXPECT_FALSE(r.podeAbrir);
        EXPECT_TRUE(r.voltaSelecao);
        EXPECT_FALSE(EmpresaEnquadrada);
        ASSERT_EQ(roteiro.mostradas().size(), 2);
        // For this program the question and the closing notice carry different titles.
        EXPECT_EQ(roteiro.mostradas()[0].titulo, "Brevant");
        const MensagemMostrada& aviso = roteiro.mostradas()[1];
        EXPECT_EQ(aviso.texto, "Por favor selecione outra empresa!");
        EXPECT_EQ(aviso.titulo, "Orlumo");
        EXPECT_EQ(aviso.icone, IconeMensagem::Exclamacao);
        EXPECT_EQ(aviso.botoes, BotoesMensagem::Ok);
    }
    // Refusing leaves the row untouched, with LP still false and Enquadramento still NULL.
    EXPECT_FALSE(campo("LP").toBool());
    EXPECT_TRUE(campo("Enquadramento").isNull());
}

TEST_P(EnquadramentoEmpresa, EmpresaNaoCadastradaVoltaASelecao)
{
    // No row is inserted, so the check ends with one notice and asks nothing.
    RoteiroMensagens roteiro;
    const ResultadoEnquadramento r = verifica(Programa::Tervano);
    EXPECT_FALSE(r.podeAbrir);
    EXPECT_TRUE(r.voltaSelecao);
    EXPECT_FALSE(EmpresaEnquadrada);
    EXPECT_EQ(roteiro.textos(), QStringList({"A empresa PADARIA SOL LTDA não está cadastrada.\n\n"
                                             "Por favor selecione outra empresa!"}));
}

TEST_P(EnquadramentoEmpresa, AtividadeImpeditivaSomenteComMarcaI)
{
    sql("INSERT INTO cnae (secao, subclasse, denominacao, tervano) VALUES ('MOD', '1111-1/11', "
        "'Teste', NULL)");
    struct Caso {
        QVariant marca;
        bool permitido;
    };
    for (const Caso& c : {Caso{"I", false}, Caso{"A", true}, Caso{"i", true}, Caso{"", true},
                          Caso{QVariant(), true}}) {
        sql("UPDATE cnae SET tervano = ? WHERE subclasse = '1111-1/11'", {c.marca});
        // empresa() reuses the same code, so the row of the previous case has to go first.
        sql("DELETE FROM empresas WHERE codigo_empresa = ?", {Empresa});
        empresa(true, false, QVariant(), "1111-1/11");
        EXPECT_EQ(VerificaCNAEPermitido(ConexaoBanco, Empresa), c.permitido)
            << c.marca.toString().toStdString();
    }
    sql("UPDATE empresas SET codigo_cnae = '0000-0/00' WHERE codigo_empresa = ?", {Empresa});
    EXPECT_TRUE(VerificaCNAEPermitido(ConexaoBanco, Empresa)) << "code not in the table";
    sql("UPDATE empresas SET codigo_cnae = NULL WHERE codigo_empresa = ?", {Empresa});
    EXPECT_TRUE(VerificaCNAEPermitido(ConexaoBanco, Empresa)) << "no code";
}

struct Participacao {
    int empresa;
    const char* cpf;
    // In percent: 10.00 means ten percent, the highest share that sets no flag.
    double porcentual;
    double faturamento;
};

struct CasoSocios {
    const char* nome;
    // The company's own revenue, to which a flagged partner's holdings are added.
    double receita;
    std::vector<Participacao> participacoes;
    bool esperado;
};

TEST_P(EnquadramentoEmpresa, ParticipacoesDosSocios)
{
    sql("INSERT INTO socios (codigo_empresa, cpf) VALUES (?, '111'), (?, '222'), (?, '333')",
        {Empresa, Empresa, OutraEmpresa});
    const std::vector<CasoSocios> casos = {
        {"no holdings", 3000000.00, {}, true},
        {"exactly 10 % sets no flag", 2000000.00, {{Empresa, "111", 10.00, 500000.00}}, true},
        {"sum equal to the limit", 2000000.00, {{Empresa, "111", 10.01, 400000.00}}, true},
        {"one cent over the limit", 2000000.00, {{Empresa, "111", 10.01, 400000.01}}, false},
        {"small holding's revenue counts with a large holding",
         2000000.00,
         {{Empresa, "222", 5.00, 300000.00}, {Empresa, "222", 50.00, 100000.01}},
         false},
        {"each partner's sum apart",
         2000000.00,
         {{Empresa, "111", 50.00, 300000.00}, {Empresa, "222", 5.00, 300000.00}},
         true},
        {"another company's partner and rows",
         2000000.00,
         {{OutraEmpresa, "111", 50.00, 900000.00}, {Empresa, "333", 50.00, 900000.00}},
         true},
    };
    for (const CasoSocios& c : casos) {
        // Holdings left from the previous case would be added to this one's sums.
        sql("DELETE FROM participacoes");
        for (const Participacao& p : c.participacoes)
            sql("INSERT INTO participacoes (codempresa, cpf_socio, porcentual_empresa, "
                "faturamento_empresa) VALUES (?, ?, ?, ?)",
                {p.empresa, QString::fromLatin1(p.cpf), p.porcentual, p.faturamento});
        EXPECT_EQ(VerificaParticipacoesSocios(ConexaoBanco, Empresa, c.receita), c.esperado)
            << c.nome;
    }
    EXPECT_TRUE(VerificaParticipacoesSocios(ConexaoBanco, 99, 9e9)) << "no partners";
}

TEST_P(EnquadramentoEmpresa, SomasComparadasEmCentavos)
{
    // 0.10 + 0.20 is 0.30000000000000004 as doubles: in cents it equals the limit.
    sql("UPDATE faturamento2006 SET limite_epp = 0.30 WHERE atividade = 12");
    sql("INSERT INTO socios (codigo_empresa, cpf) VALUES (?, '111')", {Empresa});
    // The share of 50 is above the threshold, so the sum really is compared; a small share would
    // pass without testing the rounding.
    sql("INSERT INTO participacoes (codempresa, cpf_socio, porcentual_empresa, "
        "faturamento_empresa) VALUES (?, '111', 50, 0.20)",
        {Empresa});
    EXPECT_TRUE(VerificaParticipacoesSocios(ConexaoBanco, Empresa, 0.10));
}

// Both limits are inclusive. An ME company gives OKME at 240000.00 and UME one cent above; an EPP
// company gives OKEPP up to 2400000.00 and UEPP one cent above. The ME text matches in any letter
// case, and an empty or NULL text is judged by the EPP limit.
TEST_P(EnquadramentoEmpresa, PorteDaEmpresaNosLimites)
{
    struct Caso {
        QVariant enquadramento;
        double receita;
        const char* esperado;
    };
    const QString me = "ME - Microempresa";
    const QString epp = "EPP - Empresa de pequeno porte";
    for (const Caso& c : {
             Caso{me, 240000.00, "OKME"},
             Caso{me, 240000.01, "UME"},
             Caso{"me - microempresa", 240000.01, "UME"},
             Caso{epp, 240000.01, "OKEPP"},
             Caso{epp, 2400000.00, "OKEPP"},
             Caso{epp, 2400000.01, "UEPP"},
             Caso{"", 2400000.01, "UEPP"},
             Caso{QVariant(), 2400000.00, "OKEPP"},
         }) {
        sql("DELETE FROM empresas WHERE codigo_empresa = ?", {Empresa});
        empresa(true, false, c.enquadramento);
        EXPECT_EQ(ClassificaPorteEmpresa(ConexaoBanco, Empresa, c.receita), c.esperado)
            << c.enquadramento.toString().toStdString() << " " << c.receita;
    }
}

TEST_P(EnquadramentoEmpresa, SemLimitesDeFaturamentoFalhaComErro)
{
    sql("DELETE FROM faturamento2006");
    empresa(true, false, "ME - Microempresa");
    // A revenue of 0 is within any limit, so the error comes from the absent limits row.
    EXPECT_THROW(ClassificaPorteEmpresa(ConexaoBanco, Empresa, 0), ErroBanco);
    // No partner was inserted either: absent limits raise the error even when there is nothing to
    // add up.
    EXPECT_THROW(VerificaParticipacoesSocios(ConexaoBanco, Empresa, 0), ErroBanco);
}

// The engine's name becomes the test's suffix, so it must be unique and hold only characters that
// GoogleTest accepts in names.
INSTANTIATE_TEST_SUITE_P(Motores, EnquadramentoEmpresa, ::testing::ValuesIn(MotoresDeTeste()),
                         [](const auto& info) { return NomeMotor(info.param).toStdString(); });

} // namespace
