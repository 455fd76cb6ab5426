#include "frmBackupEscolha.h"

#include "core/backup/frmGerarBackupMdb.h"
#include "core/backup/frmRestaurarBackupMdb.h"
#include "core/interface/ControlesNomeados.h"

#include <QGroupBox>
#include <QPushButton>
#include <QVBoxLayout>

namespace launcher {

frmBackupEscolha::frmBackupEscolha(QWidget* parent)
    : FormularioDialogo(parent),
      cmdGeraBackup(Nomeado(new QPushButton(QStringLiteral("Gerar Backup")),
                            QStringLiteral("cmdGeraBackup"))),
      cmdRestaurarBackup(Nomeado(new QPushButton(QStringLiteral("Restaurar Backup")),
                                 QStringLiteral("cmdRestaurarBackup")))
{
    setObjectName(QStringLiteral("frmBackupEscolha"));
    setWindowFlags(Qt::Tool | Qt::FramelessWindowHint);
    auto* moldura = new QGroupBox;
    auto* botoes = new QVBoxLayout(moldura);
    botoes->addWidget(cmdGeraBackup);
    botoes->addWidget(cmdRestaurarBackup);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(moldura);
    connect(cmdGeraBackup, &QPushButton::clicked, this, [this] {
        frmGerarBackupMdb(this).exec();
        accept();
    });
    connect(cmdRestaurarBackup, &QPushButton::clicked, this, [this] {
        frmRestaurarBackupMdb(this).exec();
        accept();
    });
}

} // namespace launcher
