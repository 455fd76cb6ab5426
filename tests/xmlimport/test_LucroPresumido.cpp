#include "ApoioImportacao.h"

using namespace Qt::StringLiterals;

// The presumed-profit programs' batches: their item mapping, their run rules and the consumer
// notes' window.
namespace {

// The tax rows of the one item of a note, "tax|CST|base|rate|base amount|value|reduction".
// The tax rows of one item of 2 × vUnCom.
QStringList Tributos(const QString& icms, const QString& ipi, JanelaImportacao janela,
                     const QString& cst = u"090"_s, Programa programa = Programa::Brevant,
                     const QString& extra = {}, const QString& vUnCom = u"50.00"_s)
{
    NFeGerada g;
    g.itens[0].vUnCom = vUnCom;
    g.itens[0].icms = icms;
    g.itens[0].ipi = ipi;
    g.itens[0].extra = extra;
    const LeituraNota l = LeNFe(TextoNFe(g).toUtf8());
    EXPECT_TRUE(l.lida()) << l.mensagem.toStdString();
    EscolhasComplemento e;
    e.cfop = u"1102"_s;
    e.cst = cst;
    e.base = u"3"_s;
    const NotaFiscal n = MontaNota(l.nota, Variante(janela, programa), e, CodigosNota{}, 1, 1);
    QStringList r;
    for (const TributoItem& t : n.tributos)
        r << u"%1|%2|%3|%4|%5|%6|%7"_s.arg(t.tributo, t.cst, t.base)
                 .arg(t.aliquota)
                 .arg(t.baseCalculo)
                 .arg(t.valor)
                 .arg(t.reducao);
    return r;
}

const QString Ipi50 =
    u"<IPITrib><CST>50</CST><vBC>100.00</vBC><pIPI>10.00</pIPI><vIPI>10.00</vIPI></IPITrib>"_s;

TEST(LucroPresumido, ItensEmitidos)
{
    const struct {
        const char* caso;
        QString icms, ipi;
        QStringList linhas;
    } casos[] = {
        {"CST 00",
         u"<ICMS00><orig>0</orig><CST>00</CST><vBC>100.00</vBC><pICMS>18.00</pICMS>"
         "<vICMS>18.00</vICMS></ICMS00>"_s,
         QString(),
         {u"ICMS|000|1|18|10000|1800|0"_s}},
        {"CST 41 sem base",
         u"<ICMS40><orig>0</orig><CST>41</CST></ICMS40>"_s,
         QString(),
         {u"ICMS|041|2|0|0|0|0"_s}},
        {"CST 41 com base",
         u"<ICMS40><orig>0</orig><CST>41</CST><vBC>50.00</vBC></ICMS40>"_s,
         QString(),
         {u"ICMS|041|1|0|5000|0|0"_s}},
        {"CST 90 com base",
         u"<ICMS90><orig>0</orig><CST>90</CST><vBC>10.00</vBC></ICMS90>"_s,
         QString(),
         {u"ICMS|090|1|0|1000|0|0"_s}},
        {"CST 50 sem base",
         u"<ICMS51><orig>0</orig><CST>50</CST></ICMS51>"_s,
         QString(),
         {u"ICMS|050|3|0|0|0|0"_s}},
        // The ICMS row keeps the full base beside the reduction (vBC 80,00 + 20,00); the IPI
        // row of an exit taxed by IPI takes no part of it.
        {"CST 20 e IPI 50",
         u"<ICMS20><orig>0</orig><CST>20</CST><pRedBC>20.00</pRedBC><vBC>80.00</vBC>"
         "<pICMS>18.00</pICMS><vICMS>14.40</vICMS></ICMS20>"_s,
         Ipi50,
         {u"ICMS|020|1|18|10000|1440|2000"_s, u"IPI|050|1|10|10000|1000|0"_s}},
        {"IPI 51",
         u"<ICMS40><orig>0</orig><CST>40</CST></ICMS40>"_s,
         u"<IPITrib><CST>51</CST><vBC>0.00</vBC><pIPI>0.00</pIPI><vIPI>0.00</vIPI></IPITrib>"_s,
         {u"ICMS|040|2|0|0|0|0"_s, u"IPI|051|1|0|0|0|0"_s}},
        {"IPI 52",
         u"<ICMS40><orig>0</orig><CST>40</CST></ICMS40>"_s,
         u"<IPINT><CST>52</CST></IPINT>"_s,
         {u"ICMS|040|2|0|0|0|0"_s}},
    };
    for (const auto& c : casos)
        EXPECT_EQ(Tributos(c.icms, c.ipi, JanelaImportacao::LoteSaida), c.linhas) << c.caso;
}

// The item's value on its tax rows (the contributions' base) is the vProd the note states, less
// its discount: 3 × 4,1155 is 12,3465, which the issuer wrote 12,34.
TEST(LucroPresumido, ValorDoItemComoANotaODeclara)
{
    NFeGerada g;
    g.itens[0].qCom = u"3.0000"_s;
    g.itens[0].vUnCom = u"4.1155000000"_s;
    g.itens[0].extra = u"<vDesc>0.34</vDesc>"_s;
    g.itens[0].icms = u"<ICMS40><orig>0</orig><CST>40</CST></ICMS40>"_s;
    g.vProdTotal = u"12.34"_s;
    QString texto = TextoNFe(g);
    texto.replace(u"<vProd>12.35</vProd>"_s, u"<vProd>12.34</vProd>"_s);
    const LeituraNota l = LeNFe(texto.toUtf8());
    ASSERT_TRUE(l.lida()) << l.mensagem.toStdString();
    const NotaFiscal n = MontaNota(l.nota, Variante(JanelaImportacao::LoteSaida, Programa::Brevant),
                                   EscolhasComplemento{}, CodigosNota{}, 1, 1);
    ASSERT_EQ(n.tributos.size(), 1);
    EXPECT_EQ(n.tributos.first().valorFinalItem, 1200);
}

// The full base of a reduced item (2 × 10,00) is its own value when that value reduced gives
// the file's vBC to the cent; otherwise vBC ÷ (1 − pRedBC).
TEST(LucroPresumido, BaseCheiaDoItemReduzido)
{
    const auto icms = [](const char* vBC, const char* vICMS) {
        return u"<ICMS20><orig>0</orig><CST>20</CST><modBC>3</modBC><pRedBC>61.1100</pRedBC>"
               "<vBC>%1</vBC><pICMS>17.0000</pICMS><vICMS>%2</vICMS></ICMS20>"_s.arg(
                   QString::fromLatin1(vBC), QString::fromLatin1(vICMS));
    };
    const struct {
        const char* caso;
        QString icms, ipi, extra, linha;
    } casos[] = {
        // 20,00 + 1,00 + 0,50 + 0,70 − 2,00 = 20,20 reduced by 61,11 % is 7,86 (the division
        // gives 20,21).
        {"frete, seguro, outras e desconto", icms("7.86", "1.34"), QString(),
         u"<vFrete>1.00</vFrete><vSeg>0.50</vSeg><vDesc>2.00</vDesc><vOutro>0.70</vOutro>"_s,
         u"ICMS|020|1|17|2020|134|1234"_s},
        // A base the item's value does not give (the IPI of 3,14 in it): 9,00 ÷ 38,89 %.
        {"base de outro valor", icms("9.00", "1.53"),
         u"<IPITrib><CST>50</CST><vBC>20.00</vBC><pIPI>15.70</pIPI><vIPI>3.14</vIPI>"
         "</IPITrib>"_s,
         QString(), u"ICMS|020|1|17|2314|153|1414"_s},
    };
    for (const auto& c : casos)
        EXPECT_EQ(Tributos(c.icms, c.ipi, JanelaImportacao::LoteSaida, u"090"_s, Programa::Brevant,
                           c.extra, u"10.00"_s)
                      .value(0),
                  c.linha)
            << c.caso;
}

// The received batch books every item under the complement's CST; the order of pRedBC and vBC
// in the layout decides what an indicator "3" clears.
TEST(LucroPresumido, ItensRecebidos)
{
    const QString reduzido = u"<ICMS20><orig>0</orig><CST>20</CST><modBC>3</modBC>"
                             "<pRedBC>20.00</pRedBC><vBC>80.00</vBC><pICMS>18.00</pICMS>"
                             "<vICMS>14.40</vICMS></ICMS20>"_s;
    const QString simples101 = u"<ICMSSN101><orig>0</orig><CSOSN>101</CSOSN><pCredSN>1.25</pCredSN>"
                               "<vCredICMSSN>0.63</vCredICMSSN></ICMSSN101>"_s;
    const QString simples102 = u"<ICMSSN102><orig>0</orig><CSOSN>102</CSOSN><vBC>10.00</vBC>"
                               "<pICMS>1.00</pICMS><vICMS>0.10</vICMS></ICMSSN102>"_s;
    const QString comBase = u"<ICMS00><orig>0</orig><CST>00</CST><vBC>100.00</vBC>"
                            "<pICMS>18.00</pICMS><vICMS>18.00</vICMS></ICMS00>"_s;
    const QString ipiOutroRate = u"<IPITrib><CST>50</CST><vBC>100.00</vBC><pIPI>5.00</pIPI>"
                                 "<vIPI>5.00</vIPI></IPITrib>"_s;
    const struct {
        const char* caso;
        QString icms, ipi, cst;
        QStringList linhas;
    } casos[] = {
        // The item's own CST, not the complement's 090 (which fills only an item stating none).
        {"020 do arquivo, não o 090 do complemento",
         reduzido,
         QString(),
         u"090"_s,
         {u"ICMS|020|1|18|10000|1440|2000"_s}},
        {"020: a redução fica",
         reduzido,
         QString(),
         u"020"_s,
         {u"ICMS|020|1|18|10000|1440|2000"_s}},
        // A supplier of the simplified regime: the IPI row takes the entry's code of the IPI
        // group's exit CST 50, without credit "049" (other entries).
        {"CSOSN 101 com IPI",
         simples101,
         ipiOutroRate,
         u"090"_s,
         {u"ICMS|101|3|0|0|0|0"_s, u"IPI|049|3|0|0|0|0"_s}},
        // The IPI row takes the file's IPI base, not the ICMS row's full base, and keeps the
        // file's rate of four decimals: its base × rate is its tax.
        {"020 com IPI",
         reduzido,
         u"<IPITrib><CST>50</CST><vBC>95.00</vBC><pIPI>5.0000</pIPI><vIPI>4.75</vIPI>"
         "</IPITrib>"_s,
         u"020"_s,
         {u"ICMS|020|1|18|10000|1440|2000"_s, u"IPI|000|1|5|9500|475|0"_s}},
        {"IPI de quatro casas",
         comBase,
         u"<IPITrib><CST>50</CST><vBC>8300.83</vBC><pIPI>0.6543</pIPI><vIPI>54.31</vIPI>"
         "</IPITrib>"_s,
         u"090"_s,
         {u"ICMS|000|1|18|10000|1800|0"_s, u"IPI|000|1|0.6543|830083|5431|0"_s}},
        {"CSOSN 101", simples101, QString(), u"090"_s, {u"ICMS|101|3|0|0|0|0"_s}},
        {"CSOSN 102 limpa o IPI",
         simples102,
         ipiOutroRate,
         u"090"_s,
         {u"ICMS|102|2|1|1000|10|0"_s, u"IPI|049|2|0|10000|0|0"_s}},
        // After cEnq, with the IPI's own rate and value.
        {"IPI com cEnq",
         comBase,
         ipiOutroRate,
         u"090"_s,
         {u"ICMS|000|1|18|10000|1800|0"_s, u"IPI|000|1|5|10000|500|0"_s}},
        // An untaxed or other IPI is of its own kind beside a credited ICMS row (untaxed entry
        // 003, other entries 049): no IPI credit of 0,00 under code 1.
        {"IPI 53 ao lado do ICMS com crédito",
         comBase,
         u"<IPINT><CST>53</CST></IPINT>"_s,
         u"090"_s,
         {u"ICMS|000|1|18|10000|1800|0"_s, u"IPI|003|2|0|0|0|0"_s}},
        // At rate zero the entry of the same kind (001); an entry's own code, as a note the
        // company issued as buyer states it, stays.
        {"IPI 51",
         comBase,
         u"<IPITrib><CST>51</CST><vBC>0.00</vBC><pIPI>0.00</pIPI><vIPI>0.00</vIPI></IPITrib>"_s,
         u"090"_s,
         {u"ICMS|000|1|18|10000|1800|0"_s, u"IPI|001|1|0|0|0|0"_s}},
        {"IPI 02 de entrada",
         comBase,
         u"<IPINT><CST>02</CST></IPINT>"_s,
         u"090"_s,
         {u"ICMS|000|1|18|10000|1800|0"_s, u"IPI|002|2|0|0|0|0"_s}},
        {"IPI 99 ao lado do ICMS com crédito",
         comBase,
         u"<IPITrib><CST>99</CST><vBC>100.00</vBC><pIPI>0.00</pIPI><vIPI>0.00</vIPI></IPITrib>"_s,
         u"090"_s,
         {u"ICMS|000|1|18|10000|1800|0"_s, u"IPI|049|3|0|0|0|0"_s}},
    };
    for (const auto& c : casos)
        EXPECT_EQ(Tributos(c.icms, c.ipi, JanelaImportacao::LoteEntrada, c.cst), c.linhas)
            << c.caso;

    // The Raziviv Nacional credit stays with the row whose amounts were cleared.
    NFeGerada g;
    g.itens[0].icms = simples101;
    EscolhasComplemento e;
    e.cst = u"090"_s;
    e.base = u"3"_s;
    const NotaFiscal n = MontaNota(LeNFe(TextoNFe(g).toUtf8()).nota,
                                   Variante(JanelaImportacao::LoteEntrada, Programa::Orlumo), e,
                                   CodigosNota{}, 1, 1);
    ASSERT_EQ(n.tributos.size(), 1);
    EXPECT_EQ(n.tributos[0].outros.value(u"pCredSN"_s).toDouble(), 1.25);
    EXPECT_EQ(n.tributos[0].outros.value(u"vCredICMSSN"_s).toDouble(), 0.63);
    EXPECT_EQ(n.tributos[0].outros.value(u"modBC"_s).toString(), u"3"_s);
}

class LucroPresumido_ : public ImportacaoTeste {
protected:
    ContextoImportacao ctx(JanelaImportacao janela, Programa programa, QDate hoje)
    {
        ContextoImportacao c = contexto(janela);
        c.variante = &Variante(janela, programa);
        c.hoje = hoje;
        return c;
    }

