/*
 * Checks an invoice page end to end: a note is saved to the test database, the window is opened by
 * its registered name, and the outcome is read from the texts drawn on the page or from the rows
 * left in the tables. A note has to be stored before its window opens, since the two are linked
 * only by the entry code written into the window's label. Answers to message boxes are queued
 * before the click that raises them.
 */
#include "ApoioNotas.h"
#include "TextosPagina.h"
#include "core/interface/RegistroJanelas.h"
#include "core/programa/Programa.h"
#include "invoices/gravacao/GravaNota.h"
#include "invoices/janelas/frmRelLancamentoNfe.h"
#include "programs/principal/JanelasDoSistema.h"

#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// The check page through the registry, on an imported-style note of one item
// with ten tax rows and a transport row.
class PaginaConferencia : public NotasTeste {
protected:
    void SetUp() override
    {
        NotasTeste::SetUp();
        DefineProgramaAtual(Programa::Tervano);
        RegistraJanelasDoSistema();
    }
    qint64 notaImportada(const QDate& dia)
    {
        const qint64 entrada = lancamento(dia, 5, 30, 20);
        // The two dates differ on purpose: for 10 March, dateSaida becomes the 11th and
        // dateEntrada the 12th, so a page showing the wrong one can be told apart.
        sql("UPDATE lancamentos SET dateSaida = ?, dateEntrada = ? WHERE codigo = "
            "?",
            {dia.addDays(1), dia.addDays(2), entrada});
        NotaFiscal n = nota(QString::number(entrada));
        n.cabecalho.codLancamento = entrada;
        n.transporte.placa = u"ABC1234"_s;
        for (int i = 2; i <= 10; ++i)
            n.tributos << n.tributos.front();
        EXPECT_TRUE(GravaNota(db(), n).gravada());
        // Overwritten on every call, so a test that stores a second note must copy the first value
        // beforehand.
        doc = n.cabecalho.cdDoc;
        return entrada;
    }
    // The page closes itself (and goes) on "Sim" and on a confirmed "Não"; the rest go at the
    // end of the test.
    QPointer<frmRelLancamentoNfe> abre(qint64 entrada,
                                       const QString& nome = u"frmRelLancamentoNfe"_s)
    {
        QPointer<frmRelLancamentoNfe> j(qobject_cast<frmRelLancamentoNfe*>(CriaJanela(nome)));
        EXPECT_TRUE(j);
        abertas << j;
        j->lblCodNota->setText(QString::number(entrada));
        j->show();
        EXPECT_TRUE(QTest::qWaitForWindowActive(j));
        QCoreApplication::processEvents();
        return j;
    }
    void TearDown() override
    {
        // A window that has already destroyed itself left a null QPointer here, and deleting null
        // does nothing, so no window is freed twice.
        for (const QPointer<frmRelLancamentoNfe>& j : std::as_const(abertas))
            delete j;
        NotasTeste::TearDown();
    }
    QStringList pagina(const frmRelLancamentoNfe& j) const
    {
        return TextosPagina(DesenhaPagina(*j.modelo(), 1, Destino::Previa));
    }

    RoteiroMensagens mensagens;
    qint64 doc = 0;
    QList<QPointer<frmRelLancamentoNfe>> abertas;
};

TEST_P(PaginaConferencia, NoveBlocosDataPorFormularioEFaltasNomeadas)
{
    const qint64 entrada = notaImportada(QDate(2024, 3, 10));
    QStringList t = pagina(*abre(entrada));
    // Ten tax rows are stored but nine blocks are expected; the anchored pattern counts only texts
    // that begin with 173.
    EXPECT_EQ(t.filter(QRegularExpression(u"^173,"_s)).size(), 9) << t.join(u"|"_s).toStdString();
    EXPECT_TRUE(t.contains(u"53,74 ABC1234"_s));
    EXPECT_TRUE(t.contains(u"32,249 PRODUTO P1"_s));
    EXPECT_TRUE(t.contains(u"87,94 20"_s)); // no discount on the note: 2 × 10 − 0
    const QString saida = t.filter(u"116,38 "_s).value(0);
    // Same entry and same class, opened under the other registered name, which must change the
    // date drawn at this position.
    const QString entradaData =
        pagina(*abre(entrada, u"frmRelLancamentoNfeSaida"_s)).filter(u"116,38 "_s).value(0);
    EXPECT_TRUE(saida.contains(u"2024-03-11"_s) || saida.contains(u"11/03/2024"_s))
        << saida.toStdString();
    EXPECT_NE(saida, entradaData);

    // With the person and freight rows gone, a newly opened page must name both gaps in one text
    // and no longer show the plate.
    sql("DELETE FROM CGePessoa WHERE CdPessoa = 'C1'");
    sql("DELETE FROM LancamentoFrete");
    t = pagina(*abre(entrada));
    EXPECT_TRUE(t.contains(u"42,263 destinatário, transporte"_s)) << t.join(u"|"_s).toStdString();
    EXPECT_FALSE(t.join(u"|"_s).contains(u"ABC1234"_s));
}

TEST_P(PaginaConferencia, NaoExcluiTudoEmAnoAbertoERecusaEmAnoEncerrado)
{
    const qint64 aberta = notaImportada(QDate(2024, 3, 10));
    const qint64 docAberta = doc;
    sql("INSERT INTO LancamentosParcelas (CodLancamento) VALUES (?)", {aberta});
    auto j = abre(aberta);
    mensagens.responde(RespostaMensagem::Nao);
    j->cmdFechar->click();
    EXPECT_EQ(conta("lancamentos", "codigo = ?", {aberta}), 1);
    EXPECT_TRUE(j->isVisible());
    mensagens.responde(RespostaMensagem::Sim);
    j->cmdFechar->click();
    EXPECT_EQ(mensagens.textos().last(),
              u"Por favor, repita a operação ou faça esse lançamento manualmente."_s);
    // Deferred deletions are not run by an ordinary processEvents call at this level, so they are
    // flushed explicitly; the next check accepts a destroyed or a merely hidden window.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(!j || !j->isVisible());
    EXPECT_EQ(conta("lancamentos", "codigo = ?", {aberta}), 0);
    EXPECT_EQ(conta("LancamentosParcelas", "CodLancamento = ?", {aberta}), 0);
    for (const char* tabela :
         {"CLFNotasFiscais", "CLFNFItens", "CLFNFItensTrib", "LancamentoFrete"})
        EXPECT_EQ(conta(tabela, "CdDoc = ?", {docAberta}), 0) << tabela;

    const qint64 fechada = notaImportada(QDate(2023, 5, 10));
    // The year is closed only after the note is stored, so the refusal being tested is that of the
    // deletion.
    encerra(2023, true, true);
    auto k = abre(fechada);
    mensagens.responde(RespostaMensagem::Sim);
    k->cmdFechar->click();
    EXPECT_TRUE(k->isVisible());
    EXPECT_EQ(conta("lancamentos", "codigo = ?", {fechada}), 1);
    // Here doc already belongs to the 2023 note, whose ten tax rows must all survive.
    EXPECT_EQ(conta("CLFNFItensTrib", "CdDoc = ?", {doc}), 10);
}

INSTANCIA_MOTORES(PaginaConferencia);

} // namespace
