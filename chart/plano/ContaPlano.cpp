#include "ContaPlano.h"

#include <QStringList>

QString CodigoConta(const NiveisConta& n)
{
    QStringList partes;
    for (int v : n)
        partes << QString::number(v);
    return partes.join(u'.');
}

std::optional<NiveisConta> NiveisDoCodigo(const QString& codigo)
{
    const QStringList partes = codigo.trimmed().split(u'.');
    if (partes.size() != 5)
        return std::nullopt;
    NiveisConta n{};
    for (int i = 0; i < 5; ++i) {
        bool ok = false;
        n[i] = partes[i].toInt(&ok);
        if (!ok || n[i] < 0)
            return std::nullopt;
    }
    return n;
}

int NivelConta(const NiveisConta& n)
{
    for (int i = 4; i > 0; --i)
        if (n[i] != 0)
            return i + 1;
    return 1;
}

QString RotuloConta(const NiveisConta& n, const QString& descricao)
{
    return CodigoConta(n) + QStringLiteral(" - ") + descricao;
}

PartesRotulo SeparaRotulo(const QString& rotulo)
{
    const qsizetype p = rotulo.indexOf(QStringLiteral(" - "));
    if (p < 0)
        return {rotulo, {}};
    return {rotulo.left(p), rotulo.mid(p + 3)};
}
