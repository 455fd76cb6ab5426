#include "frmImpXMLErro.h"

#include "core/interface/LarguraTitulo.h"

#include <QPointer>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

constexpr int PapelChave = Qt::UserRole;

QPointer<frmImpXMLErro>& Instancia()
{
    static QPointer<frmImpXMLErro> instancia;
    return instancia;
}

} // namespace

frmImpXMLErro::frmImpXMLErro(QWidget* parent)
    : QDialog(parent), lvwListaErros(new QTreeWidget(this))
{
    setWindowTitle(QStringLiteral("Notas não importadas"));
    lvwListaErros->setObjectName(QStringLiteral("lvwListaErros"));
    lvwListaErros->setColumnCount(3);
    lvwListaErros->setRootIsDecorated(false);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(lvwListaErros);
    LarguraParaOTitulo(this);
}

bool frmImpXMLErro::adicionaLinha(const QString& chave, const QStringList& colunas)
{
    if (itemDaChave(chave))
        return false;
    auto* item = new QTreeWidgetItem(colunas);
    item->setData(0, PapelChave, chave);
    lvwListaErros->addTopLevelItem(item);
    return true;
}

QTreeWidgetItem* frmImpXMLErro::itemDaChave(const QString& chave) const
{
    for (int i = 0; i < lvwListaErros->topLevelItemCount(); ++i) {
        QTreeWidgetItem* item = lvwListaErros->topLevelItem(i);
        if (chaveDoItem(item) == chave)
            return item;
    }
    return nullptr;
}

QString frmImpXMLErro::chaveDoItem(const QTreeWidgetItem* item)
{
    return item->data(0, PapelChave).toString();
}

frmImpXMLErro& FormImpXMLErro()
{
    QPointer<frmImpXMLErro>& instancia = Instancia();
    if (!instancia)
        instancia = new frmImpXMLErro;
    return *instancia;
}

void DescarregaFormImpXMLErro()
{
    delete Instancia().data();
}
