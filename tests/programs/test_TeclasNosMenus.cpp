#include "ApoioPrincipal.h"
#include "JanelasDosMenus.h"
#include "core/interface/Mensagens.h"
#include "core/programa/mod_Inicializacao.h"
#include "launcher/frmConfigRede.h"
#include "launcher/frmMnuQuillon.h"
#include "programs/principal/MenusPrograma.h"
#include "tests/apoio/LinhasSQL.h"
#include "tests/apoio/Teclado.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QGroupBox>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QSet>
#include <QTextEdit>
#include <QTimer>
#include <QToolBar>

using namespace Qt::StringLiterals;

// The desk's key rules in every window of the three programs' menus, each window opened by the
// menu's keys in one main window per program: no access key twice in a window and every button
// keyed where its neighbours are; a labelled box's key takes the focus to its box, not to the main
// window's menu; Enter in a dialog presses an action, never the button that cancels; Esc closes a
// dialog; after a window closes the first Alt+letter opens the main window's menu; Tab leaves
// every box as the window opens, with no message, and Tab and Shift+Tab reach every control;
// Ctrl+Tab types a tab in a box of several lines.

namespace {

QString Nome(const QWidget* w)
{
    return w ? (w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className())
                                          : w->objectName())
             : u"(nenhum)"_s;
}

// The access key of a caption, as the key layer reads it: the letter after its first single "&",
// upper case and without its accent; 0 for none.
QChar Chave(const QString& legenda)
{
    for (qsizetype i = legenda.indexOf(u'&'); i >= 0 && i + 1 < legenda.size();
         i = legenda.indexOf(u'&', i + 2))
        if (legenda[i + 1] != u'&') {
            const QString base = QString(legenda[i + 1]).normalized(QString::NormalizationForm_D);
            return base.isEmpty() ? QChar() : base.front().toUpper();
        }
    return {};
}

// The controls of the window the user sees with a caption of their own: buttons, options,
// labels that name a box, titled groups.
QList<QPair<QWidget*, QString>> Legendas(QWidget* janela)
{
    QList<QPair<QWidget*, QString>> legendas;
    for (QWidget* w : janela->findChildren<QWidget*>()) {
        // A button hidden until the window needs it counts: it shows beside the others.
        const bool botao = qobject_cast<QAbstractButton*>(w) && w->parentWidget() &&
                           w->parentWidget()->isVisibleTo(janela);
        if (w->window() != janela->window() || !(w->isVisibleTo(janela) || botao) ||
            !w->isEnabled())
            continue;
        if (auto* botao = qobject_cast<QAbstractButton*>(w))
            legendas.append({w, botao->text()});
        else if (auto* rotulo = qobject_cast<QLabel*>(w); rotulo && rotulo->buddy())
            legendas.append({w, rotulo->text()});
        else if (auto* grupo = qobject_cast<QGroupBox*>(w))
            legendas.append({w, grupo->title()});
    }
    return legendas;
}

// Keys that two controls of the window share.
QStringList ChavesRepetidas(QWidget* janela)
{
    QHash<QChar, QStringList> donos;
    for (const auto& [w, legenda] : Legendas(janela))
        if (const QChar c = Chave(legenda); !c.isNull())
            donos[c] << u"%1 \"%2\""_s.arg(Nome(w), legenda);
    QStringList repetidas;
    for (auto d = donos.cbegin(); d != donos.cend(); ++d)
        if (d.value().size() > 1)
            repetidas << u"Alt+%1 em %2"_s.arg(d.key(), d.value().join(u", "_s));
    repetidas.sort();
    return repetidas;
}

// The push buttons without a key in a window whose other buttons have one (a lookup's "..."
// opens from its box).
QStringList BotoesSemChave(QWidget* janela)
{
    QStringList sem;
    bool algumaChave = false;
    for (const auto& [w, legenda] : Legendas(janela)) {
        if (!qobject_cast<QPushButton*>(w))
            continue;
        const QString texto = QString(legenda).remove(u'&').trimmed();
        if (texto == u"..."_s ||
            std::none_of(texto.cbegin(), texto.cend(), [](QChar c) { return c.isLetter(); }))
            continue;
        if (Chave(legenda).isNull())
            sem << u"%1 \"%2\""_s.arg(Nome(w), legenda);
        else
            algumaChave = true;
    }
    return algumaChave ? sem : QStringList();
}

