#include "frmBuscaGenerica.h"

#include "BuscaGenerica.h"
#include "core/banco/ErroBanco.h"
#include "core/interface/Mensagens.h"
#include "core/interface/TeclasControle.h"
#include "core/programa/EstadoPrograma.h"
#include "core/programa/Programa.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <algorithm>

frmBuscaGenerica::frmBuscaGenerica(QWidget* parent)
    : FormularioDialogo(parent), Label1(new QLabel(this)), fraBusca(new QGroupBox(this)),
      lvwBusca(new QTreeWidget(fraBusca)), fraOrdenacao(new QGroupBox(this)),
      optUso(new QRadioButton(fraOrdenacao)), optAlfabetica(new QRadioButton(fraOrdenacao)),
      cmdCancelar(new QPushButton(this)), Command1(new QPushButton(this)),
      lblNPesquisa(new QLabel(this))
{
    setObjectName(QStringLiteral("frmBuscaGenerica"));
    setWindowTitle(QStringLiteral("Busca"));
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setText(
        QStringLiteral("Tecle a letra desejada para encontrar o termo que comece com esta letra."));
    fraBusca->setObjectName(QStringLiteral("fraBusca"));
    lvwBusca->setObjectName(QStringLiteral("lvwBusca"));
    lvwBusca->setColumnCount(0);
    lvwBusca->setRootIsDecorated(false);
    lvwBusca->setUniformRowHeights(true);
    lvwBusca->setAllColumnsShowFocus(true);
    lvwBusca->setSelectionMode(QAbstractItemView::SingleSelection);
    // Enter chooses the selected row, as "OK" does; every other character typed in the list, Esc
    // included, searches; Tab moves the focus on. The arrows move the selection a row, in the
    // list, where the dialog opens, and on "OK" (the list's first column, the code, is hidden,
    // and the view's own arrows would only scroll from it).
    Teclas(lvwBusca)
        .tecla(Qt::Key_Return, [this] { confirma(); })
        .tecla(Qt::Key_Down, [this] { moveSelecao(1); })
        .tecla(Qt::Key_Up, [this] { moveSelecao(-1); })
        .caracteres([this](const QString& texto) { procuraInicial(texto); });
    Teclas(Command1).tecla(Qt::Key_Down, [this] { moveSelecao(1); }).tecla(Qt::Key_Up, [this] {
        moveSelecao(-1);
    });
    fraOrdenacao->setObjectName(QStringLiteral("fraOrdenacao"));
    fraOrdenacao->setTitle(QStringLiteral("Ordenação"));
    optUso->setObjectName(QStringLiteral("optUso"));
    optUso->setText(QStringLiteral("Uso"));
    optUso->setChecked(true);
    optAlfabetica->setObjectName(QStringLiteral("optAlfabetica"));
    optAlfabetica->setText(QStringLiteral("Alfabética"));
    cmdCancelar->setObjectName(QStringLiteral("cmdCancelar"));
    cmdCancelar->setText(QStringLiteral("Cancelar"));
    Command1->setObjectName(QStringLiteral("Command1"));
    Command1->setText(QStringLiteral("OK"));
    // Enter chooses the selected row wherever the focus stands but on "Cancelar".
    Command1->setDefault(true);
    lblNPesquisa->setObjectName(QStringLiteral("lblNPesquisa"));
    lblNPesquisa->setVisible(false);

    auto* lista = new QVBoxLayout(fraBusca);
    lista->addWidget(lvwBusca);
    auto* opcoes = new QHBoxLayout(fraOrdenacao);
    opcoes->addWidget(optUso);
    opcoes->addWidget(optAlfabetica);
    auto* rodape = new QHBoxLayout;
    rodape->addWidget(fraOrdenacao);
    rodape->addStretch();
    rodape->addWidget(cmdCancelar);
    rodape->addWidget(Command1);
    auto* janela = new QVBoxLayout(this);
    janela->addWidget(Label1);
    janela->addWidget(fraBusca, 1);
    janela->addLayout(rodape);
    janela->addWidget(lblNPesquisa);
    resize(560, 420);

    connect(Command1, &QPushButton::clicked, this, &frmBuscaGenerica::confirma);
    connect(lvwBusca, &QTreeWidget::itemDoubleClicked, this, &frmBuscaGenerica::confirma);
    connect(cmdCancelar, &QPushButton::clicked, this, &frmBuscaGenerica::cancela);
    connect(optAlfabetica, &QRadioButton::clicked, this,
            [this] { reordena(QStringLiteral("DsProduto COLLATE portugues, NUso")); });
    connect(optUso, &QRadioButton::clicked, this,
            [this] { reordena(QStringLiteral("NUso, DsProduto COLLATE portugues")); });
}

void frmBuscaGenerica::acrescentaLista(const ListaBusca& lista)
{
    const int primeira = lvwBusca->columnCount();
    lvwBusca->setColumnCount(primeira + int(lista.colunas.size()));
    QTreeWidgetItem* cabecalho = lvwBusca->headerItem();
    for (int i = 0; i < lista.colunas.size(); ++i) {
        const ColunaBusca& coluna = lista.colunas[i];
        const int indice = primeira + i;
        cabecalho->setText(indice, coluna.titulo);
        cabecalho->setData(indice, Qt::UserRole, coluna.chave);
        lvwBusca->setColumnHidden(indice, coluna.largura == 0);
        lvwBusca->setColumnWidth(indice, coluna.largura * logicalDpiX() / 1440);
    }
    lvwBusca->clear();
    AcrescentaLinhasBusca(lvwBusca, lista.linhas);
}

