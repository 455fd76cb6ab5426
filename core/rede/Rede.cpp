#include "Rede.h"
#include "core/config/FalhaDoDisco.h"

#include <QBuffer>
#include <QFile>
#include <QSaveFile>
#include <QUrl>
#include <curl/curl.h>
#include <memory>

namespace {

constexpr qsizetype TamanhoInicioCorpo = 512;
constexpr int IntervaloPulsoMs = 40;

void IniciaCurl()
{
    struct Biblioteca {
        Biblioteca() { curl_global_init(CURL_GLOBAL_DEFAULT); }
        ~Biblioteca() { curl_global_cleanup(); }
    };
    static Biblioteca biblioteca;
}

using Curl = std::unique_ptr<CURL, decltype(&curl_easy_cleanup)>;
using ListaCurl = std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)>;

// What one transfer reads from and writes to, and what it has seen so far.
struct Transferencia {
    CURL* curl = nullptr;
    bool http = false;
    QIODevice* saida = nullptr;
    QIODevice* entrada = nullptr;
    qint64 totalEntrada = 0;
    qint64 recebidos = 0;
    qint64 enviados = 0;
    QByteArray inicio;
    bool statusRecusado = false;
    bool falhaSaida = false;
    bool falhaEntrada = false;
    char erro[CURL_ERROR_SIZE] = {};
};

bool StatusAceito(long status)
{
    return status >= 200 && status <= 299;
}

size_t Recebe(char* dados, size_t, size_t tamanho, void* contexto)
{
    auto* t = static_cast<Transferencia*>(contexto);
    if (t->http) {
        long status = 0;
        curl_easy_getinfo(t->curl, CURLINFO_RESPONSE_CODE, &status);
        if (!StatusAceito(status)) {
            t->statusRecusado = true;
            return 0;
        }
    }
    if (t->saida->write(dados, qint64(tamanho)) != qint64(tamanho)) {
        t->falhaSaida = true;
        return 0;
    }
    if (t->inicio.size() < TamanhoInicioCorpo)
        t->inicio.append(dados, qMin(qsizetype(tamanho), TamanhoInicioCorpo - t->inicio.size()));
    t->recebidos += qint64(tamanho);
    return tamanho;
}

size_t Envia(char* dados, size_t, size_t tamanho, void* contexto)
{
    auto* t = static_cast<Transferencia*>(contexto);
    const qint64 lidos = t->entrada->read(dados, qint64(tamanho));
    if (lidos < 0) {
        t->falhaEntrada = true;
        return CURL_READFUNC_ABORT;
    }
    t->enviados += lidos;
    return size_t(lidos);
}

// Runs the transfer through a multi handle, waking at least every IntervaloPulsoMs to report
// progress, so the caller's windows keep painting while the server is slow.
CURLcode Executa(Transferencia& t, const OpcoesTransferencia& opcoes)
{
    CURLM* multi = curl_multi_init();
    if (!multi)
        return CURLE_OUT_OF_MEMORY;
    curl_multi_add_handle(multi, t.curl);
    int ativos = 1;
    CURLcode resultado = CURLE_OK;
    while (ativos > 0) {
        CURLMcode mc = curl_multi_perform(multi, &ativos);
        if (mc == CURLM_OK && ativos > 0)
            mc = curl_multi_poll(multi, nullptr, 0, IntervaloPulsoMs, nullptr);
        if (mc != CURLM_OK) {
            resultado = CURLE_RECV_ERROR;
            break;
        }
        if (opcoes.progresso) {
            curl_off_t total = 0;
            if (t.entrada)
                total = t.totalEntrada;
            else
                curl_easy_getinfo(t.curl, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &total);
            opcoes.progresso(t.entrada ? t.enviados : t.recebidos, qMax<qint64>(total, 0));
        }
    }
    int restantes = 0;
    while (CURLMsg* msg = curl_multi_info_read(multi, &restantes)) {
        if (msg->msg == CURLMSG_DONE)
            resultado = msg->data.result;
    }
    curl_multi_remove_handle(multi, t.curl);
    curl_multi_cleanup(multi);
    return resultado;
}

