#include "LeituraISSQN.h"

#include "core/banco/ExecutaSQL.h"
#include "core/banco/LeituraDireta.h"
#include "core/banco/LeituraInstantanea.h"
#include "fiscalbooks/leitura/CodigosLidos.h"
#include "fiscalbooks/leitura/LinhasFiscais.h"

#include <QHash>
#include <algorithm>
#include <tuple>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

// An ISSQN tax row of the establishment's notes as the books list it (the taxed base, the rate and
// the ISS whatever the note's situation; no accounting value), with its note's code and its line.
struct LinhaISS {
    LinhaLivroISSQN campos;
    qint64 cdDoc = 0;
    int linha = 0;
};

// The ISSQN tax rows of the establishment's notes (exits, or entries withheld at source) with
// their note, ordered by the note's entry date (a note without one last), its code and the row's
// line. The notes are read by the company's and the period's condition alone, then their tax rows
// by the notes' codes: no join lets a plan read other companies' tax rows, or the company's notes
// once per row. Inside the caller's snapshot.
std::vector<LinhaISS> LinhasISSQN(QSqlDatabase db, const PedidoISSQN& p, const QString& es,
                                  bool soRetidas)
{
    QHash<qint64, LinhaLivroISSQN> notas;
    std::vector<qint64> docs;
    PercorreLeitura(db,
                    u"SELECT n.CdDoc, n.DtEntrada, n.EspecieDoc, n.Serie, n.NrDoc, n.SituacaoNota "
                    "FROM CLFNotasFiscais n WHERE n.CodEmpresa = ? AND n.CdPessoa = ? AND "
                    "n.IndicadorES = ? AND n.DtEmissao >= ? AND n.DtEmissao <= ?"_s +
                        (soRetidas ? u" AND n.RetencaoFonte = TRUE"_s : QString()),
                    {p.empresa, p.estabelecimento, es, p.inicio, p.fim}, [&](const LinhaLida& q) {
                        docs.push_back(q.inteiro(0));
                        LinhaLivroISSQN& l = notas[q.inteiro(0)];
                        l.entrada = q.data(1);
                        l.especie = q.texto(2);
                        l.serie = q.texto(3);
                        l.numero = q.texto(4);
                        l.situacao = q.texto(5);
                    });
    std::vector<LinhaISS> linhas;
    PercorreCodigos(db, std::move(docs),
                    {u"t.CdDoc, COALESCE(t.Linha, 0), t.CFPS, t.CSTISS, "
                     "COALESCE(t.VlBaseCalculo, 0) - COALESCE(t.VlReduce, 0), "
                     "COALESCE(t.VlAliquota, 0), t.ValorTrib"_s,
                     u"CLFNFItensTrib"_s, u"t"_s, u"CdDoc"_s, u" AND t.CdTributo = 'ISSQN'"_s, {}},
                    [&](const LinhaLida& q) {
                        LinhaISS& r = linhas.emplace_back(
                            LinhaISS{*notas.constFind(q.inteiro(0)), q.inteiro(0),
                                     int(q.inteiro(1))});
                        LinhaLivroISSQN& l = r.campos;
                        l.cfps = q.texto(2);
                        l.cst = q.texto(3);
                        l.base = q.real(4);
                        l.aliquota = q.real(5);
                        l.iss = ImpostoDoTributo(q.nula(6), q.real(6), l.aliquota, l.base);
                    });
    std::stable_sort(linhas.begin(), linhas.end(), [](const LinhaISS& a, const LinhaISS& b) {
        const auto chave = [](const LinhaISS& l) {
            return std::tuple(!l.campos.entrada.isValid(), l.campos.entrada, l.cdDoc, l.linha);
        };
        return chave(a) < chave(b);
    });
    return linhas;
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
    LivroISSQNLido livroLido;
    double totalBase = 0; // the exact bases, rounded once
    for (const LinhaISS& r : LinhasISSQN(db, pedido, direcao, substituto)) {
        LinhaLivroISSQN l = r.campos;
        // The row's part of its note's value, the note's items adding to it.
        l.contabil = valores.value({r.cdDoc, r.linha});
        // A cancelled note is listed with its value but adds to no total.
        l.ativa = Ativa(l.situacao);
        if (l.ativa) {
            livroLido.totalContabil += l.contabil;
            totalBase += l.base;
            livroLido.totalISS += l.iss;
        } else
            l.base = l.aliquota = l.iss = 0;
        livroLido.linhas << l;
    }
    livroLido.totalBase = CentavosDeReais(totalBase);
    return livroLido;
}

QuadroAjusteISSQN LeQuadroAjusteISSQN(QSqlDatabase db, const PedidoISSQN& pedido)
{
    const LeituraInstantanea instantaneo(db);
    QuadroAjusteISSQN quadro;
    // Cancelled notes owe no ISS: the period counts the active notes, as the book's totals do.
    for (const LinhaISS& r : LinhasISSQN(db, pedido, u"S"_s, false))
        if (Ativa(r.campos.situacao))
            quadro.issPeriodo += r.campos.iss;
    quadro.compensacoes = CentavosDeReais(
        ValorSQL(db,
                 u"SELECT SUM(Compensacao) FROM Compensacao WHERE CodEmpresa = ? AND DtEmissao >= "
                 "? AND DtEmissao <= ?"_s,
                 {pedido.empresa, pedido.inicio, pedido.fim})
            .toDouble());
    for (const LinhaISS& r : LinhasISSQN(db, pedido, u"S"_s, true)) {
        const LinhaLivroISSQN& c = r.campos;
        LinhaRetencaoISSQN l{c.especie, c.serie, c.numero, c.cfps, c.cst, std::nullopt};
        if (Ativa(c.situacao)) {
            l.retido = c.iss;
            quadro.retencoes += *l.retido;
        }
        quadro.linhas << l;
    }
    quadro.devido = quadro.issPeriodo - (quadro.compensacoes + quadro.retencoes);
    return quadro;
}
