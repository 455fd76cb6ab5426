#include "ApoioPrincipal.h"
#include "banco/ExecutaSQL.h"
#include "programa/EstadoPrograma.h"

#include <QDate>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>

namespace {

class EncerramentoNosMenus : public FormularioTeste {
protected:
    void SetUp() override
    {
        CodEmpresaAtual = 30;
        ExecutaSQL(banco.db(),
                   QStringLiteral("UPDATE empresas SET LP = TRUE WHERE codigo_empresa = 30"));
        // The first entry of the LP books is of 2021; Tervano's books start earlier.
        for (const auto& [data, lp] :
             {std::pair{QDate(2021, 3, 1), true}, std::pair{QDate(2019, 3, 1), false}})
            ExecutaSQL(banco.db(),
                       QStringLiteral("INSERT INTO lancamentos (codempresa, lancamento, "
                                      "codcdebito, codccredito, valor, historico, SS, LP) VALUES "
                                      "(30, ?, 5, 308, 10, 'HIST', ?, ?)"),
                       {data, !lp, lp});
    }
    void TearDown() override
    {
        delete principal.data();
        ProcessaEventos();
        CodEmpresaAtual = 0;
    }

    void abre(Programa programa)
    {
        DefineProgramaAtual(programa);
        RegistraJanelasDoSistema();
        principal = NovaPrincipal(programa);
        principal->show();
        ProcessaEventos();
    }

    QPointer<mdiPrincipal> principal;
};

// "Encerramento do Exercício" opens the closing wizard in Brevant and Orlumo over their own
// books; Brevant's side-bar button opens it modally.
TEST_F(EncerramentoNosMenus, AssistenteAbreComOsLivrosDoPrograma)
{
    for (Programa programa : {Programa::Brevant, Programa::Orlumo}) {
        SCOPED_TRACE(NomePrograma(programa).toStdString());
        abre(programa);
        Aciona(*principal, QStringLiteral("mnuEExercicio"));
        ProcessaEventos();
        EXPECT_EQ(mensagens.textos(), QStringList());
        const QList<QMdiSubWindow*> subs = principal->areaJanelas->subWindowList();
        ASSERT_EQ(subs.size(), 1);
        EXPECT_EQ(subs.front()->widget()->objectName(), QStringLiteral("frmACPV"));
        EXPECT_EQ(
            Filho<QLabel>(subs.front()->widget(), QStringLiteral("lblDataEncerramento"))->text(),
            QStringLiteral("31/12/2021"));
        delete principal.data();
        ProcessaEventos();
    }

    abre(Programa::Brevant);
    QString data;
    AtendeModais fecha([&](QWidget* w) {
        ProcessaEventos();
        data = Filho<QLabel>(w, QStringLiteral("lblDataEncerramento"))->text();
        w->close();
    });
    Aciona(*principal, QStringLiteral("itcEncerraExercicio"));
    EXPECT_EQ(fecha.atendidas(), QStringList{QStringLiteral("frmACPV")});
    EXPECT_EQ(data, QStringLiteral("31/12/2021"));
}

} // namespace