FalhaRede Classifica(CURLcode codigo)
{
    switch (codigo) {
    case CURLE_OK:
        return FalhaRede::Nenhuma;
    case CURLE_UNSUPPORTED_PROTOCOL:
    case CURLE_URL_MALFORMAT:
        return FalhaRede::Configuracao;
    case CURLE_COULDNT_RESOLVE_PROXY:
    case CURLE_COULDNT_RESOLVE_HOST:
    case CURLE_COULDNT_CONNECT:
    case CURLE_SSL_CONNECT_ERROR:
    case CURLE_PEER_FAILED_VERIFICATION:
    case CURLE_SSL_CACERT_BADFILE:
    case CURLE_SSL_CERTPROBLEM:
    case CURLE_USE_SSL_FAILED:
    case CURLE_WEIRD_SERVER_REPLY:
    case CURLE_PROXY:
        return FalhaRede::Conexao;
    case CURLE_LOGIN_DENIED:
    case CURLE_AUTH_ERROR:
        return FalhaRede::Autenticacao;
    case CURLE_OPERATION_TIMEDOUT:
        return FalhaRede::TempoEsgotado;
    case CURLE_REMOTE_ACCESS_DENIED:
    case CURLE_REMOTE_FILE_NOT_FOUND:
    case CURLE_UPLOAD_FAILED:
    case CURLE_QUOTE_ERROR:
    case CURLE_SEND_FAIL_REWIND:
        return FalhaRede::Resposta;
    default:
        return FalhaRede::Transferencia;
    }
}

QString TextoFalha(FalhaRede falha)
{
    switch (falha) {
    case FalhaRede::Nenhuma:
        return {};
    case FalhaRede::Configuracao:
        return QStringLiteral("configuração inválida");
    case FalhaRede::ArquivoLocal:
        return QStringLiteral("falha no arquivo local");
    case FalhaRede::Conexao:
        return QStringLiteral("não foi possível conectar");
    case FalhaRede::Autenticacao:
        return QStringLiteral("o servidor recusou o usuário ou a senha");
    case FalhaRede::TempoEsgotado:
        return QStringLiteral("tempo esgotado");
    case FalhaRede::Resposta:
        return QStringLiteral("o servidor recusou o pedido");
    case FalhaRede::Transferencia:
        return QStringLiteral("a transferência foi interrompida");
    }
    return {};
}

ResultadoRede Falha(FalhaRede falha, const QString& erro)
{
    ResultadoRede r;
    r.falha = falha;
    r.erro = erro;
    return r;
}

// "host:port" of an address, for error texts: never the user or password an address may hold.
QString Servidor(const QUrl& url)
{
    const QString host = url.host(QUrl::FullyDecoded);
    return url.port() > 0 ? host + u':' + QString::number(url.port()) : host;
}

// The host as it stands in a URL: an IPv6 address goes in brackets.
QString HostURL(const QString& host)
{
    return host.contains(u':') && !host.startsWith(u'[') ? u'[' + host + u']' : host;
}

// The result of a finished transfer: curl's code and what the callbacks saw, named by servidor.
ResultadoRede Conclui(const Transferencia& t, CURLcode codigo, const QString& servidor)
{
    ResultadoRede r;
    curl_easy_getinfo(t.curl, CURLINFO_RESPONSE_CODE, &r.codigo);
    r.bytes = t.entrada ? t.enviados : t.recebidos;
    if (t.falhaSaida)
        return Falha(FalhaRede::ArquivoLocal,
                     QStringLiteral("não foi possível gravar o que %1 enviou").arg(servidor));
    if (t.falhaEntrada)
        return Falha(FalhaRede::ArquivoLocal,
                     QStringLiteral("não foi possível ler o que enviar a %1").arg(servidor));
    if (codigo != CURLE_OK && !(t.http && t.statusRecusado)) {
        r.falha = Classifica(codigo);
        const QString detalhe =
            t.erro[0] ? QString::fromUtf8(t.erro) : QString::fromUtf8(curl_easy_strerror(codigo));
        r.erro = QStringLiteral("%1 (%2): %3").arg(TextoFalha(r.falha), servidor, detalhe);
    }
    return r;
}

