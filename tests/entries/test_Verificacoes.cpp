#include "ApoioLancamentos.h"
#include "nucleo/VerificacoesLancamento.h"

using namespace Qt::StringLiterals;

namespace {

class Verificacoes_ : public LancamentosTeste {
protected:
    // The first refusal as "message @focus" ("-" when every check passes); when its message
    // begins with the expected one and the focus matches, the expected text itself.
    static QString Recusa(const QList<Verificacao>& v, const QString& esperado)
    {
        const std::optional<Verificacao> r = PrimeiraRecusa(v);
        if (!r)
            return u"-"_s;
        const QString inicio = esperado.section(u" @"_s, 0, 0).trimmed();
        const QString foco = esperado.section(u" @"_s, 1);
        if (!inicio.isEmpty() && r->mensagem.startsWith(inicio) && r->foco == foco)
            return esperado;
        return r->mensagem + u" @"_s + r->foco;
    }
    static void Confere(const QList<Verificacao>& v, const QString& esperado)
    {
        EXPECT_EQ(Recusa(v, esperado), esperado);
    }
    static EntradaCaixa Caixa()
    {
        EntradaCaixa e;
        e.movimento = u"EN"_s;
        e.cfop = u"0000"_s;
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
    const QString amanha = QDate::currentDate().addDays(1).toString(u"dd/MM/yyyy"_s);
    struct Caso {
        std::function<void(EntradaCaixa&)> muda;
        QString esperado;
    };
    const QList<Caso> casos = {
        {[](EntradaCaixa& e) { e = EntradaCaixa(); },
         u"Selecione a operação do lançamento, se  @"_s},
        {[](EntradaCaixa& e) { e.cfop = u"5102"_s; },
         u"Sendo um lançamento contábil-fiscal, é n @"_s},
        {[](EntradaCaixa& e) {
             e.documento = u"1"_s;
             e.cfop.clear();
         },
         u"Sendo um lançamento contábil-fiscal, é n @"_s},
        {[](EntradaCaixa& e) { e.data = u"31/02/2024"_s; },
         u"Por favor, informe corretamente a data  @txtData"_s},
        {[](EntradaCaixa& e) { e.dataEntradaSaida = u"x"_s; },
         u"A data de entrada/saída deve ser inform @txtDtaEntradaSaida"_s},
        {[](EntradaCaixa& e) { e.data = e.dataEntradaSaida = u"31/12/2019"_s; },
         u"A data do lançamento não pode ser infer @txtData"_s},
        {[amanha](EntradaCaixa& e) { e.data = e.dataEntradaSaida = amanha; },
         u"A data do lançamento não pode ser poste @txtData"_s},
        {[](EntradaCaixa& e) { e.dataEntradaSaida = u"09/03/2024"_s; },
         u"A data real de lançamento não pode ser  @txtData"_s},
        {[](EntradaCaixa& e) { e.historico.clear(); },
         u"Por favor, informe o histórico do lança @cboHistorico"_s},
        {[](EntradaCaixa& e) {
             e.movimento = u"SA"_s;
             e.estabelecimento.clear();
         },
         u"Por favor, informe o estabelecimento. @cboEstabelecimento"_s},
        {[](EntradaCaixa& e) { e.estabelecimento.clear(); }, u"-"_s}, // money in, no framing
        {[](EntradaCaixa& e) { e.valor = 0.001; },
         u"Por favor, informe o valor do lançamento @txtValor"_s},
        {[](EntradaCaixa& e) {
             e.valor = 0;
             e.situacao = u"02 - Documento cancelado"_s;
         },
         u"-"_s},
        {[](EntradaCaixa& e) { e.conta = 0; },
         u"Por favor, selecione a conta do lançamen @txtConta"_s},
        {[](EntradaCaixa& e) {
             e.estabelecimentoIndice = -1;
             e.estabelecimentoExigido = true;
         },
         u"Por favor, selecione o estabelecimento a @cboEstabelecimento"_s},
        {[](EntradaCaixa&) {}, u"-"_s},
    };
    for (const Caso& c : casos) {
        EntradaCaixa e = Caixa();
        c.muda(e);
        Confere(VerificacoesCaixa(db(), Empresa, e), c.esperado);
    }
}

// Where Brevant's and Orlumo's saves ("LP") part from Tervano's: the same input, each books'
// answer.
TEST_P(Verificacoes_, DiferencasDosLivrosDoLucroPresumido)
{
    const QString pessoa = u"Sendo um lançamento contábil-fiscal, é necessário a escolha de um "
                           "Cliente/Fornecedor. @"_s;
    const QString cfop = u"Sendo um lançamento contábil-fiscal, é necessário o preenchimento do "
                         "campo CFOP com um código válido. @"_s;
    struct Caso {
        std::function<void(EntradaCaixa&)> muda;
        QString tervano;
        QString presumido;
    };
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
         u"A data real de lançamento não pode ser  @txtData"_s, u"-"_s},
        {[](EntradaCaixa& e) {
             e.documento = u"1"_s;
             e.pessoa = u"JOSE"_s;
             e.cfop = u"5102"_s;
             e.situacao.clear();
             e.conta = 0;
         },
         u"Informe a Situação da Nota! @"_s,
         u"Por favor, selecione a conta do lançamen @txtConta"_s},
    };
    for (const Caso& c : caixa)
        for (const QString& regime : {u"SS"_s, u"LP"_s}) {
            EntradaCaixa e = Caixa();
            e.regime = regime;
            c.muda(e);
            Confere(VerificacoesCaixa(db(), Empresa, e),
                    regime == u"LP"_s ? c.presumido : c.tervano);
        }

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
    e.data = u"28/12/2023"_s;
    e.dataEntradaSaida = u"03/01/2024"_s;
    Confere(VerificacoesCaixa(db(), Empresa, e),
            u"Você não pode fazer lançamentos em um pe @txtData"_s);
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
        g.cfop = u"1102"_s;
        Confere(VerificacoesGeral(db(), Empresa, g),
                u"Você não pode fazer lançamentos em um pe @txtData"_s);
    }
}

