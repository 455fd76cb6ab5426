#include "nucleo/Gravacao.h"

#include "banco/ChaveUnica.h"
#include "banco/Conexao.h"
#include "banco/ErroBanco.h"
#include "banco/ExecutaSQL.h"
#include "banco/Transacao.h"
#include "banco/mod_FuncsSQL.h"
#include "nucleo/Exclusao.h"
#include "nucleo/Exercicio.h"
#include "nucleo/Regime.h"

#include <QDateTime>
#include <QSqlQuery>

using namespace Qt::StringLiterals;

namespace {

QVariant DataOuNula(const QDate& d)
{
    return d.isValid() ? QVariant(d) : QVariant(QMetaType(QMetaType::QDate));
}

qint64 InsereLancamento(QSqlDatabase db, const DadosLancamento& l)
{
    FiltroRegime(l.regime); // refuses an unknown word before it names a column
    // Its prepared statement is kept, as every save of a batch writes the same one.
    const QVariant codigo = ValorSQL(
        db,
        u"INSERT INTO lancamentos (codcdebito, codccredito, codempresa, lancamento, historico, "
        "fornecedor, valor, no_doc, serie, subserie, dateEntrada, dateSaida, Tipo, inclusao, "
        "codfilial, %1, SituacaoNota, CodPessoa, cfop) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, "
        "?, ?, ?, ?, TRUE, ?, ?, ?) RETURNING codigo"_s.arg(l.regime),
        {l.debito, l.credito, l.empresa, l.lancamento, l.historico, l.fornecedor, l.valor, l.noDoc,
         l.serie, l.subserie, DataOuNula(l.dateEntrada), DataOuNula(l.dateSaida), l.tipo,
         QDateTime::currentDateTime(), l.codfilial, l.situacaoNota, l.codPessoa,
         l.cfop.isEmpty() ? u"0000"_s : l.cfop});
    if (codigo.isNull())
        throw ErroBanco(u"O código do novo lançamento não foi obtido."_s);
    return codigo.toLongLong();
}

qint64 InsereNota(QSqlDatabase db, const DadosLancamento& l, const DadosNota& n, qint64 codigo)
{
    BloqueiaTabelaParaCodigo(db, u"CLFNotasFiscais"_s);
    const qint64 cdDoc = ProximoCodigoInteiro(db, u"CdDoc"_s, u"CLFNotasFiscais"_s);
    const bool ss = l.regime == u"SS"_s;
    const QString situacao = l.situacaoNota.left(2);
    try {
        ExecutaComando(
            db,
            u"INSERT INTO CLFNotasFiscais (CdDoc, Emitente, IndicadorES, DtEmissao, DtEntrada, "
            "NrDoc, Serie, SubSerie, CodEmpresa, CdPessoa, Destinatario, EspecieDoc, SituacaoNota, "
            "VlDesconto, VlFrete, VlSeguro, VlAdm, VlImportacao, VlContabil, CodNotaSS_LP, "
            "CfopSS_LP, SS, LP, ValorTotCont, RespFrete, SituacaoNotaICMS_IPI) VALUES (?, ?, ?, ?, "
            "?, ?, ?, ?, ?, ?, ?, ?, 'Ativa', 0, 0, 0, 0, 0, 0, ?, ?, ?, ?, ?, ?, ?)"_s,
            {cdDoc, n.emitente, n.indicadorES, DataOuNula(n.dtEmissao), DataOuNula(n.dtEntrada),
             l.noDoc, l.serie, l.subserie, l.empresa, n.cdPessoa, n.destinatario, n.especie.left(2),
             codigo, l.cfop, ss, !ss, l.valor, situacao == u"02"_s ? u"1 - CIF"_s : QString(),
             situacao});
    } catch (const ErroBanco& e) {
        // The company has this note already (the unique note key; another PC, an import).
        if (RecusaDeChaveUnica(db, e.descricao(), u"clfnotasfiscais_chave"_s))
            throw ErroBanco(u"Esta nota já foi cadastrada, por favor escolha outra nota!"_s);
        throw;
    }
    return cdDoc;
}

void SubstituiLancamento(QSqlDatabase db, const Gravacao& g, qint64 novo)
{
    if (g.parcelas.isEmpty())
        ExecutaComando(db,
                       u"UPDATE LancamentosParcelas SET CodLancamento = ? WHERE "
                       "CodLancamento = ?"_s,
                       {novo, g.codigoAntigo});
    ExecutaComando(db, u"UPDATE LancamentoFrete SET CodLancamento = ? WHERE CodLancamento = ?"_s,
                   {novo, g.codigoAntigo});
    ExcluiLancamento(db, g.lancamento.empresa, g.codigoAntigo);
}

} // namespace

