#include "GravaGrupo.h"

#include "LimitesNota.h"
#include "LinhasNota.h"
#include "RespostasNota.h"
#include "core/banco/ErroBanco.h"
#include "core/banco/Estatisticas.h"
#include "core/banco/ExecutaSQL.h"
#include "core/banco/InsercaoEmBloco.h"
#include "core/banco/LeituraDireta.h"
#include "core/banco/Reconexao.h"
#include "core/banco/Transacao.h"
#include "core/banco/mod_FuncsSQL.h"
#include "entries/nucleo/Exercicio.h"

#include <QHash>
#include <QMap>
#include <QScopeGuard>
#include <QSet>

using namespace Qt::StringLiterals;

namespace {

// Inserts the rows with one multi-row insert per set of columns (rows of a table share their
// columns, unless some carry further stored columns of their own); rows of the same columns
// hold the same list, so most are placed by the list's identity.
void InsereVarias(QSqlDatabase db, const QString& tabela, const QList<LinhaTabela>& linhas)
{
    QList<std::pair<QStringList, QList<QVariantList>>> porColunas;
    for (const LinhaTabela& l : linhas) {
        auto it = std::find_if(porColunas.begin(), porColunas.end(),
                               [&l](const auto& p) { return p.first == l.colunas; });
        if (it == porColunas.end())
            it = porColunas.insert(porColunas.end(), {l.colunas, {}});
        it->second << l.valores;
    }
    for (const auto& [colunas, valores] : porColunas)
        InsereLinhas(db, tabela, colunas, valores);
}

ResultadoNota Gravada(const NotaFiscal& nota, bool existia)
{
    ResultadoNota r;
    r.situacao = existia ? SituacaoGravacao::Atualizada : SituacaoGravacao::Salva;
    r.mensagem = existia ? u"Registro atualizado com sucesso."_s : u"Registro salvo com sucesso."_s;
    r.cdDoc = nota.cabecalho.cdDoc;
    r.codLancamento = nota.cabecalho.codLancamento;
    return r;
}

// What a note of the group brings besides itself.
struct NotaDoGrupo {
    NotaFiscal* nota;
    int indice;
    CabecalhoNota antes; // restored when the group is rolled back
    const Gravacao* lancamento;
};

ResultadoNota UmaNota(QSqlDatabase db, NotaDoGrupo& n, const ContagemUsos& usos)
{
    try {
        return n.lancamento ? GravaNota(db, *n.nota, usos, *n.lancamento)
                            : GravaNota(db, *n.nota, usos);
    } catch (const ErroConexaoPerdida&) {
        throw;
    } catch (const ErroBanco& e) {
        ResultadoNota r;
        r.mensagem = e.descricao();
        r.cdDoc = n.nota->cabecalho.cdDoc;
        return r;
    }
}

QString ChaveNota(int empresa, qint64 cdDoc)
{
    return QString::number(empresa) + u'/' + QString::number(cdDoc);
}

// The notes of the group that came with a code and are stored (the ones the group numbers are
// new), read with one IN (...) per company.
QSet<QString> NotasGuardadas(QSqlDatabase db, const QList<NotaDoGrupo>& grupo)
{
    QMap<int, QVariantList> codigos;
    for (const NotaDoGrupo& n : grupo)
        if (n.antes.cdDoc != 0)
            codigos[n.antes.empresa] << n.antes.cdDoc;
    QSet<QString> guardadas;
    for (auto it = codigos.begin(); it != codigos.end(); ++it) {
        PercorreLeitura(db,
                        u"SELECT CdDoc FROM CLFNotasFiscais WHERE CodEmpresa = ? AND CdDoc IN "
                        "(%1)"_s.arg(QStringList(it->size(), u"?"_s).join(u',')),
                        QVariantList{it.key()} + *it, [&](const LinhaLida& l) {
                            guardadas << ChaveNota(it.key(), l.inteiro(0));
                        });
    }
    return guardadas;
}

// One group in one savepoint; throws ErroBanco (the group rolled back) when a write fails.
void GravaGrupo(QSqlDatabase db, QList<NotaDoGrupo>& grupo, QList<ResultadoNota>& resultados)
{
    Transacao t(db);
    QList<std::pair<NotaFiscal*, const Gravacao*>> comLancamento;
    for (NotaDoGrupo& n : grupo)
        if (n.lancamento)
            comLancamento << std::pair(n.nota, n.lancamento);
    EscreveLancamentosDasNotas(db, comLancamento);
    int novas = 0;
    for (const NotaDoGrupo& n : grupo)
        novas += n.nota->cabecalho.cdDoc == 0;
    if (novas > 0) {
        BloqueiaTabelaParaCodigo(db, u"CLFNotasFiscais"_s);
        qint64 codigo = ProximoCodigoInteiro(db, u"CdDoc"_s, u"CLFNotasFiscais"_s);
        for (NotaDoGrupo& n : grupo)
            if (n.nota->cabecalho.cdDoc == 0)
                n.nota->cabecalho.cdDoc = codigo++;
    }
    const QSet<QString> guardadas = NotasGuardadas(db, grupo);
    QList<LinhaTabela> cabecalhos, itens, tributos, transportes;
    for (NotaDoGrupo& n : grupo) {
        NotaFiscal& nota = *n.nota;
        if (guardadas.contains(ChaveNota(nota.cabecalho.empresa, nota.cabecalho.cdDoc))) {
            EscreveNota(db, nota);
            resultados[n.indice] = Gravada(nota, true);
            continue;
        }
        cabecalhos << LinhaCabecalhoNova(nota);
        for (int i = 0; i < nota.itens.size(); ++i)
            itens << LinhaItem(nota, i);
        for (int i = 0; i < nota.tributos.size(); ++i)
            tributos << LinhaTributo(nota, i);
        transportes << LinhaTransporte(nota);
        resultados[n.indice] = Gravada(nota, false);
    }
    InsereVarias(db, u"CLFNotasFiscais"_s, cabecalhos);
    InsereVarias(db, u"CLFNFItens"_s, itens);
    InsereVarias(db, u"CLFNFItensTrib"_s, tributos);
    InsereVarias(db, u"LancamentoFrete"_s, transportes);
    t.confirma();
}

// What the groups of one call share.
struct Chamada {
    QSqlDatabase db;
    QList<NotaFiscal>& notas;
    const QList<ContagemUsos>& usos;
    const QList<std::optional<Gravacao>>& lancamentos;
    RespostasNota& respostas;
    QList<ResultadoNota>& resultados;
    // The counters of the groups written, lowered once at the end: a row lowered by each group
    // would get a new version per group, every one kept (and walked) until the transaction ends.
    ContagemUsos usosGravados;