    // Runs a batch of the program; the rows of the list and the messages.
    QStringList lote(JanelaImportacao janela, Programa programa, const QStringList& textos,
                     QDate hoje = QDate(2024, 6, 1), ResumoLote* resumo = nullptr,
                     QStringList* avisos = nullptr)
    {
        QStringList linhas;
        EventosLote ev;
        ev.aviso = [&](const AvisoNota& a) {
            if (avisos)
                *avisos << a.texto;
        };
        ev.erro = [&](const ArquivoLote& a, const QString& m) { linhas << a.nome + u": "_s + m; };
        const ResumoLote r =
            ImportaLote(ctx(janela, programa, hoje), ArquivosDaSelecao(arquivos(textos)), ev);
        if (resumo)
            *resumo = r;
        return linhas;
    }

    static QString Emitida(const QString& numero, const QString& data = u"2024-03-05"_s,
                           const QString& saida = QString())
    {
        NFeGerada g;
        g.numero = numero;
        g.data = data + u"T10:00:00-03:00"_s;
        g.itens[0].icms = u"<ICMS00><orig>0</orig><CST>00</CST><vBC>20.00</vBC>"
                          "<pICMS>18.00</pICMS><vICMS>3.60</vICMS></ICMS00>"_s;
        if (!saida.isEmpty())
            g.depoisDoIde = u"<dSaiEnt>"_s + saida + u"</dSaiEnt>"_s;
        return TextoNFe(g);
    }
};

TEST_P(LucroPresumido_, EmitidaDeBrevantGravaLPComADataDeSaida)
{
    EXPECT_TRUE(lote(JanelaImportacao::LoteSaida, Programa::Brevant,
                     {Emitida(u"7"_s, u"2024-03-05"_s, u"2024-03-06"_s)})
                    .isEmpty());
    EXPECT_EQ(linhas("lancamentos", "lancamento, dateSaida, dateEntrada, SS, LP, Tipo", "1 = 1",
                     "codigo"),
              QStringList{u"2024-03-05|2024-03-06||0|1|CLIE"_s});
    EXPECT_EQ(linhas("CLFNotasFiscais", "EspecieDoc, DtEntrada, SS, LP", "1 = 1", "CdDoc"),
              QStringList{u"55|2024-03-06|0|1"_s});
}

// A note paid by card in two instalments: each row carries the payment's means and card, and the
// amount paid (here with change) stands for the credit's total.
TEST_P(LucroPresumido_, EmitidaDeBrevantComCartaoNasParcelas)
{
    const QString texto = Emitida(u"7"_s).replace(
        u"<pag><detPag><indPag>1</indPag><tPag>15</tPag><vPag>20.00</vPag></detPag></pag>"_s,
        u"<cobr><fat><nFat>000451</nFat><vOrig>20.00</vOrig><vDesc>0.00</vDesc><vLiq>20.00"
        "</vLiq></fat><dup><nDup>001</nDup><dVenc>2024-04-05</dVenc><vDup>10.00</vDup></dup>"
        "<dup><nDup>002</nDup><dVenc>2024-05-05</dVenc><vDup>10.00</vDup></dup></cobr>"
        "<pag><detPag><indPag>1</indPag><tPag>03</tPag><vPag>25.00</vPag><card><tpIntegra>2"
        "</tpIntegra><CNPJ>01027058000191</CNPJ><tBand>02</tBand><cAut>AUT9</cAut></card>"
        "</detPag><vTroco>5.00</vTroco></pag>"_s);
    ASSERT_TRUE(texto.contains(u"<tBand>"_s));
    EXPECT_TRUE(lote(JanelaImportacao::LoteSaida, Programa::Brevant, {texto}).isEmpty());
    EXPECT_EQ(linhas("LancamentosParcelas",
                     "IndicadorCredito, CodCredito, TotalParcelas, ValorTotCredito, NParcela, "
                     "DtVencimentoParcela, ValorParcela, nFat, vLiqFat, CredenciadoraCard, "
                     "BandeiraCard, AutorizacaoCard, TipoLancamento",
                     "1 = 1", "NParcela"),
              (QStringList{u"03|001|2|20|1|2024-04-05|10|000451|20|01027058000191|02|AUT9|S"_s,
                           u"03|002|2|20|2|2024-05-05|10|000451|20|01027058000191|02|AUT9|S"_s}));
}

// A foreign buyer has no CNPJ: it is found again by its idEstrangeiro, not by the issuer's.
TEST_P(LucroPresumido_, CompradorEstrangeiroPeloIdEstrangeiro)
{
    const auto exportacao = [this](const QString& numero, const QString& id) {
        return Emitida(numero).replace(u"<CNPJ>44555666000172</CNPJ>"_s,
                                       u"<idEstrangeiro>"_s + id + u"</idEstrangeiro>"_s);
    };
    EXPECT_TRUE(lote(JanelaImportacao::LoteSaida, Programa::Brevant,
                     {exportacao(u"1"_s, u"AR-77"_s), exportacao(u"2"_s, u"AR-77"_s),
                      exportacao(u"3"_s, u"UY-9"_s)})
                    .isEmpty());
    EXPECT_EQ(linhas("CGePessoa", "idEstrangeiro, TipoRelCom", "TipoRelCom = 'CLIE'", "CdPessoa"),
              (QStringList{u"AR-77|CLIE"_s, u"UY-9|CLIE"_s}));
    EXPECT_EQ(valor("SELECT COUNT(DISTINCT Destinatario) FROM CLFNotasFiscais").toInt(), 2);
}

// A CSOSN as file 3 of 5 ends the run: two notes stay, no row, no later file.
TEST_P(LucroPresumido_, CsosnNumaEmitidaEncerraOLote)
{
    NFeGerada simples;
    simples.numero = u"3"_s;
    QStringList textos{Emitida(u"1"_s), Emitida(u"2"_s), TextoNFe(simples), Emitida(u"4"_s),
                       Emitida(u"5"_s)};
    ResumoLote r;
    QStringList avisos;
    EXPECT_TRUE(
        lote(JanelaImportacao::LoteSaida, Programa::Orlumo, textos, QDate(2024, 6, 1), &r, &avisos)
            .isEmpty());
    EXPECT_TRUE(r.interrompido);
    EXPECT_TRUE(r.limpaCaminho);
    EXPECT_EQ(r.importadas, 2);
    EXPECT_EQ(avisos, QStringList{u"Esta é uma Nota Fiscal do Consumidor referente ao Raziviv "
                                  "Nacional, deve ser importada em seu devido módulo."_s});
    EXPECT_EQ(conta("CLFNotasFiscais"), 2);
}

// In January every batch takes the notes of the years the company has not closed: Brevant and
// Orlumo take December's and older sales; a closed year of the company gives its row and the
// batch goes on.
TEST_P(LucroPresumido_, RegrasDoAnoEmJaneiro)
{
    sql("INSERT INTO encerramentos (codigo, codempresa, periodo, acpv, ecr) VALUES (1, ?, ?, "
        "FALSE, TRUE)",
        {Empresa, QDate(2024, 12, 31)});
    sql("INSERT INTO encerramentos (codigo, codempresa, periodo, acpv, ecr) VALUES (2, ?, ?, "
        "FALSE, TRUE)",
        {OutraEmpresa, QDate(2025, 12, 31)});
    const QString encerrado = u"A data de saída da nota refere-se a um período já encerrado, "
                              "para importá-la, reabra o exercício correspondente."_s;
    const QDate janeiro(2026, 1, 10);
    const QStringList textos{Emitida(u"1"_s, u"2024-12-31"_s), Emitida(u"2"_s, u"2022-12-30"_s),
                             Emitida(u"3"_s, u"2025-12-01"_s), Emitida(u"4"_s, u"2026-01-02"_s),
                             Emitida(u"5"_s, u"2025-12-30"_s, u"2026-01-02"_s)};
    QStringList avisos;
    EXPECT_EQ(
        lote(JanelaImportacao::LoteSaida, Programa::Brevant, textos, janeiro, nullptr, &avisos),
        (QStringList{u"n1.xml: "_s + encerrado}));
    // The list tells the refusal; no box of its own comes before it.
    EXPECT_EQ(avisos, QStringList());
    // The last note's exit date is its dSaiEnt.
    EXPECT_EQ(
        linhas("lancamentos", "no_doc, dateSaida", "1 = 1", "codigo"),
        (QStringList{u"2|2022-12-30"_s, u"3|2025-12-01"_s, u"4|2026-01-02"_s, u"5|2026-01-02"_s}));

    sql("DELETE FROM LancamentosParcelas");
    for (const char* t :
         {"CLFNFItensTrib", "CLFNFItens", "LancamentoFrete", "CLFNotasFiscais", "lancamentos"})
        sql((std::string("DELETE FROM ") + t).c_str());
    QStringList orlumo{Emitida(u"1"_s, u"2024-12-31"_s), Emitida(u"3"_s, u"2025-12-01"_s),
                       Emitida(u"5"_s, u"2026-01-02"_s, u"2025-12-30"_s)};
    EXPECT_EQ(lote(JanelaImportacao::LoteSaida, Programa::Orlumo, orlumo, janeiro),
              (QStringList{u"n1.xml: "_s + encerrado}));
    EXPECT_EQ(conta("CLFNotasFiscais"), 2);
}

// The received batch: its own refusals, and a closed year by this note's date ends it.
TEST_P(LucroPresumido_, RecusasDaEntrada)
{
    sql("INSERT INTO encerramentos (codigo, codempresa, periodo, acpv, ecr) VALUES (1, ?, ?, "
        "FALSE, TRUE)",
        {Empresa, QDate(2023, 12, 31)});
    const auto recebidaEm = [](const QString& numero, const QString& data) {
        NFeGerada g = recebida();
        g.numero = numero;
        g.data = data + u"T10:00:00-03:00"_s;
        return g;
    };
    // Its entry date is the note's dhSaiEnt, which also decides the closed year.
    NFeGerada chegouDepois = recebidaEm(u"7"_s, u"2023-12-30"_s);
    chegouDepois.depoisDoIde = u"<dhSaiEnt>2024-01-03T08:00:00-03:00</dhSaiEnt>"_s;
    NFeGerada propria = recebidaEm(u"2"_s, u"2024-02-01"_s);
    propria.emitente = QString::fromLatin1(CnpjEmpresa);
    NFeGerada alheia = recebidaEm(u"3"_s, u"2024-02-01"_s);
    alheia.destinatario = QString::fromLatin1(CnpjOutraEmpresa);
    NFeGerada semEstabelecimento = recebidaEm(u"4"_s, u"2024-02-01"_s);
    semEstabelecimento.destinatario = u"12345678000195"_s;
    ResumoLote r;
    const QStringList linhasLote =
        lote(JanelaImportacao::LoteEntrada, Programa::Brevant,
             {TextoNFe(recebidaEm(u"1"_s, u"2024-02-01"_s)), TextoNFe(chegouDepois),
              TextoNFe(propria), TextoNFe(alheia), TextoNFe(semEstabelecimento),
              TextoNFe(recebidaEm(u"5"_s, u"2023-05-01"_s)),
              TextoNFe(recebidaEm(u"6"_s, u"2024-02-01"_s))},
             QDate(2024, 6, 1), &r);
    ASSERT_EQ(linhasLote.size(), 4);
    EXPECT_TRUE(linhasLote[0].startsWith(u"n3.xml: Não é possível importar a nota"_s));
    EXPECT_TRUE(linhasLote[1].startsWith(u"n4.xml: A nota contém uma inconsistência!"_s));
    EXPECT_TRUE(linhasLote[2].startsWith(u"n5.xml: A nota contém uma inconsistência!"_s));
    EXPECT_TRUE(linhasLote[3].startsWith(u"n6.xml: A data de entrada das notas"_s));
    EXPECT_TRUE(r.interrompido);
    EXPECT_EQ(r.importadas, 2);
    EXPECT_EQ(linhas("lancamentos", "lancamento, dateEntrada, LP, cfop", "1 = 1", "codigo"),
              (QStringList{u"2024-02-01|2024-02-01|1|1102"_s, u"2023-12-30|2024-01-03|1|1102"_s}));
}

// Purchases from suppliers of the simplified regime whose notes carry an IPI group are imported
// by both programs' received batches, their IPI row under the entry's code of the group's CST
// (50 without credit: 049).
TEST_P(LucroPresumido_, CompraDoSimplesComIpiEntraNoLote)
{
    for (const Programa programa : {Programa::Brevant, Programa::Orlumo}) {
        SCOPED_TRACE(int(programa));
        NFeGerada g = recebida();
        g.numero = programa == Programa::Brevant ? u"41"_s : u"42"_s;
        g.data = u"2024-05-10T10:00:00-03:00"_s;
        g.itens[0].icms = u"<ICMSSN101><orig>0</orig><CSOSN>101</CSOSN><pCredSN>1.25</pCredSN>"
                          "<vCredICMSSN>0.25</vCredICMSSN></ICMSSN101>"_s;
        g.itens[0].ipi =
            u"<IPITrib><CST>50</CST><vBC>20.00</vBC><pIPI>5.00</pIPI><vIPI>1.00</vIPI></IPITrib>"_s;
        EXPECT_EQ(lote(JanelaImportacao::LoteEntrada, programa, {TextoNFe(g)}), QStringList());
        EXPECT_EQ(linhas("CLFNFItensTrib t JOIN CLFNotasFiscais n ON n.CdDoc = t.CdDoc",
                         "t.CdTributo, t.CST", "n.NrDoc = ?", "t.CdTributo", {g.numero}),
                  (QStringList{u"ICMS|101"_s, u"IPI|049"_s}));
    }
}

// Consumer notes: without dest they go to one "Consumidor"; the model is 65 and a note without
// dhCont keeps it empty. A second run refuses every note already imported.
TEST_P(LucroPresumido_, NFCeSemDestinatarioVaiAoConsumidor)
{
    const auto nfce = [](const QString& numero, bool dest) {
        NFeGerada g;
        g.modelo = u"65"_s;
        g.numero = numero;
        g.comDestinatario = dest;
        g.itens[0].icms = u"<ICMSSN900><orig>0</orig><CSOSN>900</CSOSN><vBC>20.00</vBC>"
                          "<pICMS>7.00</pICMS><vICMS>1.40</vICMS></ICMSSN900>"_s;
        return TextoNFe(g);
    };
    const QStringList textos{nfce(u"1"_s, false), nfce(u"2"_s, true), nfce(u"3"_s, false),
                             nfce(u"4"_s, false)};
    EXPECT_TRUE(lote(JanelaImportacao::LoteNFC, Programa::Brevant, textos).isEmpty());
    EXPECT_EQ(linhas("CGePessoa", "DsPessoa, TipoRelCom", "DsPessoa = 'Consumidor'", "CdPessoa"),
              QStringList{u"Consumidor|CLIE"_s});
    EXPECT_EQ(
        linhas("lancamentos", "fornecedor, LP", "1 = 1", "codigo"),
        (QStringList{u"Consumidor|1"_s, u"CLIENTE UM|1"_s, u"Consumidor|1"_s, u"Consumidor|1"_s}));
    EXPECT_EQ(linhas("CLFNotasFiscais", "EspecieDoc, dhCont", "1 = 1", "CdDoc"),
              QStringList(4, u"65|"_s));
    EXPECT_EQ(linhas("CLFNFItensTrib", "CST, CdIndicadorBase, VlBaseCalculo", "1 = 1", "CdDoc"),
              QStringList(4, u"900|3|20"_s));
    EXPECT_EQ(lote(JanelaImportacao::LoteNFC, Programa::Brevant, textos),
              (QStringList{
                  u"n1.xml: A nota já foi cadastrada!"_s, u"n2.xml: A nota já foi cadastrada!"_s,
                  u"n3.xml: A nota já foi cadastrada!"_s, u"n4.xml: A nota já foi cadastrada!"_s}));
    EXPECT_EQ(conta("lancamentos"), 4);
}

// Tervano's consumer batch keeps the file's model and books under its own regime; a note with
// tax substitution in its ICMS group is refused with its row.
TEST_P(LucroPresumido_, NFCeDoTervanoLevaOModeloDoArquivo)
{
    const auto nota = [](const QString& numero, const QString& modelo, bool dest,
                         const QString& icms) {
        NFeGerada g;
        g.modelo = modelo;
        g.numero = numero;
        g.comDestinatario = dest;
        g.itens[0].icms = icms;
        return TextoNFe(g);
    };
    const QString cst00 = u"<ICMS00><orig>0</orig><CST>00</CST><modBC>3</modBC><vBC>20.00</vBC>"
                          "<pICMS>17.00</pICMS><vICMS>3.40</vICMS></ICMS00>"_s;
    const QString cst60 = u"<ICMS60><orig>0</orig><CST>60</CST></ICMS60>"_s;
    QStringList avisos;
    EXPECT_EQ(lote(JanelaImportacao::LoteNFC, Programa::Tervano,
                   {nota(u"1"_s, u"55"_s, true, cst00), nota(u"2"_s, u"65"_s, false, cst00),
                    nota(u"3"_s, u"65"_s, false, cst60)},
                   QDate(2024, 6, 1), nullptr, &avisos),
              (QStringList{u"n3.xml: Esta ferramenta não contempla, ainda, notas de saída de "
                           "substituto tributário."_s}));
    EXPECT_EQ(linhas("CLFNotasFiscais", "EspecieDoc, SS, LP", "1 = 1", "CdDoc"),
              (QStringList{u"55|1|0"_s, u"65|1|0"_s}));
    EXPECT_EQ(linhas("lancamentos", "fornecedor, SS", "1 = 1", "codigo"),
              (QStringList{u"CLIENTE UM|1"_s, u"Consumidor|1"_s}));
    EXPECT_EQ(linhas("CLFNFItensTrib", "CST, CdIndicadorBase", "1 = 1", "CdDoc"),
              (QStringList{u"000|1"_s, u"000|1"_s}));
}

// A consumer note whose buyer names only an idEstrangeiro goes to "Consumidor", in the three
// programs' consumer batches; no person is registered from it.
TEST_P(LucroPresumido_, NFCeComSoIdEstrangeiroVaiAoConsumidor)
{
    const auto nfce = [](const QString& numero) {
        NFeGerada g;
        g.modelo = u"65"_s;
        g.numero = numero;
        g.itens[0].icms = u"<ICMSSN102><orig>0</orig><CSOSN>102</CSOSN></ICMSSN102>"_s;
        return TextoNFe(g).replace(u"<CNPJ>44555666000172</CNPJ>"_s,
                                   u"<idEstrangeiro>AR-77</idEstrangeiro>"_s);
    };
    for (const Programa programa : {Programa::Tervano, Programa::Brevant}) {
        SCOPED_TRACE(static_cast<int>(programa));
        const QString numero = programa == Programa::Tervano ? u"1"_s : u"2"_s;
        ASSERT_TRUE(nfce(numero).contains(u"<idEstrangeiro>AR-77"_s));
        EXPECT_TRUE(lote(JanelaImportacao::LoteNFC, programa, {nfce(numero)}).isEmpty());
    }
    EXPECT_EQ(linhas("CGePessoa", "DsPessoa, CdCNPJ", "TipoRelCom = 'CLIE'", "CdPessoa"),
              QStringList{u"Consumidor|00000000000"_s});
    EXPECT_EQ(linhas("lancamentos", "fornecedor", "1 = 1", "codigo"),
              (QStringList{u"Consumidor"_s, u"Consumidor"_s}));
}

INSTANTIATE_TEST_SUITE_P(Motores, LucroPresumido_, ::testing::ValuesIn(MotoresDeTeste()),
                         [](const auto& info) { return NomeMotor(info.param).toStdString(); });

} // namespace
