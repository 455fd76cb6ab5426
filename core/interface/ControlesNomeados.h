#pragma once

#include <QFont>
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

// A bold title label, larger than the form's text.
inline QLabel* TituloTela(const QString& nome, const QString& texto)
{
    QLabel* l = Rotulo(nome, texto);
    QFont f = l->font();
    f.setBold(true);
    f.setPointSizeF(f.pointSizeF() * 1.3);
    l->setFont(f);
    return l;
}
