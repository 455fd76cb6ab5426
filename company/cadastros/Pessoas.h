#pragma once

#include <QSqlDatabase>
#include <QString>
#include <optional>

// The record service of the person table (CGePessoa) that every person register uses. A person
// is one row of one kind ('CLIE', 'FORN', 'ESTA') of one company; its code is unique over the
// whole table. Database errors reach the caller as ErroBanco.

// The boxes of a person as the registers show and save them.
struct Pessoa {
    QString codigo;
    QString nome;
    QString cnpj;
    QString inscEstadual;
    QString inscMunicipal;
    QString uf;
    QString cidade;
    QString endereco;
    QString numero;
    QString complemento;
    QString bairro;
    QString cep;
    QString codMuniIBGE;
    QString estabelecimento;
    qint64 nUso = 0;
};

// The person of that code, kind and company.
std::optional<Pessoa> LePessoa(QSqlDatabase db, const QString& codigo, const QString& tipo,
                               int empresa);

// A person of another company to be copied into this one: the row of that code, unless the
// company already has a row of that code.
std::optional<Pessoa> LePessoaDeOutraEmpresa(QSqlDatabase db, const QString& codigo, int empresa);

// Lowers the use count of the person's row by one and returns the new count (Null counts as 0).
qint64 RegistraUsoPessoa(QSqlDatabase db, const QString& codigo, const QString& tipo, int empresa);

// What one save writes. A value left empty is not written.
struct GravacaoPessoa {
    Pessoa pessoa;
    QString tipo;
    int empresa = 0;
    std::optional<qint64> estabelecimento; // CodEstabelecimento of both rows
    std::optional<qint64> nUso;            // NUso of both rows
    bool gravaIBGE = true;                 // CodMuniIBGE
    QString outroTipo;                     // the kind of a second row, when one is asked for
};

struct PessoaGravada {
    qint64 codigo = 0;
    bool atualizada = false; // an existing row was updated
    qint64 codigoOutro = 0;  // the second row's code
};

// Updates the row of the shown code, kind and company when there is one (its Situacao stays);
// otherwise inserts an active row under a code allocated now. The second row, when asked for,
// is inserted under a code of its own. All in one transaction.
PessoaGravada GravaPessoa(QSqlDatabase db, const GravacaoPessoa& g);

// Disables the person's row.
void DesativaPessoa(QSqlDatabase db, const QString& codigo, const QString& tipo, int empresa);

// Deletes the person's row unless rows of other tables point to the code; false when it is in
// use (nothing is deleted).
bool ExcluiPessoa(QSqlDatabase db, const QString& codigo, const QString& tipo, int empresa);
