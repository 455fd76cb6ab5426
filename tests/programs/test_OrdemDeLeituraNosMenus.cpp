#include "ApoioPrincipal.h"
#include "JanelasDosMenus.h"
#include "core/banco/ExecutaSQL.h"
#include "core/programa/EstadoPrograma.h"
#include "core/programa/mod_Inicializacao.h"
#include "programs/principal/MenusPrograma.h"
#include "tests/apoio/Teclado.h"

#include <QAbstractItemView>
#include <QAbstractScrollArea>
#include <QApplication>
#include <QButtonGroup>
#include <QDate>
#include <QFile>
#include <QHeaderView>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSet>
#include <QTableView>
#include <QTest>
#include <QTextEdit>
#include <QTimer>
#include <QTreeView>
#include <functional>

using namespace Qt::StringLiterals;

// Every window of the three programs' menus, opened by the menu's keys in the main window at
// 1366 x 768 and walked by Tab from where it opens: each stop comes after the one before as the
// window reads (top to bottom, left to right within a row, a list where it stands), every control
// that takes Tab is reached, no box keeps Tab, and no figure a list shows is cut by its column
// or stands outside the list. The only stops out of that order are the departures named in the
// table of docs/interface.md.

namespace {

// The departures the interface document keeps, by window: the controls whose place in the Tab
// order is not their place on the screen, as its table names them.
QHash<QString, QSet<QString>> DesviosDoDocumento()
{
    QFile documento(QStringLiteral(QUILLON_PASTA_TESTES "/../../docs/interface.md"));
    EXPECT_TRUE(documento.open(QIODevice::ReadOnly)) << documento.fileName().toStdString();
    const QString texto = QString::fromUtf8(documento.readAll());
    const qsizetype inicio = texto.indexOf(u"| Window | Controls out of order |"_s);
    EXPECT_GE(inicio, 0) << "docs/interface.md has no table of Tab departures";
    QHash<QString, QSet<QString>> desvios;
    const QRegularExpression nome(u"`(\\w+)`"_s);
    for (const QString& linha : texto.mid(inicio).split(u'\n').mid(2)) {
        if (!linha.startsWith(u'|'))
            break;
        const QStringList celulas = linha.split(u'|');
        if (celulas.size() < 4)
            continue;
        const QString janela = nome.match(celulas[1]).captured(1);
        for (auto m = nome.globalMatch(celulas[2]); m.hasNext();)
            desvios[janela] << m.next().captured(1);
    }
    return desvios;
}

QRect Lugar(const QWidget* w, const QWidget* janela)
{
    return {w->mapTo(janela, QPoint(0, 0)), w->size()};
}

// Whether b stands after a as the window reads: on one row (starting within the lower one's
// height of each other, overlapping by half of it), to its right; else below it. A list stands
// in the row where it begins.
bool DepoisDe(const QRect& a, const QRect& b)
{
    const int menor = std::min(a.height(), b.height());
    const int cobre = std::min(a.bottom(), b.bottom()) - std::max(a.top(), b.top()) + 1;
    if (std::abs(a.top() - b.top()) < menor && cobre * 2 >= menor)
        return b.left() > a.left();
    return b.top() > a.top();
}

QString Nome(const QWidget* w)
{
    return w ? (w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className())
                                          : w->objectName())
             : u"(nenhum)"_s;
}

// The controls of the window that Tab should reach (an option, while it takes the focus at all:
// Qt takes Tab from options as others are chosen).
QList<QWidget*> ControlesComTab(const QWidget* janela)
{
    QList<QWidget*> controles;
    for (QWidget* w : janela->findChildren<QWidget*>())
        if (w->window() == janela->window() && w->isVisible() && w->isEnabled() &&
            (w->focusPolicy() &
             (qobject_cast<QRadioButton*>(w) ? Qt::StrongFocus : Qt::TabFocus)) &&
            !w->focusProxy())
            controles << w;
    return controles;
}

