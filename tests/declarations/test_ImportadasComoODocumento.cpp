#include "ApoioImportacao.h"
#include "ApoioSpedFiscal.h"
#include "TotaisSped.h"
#include "core/interface/Mensagens.h"
#include "core/interface/RegistroJanelas.h"
#include "core/janelas/frmImpXMLErro.h"
#include "core/programa/Programa.h"
#include "declarations/sped/contribuicoes/GeraSpedContribuicoes.h"
#include "fiscalbooks/apuracao/PaginaApuracao.h"
#include "fiscalbooks/apuracao/frmRelatoriosApuracao.h"
#include "fiscalbooks/janelas/JanelasLivrosFiscais.h"
#include "fiscalbooks/janelas/frmRelParam.h"
#include "fiscalbooks/janelas/frmRelatorios.h"
#include "fiscalbooks/registros/PaginasRegistro.h"
#include "invoices/janelas/JanelasNotas.h"
#include "invoices/janelas/frmLanNF.h"
#include "tests/apoio/JanelaModal.h"
#include "tests/xmlimport/GeradorNFe.h"
#include "xmlimport/JanelasImportacaoXML.h"
#include "xmlimport/janelas/frmXMLComplementoContabil.h"
#include "xmlimport/janelas/frmXMLNFC.h"
#include "xmlimport/lote/ImportacaoLote.h"

#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

using namespace Qt::StringLiterals;

namespace {

// Last year: every month of it is past, as a note's or an entry's date must be.
const QString Ano = QString::number(QDate::currentDate().year() - 1);

QString Contribuicoes(const QString& base, const QString& pis, const QString& cofins)
{
    return u"<PIS><PISAliq><CST>01</CST><vBC>%1</vBC><pPIS>0.6500</pPIS><vPIS>%2</vPIS>"
           "</PISAliq></PIS><COFINS><COFINSAliq><CST>01</CST><vBC>%1</vBC>"
           "<pCOFINS>3.0000</pCOFINS><vCOFINS>%3</vCOFINS></COFINSAliq></COFINS>"_s.arg(base, pis,
                                                                                        cofins);
}

ItemGerado ItemDaNota(const char* codigo, const char* quantidade, const char* preco,
                      const QString& extra, const QString& icms, const QString& ipi,
                      const QString& pisCofins)
{
    ItemGerado i;
    i.cProd = QString::fromLatin1(codigo);
    i.xProd = u"PRODUTO "_s + i.cProd;
    i.qCom = QString::fromLatin1(quantidade);
    i.vUnCom = QString::fromLatin1(preco);
    i.extra = extra;
    i.icms = icms;
    i.ipi = ipi;
    i.pisCofins = pisCofins;
    return i;
}

// March of a food seller of the presumed profit (Brevant), every note brought in by the imports.
// Hand computation of what the rows, the books and the contributions file must show:
// NF-e 1001 issued, through the batch:
//   A1: 2 × 52,30 = 104,60 less 4,60, freight 3,20: value 103,20; CST 20 at 33,33 %, vBC 68,80
//       (103,20 reduced: 68,7994), 17 % → 11,70. Full base 103,20, reduction 34,40 (vBC ÷
//       (1 − p) would give 103,19). PIS 0,65 % and COFINS 3 % of 100,00: 0,65 and 3,00.
//   A2: 5 × 209,18 = 1.045,90 less 65,90, freight 18,35: value 998,35; CST 20 at 41,1765 %, vBC
//       587,26, 17 % → 99,83. Full base 998,35, reduction 411,09 (998,34 by the division). PIS
//       and COFINS of 980,00: 6,37 and 29,40.
//   A3: 4 × 50,00 = 200,00, CST 40 (exempt from ICMS), PIS and COFINS of 200,00: 1,30 and 6,00.
// NF-e 501 received from a supplier, through the batch (credit rules, the complement's CST 090):
//   F1: 8.300,83, ICMS 12 % → 996,10; IPI on 8.300,83 at 0,6543 % → 54,31 (0,65 % gives 53,96).
//   F2: 340,95 with freight 17,05: ICMS on 358,00 at 12 % → 42,96; IPI on the IPI base 340,95 at
//       5 % → 17,05 (the ICMS base would give 17,90).
// NFC-e 77 issued, through the single-file window, then saved again through the invoice form:
//   B1: 3 × 20,00 = 60,00, CST 40, PIS 0,39 and COFINS 1,80; B2: 40,00, CST 00, ICMS 17 % →
//   6,80, PIS 0,26 and COFINS 1,20.
// The month's exits bear PIS on 1.280,00 + 100,00 = 1.380,00: 8,97, and COFINS 41,40.
class ImportadasComoODocumento : public SpedFiscalTeste {
protected:
    void SetUp() override
    {
        SpedFiscalTeste::SetUp();
        // The windows the month goes through; registering every window of the program would
        // leave the accountant's window for the later tests of the declaration windows.
        RegistraJanelasImportacaoXML();
        RegistraJanelasNotas();
        RegistraJanelasLivrosFiscais();
        RegistraJanelasApuracao();
        anterior_ = ProgramaAtual();
        DefineProgramaAtual(Programa::Brevant);
        soOEstabelecimento();
        CodEmpresaAtual = Empresa;
        ConexaoBanco = db();
    }
    void TearDown() override
    {
        // The import's dialogs live for the program's run: discarded with the test's database.
        delete &FormXMLComplementoContabil();
        DescarregaFormImpXMLErro();
        CodEstabelecimentoAtual = 0;
        CodEmpresaAtual = 0;
        DefineProgramaAtual(anterior_);
        SpedFiscalTeste::TearDown();
    }