// A popup menu of the main window's menu bar that is open now (without a main window, any menu).
QMenu* MenuAberto(QMainWindow* principal)
{
    auto* aberto = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    if (!aberto || !principal)
        return aberto;
    for (QAction* a : principal->menuBar()->actions())
        if (a->menu() == aberto)
            return aberto;
    return nullptr;
}

// Esc until no menu is open and the menu bar has let go of the keys, as a user leaves a menu.
void FechaMenus(QMainWindow* principal)
{
    for (int i = 0; i < 4 && QApplication::activePopupWidget(); ++i) {
        QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_Escape);
        teclado::Assenta();
    }
    if (principal && principal->menuBar()->activeAction()) {
        QTest::keyClick(principal->menuBar(), Qt::Key_Escape);
        teclado::Assenta();
    }
    // The window manager gives the activation back to the main window.
    if (principal)
        teclado::Reativa(principal);
}

// Each labelled box's key, pressed with Alt, takes the focus to its box and opens no menu.
QStringList ChavesDosRotulos(QWidget* janela, QMainWindow* principal)
{
    QStringList falhas;
    for (const auto& [w, legenda] : Legendas(janela)) {
        auto* rotulo = qobject_cast<QLabel*>(w);
        const QChar c = Chave(legenda);
        if (!rotulo || c.isNull() || !rotulo->buddy()->isVisibleTo(janela) || !teclado::Foco())
            continue;
        // A box not open to changes yet keeps the focus where it stands; its key still opens no
        // menu.
        QWidget* antes = teclado::Foco();
        QWidget* caixa = rotulo->buddy()->isEnabled() ? rotulo->buddy() : antes;
        QTest::keyClick(teclado::Foco(), Qt::Key(c.unicode()), Qt::AltModifier);
        teclado::Assenta();
        if (QMenu* menu = MenuAberto(principal)) {
            falhas << u"Alt+%1 de %2 abre o menu %3"_s.arg(c, Nome(rotulo), menu->title());
            FechaMenus(principal);
        } else if (QWidget* foco = teclado::Foco();
                   !foco || (foco != caixa && !caixa->isAncestorOf(foco) &&
                             foco->focusProxy() != caixa && caixa->focusProxy() != foco)) {
            falhas << u"Alt+%1 de %2 leva o foco a %3, não a %4"_s.arg(c, Nome(rotulo), Nome(foco),
                                                                       Nome(caixa));
        }
        if (!janela->isVisible())
            break;
    }
    return falhas;
}

// The controls of the window that Tab should reach (an option, while it takes the focus at all).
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

// Of options that exclude one another Tab reaches one, the arrows the others.
bool Alcancado(QWidget* c, const QList<QWidget*>& paradas)
{
    if (paradas.contains(c))
        return true;
    auto* opcao = qobject_cast<QRadioButton*>(c);
    if (!opcao || !opcao->autoExclusive())
        return false;
    for (QWidget* p : paradas)
        if (auto* outra = qobject_cast<QRadioButton*>(p);
            outra && outra->autoExclusive() &&
            (opcao->group() ? outra->group() == opcao->group()
                            : outra->parentWidget() == opcao->parentWidget()))
            return true;
    return false;
}

