#include "PaginasWeb.h"

#include "core/config/ArquivosDoUsuario.h"
#include "core/config/EnderecosWeb.h"
#include "core/config/Pastas.h"

#include <QFile>
#include <QStringList>

using namespace Qt::StringLiterals;

QString ArquivoPagina(PaginaPainel pagina)
{
    switch (pagina) {
    case PaginaPainel::Noticias:
        return CaminhoDados(u"Videos/NoticiasDash.html"_s);
    case PaginaPainel::Tempo:
        return CaminhoDados(u"Videos/TempoDash.html"_s);
    case PaginaPainel::Calendario:
        break;
    }
    return CaminhoDados(u"Videos/CalendarioDash.html"_s);
}

QByteArray TextoPagina(PaginaPainel pagina, const QString& endereco, const QString& script)
{
    QStringList linhas = {u"<HTML>"_s, u"<HEAD></HEAD>"_s, u"<BODY>"_s};
    switch (pagina) {
    case PaginaPainel::Noticias:
        linhas << u"<script src=\"%1\"></script>"_s.arg(endereco);
        break;
    case PaginaPainel::Tempo:
        linhas << u"<iframe src=\"%1\" name=\"seloCapitaisBrasil\" width=\"120\" "
                  "marginwidth=\"0\" height=\"150\" marginheight=\"0\" scrolling=\"No\" "
                  "frameborder=\"0\" id=\"seloCapitaisBrasil\"></iframe>"_s.arg(endereco);
        break;
    case PaginaPainel::Calendario:
        linhas << u"<div class=\"UOLWidgetsStyle\">"_s
               << u"<div align=\"left\" style=\"margin:15px 0px 0px 0px\"><noscript><div "
                  "align=\"center\" style=\"width:140px;border:1px solid #ccc;background:#fff "
                  ";color: #fff ;font-weight:bold;\"><a style=\"font-size:12px;text-decoration:"
                  "none;color:#000 ;\" href=\"%1\">Brazil Calendar</a></div></noscript><script "
                  "type=\"text/javascript\" src=\"%2\"></script></div>"_s.arg(endereco, script)
               << u"</div>"_s;
        break;
    }
    linhas << u"</BODY>"_s << u"</HTML>"_s;
    return (linhas.join(u"\r\n"_s) + u"\r\n"_s).toLatin1();
}

bool GaranteArquivoPagina(PaginaPainel pagina)
{
    const QString arquivo = ArquivoPagina(pagina);
    if (QFile::exists(arquivo))
        return true;
    const bool calendario = pagina == PaginaPainel::Calendario;
    const QString script = calendario ? EnderecoWeb(u"Dash_CalendarioScript"_s) : QString();
    return CriaPastaDoUsuario(CaminhoDados(u"Videos"_s)) &&
           GravaArquivoDoUsuario(arquivo, TextoPagina(pagina, EnderecoDoPainel(pagina), script));
}

QString EnderecoDoPainel(PaginaPainel pagina)
{
    const QString chave = pagina == PaginaPainel::Noticias ? u"Dash_Noticias"_s
                          : pagina == PaginaPainel::Tempo  ? u"Dash_Tempo"_s
                                                           : u"Dash_Calendario"_s;
    const QString endereco = EnderecoWeb(chave);
    return endereco.startsWith(u"https://"_s, Qt::CaseInsensitive) ? endereco : QString();
}
