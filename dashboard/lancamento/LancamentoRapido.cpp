#include "LancamentoRapido.h"

#include "core/banco/ExecutaSQL.h"
#include "core/programa/Centavos.h"
#include "core/programa/mod_Inicializacao.h"
#include "entries/nucleo/Exercicio.h"
#include "entries/nucleo/Gravacao.h"

using namespace Qt::StringLiterals;

namespace {

constexpr int ContaCaixa = 5;

qint64 CentavosDigitados(const QString& texto)
{
    return Centavos(ConverteValor(texto, QStringLiteral("Valor")));
}

// Money received needs an establishment unless the company's state framing is "Nenhuma Delas"
// or "Modalidade geral" (a framing not set needs none); money paid always needs one.
bool EstabelecimentoExigido(QSqlDatabase db, int empresa, const QString& movimento)
{
    if (movimento != u"EN"_s)
        return true;
    const QVariant enquadramento =
        ValorSQL(db, u"SELECT enquadramentoe FROM empresas WHERE codigo_empresa = ?"_s, {empresa});
    if (enquadramento.isNull())
        return false;
    const QString e = enquadramento.toString().toLower();
    return e != u"nenhuma delas"_s && e != u"modalidade geral"_s;
}

RecusaLancamentoRapido Recusa(const QString& mensagem, IconeMensagem icone, const QString& foco)
{
    return {mensagem, icone, foco};
}

} // namespace

QDate DataDigitada(const QString& texto)
{
    return QDate::fromString(texto.trimmed(), u"dd/MM/yyyy"_s);
}

std::optional<RecusaLancamentoRapido> ConfereLancamentoRapido(QSqlDatabase db, int empresa,
                                                              const EntradaLancamentoRapido& e)
{
    using enum IconeMensagem;
    if (!DataDigitada(e.dataEntradaSaida).isValid())
        return Recusa(u"A data de entrada/saída deve ser informada corretamente!"_s, Exclamacao,
                      u"txtDtaEntradaSaida"_s);
    if (e.historico.trimmed().isEmpty())
        return Recusa(u"Por favor, informe o histórico do lançamento."_s, Informacao,
                      u"cboHistorico"_s);
    if (e.estabelecimento.isEmpty() && EstabelecimentoExigido(db, empresa, e.movimento))
        return Recusa(u"Por favor, informe o estabelecimento."_s, Informacao, QString());
    if (CentavosDigitados(e.valor) == 0)
        return Recusa(u"Por favor, informe o valor do lançamento."_s, Informacao, u"txtValor"_s);
    if (e.conta == 0)
        return Recusa(u"Por favor, selecione a conta do lançamento."_s, Informacao, u"txtConta"_s);
    const QDate data = DataDigitada(e.data);
    if (!data.isValid())
        return Recusa(u"A data do lançamento deve ser informada corretamente!"_s, Exclamacao,
                      u"txtData"_s);
    const ResultadoExercicio r = VerificaExercicio(db, empresa, {data}, {e.conta});
    if (r.situacao == SituacaoExercicio::Encerrado)
        return Recusa(MensagemExercicio(r), Critico, u"txtData"_s);
    if (r.situacao == SituacaoExercicio::ContaDeCustos)
        return Recusa(MensagemExercicio(r), Critico, u"txtConta"_s);
    return std::nullopt;
}

LancamentoRapidoGravado GravaLancamentoRapido(QSqlDatabase db, int empresa,
                                              const EntradaLancamentoRapido& e)
{
    const bool recebido = e.tipo == u"CLIE"_s;
    Gravacao g;
    DadosLancamento& l = g.lancamento;
    l.empresa = empresa;
    l.regime = u"SS"_s;
    l.debito = e.movimento == u"EN"_s ? ContaCaixa : e.conta;
    l.credito = e.movimento == u"EN"_s ? e.conta : ContaCaixa;
    l.lancamento = DataDigitada(e.data);
    l.historico = e.historico.trimmed();
    l.fornecedor = e.fornecedor.trimmed();
    l.valor = double(CentavosDigitados(e.valor)) / 100;
    l.noDoc = e.noDoc;
    l.serie = e.serie;
    const QDate documento = DataDigitada(e.dataEntradaSaida);
    if (recebido)
        l.dateEntrada = documento;
    else if (e.tipo == u"FORN"_s)
        l.dateSaida = documento;
    l.tipo = e.tipo;
    l.codfilial = CodigoFilial(e.estabelecimento);
    l.cfop = e.cfop; // empty is stored as "0000"

    LancamentoRapidoGravado gravado;
    gravado.codigo = GravaLancamento(db, g).codigo;
    if (!e.noDoc.isEmpty())
        gravado.documentosIguais = ContaDocumentos(db, empresa, u"SS"_s, e.noDoc);
    return gravado;
}
