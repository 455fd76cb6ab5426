#pragma once

#include "ApoioLivrosFiscais.h"
#include "core/programa/EstadoPrograma.h"
#include "core/relatorio/frmImpressao.h"
#include "fiscalbooks/janelas/frmRelParam.h"
#include "programs/principal/JanelasDoSistema.h"
#include "programs/principal/mdiPrincipal.h"
#include "tests/apoio/JanelasDoMenu.h"
#include "tests/apoio/Teclado.h"
#include "tests/books/LivrosTeste.h"

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QRadioButton>
#include <QTest>

// The assessment windows' fixture: the program's windows registered and the current
// establishment 7000 "LOJA CENTRAL" of the test company.
class JanelasApuracaoTeste : public LivrosFiscaisTeste {
protected:
    void SetUp() override
    {
        LivrosFiscaisTeste::SetUp();
        RegistraJanelasDoSistema();
        sql("INSERT INTO CGePessoa (CdPessoa, DsPessoa, TipoRelCom, CodEmpresa, CdCNPJ, "
            "CdInscEstadual) VALUES ('7000', 'LOJA CENTRAL', 'ESTA', ?, '11222333000181', "
            "'0960001234')",
            {Empresa});
        CodEstabelecimentoAtual = 7000;
    }
    void TearDown() override
    {
        delete principal.data();
        teclado::Assenta();
        janela_.reset();
        CodEstabelecimentoAtual = 0;
        LivrosFiscaisTeste::TearDown();
    }

    // Whether the preview shows the text, within a few redraws.
    static bool Mostra(const frmImpressao* janela, const QString& texto)
    {
        return QTest::qWaitFor(
            [&] {
                for (const ItemDesenho& i : janela->picRelatorio->desenho())
                    if (i.texto == texto)
                        return true;
                return false;
            },
            3000);
    }

    // The main window shown, the fiscal books' parameters chosen from its menu by the keys and
    // "Apuração do ICMS" by the arrows: the parameters' window, or nullptr with the failure.
    frmRelParam* icmsPeloMenu()
    {
        principal = new mdiPrincipal;
        principal->showMaximized();
        if (!QTest::qWaitForWindowExposed(principal.data())) {
            ADD_FAILURE() << "the main window was never shown";
            return nullptr;
        }
        EscolhePorTeclas(*principal, QStringLiteral("mnuRelFiscal"));
        if (HasFatalFailure())
            return nullptr;
        const QMdiSubWindow* sub = principal->areaJanelas->activeSubWindow();
        auto* parametros = sub ? qobject_cast<frmRelParam*>(sub->widget()) : nullptr;
        if (!parametros) {
            ADD_FAILURE() << "mnuRelFiscal opened no frmRelParam";
            return nullptr;
        }
        // The offscreen platform activates no window by itself.
        principal->activateWindow();
        teclado::Assenta();
        EXPECT_TRUE(parametros->isAncestorOf(teclado::Foco())) << teclado::NomeFoco().toStdString();
        // "Apuração do ICMS" is two options down from the one checked at load.
        teclado::TabAte(QStringLiteral("optRegEntradas"));
        teclado::Tecla(Qt::Key_Down);
        teclado::Tecla(Qt::Key_Down);
        EXPECT_TRUE(parametros->optRegEntradasP9->isChecked());
        return parametros->optRegEntradasP9->isChecked() ? parametros : nullptr;
    }

    // Keeps the window the test opened until the test ends.
    void guarda(QWidget* janela) { janela_.reset(janela); }

    RoteiroMensagens mensagens;
    RoteiroDialogos dialogos;
    QPointer<mdiPrincipal> principal;

private:
    std::unique_ptr<QWidget> janela_;
};
