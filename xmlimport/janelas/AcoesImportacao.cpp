/*
 * Carries out the steps the NF-e import windows have in common, from building and wiring their
 * controls to importing the file in the path box. LigaJanelaArquivo connects boxes such as
 * CriaCaixasArquivoXML makes to the steps each window supplies. ImportaArquivoDaCaixa hands the
 * path to the single-file import, which calls back for the complement, and then shows the
 * resulting messages. The path travels in the line edit, while the connection, company and
 * establishment are the program's current ones.
 */
#include "AcoesImportacao.h"

#include "core/config/EnderecosWeb.h"
#include "core/interface/ControlesNomeados.h"
#include "core/interface/Mensagens.h"
#include "core/interface/QuadroPrincipal.h"
#include "core/interface/RegistroJanelas.h"
#include "core/interface/SemFalhaBanco.h"
#include "core/interface/TeclasControle.h"
#include "core/programa/AbreEndereco.h"
#include "core/programa/EstadoPrograma.h"
#include "frmXMLComplementoContabil.h"
#include "xmlimport/arquivo/ImportacaoArquivoUnico.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QShortcut>
#include <QToolButton>
#include <QUrl>

using namespace Qt::StringLiterals;

QLabel* TituloImportacao(const QString& texto)
{
    QLabel* titulo = Rotulo(u"lblTitulo"_s, texto);
    // The size is relative to the label's own font: 9 points become 13.
    QFont fonte = titulo->font();
    fonte.setBold(true);
    fonte.setPointSize(fonte.pointSize() + 4);
    titulo->setFont(fonte);
    return titulo;
}

// Sub-windows are matched by the widget they hold, not by the frame around it. Windows of their
// own count only while visible, so a hidden one that still exists is not found.
QWidget* JanelaAberta(const QString& nome)
{
    if (QuadroPrincipal* q = QuadroPrincipal::atual())
        for (QMdiSubWindow* sub : q->areaJanelas->subWindowList())
            if (sub->widget() && sub->widget()->objectName() == nome)
                return sub->widget();
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible() && w->objectName() == nome)
            return w;
    return nullptr;
}

namespace {

QString Dia(const QDate& d)
{
    return d.isValid() ? d.toString(u"dd/MM/yyyy"_s) : QString();
}

} // namespace

void AbrePortalNFe(bool paginaNFe)
{
    QWidget* portal = JanelaAberta(u"frmPortalWeb"_s);
    // Remembered before the creation, because only a window made here is shown at the end; one
    // already open just has its option set.
    const bool nova = !portal;
    if (nova)
        portal = CriaJanela(u"frmPortalWeb"_s, QuadroPrincipal::atual());
    if (!portal)
        return;
    // With paginaNFe false the option stays as the window has it.
    if (auto* opcao = portal->findChild<QAbstractButton*>(u"optNfe"_s); opcao && paginaNFe)
        opcao->setChecked(true);
    if (nova)
        MostraJanela(portal, false);
}

void AbreInstrucoesImportacao()
{
    const QUrl endereco(EnderecoWeb(u"Video_ImportacaoXML"_s));
    // A host is required besides https; otherwise nothing opens and no message is shown.
    if (endereco.isValid() && endereco.scheme() == u"https"_s && !endereco.host().isEmpty())
        AbreEndereco(endereco.toString());
}

