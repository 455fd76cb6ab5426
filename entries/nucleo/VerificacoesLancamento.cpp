/*
 * Builds the ordered checks that the cash entry, the general entry and the edit dialog run before
 * saving. Each builder reads the company once and returns closures over copies of the form data,
 * so the list stays valid after the caller's struct is gone; nothing is judged until
 * PrimeiraRecusa walks the list. Order carries meaning: later checks rely on what earlier ones let
 * through, such as readable dates and chosen accounts. The closed-year checks stand last, so their
 * query runs only for an entry that passed everything before it.
 */
#include "VerificacoesLancamento.h"

#include "Centavos.h"
#include "Exercicio.h"

#include <memory>

using namespace Qt::StringLiterals;

namespace {

const QString Aviso = u"Aviso"_s;
const QString MsgPessoa =
    u"Sendo um lançamento contábil-fiscal, é necessária a escolha de um Cliente/Fornecedor."_s;
const QString MsgDocumento =
    u"Sendo um lançamento contábil-fiscal, é necessário o preenchimento do número do documento."_s;
const QString MsgCfop = u"Sendo um lançamento contábil-fiscal, é necessário o preenchimento do "
                        "campo CFOP com um código válido."_s;
const QString MsgData = u"Por favor, informe corretamente a data do lançamento."_s;
const QString MsgInicio = u"A data do lançamento não pode ser inferior à data do \rinício das "
                          "atividades da empresa."_s;
const QString MsgFutura = u"A data do lançamento não pode ser posterior a data atual \r"_s;
const QString MsgOrdemDatas =
    u"A data real de lançamento não pode ser superior à data de Saída/Entrada \r"_s;
const QString MsgHistorico = u"Por favor, informe o histórico do lançamento."_s;
const QString MsgSituacao = u"Informe a Situação da Nota!"_s;
const QString MsgDebito = u"Por favor, selecione a conta débito do lançamento."_s;
const QString MsgCredito = u"Por favor, selecione a conta crédito do lançamento."_s;
const QString MsgIguais = u"A conta crédito não pode ser idêntica à conta débito."_s;

Verificacao Simples(std::function<bool()> recusa, const QString& mensagem)
{
    return {std::move(recusa), mensagem, TituloPrograma(), IconeMensagem::Nenhum, {}};
}

Verificacao Aviso_(std::function<bool()> recusa, const QString& mensagem, const QString& foco,
                   IconeMensagem icone = IconeMensagem::Informacao)
{
    return {std::move(recusa), mensagem, Aviso, icone, foco};
}

// The closed-year checks, read once when the first of them runs. Focus of the cost group: the
// credit box when the credit account was the one found, else the debit box (or the one box).
QList<Verificacao> ChecagensExercicio(std::function<ResultadoExercicio()> verifica, int credito,
                                      const QString& focoCredito, const QString& focoDebito)
{
    // The closures below are copied into separate checks, so the result sits behind a shared
    // pointer: the first to run calls verifica and the others reuse its answer. A plain captured
    // optional would be copied with each closure and the query repeated.
    auto cache = std::make_shared<std::optional<ResultadoExercicio>>();
    auto resultado = [cache, verifica] {
        if (!*cache)
            *cache = verifica();
        return **cache;
    };
    // The message texts are fixed here, before verifica has run, so these results carry account 0
    // and serve only to choose the text.
    const ResultadoExercicio encerrado{SituacaoExercicio::Encerrado, 0};
    const ResultadoExercicio custos{SituacaoExercicio::ContaDeCustos, 0};
    QList<Verificacao> v = {
        Aviso_([resultado] { return resultado().situacao == SituacaoExercicio::Encerrado; },
               MensagemExercicio(encerrado), u"txtData"_s, IconeMensagem::Critico)};
    // Stands before the general cost check, which matches the same situation and would take the
    // focus first. With credit 216 and debit 374, a contaCustos of 216 stops here and focuses
    // focoCredito; 374 falls through to focoDebito. An empty focoCredito, as the cash form passes,
    // leaves this check out.
    if (!focoCredito.isEmpty())
        v << Aviso_(
            [resultado, credito] {
                const ResultadoExercicio r = resultado();
                return r.situacao == SituacaoExercicio::ContaDeCustos && r.contaCustos == credito;
            },
            MensagemExercicio(custos), focoCredito, IconeMensagem::Critico);
    v << Aviso_([resultado] { return resultado().situacao == SituacaoExercicio::ContaDeCustos; },
                MensagemExercicio(custos), focoDebito, IconeMensagem::Critico);
    return v;
}

bool DataInvalida(const QString& texto)
{
    return !LeData(texto).isValid();
}

} // namespace