    ContagemUsos usoDe(qsizetype i) const { return i < usos.size() ? usos[i] : ContagemUsos{}; }
    const Gravacao* lancamentoDe(qsizetype i) const
    {
        return i < lancamentos.size() && lancamentos[i] ? &*lancamentos[i] : nullptr;
    }
};

// The notes from `inicio` to `fim` in groups of `tamanho`, each checked against the keys of the
// groups written before it. A group that fails is rolled back; one larger than NotasPorGrupo is
// written again in groups of that size (from the same state: nothing of it was kept), a group of
// that size note by note.
void GravaEmGrupos(Chamada& c, qsizetype inicio, qsizetype fim, qsizetype tamanho)
{
    for (qsizetype de = inicio; de < fim; de += tamanho) {
        const qsizetype ate = std::min(de + tamanho, fim);
        QList<NotaDoGrupo> grupo;
        ContagemUsos somados;
        for (qsizetype i = de; i < ate; ++i) {
            const Gravacao* lancamento = c.lancamentoDe(i);
            ResultadoNota r = RecusaAntesDeGravar(c.respostas, c.notas[i], lancamento);
            if (!r.gravada()) {
                c.resultados[i] = r;
                continue;
            }
            grupo << NotaDoGrupo{&c.notas[i], int(i), c.notas[i].cabecalho, lancamento};
            somados.soma(c.usoDe(i));
        }
        if (grupo.isEmpty())
            continue;
        try {
            GravaGrupo(c.db, grupo, c.resultados);
            c.usosGravados.soma(somados);
        } catch (const ErroConexaoPerdida&) {
            throw;
        } catch (const ErroBanco&) {
            for (NotaDoGrupo& n : grupo)
                n.nota->cabecalho = n.antes;
            if (tamanho > NotasPorGrupo) {
                GravaEmGrupos(c, de, ate, NotasPorGrupo);
                continue;
            }
            for (NotaDoGrupo& n : grupo)
                c.resultados[n.indice] = UmaNota(c.db, n, c.usoDe(n.indice));
        }
        for (const NotaDoGrupo& n : grupo)
            if (c.resultados[n.indice].gravada())
                c.respostas.guarda(n.nota->cabecalho);
    }
}

} // namespace