// Tab (or Shift+Tab) round the window from where the focus stands, typing nothing: each box
// leaves with no message and every control is reached.
QStringList Volta(QWidget* janela, bool frente, const RoteiroMensagens& mensagens)
{
    QStringList falhas;
    QWidget* primeiro = teclado::Foco();
    if (!primeiro || !janela->isAncestorOf(primeiro))
        return {u"sem o foco num controle seu (%1)"_s.arg(Nome(primeiro))};
    const QString tecla = frente ? u"Tab"_s : u"Shift+Tab"_s;
    QList<QWidget*> paradas{primeiro};
    const QList<QWidget*> controles = ControlesComTab(janela);
    for (int i = 0; i < controles.size() + 2; ++i) {
        QWidget* antes = teclado::Foco();
        const qsizetype avisos = mensagens.textos().size();
        teclado::Tecla(frente ? Qt::Key_Tab : Qt::Key_Backtab,
                       frente ? Qt::NoModifier : Qt::ShiftModifier);
        QWidget* agora = teclado::Foco();
        if (mensagens.textos().size() > avisos) {
            auto* caixa = qobject_cast<QLineEdit*>(antes);
            falhas << u"%1 em %2%3 diz \"%4\""_s.arg(
                tecla, Nome(antes), caixa && caixa->text().isEmpty() ? u" vazia"_s : QString(),
                mensagens.textos().last());
            break;
        }
        if (agora == primeiro)
            break;
        if (!agora || !janela->isAncestorOf(agora)) {
            falhas << u"%1 sai da janela de %2 para %3"_s.arg(tecla, Nome(antes), Nome(agora));
            break;
        }
        if (agora == antes) {
            falhas << u"%1 fica com o %2"_s.arg(Nome(agora), tecla);
            break;
        }
        if (paradas.contains(agora))
            break;
        paradas << agora;
    }
    QStringList fora;
    for (QWidget* c : controles)
        if (!Alcancado(c, paradas))
            fora << Nome(c);
    if (falhas.isEmpty() && !fora.isEmpty())
        falhas << u"%1 não chega a %2"_s.arg(tecla, fora.join(u", "_s));
    return falhas;
}

// Ctrl+Tab in each box of several lines types a tab there; the box gets its text back.
QStringList CtrlTabNasCaixasDeVariasLinhas(QWidget* janela)
{
    QStringList falhas;
    QList<QWidget*> caixas;
    for (QWidget* w : janela->findChildren<QWidget*>())
        if (w->isVisible() && w->isEnabled() &&
            ((qobject_cast<QPlainTextEdit*>(w) &&
              !qobject_cast<QPlainTextEdit*>(w)->isReadOnly()) ||
             (qobject_cast<QTextEdit*>(w) && !qobject_cast<QTextEdit*>(w)->isReadOnly())))
            caixas << w;
    for (QWidget* caixa : caixas) {
        auto* simples = qobject_cast<QPlainTextEdit*>(caixa);
        auto* rico = qobject_cast<QTextEdit*>(caixa);
        const QString antes = simples ? simples->toPlainText() : rico->toPlainText();
        caixa->setFocus(Qt::TabFocusReason);
        teclado::Assenta();
        teclado::Tecla(Qt::Key_Tab, Qt::ControlModifier);
        const QString depois = simples ? simples->toPlainText() : rico->toPlainText();
        if (depois.count(u'\t') != antes.count(u'\t') + 1)
            falhas << u"Ctrl+Tab em %1 não digita um tab"_s.arg(Nome(caixa));
        if (simples)
            simples->setPlainText(antes);
        else
            rico->setPlainText(antes);
    }
    return falhas;
}

// The buttons that cancel or close, which Enter must never press from a box.
bool Cancela(const QAbstractButton* botao)
{
    const QString texto = botao->text().remove(u'&').trimmed();
    return texto.startsWith(u"Cancelar"_s) || texto == u"Fechar"_s || texto == u"Sair"_s ||
           texto == u"Voltar"_s || texto == u"Não"_s;
}

// The button Enter presses in the dialog from one of its boxes, if any.
QPushButton* PadraoDoDialogo(QDialog* dialogo)
{
    for (QPushButton* b : dialogo->findChildren<QPushButton*>())
        if (b->window() == dialogo && b->isDefault() && b->isVisible())
            return b;
    return nullptr;
}

// What the rules of one window found wrong, one text per fault. The window's state as it opened
// is what each rule reads, so the walks that move the focus come after the keys' check.
QStringList ConfereJanela(QWidget* janela, QMainWindow* principal,
                          const RoteiroMensagens& mensagens)
{
    teclado::Assenta();
    QStringList falhas = ChavesRepetidas(janela);
    for (const QString& b : BotoesSemChave(janela))
        falhas << u"sem tecla de acesso: "_s + b;
    if (auto* dialogo = qobject_cast<QDialog*>(janela))
        if (QPushButton* padrao = PadraoDoDialogo(dialogo); padrao && Cancela(padrao))
            falhas << u"Enter aperta \"%1\""_s.arg(padrao->text());
    QWidget* inicio = teclado::Foco();
    falhas << Volta(janela, true, mensagens);
    if (janela->isVisible() && inicio && inicio->isVisible()) {
        inicio->setFocus(Qt::TabFocusReason);
        teclado::Assenta();
        falhas << Volta(janela, false, mensagens);
    }
    if (janela->isVisible())
        falhas << CtrlTabNasCaixasDeVariasLinhas(janela);
    if (janela->isVisible() && inicio && inicio->isVisible()) {
        inicio->setFocus(Qt::TabFocusReason);
        teclado::Assenta();
        falhas << ChavesDosRotulos(janela, principal);
    }
    return falhas;
}

