#include "company/assistente/AssistenteNovaEmpresa.h"
#include "company/assistente/PaginaAssistente.h"
#include "core/banco/ExecutaSQL.h"
#include "core/interface/Formulario.h"
#include "core/interface/QuadroPrincipal.h"
#include "core/interface/RegistroJanelas.h"
#include "core/interface/TeclasControle.h"
#include "core/programa/AbreEndereco.h"
#include "core/programa/EstadoPrograma.h"
#include "core/programa/Programa.h"
#include "programs/principal/JanelasDoSistema.h"
#include "programs/principal/mdiPrincipal.h"
#include "tests/apoio/FormularioTeste.h"
#include "tests/apoio/JanelaModal.h"
#include "tests/apoio/PaginasResumo.h"
#include "tests/core/VariavelAmbiente.h"

#include <QApplication>
#include <QComboBox>
#include <QDate>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <memory>

using namespace Qt::StringLiterals;

// Every window of the three programs with a date box (each page of the new-company wizard
// included), opened as its menu opens it: a whole date typed in a date box leaves the focus
// there, and "Exibir" with one of its dates missing says so and gives that box the focus.

namespace {

class CaixasDeData : public FormularioTeste {
protected:
    CaixasDeData()
    {
        CodEmpresaAtual = 30;
        CodUsuarioAtual = 1;
        // The establishment the windows that ask for one before their dates are given.
        ExecutaSQL(banco.db(), u"INSERT INTO CGePessoa (CdPessoa, DsPessoa, TipoRelCom, "
                               "CodEmpresa) VALUES ('E1', 'LOJA', 'ESTA', 30)"_s);
        // The account the ledger of one account asks for before its dates: one with a balance.
        ExecutaSQL(banco.db(), u"INSERT INTO planoLPSS (Codigo, codempresa, N1, N2, N3, N4, N5, "
                               "Descricao, SS, LP) VALUES (99001, 30, 9, 9, 9, 9, 9, 'CONTA', "
                               "TRUE, TRUE)"_s);
        ExecutaSQL(banco.db(),
                   u"INSERT INTO lancamentos (codempresa, lancamento, codcdebito, "
                   "codccredito, valor, historico, SS, LP) VALUES (30, ?, 99001, 0, 1, "
                   "'SALDO', TRUE, TRUE)"_s,
                   {QDate(2024, 12, 31)});
    }
    ~CaixasDeData() override
    {
        CodEmpresaAtual = CodUsuarioAtual = 0;
        DefineProgramaAtual(Programa::Quillon);
    }