// The controls the mouse reaches that neither Tab nor a key does: one that takes the focus by a
// click only, with no access key of its own or of a label naming it, nor the key of the box it
// stands beside (F4, F2). Options that exclude one another are reached by the arrows.
QStringList SoPeloMouse(const QWidget* janela)
{
    QSet<const QWidget*> porTecla;
    for (QWidget* w : janela->findChildren<QWidget*>()) {
        if (auto* rotulo = qobject_cast<QLabel*>(w);
            rotulo && rotulo->buddy() && !QKeySequence::mnemonic(rotulo->text()).isEmpty())
            porTecla << rotulo->buddy();
        if (auto* botao = qobject_cast<QAbstractButton*>(w);
            botao && (!QKeySequence::mnemonic(botao->text()).isEmpty() ||
                      botao->property("quillon_teclaAoLado").isValid()))
            porTecla << botao;
    }
    QStringList so;
    for (QWidget* w : janela->findChildren<QWidget*>())
        if (w->window() == janela->window() && w->isVisible() && w->isEnabled() &&
            (w->focusPolicy() & Qt::ClickFocus) && !(w->focusPolicy() & Qt::TabFocus) &&
            !w->focusProxy() && !porTecla.contains(w) &&
            !qobject_cast<QAbstractScrollArea*>(w->parentWidget()) &&
            !(qobject_cast<QRadioButton*>(w) && static_cast<QRadioButton*>(w)->autoExclusive()))
            so << Nome(w);
    so.sort();
    return so;
}

// A text that reads as a figure: an amount, a count, a rate.
bool Figura(const QString& texto)
{
    static const QRegularExpression forma(u"^\\(?-?[\\d.]+(,\\d+)?\\)?%?$"_s);
    return forma.match(texto.trimmed()).hasMatch() && texto.contains(QRegularExpression(u"\\d"_s));
}

// The figures of the window's lists that their columns cut or that stand outside the list's
// visible width (seen only by scrolling right).
QStringList FigurasCortadas(const QWidget* janela)
{
    QStringList cortadas;
    for (QAbstractItemView* lista : janela->findChildren<QAbstractItemView*>()) {
        QHeaderView* cabecalho = nullptr;
        if (auto* arvore = qobject_cast<QTreeView*>(lista))
            cabecalho = arvore->header();
        else if (auto* tabela = qobject_cast<QTableView*>(lista))
            cabecalho = tabela->horizontalHeader();
        const QAbstractItemModel* modelo = lista->model();
        if (!cabecalho || !modelo || !lista->isVisible())
            continue;
        const int largura = lista->viewport()->width();
        QList<QModelIndex> pais{QModelIndex()};
        int vistas = 0;
        while (!pais.isEmpty() && vistas < 2000) {
            const QModelIndex pai = pais.takeFirst();
            for (int linha = 0; linha < modelo->rowCount(pai) && vistas < 2000; ++linha, ++vistas) {
                for (int coluna = 0; coluna < modelo->columnCount(pai); ++coluna) {
                    const QModelIndex i = modelo->index(linha, coluna, pai);
                    const QString texto = i.data().toString();
                    if (cabecalho->isSectionHidden(coluna) || !Figura(texto))
                        continue;
                    QFont fonte = lista->font();
                    if (const QVariant f = i.data(Qt::FontRole); f.canConvert<QFont>())
                        fonte = f.value<QFont>();
                    const int precisa = QFontMetrics(fonte).horizontalAdvance(texto.trimmed());
                    const QRect celula = lista->visualRect(i);
                    const int esquerda = cabecalho->sectionPosition(coluna);
                    if (celula.isValid() && precisa > celula.width())
                        cortadas << u"%1 \"%2\" (%3 px em %4)"_s.arg(Nome(lista), texto)
                                        .arg(precisa)
                                        .arg(celula.width());
                    else if (esquerda + cabecalho->sectionSize(coluna) > largura)
                        cortadas << u"%1 \"%2\" fora da lista (coluna até %3 px em %4)"_s
                                        .arg(Nome(lista), texto)
                                        .arg(esquerda + cabecalho->sectionSize(coluna))
                                        .arg(largura);
                }
                if (auto* arvore = qobject_cast<QTreeView*>(lista);
                    arvore && arvore->isExpanded(modelo->index(linha, 0, pai)))
                    pais << modelo->index(linha, 0, pai);
            }
        }
    }
    cortadas.removeDuplicates();
    return cortadas.mid(0, 5);
}

