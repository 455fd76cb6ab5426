#include "AbreEndereco.h"

#include <QDesktopServices>

namespace {

GravadorEnderecos* gravadorAtual = nullptr;

bool Abre(const QUrl& url)
{
    if (gravadorAtual) {
        gravadorAtual->grava(url);
        return true;
    }
    return QDesktopServices::openUrl(url);
}

} // namespace

bool AbreEndereco(const QString& endereco)
{
    const QString texto = endereco.trimmed();
    if (texto.isEmpty())
        return false;
    const QUrl url = QUrl::fromUserInput(texto);
    const QString esquema = url.scheme().toLower();
    if (!url.isValid() || (esquema != QStringLiteral("http") && esquema != QStringLiteral("https")))
        return false;
    return Abre(url);
}

bool AbreArquivo(const QString& caminho)
{
    if (caminho.isEmpty())
        return false;
    return Abre(QUrl::fromLocalFile(caminho));
}

GravadorEnderecos::GravadorEnderecos() : anterior_(gravadorAtual)
{
    gravadorAtual = this;
}

GravadorEnderecos::~GravadorEnderecos()
{
    gravadorAtual = anterior_;
}
