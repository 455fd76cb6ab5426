#include "ApoioSpedFiscal.h"
#include "JanelasDoMes.h"
#include "core/interface/RegistroJanelas.h"
#include "core/programa/Programa.h"
#include "declarations/sintegra/GeraSintegra.h"
#include "fiscalbooks/apuracao/PaginaApuracao.h"
#include "fiscalbooks/apuracao/frmRelatoriosApuracao.h"
#include "fiscalbooks/janelas/JanelasLivrosFiscais.h"
#include "fiscalbooks/janelas/frmRelParam.h"
#include "fiscalbooks/janelas/frmRelatorios.h"
#include "fiscalbooks/registros/PaginasRegistro.h"
#include "fiscalbooks/resumo/JanelasResumo.h"
#include "fiscalbooks/resumo/ResumoApuracao.h"
#include "fiscalbooks/resumo/frmRelParamResumo01.h"
#include "fiscalbooks/resumo/frmRelParamResumo02.h"
#include "fiscalbooks/resumo/frmRelParamResumosP9.h"
#include "fiscalbooks/resumo/frmRelatoriosResumo.h"
#include "tests/apoio/JanelaModal.h"
#include "tests/xmlimport/GeradorNFe.h"
#include "xmlimport/lote/ImportacaoLote.h"

#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

using namespace Qt::StringLiterals;

