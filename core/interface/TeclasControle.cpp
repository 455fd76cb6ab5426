#include "TeclasControle.h"

#include "core/numeros/NumeroDigitado.h"

#include "Formulario.h"
#include "Mensagens.h"
#include "OrdemDeLeitura.h"
#include "QuadroPrincipal.h"
#include "core/programa/mod_Inicializacao.h"
#include "mod_Formatacao.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QBoxLayout>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDate>
#include <QElapsedTimer>
#include <QFocusEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMap>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSet>
#include <QTimer>
#include <QToolButton>

#include <algorithm>
#include <utility>

namespace {

bool Enter(int tecla)
{
    return tecla == Qt::Key_Return || tecla == Qt::Key_Enter;
}

bool SaiDoControle(int tecla)
{
    return tecla == Qt::Key_Tab || tecla == Qt::Key_Backtab || Enter(tecla);
}

bool Modificador(int tecla)
{
    return tecla == Qt::Key_Shift || tecla == Qt::Key_Control || tecla == Qt::Key_Alt ||
           tecla == Qt::Key_AltGr || tecla == Qt::Key_Meta;
}

// The character typed to open the lookup that is opening (Teclas::teclaAbre).
QString TextoDaBusca;

// A key held with Ctrl, Alt or Meta is a command (an access key, a shortcut), never typing,
// although the window system hands its letter along with it.
bool Atalho(const QKeyEvent* e)
{
    return e->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
}

bool DigitaCaractere(const QKeyEvent* e)
{
    return !e->text().isEmpty() && e->text().front().isPrint() && !Atalho(e);
}

// A focus change within the window, not one to another window or a pop-up list.
bool DentroDaJanela(const QFocusEvent* e)
{
    return e->reason() != Qt::ActiveWindowFocusReason && e->reason() != Qt::PopupFocusReason;
}

// A box whose choice is taken back: its text emptied, as a change the box's handlers see.
void Esvazia(QWidget* controle)
{
    if (auto* caixa = qobject_cast<QLineEdit*>(controle))
        caixa->clear();
    else if (auto* combo = qobject_cast<QComboBox*>(controle)) {
        if (combo->isEditable())
            combo->setEditText(QString());
        else
            combo->setCurrentIndex(-1);
    }
}

void SelecionaTudo(QWidget* controle)
{
    if (auto* caixa = qobject_cast<QLineEdit*>(controle))
        SelecionaTexto(caixa);
    else if (auto* combo = qobject_cast<QComboBox*>(controle); combo && combo->lineEdit())
        SelecionaTexto(combo->lineEdit());
    else if (auto* texto = qobject_cast<QPlainTextEdit*>(controle))
        texto->selectAll();
}

} // namespace

class Teclas::Regras : public QObject {
public:
    explicit Regras(QWidget* controle) : QObject(controle), controle_(controle)
    {
        controle->installEventFilter(this);
    }

    static Regras* de(QWidget* controle)
    {
        for (QObject* filho : controle->children())
            if (auto* r = dynamic_cast<Regras*>(filho))
                return r;
        return new Regras(controle);
    }

