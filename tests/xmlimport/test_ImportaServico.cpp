/*
 * Runs batches of generated service notes (NFS-e) through ImportaLote and compares the rows left
 * in the database, the refusal lines and the batch summary with expected texts. A test builds a
 * context with servico(), passes it with the XML texts to lote(), then reads the tables back
 * through linhas(), valor() and conta(). lote() stands in for the user: its callbacks answer the
 * request for a complement and collect warnings and errors. Expected rows are the selected columns
 * joined by "|", so the order of a column list and of its text must change together. The whole
 * suite runs once per database engine.
 */
#include "ApoioImportacao.h"
#include "GeradorNFSe.h"
#include "declarations/sintegra/GeraSintegra.h"

using namespace Qt::StringLiterals;

namespace {

const int Ano = QDate::currentDate().year();

// The generated notes are of this year: "AAAA" in an expected text stands for it.
QString Anual(QString texto)
{
    // Works on the by-value copy and replaces each "AAAA" in it, so text joined from the database
    // should stay outside the call, as the expectations below do with the supplier's code.
    return texto.replace(u"AAAA"_s, QString::number(Ano));
}

// Fixture whose avisos and complementos are filled by the callbacks of lote(). They add up over
// several lote() calls in one test; GoogleTest builds a new fixture for each test, so they start
// empty and at zero.
class ImportaServico_ : public ImportacaoTeste {
protected:
    ContextoImportacao servico(JanelaImportacao janela, Programa programa = Programa::Tervano)
    {
        // The choices set below come back in the rows of a received note: "09" as codtipoitem of
        // the product, "1933" as the CFOP and "3" as CdIndicadorBase.
        ContextoImportacao c = contexto(janela);
        c.variante = &Variante(janela, programa);
        c.cnpjEmpresa = QString::fromLatin1(CnpjEmpresa);
        c.escolhas.tipoItem = u"09"_s;
        c.escolhas.cfop = u"1933"_s;
        c.escolhas.base = u"3"_s;
        return c;
    }

    // Runs a service batch; the received notes' complement gives that entry date (or the
    // emission date). The rows of the list of notes not imported.
    QStringList lote(const ContextoImportacao& ctx, const QStringList& textos,
                     ResumoLote* resumo = nullptr, const QDate& entrada = {})
    {
        // This local list hides the inherited linhas() query inside the method. The callbacks
        // capture it by reference, so ev must not be kept beyond this call.
        QStringList linhas;
        EventosLote ev;
        ev.aviso = [&](const AvisoNota& a) { avisos << a.texto; };
        ev.erro = [&](const ArquivoLote& a, const QString& m) { linhas << a.nome + u": "_s + m; };
        ev.complementoDaNota = [&](const NotaXML& n, const ArquivoLote&) {
            ++complementos;
            EscolhasComplemento e = ctx.escolhas;
            // An invalid date, the default of entrada, falls back to the note's own emission date.
            // The optional returned is never empty: a complement requested here is always given.
            e.data = entrada.isValid() ? entrada : n.dEmi;
            return std::optional(e);
        };
        // The texts become files named by position, n1.xml for the first, which is how the
        // expected refusal lines identify them.
        const ResumoLote r = ImportaLote(ctx, ArquivosDaSelecao(arquivos(textos)), ev);
        if (resumo)
            *resumo = r;
        return linhas;
    }

    // A note with the company as provider and a client as taker, the reverse of the received
    // notes, which leave the provider at its default.
    static NFSeGerada emitida()
    {
        NFSeGerada g;
        g.prestador = QString::fromLatin1(CnpjEmpresa);
        g.prestadorNome = u"EMPRESA"_s;
        g.tomador = u"12345678000195"_s;
        g.tomadorNome = u"CLIENTE DE SERVICO"_s;
        return g;
    }