const QString MensagemValorLancamento = u"Por favor, informe o valor do lançamento."_s;

// toInt gives 0 for empty, non-numeric or overflowing text, which the account checks then refuse:
// " 35 " gives 35, "35 Caixa" gives 0.
int CodigoDoRotulo(const QString& texto)
{
    return texto.trimmed().toInt();
}

// For "SA" with data 10/03/2024 and dataEntradaSaida 12/03/2024 the result is 12/03/2024; for "EN"
// it is 10/03/2024. Unreadable text gives an invalid date, so the date checks must come first.
QDate DataLancamentoCaixa(const EntradaCaixa& e)
{
    return LeData(e.movimento == u"SA"_s ? e.dataEntradaSaida : e.data);
}

QDate DataLancamentoGeral(const EntradaGeral& e)
{
    return LeData(e.tipoPessoa == u"FORN"_s ? e.dataEntradaSaida : e.data);
}

QList<Verificacao> VerificacoesCaixa(QSqlDatabase db, int empresa, const EntradaCaixa& e)
{
    // Shared by the closures, so the checks query the company no further. An unknown start date is
    // invalid and sorts below each valid date, so the start check then refuses nothing.
    const auto empresaLida =
        std::make_shared<DadosEmpresaLancamento>(LeEmpresaLancamento(db, empresa));
    const bool lp = e.regime == u"LP"_s;
    // An empty CFOP is not "0000". Without a document number it passes the CFOP check, which needs
    // a document, and is then refused for the missing number; "0000" with neither document nor
    // person passes.
    const bool zeros = e.cfop == u"0000"_s;
    // Kept apart because its place depends on the books: "LP" asks for it after the establishment,
    // the others right after the history. An entry with no document needs no situation.
    const Verificacao situacao = {[e] { return !e.documento.isEmpty() && e.situacao.isEmpty(); },
                                  MsgSituacao,
                                  u"Aviso!"_s,
                                  IconeMensagem::Informacao,
                                  {}};
    // The two validity checks must precede the comparisons: an unreadable date is invalid, sorts
    // below a valid one and would be reported as earlier than the company's start.
    QList<Verificacao> v = {
        Aviso_([e] { return e.movimento != u"EN"_s && e.movimento != u"SA"_s; },
               u"Selecione a operação do lançamento, se é Entrada ou Saída de dinheiro!"_s, {}),
        Simples([e] { return !e.documento.isEmpty() && e.pessoa.isEmpty(); },
                lp ? MsgPessoa
                   : u"Sendo um lançamento contábil-fiscal, é necessário o preenchimento do "
                     "campo fornecedor ou cliente, bem como o campo CFOP."_s),
        Simples([e, lp,
                 zeros] { return !e.documento.isEmpty() && (e.cfop.isEmpty() || (lp && zeros)); },
                MsgCfop),
        Simples([e, zeros] { return !zeros && e.documento.isEmpty(); }, MsgDocumento),
        Simples([e, zeros] { return !zeros && e.pessoa.isEmpty(); }, MsgPessoa),
        Simples([e] { return !e.pessoa.isEmpty() && e.documento.isEmpty(); }, MsgDocumento),
        Aviso_([e] { return DataInvalida(e.data); }, MsgData, u"txtData"_s),
        Aviso_([e] { return DataInvalida(e.dataEntradaSaida); },
               u"A data de entrada/saída deve ser informada corretamente!"_s,
               u"txtDtaEntradaSaida"_s, IconeMensagem::Exclamacao),
        Aviso_([e, empresaLida] { return LeData(e.data) < empresaLida->inicioAtividade; },
               MsgInicio, u"txtData"_s),
        Aviso_([e] { return LeData(e.data) > QDate::currentDate(); }, MsgFutura, u"txtData"_s),
    };
    // The same day passes: with data 10/03/2024, 09/03/2024 is refused and 10/03/2024 accepted.
    if (!lp)
        v << Aviso_([e] { return LeData(e.dataEntradaSaida) < LeData(e.data); }, MsgOrdemDatas,
                    u"txtData"_s);
    v << Aviso_([e] { return e.historico.isEmpty(); }, MsgHistorico, u"cboHistorico"_s);
    if (!lp)
        v << situacao;
    // Only money in ("EN") is exempt, and only for a null enquadramento or the two values named
    // here, written in lower case because LeEmpresaLancamento lowers the text. An empty list of
    // establishments passes too, since there is nothing to choose.
    v << Aviso_(
        [e, empresaLida] {
            const QString& enq = empresaLida->enquadramento;
            const bool dispensado = e.movimento == u"EN"_s &&
                                    (empresaLida->enquadramentoNulo || enq == u"nenhuma delas"_s ||
                                     enq == u"modalidade geral"_s);
            return !dispensado && e.estabelecimento.isEmpty() && e.estabelecimentoItens > 0;
        },
        u"Por favor, informe o estabelecimento."_s, u"cboEstabelecimento"_s);
    // A situation beginning with "02" allows a zero amount; with another, or none, zero is
    // refused.
    v << Aviso_([e] { return e.situacao.left(2) != u"02"_s && EmCentavos(e.valor) == 0; },
                MensagemValorLancamento, u"txtValor"_s);
    v << Aviso_([e] { return e.conta == 0; }, u"Por favor, selecione a conta do lançamento."_s,
                u"txtConta"_s);
    // Tests the list position, not the text: a text with index -1 passes the check above but stops
    // here when the choice is required. The "EN" exemption does not apply.
    v << Aviso_(
        [e] {
            return e.estabelecimentoIndice < 0 && e.estabelecimentoItens > 0 &&
                   e.estabelecimentoExigido;
        },
        u"Por favor, selecione o estabelecimento ao qual pertence este registro."_s,
        u"cboEstabelecimento"_s);
    if (lp)
        v << situacao;
    // The year is checked for the typed date and for the date to be written, which can differ only
    // for "SA". There is one account, hence credit 0 and no credit focus.
    v << ChecagensExercicio(
        [db, empresa, e] {
            return VerificaExercicio(db, empresa, {LeData(e.data), DataLancamentoCaixa(e)},
                                     {e.conta});
        },
        0, {}, u"txtConta"_s);
    return v;
}