void frmBuscaGenerica::limpaLista()
{
    lvwBusca->clear();
    lvwBusca->setColumnCount(0);
}

void frmBuscaGenerica::confirma()
{
    const QList<QTreeWidgetItem*> selecionadas = lvwBusca->selectedItems();
    if (!selecionadas.isEmpty())
        CodigoSelecionado = selecionadas.front()->text(0);
    accept();
}

void frmBuscaGenerica::cancela()
{
    CodigoSelecionado.clear();
    reject();
}

void frmBuscaGenerica::procuraCodigo(const QString& codigo)
{
    const QString procurado = codigo.trimmed();
    if (procurado.isEmpty())
        return;
    for (int i = 0; i < lvwBusca->topLevelItemCount(); ++i) {
        QTreeWidgetItem* item = lvwBusca->topLevelItem(i);
        if (item->text(0).trimmed().startsWith(procurado, Qt::CaseInsensitive)) {
            lvwBusca->setCurrentItem(item);
            lvwBusca->scrollToItem(item);
            return;
        }
    }
}

void frmBuscaGenerica::reordena(const QString& ordem)
{
    if (lblNPesquisa->text().isEmpty())
        return;
    const qint32 tipo = lblNPesquisa->text().toInt();
    limpaLista();
    try {
        CarregaBuscaGenericaComTipo(
            *this, ConexaoBanco, QStringLiteral("CdProduto, DsProduto"),
            QStringLiteral("CodEmpresa = ? OR (CodEmpresa = 0 AND Situacao = TRUE)"), ordem,
            QStringLiteral("CInProduto"), QStringLiteral("Produtos"), tipo, {CodEmpresaAtual});
        selecionaLinhaAtual();
    } catch (const ErroBanco& e) {
        Mensagem(e.descricao(), BotoesMensagem::Ok, IconeMensagem::Critico,
                 NomePrograma(ProgramaAtual()));
    }
}

void frmBuscaGenerica::procuraInicial(const QString& texto)
{
    if (lvwBusca->topLevelItemCount() == 0)
        return;
    // "a" finds "ÁGUA" as the list sorts it; the row's first letter is the capital typed, the
    // letters typed after it match in any case ("PO" finds "Porto Alegre").
    const auto linhaQueComeca = [this](const QString& procurada) -> QTreeWidgetItem* {
        for (int i = 0; i < lvwBusca->topLevelItemCount(); ++i) {
            const QString linha = SemAcentos(lvwBusca->topLevelItem(i)->text(1));
            if (linha.startsWith(procurada.left(1)) && linha.toUpper().startsWith(procurada))
                return lvwBusca->topLevelItem(i);
        }
        return nullptr;
    };
    const QString digitado = SemAcentos(texto).toUpper();
    QTreeWidgetItem* item = linhaQueComeca(procura_ + digitado);
    procura_ = item ? procura_ + digitado : digitado;
    if (!item)
        item = linhaQueComeca(procura_);
    lvwBusca->setCurrentItem(item ? item : lvwBusca->topLevelItem(0));
    if (item)
        lvwBusca->scrollToItem(item);
}

void frmBuscaGenerica::moveSelecao(int passo)
{
    const int linhas = lvwBusca->topLevelItemCount();
    if (linhas == 0)
        return;
    QTreeWidgetItem* atual = lvwBusca->currentItem();
    const int linha =
        atual ? std::clamp(lvwBusca->indexOfTopLevelItem(atual) + passo, 0, linhas - 1) : 0;
    QTreeWidgetItem* item = lvwBusca->topLevelItem(linha);
    lvwBusca->setCurrentItem(item);
    lvwBusca->scrollToItem(item);
}

// Esc leaves the dialog open: only "Cancelar" and the close box give up.
void frmBuscaGenerica::keyPressEvent(QKeyEvent* evento)
{
    if (evento->key() == Qt::Key_Escape)
        return;
    FormularioDialogo::keyPressEvent(evento);
}

void frmBuscaGenerica::showEvent(QShowEvent* evento)
{
    FormularioDialogo::showEvent(evento);
    procura_.clear();
    // The list takes the letters the hint asks for from the start; opened by a typed character,
    // the search starts with it.
    if (const QString texto = TomaTextoDaBusca(); !texto.isEmpty())
        procuraInicial(texto);
    selecionaLinhaAtual();
    lvwBusca->setFocus();
}

void frmBuscaGenerica::selecionaLinhaAtual()
{
    // The list gives its first row the focus without selecting it, and Enter or "OK" would then
    // hand back nothing: the row shown as current is the one chosen.
    if (!lvwBusca->selectedItems().isEmpty() || lvwBusca->topLevelItemCount() == 0)
        return;
    QTreeWidgetItem* atual = lvwBusca->currentItem();
    lvwBusca->setCurrentItem(atual ? atual : lvwBusca->topLevelItem(0));
}
