/*
 * Computes the trial balance of a typed date, lists it with its totals and leads from it to an
 * account's ledger or to the print window. "Exibir" checks the date, builds a Balancete and hands
 * it to mostra, which keeps it together with its caption. Printing then works from that stored
 * pair, and the ledger from the caption label and the current row, so a date typed afterwards
 * changes neither. A database failure is caught before mostra runs, which leaves the earlier list
 * in place.
 */
#include "frmBalancete.h"

#include "ApoioTelas.h"
#include "books/telas/ControlesLivro.h"
#include "core/banco/ErroBanco.h"
#include "core/banco/ExecutaSQL.h"
#include "core/interface/CentralizaJanela.h"
#include "core/interface/ControlesNomeados.h"
#include "core/interface/Mensagens.h"
#include "core/interface/QuadroPrincipal.h"
#include "core/interface/RegistroJanelas.h"
#include "core/interface/TeclasControle.h"
#include "core/programa/EstadoPrograma.h"
#include "core/relatorio/TextoRelatorio.h"
#include "frmRelDemonstracao.h"
#include "statements/impressao/ImpressaoBalancete.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressDialog>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

// Put in front of the date to make the caption and cut off again by its length to get the date
// back, so a caption has to begin with exactly this text.
const QString Prefixo = u"Balancete de "_s;

QLineEdit* Total(const QString& nome)
{
    auto* t = Nomeado(new QLineEdit, nome);
    t->setReadOnly(true);
    t->setAlignment(Qt::AlignRight);
    return t;
}

// Being void, it can be returned straight from a void handler, which tells the user, moves the
// focus to the field at fault and ends the handler in one statement.
void Recusa(const QString& texto, QWidget* foco)
{
    Mensagem(texto, BotoesMensagem::Ok, IconeMensagem::Informacao, u"Aviso"_s);
    foco->setFocus();
}

} // namespace

