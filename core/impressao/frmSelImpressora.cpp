#include "frmSelImpressora.h"
#include "core/interface/ControlesNomeados.h"

#include "ImpressoraPrograma.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QTreeWidget>
#include <QVBoxLayout>

frmSelImpressora::frmSelImpressora(QWidget* parent)
    : FormularioDialogo(parent), lblTitulo(Rotulo(QStringLiteral("lblTitulo"),
                                                  QStringLiteral("Seleção da impressora padrão"))),
      lblSubTitulo(Rotulo(QStringLiteral("lblSubTitulo"),
                          QStringLiteral("Defina a impressora que deseja utilizar na emissão dos "
                                         "relatórios"))),
      imgSimbolo(Rotulo(QStringLiteral("imgSimbolo"))), lvwImpressoras(new QTreeWidget),
      itcSeparador1(new QFrame), cmdSelecionar(new QPushButton(QStringLiteral("Selecionar"))),
      cmdFechar(new QPushButton(QStringLiteral("&Fechar")))
{
    setObjectName(QStringLiteral("frmSelImpressora"));
    setWindowTitle(QStringLiteral("Seleção da impressora padrão"));
    setModal(true);
    setFont(QFont(QStringLiteral("Tahoma")));

    QFont negrito = lblTitulo->font();
    negrito.setBold(true);
    lblTitulo->setFont(negrito);
    imgSimbolo->setPixmap(style()->standardIcon(QStyle::SP_ComputerIcon).pixmap(32));
    lvwImpressoras->setObjectName(QStringLiteral("lvwImpressoras"));
    lvwImpressoras->setHeaderHidden(true);
    lvwImpressoras->setRootIsDecorated(false);
    lvwImpressoras->setColumnCount(1);
    itcSeparador1->setObjectName(QStringLiteral("itcSeparador1"));
    itcSeparador1->setFrameShape(QFrame::HLine);
    cmdSelecionar->setObjectName(QStringLiteral("cmdSelecionar"));
    cmdFechar->setObjectName(QStringLiteral("cmdFechar"));

    auto* titulos = new QVBoxLayout;
    titulos->addWidget(lblTitulo);
    titulos->addWidget(lblSubTitulo);
    auto* faixa = new QHBoxLayout;
    faixa->addLayout(titulos, 1);
    faixa->addWidget(imgSimbolo);

    auto* botoes = new QHBoxLayout;
    botoes->addStretch();
    botoes->addWidget(cmdSelecionar);
    botoes->addWidget(cmdFechar);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(faixa);
    layout->addWidget(lvwImpressoras, 1);
    layout->addWidget(itcSeparador1);
    layout->addLayout(botoes);

    connect(cmdSelecionar, &QPushButton::clicked, this, &frmSelImpressora::cmdSelecionar_Click);
    connect(cmdFechar, &QPushButton::clicked, this, &QDialog::reject);
}

void frmSelImpressora::aoAtivar()
{
    // Shown before the printers are read, which may take a moment.
    repaint();
    listaImpressoras();
    lvwImpressoras->setFocus();
}

void frmSelImpressora::listaImpressoras()
{
    // Read anew at each activation, without repeating rows.
    lvwImpressoras->clear();
    const QIcon icone =
        QIcon::fromTheme(QStringLiteral("printer"), style()->standardIcon(QStyle::SP_ComputerIcon));
    const QStringList impressoras = ImpressorasInstaladas();
    const QString atual = ImpressoraPrograma();
    for (const QString& nome : impressoras) {
        auto* linha = new QTreeWidgetItem(lvwImpressoras, {nome});
        linha->setData(0, Qt::UserRole, nome);
        linha->setIcon(0, icone);
        if (!ImpressaoEmPDF() && nome == atual) {
            lvwImpressoras->setCurrentItem(linha);
            lvwImpressoras->scrollToItem(linha);
        }
    }
    impressorasListadas_ = static_cast<int>(impressoras.size());

    linhaPDF_ = new QTreeWidgetItem(lvwImpressoras, {QStringLiteral("Arquivo PDF")});
    linhaPDF_->setIcon(0, style()->standardIcon(QStyle::SP_FileIcon));
    // Without a printer of the system the PDF files are what there is: it is the row offered.
    if (ImpressaoEmPDF() || impressorasListadas_ == 0) {
        lvwImpressoras->setCurrentItem(linhaPDF_);
        lvwImpressoras->scrollToItem(linhaPDF_);
    }
}

void frmSelImpressora::cmdSelecionar_Click()
{
    const QList<QTreeWidgetItem*> selecionadas = lvwImpressoras->selectedItems();
    if (!selecionadas.isEmpty() && selecionadas.front() == linhaPDF_) {
        DefineImpressaoEmPDF();
        accept();
        return;
    }
    // No row chosen: nothing to make the program's printer.
    if (selecionadas.isEmpty())
        return;
    const QString escolhida = selecionadas.front()->data(0, Qt::UserRole).toString();
    if (ImpressorasInstaladas().contains(escolhida))
        DefineImpressoraPrograma(escolhida);
    accept();
}
