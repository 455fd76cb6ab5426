#pragma once

#include "ApoioEcd.h"
#include "ApoioJanelasSped.h"
#include "core/interface/Mensagens.h"
#include "core/interface/RegistroJanelas.h"
#include "core/programa/EstadoPrograma.h"
#include "declarations/sped/ecf/LeiauteEcf.h"
#include "declarations/sped/ecf/frmSpedContFiscal.h"
#include "declarations/sped/ecf/frmSpedContFiscalTrimestres.h"
#include "tests/apoio/JanelaModal.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <functional>

// A year of Orlumo's presumed-profit books on the journal fixtures' closed 2024, on 10/03/2026,
// its windows opened through the registry: the company with the legal nature, activity, e-mail
// and legal representative the ECF asks for.
class AnoPresumidoTeste : public JanelaSpedTeste<EcdTeste> {
protected:
    void SetUp() override
    {
        EcdTeste::SetUp();
        preparaJanelas(QDateTime({2026, 3, 10}, {10, 0}), QStringLiteral("LOJA"));
        DefineProgramaAtual(Programa::Orlumo);
        sql("UPDATE empresas SET codigo_natjur = '206-2', codigo_cnae = '4751-2/01', "
            "email = 'loja@empresa.com.br' WHERE codigo_empresa = ?",
            {Empresa});
        sql("UPDATE CGePessoa SET CodMuniIBGE = '4205407' WHERE CodEmpresa = ? AND "
            "TipoRelCom = 'ESTA'",
            {Empresa});
        sql("UPDATE representante SET email = 'ana@empresa.com.br', ddd1 = '48', "
            "telefone1 = '99998888', Tratamento = 'Administrador '");
    }
    void TearDown() override
    {
        for (QWidget* w : QApplication::topLevelWidgets())
            w->close();
        QTest::qWait(10);
        // The windows registered are this test's alone.
        EsqueceJanelasRegistradas();
        JanelaSpedTeste::TearDown();
    }

    // The ECF of 2025 through its window, the quarters dialog looked at by trimestres and
    // confirmed: written with its one message, it passes the layout; its content.
    QByteArray
    ecfPelaJanela(const std::function<void(frmSpedContFiscalTrimestres*)>& trimestres = {}) const
    {
        std::unique_ptr<frmSpedContFiscal> janela =
            abre<frmSpedContFiscal>(QStringLiteral("frmSpedContFiscal"));
        if (!janela) {
            ADD_FAILURE() << "frmSpedContFiscal";
            return {};
        }
        const QString destino = banco->arquivo(QStringLiteral("ecf_2025.txt"));
        janela->txtCaminho->setText(destino);
        QuandoModal([&](QWidget* w) {
            auto* d = qobject_cast<frmSpedContFiscalTrimestres*>(w);
            ASSERT_TRUE(d);
            if (trimestres)
                trimestres(d);
            d->cmdConfirma->click();
        });
        RoteiroMensagens gerado;
        janela->cmdGerar->click();
        EXPECT_EQ(gerado.textos(),
                  QStringList{QStringLiteral("Registro Gerado. Esse arquivo está localizado em: ") +
                              destino});
        const QByteArray conteudo = Conteudo(destino);
        EXPECT_EQ(ConfereArquivo(LeiauteEcf(), conteudo), QStringList());
        return conteudo;
    }

    RoteiroMensagens mensagens;
};
