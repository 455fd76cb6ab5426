#include "core/banco/ExecutaSQL.h"
#include "core/interface/Formulario.h"
#include "core/interface/Mensagens.h"
#include "core/interface/QuadroPrincipal.h"
#include "core/interface/RegistroJanelas.h"
#include "core/interface/TeclasControle.h"
#include "core/interface/TrabalhoDigitado.h"
#include "core/programa/EstadoPrograma.h"
#include "core/programa/Programa.h"
#include "core/programa/ProgramasSuite.h"
#include "programs/principal/JanelasDoSistema.h"
#include "programs/principal/mdiPrincipal.h"
#include "tests/apoio/FormularioTeste.h"
#include "tests/apoio/JanelaModal.h"
#include "tests/programs/ApoioPrincipal.h"

#include <QAbstractSpinBox>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDeadlineTimer>
#include <QDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QLocalServer>
#include <QLockFile>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>
#include <functional>
#include <memory>

using namespace Qt::StringLiterals;

// Typed work is never dropped: a window that saves asks before it closes, whatever closes it,
// and each answer does what it says to the saved rows; the program's close brings the running
// launcher forward without a word.

namespace {

const QString Pergunta =
    u"Os dados digitados nesta janela não foram salvos. Deseja salvá-los antes de fechar?"_s;

int Perguntas(const RoteiroMensagens& roteiro)
{
    int n = 0;
    for (const MensagemMostrada& m : roteiro.mostradas())
        n += m.texto == Pergunta;
    return n;
}

// A box of the form itself that takes typing.
bool CaixaDeDigitar(const QLineEdit* caixa, const QWidget* janela)
{
    return caixa->window() == janela->window() && caixa->isVisible() && caixa->isEnabled() &&
           !caixa->isReadOnly() && (caixa->focusPolicy() & Qt::TabFocus) &&
           !qobject_cast<QComboBox*>(caixa->parentWidget()) &&
           !qobject_cast<QAbstractSpinBox*>(caixa->parentWidget());
}

class TrabalhoDigitadoTeste : public FormularioTeste {
protected:
    explicit TrabalhoDigitadoTeste(Motor motor = Motor::SQLite) : FormularioTeste(motor)
    {
        CodEmpresaAtual = 30;
        CodUsuarioAtual = 1;
        NomeEmpresaAtual = u"EMPRESA TESTE"_s;
    }
    ~TrabalhoDigitadoTeste() override
    {
        CodEmpresaAtual = CodUsuarioAtual = 0;
        DefineProgramaAtual(Programa::Quillon);
    }

