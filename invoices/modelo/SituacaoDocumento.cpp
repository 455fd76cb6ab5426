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

QString ValorDoLancamentoSQL(const QString& lancamento, const QString& valor)
{
    return u"CASE WHEN EXISTS (SELECT 1 FROM CLFNotasFiscais s WHERE s.CodEmpresa = "
           "%1.codempresa AND s.CodNotaSS_LP = %1.codigo AND %2) THEN 0 ELSE %3 END"_s.arg(
               lancamento, DocumentoSemValoresSQL(u"s.SituacaoNotaICMS_IPI"_s), valor);
}