    static NFeGerada Vendida()
    {
        NFeGerada g;
        g.numero = u"1001"_s;
        g.data = Ano + u"-03-05T09:30:00-03:00"_s;
        g.itens = {
            ItemDaNota(
                "A1", "2.0000", "52.30", u"<vFrete>3.20</vFrete><vDesc>4.60</vDesc>"_s,
                u"<ICMS20><orig>0</orig><CST>20</CST><modBC>3</modBC><pRedBC>33.3300</pRedBC>"
                "<vBC>68.80</vBC><pICMS>17.0000</pICMS><vICMS>11.70</vICMS></ICMS20>"_s,
                QString(), Contribuicoes(u"100.00"_s, u"0.65"_s, u"3.00"_s)),
            ItemDaNota(
                "A2", "5.0000", "209.18", u"<vFrete>18.35</vFrete><vDesc>65.90</vDesc>"_s,
                u"<ICMS20><orig>0</orig><CST>20</CST><modBC>3</modBC><pRedBC>41.1765</pRedBC>"
                "<vBC>587.26</vBC><pICMS>17.0000</pICMS><vICMS>99.83</vICMS></ICMS20>"_s,
                QString(), Contribuicoes(u"980.00"_s, u"6.37"_s, u"29.40"_s)),
            ItemDaNota("A3", "4.0000", "50.00", QString(),
                       u"<ICMS40><orig>0</orig><CST>40</CST></ICMS40>"_s, QString(),
                       Contribuicoes(u"200.00"_s, u"1.30"_s, u"6.00"_s)),
        };
        g.totais = u"<ICMSTot><vBC>656.06</vBC><vICMS>111.53</vICMS><vProd>1350.50</vProd>"
                   "<vFrete>21.55</vFrete><vSeg>0.00</vSeg><vDesc>70.50</vDesc><vIPI>0.00</vIPI>"
                   "<vPIS>8.32</vPIS><vCOFINS>38.40</vCOFINS><vOutro>0.00</vOutro>"
                   "<vNF>1301.55</vNF></ICMSTot>"_s;
        g.pagamento = u"<detPag><tPag>01</tPag><vPag>1301.55</vPag></detPag>"_s;
        return g;
    }

