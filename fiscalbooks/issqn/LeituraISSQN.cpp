#include "LeituraISSQN.h"

#include "core/banco/ExecutaSQL.h"
#include "core/banco/LeituraInstantanea.h"
#include "fiscalbooks/leitura/LinhasFiscais.h"

#include <QHash>
#include <QSqlQuery>

using namespace Qt::StringLiterals;

namespace {

// The ISSQN tax rows of the establishment's notes (exits, or entries withheld at source) with
// their note, ordered by the note's entry date.
QSqlQuery LinhasISSQN(QSqlDatabase db, const PedidoISSQN& p, const QString& es, bool soRetidas,
                      const QString& colunas)
{
    return ExecutaSQL(db,
                      u"SELECT "_s + colunas +
                          u" FROM CLFNFItensTrib t JOIN CLFNotasFiscais n ON n.CdDoc = t.CdDoc "
                          "WHERE n.CodEmpresa = ? AND n.CdPessoa = ? AND n.IndicadorES = ? AND "
                          "t.CdTributo = 'ISSQN' AND n.DtEmissao >= ? AND n.DtEmissao <= ?"_s +
                          (soRetidas ? u" AND n.RetencaoFonte = TRUE"_s : QString()) +
                          u" ORDER BY n.DtEntrada, n.CdDoc, COALESCE(t.Linha, 0)"_s,
                      {p.empresa, p.estabelecimento, es, p.inicio, p.fim});
}

bool Ativa(const QString& situacao)
{
    return situacao == u"Ativa"_s;
}

} // namespace

LivroISSQNLido LeLivroISSQN(QSqlDatabase db, const PedidoISSQN& pedido, LivroISSQN livro)
{
    const LeituraInstantanea instantaneo(db);
    const bool substituto = livro == LivroISSQN::Substituto;
    const QString direcao = substituto ? u"E"_s : u"S"_s;
    // Each row's accounting value as every book splits its note's value over the items.
    FiltroLivroFiscal f;
    f.empresa = pedido.empresa;
    f.estabelecimento = pedido.estabelecimento;
    f.inicio = pedido.inicio;
    f.fim = pedido.fim;
    f.direcao = direcao;
    f.tributos = {u"ISSQN"_s};
    f.pessoas = false;
    f.extras = false;
    f.documento = false;
    QHash<std::pair<qint64, int>, qint64> valores;
    PercorreLinhasFiscais(db, f, [&](const LinhaFiscal& l) {
        valores.insert({l.cdDoc, l.linhaTributo}, l.valorContabil);
    });
    QSqlQuery q = LinhasISSQN(
        db, pedido, direcao, substituto,
        u"n.DtEntrada, n.EspecieDoc, n.Serie, n.NrDoc, t.CFPS, n.SituacaoNota, t.CSTISS, "
        "COALESCE(t.VlBaseCalculo, 0) - COALESCE(t.VlReduce, 0), COALESCE(t.VlAliquota, 0), "
        "t.ValorTrib, t.CdDoc, COALESCE(t.Linha, 0)"_s);
    LivroISSQNLido livroLido;
    double totalBase = 0; // the exact bases, rounded once
    while (q.next()) {
        LinhaLivroISSQN l;
        l.entrada = q.value(0).toDate();
        l.especie = q.value(1).toString();
        l.serie = q.value(2).toString();
        l.numero = q.value(3).toString();
        l.cfps = q.value(4).toString();
        l.situacao = q.value(5).toString();
        l.cst = q.value(6).toString();
        // The row's part of its note's value, the note's items adding to it.
        l.contabil = valores.value({q.value(10).toLongLong(), q.value(11).toInt()});
        // A cancelled note is listed with its value but adds to no total.
        l.ativa = Ativa(l.situacao);
        if (l.ativa) {
            l.base = q.value(7).toDouble();
            l.aliquota = q.value(8).toDouble();
            l.iss = ImpostoDoTributo(q.value(9), l.aliquota, l.base);
            livroLido.totalContabil += l.contabil;
            totalBase += l.base;
            livroLido.totalISS += l.iss;
        }
        livroLido.linhas << l;
    }
    livroLido.totalBase = CentavosDeReais(totalBase);
    return livroLido;
}

QuadroAjusteISSQN LeQuadroAjusteISSQN(QSqlDatabase db, const PedidoISSQN& pedido)
{
    const LeituraInstantanea instantaneo(db);
    QuadroAjusteISSQN quadro;
    const QString colunas =
        u"n.EspecieDoc, n.Serie, n.NrDoc, t.CFPS, t.CSTISS, n.SituacaoNota, "
        "COALESCE(t.VlBaseCalculo, 0) - COALESCE(t.VlReduce, 0), COALESCE(t.VlAliquota, 0), "
        "t.ValorTrib"_s;
    // Cancelled notes owe no ISS: the period counts the active notes, as the book's totals do.
    QSqlQuery periodo = LinhasISSQN(db, pedido, u"S"_s, false, colunas);
    while (periodo.next())
        if (Ativa(periodo.value(5).toString()))
            quadro.issPeriodo += ImpostoDoTributo(periodo.value(8), periodo.value(7).toDouble(),
                                                  periodo.value(6).toDouble());
    quadro.compensacoes = CentavosDeReais(
        ValorSQL(db,
                 u"SELECT SUM(Compensacao) FROM Compensacao WHERE CodEmpresa = ? AND DtEmissao >= "
                 "? AND DtEmissao <= ?"_s,
                 {pedido.empresa, pedido.inicio, pedido.fim})
            .toDouble());
    QSqlQuery retidas = LinhasISSQN(db, pedido, u"S"_s, true, colunas);
    while (retidas.next()) {
        LinhaRetencaoISSQN l{retidas.value(0).toString(), retidas.value(1).toString(),
                             retidas.value(2).toString(), retidas.value(3).toString(),
                             retidas.value(4).toString(), std::nullopt};
        if (Ativa(retidas.value(5).toString())) {
            l.retido = ImpostoDoTributo(retidas.value(8), retidas.value(7).toDouble(),
                                        retidas.value(6).toDouble());
            quadro.retencoes += *l.retido;
        }
        quadro.linhas << l;
    }
    quadro.devido = quadro.issPeriodo - (quadro.compensacoes + quadro.retencoes);
    return quadro;
}