// Whether the first Alt+letter of the main window's menu bar opens that menu now; it is closed
// again.
bool PrimeiraLetraAbreOMenu(QMainWindow* principal)
{
    QAction* primeiro = nullptr;
    for (QAction* a : principal->menuBar()->actions())
        if (a->isVisible() && a->isEnabled() && a->menu()) {
            primeiro = a;
            break;
        }
    if (!primeiro)
        return false;
    const QKeySequence letra = QKeySequence::mnemonic(primeiro->text());
    QWidget* alvo = teclado::Foco()                ? teclado::Foco()
                    : QApplication::activeWindow() ? QApplication::activeWindow()
                                                   : principal;
    QTest::keyClick(alvo, letra[0].key(), Qt::AltModifier);
    const bool abriu =
        Chega(QApplication::activePopupWidget, static_cast<QWidget*>(primeiro->menu()), 2000);
    FechaMenus(principal);
    return abriu;
}

class TeclasNosMenus : public MenusDoPrograma, public ::testing::WithParamInterface<Motor> {
protected:
    TeclasNosMenus() : MenusDoPrograma(GetParam()) {}

    QWidget* janelaAtiva() const
    {
        QMdiSubWindow* sub = principal->areaJanelas->activeSubWindow();
        return sub ? sub->widget() : nullptr;
    }
};

