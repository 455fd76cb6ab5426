#include "ApoioPrincipal.h"
#include "core/banco/ExecutaSQL.h"
#include "core/programa/EstadoPrograma.h"

#include <QDate>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>

namespace {

class EncerramentoNosMenus : public MenusDoPrograma {
protected:
    void SetUp() override
    {
        MenusDoPrograma::SetUp();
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
    // The main window shown, so that the windows it opens are activated.
    void abreVisivel(Programa programa)
    {
        abre(programa);
        principal->show();
        ProcessaEventos();
    }
};

// "Encerramento do Exercício" opens the closing wizard in Brevant and Orlumo over their own
// books; Brevant's side-bar button opens it modally.
TEST_F(EncerramentoNosMenus, AssistenteAbreComOsLivrosDoPrograma)
{
    for (Programa programa : {Programa::Brevant, Programa::Orlumo}) {
        SCOPED_TRACE(NomePrograma(programa).toStdString());
        abreVisivel(programa);
        Aciona(*principal, QStringLiteral("mnuEExercicio"));
        ProcessaEventos();
        EXPECT_EQ(mensagens.textos(), QStringList());
        const QList<QMdiSubWindow*> subs = principal->areaJanelas->subWindowList();
        ASSERT_EQ(subs.size(), 1);
        EXPECT_EQ(subs.front()->widget()->objectName(), QStringLiteral("frmACPV"));
        EXPECT_EQ(
            Filho<QLabel>(subs.front()->widget(), QStringLiteral("lblDataEncerramento"))->text(),
            QStringLiteral("31/12/2021"));
        // Every figure's caption ends in its colon, the cost of goods sold's too.
        for (const char* rotulo : {"lblEstInicial", "lblCompras", "lblEstFinal", "lblCPV"})
            EXPECT_TRUE(Filho<QLabel>(subs.front()->widget(), QString::fromLatin1(rotulo))
                            ->text()
                            .endsWith(u':'))
                << rotulo;
        delete principal.data();
        ProcessaEventos();
    }

    abreVisivel(Programa::Brevant);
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
