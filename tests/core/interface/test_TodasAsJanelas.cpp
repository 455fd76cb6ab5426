#include "core/banco/ExecutaSQL.h"
#include "core/interface/CaixasSomenteLeitura.h"
#include "core/interface/QuadroPrincipal.h"
#include "core/interface/RegistroJanelas.h"
#include "core/interface/TeclasControle.h"
#include "core/programa/AbreEndereco.h"
#include "core/programa/EstadoPrograma.h"
#include "core/programa/Programa.h"
#include "programs/principal/JanelasDoSistema.h"
#include "programs/principal/mdiPrincipal.h"
#include "tests/apoio/FormularioTeste.h"

#include <QApplication>
#include <QDialog>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QTemporaryDir>
#include <QTimer>

using namespace Qt::StringLiterals;

// Every registered window of each program, opened through the registry as its menu opens it, in a
// main window of a 1366 x 768 screen on the model company.

namespace {

// Closes every modal window that a window opens while loading (a picker, a question).
class FechaModais {
public:
    explicit FechaModais(const QPointer<QWidget>& aberta) : aberta_(aberta)
    {
        QObject::connect(&relogio_, &QTimer::timeout, [this] {
            QWidget* modal = QApplication::activeModalWidget();
            if (modal && modal != aberta_.data())
                modal->close();
        });
        relogio_.start(20);
    }

private:
    const QPointer<QWidget>& aberta_;
    QTimer relogio_;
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

class TodasAsJanelas : public FormularioTeste, public ::testing::WithParamInterface<Programa> {
protected:
    void SetUp() override
    {
        qputenv("QUILLON_PROGRAMAS", semProgramas_.path().toUtf8());
        DefineProgramaAtual(GetParam());
        // The program's own windows only: other tests register stand-ins of their own.
        EsqueceJanelasRegistradas();
        RegistraJanelasDoSistema();
        CodEmpresaAtual = 30;
        CodUsuarioAtual = 1;
        // A company in business since 2020 with its 2023 closed: the statements and the
        // yearly calculations open on it.
        ExecutaSQL(
            banco.db(),
            u"UPDATE empresas SET inicio_atividade = '2020-01-01' WHERE codigo_empresa = 30"_s);
        ExecutaSQL(banco.db(), u"INSERT INTO encerramentos (codempresa, periodo, data, acpv, ecr) "
                               "VALUES (30, '2023-12-31', '2024-01-15', TRUE, TRUE)"_s);
    }
    void TearDown() override
    {
        CodEmpresaAtual = 0;
        CodUsuarioAtual = 0;
        qunsetenv("QUILLON_PROGRAMAS");
    }

    QTemporaryDir semProgramas_;
    GravadorEnderecos enderecos_;
};

TEST_P(TodasAsJanelas, CabemEm1366Por768ESemCaixaSomenteLeituraComFoco)
{
    QStringList comFoco, naoCabem, fechadas;
    for (const QString& nome : JanelasRegistradas()) {
        SCOPED_TRACE(nome.toStdString());
        QPointer<mdiPrincipal> principal = new mdiPrincipal;
        principal->show();
        principal->showNormal();
        principal->resize(1366, 768);
        ProcessaEventos();
        QPointer<QWidget> janela;
        {
            FechaModais fecha(janela);
            janela = CriaJanela(nome);
            if (janela) {
                MostraJanela(janela, false);
                ProcessaEventos();
            }
        }
        if (janela && janela->isVisible()) {
            for (const QString& caixa : CaixasSomenteLeituraComFoco(janela))
                comFoco << nome + u"."_s + caixa;
            // A work window stands inside the main window's area and needs no more than it
            // holds; a dialog or a window of its own fits the screen.
            auto* sub = qobject_cast<QMdiSubWindow*>(janela->parentWidget());
            const QRect area = sub ? sub->mdiArea()->viewport()->rect() : QRect(0, 0, 1366, 768);
            const QWidget* quadro = sub ? static_cast<QWidget*>(sub) : janela.data();
            const QSize minimo = quadro->minimumSizeHint().expandedTo(quadro->minimumSize());
            const QRect ocupa = sub ? sub->geometry() : QRect(QPoint(), janela->frameSize());
            if (!area.contains(ocupa) || minimo.width() > area.width() ||
                minimo.height() > area.height())
                naoCabem << u"%1 (%2 x %3 em %4 x %5)"_s.arg(nome)
                                .arg(ocupa.width())
                                .arg(ocupa.height())
                                .arg(area.width())
                                .arg(area.height());
        }
        if (!janela || !janela->isVisible())
            fechadas << nome;
        if (janela)
            janela->close();
        ProcessaEventos();
        delete janela.data();
        delete principal.data();
        ProcessaEventos();
    }
    // Windows that refuse to open on this company (nothing to show, nothing to update) say so
    // and close; they are named in the test's record.
    RecordProperty("fechadasAoAbrir", fechadas.join(u' ').toStdString());
    EXPECT_TRUE(comFoco.isEmpty()) << "read-only boxes that take the focus:\n"
                                   << comFoco.join(u'\n').toStdString();
    EXPECT_TRUE(naoCabem.isEmpty()) << "windows that do not fit:\n"
                                    << naoCabem.join(u'\n').toStdString();
}

INSTANTIATE_TEST_SUITE_P(Programas, TodasAsJanelas,
                         ::testing::Values(Programa::Tervano, Programa::Brevant, Programa::Orlumo),
                         [](const auto& i) {
                             return std::string(i.param == Programa::Tervano   ? "Tervano"
                                                : i.param == Programa::Brevant ? "Brevant"
                                                                               : "Orlumo");
                         });

} // namespace
