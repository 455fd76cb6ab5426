#pragma once

#include "chart/seletores/CaixaConta.h"
#include "entries/controles/ControlesLancamento.h"
#include <QDate>
#include <QString>

#include <functional>

#include <optional>

class QComboBox;
class QLabel;
class QLineEdit;
class QTreeWidget;
class QWidget;
struct LinhaLancamento;

// Pieces the entry windows share.

// The hand-over of a person chosen in a register of persons: before the register opens (busca:
// it starts on its search), and its code afterwards (0 when none was chosen or saved there).
void PreparaCadastroPessoa(bool busca);
qint64 PessoaDoCadastro();

// Brevant and Orlumo ("LP" books) rather than Tervano.
bool LivrosPresumido();

// "Ajuda/Vídeo" of the entry forms: the entries' help video of the running program, in the
// help-video window when the program folder has its page, otherwise the maker's video page.
void AbreAjudaLancamentos(QWidget* pai);

// The kind-of-document lookup, opened on the code in the box: the chosen code goes in the box,
// "Cancelar" leaves it as it was.
void EscolheEspecie(QLineEdit* caixa);

// Lowers the use counter of a CFOP (a code with no row is left alone).
void ContaUsoCFOP(const QString& cfop);

// Opens the invoice form on a note, with the CFOP and the entry's code.
void AbreNotaFiscal(qint64 cdDoc, const QString& cfop, qint64 codLancamento, QWidget* pai);

// Fills a list with the entry rows ("Data", "Débito", "Crédito", "Histórico", "Nº Doc",
// "Valor"), each keyed "C" and the entry's code in its data.
void PreencheListaLancamentos(QTreeWidget* lista, const QList<LinhaLancamento>& linhas);
QTreeWidget* CriaListaLancamentos(QWidget* pai);
// Makes the row of that key ("C" and the entry's code) the list's chosen row, scrolled into
// sight; a key the list does not hold changes nothing.
void EscolheNaLista(QTreeWidget* lista, const QString& chave);
// The code of the list's selected row, 0 when none.
qint64 CodigoSelecionadoNaLista(QTreeWidget* lista);

// Whether an entry's note takes its access key: an NF-e (kind 55) cancelled, denied or voided,
// whose record in the files carries the key because the note has no other.
bool ExigeChaveAcesso(const QString& especie, const QString& situacao);
// The access key box of the entry windows: digits, at most 44.
void DeclaraCaixaChaveAcesso(QLineEdit* caixa);
// The key typed in its box when it is a whole NF-e key (44 digits, its check digit right);
// otherwise the message, the focus in the box and nothing.
std::optional<QString> ChaveAcessoDigitada(QLineEdit* caixa);

// Shows a database failure: what failed and the database's words.
void AvisaFalha(const QString& oque, const QString& descricao);
