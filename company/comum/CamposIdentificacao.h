#pragma once

#include <QString>

class GradeCampos;
class QLabel;
class QLineEdit;
class QVBoxLayout;
class QWidget;
struct ControlesEndereco;

// The head of the company's identification, which the wizard's identification page and the
// company data editor lay out, caption and check alike.

// The window's layout headed by the identification's titles; the editor also shows a subtitle,
// and its identification heading is bold.
QVBoxLayout* LayoutIdentificacao(QWidget* janela, bool comSubtitulo);

// The name, the CNPJ and the state and municipal registrations.
struct CaixasIdentificacao {
    QLineEdit* nome;
    QLineEdit* cnpj;
    QLineEdit* inscricaoEstadual;
    QLineEdit* inscricaoMunicipal;
};

// The labels a non-profit company renames.
struct RotulosIdentificacao {
    QLabel* nome;
    QLabel* cnpj;
};

// Adds the four boxes to the grid; the state registration's label is named as the window names
// it.
RotulosIdentificacao AdicionaIdentificacao(GradeCampos& grade, const CaixasIdentificacao& c,
                                           const QString& nomeRotuloEstadual);

// A non-profit company's captions: "Nome", the document's caption given, and headings that no
// longer speak of a company.
void RotulosSemFins(QWidget* janela, const RotulosIdentificacao& r, const QString& documento);

// The name and the address checks, in order. Each text ends as the window's own ends: the
// wizard's speak of the company "a ser cadastrada", the editor's street type one has a blank
// before its full stop.
struct FinsDasRecusas {
    QString empresa;
    QString tipoLogradouro;
};
bool ConfereNomeEEndereco(QLineEdit* nome, const ControlesEndereco& e, const FinsDasRecusas& fins);

// The IBGE code, found by its lookup, whose box takes no focus.
bool ConfereCodigoIBGE(const ControlesEndereco& e);

// A lone "0" for the registry number (NIRE) is refused.
bool ConfereNIRE(QLineEdit* nire);
