#pragma once

#include "company/cadastros/RegistrosCadastro.h"

#include <QDate>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <optional>

// The partners of a company (socios) as the partners register reads and writes them: the
// personal data and what the ECF declares of each partner. Database errors reach the caller as
// ErroBanco.

struct DadosSocio {
    QString nome;
    QString cpf;
    QDate dataNascimento;
    QString localNascimento;
    QString logradouro;
    QString numero; // as typed: "S/N" stays "S/N"
    QString complemento;
    QString cep;
    QString cidade;
    QString uf;
    QString funcao;
    double participacao = 0;
    QString indQualificacao;
    QString qualificacao;
    QDate dtInclusao;
    QDate dtSaida; // invalid: not left
};

// The qualification indicators, in the order the register offers them.
QStringList IndicadoresQualificacaoSocio();

// The qualifications an indicator offers, by its first two letters: PF and PJ have their codes,
// any other indicator (FI) none.
QStringList QualificacoesSocio(const QString& indicador);

// The company's partner of that code.
std::optional<DadosSocio> LeSocio(QSqlDatabase db, qint64 codigo, int empresa);

// Without a code, inserts the partner (capital, dependants and contribution 0) and answers the
// code the database gave it; with one, updates the company's partner of that code, keeping its
// capital, dependants and contribution, or inserts it when the company has no such partner.
RegistroGravado GravaSocio(QSqlDatabase db, std::optional<qint64> codigo, int empresa,
                           const DadosSocio& socio);

// Deletes the company's partner of that code and all its income rows, in one transaction.
void ExcluiSocio(QSqlDatabase db, qint64 codigo, int empresa);
