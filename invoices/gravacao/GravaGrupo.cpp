#include "GravaGrupo.h"

#include "LimitesNota.h"
#include "LinhasDoGrupo.h"
#include "PartesEmFios.h"
#include "PartesGuardadas.h"
#include "RespostasNota.h"
#include "core/banco/ErroBanco.h"
#include "core/banco/ExecutaSQL.h"
#include "core/banco/InsercaoEmBloco.h"
#include "core/banco/LeituraDireta.h"
#include "core/banco/MarcadoresSQL.h"
#include "core/banco/Reconexao.h"
#include "core/banco/Transacao.h"
#include "core/banco/mod_FuncsSQL.h"
#include "entries/nucleo/Exercicio.h"

#include <QHash>
#include <QMap>
#include <QScopeGuard>
#include <QSet>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

ResultadoNota Gravada(const NotaFiscal& nota, bool existia)
{
    ResultadoNota r;
    r.situacao = existia ? SituacaoGravacao::Atualizada : SituacaoGravacao::Salva;
    r.mensagem = existia ? u"Registro atualizado com sucesso."_s : u"Registro salvo com sucesso."_s;
    r.cdDoc = nota.cabecalho.cdDoc;
    r.codLancamento = nota.cabecalho.codLancamento;
    return r;
}

// What a group's write changes in a note's header (its code, its entry's code and CFOP, the
// value its rows split and their parts), as it was before, brought back when the group is rolled
// back: the rest of the header is only read.
struct CabecalhoAntes {
    explicit CabecalhoAntes(const CabecalhoNota& c)
        : cdDoc(c.cdDoc), codLancamento(c.codLancamento), cfopLancamento(c.cfopLancamento),
          valorRepartido(c.valorRepartido), linhasLivro(c.linhasLivro)
    {
    }
    void volta(CabecalhoNota& c) const
    {
        c.cdDoc = cdDoc;
        c.codLancamento = codLancamento;
        c.cfopLancamento = cfopLancamento;
        c.valorRepartido = valorRepartido;
        c.linhasLivro = linhasLivro;
    }
    qint64 cdDoc;
    qint64 codLancamento;
    QString cfopLancamento;
    std::optional<Centavos> valorRepartido;
    QString linhasLivro;
};

// What a note of the group brings besides itself.
struct NotaDoGrupo {
    NotaFiscal* nota;
    int indice;
    CabecalhoAntes antes; // restored when the group is rolled back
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
            codigos[n.nota->cabecalho.empresa] << n.antes.cdDoc;
    QSet<QString> guardadas;
    for (auto it = codigos.begin(); it != codigos.end(); ++it) {
        PercorreLeitura(db,
                        u"SELECT CdDoc FROM CLFNotasFiscais WHERE CodEmpresa = ? AND CdDoc IN "
                        "(%1)"_s.arg(MarcadoresSQL(it->size())),
                        QVariantList{it.key()} + *it, [&](const LinhaLida& l) {
                            guardadas << ChaveNota(it.key(), l.inteiro(0));
                        });
    }
    return guardadas;
}

// One group in one savepoint, or without one (pontoDeRetorno false) when the caller's whole
// transaction is undone on a failure; throws ErroBanco (the group rolled back) when a write fails.
void GravaGrupo(QSqlDatabase db, QList<NotaDoGrupo>& grupo, QList<ResultadoNota>& resultados,
                bool pontoDeRetorno)
{
    std::optional<Transacao> t;
    if (pontoDeRetorno)
        t.emplace(db);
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
    QList<std::pair<NotaFiscal*, const Gravacao*>> todas;
    for (NotaDoGrupo& n : grupo)
        todas << std::pair(n.nota, n.lancamento);
    GuardaPartesDasNotas(db, todas);
    const QSet<QString> guardadas = NotasGuardadas(db, grupo);
    QList<const NotaFiscal*> inseridas;
    for (NotaDoGrupo& n : grupo) {
        NotaFiscal& nota = *n.nota;
        if (guardadas.contains(ChaveNota(nota.cabecalho.empresa, nota.cabecalho.cdDoc))) {
            EscreveNota(db, nota);
            resultados[n.indice] = Gravada(nota, true);
            continue;
        }
        inseridas << &nota;
        resultados[n.indice] = Gravada(nota, false);
    }
    LinhasDoGrupo(MotorDe(db), inseridas).insere(db);
    if (t)
        t->confirma();
}

