#include "leitura/LinhasFiscais.h"

#include "banco/Conexao.h"
#include "banco/LeituraDireta.h"
#include "programa/CentavosExatos.h"
#include "programa/Programa.h"

#include <QHash>
#include <QSet>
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

qint64 ImpostoNaAliquota(double aliquota, double base)
{
    return CentavosDoProduto(base, aliquota / 100.0);
}

namespace {

QString Marcadores(int n)
{
    return QStringList(n, u"?"_s).join(u", "_s);
}

// The rows' query: the tax rows of the period's notes with the note, its paired item and goods
// total, its entry, its persons and its kind of document. What belongs to the note (its joins
// and goods total) is read once per note, in a materialized step, not once per tax row.
QString ConsultaLinhas(const FiltroLivroFiscal& f, Motor motor)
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
    // The paired item (the note's first item of the row's product, by line, NULL lines last).
    // SQLite looks it up per row through the items' index by note and product, once for each
    // column. PostgreSQL reads the first item of each product of the period's notes in one pass
    // of that index, in its order (ties of line by the index's next columns, as its lookup
    // would take them), and joins it by note and product.
    const QString primeiroItem = u"(SELECT %1 FROM CLFNFItens i WHERE i.CdDoc = t.CdDoc AND "
                                 u"i.CdProduto = t.CdProduto ORDER BY i.Linha LIMIT 1)"_s;
    const bool porJuncao = motor == Motor::PostgreSQL;
    const QString item = porJuncao ? u"p.LinhaItem, p.Mercadoria"_s
                                   : primeiroItem.arg(u"COALESCE(i.Linha, 0)"_s) + u", "_s +
                                         primeiroItem.arg(u"i.QtProduto * i.VlPrVeProduto"_s);
    const QString juntaItem =
        porJuncao ? u" LEFT JOIN (SELECT DISTINCT ON (i.CdDoc, i.CdProduto) i.CdDoc, i.CdProduto, "
                    u"COALESCE(i.Linha, 0) AS LinhaItem, i.QtProduto * i.VlPrVeProduto AS "
                    u"Mercadoria FROM CLFNFItens i WHERE i.CdDoc IN (SELECT CdDoc FROM notas) "
                    u"ORDER BY i.CdDoc, i.CdProduto, i.Linha, i.QtProduto, i.VlPrVeProduto) p "
                    u"ON p.CdDoc = t.CdDoc AND p.CdProduto = t.CdProduto"_s
                  : QString();
    return u"WITH notas AS MATERIALIZED (SELECT n.CdDoc, n.DtEntrada, n.DtEmissao, "
           u"n.IndicadorES, n.EspecieDoc, n.Serie, n.SubSerie, n.NrDoc, n.Emitente, "
           u"n.Destinatario, n.EmitenteUf, n.Obs, n.ValorTotCont, "
           u"(SELECT SUM(i.QtProduto * i.VlPrVeProduto) FROM CLFNFItens i WHERE "
           u"i.CdDoc = n.CdDoc) AS TotalItens, "
           u"l.codigo AS CodLancamento, l.valor AS ValorLancamento, "_s +
           (f.pessoas
                ? u"e.DsPessoa, e.CdCNPJ, e.CdInscEstadual, d.CdUF, "_s
                : u"NULL AS DsPessoa, NULL AS CdCNPJ, NULL AS CdInscEstadual, NULL AS CdUF, "_s) +
           u"dom.CdEscolha, dom.DsEscolha, n.VlContabil, n.SituacaoNotaICMS_IPI "
           u"FROM CLFNotasFiscais n "
           u"LEFT JOIN lancamentos l ON l.codigo = n.CodNotaSS_LP AND l.codempresa = n.CodEmpresa "_s +
           (f.pessoas ? u"LEFT JOIN CGePessoa e ON e.CdPessoa = n.Emitente AND "
                        u"e.CodEmpresa = n.CodEmpresa LEFT JOIN CGePessoa d ON "
                        u"d.CdPessoa = n.Destinatario AND d.CodEmpresa = n.CodEmpresa "_s
                      : QString()) +
           // The kind of document's row, by its code or by it with a leading zero ("1" finds
           // "01"): each row of the domain offered under both keys it answers to, so the join
           // is one equality the engines can hash or index.
           u"LEFT JOIN (SELECT CdEscolha, DsEscolha, CdEscolha AS Chave FROM CGeDominio WHERE "
           u"CdDominio = 'DOCFISCAL' UNION ALL SELECT CdEscolha, DsEscolha, "
           u"SUBSTR(CdEscolha, 2) FROM CGeDominio WHERE CdDominio = 'DOCFISCAL' AND "
           u"SUBSTR(CdEscolha, 1, 1) = '0') dom ON dom.Chave = n.EspecieDoc WHERE "_s +
           notas +
           u") SELECT n.CdDoc, n.DtEntrada, n.DtEmissao, n.IndicadorES, n.EspecieDoc, n.Serie, "
           u"n.SubSerie, n.NrDoc, n.Emitente, n.Destinatario, n.EmitenteUf, n.Obs, "
           u"n.ValorTotCont, t.CdProduto, t.CdTributo, t.CdCFOP, t.CdIndicadorBase, t.CST, "
           u"t.VlBaseCalculo, t.VlReduce, t.VlAliquota, t.ValorTrib, t.DespAcessoriasItem, "
           u"t.VlFreteItem, t.VlSeguroItem, t.VlDescontoItem, COALESCE(t.Linha, 0), "_s +
           item +
           u", n.TotalItens, n.CodLancamento, n.ValorLancamento, n.DsPessoa, n.CdCNPJ, "
           u"n.CdInscEstadual, n.CdUF, n.CdEscolha, n.DsEscolha, n.VlContabil, "
           u"n.SituacaoNotaICMS_IPI FROM notas n JOIN CLFNFItensTrib t ON t.CdDoc = n.CdDoc"_s +
           juntaItem + (tributos.isEmpty() ? QString() : u" WHERE "_s + tributos.join(u" AND "_s));
}

} // namespace

