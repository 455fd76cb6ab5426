#include "Referencias.h"

#include "NotaFiscal.h"
#include "core/banco/ExecutaSQL.h"
#include "core/banco/LeituraDireta.h"
#include "core/banco/MarcadoresSQL.h"

#include <QSet>

using namespace Qt::StringLiterals;

namespace {

// A list's code as the answers are kept: the two texts shared, not joined into a new one.
std::pair<QString, QString> ChaveLista(const QString& lista, const QString& codigo)
{
    return {lista, codigo};
}

} // namespace

QString CodigoCstIPI(const QString& cst)
{
    const QString codigo = QString(cst).remove(u' ');
    return codigo.size() == 3 && codigo.startsWith(u'0') ? codigo.mid(1) : codigo;
}

QString CstIcmsComOrigem(const QString& origem, const QString& cst)
{
    const QString o = origem.trimmed();
    if (o.size() != 1 || !o.at(0).isDigit() || cst.size() != 3 || !cst.startsWith(u'0'))
        return cst;
    return o + cst.mid(1);
}

bool Referencias::cfopExiste(int codigo)
{
    const auto it = cfops_.constFind(codigo);
    if (it != cfops_.cend())
        return *it;
    const bool existe =
        ValorSQL(db_, u"SELECT COUNT(*) FROM cfop WHERE codigo = ?"_s, {codigo}).toInt() > 0;
    cfops_.insert(codigo, existe);
    return existe;
}

bool Referencias::naLista(const QString& lista, const QString& codigo)
{
    const auto chave = ChaveLista(lista, codigo);
    const auto it = listas_.constFind(chave);
    if (it != listas_.cend())
        return *it;
    const bool existe =
        ValorSQL(db_, u"SELECT COUNT(*) FROM CGeDominio WHERE CdDominio = ? AND CdEscolha = ?"_s,
                 {lista, codigo})
            .toInt() > 0;
    listas_.insert(chave, existe);
    return existe;
}

void Referencias::antecipa(const QList<const TributoItem*>& tributos)
{
    QSet<int> cfops;
    QSet<QString> csts;
    // The texts of the row before of each kind: a batch's rows repeat a few codes, and a code
    // seen adds nothing to what is asked.
    QString cfopAntes, icmsAntes, ipiAntes;
    const auto repete = [](QString& antes, const QString& texto) {
        if (!antes.isNull() && antes == texto)
            return true;
        antes = texto;
        return false;
    };
    for (const TributoItem* t : tributos) {
        if (!repete(cfopAntes, t->cfop)) {
            bool ok = false;
            const int cfop = t->cfop.trimmed().toInt(&ok);
            if (ok && !cfops_.contains(cfop))
                cfops << cfop;
        }
        if (t->tributo == u"ICMS"_s) {
            if (repete(icmsAntes, t->cst))
                continue;
            const QString cst = QString(t->cst).remove(u' ');
            if (!listas_.contains(ChaveLista(u"CST"_s, cst)) ||
                !listas_.contains(ChaveLista(u"CSOSN"_s, cst)))
                csts << cst;
        } else if (t->tributo == u"IPI"_s) {
            if (repete(ipiAntes, t->cst))
                continue;
            const QString cst = CodigoCstIPI(t->cst);
            if (!listas_.contains(ChaveLista(u"CST_IPI"_s, cst)))
                csts << cst;
        }
    }
    if (!cfops.isEmpty()) {
        QVariantList valores;
        for (int c : cfops) {
            valores << c;
            cfops_.insert(c, false);
        }
        PercorreLeitura(
            db_, u"SELECT codigo FROM cfop WHERE codigo IN (%1)"_s.arg(MarcadoresSQL(cfops.size())),
            valores, [this](const LinhaLida& l) { cfops_.insert(int(l.inteiro(0)), true); });
    }
    if (!csts.isEmpty()) {
        QVariantList valores;
        for (const QString& c : csts) {
            valores << c;
            for (const QString& lista : {u"CST"_s, u"CSOSN"_s, u"CST_IPI"_s})
                listas_.insert(ChaveLista(lista, c), false);
        }
        PercorreLeitura(
            db_,
            u"SELECT CdDominio, CdEscolha FROM CGeDominio WHERE CdDominio IN ('CST', "
            "'CSOSN', 'CST_IPI') AND CdEscolha IN (%1)"_s.arg(MarcadoresSQL(csts.size())),
            valores, [this](const LinhaLida& l) {
                listas_.insert(ChaveLista(l.texto(0), l.texto(1)), true);
            });
    }
}
