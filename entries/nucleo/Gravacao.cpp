#include "Gravacao.h"

#include "Exclusao.h"
#include "Exercicio.h"
#include "Regime.h"
#include "core/banco/ChaveUnica.h"
#include "core/banco/Conexao.h"
#include "core/banco/ErroBanco.h"
#include "core/banco/ExecutaSQL.h"
#include "core/banco/InsercaoEmBloco.h"
#include "core/banco/Transacao.h"
#include "core/banco/mod_FuncsSQL.h"
#include "core/numeros/FaixasCampos.h"

#include <QDateTime>
#include <QMap>
#include <QSqlQuery>

using namespace Qt::StringLiterals;

namespace {

QVariant DataOuNula(const QDate& d)
{
    return d.isValid() ? QVariant(d) : QVariant(QMetaType(QMetaType::QDate));
}

// The rows of the entries, one multi-row insert per book and set of columns; their codes by
// RETURNING, in order.
QList<qint64> InsereLancamentos(QSqlDatabase db, const QList<const Gravacao*>& gs)
{
    QList<qint64> codigos(gs.size());
    QMap<std::pair<QString, bool>, QList<qsizetype>> porColunas;
    for (qsizetype i = 0; i < gs.size(); ++i) {
        const DadosLancamento& l = gs[i]->lancamento;
        // An unknown word is refused.
        porColunas[{FiltroRegime(l.regime), l.nfe.has_value()}] << i;
    }
    // The moment of the batch as the engines store it, formatted once for all its rows.
    const QVariant inclusao =
        ValorParaMotor(QDateTime::currentDateTime(), MotorDe(db) == Motor::SQLite);
    for (auto it = porColunas.cbegin(); it != porColunas.cend(); ++it) {
        QList<QVariantList> linhas;
        for (qsizetype i : *it)
            linhas << ValoresLancamento(gs[i]->lancamento, inclusao);
        const QList<qint64> novos = InsereLinhasDevolvendo(
            db, u"lancamentos"_s, ColunasLancamento(gs[it->first()]->lancamento), linhas,
            u"codigo"_s);
        for (qsizetype k = 0; k < it->size(); ++k)
            codigos[(*it)[k]] = novos[k];
    }
    return codigos;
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
            "CfopSS_LP, SS, LP, ValorTotCont, RespFrete, SituacaoNotaICMS_IPI, NrXML) "
            "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, 'Ativa', 0, 0, 0, 0, 0, 0, ?, ?, ?, ?, ?, "
            "?, ?, ?)"_s,
            {cdDoc,
             n.emitente,
             n.indicadorES,
             DataOuNula(n.dtEmissao),
             DataOuNula(n.dtEntrada),
             l.noDoc,
             l.serie,
             l.subserie,
             l.empresa,
             n.cdPessoa,
             n.destinatario,
             n.especie.left(2),
             codigo,
             l.cfop,
             ss,
             !ss,
             l.valor,
             situacao == u"02"_s ? u"1 - CIF"_s : QString(),
             situacao,
             n.chaveAcesso.isEmpty() ? QVariant() : QVariant(n.chaveAcesso)});
    } catch (const ErroBanco& e) {
        // The company has this note already (the unique note key; another PC, an import).
        if (RecusaDeChaveUnica(db, e.descricao(), u"clfnotasfiscais_chave"_s))
            throw ErroBanco(u"Esta nota já foi cadastrada, por favor escolha outra nota!"_s);
        if (RecusaDeChaveUnica(db, e.descricao(), u"clfnotasfiscais_chave_xml"_s))
            throw ErroBanco(
                u"Esta chave de acesso já é de outra nota desta empresa: %1."_s.arg(n.chaveAcesso));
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

QStringList ColunasLancamento(const DadosLancamento& l)
{
    QStringList colunas{u"codcdebito"_s,   u"codccredito"_s, u"codempresa"_s,  u"lancamento"_s,
                        u"historico"_s,    u"fornecedor"_s,  u"valor"_s,       u"no_doc"_s,
                        u"serie"_s,        u"subserie"_s,    u"dateEntrada"_s, u"dateSaida"_s,
                        u"Tipo"_s,         u"inclusao"_s,    u"codfilial"_s,   l.regime,
                        u"SituacaoNota"_s, u"CodPessoa"_s,   u"cfop"_s};
    if (l.nfe)
        colunas << u"cnpjcpf"_s << u"cgc_te"_s << u"uf"_s << u"tiporeceita"_s << u"reducao"_s
                << u"tipocompra"_s << u"substituicao"_s << u"Destinatario"_s << u"codPais"_s
                << u"indPag"_s << u"tpNF"_s << u"FormaImp"_s;
    return colunas;
}

QVariantList ValoresLancamento(const DadosLancamento& l, const QVariant& inclusao)
{
    QVariantList valores{l.debito,
                         l.credito,
                         l.empresa,
                         l.lancamento,
                         l.historico,
                         l.fornecedor,
                         l.valor,
                         l.noDoc,
                         l.serie,
                         l.subserie,
                         DataOuNula(l.dateEntrada),
                         DataOuNula(l.dateSaida),
                         l.tipo,
                         inclusao,
                         l.codfilial,
                         true,
                         l.situacaoNota,
                         l.codPessoa,
                         l.cfop.isEmpty() ? u"0000"_s : l.cfop};
    if (l.nfe)
        valores << u""_s << u""_s << u""_s << u"NE"_s << 0.0 << u""_s << 0.0 << u""_s << u""_s
                << l.nfe->indPag << l.nfe->tpNF << l.nfe->formaImp;
    return valores;
}

std::optional<QString> RecusaNumerosLancamento(const Gravacao& g)
{
    if (std::optional<QString> m =
            RecusaNumeroDoCampo(u"valor", g.lancamento.valor, [] { return u" do lançamento"_s; }))
        return m;
    for (const Parcela& p : g.parcelas) {
        const auto onde = [&p] { return u" (parcela %1) do lançamento"_s.arg(p.numero); };
        if (std::optional<QString> m = RecusaNumeroDoCampo(u"ValorParcela", p.valor, onde))
            return m;
        if (std::optional<QString> m =
                RecusaNumeroDoCampo(u"ValorTotCredito", p.valorTotalCredito, onde))
            return m;
    }
    return std::nullopt;
}

QList<LancamentoGravado> EscreveLancamentos(QSqlDatabase db, const QList<const Gravacao*>& gs)
{
    QList<LancamentoGravado> gravados(gs.size());
    if (gs.isEmpty())
        return gravados;
    for (const Gravacao* g : gs)
        if (std::optional<QString> m = RecusaNumerosLancamento(*g))
            throw ErroBanco(*m);
    // Checked under the years' locks, so a closing of another PC cannot come in between; the
    // years of the whole batch are locked together, in order.
    ExerciciosLidos exercicios;
    QList<std::pair<int, QDate>> datas;
    for (const Gravacao* g : gs)
        DatasDoExercicio(g->lancamento, datas);
    exercicios.trava(db, datas);
    for (const Gravacao* g : gs) {
        const DadosLancamento& l = g->lancamento;
        RecusaExercicioFechado(exercicios.verifica(
            db, l.empresa, {l.lancamento, l.dateEntrada, l.dateSaida}, {l.debito, l.credito}));
        if (g->codigoAntigo)
            RecusaExercicioFechado(VerificaExercicioLancamento(db, l.empresa, g->codigoAntigo));
    }
    const QList<qint64> codigos = InsereLancamentos(db, gs);
    for (qsizetype i = 0; i < gs.size(); ++i) {
        const Gravacao& g = *gs[i];
        LancamentoGravado& r = gravados[i];
        r.codigo = codigos[i];
        for (int conta : g.contasUsadas)
            if (!ContaUso(db, u"planoLPSS"_s, conta))
                throw ErroBanco(u"A conta %1 não existe mais no plano de contas; o lançamento "
                                "não foi gravado."_s.arg(conta));
        // A replaced entry goes first, with its note, so the new note may take the same note
        // key.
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
    }
    return gravados;
}

QList<LancamentoGravado> GravaLancamentos(QSqlDatabase db, const QList<const Gravacao*>& gs)
{
    if (gs.isEmpty())
        return {};
    Transacao t(db);
    QList<LancamentoGravado> gravados = EscreveLancamentos(db, gs);
    t.confirma();
    return gravados;
}

void DatasDoExercicio(const DadosLancamento& l, QList<std::pair<int, QDate>>& datas)
{
    datas << std::pair(l.empresa, l.lancamento) << std::pair(l.empresa, l.dateEntrada)
          << std::pair(l.empresa, l.dateSaida);
}

LancamentoGravado GravaLancamento(QSqlDatabase db, const Gravacao& g)
{
    return GravaLancamentos(db, {&g}).first();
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
