#include "SituacaoDocumento.h"

#include <QStringList>
#include <array>

using namespace Qt::StringLiterals;

namespace {

constexpr std::array<QStringView, 4> SituacoesSemValores{u"02", u"03", u"04", u"05"};

} // namespace

bool DocumentoSemValores(QStringView situacao)
{
    const QStringView s = situacao.trimmed();
    for (QStringView c : SituacoesSemValores)
        if (s == c)
            return true;
    return false;
}

QString DocumentoSemValoresSQL(const QString& coluna)
{
    QStringList codigos;
    for (QStringView c : SituacoesSemValores)
        codigos << u'\'' + c.toString() + u'\'';
    return u"TRIM(COALESCE(%1, '')) IN (%2)"_s.arg(coluna, codigos.join(u", "_s));
}
