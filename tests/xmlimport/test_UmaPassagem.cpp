/*
 * Imports single notes with the one-pass variant of ImportacaoArquivoUnico and compares the rows,
 * messages and flags that result. The builders at the top make one rich note and write it in two
 * layouts; importaArquivo puts the text on disk, answers the request for the complement and
 * returns the result with the path taken out of any refusal. The tests then read the tables
 * through the fixture's query helpers, using the document and entry codes that the result carries.
 * Two tests leave the usual path: one closes the complement, the other imports while a second
 * thread posts entries.
 */
#include "ApoioImportacao.h"
#include "tests/apoio/DoisPCs.h"
#include "xmlimport/arquivo/ImportacaoArquivoUnico.h"

#include <QRegularExpression>
#include <atomic>

using namespace Qt::StringLiterals;

namespace {

// The older one-pass import of one issued note, as the hidden "Importar" buttons run it.
class UmaPassagem_ : public ImportacaoTeste {
protected:
    // A default-constructed conexao is invalid and falls back to db(); a worker thread has to pass
    // its own connection. pediu is only ever set to true, so the caller must start it at false to
    // learn that the complement was not requested.
    ResultadoArquivoUnico importaArquivo(const QString& texto, QSqlDatabase conexao = {},
                                         bool* pediu = nullptr,
                                         Programa programa = Programa::Tervano)
    {
        const QSqlDatabase c = conexao.isValid() ? conexao : db();
        ImportacaoArquivoUnico imp(c, Empresa, 900,
                                   Variante(JanelaImportacao::UmaPassagem, programa));
        // Fixes the importer's current date, so the result does not vary with the day the tests
        // run.
        imp.defineHoje(QDate(2024, 6, 1));
        // One counter serves every call in the process, so a second import never overwrites the
        // file of the first. It is atomic because the helper is also called from worker threads.
        // The increment comes first, so the first name ends in 1.
        static std::atomic<int> n{0};
        const QString caminho = banco->arquivo(u"umapassagem%1.xml"_s.arg(++n));
        QFile f(caminho);
        f.open(QIODevice::WriteOnly);
        f.write(texto.toUtf8());
        // Closing flushes the buffered text; the importer opens the file by its path and must find
        // it whole.
        f.close();
        const EscolhasComplemento escolhas = contexto(JanelaImportacao::UmaPassagem).escolhas;
        ResultadoArquivoUnico r = imp.importa(caminho, [&](const PedidoComplemento&) {
            if (pediu)
                *pediu = true;
            return std::optional<EscolhasComplemento>(escolhas);
        });
        // Every refusal names the file; the messages are given without that line.
        if (!r.importada)
            for (AvisoNota& a : r.avisos) {
                // Checked before the removal below, which takes the path out. A path introduced by
                // other words than "Arquivo: " would pass here but stay in the text, and the exact
                // comparisons in the tests would then fail.
                EXPECT_TRUE(a.texto.contains(caminho)) << a.texto.toStdString();
                a.texto.remove(u"\nArquivo: "_s + caminho);
            }
        return r;
    }
    // One notice per line, in the order the importer gave them; no notices give an empty string.
    static QString textos(const ResultadoArquivoUnico& r)
    {
        QStringList t;
        for (const AvisoNota& a : r.avisos)
            t << a.texto;
        return t.join(u'\n');
    }
};

// Two items: CST 20 with a reduction and IPI 50, PIS at 0.65 and COFINS at 3.00; CSOSN 102
// with the rates written with four decimals. A carrier, two instalments, observations, series 0.
NFeGerada Emitida()
{
    NFeGerada g;
    g.serie = u"0"_s;
    // The item is worth 20.00; the 20% reduction leaves a base of 16.00, and 17% of that is the
    // 2.72 of ICMS.
    g.itens[0].icms = u"<ICMS20><orig>0</orig><CST>20</CST><modBC>3</modBC><pRedBC>20.00</pRedBC>"
                      "<vBC>16.00</vBC><pICMS>17.00</pICMS><vICMS>2.72</vICMS></ICMS20>"_s;
    g.itens[0].ipi =
        u"<IPITrib><CST>50</CST><vBC>20.00</vBC><pIPI>10.00</pIPI><vIPI>2.00</vIPI></IPITrib>"_s;
    g.itens[0].pisCofins =
        u"<PIS><PISAliq><CST>01</CST><vBC>20.00</vBC><pPIS>0.65</pPIS><vPIS>0.13</vPIS>"
        "</PISAliq></PIS><COFINS><COFINSAliq><CST>01</CST><vBC>20.00</vBC><pCOFINS>3.00"
        "</pCOFINS><vCOFINS>0.60</vCOFINS></COFINSAliq></COFINS>"_s;
    ItemGerado segundo;
    segundo.cProd = u"B2"_s;
    segundo.xProd = u"PORCA"_s;
    segundo.extra = u"<vOutro>0.50</vOutro>"_s;
    // The same rates and amounts as the first item, differing only in the decimals written. The
    // expected rows depend on that difference: this item's PIS and COFINS come out as 0.
    segundo.pisCofins =
        u"<PIS><PISAliq><CST>01</CST><vBC>20.00</vBC><pPIS>0.6500</pPIS><vPIS>0.13</vPIS>"
        "</PISAliq></PIS><COFINS><COFINSAliq><CST>01</CST><vBC>20.00</vBC><pCOFINS>3.0000"
        "</pCOFINS><vCOFINS>0.60</vCOFINS></COFINSAliq></COFINS>"_s;
    g.itens << segundo;
    // The totals agree with the items: 40.00 of products, 0.50 of other expenses and 2.00 of IPI
    // make 42.50. PIS is twice 0.13 and COFINS twice 0.60.
    g.totais = u"<ICMSTot><vBC>16.00</vBC><vICMS>2.72</vICMS><vProd>40.00</vProd>"
               "<vFrete>0.00</vFrete><vDesc>0.00</vDesc><vIPI>2.00</vIPI><vPIS>0.26</vPIS>"
               "<vCOFINS>1.20</vCOFINS><vOutro>0.50</vOutro><vNF>42.50</vNF></ICMSTot>"_s;
    // The net weight has three decimals on purpose: 120.456 is expected back as 120.46.
    g.transporte = u"<modFrete>0</modFrete><transporta><CNPJ>12345678000195</CNPJ>"
                   "<xNome>TRANSP</xNome><UF>SC</UF></transporta><veicTransp><placa>ABC1234"
                   "</placa><UF>PR</UF></veicTransp><vol><qVol>10</qVol><pesoL>120.456</pesoL>"
                   "<pesoB>125.000</pesoB></vol>"_s;
    g.cobranca = u"<fat><nFat>1</nFat><vOrig>42.50</vOrig><vLiq>42.50</vLiq></fat><dup><nDup>1"
                 "</nDup><dVenc>2024-04-05</dVenc><vDup>42.50</vDup></dup>"_s;
    g.infCpl = u"PEDIDO 12"_s;
    return g;
}

// The same note in the layout 2.00: dEmi and dSaiEnt, the version first in infNFe.
QString Layout200(NFeGerada g)
{
    // QString::replace leaves the text as it is when the pattern is absent, without any error.
    // Both patterns must therefore match what TextoNFe writes for g, down to the emission time, or
    // the note keeps part of the newer layout.
    QString t = TextoNFe(g);
    t.replace(u"<dhEmi>2024-03-05T10:00:00-03:00</dhEmi>"_s,
              u"<dEmi>2024-03-05</dEmi><dSaiEnt>2024-03-06</dSaiEnt>"_s);
    t.replace(u"<infNFe Id=\"NFe%1\" versao=\"4.00\">"_s.arg(ChaveGerada(g)),
              u"<infNFe versao=\"2.00\" Id=\"NFe%1\">"_s.arg(ChaveGerada(g)));
    return t;
}

QString Layout400(const NFeGerada& g)
{
    // The exit date is the same 2024-03-06 that Layout200 writes, so the dates stored from both
    // layouts can be compared.
    return Indentado(TextoNFe(g).replace(
        u"</dhEmi>"_s, u"</dhEmi><dhSaiEnt>2024-03-06T08:00:00-03:00</dhSaiEnt>"_s));
}

// Each program's row: the same rows from either layout; the presumed-profit programs' carry
// their books' flags.
TEST_P(UmaPassagem_, Layouts200E400DaoAsMesmasLinhas)
{
    // Each of the four imports takes a new number, 123 to 126, since a repeated note is refused as
    // a duplicate.
    int numero = 123;
    for (const Programa programa : {Programa::Tervano, Programa::Brevant}) {
        const bool lp = programa == Programa::Brevant;
        NFeGerada antiga = Emitida();
        antiga.numero = QString::number(numero++);
        NFeGerada nova = Emitida();
        nova.numero = QString::number(numero++);
        const ResultadoArquivoUnico r1 = importaArquivo(Layout200(antiga), {}, nullptr, programa);
        ASSERT_TRUE(r1.importada) << textos(r1).toStdString();
        EXPECT_EQ(textos(r1), u"Nota importada com sucesso!"_s);
        EXPECT_TRUE(r1.limpaCaminho);
        const ResultadoArquivoUnico r2 = importaArquivo(Layout400(nova), {}, nullptr, programa);
        ASSERT_TRUE(r2.importada) << textos(r2).toStdString();

        // Reads back what one import wrote: the CLF tables by the document code, the entry,
        // freight and instalments by the entry code. The note number and the generated codes are
        // not among the selected columns, so two different notes can give equal lists.
        const auto nota = [&](qint64 cdDoc, qint64 codigo) {
            const QVariantList doc{cdDoc}, cod{codigo};
            QStringList l;
            l << linhas("lancamentos",
                        "codcdebito, codccredito, historico, fornecedor, valor, serie, cfop, "
                        "dateSaida, dateEntrada, Tipo, tiporeceita, indPag, tpNF, FormaImp, SS, "
                        "LP",
                        "codigo = ?", "codigo", cod);
            l << linhas("CLFNotasFiscais",
                        "IndicadorES, Serie, EspecieDoc, DtEmissao, DtEntrada, VlContabil, "
                        "ValorPis, ValorCofins, DespAcessorias, ValorTotalIpi, tpNF, vBC, Obs, "
                        "CfopSS_LP, SS, LP",
                        "CdDoc = ?", "CdDoc", doc);
            l << linhas("CLFNFItensTrib",
                        "CdTributo, CST, CdIndicadorBase, VlReduce, VlBaseCalculo, ValorTrib, "
                        "ValorPisTrib, ValorCofinsTrib, ValorPisST, ValorIcmsST, CSTPis",
                        "CdDoc = ?", "CdProduto", doc);
            l << linhas("LancamentoFrete",
                        "TipoFrete, Placa, QuantidadeVolumes, PesoLiquido, CNPJ, xNome",
                        "CodLancamento = ?", "CodLancamento", cod);
            l << u"parcelas %1"_s.arg(conta("LancamentosParcelas", "CodLancamento = ?", cod));
            return l;
        };
        const QStringList antigas = nota(r1.cdDoc, r1.codigo);
        EXPECT_EQ(antigas, nota(r2.cdDoc, r2.codigo));
        // Series 0 empty; PIS and COFINS of the first item only (the second writes 0.6500 and
        // 3.0000); one ICMS row an item, the IPI left out; the freight "9" without the carrier;
        // no instalments, no NF-e columns, no observation.
        const QString flags = lp ? u"0|1"_s : u"1|0"_s;
        // Worked values: CST 020 is origin 0 followed by 20, and VlReduce 4 is 20.00 less the
        // reduced base of 16.00. The exit date goes to dateSaida and to DtEntrada. DespAcessorias
        // and ValorTotalIpi are expected as 0 even though the XML has 0.50 and 2.00.
        EXPECT_EQ(
            antigas,
            (QStringList{u"5|30|VENDA|CLIENTE UM|42.5||5102|2024-03-06||CLIE|NE||||"_s + flags,
                         u"S||55|2024-03-05|2024-03-06|18.72|0.13|0.6|0|0||0||5102|"_s + flags,
                         u"ICMS|020|1|4|20|2.72|0.13|0.6|0|0|"_s, u"ICMS|102|2|0|0|0|0|0|0|0|"_s,
                         u"9|ABC1234|10|120.46||"_s, u"parcelas 0"_s}))
            << int(programa);
    }
    // The customer registered once, without its phone.
    EXPECT_EQ(linhas("CGePessoa", "TipoRelCom, DDD, Telefone, CdInscEstadual",
                     "DsPessoa = 'CLIENTE UM'", "CdPessoa"),
              QStringList{u"CLIE|||0"_s});
    // The products were found again by their descriptions.
    EXPECT_EQ(conta("CInProduto", "CodEmpresa = ?", {Empresa}), 2);
}

// A product already registered under the note's description is reused with its code 500, although
// its internal code is OUTRO. An unknown description registers a new product whose CodProdInt
// stays empty, even though the XML carries X9.
TEST_P(UmaPassagem_, ProdutoPelaDescricaoSemOCodigoDoEmitente)
{
    sql("INSERT INTO CInProduto (CdProduto, DsProduto, CodEmpresa, CodProdInt, Situacao, NUso) "
        "VALUES ('500', 'PARAFUSO', ?, 'OUTRO', TRUE, 0)",
        {Empresa});
    NFeGerada g;
    ItemGerado novo;
    novo.xProd = u"ARRUELA"_s;
    novo.cProd = u"X9"_s;
    novo.icms = u"<ICMS00><orig>0</orig><CST>00</CST><modBC>3</modBC><vBC>20.00</vBC>"
                "<pICMS>18.00</pICMS><vICMS>3.60</vICMS></ICMS00>"_s;
    g.itens = {ItemGerado{}, novo};
    const ResultadoArquivoUnico r = importaArquivo(TextoNFe(g));
    ASSERT_TRUE(r.importada) << textos(r).toStdString();
    // The new product's code is generated, so it is looked up by description. The rows are sorted
    // by CdProduto, and the expected list relies on 500 coming first.
    EXPECT_EQ(linhas("CLFNFItensTrib", "CdProduto, CST, CdIndicadorBase", "CdDoc = ?", "CdProduto",
                     {r.cdDoc}),
              (QStringList{
                  u"500|102|2"_s,
                  valor("SELECT CdProduto FROM CInProduto WHERE DsProduto = 'ARRUELA'").toString() +
                      u"|000|1"_s}));
    EXPECT_EQ(linhas("CInProduto", "CodProdInt, EANProduto", "DsProduto = 'ARRUELA'", "CdProduto"),
              QStringList{u"|"_s});
}

// The refusals: nothing written, and the complement not asked for a note that is not the
// company's own.
TEST_P(UmaPassagem_, RecusasNaoGravamNada)
{
    // pede tells whether the complement must have been requested before the refusal, and limpa is
    // the expected limpaCaminho.
    struct Caso {
        const char* nome;
        QString texto;
        QString mensagem;
        bool pede;
        bool limpa;
    };
    // The qualification is needed: the new variable already hides the method of the same name
    // inside its own initializer.
    NFeGerada recebida = ImportacaoTeste::recebida();
    NFeGerada outra;
    outra.emitente = QString::fromLatin1(CnpjOutraEmpresa);
    NFeGerada encerrada;
    encerrada.data = u"2023-12-20T10:00:00-03:00"_s;
    encerrada.numero = u"77"_s;
    const QString naoContempla = u"Esta ferramenta não contempla lançamentos de entrada"_s;
    const Caso casos[] = {
        {"recebida", TextoNFe(recebida), naoContempla, false, false},
        {"outra empresa", TextoNFe(outra), naoContempla, false, false},
        {"nao XML", u"<nfe>quebrado"_s, u"O arquivo não é um XML válido."_s, false, true},
        {"ano encerrado", TextoNFe(encerrada),
         u"A data de saída da nota refere-se a um período já encerrado, para importá-la, reabra "
         "o exercício correspondente."_s,
         true, false},
    };
    // Closes 2023 before the loop, which affects only the note dated 2023-12-20. Of these cases it
    // is the only one refused after the complement was answered.
    encerra(2023, true, true);
    for (const Caso& c : casos) {
        bool pediu = false;
        const ResultadoArquivoUnico r = importaArquivo(c.texto, {}, &pediu);
        EXPECT_FALSE(r.importada) << c.nome;
        // The reader's refusals name the file on a line of their own.
        EXPECT_EQ(QString(textos(r)).remove(QRegularExpression(u"\nArquivo: .*$"_s)), c.mensagem)
            << c.nome;
        EXPECT_EQ(pediu, c.pede) << c.nome;
        EXPECT_EQ(r.limpaCaminho, c.limpa) << c.nome;
    }
    // These counts cover whole tables, so they must come before the successful import below, which
    // does write rows.
    for (const char* tabela : {"lancamentos", "CLFNotasFiscais", "CLFNFItens", "LancamentoFrete"})
        EXPECT_EQ(conta(tabela), 0) << tabela;
    for (const char* tabela : {"CInProduto", "CInUnidades"})
        EXPECT_EQ(conta(tabela, "CodEmpresa = ?", {Empresa}), 0) << tabela;
    EXPECT_EQ(conta("CGePessoa", "TipoRelCom = 'CLIE'"), 0);

    // The same note twice: the second is a duplicate.
    ASSERT_TRUE(importaArquivo(TextoNFe(NFeGerada{})).importada);
    // importaArquivo writes a new file each time, so the duplicate is recognised by the note's
    // content and not by its path.
    const ResultadoArquivoUnico repetida = importaArquivo(TextoNFe(NFeGerada{}));
    EXPECT_FALSE(repetida.importada);
    EXPECT_EQ(textos(repetida), u"Esta nota já foi cadastrada, por favor escolha outra nota!"_s);
    EXPECT_EQ(conta("CLFNotasFiscais"), 1);
}

// Calls the importer directly because importaArquivo always supplies the choices and also expects
// the path in every refusal, which this cancellation message does not have.
TEST_P(UmaPassagem_, ComplementoFechadoNaoGravaNada)
{
    ImportacaoArquivoUnico imp(db(), Empresa, 900,
                               Variante(JanelaImportacao::UmaPassagem, Programa::Tervano));
    const QString caminho = arquivos({TextoNFe(NFeGerada{})}).value(0);
    const ResultadoArquivoUnico r =
        imp.importa(caminho, [](const PedidoComplemento&) { return std::nullopt; });
    EXPECT_FALSE(r.importada);
    EXPECT_EQ(textos(r), u"A importação foi cancelada: nada da nota foi gravado."_s);
    EXPECT_EQ(conta("lancamentos"), 0);
    EXPECT_EQ(conta("CGePessoa", "TipoRelCom = 'CLIE'"), 0);
}

// Each note's entry is the one its own insert wrote, while another PC posts entries of the same
// company at the same time.
TEST_P(UmaPassagem_, CodigoDoLancamentoVemDaSuaInsercaoComOutroPCLancando)
{
    constexpr int Rodadas = 4;
    ThreadsDosPCs threads;
    std::mutex guarda;
    QList<ResultadoArquivoUnico> importadas;
    // PC 1 inserts three entries a round for the same company while the other PC imports one note.
    // An import that took the latest entry as its own could pick up one of those.
    const QStringList erros =
        EmThreadsAoMesmoTempo(*banco, 2, Rodadas, [&](QSqlDatabase c, int pc, int rodada) {
            threads.anota(std::this_thread::get_id());
            if (pc == 1) {
                for (int k = 0; k < 3; ++k)
                    ExecutaSQL(c,
                               u"INSERT INTO lancamentos (codempresa, lancamento, codcdebito, "
                               "codccredito, valor, SS, no_doc) VALUES (?, ?, 5, 30, 1, TRUE, "
                               "'OUTRO')"_s,
                               {Empresa, QDate(2024, 3, 5)});
                return;
            }
            NFeGerada g;
            g.numero = QString::number(300 + rodada);
            // The thread's own connection is passed on, because Qt allows a QSqlDatabase
            // connection to be used only in the thread that created it.
            const ResultadoArquivoUnico r = importaArquivo(TextoNFe(g), c);
            // The lock protects the shared list alone. Taking it before the import would hold it
            // through the database work for no gain.
            const std::lock_guard trava(guarda);
            importadas << r;
        });
    EXPECT_TRUE(erros.isEmpty()) << erros.join(u'\n').toStdString();
    EXPECT_TRUE(threads.cadaPCNaSuaThread(2));
    ASSERT_EQ(importadas.size(), Rodadas);
    for (const ResultadoArquivoUnico& r : importadas) {
        ASSERT_TRUE(r.importada) << textos(r).toStdString();
        // Checked from both sides: the document must point to the returned entry code, and the
        // entry under that code must carry the note's number rather than OUTRO.
        EXPECT_EQ(valor("SELECT CodNotaSS_LP FROM CLFNotasFiscais WHERE CdDoc = ?", {r.cdDoc})
                      .toLongLong(),
                  r.codigo);
        EXPECT_EQ(valor("SELECT no_doc FROM lancamentos WHERE codigo = ?", {r.codigo}).toString(),
                  valor("SELECT NrDoc FROM CLFNotasFiscais WHERE CdDoc = ?", {r.cdDoc}).toString());
    }
    // None of the other PC's entries was lost or overwritten: three in each of four rounds make
    // 12.
    EXPECT_EQ(conta("lancamentos", "no_doc = 'OUTRO'"), 3 * Rodadas);
}

// The TEST_P cases above run only once they are instantiated with parameters.
INSTANCIA_MOTORES(UmaPassagem_);

} // namespace
