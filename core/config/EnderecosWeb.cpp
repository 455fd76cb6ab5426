/*
 * Builds the addresses of the web pages from the settings and from EnderecoSite. Some are returned
 * as stored; others join a site and a fixed path through NoSite. An unset site must stay empty all
 * the way to the caller, so each step that adds text tests for it first.
 */
#include "EnderecosWeb.h"

#include "Configuracoes.h"
#include "Ini.h"
#include "core/programa/EstadoPrograma.h"

#include <QUrl>
#include <QUrlQuery>

namespace {

// An address on a site given as scheme and host, with or without a trailing "/".
QString NoSite(const QString& site, const QString& caminho)
{
    // Without this test an unset site would give a bare path such as "/videos2.asp", which no
    // longer reads as empty.
    if (site.isEmpty())
        return {};
    QString base = site;
    while (base.endsWith(u'/'))
        base.chop(1);
    return base + caminho;
}

} // namespace

QString EnderecoWeb(const QString& chave)
{
    return LeIni(QStringLiteral("ENDERECOS"), chave, ArquivoQuillonIni());
}

QString EnderecoSiteFabricante()
{
    // Comes from the program's state, not from section [ENDERECOS] as the other addresses do.
    return EnderecoSite;
}

QString EnderecoSiteSuite()
{
    return EnderecoWeb(QStringLiteral("SiteSuite"));
}

QString EnderecoFaleConosco()
{
    return NoSite(EnderecoSiteFabricante(), QStringLiteral("/faleconosco.asp"));
}

QString EnderecoPaginaVideos()
{
    return NoSite(EnderecoSiteFabricante(), QStringLiteral("/videos2.asp"));
}

QString EnderecoPaginaSocial()
{
    return EnderecoWeb(QStringLiteral("PaginaSocial"));
}

QString EnderecoCanal()
{
    return EnderecoWeb(QStringLiteral("Canal"));
}

QString EnderecoVideosCanal()
{
    return EnderecoWeb(QStringLiteral("CanalVideos"));
}

QString EnderecoConsultaNFe()
{
    const QString pagina =
        NoSite(EnderecoWeb(QStringLiteral("PortalNFe")), QStringLiteral("/portal/consulta.aspx"));
    // Adding the query to an empty page would give a non-empty text starting with "?", so an unset
    // portal ends here.
    if (pagina.isEmpty())
        return {};
    QUrlQuery consulta;
    consulta.addQueryItem(QStringLiteral("tipoConsulta"), QStringLiteral("completa"));
    consulta.addQueryItem(QStringLiteral("tipoConteudo"),
                          EnderecoWeb(QStringLiteral("PortalNFe_Conteudo")));
    QUrl url(pagina);
    url.setQuery(consulta);
    return url.toString();
}
