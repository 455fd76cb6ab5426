#pragma once

#include "company/assistente/RascunhoNovaEmpresa.h"

#include <QString>
#include <QVariantList>
#include <optional>

class QComboBox;
class QLineEdit;
class QTreeWidget;
class QTreeWidgetItem;
class QWidget;

// The partner fields and the list of partners that the wizard's partners page and the partners
// editor share. A list row holds the name, then cells 1 to 14 as the fields show them (CPF,
// function, percentage, value, place and date of birth, street, number, complement, CEP, city,
// state, dependants, contribution), cell 15 empty and cell 16 the stored partner's code ("0"
// for a partner not stored yet).
struct CamposSocio {
    // Builds the fields and the list into a new layout of the window. With headings, the
    // identification fields come first and the partner's share in the company under its own.
    explicit CamposSocio(QWidget* janela, bool comTitulos = false);

    QLineEdit* nome;
    QLineEdit* cpf;
    QComboBox* funcao;
    QLineEdit* percentual;
    QLineEdit* valor;
    QLineEdit* localNascimento;
    QLineEdit* dataNascimento;
    QLineEdit* logradouro;
    QLineEdit* numero;
    QLineEdit* complemento;
    QLineEdit* cep;
    QLineEdit* cidade;
    QComboBox* estado;
    QLineEdit* dependentes;
    QLineEdit* contribuicao;
    QTreeWidget* lista;
};

// Fills the state and function lists when they are empty.
void PreencheListasSocio(QComboBox* estado, QComboBox* funcao);

// "Incluir": the checks in order (each with its message, the focus on its field); then the
// partner goes to the end of the list with the code given and the fields are emptied. With
// funcaoDaLista (the presumed-profit wizard) the function must be one of the list's entries,
// checked right after the name.
bool IncluiSocio(const CamposSocio& campos, const QString& codigo, bool funcaoDaLista = false);

// A double click: the selected partner leaves the list for the fields; returns its code.
QString DevolveSocioAosCampos(const CamposSocio& campos);

// "Remover": the partner selected in the list, or none. An empty list says so and takes the
// focus.
QTreeWidgetItem* SocioARemover(QTreeWidget* lista);

// The list as a whole: at least one partner, percentages adding up to 100,00 and, when the
// capital is given, values adding up to it (in cents). The failure's message, the focus on
// the list.
bool ConfereListaSocios(QTreeWidget* lista, std::optional<qint64> capitalCentavos);

// The partners of the list, as the fields showed them.
QVector<SocioNovaEmpresa> SociosDaLista(const QTreeWidget* lista);

// The columns of socios that a partner fills, in this order, and their values for a partner as
// listed: CPF digits, function in capitals, amounts read to the cent, the birth date (1 January
// 1900 when none), the CEP's digits, the state's letters, the number of dependants.
extern const QString ColunasSocioSQL;
QVariantList ValoresSocio(const SocioNovaEmpresa& socio);

// The stored code of a row (cell 16).
int CodigoSocioDaLinha(const QTreeWidget* lista, int linha);