    static NFeGerada Comprada()
    {
        NFeGerada g;
        g.emitente = u"44555666000172"_s;
        g.destinatario = u"11222333000181"_s;
        g.destinatarioNome = u"EMPRESA"_s;
        g.numero = u"501"_s;
        g.data = Ano + u"-03-08T14:00:00-03:00"_s;
        g.itens = {
            ItemDaNota(
                "F1", "1.0000", "8300.83", QString(),
                u"<ICMS00><orig>0</orig><CST>00</CST><modBC>3</modBC><vBC>8300.83</vBC>"
                "<pICMS>12.0000</pICMS><vICMS>996.10</vICMS></ICMS00>"_s,
                u"<IPITrib><CST>50</CST><vBC>8300.83</vBC><pIPI>0.6543</pIPI><vIPI>54.31</vIPI>"
                "</IPITrib>"_s,
                QString()),
            ItemDaNota(
                "F2", "1.0000", "340.95", u"<vFrete>17.05</vFrete>"_s,
                u"<ICMS00><orig>0</orig><CST>00</CST><modBC>3</modBC><vBC>358.00</vBC>"
                "<pICMS>12.0000</pICMS><vICMS>42.96</vICMS></ICMS00>"_s,
                u"<IPITrib><CST>50</CST><vBC>340.95</vBC><pIPI>5.0000</pIPI><vIPI>17.05</vIPI>"
                "</IPITrib>"_s,
                QString()),
        };
        g.totais = u"<ICMSTot><vBC>8658.83</vBC><vICMS>1039.06</vICMS><vProd>8641.78</vProd>"
                   "<vFrete>17.05</vFrete><vSeg>0.00</vSeg><vDesc>0.00</vDesc><vIPI>71.36</vIPI>"
                   "<vPIS>0.00</vPIS><vCOFINS>0.00</vCOFINS><vOutro>0.00</vOutro>"
                   "<vNF>8730.19</vNF></ICMSTot>"_s;
        g.pagamento = u"<detPag><tPag>15</tPag><vPag>8730.19</vPag></detPag>"_s;
        return g;
    }

    static NFeGerada Consumidor()
    {
        NFeGerada g;
        g.modelo = u"65"_s;
        g.numero = u"77"_s;
        g.data = Ano + u"-03-12T18:10:00-03:00"_s;
        g.natOp = u"VENDA AO CONSUMIDOR"_s;
        g.comDestinatario = false;
        g.itens = {
            ItemDaNota("B1", "3.0000", "20.00", QString(),
                       u"<ICMS40><orig>0</orig><CST>40</CST></ICMS40>"_s, QString(),
                       Contribuicoes(u"60.00"_s, u"0.39"_s, u"1.80"_s)),
            ItemDaNota("B2", "1.0000", "40.00", QString(),
                       u"<ICMS00><orig>0</orig><CST>00</CST><modBC>3</modBC><vBC>40.00</vBC>"
                       "<pICMS>17.0000</pICMS><vICMS>6.80</vICMS></ICMS00>"_s,
                       QString(), Contribuicoes(u"40.00"_s, u"0.26"_s, u"1.20"_s)),
        };
        g.totais = u"<ICMSTot><vBC>40.00</vBC><vICMS>6.80</vICMS><vProd>100.00</vProd>"
                   "<vFrete>0.00</vFrete><vSeg>0.00</vSeg><vDesc>0.00</vDesc><vIPI>0.00</vIPI>"
                   "<vPIS>0.65</vPIS><vCOFINS>3.00</vCOFINS><vOutro>0.00</vOutro>"
                   "<vNF>100.00</vNF></ICMSTot>"_s;
        g.pagamento = u"<detPag><tPag>01</tPag><vPag>100.00</vPag></detPag>"_s;
        return g;
    }

    QString arquivo(const QString& nome, const QString& texto) const
    {
        return ArquivoXML(banco->arquivo(u"xml"_s), nome, texto);
    }

