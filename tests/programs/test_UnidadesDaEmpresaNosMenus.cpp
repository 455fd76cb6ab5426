/*
 * Drives the units register window through the main menu of three programs, once per database
 * engine under test. One test seeds rows for two companies, opens the window by keys and plays the
 * operator inside nested modal windows. Two helpers run at once: a modal handler works the
 * register, while a timer answers the lookup that opens on top of it. Both leave what they saw in
 * local variables, which are checked after the menu choice returns, together with the rows left in
 * the table.
 */
#include "ApoioPrincipal.h"
#include "company/cadastros/frmCadUnidades.h"
#include "core/banco/ExecutaSQL.h"
#include "core/buscas/frmBuscaGenerica.h"
#include "tests/apoio/JanelasDoMenu.h"
#include "tests/apoio/LinhasSQL.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QTreeWidget>

using namespace Qt::StringLiterals;

namespace {

// The units register from each program's menu "Unidades" by its keys, on the model company
// (30) with a second company's units in the table: the register lists, loads, saves and removes
// the current company's units only, and proposes new codes over the whole table.
class UnidadesDaEmpresaNosMenus : public MenusDoPrograma,
                                  public ::testing::WithParamInterface<Motor> {
protected:
    UnidadesDaEmpresaNosMenus() : MenusDoPrograma(GetParam()) {}

    void unidade(const QString& codigo, const QString& descricao, int empresa, bool ativa)
    {
        ExecutaSQL(banco.db(),
                   u"INSERT INTO CInUnidades (CdUnidade, DsUnidade, CodEmpresa, Situacao) VALUES "
                   u"(?, ?, ?, ?)"_s,
                   {codigo, descricao, empresa, ativa});
    }
    QStringList linhas(const QString& texto) const { return Linhas(banco.db(), texto); }
};

TEST_P(UnidadesDaEmpresaNosMenus, CadastroSoLeGravaERemoveAsUnidadesDaEmpresaAtual)
{
    // The removal ends differently by program: Tervano keeps the row of 901 with Situacao 0, while
    // Brevant and Orlumo leave no row of it.
    const struct {
        Programa programa;
        QStringList restam; // company 30's unit 901 after its removal
    } casos[] = {
        {Programa::Tervano, {u"901 CAIXA 30 0"_s}},
        {Programa::Brevant, {}},
        {Programa::Orlumo, {}},
    };
    // The CASE gives 1 or 0 for Situacao, so the expected lines are the same on every engine.
    const QString daTabela =
        u"SELECT CdUnidade, DsUnidade, CodEmpresa, CASE WHEN Situacao THEN 1 ELSE 0 END FROM "
        u"CInUnidades WHERE CdUnidade IN ('901', '902', '903', '904') ORDER BY CdUnidade"_s;
    for (const auto& c : casos) {
        SCOPED_TRACE(NomePrograma(c.programa).toStdString());
        // The three programs take turns on the same database, so the rows left by the previous
        // turn go first.
        ExecutaSQL(banco.db(), u"DELETE FROM CInUnidades WHERE CdUnidade IN ('901', '902', "
                               u"'903', '904')"_s);
        unidade(u"901"_s, u"CX"_s, 30, true);
        unidade(u"902"_s, u"FARDO"_s, 31, true);
        unidade(u"903"_s, u"SACO"_s, 31, false);
        // Read after the inserts, so it is at least 903, a code of company 31. The cast compares
        // numbers: as text, "99" would come after "100".
        const QString maior =
            ValorSQL(banco.db(), u"SELECT MAX(CAST(CdUnidade AS INTEGER)) FROM CInUnidades"_s)
                .toString();
        abre(c.programa);
        principal->resize(1366, 740);
        principal->show();
        principal->activateWindow();
        ProcessaEventos();

        QString escolha;
        QList<QStringList> listadas;
        QString daOutra, carregada, novo;
        bool excluiDaOutra = true;
        // The lookups the register opens, answered with the code chosen (the unit window's own
        // handler is still running, so they have a timer of their own).
        QTimer buscas;
        QObject::connect(&buscas, &QTimer::timeout, [&] {
            auto* busca = qobject_cast<frmBuscaGenerica*>(QApplication::activeModalWidget());
            if (!busca || busca->property("atendida").toBool())
                return;
            // The timer fires every 5 ms and may find the same lookup still open; the mark keeps
            // it from being answered and listed twice.
            busca->setProperty("atendida", true);
            QStringList codigos;
            for (int i = 0; i < busca->lvwBusca->topLevelItemCount(); ++i)
                codigos << busca->lvwBusca->topLevelItem(i)->text(0);
            listadas << codigos;
            const auto achados = busca->lvwBusca->findItems(escolha, Qt::MatchExactly, 0);
            // Without the code in the list the lookup is cancelled, since a modal window left open
            // would hold the test.
            if (achados.isEmpty()) {
                busca->cmdCancelar->click();
                return;
            }
            busca->lvwBusca->setCurrentItem(achados.front());
            busca->Command1->click();
        });
        buscas.start(5);
        AtendeModais atende([&](QWidget* w) {
            auto* u = qobject_cast<frmCadUnidades*>(w);
            ASSERT_NE(u, nullptr) << w->objectName().toStdString();
            // Another company's code, as a stale lookup would hand it back: nothing is loaded.
            u->txtCodigo->setText(u"902"_s);
            daOutra = u->txtDescricao->text();
            excluiDaOutra = u->barra.excluir->isEnabled();
            u->barra.cancelar->trigger();
            // Set before the click, because the lookup runs inside it and the timer reads the
            // choice there.
            escolha = u"901"_s;
            u->cmdBuscaCodigo->click();
            carregada = u->txtDescricao->text();
            u->txtDescricao->setText(u"CAIXA"_s);
            u->barra.salvar->trigger();
            // Loads 901 again after the save, so the removal acts on a loaded record; this is also
            // the second list checked below.
            u->cmdBuscaCodigo->click();
            u->barra.excluir->trigger();
            u->barra.novo->trigger();
            novo = u->txtCodigo->text();
            u->barra.novo->trigger();
            u->close();
        });
        RoteiroMensagens roteiro;
        EscolhePorTeclas(*principal, u"mnuCadUnidades"_s);
        ProcessaEventos();
        // With no window opened, value(0) gives an empty string and the check fails without
        // reading past the list.
        EXPECT_EQ(atende.atendidas().value(0), u"frmCadUnidades"_s);
        EXPECT_EQ(daOutra, QString());
        EXPECT_FALSE(excluiDaOutra);
        EXPECT_EQ(carregada, u"CX"_s);
        ASSERT_GE(listadas.size(), 2);
        for (const QStringList& l : std::as_const(listadas)) {
            EXPECT_TRUE(l.contains(u"901"_s)) << l.join(u' ').toStdString();
            EXPECT_FALSE(l.contains(u"902"_s)) << l.join(u' ').toStdString();
            EXPECT_FALSE(l.contains(u"903"_s)) << l.join(u' ').toStdString();
        }
        EXPECT_EQ(novo, QString::number(maior.toLongLong() + 1));
        // Company 31's rows must come through unchanged, and no 904 may appear: proposing a code
        // writes nothing.
        EXPECT_EQ(linhas(daTabela),
                  (c.restam + QStringList{u"902 FARDO 31 1"_s, u"903 SACO 31 0"_s}));
        // Exactly these two messages, in this order: the stale code 902 and the new record raise
        // none.
        EXPECT_EQ(roteiro.textos(), (QStringList{u"Registro atualizado com sucesso."_s,
                                                 u"Tem certeza que deseja excluir o registro?"_s}));
        delete principal.data();
        ProcessaEventos();
    }
}

INSTANTIATE_TEST_SUITE_P(Motores, UnidadesDaEmpresaNosMenus, ::testing::ValuesIn(MotoresDeTeste()),
                         [](const auto& info) { return NomeMotor(info.param).toStdString(); });

} // namespace