    QWidget* controle_;
    std::vector<std::function<bool(const QKeyEvent*)>> aoApertar;
    std::vector<std::function<void(const QKeyEvent*)>> aoSoltar;
    std::vector<Acao> aoEntrar;
    std::vector<Acao> aoSair;
    // What must hold for the focus to leave the control (saiSe).
    std::vector<Condicao> podeSair;
    // A key of the control opens a lookup or hands its text on: the user changes it that way.
    bool escolhePorTeclas = false;
    // Keys pressed alone that the control takes before any shortcut of the same key (the menus'
    // F-keys): the button beside the box they press wins, as a window's own button does.
    std::vector<int> sobreAtalhos;
    // The name of a date box.
    QString nomeData;
    // A list searched by its names: what was typed so far, and when.
    bool procuraPorNome = false;
    QString procurado;
    QElapsedTimer ultimaTecla;

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override
    {
        if (objeto != controle_)
            return false;
        switch (evento->type()) {
        case QEvent::ShortcutOverride: {
            const auto* tecla = static_cast<QKeyEvent*>(evento);
            if (tecla->modifiers() == Qt::NoModifier &&
                std::find(sobreAtalhos.cbegin(), sobreAtalhos.cend(), tecla->key()) !=
                    sobreAtalhos.cend()) {
                evento->accept();
                return true;
            }
            break;
        }
        case QEvent::KeyPress: {
            const auto* tecla = static_cast<QKeyEvent*>(evento);
            teclaTratada_ = 0;
            for (const auto& regra : aoApertar)
                if (regra(tecla)) {
                    teclaTratada_ = tecla->key();
                    return true;
                }
            break;
        }
        case QEvent::KeyRelease: {
            // The release of a key that a rule took (a lookup it opened) is not typing.
            const auto* tecla = static_cast<QKeyEvent*>(evento);
            if (!tecla->isAutoRepeat() && tecla->key() != teclaTratada_)
                for (const auto& regra : aoSoltar)
                    regra(tecla);
            break;
        }
        case QEvent::FocusIn:
            if (DentroDaJanela(static_cast<QFocusEvent*>(evento)))
                for (const auto& acao : aoEntrar)
                    acao();
            break;
        case QEvent::FocusOut:
            if (DentroDaJanela(static_cast<QFocusEvent*>(evento))) {
                saiPorOutroMeio(static_cast<QFocusEvent*>(evento)->reason());
                for (const auto& acao : aoSair)
                    acao();
            }
            break;
        default:
            break;
        }
        return false;
    }

private:
    // The user left the control by a click on another control or by an access key, not by the
    // keys the key rule already checked: the same conditions decide. Refused, the focus comes
    // back, and the click that took it away presses nothing. A move the program makes (a window
    // placing its focus as it opens) checks nothing.
    void saiPorOutroMeio(Qt::FocusReason razao)
    {
        if (podeSair.empty() ||
            (razao != Qt::MouseFocusReason && razao != Qt::ShortcutFocusReason) ||
            !controle_->isVisible() || !controle_->isEnabled())
            return;
        const QWidget* novo = QApplication::focusWidget();
        if (!novo || !controle_->window()->isAncestorOf(novo))
            return;
        for (const auto& condicao : podeSair)
            if (!condicao()) {
                controle_->setFocus(Qt::OtherFocusReason);
                if (razao == Qt::MouseFocusReason)
                    EngoleClique::proximo();
                return;
            }
    }

    // Swallows the press of the mouse that is being delivered now, once its focus change was
    // refused; a press that does not follow at once is left alone.
    class EngoleClique : public QObject {
    public:
        static void proximo()
        {
            auto* filtro = new EngoleClique;
            filtro->setParent(qApp);
            qApp->installEventFilter(filtro);
            QTimer::singleShot(0, filtro, &QObject::deleteLater);
        }

    protected:
        bool eventFilter(QObject*, QEvent* evento) override
        {
            if (evento->type() != QEvent::MouseButtonPress &&
                evento->type() != QEvent::MouseButtonDblClick)
                return false;
            qApp->removeEventFilter(this);
            deleteLater();
            return true;
        }
    };

    int teclaTratada_ = 0;
};

Teclas::Teclas(QWidget* controle) : regras_(Regras::de(controle)) {}

bool EscolhePorTeclas(const QWidget* controle)
{
    for (const QObject* filho : controle->children())
        if (const auto* r = dynamic_cast<const Teclas::Regras*>(filho))
            return r->escolhePorTeclas;
    return false;
}

QString NomeDaData(const QWidget* controle)
{
    for (const QObject* filho : controle->children())
        if (const auto* r = dynamic_cast<const Teclas::Regras*>(filho))
            return r->nomeData;
    return {};
}