    ProgramasSubstitutos programas_;
};

// One way a user closes a window, and whether it is sure to close it (a key a window may leave
// to its boxes is not).
struct Fechamento {
    QString nome;
    bool fechaSempre;
    // False when the window has no such way.
    std::function<bool(QWidget* janela, QWidget* caixa, mdiPrincipal* principal)> fecha;
};

QAbstractButton* BotaoQueFecha(QWidget* janela)
{
    for (QAbstractButton* b : janela->findChildren<QAbstractButton*>())
        if (b->window() == janela->window() && b->isVisible() && b->isEnabled() &&
            CancelaOuFecha(b))
            return b;
    return nullptr;
}

const QList<Fechamento>& Fechamentos()
{
    static const QList<Fechamento> todos = {
        {u"o botão de fechar da janela"_s, true,
         [](QWidget* janela, QWidget*, mdiPrincipal*) {
             if (auto* sub = qobject_cast<QMdiSubWindow*>(janela->parentWidget()))
                 sub->close();
             else
                 janela->close();
             return true;
         }},
        {u"Esc"_s, false,
         [](QWidget*, QWidget* caixa, mdiPrincipal*) {
             QTest::keyClick(caixa, Qt::Key_Escape);
             return true;
         }},
        {u"Ctrl+W"_s, false,
         [](QWidget*, QWidget* caixa, mdiPrincipal*) {
             QTest::keyClick(caixa, Qt::Key_W, Qt::ControlModifier);
             return true;
         }},
        {u"Ctrl+F4"_s, false,
         [](QWidget*, QWidget* caixa, mdiPrincipal*) {
             QTest::keyClick(caixa, Qt::Key_F4, Qt::ControlModifier);
             return true;
         }},
        {u"o botão Cancelar ou Fechar"_s, false,
         [](QWidget* janela, QWidget*, mdiPrincipal*) {
             if (QAbstractButton* b = BotaoQueFecha(janela)) {
                 b->click();
                 return true;
             }
             return false;
         }},
        {u"o \"Cancelar\" da barra do cadastro"_s, true,
         [](QWidget* janela, QWidget*, mdiPrincipal*) {
             auto* cancelar = janela->findChild<QAction*>(u"Cancelar"_s);
             if (!cancelar || !cancelar->isEnabled())
                 return false;
             cancelar->trigger();
             return true;
         }},
        {u"o fim do programa"_s, true,
         [](QWidget*, QWidget*, mdiPrincipal* principal) {
             principal->close();
             return true;
         }},
    };
    return todos;
}

// Every window of the registry that saves, in the three programs, opened in a main window of
// 1366 x 768: a value typed in its first box is asked for by every way of closing it (answered
// "Cancelar": the window stays with the value, the focus back in the box), and "Não" closes it.
TEST_F(TrabalhoDigitadoTeste, CadaJanelaQueGravaPerguntaAntesDeFecharDeQualquerModo)
{
    QStringList falhas;
    QStringList vistas;
    for (const Programa programa : {Programa::Tervano, Programa::Brevant, Programa::Orlumo}) {
        DefineProgramaAtual(programa);
        EsqueceJanelasRegistradas();
        RegistraJanelasDoSistema();
        for (const QString& nome : JanelasRegistradas()) {
            SCOPED_TRACE(nome.toStdString());
            const QString onde = NomePrograma(programa) + u':' + nome;
            const std::unique_ptr<mdiPrincipal> principal(new mdiPrincipal);
            principal->resize(1366, 768);
            principal->show();
            QPointer<QWidget> janela;
            AtendeModais fechaOutras([&janela](QWidget* modal) {
                if (modal != janela.data())
                    modal->close();
            });
            janela = CriaJanela(nome);
            if (!janela)
                continue;
            MostraJanela(janela, false);
            ProcessaEventos();
            TrabalhoDigitado* trabalho = janela ? TrabalhoDigitado::da(janela) : nullptr;
            if (!janela || !janela->isVisible() || !trabalho) {
                // Hidden first, as a close hides it: its boxes lose the focus while it is whole.
                if (janela)
                    janela->hide();
                delete janela.data();
                ProcessaEventos();
                continue;
            }
            // The first box where a typed digit is work the window holds.
            QPointer<QLineEdit> caixa;
            for (QLineEdit* c : janela->findChildren<QLineEdit*>()) {
                if (!janela || !CaixaDeDigitar(c, janela))
                    continue;
                janela->activateWindow();
                c->setFocus(Qt::TabFocusReason);
                ProcessaEventos();
                if (!janela || QApplication::focusWidget() != c)
                    continue;
                QTest::keyClicks(c, u"7"_s);
                ProcessaEventos();
                if (janela && TrabalhoDigitado::da(janela)->pendente()) {
                    caixa = c;
                    break;
                }
            }
            if (!janela || !caixa) {
                delete janela.data();
                ProcessaEventos();
                continue;
            }
            vistas << onde;
            const QString digitado = caixa->text();
            for (const Fechamento& f : Fechamentos()) {
                if (!janela || !caixa)
                    break;
                janela->activateWindow();
                caixa->setFocus(Qt::OtherFocusReason);
                ProcessaEventos();
                RoteiroMensagens cancela({RespostaMensagem::Cancelar});
                if (!f.fecha(janela, caixa, principal.get()))
                    continue;
                ProcessaEventos();
                const int perguntas = Perguntas(cancela);
                if (!janela || !janela->isVisible() || !caixa || caixa->text() != digitado) {
                    falhas << u"%1: %2 dropped the typed work (%3 question(s))"_s.arg(
                        onde, f.nome, QString::number(perguntas));
                    break;
                }
                if (f.fechaSempre && perguntas != 1)
                    falhas << u"%1: %2 asked %3 times: %4"_s.arg(
                        onde, f.nome, QString::number(perguntas), cancela.textos().join(u" | "));
                if (perguntas == 1 && QApplication::focusWidget() != caixa.data())
                    falhas << u"%1: after %2 and Cancelar the focus is on %3"_s.arg(
                        onde, f.nome,
                        QApplication::focusWidget() ? QApplication::focusWidget()->objectName()
                                                    : u"(none)"_s);
            }
            if (janela) {
                RoteiroMensagens descarta({RespostaMensagem::Nao});
                if (auto* sub = qobject_cast<QMdiSubWindow*>(janela->parentWidget()))
                    sub->close();
                else
                    janela->close();
                ProcessaEventos();
                if (Perguntas(descarta) != 1 || (janela && janela->isVisible()))
                    falhas << u"%1: \"Não\" did not close the window"_s.arg(onde);
            }
            delete janela.data();
            ProcessaEventos();
        }
    }
    // The registers, the editors, the entry windows and the invoice form among them.
    EXPECT_GT(vistas.size(), 30) << vistas.join(u", ").toStdString();
    for (const char* nome : {"frmContabilista", "frmCadUnidades", "frmCadSocios"})
        EXPECT_TRUE(std::any_of(vistas.cbegin(), vistas.cend(), [nome](const QString& v) {
            return v.endsWith(u':' + QString::fromLatin1(nome));
        })) << nome;
    EXPECT_TRUE(falhas.isEmpty()) << falhas.join(u'\n').toStdString();
}

class TrabalhoNosMotores : public TrabalhoDigitadoTeste,
                           public ::testing::WithParamInterface<Motor> {
protected:
    TrabalhoNosMotores() : TrabalhoDigitadoTeste(GetParam())
    {
        DefineProgramaAtual(Programa::Brevant);
        EsqueceJanelasRegistradas();
        RegistraJanelasDoSistema();
        principal_.reset(new mdiPrincipal);
        principal_->resize(1366, 768);
        principal_->show();
        ProcessaEventos();
    }

    QWidget* abre(const QString& nome)
    {
        QWidget* janela = CriaJanela(nome);
        EXPECT_NE(janela, nullptr);
        if (!janela)
            return nullptr;
        MostraJanela(janela, false);
        janela->activateWindow();
        ProcessaEventos();
        return janela;
    }

    void fecha(QWidget* janela)
    {
        if (auto* sub = qobject_cast<QMdiSubWindow*>(janela->parentWidget()))
            sub->close();
        else
            janela->close();
        ProcessaEventos();
    }

    qint64 unidades(const QString& descricao)
    {
        return ValorSQL(
                   banco.db(),
                   u"SELECT COUNT(*) FROM CInUnidades WHERE DsUnidade = ? AND CodEmpresa = ?"_s,
                   {descricao, CodEmpresaAtual})
            .toLongLong();
    }

    std::unique_ptr<mdiPrincipal> principal_;
};

// A new unit typed in its register and the window closed: "Cancelar" keeps it typed and
// unsaved, "Não" closes with nothing saved, "Sim" saves the row and closes; a unit saved
// closes with no question; the bar's "Cancelar" asks as a close does.
TEST_P(TrabalhoNosMotores, CadaRespostaFazOQueDizComAsLinhasGravadas)
{
    struct Caso {
        RespostaMensagem resposta;
        bool fica;
        qint64 linhas;
    };
    const Caso casos[] = {
        {RespostaMensagem::Cancelar, true, 0},
        {RespostaMensagem::Nao, false, 0},
        {RespostaMensagem::Sim, false, 1},
    };
    int n = 0;
    for (const Caso& caso : casos) {
        const QString descricao = u"CAIXA %1"_s.arg(++n);
        SCOPED_TRACE(descricao.toStdString());
        QPointer<QWidget> janela = abre(u"frmCadUnidades"_s);
        ASSERT_TRUE(janela);
        janela->findChild<QAction*>(u"Novo"_s)->trigger();
        ProcessaEventos();
        auto* caixa = Filho<QLineEdit>(janela, u"txtDescricao"_s);
        caixa->setFocus();
        QTest::keyClicks(caixa, descricao);
        {
            RoteiroMensagens resposta({caso.resposta});
            fecha(janela);
            EXPECT_EQ(Perguntas(resposta), 1);
        }
        EXPECT_EQ(janela && janela->isVisible(), caso.fica);
        EXPECT_EQ(unidades(descricao), caso.linhas);
        if (caso.fica) {
            EXPECT_EQ(caixa->text(), descricao);
            EXPECT_EQ(QApplication::focusWidget(), caixa);
            // The bar's "Cancelar" drops the new unit only once the user says so.
            RoteiroMensagens nao({RespostaMensagem::Nao});
            janela->findChild<QAction*>(u"Cancelar"_s)->trigger();
            ProcessaEventos();
            EXPECT_EQ(Perguntas(nao), 1);
            EXPECT_EQ(caixa->text(), QString());
            RoteiroMensagens nenhuma;
            fecha(janela);
            EXPECT_EQ(Perguntas(nenhuma), 0);
        }
        delete janela.data();
        ProcessaEventos();
    }
    // Saved by its own button, the unit leaves nothing to ask.
    QPointer<QWidget> janela = abre(u"frmCadUnidades"_s);
    janela->findChild<QAction*>(u"Novo"_s)->trigger();
    ProcessaEventos();
    QTest::keyClicks(Filho<QLineEdit>(janela, u"txtDescricao"_s), u"FARDO"_s);
    janela->findChild<QAction*>(u"Salvar"_s)->trigger();
    ProcessaEventos();
    EXPECT_EQ(unidades(u"FARDO"_s), 1);
    RoteiroMensagens nenhuma;
    fecha(janela);
    EXPECT_EQ(Perguntas(nenhuma), 0);
    EXPECT_FALSE(janela && janela->isVisible());
    delete janela.data();
}

// "Dados do contabilista" refuses its save for a box left empty: its "Fechar" then asks, "Sim"
// refuses again and keeps the window with the focus in the refused box, nothing written;
// "Não" closes with the stored row as it was.
TEST_P(TrabalhoNosMotores, ContabilistaRecusadoNaoPerdeODigitadoNoFechar)
{
    const QStringList antes = {ValorSQL(banco.db(), u"SELECT nome FROM contabilista"_s).toString()};
    QPointer<QWidget> janela = abre(u"frmContabilista"_s);
    ASSERT_TRUE(janela);
    auto* nome = Filho<QLineEdit>(janela, u"txtNome"_s);
    nome->setFocus();
    nome->selectAll();
    QTest::keyClicks(nome, u"CONTA CERTA"_s);
    Filho<QAbstractButton>(janela, u"cmdSalvar"_s)->click();
    ProcessaEventos();
    ASSERT_FALSE(mensagens.mostradas().isEmpty());
    const QString recusa = mensagens.mostradas().back().texto;
    QWidget* recusada = QApplication::focusWidget();
    {
        RoteiroMensagens sim({RespostaMensagem::Sim});
        Filho<QAbstractButton>(janela, u"cmdFechar"_s)->click();
        ProcessaEventos();
        EXPECT_EQ(sim.textos(), QStringList({Pergunta, recusa}));
    }
    ASSERT_TRUE(janela && janela->isVisible());
    EXPECT_EQ(nome->text(), u"CONTA CERTA"_s);
    EXPECT_EQ(QApplication::focusWidget(), recusada);
    EXPECT_EQ(QStringList{ValorSQL(banco.db(), u"SELECT nome FROM contabilista"_s).toString()},
              antes);
    {
        RoteiroMensagens nao({RespostaMensagem::Nao});
        Filho<QAbstractButton>(janela, u"cmdFechar"_s)->click();
        ProcessaEventos();
        EXPECT_EQ(nao.textos(), QStringList{Pergunta});
    }
    EXPECT_FALSE(janela && janela->isVisible());
    EXPECT_EQ(QStringList{ValorSQL(banco.db(), u"SELECT nome FROM contabilista"_s).toString()},
              antes);
    delete janela.data();
}

INSTANTIATE_TEST_SUITE_P(Motores, TrabalhoNosMotores, ::testing::ValuesIn(MotoresDeTeste()),
                         [](const auto& info) { return NomeMotor(info.param).toStdString(); });

// A program's close: the launcher that runs is called forward, no second one started (which
// would say "O Quillon já está aberto neste computador."); with none running, it starts.
TEST_F(TrabalhoDigitadoTeste, FimDoProgramaTrazOLancadorSemSegundaCopia)
{
    programas_.instala(u"Quillon"_s);
    DefineProgramaAtual(Programa::Brevant);
    EsqueceJanelasRegistradas();
    RegistraJanelasDoSistema();
    {
        QLockFile trava(ArquivoTravaPrograma(Programa::Quillon));
        ASSERT_TRUE(trava.tryLock());
        const QString nome =
            QFileInfo(ArquivoTravaPrograma(Programa::Quillon)).completeBaseName() + u".chamada"_s;
        QLocalServer::removeServer(nome);
        QLocalServer lancador;
        ASSERT_TRUE(lancador.listen(nome));
        bool chamado = false;
        QObject::connect(&lancador, &QLocalServer::newConnection, [&] { chamado = true; });
        // The closing unloads every window of the program, the main window too.
        QPointer<mdiPrincipal> principal = new mdiPrincipal;
        principal->show();
        ProcessaEventos();
        EXPECT_TRUE(principal->close());
        const QDeadlineTimer prazo(10000);
        while (!chamado && !prazo.hasExpired())
            QTest::qWait(10);
        EXPECT_TRUE(chamado);
        EXPECT_FALSE(programas_.jaIniciado(u"Quillon"_s));
        delete principal.data();
    }
    QPointer<mdiPrincipal> principal = new mdiPrincipal;
    principal->show();
    ProcessaEventos();
    EXPECT_TRUE(principal->close());
    EXPECT_TRUE(programas_.iniciado(u"Quillon"_s));
    delete principal.data();
    EXPECT_TRUE(mensagens.textos().filter(u"já está aberto"_s).isEmpty());
}

// The program's window is the active one after each message box and each window of its own
// closes, never none (the window manager then gives the turn to another program, the launcher):
// a box shown while no window was active (a dialog just gone, as the wizard's establishment
// dialog after its message), a preview without a parent opened from a dialog (the P9 summary's
// book) and the dialog after it, a work window shown modally closed by Esc.
TEST_F(TrabalhoDigitadoTeste, DepoisDeCadaCaixaEVisualizacaoAJanelaDoProgramaFicaAtiva)
{
    DefineProgramaAtual(Programa::Brevant);
    EsqueceJanelasRegistradas();
    RegistraJanelasDoSistema();
    QPointer<mdiPrincipal> principal = new mdiPrincipal;
    principal->resize(1366, 768);
    principal->show();
    principal->activateWindow();
    // The window system answers in its own time (a window manager on a screen of its own).
    const auto ativa = [](const QWidget* janela) {
        return QTest::qWaitFor([janela] { return QApplication::activeWindow() == janela; }, 5000);
    };
    ASSERT_TRUE(ativa(principal));
    mensagens.naTela(10);

    // A box while no window is active: a dialog over the main window has just gone.
    {
        QDialog passo(principal);
        passo.show();
        passo.activateWindow();
        ASSERT_TRUE(ativa(&passo));
        passo.hide();
        ProcessaEventos();
        Mensagem(u"Filial salva"_s);
        EXPECT_TRUE(ativa(principal)) << "after the box";
    }

    // A preview without a parent, opened from a modal page, and the page after it.
    auto* pagina = new FormularioDialogo(principal);
    pagina->setObjectName(u"pagina"_s);
    QTimer::singleShot(0, pagina, [pagina, &ativa] {
        ativa(pagina);
        auto* previa = new FormularioDialogo;
        previa->setObjectName(u"previa"_s);
        QTimer::singleShot(0, previa, [previa, &ativa] {
            ativa(previa);
            previa->close();
        });
        MostraJanela(previa, true);
        pagina->accept();
    });
    MostraJanela(pagina, true);
    EXPECT_TRUE(ativa(principal)) << "after the page";

    // A work window shown modally (the entry list), closed by Esc: the main window has the turn,
    // so the first Alt+letter opens its menu.
    auto* lista = new Formulario;
    lista->setObjectName(u"lista"_s);
    lista->setLayout(new QVBoxLayout);
    lista->layout()->addWidget(new QLineEdit);
    QTimer::singleShot(0, lista, [lista, &ativa] {
        lista->activateWindow();
        ativa(lista);
        QTest::keyClick(lista, Qt::Key_Escape);
    });
    MostraJanela(lista, true);
    EXPECT_TRUE(ativa(principal)) << "after the modal work window";
    delete principal.data();
    ProcessaEventos();
}

} // namespace
