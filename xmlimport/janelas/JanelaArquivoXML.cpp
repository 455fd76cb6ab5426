#include "JanelaArquivoXML.h"

#include "AcoesImportacao.h"
#include "core/interface/ControlesNomeados.h"
#include "core/interface/DialogosArquivo.h"
#include "core/interface/Mensagens.h"
#include "core/interface/SemFalhaBanco.h"
#include "core/programa/EstadoPrograma.h"
#include "xmlimport/arquivo/ImportacaoArquivoUnico.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

using namespace Qt::StringLiterals;

JanelaArquivoXML::JanelaArquivoXML(JanelaImportacao janela, QWidget* parent)
    : Formulario(parent), variante_(Variante(janela))
{
    setObjectName(variante_.nome);
    setWindowTitle(u"Importação de notas contábeis e fiscais"_s);
    lblTitulo = TituloImportacao(variante_.titulo);
    Frame1 = Nomeado(new QGroupBox, u"Frame1"_s);
    lblEscolha = Nomeado(new QLabel(variante_.rotuloEscolha), u"lblEscolha"_s);
    txtCaminho = Nomeado(new QLineEdit, u"txtCaminho"_s);
    // The path comes from the file dialog only: typing would read a file at every key.
    txtCaminho->setEnabled(false);
    cmdBuscaXML = Nomeado(new QToolButton, u"cmdBuscaXML"_s);
    cmdBuscaXML->setText(u"..."_s);
    cmdImportaXML = Nomeado(new QPushButton(u"Importar"_s), u"cmdImportaXML"_s);
    cmdNfePortal = Nomeado(new QPushButton(u"Baixar NFe"_s), u"cmdNfePortal"_s);
    cmdImporta = BotaoUmaPassagem(this, txtCaminho);

    auto* quadro = new QGridLayout(Frame1);
    quadro->addWidget(lblEscolha, 0, 0, 1, 2);
    quadro->addWidget(txtCaminho, 1, 0);
    quadro->addWidget(cmdBuscaXML, 1, 1);
    auto* grade = new QGridLayout(this);
    grade->addWidget(lblTitulo, 0, 0, 1, 3);
    grade->addWidget(Frame1, 1, 0, 1, 3);
    // "Importar" first: the file chosen, the next key imports it.
    grade->addWidget(cmdImportaXML, 2, 0);
    if (variante_.temInstrucoes) {
        cmdInstrucoes = Nomeado(new QPushButton(u"Instruções"_s), u"cmdInstrucoes"_s);
        grade->addWidget(cmdInstrucoes, 2, 1);
        connect(cmdInstrucoes, &QPushButton::clicked, this, [] { AbreInstrucoesImportacao(); });
    }
    grade->addWidget(cmdNfePortal, 2, 2);
    grade->setRowStretch(3, 1);
    setMinimumWidth(560);
    TeclasDaImportacao(this);

    connect(txtCaminho, &QLineEdit::textChanged, this, Protegido([this] { txtCaminho_Change(); }));
    connect(cmdBuscaXML, &QToolButton::clicked, this, [this] { cmdBuscaXML_Click(); });
    connect(cmdImportaXML, &QPushButton::clicked, this,
            Protegido([this] { cmdImportaXML_Click(); }));
    connect(cmdNfePortal, &QPushButton::clicked, this,
            [this] { AbrePortalNFe(variante_.portalNaPaginaNFe); });
}

void JanelaArquivoXML::cmdBuscaXML_Click()
{
    const QString escolhido =
        PedeArquivoParaAbrir(variante_.tituloDialogoArquivo, u"Arquivo eletrônico (*.xml)"_s);
    if (escolhido.isEmpty())
        return;
    txtCaminho->setText(escolhido);
    // Enter then imports the file chosen.
    if (!txtCaminho->text().isEmpty())
        cmdImportaXML->setFocus(Qt::OtherFocusReason);
}

void JanelaArquivoXML::txtCaminho_Change()
{
    const ImportacaoArquivoUnico importacao(ConexaoBanco, CodEmpresaAtual, CodEstabelecimentoAtual,
                                            variante_);
    const std::optional<ResultadoArquivoUnico> recusa =
        importacao.verificaCaminho(txtCaminho->text());
    if (!recusa)
        return;
    for (const AvisoNota& a : recusa->avisos)
        Mensagem(a.texto, BotoesMensagem::Ok, a.icone, a.titulo);
    if (recusa->limpaCaminho)
        txtCaminho->clear();
}

void JanelaArquivoXML::cmdImportaXML_Click()
{
    if (ImportaArquivoDaCaixa(variante_, txtCaminho) && variante_.fechaAoImportar)
        close();
}

frmXML::frmXML(QWidget* parent) : JanelaArquivoXML(JanelaImportacao::ArquivoSaida, parent) {}

frmXMLEntrada::frmXMLEntrada(QWidget* parent)
    : JanelaArquivoXML(JanelaImportacao::ArquivoEntrada, parent)
{
}
