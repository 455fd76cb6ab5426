#pragma once

#include <QSqlDatabase>
#include <QString>

// The program-wide state of the running program, one set per process, with the names the
// forms and modules share.
extern QSqlDatabase ConexaoBanco;
extern QString StringConexao;

extern int CodEmpresaAtual;
extern QString NomeEmpresaAtual;
extern QString CNPJEmpresaAtual;
extern QString EnderecoEmpresaAtual;
extern QString AnexoEmpresaAtual;
extern int CodEstabelecimentoAtual;
extern bool PlanoServicos;
extern bool PlanoSemFins;

extern int CodUsuarioAtual;
extern QString NomeUsuarioAtual;

extern QString TipoConexaoInternet;
extern QString ProxyURL;
extern QString ProxyPorta;
extern QString ProxyUsuario;
extern QString ProxySenha;
extern QString EnderecoSite;

extern bool EmpresaEnquadrada;
extern QString TextoBaixado;
extern QString CodigoSelecionado;

// Name of the program-wide connection.
inline const QString NomeConexaoBanco = QStringLiteral("ConexaoBanco");
