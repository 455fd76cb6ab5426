#include "core/banco/ExecutaSQL.h"
#include "core/interface/CaixasSomenteLeitura.h"
#include "core/interface/CentralizaJanela.h"
#include "core/interface/LarguraTitulo.h"
#include "core/interface/QuadroPrincipal.h"
#include "core/interface/RegistroJanelas.h"
#include "core/interface/TeclasControle.h"
#include "core/programa/AbreEndereco.h"
#include "core/programa/EstadoPrograma.h"
#include "core/programa/Programa.h"
#include "programs/principal/JanelasDoSistema.h"
#include "programs/principal/MenusPrograma.h"
#include "programs/principal/mdiPrincipal.h"
#include "tests/apoio/FormularioTeste.h"
#include "tests/apoio/JanelasDoMenu.h"
#include "tests/apoio/PaginasResumo.h"

#include "books/caixa/frmRelLivroCaixa.h"
#include "books/diario/janelas/frmLivroDiario.h"
#include "books/diario/janelas/frmLivroDiarioNormal.h"
#include "books/diario/janelas/frmRelLivroDiario.h"
#include "books/diario/janelas/frmRelLivroDiarioNormal.h"
#include "books/razao/frmRazao.h"
#include "books/razao/frmRelRazaoConta.h"
#include "company/assistente/AssistenteNovaEmpresa.h"
#include "company/assistente/PaginaAssistente.h"
#include "company/assistente/PaginasTervano.h"
#include "company/assistente/frmNovaEmpresa2a.h"
#include "company/seletores/SeletoresEmpresa.h"
#include "core/backup/frmBackupProgresso.h"
#include "core/interface/Formulario.h"
#include "core/janelas/frmGray.h"
#include "entries/janelas/frmAltLancamentos1.h"
#include "entries/janelas/frmAltLancamentosNew.h"
#include "fiscalbooks/inventario/janelas/frmInventario.h"
#include "fiscalbooks/inventario/janelas/frmInventario1.h"
#include "fiscalbooks/issqn/ModelosISSQN.h"
#include "fiscalbooks/issqn/frmRelatoriosISSQN.h"
#include "fiscalbooks/resumo/frmRelParamResumo01.h"
#include "fiscalbooks/resumo/frmRelParamResumo02.h"
#include "fiscalbooks/simplificado/frmLivroRegSimplificado1.h"
#include "launcher/frmAtualizacaoLog.h"
#include "launcher/frmConfigRede.h"
#include "launcher/frmMnuQuillon.h"
#include "statements/encerramento/PlanoEncerramento.h"
#include "statements/fluxo/ImpressaoDFC.h"
#include "statements/fluxo/frmRelatoriosDFC.h"
#include "statements/impressao/ImpressaoResultado.h"
#include "statements/janelas/frmBalancete.h"
#include "statements/janelas/frmCalcLucPreImpTela.h"
#include "statements/janelas/frmECR.h"
#include "statements/janelas/frmRelResultado.h"
#include "statements/mutacoes/ImpressaoDMPL.h"
#include "statements/mutacoes/frmRelatoriosDMLP.h"
#include "statements/nucleo/ProgramaDemonstracoes.h"
#include "taxes/presumido/janelas/frmCalcRaziviv1.h"
#include "taxes/presumido/janelas/frmRelDarfLP.h"

#include <QApplication>
#include <QDate>
#include <QDeadlineTimer>
#include <QDialog>
#include <QDir>
#include <QDirIterator>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QSet>
#include <QTemporaryDir>
#include <QTimer>
#include <QTreeWidget>
#include <QWindow>
#include <cxxabi.h>
#include <memory>
#include <typeinfo>

using namespace Qt::StringLiterals;

// Every window class of the programs: each registered window of each program, opened through the
// registry as its menu opens it, in the program's main window on a 1366 x 768 X screen under a
// window manager (scripts/tela-x.sh) on the model company, and every window those open or that
// opens some other way. Each window is measured as the user sees it: framed by the window manager,
// placed, its lists filled. The classes come from the sources, so none is left out.

