#include "leitura/LinhasFiscais.h"

#include "banco/ExecutaSQL.h"
#include "programa/Programa.h"

#include <QHash>
#include <QSet>
#include <QVariant>
#include <cmath>

using namespace Qt::StringLiterals;

RegimeNotas RegimeDoPrograma()
{
    switch (ProgramaAtual()) {
    case Programa::Tervano:
        return RegimeNotas::SS;
    case Programa::Brevant:
    case Programa::Orlumo:
        return RegimeNotas::LP;
    default:
        return RegimeNotas::Nenhum;
    }
}

qint64 CentavosDeReais(double reais)
{
    // Whole millionths first, so a stored 1,005 (1,00499999...) rounds as the 1,005 it is.
    const double micros = std::round(reais * 1e6);
    return std::llround(micros / 1e4);
}

namespace {

QString Marcadores(int n)
{
    return QStringList(n, u"?"_s).join(u", "_s);
}

QString TextoOuVazio(const QVariant& v)
{
    return v.isNull() ? QString() : v.toString();
}

// The rows' query: the notes of the period, their items with the first item of each product
// and the goods total of the note, the tax rows, and the entry, persons and kind of document
// joined.
QString ConsultaLinhas(const FiltroLivroFiscal& f)
{
    QString notas = u"n.CodEmpresa = ? AND n.CdPessoa = ? AND n.DtEmissao >= ? AND "
                    u"n.DtEmissao <= ?"_s;
    if (!f.direcao.isEmpty())
        notas += u" AND n.IndicadorES = ?"_s;
    if (f.regime == RegimeNotas::SS)
        notas += u" AND n.SS = TRUE"_s;
    else if (f.regime == RegimeNotas::LP)
        notas += u" AND n.LP = TRUE"_s;
    QStringList tributos;
    if (!f.tributos.isEmpty())
        tributos << u"t.CdTributo IN (%1)"_s.arg(Marcadores(f.tributos.size()));
    if (!f.excluiTributos.isEmpty())
        tributos << u"t.CdTributo NOT IN (%1)"_s.arg(Marcadores(f.excluiTributos.size()));
    return u"WITH notas AS (SELECT n.CdDoc, n.CodEmpresa, n.DtEntrada, n.DtEmissao, "
           u"n.IndicadorES, n.EspecieDoc, n.Serie, n.SubSerie, n.NrDoc, n.Emitente, "
           u"n.Destinatario, n.EmitenteUf, n.Obs, n.CodNotaSS_LP, n.ValorTotCont "
           u"FROM CLFNotasFiscais n WHERE "_s +
           notas +
           u"), itens AS (SELECT i.CdDoc, i.CdProduto, COALESCE(i.Linha, 0) AS Linha, "
           u"i.QtProduto * i.VlPrVeProduto AS mercadoria, "
           u"ROW_NUMBER() OVER (PARTITION BY i.CdDoc, i.CdProduto ORDER BY COALESCE(i.Linha, 0)) "
           u"AS ordem, SUM(i.QtProduto * i.VlPrVeProduto) OVER (PARTITION BY i.CdDoc) AS total "
           u"FROM CLFNFItens i JOIN notas ON notas.CdDoc = i.CdDoc) "
           u"SELECT notas.CdDoc, notas.DtEntrada, notas.DtEmissao, notas.IndicadorES, "
           u"notas.EspecieDoc, notas.Serie, notas.SubSerie, notas.NrDoc, notas.Emitente, "
           u"notas.Destinatario, notas.EmitenteUf, notas.Obs, notas.ValorTotCont, "
           u"t.CdProduto, t.CdTributo, t.CdCFOP, t.CdIndicadorBase, t.CST, t.VlBaseCalculo, "
           u"t.VlReduce, t.VlAliquota, t.ValorTrib, t.DespAcessoriasItem, t.VlFreteItem, "
           u"t.VlSeguroItem, t.VlDescontoItem, itens.Linha, itens.mercadoria, itens.total, "
           u"l.codigo, l.valor, e.DsPessoa, e.CdCNPJ, e.CdInscEstadual, d.CdUF, dom.CdEscolha, "
           u"dom.DsEscolha "
           u"FROM notas JOIN CLFNFItensTrib t ON t.CdDoc = notas.CdDoc "
           u"LEFT JOIN itens ON itens.CdDoc = t.CdDoc AND itens.CdProduto = t.CdProduto AND "
           u"itens.ordem = 1 "
           u"LEFT JOIN lancamentos l ON l.codigo = notas.CodNotaSS_LP AND "
           u"l.codempresa = notas.CodEmpresa "
           u"LEFT JOIN CGePessoa e ON e.CdPessoa = notas.Emitente AND "
           u"e.CodEmpresa = notas.CodEmpresa "
           u"LEFT JOIN CGePessoa d ON d.CdPessoa = notas.Destinatario AND "
           u"d.CodEmpresa = notas.CodEmpresa "
           u"LEFT JOIN CGeDominio dom ON dom.CdDominio = 'DOCFISCAL' AND "
           u"(dom.CdEscolha = notas.EspecieDoc OR dom.CdEscolha = '0' || notas.EspecieDoc) "_s +
           (tributos.isEmpty() ? QString() : u"WHERE "_s + tributos.join(u" AND "_s)) +
           u" ORDER BY notas.DtEntrada, notas.CdDoc, COALESCE(itens.Linha, 0), "
           u"COALESCE(t.Linha, 0)"_s;
}

} // namespace

