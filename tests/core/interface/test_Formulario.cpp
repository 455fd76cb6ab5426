/*
 * Checks the order in which forms load, activate and unload as they are opened, switched and
 * closed, both as MDI sub-windows and as modal dialogs. Forms under test append "name:step"
 * strings to one log owned by the fixture; novos() returns and empties it, so a comparison covers
 * exactly the steps since the previous call. Window changes reach the forms through Qt events,
 * which is why the helpers process events before the log is read. The Enter key test leaves the
 * log aside and counts button clicks instead.
 */
#include "core/interface/Formulario.h"
#include "core/interface/Mensagens.h"
#include "tests/apoio/FormularioTeste.h"

#include <QApplication>
#include <QLineEdit>
#include <QMainWindow>
#include <QMap>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QToolTip>
#include <QVBoxLayout>
#include <functional>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// A form that writes each step of its life cycle into a shared log ("A:ativa").
template <class Base> class Registra : public Base {
public:
    Registra(const QString& nome, QStringList& log) : nome_(nome), log_(log) {}

    // Answer given to an unload request; false refuses the close, but the request is still logged.
    bool podeFechar = true;
    // Runs inside aoAtivar after ":ativa" is logged, so a close it starts logs ":descarrega" in
    // second place. Left empty, it is skipped.
    std::function<void()> aoAtivarTambem;

protected:
    void aoCarregar() override { log_ << nome_ + QStringLiteral(":carrega"); }
    void aoAtivar() override
    {
        log_ << nome_ + QStringLiteral(":ativa");
        if (aoAtivarTambem)
            aoAtivarTambem();
    }
    bool aoDescarregar() override
    {
        log_ << nome_ + QStringLiteral(":descarrega");
        return podeFechar;
    }

private:
    QString nome_;
    QStringList& log_;
};
using FormTeste = Registra<Formulario>;
using DialogoTeste = Registra<FormularioDialogo>;

// What the window manager does when a window is brought to the front.
void Ativa(QWidget* janela)
{
    janela->activateWindow();
    // Delivers the pending activation events now, so the caller can read the log straight away.
    QApplication::processEvents();
}

// The main window of a program with its MDI area.
class FormularioCiclo : public ::testing::Test {
protected:
    FormularioCiclo()
    {
        // The area already exists here, since member initialisers run before this body; principal
        // takes ownership of it.
        principal.setCentralWidget(area);
        principal.show();
        Ativa(&principal);
    }

    QMdiSubWindow* abre(FormTeste* form)
    {
        QMdiSubWindow* sub = area->addSubWindow(form);
        // The sub-window owns the form and deletes itself after an accepted close. Forms passed
        // here must therefore come from new, and must not be used once their close has been
        // accepted.
        sub->setAttribute(Qt::WA_DeleteOnClose);
        form->show();
        QApplication::processEvents();
        return sub;
    }

    // The log written since the last call.
    QStringList novos()
    {
        QStringList n = log;
        log.clear();
        return n;
    }

    // Forms hold a reference to this list. It is declared before principal so that it is destroyed
    // after the main window and the forms still inside it.
    QStringList log;
    QMainWindow principal;
    QMdiArea* area = new QMdiArea;
};

TEST_F(FormularioCiclo, SubJanelasAtivamAoAbrirEAoTrocar)
{
    auto* a = new FormTeste(QStringLiteral("A"), log);
    QMdiSubWindow* subA = abre(a);
    EXPECT_EQ(novos(), QStringList({"A:carrega", "A:ativa"}));

    auto* b = new FormTeste(QStringLiteral("B"), log);
    QMdiSubWindow* subB = abre(b);
    EXPECT_EQ(novos(), QStringList({"B:carrega", "B:ativa"}));

    area->setActiveSubWindow(subA);
    // Asking for the sub-window that is already active must not log a second "A:ativa".
    area->setActiveSubWindow(subA);
    EXPECT_EQ(novos(), QStringList({"A:ativa"}));
    area->setActiveSubWindow(subB);
    EXPECT_EQ(novos(), QStringList({"B:ativa"}));

    // Closing B hands the area back to A.
    subB->close();
    QApplication::processEvents();
    EXPECT_EQ(novos(), QStringList({"B:descarrega", "A:ativa"}));
    EXPECT_EQ(area->activeSubWindow(), subA);
}

// Opens, in turn, a scripted message, a real message box, a plain QDialog and a tool tip over an
// active form. None of them is a form, so coming back to the main window must not activate A
// again.
TEST_F(FormularioCiclo, JanelasQueNaoSaoFormulariosNaoAtivamAoFechar)
{
    abre(new FormTeste(QStringLiteral("A"), log));
    novos();

    {
        // The script answers only within this block; the next Mensagem call opens a real box.
        RoteiroMensagens roteiro;
        Mensagem(QStringLiteral("Registro gravado."));
        EXPECT_EQ(roteiro.textos(), QStringList({"Registro gravado."}));
    }
    Ativa(&principal);

    // A real message box, closed as the user would.
    QTimer::singleShot(0, [] { QApplication::activeModalWidget()->close(); });
    Mensagem(QStringLiteral("Confirma?"), BotoesMensagem::SimNao, IconeMensagem::Pergunta);
    Ativa(&principal);

    QDialog outro(&principal);
    QTimer::singleShot(0, &outro, &QDialog::accept);
    outro.exec();
    Ativa(&principal);

    QToolTip::showText(QPoint(10, 10), QStringLiteral("dica"), &principal);
    QToolTip::hideText();
    Ativa(&principal);

    EXPECT_EQ(novos(), QStringList());
}

