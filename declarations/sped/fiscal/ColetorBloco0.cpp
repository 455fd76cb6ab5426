#include "ColetorBloco0.h"

#include <algorithm>
#include <vector>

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
    // Each code's number read once, not at every comparison.
    struct Chave {
        bool numerico = false;
        qlonglong valor = 0;
        QString codigo;
    };
    std::vector<Chave> chaves;
    chaves.reserve(size_t(codigos.size()));
    for (QString& codigo : codigos) {
        Chave c;
        c.valor = codigo.toLongLong(&c.numerico);
        c.codigo = std::move(codigo);
        chaves.push_back(std::move(c));
    }
    std::sort(chaves.begin(), chaves.end(), [](const Chave& a, const Chave& b) {
        if (a.numerico && b.numerico && a.valor != b.valor)
            return a.valor < b.valor;
        if (a.numerico != b.numerico)
            return a.numerico;
        return a.codigo < b.codigo;
    });
    for (qsizetype i = 0; i < codigos.size(); ++i)
        codigos[i] = std::move(chaves[size_t(i)].codigo);
    return codigos;
}
