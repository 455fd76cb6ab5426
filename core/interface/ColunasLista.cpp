#include "ColunasLista.h"

#include <QAbstractItemModel>
#include <QEvent>
#include <QHeaderView>
#include <QHelpEvent>
#include <QPointer>
#include <QTableView>
#include <QTimer>
#include <QToolTip>
#include <QTreeView>
#include <algorithm>

namespace {

const char* const Acompanhada = "quillon_colunasAcompanhadas";
const char* const AjustePendente = "quillon_ajusteColunasPendente";
const char* const ModeloAcompanhado = "quillon_modeloColunas";
const char* const ColunasDoUsuario = "quillon_colunasDoUsuario";
const char* const UltimaVisivel = "quillon_ultimaColunaVisivel";
const char* const TextoInteiroLigado = "quillon_textoInteiroAoPassar";

QHeaderView* Cabecalho(QAbstractItemView* lista)
{
    if (auto* arvore = qobject_cast<QTreeView*>(lista))
        return arvore->header();
    if (auto* tabela = qobject_cast<QTableView*>(lista))
        return tabela->horizontalHeader();
    return nullptr;
}

void Agenda(QAbstractItemView* lista);

// Follows the list's model: rows added, removed or changed call for an adjustment.
void AcompanhaModelo(QAbstractItemView* lista)
{
    QAbstractItemModel* modelo = lista->model();
    if (!modelo || lista->property(ModeloAcompanhado).value<QObject*>() == modelo)
        return;
    lista->setProperty(ModeloAcompanhado, QVariant::fromValue<QObject*>(modelo));
    const auto agenda = [lista] { Agenda(lista); };
    QObject::connect(modelo, &QAbstractItemModel::rowsInserted, lista, agenda);
    QObject::connect(modelo, &QAbstractItemModel::rowsRemoved, lista, agenda);
    QObject::connect(modelo, &QAbstractItemModel::columnsInserted, lista, agenda);
    QObject::connect(modelo, &QAbstractItemModel::modelReset, lista, agenda);
    QObject::connect(modelo, &QAbstractItemModel::layoutChanged, lista, agenda);
    QObject::connect(modelo, &QAbstractItemModel::dataChanged, lista, agenda);
    QObject::connect(modelo, &QAbstractItemModel::headerDataChanged, lista, agenda);
}

// One adjustment after the current burst of changes (a list filled row by row adjusts once).
void Agenda(QAbstractItemView* lista)
{
    if (lista->property(AjustePendente).toBool())
        return;
    lista->setProperty(AjustePendente, true);
    QTimer::singleShot(0, lista, [lista] {
        lista->setProperty(AjustePendente, false);
        AcompanhaModelo(lista);
        AjustaColunasAoConteudo(lista);
    });
}

// Adjusts when the list is shown (its visible rows are known only then) and when a tree
// opens or closes a branch; a column resized while the mouse holds the heading is the user's.
class ObservadorLista : public QObject {
public:
    ObservadorLista(QAbstractItemView* lista, QHeaderView* cabecalho)
        : QObject(lista), lista_(lista), vistaCabecalho_(cabecalho->viewport())
    {
        cabecalho->viewport()->installEventFilter(this);
        connect(cabecalho, &QHeaderView::sectionResized, this, [this] {
            if (arrastando_)
                lista_->setProperty(ColunasDoUsuario, true);
        });
    }

protected:
    bool eventFilter(QObject* objeto, QEvent* e) override
    {
        if (objeto == lista_ && (e->type() == QEvent::Show || e->type() == QEvent::Resize))
            Agenda(lista_);
        // A list being destroyed frees its header first, while the list still sends events:
        // the header's viewport is only compared through a guarded pointer.
        if (objeto == vistaCabecalho_.data() && e->type() == QEvent::MouseButtonPress)
            arrastando_ = true;
        if (objeto == vistaCabecalho_.data() && e->type() == QEvent::MouseButtonRelease)
            arrastando_ = false;
        return false;
    }

private:
    QAbstractItemView* lista_;
    QPointer<QWidget> vistaCabecalho_;
    bool arrastando_ = false;
};

// Over a cell whose text its column cuts, the list's tooltip is the whole text (a model's own
// tooltip stands); over any other cell the list's tooltip, if any, is left as it is.
class TextoInteiroAoPassar : public QObject {
public:
    explicit TextoInteiroAoPassar(QAbstractItemView* lista) : QObject(lista), lista_(lista) {}

protected:
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() != QEvent::ToolTip)
            return false;
        const auto* ajuda = static_cast<QHelpEvent*>(e);
        const QModelIndex celula = lista_->indexAt(ajuda->pos());
        if (!celula.isValid() || celula.data(Qt::ToolTipRole).isValid())
            return false;
        const QString inteiro = TextoCortadoNaLista(lista_, celula);
        if (inteiro.isEmpty())
            return false;
        QToolTip::showText(ajuda->globalPos(), inteiro, lista_->viewport(),
                           lista_->visualRect(celula));
        return true;
    }

private:
    QAbstractItemView* lista_;
};