TEST_P(Verificacoes_, OrdemDasRecusasDoGeralECustosPelaContaEncontrada)
{
    struct Caso {
        std::function<void(EntradaGeral&)> muda;
        QString esperado;
    };
    const QList<Caso> casos = {
        {[](EntradaGeral& e) { e.documento = u"1"_s; },
         u"Sendo um lançamento contábil-fiscal,  é  @"_s},
        {[](EntradaGeral& e) { e.cfop.clear(); }, u"Sendo um lançamento contábil-fiscal, é n @"_s},
        {[](EntradaGeral& e) { e.estabelecimento.clear(); },
         u"Por favor, informe o estabelecimento. @cboEstabelecimento"_s},
        {[](EntradaGeral& e) { e.contaDebito = u"lblCodContaD"_s; },
         u"Por favor, selecione a conta débito do l @txtContaD"_s},
        {[](EntradaGeral& e) { e.contaCredito = u"0"_s; },
         u"Por favor, selecione a conta crédito do  @txtContaC"_s},
        {[](EntradaGeral& e) { e.contaCredito = u"5"_s; },
         u"A conta crédito não pode ser idêntica à  @txtContaC"_s},
        {[](EntradaGeral& e) { e.contaCredito = u"40"_s; },
         u"Você não pode fazer lançamentos na conta @txtContaC"_s},
        {[](EntradaGeral& e) { e.contaDebito = u"40"_s; },
         u"Você não pode fazer lançamentos na conta @txtContaD"_s},
        {[](EntradaGeral&) {}, u"-"_s},
    };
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
    g.codigoAntigo = antigo;
    Confere(VerificacoesGeral(db(), Empresa, g),
            u"Você não pode fazer lançamentos em um pe @txtData"_s);

    EdicaoLancamento e;
    e.codigo = antigo;
    e.cfop = u"0000"_s;
    e.data = e.dataEntradaSaida = u"10/03/2024"_s;
    e.historico = u"H"_s;
    e.valor = -5; // only zero is refused
    e.contaDebito = u"5"_s;
    e.contaCredito = u"30"_s;
    Confere(VerificacoesEdicao(db(), Empresa, e),
            u"Você não pode fazer lançamentos em um pe @txtData"_s);
    sql("DELETE FROM encerramentos");
    Confere(VerificacoesEdicao(db(), Empresa, e), u"-"_s);
    e.cfop.clear();
    e.data.clear();
    Confere(VerificacoesEdicao(db(), Empresa, e), u"Você deve informar o CFOP! @"_s);
}

TEST_P(Verificacoes_, EdicaoDosLivrosPresumidosRecusaDatasAntesDoPiso)
{
    sql("UPDATE empresas SET inicio_atividade = ? WHERE codigo_empresa = ?",
        {QDate(2000, 1, 1), Empresa});
    const qint64 codigo = lancamento(QDate(2024, 5, 5), 5, 30, 10);
    struct Caso {
        const char* data;
        bool presumido;
        QString esperado;
    };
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
        SCOPED_TRACE(c.data);
        Confere(VerificacoesEdicao(db(), Empresa, e), c.esperado);
    }
}

INSTANCIA_MOTORES(Verificacoes_);

} // namespace
