#pragma once

#include <QByteArray>
#include <QString>

// The three web panels' page files in the data folder's Videos/, written once from their
// templates when missing and never rewritten. The widget addresses are settings of
// [ENDERECOS] in quillon.ini: Dash_Noticias (the news gadget script), Dash_Tempo (the weather
// badge page), Dash_Calendario (the holiday calendar's page) and Dash_CalendarioScript (its
// widget script).

enum class PaginaPainel { Noticias, Tempo, Calendario };

// The file's path: Videos/NoticiasDash.html, Videos/TempoDash.html, Videos/CalendarioDash.html.
QString ArquivoPagina(PaginaPainel pagina);

// The page's text, lines ended by CR LF, with the addresses given.
QByteArray TextoPagina(PaginaPainel pagina, const QString& endereco, const QString& script = {});

// Writes the page from its template and the settings when the file is missing; false when it
// had to be written and could not.
bool GaranteArquivoPagina(PaginaPainel pagina);

// The address the panel's link opens in the browser: the panel's service (https only, empty
// otherwise).
QString EnderecoDoPainel(PaginaPainel pagina);
