#include "RespostasNota.h"

#include "core/banco/Conexao.h"
#include "core/banco/ExecutaSQL.h"
#include "core/banco/LeituraDireta.h"
#include "core/banco/MarcadoresSQL.h"

#include <QMap>

using namespace Qt::StringLiterals;

namespace {

bool TemNumero(const CabecalhoNota& c)
{
    return !c.nrDoc.isEmpty() && c.nrDoc != u"0"_s;
}

// Whether one of the stored codes under the key is not the note's own.
template <typename Chave>
bool OutraNota(const QMultiHash<Chave, qint64>& guardadas, const Chave& chave, qint64 cdDoc)
{
    for (auto it = guardadas.constFind(chave); it != guardadas.cend() && it.key() == chave; ++it)
        if (*it != cdDoc)
            return true;
    return false;
}

// PostgreSQL's side of CondicaoValorDaEmpresa: the company's code and "/" that lead each value's
// text, and the condition on the indexes' expression.
QString PrefixoDaEmpresa(int empresa)
{
    return QString::number(empresa) + u'/';
}

QString CondicaoPostgreSQL(const QString& coluna, const QString& marcador)
{
    return u"CAST(CodEmpresa AS TEXT) || '/' || "_s + coluna + u" = "_s + marcador;
}

// The values in parts of up to ValoresPorLeitura, one read each: a call's values may be more
// than one statement takes.
constexpr qsizetype ValoresPorLeitura = 1000;

void EmPartes(const QSet<QString>& valores, const std::function<void(const QStringList&)>& le)
{
    QStringList parte;
    for (const QString& v : valores) {
        parte << v;
        if (parte.size() == ValoresPorLeitura) {
            le(parte);
            parte.clear();
        }
    }
    if (!parte.isEmpty())
        le(parte);
}

// Reads the company's notes whose coluna is one of valores, with the columns named, and hands
// each row on; condicao (ending in AND) names the partial index's condition. On PostgreSQL each
// value is looked up alone, as ValorDaEmpresa forms it (a lateral read per value): with an IN
// list the planner may read the whole table and filter it.
void LeNotasPorValor(QSqlDatabase db, const QString& colunas, const QString& condicao,
                     const QString& coluna, int empresa, const QSet<QString>& valores,
                     const std::function<void(const LinhaLida&)>& linha)
{
    EmPartes(valores, [&](const QStringList& parte) {
        QVariantList parametros;
        QString sql;
        if (MotorDe(db) == Motor::PostgreSQL) {
            // The condition formed once; each value's parameter under the company's prefix.
            const QString prefixo = PrefixoDaEmpresa(empresa);
            parametros.reserve(parte.size());
            for (const QString& v : parte)
                parametros << prefixo + v;
            const QString procura = CondicaoPostgreSQL(coluna, u"k.valor"_s);
            // OFFSET 0 keeps the lateral read from being merged into a join of its own choosing.
            sql = u"SELECT n.* FROM (VALUES %1) AS k(valor) CROSS JOIN LATERAL (SELECT %2 FROM "
                  "CLFNotasFiscais WHERE %3%4 OFFSET 0) AS n"_s.arg(
                      QStringList(parte.size(), u"(?)"_s).join(u','), colunas, condicao, procura);
        } else {
            parametros << empresa;
            for (const QString& v : parte)
                parametros << v;
            sql = u"SELECT %1 FROM CLFNotasFiscais WHERE CodEmpresa = ? AND %2%3 IN (%4)"_s.arg(
                colunas, condicao, coluna, MarcadoresSQL(parte.size()));
        }
        PercorreLeitura(db, sql, parametros, linha);
    });
}

} // namespace

// On PostgreSQL every index led by CodEmpresa also answers "CodEmpresa = ?",
// and while the statistics know nothing of a company (one just created, or filled by an import
// since the last analysis) the planner takes each of them for one row and may walk all of the
// company's notes for every value. So the company and the value are looked up as one text, the
// expression of the indexes clfnotasfiscais_empresa_numero_texto and _xml_texto, which no other
// index holds: whatever the statistics say, that index or a scan of the whole table is the choice,
// and the scan costs what the table holds.
QString CondicaoValorDaEmpresa(QSqlDatabase db, const QString& coluna, int empresa,
                               const QString& valor, QVariantList& parametros,
                               const QString& marcador)
{
    if (MotorDe(db) == Motor::PostgreSQL) {
        parametros << PrefixoDaEmpresa(empresa) + valor;
        return CondicaoPostgreSQL(coluna, marcador);
    }
    parametros << empresa << valor;
    return u"CodEmpresa = ? AND "_s + coluna + u" = "_s + marcador;
}

