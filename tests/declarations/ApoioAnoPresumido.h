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
    static constexpr int Embalagens = 46, Rendimentos = 2104, EstoqueInicial = 373, Compras = 374,
                         CustoVendas = 378, EstoqueFinal = 379, Aluguel = 2110, Material = 2111,
                         Tarifas = 2113;

    // The chart's accounts of a trading year: packaging in stock, financial income, the cost of
    // goods sold and its parts, administrative and financial expenses.
    void contasDoAno() const
    {
        contasLP({{Embalagens, {1, 1, 4, 1, 5}, "ESTOQUE DE EMBALAGENS"},
                  {2101, {3, 3, 0, 0, 0}, "OUTRAS RECEITAS"},
                  {2102, {3, 3, 1, 0, 0}, "RECEITAS FINANCEIRAS"},
                  {2103, {3, 3, 1, 1, 0}, "RENDIMENTOS"},
                  {Rendimentos, {3, 3, 1, 1, 6}, "RENDIMENTOS DE APLICACOES"},
                  {2105, {4, 1, 0, 0, 0}, "CUSTOS"},
                  {2106, {4, 1, 1, 0, 0}, "CUSTO DAS VENDAS"},
                  {2107, {4, 1, 1, 1, 0}, "APURACAO DO CUSTO"},
                  {EstoqueInicial, {4, 1, 1, 1, 1}, "ESTOQUE INICIAL"},
                  {Compras, {4, 1, 1, 1, 2}, "COMPRAS"},
                  {CustoVendas, {4, 1, 1, 1, 6}, "CUSTO DAS MERCADORIAS VENDIDAS"},
                  {EstoqueFinal, {4, 1, 1, 1, 7}, "(-) ESTOQUE FINAL"},
                  {2108, {4, 2, 2, 0, 0}, "DESPESAS ADMINISTRATIVAS"},
                  {2109, {4, 2, 2, 1, 0}, "DESPESAS GERAIS"},
                  {Aluguel, {4, 2, 2, 1, 1}, "ALUGUEL"},
                  {Material, {4, 2, 2, 1, 2}, "MATERIAL DE ESCRITORIO"},
                  {2112, {4, 2, 2, 5, 0}, "DESPESAS FINANCEIRAS"},
                  {Tarifas, {4, 2, 2, 5, 1}, "TARIFAS BANCARIAS"}});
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