namespace {

// Whether the window stands as the user sees it: placed, shown by the window manager and, unless it
// draws its own, with the frame (title bar and borders) the window manager gave it, where the
// program last put it (not at the place of an older request while the window manager answers it
// in turn; a window without a frame is not moved by it).
bool Assentada(const QWidget* janela)
{
    const QWidget* topo = janela->window();
    const QWindow* nativa = topo->windowHandle();
    if (!janela->isVisible() || !nativa || !nativa->isExposed() || !ColocacaoConcluida(janela))
        return false;
    return topo->windowFlags().testFlag(Qt::FramelessWindowHint) ||
           (MolduraConhecida(topo) && NoLugarPedido(topo));
}

// Waits, event by event, until the window stands as the user sees it and its pending placement
// is done. False when it closed first or never settled.
bool EsperaAssentar(const QPointer<QWidget>& janela)
{
    const QDeadlineTimer limite(std::chrono::minutes(1));
    while (janela && janela->isVisible() && !limite.hasExpired()) {
        if (Assentada(janela)) {
            // A placement asked for by the last events runs now, and is waited for in turn.
            QCoreApplication::processEvents();
            if (janela && Assentada(janela))
                return true;
        }
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
    return false;
}

// Closes every modal window that a window opens while loading (a picker, a question), once it
// was measured standing on the screen: settled at two turns of the event loop in a row, so a
// placement asked for in between has run. It never waits inside its turn, as the modal window
// may run loops of its own. mede is given whether the window settled.
class FechaModais {
public:
    FechaModais(const QPointer<QWidget>& aberta, std::function<void(QWidget*, bool)> mede)
        : aberta_(aberta), mede_(std::move(mede))
    {
        QObject::connect(&relogio_, &QTimer::timeout, [this] {
            QWidget* modal = QApplication::activeModalWidget();
            if (!modal || modal == aberta_.data())
                return;
            if (modal != vista_.data()) {
                vista_ = modal;
                limite_.setRemainingTime(std::chrono::minutes(1));
                assentada_ = false;
                return;
            }
            const bool assentada = Assentada(modal);
            if (!(assentada && assentada_) && !limite_.hasExpired()) {
                assentada_ = assentada;
                return;
            }
            mede_(modal, assentada);
            modal->close();
        });
        relogio_.start(20);
    }

private:
    const QPointer<QWidget>& aberta_;
    std::function<void(QWidget*, bool)> mede_;
    QTimer relogio_;
    QPointer<QWidget> vista_;
    QDeadlineTimer limite_;
    bool assentada_ = false;
};

// The read-only boxes of a window that the user can reach with Tab or the mouse: a box whose
// keys open a lookup is changed through it and keeps its stop.
QStringList CaixasSomenteLeituraComFoco(const QWidget* janela)
{
    QStringList achadas;
    for (const QWidget* w : janela->findChildren<QWidget*>())
        if (CaixaSomenteLeitura(w) && !EscolhePorTeclas(w) && w->focusPolicy() != Qt::NoFocus)
            achadas << w->objectName();
    return achadas;
}

// The class of a window as the sources name it ("launcher::frmSobre").
QString ClasseDe(const QWidget* janela)
{
    int estado = 0;
    const std::unique_ptr<char, void (*)(void*)> nome(
        abi::__cxa_demangle(typeid(*janela).name(), nullptr, nullptr, &estado), std::free);
    QString classe = QString::fromLatin1(estado == 0 ? nome.get() : typeid(*janela).name());
    return classe.remove(u"(anonymous namespace)::"_s);
}

// Every window class of the programs' sources: each class that derives, directly or through
// another class of the sources, from the form bases, QDialog, QMainWindow or the wizard's page.
QSet<QString> ClassesDeJanelaDasFontes()
{
    const QDir raiz(QStringLiteral(QUILLON_PASTA_TESTES "/../.."));
    const QRegularExpression declaracao(uR"(\bclass\s+(\w+)\s*(?:final\s*)?:\s*([^{;]+)\{)"_s);
    const QRegularExpression espaco(uR"(\bnamespace\s+(\w+)\s*\{)"_s);
    QHash<QString, QStringList> bases;
    QDirIterator it(raiz.path(), {u"*.h"_s, u"*.cpp"_s}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString caminho = raiz.relativeFilePath(it.next());
        if (caminho.startsWith(u"tests/"_s) || caminho.startsWith(u"bench/"_s) ||
            caminho.startsWith(u"build"_s) || caminho.startsWith(u'.'))
            continue;
        QFile arquivo(it.filePath());
        if (!arquivo.open(QIODevice::ReadOnly))
            continue;
        const QString texto = QString::fromUtf8(arquivo.readAll());
        const QRegularExpressionMatch ns = espaco.match(texto);
        for (auto m = declaracao.globalMatch(texto); m.hasNext();) {
            const QRegularExpressionMatch d = m.next();
            const QString prefixo = ns.hasMatch() && ns.capturedStart() < d.capturedStart()
                                        ? ns.captured(1) + u"::"_s
                                        : QString();
            QStringList suas;
            for (QString b : d.captured(2).split(u',')) {
                b = b.trimmed().section(u' ', -1).section(u"::"_s, -1);
                suas << b;
            }
            bases.insert(prefixo + d.captured(1), suas);
        }
    }
    QSet<QString> janelas;
    const QSet<QString> raizes{u"Formulario"_s, u"FormularioDialogo"_s, u"QDialog"_s,
                               u"QMainWindow"_s, u"PaginaAssistente"_s};
    for (bool mudou = true; mudou;) {
        mudou = false;
        for (auto b = bases.cbegin(); b != bases.cend(); ++b) {
            if (janelas.contains(b.key()))
                continue;
            for (const QString& base : b.value())
                if (raizes.contains(base) ||
                    std::any_of(janelas.cbegin(), janelas.cend(),
                                [&](const QString& j) { return j.section(u"::"_s, -1) == base; })) {
                    janelas << b.key();
                    mudou = true;
                    break;
                }
        }
    }
    return janelas;
}

// The classes of the sources that are bases of windows, never a window of their own.
const QSet<QString> ClassesBase{
    u"FormularioDialogo"_s, u"QuadroPrincipal"_s,      u"FormularioApuracao"_s,
    u"JanelaApuracao"_s,    u"FormularioLancamento"_s, u"JanelaArquivoXML"_s,
    u"JanelaLoteXML"_s,     u"SeletorArvore"_s,        u"JanelaEstabelecimentos"_s,
    u"JanelaFaturamento"_s, u"LivroDoPeriodo"_s,       u"ListaLancamentos"_s};

// Sees every window as it is shown, whoever shows it and even when it closes at once: its class,
// its read-only boxes (none may take the focus) and its title (whole at the window's narrowest);
// keeps it to be measured once it stands on the screen. A wizard's page is seen in its wizard.
class MedeJanelasMostradas : public QObject {
public:
    MedeJanelasMostradas() { qApp->installEventFilter(this); }
    ~MedeJanelasMostradas() override { qApp->removeEventFilter(this); }

    QSet<QString> classes;
    QSet<QString> comFoco;
    QSet<QString> tituloCortado;
    QSet<QString> tituloComBranco;
    QSet<QString> padraoProibido;
    QList<QPointer<QWidget>> mostradas;

protected:
    bool eventFilter(QObject* objeto, QEvent* e) override
    {
        if (e->type() == QEvent::Show && objeto->isWidgetType())
            mede(static_cast<QWidget*>(objeto));
        return false;
    }

private:
    void mede(QWidget* w)
    {
        const bool pagina = qobject_cast<PaginaAssistente*>(w) != nullptr;
        auto* ciclo = dynamic_cast<CicloFormulario*>(w);
        if (!pagina && !ciclo &&
            !(w->isWindow() && (qobject_cast<QDialog*>(w) || qobject_cast<QMainWindow*>(w))))
            return;
        // A sub-window's form loads in its own show, after this.
        if (ciclo)
            ciclo->carrega();
        const QString classe = ClasseDe(w);
        classes << classe;
        QWidget* forma = w;
        while (pagina && forma->parentWidget() && !dynamic_cast<CicloFormulario*>(forma))
            forma = forma->parentWidget();
        auto* sub = qobject_cast<QMdiSubWindow*>(forma->parentWidget());
        if (!mostradas.contains(forma))
            mostradas << forma;
        // The narrowest the window can be still shows its title whole (the main window opens
        // filling the screen).
        const QWidget* titulada = sub ? static_cast<QWidget*>(sub) : forma->window();
        if (!pagina && !qobject_cast<const QMainWindow*>(titulada) &&
            titulada->minimumSizeHint().expandedTo(titulada->minimumSize()).width() <
                LarguraDoTitulo(titulada))
            tituloCortado << u"%1 \"%2\""_s.arg(classe, titulada->windowTitle());
        if (forma->windowTitle() != forma->windowTitle().trimmed())
            tituloComBranco << u"%1 \"%2\""_s.arg(classe, forma->windowTitle());
        for (const QString& caixa : CaixasSomenteLeituraComFoco(w))
            comFoco << classe + u"."_s + caixa;
        // Enter from a box of a dialog presses neither a lookup's "..." nor the help button.
        if (qobject_cast<QDialog*>(w))
            for (const QPushButton* b : w->findChildren<QPushButton*>())
                if (NuncaPadraoNoDialogo(b) && b->autoDefault() && !b->isDefault())
                    padraoProibido << u"%1 \"%2\""_s.arg(classe, b->text());
    }
};

// A window opened by another window of its area, with that opener: the opener goes when the
// window does.
template <class Abridor, class Janela, class... Extras>
QWidget* AbertaPor(const QString& abridor, Extras... extras)
{
    auto* dono = dynamic_cast<Abridor*>(CriaJanela(abridor));
    if (!dono)
        return nullptr;
    dono->carrega();
    auto* janela = new Janela(dono, extras...);
    QObject::connect(janela, &QObject::destroyed, dono, &QObject::deleteLater);
    return janela;
}

// The windows that no command opens by name: print windows, the windows other windows open with
// what they hold, the pickers, the launcher's windows and those that run on their own.
QList<std::function<QWidget*()>> JanelasForaDoRegistro()
{
    return {
        [] { return AbertaPor<frmRazao, frmRelRazaoConta>(u"frmRazao"_s); },
        [] { return AbertaPor<frmRazao, frmAberturaEncerramentoRazao>(u"frmRazao"_s); },
        [] { return AbertaPor<frmLivroDiario, frmRelLivroDiario>(u"frmLivroDiario"_s); },
        [] {
            return AbertaPor<frmLivroDiarioNormal, frmRelLivroDiarioNormal>(
                u"frmLivroDiarioNormal"_s, false);
        },
        [] { return AbertaPor<frmInventario, frmInventario1>(u"frmInventario"_s); },
        [] {
            return AbertaPor<frmAltLancamentosNew, frmAltLancamentos1>(u"frmAltLancamentosNew"_s);
        },
        [] {
            return AbertaPor<frmRelParamResumo01, frmRelParamResumo02>(u"frmRelParamResumo01"_s);
        },
        [] { return TerceiraPaginaDoResumo(); },
        [] { return new frmRelLivroCaixa({}, false); },
        // The trial balance's print window, opened by its "Imprimir".
        [] {
            auto* balancete = dynamic_cast<frmBalancete*>(CriaJanela(u"frmBalancete"_s));
            if (!balancete)
                return static_cast<QWidget*>(nullptr);
            balancete->carrega();
            QTimer::singleShot(0, balancete, [balancete] { balancete->cmdImprimir_Click(); });
            return static_cast<QWidget*>(balancete);
        },
        [] { return new frmCalcLucPreImpTela({}); },
        [] { return new frmRelDarfLP({}); },
        [] { return new frmCalcRaziviv1(QDate::currentDate()); },
        [] { return new frmECR({}, {}); },
        [] {
            return new frmRelatoriosDFC(std::make_shared<ModeloDFC>(
                DemonstracoesAtuais(), 2023, QVector<LinhaDFC>{}, QString(), AssinaturasBalanco{}));
        },
        [] {
            return new frmRelatoriosDMLP(std::make_shared<ModeloDMPL>(
                DemonstracoesAtuais(), DMPL{}, QString(), AssinaturasBalanco{}));
        },
        [] {
            auto modelo = std::make_shared<ModeloResultado>(DemonstracoesAtuais(),
                                                            QVector<ParteResultado>{}, QString());
            return new frmRelResultado(modelo, modelo, {[] { return QString(); }, QString()},
                                       [](const ParteResultado&) {});
        },
        [] {
            return new frmRelatoriosISSQN(
                u"frmRelatoriosResumoISSQN"_s,
                std::make_shared<ModeloQuadroAjusteISSQN>(CabecalhoISSQN{}, QuadroAjusteISSQN{}),
                true);
        },
        [] { return new frmLivroRegSimplificado1({}, {}, nullptr); },
        [] { return new frmBackupProgresso(nullptr, true); },
        // The backdrop that the commands of the declarations open their windows behind.
        [] {
            frmGray::AbreAtrasDoFundo(u"frmSELIC"_s);
            return static_cast<QWidget*>(nullptr);
        },
        [] { return new frmNovaEmpresaLAT; },
        [] { return new frmNovaEmpresaLCN; },
        [] { return new frmNovaEmpresaLNJ; },
        [] {
            auto* cnae = new frmNovaEmpresaLCN;
            auto* janela = new frmNovaEmpresaLCN1(cnae->findChild<QTreeWidget*>(), cnae);
            return janela;
        },
        [] {
            auto* assistente =
                qobject_cast<AssistenteNovaEmpresa*>(CriaJanela(u"frmNovaEmpresa1"_s));
            auto* pagina2 = assistente ? assistente->findChild<frmNovaEmpresa2*>() : nullptr;
            if (!pagina2)
                return static_cast<QWidget*>(nullptr);
            auto* janela = new frmNovaEmpresa2a(assistente->rascunho, *pagina2);
            QObject::connect(janela, &QObject::destroyed, assistente, &QObject::deleteLater);
            return static_cast<QWidget*>(janela);
        },
        [] { return new launcher::frmMnuQuillon; },
        [] { return new launcher::frmConfigRede; },
        [] { return new launcher::frmAtualizacaoLog; },
    };
}

class TodasAsJanelas : public FormularioTeste {
protected:
    void SetUp() override
    {
        qputenv("QUILLON_PROGRAMAS", semProgramas_.path().toUtf8());
        CodEmpresaAtual = 30;
        CodUsuarioAtual = 1;
        // A company in business since 2020 with its 2023 closed: the statements and the
        // yearly calculations open on it.
        ExecutaSQL(
            banco.db(),
            u"UPDATE empresas SET inicio_atividade = '2020-01-01' WHERE codigo_empresa = 30"_s);
        ExecutaSQL(banco.db(), u"INSERT INTO encerramentos (codempresa, periodo, data, acpv, ecr) "
                               "VALUES (30, '2023-12-31', '2024-01-15', TRUE, TRUE)"_s);
        // A real office's long texts in the lists the windows fill: a window keeps to its
        // area whatever its lists hold.
        ExecutaSQL(banco.db(),
                   u"INSERT INTO historico (identificacao, descricao) VALUES ('LONGO', ?)"_s,
                   {u"PAGAMENTO DA DUPLICATA DO FORNECEDOR DE MERCADORIAS PARA REVENDA CONFORME "
                    "NOTA FISCAL DE ENTRADA E BOLETO BANCARIO DO MES DE REFERENCIA ANTERIOR"_s});
    }
    void TearDown() override
    {
        CodEmpresaAtual = 0;
        CodUsuarioAtual = 0;
        qunsetenv("QUILLON_PROGRAMAS");
        DefineProgramaAtual(Programa::Quillon);
    }

    // Shows the window in a new main window, maximised as the program opens it, as its command
    // does (modal where the program's menu opens it so), lets it open what it opens, measures
    // every window shown once it stands on the screen (a modal one from inside its own event
    // loop, before it is closed), and closes it. Whether it stayed open.
    bool abre(const std::function<QWidget*()>& cria, bool modal = false)
    {
        QPointer<mdiPrincipal> principal = new mdiPrincipal;
        principal->showMaximized();
        EsperaAssentar(principal.data());
        QPointer<QWidget> janela;
        bool aberta = false;
        {
            FechaModais fecha(janela, [this](QWidget* w, bool assentada) {
                if (assentada)
                    mede(w);
                else
                    naoAssentadas << ClasseDe(w);
            });
            janela = cria();
            if (janela && modal) {
                auto* espera = new QTimer;
                QObject::connect(espera, &QTimer::timeout, [&, espera] {
                    if (janela && !janela->isVisible())
                        return;
                    espera->stop();
                    espera->deleteLater();
                    medeMostradas();
                    aberta = janela && janela->isVisible();
                    if (janela)
                        janela->close();
                });
                espera->start(10);
                MostraJanela(janela, true);
            } else if (janela) {
                MostraJanela(janela, false);
                ProcessaEventos();
                medeMostradas();
                aberta = janela && janela->isVisible();
            }
        }
        medidas.mostradas.clear();
        if (janela)
            janela->close();
        ProcessaEventos();
        delete janela.data();
        delete principal.data();
        ProcessaEventos();
        return aberta;
    }

    // Measures every window shown and still open, each once it stands on the screen.
    void medeMostradas()
    {
        // Measuring runs events: windows shown meanwhile join the list.
        for (qsizetype i = 0; i < medidas.mostradas.size(); ++i)
            if (QWidget* w = medidas.mostradas.at(i); w && w->isVisible())
                medeAssentada(w);
    }

    // Measures the window once it stands on the screen.
    void medeAssentada(QWidget* w)
    {
        const QPointer<QWidget> janela(w);
        if (EsperaAssentar(janela))
            mede(janela);
        else if (janela && janela->isVisible())
            naoAssentadas << ClasseDe(janela);
    }

    // As the user sees it (framed, placed, its lists filled), the window stands whole inside its
    // area: a work window inside the main window's work area, any other window with its frame
    // inside the screen's free area.
    void mede(QWidget* janela)
    {
        auto* sub = qobject_cast<QMdiSubWindow*>(janela->parentWidget());
        const QWidget* topo = janela->window();
        const QRect area =
            sub ? sub->mdiArea()->viewport()->rect() : topo->screen()->availableGeometry();
        const QRect ocupa = sub ? sub->geometry() : topo->windowHandle()->frameGeometry();
        if (!area.contains(ocupa))
            foraDaArea << u"%1 %2(%3 x %4 em (%5, %6) na área de %7 x %8 em (%9, %10))"_s
                              .arg(ClasseDe(janela), sub ? QString() : u"com a moldura "_s)
                              .arg(ocupa.width())
                              .arg(ocupa.height())
                              .arg(ocupa.x())
                              .arg(ocupa.y())
                              .arg(area.width())
                              .arg(area.height())
                              .arg(area.x())
                              .arg(area.y());
    }

    QTemporaryDir semProgramas_;
    GravadorEnderecos enderecos_;
    MedeJanelasMostradas medidas;
    QSet<QString> foraDaArea;
    QSet<QString> naoAssentadas;
};

TEST_F(TodasAsJanelas, TodasAsClassesCabemEm1366Por768ESemCaixaSomenteLeituraComFoco)
{
    if (QGuiApplication::platformName() != u"xcb"_s)
        GTEST_SKIP() << "measures the windows as a window manager frames them: run on an X "
                        "screen (ctest's janelas_na_tela, scripts/tela-x.sh)";
    QStringList fechadas;
    for (const Programa programa : {Programa::Tervano, Programa::Brevant, Programa::Orlumo}) {
        DefineProgramaAtual(programa);
        // The program's own windows only: other tests register stand-ins of their own.
        EsqueceJanelasRegistradas();
        RegistraJanelasDoSistema();
        for (const QString& nome : JanelasRegistradas()) {
            SCOPED_TRACE(nome.toStdString());
            if (!abre([&] { return CriaJanela(nome); }, ModalPeloMenu(nome, programa)))
                fechadas << NomePrograma(programa) + u':' + nome;
        }
        // Every page of the new-company wizard.
        abre([&] {
            auto* assistente =
                qobject_cast<AssistenteNovaEmpresa*>(CriaJanela(u"frmNovaEmpresa1"_s));
            if (assistente)
                QTimer::singleShot(0, assistente, [this, assistente] {
                    for (PaginaAssistente* p : assistente->findChildren<PaginaAssistente*>()) {
                        assistente->mostra(p->objectName());
                        medeAssentada(assistente);
                    }
                });
            return assistente;
        });
    }
    for (const auto& cria : JanelasForaDoRegistro())
        abre(cria);
    // Windows that refuse to open on this company (nothing to show, nothing to update) say so
    // and close; they are measured as they showed, and named in the test's record.
    RecordProperty("fechadasAoAbrir", fechadas.join(u' ').toStdString());

    QStringList faltam;
    for (const QString& classe : ClassesDeJanelaDasFontes())
        if (!medidas.classes.contains(classe) && !ClassesBase.contains(classe))
            faltam << classe;
    faltam.sort();
    EXPECT_TRUE(faltam.isEmpty()) << "window classes never shown:\n"
                                  << faltam.join(u'\n').toStdString();
    QStringList comFoco = medidas.comFoco.values();
    comFoco.sort();
    EXPECT_TRUE(comFoco.isEmpty()) << "read-only boxes that take the focus:\n"
                                   << comFoco.join(u'\n').toStdString();
    QStringList cortados = medidas.tituloCortado.values();
    cortados.sort();
    EXPECT_TRUE(cortados.isEmpty()) << "windows whose title is cut:\n"
                                    << cortados.join(u'\n').toStdString();
    QStringList comBranco = medidas.tituloComBranco.values();
    comBranco.sort();
    EXPECT_TRUE(comBranco.isEmpty()) << "titles that begin or end with a blank:\n"
                                     << comBranco.join(u'\n').toStdString();
    QStringList proibidos = medidas.padraoProibido.values();
    proibidos.sort();
    EXPECT_TRUE(proibidos.isEmpty()) << "dialog buttons that Enter from a box would press:\n"
                                     << proibidos.join(u'\n').toStdString();
    QStringList fora = foraDaArea.values(), soltas = naoAssentadas.values();
    fora.sort();
    soltas.sort();
    EXPECT_TRUE(fora.isEmpty()) << "windows not whole in their area:\n"
                                << fora.join(u'\n').toStdString();
    EXPECT_TRUE(soltas.isEmpty()) << "windows the window manager never showed where placed:\n"
                                  << soltas.join(u'\n').toStdString();
}

} // namespace