TEST_P(TeclasNosMenus, CadaJanelaDosMenusGuardaAsRegrasDasTeclas)
{
    QStringList falhas;
    int conferidas = 0;
    for (const Programa programa : {Programa::Tervano, Programa::Brevant, Programa::Orlumo}) {
        // One main window per program: what a window leaves behind for the next is part of it.
        abre(programa);
        principal->resize(1366, 740);
        principal->show();
        principal->activateWindow();
        ProcessaEventos();
        for (const ItemMenu& item : ItensMenu()) {
            const Acao acao = item.comando.acao;
            if (!Pertence(item.em, programa) || !Pertence(item.habilitado, programa) ||
                (acao != Acao::Janela && acao != Acao::Fundo && acao != Acao::LancamentoCaixa))
                continue;
            SCOPED_TRACE((NomePrograma(programa) + u' ' + item.nome).toStdString());
            const auto falha = [&](const QString& janela, const QString& f) {
                falhas << u"%1 %2 (%3): %4"_s.arg(NomePrograma(programa), item.nome, janela, f);
            };
            bool alcancavel = true;
            for (QAction* a = principal->findChild<QAction*>(item.nome); a;) {
                alcancavel = alcancavel && a->isVisible() && a->isEnabled();
                QMenu* menu = nullptr;
                for (QObject* o : a->associatedObjects())
                    if (auto* m = qobject_cast<QMenu*>(o))
                        menu = m;
                a = menu ? menu->menuAction() : nullptr;
            }
            if (!alcancavel)
                continue;
            // A window the command opens modally is checked from inside its own loop, once it
            // holds the focus, and closed by Esc.
            bool modal = false;
            QSet<QWidget*> vistas;
            int espera = 0;
            bool conferindo = false;
            QString fechada;
            QTimer vigia;
            QObject::connect(&vigia, &QTimer::timeout, [&] {
                QWidget* aberta = QApplication::activeModalWidget();
                if (conferindo || !aberta || aberta->objectName() == u"frmGray"_s)
                    return;
                if (vistas.contains(aberta) || ++espera > 1000) {
                    if (!vistas.contains(aberta))
                        falha(aberta->objectName(), u"nunca tomou o foco"_s);
                    vistas << aberta;
                    aberta->close();
                    return;
                }
                if (!teclado::Foco() || teclado::Foco()->window() != aberta) {
                    aberta->activateWindow();
                    return;
                }
                vistas << aberta;
                fechada = aberta->objectName();
                modal = true;
                conferindo = true;
                ++conferidas;
                // A dialog, or a work window shown modally as one; its checks or Esc may
                // delete it.
                const QPointer<QWidget> viva(aberta);
                for (const QString& f : ConfereJanela(aberta, principal.data(), mensagens))
                    falha(fechada, f);
                if (viva && viva->isVisible() && teclado::Foco()) {
                    teclado::Tecla(Qt::Key_Escape);
                    if (viva && viva->isVisible())
                        falha(fechada, u"Esc não fecha o diálogo"_s);
                }
                conferindo = false;
                if (viva && viva->isVisible())
                    viva->close();
            });
            vigia.start(5);
            teclado::Menu(principal.data(), item.nome);
            ProcessaEventos();
            vigia.stop();
            if (!modal)
                if (QWidget* janela = janelaAtiva(); janela && janela->isVisible()) {
                    ++conferidas;
                    fechada = janela->objectName();
                    for (const QString& f : ConfereJanela(janela, principal.data(), mensagens))
                        falha(fechada, f);
                }
            // A work window closed by its own closing button's key, which wins over the menu
            // bar's letter.
            if (!modal)
                if (QWidget* janela = janelaAtiva(); janela && janela->isVisible())
                    for (const auto& [w, legenda] : Legendas(janela)) {
                        auto* botao = qobject_cast<QPushButton*>(w);
                        const QString texto = QString(legenda).remove(u'&');
                        if (!botao || (texto != u"Fechar"_s && texto != u"Sair"_s) ||
                            Chave(legenda).isNull() || !botao->isVisible() || !teclado::Foco())
                            continue;
                        const QPointer<QWidget> aberta(janela);
                        QTest::keyClick(teclado::Foco(), Qt::Key(Chave(legenda).unicode()),
                                        Qt::AltModifier);
                        teclado::Assenta();
                        if (QMenu* menu = MenuAberto(principal.data())) {
                            falha(fechada, u"Alt+%1 de \"%2\" abre o menu %3"_s.arg(
                                               Chave(legenda), legenda, menu->title()));
                            FechaMenus(principal.data());
                        } else if (aberta && aberta->isVisible()) {
                            falha(fechada, u"Alt+%1 não fecha a janela"_s.arg(Chave(legenda)));
                        }
                        break;
                    }
            // Every window closed, as the user closes them, before the next command.
            principal->areaJanelas->closeAllSubWindows();
            for (QWidget* w : QApplication::topLevelWidgets())
                if (w != principal.data() && w->isVisible() && !qobject_cast<QMenu*>(w))
                    w->close();
            ProcessaEventos();
            // The window manager hands the activation back to the main window.
            teclado::Reativa(principal.data());
            if (!fechada.isEmpty() && !PrimeiraLetraAbreOMenu(principal.data()))
                falha(fechada, u"depois de fechada, a primeira Alt+letra não abre o menu"_s);
        }
        delete principal.data();
        DescarregaFormularios();
        ProcessaEventos();
    }
    EXPECT_GT(conferidas, 90);
    EXPECT_TRUE(falhas.isEmpty()) << falhas.join(u'\n').toStdString();
}