LeituraFiscal LeLinhasFiscais(QSqlDatabase db, const FiltroLivroFiscal& f)
{
    QVariantList valores{f.empresa, f.estabelecimento, f.inicio, f.fim};
    if (!f.direcao.isEmpty())
        valores << f.direcao;
    for (const QString& t : f.tributos)
        valores << t;
    for (const QString& t : f.excluiTributos)
        valores << t;
    QSqlQuery q = ExecutaSQL(db, ConsultaLinhas(f), valores);
    q.setForwardOnly(true);

    LeituraFiscal r;
    QHash<qint64, int> incompleta; // note -> its place in r.incompletas
    const auto anota = [&](const LinhaFiscal& l, const QString& motivo) {
        auto it = incompleta.find(l.cdDoc);
        if (it == incompleta.end()) {
            incompleta.insert(l.cdDoc, int(r.incompletas.size()));
            r.incompletas.append({l.cdDoc, l.nrDoc, l.dtEmissao, motivo});
            return;
        }
        QString& motivos = r.incompletas[*it].motivo;
        if (!motivos.split(u"; "_s).contains(motivo))
            motivos += u"; "_s + motivo;
    };
    while (q.next()) {
        LinhaFiscal l;
        l.cdDoc = q.value(0).toLongLong();
        l.dtEntrada = q.value(1).toDate();
        l.dtEmissao = q.value(2).toDate();
        l.indicadorES = TextoOuVazio(q.value(3));
        const QString especie = TextoOuVazio(q.value(4)).trimmed();
        l.serie = TextoOuVazio(q.value(5));
        l.subSerie = TextoOuVazio(q.value(6));
        l.nrDoc = TextoOuVazio(q.value(7));
        l.emitente = TextoOuVazio(q.value(8));
        l.destinatario = TextoOuVazio(q.value(9));
        l.emitenteUf = TextoOuVazio(q.value(10));
        l.obs = TextoOuVazio(q.value(11));
        const double totalContabil = q.value(12).toDouble();
        l.produto = TextoOuVazio(q.value(13));
        l.tributo = TextoOuVazio(q.value(14));
        l.cfop = TextoOuVazio(q.value(15));
        l.indicadorBase = TextoOuVazio(q.value(16));
        l.cst = TextoOuVazio(q.value(17));
        l.baseCalculo = CentavosDeReais(q.value(18).toDouble());
        l.reducao = CentavosDeReais(q.value(19).toDouble());
        l.aliquota = CentavosDeReais(q.value(20).toDouble());
        l.valorTributo = CentavosDeReais(q.value(21).toDouble());
        l.despesas = CentavosDeReais(q.value(22).toDouble());
        l.frete = CentavosDeReais(q.value(23).toDouble());
        l.seguro = CentavosDeReais(q.value(24).toDouble());
        l.desconto = CentavosDeReais(q.value(25).toDouble());
        const bool temItem = !q.value(26).isNull();
        l.linhaItem = q.value(26).toInt();
        const double mercadoria = q.value(27).toDouble();
        const double total = q.value(28).toDouble();
        const bool temLancamento = !q.value(29).isNull();
        const double valor = q.value(30).toDouble();
        l.emitenteNome = TextoOuVazio(q.value(31));
        l.emitenteCnpj = TextoOuVazio(q.value(32));
        l.emitenteIE = TextoOuVazio(q.value(33));
        l.destinatarioUf = TextoOuVazio(q.value(34));

        if (especie.isEmpty() || especie == u"0"_s)
            l.especie.clear();
        else if (q.value(35).isNull()) {
            l.especie = especie;
            anota(l, u"espécie de documento %1 sem descrição"_s.arg(especie));
        } else
            l.especie = q.value(35).toString() + u" - "_s + q.value(36).toString();

        if (!temItem) {
            anota(l, u"sem o item do produto %1"_s.arg(l.produto));
        } else if (total == 0) {
            anota(l, u"total das mercadorias igual a zero"_s);
        } else {
            if (!temLancamento)
                anota(l, u"sem lançamento contábil (valor pela parte do total da nota)"_s);
            l.valorContabil =
                CentavosDeReais(mercadoria * (temLancamento ? valor : totalContabil) / total);
        }
        r.linhas.append(std::move(l));
    }
    return r;
}

QString MensagemNotasIncompletas(const QList<NotaIncompleta>& notas)
{
    if (notas.isEmpty())
        return {};
    QStringList linhas{u"As notas abaixo estão no livro com dados incompletos (valor contábil "
                       u"pela parte do total da nota, ou 0,00):"_s};
    for (const NotaIncompleta& n : notas)
        linhas << u"Nota %1 de %2: %3"_s.arg(n.nrDoc, n.dtEmissao.toString(u"dd/MM/yyyy"_s),
                                             n.motivo);
    return linhas.join(u'\n');
}
