#include "ApoioDeclaracoes.h"
#include "core/interface/DialogosArquivo.h"
#include "core/interface/Mensagens.h"
#include "core/interface/RegistroJanelas.h"
#include "declarations/JanelasDeclaracoes.h"
#include "declarations/arquivo/Relogio.h"
#include "declarations/dime/GeraDime.h"
#include "declarations/dime/frmDime.h"

#include <QLineEdit>
#include <QPushButton>

using namespace Qt::StringLiterals;

namespace {

// February 2024 of the establishment E1: an exit of base 1 000,00 at 17 % and an entry of base
// 500,00 at 12 % (D 170,00, C 60,00), plus rows that stay out: an exit of model 06, an entry
// issued before the period, another company's note.
class DimeTeste : public DeclaracoesTeste {
protected:
    void SetUp() override
    {
        DeclaracoesTeste::SetUp();
        documento(
            {1, "S", "01", "1", "10", "E1", "C1", {2024, 2, 10}, {2024, 2, 10}, 1, "5102", 1000});
        linha({1, "P1", "ICMS", "1", 1000, 17, 170, "000", "5102"});
        documento(
            {2, "E", "55", "1", "20", "F1", "E1", {2024, 2, 29}, {2024, 3, 1}, 2, "1102", 500});
        linha({2, "P1", "ICMS", "1", 500, 12, 60, "000", "1102"});
        documento(
            {3, "S", "06", "1", "30", "E1", "C1", {2024, 2, 12}, {2024, 2, 12}, 3, "5102", 100});
        linha({3, "P1", "ICMS", "1", 100, 17, 17, "000", "5102"});
        documento(
            {4, "E", "01", "1", "40", "F1", "E1", {2024, 1, 31}, {2024, 2, 1}, 4, "1102", 100});
        linha({4, "P1", "ICMS", "1", 100, 12, 12, "000", "1102"});
        documento({5,
                   "S",
                   "01",
                   "1",
                   "50",
                   "E1",
                   "C1",
                   {2024, 2, 10},
                   {2024, 2, 10},
                   5,
                   "5102",
                   100,
                   "00",
                   "",
                   "",
                   0,
                   0,
                   "E1",
                   OutraEmpresa});
        linha({5, "P1", "ICMS", "1", 100, 17, 17, "000", "5102"});
    }

    // A tax row with its item (one unit at the row's base), as every saved note has it: the
    // file takes each row's part of its note's value from the item.
    void linha(const Tributo& t) const
    {
        item(t.cdDoc, t.produto, 1, t.base);
        tributo(t);
    }

    // The lines of records 30 and 33.
    static QStringList LinhasDaApuracao(const EscritorArquivo& e)
    {
        QStringList linhas;
        for (const QString& linha : e.textoLinhas())
            if (linha.startsWith(u"30"_s) || linha.startsWith(u"33"_s))
                linhas << linha;
        return linhas;
    }

    // The window opened through the registry on 05/03/2024, the establishment E1 typed and the
    // file written to destino; the messages it showed and the path it proposed.
    struct PelaJanela {
        QStringList mensagens;
        QString proposto;
    };
    PelaJanela geraPelaJanela(const QString& destino) const
    {
        RegistraJanelasDeclaracoes();
        DefineRelogioDeclaracoes([] { return QDateTime({2024, 3, 5}, {10, 0}); });
        std::unique_ptr<frmDime> janela(qobject_cast<frmDime*>(CriaJanela(u"frmDime"_s)));
        EXPECT_TRUE(janela);
        if (!janela)
            return {};
        janela->show();
        EXPECT_EQ(janela->txtDataIni->text(), u"01/02/2024"_s);
        EXPECT_EQ(janela->txtDataFim->text(), u"29/02/2024"_s);
        janela->txtEstabelecimento->setText(u"E1"_s);
        RoteiroDialogos dialogos;
        dialogos.responde(destino);
        RoteiroMensagens mensagens;
        janela->cmdGerar->click();
        DefineRelogioDeclaracoes({});
        return {mensagens.textos(), dialogos.pedidos().value(0).pastaInicial};
    }

