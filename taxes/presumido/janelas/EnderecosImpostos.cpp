/*
 * Joins the configured host to the calculator's page and opens the result in the browser; a
 * setting that is empty or not https opens nothing.
 */
#include "EnderecosImpostos.h"

#include "core/config/EnderecosWeb.h"

#include <QDesktopServices>
#include <QUrl>

QString EnderecoSicalc()
{
    QString site = EnderecoWeb(QStringLiteral("Sicalc")).trimmed();
    if (!site.startsWith(QLatin1String("https://"), Qt::CaseInsensitive))
        return {};
    // Trailing slashes go because the page's path brings its own.
    while (site.endsWith(u'/'))
        site.chop(1);
    return site + QStringLiteral("/SicalcWeb/UF.asp?AP=P&Person=N&TipTributo=2&FormaPagto=1");
}

void AbreSicalc()
{
    const QString endereco = EnderecoSicalc();
    if (!endereco.isEmpty())
        QDesktopServices::openUrl(QUrl(endereco));
}