// The registers' tool bar by keys, in every register of the three programs' menus: each of its
// buttons has an access key that nothing else of the window takes, Alt+N starts a record, and
// Ctrl+S from the box being typed in presses "Salvar" (the register answers: saved, or a refusal).
TEST_P(TeclasNosMenus, BarraDosCadastrosPelasTeclas)
{
    QStringList falhas;
    QSet<QString> cadastros;
    int percorridos = 0;
    int salvos = 0;
    for (const Programa programa : {Programa::Tervano, Programa::Brevant, Programa::Orlumo})
        PercorreJanelasDosMenus(
            programa,
            [&] {
                abre(programa);
                return principal;
            },
            [&](const ItemMenu& item, QWidget* janela) {
                auto* barra = janela->findChild<QToolBar*>(u"tlbMenu"_s);
                if (!barra)
                    return;
                ++percorridos;
                cadastros << janela->objectName();
                const auto falha = [&](const QString& f) {
                    falhas << u"%1 %2 (%3): %4"_s.arg(NomePrograma(programa), item.nome,
                                                      janela->objectName(), f);
                };
                for (QAction* acao : barra->actions())
                    if (auto* botao = qobject_cast<QAbstractButton*>(barra->widgetForAction(acao));
                        botao && Chave(botao->text()).isNull())
                        falha(u"sem tecla de acesso: "_s + botao->text());
                for (const QString& f : ChavesRepetidas(janela))
                    falha(f);
                QAction* novo = barra->findChild<QAction*>(u"Novo"_s);
                if (!novo || !teclado::Foco())
                    return falha(u"sem \"Novo\" ou sem foco"_s);
                // The establishments' register opens on the current one, with no "Novo".
                if (novo->isEnabled()) {
                    teclado::Tecla(Qt::Key_N, Qt::AltModifier);
                    if (!novo->isChecked())
                        return falha(u"Alt+N não começa um registro"_s);
                }
                // The first box of the record, as the user goes on typing.
                QWidget* caixa = nullptr;
                for (QLineEdit* c : janela->findChildren<QLineEdit*>())
                    if (c->isVisible() && c->isEnabled() && !c->isReadOnly()) {
                        caixa = c;
                        break;
                    }
                if (!caixa)
                    return falha(u"sem caixa"_s);
                // A register that holds no record (no establishment yet) has nothing to save.
                if (!barra->findChild<QAction*>(u"Salvar"_s)->isEnabled())
                    return;
                ++salvos;
                caixa->setFocus(Qt::TabFocusReason);
                teclado::Assenta();
                const qsizetype antes = mensagens.mostradas().size();
                teclado::Tecla(Qt::Key_S, Qt::ControlModifier);
                if (mensagens.mostradas().size() == antes)
                    falha(u"Ctrl+S não aperta \"Salvar\""_s);
            },
            falhas);
    EXPECT_EQ(cadastros, (QSet<QString>{u"frmCadPessoaLF"_s, u"frmCadSocios"_s, u"frmCadUnidades"_s,
                                        u"frmCadProdutos"_s}));
    EXPECT_GE(percorridos, 18);
    EXPECT_GE(salvos, 15);
    EXPECT_TRUE(falhas.isEmpty()) << falhas.join(u'\n').toStdString();
}

// A unit typed in its register and saved by the keys alone, Alt+S or Ctrl+S from the box: the
// box's leaving check runs first (the blanks trimmed), then the row is written.
TEST_P(TeclasNosMenus, UnidadeSalvaPorAltSOuCtrlSDaCaixa)
{
    const struct {
        Qt::Key tecla;
        Qt::KeyboardModifier modificador;
        QString descricao;
    } casos[] = {{Qt::Key_S, Qt::AltModifier, u"CAIXA"_s},
                 {Qt::Key_S, Qt::ControlModifier, u"FARDO"_s}};
    abre(Programa::Brevant);
    principal->resize(1366, 740);
    principal->show();
    principal->activateWindow();
    ProcessaEventos();
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.descricao.toStdString());
        // The window manager hands the activation back to the main window.
        teclado::Reativa(principal.data());
        // The register opens modally: it is typed in from inside its loop.
        bool digitado = false;
        QTimer vigia;
        QObject::connect(&vigia, &QTimer::timeout, [&] {
            QWidget* janela = QApplication::activeModalWidget();
            if (digitado || !janela || janela->objectName() != u"frmCadUnidades"_s ||
                !teclado::Foco() || teclado::Foco()->window() != janela)
                return;
            digitado = true;
            teclado::Tecla(Qt::Key_N, Qt::AltModifier);
            Filho<QLineEdit>(janela, u"txtDescricao"_s)->setFocus(Qt::TabFocusReason);
            teclado::Digita(u"  "_s + caso.descricao + u"  "_s);
            teclado::Tecla(caso.tecla, caso.modificador);
            janela->close();
        });
        vigia.start(5);
        teclado::Menu(principal.data(), u"mnuCadUnidades"_s);
        ProcessaEventos();
        vigia.stop();
        ASSERT_TRUE(digitado);
        EXPECT_EQ(Linhas(banco.db(),
                         u"SELECT DsUnidade FROM CInUnidades WHERE CodEmpresa = 30 AND "
                         u"DsUnidade = ?"_s,
                         {caso.descricao}),
                  QStringList{caso.descricao});
        EXPECT_EQ(mensagens.textos().value(mensagens.textos().size() - 1),
                  u"Registro salvo com sucesso."_s);
    }
}

