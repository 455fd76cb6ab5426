#pragma once

#include <QString>
#include <array>

// The dashboard's thirty tiles and four panels as one table: what every part of the window
// (building, the layout file, the shortcut list, dragging, the actions) reads about them.
// Positions and sizes are twips, relative to the window's client area.

struct RetanguloTwips {
    float left = 0, top = 0, width = 0, height = 0;
};

// What a double click on a tile's picture does.
enum class TipoAcaoBloco {
    ItemPrincipal,    // triggers the main window's menu item or button of that name
    Janela,           // opens the registered window, modal
    Backup,           // the backup dialog, modal, with the periodic save paused
    SelecionaEmpresa, // closes the dashboard, then company selection, not modal
    Folha,            // the payroll program, after the main window's normal closing
    ProgramaSuite,    // the suite's program of that name, after the main window's normal closing
};

struct AcaoBloco {
    TipoAcaoBloco tipo;
    QString nome; // the item or the window
};

struct Bloco {
    QString nome;    // "Clientes": picture imgClientes, caption lblClientes
    QString legenda; // the caption's text
    int linha;       // row of the shortcut list, 1 to 30
    QString textoLista;
    QString chaveLista;
    bool mostrado; // shown with no stored layout
    bool estica;   // picture stretched to its control
    RetanguloTwips imagem;
    RetanguloTwips rotulo;
    // Caption placing, from the picture's Top (and Left) by the layout reader, by the lower
    // bound of dragging, and by the shortcut list when the tile is hidden.
    float desvioLeituraTopo;
    float desvioLeituraEsquerda;
    float desvioArrasto;
    float desvioOculto;
    AcaoBloco acao;

    QString nomeImagem() const { return QStringLiteral("img") + nome; }
    QString nomeRotulo() const { return QStringLiteral("lbl") + nome; }
};

inline constexpr int NumeroBlocos = 30;

// In the order of the layout file.
const std::array<Bloco, NumeroBlocos>& Blocos();

// The tile of a shortcut-list row (1 to 30).
const Bloco& BlocoDaLinha(int linha);
// Its index in Blocos().
int IndiceDaLinha(int linha);

// The four panels the layout file keeps, in its order: the web panels and the quick cash entry.
struct PainelLayout {
    QString nome;  // the frame or picture box
    QString caixa; // its check box in the settings panel
    RetanguloTwips area;
};

inline constexpr int NumeroPaineis = 4;
const std::array<PainelLayout, NumeroPaineis>& PaineisLayout();
