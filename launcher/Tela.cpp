#include "Tela.h"

#include "core/config/EnderecosWeb.h"

#include <QScreen>
#include <QWidget>

namespace launcher {

void CentralizaNaTela(QWidget* janela)
{
    const QRect tela = janela->screen()->availableGeometry();
    janela->move(tela.center() - QPoint(janela->width() / 2, janela->height() / 2));
}

QString PaginaSite(const QString& pagina)
{
    const QString site = EnderecoSiteFabricante();
    return site.isEmpty() ? QString() : site + u'/' + pagina;
}

} // namespace launcher
