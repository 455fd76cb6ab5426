#include "ApoioJanelasSped.h"
#include "ApoioSpedContribuicoes.h"
#include "SomasDosRegistros.h"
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
// the registry; it is the golden file, passes the structural check, each C100's totals are its
// C170 lines' (a purchase's ICMS base included), and the final message names the path.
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
        EXPECT_EQ(SomasDosRegistros::SpedFiscal(Conteudo(destino), true), QStringList());
        EXPECT_FALSE(janela->isVisible());
    }
}

// Each exit line carries the CST its note states for the item: taxed 01, single phase 04,
// substitution 05, zero rate 06; a row that states none is 01 or 07 by its contribution; a
// received invoice's line is 70 whatever its supplier stated. Block M declares the revenue
// without contribution under each CST.
TEST_P(frmSpedPisCofinsTeste, CstDaNotaEmCadaLinha)
{
    produto("P3", "", "XAROPE");
    const QDate dia{2024, 3, 12};
    const auto cst = [this](int doc, const char* produto, const char* cst) {
        sql("UPDATE CLFNFItensTrib SET CSTPis = ?, CSTCofins = ? WHERE CdDoc = ? AND CdProduto = ?",
            {QString::fromLatin1(cst), QString::fromLatin1(cst), doc,
             QString::fromLatin1(produto)});
        if (QByteArray(cst) != "01")
            sql("UPDATE CLFNFItensTrib SET ValorPisTrib = 0, ValorCofinsTrib = 0 WHERE CdDoc = ? "
                "AND CdProduto = ?",
                {doc, QString::fromLatin1(produto)});
    };
    documento({40, "S", "55", "1", "900", "E1", "C1", dia, dia, 40, "5102", 300});
    for (const char* p : {"P1", "P2", "P3"}) {
        item(40, p, 1, 100);
        tributo({40, p, "ICMS", "1", 100, 17, 17, "000", "5102"});
    }
    contribuicoes(40, 0.65, 3);
    cst(40, "P1", "01");
    cst(40, "P2", "04");
    cst(40, "P3", "06");
    documento({41, "S", "55", "1", "901", "E1", "C1", dia, dia, 41, "5102", 80});
    item(41, "P1", 1, 80);
    tributo({41, "P1", "ICMS", "1", 80, 17, 13.6, "000", "5102"});
    contribuicoes(41, 0, 0);
    documento({42, "E", "01", "1", "77", "F1", "E1", dia, dia, 42, "1102", 50});
    item(42, "P1", 1, 50);
    tributo({42, "P1", "ICMS", "1", 50, 17, 8.5, "000", "1102"});
    contribuicoes(42, 0.33, 1.5);
    cst(42, "P1", "01");
    documento({43, "S", "01", "1", "78", "E1", "C1", dia, dia, 43, "5405", 60});
    item(43, "P2", 1, 60);
    tributo({43, "P2", "ICMS", "1", 60, 0, 0, "060", "5405"});
    contribuicoes(43, 0, 0);
    cst(43, "P2", "05");

    for (const Programa programa : {Programa::Brevant, Programa::Orlumo}) {
        DefineProgramaAtual(programa);
        std::unique_ptr<frmSpedPisCofins> janela = abre();
        ASSERT_TRUE(janela);
        janela->cboMeses->activated(2);
        const QString destino = banco->arquivo(u"cst.txt"_s);
        ASSERT_NO_FATAL_FAILURE(escolheDestino(
            *janela, destino, u"SPED Contribuições - LOJA-ANA 05-04-2024 093000.txt"_s));
        RoteiroMensagens gerado;
        janela->cmdGerar->click();
        ASSERT_EQ(gerado.textos(),
                  QStringList{u"Registro Gerado. Esse arquivo está localizado em: "_s + destino});
        const QByteArray conteudo = Conteudo(destino);
        EXPECT_EQ(ConfereArquivo(LeiauteSpedContribuicoes({2024, 3, 31}), conteudo), QStringList());
        const auto Linhas = [&conteudo](const QString& registro) {
            QStringList linhas;
            for (const QString& l : QString::fromLatin1(conteudo).split(u"\r\n"_s))
                if (l.startsWith(u'|' + registro + u'|'))
                    linhas << l;
            return linhas;
        };
        const QStringList c181 = Linhas(u"C181"_s);
        for (const QString& linha :
             {u"|C181|01|5102|100|0|100|0,65|||0,65||"_s, u"|C181|04|5102|100|0|0|0,65|||0||"_s,
              u"|C181|06|5102|100|0|0|0,65|||0||"_s, u"|C181|07|5102|80|0|0|0,65|||0||"_s})
            EXPECT_TRUE(c181.contains(linha)) << linha.toStdString() << "\n"
                                              << c181.join(u'\n').toStdString();
        const QStringList c170 = Linhas(u"C170"_s);
        ASSERT_EQ(c170.size(), 2);
        EXPECT_EQ(c170.at(0).split(u'|').value(25), u"70"_s) << c170.at(0).toStdString();
        EXPECT_EQ(c170.at(1).split(u'|').value(25), u"05"_s) << c170.at(1).toStdString();
        EXPECT_EQ(c170.at(1).split(u'|').value(31), u"05"_s) << c170.at(1).toStdString();
        EXPECT_EQ(Linhas(u"M400"_s), (QStringList{u"|M400|04|100|||"_s, u"|M400|05|60|||"_s,
                                                  u"|M400|06|100|||"_s, u"|M400|07|80|||"_s}));
        EXPECT_EQ(Linhas(u"M800"_s).size(), 4);
        EXPECT_EQ(Linhas(u"M210"_s).value(0).split(u'|').value(4), u"100"_s);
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

// A sale saved when each share of the header's 10,00 of discount was rounded alone (3,33 on each
// of three items of 100,00): C100 declares the header's 10,00 and its C170 lines share it again,
// 3,34 3,33 3,33, each VL_ITEM as stored.
TEST_P(frmSpedPisCofinsTeste, DescontoAntigoDoCabecalhoRepartidoDeNovo)
{
    DefineProgramaAtual(Programa::Brevant);
    NotaFiscal n;
    CabecalhoNota& c = n.cabecalho;
    c.empresa = Empresa;
    c.estabelecimento = u"E1"_s;
    c.indicadorES = u"S"_s;
    c.nrDoc = u"301"_s;
    c.serie = u"1"_s;
    c.especie = u"01"_s;
    c.emitente = u"E1"_s;
    c.destinatario = u"C1"_s;
    c.dtEmissao = QDate(2024, 3, 12);
    c.dtEntrada = QDate(2024, 3, 12);
    c.totalNota = 29000;
    c.desconto = 1000;
    c.totalPis = 189;
    c.totalCofins = 870;
    for (int k = 0; k < 3; ++k) {
        ItemNota i;
        i.produto = u"P1"_s;
        i.quantidade = 1;
        i.preco = 100;
        i.desconto = 333;
        n.itens << i;
        TributoItem t;
        t.produto = u"P1"_s;
        t.tributo = u"ICMS"_s;
        t.cfop = u"5102"_s;
        t.base = u"1"_s;
        t.aliquota = 17;
        t.baseCalculo = 9667;
        t.valorFinalItem = 9667;
        t.desconto = 333;
        t.valor = 1643;
        t.cst = u"000"_s;
        n.tributos << t;
    }
    RepartePorLinha(n);
    const ResultadoNota r = GravaNota(db(), n, {}, LancamentoDaNota(c, 290, u"5102"_s, u"VENDA"_s));
    ASSERT_TRUE(r.gravada()) << r.mensagem.toStdString();
    ExecutaSQL(db(), u"UPDATE CLFNFItens SET DescTotItem = 3.33 WHERE CdDoc = ?"_s, {r.cdDoc});
    ExecutaSQL(
        db(),
        u"UPDATE CLFNFItensTrib SET VlDescontoItem = 3.33, VlFinalItem = 96.67 WHERE CdDoc = ?"_s,
        {r.cdDoc});

    std::unique_ptr<frmSpedPisCofins> janela = abre();
    janela->cboMeses->activated(2);
    const QString destino = banco->arquivo(u"nota.txt"_s);
    janela->txtCaminho->setText(destino);
    RoteiroMensagens mensagens;
    janela->cmdGerar->click();
    ASSERT_EQ(mensagens.textos().size(), 1) << mensagens.textos().join(u'\n').toStdString();
    const QByteArray conteudo = Conteudo(destino);
    EXPECT_EQ(ConfereArquivo(LeiauteSpedContribuicoes({2024, 3, 31}), conteudo), QStringList());
    QStringList c100, c170;
    for (const QByteArray& l : conteudo.split('\n')) {
        const QString linha = QString::fromLatin1(l.trimmed());
        if (linha.startsWith(u"|C100|"_s))
            c100 << linha.section(u'|', 12, 14);
        if (linha.startsWith(u"|C170|"_s))
            c170 << linha.section(u'|', 7, 8);
    }
    EXPECT_EQ(c100, QStringList{u"290|0|10"_s}) << conteudo.toStdString();
    EXPECT_EQ(c170, (QStringList{u"100|3,34"_s, u"100|3,33"_s, u"100|3,33"_s}))
        << conteudo.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Motores, frmSpedPisCofinsTeste, ::testing::ValuesIn(MotoresDeTeste()),
                         [](const auto& info) { return NomeMotor(info.param).toStdString(); });

} // namespace
