/*
 * Gives the register tests a database with two companies, a script that answers the modal lookups,
 * and helpers to open a register, fill its boxes and press its buttons. A test inserts its rows,
 * sets the program and the globals and queues the lookup answers before it calls abre; the helpers
 * that come after work on the window held in janela. The program and company globals outlive a
 * test, so the fixture sets them when built and resets them when destroyed.
 */
#pragma once

#include "company/cadastros/JanelasCadastros.h"
#include "core/banco/ExecutaSQL.h"
#include "core/buscas/frmBuscaGenerica.h"
#include "core/interface/RegistroJanelas.h"
#include "core/programa/EstadoPrograma.h"
#include "core/programa/Programa.h"
#include "tests/apoio/FormularioTeste.h"
#include "tests/company/EmpresasTeste.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QTreeWidget>
#include <functional>
#include <memory>

// Situacao read as 1 or 0 on both engines, inside a select's text.
#define ATIVA "CASE WHEN Situacao THEN 1 ELSE 0 END"

// Answers the lookup dialogs the registers open: records each one's title and rows, then picks
// the row whose code is the next answer (no answer, or "", cancels).
class RoteiroBuscas {
public:
    // A modal lookup blocks the click that opened it, but its event loop still fires timers, so
    // the answer has to come from this poll. The object must therefore exist before the click.
    explicit RoteiroBuscas(QStringList respostas = {}) : respostas_(std::move(respostas))
    {
        timer_.setInterval(1);
        QObject::connect(&timer_, &QTimer::timeout, [this] { atende(); });
        timer_.start();
    }
    void responde(const QString& codigo) { respostas_ << codigo; }

    struct Vista {
        QString titulo;
        QStringList codigos;
        QStringList textos; // the second column
    };
    // One entry per lookup met, in opening order, cancelled ones included.
    QList<Vista> vistas;

private:
    void atende()
    {
        auto* busca = qobject_cast<frmBuscaGenerica*>(QApplication::activeModalWidget());
        if (!busca || busca->property("atendida").toBool())
            return;
        // Marked before anything else, since the dialog can still be the active modal widget at
        // the next tick; a second visit would record it twice and use up the answer meant for the
        // next lookup.
        busca->setProperty("atendida", true);
        Vista v{busca->windowTitle(), {}, {}};
        for (int i = 0; i < busca->lvwBusca->topLevelItemCount(); ++i) {
            v.codigos << busca->lvwBusca->topLevelItem(i)->text(0);
            v.textos << busca->lvwBusca->topLevelItem(i)->text(1);
        }
        vistas << v;
        // An answer is used up even when it cancels: with "" and then "7" queued, the first lookup
        // is cancelled and the second picks 7.
        const QString codigo = respostas_.isEmpty() ? QString() : respostas_.takeFirst();
        // The whole text of the first column must match, so "1" does not pick "10"; among equal
        // codes the first row listed wins.
        const auto achados = busca->lvwBusca->findItems(codigo, Qt::MatchExactly, 0);
        if (codigo.isEmpty() || achados.isEmpty()) {
            busca->cmdCancelar->click();
            return;
        }
        busca->lvwBusca->setCurrentItem(achados.front());
        busca->Command1->click();
    }

    QStringList respostas_;
    QTimer timer_;
};

// Company 1 (current, establishment 1) and company 2, the registers' windows registered as the
// programs register them.
class CadastrosTeste : public FormularioTeste, public ::testing::WithParamInterface<Motor> {
protected:
    CadastrosTeste() : FormularioTeste(GetParam())
    {
        InsereEmpresa(db(), {1, "ALFA LTDA", "T", "F", "F", "IN", "SC", "11222333000181"});
        InsereEmpresa(db(), {2, "BETA LTDA", "F", "T", "F", "IN", "SP", "44555666000199"});
        RegistraJanelasCadastros();
        // Tervano is the starting program; a test of another one must change it before abre.
        DefineProgramaAtual(Programa::Tervano);
        CodEmpresaAtual = 1;
        CodEstabelecimentoAtual = 1;
        // "Novo" puts this state in the state box, so none may be left over from an earlier test.
        UFPadrao.clear();
    }
    ~CadastrosTeste() override
    {
        // The window goes first, while the program and company it was opened under still stand; as
        // a member it would otherwise outlive the resets below.
        janela.reset();
        DefineProgramaAtual(Programa::Quillon);
        CodEmpresaAtual = 0;
        CodEstabelecimentoAtual = 0;
        CadastroPessoaPendente = CadastroPessoaAutoSalvar = CadastroPessoaSemAviso = false;
        NovoCadastroPessoa = 0;
        OrigemCadastroPessoa = OrigemCadastroPessoa2 = 0;
        UFPadrao.clear();
    }

