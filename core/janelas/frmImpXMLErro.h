#pragma once

#include <QDialog>
#include <QString>
#include <QStringList>

class QTreeWidget;
class QTreeWidgetItem;

// The notes an XML import refused, one row per refused file: the row number, the file name
// and the message. Each row carries its key.
class frmImpXMLErro : public QDialog {
    Q_OBJECT
public:
    explicit frmImpXMLErro(QWidget* parent = nullptr);

    // Adds a row under a key that is not in the list yet; false, and nothing added, when it is.
    bool adicionaLinha(const QString& chave, const QStringList& colunas);
    QTreeWidgetItem* itemDaChave(const QString& chave) const;
    static QString chaveDoItem(const QTreeWidgetItem* item);

    QTreeWidget* lvwListaErros;
};

// The program's one window, created hidden the first time it is asked for.
frmImpXMLErro& FormImpXMLErro();
// Closes the window and discards its rows.
void DescarregaFormImpXMLErro();