namespace {

struct ItemReduzido {
    QString cProd, xProd, qCom, vUnCom, vProd, icms, ipi;
};

// An issued NF-e of the company's establishment to a customer of the state, as an issuer's
// program writes it: every item with its vProd, its ICMS and IPI groups, the totals and payment.
QString NotaEmitida(const QString& numero, const QString& dia, const QList<ItemReduzido>& itens,
                    const QString& totais, const QString& vNF)
{
    NFeGerada g;
    g.numero = numero;
    g.data = u"2024-03-%1T09:30:00-03:00"_s.arg(dia);
    const QString chave = ChaveGerada(g);
    QString det;
    for (int i = 0; i < itens.size(); ++i) {
        const ItemReduzido& it = itens[i];
        det += u"<det nItem=\"%1\"><prod><cProd>%2</cProd><cEAN>SEM GTIN</cEAN><xProd>%3</xProd>"
               "<NCM>19059090</NCM><CFOP>5102</CFOP><uCom>UN</uCom><qCom>%4</qCom>"
               "<vUnCom>%5</vUnCom><vProd>%6</vProd><cEANTrib>SEM GTIN</cEANTrib>"
               "<uTrib>UN</uTrib><qTrib>%4</qTrib><vUnTrib>%5</vUnTrib><indTot>1</indTot></prod>"
               "<imposto><ICMS>%7</ICMS>"_s.arg(i + 1)
                   .arg(it.cProd, it.xProd, it.qCom, it.vUnCom, it.vProd, it.icms);
        if (!it.ipi.isEmpty())
            det += u"<IPI><cEnq>999</cEnq>"_s + it.ipi + u"</IPI>"_s;
        det += u"<PIS><PISNT><CST>07</CST></PISNT></PIS><COFINS><COFINSNT><CST>07</CST>"
               "</COFINSNT></COFINS></imposto></det>"_s;
    }
    return u"<?xml version=\"1.0\" encoding=\"UTF-8\"?><nfeProc versao=\"4.00\" "
           "xmlns=\"http://www.portalfiscal.inf.br/nfe\"><NFe><infNFe Id=\"NFe%1\" versao=\"4.00\">"
           "<ide><cUF>42</cUF><cNF>%2</cNF><natOp>VENDA DE MERCADORIA</natOp><mod>55</mod>"
           "<serie>1</serie><nNF>%3</nNF><dhEmi>%4</dhEmi><dhSaiEnt>%4</dhSaiEnt><tpNF>1</tpNF>"
           "<idDest>1</idDest><cMunFG>4205407</cMunFG><tpImp>1</tpImp><tpEmis>1</tpEmis>"
           "<cDV>%5</cDV><tpAmb>1</tpAmb><finNFe>1</finNFe><indFinal>0</indFinal>"
           "<indPres>1</indPres><procEmi>0</procEmi><verProc>4.01</verProc></ide>"_s.arg(
               chave, numero.rightJustified(8, u'0'), numero, g.data, chave.right(1)) +
           u"<emit><CNPJ>11222333000181</CNPJ><xNome>COMERCIO DE ALIMENTOS LTDA</xNome>"
           "<enderEmit><xLgr>RUA A</xLgr><nro>1</nro><xBairro>CENTRO</xBairro>"
           "<cMun>4205407</cMun><xMun>FLORIANOPOLIS</xMun><UF>SC</UF><CEP>88000000</CEP>"
           "</enderEmit><IE>123456789</IE><CRT>3</CRT></emit>"
           "<dest><CNPJ>44555666000172</CNPJ><xNome>MERCADO BOM PRECO LTDA</xNome><enderDest>"
           "<xLgr>RUA B</xLgr><nro>10</nro><xBairro>CENTRO</xBairro><cMun>4205407</cMun>"
           "<xMun>FLORIANOPOLIS</xMun><UF>SC</UF><CEP>88000000</CEP></enderDest>"
           "<indIEDest>1</indIEDest><IE>255123456</IE></dest>"_s +
           det +
           u"<total><ICMSTot>%1</ICMSTot></total><transp><modFrete>9</modFrete></transp>"
           "<pag><detPag><indPag>0</indPag><tPag>01</tPag><vPag>%2</vPag></detPag></pag>"
           "</infNFe></NFe><protNFe versao=\"4.00\"><infProt><chNFe>%3</chNFe></infProt>"
           "</protNFe></nfeProc>"_s.arg(totais, vNF, chave);
}

// A month of a food seller whose sales carry a reduced ICMS base: note 47678 with two CST 20
// items (pRedBC 33,33 and 61,11) and IPI on the first, note 47679 with a CST 00 item and IPI.
// Hand computation of what every book and file must show:
//   47678/1: vProd 313,92, vBC 209,29 (reduced by 33,33 × 209,29 ÷ 66,67 = 104,63), 17 % →
//            35,58; IPI 313,92 at 5 % → 15,70
//   47678/2: vProd 12,13, vBC 4,72 (12,13 less 61,11 % is 4,72: reduced by 7,41), 17 % → 0,80
//   47679/1: 2 × 150,00, vBC 300,00, 12 % → 36,00; IPI 300,00 at 5 % → 15,00
// ICMS base 209,29 + 4,72 + 300,00 = 514,01, ICMS 35,58 + 0,80 + 36,00 = 72,38;
// IPI base 313,92 + 300,00 = 613,92, IPI 15,70 + 15,00 = 30,70.
class NotasComBaseReduzida : public SpedFiscalTeste {
protected:
    void SetUp() override
    {
        SpedFiscalTeste::SetUp();
        RegistraJanelasLivrosFiscais();
        RegistraJanelasApuracao();
        RegistraJanelasResumo();
        anterior_ = ProgramaAtual();
        DefineProgramaAtual(Programa::Tervano);
        soOEstabelecimento();
    }
    void TearDown() override
    {
        CodEstabelecimentoAtual = 0;
        DefineProgramaAtual(anterior_);
        SpedFiscalTeste::TearDown();
    }

