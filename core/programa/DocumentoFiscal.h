#pragma once

#include <QString>

// The one check of a CPF or CNPJ typed in any box: what a window takes as a person's or a
// firm's document goes through DocumentoValido.

enum class Documento {
    CPF,       // eleven digits
    CNPJ,      // fourteen digits
    CPFOuCNPJ, // a CPF by eleven digits, a CNPJ by fourteen
};

// True when the text, points, slashes and hyphens aside, is a document of the kind the Federal
// Revenue can have issued: digits only, as many as the kind takes, both check digits right, and
// not one digit repeated throughout ("111.111.111-11" and "00.000.000/0000-00", whose check
// digits work out, are refused).
bool DocumentoValido(const QString& texto, Documento tipo);