void OpcoesComuns(CURL* curl, Transferencia& t, const OpcoesTransferencia& opcoes)
{
    t.curl = curl;
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, t.erro);
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT, long(opcoes.segundosLimite));
    curl_easy_setopt(curl, CURLOPT_LOW_SPEED_LIMIT, 1L);
    curl_easy_setopt(curl, CURLOPT_LOW_SPEED_TIME, long(opcoes.segundosLimite));
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYHOST, 2L);
}

void Entrada(CURL* curl, Transferencia& t, QIODevice& entrada)
{
    t.entrada = &entrada;
    t.totalEntrada = entrada.size();
    curl_easy_setopt(curl, CURLOPT_UPLOAD, 1L);
    curl_easy_setopt(curl, CURLOPT_READFUNCTION, &Envia);
    curl_easy_setopt(curl, CURLOPT_READDATA, &t);
    curl_easy_setopt(curl, CURLOPT_INFILESIZE_LARGE, curl_off_t(t.totalEntrada));
}

// Checks the address against the TLS rule; an empty text when it may be used.
QString ConfereEndereco(const QUrl& url, bool permiteSemTLS)
{
    if (!url.isValid() || url.host().isEmpty())
        return QStringLiteral("endereço do servidor ausente ou inválido");
    const QString esquema = url.scheme().toLower();
    if (esquema == QStringLiteral("https") || (permiteSemTLS && esquema == QStringLiteral("http")))
        return {};
    return QStringLiteral("o endereço de %1 não usa HTTPS, e a conexão sem TLS não está "
                          "permitida para este serviço")
        .arg(Servidor(url));
}

void OpcoesProxy(CURL* curl, const std::optional<ProxyHTTP>& proxy)
{
    if (!proxy) {
        curl_easy_setopt(curl, CURLOPT_PROXY, "");
        return;
    }
    curl_easy_setopt(curl, CURLOPT_PROXY, proxy->host.toUtf8().constData());
    curl_easy_setopt(curl, CURLOPT_PROXYTYPE, long(CURLPROXY_HTTP));
    curl_easy_setopt(curl, CURLOPT_NOPROXY, "");
    const long porta = proxy->porta.trimmed().toLong();
    if (porta > 0)
        curl_easy_setopt(curl, CURLOPT_PROXYPORT, porta);
    if (!proxy->usuario.isEmpty()) {
        curl_easy_setopt(curl, CURLOPT_PROXYUSERNAME, proxy->usuario.toUtf8().constData());
        curl_easy_setopt(curl, CURLOPT_PROXYPASSWORD, proxy->senha.toUtf8().constData());
        curl_easy_setopt(curl, CURLOPT_PROXYAUTH, long(CURLAUTH_ANY));
    }
}

ResultadoRede Obtem(const PedidoHTTP& pedido, QIODevice& saida, const OpcoesTransferencia& opcoes)
{
    const QUrl url(pedido.url);
    const QString problema = ConfereEndereco(url, pedido.permiteSemTLS);
    if (!problema.isEmpty())
        return Falha(FalhaRede::Configuracao, problema);
    if (pedido.proxy && pedido.proxy->host.trimmed().isEmpty())
        return Falha(FalhaRede::Configuracao, QStringLiteral("o proxy não tem endereço"));
    IniciaCurl();
    Curl curl(curl_easy_init(), &curl_easy_cleanup);
    if (!curl)
        return Falha(FalhaRede::Transferencia, QStringLiteral("falha ao iniciar a conexão"));
    Transferencia t;
    t.http = true;
    t.saida = &saida;
    OpcoesComuns(curl.get(), t, opcoes);
    const char* protocolos = pedido.permiteSemTLS ? "http,https" : "https";
    curl_easy_setopt(curl.get(), CURLOPT_URL, url.toEncoded().constData());
    curl_easy_setopt(curl.get(), CURLOPT_PROTOCOLS_STR, protocolos);
    curl_easy_setopt(curl.get(), CURLOPT_REDIR_PROTOCOLS_STR, protocolos);
    curl_easy_setopt(curl.get(), CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(curl.get(), CURLOPT_MAXREDIRS, 5L);
    curl_easy_setopt(curl.get(), CURLOPT_WRITEFUNCTION, &Recebe);
    curl_easy_setopt(curl.get(), CURLOPT_WRITEDATA, &t);
    OpcoesProxy(curl.get(), pedido.proxy);

    const CURLcode codigo = Executa(t, opcoes);
    ResultadoRede r = Conclui(t, codigo, Servidor(url));
    curl_off_t anunciado = -1;
    curl_easy_getinfo(curl.get(), CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &anunciado);
    r.tamanhoAnunciado = anunciado;
    const char* tipo = nullptr;
    curl_easy_getinfo(curl.get(), CURLINFO_CONTENT_TYPE, &tipo);
    r.tipoConteudo = tipo ? QString::fromLatin1(tipo) : QString();
    r.inicioCorpo = t.inicio;
    if (!r.ok())
        return r;
    if (!StatusAceito(r.codigo)) {
        r.falha = FalhaRede::Resposta;
        r.erro =
            QStringLiteral("%1 respondeu com o código HTTP %2").arg(Servidor(url)).arg(r.codigo);
    } else if (r.tamanhoAnunciado >= 0 && r.bytes != r.tamanhoAnunciado) {
        r.falha = FalhaRede::Transferencia;
        r.erro = QStringLiteral("%1 enviou %2 de %3 bytes")
                     .arg(Servidor(url))
                     .arg(r.bytes)
                     .arg(r.tamanhoAnunciado);
    }
    return r;
}

// "/folder/sub/name" with each part percent-encoded, the folder relative to the login folder.
QString CaminhoFTP(const QString& pasta, const QString& nome)
{
    QString caminho;
    for (const QString& parte : pasta.split(u'/', Qt::SkipEmptyParts))
        caminho += u'/' + QString::fromLatin1(QUrl::toPercentEncoding(parte));
    return caminho + u'/' + QString::fromLatin1(QUrl::toPercentEncoding(nome));
}

} // namespace