    // The boxes of the window that take a typed date ("01012025" reads "01/01/2025"), each
    // checked for the focus it keeps; then every "Exibir" with each of them emptied.
    void confere(const QString& nomeJanela, QWidget* janela)
    {
        QList<QLineEdit*> datas;
        for (QLineEdit* caixa : janela->findChildren<QLineEdit*>()) {
            if (!caixa->isVisible() || !caixa->isEnabled() || caixa->isReadOnly() ||
                caixa->maxLength() < 10 || qobject_cast<QWidget*>(caixa->parent()) == nullptr ||
                caixa->parentWidget()->inherits("QComboBox"))
                continue;
            janela->activateWindow();
            caixa->setFocus(Qt::TabFocusReason);
            ProcessaEventos();
            if (QApplication::focusWidget() != caixa)
                continue;
            const QString antes = caixa->text();
            caixa->selectAll();
            QTest::keyClicks(caixa, u"01012025"_s);
            ProcessaEventos();
            if (caixa->text() != u"01/01/2025"_s) {
                caixa->setText(antes);
                continue;
            }
            datas << caixa;
            ++caixasVistas;
            QWidget* foco = QApplication::focusWidget();
            if (foco != caixa)
                falhas << u"%1.%2: a whole date moved the focus to %3"_s.arg(
                    nomeJanela, caixa->objectName(), foco ? foco->objectName() : u"(none)"_s);
        }
        // The window's own "Exibir" (a search's further "Exibir" buttons ask for their own box
        // first), with each date it needs emptied in turn.
        if (auto* estabelecimento = janela->findChild<QLineEdit*>(u"txtEstabelecimento"_s);
            estabelecimento && estabelecimento->text().isEmpty())
            estabelecimento->setText(u"E1"_s);
        for (QPushButton* exibir : janela->findChildren<QPushButton*>()) {
            if (!exibir->text().remove(u'&').contains(u"Exibir"_s) ||
                (exibir->objectName() != u"cmdExibir"_s &&
                 exibir->objectName() != u"cmdLocalizar"_s))
                continue;
            for (QLineEdit* caixa : datas) {
                if (NomeDaData(caixa).isEmpty())
                    continue;
                for (QLineEdit* outra : datas)
                    outra->setText(u"01/01/2025"_s);
                caixa->clear();
                ProcessaEventos();
                if (!exibir->isVisible() || !exibir->isEnabled())
                    continue;
                if (auto* conta = janela->findChild<QComboBox*>(u"cboConta"_s);
                    conta && conta->currentIndex() < 0 && conta->count() > 0)
                    conta->setCurrentIndex(0);
                ++exibirVistos;
                const qsizetype vistas = mensagens.mostradas().size();
                janela->activateWindow();
                exibir->setFocus();
                exibir->click();
                ProcessaEventos();
                if (mensagens.mostradas().size() == vistas)
                    falhas << u"%1.%2: \"Exibir\" said nothing of the empty date"_s.arg(
                        nomeJanela, caixa->objectName());
                else if (QApplication::focusWidget() != caixa)
                    falhas << u"%1.%2: \"Exibir\" said \"%3\" and left the focus on %4"_s.arg(
                        nomeJanela, caixa->objectName(), mensagens.mostradas().back().texto,
                        QApplication::focusWidget() ? QApplication::focusWidget()->objectName()
                                                    : u"(none)"_s);
            }
        }
    }

    // Shows the window as its command does, in a main window of 1366 x 768, and checks it; the
    // modal windows it or its "Exibir" opens (a picker, a book) are closed.
    void abre(const QString& nome, const std::function<QWidget*()>& cria)
    {
        const std::unique_ptr<mdiPrincipal> principal(new mdiPrincipal);
        principal->resize(1366, 768);
        principal->show();
        QPointer<QWidget> janela;
        AtendeModais fecha([&janela](QWidget* modal) {
            if (modal != janela.data())
                modal->close();
        });
        janela = cria();
        if (!janela)
            return;
        MostraJanela(janela, false);
        ProcessaEventos();
        auto* assistente = qobject_cast<AssistenteNovaEmpresa*>(janela.data());
        const QList<PaginaAssistente*> paginas =
            assistente ? assistente->findChildren<PaginaAssistente*>() : QList<PaginaAssistente*>();
        for (PaginaAssistente* p : paginas) {
            assistente->mostra(p->objectName());
            ProcessaEventos();
            confere(nome + u'.' + p->objectName(), p);
        }
        if (!assistente && janela->isVisible())
            confere(nome, janela);
        if (janela)
            janela->close();
        ProcessaEventos();
        delete janela.data();
    }

    PastaTemporariaEm semProgramas_{"QUILLON_PROGRAMAS"};
    GravadorEnderecos enderecos_;
    QStringList falhas;
    int caixasVistas = 0;
    int exibirVistos = 0;
};

TEST_F(CaixasDeData, DataInteiraFicaNaCaixaEExibirNomeiaADataQueFalta)
{
    for (const Programa programa : {Programa::Tervano, Programa::Brevant, Programa::Orlumo}) {
        DefineProgramaAtual(programa);
        EsqueceJanelasRegistradas();
        RegistraJanelasDoSistema();
        for (const QString& nome : JanelasRegistradas()) {
            SCOPED_TRACE(nome.toStdString());
            abre(NomePrograma(programa) + u':' + nome, [&] { return CriaJanela(nome); });
        }
        // The summary's third page, which its two first pages open.
        abre(NomePrograma(programa) + u":frmRelParamResumosP9"_s, TerceiraPaginaDoResumo);
    }
    // The books, the statements, the fiscal books, the entries and the declarations.
    EXPECT_GT(caixasVistas, 40);
    EXPECT_GT(exibirVistos, 15);
    EXPECT_TRUE(falhas.isEmpty()) << falhas.join(u'\n').toStdString();
}

} // namespace
