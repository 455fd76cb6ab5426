#pragma once

#include "ApoioLivrosFiscais.h"
#include "books/relatorio/frmImpressao.h"
#include "core/programa/EstadoPrograma.h"
#include "programs/principal/JanelasDoSistema.h"
#include "tests/books/LivrosTeste.h"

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

    // Keeps the window the test opened until the test ends.
    void guarda(QWidget* janela) { janela_.reset(janela); }

    RoteiroMensagens mensagens;
    RoteiroDialogos dialogos;

private:
    std::unique_ptr<QWidget> janela_;
};