ResultadoRede ObtemHTTP(const PedidoHTTP& pedido, QByteArray& corpo,
                        const OpcoesTransferencia& opcoes)
{
    corpo.clear();
    QBuffer buffer(&corpo);
    buffer.open(QIODevice::WriteOnly);
    ResultadoRede r = Obtem(pedido, buffer, opcoes);
    if (!r.ok())
        corpo.clear();
    return r;
}

ResultadoRede ObtemHTTPArquivo(const PedidoHTTP& pedido, const QString& destino,
                               const ConfereDownload& confere, const OpcoesTransferencia& opcoes)
{
    QSaveFile arquivo(destino);
    if (!arquivo.open(QIODevice::WriteOnly) ||
        !arquivo.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner))
        return Falha(FalhaRede::ArquivoLocal,
                     QStringLiteral("não foi possível criar o arquivo temporário de %1: %2")
                         .arg(destino, MotivoArquivo(arquivo)));
    ResultadoRede r = Obtem(pedido, arquivo, opcoes);
    if (r.ok() && confere) {
        const QString motivo = confere(r);
        if (!motivo.isEmpty()) {
            r.falha = FalhaRede::Resposta;
            r.erro = motivo;
        }
    }
    if (!r.ok()) {
        arquivo.cancelWriting();
        return r;
    }
    if (!arquivo.commit()) {
        r.falha = FalhaRede::ArquivoLocal;
        r.erro = QStringLiteral("não foi possível substituir %1: %2")
                     .arg(destino, MotivoArquivo(arquivo));
    }
    return r;
}

