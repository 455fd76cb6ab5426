#include "AtualizacaoSuite.h"

#include "atualizacao/frmAtualizacao.h"

#include <QEventLoop>
#include <QPointer>

namespace launcher {

void MostraAtualizacaoModal()
{
    QPointer<frmAtualizacao> janela = new frmAtualizacao;
    janela->setAttribute(Qt::WA_DeleteOnClose);
    janela->setWindowModality(Qt::ApplicationModal);
    QEventLoop espera;
    QObject::connect(janela, &QObject::destroyed, &espera, &QEventLoop::quit);
    janela->show();
    if (janela)
        espera.exec();
}

} // namespace launcher
