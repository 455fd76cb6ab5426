#pragma once

#include <QFont>
#include <QString>
#include <optional>

// The fonts the reports name ("Arial", "Tahoma", "Courier New", "Times New Roman", in any letter
// case) are drawn and measured with metric-compatible faces that the program registers itself
// (Liberation Sans, Tahoma of the Wine project, Liberation Mono, Liberation Serif), so preview,
// printer, PDF and word wrap agree on every machine.

// The report font of that name at the given size in points; empty when the name is none of the
// four, when its face is not installed, or when no GUI application is running.
std::optional<QFont> FonteRelatorio(const QString& nome, double tamanho);

// The width of a text in millimetres, measured at the printer's resolution.
double LarguraTextoMm(const QString& texto, const QFont& fonte);

// The height of one printed line of the font in millimetres (ascent and descent), measured the
// same way: printing a line moves the position down by it.
double AlturaLinhaMm(const QFont& fonte);

// The distance from the top of a line to its baseline in millimetres.
double AscendenteMm(const QFont& fonte);