QList<ResultadoNota> GravaNotas(QSqlDatabase db, QList<NotaFiscal>& notas,
                                const QList<ContagemUsos>& usos,
                                const QList<std::optional<Gravacao>>& lancamentos,
                                RespostasNota* doChamador)
{
    QList<ResultadoNota> resultados(notas.size());
    std::optional<RespostasNota> proprias;
    RespostasNota& respostas = doChamador ? *doChamador : proprias.emplace(db);
    // The stored keys are read once for the call and kept up to date with the notes it writes;
    // they hold only inside its transaction.
    const auto esquece = qScopeGuard([&respostas] { respostas.esqueceChaves(); });
    Transacao chamada(db);
    // The years of the call's entries are locked first, as every save locks them before the
    // notes' table: a later group locking a further year while the call holds the table would
    // deadlock with a PC saving an entry of that year from the entry form.
    QList<std::pair<int, QDate>> anos;
    for (const std::optional<Gravacao>& g : lancamentos)
        if (g)
            DatasDoExercicio(g->lancamento, anos);
    ExerciciosLidos().trava(db, anos);
    QList<const NotaFiscal*> lidas;
    for (NotaFiscal& n : notas) {
        AparaCodigosNota(n);
        lidas << &n;
    }
    respostas.antecipa(lidas);
    Chamada c{db, notas, usos, lancamentos, respostas, resultados, {}};
    GravaEmGrupos(c, 0, notas.size(), NotasPorBloco);
    GravaUsos(db, c.usosGravados);
    chamada.confirma();
    if (notas.size() >= NotasPorBloco && !EmTransacao(db.connectionName())) {
        QSet<int> empresas;
        for (const NotaFiscal& n : notas)
            empresas << n.cabecalho.empresa;
        AtualizaEstatisticasDasNotas(db, empresas);
    }
    return resultados;
}

void AtualizaEstatisticasDasNotas(QSqlDatabase db, const QSet<int>& empresas)
{
    // A company the statistics know keeps its share of the rows near enough; an analysis of a
    // large table costs a second or more.
    QStringList codigos;
    for (int e : empresas)
        codigos << QString::number(e);
    if (EstatisticasConhecem(db, u"CLFNotasFiscais"_s, u"CodEmpresa"_s, codigos))
        return;
    // The columns the books, files and checks filter and join a company's rows by: the sample of
    // every other column would cost as much again for nothing a plan uses.
    AtualizaEstatisticas(
        db,
        {u"lancamentos (codempresa, codigo, lancamento, codcdebito, codccredito)"_s,
         u"CLFNotasFiscais (CodEmpresa, CdDoc, CdPessoa, DtEmissao, DtEntrada, IndicadorES, "
         "NrDoc, NrXML, CodNotaSS_LP)"_s,
         u"CLFNFItens (CodEmpresa, CdDoc)"_s, u"CLFNFItensTrib (CodEmpresa, CdDoc, CdTributo)"_s,
         u"LancamentoFrete (CodEmpresa, CdDoc)"_s});
}