ResultadoRede EnviaArquivoFTP(const ServicoFTP& servico, const QString& arquivoLocal,
                              const QString& nomeRemoto, const OpcoesTransferencia& opcoes)
{
    if (servico.servidor.trimmed().isEmpty() || servico.usuario.isEmpty())
        return Falha(FalhaRede::Configuracao,
                     QStringLiteral("servidor ou usuário de FTP não configurado"));
    QFile arquivo(arquivoLocal);
    if (!arquivo.open(QIODevice::ReadOnly))
        return Falha(FalhaRede::ArquivoLocal, QStringLiteral("não foi possível ler %1: %2")
                                                  .arg(arquivoLocal, MotivoArquivo(arquivo)));
    IniciaCurl();
    Curl curl(curl_easy_init(), &curl_easy_cleanup);
    if (!curl)
        return Falha(FalhaRede::Transferencia, QStringLiteral("falha ao iniciar a conexão"));
    const QString servidor = servico.servidor.trimmed();
    const QString url = QStringLiteral("ftp://%1:%2%3")
                            .arg(HostURL(servidor))
                            .arg(servico.porta)
                            .arg(CaminhoFTP(servico.pasta, nomeRemoto));
    Transferencia t;
    OpcoesComuns(curl.get(), t, opcoes);
    Entrada(curl.get(), t, arquivo);
    curl_easy_setopt(curl.get(), CURLOPT_URL, url.toUtf8().constData());
    curl_easy_setopt(curl.get(), CURLOPT_PROTOCOLS_STR, "ftp");
    curl_easy_setopt(curl.get(), CURLOPT_USE_SSL,
                     long(servico.permiteSemTLS ? CURLUSESSL_TRY : CURLUSESSL_ALL));
    curl_easy_setopt(curl.get(), CURLOPT_USERNAME, servico.usuario.toUtf8().constData());
    curl_easy_setopt(curl.get(), CURLOPT_PASSWORD, servico.senha.toUtf8().constData());
    curl_easy_setopt(curl.get(), CURLOPT_PROXY, "");

    const CURLcode codigo = Executa(t, opcoes);
    ResultadoRede r =
        Conclui(t, codigo, QStringLiteral("FTP %1:%2").arg(servidor).arg(servico.porta));
    if (r.ok() && r.bytes != arquivo.size())
        return Falha(FalhaRede::Transferencia,
                     QStringLiteral("%1 de %2 bytes enviados").arg(r.bytes).arg(arquivo.size()));
    return r;
}

ResultadoRede EnviaMensagemSMTP(const ServicoSMTP& servico, const QStringList& destinatarios,
                                const QByteArray& mensagem, const OpcoesTransferencia& opcoes)
{
    if (servico.servidor.trimmed().isEmpty() || servico.caixa.isEmpty())
        return Falha(FalhaRede::Configuracao,
                     QStringLiteral("servidor ou caixa de e-mail não configurado"));
    if (destinatarios.isEmpty())
        return Falha(FalhaRede::Configuracao, QStringLiteral("mensagem sem destinatário"));
    IniciaCurl();
    Curl curl(curl_easy_init(), &curl_easy_cleanup);
    if (!curl)
        return Falha(FalhaRede::Transferencia, QStringLiteral("falha ao iniciar a conexão"));
    ListaCurl lista(nullptr, &curl_slist_free_all);
    for (const QString& d : destinatarios) {
        curl_slist* nova = curl_slist_append(lista.get(), ('<' + d.toUtf8() + '>').constData());
        if (!nova)
            return Falha(FalhaRede::Transferencia, QStringLiteral("falta de memória"));
        if (!lista)
            lista.reset(nova);
    }
    QByteArray copia = mensagem;
    QBuffer entrada(&copia);
    entrada.open(QIODevice::ReadOnly);
    const QString servidor = servico.servidor.trimmed();
    const QString url = QStringLiteral("smtp://%1:%2").arg(HostURL(servidor)).arg(servico.porta);
    Transferencia t;
    OpcoesComuns(curl.get(), t, opcoes);
    Entrada(curl.get(), t, entrada);
    curl_easy_setopt(curl.get(), CURLOPT_URL, url.toUtf8().constData());
    curl_easy_setopt(curl.get(), CURLOPT_PROTOCOLS_STR, "smtp");
    curl_easy_setopt(curl.get(), CURLOPT_USE_SSL,
                     long(servico.permiteSemTLS ? CURLUSESSL_TRY : CURLUSESSL_ALL));
    curl_easy_setopt(curl.get(), CURLOPT_USERNAME, servico.caixa.toUtf8().constData());
    curl_easy_setopt(curl.get(), CURLOPT_PASSWORD, servico.senha.toUtf8().constData());
    curl_easy_setopt(curl.get(), CURLOPT_MAIL_FROM,
                     ('<' + servico.caixa.toUtf8() + '>').constData());
    curl_easy_setopt(curl.get(), CURLOPT_MAIL_RCPT, lista.get());
    curl_easy_setopt(curl.get(), CURLOPT_PROXY, "");

    const CURLcode codigo = Executa(t, opcoes);
    return Conclui(t, codigo, QStringLiteral("SMTP %1:%2").arg(servidor).arg(servico.porta));
}
