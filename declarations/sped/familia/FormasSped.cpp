/*
 * Translates each SPED text form into the field constructor that carries it out. Size matters only
 * to the text forms, and casas only to SF.
 */
#include "FormasSped.h"

Campo CampoSped(const QString& nome, FormaSped forma, int tamanho, int casas)
{
    switch (forma) {
    case FormaSped::D:
        return CampoData(nome);
    case FormaSped::S:
        return CampoTexto(nome, tamanho);
    case FormaSped::T:
        return CampoPreparado(nome, tamanho, PreparoTexto::Apara);
    case FormaSped::CD:
        return CampoPreparado(nome, tamanho, PreparoTexto::SemPontuacao);
    case FormaSped::SF:
        return CampoNumeroCurto(nome, casas);
    case FormaSped::RSF:
        // The decimals are fixed here: a casas of 4 is ignored.
        return CampoNumeroCurto(nome, 2);
    case FormaSped::D2:
    case FormaSped::U2D:
    case FormaSped::TY:
        return CampoNumero(nome, 0, 2);
    }
    // Reached only by a value outside the enum, which is treated as plain text.
    return CampoTexto(nome, tamanho);
}
