#include "ApoioJanelasSped.h"
#include "ApoioSpedContribuicoes.h"
#include "core/interface/DialogosArquivo.h"
#include "core/interface/Mensagens.h"
#include "core/interface/RegistroJanelas.h"
#include "core/programa/Programa.h"
#include "declarations/JanelasDeclaracoes.h"
#include "declarations/arquivo/Relogio.h"
#include "declarations/sped/contribuicoes/LeiauteSpedContribuicoes.h"
#include "declarations/sped/contribuicoes/frmSpedPisCofins.h"
#include "invoices/gravacao/GravaNota.h"
#include "invoices/modelo/CalculosNota.h"
#include "tests/invoices/ApoioNotas.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

class frmSpedPisCofinsTeste : public JanelaSpedTeste<ContribuicoesTeste> {
protected:
    void SetUp() override
    {
        ContribuicoesTeste::SetUp();
        preparaJanelas(QDateTime({2024, 4, 5}, {9, 30}), u"LOJA/ANA"_s);
    }
    std::unique_ptr<frmSpedPisCofins> abre() const
    {
        return JanelaSpedTeste::abre<frmSpedPisCofins>(u"frmSpedPisCofins"_s);
    }
};

// Brevant and Orlumo write the file of a month of documents through the window, opened through
// the registry; it is the golden file, passes the structural check, and the final message names
// the path.
TEST_P(frmSpedPisCofinsTeste, BrevantEOrlumoGeramOMesPelaJanela)
{
    mesComDocumentos();
    for (const Programa programa : {Programa::Brevant, Programa::Orlumo}) {
        DefineProgramaAtual(programa);
        std::unique_ptr<frmSpedPisCofins> janela = abre();
        ASSERT_TRUE(janela);
        EXPECT_EQ(janela->windowTitle(), u"SPED - Contribuições"_s);
        EXPECT_FALSE(janela->txtNrReciboAnterior->isVisible());
        EXPECT_EQ(janela->cboIndicadorSituacao->currentIndex(), -1);
        janela->cboMeses->activated(2);
        EXPECT_EQ(janela->txtDataIni->text(), u"01/03/2024"_s);
        EXPECT_EQ(janela->txtDataFim->text(), u"31/03/2024"_s);
        const QString destino = banco->arquivo(u"contribuicoes.txt"_s);
        ASSERT_NO_FATAL_FAILURE(escolheDestino(
            *janela, destino, u"SPED Contribuições - LOJA-ANA 05-04-2024 093000.txt"_s));
        RoteiroMensagens gerado;
        janela->cmdGerar->click();
        EXPECT_EQ(gerado.textos(),
                  QStringList{u"Registro Gerado. Esse arquivo está localizado em: "_s + destino});
        EXPECT_EQ(gerado.mostradas().value(0).titulo, u"Gerado"_s);
        ConfereComEsperado(LeiauteSpedContribuicoes({2024, 3, 31}), Conteudo(destino),
                           u"sped_contribuicoes_marco.txt"_s);
        EXPECT_FALSE(janela->isVisible());
    }
}

TEST_P(frmSpedPisCofinsTeste, ConfereDatasMesCaminhoReciboEContabilistaNaOrdem)
{
    DefineProgramaAtual(Programa::Brevant);
    std::unique_ptr<frmSpedPisCofins> janela = abre();
    struct Caso {
        const char *inicio, *fim, *caminho;
        int finalidade;
        const char *recibo, *mensagem;
        QWidget* frmSpedPisCofins::*foco;
    };
    using J = frmSpedPisCofins;
    const auto foco = [](QLineEdit* J::*caixa) { return reinterpret_cast<QWidget * J::*>(caixa); };
    for (const Caso& c :
         {Caso{"", "31/03/2024", "x", 0, "", "Coloque a data inicial.", foco(&J::txtDataIni)},
          Caso{"01/03/2024", "31/02/2024", "x", 0, "", "Coloque a data final.",
               foco(&J::txtDataFim)},
          Caso{"10/03/2024", "09/03/2024", "x", 0, "", "Coloque a data final.",
               foco(&J::txtDataFim)},
          Caso{"15/03/2024", "14/04/2024", "x", 0, "", "O período deve ficar dentro de um mês.",
               foco(&J::txtDataFim)},
          Caso{"01/03/2023", "31/03/2024", "x", 0, "", "O período deve ficar dentro de um mês.",
               foco(&J::txtDataFim)},
          Caso{"01/03/2024", "31/03/2024", "", 0, "", "Escolha um caminho para salvar o arquivo",
               nullptr},
          Caso{"01/03/2024", "31/03/2024", "x", 1, "", "Preencha o número do recibo anterior.",
               foco(&J::txtNrReciboAnterior)},
          Caso{"01/03/2024", "31/03/2024", "x", 1, "12G4", "Preencha o número do recibo anterior.",
               foco(&J::txtNrReciboAnterior)}}) {
        SCOPED_TRACE(c.inicio);
        janela->txtDataIni->setText(QString::fromLatin1(c.inicio));
        janela->txtDataFim->setText(QString::fromLatin1(c.fim));
        janela->txtCaminho->setText(QString::fromLatin1(c.caminho));
        janela->cboFinalidadeArquivo->setCurrentIndex(c.finalidade);
        janela->txtNrReciboAnterior->setText(QString::fromLatin1(c.recibo));
        confereRecusa(*janela, QString::fromUtf8(c.mensagem),
                      c.foco ? janela.get()->*c.foco : nullptr);
    }

    // The receipt box shows for a rectifying file only, takes its letters in upper case and
    // empties when the purpose goes back to the original file.
    EXPECT_TRUE(janela->txtNrReciboAnterior->isVisible());
    janela->txtNrReciboAnterior->clear();
    janela->txtNrReciboAnterior->setFocus();
    QTest::keyClicks(janela->txtNrReciboAnterior, u"ab.12-f"_s);
    EXPECT_EQ(janela->txtNrReciboAnterior->text(), u"AB.12-F"_s);
    janela->cboFinalidadeArquivo->setCurrentIndex(0);
    EXPECT_FALSE(janela->txtNrReciboAnterior->isVisible());
    EXPECT_TRUE(janela->txtNrReciboAnterior->text().isEmpty());

    recusaSemContabilista(*janela, banco->arquivo(u"s.txt"_s));
    cancelaCaminho(*janela);
}