QList<Verificacao> VerificacoesGeral(QSqlDatabase db, int empresa, const EntradaGeral& e)
{
    const auto empresaLida =
        std::make_shared<DadosEmpresaLancamento>(LeEmpresaLancamento(db, empresa));
    const bool zeros = e.cfop == u"0000"_s;
    const bool lp = e.regime == u"LP"_s;
    const bool semPessoa = e.cliente.isEmpty() && e.fornecedor.isEmpty();
    const int debito = CodigoDoRotulo(e.contaDebito);
    const int credito = CodigoDoRotulo(e.contaCredito);
    // Unlike in the cash form, the establishment is required outright. The entry/exit date has no
    // validity check of its own: an empty one is invalid, sorts below the entry date and is
    // refused by the order check.
    QList<Verificacao> v = {
        Simples([e, semPessoa] { return semPessoa && !e.documento.isEmpty(); },
                lp ? MsgPessoa
                   : u"Sendo um lançamento contábil-fiscal, é necessária a escolha de um "
                     "Cliente/Fornecedor."_s),
        Simples([e, lp,
                 zeros] { return !e.documento.isEmpty() && (e.cfop.isEmpty() || (lp && zeros)); },
                MsgCfop),
        Simples([e, zeros] { return !zeros && e.documento.isEmpty(); }, MsgDocumento),
        Simples([zeros, semPessoa] { return !zeros && semPessoa; }, MsgPessoa),
        Simples([e, semPessoa] { return !semPessoa && e.documento.isEmpty(); }, MsgDocumento),
        Aviso_([e] { return e.estabelecimento.isEmpty(); },
               u"Por favor, informe o estabelecimento."_s, u"cboEstabelecimento"_s),
        Aviso_([e] { return DataInvalida(e.data); }, MsgData, u"txtData"_s),
        Aviso_([e, empresaLida] { return LeData(e.data) < empresaLida->inicioAtividade; },
               MsgInicio, u"txtData"_s),
        Aviso_([e] { return LeData(e.data) > QDate::currentDate(); }, MsgFutura, u"txtData"_s),
        Aviso_([e] { return LeData(e.dataEntradaSaida) < LeData(e.data); }, MsgOrdemDatas,
               u"txtData"_s),
        Aviso_([e] { return e.historico.isEmpty(); }, MsgHistorico, u"cboHistorico"_s),
        Aviso_([e] { return e.situacao.left(2) != u"02"_s && EmCentavos(e.valor) == 0; },
               MensagemValorLancamento, u"txtValor"_s),
        Aviso_([debito] { return debito == 0; }, MsgDebito, u"txtContaD"_s),
        Aviso_([credito] { return credito == 0; }, MsgCredito, u"txtContaC"_s),
        Aviso_([e] { return e.contaCredito == e.contaDebito; }, MsgIguais, u"txtContaC"_s),
        {[e] { return !e.documento.isEmpty() && e.situacao.isEmpty(); },
         MsgSituacao,
         u"Aviso!"_s,
         IconeMensagem::Informacao,
         {}},
    };
    v << ChecagensExercicio(
        [db, empresa, e, debito, credito] {
            ResultadoExercicio r = VerificaExercicio(
                db, empresa, {LeData(e.data), DataLancamentoGeral(e)}, {credito, debito});
            // A replaced entry is checked as well, but only when the new data is open, so a
            // refusal already found is kept. A codigoAntigo of 0 skips this.
            if (r.aberto() && e.codigoAntigo)
                r = VerificaExercicioLancamento(db, empresa, e.codigoAntigo);
            return r;
        },
        credito, u"txtContaC"_s, u"txtContaD"_s);
    return v;
}

