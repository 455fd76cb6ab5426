#pragma once

#include <QVariantList>
#include <memory>
#include <type_traits>
#include <utility>

// The list of the values given, in their order, each made once in its place: a list appended to
// or built from a brace list makes each value and then copies or moves it.
template <typename... Valores> QVariantList ListaDeValores(Valores&&... valores)
{
    static_assert((std::is_convertible_v<Valores&&, QVariant> && ...));
    QVariantList lista(qsizetype(sizeof...(Valores)));
    QVariant* p = lista.data();
    // Each place holds a null QVariant, which owns nothing: the value is made over it.
    (std::construct_at(p++, std::forward<Valores>(valores)), ...);
    return lista;
}