QString SemAcentos(const QString& texto)
{
    QString letras;
    const QString decomposto = texto.normalized(QString::NormalizationForm_KD);
    letras.reserve(decomposto.size());
    for (const QChar c : decomposto)
        if (c.category() != QChar::Mark_NonSpacing)
            letras += c;
    return letras;
}

QString ChaveDeProcura(const QString& texto)
{
    return SemAcentos(texto).toCaseFolded();
}

Teclas& Teclas::procuraPorNome()
{
    Regras* regras = regras_;
    auto* lista = qobject_cast<QComboBox*>(regras->controle_);
    if (!lista || regras->procuraPorNome)
        return *this;
    regras->procuraPorNome = true;
    regras->aoApertar.push_back([regras, lista](const QKeyEvent* e) {
        if (lista->isEditable() || !DigitaCaractere(e))
            return false;
        if (!regras->ultimaTecla.isValid() ||
            regras->ultimaTecla.elapsed() > QApplication::keyboardInputInterval())
            regras->procurado.clear();
        regras->ultimaTecla.start();
        regras->procurado += e->text();
        const QString chave = ChaveDeProcura(regras->procurado);
        for (int i = 0; i < lista->count(); ++i)
            if (ChaveDeProcura(lista->itemText(i)).startsWith(chave)) {
                if (i != lista->currentIndex()) {
                    lista->setCurrentIndex(i);
                    Q_EMIT lista->activated(i);
                }
                break;
            }
        return true;
    });
    return *this;
}

Teclas& Teclas::data(const QString& nome)
{
    regras_->nomeData = nome;
    return *this;
}

bool DatasConferidas(std::initializer_list<QLineEdit*> caixas)
{
    for (QLineEdit* caixa : caixas) {
        if (DataValida(caixa)())
            continue;
        Mensagem(QStringLiteral("Informe corretamente a %1.").arg(NomeDaData(caixa)),
                 BotoesMensagem::Ok, IconeMensagem::Exclamacao, QStringLiteral("Aviso"));
        if (caixa->isVisible())
            caixa->setFocus(Qt::OtherFocusReason);
        return false;
    }
    return true;
}

Teclas& Teclas::enterAvanca(Condicao quando)
{
    QWidget* controle = regras_->controle_;
    return tecla(Qt::Key_Return, [controle, quando] {
        if (!quando || quando())
            AvancaFoco(controle);
    });
}

Teclas& Teclas::enterVaiPara(QWidget* destino, Condicao quando)
{
    QPointer<QWidget> alvo(destino);
    return tecla(Qt::Key_Return, [alvo, quando] {
        if (alvo && (!quando || quando()))
            alvo->setFocus(Qt::TabFocusReason);
    });
}

Teclas& Teclas::saiSe(Condicao podeSair)
{
    regras_->aoApertar.push_back(
        [podeSair](const QKeyEvent* e) { return SaiDoControle(e->key()) && !podeSair(); });
    regras_->podeSair.push_back(std::move(podeSair));
    return *this;
}

Teclas& Teclas::enter(Acao acao)
{
    regras_->escolhePorTeclas = true;
    return tecla(Qt::Key_Return, std::move(acao));
}

Teclas& Teclas::baixoAbre(Acao abre)
{
    regras_->escolhePorTeclas = true;
    return tecla(Qt::Key_Down, std::move(abre));
}

Teclas& Teclas::tecla(int tecla, Acao acao)
{
    regras_->aoApertar.push_back([tecla, acao](const QKeyEvent* e) {
        if (e->key() != tecla && !(tecla == Qt::Key_Return && Enter(e->key())))
            return false;
        acao();
        return true;
    });
    return *this;
}

