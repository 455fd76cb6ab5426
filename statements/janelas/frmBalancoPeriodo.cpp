/*
 * Calculates a balance sheet at a typed date of a year still open, using a closing stock typed by
 * the user, and prints it. The date is tested against the closed years on activation, on leaving
 * the date box and again on "Exibir". A successful "Exibir" stores the sheet and its date, fills
 * the lists and, for a typed stock on 31 December, goes on to the year's inventory. A negative
 * stock or a failed calculation empties everything shown, so that printing can't pick up a sheet
 * that no longer matches the boxes.
 */
#include "frmBalancoPeriodo.h"

#include "ApoioTelas.h"
#include "books/telas/ControlesLivro.h"
#include "core/banco/ErroBanco.h"
#include "core/interface/CentralizaJanela.h"
#include "core/interface/ControlesNomeados.h"
#include "core/interface/Mensagens.h"
#include "core/interface/TeclasControle.h"
#include "core/programa/EstadoPrograma.h"
#include "core/relatorio/DocumentoImpressao.h"
#include "core/relatorio/TextoRelatorio.h"
#include "frmBalanco.h"
#include "statements/encerramento/Encerramentos.h"
#include "statements/impressao/ImpressaoBalanco.h"
#include "statements/nucleo/Saldos.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>
#include <QTreeWidget>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

frmBalancoPeriodo::frmBalancoPeriodo(QWidget* parent)
    : Formulario(parent), txtDataF(CaixaData(u"txtDataF"_s, this, u"Data do Período"_s)),
      txtinventario(CaixaValor(u"txtinventario"_s, this)),
      cmdExibir(Botao(u"cmdExibir"_s, u"Exibir"_s)), lvwAtivo(ListaBalanco(u"lvwAtivo"_s, this)),
      lvwPassivo(ListaBalanco(u"lvwPassivo"_s, this)),
      txtNotasExplicativas(Nomeado(new QPlainTextEdit(NotasPadrao()), u"txtNotasExplicativas"_s)),
      cmdImprimir(Botao(u"cmdImprimir"_s, u"&Imprimir"_s)),
      cmdManual(Botao(u"cmdManual"_s, u"Ajuda/Vídeo"_s)),
      cmdFechar(Botao(u"cmdFechar"_s, u"&Fechar"_s)), lblEstInicialV(Rotulo(u"lblEstInicialV"_s)),
      lblComprasV(Rotulo(u"lblComprasV"_s)), lblEstFinalV(Rotulo(u"lblEstFinalV"_s)),
      lblCPVV(Rotulo(u"lblCPVV"_s))
{
    setObjectName(u"frmBalancoPeriodo"_s);
    setWindowTitle(u"Balanço Patrimonial"_s);
    // These labels only carry the opening stock, purchases, closing stock and cost of the last
    // sheet; they are filled by cmdExibir_Click and never shown.
    for (QLabel* l : {lblEstInicialV, lblComprasV, lblEstFinalV, lblCPVV})
        l->hide();
    // The date and stock on one row, the notes below them, "Exibir" at their right.
    auto* data = new QHBoxLayout;
    data->addWidget(new QLabel(u"Período:"_s));
    data->addWidget(txtDataF);
    data->addWidget(new QLabel(u"Estoque:"_s));
    data->addWidget(txtinventario);
    data->addStretch();
    auto* campos = new QVBoxLayout;
    campos->addLayout(data);
    campos->addWidget(Rotulo(u"Label4"_s, u"Notas Explicativas"_s));
    txtNotasExplicativas->setMaximumHeight(90);
    campos->addWidget(txtNotasExplicativas);
    auto* quadro = new QHBoxLayout;
    quadro->addLayout(campos, 1);
    quadro->addWidget(cmdExibir, 0, Qt::AlignBottom);
    QHBoxLayout* botoes = RodapeTela(this, cmdManual, u"18 Livro Diario"_s, cmdFechar, cmdImprimir);
    for (QLabel* l : {lblEstInicialV, lblComprasV, lblEstFinalV, lblCPVV})
        botoes->addWidget(l);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(TituloTela(u"lblTitulo"_s, u"Balanço Patrimonial - Por Período"_s));
    layout->addWidget(Rotulo(u"lblInformacao"_s, u"Digite o período desejado para visualizar o "
                                                 "balanço patrimonial"_s));
    layout->addLayout(quadro);
    layout->addLayout(LayoutBalanco(lvwAtivo, lvwPassivo), 1);
    layout->addLayout(botoes);
    resize(980, 600);

    // Runs at every change of the text, so the button is usable only while the box holds a
    // readable date.
    connect(txtDataF, &QLineEdit::textChanged, this,
            [this](const QString& t) { cmdExibir->setEnabled(LeDataLivro(t).isValid()); });
    // The visibility test keeps a window that is closing, and so losing its focus, from
    // complaining about the date. The length test asks for the full ten characters: "1/3/2024" has
    // eight and is refused however it would be read.
    Teclas(txtDataF).aoSair([this] {
        if (!isVisible())
            return;
        const QDate data = LeDataLivro(txtDataF->text());
        if (txtDataF->text().size() < 10 || !data.isValid())
            Mensagem(u"Digite uma data correta"_s, BotoesMensagem::Ok, IconeMensagem::Informacao,
                     u"Aviso"_s);
        else
            anoAberto(data);
    });
    // Only a stock the user typed is written to the year's inventory.
    Teclas(txtinventario).aoDigitar([this] { estoqueDigitado_ = true; }).aoSair([this] {
        if (txtinventario->text().isEmpty())
            txtinventario->setText(u"0,00"_s);
    });
    connect(cmdExibir, &QPushButton::clicked, this, &frmBalancoPeriodo::cmdExibir_Click);
    connect(cmdImprimir, &QPushButton::clicked, this, &frmBalancoPeriodo::cmdImprimir_Click);
}