    QStringList avisos;
    int complementos = 0;
};

// Services of 1.500,75 less an unconditional discount of 10,00: the entry and the accounting
// value are the 1.490,75 the company owes.
TEST_P(ImportaServico_, RecebidaGravaAsLinhasDaNotaNumaTransacao)
{
    // The city name comes from the municipality table, because the import is expected to store the
    // name for code 4205407. The assertion stops the test if the table lacks it, since an empty
    // name would make the comparison below meaningless.
    const QString cidade =
        valor("SELECT cidade FROM municipiosibge WHERE codibge = '4205407'").toString();
    ASSERT_FALSE(cidade.isEmpty());
    NFSeGerada g;
    g.descontoIncondicionado = u"10.00"_s;
    g.descontoCondicionado = u"0.00"_s;
    g.base = u"1490.75"_s;
    // Copied after the discounts and base are set, so both notes share them. Number and code then
    // change; an identical note would be refused as already registered.
    NFSeGerada outra = g;
    outra.numero = u"322"_s;
    outra.codigo = u"EFGH-5678"_s;
    // The second note states its ISS, withheld by the company: 1.490,75 x 2 % = 29,815.
    outra.aliquota = u"0.02"_s;
    // 29.815 is stated rounded, as 29.82. The rate is a fraction in the XML (0.02) and a
    // percentage in the tax row (2).
    outra.iss = u"29.82"_s;
    outra.issRetido = u"1"_s;
    outra.valorIssRetido = u"29.82"_s;
    const ContextoImportacao ctx = servico(JanelaImportacao::ServicoEntrada);
    // The entry date, 15 March, differs from the emission date, 12 March, so a column filled from
    // the wrong one shows up in the rows below.
    EXPECT_TRUE(lote(ctx, {TextoNFSe(g), TextoNFSe(outra)}, nullptr, QDate(Ano, 3, 15)).isEmpty());
    EXPECT_EQ(complementos, 2);

    const QString fornecedor = valor("SELECT CdPessoa FROM CGePessoa WHERE CdCNPJ = ?",
                                     {QString::fromLatin1(CnpjFornecedor)})
                                   .toString();
    EXPECT_EQ(linhas("CGePessoa",
                     "DsPessoa, TipoRelCom, CdEndereco, DsMunicipio, CodMuniIBGE, CdUF, DDD, "
                     "Telefone, inscMunicipal, Email",
                     "CdPessoa = ?", "CdPessoa", {fornecedor}),
              (QStringList{u"ESCRITORIO PRESTADOR LTDA|FORN|RUA DAS FLORES|"_s + cidade +
                           u"|4205407|SC|48|33334444|55501|p@x.com"_s}));
    // Only the first entry, note 321, is compared. value(0) gives an empty string when there are
    // no rows, so a missing entry fails the comparison instead of reading out of range.
    EXPECT_EQ(
        linhas("lancamentos",
               "codcdebito, codccredito, lancamento, historico, fornecedor, valor, no_doc, "
               "cfop, dateEntrada, tiporeceita, indPag, tpNF, FormaImp, SituacaoNota, "
               "CodPessoa, Tipo, SS, LP",
               "codempresa = ?", "codigo", {Empresa})
            .value(0),
        Anual(u"5|30|AAAA-03-12|CONSULTORIA CONTABIL|ESCRITORIO PRESTADOR LTDA|1490.75|321|1933|"
              "AAAA-03-15|NE|0|1|NFeSe|00|"_s) +
            fornecedor + u"|FORN|1|0"_s);
    // The join also checks the link: a note whose CodNotaSS_LP points to no entry yields no row.
    // VlAdm keeps the gross 1500.75, VlDesconto the 10, and ValorTotCont and vBC the net 1490.75.
    EXPECT_EQ(
        linhas("CLFNotasFiscais n JOIN lancamentos l ON l.codigo = n.CodNotaSS_LP",
               "n.CdPessoa, n.IndicadorES, n.NrDoc, n.EspecieDoc, n.Emitente, "
               "n.Destinatario, n.EmitenteUf, n.DtEmissao, n.DtEntrada, n.VlDesconto, "
               "n.VlAdm, n.VlContabil, n.ValorPis, n.ValorCofins, n.NrXML, n.ValorTotCont, "
               "n.tpNF, n.FormaImp, n.CfopSS_LP, n.vBC, n.dhCont, n.SS, n.LP",
               "n.CodEmpresa = ?", "n.CdDoc", {Empresa})
            .value(0),
        u"900|E|321|00|"_s + fornecedor +
            Anual(u"|900|SC|AAAA-03-12|AAAA-03-15|10|1500.75|0|9.75|45.02|ABCD-1234|1490.75|1|"
                  "NFe|1933|1490.75|AAAA-03-12|1|0"_s));
    EXPECT_EQ(linhas("CLFNFItens", "CdCST, VlPrVeProduto, QtProduto, DescTotItem", "CodEmpresa = ?",
                     "CdDoc", {Empresa}),
              (QStringList{u"001|1500.75|1|10"_s, u"001|1500.75|1|10"_s}));
    // The CASE tells a missing tax value from a zero one. The first note states no ISS and must
    // give "sem", with rate 0; the second gives 29.82 both as the tax and as the withheld amount.
    EXPECT_EQ(linhas("CLFNFItensTrib",
                     "CdTributo, CdCFOP, CdIndicadorBase, VlAliquota, VlBaseCalculo, "
                     "CASE WHEN ValorTrib IS NULL THEN 'sem' ELSE CAST(ValorTrib AS TEXT) END, "
                     "CSTISS, CFPS, "
                     "ICMS_IPI, VlDescontoItem, VlFinalItem, IndicadorESTrib, FormaImp, modBC, "
                     "EspecieDoc, vISSRet",
                     "CodEmpresa = ?", "CdDoc", {Empresa}),
              (QStringList{u"ISSQN|1933|3|0|1490.75|sem|001|0|ISSQN|10|1490.75|E|NFeSe|3|00|0"_s,
                           u"ISSQN|1933|3|2|1490.75|29.82|001|0|ISSQN|10|1490.75|E|NFeSe|3|00|"
                           "29.82"_s}));
    // Follows issRetido of each note: 0 for the first, 1 for the second, whose ISS is withheld.
    EXPECT_EQ(linhas("CLFNotasFiscais", "RetencaoFonte", "CodEmpresa = ?", "CdDoc", {Empresa}),
              (QStringList{u"0"_s, u"1"_s}));
    EXPECT_EQ(linhas("LancamentoFrete f JOIN lancamentos l ON l.codigo = f.CodLancamento",
                     "f.TipoFrete", "l.codempresa = ?", "f.CodLancamento", {Empresa}),
              (QStringList{u"9"_s, u"9"_s}));
    // One unit "SE" and one product named after the service serve both notes.
    EXPECT_EQ(linhas("CInUnidades", "DsUnidade", "CodEmpresa = ?", "CdUnidade", {Empresa}),
              (QStringList{u"SE"_s}));
    EXPECT_EQ(
        linhas("CInProduto", "DsProduto, codtipoitem", "CodEmpresa = ?", "CdProduto", {Empresa}),
        (QStringList{u"CONSULTORIA CONTABIL|09"_s}));
}

// A supplier first registered by its service note, without a state registration, is completed
// by its later NF-e: the IE 254123457 and the fields the NFS-e left empty fill in, while what was
// filled (the name, an e-mail typed in the register) stays. Imported the other way round, the
// supplier registered by the NF-e keeps its IE.
TEST_P(ImportaServico_, PessoaDeUmaNFSeCompletadaPelaNFeSeguinte)
{
    // Queries again on each call, so it shows the supplier as it is after the latest import. The
    // size checks below rely on it to prove that the second document did not register the supplier
    // twice.
    const auto pessoa = [&] {
        return linhas("CGePessoa", "DsPessoa, CdInscEstadual, CRT, Email",
                      "CdCNPJ = ? AND TipoRelCom = 'FORN'", "CdPessoa",
                      {QString::fromLatin1(CnpjFornecedor)});
    };
    // Both orders run on the same database. The supplier is deleted before each pass, but the
    // notes of the first pass are not, so each pass uses its own numbers and codes to avoid a
    // refusal as duplicates.
    for (const bool servicoPrimeiro : {true, false}) {
        SCOPED_TRACE(servicoPrimeiro ? "NFS-e, NF-e" : "NF-e, NFS-e");
        ExecutaSQL(db(), u"DELETE FROM CGePessoa WHERE CdCNPJ = ?"_s,
                   {QString::fromLatin1(CnpjFornecedor)});
        // This lambda hides the fixture's method of the same name, hence the explicit this-> in
        // the call inside it.
        const auto servico = [&] {
            NFSeGerada g;
            g.numero = servicoPrimeiro ? u"401"_s : u"402"_s;
            g.codigo = servicoPrimeiro ? u"IJKL-0001"_s : u"IJKL-0002"_s;
            EXPECT_TRUE(lote(this->servico(JanelaImportacao::ServicoEntrada), {TextoNFSe(g)},
                             nullptr, QDate(Ano, 3, 15))
                            .isEmpty());
        };
        const auto mercadoria = [&] {
            NFeGerada g = recebida();
            g.numero = servicoPrimeiro ? u"501"_s : u"502"_s;
            // The replacement depends on the generator writing exactly <IE>123</IE>. If that text
            // changes, nothing is replaced and the IE checks below fail.
            const ResultadoImportacao r =
                importa(JanelaImportacao::LoteEntrada,
                        TextoNFe(g).replace(u"<IE>123</IE>"_s, u"<IE>254123457</IE>"_s));
            EXPECT_EQ(int(r.desfecho), int(DesfechoNota::Importada)) << r.linha.toStdString();
        };
        if (servicoPrimeiro) {
            servico();
            ASSERT_EQ(pessoa().size(), 1);
            // The two bars right after the name mean an empty state registration, the starting
            // point the NF-e has to complete.
            EXPECT_TRUE(pessoa()[0].startsWith(u"ESCRITORIO PRESTADOR LTDA||"_s))
                << pessoa()[0].toStdString();
            // Puts in an e-mail that differs from the one the service note brought, so the later
            // check can tell a kept value from a rewritten one.
            ExecutaSQL(db(), u"UPDATE CGePessoa SET Email = 'digitado@x.com' WHERE CdCNPJ = ?"_s,
                       {QString::fromLatin1(CnpjFornecedor)});
            mercadoria();
            EXPECT_EQ(pessoa(),
                      QStringList{u"ESCRITORIO PRESTADOR LTDA|254123457|1|digitado@x.com"_s});
            // The Sintegra file of the NF-e's month names the supplier by that IE.
            const EscritorArquivo sintegra = GeraSintegra(
                db(), {Empresa, QString::number(CodEstabelecimentoAtual), QDate(2024, 3, 1),
                       QDate(2024, 3, 31), PerfilSintegraDoPrograma(Programa::Tervano)});
            QStringList registros50;
            // The first 30 characters are the record type (2), the CNPJ (14) and the state
            // registration padded with spaces to 14: "254123457" plus five spaces. Exactly one
            // such record is expected for the month.
            for (const QByteArray& linha : sintegra.conteudo().split('\n'))
                if (linha.startsWith("50"))
                    registros50 << QString::fromLatin1(linha.left(30));
            EXPECT_EQ(registros50, QStringList{u"50"_s + QString::fromLatin1(CnpjFornecedor) +
                                               u"254123457     "_s});
        } else {
            mercadoria();
            servico();
            ASSERT_EQ(pessoa().size(), 1);
            // The service note comes last here and brings no state registration; it must not blank
            // the one already stored.
            EXPECT_TRUE(pessoa()[0].contains(u"|254123457|1|"_s)) << pessoa()[0].toStdString();
        }
    }
}

// For an issued note no complement is requested, and the CFOP is 5933 although servico() chose
// 1933. The entry leaves dateEntrada empty while the fiscal note repeats the emission date in
// DtEntrada, and SS and LP are 0 and 1, the reverse of a received note.
TEST_P(ImportaServico_, EmitidaNoBrevantLevaOTomadorEOsSinaisDoRegime)
{
    const ContextoImportacao ctx = servico(JanelaImportacao::ServicoSaida, Programa::Brevant);
    NFSeGerada g = emitida();
    g.telefone.clear();
    EXPECT_TRUE(lote(ctx, {TextoNFSe(g)}).isEmpty());
    EXPECT_EQ(complementos, 0);
    const QString cliente =
        valor("SELECT CdPessoa FROM CGePessoa WHERE CdCNPJ = '12345678000195' AND "
              "TipoRelCom = 'CLIE'")
            .toString();
    ASSERT_FALSE(cliente.isEmpty());
    EXPECT_EQ(linhas("lancamentos", "cfop, dateSaida, dateEntrada, CodPessoa, Tipo, SS, LP",
                     "codempresa = ?", "codigo", {Empresa}),
              (QStringList{Anual(u"5933|AAAA-03-12||"_s) + cliente + u"|CLIE|0|1"_s}));
    EXPECT_EQ(linhas("CLFNotasFiscais",
                     "IndicadorES, Emitente, Destinatario, EmitenteUf, "
                     "CfopSS_LP, DtEntrada, SS, LP",
                     "CodEmpresa = ?", "CdDoc", {Empresa}),
              (QStringList{u"S|900|"_s + cliente + Anual(u"|SC|5933|AAAA-03-12|0|1"_s)}));
    EXPECT_EQ(
        linhas("CLFNFItensTrib", "CdCFOP, IndicadorESTrib", "CodEmpresa = ?", "CdDoc", {Empresa}),
        (QStringList{u"5933|S"_s}));
}

// Seven files in one batch: n1, n5 and n7 are booked, and the other four are each refused with
// their own message without stopping the rest.
TEST_P(ImportaServico_, RecusasDaNotaRecebidaUmaLinhaPorArquivoENadaGravado)
{
    NFSeGerada propria;
    propria.codigo = u"P1"_s;
    propria.prestador = QString::fromLatin1(CnpjEmpresa);
    NFSeGerada deOutraEmpresa;
    deOutraEmpresa.codigo = u"T1"_s;
    deOutraEmpresa.tomador = QString::fromLatin1(CnpjOutraEmpresa);
    NFSeGerada antiga;
    antiga.codigo = u"A1"_s;
    antiga.numero = u"319"_s;
    // Dates are counted back from today, so the note stays two years old whenever the test runs.
    antiga.data = u"%1-06-30"_s.arg(QDate::currentDate().year() - 2);
    NFSeGerada anoPassado;
    anoPassado.codigo = u"A2"_s;
    anoPassado.numero = u"400"_s;
    anoPassado.data = u"%1-06-30"_s.arg(QDate::currentDate().year() - 1);
    const ContextoImportacao ctx = servico(JanelaImportacao::ServicoEntrada);
    ResumoLote resumo;
    const QStringList rejeitadas = lote(
        ctx,
        {TextoNFSe(), TextoNFSe(), TextoNFSe(propria), TextoNFSe(deOutraEmpresa), TextoNFSe(antiga),
         u"<EnviarLoteRpsEnvio><LoteRps/></EnviarLoteRpsEnvio>"_s, TextoNFSe(anoPassado)},
        &resumo);
    EXPECT_EQ(
        rejeitadas,
        (QStringList{u"n2.xml: A nota já foi cadastrada!"_s,
                     u"n3.xml: Não é possível importar a nota por ela ser referente a empresa: "
                     "EMPRESA ESTAB"_s,
                     u"n4.xml: A nota contém uma inconsistência!"_s,
                     u"n6.xml: O arquivo não contém uma NFS-e no modelo ABRASF."_s}));
    // The note of two years ago is of a year the company has not closed: booked.
    EXPECT_EQ(resumo.importadas, 3);
    EXPECT_FALSE(resumo.interrompido);
    // The notes refused by the file asked no complement before their refusal, and registered
    // nobody.
    EXPECT_EQ(complementos, 4);
    // The four complements above are the three booked notes plus the duplicate n2, which is
    // recognised only after its complement was requested. The three booked notes share one
    // provider, hence the single supplier below.
    EXPECT_EQ(conta("CLFNotasFiscais", "CodEmpresa = ?", {Empresa}), 3);
    EXPECT_EQ(conta("CGePessoa", "CodEmpresa = ? AND TipoRelCom = 'FORN'", {Empresa}), 1);
}

// In the first note neither party is the company, so it is turned away as an incoming entry. In
// the second the provider is another registered company, whose name the message must show.
TEST_P(ImportaServico_, RecusasDaNotaEmitida)
{
    NFSeGerada deTerceiro = emitida();
    deTerceiro.prestador = QString::fromLatin1(CnpjFornecedor);
    NFSeGerada deOutraEmpresa = emitida();
    deOutraEmpresa.codigo = u"O1"_s;
    deOutraEmpresa.prestador = QString::fromLatin1(CnpjOutraEmpresa);
    const ContextoImportacao ctx = servico(JanelaImportacao::ServicoSaida);
    EXPECT_EQ(lote(ctx, {TextoNFSe(deTerceiro), TextoNFSe(deOutraEmpresa)}),
              (QStringList{u"n1.xml: Esta ferramenta não contempla lançamentos de entrada."_s,
                           u"n2.xml: Não é possível importar a nota por ela ser referente a "
                           "empresa: OUTRA EMPRESA"_s}));
    EXPECT_EQ(conta("lancamentos"), 0);
}

TEST_P(ImportaServico_, SemAPessoaDaEmpresaOLoteTerminaSemGravarOPrestador)
{
    ContextoImportacao ctx = servico(JanelaImportacao::ServicoEntrada);
    // Replaces the company's CNPJ in the context with another one, so that the import cannot match
    // the note's recipient to the company.
    ctx.cnpjEmpresa = u"55444333000100"_s;
    NFSeGerada segunda;
    segunda.codigo = u"S2"_s;
    ResumoLote resumo;
    const QStringList rejeitadas = lote(ctx, {TextoNFSe(), TextoNFSe(segunda)}, &resumo);
    EXPECT_TRUE(resumo.interrompido);
    EXPECT_TRUE(resumo.limpaCaminho);
    // One refusal line and one complement for two files show that the batch stopped at the first
    // note. The supplier count below shows that the stop came before the provider was registered,
    // though after the complement was requested.
    EXPECT_EQ(rejeitadas.size(), 1);
    EXPECT_EQ(avisos, (QStringList{u"O CNPJ/CPF do destinatário não está de acordo com os seus "
                                   "dados, por favor, lance manualmente esta nota."_s}));
    EXPECT_EQ(complementos, 1);
    EXPECT_EQ(conta("CGePessoa", "CdCNPJ = ?", {QString::fromLatin1(CnpjFornecedor)}), 0);
    EXPECT_EQ(conta("lancamentos"), 0);
}

TEST_P(ImportaServico_, AnoEncerradoERecusaDaGravacaoNaoDeixamNada)
{
    ContextoImportacao cfopRecusado = servico(JanelaImportacao::ServicoEntrada);
    cfopRecusado.escolhas.cfop = u"1999"_s;
    // section() drops the file name and keeps everything after the first ": ", including later
    // separators. Only the fixed start of the message is compared, because the rest gives the
    // reason for the failure.
    const QString linha = lote(cfopRecusado, {TextoNFSe()}).value(0).section(u": "_s, 1);
    EXPECT_TRUE(linha.startsWith(u"A nota não foi gravada: "_s)) << linha.toStdString();
    // A write that fails must leave nothing behind: not the entry, the note, the unit or the
    // product, nor the supplier checked after the loop.
    for (const char* tabela : {"lancamentos", "CLFNotasFiscais", "CInUnidades", "CInProduto"})
        EXPECT_EQ(conta(tabela), 0) << tabela;
    EXPECT_EQ(conta("CGePessoa", "CdCNPJ = ?", {QString::fromLatin1(CnpjFornecedor)}), 0);

    // Closing the year has to come after the first half; otherwise that note could be refused for
    // the closed year and never reach the write being tested.
    encerra(QDate::currentDate().year(), false, true);
    const ContextoImportacao ctx = servico(JanelaImportacao::ServicoEntrada);
    // Uses the normal CFOP again, so the closed year is the only reason left for refusal. The
    // expected text comes from the context's variant rather than being repeated here.
    EXPECT_EQ(lote(ctx, {TextoNFSe()}).value(0).section(u": "_s, 1),
              ctx.variante->mensagemEncerrado);
    EXPECT_EQ(conta("lancamentos"), 0);
}

// Engine names become part of the test names, so NomeMotor must give a distinct name for each
// engine, made only of ASCII letters, digits and underscores, as GoogleTest requires.
INSTANTIATE_TEST_SUITE_P(Motores, ImportaServico_, ::testing::ValuesIn(MotoresDeTeste()),
                         [](const auto& info) { return NomeMotor(info.param).toStdString(); });

} // namespace
