#include "Tela.h"

#include "core/config/EnderecosWeb.h"
#include "core/interface/CentralizaJanela.h"

#include <QWidget>

namespace launcher {

void CentralizaNaTela(QWidget* janela)
{
    ColocaAoMostrar(janela, PosicionaNaTela);
}

QString PaginaSite(const QString& pagina)
{
    const QString site = EnderecoSiteFabricante();
    return site.isEmpty() ? QString() : site + u'/' + pagina;
}

} // namespace launcher