// The checks that read nothing of a call's notes (ConfereSemLeitura), found on the save's threads
// in parts, ahead, while the call reads what its notes ask; de(i) waits for note i's part. The
// notes must not change until then.
class ConferenciasPrevias {
public:
    ConferenciasPrevias(const TiposDasTabelas& tipos, const NotaFiscal* notas, qsizetype n,
                        const QList<std::optional<Gravacao>>& lancamentos)
        : tipos_(tipos), notas_(notas), lancamentos_(lancamentos), recusas_(static_cast<size_t>(n)),
          fios_(
              std::max<qsizetype>(1, (n + NotasPorParte - 1) / NotasPorParte),
              [this](qsizetype p) { confere(p); }, n < 2 * NotasPorParte ? n : 0)
    {
    }
    const RecusasSemLeitura& de(qsizetype i)
    {
        fios_.espera(i / NotasPorParte);
        return recusas_[size_t(i)];
    }
    // The entry written with note i, when it has one.
    const Gravacao* lancamento(qsizetype i) const
    {
        return i < lancamentos_.size() && lancamentos_[i] ? &*lancamentos_[i] : nullptr;
    }

private:
    // A call of fewer notes than two parts checks them where it is saved.
    static constexpr qsizetype NotasPorParte = 250;
    void confere(qsizetype parte)
    {
        const qsizetype fim = std::min<qsizetype>((parte + 1) * NotasPorParte, recusas_.size());
        for (qsizetype i = parte * NotasPorParte; i < fim; ++i)
            recusas_[size_t(i)] = ConfereSemLeitura(tipos_, notas_[i], lancamento(i));
    }
    const TiposDasTabelas tipos_;
    const NotaFiscal* notas_;
    const QList<std::optional<Gravacao>>& lancamentos_;
    std::vector<RecusasSemLeitura> recusas_;
    PartesEmFios fios_; // last: its parts use the members above
};

// What the groups of one call share.
struct Chamada {
    QSqlDatabase db;
    QList<NotaFiscal>& notas;
    const QList<ContagemUsos>& usos;
    const QList<std::optional<Gravacao>>& lancamentos;
    RespostasNota& respostas;
    ConferenciasPrevias& previas;
    QList<ResultadoNota>& resultados;
    // Whether each block has a savepoint, so that a failed one is written again in groups; without
    // them a failure throws, and the call's transaction is undone whole.
    bool pontosDeRetorno;
    // The counters of the groups written, lowered once at the end: a row lowered by each group
    // would get a new version per group, every one kept (and walked) until the transaction ends.
    ContagemUsos usosGravados;

    ContagemUsos usoDe(qsizetype i) const { return i < usos.size() ? usos[i] : ContagemUsos{}; }
    const Gravacao* lancamentoDe(qsizetype i) const { return previas.lancamento(i); }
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
        grupo.reserve(ate - de);
        ContagemUsos somados;
        for (qsizetype i = de; i < ate; ++i) {
            const Gravacao* lancamento = c.lancamentoDe(i);
            ResultadoNota r = RecusaAntesDeGravar(c.respostas, c.notas[i], c.previas.de(i));
            if (!r.gravada()) {
                c.resultados[i] = r;
                continue;
            }
            grupo << NotaDoGrupo{&c.notas[i], int(i), CabecalhoAntes(c.notas[i].cabecalho),
                                 lancamento};
            somados.soma(c.usoDe(i));
        }
        if (grupo.isEmpty())
            continue;
        try {
            GravaGrupo(c.db, grupo, c.resultados, c.pontosDeRetorno);
            c.usosGravados.soma(somados);
        } catch (const ErroConexaoPerdida&) {
            throw;
        } catch (const ErroBanco&) {
            if (!c.pontosDeRetorno)
                throw;
            for (NotaDoGrupo& n : grupo)
                n.antes.volta(n.nota->cabecalho);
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
    QList<const NotaFiscal*> lidas;
    for (NotaFiscal& n : notas) {
        AparaCodigosNota(n);
        lidas << &n;
    }
    ConferenciasPrevias previas(respostas.tipos(), notas.constData(), notas.size(), lancamentos);
    // The call in its transaction: the years of its entries are locked first, as every save locks
    // them before the notes' table (a later group locking a further year while the call holds the
    // table would deadlock with a PC saving an entry of that year from the entry form).
    bool aberta = false;
    const auto grava = [&](bool pontosDeRetorno) {
        Transacao chamada(db);
        aberta = true;
        QList<std::pair<int, QDate>> anos;
        for (const std::optional<Gravacao>& g : lancamentos)
            if (g)
                DatasDoExercicio(g->lancamento, anos);
        ExerciciosLidos().trava(db, anos);
        respostas.antecipa(lidas);
        Chamada c{db,         notas,           usos, lancamentos, respostas, previas,
                  resultados, pontosDeRetorno, {}};
        GravaEmGrupos(c, 0, notas.size(), NotasPorBloco);
        GravaUsos(db, c.usosGravados);
        chamada.confirma();
    };
    // A call that opens its own transaction writes its blocks first without a savepoint each: a
    // savepoint keeps a copy of every stored page its writes change, in a large company the
    // leaves of the date-keyed indexes across the year. Should a write fail, the transaction is
    // undone whole and the call made again from the same notes with a savepoint for each block,
    // so that only the notes that fail are refused. A transaction that could not be opened is not
    // tried again.
    if (!EmTransacao(db.connectionName())) {
        std::vector<CabecalhoAntes> antes;
        antes.reserve(size_t(notas.size()));
        for (const NotaFiscal& n : notas)
            antes.emplace_back(n.cabecalho);
        try {
            grava(false);
            return resultados;
        } catch (const ErroConexaoPerdida&) {
            throw;
        } catch (const ErroBanco&) {
            if (!aberta)
                throw;
            // Every part of the checks is waited for before the notes change again.
            for (qsizetype i = 0; i < notas.size(); ++i)
                previas.de(i);
            for (qsizetype i = 0; i < notas.size(); ++i)
                antes[size_t(i)].volta(notas[i].cabecalho);
            respostas.esqueceChaves();
            resultados = QList<ResultadoNota>(notas.size());
        }
    }
    grava(true);
    return resultados;
}
