#include "mod_Email.h"

#include "Rede.h"
#include "core/banco/Recordset.h"
#include "core/config/ConfiguracoesServicos.h"
#include "core/config/FalhaDoDisco.h"
#include "core/interface/Mensagens.h"
#include "core/programa/EstadoPrograma.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QMimeDatabase>
#include <QRegularExpression>
#include <QStringDecoder>
#include <QUrl>
#include <QUuid>
#include <exception>

namespace {

constexpr int SegundosLimiteSMTP = 30;
const QString MarcaRemetente = QStringLiteral(" - Varnel");

std::function<void()>& EditorEndereco()
{
    static std::function<void()> abre;
    return abre;
}

// ---- Header fields ----------------------------------------------------------------------

QString SemQuebras(QString texto)
{
    return texto.replace(u'\r', u' ').replace(u'\n', u' ');
}

bool SoAsciiVisivel(const QString& texto)
{
    for (const QChar c : texto) {
        if (c.unicode() < 0x20 || c.unicode() > 0x7E)
            return false;
    }
    return true;
}

// The text as RFC 2047 encoded words of at most 75 characters, split between characters.
QByteArray PalavrasCodificadas(const QString& texto)
{
    QList<QByteArray> palavras;
    QByteArray atual;
    for (qsizetype i = 0; i < texto.size();) {
        const qsizetype n = texto[i].isHighSurrogate() && i + 1 < texto.size() ? 2 : 1;
        const QByteArray caractere = texto.mid(i, n).toUtf8();
        if (atual.size() + caractere.size() > 45) {
            palavras.append(atual);
            atual.clear();
        }
        atual += caractere;
        i += n;
    }
    if (!atual.isEmpty())
        palavras.append(atual);
    QByteArray saida;
    for (const QByteArray& p : palavras) {
        if (!saida.isEmpty())
            saida += "\r\n ";
        saida += "=?UTF-8?B?" + p.toBase64() + "?=";
    }
    return saida;
}

// Free text of a header (the subject).
QByteArray TextoCabecalho(const QString& texto)
{
    const QString limpo = SemQuebras(texto);
    return SoAsciiVisivel(limpo) ? limpo.toLatin1() : PalavrasCodificadas(limpo);
}

// The display name of an address: as it stands when it holds only plain characters, quoted
// when it holds specials, encoded when it holds others.
QByteArray NomeExibicao(const QString& nome)
{
    const QString limpo = SemQuebras(nome);
    if (!SoAsciiVisivel(limpo))
        return PalavrasCodificadas(limpo);
    static const QRegularExpression especiais(QStringLiteral(R"([()<>\[\]:;@\\,."])"));
    if (!limpo.contains(especiais))
        return limpo.toLatin1();
    QString citado = limpo;
    citado.replace(u'\\', QStringLiteral("\\\\")).replace(u'"', QStringLiteral("\\\""));
    return '"' + citado.toLatin1() + '"';
}

// The addresses of a stored e-mail field: one, or several separated by "," or ";". Empty when
// any of them is not a plain address.
QStringList Destinatarios(const QString& email)
{
    static const QRegularExpression endereco(
        QStringLiteral(R"(^[^\s@<>()\[\],;:"\\]+@[^\s@<>()\[\],;:"\\]+$)"));
    QStringList lista;
    for (const QString& parte : email.split(QRegularExpression(QStringLiteral("[,;]")))) {
        const QString a = parte.trimmed();
        if (a.isEmpty())
            continue;
        if (!endereco.match(a).hasMatch())
            return {};
        lista.append(a);
    }
    return lista;
}

// ---- The page and the files it refers to -----------------------------------------------

QByteArray LinhasBase64(const QByteArray& dados)
{
    const QByteArray b = dados.toBase64();
    QByteArray saida;
    for (qsizetype i = 0; i < b.size(); i += 76)
        saida += b.mid(i, 76) + "\r\n";
    return saida;
}

bool EhUtf8(const QByteArray& dados)
{
    QStringDecoder utf8(QStringDecoder::Utf8);
    [[maybe_unused]] const QString texto = utf8(dados);
    return !utf8.hasError();
}

// The character set the page declares, or the one its bytes are in.
QByteArray CharsetPagina(const QByteArray& html)
{
    static const QRegularExpression declarado(
        QStringLiteral(R"(charset\s*=\s*["']?([A-Za-z0-9._:-]+))"),
        QRegularExpression::CaseInsensitiveOption);
    const auto m = declarado.match(QString::fromLatin1(html.left(4096)));
    if (m.hasMatch())
        return m.captured(1).toLatin1();
    return EhUtf8(html) ? "UTF-8" : "ISO-8859-1";
}

struct Parte {
    QByteArray tipo;
    QByteArray id;
    QString local;
    QByteArray dados;
};

// Gathers the local files a page refers to (pictures, style sheets and what these refer to)
// as related parts, and points the references at them. Pages and style sheets are handled
// as Latin-1 text, so their bytes pass unchanged whatever their character set.
class Relacionados {
public:
    explicit Relacionados(bool utf8) : utf8_(utf8) {}

    // The page with its references pointed at the parts; false (and erro) when a file it refers
    // to cannot be read.
    bool pagina(const QByteArray& html, const QDir& pasta, QByteArray& saida)
    {
        static const QRegularExpression marca(
            QStringLiteral(R"(<([A-Za-z][A-Za-z0-9]*)((?:[^>"']|"[^"]*"|'[^']*')*)>)"));
        static const QRegularExpression estilo(
            QStringLiteral(R"((<style\b[^>]*>)(.*?)(</style\s*>))"),
            QRegularExpression::CaseInsensitiveOption |
                QRegularExpression::DotMatchesEverythingOption);
        QString texto = Substitui(QString::fromLatin1(html), marca, [&](const auto& m) {
            return u'<' + m.captured(1) + atributos(m.captured(1).toLower(), m.captured(2), pasta) +
                   u'>';
        });
        texto = Substitui(texto, estilo, [&](const auto& m) {
            return m.captured(1) + urls(m.captured(2), pasta) + m.captured(3);
        });
        saida = texto.toLatin1();
        return erro.isEmpty();
    }

    QList<Parte> partes;
    QString erro;

private:
    template <typename F>
    static QString Substitui(const QString& texto, const QRegularExpression& re, F troca)
    {
        QString saida;
        qsizetype inicio = 0;
        for (auto it = re.globalMatch(texto); it.hasNext();) {
            const QRegularExpressionMatch m = it.next();
            saida += QStringView(texto).mid(inicio, m.capturedStart() - inicio);
            saida += troca(m);
            inicio = m.capturedEnd();
        }
        saida += QStringView(texto).mid(inicio);
        return saida;
    }

    QString atributos(const QString& marca, const QString& texto, const QDir& pasta)
    {
        static const QRegularExpression atributo(
            QStringLiteral(R"(([A-Za-z_:][-A-Za-z0-9_:.]*)(\s*=\s*)("[^"]*"|'[^']*'|[^\s"'>]+))"));
        return Substitui(texto, atributo, [&](const QRegularExpressionMatch& m) {
            const QString nome = m.captured(1).toLower();
            const QString valor = m.captured(3);
            const bool aspas = valor.startsWith(u'"') || valor.startsWith(u'\'');
            const QString conteudo = aspas ? valor.mid(1, valor.size() - 2) : valor;
            QString novo = conteudo;
            if (nome == QStringLiteral("src") || nome == QStringLiteral("background") ||
                (nome == QStringLiteral("href") && marca == QStringLiteral("link")))
                novo = referencia(conteudo, pasta);
            else if (nome == QStringLiteral("style"))
                novo = urls(conteudo, pasta);
            if (novo == conteudo)
                return m.captured(0);
            return m.captured(1) + m.captured(2) + u'"' + novo + u'"';
        });
    }

    // The url(...) references of style-sheet text.
    QString urls(const QString& css, const QDir& pasta)
    {
        static const QRegularExpression url(
            QStringLiteral(R"re(url\(\s*(?:"([^"]*)"|'([^']*)'|([^)'"\s]*))\s*\))re"),
            QRegularExpression::CaseInsensitiveOption);
        return Substitui(css, url, [&](const QRegularExpressionMatch& m) {
            const QString alvo = m.captured(1) + m.captured(2) + m.captured(3);
            return QStringLiteral("url(") + referencia(alvo, pasta) + u')';
        });
    }

    // The local file a reference names; empty for remote addresses, anchors and other schemes,
    // which stay as they are.
    QString arquivo(const QString& referencia, const QDir& pasta) const
    {
        QString ref = (utf8_ ? QString::fromUtf8(referencia.toLatin1()) : referencia).trimmed();
        ref.replace(QStringLiteral("&amp;"), QStringLiteral("&"));
        if (ref.isEmpty() || ref.startsWith(u'#'))
            return {};
        const QUrl url(ref);
        const QString esquema = url.scheme().toLower();
        if (esquema == QStringLiteral("file"))
            return url.toLocalFile();
        if (esquema.size() > 1)
            return {};
        QString caminho = ref.section(u'?', 0, 0).section(u'#', 0, 0);
        caminho = QUrl::fromPercentEncoding(caminho.toUtf8()).replace(u'\\', u'/');
        return QDir::cleanPath(pasta.absoluteFilePath(caminho));
    }

    // "cid:..." of the part that carries the file a reference names (added on first use).
    QString referencia(const QString& ref, const QDir& pasta)
    {
        const QString caminho = arquivo(ref, pasta);
        if (caminho.isEmpty())
            return ref;
        const QString chave = QFileInfo(caminho).absoluteFilePath();
        if (!ids_.contains(chave) && !adiciona(chave, ref))
            return ref;
        return QStringLiteral("cid:") + QString::fromLatin1(ids_.value(chave));
    }

    bool adiciona(const QString& caminho, const QString& ref)
    {
        QFile f(caminho);
        if (!f.open(QIODevice::ReadOnly)) {
            if (erro.isEmpty())
                erro = QStringLiteral("não foi possível ler %1: %2").arg(caminho, MotivoArquivo(f));
            return false;
        }
        Parte p;
        p.id = QStringLiteral("parte%1.%2@quillon")
                   .arg(++numeroPartes_)
                   .arg(QUuid::createUuid().toString(QUuid::Id128))
                   .toLatin1();
        p.local = ref;
        p.tipo = QMimeDatabase().mimeTypeForFile(caminho).name().toLatin1();
        ids_.insert(caminho, p.id);
        p.dados = f.readAll();
        if (p.tipo == "text/css")
            p.dados = urls(QString::fromLatin1(p.dados), QFileInfo(caminho).dir()).toLatin1();
        partes.append(p);
        return true;
    }

    bool utf8_;
    int numeroPartes_ = 0;
    QHash<QString, QByteArray> ids_;
};

// ---- The message ------------------------------------------------------------------------

struct Remessa {
    QString nomeRemetente;
    QString caixa;
    QStringList destinatarios;
    QString assunto;
};

// The whole message: headers, then a multipart/related body of the page and its parts. The
// empty text, or what could not be read.
QString MontaMensagem(const Remessa& remessa, const QString& arquivoHtml, QByteArray& saida)
{
    QFile f(arquivoHtml);
    if (!f.open(QIODevice::ReadOnly))
        return QStringLiteral("não foi possível ler %1: %2").arg(arquivoHtml, MotivoArquivo(f));
    const QByteArray html = f.readAll();
    const QByteArray charset = CharsetPagina(html);
    Relacionados relacionados(charset.toLower() == "utf-8" || charset.toLower() == "utf8");
    QByteArray pagina;
    if (!relacionados.pagina(html, QFileInfo(arquivoHtml).dir(), pagina))
        return relacionados.erro;

    const QByteArray nome = NomeExibicao(remessa.nomeRemetente);
    const QByteArray caixa = remessa.caixa.toUtf8();
    const QByteArray dominio = caixa.mid(caixa.indexOf('@') + 1);
    const QByteArray limite = "=_quillon_" + QUuid::createUuid().toString(QUuid::Id128).toLatin1();
    QByteArray s;
    s += "From: " + nome + " <" + caixa + ">\r\n";
    s += "Sender: " + nome + "<" + caixa + ">\r\n";
    s += "To: " + remessa.destinatarios.join(QStringLiteral(", ")).toUtf8() + "\r\n";
    s += "Subject: " + TextoCabecalho(remessa.assunto) + "\r\n";
    s += "Date: " + QDateTime::currentDateTime().toString(Qt::RFC2822Date).toLatin1() + "\r\n";
    s += "Message-ID: <" + QUuid::createUuid().toString(QUuid::Id128).toLatin1() + '@' + dominio +
         ">\r\n";
    s += "MIME-Version: 1.0\r\n";
    s += "Content-Type: multipart/related; type=\"text/html\"; boundary=\"" + limite + "\"\r\n";
    s += "\r\nThis is a multi-part message in MIME format.\r\n";
    s += "\r\n--" + limite + "\r\n";
    s += "Content-Type: text/html; charset=\"" + charset + "\"\r\n";
    s += "Content-Transfer-Encoding: base64\r\n\r\n";
    s += LinhasBase64(pagina);
    for (const Parte& p : relacionados.partes) {
        s += "\r\n--" + limite + "\r\n";
        s += "Content-Type: " + p.tipo + "\r\n";
        s += "Content-Transfer-Encoding: base64\r\n";
        s += "Content-ID: <" + p.id + ">\r\n";
        if (SoAsciiVisivel(p.local))
            s += "Content-Location: " + p.local.toLatin1() + "\r\n";
        s += "\r\n" + LinhasBase64(p.dados);
    }
    s += "\r\n--" + limite + "--\r\n";
    saida = s;
    return {};
}

// The empty text once the message is sent, otherwise what failed.
QString Envia(const Remessa& remessa, const ServicoSMTP& servico, const QString& arquivoHtml)
{
    if (remessa.destinatarios.isEmpty())
        return QStringLiteral("nenhum destinatário");
    QByteArray mensagem;
    if (const QString erro = MontaMensagem(remessa, arquivoHtml, mensagem); !erro.isEmpty())
        return erro;
    OpcoesTransferencia opcoes;
    opcoes.segundosLimite = SegundosLimiteSMTP;
    // The window repaints while the server answers; the user's clicks wait for the outcome.
    opcoes.progresso = [](qint64, qint64) {
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    };
    const ResultadoRede r = EnviaMensagemSMTP(servico, remessa.destinatarios, mensagem, opcoes);
    if (r.ok())
        return {};
    return r.erro.isEmpty() ? QStringLiteral("o envio falhou") : r.erro;
}

// A read of the database that counts as failed when the database refuses it.
template <typename Leitura> bool Tenta(Leitura leitura)
{
    try {
        return leitura();
    } catch (const std::exception&) {
        return false;
    }
}

// The single accountant's name; false when there is no accountant row.
bool LeContabilista(QString& nome)
{
    Recordset rs;
    rs.open(ConexaoBanco, QStringLiteral("SELECT nome FROM contabilista"));
    if (rs.eof())
        return false;
    nome = rs.text(QStringLiteral("nome"));
    return true;
}

// The current company's e-mail field as stored; false when there is no such company.
bool LeEmailEmpresa(QString& email)
{
    Recordset rs;
    rs.open(ConexaoBanco, QStringLiteral("SELECT email FROM empresas WHERE codigo_empresa = ?"),
            {CodEmpresaAtual});
    if (rs.eof())
        return false;
    email = rs.text(QStringLiteral("email"));
    return true;
}

} // namespace