Teclas& Teclas::teclaPressiona(int tecla, QAbstractButton* botao)
{
    QPointer<QAbstractButton> alvo(botao);
    regras_->sobreAtalhos.push_back(tecla);
    regras_->aoApertar.push_back([tecla, alvo](const QKeyEvent* e) {
        if (e->key() != tecla || e->modifiers() != Qt::NoModifier || !alvo)
            return false;
        if (alvo->isVisible() && alvo->isEnabled())
            alvo->click();
        return true;
    });
    return *this;
}

Teclas& Teclas::teclaAbre(Acao abre, bool soCaracteres)
{
    regras_->escolhePorTeclas = true;
    QWidget* controle = regras_->controle_;
    regras_->aoApertar.push_back([abre, soCaracteres, controle](const QKeyEvent* e) {
        // The choice is taken back by the keys a user tries first: the box is emptied, and
        // what it then shows (nothing) is the entry's.
        if ((e->key() == Qt::Key_Backspace || e->key() == Qt::Key_Delete) && !Atalho(e)) {
            Esvazia(controle);
            return true;
        }
        if (SaiDoControle(e->key()) || Modificador(e->key()) || Atalho(e) ||
            (soCaracteres && !DigitaCaractere(e)))
            return false;
        // Kept while the lookup opens (a modal one returns when it closes): a lookup opened
        // later by a button starts empty.
        TextoDaBusca = DigitaCaractere(e) ? e->text() : QString();
        abre();
        TextoDaBusca.clear();
        return true;
    });
    return *this;
}

QString TomaTextoDaBusca()
{
    return std::exchange(TextoDaBusca, QString());
}

Teclas& Teclas::outraTeclaDescarta(Acao descarta)
{
    return aoSoltar([descarta](int tecla) {
        if (!SaiDoControle(tecla) && !Modificador(tecla) && tecla != Qt::Key_Down)
            descarta();
    });
}

Teclas& Teclas::caracteres(std::function<void(const QString& texto)> acao)
{
    regras_->escolhePorTeclas = true;
    regras_->aoApertar.push_back([acao](const QKeyEvent* e) {
        if (e->text().isEmpty() || e->key() == Qt::Key_Tab || e->key() == Qt::Key_Backtab)
            return false;
        acao(e->text());
        return true;
    });
    return *this;
}

Teclas& Teclas::aoDigitar(Acao acao)
{
    regras_->aoApertar.push_back([acao](const QKeyEvent* e) {
        if (DigitaCaractere(e))
            acao();
        return false;
    });
    return *this;
}

Teclas& Teclas::aoSoltar(std::function<void(int tecla)> acao)
{
    regras_->aoSoltar.push_back([acao](const QKeyEvent* e) { acao(e->key()); });
    return *this;
}

Teclas& Teclas::filtro(MascaraCaixaTexto::Filtro filtro)
{
    if (auto* caixa = qobject_cast<QLineEdit*>(regras_->controle_))
        new MascaraCaixaTexto(caixa, std::move(filtro));
    return *this;
}

Teclas& Teclas::descartaCaracteres()
{
    regras_->aoApertar.push_back([](const QKeyEvent* e) { return DigitaCaractere(e); });
    return *this;
}

Teclas& Teclas::naoSelecionaAoEntrar()
{
    QWidget* controle = regras_->controle_;
    // The box selects its text in its own handler, after this rule: deselect once it ran.
    return aoEntrar([controle] {
        QTimer::singleShot(0, controle, [controle] {
            if (auto* caixa = qobject_cast<QLineEdit*>(controle))
                caixa->deselect();
        });
    });
}

Teclas& Teclas::selecionaAoEntrar()
{
    QWidget* controle = regras_->controle_;
    return aoEntrar([controle] {
        SelecionaTudo(controle);
        // A click that gives the focus places the caret afterwards: select again then.
        QTimer::singleShot(0, controle, [controle] { SelecionaTudo(controle); });
    });
}

