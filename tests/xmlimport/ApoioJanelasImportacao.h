#pragma once

#include "ApoioImportacao.h"
#include "core/janelas/frmImpXMLErro.h"
#include "programs/principal/JanelasDoSistema.h"
#include "tests/apoio/JanelaModal.h"
#include "xmlimport/janelas/JanelaLoteXML.h"
#include "xmlimport/janelas/frmXMLComplementoContabil.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>

// Fixtures of the import windows' tests: the program's windows registered, Tervano running, and
// the complement dialog and the list of notes not imported discarded after each test.
class JanelasImportacaoTeste : public ImportacaoTeste {
protected:
    void SetUp() override
    {
        ImportacaoTeste::SetUp();
        RegistraJanelasDoSistema();
        programaAnterior_ = ProgramaAtual();
        DefineProgramaAtual(Programa::Tervano);
    }
    void TearDown() override
    {
        delete &FormXMLComplementoContabil();
        DescarregaFormImpXMLErro();
        DefineProgramaAtual(programaAnterior_);
        ImportacaoTeste::TearDown();
    }

    // Chooses cash and sales in the complement dialog, with that CFOP, and presses "Avançar".
    static void Completa(QWidget* janela, const QString& cfop = {})
    {
        auto* d = qobject_cast<frmXMLComplementoContabil*>(janela);
        ASSERT_NE(d, nullptr);
        d->txtContaD->setText(QStringLiteral("1.1.1.1.1"));
        d->lblCodContaD->setText(QStringLiteral("5"));
        d->txtContaC->setText(QStringLiteral("3.1.1.1.1"));
        d->lblCodContaC->setText(QStringLiteral("30"));
        d->txtCodTipoItem->setText(QStringLiteral("00"));
        if (!cfop.isEmpty())
            d->txtCfop->setText(cfop);
        d->cmdAvancar->click();
    }

    // Clicks a row of a list on the screen, as a user does (a hidden list takes no click).
    static void ClicaLinha(QTreeWidget* lista, int linha)
    {
        ASSERT_TRUE(lista->isVisible());
        QTreeWidgetItem* item = lista->topLevelItem(linha);
        ASSERT_NE(item, nullptr);
        lista->scrollToItem(item);
        QTest::qWait(0); // laid out before the click
        const QRect r = lista->visualItemRect(item);
        QTest::mouseClick(lista->viewport(), Qt::LeftButton, {},
                          QPoint(r.left() + 4, r.center().y()));
    }

    // The rows of the list of notes not imported, "file: reason", as it shows them.
    static QStringList LinhasDasRecusadas()
    {
        const QTreeWidget* lista = FormImpXMLErro().lvwListaErros;
        QStringList linhas;
        for (int i = 0; i < lista->topLevelItemCount(); ++i)
            linhas << lista->topLevelItem(i)->text(1) + QStringLiteral(": ") +
                          lista->topLevelItem(i)->text(2);
        return linhas;
    }

    // Runs the window's batch with the complement completed, and answers the rows of the list
    // of notes not imported that it shows afterwards (the messages' answers are the caller's).
    static QStringList ImportaListandoRecusadas(JanelaLoteXML& janela)
    {
        QStringList linhas;
        QuandoModal([&](QWidget* w) {
            QuandoModal([&](QWidget*) { linhas = LinhasDasRecusadas(); });
            Completa(w);
        });
        janela.cmdImportaXML->click();
        return linhas;
    }

private:
    Programa programaAnterior_ = Programa::Tervano;
};