// The launcher and its network set-up keep the same rules.
TEST_P(TeclasNosMenus, LancadorEConfiguracaoDaRedeGuardamAsRegrasDasTeclas)
{
    ProgramasSubstitutos programas;
    DefineProgramaAtual(Programa::Quillon);
    QStringList falhas;
    const std::function<QWidget*()> janelas[] = {[] { return new launcher::frmMnuQuillon; },
                                                 [] { return new launcher::frmConfigRede; }};
    for (const auto& cria : janelas) {
        const QPointer<QWidget> janela(cria());
        janela->show();
        janela->activateWindow();
        ProcessaEventos();
        teclado::Assenta();
        for (const QString& f : ConfereJanela(janela, nullptr, mensagens))
            falhas << janela->objectName() + u": "_s + f;
        if (qobject_cast<QDialog*>(janela.data()) && teclado::Foco()) {
            teclado::Tecla(Qt::Key_Escape);
            if (janela && janela->isVisible())
                falhas << janela->objectName() + u": Esc não fecha o diálogo"_s;
        }
        if (janela)
            janela->close();
        ProcessaEventos();
        delete janela.data();
    }
    DefineProgramaAtual(Programa::Brevant);
    EXPECT_TRUE(falhas.isEmpty()) << falhas.join(u'\n').toStdString();
}

// On a screen with a window manager: a refusal's message box, closed, hands the activation back
// to the main window, whose work window then keeps the focus in the box the refusal named, not
// on its first control, so the next keys go there ("Dados da Empresa", "Dados do contabilista").
TEST_P(TeclasNosMenus, FocoNaCaixaRecusadaDepoisDaMensagemNaTela)
{
    if (QGuiApplication::platformName() != u"xcb"_s)
        GTEST_SKIP() << "message boxes hand the activation back under a window manager: run on "
                        "an X screen (ctest's foco_na_tela, scripts/tela-x.sh)";
    // Each box shown as the program shows it, closed a moment later as the user reads it.
    mensagens.naTela(300);
    for (const Programa programa : {Programa::Tervano, Programa::Brevant}) {
        abre(programa);
        principal->show();
        principal->activateWindow();
        ProcessaEventos();
        for (const QString& item : {u"mnuCadastros_DadosEmpresa"_s, u"mnuContabilista"_s}) {
            SCOPED_TRACE((NomePrograma(programa) + u' ' + item).toStdString());
            teclado::Menu(principal.data(), item);
            ProcessaEventos();
            QWidget* janela = janelaAtiva();
            ASSERT_NE(janela, nullptr);
            // A name typed, so the refusal is of a later box.
            for (const QString& nome : {u"txtNome"_s, u"txtEmpresa_NomeEmpresa"_s})
                if (auto* caixa = janela->findChild<QLineEdit*>(nome))
                    caixa->setText(u"ESCRITORIO CONTABIL"_s);
            const qsizetype antes = mensagens.textos().size();
            Filho<QPushButton>(janela, u"cmdSalvar"_s)->click();
            ASSERT_GT(mensagens.textos().size(), antes) << "the save was not refused";
            QWidget* recusada = janela->window()->focusWidget();
            ASSERT_NE(recusada, nullptr);
            QTest::qWait(1500);
            EXPECT_EQ(Nome(teclado::Foco()), Nome(recusada))
                << mensagens.textos().last().toStdString();
            principal->areaJanelas->closeAllSubWindows();
            ProcessaEventos();
        }
        delete principal.data();
        DescarregaFormularios();
        ProcessaEventos();
    }
}

INSTANTIATE_TEST_SUITE_P(Motores, TeclasNosMenus, ::testing::ValuesIn(MotoresDeTeste()),
                         [](const auto& info) { return NomeMotor(info.param).toStdString(); });

} // namespace