Teclas& Teclas::mostraInicio()
{
    auto* caixa = qobject_cast<QLineEdit*>(regras_->controle_);
    if (!caixa)
        return *this;
    QObject::connect(caixa, &QLineEdit::textChanged, caixa, [caixa] {
        if (!caixa->hasFocus())
            caixa->setCursorPosition(0);
    });
    return aoSair([caixa] { caixa->setCursorPosition(0); });
}

Teclas& Teclas::aoEntrar(Acao acao)
{
    regras_->aoEntrar.push_back(std::move(acao));
    return *this;
}

Teclas& Teclas::aoSair(Acao acao)
{
    regras_->aoSair.push_back(std::move(acao));
    return *this;
}

Teclas::Condicao ValorAcimaDeZero(const QLineEdit* caixa)
{
    return [caixa] { return LeValorDigitado(caixa->text()).value_or(0) > 0; };
}

Teclas::Condicao DataValida(const QLineEdit* caixa)
{
    return [caixa] {
        return QDate::fromString(caixa->text().trimmed(), QStringLiteral("dd/MM/yyyy")).isValid();
    };
}

bool NuncaPadraoNoDialogo(const QPushButton* botao)
{
    const QString texto = botao->text().remove(u'&');
    return texto == QLatin1String("...") || texto == QStringLiteral("Ajuda/Vídeo") ||
           CancelaOuFecha(botao);
}

bool CancelaOuFecha(const QAbstractButton* botao)
{
    const QString texto = botao->text().remove(u'&').trimmed();
    return texto.startsWith(QLatin1String("Cancelar")) || texto == QLatin1String("Fechar") ||
           texto == QLatin1String("Sair") || texto == QLatin1String("Voltar");
}

void EnterPressionaBotoes(QWidget* janela)
{
    static const char* const marca = "enterPressiona";
    for (QAbstractButton* botao : janela->findChildren<QAbstractButton*>()) {
        auto* comum = qobject_cast<QPushButton*>(botao);
        if ((!comum && !qobject_cast<QToolButton*>(botao)) || (comum && comum->autoDefault()) ||
            botao->property(marca).toBool())
            continue;
        botao->setProperty(marca, true);
        Teclas(botao).enter([botao] {
            if (botao->isEnabled())
                botao->click();
        });
    }
}

