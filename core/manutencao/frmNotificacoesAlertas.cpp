/*
 * Shows lists of incomplete or wrong records and leads from a row to the window where it can be
 * corrected. A click on an option calls preencheLista, which remembers the kind in escolhida_ and
 * fills the tree with what LeAlertas returns. A click on a row reaches clicaLinha, which uses that
 * remembered kind to choose the window, so the two must stay in step. In one of the programs, a
 * double click on the warning image also opens the administration tools.
 */
#include "frmNotificacoesAlertas.h"

#include "core/banco/ErroBanco.h"
#include "core/interface/JanelaDisponivel.h"
#include "core/interface/Mensagens.h"
#include "core/interface/QuadroPrincipal.h"
#include "core/programa/EstadoPrograma.h"
#include "core/programa/Programa.h"
#include "frmFerramentasAdm.h"

#include <QDate>
#include <QEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>
#include <QStyle>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

// Returns the pointer with its own type, so a control can be created, named and assigned within
// the initializer list.
template <class T> T* Controle(T* controle, const QString& nome)
{
    controle->setObjectName(nome);
    return controle;
}

QRadioButton* Opcao(const QString& nome, const QString& texto)
{
    return Controle(new QRadioButton(texto), nome);
}

} // namespace

frmNotificacoesAlertas::frmNotificacoesAlertas(QWidget* parent)
    : FormularioDialogo(parent), Image1(Controle(new QLabel, QStringLiteral("Image1"))),
      lblTitulo(Controle(new QLabel(QStringLiteral("Inconsistência nos dados")),
                         QStringLiteral("lblTitulo"))),
      Frame1(Controle(new QGroupBox, QStringLiteral("Frame1"))),
      Label1(Controle(new QLabel(QStringLiteral("Escolha o tipo de aviso a ser visualizado:")),
                      QStringLiteral("Label1"))),
      optCarenciaDadosClieForn(
          Opcao(QStringLiteral("optCarenciaDadosClieForn"),
                QStringLiteral("Carência de dados em Clientes e Fornecedores"))),
      optCarenciaDadosContabilista(Opcao(QStringLiteral("optCarenciaDadosContabilista"),
                                         QStringLiteral("Carência de dados do Contabilista"))),
      optCarenciaDadosprodutos(Opcao(QStringLiteral("optCarenciaDadosprodutos"),
                                     QStringLiteral("Carência de dados em produtos"))),
      optCnpjCpfPessoas(
          Opcao(QStringLiteral("optCnpjCpfPessoas"), QStringLiteral("CNPJ/CPF incorretos"))),
      optConcluirFiscal(Opcao(QStringLiteral("optConcluirFiscal"),
                              QStringLiteral("Lançamentos a concluir no Fiscal"))),
      Frame2(Controle(new QGroupBox, QStringLiteral("Frame2"))),
      lblTituloLista(
          Controle(new QLabel(QStringLiteral("Alertas/Avisos")), QStringLiteral("lblTituloLista"))),
      lvwBusca(Controle(new QTreeWidget, QStringLiteral("lvwBusca")))
{
    setObjectName(QStringLiteral("frmNotificacoesAlertas"));
    setWindowTitle(
        QStringLiteral("Notificações e alertas de possíveis erros nos dados cadastrados"));
    setModal(true);

    // Sizes are given in units of 1440 to the inch and converted with the screen's logical
    // resolution: at 96 dpi, 1065 * 96 / 1440 gives 71 pixels.
    const int lado = 1065 * logicalDpiX() / 1440;
    Image1->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxWarning).pixmap(lado));
    Image1->setFixedSize(lado, lado);
    // QLabel has no double-click signal, so the event is caught in eventFilter.
    Image1->installEventFilter(this);
    QFont negrito = lblTitulo->font();
    negrito.setBold(true);
    negrito.setPointSize(negrito.pointSize() + 4);
    lblTitulo->setFont(negrito);
    optConcluirFiscal->setVisible(false);
    lvwBusca->setRootIsDecorated(false);
    lvwBusca->setAllColumnsShowFocus(true);
    lvwBusca->setColumnCount(0);

    auto* topo = new QHBoxLayout;
    topo->addWidget(Image1);
    topo->addWidget(lblTitulo, 1);

    auto* opcoes = new QVBoxLayout(Frame1);
    opcoes->addWidget(Label1);
    // Ties each option to its alert kind; the loop below takes both the order on screen and the
    // connection from here.
    const std::pair<QRadioButton*, TipoAlerta> botoes[] = {
        {optCarenciaDadosClieForn, TipoAlerta::ClientesFornecedores},
        {optCarenciaDadosContabilista, TipoAlerta::Contabilista},
        {optCarenciaDadosprodutos, TipoAlerta::Produtos},
        {optCnpjCpfPessoas, TipoAlerta::CnpjCpf},
        {optConcluirFiscal, TipoAlerta::NotasAConcluir},
    };
    for (const auto& [botao, tipo] : botoes) {
        opcoes->addWidget(botao);
        // The clicked signal comes from the user's clicks and not from setChecked, so code that
        // selects an option must call preencheLista itself, as aoAtivar does. Clicking the option
        // already chosen reads its list again.
        connect(botao, &QRadioButton::clicked, this, [this, tipo] { preencheLista(tipo); });
    }

    auto* lista = new QVBoxLayout(Frame2);
    lista->addWidget(lblTituloLista);
    lista->addWidget(lvwBusca, 1);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(topo);
    layout->addWidget(Frame1);
    layout->addWidget(Frame2, 1);
    // At 96 dpi this gives 733 by 533 pixels, the fractions being cut off by the integer division.
    resize(11000 * logicalDpiX() / 1440, 8000 * logicalDpiY() / 1440);

    connect(lvwBusca, &QTreeWidget::itemClicked, this,
            [this](QTreeWidgetItem* item) { clicaLinha(item); });
}