    // One note through a batch of the program, with the complement's accounts.
    void lote(JanelaImportacao janela, const QString& nome, const QString& texto) const
    {
        ImportaPeloLote(db(), janela, Programa::Brevant, Empresa, arquivo(nome, texto),
                        ComplementoDoMes(u"090"_s, u"3"_s));
    }

    // The consumer note through its window of the registry, accepting the complement.
    void janelaNFC(const QString& texto) const
    {
        std::unique_ptr<QWidget> janela(CriaJanela(u"frmXMLNFC"_s));
        auto* j = qobject_cast<frmXMLNFC*>(janela.get());
        ASSERT_NE(j, nullptr);
        j->show();
        RoteiroMensagens roteiro({RespostaMensagem::Ok, RespostaMensagem::Ok});
        j->txtCaminho->setText(arquivo(u"nfce77.xml"_s, texto));
        QuandoModal(CompletaComplemento);
        j->cmdImportaXML->click();
        EXPECT_EQ(roteiro.textos(), QStringList{u"Nota importada com sucesso!"_s});
    }

    // The fiscal books' parameter window of the registry on the month, with the book chosen;
    // the window its "Exibir" opens is handed to em.
    template <class Janela>
    void livro(QRadioButton* frmRelParam::*escolha, const std::function<void(Janela*)>& em) const
    {
        std::unique_ptr<QWidget> janela(CriaJanela(u"frmRelParam"_s));
        auto* f = qobject_cast<frmRelParam*>(janela.get());
        ASSERT_NE(f, nullptr);
        f->show();
        QCoreApplication::processEvents();
        ASSERT_EQ(f->txtEstabelecimento->text(), u"900"_s);
        (f->*escolha)->setChecked(true);
        f->txtDataIni->setText(u"01/03/"_s + Ano);
        f->txtDataFim->setText(u"31/03/"_s + Ano);
        bool vista = false;
        QuandoModal([&](QWidget* modal) {
            auto* j = qobject_cast<Janela*>(modal);
            ASSERT_NE(j, nullptr) << modal->objectName().toStdString();
            vista = true;
            em(j);
        });
        QTest::mouseClick(f->cmdExibir, Qt::LeftButton);
        EXPECT_TRUE(vista);
    }

private:
    Programa anterior_ = Programa::Brevant;
};

TEST_P(ImportadasComoODocumento, BasesAliquotasEContribuicoesComoANotaNosLivrosENoArquivo)
{
    lote(JanelaImportacao::LoteSaida, u"nfe1001.xml"_s, TextoNFe(Vendida()));
    lote(JanelaImportacao::LoteEntrada, u"nfe501.xml"_s, TextoNFe(Comprada()));
    janelaNFC(TextoNFe(Consumidor()));
    const qint64 nfce = valor("SELECT CdDoc FROM CLFNotasFiscais WHERE NrDoc = '77'").toLongLong();
    ASSERT_GT(nfce, 0);
    SalvaPeloFormulario(nfce);
    // What the SPED participants and items need beyond the notes.
    sql("UPDATE CGePessoa SET CodMuniIBGE = '4205407'");
    sql("UPDATE CInProduto SET codtipoitem = '00'");

    QStringList linhas;
    QSqlQuery q = ExecutaSQL(
        db(), u"SELECT n.NrDoc, p.DsProduto, t.CdTributo, t.VlBaseCalculo, t.VlReduce, "
              "t.VlAliquota, t.ValorTrib, t.ValorPisTrib, t.ValorCofinsTrib FROM CLFNFItensTrib "
              "t JOIN CLFNotasFiscais n ON n.CdDoc = t.CdDoc JOIN CInProduto p ON p.CdProduto = "
              "t.CdProduto ORDER BY n.NrDoc, p.DsProduto, t.CdTributo"_s);
    while (q.next()) {
        QStringList campos{q.value(0).toString(), q.value(1).toString().mid(8),
                           q.value(2).toString()};
        for (int i = 3; i < 9; ++i)
            campos << QString::number(q.value(i).toDouble());
        linhas << campos.join(u' ');
    }
    EXPECT_EQ(linhas, (QStringList{
                          u"1001 A1 ICMS 103.2 34.4 17 11.7 0.65 3"_s,
                          u"1001 A2 ICMS 998.35 411.09 17 99.83 6.37 29.4"_s,
                          u"1001 A3 ICMS 0 0 0 0 1.3 6"_s,
                          u"501 F1 ICMS 8300.83 0 12 996.1 0 0"_s,
                          u"501 F1 IPI 8300.83 0 0.6543 54.31 0 0"_s,
                          u"501 F2 ICMS 358 0 12 42.96 0 0"_s,
                          u"501 F2 IPI 340.95 0 5 17.05 0 0"_s,
                          u"77 B1 ICMS 0 0 0 0 0.39 1.8"_s,
                          u"77 B2 ICMS 40 0 17 6.8 0.26 1.2"_s,
                      }));

    // P1: the purchase's IPI at the file's rate, 54,31 + 17,05 (its base column holds the
    // accounting values).
    livro<frmRelatorios>(&frmRelParam::optRegEntradas, [](frmRelatorios* r) {
        ASSERT_NE(r->registro(), nullptr);
        const TabelaRegistro& t = r->registro()->tabela();
        QMap<QString, qint64> totais;
        for (int c = t.colunas() - 8; c < t.colunas(); ++c)
            totais[t.celula(0, c)] = t.totais()[c - (t.colunas() - 8)];
        EXPECT_EQ(totais[u"vlTotICMSBase1"_s], 865883);
        EXPECT_EQ(totais[u"vlTotICMSImp1"_s], 103906);
        EXPECT_EQ(totais[u"vlTotIPIImp1"_s], 7136);
    });
    // P8: the same IPI credit, on the IPI bases 8.300,83 + 340,95.
    livro<frmRelatoriosApuracao>(&frmRelParam::optRegEntradasSaidasP8,
                                 [](frmRelatoriosApuracao* r) {
                                     ASSERT_NE(r->apuracao(), nullptr);
                                     const ApuracaoLivro& p8 = r->apuracao()->livro();
                                     EXPECT_EQ(p8.totais[TotalEntradas].base, 864178);
                                     EXPECT_EQ(p8.totais[TotalEntradas].imposto, 7136);
                                 });

    // Contribuições: every exit item bears PIS and COFINS on its value, the ICMS-exempt ones
    // too, declared as taxed (CST 01).
    PedidoSpedContribuicoes p;
    p.empresa = Empresa;
    p.inicio = QDate(Ano.toInt(), 3, 1);
    p.fim = QDate(Ano.toInt(), 3, 31);
    const EscritorArquivo e = GeraSpedContribuicoes(db(), p);
    ASSERT_FALSE(e.temFalhas()) << TextoFalhasArquivo(e.falhas()).toStdString();
    EXPECT_EQ(ConfereArquivo(e.leiaute(), e.conteudo()), QStringList());
    const TotaisSped t(e.conteudo());
    EXPECT_EQ(t.divergencias(), QStringList());
    EXPECT_EQ(t.soma(u"M210"_s, 4), 138000);
    EXPECT_EQ(t.soma(u"M210"_s, 16), 897);
    EXPECT_EQ(t.soma(u"M610"_s, 4), 138000);
    EXPECT_EQ(t.soma(u"M610"_s, 16), 4140);
    for (const QString& registro : {u"C181"_s, u"C185"_s})
        for (const QString& l : t.linhasDe(registro))
            EXPECT_EQ(l.section(u'|', 2, 2), u"01"_s) << l.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Motores, ImportadasComoODocumento, ::testing::ValuesIn(MotoresDeTeste()),
                         [](const auto& info) { return NomeMotor(info.param).toStdString(); });

} // namespace