QList<Verificacao> VerificacoesEdicao(QSqlDatabase db, int empresa, const EdicaoLancamento& e)
{
    const auto empresaLida =
        std::make_shared<DadosEmpresaLancamento>(LeEmpresaLancamento(db, empresa));
    const int debito = CodigoDoRotulo(e.contaDebito);
    const int credito = CodigoDoRotulo(e.contaCredito);
    // The CFOP is required here whatever else is filled in. For "LP", 30/06/2007 is refused and
    // 01/07/2007 passes. The entry/exit date need only be readable; it is not compared with the
    // entry date.
    QList<Verificacao> v = {
        Aviso_([e] { return e.cfop.isEmpty(); }, u"Você deve informar o CFOP!"_s, {},
               IconeMensagem::Exclamacao),
        Aviso_([e] { return DataInvalida(e.data); }, MsgData, u"txtData"_s),
        Aviso_([e] { return DataInvalida(e.dataEntradaSaida); },
               u"Por favor, informe corretamente a data de Entrada/Saída."_s, u"txtDtaSaiEnt"_s),
        Aviso_([e] { return e.regime == u"LP"_s && LeData(e.data) < PisoEdicaoPresumido; },
               u"A data de lançamento não pode ser anterior a 01/07/2007 !"_s, u"txtData"_s,
               IconeMensagem::Exclamacao),
        Aviso_([e, empresaLida] { return LeData(e.data) < empresaLida->inicioAtividade; },
               MsgInicio, u"txtData"_s),
        Aviso_([e] { return LeData(e.data) > QDate::currentDate(); }, MsgFutura, u"txtData"_s),
        Aviso_([e] { return e.historico.isEmpty(); }, MsgHistorico, u"cboHistorico"_s),
        Aviso_([e] { return EmCentavos(e.valor) == 0; }, MensagemValorLancamento, u"txtValor"_s),
        Aviso_([debito] { return debito == 0; }, MsgDebito, u"txtContaD"_s),
        Aviso_([credito] { return credito == 0; }, MsgCredito, u"txtContaC"_s),
        Aviso_([e] { return e.contaCredito == e.contaDebito; }, MsgIguais, u"txtContaC"_s),
    };
    v << ChecagensExercicio(
        [db, empresa, e, debito, credito] {
            ResultadoExercicio r =
                VerificaExercicio(db, empresa, {LeData(e.data)}, {credito, debito});
            // The edited entry is also checked by its code, again only when the new data is open,
            // so that the first refusal is not overwritten.
            if (r.aberto())
                r = VerificaExercicioLancamento(db, empresa, e.codigo);
            return r;
        },
        credito, u"txtContaC"_s, u"txtContaD"_s);
    return v;
}
