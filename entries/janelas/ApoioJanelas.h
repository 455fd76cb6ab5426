#pragma once

#include "chart/seletores/frmSeletorPlano.h"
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

// The establishments of the current company: "12.345.678/0001-90 (matriz)", item data its code;
// the head office first (selected in a list just filled), then the branches by code.
void PreencheEstabelecimentos(QComboBox* combo, bool soComNumero = false);

// The standard histories ordered by name, item data its code.
void PreencheHistoricos(QComboBox* combo);

// Shows the chart picker of that name (through the window registry) modally, the row of the code
// procura selected: the account chosen, nothing when it was closed without a choice. A picker that
// hides after a choice stays a child of pai and comes back as it was left; Esc or pai's closing
// unloads it.
std::optional<ContaEscolhida> EscolheConta(const QString& picker, QWidget* pai,
                                           const QString& procura = {});

// The hand-over of a person chosen in a register of persons: before the register opens (busca:
// it starts on its search), and its code afterwards (0 when none was chosen or saved there).
void PreparaCadastroPessoa(bool busca);
qint64 PessoaDoCadastro();

// Brevant and Orlumo ("LP" books) rather than Tervano.
bool LivrosPresumido();

// "Ajuda/Vídeo" of the entry forms: the entries' help video of the running program, in the
// help-video window when the program folder has its page, otherwise the maker's video page.
void AbreAjudaLancamentos(QWidget* pai);

// The generic lookups of the entry windows, opened on the row of the code typed; the chosen code,
// empty when cancelled.
QString BuscaCfop(const QString& procura = {});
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

// The boxes of an entry's document, as a window has them (a box it lacks stays null).
struct CaixasDocumento {
    QLineEdit* valor = nullptr;
    QLineEdit* noDoc = nullptr;
    QLineEdit* serie = nullptr;
    QLineEdit* subSerie = nullptr;
    QLineEdit* cfop = nullptr;
    QLineEdit* especie = nullptr;
    QComboBox* situacao = nullptr;
    QLineEdit* chaveAcesso = nullptr;
    QList<QComboBox*> pessoas;
};
// After a save every entry window starts the next entry as its first one: no amount, no
// document, CFOP "0000", kind "01", a regular note, no person. The dates, the history and the
// accounts are the user's and stay.
void IniciaDocumento(const CaixasDocumento& caixas);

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

// The key filter of the account boxes: "," becomes ".", "'" is swallowed, letters capitals.
void FiltroContaNaCaixa(QLineEdit* caixa);

// The account of an account box: the one chosen in its picker, else the code typed there taken
// as the picker takes a row (ContaDigitada: a refused code is named, the box keeps the focus and
// false comes back). An empty box is left as it is.
bool TomaContaDigitada(QLineEdit* caixa, QLabel* codigo, const QString& picker,
                       QLineEdit* nome = nullptr);

// An account box: a code typed there stays and is taken when the box is left, by Enter, Tab, a
// click or an access key (TomaContaDigitada with the picker's rules; a refused code keeps the
// focus in the box); the Down arrow opens the picker
// (abre, which searches the box's code); Enter moves on; any other key released there drops the
// account chosen (codigo "0", the box's tool tip and the name box emptied); the box selects its
// text when reached.
void DeclaraCaixaConta(QLineEdit* caixa, QLabel* codigo, const QString& picker,
                       const std::function<void()>& abre, QLineEdit* nome = nullptr);

// Date texts.
QString TextoData(const QDate& d);
