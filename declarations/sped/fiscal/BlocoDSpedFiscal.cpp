#include "BlocosSpedFiscal.h"
#include "DocumentosSpedFiscal.h"
#include "core/numeros/Dinheiro.h"

#include <cmath>

using namespace Qt::StringLiterals;

namespace {

const QStringList ModelosTransporte = {u"07"_s, u"08"_s, u"8B"_s, u"57"_s};
const QStringList ModelosComunicacao = {u"21"_s, u"22"_s};

bool Entrada(const DocumentoSped& d)
{
    return d.indicadorES == u"E"_s;
}

bool Icms(const TributoDocumentoSped& t)
{
    return !ETributo(t, "ISSQN") && !ETributo(t, "IPI");
}

QString Corta(const QString& texto, int n)
{
    return texto.left(n).trimmed();
}

// The municipality of a person of the company; a person missing is a failure of the register.
std::optional<QString> Municipio(const ContextoDocumentosSped& c, const DocumentoSped& d,
                                 const QString& pessoa, const QString& registro)
{
    const auto p = c.dados.pessoas.constFind(pessoa);
    if (p == c.dados.pessoas.cend()) {
        c.e.falha(registro, u"COD_MUN"_s, pessoa, u"pessoa sem cadastro na empresa"_s,
                  DocumentoDoArquivo(d));
        return std::nullopt;
    }
    return p->municipio == u"0"_s ? QString() : p->municipio;
}

// The ICMS base, the ICMS and the reduction of the rows with a taxed base.
struct SomasIcms {
    double base = 0, icms = 0, reducao = 0;
};

SomasIcms SomaIcms(const DocumentoSped& d)
{
    SomasIcms s;
    for (const TributoDocumentoSped& t : d.tributos)
        if (ETributo(t, "ICMS") && t.indicadorBase == u"1"_s) {
            s.base += t.base - t.reducao;
            s.icms += t.valor;
            s.reducao += t.reducao;
        }
    return s;
}

// The analytic lines D190 or D590 of a document, with their shares of its value.
std::optional<QList<GrupoAnaliticoSped>> Analitico(const ContextoDocumentosSped& c,
                                                   const DocumentoSped& d, const QString& registro)
{
    QList<GrupoAnaliticoSped> grupos = GruposAnaliticos(d, Icms, registro, c.e);
    if (!ReparteOperacao(grupos, d, registro, c.e))
        return std::nullopt;
    return grupos;
}

bool TemLancamento(const ContextoDocumentosSped& c, const DocumentoSped& d, const QString& registro)
{
    if (d.valorLancamento)
        return true;
    c.e.falha(registro, u"VL_DOC"_s, QString::number(d.cdDoc), u"nota sem lançamento contábil"_s,
              DocumentoDoArquivo(d));
    return false;
}

void LinhasD100(const ContextoDocumentosSped& c, const DocumentoSped& d, QList<LinhaSped>& linhas)
{
    const DocumentoArquivo doc = DocumentoDoArquivo(d);
    const bool municipios = c.versao >= 12;
    const QString chave = d.especie == u"57"_s ? d.nrXML.trimmed() : QString();
    QVariantList v{Entrada(d) ? u"0"_s : u"1"_s, Entrada(d) ? u"1"_s : u"0"_s};
    if (d.cancelado()) {
        v << QString() << d.especie << d.situacao << QString() << QString() << Corta(d.nrDoc, 9)
          << chave << QVariantList(municipios ? 15 : 13, QString());
        linhas << LinhaSped{u"D100"_s, v, doc};
        return;
    }
    if (!TemLancamento(c, d, u"D100"_s))
        return;
    const std::optional<QList<GrupoAnaliticoSped>> grupos = Analitico(c, d, u"D190"_s);
    if (!grupos)
        return;
    const std::optional<QString> origem = Municipio(c, d, d.emitente, u"D100"_s),
                                 destino = Municipio(c, d, d.destinatario, u"D100"_s);
    if (!origem || !destino)
        return;
    const QString participante = ParticipanteDocumento(d);
    c.coletor.usaParticipante(participante);
    const SomasIcms s = SomaIcms(d);
    v << participante << d.especie << d.situacao << Corta(d.serie, 4) << Corta(d.subSerie, 3)
      << Corta(d.nrDoc, 9) << chave << d.dtEmissao << d.dtEntrada << QString() << QString()
      << *d.valorLancamento << d.desconto << IndicadorFrete(d) << d.vlAdm << s.base << s.icms
      << s.reducao << QString() << QString();
    if (municipios)
        v << *origem << *destino;
    linhas << LinhaSped{u"D100"_s, v, doc};

    const bool modelo07Saida = d.especie == u"07"_s && d.indicadorES == u"S"_s;
    if (modelo07Saida && c.escreve(u"D110"_s)) {
        int numero = 0;
        for (const TributoDocumentoSped& t : d.tributos) {
            const ItemDocumentoSped* i = d.itemDe(t);
            if (!i) {
                c.e.falha(u"D110"_s, u"COD_ITEM"_s, t.produto, u"tributo sem o item na nota"_s,
                          doc);
                continue;
            }
            c.coletor.usaItem(t.produto);
            linhas << LinhaSped{
                u"D110"_s, {++numero, t.produto, Reais(d.valorDoItem(*i)), 0.0}, doc};
        }
    }
    if (modelo07Saida && c.escreve(u"D120"_s))
        linhas << LinhaSped{u"D120"_s, {*origem, *destino, QString(), QString()}, doc};
    if ((d.especie == u"08"_s || d.especie == u"8B"_s) && d.indicadorES == u"S"_s &&
        c.escreve(u"D130"_s))
        linhas << LinhaSped{u"D130"_s,
                            {QString(), QString(), IndicadorFrete(d), *origem, *destino, QString(),
                             *d.valorLancamento, QString(), QString(), QString(), QString(),
                             *d.valorLancamento, QString()},
                            doc};
    for (const GrupoAnaliticoSped& g : *grupos)
        linhas << LinhaSped{u"D190"_s,
                            {g.cst, g.cfop, g.aliquota, Reais(g.operacao), Reais(g.base),
                             Reais(g.icms), Reais(g.reducao), QString()},
                            doc};
    SomaAnaliticoSped(c.totais, d, *grupos);
}

void LinhasD500(const ContextoDocumentosSped& c, const DocumentoSped& d, QList<LinhaSped>& linhas)
{
    if (!TemLancamento(c, d, u"D500"_s))
        return;
    const std::optional<QList<GrupoAnaliticoSped>> grupos = Analitico(c, d, u"D590"_s);
    if (!grupos)
        return;
    const DocumentoArquivo doc = DocumentoDoArquivo(d);
    c.coletor.usaParticipante(d.emitente);
    const SomasIcms s = SomaIcms(d);
    linhas << LinhaSped{u"D500"_s,
                        {u"0"_s,
                         u"1"_s,
                         d.emitente,
                         d.especie,
                         u"00"_s,
                         Corta(d.serie, 4),
                         Corta(d.subSerie, 3),
                         Corta(d.nrDoc, 9),
                         d.dtEmissao,
                         d.dtEntrada,
                         *d.valorLancamento,
                         d.desconto,
                         d.vlAdm,
                         0.0,
                         0.0,
                         0.0,
                         s.base,
                         s.icms,
                         QString(),
                         0.0,
                         0.0,
                         QString(),
                         u"1"_s},
                        doc};
    for (const GrupoAnaliticoSped& g : *grupos)
        linhas << LinhaSped{u"D590"_s,
                            {g.cst, g.cfop, g.aliquota, Reais(g.operacao), Reais(g.base),
                             Reais(g.icms), 0.0, 0.0, Reais(g.reducao), QString()},
                            doc};
    SomaAnaliticoSped(c.totais, d, *grupos);
}

} // namespace

QList<LinhaSped> LinhasBlocoD(const ContextoDocumentosSped& c)
{
    QList<LinhaSped> linhas;
    for (const DocumentoSped& d : c.dados.documentos)
        if (ModelosTransporte.contains(d.especie))
            LinhasD100(c, d, linhas);
    for (const DocumentoSped& d : c.dados.documentos)
        if (ModelosComunicacao.contains(d.especie) && Entrada(d))
            LinhasD500(c, d, linhas);
    return linhas;
}
