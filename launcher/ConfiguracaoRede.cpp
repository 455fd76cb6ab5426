#include "ConfiguracaoRede.h"

#include "frmConfigRede.h"

#include "core/backup/BackupBanco.h"
#include "core/backup/BackupTexto.h"
#include "core/banco/ErroBanco.h"
#include "core/banco/Esquema.h"
#include "core/banco/ExecutaSQL.h"
#include "core/banco/ExisteTabela.h"
#include "core/banco/FuncoesJet.h"
#include "core/banco/Transacao.h"
#include "core/banco/mod_FuncsSQL.h"
#include "core/config/ArquivosDoUsuario.h"
#include "core/config/Ini.h"
#include "core/config/Pastas.h"
#include "core/empresa/ControleEmpresaRede.h"
#include "core/interface/Mensagens.h"
#include "core/programa/EstadoPrograma.h"

#include <QFile>
#include <QHostAddress>
#include <QHostInfo>
#include <QLabel>
#include <QNetworkInterface>
#include <QScopeGuard>
#include <QSqlError>
#include <QSqlQuery>
#include <QSysInfo>
#include <QTemporaryDir>
#include <algorithm>

namespace launcher {

namespace {

const QString Secao = QStringLiteral("CONFIG");
const QString NomeConexaoPreparo = QStringLiteral("preparo_rede");
const QString NomeConexaoLocal = QStringLiteral("banco_local_rede");
const QString NomeConexaoTeste = QStringLiteral("teste_rede");

// The keys of the connection that the wizard does not ask for.
const QStringList ChavesMantidas = {QStringLiteral("Port"), QStringLiteral("Database"),
                                    QStringLiteral("User"), QStringLiteral("PassFile")};

const QString NomeConexaoNovo = QStringLiteral("banco_novo_rede");

// The rows of the tables the database ships with, counted and digested once on a new database
// in memory.
struct TabelaNova {
    QString tabela;
    qint64 linhas = 0;
    QByteArray digesto;
};
QList<TabelaNova> TabelasDeUmBancoNovo()
{
    const auto fecha = qScopeGuard([] { FechaConexao(NomeConexaoNovo); });
    QSqlDatabase novo = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), NomeConexaoNovo);
    novo.setDatabaseName(QStringLiteral(":memory:"));
    if (!novo.open())
        throw ErroBanco(novo.lastError().text());
    RegistraFuncoesJet(novo);
    AtualizaEsquema(novo);
    QList<TabelaNova> tabelas;
    QSqlQuery nomes = ExecutaSQL(
        novo, QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table' AND name NOT "
                             "LIKE 'sqlite%' AND name NOT IN ('versoesesquema', "
                             "'ControleEmpresaRede') ORDER BY name"));
    while (nomes.next()) {
        const QString tabela = nomes.value(0).toString();
        tabelas.append(
            {tabela, ValorSQL(novo, QStringLiteral("SELECT COUNT(*) FROM ") + tabela).toLongLong(),
             DigestoTabela(novo, tabela)});
    }
    return tabelas;
}

// What the server's database holds beyond what a new database ships: the operators with a
// password, the companies other than the model one, every table with more rows than a new one
// ("empresas (2)") and every table whose rows differ from a new one's ("cfop (alterada)").
// Empty when the server is as new.
QStringList DadosDoServidor(QSqlDatabase db)
{
    QStringList dados;
    const auto conta = [&dados, db](const QString& nome, const QString& sql, qint64 novo) {
        const qint64 n = ValorSQL(db, sql).toLongLong();
        if (n > novo)
            dados << QStringLiteral("%1 (%2)").arg(nome).arg(n - novo);
        return n > novo;
    };
    conta(QStringLiteral("operadores com senha"),
          QStringLiteral("SELECT COUNT(*) FROM operadores WHERE senha IS NOT NULL AND senha <> ''"),
          0);
    conta(QStringLiteral("empresas"),
          QStringLiteral("SELECT COUNT(*) FROM empresas WHERE codigo_empresa <> 30"), 0);
    for (const TabelaNova& nova : TabelasDeUmBancoNovo()) {
        // A table already named (the operators with a password) is named once.
        const bool nomeada = std::any_of(dados.begin(), dados.end(), [&](const QString& d) {
            return d.startsWith(nova.tabela + u' ', Qt::CaseInsensitive);
        });
        if (nova.tabela.compare(QLatin1String("empresas"), Qt::CaseInsensitive) != 0 && !nomeada &&
            ExisteTabela(db, nova.tabela) &&
            !conta(nova.tabela, QStringLiteral("SELECT COUNT(*) FROM ") + nova.tabela,
                   nova.linhas) &&
            DigestoTabela(db, nova.tabela) != nova.digesto)
            dados << QStringLiteral("%1 (alterada)").arg(nova.tabela);
    }
    return dados;
}