frmBalancete::frmBalancete(QWidget* parent)
    : Formulario(parent), txtData(CaixaData(u"txtData"_s, this, u"Data"_s)),
      cmdExibir(Botao(u"cmdExibir"_s, u"&Exibir >>"_s)),
      lblBalancete(Rotulo(u"lblBalancete"_s, u"Balancete"_s)),
      lvwLista(ListaDemonstracao(u"lvwLista"_s,
                                 {u"Conta"_s, u"Descrição"_s, u"Débito"_s, u"Crédito"_s,
                                  u"Débito anterior"_s, u"Crédito anterior"_s},
                                 this)),
      txtDebito(Total(u"txtDebito"_s)), txtCredito(Total(u"txtCredito"_s)),
      txtDebitoAnterior(Total(u"txtDebitoAnterior"_s)),
      txtCreditoAnterior(Total(u"txtCreditoAnterior"_s)),
      cmdManual(Botao(u"cmdManual"_s, u"Ajuda/Vídeo"_s)),
      cmdImprimir(Botao(u"cmdImprimir"_s, u"&Imprimir"_s)),
      cmdFechar(Botao(u"cmdFechar"_s, u"&Fechar"_s))
{
    setObjectName(u"frmBalancete"_s);
    setWindowTitle(u"Varnel - Balancete"_s);
    lvwLista->setToolTip(u"Use duplo-clique ou ENTER para abrir o razão da conta selecionada."_s);
    // This touches the headers alone; the cells of columns 2 and 3 are aligned row by row in
    // mostra.
    for (int coluna : {1, 4, 5})
        lvwLista->headerItem()->setTextAlignment(coluna, Qt::AlignLeft | Qt::AlignVCenter);
    lvwLista->setColumnWidth(0, 90);
    lvwLista->setColumnWidth(1, 300);
    // An explicitly hidden widget takes no room in the layout and stays hidden when the window
    // opens; mostra still fills both totals.
    txtDebitoAnterior->hide();
    txtCreditoAnterior->hide();
    cmdImprimir->setEnabled(false);

    auto* data = new QHBoxLayout;
    data->addWidget(new QLabel(u"Defina a data"_s));
    data->addWidget(txtData);
    data->addWidget(cmdExibir);
    data->addStretch();
    auto* somas = new QHBoxLayout;
    auto* txtSomas = Nomeado(new QLineEdit(u"Somas"_s), u"txtSomas"_s);
    txtSomas->setReadOnly(true);
    somas->addWidget(txtSomas, 3);
    somas->addWidget(txtDebito, 1);
    somas->addWidget(txtCredito, 1);
    QHBoxLayout* botoes = RodapeTela(this, cmdManual, u"Balancete"_s, cmdFechar, cmdImprimir);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(TituloTela(u"lblTitulo"_s, u"Relatórios - Balancete"_s));
    layout->addWidget(Rotulo(u"lblSubTitulo"_s, u"Defina a data e clique em exibir"_s));
    layout->addLayout(data);
    layout->addWidget(lblBalancete);
    layout->addWidget(lvwLista, 1);
    layout->addLayout(somas);
    layout->addWidget(Rotulo(u"lblMensagem"_s,
                             u"Para visualizar o razão de uma conta, faça duplo-clique sobre a "
                             "mesma."_s));
    layout->addLayout(botoes);
    layout->addWidget(txtDebitoAnterior);
    layout->addWidget(txtCreditoAnterior);
    resize(760, 520);

    connect(cmdExibir, &QPushButton::clicked, this, &frmBalancete::cmdExibir_Click);
    // The signal's item and column are dropped: the handler reads the current row itself, which
    // lets the Enter key share it.
    connect(lvwLista, &QTreeWidget::itemDoubleClicked, this, &frmBalancete::lvwLista_DblClick);
    // Enter on a row opens its ledger, as the double click does.
    Teclas(lvwLista).enter([this] { lvwLista_DblClick(); });
    connect(cmdImprimir, &QPushButton::clicked, this, &frmBalancete::cmdImprimir_Click);
    CentralizaJanela(this);
}

void frmBalancete::aoAtivar()
{
    // mostra adds one row for each line of the balance, so counting rows gives the same answer as
    // its own test on the lines.
    cmdImprimir->setEnabled(lvwLista->topLevelItemCount() > 0);
}

void frmBalancete::cmdExibir_Click()
{
    const QDate data = LeDataLivro(txtData->text());
    if (!data.isValid())
        return Recusa(u"Por favor, informe a data do balancete."_s, txtData);
    try {
        const QDate inicio = ValorSQL(ConexaoBanco,
                                      u"SELECT inicio_atividade FROM empresas WHERE "
                                      "codigo_empresa = ?"_s,
                                      {CodEmpresaAtual})
                                 .toDate();
        // A company without a stored start date yields an invalid QDate and skips this check. The
        // start day itself is accepted: with a start on 10/03/2020, 09/03/2020 is refused and
        // 10/03/2020 goes on.
        if (inicio.isValid() && data < inicio)
            return Recusa(u"A data informada não pode ser inferior à data do \r"
                          "início das atividades da empresa."_s,
                          txtData);
        // The range 0 to 0 shows a busy bar until the first callback brings the real total, and
        // the null button text leaves out the cancel button, so the calculation can't be
        // interrupted from here.
        QProgressDialog barra(u"Barra de progresso"_s, QString(), 0, 0, this);
        barra.setObjectName(u"frmBarraStatus"_s);
        barra.setWindowModality(Qt::WindowModal);
        barra.setMinimumDuration(300);
        const Balancete b = MontaBalancete(ConexaoBanco, CodEmpresaAtual, DemonstracoesAtuais(),
                                           TipoPlanoAtual(), data, [&](int feitos, int total) {
                                               barra.setMaximum(total);
                                               barra.setValue(feitos);
                                           });
        // The caption takes the date as typed, the same text LeDataLivro has just accepted, so
        // lvwLista_DblClick can read it back with the same function.
        mostra(b, Prefixo + txtData->text());
    } catch (const ErroBanco& e) {
        AvisaFalhaBanco(u"Não foi possível calcular o balancete."_s, e);
        return;
    }
    lvwLista->setFocus();
}

