#include "ConfiguracaoRede.h"

#include "frmConfigRede.h"

#include "backup/BackupBanco.h"
#include "backup/BackupTexto.h"
#include "banco/ErroBanco.h"
#include "banco/ExecutaSQL.h"
#include "banco/mod_FuncsSQL.h"
#include "config/Ini.h"
#include "config/Pastas.h"
#include "empresa/ControleEmpresaRede.h"
#include "interface/Mensagens.h"
#include "programa/EstadoPrograma.h"

#include <QFile>
#include <QLabel>
#include <QSaveFile>
#include <QScopeGuard>
#include <QTemporaryDir>

namespace launcher {

namespace {

const QString Secao = QStringLiteral("CONFIG");
const QString NomeConexaoPreparo = QStringLiteral("preparo_rede");
const QString NomeConexaoLocal = QStringLiteral("banco_local_rede");
const QString NomeConexaoTeste = QStringLiteral("teste_rede");

// The keys of the connection that the wizard does not ask for.
const QStringList ChavesMantidas = {QStringLiteral("Port"), QStringLiteral("Database"),
                                    QStringLiteral("User"), QStringLiteral("PassFile")};

// Only the model company (30) stands in the database.
bool SoEmpresaModelo(QSqlDatabase db)
{
    return ValorSQL(db, QStringLiteral("SELECT COUNT(*) FROM empresas WHERE codigo_empresa <> 30"))
               .toInt() == 0;
}

void CarregaBancoLocal(QSqlDatabase rede, const QString& arquivoLocal)
{
    if (!QFile::exists(arquivoLocal))
        return;
    ParametrosConexao local;
    local.arquivo = arquivoLocal;
    const auto fecha = qScopeGuard([] { FechaConexao(NomeConexaoLocal); });
    const QSqlDatabase origem = AbreConexao(MontaStringConexao(local), NomeConexaoLocal);
    const ResultadoBackupTexto despejo = GeraBackupTexto(origem);
    QTemporaryDir pasta;
    const QString arquivo = pasta.filePath(QStringLiteral("despejo.txt"));
    GravaBackupTexto(arquivo, despejo.texto);
    RestauraBackupTexto(rede, arquivo);
}

} // namespace

QString ArquivoConfigRede()
{
    return CaminhoDados(QStringLiteral("ConfigRede.ini"));
}

bool GravaConfigRede(const QString& servidor, const QString& caminho, const QString& modo)
{
    const QString arquivo = ArquivoConfigRede();
    QStringList linhas = {QStringLiteral("[CONFIG]"), QStringLiteral("Mode = ") + modo,
                          QStringLiteral("Server = ") + servidor,
                          QStringLiteral("Path = ") + caminho};
    for (const QString& chave : ChavesMantidas) {
        const QString valor = LeIni(Secao, chave, arquivo);
        if (!valor.isEmpty())
            linhas << chave + QStringLiteral(" = ") + valor;
    }
    linhas << QString();
    QByteArray conteudo;
    for (const QString& linha : linhas)
        conteudo += linha.toUtf8() + "\r\n";
    QSaveFile f(arquivo);
    return f.open(QIODevice::WriteOnly) && f.write(conteudo) == conteudo.size() && f.commit();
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
    const QSqlDatabase db = AbreConexao(MontaStringConexao(rede), NomeConexaoPreparo);
    if (SoEmpresaModelo(db))
        CarregaBancoLocal(db, arquivoLocal);
}

void TestaConexaoRede(const ParametrosConexao& rede)
{
    const auto fecha = qScopeGuard([] { FechaConexao(NomeConexaoTeste); });
    const QSqlDatabase db = AbreConexao(MontaStringConexao(rede), NomeConexaoTeste);
    ValorSQL(db, QStringLiteral("SELECT COUNT(*) FROM ControleEmpresaRede"));
}

bool ConfiguraRede(const QString& servidor, const QString& caminho)
{
    const ParametrosConexao rede = ParametrosRede(servidor);
    QString falha;
    try {
        if (MesmoPC(servidor, NomeComputador()))
            PreparaBancoServidor(rede, CaminhoDados(QStringLiteral("quillon.db")));
        TestaConexaoRede(rede);
        if (!GravaConfigRede(servidor, caminho, QStringLiteral("LAN")))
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
