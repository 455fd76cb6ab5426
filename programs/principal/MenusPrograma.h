#pragma once

#include "core/programa/Programa.h"

#include <QString>
#include <QVector>

// What differs between the main windows of Tervano, Brevant and Orlumo, as data: the caption,
// the menu tree, the tool-bar and side-bar buttons with their commands, and the status-bar
// panels. Each row names the programs that have it; a name or caption that differs between
// programs is one row per program group.

// The programs a row belongs to, as flags.
using Programas = unsigned;
inline constexpr Programas EmBrevant = 1;
inline constexpr Programas EmTervano = 2;
inline constexpr Programas EmOrlumo = 4;
inline constexpr Programas EmTodos = EmBrevant | EmTervano | EmOrlumo;

bool Pertence(Programas programas, Programa programa);

// What a menu item or a button does.
enum class Acao {
    Nenhuma,
    Janela,            // shows the window, modal or not, after writing a control's text; the
                       // new-company wizard's procedures are opened by name the same way
    Fundo,             // shows the window behind the dimming backdrop
    Portal,            // shows the web portal on one of its pages
    Executavel,        // starts another program of the suite
    PaginaWeb,         // opens a web page in the browser
    Fechar,            // closes the main window
    LancamentoCaixa,   // the cash-entry window, once a company is chosen
    ConcluirNotas,     // picks an invoice whose fiscal data are not completed
    ContabilGeral,     // hands over to the accounting program
    ArquivosEstaduais, // the state files of the company's state
    AjudaBackup,       // the backup help file, downloaded when missing
};

struct Comando {
    Acao acao = Acao::Nenhuma;
    // Janela, Fundo, Portal: the window; Executavel: the program's executable.
    QString janela;
    bool modal = false;
    // Janela: a control whose text is written first; Portal: the page's option button.
    QString controle;
    QString texto;
    // PaginaWeb: the setting that holds the site's address, and the page's path.
    QString site;
    QString caminho;
    // ConcluirNotas: the regime part of the invoices' filter.
    QString filtro;
    bool enquadramento = false;     // the regime check runs first
    bool recolheLateral = false;    // the side bar slides back first
    bool desabilitaLateral = false; // the side bar is disabled first
    bool terminaPrograma = false;   // Executavel: this program ends afterwards
};

// A menu or a menu item. A row that is the parent of others (in a program) is a menu there.
struct ItemMenu {
    QString nome;
    QString pai; // empty: on the menu bar
    QString legenda;
    Programas em;
    Programas mostrado; // shown at load in these programs
    Comando comando = {};
    QString tecla = {};
    Programas habilitado = EmTodos;
};

// Where a side-bar button stands in Brevant and Tervano; Orlumo has no tabs and puts every
// button of its own on the bar.
enum class LocalLateral { Aba1, Aba2, AbaixoDasAbas };

struct BotaoPrincipal {
    QString nome;
    QString legenda;
    Programas em;
    Comando comando = {};
    LocalLateral local = LocalLateral::Aba1; // side bar only
    bool mostrado = true;
    bool separador = false; // tool bar only: a narrow separator
};

struct PainelStatus {
    QString chave;
    QString texto;
    QString dica;
    bool imagem = false; // the alerts' picture stands before the text
};

QString TituloPrincipal(Programa programa);

// A caption of the menu bar with its access key, one letter in every program that has it: the
// letter its caption marks, or else the first initial of its words, or else its first letter,
// that no caption before it takes in a program they share (letters compared without accents and
// case). Any other text is returned as it stands.
QString LegendaDaBarraComTecla(const QString& legenda);

// Every row of every program, in the order of the menu bar.
const QVector<ItemMenu>& ItensMenu();
// The tool bar, left to right.
const QVector<BotaoPrincipal>& BotoesFerramentas();
// The side bar, tab by tab.
const QVector<BotaoPrincipal>& BotoesLaterais();
// The status bar's panels of the program, in order.
QVector<PainelStatus> PaineisStatus(Programa programa);
