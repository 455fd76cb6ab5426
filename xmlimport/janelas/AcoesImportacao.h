#pragma once

#include "xmlimport/mapeamento/VarianteImportacao.h"

#include <QString>

#include <functional>
#include <initializer_list>

class QAbstractButton;
class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;
class QWidget;

// What the NF-e import windows share besides the import itself.

// The window's title (lblTitulo), bold and larger.
QLabel* TituloImportacao(const QString& texto);

// An open window of the program by its name, sub-window or window of its own.
QWidget* JanelaAberta(const QString& nome);

// "Baixar NFe": the portal window, on its NF-e page unless told otherwise.
void AbrePortalNFe(bool paginaNFe = true);

// "Instruções": the address of the import video, a setting, in the system browser; only an
// https address is opened.
void AbreInstrucoesImportacao();

// Imports the one file of the path box as the variant says: the complement dialog for this note,
// the messages, and the path emptied where the result says so. Whether the note was imported.
bool ImportaArquivoDaCaixa(const VarianteImportacao& variante, QLineEdit* txtCaminho);

// The hidden "Importar" button of the windows that keep the older one-pass import (cmdImporta):
// never shown, it imports the path box's file as that row of the variant table says.
QPushButton* BotaoUmaPassagem(QWidget* janela, QLineEdit* txtCaminho,
                              JanelaImportacao linha = JanelaImportacao::UmaPassagem);

// The keys of an import window: Esc closes the window (Tab follows the form's reading order).
void TeclasDaImportacao(QWidget* janela);

// The boxes of a window of one file: the path, "..." that chooses the file, "Importar" and
// "Baixar NFe".
struct CaixasArquivoXML {
    QLineEdit* caminho;
    QToolButton* busca;
    QPushButton* importa;
    QPushButton* portal;
};
// Creates the boxes into the window's members, named as the windows name them.
CaixasArquivoXML CriaCaixasArquivoXML(QLineEdit*& caminho, QToolButton*& busca,
                                      QPushButton*& importa, QPushButton*& portal);

// The end of a one-file window's construction: its width and keys, and its boxes' steps. A change
// of the path runs verifica, "..." busca, "Importar" importa (verifica and importa with a database
// failure shown, the window left as it was), "Baixar NFe" the variant's portal page.
void LigaJanelaArquivo(QWidget* janela, const CaixasArquivoXML& caixas,
                       const VarianteImportacao& variante, const std::function<void()>& verifica,
                       const std::function<void()>& busca, const std::function<void()>& importa);

// The file chosen in the file dialog goes in the path box, and Enter then imports it; a
// cancelled dialog (escolhido empty) changes nothing.
void PoeArquivoEscolhido(QLineEdit* caminho, QPushButton* importa, const QString& escolhido);
