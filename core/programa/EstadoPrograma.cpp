#include "EstadoPrograma.h"

QSqlDatabase ConexaoBanco;
QString StringConexao;

int CodEmpresaAtual = 0;
QString NomeEmpresaAtual;
QString CNPJEmpresaAtual;
QString EnderecoEmpresaAtual;
QString AnexoEmpresaAtual;
int CodEstabelecimentoAtual = 0;
qint32 NumOrdemLivro = 0;
qint32 NumPaginasLivro = 0;
bool PlanoServicos = false;
bool PlanoSemFins = false;

int CodUsuarioAtual = 0;
QString NomeUsuarioAtual;

QString TipoConexaoInternet;
QString ProxyURL;
QString ProxyPorta;
QString ProxyUsuario;
QString ProxySenha;
QString EnderecoSite;

bool EmpresaEnquadrada = false;
QString TextoBaixado;
QString CodigoSelecionado;

bool CadastroPessoaPendente = false;
bool CadastroPessoaAutoSalvar = false;
bool CadastroPessoaSemAviso = false;
int NovoCadastroPessoa = 0;
qint64 OrigemCadastroPessoa = 0;
qint64 OrigemCadastroPessoa2 = 0;
int CodEmpresaCadastro = 0;
QString UFPadrao;