RespostasNota::ChaveNota RespostasNota::ChaveDe(const CabecalhoNota& c)
{
    return {c.empresa, c.estabelecimento, c.especie, c.serie, c.nrDoc, c.emitente};
}

void RespostasNota::antecipa(const QList<const NotaFiscal*>& notas)
{
    QSet<int> empresas;
    QMap<int, QSet<QString>> pessoas, numeros, xmls;
    QList<const TributoItem*> tributos;
    for (const NotaFiscal* n : notas) {
        const CabecalhoNota& c = n->cabecalho;
        if (!empresas_.contains(c.empresa))
            empresas << c.empresa;
        for (const QString& p : {c.estabelecimento, c.emitente, c.destinatario})
            if (!p.isEmpty() && !pessoas_.contains({c.empresa, p}))
                pessoas[c.empresa] << p;
        if (TemNumero(c) && !numerosLidos_.contains({c.empresa, c.nrDoc}))
            numeros[c.empresa] << c.nrDoc;
        if (!c.nrXML.isEmpty())
            xmls[c.empresa] << c.nrXML;
        for (const TributoItem& t : n->tributos)
            tributos << &t;
    }
    referencias_.antecipa(tributos);
    if (!empresas.isEmpty()) {
        QVariantList valores;
        for (int e : empresas) {
            valores << e;
            empresas_.insert(e, false);
        }
        PercorreLeitura(db_,
                        u"SELECT codigo_empresa FROM empresas WHERE codigo_empresa IN (%1)"_s.arg(
                            MarcadoresSQL(valores.size())),
                        valores,
                        [this](const LinhaLida& l) { empresas_.insert(int(l.inteiro(0)), true); });
    }
    for (auto it = pessoas.begin(); it != pessoas.end(); ++it) {
        for (const QString& p : *it)
            pessoas_.insert({it.key(), p}, false);
        EmPartes(*it, [&](const QStringList& parte) {
            QVariantList valores{it.key()};
            for (const QString& p : parte)
                valores << p;
            PercorreLeitura(db_,
                            u"SELECT CdPessoa FROM CGePessoa WHERE CodEmpresa = ? AND CdPessoa IN "
                            "(%1)"_s.arg(MarcadoresSQL(parte.size())),
                            valores, [this, empresa = it.key()](const LinhaLida& l) {
                                pessoas_.insert({empresa, l.texto(0)}, true);
                            });
        });
    }
    for (auto it = numeros.begin(); it != numeros.end(); ++it) {
        for (const QString& nr : *it)
            numerosLidos_.insert({it.key(), nr});
        LeNotasPorValor(db_,
                        u"CdDoc, COALESCE(CdPessoa, ''), COALESCE(EspecieDoc, ''), "
                        "COALESCE(Serie, ''), NrDoc, COALESCE(Emitente, '')"_s,
                        QString(), u"NrDoc"_s, it.key(), *it,
                        [this, empresa = it.key()](const LinhaLida& l) {
                            const ChaveNota chave{empresa,    l.texto(1), l.texto(2),
                                                  l.texto(3), l.texto(4), l.texto(5)};
                            chaves_.insert(chave, l.inteiro(0));
                            chaveDoCodigo_.insert({empresa, l.inteiro(0)}, chave);
                        });
    }
    for (auto it = xmls.begin(); it != xmls.end(); ++it)
        antecipaXmls(it.key(), *it);
}

void RespostasNota::antecipaXmls(int empresa, const QSet<QString>& xmls)
{
    QSet<QString> novos;
    for (const QString& x : xmls)
        if (!x.isEmpty() && !xmlsLidos_.contains({empresa, x}))
            novos << x;
    if (novos.isEmpty())
        return;
    for (const QString& x : std::as_const(novos))
        xmlsLidos_.insert({empresa, x});
    LeNotasPorValor(db_, u"CdDoc, NrXML"_s, u"NrXML <> '' AND "_s, u"NrXML"_s, empresa, novos,
                    [this, empresa](const LinhaLida& l) {
                        const DaEmpresa xml{empresa, l.texto(1)};
                        xmls_.insert(xml, l.inteiro(0));
                        xmlDoCodigo_.insert({empresa, l.inteiro(0)}, xml);
                    });
}

