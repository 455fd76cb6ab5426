#include "mod_Genericas.h"

#include "Rede.h"
#include "core/config/ConfiguracoesServicos.h"
#include "core/config/Pastas.h"
#include "core/interface/CursorEspera.h"
#include "core/programa/EstadoPrograma.h"
#include "core/programa/Programa.h"

#include <QCoreApplication>
#include <QLabel>
#include <QLocale>
#include <QProgressBar>
#include <QStringDecoder>
#include <stdexcept>

namespace {

// Leading and trailing blanks removed; other white space stays.
QString TiraBrancos(const QString& texto)
{
    qsizetype inicio = 0;
    qsizetype fim = texto.size();
    while (inicio < fim && texto[inicio] == u' ')
        ++inicio;
    while (fim > inicio && texto[fim - 1] == u' ')
        --fim;
    return texto.mid(inicio, fim - inicio);
}

bool MesmoNome(const QString& a, const QString& b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

QString Decodifica(const QByteArray& bytes)
{
    QStringDecoder utf8(QStringDecoder::Utf8);
    const QString texto = utf8(bytes);
    return utf8.hasError() ? QString::fromLatin1(bytes) : texto;
}

// A request to url, direct or through the proxy of [CONEXAO].
PedidoHTTP Pedido(const QString& url)
{
    PedidoHTTP pedido;
    pedido.url = url;
    pedido.permiteSemTLS = LeServicoAtualizacao(ProgramaAtual()).permiteSemTLS;
    if (TipoConexaoInternet == QStringLiteral("PROXY"))
        pedido.proxy = ProxyHTTP{ProxyURL, ProxyPorta, ProxyUsuario, ProxySenha};
    return pedido;
}

void ProcessaEventos()
{
    QCoreApplication::processEvents();
}

bool PareceHTML(const ResultadoRede& r)
{
    const QByteArray inicio = r.inicioCorpo.trimmed().toLower();
    return r.tipoConteudo.startsWith(QStringLiteral("text/html"), Qt::CaseInsensitive) ||
           inicio.startsWith("<!doctype html") || inicio.startsWith("<html");
}

// The expected size decides where the answer itself cannot: an answer without Content-Length,
// or an HTML page (a server's or proxy's error page sent with status 200).
QString ConfereTamanho(const ResultadoRede& r, qint32 tamanho)
{
    if (r.bytes == tamanho)
        return {};
    if (r.tamanhoAnunciado < 0)
        return QStringLiteral("a resposta não informa o tamanho (Content-Length), e os %1 bytes "
                              "recebidos diferem dos %2 esperados")
            .arg(r.bytes)
            .arg(tamanho);
    if (PareceHTML(r))
        return QStringLiteral("a resposta é uma página HTML de %1 bytes em lugar do arquivo de "
                              "%2 bytes")
            .arg(r.bytes)
            .arg(tamanho);
    return {};
}

void MostraInicio(const ControlesProgresso& c, const QString& texto)
{
    if (c.lblProgresso)
        c.lblProgresso->setText(texto);
    if (c.prbProgresso) {
        c.prbProgresso->setRange(0, 1);
        c.prbProgresso->setValue(0);
    }
}

void MostraAndamento(const ControlesProgresso& c, qint64 recebidos, qint64 total)
{
    if (c.prbProgresso) {
        c.prbProgresso->setVisible(true);
        c.prbProgresso->setRange(0, 100);
        c.prbProgresso->setValue(int(qMin<qint64>(recebidos * 100 / total, 100)));
    }
    if (c.lblProgresso)
        c.lblProgresso->setText(QStringLiteral("Executando download do arquivo"));
    if (c.lblProgresso1)
        c.lblProgresso1->setText(FormataMilhares(recebidos / 1024) + QStringLiteral(" de ") +
                                 FormataMilhares(total / 1024) + QStringLiteral(" Kbytes"));
}

bool Baixa(const QString& caminho, const QString& destino, const QString& primeiroTexto,
           qint32 tamanho, const ControlesProgresso& controles, const FormatoArquivo& formato = {})
{
    MostraInicio(controles, primeiroTexto);
    ProcessaEventos();
    qint64 mostrado = 0;
    OpcoesTransferencia opcoes;
    opcoes.segundosLimite = SegundosLimiteDownload;
    opcoes.progresso = [&](qint64 recebidos, qint64 total) {
        if (recebidos != mostrado && total > 0) {
            MostraAndamento(controles, recebidos, total);
            mostrado = recebidos;
        }
        ProcessaEventos();
    };
    const ResultadoRede r = ObtemHTTPArquivo(
        Pedido(EnderecoSite + u'/' + caminho), destino,
        [tamanho, &formato](const ResultadoRede& r) {
            const QString motivo = ConfereTamanho(r, tamanho);
            return motivo.isEmpty() && formato ? formato(r.inicioCorpo) : motivo;
        },
        opcoes);
    return r.ok();
}

} // namespace

QString LeValorIniTexto(const QString& texto, const QString& secao, const QString& chave)
{
    if (TiraBrancos(texto).isEmpty())
        return {};
    QString secaoAtual;
    for (const QString& bruta : texto.split(QStringLiteral("\r\n"))) {
        const QString linha = TiraBrancos(bruta);
        if (linha.isEmpty())
            continue;
        if (linha.startsWith(u'[')) {
            const qsizetype fecha = linha.indexOf(u']');
            if (fecha < 0)
                throw std::invalid_argument("linha de seção sem \"]\" no texto INI");
            secaoAtual = linha.mid(1, fecha - 1);
            continue;
        }
        const qsizetype igual = linha.indexOf(u'=');
        const QString chaveLinha = igual < 0 ? linha : linha.left(igual);
        const QString valor = igual < 0 ? linha : linha.mid(igual + 1);
        if (MesmoNome(secaoAtual, secao) && MesmoNome(chaveLinha, chave))
            return valor;
    }
    return {};
}

bool BaixaTextoURL(const QString& url)
{
    CursorEspera cursor;
    OpcoesTransferencia opcoes;
    opcoes.segundosLimite = SegundosLimiteTexto;
    opcoes.progresso = [](qint64, qint64) { ProcessaEventos(); };
    QByteArray corpo;
    const ResultadoRede r = ObtemHTTP(Pedido(url), corpo, opcoes);
    TextoBaixado = r.ok() ? Decodifica(corpo) : QString();
    return r.ok() && !TextoBaixado.trimmed().isEmpty() &&
           !TextoBaixado.contains(QStringLiteral("<HTML"), Qt::CaseInsensitive);
}

bool BaixaAtualizacao(const QString& caminho, qint32 tamanho, const ControlesProgresso& progresso)
{
    return Baixa(caminho, CaminhoDados(QStringLiteral("quillon_update.upd")),
                 QStringLiteral("Transferindo arquivos..."), tamanho, progresso);
}

bool BaixaArquivo(const QString& nomeArquivo, qint32 tamanho, const ControlesProgresso& progresso)
{
    return BaixaArquivo(nomeArquivo, CaminhoDados(nomeArquivo), tamanho, progresso);
}

bool BaixaArquivo(const QString& nomeArquivo, const QString& destino, qint32 tamanho,
                  const ControlesProgresso& progresso)
{
    return BaixaArquivo(nomeArquivo, destino, tamanho, progresso, {});
}

bool BaixaArquivo(const QString& nomeArquivo, const QString& destino, qint32 tamanho,
                  const ControlesProgresso& progresso, const FormatoArquivo& formato)
{
    return Baixa(nomeArquivo, destino,
                 QStringLiteral("Transferindo arquivo ") + nomeArquivo + QStringLiteral("..."),
                 tamanho, progresso, formato);
}

QString FormataMilhares(qint64 valor)
{
    QString digitos = QString::number(valor).rightJustified(4, u'0');
    const QString separador = QLocale().groupSeparator();
    for (qsizetype i = digitos.size() - 3; i > 0; i -= 3)
        digitos.insert(i, separador);
    return digitos;
}
