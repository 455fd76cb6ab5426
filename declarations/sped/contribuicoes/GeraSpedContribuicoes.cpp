/*
 * Builds the whole file in memory order first and in file order second. BlocosDocumentos reads the
 * documents and builds blocks A, C, D and F, filling along the way one collector of codes and one
 * set of sums. Block 0 then takes the collector and block M the sums, so neither can be built
 * earlier. Failures gather in the writer that is returned; a failed period check returns it before
 * the database is read.
 */
#include "GeraSpedContribuicoes.h"

#include "BlocosContribuicoes.h"
#include "LeiauteSpedContribuicoes.h"
#include "core/banco/LeituraInstantanea.h"
#include "declarations/comum/PeriodoMensal.h"
#include "declarations/sped/documentos/DocumentosSped.h"

using namespace Qt::StringLiterals;

namespace {

// A document block: the establishment line first when the block has lines, none otherwise.
QList<LinhaSped> ComEstabelecimento(const QString& registro, const QVariantList& valores,
                                    const QList<LinhaSped>& linhas)
{
    if (linhas.isEmpty())
        return {};
    return QList<LinhaSped>{{registro, valores}} + linhas;
}

} // namespace

// All four builders add to the same b.apuracao, so its sums are complete only on return. No
// LeituraInstantanea is opened here: the caller holds one around the call.
BlocosDocumentosContribuicoes BlocosDocumentos(QSqlDatabase db, const PedidoSpedContribuicoes& p,
                                               EscritorArquivo& e)
{
    BlocosDocumentosContribuicoes b;
    const DocumentosSped documentos = DocumentosContribuicoes(db, p);
    if (p.progresso)
        p.progresso(1);
    b.a = BlocoAContribuicoes(documentos, b.coletor, b.apuracao, e);
    b.c = BlocoCContribuicoes(documentos, p, b.coletor, b.apuracao, e);
    b.d = BlocoDContribuicoes(documentos, b.apuracao, e);
    b.f = LinhasF100(db, p, b.apuracao);
    return b;
}

EscritorArquivo GeraSpedContribuicoes(QSqlDatabase db, const PedidoSpedContribuicoes& p)
{
    EscritorArquivo e(LeiauteSpedContribuicoes(p.fim));
    if (!ConferePeriodoMensal(p.inicio, p.fim, u"0000"_s, u"DT_FIN"_s, e))
        return e;
    // Every set of the file read from one state of the database.
    const LeituraInstantanea instantaneo(db);
    // The callback is empty by default, and calling an empty std::function throws.
    const auto etapa = [&p](int n) {
        if (p.progresso)
            p.progresso(n);
    };

    // The document blocks are built before block 0, which lists the codes they use, and block
    // M, which sums their contributions.
    etapa(0);
    BlocosDocumentosContribuicoes documentos = BlocosDocumentos(db, p, e);
    ColetorBloco0& coletor = documentos.coletor;
    const QList<LinhaSped>&blocoA = documentos.a, &blocoC = documentos.c, &blocoD = documentos.d,
          &blocoF = documentos.f.linhas;

    // An empty register code means there is no 0000 line to write; the other blocks are still
    // built, so their failures are reported in the same run.
    const LinhaSped l0000 = Linha0000Contribuicoes(db, p, e);
    if (!l0000.registro.isEmpty())
        e.escreve(l0000.registro, l0000.valores);
    EscreveBlocoSped(e, u"0"_s, Bloco0Contribuicoes(db, p, coletor, e));
    etapa(2);
    // The CNPJ is asked for only when the block has lines, so an empty block adds no failure about
    // it.
    const auto cnpj = [&](const QString& registro, const QList<LinhaSped>& linhas) {
        return linhas.isEmpty() ? QString() : CnpjEmpresaContribuicoes(db, p.empresa, registro, e);
    };
    EscreveBlocoSped(e, u"A"_s, ComEstabelecimento(u"A010"_s, {cnpj(u"A010"_s, blocoA)}, blocoA));
    EscreveBlocoSped(e, u"C"_s,
                     ComEstabelecimento(u"C010"_s, {cnpj(u"C010"_s, blocoC), QString()}, blocoC));
    etapa(3);
    EscreveBlocoSped(e, u"D"_s, ComEstabelecimento(u"D010"_s, {cnpj(u"D010"_s, blocoD)}, blocoD));
    EscreveBlocoSped(e, u"F"_s, ComEstabelecimento(u"F010"_s, {cnpj(u"F010"_s, blocoF)}, blocoF));
    EscreveBlocoSped(e, u"I"_s, {});
    etapa(4);
    EscreveBlocoSped(e, u"M"_s, BlocoMContribuicoes(documentos.apuracao, p.fim));
    EscreveBlocoSped(e, u"P"_s, {});
    EscreveBlocoSped(e, u"1"_s, {});
    etapa(5);
    e.fecha();
    return e;
}

QString NomeArquivoSpedContribuicoes(const QString& nomeEmpresa, const QDateTime& agora)
{
    // A slash in the company's name would be taken as a folder separator, and Windows file names
    // cannot hold the colons of a time.
    return u"SPED Contribuições - "_s + QString(nomeEmpresa).replace(u'/', u'-') + u' ' +
           agora.toString(u"dd-MM-yyyy HHmmss"_s) + u".txt"_s;
}