// What the walk of one window found wrong, one text per fault.
QStringList PercorreJanela(QWidget* janela, const QSet<QString>& desvios,
                           const RoteiroMensagens& mensagens)
{
    QStringList falhas;
    teclado::Assenta();
    QWidget* primeiro = teclado::Foco();
    if (!primeiro || !janela->isAncestorOf(primeiro))
        return {u"abre sem o foco num controle seu (%1)"_s.arg(Nome(primeiro))};
    QList<QWidget*> paradas{primeiro};
    const QList<QWidget*> controles = ControlesComTab(janela);
    for (int i = 0; i < controles.size() + 2; ++i) {
        QWidget* antes = teclado::Foco();
        const qsizetype avisos = mensagens.textos().size();
        teclado::Tecla(Qt::Key_Tab);
        QWidget* agora = teclado::Foco();
        // A box that asks for its value first (a date, a CNPJ) says so and keeps the focus: it
        // gets one as the user types it, and Tab goes on.
        auto* caixa = qobject_cast<QLineEdit*>(antes);
        for (const QString& valor :
             {QDate::currentDate().toString(u"ddMMyyyy"_s), u"11222333000181"_s})
            if (agora == antes && caixa && mensagens.textos().size() > avisos) {
                caixa->clear();
                teclado::Digita(valor);
                teclado::Tecla(Qt::Key_Tab);
                agora = teclado::Foco();
            }
        if (agora == primeiro)
            break;
        if (!agora || !janela->isAncestorOf(agora)) {
            falhas << u"Tab sai da janela de %1 para %2"_s.arg(Nome(antes), Nome(agora));
            break;
        }
        if (agora == antes) {
            falhas << u"%1 fica com o Tab"_s.arg(Nome(agora));
            break;
        }
        // Round again (a box that opens its lookup as Tab reaches it may hand the focus on):
        // what the round left out is named below.
        if (paradas.contains(agora))
            break;
        paradas << agora;
    }
    // Each stop after the last one in its place (a departure named in the table is passed
    // over); the departures, taken after the others, keep the reading order among themselves.
    for (const bool desvio : {false, true}) {
        const QWidget* anterior = nullptr;
        for (const QWidget* parada : std::as_const(paradas)) {
            if (desvios.contains(parada->objectName()) != desvio)
                continue;
            if (anterior && !DepoisDe(Lugar(anterior, janela), Lugar(parada, janela)))
                falhas << u"%1 depois de %2"_s.arg(Nome(parada), Nome(anterior));
            anterior = parada;
        }
    }
    // Of options that exclude one another Tab reaches one, the arrows the others.
    const auto alcancado = [&](QWidget* c) {
        if (paradas.contains(c))
            return true;
        auto* opcao = qobject_cast<QRadioButton*>(c);
        if (!opcao || !opcao->autoExclusive())
            return false;
        for (QWidget* p : std::as_const(paradas))
            if (auto* outra = qobject_cast<QRadioButton*>(p);
                outra && outra->autoExclusive() &&
                (opcao->group() ? outra->group() == opcao->group()
                                : outra->parentWidget() == opcao->parentWidget()))
                return true;
        return false;
    };
    QStringList fora;
    for (QWidget* c : controles)
        if (!alcancado(c))
            fora << Nome(c);
    if (!fora.isEmpty())
        falhas << u"Tab não chega a "_s + fora.join(u", "_s);
    for (const QString& cortada : FigurasCortadas(janela))
        falhas << u"figura cortada: "_s + cortada;
    if (const QStringList so = SoPeloMouse(janela); !so.isEmpty())
        falhas << u"só pelo mouse: "_s + so.join(u", "_s);
    if (!falhas.isEmpty()) {
        QStringList nomes;
        for (const QWidget* parada : std::as_const(paradas))
            nomes << Nome(parada);
        falhas << u"paradas: "_s + nomes.join(u' ');
    }
    return falhas;
}

// The three pages of the register of assessment's summary, each opened by the button before it
// ("Resumo" of the fiscal books' parameters, then "Próximo>>"), walked as the menus' windows are;
// paginas names the pages walked.
QStringList PercorrePaginasDoResumo(QWidget* parametros,
                                    const QHash<QString, QSet<QString>>& desvios,
                                    const RoteiroMensagens& mensagens, QStringList& paginas)
{
    QStringList falhas;
    std::function<void(QWidget*)> percorre = [&](QWidget* pagina) {
        paginas << pagina->objectName();
        for (const QString& f :
             PercorreJanela(pagina, desvios.value(pagina->objectName()), mensagens))
            falhas << u"(%1): %2"_s.arg(pagina->objectName(), f);
        if (auto* proximo = pagina->findChild<QPushButton*>(u"cmdProximo"_s)) {
            teclado::NoModal(percorre);
            proximo->click();
        }
        if (pagina->isVisible())
            pagina->close();
    };
    auto* opcao = parametros->findChild<QRadioButton*>(u"optRegEntradasP9"_s);
    auto* resumo = parametros->findChild<QPushButton*>(u"cmdResumoIcms"_s);
    if (!opcao || !resumo)
        return {u"sem o botão do resumo"_s};
    opcao->click();
    teclado::NoModal(percorre);
    resumo->click();
    return falhas;
}

