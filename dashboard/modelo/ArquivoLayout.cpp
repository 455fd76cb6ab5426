#include "ArquivoLayout.h"

#include "core/config/ArquivosDoUsuario.h"
#include "core/config/Pastas.h"

#include <QFile>
#include <QLocale>
#include <QStringList>
#include <optional>

using namespace Qt::StringLiterals;

namespace {

const QString Topo = u"TOP="_s;
const QString Esquerda = u"LEFT="_s;
const QString Ativo = u"ATIVO="_s;

QLocale LocalLayout()
{
    QLocale local(QLocale::Portuguese, QLocale::Brazil);
    local.setNumberOptions(QLocale::OmitGroupSeparator);
    return local;
}

// The value of a TOP or LEFT line: the line without every occurrence of its key, as a number.
std::optional<float> NumeroDaLinha(QString linha, const QString& chave)
{
    if (!linha.contains(chave))
        return std::nullopt;
    linha.remove(chave);
    bool ok = false;
    const float valor = LocalLayout().toFloat(linha, &ok);
    return ok ? std::optional<float>(valor) : std::nullopt;
}

// Lines end at CR LF or at a lone CR; a lone LF is part of its line.
QStringList LinhasDoTexto(const QByteArray& texto)
{
    QString t = QString::fromLatin1(texto);
    t.replace(u"\r\n"_s, u"\r"_s);
    QStringList linhas = t.split(u'\r');
    if (!linhas.isEmpty() && linhas.last().isEmpty())
        linhas.removeLast();
    return linhas;
}

} // namespace

EstadoLayout LayoutPadrao()
{
    EstadoLayout e;
    for (int i = 0; i < NumeroBlocos; ++i) {
        const Bloco& b = Blocos()[i];
        e.blocos[i] = {b.imagem.top,  b.imagem.left, b.rotulo.top,
                       b.rotulo.left, b.mostrado,    b.mostrado};
    }
    for (int i = 0; i < NumeroPaineis; ++i) {
        const RetanguloTwips& a = PaineisLayout()[i].area;
        e.paineis[i] = {a.top, a.left, false, false};
    }
    return e;
}

QString ArquivoLayout()
{
    return CaminhoDados(u"SS.ini"_s);
}

QString TextoNumeroLayout(float valor)
{
    return LocalLayout().toString(double(valor), 'g', 7);
}

QByteArray TextoLayout(const EstadoLayout& estado)
{
    QString t = u"DASH\r\nTRUE\r\n\r\n"_s;
    const auto secao = [&t](const QString& nome, float top, float left, bool ativo) {
        t += u'[' + nome + u"]\r\n"_s;
        t += Topo + TextoNumeroLayout(top) + u"\r\n"_s;
        t += Esquerda + TextoNumeroLayout(left) + u"\r\n"_s;
        t += Ativo + (ativo ? u"TRUE"_s : u"FALSE"_s) + u"\r\n\r\n"_s;
    };
    for (int i = 0; i < NumeroBlocos; ++i) {
        const EstadoBloco& b = estado.blocos[i];
        secao(Blocos()[i].nomeImagem(), b.top, b.left, b.marcado);
    }
    for (int i = 0; i < NumeroPaineis; ++i) {
        const EstadoPainel& p = estado.paineis[i];
        secao(PaineisLayout()[i].nome, p.top, p.left, p.marcado);
    }
    return t.toLatin1();
}

void AplicaTextoLayout(const QByteArray& texto, EstadoLayout& estado)
{
    // One empty element first, as the lines are walked from position 1.
    QStringList linhas = LinhasDoTexto(texto);
    linhas.prepend(QString());
    for (qsizetype i = 0; i < linhas.size(); ++i) {
        QString nome = linhas[i];
        nome.remove(u'[').remove(u']');
        if (i + 3 >= linhas.size())
            continue;
        const std::optional<float> top = NumeroDaLinha(linhas[i + 1], Topo);
        const std::optional<float> left = NumeroDaLinha(linhas[i + 2], Esquerda);
        if (!top || !left || !linhas[i + 3].contains(Ativo))
            continue;
        QString valorAtivo = linhas[i + 3];
        const bool ativo = valorAtivo.remove(Ativo) == u"TRUE"_s;

        bool aplicado = false;
        for (int b = 0; b < NumeroBlocos && !aplicado; ++b) {
            if (Blocos()[b].nomeImagem() != nome)
                continue;
            EstadoBloco& e = estado.blocos[b];
            e.top = *top;
            e.rotuloTop = e.top + Blocos()[b].desvioLeituraTopo;
            e.left = *left;
            e.rotuloLeft = e.left - Blocos()[b].desvioLeituraEsquerda;
            e.visivel = e.marcado = ativo;
            aplicado = true;
        }
        for (int p = 0; p < NumeroPaineis && !aplicado; ++p) {
            if (PaineisLayout()[p].nome != nome)
                continue;
            EstadoPainel& e = estado.paineis[p];
            e.top = *top;
            e.left = *left;
            e.visivel = e.marcado = ativo;
            aplicado = true;
        }
        if (aplicado)
            i += 3;
    }
}

bool GravaLayout(const QString& arquivo, const EstadoLayout& estado)
{
    return GravaArquivoDoUsuario(arquivo, TextoLayout(estado));
}

bool LeLayout(const QString& arquivo, EstadoLayout& estado)
{
    QFile f(arquivo);
    if (!f.open(QIODevice::ReadOnly))
        return false;
    AplicaTextoLayout(f.readAll(), estado);
    return true;
}