// A rectifying file carries the receipt as its digits and letters.
TEST_P(frmSpedPisCofinsTeste, ArquivoRetificadorLevaORecibo)
{
    DefineProgramaAtual(Programa::Orlumo);
    std::unique_ptr<frmSpedPisCofins> janela = abre();
    janela->txtDataIni->setText(u"05/03/2024"_s);
    janela->txtDataFim->setText(u"31/03/2024"_s);
    janela->cboFinalidadeArquivo->setCurrentIndex(1);
    janela->cboIndicadorSituacao->setCurrentIndex(2);
    janela->txtNrReciboAnterior->setText(u"AB.12/3-F"_s);
    const QString destino = banco->arquivo(u"retificador.txt"_s);
    janela->txtCaminho->setText(destino);
    RoteiroMensagens mensagens;
    janela->cmdGerar->click();
    EXPECT_TRUE(Conteudo(destino).startsWith("|0000|003|1|2|AB123F|05032024|31032024|"));
}

// The contributions the user reads, end to end: an invoice and its journal entry written by the
// invoice form's save, the file written through the window, its PIS and COFINS against a hand
// computation: 1000 x 0,65 % = 6,50 and 1000 x 3 % = 30,00. The note's complementary text of
// 386 characters reaches 0450 cut to the layout's 255.
TEST_P(frmSpedPisCofinsTeste, NotaGravadaPelaJanelaDeNotasChegaAoBlocoM)
{
    DefineProgramaAtual(Programa::Brevant);
    NotaFiscal n;
    CabecalhoNota& c = n.cabecalho;
    c.empresa = Empresa;
    c.estabelecimento = u"E1"_s;
    c.indicadorES = u"S"_s;
    c.nrDoc = u"300"_s;
    c.serie = u"1"_s;
    c.especie = u"01"_s;
    c.emitente = u"E1"_s;
    c.destinatario = u"C1"_s;
    c.dtEmissao = QDate(2024, 3, 12);
    c.dtEntrada = QDate(2024, 3, 12);
    c.totalNota = 100000;
    c.totalPis = 650;
    c.totalCofins = 3000;
    const QString obs = u"PEDIDO 4471 ENTREGA PARCIAL "_s.repeated(14).left(386);
    c.obs = obs;
    ItemNota i;
    i.produto = u"P1"_s;
    i.quantidade = 4;
    i.preco = 250;
    n.itens << i;
    TributoItem t;
    t.produto = u"P1"_s;
    t.tributo = u"ICMS"_s;
    t.cfop = u"5102"_s;
    t.base = u"1"_s;
    t.aliquota = 17;
    t.baseCalculo = 100000;
    t.valorFinalItem = 100000;
    t.valor = 17000;
    t.cst = u"000"_s;
    n.tributos << t;
    RepartePorLinha(n);
    const ResultadoNota r =
        GravaNota(db(), n, {}, LancamentoDaNota(c, 1000, u"5102"_s, u"VENDA"_s));
    ASSERT_TRUE(r.gravada()) << r.mensagem.toStdString();

    std::unique_ptr<frmSpedPisCofins> janela = abre();
    janela->cboMeses->activated(2);
    const QString destino = banco->arquivo(u"nota.txt"_s);
    janela->txtCaminho->setText(destino);
    RoteiroMensagens mensagens;
    janela->cmdGerar->click();
    ASSERT_EQ(mensagens.textos().size(), 1) << mensagens.textos().join(u'\n').toStdString();
    const QByteArray conteudo = Conteudo(destino);
    EXPECT_EQ(ConfereArquivo(LeiauteSpedContribuicoes({2024, 3, 31}), conteudo), QStringList());
    EXPECT_TRUE(conteudo.contains("|C100|1|0|C1|01|00|1|300||12032024|12032024|1000|0|0||1000|"));
    EXPECT_TRUE(conteudo.contains("|M200|0|0|0|0|0|0|0|6,5|0|0|6,5|6,5|\r\n"));
    EXPECT_TRUE(conteudo.contains("|M210|51|1000|1000|0|0|1000|0,65|||6,5|0|0|0|0|6,5|\r\n"));
    EXPECT_TRUE(conteudo.contains("|M600|0|0|0|0|0|0|0|30|0|0|30|30|\r\n"));
    EXPECT_TRUE(conteudo.contains("|M605|12|217201|30|\r\n"));
    EXPECT_TRUE(conteudo.contains("|0450|" + QByteArray::number(r.cdDoc) + '|' +
                                  obs.left(255).toLatin1() + "|\r\n"))
        << conteudo.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Motores, frmSpedPisCofinsTeste, ::testing::ValuesIn(MotoresDeTeste()),
                         [](const auto& info) { return NomeMotor(info.param).toStdString(); });

} // namespace