// The windows whose figures show once "Exibir" is pressed on what they open with.
const QSet<QString> JanelasQueExibem{u"frmBalancoPeriodo"_s};

class OrdemDeLeituraNosMenus : public MenusDoPrograma, public ::testing::WithParamInterface<Motor> {
protected:
    OrdemDeLeituraNosMenus() : MenusDoPrograma(GetParam()) {}

    void SetUp() override
    {
        MenusDoPrograma::SetUp();
        // A company in business since 2020, its 2023 closed, with a sale of six figures today:
        // the statements open with their figures.
        ExecutaSQL(banco.db(), u"UPDATE empresas SET inicio_atividade = '2020-01-01' WHERE "
                               "codigo_empresa = 30"_s);
        ExecutaSQL(banco.db(), u"INSERT INTO encerramentos (codempresa, periodo, data, acpv, ecr) "
                               "VALUES (30, '2023-12-31', '2024-01-15', TRUE, TRUE)"_s);
        for (const QDate& data : {QDate(2023, 6, 1), QDate::currentDate()})
            ExecutaSQL(banco.db(),
                       u"INSERT INTO lancamentos (codempresa, lancamento, codcdebito, codccredito, "
                       "valor, historico, SS, LP) VALUES (30, ?, 5, 308, 399383.35, 'VENDA', TRUE, "
                       "TRUE)"_s,
                       {data});
    }

    QWidget* janelaAtiva() const
    {
        QMdiSubWindow* sub = principal->areaJanelas->activeSubWindow();
        return sub ? sub->widget() : nullptr;
    }
};

TEST_P(OrdemDeLeituraNosMenus, TabEmOrdemDeLeituraEmCadaJanelaDosMenus)
{
    const QHash<QString, QSet<QString>> desvios = DesviosDoDocumento();
    QStringList falhas;
    int percorridas = 0;
    for (const Programa programa : {Programa::Tervano, Programa::Brevant, Programa::Orlumo})
        PercorreJanelasDosMenus(
            programa,
            [&] {
                abre(programa);
                return principal;
            },
            [&](const ItemMenu& item, QWidget* janela) {
                ++percorridas;
                // The statements shown by "Exibir" are measured with their figures.
                if (JanelasQueExibem.contains(janela->objectName()))
                    if (auto* exibir = janela->findChild<QPushButton*>(u"cmdExibir"_s))
                        exibir->click();
                for (const QString& f :
                     PercorreJanela(janela, desvios.value(janela->objectName()), mensagens))
                    falhas << u"%1 %2 (%3): %4"_s.arg(NomePrograma(programa), item.nome,
                                                      janela->objectName(), f);
                // The summary's pages, opened by its buttons from the fiscal books' parameters.
                if (janela->objectName() == u"frmRelParam"_s) {
                    QStringList paginas;
                    for (const QString& f :
                         PercorrePaginasDoResumo(janela, desvios, mensagens, paginas))
                        falhas << u"%1 %2: %3"_s.arg(NomePrograma(programa), item.nome, f);
                    percorridas += int(paginas.size());
                    if (paginas != QStringList{u"frmRelParamResumo01"_s, u"frmRelParamResumo02"_s,
                                               u"frmRelParamResumosP9"_s})
                        falhas << u"%1 %2: páginas do resumo %3"_s.arg(
                            NomePrograma(programa), item.nome, paginas.join(u", "_s));
                }
            },
            falhas);
    EXPECT_GT(percorridas, 90);
    EXPECT_TRUE(falhas.isEmpty()) << falhas.join(u'\n').toStdString();
}

INSTANTIATE_TEST_SUITE_P(Motores, OrdemDeLeituraNosMenus, ::testing::ValuesIn(MotoresDeTeste()),
                         [](const auto& info) { return NomeMotor(info.param).toStdString(); });

} // namespace
