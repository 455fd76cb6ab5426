#include "ColetorBloco0.h"

#include <algorithm>

void ColetorBloco0::usaObservacao(const QString& codigo, const QString& texto)
{
    if (!codigo.isEmpty() && !observacoes_.contains(codigo))
        observacoes_.insert(codigo, texto);
}

QStringList ColetorBloco0::Ordenados(const QSet<QString>& codigos)
{
    QStringList lista(codigos.cbegin(), codigos.cend());
    lista.removeAll(QString());
    return Ordenados(lista);
}

QStringList ColetorBloco0::Ordenados(QStringList codigos)
{
    std::sort(codigos.begin(), codigos.end(), [](const QString& a, const QString& b) {
        bool na = false, nb = false;
        const qlonglong va = a.toLongLong(&na), vb = b.toLongLong(&nb);
        if (na && nb && va != vb)
            return va < vb;
        if (na != nb)
            return na;
        return a < b;
    });
    return codigos;
}