TEST_F(FormularioCiclo, DialogoAbertoPorUmFormularioDevolveAAtivacao)
{
    abre(new FormTeste(QStringLiteral("A"), log));
    novos();

    DialogoTeste d(QStringLiteral("D"), log);
    // The accept waits for the event loop, so the activation step has finished when the dialog
    // closes.
    d.aoAtivarTambem = [&d] { QTimer::singleShot(0, &d, &QDialog::accept); };
    EXPECT_EQ(d.exec(), QDialog::Accepted);
    Ativa(&principal);
    EXPECT_EQ(novos(), QStringList({"D:carrega", "D:ativa", "D:descarrega", "A:ativa"}));
}

// Here reject() is called straight from the activation step, without a timer; exec() must still
// return instead of waiting for another close.
TEST_F(FormularioCiclo, DialogoQueSeFechaAoAtivarEncerraOExec)
{
    DialogoTeste d(QStringLiteral("D"), log);
    d.aoAtivarTambem = [&d] { d.reject(); };
    EXPECT_EQ(d.exec(), QDialog::Rejected);
    EXPECT_EQ(novos(), QStringList({"D:carrega", "D:ativa", "D:descarrega"}));
    EXPECT_FALSE(d.isVisible());
}

TEST_F(FormularioCiclo, DescarregarRecusadoMantemAbertos)
{
    auto* a = new FormTeste(QStringLiteral("A"), log);
    QMdiSubWindow* subA = abre(a);
    novos();
    a->podeFechar = false;
    // The refused close and the accepted one each log "A:descarrega", hence two entries below.
    EXPECT_FALSE(subA->close());
    EXPECT_TRUE(a->isVisible());
    a->podeFechar = true;
    EXPECT_TRUE(subA->close());
    EXPECT_EQ(novos(), QStringList({"A:descarrega", "A:descarrega"}));

    DialogoTeste d(QStringLiteral("D"), log);
    d.podeFechar = false;
    d.aoAtivarTambem = [&d] {
        // This reject() is refused while podeFechar is false, so the dialog stays visible; close()
        // then succeeds and ends exec() with Rejected.
        d.reject();
        EXPECT_TRUE(d.isVisible());
        d.podeFechar = true;
        d.close();
    };
    EXPECT_EQ(d.exec(), QDialog::Rejected);
    EXPECT_EQ(novos(), QStringList({"D:carrega", "D:ativa", "D:descarrega", "D:descarrega"}));
}

TEST_F(FormularioCiclo, CarregaUmaVezAntesDeMostrarENovamenteDepoisDeFechado)
{
    DialogoTeste d(QStringLiteral("D"), log);
    // Loading by hand uses up the load step: the later show() logs only "D:ativa".
    d.carrega();
    EXPECT_EQ(novos(), QStringList({"D:carrega"}));

    d.show();
    QApplication::processEvents();
    EXPECT_EQ(novos(), QStringList({"D:ativa"}));

    d.close();
    // The dialog is already closed, so this second call must not unload it again.
    d.close();
    EXPECT_EQ(novos(), QStringList({"D:descarrega"}));

    // Unloading resets the form, so showing it again loads it before activating it.
    d.show();
    QApplication::processEvents();
    EXPECT_EQ(novos(), QStringList({"D:carrega", "D:ativa"}));
    d.close();
}

// Enter in a dialog's box presses neither a lookup's "..." (the first button a dialog would take
// as its default) nor the help button laid out before the generation's button: it generates. A
// focused "..." or "Ajuda/Vídeo" still takes Enter.
TEST_F(FormularioCiclo, EnterNaCaixaDoDialogoGeraSemApertarTresPontosNemAjuda)
{
    FormularioDialogo dialogo;
    auto* caixa = new QLineEdit(&dialogo);
    auto* layout = new QVBoxLayout(&dialogo);
    layout->addWidget(caixa);
    QMap<QString, int> cliques;
    QMap<QString, QPushButton*> botoes;
    for (const QString& texto : {u"..."_s, u"Ajuda/Vídeo"_s, u"&Gerar SPED"_s}) {
        auto* b = new QPushButton(texto, &dialogo);
        layout->addWidget(b);
        botoes[texto] = b;
        QObject::connect(b, &QPushButton::clicked, [&cliques, texto] { ++cliques[texto]; });
    }
    dialogo.show();
    QApplication::processEvents();
    caixa->setFocus();
    QTest::keyClick(caixa, Qt::Key_Return);
    // Comparing the whole map also proves that the other two buttons were not clicked, as a click
    // would have added their key.
    EXPECT_EQ(cliques, (QMap<QString, int>{{u"&Gerar SPED"_s, 1}}));
    for (const QString& texto : {u"..."_s, u"Ajuda/Vídeo"_s}) {
        botoes[texto]->setFocus();
        QTest::keyClick(botoes[texto], Qt::Key_Return);
        EXPECT_EQ(cliques.value(texto), 1) << texto.toStdString();
    }
    EXPECT_EQ(cliques.value(u"&Gerar SPED"_s), 1);
}

// A form that was loaded but never shown gets no activation when the main window is activated.
TEST_F(FormularioCiclo, FormularioOcultoNaoAtiva)
{
    FormTeste oculto(QStringLiteral("O"), log);
    oculto.carrega();
    Ativa(&principal);
    EXPECT_EQ(novos(), QStringList({"O:carrega"}));
}

} // namespace
