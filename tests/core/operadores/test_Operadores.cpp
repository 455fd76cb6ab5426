#include "core/banco/ErroBanco.h"
#include "core/banco/ExecutaSQL.h"
#include "core/config/Configuracoes.h"
#include "core/config/Ini.h"
#include "core/operadores/Operadores.h"
#include "core/operadores/SenhaOperador.h"
#include "core/programa/EstadoPrograma.h"
#include "tests/apoio/BancoTeste.h"
#include "tests/core/VariavelAmbiente.h"

#include <QFile>
#include <functional>
#include <gtest/gtest.h>

namespace {

// A fresh database holding the administrator (1, "admin") and a fresh key for protected
// settings.
class Operadores : public ::testing::TestWithParam<Motor> {
protected:
    Operadores() : banco(GetParam()) {}
    ~Operadores() override { EsqueceOperadorLembrado(); }

    int adiciona(const QString& identificacao, const QString& nome, bool bloqueado = false,
                 const QString& senha = {})
    {
        return GravaOperador(banco.db(), {0, identificacao, nome, bloqueado}, senha);
    }
    QString senhaGuardada(int codigo)
    {
        return ValorSQL(banco.db(), QStringLiteral("SELECT senha FROM operadores WHERE codigo = ?"),
                        {codigo})
            .toString();
    }
    void guardaSenha(int codigo, const QVariant& senha)
    {
        ExecutaSQL(banco.db(), QStringLiteral("UPDATE operadores SET senha = ? WHERE codigo = ?"),
                   {senha, codigo});
    }
    QString login(const QString& chave)
    {
        return LeIni(QStringLiteral("LOGIN"), chave, ArquivoQuillonIni());
    }