// With the first option already chosen the list on screen is kept; otherwise that option is
// selected and its list read.
void frmNotificacoesAlertas::aoAtivar()
{
    if (optCarenciaDadosClieForn->isChecked())
        return;
    optCarenciaDadosClieForn->setChecked(true);
    preencheLista(TipoAlerta::ClientesFornecedores);
}

bool frmNotificacoesAlertas::aoDescarregar()
{
    // The side icon of the main window is made usable again when this window goes; without a main
    // window there is nothing to restore.
    if (QuadroPrincipal* quadro = QuadroPrincipal::atual())
        quadro->clbSideIcon->setEnabled(true);
    return true;
}

bool frmNotificacoesAlertas::eventFilter(QObject* objeto, QEvent* evento)
{
    // All three conditions must hold; any other event goes on to the base class, which keeps its
    // own handling.
    if (objeto == Image1 && evento->type() == QEvent::MouseButtonDblClick &&
        ProgramaAtual() == Programa::Tervano) {
        frmFerramentasAdm ferramentas(this);
        ferramentas.exec();
        // Marks the double click as handled, so the label does not receive it.
        return true;
    }
    return FormularioDialogo::eventFilter(objeto, evento);
}

void frmNotificacoesAlertas::preencheLista(TipoAlerta tipo)
{
    escolhida_ = tipo;
    // The old rows and columns go before anything can fail, so missing tables or a database error
    // leave an empty list and not rows of another kind under the new option.
    lvwBusca->clear();
    lvwBusca->setColumnCount(0);
    if (!TabelasDisponiveis(ConexaoBanco, TabelasDoAlerta(tipo)))
        return;
    ListaBusca lista;
    try {
        lista = LeAlertas(ConexaoBanco, tipo, CodEmpresaAtual, QDate::currentDate().year());
    } catch (const ErroBanco& e) {
        Mensagem(e.descricao(), BotoesMensagem::Ok, IconeMensagem::Critico,
                 QStringLiteral("Aviso"));
        return;
    }
    // The columns must exist before their titles, visibility and widths are set.
    lvwBusca->setColumnCount(int(lista.colunas.size()));
    QTreeWidgetItem* cabecalho = lvwBusca->headerItem();
    for (int i = 0; i < lista.colunas.size(); ++i) {
        cabecalho->setText(i, lista.colunas[i].titulo);
        // A width of 0 hides the column, but its text stays in the row and clicaLinha can still
        // read it.
        lvwBusca->setColumnHidden(i, lista.colunas[i].largura == 0);
        lvwBusca->setColumnWidth(i, lista.colunas[i].largura * logicalDpiX() / 1440);
    }
    AcrescentaLinhasBusca(lvwBusca, lista.linhas);
}

void frmNotificacoesAlertas::clicaLinha(QTreeWidgetItem* item)
{
    if (!item)
        return;
    // The first column carries the record's code, hidden or not. It is copied here, so the later
    // steps do not depend on the row for it.
    const QString codigo = item->text(0);
    switch (escolhida_) {
    case TipoAlerta::ClientesFornecedores:
    case TipoAlerta::CnpjCpf:
        // Set before the record window is created, as in the other cases that open a record by its
        // code.
        CodigoSelecionado = codigo;
        // The fourth column of these two lists goes into lblCadastro, so a change in their column
        // order must be followed here.
        corrigeNoCadastro(QStringLiteral("frmCadPessoaLF"),
                          {{QStringLiteral("txtCodigo"), codigo},
                           {QStringLiteral("lblCadastro"), item->text(3)}});
        return;
    case TipoAlerta::Contabilista:
        // The accountant record replaces the alerts, not modal.
        if (QWidget* janela = CriaJanelaDisponivel(QStringLiteral("frmContabilista"))) {
            // The alerts close only once the new window exists; if it cannot be created they stay
            // open.
            accept();
            MostraJanela(janela, false);
        }
        return;
    case TipoAlerta::Produtos:
        CodigoSelecionado = codigo;
        corrigeNoCadastro(QStringLiteral("frmCadProdutos"),
                          {{QStringLiteral("txtCodigo"), codigo}});
        return;
    case TipoAlerta::NotasAConcluir:
        CodigoSelecionado = codigo;
        corrigeNoCadastro(QStringLiteral("frmLanNF"), {{QStringLiteral("txtCodigo"), codigo}});
        return;
    }
}

void frmNotificacoesAlertas::corrigeNoCadastro(const QString& nome,
                                               const QList<std::pair<QString, QString>>& textos)
{
    QWidget* janela = CriaJanelaDisponivel(nome);
    // Without a window the alerts stay open and the list remains usable.
    if (!janela)
        return;
    for (const auto& [controle, texto] : textos)
        if (QWidget* c = janela->findChild<QWidget*>(controle))
            c->setProperty("text", texto);
    // The texts are set before this, so the window already has the code when it appears.
    MostraJanela(janela, true);
    accept();
}
