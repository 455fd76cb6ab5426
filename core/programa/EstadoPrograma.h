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
// The order number and sheets of the fiscal book whose terms were last shown.
extern qint32 NumOrdemLivro;
extern qint32 NumPaginasLivro;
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

// Hand-over between the person registers and the entry forms that open them. The marks are
// set (true) or clear.
extern bool CadastroPessoaPendente;   // a search request for the next register shown
extern bool CadastroPessoaAutoSalvar; // the next person loaded is checked and saved at once
extern bool CadastroPessoaSemAviso;   // the next update of a person shows no message
extern int NovoCadastroPessoa;        // 1: a register saved a person since the form set 0
extern qint64 OrigemCadastroPessoa;   // the code of the person just saved
extern qint64 OrigemCadastroPessoa2;  // that person's establishment
extern int CodEmpresaCadastro;        // the company of the open register
// The installation's default state of a new person (two letters), empty when none.
extern QString UFPadrao;

// Name of the program-wide connection.
inline const QString NomeConexaoBanco = QStringLiteral("ConexaoBanco");
