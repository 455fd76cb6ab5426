/*
 * Builds two independent dialogs whose whole behaviour sits in the lambdas their constructors
 * connect. frmTelaTestes hands the typed server and folder to the network set-up, or writes a
 * small file and uploads it. frmKofelNotas shows two paragraphs of text and a link that opens a
 * web page.
 */
#include "frmTelaTestes.h"

#include "ConfiguracaoRede.h"
#include "ImagemClicavel.h"
#include "Tela.h"

#include "core/config/ArquivosDoUsuario.h"
#include "core/config/ConfiguracoesServicos.h"
#include "core/config/EnderecosWeb.h"
#include "core/config/Pastas.h"
#include "core/empresa/ControleEmpresaRede.h"
#include "core/interface/ControlesNomeados.h"
#include "core/programa/AbreEndereco.h"
#include "core/rede/Rede.h"

#include <QFile>
#include <QFormLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace launcher {

frmTelaTestes::frmTelaTestes(QWidget* parent)
    : FormularioDialogo(parent), Text1(Nomeado(new QLineEdit, QStringLiteral("Text1"))),
      Text2(Nomeado(new QLineEdit, QStringLiteral("Text2"))),
      Command1(Nomeado(new QPushButton(QStringLiteral("Teste")), QStringLiteral("Command1"))),
      Command2(Nomeado(new QPushButton(QStringLiteral("Enviar arquivo de teste")),
                       QStringLiteral("Command2")))
{
    setObjectName(QStringLiteral("frmTelaTestes"));
    setWindowTitle(QStringLiteral("Form1"));
    auto* layout = new QFormLayout(this);
    layout->addRow(QStringLiteral("Nome do servidor"), Text1);
    layout->addRow(QStringLiteral("Caminho"), Text2);
    layout->addRow(Command1);
    layout->addRow(Command2);
    connect(Command1, &QPushButton::clicked, this, [this] {
        // The third argument tells whether the typed server name is this very computer. The texts
        // are read at the click, so the latest typing counts.
        ConfiguraRede(Text1->text(), Text2->text(), MesmoPC(Text1->text(), NomeComputador()));
        accept();
    });
    connect(Command2, &QPushButton::clicked, this, [] {
        const QString arquivo = CaminhoDados(QStringLiteral("temporario/teste.txt"));
        // The steps depend on each other: the folder must exist before the file is written, and &&
        // stops the chain, so nothing is uploaded unless the file was written. This button leaves
        // the window open.
        if (CriaPastaDoUsuario(CaminhoDados(QStringLiteral("temporario"))) &&
            GravaArquivoDoUsuario(arquivo, "teste\r\n"))
            EnviaArquivoFTP(LeServicoFTP(), arquivo, QStringLiteral("teste.txt"));
    });
}

frmKofelNotas::frmKofelNotas(QWidget* parent) : FormularioDialogo(parent)
{
    setObjectName(QStringLiteral("frmKofelNotas"));
    setWindowTitle(QStringLiteral("Kofel das Notas"));
    setWindowFlags(Qt::Tool);
    auto* layout = new QVBoxLayout(this);
    // Each text becomes a label of its own; word wrap lets the long sentences break to the width
    // of the window instead of widening it.
    for (const QString& texto :
         {QStringLiteral("Arquivamento eletrônico das suas notas fiscais: os arquivos XML "
                         "ficam guardados com segurança, com cópias diárias."),
          QStringLiteral("A perda de um arquivo fiscal pode gerar multas; mantenha seus "
                         "arquivos guardados pelo prazo legal.")}) {
        auto* rotulo = new QLabel(texto);
        rotulo->setWordWrap(true);
        // The label is created without a parent; adding it to the layout installed on this window
        // makes the window its owner.
        layout->addWidget(rotulo);
    }
    auto* site = new ImagemClicavel(QStringLiteral("lblKofelSite"),
                                    QStringLiteral("Fale com a Kofel das Notas"));
    site->defineCor(CorRepouso);
    layout->addWidget(site);
    connect(site, &ImagemClicavel::clicado, this,
            [] { AbreEndereco(PaginaSite(QStringLiteral("contatokofel.asp"))); });
    // The lambda captures the pointer by value, as the local variable ends with the constructor
    // while the label lives on with the window.
    connect(site, &ImagemClicavel::passou, this, [site] { site->defineCor(CorDestaque); });
    resize(579, 414);
    // Done after resize, since centring needs the final size.
    CentralizaNaTela(this);
}

} // namespace launcher