    PastaTemporariaEm configuracao{"XDG_CONFIG_HOME"};
    BancoTeste banco;
};

TEST_P(Operadores, IdentificacaoUnicaSemDiferencaDeCaixa)
{
    const int ana = adiciona(QStringLiteral("ANA"), QStringLiteral("Ana Souza"));
    const int bia = adiciona(QStringLiteral("BIA"), QStringLiteral("Beatriz Lima"), true);
    ASSERT_GT(ana, 1);
    ASSERT_GT(bia, ana);

    EXPECT_TRUE(IdentificacaoEmUso(banco.db(), QStringLiteral("ana"), 0));
    EXPECT_FALSE(IdentificacaoEmUso(banco.db(), QStringLiteral("ana"), ana));
    EXPECT_EQ(adiciona(QStringLiteral("Ana"), QStringLiteral("Outra Ana")), 0);
    EXPECT_EQ(adiciona(QStringLiteral("ADMIN"), QStringLiteral("Falso")), 0);
    EXPECT_EQ(GravaOperador(banco.db(), {bia, QStringLiteral("ana"), QStringLiteral("X")}, {}), 0);
    // His own identification, in another case, is his.
    EXPECT_EQ(GravaOperador(banco.db(), {ana, QStringLiteral("ana"), QStringLiteral("Ana S.")}, {}),
              ana);

    const QList<Operador> lista = ListaOperadores(banco.db());
    ASSERT_EQ(lista.size(), 3);
    EXPECT_EQ(lista[0].nome, QStringLiteral("ADMIN"));
    EXPECT_EQ(lista[1].nome, QStringLiteral("Ana S."));
    EXPECT_EQ(lista[1].identificacao, QStringLiteral("ana"));
    EXPECT_EQ(lista[2].codigo, bia);
    EXPECT_TRUE(lista[2].bloqueado);
    EXPECT_FALSE(lista[0].bloqueado);
}

TEST_P(Operadores, AdministradorNaoSaiNemMudaDeNomeNemEhBloqueado)
{
    guardaSenha(1, GeraHashSenha(QStringLiteral("velha")));
    EXPECT_EQ(GravaOperador(banco.db(), {1, QStringLiteral("CHEFE"), QStringLiteral("Chefe"), true},
                            QStringLiteral("NOVA")),
              1);
    const Operador admin = *LeOperador(banco.db(), 1);
    EXPECT_EQ(admin.identificacao, QStringLiteral("admin"));
    EXPECT_EQ(admin.nome, QStringLiteral("ADMIN"));
    EXPECT_FALSE(admin.bloqueado);
    EXPECT_TRUE(ConfereSenha(QStringLiteral("nova"), senhaGuardada(1)));
    EXPECT_FALSE(ExcluiOperador(banco.db(), 1));
    EXPECT_TRUE(LeOperador(banco.db(), 1));

    const int ana = adiciona(QStringLiteral("ANA"), QStringLiteral("Ana"));
    EXPECT_TRUE(ExcluiOperador(banco.db(), ana));
    EXPECT_FALSE(LeOperador(banco.db(), ana));
    EXPECT_THROW(GravaOperador(banco.db(), {ana, QStringLiteral("ANA"), QStringLiteral("Ana")}, {}),
                 ErroBanco);

    EXPECT_TRUE(OperadorAdministrador(banco.db(), 1));
    EXPECT_FALSE(OperadorAdministrador(banco.db(), adiciona(QStringLiteral("BIA"), {})));
    EXPECT_FALSE(OperadorAdministrador(banco.db(), 0));
    EXPECT_TRUE(EhAdministrador(QStringLiteral("AdMiN")));
}

TEST_P(Operadores, SenhaGuardadaComoHashEMantidaQuandoVazia)
{
    const int ana =
        adiciona(QStringLiteral("ANA"), QStringLiteral("Ana"), false, QStringLiteral("SEGREDO"));
    const QString hash = senhaGuardada(ana);
    EXPECT_FALSE(hash.contains(QStringLiteral("segredo"), Qt::CaseInsensitive));
    EXPECT_TRUE(ConfereSenha(QStringLiteral("segredo"), hash));

    GravaOperador(banco.db(), {ana, QStringLiteral("ANA"), QStringLiteral("Ana Maria")}, {});
    EXPECT_EQ(senhaGuardada(ana), hash);
    AlteraSenhaOperador(banco.db(), ana, QStringLiteral("OUTRA"));
    EXPECT_TRUE(ConfereSenha(QStringLiteral("outra"), senhaGuardada(ana)));
}

TEST_P(Operadores, LoginConfereIdentificacaoSenhaEBloqueioNessaOrdem)
{
    const int ana =
        adiciona(QStringLiteral("ANA"), QStringLiteral("Ana"), false, QStringLiteral("abc"));
    const int bia =
        adiciona(QStringLiteral("BIA"), QStringLiteral("Bia"), true, QStringLiteral("abc"));
    const int sem = adiciona(QStringLiteral("SEM"), QStringLiteral("Sem senha"));
    ExecutaSQL(banco.db(),
               QStringLiteral("UPDATE operadores SET bloqueado = NULL WHERE codigo = ?"), {ana});

    struct Caso {
        const char* identificacao;
        const char* senha;
        ResultadoLogin resultado;
        int codigo;
    };
    const Caso casos[] = {
        {"ana", "ABC", ResultadoLogin::Conectado, ana},
        {"ANA", "abd", ResultadoLogin::SenhaIncorreta, ana},
        {"bia", "abc", ResultadoLogin::Bloqueado, bia},
        {"bia", "x", ResultadoLogin::SenhaIncorreta, bia},
        {"sem", "", ResultadoLogin::SenhaIncorreta, sem},
        {"caio", "abc", ResultadoLogin::UsuarioDesconhecido, 0},
        {"", "", ResultadoLogin::UsuarioDesconhecido, 0},
        {"an%", "abc", ResultadoLogin::UsuarioDesconhecido, 0},
    };
    for (const Caso& c : casos) {
        const Login l = VerificaLogin(banco.db(), QString::fromUtf8(c.identificacao),
                                      QString::fromUtf8(c.senha));
        EXPECT_EQ(l.resultado, c.resultado) << c.identificacao << "/" << c.senha;
        EXPECT_EQ(l.operador.codigo, c.codigo) << c.identificacao;
    }
}

TEST_P(Operadores, SenhaEmClaroValeUmaVezEDepoisViraHash)
{
    guardaSenha(1, QStringLiteral("Adm"));
    EXPECT_EQ(VerificaLogin(banco.db(), QStringLiteral("admin"), QStringLiteral("x")).resultado,
              ResultadoLogin::SenhaIncorreta);
    EXPECT_EQ(senhaGuardada(1), QStringLiteral("Adm"));

    const Login l = VerificaLogin(banco.db(), QStringLiteral("ADMIN"), QStringLiteral("ADM"));
    EXPECT_EQ(l.resultado, ResultadoLogin::Conectado);
    EXPECT_EQ(l.operador.nome, QStringLiteral("ADMIN"));
    EXPECT_FALSE(SenhaEmClaro(senhaGuardada(1)));
    EXPECT_TRUE(ConfereSenha(QStringLiteral("adm"), senhaGuardada(1)));
}

TEST_P(Operadores, OperadorLembradoSoComSegredoValidoELogado)
{
    const int ana = adiciona(QStringLiteral("ANA"), QStringLiteral("Ana"));
    const int bia = adiciona(QStringLiteral("BIA"), QStringLiteral("Bia"));
    LembraOperador(banco.db(), {bia, QStringLiteral("BIA"), QStringLiteral("Bia")});
    const QString segredoBia = login(QStringLiteral("Lembranca"));
    LembraOperador(banco.db(), {ana, QStringLiteral("ANA"), QStringLiteral("Ana")});

    EXPECT_EQ(login(QStringLiteral("CodUsuario")), QString::number(ana));
    EXPECT_EQ(login(QStringLiteral("NomeUsuario")), QStringLiteral("Ana"));
    EXPECT_EQ(login(QStringLiteral("Logado")), QStringLiteral("1"));
    const QString segredo = login(QStringLiteral("Lembranca"));
    EXPECT_TRUE(segredo.startsWith(QStringLiteral("enc:")));
    const QString hash = ValorSQL(banco.db(),
                                  QStringLiteral("SELECT lembranca FROM operadores "
                                                 "WHERE codigo = ?"),
                                  {ana})
                             .toString();
    EXPECT_EQ(hash.size(), 64);

    LeConfiguracoes();
    ASSERT_EQ(CodUsuarioAtual, ana);
    EXPECT_TRUE(OperadorLembradoValido(banco.db()));

    // Another operator's code with Ana's secret, or Bia's secret under Bia's code.
    CodUsuarioAtual = bia;
    EXPECT_FALSE(OperadorLembradoValido(banco.db()));
    GravaIni(QStringLiteral("LOGIN"), QStringLiteral("Lembranca"), segredoBia, ArquivoQuillonIni());
    EXPECT_TRUE(OperadorLembradoValido(banco.db()));
    CodUsuarioAtual = ana;
    EXPECT_FALSE(OperadorLembradoValido(banco.db()));
    GravaIni(QStringLiteral("LOGIN"), QStringLiteral("Lembranca"), segredo, ArquivoQuillonIni());
    ASSERT_TRUE(OperadorLembradoValido(banco.db()));

    // The secret in the clear, as a copied file would show it, is not the hash.
    GravaIni(QStringLiteral("LOGIN"), QStringLiteral("Lembranca"), hash, ArquivoQuillonIni());
    EXPECT_FALSE(OperadorLembradoValido(banco.db()));
    GravaIni(QStringLiteral("LOGIN"), QStringLiteral("Lembranca"), segredo, ArquivoQuillonIni());

    GravaIni(QStringLiteral("LOGIN"), QStringLiteral("Logado"), QStringLiteral("0"),
             ArquivoQuillonIni());
    EXPECT_FALSE(OperadorLembradoValido(banco.db()));
    GravaIni(QStringLiteral("LOGIN"), QStringLiteral("Logado"), QStringLiteral("1"),
             ArquivoQuillonIni());

    for (const char* bloqueado : {"TRUE", "NULL"}) {
        ExecutaSQL(banco.db(),
                   QStringLiteral("UPDATE operadores SET bloqueado = %1 WHERE codigo = ?")
                       .arg(QLatin1String(bloqueado)),
                   {ana});
        EXPECT_FALSE(OperadorLembradoValido(banco.db())) << bloqueado;
    }
    ExecutaSQL(banco.db(), QStringLiteral("UPDATE operadores SET bloqueado = FALSE"));
    ASSERT_TRUE(OperadorLembradoValido(banco.db()));

    EsqueceOperadorLembrado();
    EXPECT_EQ(login(QStringLiteral("CodUsuario")), QStringLiteral("0"));
    EXPECT_EQ(login(QStringLiteral("NomeUsuario")), QString());
    EXPECT_EQ(login(QStringLiteral("Logado")), QStringLiteral("0"));
    EXPECT_EQ(login(QStringLiteral("Lembranca")), QString());
    EXPECT_EQ(CodUsuarioAtual, 0);
    CodUsuarioAtual = ana;
    GravaIni(QStringLiteral("LOGIN"), QStringLiteral("Logado"), QStringLiteral("1"),
             ArquivoQuillonIni());
    EXPECT_FALSE(OperadorLembradoValido(banco.db())) << "no secret";
}

// An old copy of quillon.ini connects nobody once the operator's password changed or the PC
// forgot him; turning a password kept in the clear into its hash changes nothing.
TEST_P(Operadores, LembrancaMorreComASenhaEComOEsquecimento)
{
    const int ana =
        adiciona(QStringLiteral("ANA"), QStringLiteral("Ana"), false, QStringLiteral("ANA1"));
    const QString ini = ArquivoQuillonIni();
    const QString copia = ini + QStringLiteral(".copia");
    struct Caso {
        const char* nome;
        std::function<void()> muda;
        bool valeDepois;
    };
    for (const Caso& c :
         {Caso{"senha nova", [&] { AlteraSenhaOperador(banco.db(), ana, QStringLiteral("NOVA")); },
               false},
          Caso{"esquecido", [&] { EsqueceOperadorLembrado(banco.db()); }, false},
          Caso{"senha em claro guardada como hash",
               [&] {
                   guardaSenha(ana, QStringLiteral("ana2"));
                   ASSERT_EQ(
                       VerificaLogin(banco.db(), QStringLiteral("ANA"), QStringLiteral("ANA2"))
                           .resultado,
                       ResultadoLogin::Conectado);
               },
               true}}) {
        SCOPED_TRACE(c.nome);
        LembraOperador(banco.db(), {ana, QStringLiteral("ANA"), QStringLiteral("Ana")});
        QFile::remove(copia);
        ASSERT_TRUE(QFile::copy(ini, copia));
        c.muda();
        QFile::remove(ini);
        ASSERT_TRUE(QFile::copy(copia, ini));
        LeConfiguracoes();
        ASSERT_EQ(CodUsuarioAtual, ana);
        EXPECT_EQ(OperadorLembradoValido(banco.db()), c.valeDepois);
    }
}

TEST_P(Operadores, OperadorConectadoSobreviveANovaLeituraDasConfiguracoes)
{
    LeConfiguracoes();
    EsqueceOperadorLembrado();
    LeConfiguracoes();
    ReaplicaOperadorConectado();
    EXPECT_EQ(CodUsuarioAtual, 0) << "no operator connected yet";

    const int ana = adiciona(QStringLiteral("ANA"), QStringLiteral("Ana"));
    DefineOperadorConectado(ana, QStringLiteral("Ana"));
    LeConfiguracoes();
    EXPECT_EQ(CodUsuarioAtual, 0);
    ReaplicaOperadorConectado();
    EXPECT_EQ(CodUsuarioAtual, ana);
    EXPECT_EQ(NomeUsuarioAtual, QStringLiteral("Ana"));
}

INSTANTIATE_TEST_SUITE_P(Motores, Operadores, ::testing::ValuesIn(MotoresDeTeste()),
                         [](const auto& info) { return NomeMotor(info.param).toStdString(); });

} // namespace
