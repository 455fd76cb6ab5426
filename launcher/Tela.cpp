#include "Tela.h"

#include "core/config/EnderecosWeb.h"
#include "core/interface/CentralizaJanela.h"

#include <QScreen>
#include <QWidget>

namespace launcher {

void CentralizaNaTela(QWidget* janela)
{
    ColocaAoMostrar(janela, [](QWidget* w) {
        const QRect tela = w->screen()->availableGeometry();
        w->move(tela.center() - QPoint(w->width() / 2, w->height() / 2));
    });
}

QString PaginaSite(const QString& pagina)
{
    const QString site = EnderecoSiteFabricante();
    return site.isEmpty() ? QString() : site + u'/' + pagina;
}

} // namespace launcher