    // The month's two notes through the issued-note batch.
    void importaMes()
    {
        const QString n1 = NotaEmitida(
            u"47678"_s, u"05"_s,
            {{u"1001"_s, u"BISCOITO SALGADO 400G CX"_s, u"1.0000"_s, u"313.9200000000"_s,
              u"313.92"_s,
              u"<ICMS20><orig>0</orig><CST>20</CST><modBC>3</modBC><pRedBC>33.3300</pRedBC>"
              "<vBC>209.29</vBC><pICMS>17.0000</pICMS><vICMS>35.58</vICMS></ICMS20>"_s,
              u"<IPITrib><CST>50</CST><vBC>313.92</vBC><pIPI>5.0000</pIPI><vIPI>15.70</vIPI>"
              "</IPITrib>"_s},
             {u"1002"_s, u"FARINHA DE MANDIOCA 1KG"_s, u"1.0000"_s, u"12.1300000000"_s, u"12.13"_s,
              u"<ICMS20><orig>0</orig><CST>20</CST><modBC>3</modBC><pRedBC>61.1100</pRedBC>"
              "<vBC>4.72</vBC><pICMS>17.0000</pICMS><vICMS>0.80</vICMS></ICMS20>"_s,
              QString()}},
            u"<vBC>214.01</vBC><vICMS>36.38</vICMS><vICMSDeson>0.00</vICMSDeson><vBCST>0.00"
            "</vBCST><vST>0.00</vST><vProd>326.05</vProd><vFrete>0.00</vFrete><vSeg>0.00</vSeg>"
            "<vDesc>0.00</vDesc><vII>0.00</vII><vIPI>15.70</vIPI><vPIS>0.00</vPIS>"
            "<vCOFINS>0.00</vCOFINS><vOutro>0.00</vOutro><vNF>341.75</vNF>"_s,
            u"341.75"_s);
        const QString n2 = NotaEmitida(
            u"47679"_s, u"12"_s,
            {{u"2001"_s, u"OLEO DE SOJA 900ML CX"_s, u"2.0000"_s, u"150.0000000000"_s, u"300.00"_s,
              u"<ICMS00><orig>0</orig><CST>00</CST><modBC>3</modBC><vBC>300.00</vBC>"
              "<pICMS>12.0000</pICMS><vICMS>36.00</vICMS></ICMS00>"_s,
              u"<IPITrib><CST>50</CST><vBC>300.00</vBC><pIPI>5.0000</pIPI><vIPI>15.00</vIPI>"
              "</IPITrib>"_s}},
            u"<vBC>300.00</vBC><vICMS>36.00</vICMS><vICMSDeson>0.00</vICMSDeson><vBCST>0.00"
            "</vBCST><vST>0.00</vST><vProd>300.00</vProd><vFrete>0.00</vFrete><vSeg>0.00</vSeg>"
            "<vDesc>0.00</vDesc><vII>0.00</vII><vIPI>15.00</vIPI><vPIS>0.00</vPIS>"
            "<vCOFINS>0.00</vCOFINS><vOutro>0.00</vOutro><vNF>315.00</vNF>"_s,
            u"315.00"_s);
        importa({{u"47678.xml"_s, n1}, {u"47679.xml"_s, n2}}, Programa::Tervano);
    }

    // The files through the issued-note batch of the program, every one imported.
    void importa(const QList<std::pair<QString, QString>>& arquivos, Programa programa)
    {
        const QString pasta = banco->arquivo(u"xml"_s);
        QDir().mkpath(pasta);
        QStringList caminhos;
        for (const auto& [nome, texto] : arquivos) {
            QFile f(pasta + u'/' + nome);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write(texto.toUtf8());
            caminhos << f.fileName();
        }
        ContextoImportacao c;
        c.db = db();
        c.variante = &Variante(JanelaImportacao::LoteSaida, programa);
        c.empresa = Empresa;
        c.codFilial = u"123456789"_s;
        c.cnpjEmpresa = u"11222333000181"_s;
        c.escolhas.debito = 5;
        c.escolhas.credito = 30;
        c.escolhas.tipoItem = u"00"_s;
        c.hoje = {2024, 4, 10};
        QStringList erros;
        EventosLote ev;
        ev.aviso = [](const AvisoNota&) {};
        ev.erro = [&](const ArquivoLote& a, const QString& m) { erros << a.nome + u": "_s + m; };
        const ResumoLote r = ImportaLote(c, ArquivosDaSelecao(caminhos), ev);
        ASSERT_EQ(erros, QStringList());
        ASSERT_EQ(r.importadas, int(arquivos.size()));
        // What the SPED participants and items need beyond the notes.
        sql("UPDATE CGePessoa SET CodMuniIBGE = '4205407'");
        sql("UPDATE CInProduto SET codtipoitem = '00'");
    }

