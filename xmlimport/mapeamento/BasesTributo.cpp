#include "BasesTributo.h"

#include <QHash>

using namespace Qt::StringLiterals;

QString BuscaBaseICMS(const QString& codigo)
{
    static const QHash<QString, QString> tabela = {
        {u"000"_s, u"1"_s}, {u"020"_s, u"1"_s}, {u"051"_s, u"1"_s}, {u"040"_s, u"2"_s},
        {u"041"_s, u"2"_s}, {u"050"_s, u"3"_s}, {u"090"_s, u"3"_s}, {u"101"_s, u"3"_s},
        {u"102"_s, u"2"_s}, {u"103"_s, u"2"_s}, {u"201"_s, u"3"_s}, {u"202"_s, u"2"_s},
        {u"203"_s, u"2"_s}, {u"300"_s, u"2"_s}, {u"400"_s, u"2"_s}, {u"500"_s, u"3"_s},
        {u"900"_s, u"3"_s},
    };
    return tabela.value(codigo);
}

QString BuscaBaseIPI(const QString& codigo)
{
    static const QHash<QString, QString> tabela = {
        {u"050"_s, u"1"_s}, {u"051"_s, u"1"_s}, {u"052"_s, u"2"_s}, {u"053"_s, u"2"_s},
        {u"054"_s, u"3"_s}, {u"055"_s, u"3"_s}, {u"099"_s, u"3"_s},
    };
    return tabela.value(codigo);
}