void frmBalancoPeriodo::aoCarregar()
{
    CentralizaJanela(this);
    txtDataF->setText(TextoDataLivro(QDate::currentDate()));
    txtinventario->setText(u"0,00"_s);
    // Reset after the boxes are filled, so the initial 0,00 doesn't count as a stock typed by the
    // user.
    estoqueDigitado_ = false;
}

void frmBalancoPeriodo::aoAtivar()
{
    // The year is tested on each activation because it may have been closed in another window in
    // the meantime.
    const QDate data = LeDataLivro(txtDataF->text());
    cmdExibir->setEnabled(data.isValid());
    if (data.isValid())
        anoAberto(data);
}

// True means the year was read and found open. A database failure also answers false, so callers
// stop, but only a closed year closes the window.
bool frmBalancoPeriodo::anoAberto(const QDate& data)
{
    try {
        if (!ExercicioEncerrado(ConexaoBanco, CodEmpresaAtual, data.year()))
            return true;
    } catch (const ErroBanco& e) {
        AvisaFalhaBanco(u"Não foi possível ler os exercícios encerrados."_s, e);
        return false;
    }
    Mensagem(u"Este ano está encerrado, escolha um ano que esteja aberto."_s, BotoesMensagem::Ok,
             IconeMensagem::Nenhum, QString());
    // Closing waits for the next turn of the event loop, so that the activation, focus or click
    // handler that called this can finish first. With this window as context, the call is dropped
    // if the window is destroyed earlier.
    QTimer::singleShot(0, this, &QWidget::close);
    return false;
}

void frmBalancoPeriodo::cmdExibir_Click()
{
    if (!DatasConferidas({txtDataF}))
        return;
    const QDate data = LeDataLivro(txtDataF->text());
    if (!anoAberto(data))
        return;
    const qint64 estoque = CentavosDaCaixa(txtinventario);
    // Zero is accepted as an empty stock. For a negative one the previous sheet is removed before
    // the message, so it doesn't stay on screen beside a value it wasn't built from.
    if (estoque < 0) {
        descartaBalanco();
        Mensagem(u"O estoque não pode ser negativo: corrija o valor da caixa \"Estoque\"."_s,
                 BotoesMensagem::Ok, IconeMensagem::Exclamacao, u"Aviso"_s);
        txtinventario->setFocus();
        txtinventario->selectAll();
        return;
    }
    try {
        PedidoEncerramento p;
        p.empresa = CodEmpresaAtual;
        p.programa = &DemonstracoesAtuais();
        p.variante = TipoPlanoAtual();
        // The request has both a proposed and a chosen date; here there is no proposal to depart
        // from, so the typed date serves as both.
        p.data = p.dataProposta = data;
        p.estoqueFinal = estoque;
        balanco_ = MontaBalancoNaData(ConexaoBanco, p);
    } catch (const ErroBanco& e) {
        // The assignment above didn't happen, so balanco_ would still hold the sheet of an earlier
        // date.
        descartaBalanco();
        AvisaFalhaBanco(u"Não foi possível calcular o balanço patrimonial; nada foi gravado."_s, e);
        return;
    }
    // Set only once the calculation has succeeded: it dates the sheet on screen, and printing
    // prefers it to whatever is typed in the box later.
    data_ = data;
    lblEstInicialV->setText(TextoValor(balanco_.estoqueInicial) + u" "_s);
    lblComprasV->setText(TextoValor(balanco_.compras) + u" "_s);
    lblEstFinalV->setText(TextoValor(balanco_.estoqueFinal) + u" "_s);
    lblCPVV->setText(TextoValor(balanco_.custo) + u" "_s);
    PreencheBalanco(lvwAtivo, balanco_.balanco.ativo);
    PreencheBalanco(lvwPassivo, balanco_.balanco.passivo);
    // Enabled before the inventory is dealt with, since the sheet can be printed whatever the user
    // answers there.
    cmdImprimir->setEnabled(true);
    // A stock typed for a date inside the year serves this sheet alone; on the year's last day it
    // is the year's inventory, written (or asked, over the sheet built from it) once.
    if (estoqueDigitado_ && data == QDate(data.year(), 12, 31))
        gravaEstoque(data.year(), estoque);
    // Cleared whether the stock was written, declined or not due, so pressing "Exibir" again asks
    // nothing until a stock is typed anew. A refused or failed sheet returns earlier and keeps the
    // flag for the next attempt.
    estoqueDigitado_ = false;
}

