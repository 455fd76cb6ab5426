#pragma once

#include "core/programa/Programa.h"

#include <QSqlDatabase>
#include <QString>
#include <QVector>
#include <optional>

// The work of company selection: the list of companies, the row of the chosen one, the switch
// of its regime and the current-company context. Database errors reach the caller as ErroBanco.

// The model company: choosing it starts the new-company wizard; it is never deleted.
inline constexpr int CodigoEmpresaModelo = 30;

// A regime flag of empresas: empty when the column is Null.
using Marca = std::optional<bool>;

// The columns of an empresas row that selection reads.
struct EmpresaSelecao {
    int codigo = 0;
    QString nome;
    QString cnpj;
    QString tipoatividade;
    QString uf;
    QString logradouro; // with its type when read for one company (LeEmpresaSelecao)
    QString numero;
    QString cidade;
    QString anexo;
    Marca ss;
    Marca lp;
    Marca orlumo;
};

// One entry of the selection list.
struct LinhaEmpresa {
    int codigo = 0;
    QString chave;         // "C" + the code in six digits
    QString nome;          // "Razão social"
    QString documento;     // "CNPJ/CPF/Outros"
    QString enquadramento; // "Enquadramento"
};

// "C000030" for company 30, and back (the number of the last six characters).
QString ChaveEmpresa(int codigo);
int CodigoDaChave(const QString& chave);

// The regime label of the list, by the program's rules.
QString RotuloEnquadramento(Programa programa, const EmpresaSelecao& e);

// The companies the program lists, ordered by name: all but those whose SS and LP are both
// false (a Null flag is not false).
QVector<LinhaEmpresa> ListaEmpresas(QSqlDatabase db, Programa programa);

// The row of the company; empty when it is not registered.
std::optional<EmpresaSelecao> LeEmpresaSelecao(QSqlDatabase db, int codigo);

// The switch of the chosen company to the program's regime, when the program asks for one.
struct MudancaRegime {
    bool necessaria = false;
    bool desmarcaOrlumo = false; // Brevant: a company of the accounting program leaves it
};
MudancaRegime MudancaRegimeNecessaria(Programa programa, const EmpresaSelecao& e);

// The question, with its title, that asks the user to agree to the switch.
QString PerguntaMudancaRegime(Programa programa);
QString TituloMudancaRegime(Programa programa);

// Writes the switch in one transaction: the regime flags and framing texts of the company and,
// in Tervano, its establishments marked 'C' become head offices 'M'.
void AplicaMudancaRegime(QSqlDatabase db, Programa programa, const EmpresaSelecao& e,
                         const MudancaRegime& mudanca);

// Whether the program may work on the company: Orlumo only on companies of the accounting
// program.
bool EmpresaAceitaPeloPrograma(Programa programa, const EmpresaSelecao& e);

// The first 14 characters of the CNPJ without ".", "-" and "/": the form in which establishments
// (filiais.cnpj_matriz) name their company.
QString DigitosCNPJ(QString cnpj);

// The address line of the context: "RUA A Nº 10 - BLUMENAU - SC".
QString EnderecoEmpresa(const EmpresaSelecao& e);

// Fills the current-company context from the row (chart variant, CNPJ, address, annex); the
// code and name are the caller's.
void DefineContextoEmpresa(const EmpresaSelecao& e);

// True when the company's legal representative has no form of address yet (no row, or an
// empty Tratamento).
bool FaltaTratamentoRepresentante(QSqlDatabase db, int codigo);
