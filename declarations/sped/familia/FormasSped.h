#pragma once

#include "declarations/arquivo/Leiaute.h"

// The text forms of the SPED fields, as the register tables name them:
//  D    date, ddmmyyyy
//  S    text as stored
//  T    text without the blanks at both ends
//  CD   code: every "-", "/" and "." removed, then trimmed
//  SF   amount in short form, rounded at the field's decimals ("1234,5", "100", "0")
//  RSF  short form of money: rounded at two decimals
//  D2   two decimals always ("1234,50", "0,00")
//  U2D  two decimals always, in a field without sign
//  TY   an amount typed by the user, written with two decimals
// Amounts are rounded half away from zero and never written in exponent notation. No amount
// field of these layouts carries a sign: a negative amount is a failure of the file.
enum class FormaSped { D, S, T, CD, SF, RSF, D2, U2D, TY };

// A field of that form; tamanho is the longest text (cut there) and casas the decimals of SF.
Campo CampoSped(const QString& nome, FormaSped forma, int tamanho = 0, int casas = 2);