    QSqlDatabase db() const { return banco.db(); }
    void sql(const QString& texto, const QVariantList& valores = {})
    {
        ExecutaSQL(db(), texto, valores);
    }
    QStringList linhas(const QString& texto, const QVariantList& valores = {})
    {
        return Linhas(db(), texto, valores);
    }

    // A person row as other writers leave it.
    void pessoa(const QString& codigo, const QString& tipo, int empresa, const QString& nome,
                qint64 uso = 0, bool ativa = true)
    {
        // The values follow the placeholders, not the parameters: name comes before kind. The
        // establishment is fixed at 1.
        sql(QStringLiteral("INSERT INTO CGePessoa (Codigo, CdPessoa, DsPessoa, CdCNPJ, CdUF, "
                           "DsMunicipio, CdEndereco, Numero, Bairro, CdCEP, CodMuniIBGE, "
                           "TipoRelCom, CodEmpresa, CodEstabelecimento, NUso, Situacao) VALUES "
                           "(0, ?, ?, '12345678909', 'SC', 'BLUMENAU', 'RUA A', '10', 'CENTRO', "
                           "'89010-000', '4202404', ?, ?, 1, ?, ?)"),
            {codigo, nome, tipo, empresa, uso, ativa});
    }

    // Opens a register through the window registry, as the callers do: kind and code first.
    QWidget* abre(const QString& nome, const QString& tipo = {}, const QString& codigo = {},
                  const std::function<void(QWidget*)>& antes = {})
    {
        // The new window is built before the old one is destroyed, and pointers taken from the old
        // one die here. antes runs before the kind and the code are written, so signals connected
        // there see both changes.
        janela.reset(CriaJanela(nome));
        if (antes)
            antes(janela.get());
        if (!tipo.isEmpty())
            Filho<QLabel>(janela.get(), QStringLiteral("lblCadastro"))->setText(tipo);
        // An empty code leaves the box alone, so a code written by antes stays.
        if (!codigo.isEmpty())
            caixa("txtCodigo")->setText(codigo);
        janela->show();
        janela->activateWindow();
        // A register may finish its work and close itself while opening, so callers check aberta()
        // afterwards.
        ProcessaEventos();
        return janela.get();
    }
    QLineEdit* caixa(const char* nome)
    {
        return Filho<QLineEdit>(janela.get(), QString::fromLatin1(nome));
    }
    void escreve(const char* nome, const QString& texto) { caixa(nome)->setText(texto); }
    void clica(const char* nome)
    {
        Filho<QPushButton>(janela.get(), QString::fromLatin1(nome))->click();
        ProcessaEventos();
    }
    QAction* botao(const char* nome)
    {
        // Null when the window has no action of that name; barra needs one that exists.
        return janela->findChild<QAction*>(QString::fromLatin1(nome));
    }
    void barra(const char* nome)
    {
        QAction* acao = botao(nome);
        // toggle emits toggled but not triggered. A second press of a checkable button such as
        // "Novo" switches it off again.
        if (acao->isCheckable())
            acao->toggle();
        else
            acao->trigger();
        ProcessaEventos();
    }
    bool aberta() const { return janela && janela->isVisible(); }

    // Owned here. A test that lends it a window owned elsewhere must release it before the next
    // reset.
    std::unique_ptr<QWidget> janela;
};
