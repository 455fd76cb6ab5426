/*
 * Runs whole NF-e import scenarios against a test database and compares the rows, result lines and
 * batch summary they leave. A test builds an NFeGerada, alters the fields its case needs, turns it
 * into XML with TextoNFe and passes it to importa for one file or to lote for an ordered list. The
 * rows are then read back through linhas, which joins the columns with "|", or counted through
 * conta. The batch tests also cover what a file must not do to its neighbours: a refused one
 * leaves nothing behind, and only certain outcomes stop the rest. The scenarios run once for each
 * database engine of the test setup.
 */
#include "ApoioImportacao.h"
#include "tests/apoio/DoisPCs.h"

using namespace Qt::StringLiterals;

namespace {

// The trailing underscore matters: the test bodies become members of classes derived from this
// one, so a class called ImportaNota would hide the ImportaNota that one test below calls
// directly.
class ImportaNota_ : public ImportacaoTeste {};

// An issued note of two items (CSOSN 102; CST 00 with IPI 50), a carrier, two instalments and
// observations.
NFeGerada Emitida()
{
    NFeGerada g;
    // The quantity has decimals, so a reader that cuts it to a whole number shows up. At a price
    // of 10 the item is worth 25.00, and the 1.00 of vDesc leaves the 24 expected as VlFinalItem.
    g.itens[0].qCom = u"2.5000"_s;
    g.itens[0].extra = u"<vDesc>1.00</vDesc>"_s;
    ItemGerado segundo;
    segundo.cProd = u"B2"_s;
    // The apostrophe is part of the case: it would end a text literal in a statement put together
    // from strings, and the product must come back from CInProduto with it intact.
    segundo.xProd = u"PORCA D'ACO"_s;
    segundo.cfop = u"5101"_s;
    segundo.icms = u"<ICMS00><orig>0</orig><CST>00</CST><modBC>3</modBC><vBC>20.00</vBC>"
                   "<pICMS>18.00</pICMS><vICMS>3.60</vICMS></ICMS00>"_s;
    segundo.ipi =
        u"<IPITrib><CST>50</CST><vBC>20.00</vBC><pIPI>10.00</pIPI><vIPI>2.00</vIPI></IPITrib>"_s;
    segundo.extra = u"<vOutro>0.50</vOutro>"_s;
    g.itens << segundo;
    // The totals have to agree with the items: vProd is 25.00 + 20.00 = 45.00, and vNF is 45.00 -
    // 1.00 of discount + 2.00 of IPI + 0.50 of other expenses = 46.50. Whoever changes an item
    // here must rework these figures, the instalments and the payment.
    g.totais = u"<ICMSTot><vBC>20.00</vBC><vICMS>3.60</vICMS><vProd>45.00</vProd>"
               "<vFrete>0.00</vFrete><vDesc>1.00</vDesc><vIPI>2.00</vIPI><vPIS>0.00</vPIS>"
               "<vCOFINS>0.00</vCOFINS><vOutro>0.50</vOutro><vNF>46.50</vNF></ICMSTot>"_s;
    // The net weight has three decimals so that its rounding to two can be seen: 120.456 is
    // expected back as 120.46, while 125.000 comes back as plain 125.
    g.transporte = u"<modFrete>0</modFrete><transporta><CNPJ>12345678000195</CNPJ>"
                   "<xNome>TRANSP</xNome><UF>SC</UF></transporta><veicTransp><placa>ABC1234"
                   "</placa><UF>PR</UF></veicTransp><vol><qVol>10</qVol><pesoL>120.456</pesoL>"
                   "<pesoB>125.000</pesoB></vol>"_s;
    // The two instalments of 23.25 add up to the 46.50 of vLiq. The second has no dVenc, which
    // covers an instalment without a due date: it must still be written, with the date left empty.
    g.cobranca = u"<fat><nFat>000451</nFat><vOrig>46.50</vOrig><vDesc>0.00</vDesc>"
                 "<vLiq>46.50</vLiq></fat><dup><nDup>001</nDup><dVenc>2024-04-05</dVenc>"
                 "<vDup>23.25</vDup></dup><dup><nDup>002</nDup><vDup>23.25</vDup></dup>"_s;
    g.pagamento = u"<detPag><indPag>1</indPag><tPag>15</tPag><vPag>46.50</vPag></detPag>"_s;
    g.infCpl = u"PEDIDO 12.3"_s;
    return g;
}

TEST_P(ImportaNota_, NotaEmitidaEscreveAsLinhasDasNoveTabelas)
{
    // The result carries the two keys used to find the rows: codigo for lancamentos and the
    // instalments, cdDoc for the fiscal tables.
    const ResultadoImportacao r = importa(JanelaImportacao::LoteSaida, TextoNFe(Emitida()));
    // ASSERT rather than EXPECT, because the queries below rest on the codes of an imported note.
    // The refusal text is printed, so a failure tells why the note was turned down.
    ASSERT_EQ(int(r.desfecho), int(DesfechoNota::Importada)) << r.linha.toStdString();
    const QVariantList codigo{r.codigo}, doc{r.cdDoc};
    // The test does not fix the client's code, so it is read back by name and then put into the
    // expected rows.
    const QString cliente =
        valor("SELECT CdPessoa FROM CGePessoa WHERE DsPessoa = 'CLIENTE UM'").toString();
    EXPECT_EQ(linhas("lancamentos",
                     "codcdebito, codccredito, codempresa, lancamento, historico, fornecedor, "
                     "valor, no_doc, serie, cfop, dateSaida, dateEntrada, SS, LP, tiporeceita, "
                     "FormaImp, indPag, tpNF, Tipo, codfilial",
                     "codigo = ?", "codigo", codigo),
              QStringList{u"5|30|77|2024-03-05|VENDA|CLIENTE UM|46.5|123|1|5101|2024-03-05||1|0|"
                          "NE|NFe|1|1|CLIE|123"_s});
    // Two amounts here are easily confused: ValorTotCont is the note's vNF, 46.5, while VlContabil
    // is expected as 23.6, which equals the 20.00 of vBC plus the 3.60 of vICMS. The chained arg
    // calls fill the lowest numbered place first, so their order must stay client, entry code,
    // key.
    EXPECT_EQ(linhas("CLFNotasFiscais",
                     "CdPessoa, IndicadorES, NrDoc, EspecieDoc, Emitente, Destinatario, "
                     "DtEmissao, DtEntrada, VlDesconto, VlContabil, EmitenteUf, CodNotaSS_LP, "
                     "CfopSS_LP, DespAcessorias, ValorTotalIpi, RespFrete, SS, NrXML, "
                     "ValorTotCont, tpNF, vBC, vICMS, Obs",
                     "CdDoc = ?", "CdDoc", doc),
              QStringList{u"900|S|123|55|900|%1|2024-03-05|2024-03-05|1|23.6|SC|%2|5101|0.5|2|"
                          "1 - CIF|1|%3|46.5|1|20|3.6|PEDIDO 12.3"_s.arg(cliente)
                              .arg(r.codigo)
                              .arg(ChaveGerada(Emitida()))});
    // Product codes are given out during the import, so they are read in ascending order and
    // matched to the items by position. That also demands that the first item received the lower
    // code.
    const QStringList produtos =
        linhas("CInProduto", "CdProduto", "CodEmpresa = ?", "CdProduto", {Empresa});
    // Stops the test before produtos[0] and produtos[1] are read from a shorter list.
    ASSERT_EQ(produtos.size(), 2);
    EXPECT_EQ(linhas("CLFNFItens", "CdProduto, QtProduto, VlPrVeProduto, DescTotItem", "CdDoc = ?",
                     "Linha", doc),
              (QStringList{produtos[0] + u"|2.5|10|1"_s, produtos[1] + u"|2|10|0"_s}));
    // The first item yields a single row, since CSOSN 102 brings no amounts and the item is
    // expected without an IPI row; the second yields one for ICMS and one for IPI. The CST has
    // three digits: origin 0 and CST 00 give 000, and IPI 50 becomes 050. VlFinalItem of the
    // second item stays at 20, without its IPI of 2 or its other expenses of 0.50.
    EXPECT_EQ(linhas("CLFNFItensTrib",
                     "CdTributo, CdCFOP, CdIndicadorBase, CST, ICMS_IPI, VlBaseCalculo, "
                     "VlAliquota, ValorTrib, VlFinalItem, IndicadorESTrib, orig, EspecieDoc",
                     "CdDoc = ?", "Linha", doc),
              (QStringList{u"ICMS|5102|2|102|ICMS|0|0|0|24|S|0|55"_s,
                           u"ICMS|5101|1|000|ICMSIPI|20|18|3.6|20|S|0|55"_s,
                           u"IPI|5101|1|050|ICMSIPI|20|10|2|20|S|0|55"_s}));
    EXPECT_EQ(
        linhas("LancamentoFrete",
               "TipoFrete, CNPJ, xNome, UF, Placa, SiglaUfPlaca, QuantidadeVolumes, "
               "PesoLiquido, PesoBruto, CodLancamento",
               "CdDoc = ?", "CdDoc", doc),
        QStringList{u"0|12345678000195|TRANSP|SC|ABC1234|PR|10|120.46|125|%1"_s.arg(r.codigo)});
    // TotalParcelas, the credit total and the invoice data are repeated on each instalment; only
    // the number, due date and value belong to the single row. The empty field in the second row
    // is the missing dVenc.
    EXPECT_EQ(linhas("LancamentosParcelas",
                     "NParcela, TotalParcelas, CodCredito, DtVencimentoParcela, ValorParcela, "
                     "ValorTotCredito, nFat, vLiqFat, TipoLancamento",
                     "CodLancamento = ?", "NParcela", codigo),
              (QStringList{u"1|2|001|2024-04-05|23.25|46.5|000451|46.5|S"_s,
                           u"2|2|002||23.25|46.5|000451|46.5|S"_s}));
    EXPECT_EQ(linhas("CGePessoa",
                     "DsPessoa, CdCNPJ, CdInscEstadual, TipoRelCom, DDD, Telefone, CdUF, "
                     "Situacao",
                     "CdPessoa = ?", "CdPessoa", {cliente}),
              QStringList{u"CLIENTE UM|44555666000172|0|CLIE|48|33334444|SC|1"_s});
    EXPECT_EQ(linhas("CInProduto", "DsProduto, CdClassFiscal, CodProdInt, codtipoitem",
                     "CodEmpresa = ?", "CdProduto", {Empresa}),
              (QStringList{u"PARAFUSO|01012100|A1|00"_s, u"PORCA D'ACO|01012100|B2|00"_s}));
    // One row for two items: a unit met again in the same note must not be registered twice.
    EXPECT_EQ(linhas("CInUnidades", "DsUnidade", "CodEmpresa = ?", "CdUnidade", {Empresa}),
              QStringList{u"UN"_s});
}

// A product without the issuer's code takes the code of the first item of its description: one
// stored before, or one the same note registered a line above (its row not written yet).
TEST_P(ImportaNota_, ProdutoSemCodigoTomaODoItem)
{
    // First round: product 500 is stored without an issuer's code, and the item with code A1 must
    // fill it in. Second round: the item without a code comes first in the note and the one with
    // A1 follows under the same description.
    for (const bool cadastradoAntes : {true, false}) {
        SCOPED_TRACE(cadastradoAntes);
        // Both rounds share one database. Without this the product left by the first round would
        // already carry A1, and the second would no longer test a product registered by the note
        // itself.
        sql("DELETE FROM CInProduto");
        NFeGerada g = Emitida();
        // Each round needs its own number, or the second note would be refused as already
        // registered.
        g.numero = cadastradoAntes ? u"71"_s : u"72"_s;
        if (cadastradoAntes)
            sql("INSERT INTO CInProduto (CdProduto, DsProduto, CodEmpresa, CodProdInt, Situacao, "
                "NUso) VALUES ('500', 'PARAFUSO', ?, '', TRUE, 0)",
                {Empresa});
        else {
            g.itens[0].cProd.clear();
            // The same description is what ties the two items to one product; their codes differ,
            // one being empty.
            g.itens[1].xProd = g.itens[0].xProd;
            g.itens[1].cProd = u"A1"_s;
        }
        const ResultadoImportacao r = importa(JanelaImportacao::LoteSaida, TextoNFe(g));
        ASSERT_EQ(int(r.desfecho), int(DesfechoNota::Importada)) << r.linha.toStdString();
        const QStringList parafuso =
            linhas("CInProduto", "CdProduto, CodProdInt", "DsProduto = 'PARAFUSO'", "CdProduto");
        // Exactly one row: the item with the code must complete the existing product, not add a
        // second one of the same description.
        ASSERT_EQ(parafuso.size(), 1);
        EXPECT_TRUE(parafuso[0].endsWith(u"|A1"_s)) << parafuso[0].toStdString();
        if (cadastradoAntes)
            EXPECT_EQ(parafuso[0], u"500|A1"_s);
        else
            EXPECT_EQ(linhas("CLFNFItens", "CdProduto", "CdDoc = ?", "Linha", {r.cdDoc}),
                      QStringList(2, parafuso[0].section(u'|', 0, 0)));
    }
}

TEST_P(ImportaNota_, NotaRecebidaTomaAsEscolhasDoComplemento)
{
    NFeGerada g = recebida();
    g.itens[0].icms = u"<ICMS00><orig>0</orig><CST>00</CST><vBC>20.00</vBC><pICMS>12.00"
                      "</pICMS><vICMS>2.40</vICMS></ICMS00>"_s;
    g.itens[0].ipi =
        u"<IPITrib><CST>50</CST><vBC>20.00</vBC><pIPI>5.00</pIPI><vIPI>1.00</vIPI></IPITrib>"_s;
    const ResultadoImportacao r = importa(JanelaImportacao::LoteEntrada, TextoNFe(g));
    ASSERT_EQ(int(r.desfecho), int(DesfechoNota::Importada)) << r.linha.toStdString();
    // The supplier's code is not known beforehand, so it is looked up by CNPJ. The filter on FORN
    // also demands that the issuer was registered as a supplier and not as a client.
    const QString fornecedor = valor("SELECT CdPessoa FROM CGePessoa WHERE CdCNPJ = ? AND "
                                     "TipoRelCom = 'FORN'",
                                     {QString::fromLatin1(CnpjFornecedor)})
                                   .toString();
    ASSERT_FALSE(fornecedor.isEmpty());
    // The replace turns "||0|FORN" into "|||FORN", so both dateSaida and tpNF are expected empty.
    // In the issued note it is the other way round: dateSaida is filled, dateEntrada is empty and
    // tpNF is 1.
    EXPECT_EQ(
        linhas("lancamentos", "fornecedor, cfop, dateEntrada, dateSaida, tpNF, Tipo", "codigo = ?",
               "codigo", {r.codigo}),
        QStringList{u"EMPRESA EMITENTE|1102|2024-03-05||0|FORN"_s.replace(u"|0|"_s, u"||"_s)});
    // The roles are swapped against an issued note: the supplier is Emitente and the company's own
    // 900 is Destinatario.
    EXPECT_EQ(linhas("CLFNotasFiscais", "IndicadorES, Emitente, Destinatario, CfopSS_LP",
                     "CdDoc = ?", "CdDoc", {r.cdDoc}),
              QStringList{u"E|%1|900|1102"_s.arg(fornecedor)});
    // The chosen base "3" books the ICMS without amounts, under the item's own CST (00, not
    // the complement's 090); the IPI among the other entries with its own amounts, so the
    // item's value holds it, under the entry's code 049 (other entries), not the issuer's exit
    // code 50.
    EXPECT_EQ(linhas("CLFNFItensTrib",
                     "CdTributo, CdCFOP, CdIndicadorBase, CST, VlBaseCalculo, ValorTrib, modBC, "
                     "IndicadorESTrib",
                     "CdDoc = ?", "Linha", {r.cdDoc}),
              (QStringList{u"ICMS|1102|3|000|0|0|3|E"_s, u"IPI|1102|3|049|20|1|3|E"_s}));
}

TEST_P(ImportaNota_, RecusasDeCadaJanela)
{
    using J = JanelaImportacao;
    // Moves the check digit, the last of the 44 characters, up by one, with 9 going round to 0.
    // The key is replaced wherever it stands in the text, so its copies still agree with each
    // other and only the check digit can be the reason for the refusal.
    const auto chaveErrada = [](NFeGerada g) {
        QString t = TextoNFe(g);
        const QString chave = ChaveGerada(g);
        QString outra = chave;
        outra[43] = QChar(u'0' + (chave[43].unicode() - u'0' + 1) % 10);
        return t.replace(chave, outra);
    };
    NFeGerada fornecedorEmite = recebida();
    NFeGerada outraEmpresaEmite;
    outraEmpresaEmite.emitente = QString::fromLatin1(CnpjOutraEmpresa);
    NFeGerada substituicao;
    substituicao.itens[0].icms = u"<ICMSSN202><orig>0</orig><CSOSN>202</CSOSN></ICMSSN202>"_s;
    // Left at its defaults, since the transport group is cut from the finished text in the table
    // below. That string must match what TextoNFe writes: with no match the note stays complete,
    // is imported, and the case fails.
    NFeGerada semTransporte;
    NFeGerada recebidaPropria = recebida();
    recebidaPropria.emitente = QString::fromLatin1(CnpjEmpresa);
    NFeGerada recebidaDeOutro = recebida();
    recebidaDeOutro.destinatario = QString::fromLatin1(CnpjOutraEmpresa);
    const QString inconsistente =
        u"A nota contém uma inconsistência! O CNPJ/CPF do emissor não está de acordo com os "
        "seus dados, por favor, lance manualmente esta nota. O destinatário da nota (<CNPJ> "
        "\"%1\") não é o estabelecimento atual da empresa (%2)."_s.arg(
            QString::fromLatin1(CnpjOutraEmpresa), QString::fromLatin1(CnpjEmpresa));
    // The key with its check digit one up, named with the digit its digits give.
    const auto digitoErrado = [](const NFeGerada& g) {
        const QString chave = ChaveGerada(g);
        const int certo = chave[43].unicode() - u'0';
        return u"Existe uma inconsistência na nota, cadastre-a manualmente. A chave (Id de "
               "<infNFe>) termina em %1, e os seus algarismos dão %2."_s.arg((certo + 1) % 10)
                   .arg(certo);
    };
    // Each case should break one rule only, or the order of the checks decides which message
    // appears. The received CSOSN 202 does depend on that order: the company's CNPJ is replaced by
    // "x" so that the note is no longer its own, and the refusal for tax substitution is expected
    // ahead of one about the CNPJ.
    const struct {
        const char* caso;
        J janela;
        QString texto;
        QString linha;
    } casos[] = {
        {"chave", J::LoteSaida, chaveErrada(NFeGerada{}), digitoErrado(NFeGerada{})},
        {"nota de fornecedor", J::LoteSaida, TextoNFe(fornecedorEmite),
         u"Esta ferramenta não contempla lançamentos de entrada."_s},
        {"estabelecimento alheio", J::LoteSaida, TextoNFe(outraEmpresaEmite),
         u"Não é possível importar a nota por ela ser referente a empresa: OUTRA EMPRESA"_s},
        {"CSOSN 202", J::LoteSaida, TextoNFe(substituicao),
         u"Esta ferramenta não contempla, ainda, notas de saída de substituto tributário."_s},
        {"sem transporte", J::LoteSaida,
         TextoNFe(semTransporte).replace(u"<transp><modFrete>9</modFrete></transp>"_s, QString()),
         u"Nota não pode ser importada! Lance manualmente ela."_s},
        {"própria", J::LoteEntrada, TextoNFe(recebidaPropria),
         u"Não é possível importar a nota por ela ser referente a empresa: EMPRESA ESTAB"_s},
        {"destinatário alheio", J::LoteEntrada, TextoNFe(recebidaDeOutro), inconsistente},
        {"CSOSN 202 recebida", J::LoteEntrada,
         TextoNFe(substituicao).replace(QString::fromLatin1(CnpjEmpresa), u"x"_s),
         u"Esta ferramenta não contempla, ainda, notas de entrada de substituto tributário."_s},
        {"chave recebida", J::LoteEntrada, chaveErrada(recebida()), digitoErrado(recebida())},
    };
    // The cases run one after the other on the same database, so the counts after the loop cover
    // them all at once. EXPECT lets the remaining cases run when one fails, and c.caso names it.
    for (const auto& c : casos) {
        const ResultadoImportacao r = importa(c.janela, c.texto);
        EXPECT_EQ(int(r.desfecho), int(DesfechoNota::Recusada)) << c.caso;
        EXPECT_EQ(r.linha, c.linha) << c.caso;
    }
    EXPECT_EQ(conta("lancamentos"), 0);
    EXPECT_EQ(conta("CLFNotasFiscais"), 0);
    // The two people are the ones there before any import: a refused note must not leave its
    // client or supplier registered.
    EXPECT_EQ(conta("CGePessoa"), 2);
}

TEST_P(ImportaNota_, AnoEncerradoRecusaAEmitidaEEncerraOLoteDeEntrada)
{
    // The closing date of 30 June 2024 lies after the notes' date of 5 March 2024, so both notes
    // fall in a closed period.
    sql("INSERT INTO encerramentos (codigo, codempresa, periodo, acpv, ecr) VALUES (1, ?, ?, "
        "FALSE, TRUE)",
        {Empresa, QDate(2024, 6, 30)});
    // In the issued window the closed year concerns this note alone: the reason comes in linha,
    // there is no notice, and a batch could go on.
    ResultadoImportacao r = importa(JanelaImportacao::LoteSaida, TextoNFe(NFeGerada{}));
    EXPECT_EQ(int(r.desfecho), int(DesfechoNota::Recusada));
    EXPECT_TRUE(r.avisos.isEmpty());
    EXPECT_TRUE(r.linha.startsWith(u"A data de saída da nota refere-se"_s));
    r = importa(JanelaImportacao::LoteEntrada, TextoNFe(recebida()));
    // In the received window the same closing ends the batch, and the reason comes as a notice in
    // avisos instead.
    EXPECT_EQ(int(r.desfecho), int(DesfechoNota::EncerraLote));
    ASSERT_EQ(r.avisos.size(), 1);
    EXPECT_TRUE(r.avisos[0].texto.startsWith(u"A data de entrada das notas refere-se"_s));
    EXPECT_EQ(conta("lancamentos"), 0);
}

TEST_P(ImportaNota_, FalhaDepoisDosItensNaoDeixaNada)
{
    // The instalments come last: their table gone, the statement fails after everything else.
    sql("DROP TABLE LancamentosParcelas");
    const ResultadoImportacao r = importa(JanelaImportacao::LoteSaida, TextoNFe(Emitida()));
    EXPECT_EQ(int(r.desfecho), int(DesfechoNota::Recusada));
    EXPECT_TRUE(r.linha.startsWith(u"A nota não foi gravada: "_s)) << r.linha.toStdString();
    // The list includes products and units: registrations made on the way must be undone together
    // with the note, not only the note's own rows.
    for (const char* tabela : {"lancamentos", "CLFNotasFiscais", "CLFNFItens", "CLFNFItensTrib",
                               "LancamentoFrete", "CInProduto", "CInUnidades"})
        EXPECT_EQ(conta(tabela), 0) << tabela;
    EXPECT_EQ(conta("CGePessoa"), 2);
}

TEST_P(ImportaNota_, LoteSegueDepoisDeArquivosRuinsEUmaReexecucaoNadaRepete)
{
    NFeGerada segunda = Emitida();
    segunda.numero = u"124"_s;
    // Read afresh: no recipient, observations or discounts of the note before.
    NFeGerada terceira;
    terceira.numero = u"125"_s;
    terceira.comDestinatario = false;
    // The second text is not well-formed XML, and the third is indented, so white space between
    // elements must not change what is read. The files are named by position from 1, which makes
    // the broken one n2.xml.
    const QStringList textos{TextoNFe(Emitida()), u"<nfe>quebrado"_s, Indentado(TextoNFe(segunda)),
                             TextoNFe(terceira)};
    ResumoLote resumo;
    EXPECT_EQ(lote(JanelaImportacao::LoteSaida, textos, &resumo),
              QStringList{u"n2.xml: O arquivo não é um XML válido."_s});
    EXPECT_EQ(resumo.importadas, 3);
    // The third row is the proof of a fresh start: note 125 has empty observations and a discount
    // of 0, although the note before it had "PEDIDO 12.3" and 1.
    EXPECT_EQ(
        linhas("CLFNotasFiscais", "NrDoc, Obs, VlDesconto", "CodEmpresa = ?", "NrDoc", {Empresa}),
        (QStringList{u"123|PEDIDO 12.3|1"_s, u"124|PEDIDO 12.3|1"_s, u"125||0"_s}));
    // A note without a recipient is booked under the fixed name "Consumidor".
    EXPECT_EQ(valor("SELECT fornecedor FROM lancamentos WHERE no_doc = '125'").toString(),
              u"Consumidor"_s);
    // The same list again: the broken file fails as before and the three good ones are now
    // duplicates, so four lines and no import. The summary is reused, so lote must set its count
    // anew and not add to the earlier 3.
    const QStringList outraVez = lote(JanelaImportacao::LoteSaida, textos, &resumo);
    EXPECT_EQ(resumo.importadas, 0);
    EXPECT_EQ(outraVez.size(), 4);
    // value(3) gives an empty string when the list is shorter, where an index would be out of
    // range; the EXPECT on the size does not stop the test.
    EXPECT_EQ(outraVez.value(3), u"n4.xml: A nota já foi cadastrada!"_s);
    EXPECT_EQ(conta("CLFNotasFiscais"), 3);
}

// A file nested 200,000 elements deep is read without exhausting the stack of the reading
// thread: the batch goes on to the notes after it.
TEST_P(ImportaNota_, ArquivoProfundoEValorForaDoFormatoEntreNotasBoas)
{
    NFeGerada profunda;
    profunda.numero = u"124"_s;
    // This text stands after the nested elements inside infAdic, so finding it in the database
    // shows that the reader came out of the nesting at the right place and went on.
    profunda.infCpl = u"FIM"_s;
    QString texto = TextoNFe(profunda);
    const int niveis = 200000;
    texto.replace(u"<infAdic>"_s, u"<infAdic><obsCont xCampo=\"a\">"_s + u"<x>"_s.repeated(niveis) +
                                      u"</x>"_s.repeated(niveis) + u"</obsCont>"_s);
    // Shows that the replace found its place: an opening and a closing tag take 7 characters, and
    // 200,000 pairs make 1,400,000. Without a match the text would be a short, ordinary note and
    // the test would prove nothing.
    ASSERT_GT(texto.size(), 1'400'000);
    NFeGerada invalida;
    invalida.numero = u"125"_s;
    NFeGerada ultima;
    ultima.numero = u"126"_s;
    ResumoLote resumo;
    // Only the third file is listed: 1e20 is a number to many parsers, but the exponent form is
    // not accepted for an amount. The deeply nested second file counts as a good note.
    EXPECT_EQ(lote(JanelaImportacao::LoteSaida,
                   {TextoNFe(NFeGerada{}), texto,
                    TextoNFe(invalida).replace(u"<vNF>20.00</vNF>"_s, u"<vNF>1e20</vNF>"_s),
                    TextoNFe(ultima)},
                   &resumo),
              QStringList{u"n3.xml: O elemento <vNF> dos totais da nota contém um valor inválido: "
                          "\"1e20\"."_s});
    EXPECT_EQ(resumo.importadas, 3);
    EXPECT_EQ(linhas("CLFNotasFiscais", "NrDoc, Obs", "CodEmpresa = ?", "NrDoc", {Empresa}),
              (QStringList{u"123|"_s, u"124|FIM"_s, u"126|"_s}));
}

// The goods value is the file's vProd (its issuer rounds each item), not one rounding of the sum.
TEST_P(ImportaNota_, ValorDosProdutosEhODoArquivo)
{
    NFeGerada g;
    g.itens = {ItemGerado{}, ItemGerado{}, ItemGerado{}};
    for (int k = 0; k < 3; ++k) {
        g.itens[k].cProd = u"P%1"_s.arg(k);
        g.itens[k].qCom = u"3.0000"_s;
        g.itens[k].vUnCom = u"32.7378"_s; // 98.2134: 98.21 an item, 294.63 in the file
    }
    // Brings the note's total into line with the three items: 3 x 98.21 = 294.63 in place of the
    // default 20.00.
    g.totais.replace(u"<vNF>20.00</vNF>"_s, u"<vNF>294.63</vNF>"_s);
    const ResultadoImportacao r = importa(JanelaImportacao::LoteSaida, TextoNFe(g));
    ASSERT_EQ(int(r.desfecho), int(DesfechoNota::Importada)) << r.linha.toStdString();
    EXPECT_EQ(linhas("CLFNotasFiscais", "VlAdm", "CdDoc = ?", "CdDoc", {r.cdDoc}),
              QStringList{u"294.63"_s}); // one rounding of the sum: 294.64
}

TEST_P(ImportaNota_, NotaQueAGravacaoRecusaNoMeioDoGrupoEhRecusadaSozinha)
{
    // The notes with instalments, worked out as the files are read: the group written again
    // writes them once more.
    const NFeGerada primeira = Emitida();
    NFeGerada segunda = Emitida();
    segunda.numero = u"124"_s;
    segunda.itens[0].cfop = u"1102"_s; // an entry operation in an issued note
    // A description no other note uses, so that the count further down can tell whether the
    // refused note left its product behind.
    segunda.itens[0].xProd = u"SO DA SEGUNDA"_s;
    NFeGerada terceira = Emitida();
    terceira.numero = u"125"_s;
    ResumoLote resumo;
    const QStringList recusadas =
        lote(JanelaImportacao::LoteSaida,
             {TextoNFe(primeira), TextoNFe(segunda), TextoNFe(terceira)}, &resumo);
    ASSERT_EQ(recusadas.size(), 1);
    // The middle of the message holds the product, whose code the test does not fix, so only the
    // beginning and the end are compared.
    EXPECT_TRUE(recusadas[0].startsWith(u"n2.xml: Tributo 1 da nota (produto "_s));
    EXPECT_TRUE(recusadas[0].endsWith(
        u"o CFOP \"1102\" não é um código de operação de saída da tabela CFOP."_s));
    EXPECT_EQ(resumo.importadas, 2);
    EXPECT_EQ(linhas("CLFNotasFiscais", "NrDoc", "1 = 1", "NrDoc"),
              (QStringList{u"123"_s, u"125"_s}));
    EXPECT_EQ(conta("lancamentos"), 2);
    EXPECT_EQ(conta("CInProduto", "DsProduto = 'SO DA SEGUNDA'"), 0);
    // Writing the group again must neither lose nor double the instalments: exactly two for each
    // of the notes 123 and 125, and none for 124.
    EXPECT_EQ(
        linhas("LancamentosParcelas p JOIN lancamentos l ON l.codigo = p.CodLancamento",
               "l.no_doc, p.NParcela, p.ValorParcela", "1 = 1", "l.no_doc, p.NParcela"),
        (QStringList{u"123|1|23.25"_s, u"123|2|23.25"_s, u"125|1|23.25"_s, u"125|2|23.25"_s}));
}

TEST_P(ImportaNota_, AvisoDeInutilizacaoNoSegundoDeQuatroEncerraOLote)
{
    // Used for both the third and the fourth file. If the batch went on past the notice, one would
    // be imported and the other listed as already registered, so the checks below would fail.
    NFeGerada terceira;
    terceira.numero = u"200"_s;
    ResumoLote resumo;
    const QStringList linhasErro =
        lote(JanelaImportacao::LoteSaida,
             {TextoNFe(NFeGerada{}), u"<retInutNFe><infInut/></retInutNFe>"_s, TextoNFe(terceira),
              TextoNFe(terceira)},
             &resumo);
    // The notice ends the batch without counting as a refused file: there is no line for it, only
    // interrompido. The note imported before it stays.
    EXPECT_TRUE(linhasErro.isEmpty());
    EXPECT_TRUE(resumo.interrompido);
    EXPECT_EQ(resumo.importadas, 1);
    EXPECT_EQ(conta("CLFNotasFiscais"), 1);
}

TEST_P(ImportaNota_, DoisPCsAMesmaNotaUmGravaOOutroEhRecusado)
{
    const QString texto = TextoNFe(Emitida());
    // The file is read once, before the threads start, so that they compete over the writing
    // alone. Both take the same constant note.
    const LeituraNota l = LeNFe(texto.toUtf8());
    QStringList desfechos;
    std::mutex guarda;
    ThreadsDosPCs threads;
    // Each thread works on the connection handed to it and builds its own CadastrosLote on that
    // connection; a Qt database connection may only be used from the thread it belongs to.
    const QStringList erros = EmThreadsAoMesmoTempo(*banco, 2, 1, [&](QSqlDatabase c, int, int) {
        threads.anota(std::this_thread::get_id());
        CadastrosLote cadastros(c, Empresa, 900);
        const ResultadoImportacao r =
            ImportaNota(contexto(JanelaImportacao::LoteSaida, c), cadastros, l.nota, u"n.xml"_s);
        // Both threads append to the same list, which QStringList does not protect by itself. The
        // lock is taken after the import, so it does not put the two imports one after the other.
        const std::lock_guard trava(guarda);
        desfechos << (r.desfecho == DesfechoNota::Importada ? u"gravada"_s : r.linha);
    });
    EXPECT_TRUE(erros.isEmpty()) << erros.join(u'\n').toStdString();
    EXPECT_TRUE(threads.cadaPCNaSuaThread(2));
    // Which thread wins is not fixed, so the results are sorted before comparing; the capital "A"
    // comes before the small "g". One must be written and the other refused with the ordinary
    // duplicate message, not with a database error.
    desfechos.sort();
    EXPECT_EQ(desfechos, (QStringList{u"A nota já foi cadastrada!"_s, u"gravada"_s}));
    EXPECT_EQ(conta("CLFNotasFiscais"), 1);
    EXPECT_EQ(conta("lancamentos"), 1);
}

// A batch of three files whose second carries a number no field can hold (a negative weight, a
// rate of 1000 %): that file is listed with the element, where it stands and the value as the
// file writes it, nothing of it is written, and the other two are imported.
TEST_P(ImportaNota_, NumeroForaDaFaixaRecusaSoASuaNota)
{
    const struct {
        const char* caso;
        QString transporte, icms, mensagem;
    } casos[] = {
        {"peso líquido negativo",
         u"<modFrete>9</modFrete><vol><pesoL>-130.000</pesoL></vol>"_s,
         {},
         u"O elemento <pesoL> do transporte contém um valor negativo: \"-130.000\""_s},
        {"alíquota de 1000 %", u"<modFrete>9</modFrete>"_s,
         u"<ICMS00><orig>0</orig><CST>00</CST><modBC>3</modBC><vBC>20.00</vBC>"
         "<pICMS>1000.00</pICMS><vICMS>200.00</vICMS></ICMS00>"_s,
         u"O elemento <pICMS> do item 1 contém um valor maior que o campo da nota guarda: "
         "\"1000.00\" (aceito até 999,9999): lance a nota manualmente."_s},
    };
    // Runs on through both cases, so no number repeats in the shared database: 301 to 303 for the
    // first, 304 to 306 for the second.
    int numero = 300;
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        // The notes of the earlier case are still in the table, so the check is for two more than
        // before, not for a total of two.
        const int antes = conta("CLFNotasFiscais");
        QStringList textos;
        for (int i = 0; i < 3; ++i) {
            NFeGerada g;
            g.numero = QString::number(++numero);
            // Only the middle file is altered, so a good note stands on each side of it. An empty
            // icms keeps the item's default tax group, leaving the weight as the only wrong value
            // in the first case.
            if (i == 1) {
                g.transporte = c.transporte;
                if (!c.icms.isEmpty())
                    g.itens[0].icms = c.icms;
            }
            textos << TextoNFe(g);
        }
        const QStringList recusadas = lote(JanelaImportacao::LoteSaida, textos);
        ASSERT_EQ(recusadas.size(), 1) << recusadas.join(u'\n').toStdString();
        EXPECT_TRUE(recusadas[0].startsWith(u"n2.xml: "_s)) << recusadas[0].toStdString();
        EXPECT_TRUE(recusadas[0].contains(c.mensagem)) << recusadas[0].toStdString();
        EXPECT_EQ(conta("CLFNotasFiscais"), antes + 2);
        // After the inner loop numero is that of the third file, so one less is the refused one:
        // 302 in the first case, 305 in the second.
        EXPECT_EQ(conta("CLFNotasFiscais", "NrDoc = ?", {QString::number(numero - 1)}), 0);
    }
}

// Without this the TEST_P bodies would not run at all. The name of the engine becomes the end of
// the test name, where GoogleTest accepts only ASCII letters, digits and underscores, and no name
// twice.
INSTANTIATE_TEST_SUITE_P(Motores, ImportaNota_, ::testing::ValuesIn(MotoresDeTeste()),
                         [](const auto& info) { return NomeMotor(info.param).toStdString(); });

} // namespace
