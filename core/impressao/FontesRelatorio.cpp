#include "FontesRelatorio.h"

#include "core/config/Pastas.h"

#include <QDir>
#include <QFile>
#include <QFontDatabase>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QHash>
#include <QImage>
#include <QStringList>

namespace {

// Resolution of the printer back end (high-resolution QPrinter and PDF).
constexpr int DpiImpressora = 1200;
constexpr double MmPorPolegada = 25.4;

struct Face {
    QString nome;         // as the reports write it, lower case
    QStringList arquivos; // regular face first
};

const QList<Face>& Faces()
{
    static const QList<Face> faces{
        {QStringLiteral("arial"),
         {QStringLiteral("LiberationSans-Regular.ttf"), QStringLiteral("LiberationSans-Bold.ttf"),
          QStringLiteral("LiberationSans-Italic.ttf"),
          QStringLiteral("LiberationSans-BoldItalic.ttf")}},
        {QStringLiteral("tahoma"), {QStringLiteral("tahoma.ttf"), QStringLiteral("tahomabd.ttf")}},
        {QStringLiteral("courier new"),
         {QStringLiteral("LiberationMono-Regular.ttf"), QStringLiteral("LiberationMono-Bold.ttf"),
          QStringLiteral("LiberationMono-Italic.ttf"),
          QStringLiteral("LiberationMono-BoldItalic.ttf")}},
        {QStringLiteral("times new roman"),
         {QStringLiteral("LiberationSerif-Regular.ttf"), QStringLiteral("LiberationSerif-Bold.ttf"),
          QStringLiteral("LiberationSerif-Italic.ttf"),
          QStringLiteral("LiberationSerif-BoldItalic.ttf")}},
    };
    return faces;
}

// Where the face files are looked for: beside the program (installs that ship them), then the
// folders of the Debian packages fonts-liberation2 and fonts-wine.
QStringList PastasFontes()
{
    return {PastaPrograma() + QStringLiteral("/fontes"),
            QStringLiteral("/usr/share/fonts/truetype/liberation2"),
            QStringLiteral("/usr/share/wine/fonts")};
}

QString LocalizaArquivo(const QString& arquivo)
{
    for (const QString& pasta : PastasFontes()) {
        const QString caminho = QDir(pasta).filePath(arquivo);
        if (QFile::exists(caminho))
            return caminho;
    }
    return {};
}

// Registers the files of one face with the application; the family of its regular file, or
// empty when that file is missing.
QString RegistraFace(const Face& face)
{
    QString familia;
    for (const QString& arquivo : face.arquivos) {
        const QString caminho = LocalizaArquivo(arquivo);
        if (caminho.isEmpty()) {
            if (familia.isEmpty())
                return {};
            continue;
        }
        const int id = QFontDatabase::addApplicationFont(caminho);
        if (familia.isEmpty()) {
            familia = QFontDatabase::applicationFontFamilies(id).value(0);
            if (familia.isEmpty())
                return {};
        }
    }
    return familia;
}

// Family for a report font name, registering its face the first time it is asked for.
QString FamiliaRegistrada(const QString& nome)
{
    static QHash<QString, QString> familias;
    const QString chave = nome.trimmed().toLower();
    const auto achada = familias.constFind(chave);
    if (achada != familias.constEnd())
        return *achada;
    for (const Face& face : Faces()) {
        if (face.nome == chave) {
            const QString familia = RegistraFace(face);
            familias.insert(chave, familia);
            return familia;
        }
    }
    return {};
}

} // namespace

std::optional<QFont> FonteRelatorio(const QString& nome, double tamanho)
{
    if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        return std::nullopt;
    const QString familia = FamiliaRegistrada(nome);
    if (familia.isEmpty())
        return std::nullopt;
    QFont fonte(familia);
    fonte.setPointSizeF(tamanho);
    // Outline metrics, the same on screen, paper and PDF.
    fonte.setHintingPreference(QFont::PreferNoHinting);
    return fonte;
}

namespace {

// Metrics at the printer's resolution, the same for every back end.
QFontMetricsF MetricasImpressora(const QFont& fonte)
{
    static const QImage dispositivo = [] {
        QImage imagem(1, 1, QImage::Format_ARGB32);
        const int pontosPorMetro = qRound(DpiImpressora * 1000.0 / MmPorPolegada);
        imagem.setDotsPerMeterX(pontosPorMetro);
        imagem.setDotsPerMeterY(pontosPorMetro);
        return imagem;
    }();
    return QFontMetricsF(fonte, &dispositivo);
}

} // namespace

double LarguraTextoMm(const QString& texto, const QFont& fonte)
{
    return MetricasImpressora(fonte).horizontalAdvance(texto) * MmPorPolegada / DpiImpressora;
}

double AlturaLinhaMm(const QFont& fonte)
{
    return MetricasImpressora(fonte).height() * MmPorPolegada / DpiImpressora;
}

double AscendenteMm(const QFont& fonte)
{
    return MetricasImpressora(fonte).ascent() * MmPorPolegada / DpiImpressora;
}