void frmBalancete::mostra(const Balancete& b, const QString& legenda)
{
    // The copy is what cmdImprimir_Click prints, so it has to change together with the caption and
    // the rows.
    balancete_ = b;
    legenda_ = legenda;
    lblBalancete->setText(legenda);
    lvwLista->clear();
    QList<QTreeWidgetItem*> itens;
    for (const LinhaBalancete& l : b.linhas) {
        auto* item = new QTreeWidgetItem(QStringList{l.conta, l.descricao} + l.celulas());
        // The account's code rides unseen on the first column: code 27 is stored as "P27", and
        // lvwLista_DblClick drops the first character to get "27".
        item->setData(0, Qt::UserRole, u"P"_s + QString::number(l.codigo));
        for (int i = 2; i < 4; ++i)
            item->setTextAlignment(i, Qt::AlignRight | Qt::AlignVCenter);
        itens << item;
    }
    lvwLista->addTopLevelItems(itens);
    txtCredito->setText(TextoValorBalancete(b.credito));
    txtDebito->setText(TextoValorBalancete(b.debito));
    txtCreditoAnterior->setText(TextoValorBalancete(b.creditoAnterior));
    txtDebitoAnterior->setText(TextoValorBalancete(b.debitoAnterior));
    cmdImprimir->setEnabled(!b.linhas.isEmpty());
}

void frmBalancete::lvwLista_DblClick()
{
    // Enter can be pressed on an empty list, where there is no current row.
    QTreeWidgetItem* item = lvwLista->currentItem();
    if (!item)
        return;
    // The date comes from the caption and not from txtData, so the ledger matches the list on
    // screen. "Balancete de 31/03/2024" loses its first 13 characters, leaving "31/03/2024", and
    // the ledger then runs from 1 January 2024 to that day.
    const QDate fim = LeDataLivro(lblBalancete->text().mid(Prefixo.size()));
    if (!fim.isValid())
        return;
    // The account's ledger belongs to the books: opened by its name and filled through its named
    // controls.
    QWidget* razao = CriaJanela(u"frmRazaoConta"_s, JanelaPrincipal());
    if (!razao)
        return;
    // These object names are a contract with the ledger window: findChild matches both type and
    // name and gives null once either changes.
    razao->findChild<QLabel*>(u"lblCodConta"_s)
        ->setText(item->data(0, Qt::UserRole).toString().mid(1));
    razao->findChild<QLineEdit*>(u"txtDataI"_s)->setText(TextoDataLivro(QDate(fim.year(), 1, 1)));
    razao->findChild<QLineEdit*>(u"txtDataF"_s)->setText(TextoDataLivro(fim));
    // The account and both dates must be in place before this, because click() runs the ledger's
    // handler at once. The window is shown only afterwards.
    razao->findChild<QPushButton*>(u"cmdExibir"_s)->click();
    MostraJanela(razao, true);
}

void frmBalancete::cmdImprimir_Click()
{
    const QString periodo = legenda_.mid(Prefixo.size());
    // The model is shared because the lambda below holds it too: it stays alive for as long as the
    // print window keeps either one, well after this handler has returned.
    auto modelo = std::make_shared<ModeloBalancete>(DemonstracoesAtuais(), balancete_,
                                                    NomeEmpresaAtual, periodo);
    auto* janela = new frmRelDemonstracao(
        u"frmRelBalancete"_s, TituloImpressao(u"Impressão - Balancete"_s), modelo,
        {[modelo] { return modelo->html(); }, u"Balancete - "_s + periodo}, JanelaPrincipal());
    MostraJanela(janela, true);
}