QString EnviaPaginaEmail(const ServicoSMTP& servico, const QString& nomeRemetente,
                         const QStringList& destinatarios, const QString& assunto,
                         const QString& arquivoHtml)
{
    return Envia({nomeRemetente, servico.caixa, destinatarios, assunto}, servico, arquivoHtml);
}

void DefineEditorEnderecoEmpresa(std::function<void()> abreEditor)
{
    EditorEndereco() = std::move(abreEditor);
}

void EnviaRelatorioEmail(const QString& assunto, const QString& arquivoHtml)
{
    const ServicoSMTP servico = LeServicoSMTP();
    Remessa remessa;
    remessa.caixa = servico.caixa;
    remessa.assunto = assunto;
    const bool temContabilista = Tenta([&] { return LeContabilista(remessa.nomeRemetente); });
    remessa.nomeRemetente += MarcaRemetente;
    QString email;
    const bool temEmpresa = Tenta([&] { return LeEmailEmpresa(email); });
    if (temEmpresa && email.trimmed().isEmpty()) {
        Mensagem(QStringLiteral("Informe corretamente o e-mail da empresa!"), BotoesMensagem::Ok,
                 IconeMensagem::Informacao, QStringLiteral("Aviso"));
        if (EditorEndereco())
            EditorEndereco()();
        return;
    }
    remessa.destinatarios = Destinatarios(email);
    if (temContabilista && temEmpresa && Envia(remessa, servico, arquivoHtml).isEmpty())
        Mensagem(QStringLiteral("E-mail enviado com sucesso"), BotoesMensagem::Ok,
                 IconeMensagem::Informacao, QStringLiteral("Aviso"));
    else
        Mensagem(QStringLiteral("Ocorreu um problema no envio, verifique sua conexão com a "
                                "internet ou se o e-mail da empresa está correto!"),
                 BotoesMensagem::Ok, IconeMensagem::Critico, QStringLiteral("Aviso"));
}
