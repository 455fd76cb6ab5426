/*
 * Pins which refusal the checks on a cash entry, a general entry and an edited entry give first,
 * and which field name goes with it. Each test spoils or varies a filled-in entry, passes it to
 * VerificacoesCaixa, VerificacoesGeral or VerificacoesEdicao, and hands the resulting list to
 * Confere, which reduces it to one string. Closed years, the company's start date and stored
 * entries live in the fixture's database, so the calls that set them up must run before the check
 * that depends on them.
 */
#include "ApoioLancamentos.h"
#include "entries/nucleo/VerificacoesLancamento.h"

using namespace Qt::StringLiterals;

namespace {

// The whole texts of the refusals: a check that moves shows another whole message.
const QString MsgOperacao =
    u"Selecione a operação do lançamento, se é Entrada ou Saída de dinheiro!"_s;
const QString MsgDocumento =
    u"Sendo um lançamento contábil-fiscal, é necessário o preenchimento do número do documento."_s;
const QString MsgPessoaECfop =
    u"Sendo um lançamento contábil-fiscal, é necessário o preenchimento do campo fornecedor ou cliente, bem como o campo CFOP."_s;
const QString MsgPessoaGeral =
    u"Sendo um lançamento contábil-fiscal, é necessária a escolha de um Cliente/Fornecedor."_s;
const QString MsgData = u"Por favor, informe corretamente a data do lançamento."_s;
const QString MsgDataES = u"A data de entrada/saída deve ser informada corretamente!"_s;
// The \r here and in the texts below takes part in the comparison, even at the end of a message;
// dropping one makes the equality fail.
const QString MsgInicio =
    u"A data do lançamento não pode ser inferior à data do \rinício das atividades da empresa."_s;
const QString MsgFutura = u"A data do lançamento não pode ser posterior a data atual \r"_s;
const QString MsgOrdemDatas =
    u"A data real de lançamento não pode ser superior à data de Saída/Entrada \r"_s;
const QString MsgHistorico = u"Por favor, informe o histórico do lançamento."_s;
const QString MsgEstabelecimento = u"Por favor, informe o estabelecimento."_s;
const QString MsgValor = u"Por favor, informe o valor do lançamento."_s;
const QString MsgConta = u"Por favor, selecione a conta do lançamento."_s;
const QString MsgEstabelecimentoRegistro =
    u"Por favor, selecione o estabelecimento ao qual pertence este registro."_s;
const QString MsgDebito = u"Por favor, selecione a conta débito do lançamento."_s;
const QString MsgCredito = u"Por favor, selecione a conta crédito do lançamento."_s;
const QString MsgIguais = u"A conta crédito não pode ser idêntica à conta débito."_s;
const QString MsgCustos =
    u"Você não pode fazer lançamentos na conta de CUSTOS (4.1.1.0) \rapós ter apurado o Custo dos Produtos Vendidos no período."_s;
const QString MsgEncerrado = u"Você não pode fazer lançamentos em um período já encerrado.\r"_s;

// TEST_P bodies are compiled as subclasses of this fixture, which is how they reach the protected
// helpers here and the db(), sql(), encerra() and lancamento() they call without qualification.
class Verificacoes_ : public LancamentosTeste {
protected:
    // The first refusal as "message @focus"; "-" when every check passes.
    static QString Recusa(const QList<Verificacao>& v)
    {
        const std::optional<Verificacao> r = PrimeiraRecusa(v);
        // A refusal with an empty foco comes out as "message @" with nothing after it, which is
        // why several expected texts end in " @".
        return r ? r->mensagem + u" @"_s + r->foco : u"-"_s;
    }
    // Only the first refusal counts: later ones in the list can change without failing a test,
    // while a check that starts to answer earlier does fail it.
    static void Confere(const QList<Verificacao>& v, const QString& esperado)
    {
        EXPECT_EQ(Recusa(v), esperado);
    }
    // Passes every cash check when left unchanged, as the empty case of the first test proves, so
    // a refusal comes from what the case changed. Documento and pessoa are not set here.
    static EntradaCaixa Caixa()
    {
        EntradaCaixa e;
        e.movimento = u"EN"_s;
        // With no document number, "0000" is accepted, while a code such as 5102 makes the number
        // compulsory.
        e.cfop = u"0000"_s;
        // Equal dates satisfy the ordering check, which refuses a data later than
        // dataEntradaSaida.
        e.data = e.dataEntradaSaida = u"10/03/2024"_s;
        e.historico = u"VENDA"_s;
        e.situacao = u"00 - Documento regular"_s;
        e.estabelecimento = u"123 (matriz)"_s;
        e.estabelecimentoIndice = 0;
        e.estabelecimentoItens = 1;
        e.valor = 10;
        e.conta = 30;
        return e;
    }
    // The accounts are text here, not numbers as in Caixa(), so a case can hold "0" or a label's
    // name in place of a chosen account.
    static EntradaGeral Geral()
    {
        EntradaGeral e;
        e.cfop = u"0000"_s;
        e.estabelecimento = u"123 (matriz)"_s;
        e.data = e.dataEntradaSaida = u"10/03/2024"_s;
        e.historico = u"VENDA"_s;
        e.situacao = u"00 - Documento regular"_s;
        e.valor = 10;
        e.contaDebito = u"5"_s;
        e.contaCredito = u"30"_s;
        return e;
    }
};

TEST_P(Verificacoes_, OrdemDasRecusasDoCaixa)
{
    // Worked out at run time because the check is against the current day; a fixed date would in
    // time stop being in the future.
    const QString amanha = QDate::currentDate().addDays(1).toString(u"dd/MM/yyyy"_s);
    struct Caso {
        std::function<void(EntradaCaixa&)> muda;
        QString esperado;
    };
    // The first case drops everything Caixa() set, so the operation check must answer before the
    // others. 31/02/2024 is well formed but no calendar day. 09/03/2024 is one day before the
    // untouched data of 10/03/2024. A value of 0.001 is refused as missing, so the check does not
    // merely compare with exact zero.
    const QList<Caso> casos = {
        {[](EntradaCaixa& e) { e = EntradaCaixa(); }, MsgOperacao + u" @"_s},
        {[](EntradaCaixa& e) { e.cfop = u"5102"_s; }, MsgDocumento + u" @"_s},
        {[](EntradaCaixa& e) {
             // The number satisfies the document check, letting the empty CFOP reach the next one.
             e.documento = u"1"_s;
             e.cfop.clear();
         },
         MsgPessoaECfop + u" @"_s},
        {[](EntradaCaixa& e) { e.data = u"31/02/2024"_s; }, MsgData + u" @txtData"_s},
        {[](EntradaCaixa& e) { e.dataEntradaSaida = u"x"_s; },
         MsgDataES + u" @txtDtaEntradaSaida"_s},
        {[](EntradaCaixa& e) { e.data = e.dataEntradaSaida = u"31/12/2019"_s; },
         MsgInicio + u" @txtData"_s},
        {[amanha](EntradaCaixa& e) { e.data = e.dataEntradaSaida = amanha; },
         MsgFutura + u" @txtData"_s},
        {[](EntradaCaixa& e) { e.dataEntradaSaida = u"09/03/2024"_s; },
         MsgOrdemDatas + u" @txtData"_s},
        {[](EntradaCaixa& e) { e.historico.clear(); }, MsgHistorico + u" @cboHistorico"_s},
        {[](EntradaCaixa& e) {
             // The establishment's text is compulsory for "SA"; the next case clears it with "EN"
             // and passes.
             e.movimento = u"SA"_s;
             e.estabelecimento.clear();
         },
         MsgEstabelecimento + u" @cboEstabelecimento"_s},
        {[](EntradaCaixa& e) { e.estabelecimento.clear(); }, u"-"_s}, // money in, no framing
        {[](EntradaCaixa& e) { e.valor = 0.001; }, MsgValor + u" @txtValor"_s},
        {[](EntradaCaixa& e) {
             // A zero value is accepted once the situation is that of a cancelled document.
             e.valor = 0;
             e.situacao = u"02 - Documento cancelado"_s;
         },
         u"-"_s},
        {[](EntradaCaixa& e) { e.conta = 0; }, MsgConta + u" @txtConta"_s},
        {[](EntradaCaixa& e) {
             // The establishment's text stays filled in, so this refusal comes from the index and
             // the flag, separately from the empty-text check, though both point to the same
             // field.
             e.estabelecimentoIndice = -1;
             e.estabelecimentoExigido = true;
         },
         MsgEstabelecimentoRegistro + u" @cboEstabelecimento"_s},
        {[](EntradaCaixa&) {}, u"-"_s},
    };
    for (const Caso& c : casos) {
        // A fresh entry per case keeps one change from leaking into the next.
        EntradaCaixa e = Caixa();
        c.muda(e);
        Confere(VerificacoesCaixa(db(), Empresa, e), c.esperado);
    }
}

// Where Brevant's and Orlumo's saves ("LP") part from Tervano's: the same input, each books'
// answer.
TEST_P(Verificacoes_, DiferencasDosLivrosDoLucroPresumido)
{
    const QString pessoa = u"Sendo um lançamento contábil-fiscal, é necessária a escolha de um "
                           "Cliente/Fornecedor. @"_s;
    const QString cfop = u"Sendo um lançamento contábil-fiscal, é necessário o preenchimento do "
                         "campo CFOP com um código válido. @"_s;
    struct Caso {
        std::function<void(EntradaCaixa&)> muda;
        QString tervano;
        QString presumido;
    };
    // "SS" accepts "0000" beside a document and a person, where "LP" demands a valid code. The
    // dates go the other way: 10/03/2024 against 09/03/2024 is refused by "SS" and passes in "LP".
    const QList<Caso> caixa = {
        {[](EntradaCaixa& e) { e.documento = u"1"_s; },
         u"Sendo um lançamento contábil-fiscal, é necessário o preenchimento do campo fornecedor "
         "ou cliente, bem como o campo CFOP. @"_s,
         pessoa},
        {[](EntradaCaixa& e) {
             e.documento = u"1"_s;
             e.pessoa = u"JOSE"_s;
         },
         u"-"_s, cfop},
        {[](EntradaCaixa& e) { e.dataEntradaSaida = u"09/03/2024"_s; },
         MsgOrdemDatas + u" @txtData"_s, u"-"_s},
        {[](EntradaCaixa& e) {
             e.documento = u"1"_s;
             e.pessoa = u"JOSE"_s;
             e.cfop = u"5102"_s;
             e.situacao.clear();
             // Gives "LP" something later to refuse: its answer about the account shows that it
             // let the empty situation through.
             e.conta = 0;
         },
         u"Informe a Situação da Nota! @"_s, MsgConta + u" @txtConta"_s},
    };
    for (const Caso& c : caixa)
        for (const QString& regime : {u"SS"_s, u"LP"_s}) {
            EntradaCaixa e = Caixa();
            // Set before the change runs, so a change that replaced the whole entry would also
            // lose the regime.
            e.regime = regime;
            c.muda(e);
            Confere(VerificacoesCaixa(db(), Empresa, e),
                    regime == u"LP"_s ? c.presumido : c.tervano);
        }

    // One entry is carried through three checks: without a person "LP" asks for one, with a
    // supplier it objects to "0000", and switching only the regime to "SS" makes it pass.
    EntradaGeral g = Geral();
    g.documento = u"1"_s;
    g.regime = u"LP"_s;
    Confere(VerificacoesGeral(db(), Empresa, g), pessoa);
    g.fornecedor = u"JOSE"_s;
    Confere(VerificacoesGeral(db(), Empresa, g), cfop);
    g.regime = u"SS"_s;
    Confere(VerificacoesGeral(db(), Empresa, g), u"-"_s);
}

TEST_P(Verificacoes_, SaidaDoCaixaTestaOAnoDaDataDeEntradaDasMercadorias)
{
    encerra(2024, true, true);
    EntradaCaixa e = Caixa();
    e.movimento = u"SA"_s;
    // The data falls in open 2023 and the other date in closed 2024. The refusal shows that the
    // second one decides, although the focus named is still txtData.
    e.data = u"28/12/2023"_s;
    e.dataEntradaSaida = u"03/01/2024"_s;
    Confere(VerificacoesCaixa(db(), Empresa, e), MsgEncerrado + u" @txtData"_s);
    e.movimento = u"EN"_s; // money in is dated by txtData, whose year is open
    e.dataEntradaSaida = u"28/12/2023"_s;
    Confere(VerificacoesCaixa(db(), Empresa, e), u"-"_s);

    // The same for a purchase of the general form, in both books.
    for (const QString& regime : {u"SS"_s, u"LP"_s}) {
        EntradaGeral g = Geral();
        g.regime = regime;
        g.data = u"28/12/2023"_s;
        g.dataEntradaSaida = u"03/01/2024"_s;
        g.fornecedor = u"ACME"_s;
        g.tipoPessoa = u"FORN"_s;
        g.documento = u"9"_s;
        // "LP" refuses "0000" when there is a document, so a real code is needed for the closed
        // year to be what answers.
        g.cfop = u"1102"_s;
        Confere(VerificacoesGeral(db(), Empresa, g), MsgEncerrado + u" @txtData"_s);
    }
}

TEST_P(Verificacoes_, OrdemDasRecusasDoGeralECustosPelaContaEncontrada)
{
    struct Caso {
        std::function<void(EntradaGeral&)> muda;
        QString esperado;
    };
    // "0" and the label's name both count as no account chosen. Credit "5" equals the debit set by
    // Geral(). Account 40 is refused on either side, and the focus follows the side holding it.
    const QList<Caso> casos = {
        {[](EntradaGeral& e) { e.documento = u"1"_s; }, MsgPessoaGeral + u" @"_s},
        {[](EntradaGeral& e) { e.cfop.clear(); }, MsgDocumento + u" @"_s},
        {[](EntradaGeral& e) { e.estabelecimento.clear(); },
         MsgEstabelecimento + u" @cboEstabelecimento"_s},
        {[](EntradaGeral& e) { e.contaDebito = u"lblCodContaD"_s; }, MsgDebito + u" @txtContaD"_s},
        {[](EntradaGeral& e) { e.contaCredito = u"0"_s; }, MsgCredito + u" @txtContaC"_s},
        {[](EntradaGeral& e) { e.contaCredito = u"5"_s; }, MsgIguais + u" @txtContaC"_s},
        {[](EntradaGeral& e) { e.contaCredito = u"40"_s; }, MsgCustos + u" @txtContaC"_s},
        {[](EntradaGeral& e) { e.contaDebito = u"40"_s; }, MsgCustos + u" @txtContaD"_s},
        {[](EntradaGeral&) {}, u"-"_s},
    };
    // With false as the last argument, 2024 still takes entries on accounts 5 and 30 and refuses
    // only account 40; with true, as in the test above, the whole year is refused.
    encerra(2024, true, false);
    for (const Caso& c : casos) {
        EntradaGeral e = Geral();
        c.muda(e);
        Confere(VerificacoesGeral(db(), Empresa, e), c.esperado);
    }
}

TEST_P(Verificacoes_, SubstituicaoEEdicaoTestamTambemOAnoDoLancamentoGuardado)
{
    const qint64 antigo = lancamento(QDate(2023, 5, 5), 5, 30, 10);
    encerra(2023, true, true);
    EntradaGeral g = Geral();
    // The new date is in 2024, which is open, so the refusal can come only from the 2023 date of
    // the stored entry being replaced.
    g.codigoAntigo = antigo;
    Confere(VerificacoesGeral(db(), Empresa, g), MsgEncerrado + u" @txtData"_s);

    EdicaoLancamento e;
    e.codigo = antigo;
    e.cfop = u"0000"_s;
    e.data = e.dataEntradaSaida = u"10/03/2024"_s;
    e.historico = u"H"_s;
    e.valor = -5; // only zero is refused
    e.contaDebito = u"5"_s;
    e.contaCredito = u"30"_s;
    Confere(VerificacoesEdicao(db(), Empresa, e), MsgEncerrado + u" @txtData"_s);
    // The same entry passes once the closings are gone, which proves that nothing else in it was
    // being refused.
    sql("DELETE FROM encerramentos");
    Confere(VerificacoesEdicao(db(), Empresa, e), u"-"_s);
    // CFOP and date are both emptied, and the answer names the CFOP, so that check comes before
    // the date's.
    e.cfop.clear();
    e.data.clear();
    Confere(VerificacoesEdicao(db(), Empresa, e), u"Você deve informar o CFOP! @"_s);
}

TEST_P(Verificacoes_, EdicaoDosLivrosPresumidosRecusaDatasAntesDoPiso)
{
    // Moves the start of activities well before 2007; otherwise that rule, which turns down
    // 31/12/2019 in the cash test, could answer instead of the floor.
    sql("UPDATE empresas SET inicio_atividade = ? WHERE codigo_empresa = ?",
        {QDate(2000, 1, 1), Empresa});
    const qint64 codigo = lancamento(QDate(2024, 5, 5), 5, 30, 10);
    struct Caso {
        const char* data;
        bool presumido;
        QString esperado;
    };
    // The floor is inclusive: 30/06/2007 is refused and 01/07/2007 passes. The third row repeats
    // the refused date without "LP" and passes.
    const Caso casos[] = {
        {"30/06/2007", true,
         u"A data de lançamento não pode ser anterior a 01/07/2007 ! @txtData"_s},
        {"01/07/2007", true, u"-"_s},
        {"30/06/2007", false, u"-"_s},
    };
    for (const Caso& c : casos) {
        EdicaoLancamento e;
        e.codigo = codigo;
        e.cfop = u"0000"_s;
        e.data = e.dataEntradaSaida = QString::fromLatin1(c.data);
        e.historico = u"H"_s;
        e.valor = 1;
        e.contaDebito = u"5"_s;
        e.contaCredito = u"30"_s;
        if (c.presumido)
            e.regime = u"LP"_s;
        // A failure inside Confere is reported at the line in that helper, so the trace adds the
        // date being tried.
        SCOPED_TRACE(c.data);
        Confere(VerificacoesEdicao(db(), Empresa, e), c.esperado);
    }
}

// TEST_P only defines patterns; they run for the parameters supplied by an instantiation.
INSTANCIA_MOTORES(Verificacoes_);

} // namespace
