#include "Ini.h"

#include "core/config/ArquivosDoUsuario.h"

#include <QFile>
#include <QList>
#include <QLockFile>
#include <QSaveFile>
#include <QStringDecoder>
#include <QStringList>

namespace {

constexpr int TamanhoMaximoValor = 126;

// How long a writer waits for another program's write of the same file, in milliseconds.
constexpr int TempoTravaIni = 10000;

// One line of the file: its bytes as they stand (line end included), and its text.
struct Linha {
    QByteArray bruta;
    QString texto;
};

QString Decodifica(QByteArrayView bytes)
{
    QStringDecoder utf8(QStringDecoder::Utf8);
    const QString texto = utf8(bytes);
    return utf8.hasError() ? QString::fromLatin1(bytes) : texto;
}

QList<Linha> Linhas(const QByteArray& dados)
{
    QList<Linha> linhas;
    qsizetype inicio = 0;
    while (inicio < dados.size()) {
        const qsizetype quebra = dados.indexOf('\n', inicio);
        const qsizetype fim = quebra < 0 ? dados.size() : quebra + 1;
        const QByteArrayView bruta(dados.constData() + inicio, fim - inicio);
        QByteArrayView conteudo = bruta;
        while (!conteudo.isEmpty() && (conteudo.back() == '\n' || conteudo.back() == '\r'))
            conteudo.chop(1);
        if (inicio == 0 && conteudo.startsWith("\xEF\xBB\xBF"))
            conteudo = conteudo.sliced(3);
        linhas.append({bruta.toByteArray(), Decodifica(conteudo)});
        inicio = fim;
    }
    return linhas;
}

QStringList Textos(const QList<Linha>& linhas)
{
    QStringList textos;
    textos.reserve(linhas.size());
    for (const Linha& l : linhas)
        textos.append(l.texto);
    return textos;
}

// The name of a "[name]" line (text after the last "]" is ignored); false for other lines.
bool NomeSecao(const QString& linha, QString& nome)
{
    const QString t = linha.trimmed();
    const qsizetype fecha = t.lastIndexOf(u']');
    if (!t.startsWith(u'[') || fecha < 0)
        return false;
    nome = t.mid(1, fecha - 1).trimmed();
    return true;
}

// Splits "key = value" into its trimmed key and value; false for comments and lines without
// a key and an equals sign.
bool ChaveValor(const QString& linha, QString& chave, QString& valor)
{
    const QString t = linha.trimmed();
    if (t.startsWith(u';'))
        return false;
    const qsizetype igual = t.indexOf(u'=');
    if (igual < 0)
        return false;
    chave = t.left(igual).trimmed();
    valor = t.mid(igual + 1).trimmed();
    return !chave.isEmpty();
}

QString SemAspas(const QString& valor)
{
    if (valor.size() >= 2 && (valor.front() == u'"' || valor.front() == u'\'') &&
        valor.back() == valor.front())
        return valor.mid(1, valor.size() - 2);
    return valor;
}

bool MesmoNome(const QString& noArquivo, const QString& procurado)
{
    return noArquivo.compare(procurado.trimmed(), Qt::CaseInsensitive) == 0;
}

// Where a key stands in a file, or where a new one goes.
struct Posicao {
    qsizetype secao = -1;    // line of the section's header; -1 when the section is missing
    qsizetype fimSecao = -1; // line after the section's last key (or after its header)
    qsizetype chave = -1;    // line of the key; -1 when the key is missing
    QString nomeChave;       // the key's name as the file spells it
    QString valor;           // the key's value, trimmed
};

Posicao Localiza(const QStringList& linhas, const QString& secao, const QString& chave)
{
    Posicao p;
    for (qsizetype i = 0; i < linhas.size(); ++i) {
        QString nome, valor;
        if (NomeSecao(linhas[i], nome)) {
            if (p.secao >= 0)
                break;
            if (MesmoNome(nome, secao)) {
                p.secao = i;
                p.fimSecao = i + 1;
            }
            continue;
        }
        if (p.secao < 0 || !ChaveValor(linhas[i], nome, valor))
            continue;
        if (MesmoNome(nome, chave)) {
            p.chave = i;
            p.nomeChave = nome;
            p.valor = valor;
            break;
        }
        p.fimSecao = i + 1;
    }
    return p;
}

QByteArray FimDeLinha(const QByteArray& bruta)
{
    if (bruta.endsWith("\r\n"))
        return QByteArrayLiteral("\r\n");
    if (bruta.endsWith('\n'))
        return QByteArrayLiteral("\n");
    return {};
}

// Inserts a new line before line `posicao`, giving the line before it a line end if it lacks one.
void InsereLinha(QList<Linha>& linhas, qsizetype posicao, const QString& texto)
{
    if (posicao > 0 && FimDeLinha(linhas[posicao - 1].bruta).isEmpty())
        linhas[posicao - 1].bruta += "\r\n";
    linhas.insert(posicao, {texto.toUtf8() + "\r\n", texto});
}

} // namespace

TextoIni::TextoIni(const QByteArray& conteudo) : linhas_(Textos(Linhas(conteudo))) {}

QString TextoIni::valor(const QString& secao, const QString& chave) const
{
    const Posicao p = Localiza(linhas_, secao, chave);
    if (p.chave < 0)
        return QString();
    return SemAspas(p.valor).left(TamanhoMaximoValor);
}

QString LeIni(const QString& secao, const QString& chave, const QString& arquivo)
{
    QFile f(arquivo);
    if (!f.open(QIODevice::ReadOnly))
        return QString();
    return TextoIni(f.readAll()).valor(secao, chave);
}

bool GravaIni(const QString& secao, const QString& chave, const QString& valor,
              const QString& arquivo)
{
    QString umaLinha = valor;
    umaLinha.replace(u'\r', u' ').replace(u'\n', u' ');

    return SubstituiIni(arquivo, [&](const QByteArray& atual) {
        QList<Linha> linhas = Linhas(atual);
        const Posicao p = Localiza(Textos(linhas), secao, chave);
        if (p.chave >= 0) {
            Linha& l = linhas[p.chave];
            l.texto = p.nomeChave + u'=' + umaLinha;
            l.bruta = l.texto.toUtf8() + FimDeLinha(l.bruta);
        } else if (p.secao >= 0) {
            InsereLinha(linhas, p.fimSecao, chave.trimmed() + u'=' + umaLinha);
        } else {
            InsereLinha(linhas, linhas.size(), u'[' + secao.trimmed() + u']');
            InsereLinha(linhas, linhas.size(), chave.trimmed() + u'=' + umaLinha);
        }
        QByteArray novo;
        for (const Linha& l : linhas)
            novo += l.bruta;
        return novo;
    });
}

bool SubstituiIni(const QString& arquivo, const std::function<QByteArray(const QByteArray&)>& muda)
{
    QLockFile trava(arquivo + QStringLiteral(".lock"));
    if (!TravaArquivoDoUsuario(trava, TempoTravaIni))
        return false;
    QByteArray atual;
    if (QFile f(arquivo); f.open(QIODevice::ReadOnly))
        atual = f.readAll();
    const QByteArray novo = muda(atual);
    QSaveFile f(arquivo);
    if (!CriaComoDoUsuario([&f] { return f.open(QIODevice::WriteOnly); }) ||
        f.write(novo) != novo.size())
        return false;
    f.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    return f.commit();
}
