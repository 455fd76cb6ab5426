/*
 * Builds the window that imports one XML file and wires its boxes to three handlers, with texts
 * and optional parts taken from the variant fixed at construction. Choosing a file fills the path
 * box, a change of that box runs the check, and a refusal shows its messages and may empty the
 * box. Importing reads the path from the same box, the one thing the handlers share.
 */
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
    // These four pointers have no initial value in the class; this call sets them, so it must come
    // before any use of the boxes.
    const CaixasArquivoXML caixas =
        CriaCaixasArquivoXML(txtCaminho, cmdBuscaXML, cmdImportaXML, cmdNfePortal);
    // The path comes from the file dialog only: typing would read a file at every key.
    txtCaminho->setEnabled(false);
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
    // Connected last, so that no handler can run before the widgets it uses exist.
    LigaJanelaArquivo(
        this, caixas, variante_, [this] { txtCaminho_Change(); }, [this] { cmdBuscaXML_Click(); },
        [this] { cmdImportaXML_Click(); });
}

void JanelaArquivoXML::cmdBuscaXML_Click()
{
    PoeArquivoEscolhido(
        txtCaminho, cmdImportaXML,
        PedeArquivoParaAbrir(variante_.tituloDialogoArquivo, u"Arquivo eletrônico (*.xml)"_s));
}

void JanelaArquivoXML::txtCaminho_Change()
{
    // Built anew at each change, so the check uses the company and establishment current at that
    // moment, not those of when the window opened.
    const ImportacaoArquivoUnico importacao(ConexaoBanco, CodEmpresaAtual, CodEstabelecimentoAtual,
                                            variante_);
    const std::optional<ResultadoArquivoUnico> recusa =
        importacao.verificaCaminho(txtCaminho->text());
    if (!recusa)
        return;
    for (const AvisoNota& a : recusa->avisos)
        Mensagem(a.texto, BotoesMensagem::Ok, a.icone, a.titulo);
    // Cleared only after the messages, so the refused path is still in view while they are read.
    if (recusa->limpaCaminho)
        txtCaminho->clear();
}

void JanelaArquivoXML::cmdImportaXML_Click()
{
    // The import runs first whatever the variant says; the window closes only when it succeeds and
    // the variant asks for it.
    if (ImportaArquivoDaCaixa(variante_, txtCaminho) && variante_.fechaAoImportar)
        close();
}
