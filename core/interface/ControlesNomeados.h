#pragma once

#include <QLabel>
#include <QString>

// Controls carry the names the forms give them, which tests find them by.

template <class T> T* Nomeado(T* controle, const QString& nome)
{
    controle->setObjectName(nome);
    return controle;
}

inline QLabel* Rotulo(const QString& nome, const QString& texto = {})
{
    return Nomeado(new QLabel(texto), nome);
}