    EscritorArquivo gera() const
    {
        return GeraDime(db(), {Empresa, u"E1"_s, {2024, 2, 1}, {2024, 2, 29}, {}});
    }
};

TEST_P(DimeTeste, MesComDebitoECredito)
{
    const EscritorArquivo e = gera();
    EXPECT_EQ(e.falhas().size(), 0);
    ConfereComEsperado(e.leiaute(), e.conteudo(), u"dime_fevereiro.txt"_s);
    // By hand: debits 1 000,00 x 17 % = 170,00, credits 500,00 x 12 % = 60,00, 110,00 due;
    // record 98 counts the 21 lines from 20 to 33, record 99 all 23 lines.
    const QStringList linhas = e.textoLinhas();
    for (const QString& l : {u"250499000000000000017000"_s, u"260599000000000000006000"_s,
                             u"300999800000000000011000"_s, u"98  00021"_s, u"99  0002300001"_s})
        EXPECT_TRUE(linhas.contains(l)) << l.toStdString();
    EXPECT_EQ(linhas.size(), 23);
}

TEST_P(DimeTeste, SaldoCredorVaiParaOMesSeguinteENaoDeveNada)
{
    sql("UPDATE CLFNFItensTrib SET VlBaseCalculo = 2000, ValorTrib = 240 WHERE CdDoc = 2");
    const EscritorArquivo e = gera();
    const QStringList apuracao = LinhasDaApuracao(e);
    EXPECT_EQ(apuracao, (QStringList{u"300901000000000000017000"_s, u"300904000000000000017000"_s,
                                     u"300905000000000000024000"_s, u"300908000000000000024000"_s,
                                     u"300999900000000000007000"_s,
                                     u"331211449100320240000000000000000010014000000000000000"_s}));
    EXPECT_EQ(ConfereArquivo(e.leiaute(), e.conteudo()), QStringList());
}

// Debits and credits equal to the cent (three exits of 0,10 against one entry of 0,30, whose
// floating sums differ below the cent): no balance line, nothing due.
TEST_P(DimeTeste, DebitosIguaisAosCreditosNaoTemSaldo)
{
    sql("UPDATE CLFNFItensTrib SET VlBaseCalculo = 10, VlAliquota = 1, ValorTrib = 0.1 "
        "WHERE CdDoc = 1");
    linha({1, "P2", "ICMS", "1", 10, 1, 0.1, "000", "5102"});
    linha({1, "P3", "ICMS", "1", 10, 1, 0.1, "000", "5102"});
    sql("UPDATE CLFNFItensTrib SET VlBaseCalculo = 30, VlAliquota = 1, ValorTrib = 0.3 "
        "WHERE CdDoc = 2");
    const EscritorArquivo e = gera();
    const QStringList apuracao = LinhasDaApuracao(e);
    EXPECT_EQ(apuracao, (QStringList{u"300901000000000000000030"_s, u"300904000000000000000030"_s,
                                     u"300905000000000000000030"_s, u"300908000000000000000030"_s,
                                     u"331211449100320240000000000000000010014000000000000000"_s}));
}

// A cancelled NF-e of 1 554,00 (ICMS 264,18) declares nothing; the ICMS of a CT-e taken in
// (180,00 at 12 %) is a credit and that of an NFC-e (100,00 at 17 %) a debit: D becomes
// 170,00 + 17,00 = 187,00 and C 60,00 + 21,60 = 81,60.
TEST_P(DimeTeste, CanceladaNaoContaTransporteCreditaENfceDebita)
{
    documento({8, "S", "65", "1", "80", "E1", "", {2024, 2, 20}, {2024, 2, 20}, 8, "5102", 100});
    linha({8, "P1", "ICMS", "1", 100, 17, 17, "000", "5102"});
    documento(
        {6, "S", "55", "1", "60", "E1", "C1", {2024, 2, 14}, {2024, 2, 14}, 6, "5102", 1554, "02"});
    linha({6, "P1", "ICMS", "1", 1554, 17, 264.18, "000", "5102"});
    documento({7, "E", "57", "1", "70", "T1", "E1", {2024, 2, 15}, {2024, 2, 15}, 7, "1352", 180});
    linha({7, "P1", "ICMS", "1", 180, 12, 21.6, "000", "1352"});
    const EscritorArquivo e = gera();
    EXPECT_EQ(ConfereArquivo(e.leiaute(), e.conteudo()), QStringList());
    const QStringList linhas = e.textoLinhas();
    EXPECT_TRUE(linhas.contains(u"220101352"_s + u"18000"_s.rightJustified(17, u'0') +
                                u"18000"_s.rightJustified(17, u'0') +
                                u"2160"_s.rightJustified(17, u'0') + QString(34, u'0')));
    for (const QString& l : {u"240301000000000000068000"_s, u"240303000000000000008160"_s,
                             u"240306000000000000110000"_s, u"240308000000000000018700"_s,
                             u"250499000000000000018700"_s, u"260599000000000000008160"_s})
        EXPECT_TRUE(linhas.contains(l)) << l.toStdString();
    EXPECT_EQ(LinhasDaApuracao(e).value(4), u"300912000000000000010540"_s);
}

// A note of the period saved without items is named in the window's final message, as the
// other files name it; a cancelled one, or one of another period, is not.
TEST_P(DimeTeste, NotaSemItensNoAvisoDoArquivo)
{
    documento({9, "S", "55", "1", "90", "E1", "C1", {2024, 2, 21}, {2024, 2, 21}, 9, "5102", 40});
    documento(
        {10, "E", "01", "2", "91", "F1", "E1", {2024, 2, 22}, {2024, 2, 22}, 10, "1102", 50, "02"});
    documento({11, "S", "55", "1", "92", "E1", "C1", {2024, 3, 2}, {2024, 3, 2}, 11, "5102", 60});
    const QString destino = banco->arquivo(u"Dime.txt"_s);
    EXPECT_EQ(geraPelaJanela(destino).mensagens,
              QStringList{u"Arquivo gerado.\n\n"_s +
                          AvisoDocumentoSemItens({u"55"_s, u"1"_s, u"90"_s, {2024, 2, 21}})});
    EXPECT_EQ(Conteudo(destino), ArquivoEsperado(u"dime_fevereiro.txt"_s));
}

TEST_P(DimeTeste, SemMovimentoNaoLevaORegistro33)
{
    PedidoDime p{Empresa, u"E1"_s, {2024, 6, 1}, {2024, 6, 30}, {}};
    p.opcoes.movimento = u'1';
    const EscritorArquivo e = GeraDime(db(), p);
    EXPECT_EQ(e.registrosEscritos(), (QStringList{u"20"_s, u"21"_s, u"98"_s, u"99"_s}));
    EXPECT_EQ(e.textoLinhas().mid(2), (QStringList{u"98  00002"_s, u"99  0000400001"_s}));
}

TEST_P(DimeTeste, JanelaPropoeOMesAnteriorEGravaOArquivo)
{
    const QString destino = banco->arquivo(u"Dime.txt"_s);
    const PelaJanela j = geraPelaJanela(destino);
    EXPECT_TRUE(j.proposto.endsWith(u"Dime- SC - PESSOA E1.txt"_s));
    EXPECT_EQ(j.mensagens, QStringList{u"Arquivo gerado."_s});
    EXPECT_EQ(Conteudo(destino), ArquivoEsperado(u"dime_fevereiro.txt"_s));
}

INSTANTIATE_TEST_SUITE_P(Motores, DimeTeste, ::testing::ValuesIn(MotoresDeTeste()),
                         [](const auto& info) { return NomeMotor(info.param).toStdString(); });

} // namespace