bool ImportaArquivoDaCaixa(const VarianteImportacao& variante, QLineEdit* txtCaminho)
{
    const QString caminho = txtCaminho->text();
    if (caminho.isEmpty())
        return false;
    const ImportacaoArquivoUnico importacao(ConexaoBanco, CodEmpresaAtual, CodEstabelecimentoAtual,
                                            variante);
    // The callback borrows variante by reference, so it has to run within importa. Its messages
    // come before the dialog, those of the result after the import.
    const ResultadoArquivoUnico r = importacao.importa(caminho, [&](const PedidoComplemento& p) {
        for (const AvisoNota& a : p.avisos)
            Mensagem(a.texto, BotoesMensagem::Ok, a.icone, a.titulo);
        frmXMLComplementoContabil& complemento = FormXMLComplementoContabil();
        complemento.prepara(variante, p.arquivo);
        if (variante.janela == JanelaImportacao::UmaPassagem)
            complemento.lblTitulo->setText(u"Informe os dados solicitados e clique em Avançar"_s);
        // The proposals are filled in after prepara. An invalid date leaves its box empty.
        complemento.txtDataEmissao->setText(Dia(p.nota->dEmi));
        complemento.txtDtaSaiEnt->setText(Dia(p.data));
        // The note's nature of operation is the history the window proposes.
        if (variante.historicoPelaNatureza && !p.nota->natOp.isEmpty())
            complemento.txtComplemento->setText(p.nota->natOp);
        // Without a cfop to propose, the box stays as prepara left it.
        if (!p.cfop.isEmpty())
            complemento.txtCfop->setText(p.cfop);
        return complemento.pede();
    });
    for (const AvisoNota& a : r.avisos)
        Mensagem(a.texto, BotoesMensagem::Ok, a.icone, a.titulo);
    // Clearing a filled box fires textChanged, so a window wired by LigaJanelaArquivo runs its
    // verifica again, now with an empty path.
    if (r.limpaCaminho)
        txtCaminho->clear();
    return r.importada;
}

QPushButton* BotaoUmaPassagem(QWidget* janela, QLineEdit* txtCaminho, JanelaImportacao linha)
{
    auto* botao = new QPushButton(u"Importar"_s, janela);
    botao->setObjectName(u"cmdImporta"_s);
    // A hidden button still answers a click made from code.
    botao->hide();
    // The row is captured, not the variant, which is looked up at each click. With janela as
    // context, the connection ends when the window is destroyed.
    QObject::connect(botao, &QPushButton::clicked, janela, Protegido([txtCaminho, linha] {
                         ImportaArquivoDaCaixa(Variante(linha), txtCaminho);
                     }));
    return botao;
}

void TeclasDaImportacao(QWidget* janela)
{
    auto* esc = new QShortcut(QKeySequence(Qt::Key_Escape), janela);
    // Limits Esc to focus inside this window. The default context would cover the whole top-level
    // window, which sub-windows share.
    esc->setContext(Qt::WidgetWithChildrenShortcut);
    QObject::connect(esc, &QShortcut::activated, janela, &QWidget::close);
}

// The portal button keeps variante by reference, so the variant must outlive the window.
void LigaJanelaArquivo(QWidget* janela, const CaixasArquivoXML& caixas,
                       const VarianteImportacao& variante, const std::function<void()>& verifica,
                       const std::function<void()>& busca, const std::function<void()>& importa)
{
    janela->setMinimumWidth(560);
    TeclasDaImportacao(janela);
    // textChanged also reports text set by code, so verifica runs for a chosen file as for a typed
    // one.
    QObject::connect(caixas.caminho, &QLineEdit::textChanged, janela, Protegido(verifica));
    QObject::connect(caixas.busca, &QToolButton::clicked, janela, [busca] { busca(); });
    QObject::connect(caixas.importa, &QPushButton::clicked, janela, Protegido(importa));
    QObject::connect(caixas.portal, &QPushButton::clicked, janela,
                     [&variante] { AbrePortalNFe(variante.portalNaPaginaNFe); });
}

// The boxes are made without a parent; placing them in the window's layout gives them one, which
// then owns them.
CaixasArquivoXML CriaCaixasArquivoXML(QLineEdit*& caminho, QToolButton*& busca,
                                      QPushButton*& importa, QPushButton*& portal)
{
    caminho = Nomeado(new QLineEdit, u"txtCaminho"_s);
    busca = Nomeado(new QToolButton, u"cmdBuscaXML"_s);
    busca->setText(u"..."_s);
    importa = Nomeado(new QPushButton(u"Importar"_s), u"cmdImportaXML"_s);
    portal = Nomeado(new QPushButton(u"Baixar NFe"_s), u"cmdNfePortal"_s);
    return {caminho, busca, importa, portal};
}

void PoeArquivoEscolhido(QLineEdit* caminho, QPushButton* importa, const QString& escolhido)
{
    if (escolhido.isEmpty())
        return;
    caminho->setText(escolhido);
    // In a wired window setText runs verifica, which may change the box, so the text is read back
    // and the button gets the focus only when a path remains.
    if (!caminho->text().isEmpty())
        importa->setFocus(Qt::OtherFocusReason);
}
