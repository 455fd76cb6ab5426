#include "AtualizacaoSuite.h"

#include "ScriptsBanco.h"
#include "SomAbertura.h"
#include "Tela.h"
#include "frmMnuQuillon.h"

#include "core/atualizacao/AtualizacaoPrograma.h"
#include "core/atualizacao/frmAtualizacao.h"
#include "core/config/ArquivosDoUsuario.h"
#include "core/config/ConfiguracoesServicos.h"
#include "core/config/Ini.h"
#include "core/config/Pastas.h"
#include "core/interface/Mensagens.h"
#include "core/programa/EstadoPrograma.h"
#include "core/programa/Programa.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QFile>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPointer>
#include <QProcess>
#include <QVersionNumber>

namespace launcher {

namespace {

const QString FormatoData = QStringLiteral("dd/MM/yyyy");
const QString Atualizador = QStringLiteral("atualizavarnel.exe");

// The version that a version page of the server publishes, or "" when it does not answer.
QString VersaoPublicada(const QString& pagina)
{
    if (EnderecoSite.isEmpty() || !BaixaTextoURL(PaginaSite(pagina)))
        return {};
    try {
        return LeValorIniTexto(TextoBaixado, QStringLiteral("VERSAO"), QStringLiteral("executavel"))
            .trimmed();
    } catch (const std::invalid_argument&) {
        return {};
    }
}

void AtualizaMural()
{
    frmMnuQuillon* principal = frmMnuQuillon::atual();
    if (!principal || EnderecoSite.isEmpty() ||
        !BaixaTextoURL(PaginaSite(QStringLiteral("mural.asp"))))
        return;
    try {
        principal->txtMural->setPlainText(
            LeValorIniTexto(TextoBaixado, QStringLiteral("AVISO"), QStringLiteral("texto")));
    } catch (const std::invalid_argument&) {
    }
}

// Appends a line to the window's list of available updates.
void ListaAtualizacao(frmAtualizacao& janela, const QString& linha)
{
    janela.lblAtualizacoes->setText(janela.lblAtualizacoes->text() + linha +
                                    QStringLiteral("\n\n"));
    janela.Label1->show();
    janela.lblAtualizacoes->show();
}

QByteArray VersionIniPadrao()
{
    QByteArray texto = "[MODS]\r\nD=4\r\n";
    int numero = 0;
    for (const Programa programa :
         {Programa::Quillon, Programa::Tervano, Programa::Brevant, Programa::Orlumo}) {
        const QByteArray nome = NomePrograma(programa).toUtf8();
        texto += "[" + QByteArray::number(++numero) + "]\r\nname=" + nome + "\r\nfilename=" + nome +
                 "\r\nlink=" + nome.toLower() + "\r\nversion=0.0.0\r\n";
    }
    return texto;
}

void AvisaFalha()
{
    Mensagem(QStringLiteral("Não foi possível realizar uma ou mais atualizações.\r\nPor favor "
                            "tente novamente em alguns minutos."),
             BotoesMensagem::Ok, IconeMensagem::Exclamacao, QStringLiteral("Varnel"));
}

// The version checks, after the start sound is fetched when it is missing: the newer suite
// version joins the list; a newer payroll version shows the main window's hint.
void CarregaAtualizacao(frmAtualizacao& janela)
{
    BaixaSomAbertura(LugaresSomAbertura(), janela.controles().progresso);
    const QString suite = VersaoPublicada(QStringLiteral("versaoatualiza.asp"));
    if (VersaoPublicadaMaisNova(suite,
                                VersaoInstalada(CaminhoDados(QStringLiteral("NVersao.ini")))))
        ListaAtualizacao(janela, QStringLiteral("   v ") + suite);
    const QString folha = VersaoPublicada(QStringLiteral("varnel/versaopagrix.asp"));
    frmMnuQuillon* principal = frmMnuQuillon::atual();
    if (principal && VersaoPublicadaMaisNova(folha, VersaoInstalada(CaminhoDados(
                                                        QStringLiteral("NVersaoPagrix.ini"))))) {
        principal->imgAtualizaFolha->show();
        principal->lblAtualizaFolha->show();
    }
}

} // namespace

bool VersaoPublicadaMaisNova(const QString& publicada, const QString& instalada)
{
    if (publicada.trimmed().isEmpty())
        return false;
    return QVersionNumber::compare(QVersionNumber::fromString(publicada.trimmed()),
                                   QVersionNumber::fromString(instalada.trimmed())) > 0;
}

QDate DataUltimaVerificacao(const QDate& hoje)
{
    const QString arquivo = CaminhoDados(QStringLiteral("Update.ini"));
    if (!QFile::exists(arquivo))
        GravaArquivoDoUsuario(
            arquivo,
            "[UPDATE]\r\nDate = " + hoje.addDays(-1).toString(FormatoData).toUtf8() + "\r\n");
    return QDate::fromString(LeIni(QStringLiteral("UPDATE"), QStringLiteral("Date"), arquivo),
                             FormatoData);
}

QString VersaoInstalada(const QString& arquivo)
{
    if (!QFile::exists(arquivo))
        GravaArquivoDoUsuario(arquivo, "[VERSAO]\r\nNVersao = 0.0.0\r\n\r\n");
    return LeIni(QStringLiteral("VERSAO"), QStringLiteral("NVersao"), arquivo);
}

bool InstalaAtualizacaoSuite(frmAtualizacao& janela)
{
    const QString versaoArquivo = CaminhoDados(QStringLiteral("NVersao.ini"));
    const QString nova = VersaoPublicada(QStringLiteral("versaoatualiza.asp"));
    if (!VersaoPublicadaMaisNova(nova, VersaoInstalada(versaoArquivo)))
        return false;
    janela.lblProgresso->setText(QStringLiteral("Baixando atualização   v ") + nova);
    const QString arquivo = CaminhoDados(Atualizador);
    const bool baixado = BaixaArquivo(Atualizador, 4194304, janela.controles().progresso);
    const bool assinado =
        baixado && BaixaTextoURL(PaginaSite(Atualizador + QStringLiteral(".sig"))) &&
        AssinaturaValida(arquivo, QByteArray::fromBase64(TextoBaixado.trimmed().toLatin1()),
                         LeChavePublicaAtualizacao());
    if (!assinado) {
        QFile::remove(arquivo);
        AvisaFalha();
        return false;
    }
    QFile::setPermissions(arquivo, QFile::permissions(arquivo) | QFileDevice::ExeOwner |
                                       QFileDevice::ExeUser);
    if (!GravaIni(QStringLiteral("VERSAO"), QStringLiteral("NVersao"), nova, versaoArquivo) ||
        !QProcess::startDetached(arquivo, {}, PastaPrograma())) {
        AvisaFalha();
        return false;
    }
    return true;
}

void CarregaListaUpd(frmAtualizacao& janela)
{
    const QString arquivo = CaminhoDados(QStringLiteral("Version.ini"));
    if (!QFile::exists(arquivo))
        GravaArquivoDoUsuario(arquivo, VersionIniPadrao());
    const int modulos = LeIni(QStringLiteral("MODS"), QStringLiteral("D"), arquivo).toInt();
    for (int i = 1; i <= modulos; ++i) {
        const QString secao = QString::number(i);
        const QString link = LeIni(secao, QStringLiteral("link"), arquivo);
        if (link.isEmpty())
            continue;
        const QString publicada =
            VersaoPublicada(QStringLiteral("versao") + link + QStringLiteral(".asp"));
        if (VersaoPublicadaMaisNova(publicada, LeIni(secao, QStringLiteral("version"), arquivo)))
            ListaAtualizacao(janela, QStringLiteral("   ") +
                                         LeIni(secao, QStringLiteral("name"), arquivo) +
                                         QStringLiteral(" v ") + publicada);
    }
}

void TrabalhoAtualizacaoLancador(frmAtualizacao& janela, const QDate& hoje)
{
    janela.lblTitulo->setText(QStringLiteral("Atualização automática do sistema"));
    const QDate ultima = DataUltimaVerificacao(hoje);
    AtualizaMural();
    if (ultima.isValid() && ultima >= hoje)
        return;
    janela.Atualizar();
    janela.AtualizaUPF();
    ControlesProgresso progresso = janela.controles().progresso;
    const ResultadoScript script = AtualizaScriptBanco(ConexaoBanco, ScriptSuite, progresso);
    if (!script.falha.isEmpty())
        Mensagem(QStringLiteral("Não foi possível atualizar o banco de dados.\r\n") + script.falha,
                 BotoesMensagem::Ok, IconeMensagem::Exclamacao, QStringLiteral("Varnel"));
    CarregaAtualizacao(janela);
    GravaIni(QStringLiteral("UPDATE"), QStringLiteral("Date"), hoje.toString(FormatoData),
             CaminhoDados(QStringLiteral("Update.ini")));
    QCoreApplication::processEvents();
    if (janela.lblAtualizacoes->text().isEmpty() || !InstalaAtualizacaoSuite(janela))
        return;
    janela.close();
    if (frmMnuQuillon* principal = frmMnuQuillon::atual())
        principal->close();
}

void EsqueceAtualizacoes()
{
    for (const QString& nome :
         {QStringLiteral("Update.ini"), ScriptSuite, ScriptSuite + QStringLiteral(".sig")})
        QFile::remove(CaminhoDados(nome));
    MostraAtualizacaoModal();
}

void MostraAtualizacaoModal()
{
    QPointer<frmAtualizacao> janela = new frmAtualizacao;
    janela->setAttribute(Qt::WA_DeleteOnClose);
    janela->setWindowModality(Qt::ApplicationModal);
    QEventLoop espera;
    QObject::connect(janela, &QObject::destroyed, &espera, &QEventLoop::quit);
    janela->show();
    if (janela)
        espera.exec();
}

} // namespace launcher
