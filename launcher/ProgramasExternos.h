#pragma once

#include <QString>

namespace launcher {

// The maker's programs outside the suite are full paths in section [PROGRAMAS] of quillon.ini:
//   Contabilidade  the general accounting program
//   Faturamento    the billing program
//   ContasPagar    the accounts-payable program
//   Folha, Folha10 the payroll program: Folha where its folder exists, else Folha10
//   RaizFolha      the folder that holds the payroll program's data folders Pagrix and Pagrix10
// An empty setting means the program is not installed.
QString ProgramaExterno(const QString& chave);
bool ExisteProgramaExterno(const QString& chave);
// Starts it on its own with no arguments; false when it is missing or could not be started.
bool IniciaProgramaExterno(const QString& chave);

// The installation's client code, [CLIENTE] CodCliente of quillon.ini.
QString CodigoCliente();

// Uploads an empty file named by the client code to the installation's FTP server; a failure
// is not reported.
void EnviaArquivoClienteFTP();

} // namespace launcher
