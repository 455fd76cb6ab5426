#include "gravacao/RespostasNota.h"

#include "banco/ExecutaSQL.h"
#include "banco/LeituraDireta.h"

#include <QMap>

using namespace Qt::StringLiterals;

namespace {

QString Junta(int empresa, const QString& valor)
{
    return QString::number(empresa) + u'\n' + valor;
}

// The note key as the unique index forms it (blank for a missing column).
QString Chave(int empresa, const QString& pessoa, const QString& especie, const QString& serie,
              const QString& nrDoc, const QString& emitente)
{
    return QStringList{QString::number(empresa), pessoa, especie, serie, nrDoc, emitente}.join(
        u'\n');
}

QString Chave(const CabecalhoNota& c)
{
    return Chave(c.empresa, c.estabelecimento, c.especie, c.serie, c.nrDoc, c.emitente);
}

bool TemNumero(const CabecalhoNota& c)
{
    return !c.nrDoc.isEmpty() && c.nrDoc != u"0"_s;
}

QString Marcadores(qsizetype n)
{
    return QStringList(n, u"?"_s).join(u',');
}

// Whether one of the stored codes under the key is not the note's own.
bool OutraNota(const QMultiHash<QString, qint64>& guardadas, const QString& chave, qint64 cdDoc)
{
    for (auto it = guardadas.constFind(chave); it != guardadas.cend() && it.key() == chave; ++it)
        if (*it != cdDoc)
            return true;
    return false;
}

} // namespace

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
            if (!p.isEmpty() && !pessoas_.contains(Junta(c.empresa, p)))
                pessoas[c.empresa] << p;
        if (TemNumero(c))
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
                            Marcadores(valores.size())),
                        valores,
                        [this](const LinhaLida& l) { empresas_.insert(int(l.inteiro(0)), true); });
    }
    for (auto it = pessoas.begin(); it != pessoas.end(); ++it) {
        QVariantList valores{it.key()};
        for (const QString& p : *it) {
            valores << p;
            pessoas_.insert(Junta(it.key(), p), false);
        }
        PercorreLeitura(db_,
                        u"SELECT CdPessoa FROM CGePessoa WHERE CodEmpresa = ? AND CdPessoa IN "
                        "(%1)"_s.arg(Marcadores(it->size())),
                        valores, [this, empresa = it.key()](const LinhaLida& l) {
                            pessoas_.insert(Junta(empresa, l.texto(0)), true);
                        });
    }
    numerosLidos_.clear();
    chaves_.clear();
    for (auto it = numeros.begin(); it != numeros.end(); ++it) {
        QVariantList valores{it.key()};
        for (const QString& nr : *it) {
            valores << nr;
            numerosLidos_ << Junta(it.key(), nr);
        }
        PercorreLeitura(
            db_,
            u"SELECT CdDoc, COALESCE(CdPessoa, ''), COALESCE(EspecieDoc, ''), "
            "COALESCE(Serie, ''), NrDoc, COALESCE(Emitente, '') FROM CLFNotasFiscais WHERE "
            "CodEmpresa = ? AND NrDoc IN (%1)"_s.arg(Marcadores(it->size())),
            valores, [this, empresa = it.key()](const LinhaLida& l) {
                chaves_.insert(
                    Chave(empresa, l.texto(1), l.texto(2), l.texto(3), l.texto(4), l.texto(5)),
                    l.inteiro(0));
            });
    }
    xmlsLidos_.clear();
    xmls_.clear();
    for (auto it = xmls.begin(); it != xmls.end(); ++it) {
        QVariantList valores{it.key()};
        for (const QString& x : *it) {
            valores << x;
            xmlsLidos_ << Junta(it.key(), x);
        }
        // "NrXML <> ''" is the condition of the access key's index: with it the read is a lookup
        // of that index, not a scan of the company's notes.
        PercorreLeitura(db_,
                        u"SELECT CdDoc, NrXML FROM CLFNotasFiscais WHERE CodEmpresa = ? AND "
                        "NrXML <> '' AND NrXML IN (%1)"_s.arg(Marcadores(it->size())),
                        valores, [this, empresa = it.key()](const LinhaLida& l) {
                            xmls_.insert(Junta(empresa, l.texto(1)), l.inteiro(0));
                        });
    }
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
    const QString chave = Junta(empresa, pessoa);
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
    if (numerosLidos_.contains(Junta(c.empresa, c.nrDoc)))
        return OutraNota(chaves_, Chave(c), c.cdDoc);
    return ValorSQL(
               db_,
               u"SELECT COUNT(*) FROM CLFNotasFiscais WHERE CodEmpresa = ? AND "
               "COALESCE(CdPessoa, '') = ? AND COALESCE(EspecieDoc, '') = ? AND "
               "COALESCE(Serie, '') = ? AND NrDoc = ? AND COALESCE(Emitente, '') = ? AND "
               "CdDoc <> ?"_s,
               {c.empresa, c.estabelecimento, c.especie, c.serie, c.nrDoc, c.emitente, c.cdDoc})
               .toInt() > 0;
}

bool RespostasNota::xmlEmUso(const CabecalhoNota& c)
{
    if (c.nrXML.isEmpty())
        return false;
    if (xmlsLidos_.contains(Junta(c.empresa, c.nrXML)))
        return OutraNota(xmls_, Junta(c.empresa, c.nrXML), c.cdDoc);
    return ValorSQL(db_,
                    u"SELECT COUNT(*) FROM CLFNotasFiscais WHERE CodEmpresa = ? AND NrXML <> '' "
                    "AND NrXML = ? AND CdDoc <> ?"_s,
                    {c.empresa, c.nrXML, c.cdDoc})
               .toInt() > 0;
}
