/*
 * Shows a closing plan that was computed beforehand and, on the user's consent, executes that same
 * plan. The request and the plan are kept as members from construction on: aoCarregar lists the
 * plan's accounts and total, and cmdConcordo_Click passes both to ExecutaEncerramento. Nothing is
 * recalculated in between, so the figures agreed to are the ones handed over for writing.
 */
#include "frmECR.h"

#include "ApoioTelas.h"
#include "core/banco/ErroBanco.h"
#include "core/interface/CentralizaJanela.h"
#include "core/interface/ControlesNomeados.h"
#include "core/interface/Mensagens.h"
#include "core/interface/QuadroPrincipal.h"
#include "core/programa/EstadoPrograma.h"
#include "core/relatorio/TextoRelatorio.h"

#include <QAction>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

// The label reads pedido.data from the parameter before pedido is moved into pedido_, because
// lblEncerramento is declared first. Moving the members up in the class would break this.
frmECR::frmECR(PedidoEncerramento pedido, PlanoEncerramento plano, QWidget* parent)
    : Formulario(parent),
      lblEncerramento(Rotulo(u"lblEncerramento"_s, TextoDataLivro(pedido.data))),
      lvwDemonstrativo(
          ListaDemonstracao(u"lvwDemonstrativo"_s,
                            {u"Código da conta"_s, u"Conta"_s, u"Descrição"_s, u"Saldo"_s}, this)),
      txtResultado(Nomeado(new QLineEdit, u"txtResultado"_s)),
      cmdConcordo(Botao(u"cmdConcordo"_s, u"&Concordo, quero encerrar"_s)),
      cmdRegistros(Botao(u"cmdRegistros"_s, u"&Vou fazer outros registros"_s)),
      pedido_(std::move(pedido)), plano_(std::move(plano))
{
    setObjectName(u"frmECR"_s);
    setWindowTitle(u"Encerramento das Contas de Resultado"_s);
    // The account code stays in each row as column 0 but is hidden, so the visible columns start
    // at 1. Alignments and widths below count from there.
    lvwDemonstrativo->setColumnHidden(0, true);
    lvwDemonstrativo->headerItem()->setTextAlignment(1, Qt::AlignLeft | Qt::AlignVCenter);
    lvwDemonstrativo->headerItem()->setTextAlignment(2, Qt::AlignLeft | Qt::AlignVCenter);
    lvwDemonstrativo->setColumnWidth(1, 90);
    lvwDemonstrativo->setColumnWidth(2, 300);
    txtResultado->setReadOnly(true);
    txtResultado->setAlignment(Qt::AlignRight);

    auto* data = new QHBoxLayout;
    data->addWidget(Rotulo(u"lblData"_s, u"Mês e ano do encerramento:"_s));
    data->addWidget(lblEncerramento);
    data->addStretch();
    auto* resultado = new QHBoxLayout;
    resultado->addStretch();
    resultado->addWidget(Rotulo(u"lblResultado"_s, u"Resultado"_s));
    resultado->addWidget(txtResultado);
    auto* botoes = new QHBoxLayout;
    botoes->addStretch();
    botoes->addWidget(cmdRegistros);
    botoes->addWidget(cmdConcordo);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(TituloTela(u"lblTitulo"_s, u"Encerramento das Contas de Resultado"_s));
    layout->addLayout(data);
    layout->addWidget(Rotulo(u"txtDemonstrativo"_s,
                             u"Veja abaixo a demonstração do resultado apurado até a data."_s));
    layout->addWidget(lvwDemonstrativo, 1);
    layout->addLayout(resultado);
    layout->addLayout(botoes);
    resize(640, 460);

    connect(cmdConcordo, &QPushButton::clicked, this, &frmECR::cmdConcordo_Click);
    connect(cmdRegistros, &QPushButton::clicked, this, &frmECR::cmdRegistros_Click);
}

// Fills the list and the result box from plano_ without reading the database.
void frmECR::aoCarregar()
{
    CentralizaJanela(this);
    QList<QTreeWidgetItem*> itens;
    for (const LinhaResultado& l : plano_.resultado) {
        auto* item = new QTreeWidgetItem(
            QStringList{QString::number(l.codigo), l.conta, l.descricao, TextoValor(l.saldo)});
        item->setTextAlignment(3, Qt::AlignRight | Qt::AlignVCenter);
        itens << item;
    }
    // The tree takes ownership of the items here, so nothing has to delete them.
    lvwDemonstrativo->addTopLevelItems(itens);
    txtResultado->setText(TextoValor(plano_.total()));
}

// A situation other than Encerrado gives its own warning, and the window closes just as it does
// after a successful closing. A database error is the exception: it returns before close(), so the
// window stays open with the plan still shown and the user can try again.
void frmECR::cmdConcordo_Click()
{
    try {
        const ResultadoEncerramento r =
            ExecutaEncerramento(ConexaoBanco, pedido_, plano_, QDate::currentDate());
        if (r.situacao != SituacaoEncerramento::Encerrado)
            Mensagem(MensagemEncerramento(r.situacao), BotoesMensagem::Ok,
                     IconeMensagem::Exclamacao, u"Aviso"_s);
        else
            Mensagem(MensagemEncerrado(pedido_, plano_), BotoesMensagem::Ok,
                     IconeMensagem::Informacao, u"Aviso"_s);
    } catch (const ErroBanco& e) {
        AvisaFalhaBanco(u"Não foi possível registrar o encerramento; nada foi gravado."_s, e);
        return;
    }
    close();
}

void frmECR::cmdRegistros_Click()
{
    // The window closes first so that the menu opens over the main window. The steps after it use
    // no member of this window, and they do nothing when there is no main window or no such menu.
    close();
    // The entries menu of the main window, as the user would open it.
    if (QuadroPrincipal* principal = QuadroPrincipal::atual())
        if (QAction* lancamentos = principal->itemMenu(u"mnuLancamentos"_s))
            principal->menuBar()->setActiveAction(lancamentos);
}