QList<NotaIncompleta> PercorreLinhasFiscais(QSqlDatabase db, const FiltroLivroFiscal& f,
                                            const std::function<void(const LinhaFiscal&)>& linha)
{
    QVariantList valores{f.empresa, f.estabelecimento, f.inicio, f.fim};
    if (!f.direcao.isEmpty())
        valores << f.direcao;
    for (const QString& t : f.tributos)
        valores << t;
    for (const QString& t : f.excluiTributos)
        valores << t;
    QList<NotaIncompleta> incompletas;
    QHash<qint64, int> incompleta; // note -> its place in incompletas
    const auto anota = [&](const LinhaFiscal& l, const QString& motivo) {
        auto it = incompleta.find(l.cdDoc);
        if (it == incompleta.end()) {
            incompleta.insert(l.cdDoc, int(incompletas.size()));
            incompletas.append({l.cdDoc, l.nrDoc, l.dtEmissao, motivo});
            return;
        }
        QString& motivos = incompletas[*it].motivo;
        if (!motivos.split(u"; "_s).contains(motivo))
            motivos += u"; "_s + motivo;
    };
    // One row filled in place: the note's fields repeat on each of its rows and are read from
    // its first row only; the row's own fields are all set on every row.
    LinhaFiscal l;
    bool primeira = true;
    double totalContabil = 0, total = 0, valor = 0;
    bool temLancamento = false, cancelada = false;
    TextosRepetidos repetido;
    // Many rows of many columns: read column by column from the engine, not as QVariants.
    PercorreLeitura(db, ConsultaLinhas(f, MotorDe(db)), valores, [&](const LinhaLida& q) {
        const qint64 cdDoc = q.inteiro(0);
        if (cdDoc != l.cdDoc || primeira) {
            primeira = false;
            l = LinhaFiscal();
            l.cdDoc = cdDoc;
            l.dtEntrada = q.data(1);
            l.dtEmissao = q.data(2);
            l.indicadorES = repetido(q, 3);
            const QString especie = q.texto(4).trimmed();
            l.especieDoc = repetido(q, 4);
            l.contabilNota = CentavosDeReais(q.real(38));
            l.serie = repetido(q, 5);
            l.subSerie = repetido(q, 6);
            l.nrDoc = q.texto(7);
            l.emitente = repetido(q, 8);
            l.destinatario = repetido(q, 9);
            l.emitenteUf = repetido(q, 10);
            l.obs = q.texto(11);
            totalContabil = q.real(12);
            total = q.real(29);
            temLancamento = !q.nula(30);
            valor = q.real(31);
            l.emitenteNome = q.texto(32);
            l.emitenteCnpj = q.texto(33);
            l.emitenteIE = q.texto(34);
            l.destinatarioUf = q.texto(35);
            // Cancelled, denied or voided: listed in the books with no amounts.
            cancelada = QStringList{u"02"_s, u"03"_s, u"04"_s, u"05"_s}.contains(q.texto(39));
            if (especie.isEmpty() || especie == u"0"_s)
                l.especie.clear();
            else if (q.nula(36)) {
                l.especie = especie;
                anota(l, u"espécie de documento %1 sem descrição"_s.arg(especie));
            } else
                l.especie = q.texto(36) + u" - "_s + q.texto(37);
        }
        l.produto = repetido(q, 13);
        l.tributo = repetido(q, 14);
        l.cfop = repetido(q, 15);
        l.indicadorBase = repetido(q, 16);
        l.cst = repetido(q, 17);
        l.linhaTributo = int(q.inteiro(26));
        const double base = q.real(18), reducao = q.real(19);
        l.baseCalculo = CentavosDeReais(base);
        l.reducao = CentavosDeReais(reducao);
        l.baseLiquida = base - reducao;
        l.baseReais = base;
        l.aliquota = q.real(20);
        l.valorTributo = CentavosDeReais(q.real(21));
        l.despesas = CentavosDeReais(q.real(22));
        l.frete = CentavosDeReais(q.real(23));
        l.seguro = CentavosDeReais(q.real(24));
        l.desconto = CentavosDeReais(q.real(25));
        const bool temItem = !q.nula(27);
        l.linhaItem = int(q.inteiro(27));
        const double mercadoria = q.real(28);

        l.valorContabil = 0;
        if (cancelada) {
            l.baseCalculo = l.reducao = l.valorTributo = 0;
            l.baseLiquida = l.baseReais = 0;
            l.despesas = l.frete = l.seguro = l.desconto = 0;
        } else if (!temItem) {
            anota(l, u"sem o item do produto %1"_s.arg(l.produto));
        } else if (total == 0) {
            anota(l, u"total das mercadorias igual a zero"_s);
        } else {
            if (!temLancamento)
                anota(l, u"sem lançamento contábil (valor pela parte do total da nota)"_s);
            l.valorContabil =
                CentavosDeReais(mercadoria * (temLancamento ? valor : totalContabil) / total);
        }
        linha(l);
    });
    return incompletas;
}

LeituraFiscal LeLinhasFiscais(QSqlDatabase db, const FiltroLivroFiscal& f)
{
    // The books' order, sorted here: the engine's sort of these wide rows costs more than the
    // read itself.
    QList<LinhaFiscal> lidas;
    std::vector<ChaveLinhaFiscal> chaves;
    LeituraFiscal r;
    r.incompletas = PercorreLinhasFiscais(db, f, [&](const LinhaFiscal& l) {
        lidas.append(l);
        chaves.push_back(ChaveDaLinha(l));
    });
    r.linhas = NaOrdemDosLivros(std::move(lidas), chaves);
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