void CarregaBancoLocal(QSqlDatabase rede, const QString& arquivoLocal)
{
    ParametrosConexao local;
    local.arquivo = arquivoLocal;
    const auto fecha = qScopeGuard([] { FechaConexao(NomeConexaoLocal); });
    const QSqlDatabase origem = AbreConexao(MontaStringConexao(local), NomeConexaoLocal);
    const ResultadoBackupTexto despejo = GeraBackupTexto(origem);
    QTemporaryDir pasta;
    const QString arquivo = pasta.filePath(QStringLiteral("despejo.txt"));
    GravaBackupTexto(arquivo, despejo.texto);
    RestauraBackupTexto(rede, arquivo);
    // The restore takes again the company of quillon.ini (the model company of a new
    // installation) for this PC; the launcher works on none, so the load leaves every company
    // free for the other PCs, its row and its lock on the server.
    RecomecaTravasEmpresa(rede, 0);
}

} // namespace

QString ArquivoConfigRede()
{
    return CaminhoDados(QStringLiteral("ConfigRede.ini"));
}

bool GravaConfigRede(const QString& servidor, const QString& caminho, const QString& modo,
                     bool esteServidor)
{
    const QString arquivo = ArquivoConfigRede();
    QStringList linhas = {QStringLiteral("[CONFIG]"), QStringLiteral("Mode = ") + modo,
                          QStringLiteral("Server = ") + servidor,
                          QStringLiteral("Path = ") + caminho};
    if (esteServidor)
        linhas << QStringLiteral("EsteServidor = 1");
    for (const QString& chave : ChavesMantidas) {
        const QString valor = LeIni(Secao, chave, arquivo);
        if (!valor.isEmpty())
            linhas << chave + QStringLiteral(" = ") + valor;
    }
    linhas << QString();
    QByteArray conteudo;
    for (const QString& linha : linhas)
        conteudo += linha.toUtf8() + "\r\n";
    return GravaArquivoDoUsuario(arquivo, conteudo);
}

ParametrosConexao ParametrosRede(const QString& servidor)
{
    const QString arquivo = ArquivoConfigRede();
    ParametrosConexao p;
    p.motor = Motor::PostgreSQL;
    p.servidor = servidor;
    bool ok = false;
    const int porta = LeIni(Secao, QStringLiteral("Port"), arquivo).toInt(&ok);
    if (ok && porta > 0)
        p.porta = porta;
    const QString banco = LeIni(Secao, QStringLiteral("Database"), arquivo);
    if (!banco.isEmpty())
        p.banco = banco;
    p.usuario = LeIni(Secao, QStringLiteral("User"), arquivo);
    p.arquivoSenha = LeIni(Secao, QStringLiteral("PassFile"), arquivo);
    return p;
}

