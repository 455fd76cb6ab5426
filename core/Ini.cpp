/*
 * Reads and writes single keys of INI files. Both work on the file's lines: LeIni scans for the
 * key inside its section, and GravaIni changes or adds one line and writes the whole file back, so
 * other keys and comments survive. Section and key names match without regard to case.
 */
#include "Ini.h"

#include <QFile>
#include <QSaveFile>
#include <QStringList>

namespace {

constexpr int TamanhoMaximoValor = 126;

QStringList LeLinhas(const QString& arquivo, bool* terminaComQuebra = nullptr)
{
    QFile f(arquivo);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    const QString texto = QString::fromUtf8(f.readAll());
    if (terminaComQuebra)
        *terminaComQuebra = texto.endsWith(u'\n');
    // A final line break leaves an empty last piece, removed below: "a\nb\n" gives two lines, not
    // three.
    QStringList linhas = texto.split(u'\n');
    if (linhas.size() > 0 && linhas.last().isEmpty())
        linhas.removeLast();
    for (QString& l : linhas)
        if (l.endsWith(u'\r'))
            l.chop(1);
    return linhas;
}

// The section name of a "[name]" line, or a null text for any other line.
QString NomeSecao(const QString& linha)
{
    const QString t = linha.trimmed();
    if (t.size() >= 2 && t.startsWith(u'[') && t.endsWith(u']'))
        return t.mid(1, t.size() - 2).trimmed();
    return {};
}

// Splits "key = value" into its trimmed key and value; false for lines without an equals sign.
bool ChaveValor(const QString& linha, QString& chave, QString& valor)
{
    const QString t = linha.trimmed();
    if (t.startsWith(u';'))
        return false;
    const qsizetype igual = t.indexOf(u'=');
    // Also refuses a line that starts with the equals sign, as its key would be empty.
    if (igual <= 0)
        return false;
    chave = t.left(igual).trimmed();
    valor = t.mid(igual + 1).trimmed();
    return true;
}

// Removes one pair of quotes, and only if both ends match: "abc" in double quotes loses them,
// while a lone quote stays.
QString SemAspas(const QString& valor)
{
    if (valor.size() >= 2 && (valor.front() == u'"' || valor.front() == u'\'') &&
        valor.back() == valor.front())
        return valor.mid(1, valor.size() - 2);
    return valor;
}

// Only b is trimmed, so a must come already trimmed, as NomeSecao and ChaveValor deliver it.
bool Igual(const QString& a, const QString& b)
{
    return a.compare(b.trimmed(), Qt::CaseInsensitive) == 0;
}

} // namespace

QString LeIni(const QString& secao, const QString& chave, const QString& arquivo)
{
    bool naSecao = false;
    for (const QString& linha : LeLinhas(arquivo)) {
        const QString nome = NomeSecao(linha);
        if (!nome.isNull()) {
            naSecao = Igual(nome, secao);
            continue;
        }
        QString k, v;
        // The quotes go before the cut, so they do not count towards the maximum length.
        if (naSecao && ChaveValor(linha, k, v) && Igual(k, chave))
            return SemAspas(v).left(TamanhoMaximoValor);
    }
    return QString();
}

bool GravaIni(const QString& secao, const QString& chave, const QString& valor,
              const QString& arquivo)
{
    QStringList linhas = LeLinhas(arquivo);
    const QString novaLinha = chave.trimmed() + u'=' + valor;

    // -1 means section not found, -2 key already replaced, and 0 or more the header's line, with
    // the key still to be inserted.
    qsizetype inicio = -1; // line of the section header
    qsizetype fim = -1;    // index after the section's last key line
    for (qsizetype i = 0; i < linhas.size(); ++i) {
        const QString nome = NomeSecao(linhas[i]);
        if (!nome.isNull()) {
            if (inicio >= 0)
                break;
            if (Igual(nome, secao)) {
                inicio = i;
                fim = i + 1;
            }
            continue;
        }
        if (inicio < 0)
            continue;
        QString k, v;
        if (ChaveValor(linhas[i], k, v)) {
            if (Igual(k, chave)) {
                linhas[i] = novaLinha;
                inicio = -2; // written
                break;
            }
            // Moves only past key lines, so a new key lands before trailing blank lines: header 0,
            // key 1, blank 2 gives 2.
            fim = i + 1;
        }
    }
    if (inicio >= 0) {
        linhas.insert(fim, novaLinha);
    } else if (inicio == -1) {
        linhas << u'[' + secao.trimmed() + u']' << novaLinha;
    }

    // QSaveFile replaces the old file only at commit, so a failed write leaves it intact.
    QSaveFile f(arquivo);
    if (!f.open(QIODevice::WriteOnly))
        return false;
    f.write((linhas.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")).toUtf8());
    return f.commit();
}
