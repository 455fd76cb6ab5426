#include "gravacao/GravaGrupo.h"

#include "banco/Conexao.h"
#include "banco/ErroBanco.h"
#include "banco/ExecutaSQL.h"
#include "banco/Transacao.h"
#include "banco/mod_FuncsSQL.h"
#include "gravacao/LinhasNota.h"

#include <QHash>

using namespace Qt::StringLiterals;

namespace {

// PostgreSQL takes at most 65535 values per statement.
constexpr int ValoresPorComando = 30000;

// Inserts the rows with one statement per set of columns (and per ValoresPorComando values).
void InsereVarias(QSqlDatabase db, const QString& tabela, const QList<LinhaTabela>& linhas)
{
    QHash<QString, QList<const LinhaTabela*>> porColunas;
    QStringList ordem;
    for (const LinhaTabela& l : linhas) {
        const QString chave = l.colunas.join(u',');
        if (!porColunas.contains(chave))
            ordem << chave;
        porColunas[chave] << &l;
    }
    for (const QString& colunas : ordem) {
        const QList<const LinhaTabela*>& grupo = porColunas[colunas];
        const qsizetype n = grupo.first()->colunas.size();
        const QString uma = u'(' + QStringList(n, u"?"_s).join(u',') + u')';
        const qsizetype porComando = std::max<qsizetype>(1, ValoresPorComando / n);
        for (qsizetype inicio = 0; inicio < grupo.size(); inicio += porComando) {
            const qsizetype k = std::min(porComando, grupo.size() - inicio);
            QVariantList valores;
            for (qsizetype i = inicio; i < inicio + k; ++i)
                valores << grupo[i]->valores;
            ExecutaComando(db,
                           u"INSERT INTO %1 (%2) VALUES %3"_s.arg(tabela, colunas,
                                                                  QStringList(k, uma).join(u',')),
                           valores);
        }
    }
}

ResultadoNota Gravada(const NotaFiscal& nota, bool existia)
{
    ResultadoNota r;
    r.situacao = existia ? SituacaoGravacao::Atualizada : SituacaoGravacao::Salva;
    r.mensagem = existia ? u"Registro atualizado com sucesso."_s : u"Registro salvo com sucesso."_s;
    r.cdDoc = nota.cabecalho.cdDoc;
    return r;
}

ResultadoNota UmaNota(QSqlDatabase db, NotaFiscal& nota, const ContagemUsos& usos)
{
    try {
        return GravaNota(db, nota, usos);
    } catch (const ErroBanco& e) {
        ResultadoNota r;
        r.mensagem = e.descricao();
        r.cdDoc = nota.cabecalho.cdDoc;
        return r;
    }
}

// One group in one transaction; throws ErroBanco (everything rolled back) when a write fails.
void GravaGrupo(QSqlDatabase db, QList<NotaFiscal*>& notas, const ContagemUsos& usos,
                QList<ResultadoNota>& resultados, const QList<int>& indices)
{
    Transacao t(db);
    int novas = 0;
    for (NotaFiscal* n : notas)
        novas += n->cabecalho.cdDoc == 0;
    if (novas > 0) {
        BloqueiaTabelaParaCodigo(db, u"CLFNotasFiscais"_s);
        qint64 codigo = ProximoCodigo(db, u"CdDoc"_s, u"CLFNotasFiscais"_s, QString());
        for (NotaFiscal* n : notas)
            if (n->cabecalho.cdDoc == 0)
                n->cabecalho.cdDoc = codigo++;
    }
    QList<LinhaTabela> cabecalhos, itens, tributos, transportes;
    for (int k = 0; k < notas.size(); ++k) {
        NotaFiscal& nota = *notas[k];
        const bool existente =
            ValorSQL(db,
                     u"SELECT COUNT(*) FROM CLFNotasFiscais WHERE CdDoc = ? AND CodEmpresa = ?"_s,
                     {nota.cabecalho.cdDoc, nota.cabecalho.empresa})
                .toInt() > 0;
        if (existente) {
            EscreveNota(db, nota);
            resultados[indices[k]] = Gravada(nota, true);
            continue;
        }
        LinhaTabela c;
        c.poe(u"CdDoc"_s, nota.cabecalho.cdDoc);
        c.poe(u"CodEmpresa"_s, nota.cabecalho.empresa);
        c.poe(u"CfopSS_LP"_s, nota.cabecalho.cfopLancamento);
        const LinhaTabela resto = LinhaCabecalho(nota);
        c.colunas << resto.colunas;
        c.valores << resto.valores;
        cabecalhos << c;
        for (int i = 0; i < nota.itens.size(); ++i)
            itens << LinhaItem(nota, i);
        for (int i = 0; i < nota.tributos.size(); ++i)
            tributos << LinhaTributo(nota, i);
        transportes << LinhaTransporte(nota);
        resultados[indices[k]] = Gravada(nota, false);
    }
    InsereVarias(db, u"CLFNotasFiscais"_s, cabecalhos);
    InsereVarias(db, u"CLFNFItens"_s, itens);
    InsereVarias(db, u"CLFNFItensTrib"_s, tributos);
    InsereVarias(db, u"LancamentoFrete"_s, transportes);
    GravaUsos(db, usos);
    t.confirma();
}

} // namespace

QList<ResultadoNota> GravaNotas(QSqlDatabase db, QList<NotaFiscal>& notas,
                                const QList<ContagemUsos>& usos)
{
    const auto usoDe = [&usos](qsizetype i) { return i < usos.size() ? usos[i] : ContagemUsos{}; };
    QList<ResultadoNota> resultados(notas.size());
    if (MotorDe(db) != Motor::PostgreSQL) {
        for (qsizetype i = 0; i < notas.size(); ++i)
            resultados[i] = UmaNota(db, notas[i], usoDe(i));
        return resultados;
    }
    for (qsizetype inicio = 0; inicio < notas.size(); inicio += NotasPorGrupo) {
        const qsizetype fim = std::min<qsizetype>(inicio + NotasPorGrupo, notas.size());
        QList<NotaFiscal*> grupo;
        QList<int> indices;
        QList<qint64> codigos;
        ContagemUsos somados;
        for (qsizetype i = inicio; i < fim; ++i) {
            ResultadoNota r = RecusaAntesDeGravar(db, notas[i]);
            if (!r.gravada()) {
                resultados[i] = r;
                continue;
            }
            grupo << &notas[i];
            indices << int(i);
            codigos << notas[i].cabecalho.cdDoc;
            somados.soma(usoDe(i));
        }
        try {
            GravaGrupo(db, grupo, somados, resultados, indices);
        } catch (const ErroBanco&) {
            for (int k = 0; k < grupo.size(); ++k) {
                grupo[k]->cabecalho.cdDoc = codigos[k];
                resultados[indices[k]] = UmaNota(db, *grupo[k], usoDe(indices[k]));
            }
        }
    }
    return resultados;
}
