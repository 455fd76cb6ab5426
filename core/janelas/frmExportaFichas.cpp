#include "frmExportaFichas.h"
#include "core/interface/ControlesNomeados.h"

#include "core/interface/CentralizaJanela.h"

#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QVBoxLayout>

frmExportaFichas::frmExportaFichas(QWidget* parent)
    : Formulario(parent), shpGeral(new QFrame),
      lblEmpresa(Rotulo(QStringLiteral("lblEmpresa"), QStringLiteral("Nome da empresa "))),
      lblEmpresaV(Rotulo(QStringLiteral("lblEmpresaV"))),
      lblClasse(Rotulo(QStringLiteral("lblClasse"), QStringLiteral("Classificação da empresa "))),
      lblClasseV(Rotulo(QStringLiteral("lblClasseV"))),
      lblApuracao(Rotulo(QStringLiteral("lblApuracao"), QStringLiteral("Data de referência "))),
      lblApuracaoV(Rotulo(QStringLiteral("lblApuracaoV")))
{
    setObjectName(QStringLiteral("frmExportaFichas"));
    shpGeral->setObjectName(QStringLiteral("shpGeral"));
    shpGeral->setFrameShape(QFrame::StyledPanel);

    auto* campos = new QGridLayout(shpGeral);
    campos->addWidget(lblEmpresa, 0, 0);
    campos->addWidget(lblEmpresaV, 0, 1);
    campos->addWidget(lblClasse, 1, 0);
    campos->addWidget(lblClasseV, 1, 1);
    campos->addWidget(lblApuracao, 2, 0);
    campos->addWidget(lblApuracaoV, 2, 1);
    campos->setColumnStretch(1, 1);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(shpGeral);
    CentralizaJanela(this);
}
