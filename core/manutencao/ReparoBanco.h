#pragma once

#include "core/empresa/ControleEmpresaRede.h"

#include <QDate>
#include <QList>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>

// The repair runs of the maintenance tool. Each reads the whole database first
// (ConfereBancoInteiro: damaged indexes alone are rebuilt, and the result says so; other damage
// refuses the run), then runs in one transaction, which also holds off the company lock of other
// PCs, and is refused (nothing read or written) while another PC holds a company it would change.
// Errors of the database reach the caller as ErroBanco, with everything rolled back.

// Inside a repair's transaction: no other PC can take or release a company until it ends
// (SQLite's transaction holds the write lock already).
void SeguraControleEmpresas(QSqlDatabase db);

struct ResultadoRedatacao {
    QString outroPC; // the PC that holds the company; the run was refused
    int notas = 0;   // invoices whose tax rows were re-dated
    bool indicesReconstruidos = false;
};

// Sets the date of the tax rows of the establishment's invoices of models 01, 06, 21 and 22
// entered from inicio to fim (both days included) to the entry date of their invoice, invoice
// after invoice in entry-date order. Refused while another PC holds the company.
ResultadoRedatacao RedataTributosNotas(QSqlDatabase db, int codEmpresa, int codEstabelecimento,
                                       const QDate& inicio, const QDate& fim,
                                       const QString& nomePC);

struct ResultadoReparoContas {
    QList<EmpresaEmOutroPC> emUso; // the run was refused while these are held
    QStringList linhasErro;        // the references left unrepaired
    bool indicesReconstruidos = false;
};

// Points each company's journal entries that use another company's account to the company's
// own account with the same levels in the chart variant of the company, where the account's
// levels are found in two or more other companies. A reference without such an own account
// gives a line of the error file (once for each own account of any company with those levels).
// Refused while another PC holds any company.
ResultadoReparoContas ReparaContasDeOutrasEmpresas(QSqlDatabase db, const QString& nomePC);

// The line of the error file for a company and the other company's account and its levels.
QString LinhaContaErro(int codEmpresa, qint64 conta, const QList<qint64>& niveis);

// The error file's bytes: each line in the Windows-1252 code page, ended by CR LF.
QByteArray ConteudoContasErros(const QStringList& linhas);