void LigaTextoInteiro(QAbstractItemView* lista)
{
    if (lista->property(TextoInteiroLigado).toBool())
        return;
    lista->setProperty(TextoInteiroLigado, true);
    lista->viewport()->installEventFilter(new TextoInteiroAoPassar(lista));
}

} // namespace

namespace {

// A column of figures (amounts, counts): its heading stands at the right, as its figures do.
bool ColunaDeFiguras(const QAbstractItemView* lista, int coluna)
{
    const QVariant alinhamento =
        lista->model()->headerData(coluna, Qt::Horizontal, Qt::TextAlignmentRole);
    return alinhamento.isValid() && (alinhamento.toInt() & Qt::AlignRight);
}

} // namespace

void AjustaColunasAoConteudo(QAbstractItemView* lista)
{
    QHeaderView* cabecalho = Cabecalho(lista);
    if (!cabecalho || !lista->model())
        return;
    const int limite = std::max(lista->viewport()->width(), cabecalho->defaultSectionSize());
    for (int coluna = 0; coluna < cabecalho->count(); ++coluna) {
        if (cabecalho->isSectionHidden(coluna))
            continue;
        const int conteudo =
            std::max(lista->sizeHintForColumn(coluna), cabecalho->sectionSizeHint(coluna));
        const int largura = std::min(conteudo, limite);
        if (largura > cabecalho->sectionSize(coluna))
            cabecalho->resizeSection(coluna, largura);
    }
    // In a list whose last column must stay in sight, columns wider together than the list give
    // up the excess, the widest first: every column wider than a common ceiling comes down to it,
    // so two wide columns share the loss instead of one losing all of it; none below its
    // heading, a column of figures none below its widest figure; not once the user dragged one.
    if (!lista->property(UltimaVisivel).toBool() || lista->viewport()->width() <= 0 ||
        lista->property(ColunasDoUsuario).toBool())
        return;
    const int disponivel = lista->viewport()->width();
    if (cabecalho->length() <= disponivel)
        return;
    QList<int> colunas, minimos, larguras;
    for (int coluna = 0; coluna < cabecalho->count(); ++coluna) {
        if (cabecalho->isSectionHidden(coluna))
            continue;
        colunas << coluna;
        larguras << cabecalho->sectionSize(coluna);
        minimos << (ColunaDeFiguras(lista, coluna) ? std::max(lista->sizeHintForColumn(coluna),
                                                              cabecalho->sectionSizeHint(coluna))
                                                   : cabecalho->sectionSizeHint(coluna));
    }
    const auto sobTeto = [&](int teto, int i) {
        return std::max(minimos[i], std::min(larguras[i], teto));
    };
    const auto total = [&](int teto) {
        int soma = 0;
        for (int i = 0; i < colunas.size(); ++i)
            soma += sobTeto(teto, i);
        return soma;
    };
    // The highest ceiling whose columns fit; with every column at its minimum, the minimums.
    int baixo = 0, alto = *std::max_element(larguras.begin(), larguras.end());
    while (baixo < alto) {
        const int meio = (baixo + alto + 1) / 2;
        if (total(meio) <= disponivel)
            baixo = meio;
        else
            alto = meio - 1;
    }
    for (int i = 0; i < colunas.size(); ++i)
        if (sobTeto(baixo, i) != larguras[i])
            cabecalho->resizeSection(colunas[i], sobTeto(baixo, i));
}

QString TextoCortadoNaLista(const QAbstractItemView* lista, const QModelIndex& celula)
{
    const QString texto = celula.data(Qt::DisplayRole).toString();
    if (texto.isEmpty())
        return {};
    const int precisa = lista->sizeHintForIndex(celula).width();
    const QRect visivel = lista->visualRect(celula).intersected(lista->viewport()->rect());
    return visivel.isEmpty() || precisa <= visivel.width() ? QString() : texto;
}

void AcompanhaColunas(QAbstractItemView* lista)
{
    QHeaderView* cabecalho = Cabecalho(lista);
    if (cabecalho)
        LigaTextoInteiro(lista);
    if (!cabecalho || lista->property(Acompanhada).toBool())
        return;
    lista->setProperty(Acompanhada, true);
    cabecalho->setSectionResizeMode(QHeaderView::Interactive);
    lista->installEventFilter(new ObservadorLista(lista, cabecalho));
    if (auto* arvore = qobject_cast<QTreeView*>(lista)) {
        const auto agenda = [lista] { Agenda(lista); };
        QObject::connect(arvore, &QTreeView::expanded, lista, agenda);
        QObject::connect(arvore, &QTreeView::collapsed, lista, agenda);
    }
    AcompanhaModelo(lista);
    Agenda(lista);
}

void MantemUltimaColunaVisivel(QAbstractItemView* lista)
{
    lista->setProperty(UltimaVisivel, true);
}

void ColunasComRegraPropria(QAbstractItemView* lista)
{
    lista->setProperty(Acompanhada, true);
    LigaTextoInteiro(lista);
}

void AcompanhaColunasListas(QWidget* janela)
{
    for (QAbstractItemView* lista : janela->findChildren<QAbstractItemView*>())
        AcompanhaColunas(lista);
}