// A sheet refused or failed leaves none behind: the lists and figures are emptied and printing
// waits for the next sheet shown.
void frmBalancoPeriodo::descartaBalanco()
{
    balanco_ = {};
    // An invalid date marks that no sheet is held, and sends cmdImprimir_Click back to the typed
    // date.
    data_ = {};
    for (QLabel* l : {lblEstInicialV, lblComprasV, lblEstFinalV, lblCPVV})
        l->clear();
    lvwAtivo->clear();
    lvwPassivo->clear();
    cmdImprimir->setEnabled(false);
}

void frmBalancoPeriodo::gravaEstoque(int ano, qint64 estoque)
{
    try {
        // An empty optional means no stock is stored, which differs from a stored zero. With
        // nothing stored, a typed 70,00 is written without asking; with 70,00 stored it returns
        // silently; with 50,00 stored it asks first and writes only on "Sim".
        const std::optional<qint64> guardado = EstoqueGuardado(ConexaoBanco, CodEmpresaAtual, ano);
        if (guardado && *guardado == estoque)
            return;
        if (guardado &&
            Mensagem(
                u"O inventário de %1 já está registrado com o valor de %2. Deseja substituí-lo "
                "pelo estoque digitado, de %3?"_s.arg(ano)
                    .arg(TextoValor(*guardado), TextoValor(estoque)),
                BotoesMensagem::SimNao, IconeMensagem::Pergunta,
                u"Aviso"_s) != RespostaMensagem::Sim)
            return;
        // A false result means the year's inventory is kept item by item, so the single typed
        // total isn't written over it and the user is told.
        if (!GravaEstoqueDigitado(ConexaoBanco, CodEmpresaAtual, ano, estoque))
            Mensagem(u"O inventário de %1 está registrado item a item: o estoque digitado serve "
                     "apenas a este balanço."_s.arg(ano),
                     BotoesMensagem::Ok, IconeMensagem::Informacao, u"Aviso"_s);
    } catch (const ErroBanco& e) {
        // Caught here and not in cmdExibir_Click, because the sheet is already on screen and
        // remains valid; only the inventory was left as it was.
        AvisaFalhaBanco(u"O balanço patrimonial foi calculado, mas o estoque digitado não "
                        "foi gravado no inventário do ano."_s,
                        e);
    }
}

// Before the first "Exibir" the preview shows the heading over empty lists, at the typed date
// when there is one.
void frmBalancoPeriodo::cmdImprimir_Click()
{
    const QDate data =
        data_.isValid() ? data_ : QDate::fromString(txtDataF->text(), u"dd/MM/yyyy"_s);
    try {
        // Read once, so the notes printed and the notes stored are the same text.
        const QString notas = txtNotasExplicativas->toPlainText();
        const auto modelo = ModeloBalancoImpresso::NaData(
            DemonstracoesAtuais(), balanco_.balanco, NomeEmpresaAtual, data,
            LeAssinaturas(ConexaoBanco, CodEmpresaAtual), notas);
        ImprimeBalanco(u"frmRelBalancoPeriodo"_s, modelo, data.year(), notas);
    } catch (const ErroBanco& e) {
        AvisaFalhaBanco(u"Não foi possível imprimir o balanço patrimonial."_s, e);
    }
}