void RespostasNota::guarda(const CabecalhoNota& c)
{
    const CodigoNota codigo{c.empresa, c.cdDoc};
    // What the reads found under the note's code, when it was stored already, is its old key.
    if (const auto it = chaveDoCodigo_.constFind(codigo); it != chaveDoCodigo_.cend()) {
        chaves_.remove(*it, c.cdDoc);
        chaveDoCodigo_.erase(it);
    }
    if (const auto it = xmlDoCodigo_.constFind(codigo); it != xmlDoCodigo_.cend()) {
        xmls_.remove(*it, c.cdDoc);
        xmlDoCodigo_.erase(it);
    }
    // Only keys read ahead are answered from memory; the others are read when asked.
    if (TemNumero(c) && numerosLidos_.contains({c.empresa, c.nrDoc})) {
        const ChaveNota chave = ChaveDe(c);
        chaves_.insert(chave, c.cdDoc);
        chaveDoCodigo_.insert(codigo, chave);
    }
    const DaEmpresa xml{c.empresa, c.nrXML};
    if (!c.nrXML.isEmpty() && xmlsLidos_.contains(xml)) {
        xmls_.insert(xml, c.cdDoc);
        xmlDoCodigo_.insert(codigo, xml);
    }
}

void RespostasNota::esqueceChaves()
{
    numerosLidos_.clear();
    chaves_.clear();
    chaveDoCodigo_.clear();
    xmlsLidos_.clear();
    xmls_.clear();
    xmlDoCodigo_.clear();
}

const TiposDasTabelas& RespostasNota::tipos()
{
    if (!tipos_)
        tipos_ = TiposDasTabelasDaNota(db_);
    return *tipos_;
}

bool RespostasNota::empresaExiste(int empresa)
{
    const auto it = empresas_.constFind(empresa);
    if (it != empresas_.cend())
        return *it;
    const bool existe =
        ValorSQL(db_, u"SELECT COUNT(*) FROM empresas WHERE codigo_empresa = ?"_s, {empresa})
            .toInt() > 0;
    empresas_.insert(empresa, existe);
    return existe;
}

bool RespostasNota::pessoaExiste(int empresa, const QString& pessoa)
{
    const DaEmpresa chave{empresa, pessoa};
    const auto it = pessoas_.constFind(chave);
    if (it != pessoas_.cend())
        return *it;
    const bool existe =
        ValorSQL(db_, u"SELECT COUNT(*) FROM CGePessoa WHERE CdPessoa = ? AND CodEmpresa = ?"_s,
                 {pessoa, empresa})
            .toInt() > 0;
    pessoas_.insert(chave, existe);
    return existe;
}

bool RespostasNota::chaveEmUso(const CabecalhoNota& c)
{
    if (!TemNumero(c))
        return false;
    if (numerosLidos_.contains({c.empresa, c.nrDoc}))
        return OutraNota(chaves_, ChaveDe(c), c.cdDoc);
    QVariantList parametros;
    const QString procura = CondicaoValorDaEmpresa(db_, u"NrDoc"_s, c.empresa, c.nrDoc, parametros);
    parametros << c.estabelecimento << c.especie << c.serie << c.emitente << c.cdDoc;
    return ValorSQL(db_,
                    u"SELECT COUNT(*) FROM CLFNotasFiscais WHERE %1 AND COALESCE(CdPessoa, '') = "
                    "? AND COALESCE(EspecieDoc, '') = ? AND COALESCE(Serie, '') = ? AND "
                    "COALESCE(Emitente, '') = ? AND CdDoc <> ?"_s.arg(procura),
                    parametros)
               .toInt() > 0;
}

bool RespostasNota::xmlEmUso(const CabecalhoNota& c)
{
    return xmlEmUso(c.empresa, c.nrXML, c.cdDoc);
}

bool RespostasNota::xmlEmUso(int empresa, const QString& nrXML, qint64 cdDoc)
{
    if (nrXML.isEmpty())
        return false;
    if (const DaEmpresa xml{empresa, nrXML}; xmlsLidos_.contains(xml))
        return OutraNota(xmls_, xml, cdDoc);
    QVariantList parametros;
    const QString procura = CondicaoValorDaEmpresa(db_, u"NrXML"_s, empresa, nrXML, parametros);
    parametros << cdDoc;
    return ValorSQL(
               db_,
               u"SELECT COUNT(*) FROM CLFNotasFiscais WHERE NrXML <> '' AND %1 AND CdDoc <> ?"_s
                   .arg(procura),
               parametros)
               .toInt() > 0;
}
