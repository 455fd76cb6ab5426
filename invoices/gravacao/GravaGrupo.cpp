#include "gravacao/GravaGrupo.h"

#include "banco/ErroBanco.h"
#include "banco/ExecutaSQL.h"
#include "banco/InsercaoEmBloco.h"
#include "banco/LeituraDireta.h"
#include "banco/Reconexao.h"
#include "banco/Transacao.h"
#include "banco/mod_FuncsSQL.h"
#include "gravacao/LimitesNota.h"
#include "gravacao/LinhasNota.h"
#include "gravacao/RespostasNota.h"

#include <QHash>
#include <QMap>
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

// One group in one transaction; throws ErroBanco (everything rolled back) when a write fails.
// confirmando is set while the commit runs, whose loss leaves the group's outcome unknown.
void GravaGrupo(QSqlDatabase db, QList<NotaDoGrupo>& grupo, const ContagemUsos& usos,
                QList<ResultadoNota>& resultados, bool& confirmando)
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
    GravaUsos(db, usos);
    confirmando = true;
    t.confirma();
}

// The loss of the connection after some notes of the call were committed (guardadas): a note of
// the group in flight (doGrupo) gets the loss's own description, a note not yet tried a refusal of
// its own, a note refused by its checks keeps its refusal, and the error says how many were kept.
ErroGravacaoInterrompida Interrompida(QSqlDatabase db, const ErroConexaoPerdida& e,
                                      QList<ResultadoNota> resultados, const QList<bool>& guardadas,
                                      const QSet<int>& doGrupo, bool confirmando)
{
    int gravadas = 0;
    for (int i = 0; i < resultados.size(); ++i) {
        if (guardadas[i]) {
            ++gravadas;
            continue;
        }
        if (!resultados[i].gravada() && !resultados[i].mensagem.isEmpty() && !doGrupo.contains(i))
            continue;
        ResultadoNota r;
        r.cdDoc = resultados[i].cdDoc;
        r.mensagem = doGrupo.contains(i) ? e.descricao()
                                         : u"A conexão com o servidor caiu antes de esta nota ser "
                                           "gravada: ela não foi gravada."_s;
        resultados[i] = r;
    }
    QString texto = TextoConexaoPerdida(db) +
                    u" %1 das %2 notas desta operação foram gravadas antes da queda e estão "
                    "guardadas"_s.arg(gravadas)
                        .arg(resultados.size());
    texto += confirmando ? u"; as %1 notas cuja confirmação foi cortada podem ou não ter sido "
                           "gravadas, e as demais não foram gravadas."_s.arg(doGrupo.size())
                         : u"; as demais não foram gravadas."_s;
    texto += e.reconectada() ? u" A conexão foi restabelecida: confira as notas não gravadas e "
                               "repita a operação para elas."_s
                             : u" Verifique o servidor e repita a operação para as notas não "
                               "gravadas."_s;
    return ErroGravacaoInterrompida(texto, e.reconectada(), std::move(resultados), gravadas);
}

} // namespace

QList<ResultadoNota> GravaNotas(QSqlDatabase db, QList<NotaFiscal>& notas,
                                const QList<ContagemUsos>& usos,
                                const QList<std::optional<Gravacao>>& lancamentos,
                                RespostasNota* doChamador)
{
    const auto usoDe = [&usos](qsizetype i) { return i < usos.size() ? usos[i] : ContagemUsos{}; };
    QList<ResultadoNota> resultados(notas.size());
    std::optional<RespostasNota> proprias;
    RespostasNota& respostas = doChamador ? *doChamador : proprias.emplace(db);
    // Outside a caller's transaction each group is committed on its own: a loss of the
    // connection after the first says what was kept.
    const bool gruposConfirmados = !EmTransacao(db.connectionName());
    QList<bool> guardadas(notas.size(), false); // committed by this call
    for (qsizetype inicio = 0; inicio < notas.size(); inicio += NotasPorGrupo) {
        const qsizetype fim = std::min<qsizetype>(inicio + NotasPorGrupo, notas.size());
        QSet<int> emCurso; // the group's notes whose outcome a lost connection leaves open
        bool confirmando = false;
        QList<NotaDoGrupo> grupo;
        try {
            QList<const NotaFiscal*> lidas;
            for (qsizetype i = inicio; i < fim; ++i) {
                AparaCodigosNota(notas[i]);
                lidas << &notas[i];
            }
            respostas.antecipa(lidas);
            ContagemUsos somados;
            for (qsizetype i = inicio; i < fim; ++i) {
                ResultadoNota r = RecusaAntesDeGravar(respostas, notas[i]);
                if (!r.gravada()) {
                    resultados[i] = r;
                    continue;
                }
                const Gravacao* lancamento =
                    i < lancamentos.size() && lancamentos[i] ? &*lancamentos[i] : nullptr;
                grupo << NotaDoGrupo{&notas[i], int(i), notas[i].cabecalho, lancamento};
                emCurso << int(i);
                somados.soma(usoDe(i));
            }
            if (!grupo.isEmpty()) {
                try {
                    GravaGrupo(db, grupo, somados, resultados, confirmando);
                    for (const NotaDoGrupo& n : grupo)
                        guardadas[n.indice] = gruposConfirmados;
                } catch (const ErroConexaoPerdida&) {
                    throw;
                } catch (const ErroBanco&) {
                    confirmando = false;
                    for (NotaDoGrupo& n : grupo) {
                        n.nota->cabecalho = n.antes;
                        resultados[n.indice] = UmaNota(db, n, usoDe(n.indice));
                        guardadas[n.indice] = gruposConfirmados && resultados[n.indice].gravada();
                        emCurso.remove(n.indice);
                    }
                }
            }
        } catch (const ErroConexaoPerdida& e) {
            if (!gruposConfirmados || !guardadas.contains(true))
                throw;
            // A group whose writes were cut gives its codes back; one whose commit was cut
            // keeps them, so the caller can look its notes up.
            if (!confirmando)
                for (NotaDoGrupo& n : grupo)
                    if (emCurso.contains(n.indice))
                        n.nota->cabecalho = n.antes;
            throw Interrompida(db, e, resultados, guardadas, emCurso, confirmando);
        }
        // The group's notes are stored now: the next group reads the keys again.
        respostas.esqueceChaves();
    }
    return resultados;
}