namespace {

// The form a control belongs to: its nearest ancestor on the form base.
QWidget* FormularioDe(QWidget* controle)
{
    for (QWidget* w = controle; w; w = w->parentWidget())
        if (dynamic_cast<CicloFormulario*>(w))
            return w;
    return nullptr;
}

// The form a key pressed in that control is for. The focus on a work window's frame (a click on
// its title bar), or on no control of the main window at all (the focus not yet given back after
// a dialog closed), still stands in the work window the user sees active: its form.
QWidget* FormularioDaTecla(QWidget* controle)
{
    if (QWidget* formulario = FormularioDe(controle))
        return formulario;
    auto* sub = qobject_cast<QMdiSubWindow*>(controle);
    QuadroPrincipal* quadro = QuadroPrincipal::atual();
    if (!sub && quadro && controle == quadro && !QApplication::focusWidget())
        sub = quadro->areaJanelas->activeSubWindow();
    return sub && sub->widget() ? FormularioDe(sub->widget()) : nullptr;
}

// Alt alone (with Shift or the keypad at most), the modifier of access keys.
bool SoAlt(const QKeyEvent* e)
{
    return (e->modifiers() & Qt::AltModifier) &&
           !(e->modifiers() & ~(Qt::AltModifier | Qt::ShiftModifier | Qt::KeypadModifier));
}

// A letter as an access key: upper case, its accent dropped, so that "&Última" answers Alt+U, the
// key a keyboard types at once (Ú needs a dead key first, and Alt with it types nothing).
int LetraDeAcesso(char32_t letra)
{
    if (letra > 0xffff)
        return 0;
    const QString base = QString(QChar(char16_t(letra))).normalized(QString::NormalizationForm_D);
    return base.isEmpty() ? 0 : base.front().toUpper().unicode();
}

// The access key of a caption: the letter after its first "&" that is not "&&" (0 for none).
int TeclaDaLegenda(const QString& legenda)
{
    for (qsizetype i = legenda.indexOf(u'&'); i >= 0 && i + 1 < legenda.size();
         i = legenda.indexOf(u'&', i + 2))
        if (legenda[i + 1] != u'&')
            return LetraDeAcesso(legenda[i + 1].unicode());
    return 0;
}

// Whether the key pressed with Alt is the access key of the caption.
bool EhTeclaDaLegenda(const QKeyEvent* e, const QString& legenda)
{
    const int tecla = LetraDeAcesso(char32_t(e->key()));
    return tecla != 0 && tecla == TeclaDaLegenda(legenda);
}

// The caption whose access key a control answers: a button's text, a label's that names a box,
// a titled group's title; a null text for any other control.
QString LegendaComTecla(QWidget* w)
{
    if (auto* botao = qobject_cast<QAbstractButton*>(w))
        return botao->text();
    if (auto* rotulo = qobject_cast<QLabel*>(w); rotulo && rotulo->buddy())
        return rotulo->text();
    if (auto* grupo = qobject_cast<QGroupBox*>(w))
        return grupo->title();
    return {};
}

// The one control of the form, shown and enabled, whose access key is the key pressed with Alt:
// a button, a label that names a box (its box), a titled group.
QWidget* ControleDaTecla(QWidget* formulario, const QKeyEvent* e)
{
    if (!SoAlt(e))
        return nullptr;
    QWidget* achado = nullptr;
    for (QWidget* w : formulario->findChildren<QWidget*>()) {
        const QString legenda = LegendaComTecla(w);
        if (legenda.isNull())
            continue;
        if (!w->isVisibleTo(formulario) || !w->isEnabled() || !EhTeclaDaLegenda(e, legenda))
            continue;
        if (achado)
            return nullptr;
        achado = w;
    }
    return achado;
}

// What the access key of the control does: a button is pressed (the focus first moved to it, so
// that the box it leaves runs its leaving checks), a label's box and a group's first control take
// the focus, a group that can be ticked is ticked.
void UsaTecla(QWidget* controle)
{
    if (auto* rotulo = qobject_cast<QLabel*>(controle)) {
        if (QWidget* caixa = rotulo->buddy(); caixa && caixa->isEnabled())
            caixa->setFocus(Qt::ShortcutFocusReason);
        return;
    }
    if (auto* grupo = qobject_cast<QGroupBox*>(controle)) {
        if (grupo->isCheckable()) {
            grupo->setChecked(!grupo->isChecked());
            grupo->setFocus(Qt::ShortcutFocusReason);
        } else if (QWidget* primeiro = PrimeiroNaLeitura(grupo)) {
            primeiro->setFocus(Qt::ShortcutFocusReason);
        }
        return;
    }
    auto* botao = static_cast<QAbstractButton*>(controle);
    // A box whose leaving check refuses keeps the focus, and the button is not pressed.
    QPointer<QAbstractButton> alvo(botao);
    if (botao->focusPolicy() != Qt::NoFocus) {
        botao->setFocus(Qt::ShortcutFocusReason);
        if (!alvo || !alvo->hasFocus())
            return;
    }
    if (alvo->isEnabled())
        alvo->click();
}

// The one button of the form, shown and enabled, captioned "Salvar", which Ctrl+S presses.
QAbstractButton* BotaoSalvar(QWidget* formulario)
{
    QAbstractButton* achado = nullptr;
    for (QAbstractButton* botao : formulario->findChildren<QAbstractButton*>()) {
        if (!botao->isVisibleTo(formulario) || !botao->isEnabled() ||
            QString(botao->text()).remove(u'&').trimmed() != QLatin1String("Salvar"))
            continue;
        if (achado)
            return nullptr;
        achado = botao;
    }
    return achado;
}

// The menu of the main window's menu bar whose access key is the key pressed with Alt, when the
// control stands in a window of its own over the main window and no modal window runs.
QAction* MenuDaPrincipal(const QWidget* controle, const QKeyEvent* e)
{
    QuadroPrincipal* quadro = QuadroPrincipal::atual();
    if (!quadro || !SoAlt(e) || controle->window() == quadro || QApplication::activeModalWidget())
        return nullptr;
    for (QAction* acao : quadro->menuBar()->actions())
        if (acao->isVisible() && acao->isEnabled() && acao->menu() &&
            EhTeclaDaLegenda(e, acao->text()))
            return acao;
    return nullptr;
}

// Opens the main window's menu, with the main window active so the keys reach the menu.
void AbreMenuDaPrincipal(QAction* menu)
{
    QuadroPrincipal* quadro = QuadroPrincipal::atual();
    quadro->activateWindow();
    quadro->menuBar()->setActiveAction(menu);
}

// Home and End in an open menu go to its first and last item, where the arrows' ends go: an
// item shown and enabled, no separator.
bool FimDoMenu(QObject* objeto, QEvent* evento)
{
    auto* menu = qobject_cast<QMenu*>(objeto);
    if (!menu || evento->type() != QEvent::KeyPress)
        return false;
    const auto* tecla = static_cast<QKeyEvent*>(evento);
    if ((tecla->key() != Qt::Key_Home && tecla->key() != Qt::Key_End) ||
        (tecla->modifiers() & ~Qt::KeypadModifier))
        return false;
    const bool inicio = tecla->key() == Qt::Key_Home;
    QList<QAction*> itens = menu->actions();
    if (!inicio)
        std::reverse(itens.begin(), itens.end());
    const auto alvo = std::find_if(itens.cbegin(), itens.cend(), [](const QAction* item) {
        return item->isVisible() && item->isEnabled() && !item->isSeparator();
    });
    if (alvo == itens.cend())
        return true;
    // Reached by the arrows, as the keys go: a submenu's item is marked, its submenu stays shut
    // and the next key still reaches this menu (setActiveAction would open it).
    const Qt::Key seta = inicio ? Qt::Key_Up : Qt::Key_Down;
    for (qsizetype passo = 0; passo <= itens.size() && menu->activeAction() != *alvo; ++passo) {
        QKeyEvent passoDaSeta(QEvent::KeyPress, seta, Qt::NoModifier);
        QCoreApplication::sendEvent(menu, &passoDaSeta);
    }
    return true;
}

class TeclasDeAcesso : public QObject {
protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override
    {
        if (FimDoMenu(objeto, evento))
            return true;
        const QEvent::Type tipo = evento->type();
        if (tipo != QEvent::ShortcutOverride && tipo != QEvent::KeyPress)
            return false;
        auto* controle = qobject_cast<QWidget*>(objeto);
        // The control with the focus; with none, the active window itself, which the key reaches.
        if (!controle ||
            (controle != QApplication::focusWidget() &&
             (QApplication::focusWidget() || controle != QApplication::activeWindow())))
            return false;
        auto* tecla = static_cast<QKeyEvent*>(evento);
        QWidget* formulario = FormularioDaTecla(controle);
        if (tecla->matches(QKeySequence::Save)) {
            QAbstractButton* salvar = formulario ? BotaoSalvar(formulario) : nullptr;
            if (!salvar)
                return false;
            tecla->accept();
            if (tipo == QEvent::KeyPress)
                UsaTecla(salvar);
            return true;
        }
        QWidget* alvo = formulario ? ControleDaTecla(formulario, tecla) : nullptr;
        if (!alvo) {
            if (QAction* menu = formulario ? MenuDaPrincipal(controle, tecla) : nullptr) {
                tecla->accept();
                if (tipo == QEvent::KeyPress)
                    AbreMenuDaPrincipal(menu);
                return true;
            }
            // A letter held with Alt that no caption of the form shows does nothing: it is not
            // typed into the box (AltGr, Ctrl+Alt on some keyboards, still types its character).
            return formulario && tipo == QEvent::KeyPress && SoAlt(tecla) &&
                   !tecla->text().isEmpty() && tecla->text().front().isPrint();
        }
        if (tipo == QEvent::ShortcutOverride) {
            // Taken from the shortcuts (the menu bar's of the same letter among them): the key
            // press comes to this filter instead.
            tecla->accept();
            return true;
        }
        UsaTecla(alvo);
        return true;
    }
};

} // namespace