void PreparaBancoServidor(const ParametrosConexao& rede, const QString& arquivoLocal)
{
    const auto fecha = qScopeGuard([] { FechaConexao(NomeConexaoPreparo); });
    // The server takes this PC's operators with their passwords: the installation's first
    // password set on it here would be data of its own, and the load below would be refused.
    const QSqlDatabase db =
        AbreConexao(MontaStringConexao(rede), NomeConexaoPreparo, SenhaDaInstalacao::Deixa);
    if (!QFile::exists(arquivoLocal))
        return;
    // The check and the load in one transaction under the migrations' lock: no other PC sets
    // the same server up, or writes to it, between them.
    Transacao t(db);
    TravaMigracoes(db);
    const QStringList dados = DadosDoServidor(db);
    if (!dados.isEmpty())
        throw ErroBanco(QStringLiteral("O banco de dados do servidor já contém dados: %1.\r\n"
                                       "Nada foi gravado nele; o banco de dados deste computador "
                                       "não foi copiado para o servidor.")
                            .arg(dados.join(QStringLiteral(", "))));
    CarregaBancoLocal(db, arquivoLocal);
    t.confirma();
}

void TestaConexaoRede(const ParametrosConexao& rede)
{
    const auto fecha = qScopeGuard([] { FechaConexao(NomeConexaoTeste); });
    const QSqlDatabase db = AbreConexao(MontaStringConexao(rede), NomeConexaoTeste);
    ValorSQL(db, QStringLiteral("SELECT COUNT(*) FROM ControleEmpresaRede"));
}

QString ServidorDestePC()
{
    const QString servidor = LeIni(Secao, QStringLiteral("Server"), ArquivoConfigRede()).trimmed();
    return servidor.isEmpty() ? NomeComputador() : servidor;
}

bool EsteComputadorEhServidor()
{
    const QString arquivo = ArquivoConfigRede();
    if (LeIni(Secao, QStringLiteral("EsteServidor"), arquivo).trimmed() == QLatin1String("1"))
        return true;
    const QString servidor = LeIni(Secao, QStringLiteral("Server"), arquivo).trimmed();
    if (servidor.isEmpty())
        return false;
    if (MesmoPC(servidor, NomeComputador()) || MesmoPC(servidor, QSysInfo::machineHostName()))
        return true;
    QList<QHostAddress> enderecos;
    if (QHostAddress endereco; endereco.setAddress(servidor))
        enderecos << endereco;
    else
        enderecos = QHostInfo::fromName(servidor).addresses();
    const QList<QHostAddress> proprios = QNetworkInterface::allAddresses();
    for (const QHostAddress& e : enderecos)
        if (e.isLoopback() || proprios.contains(e))
            return true;
    return false;
}

bool ConfiguraRede(const QString& servidor, const QString& caminho, bool esteServidor)
{
    const ParametrosConexao rede = ParametrosRede(servidor);
    QString falha;
    try {
        if (esteServidor)
            PreparaBancoServidor(rede, CaminhoDados(QStringLiteral("quillon.db")));
        TestaConexaoRede(rede);
        if (!GravaConfigRede(servidor, caminho, QStringLiteral("LAN"), esteServidor))
            falha =
                QStringLiteral("Não foi possível gravar o arquivo %1.").arg(ArquivoConfigRede());
    } catch (const ErroBanco& e) {
        falha = e.descricao();
    } catch (const ErroBackup& e) {
        falha = e.descricao();
    }
    if (falha.isEmpty())
        return true;
    Mensagem(
        QStringLiteral("Não foi possível criar uma conexão com o banco de dados!\r\n"
                       "Certifique-se de que o servidor está corretamente configurado.\r\n\r\n") +
            falha,
        BotoesMensagem::Ok, IconeMensagem::Exclamacao, QStringLiteral("Aviso"));
    return false;
}

void ReabreBancoNoModo()
{
    StringConexao = MontaStringConexao(ParametrosConfigRede());
    if (!ConexaoBanco.isOpen())
        return;
    try {
        AbreBancoDados();
    } catch (const ErroBanco& e) {
        Mensagem(e.descricao(), BotoesMensagem::Ok, IconeMensagem::Critico,
                 QStringLiteral("Aviso"));
    }
}

bool VerificaConfiguracaoRede(QWidget* pai)
{
    if (QFile::exists(ArquivoConfigRede()))
        return true;
    frmConfigRede assistente(pai);
    assistente.lblNomePC->setText(NomeComputador());
    assistente.exec();
    return !assistente.abandonado();
}

} // namespace launcher