    // The fiscal books' parameter window of the registry on the month, with the book chosen;
    // abre clicks what opens the next window.
    void livros(QRadioButton* frmRelParam::*livro,
                const std::function<void(frmRelParam*)>& abre) const
    {
        const std::unique_ptr<frmRelParam> f = ParametrosDoMes(livro);
        ASSERT_NE(f, nullptr);
        ASSERT_EQ(f->txtEstabelecimento->text(), u"900"_s);
        abre(f.get());
    }

private:
    Programa anterior_ = Programa::Brevant;
};

// A fixed-width field by its 1-based position and width.
QString Posicoes(const QByteArray& linha, int inicio, int largura)
{
    return QString::fromLatin1(linha.mid(inicio - 1, largura));
}

TEST_P(NotasComBaseReduzida, ImportadasDaoAsMesmasBasesEImpostosEmLivrosEArquivos)
{
    importaMes();
    // Four sales of 1.000,00 at 17 % (170,00) through the note save, cancelled, cancelled
    // late, denied and voided: listed, they add nothing to any book, summary or file.
    const QString cliente =
        ValorSQL(db(), u"SELECT Destinatario FROM CLFNotasFiscais WHERE NrDoc = '47678'"_s)
            .toString();
    for (const QString& situacao : {u"02"_s, u"03"_s, u"04"_s, u"05"_s}) {
        NotaFiscal n = Saida(Nota(u"4770"_s + situacao.right(1), {2024, 3, 20}, Empresa));
        n.cabecalho.estabelecimento = n.cabecalho.emitente = u"900"_s;
        n.cabecalho.destinatario = cliente;
        n.cabecalho.situacao = situacao;
        n.cabecalho.ss = true;
        n.cabecalho.lp = false;
        n.cabecalho.totalNota = 100000;
        ItemNota item;
        item.produto = u"1"_s;
        item.cst = u"000"_s;
        item.quantidade = 1;
        item.preco = 1000;
        n.itens << item;
        TributoItem t;
        t.produto = u"1"_s;
        t.tributo = u"ICMS"_s;
        t.cfop = u"5102"_s;
        t.base = u"1"_s;
        t.cst = u"000"_s;
        t.aliquota = 17;
        t.baseCalculo = t.valorFinalItem = 100000;
        t.valor = 17000;
        n.tributos << t;
        grava(n, 1000);
    }

    // The rows keep the full base beside the reduction; the IPI rows carry none.
    QStringList linhas;
    QSqlQuery q =
        ExecutaSQL(db(), u"SELECT t.CdTributo, t.VlBaseCalculo, t.VlReduce, t.ValorTrib FROM "
                         "CLFNFItensTrib t JOIN CLFNotasFiscais n ON n.CdDoc = t.CdDoc "
                         "ORDER BY n.NrDoc, t.VlBaseCalculo, t.CdTributo"_s);
    while (q.next())
        linhas << u"%1 %2 %3 %4"_s.arg(q.value(0).toString())
                      .arg(q.value(1).toDouble(), 0, 'f', 2)
                      .arg(q.value(2).toDouble(), 0, 'f', 2)
                      .arg(q.value(3).toDouble(), 0, 'f', 2);
    EXPECT_EQ(linhas, (QStringList{u"ICMS 12.13 7.41 0.80"_s, u"ICMS 313.92 104.63 35.58"_s,
                                   u"IPI 313.92 0.00 15.70"_s, u"ICMS 300.00 0.00 36.00"_s,
                                   u"IPI 300.00 0.00 15.00"_s, u"ICMS 1000.00 0.00 170.00"_s,
                                   u"ICMS 1000.00 0.00 170.00"_s, u"ICMS 1000.00 0.00 170.00"_s,
                                   u"ICMS 1000.00 0.00 170.00"_s}));

    // P2: the base of every line is the taxed base, and the totals add them.
    livros(&frmRelParam::optRegSaidas, [](frmRelParam* f) {
        NaJanela<frmRelatorios>(f->cmdExibir, [](frmRelatorios* r) {
            ASSERT_NE(r->registro(), nullptr);
            const TabelaRegistro& t = r->registro()->tabela();
            QStringList bases;
            for (int i = 1; i <= t.n(); ++i)
                bases << t.celula(i, 8) + u' ' + t.celula(i, 9) + u' ' + t.celula(i, 11);
            bases.sort();
            // The four that add nothing are listed with zero amounts; the items without IPI
            // stand in the IPI columns without a base, as in P8.
            EXPECT_EQ(
                bases,
                (QStringList{u"ICMS 0,00 0,00"_s, u"ICMS 0,00 0,00"_s, u"ICMS 0,00 0,00"_s,
                             u"ICMS 0,00 0,00"_s, u"ICMS 209,29 35,58"_s, u"ICMS 300,00 36,00"_s,
                             u"ICMS 4,72 0,80"_s, u"IPI  "_s, u"IPI  "_s, u"IPI  "_s, u"IPI  "_s,
                             u"IPI  "_s, u"IPI 300,00 15,00"_s, u"IPI 313,92 15,70"_s}));
            EXPECT_EQ(t.totais()[0], 51401); // ICMS base
            EXPECT_EQ(t.totais()[1], 11204); // the reductions 104,63 + 7,41, exempt
            EXPECT_EQ(t.totais()[3], 7238);  // ICMS
            // One accounting value per item: the two notes' 341,75 and 315,00.
            EXPECT_EQ(t.totalContabil(), 65675);
            EXPECT_EQ(t.totais()[4], 61392); // IPI base
            EXPECT_EQ(t.totais()[7], 3070);  // IPI
        });
    });

    // P9 and its summary: the debits are the notes' ICMS, and so is the tax to pay.
    livros(&frmRelParam::optRegEntradasP9, [](frmRelParam* f) {
        NaJanela<frmRelatoriosApuracao>(f->cmdExibir, [](frmRelatoriosApuracao* r) {
            ASSERT_NE(r->apuracao(), nullptr);
            const ApuracaoLivro& p9 = r->apuracao()->livro();
            EXPECT_EQ(p9.totais[TotalSaidas].base, 51401);
            EXPECT_EQ(p9.totais[TotalSaidas].imposto, 7238);
            EXPECT_EQ(p9.totais[TotalSaidas].isentas, 11204);
            EXPECT_EQ(p9.totais[TotalEntradas].imposto, 0);
            for (const LinhaLivroApuracao& l : p9.linhas)
                EXPECT_GE(l.imposto, 0) << l.cfop.toStdString();
        });
        NaJanela<frmRelParamResumo01>(f->cmdResumoIcms, [](frmRelParamResumo01* debito) {
            NaJanela<frmRelParamResumo02>(debito->cmdProximo, [](frmRelParamResumo02* credito) {
                NaJanela<frmRelParamResumosP9>(credito->cmdProximo, [](frmRelParamResumosP9* p) {
                    p->txtDataIni->setText(u"01/03/2024"_s);
                    p->txtDataFim->setText(u"31/03/2024"_s);
                    NaJanela<frmRelatoriosResumo>(p->cmdExibir, [](frmRelatoriosResumo* r) {
                        const ResumoCalculado& c = r->resumo()->resumo();
                        EXPECT_EQ(c.l001, 7238);
                        EXPECT_EQ(c.l013, 7238);
                    });
                });
            });
        });
    });

    // Sintegra: records 50 (per note and rate) and 54 (per item) with the taxed bases.
    const EscritorArquivo s = GeraSintegra(db(),
                                           {Empresa,
                                            u"900"_s,
                                            {2024, 3, 1},
                                            {2024, 3, 31},
                                            PerfilSintegraDoPrograma(Programa::Tervano)},
                                           [] {});
    ASSERT_FALSE(s.temFalhas()) << TextoFalhasArquivo(s.falhas()).toStdString();
    EXPECT_EQ(ConfereArquivo(s.leiaute(), s.conteudo()), QStringList());
    QStringList r50, r54;
    for (const QByteArray& l : s.conteudo().split('\n')) {
        if (l.startsWith("50"))
            r50 << Posicoes(l, 46, 6) + u' ' + Posicoes(l, 70, 13) + u' ' + Posicoes(l, 83, 13) +
                       u' ' + Posicoes(l, 122, 4);
        if (l.startsWith("54"))
            r54 << Posicoes(l, 22, 6) + u' ' + Posicoes(l, 87, 12) + u' ' + Posicoes(l, 111, 12);
    }
    r50.sort();
    r54.sort();
    EXPECT_EQ(r50, (QStringList{u"047678 0000000021401 0000000003638 1700"_s,
                                u"047679 0000000030000 0000000003600 1200"_s,
                                u"047702 0000000000000 0000000000000 1700"_s,
                                u"047703 0000000000000 0000000000000 1700"_s,
                                u"047704 0000000000000 0000000000000 1700"_s,
                                u"047705 0000000000000 0000000000000 1700"_s}));
    EXPECT_EQ(r54, (QStringList{u"047678 000000000472 000000000000"_s,
                                u"047678 000000020929 000000001570"_s,
                                u"047679 000000030000 000000001500"_s}));

    // SPED Fiscal: C100 and C190 with the taxed bases; E110's debits are the month's ICMS.
    PedidoSpedFiscal p = pedido({2024, 3, 1}, {2024, 3, 31}, Programa::Tervano);
    p.vencimento = {2024, 4, 10};
    p.codigoReceita = QStringLiteral("1490");
    const EscritorArquivo e = GeraSpedFiscal(db(), p);
    ASSERT_FALSE(e.temFalhas()) << TextoFalhasArquivo(e.falhas()).toStdString();
    EXPECT_EQ(ConfereArquivo(e.leiaute(), e.conteudo()), QStringList());
    QStringList c100, c190, e110;
    for (const QString& l : e.textoLinhas()) {
        const QStringList f = l.split(u'|');
        if (f.value(1) == u"C100"_s)
            c100 << f.value(8) + u' ' + f.value(21) + u' ' + f.value(22) + u' ' + f.value(25);
        else if (f.value(1) == u"C190"_s)
            c190 << f.mid(2, 3).join(u' ') + u' ' + f.value(6) + u' ' + f.value(7) + u' ' +
                        f.value(11);
        else if (f.value(1) == u"E110"_s)
            e110 << f.value(2);
    }
    c100.sort();
    c190.sort();
    // Amounts in the file's forms: bases with two decimals, the others as short as they go.
    // The four that add nothing: their short lines.
    EXPECT_EQ(c100, (QStringList{u"47678 214,01 36,38 15,7"_s, u"47679 300 36 15"_s, u"47702   "_s,
                                 u"47703   "_s, u"47704   "_s, u"47705   "_s}));
    EXPECT_EQ(c190,
              (QStringList{u"000 5102 12 300,00 36 15"_s, u"020 5102 17 214,01 36,38 15,7"_s}));
    EXPECT_EQ(e110, QStringList{u"72,38"_s});
}

// A Brevant sale imported through the issued-note batch: "10" of origin 1 and CST 20 (4 x 25,00,
// pRedBC 40 %, vBC 60,00, 17 % -> 10,20; the reduction 40 x 60,00 / 60 = 40,00), "2" of origin 0
// and CST 20 (313,92, pRedBC 33,33 %, vBC 209,29 -> 35,58; reduction 104,63) and "1" of origin 2
// and CST 00 (2 x 25,00, 17 % -> 8,50). By hand: value 463,92, base 60,00 + 209,29 + 50,00 =
// 319,29, ICMS 54,28, untaxed by the reductions 144,63 (319,29 + 144,63 = 463,92).
TEST_P(NotasComBaseReduzida, OrigemEParteReduzidaDaVendaEmCadaArquivo)
{
    DefineProgramaAtual(Programa::Brevant);
    const QString icms20 = u"<ICMS20><orig>%1</orig><CST>20</CST><modBC>3</modBC><pRedBC>%2"
                           "</pRedBC><vBC>%3</vBC><pICMS>17.0000</pICMS><vICMS>%4</vICMS>"
                           "</ICMS20>"_s;
    const QString nota = NotaEmitida(
        u"5120"_s, u"14"_s,
        {{u"10"_s, u"CAFE TORRADO 500G"_s, u"4.0000"_s, u"25.0000000000"_s, u"100.00"_s,
          icms20.arg(u"1"_s, u"40.0000"_s, u"60.00"_s, u"10.20"_s), QString()},
         {u"2"_s, u"BISCOITO SALGADO 400G CX"_s, u"1.0000"_s, u"313.9200000000"_s, u"313.92"_s,
          icms20.arg(u"0"_s, u"33.3300"_s, u"209.29"_s, u"35.58"_s), QString()},
         {u"1"_s, u"ACUCAR CRISTAL 1KG"_s, u"2.0000"_s, u"25.0000000000"_s, u"50.00"_s,
          u"<ICMS00><orig>2</orig><CST>00</CST><modBC>3</modBC><vBC>50.00</vBC>"
          "<pICMS>17.0000</pICMS><vICMS>8.50</vICMS></ICMS00>"_s,
          QString()}},
        u"<vBC>319.29</vBC><vICMS>54.28</vICMS><vICMSDeson>0.00</vICMSDeson><vBCST>0.00"
        "</vBCST><vST>0.00</vST><vProd>463.92</vProd><vFrete>0.00</vFrete><vSeg>0.00</vSeg>"
        "<vDesc>0.00</vDesc><vII>0.00</vII><vIPI>0.00</vIPI><vPIS>0.00</vPIS>"
        "<vCOFINS>0.00</vCOFINS><vOutro>0.00</vOutro><vNF>463.92</vNF>"_s,
        u"463.92"_s);
    ASSERT_NO_FATAL_FAILURE(importa({{u"5120.xml"_s, nota}}, Programa::Brevant));
    sql("UPDATE CGePessoa SET CodMuniIBGE = '4205407'");
    sql("UPDATE CInProduto SET codtipoitem = '00'");

    // SPED Fiscal: C190 by the CST of origin and code, VL_RED_BC the part each reduction leaves
    // untaxed; E110's debits the note's ICMS.
    PedidoSpedFiscal p = pedido({2024, 3, 1}, {2024, 3, 31}, Programa::Brevant);
    p.vencimento = {2024, 4, 10};
    p.codigoReceita = QStringLiteral("1490");
    const EscritorArquivo e = GeraSpedFiscal(db(), p);
    ASSERT_FALSE(e.temFalhas()) << TextoFalhasArquivo(e.falhas()).toStdString();
    EXPECT_EQ(ConfereArquivo(e.leiaute(), e.conteudo()), QStringList());
    QStringList c190;
    for (const QString& l : Linhas(e, u"C190"_s))
        c190 << l.section(u'|', 2, 4) + u' ' + l.section(u'|', 6, 7) + u' ' +
                    l.section(u'|', 10, 10);
    EXPECT_EQ(c190,
              (QStringList{u"020|5102|17 209,29|35,58 104,63"_s, u"120|5102|17 60,00|10,2 40,00"_s,
                           u"200|5102|17 50,00|8,5 0,00"_s}));
    EXPECT_EQ(Linha(e, u"E110"_s).section(u'|', 2, 2), u"54,28"_s);

    // Sintegra: record 50's total is its base and its exempt part; record 54 each item with its
    // CST of origin and code (the import numbers the products in the note's order).
    const EscritorArquivo s = GeraSintegra(db(), {Empresa,
                                                  u"900"_s,
                                                  {2024, 3, 1},
                                                  {2024, 3, 31},
                                                  PerfilSintegraDoPrograma(Programa::Brevant)});
    ASSERT_FALSE(s.temFalhas()) << TextoFalhasArquivo(s.falhas()).toStdString();
    EXPECT_EQ(ConfereArquivo(s.leiaute(), s.conteudo()), QStringList());
    QStringList r50, r54;
    for (const QByteArray& l : s.conteudo().split('\n')) {
        if (l.startsWith("50"))
            r50 << Posicoes(l, 57, 13) + u' ' + Posicoes(l, 70, 13) + u' ' + Posicoes(l, 83, 13) +
                       u' ' + Posicoes(l, 96, 13) + u' ' + Posicoes(l, 109, 13);
        if (l.startsWith("54"))
            r54 << Posicoes(l, 32, 3) + u' ' + Posicoes(l, 35, 3) + u' ' + Posicoes(l, 38, 14) +
                       u' ' + Posicoes(l, 87, 12);
    }
    EXPECT_EQ(r50, QStringList{u"0000000046392 0000000031929 0000000005428 0000000014463 "
                               u"0000000000000"_s});
    EXPECT_EQ(r54, (QStringList{u"120 001 00000000000001 000000006000"_s,
                                u"020 002 00000000000002 000000020929"_s,
                                u"200 003 00000000000003 000000005000"_s}));
}

INSTANCIA_MOTORES(NotasComBaseReduzida);

} // namespace