LancamentoGravado GravaLancamento(QSqlDatabase db, const Gravacao& g)
{
    Transacao t(db);
    const DadosLancamento& l = g.lancamento;
    // Checked under the year's lock, so a closing of another PC cannot come in between.
    RecusaExercicioFechado(VerificaExercicio(
        db, l.empresa, {l.lancamento, l.dateEntrada, l.dateSaida}, {l.debito, l.credito}));
    if (g.codigoAntigo)
        RecusaExercicioFechado(VerificaExercicioLancamento(db, l.empresa, g.codigoAntigo));
    LancamentoGravado r;
    r.codigo = InsereLancamento(db, g.lancamento);
    for (int conta : g.contasUsadas)
        if (!ContaUso(db, u"planoLPSS"_s, conta))
            throw ErroBanco(
                u"A conta %1 não existe mais no plano de contas; o lançamento não foi gravado."_s
                    .arg(conta));
    // A replaced entry goes first, with its note, so the new note may take the same note key.
    if (g.codigoAntigo)
        SubstituiLancamento(db, g, r.codigo);
    if (g.nota) {
        r.cdDoc = InsereNota(db, g.lancamento, *g.nota, r.codigo);
        if (g.codigoAntigo)
            ExecutaComando(db,
                           u"UPDATE LancamentoFrete SET CdDoc = ?, CodEmpresa = ? WHERE "
                           "CodLancamento = ?"_s,
                           {r.cdDoc, g.lancamento.empresa, r.codigo});
    }
    InsereParcelas(db, r.codigo, g.parcelas);
    t.confirma();
    return r;
}

bool ContaUso(QSqlDatabase db, const QString& tabela, int codigo)
{
    if (tabela != u"planoLPSS"_s && tabela != u"cfop"_s)
        throw ErroBanco(u"Tabela sem contador de uso: "_s + tabela);
    // The chart counts in 32 bits, the CFOP list in 16: a counter at its floor stays there.
    const qint64 piso = tabela == u"cfop"_s ? -32768 : qint64(INT32_MIN);
    return ExecutaComando(db,
                          u"UPDATE %1 SET NUso = CASE WHEN COALESCE(NUso, 0) > ? THEN "
                          "COALESCE(NUso, 0) - 1 ELSE ? END WHERE codigo = ?"_s.arg(tabela),
                          {piso, piso, codigo}) > 0;
}

int ContaDocumentos(QSqlDatabase db, int empresa, const QString& regime, const QString& noDoc)
{
    if (noDoc.isEmpty())
        return 0;
    return ValorSQL(db,
                    u"SELECT COUNT(*) FROM lancamentos WHERE codempresa = ? AND no_doc <> '' AND "
                    "no_doc = ? AND "_s +
                        FiltroRegime(regime),
                    {empresa, noDoc})
        .toInt();
}

QString CodigoFilial(const QString& itemEstabelecimento)
{
    QString s = itemEstabelecimento.section(u'(', 0, 0).trimmed();
    s.remove(u'-').remove(u'.').remove(u'/');
    return s;
}
