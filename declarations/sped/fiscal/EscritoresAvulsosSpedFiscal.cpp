/*
 * Builds lines of single registers on request: E111 from typed adjustments, 0500 from the chart of
 * accounts in planoLPSS, and 0190 and 0200 from the products named on a period's notes. The two
 * note writers share LeProdutosDasNotas, which reads the documents and picks the product codes.
 * Each then starts a ColetorBloco0 of its own, so codes gathered in one call do not reach another.
 */
#include "BlocosSpedFiscal.h"
#include "core/banco/ExecutaSQL.h"
#include "declarations/sped/documentos/DocumentosSped.h"
#include "declarations/sped/familia/NaturezaContaSped.h"

#include <QSqlQuery>

using namespace Qt::StringLiterals;

// The code is the state plus six digits, which fills the 8 characters of COD_AJ_APUR. With uf "SP"
// and only estornoCreditos = 1500 cents, the result is one line with code SP019999; an amount of
// zero gives no line.
QList<LinhaSped> LinhasE111(const QString& uf, const ApuracaoIcmsDigitada& d)
{
    QList<LinhaSped> linhas;
    for (const auto& [valor, sufixo] :
         {std::pair{d.outrosDebitos, u"009999"_s}, std::pair{d.estornoCreditos, u"019999"_s},
          std::pair{d.outrosCreditos, u"029999"_s}, std::pair{d.estornoDebitos, u"039999"_s}})
        if (valor != 0)
            linhas << LinhaSped{u"E111"_s, {uf + sufixo, QString(), Reais(valor)}};
    return linhas;
}

QList<LinhaSped> Linhas0500(QSqlDatabase db, int empresa, const QDate& inicio, Programa programa,
                            bool servicos, bool semFins)
{
    const bool tervano = programa == Programa::Tervano;
    QStringList marcas;
    if (servicos)
        marcas << (tervano ? u"SSSERV"_s : u"LPSERV"_s);
    if (semFins)
        marcas << (tervano ? u"SSSF"_s : u"LPSF"_s);
    // At least one mark is needed, or the joined condition below would have no column before its
    // "= TRUE".
    if (marcas.isEmpty())
        marcas << (tervano ? u"SS"_s : u"LP"_s);
    // The marks filter only the rows of company 0; the company's own rows come whatever their
    // marks. With both flags under Tervano the filter reads SSSERV = TRUE AND SSSF = TRUE. The
    // column names are fixed literals, so only the company is bound.
    QSqlQuery q = ExecutaSQL(db,
                             u"SELECT N1, N2, N3, N4, N5, Codigo, Descricao FROM planoLPSS WHERE "
                             u"codempresa = ? OR (codempresa = 0 AND "_s +
                                 marcas.join(u" = TRUE AND "_s) +
                                 u" = TRUE) ORDER BY N1, N2, N3, N4, N5, Codigo"_s,
                             {empresa});
    QList<LinhaSped> linhas;
    while (q.next()) {
        QString nivel;
        for (int i = 0; i < 5; ++i)
            nivel += q.value(i).toString();
        // N5 other than zero makes the account analytic ("A"), otherwise synthetic ("S"). N1 to N5
        // of 1, 1, 2, 0, 3 give "A" and the level "11203"; left(5) holds the field to its five
        // digits.
        linhas << LinhaSped{u"0500"_s,
                            {inicio, NaturezaContaSped(q.value(0).toInt(), q.value(1).toInt()),
                             q.value(4).toInt() != 0 ? u"A"_s : u"S"_s, nivel.left(5),
                             q.value(5).toString(), q.value(6).toString()}};
    }
    return linhas;
}

namespace {

// The codes of those products and the company's products.
struct ProdutosDasNotas {
    QStringList codigos;
    QHash<QString, ProdutoSped> cadastro;
};

ProdutosDasNotas LeProdutosDasNotas(QSqlDatabase db, int empresa, const QDate& inicio,
                                    const QDate& fim)
{
    static const QStringList entradas = {u"01"_s, u"1B"_s, u"04"_s, u"55"_s, u"65"_s};
    static const QStringList saidas =
        entradas + QStringList{u"07"_s, u"08"_s, u"8B"_s, u"57"_s, u"21"_s, u"22"_s};
    const DocumentosSped d = LeDocumentosSped(db, {empresa, inicio, fim, saidas, std::nullopt});
    // Entries go first and the first direction that names a product wins, so exits count only when
    // no accepted entry names one. An entry must also be of a kind in entradas, while an exit
    // takes whatever kind was read.
    for (const QString& direcao : {u"E"_s, u"S"_s}) {
        ColetorBloco0 produtos;
        for (const DocumentoSped& n : d.documentos)
            if (n.indicadorES == direcao && (direcao == u"S"_s || entradas.contains(n.especie)))
                for (const TributoDocumentoSped& t : n.tributos)
                    produtos.usaItem(t.produto);
        if (!produtos.itens().isEmpty())
            return {produtos.itens(), d.produtos};
    }
    return {{}, d.produtos};
}

} // namespace

QList<LinhaSped> Linhas0190Notas(QSqlDatabase db, int empresa, const QDate& inicio,
                                 const QDate& fim, EscritorArquivo& e)
{
    ColetorBloco0 coletor;
    const ProdutosDasNotas p = LeProdutosDasNotas(db, empresa, inicio, fim);
    // Called for what it leaves in coletor, not for its lines: the units are taken from there
    // next, so this must run before Linhas0190.
    Linhas0200(p.cadastro, p.codigos, coletor, e);
    return Linhas0190(db, empresa, coletor.unidades(), e);
}

QList<LinhaSped> Linhas0200Notas(QSqlDatabase db, int empresa, const QDate& inicio,
                                 const QDate& fim, EscritorArquivo& e)
{
    ColetorBloco0 coletor;
    const ProdutosDasNotas p = LeProdutosDasNotas(db, empresa, inicio, fim);
    return Linhas0200(p.cadastro, p.codigos, coletor, e);
}
