#pragma once

#include "TabelaBlocos.h"

#include <QByteArray>
#include <QString>
#include <array>

// The dashboard's layout as a model, and the text file "SS.ini" that keeps it between openings.
// Twips, single precision.

struct EstadoBloco {
    float top = 0, left = 0;             // the picture
    float rotuloTop = 0, rotuloLeft = 0; // its caption
    bool visivel = false;                // picture and caption
    bool marcado = false;                // the tick of its shortcut-list row
};

struct EstadoPainel {
    float top = 0, left = 0;
    bool visivel = false;
    bool marcado = false; // its check box in the settings panel
};

struct EstadoLayout {
    std::array<EstadoBloco, NumeroBlocos> blocos; // in the order of Blocos()
    std::array<EstadoPainel, NumeroPaineis> paineis;
};

// The layout a first opening shows: the stored positions, the default tiles shown and ticked,
// every panel hidden and unticked.
EstadoLayout LayoutPadrao();

// The file's name in the data folder.
QString ArquivoLayout();

// The whole file: "DASH", "TRUE", an empty line, then five lines per tile and panel (name in
// brackets, TOP=, LEFT=, ATIVO= from the row's tick or the panel's box, an empty line); 173
// lines ended by CR LF. Numbers in the program's Brazilian format.
QByteArray TextoLayout(const EstadoLayout& estado);

// Applies a file's text to the layout. Lines end at CR LF or a lone CR. A line naming a tile or
// panel (brackets removed, names compared exactly) followed by a TOP and a LEFT line with a
// number and an ATIVO line sets its position and, by ATIVO "TRUE" exactly, whether it is shown
// and ticked; a tile's caption follows its picture by the reader's offsets. Any order, the last
// of a repeated section counting; a section without its three value lines is skipped.
void AplicaTextoLayout(const QByteArray& texto, EstadoLayout& estado);

// Writes the file whole (a temporary file renamed over the old one); false when it cannot.
bool GravaLayout(const QString& arquivo, const EstadoLayout& estado);

// Reads the file into the layout: false when it does not exist or cannot be read, which
// leaves the layout as it was.
bool LeLayout(const QString& arquivo, EstadoLayout& estado);

// Numbers of the file: no group separator, a decimal comma, up to seven significant digits.
QString TextoNumeroLayout(float valor);