void TeclasDeAcessoDosFormularios()
{
    static TeclasDeAcesso* filtro = nullptr;
    if (filtro || !qApp)
        return;
    filtro = new TeclasDeAcesso;
    filtro->setParent(qApp);
    qApp->installEventFilter(filtro);
}

void TeclasDeAcessoQueFaltam(QWidget* janela)
{
    QSet<int> tomadas;
    QList<QPushButton*> semTecla;
    bool vizinhosComTecla = false;
    for (QWidget* w : janela->findChildren<QWidget*>()) {
        QString legenda = LegendaComTecla(w);
        if (const int tecla = TeclaDaLegenda(legenda)) {
            tomadas << tecla;
            vizinhosComTecla = vizinhosComTecla || qobject_cast<QAbstractButton*>(w);
        } else if (auto* botao = qobject_cast<QPushButton*>(w);
                   botao && legenda.remove(u'&') != QLatin1String("...") &&
                   std::any_of(legenda.cbegin(), legenda.cend(),
                               [](QChar c) { return c.isLetter(); })) {
            semTecla << botao;
        }
    }
    if (!vizinhosComTecla)
        return;
    for (QPushButton* botao : std::as_const(semTecla)) {
        const QString texto = botao->text();
        // The words' first letters first, then the others, in the caption's order.
        QList<qsizetype> lugares;
        for (qsizetype i = 0; i < texto.size(); ++i)
            if (texto[i].isLetter() && (i == 0 || !texto[i - 1].isLetterOrNumber()))
                lugares << i;
        for (qsizetype i = 0; i < texto.size(); ++i)
            if (texto[i].isLetter() && !lugares.contains(i))
                lugares << i;
        for (const qsizetype i : std::as_const(lugares)) {
            const int tecla = LetraDeAcesso(texto[i].unicode());
            if (tecla == 0 || tecla > 0x7f || tomadas.contains(tecla))
                continue;
            tomadas << tecla;
            botao->setText(QString(texto).insert(i, u'&'));
            break;
        }
    }
}

void SetasEscolhemResposta(QRadioButton* sim, QRadioButton* nao)
{
    for (QRadioButton* opcao : {sim, nao})
        Teclas::Regras::de(opcao)->aoApertar.push_back([sim, nao](const QKeyEvent* e) {
            if (sim->isChecked() || nao->isChecked() || Atalho(e))
                return false;
            QRadioButton* escolha = nullptr;
            if (e->key() == Qt::Key_Left || e->key() == Qt::Key_Up)
                escolha = sim;
            else if (e->key() == Qt::Key_Right || e->key() == Qt::Key_Down)
                escolha = nao;
            if (!escolha)
                return false;
            escolha->setFocus(Qt::TabFocusReason);
            escolha->click();
            return true;
        });
}

void AvancaFoco(QWidget* controle)
{
    QKeyEvent tab(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier);
    QCoreApplication::sendEvent(controle, &tab);
}

void EnviaTab(int vezes)
{
    for (int i = 0; i < vezes; ++i)
        QTimer::singleShot(0, qApp, [] {
            if (QWidget* foco = QApplication::focusWidget())
                AvancaFoco(foco);
        });
}
