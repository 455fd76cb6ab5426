#include "PerfilCadastroPessoa.h"

namespace {

const QStringList TitulosCadastro = {QStringLiteral("Cadastro de Clientes"),
                                     QStringLiteral("Cadastro de Fornecedores"),
                                     QStringLiteral("Cadastro de Estabelecimentos")};

QStringList Caixas(std::initializer_list<const char*> nomes)
{
    QStringList lista;
    for (const char* nome : nomes)
        lista << QString::fromLatin1(nome);
    return lista;
}

PerfilCadastroPessoa Cadastro(bool tervano)
{
    PerfilCadastroPessoa p;
    p.nome = QStringLiteral("frmCadPessoa");
    p.titulo = QStringLiteral("Cadastro");
    p.tipoInicial = tervano ? QStringLiteral("FORN") : QStringLiteral("Cadastro");
    p.titulos = TitulosCadastro;
    p.obrigatorias = Caixas({"txtCodigo", "txtNome", "txtCNPJ", "txtUF", "txtCidade"});
    if (tervano)
        p.estabelecimentoObrigatorioPara = {QStringLiteral("CLIE")};
    p.destacadas =
        Caixas({"txtCodigo", "txtNome", "txtCNPJ", "txtEstabelecimento", "txtUF", "txtCidade"});
    p.aparadas = Caixas({"txtNome", "txtEndereco", "txtNumero", "txtComplemento", "txtBairro"});
    if (tervano)
        p.aparadas << Caixas({"txtInscEstadual", "txtInscricaoMunicipal"});
    p.uso = tervano ? UsoGravado::Contador : UsoGravado::Fixo;
    p.contaUsoAoCarregar = true;
    p.maximoCNPJ = tervano ? 14 : 18;
    p.atendePedidoBusca = true;
    p.abertura = AberturaEstabelecimento::CriaDaEmpresa;
    p.buscaCodigoDesabilitadaEmESTA = tervano;
    return p;
}

PerfilCadastroPessoa LivrosFiscais(bool tervano)
{
    PerfilCadastroPessoa p;
    p.nome = QStringLiteral("frmCadPessoaLF");
    p.titulo = QStringLiteral("Livros Fiscais");
    p.tipoInicial = QStringLiteral("Cadastro");
    p.titulos = {QStringLiteral("Cadastro de Cliente/Consum./Associado"),
                 QStringLiteral("Cadastro de Fornecedor/Ente Cobrador"),
                 QStringLiteral("Alteração dos dados da Matriz")};
    if (tervano) {
        p.obrigatorias = Caixas({"txtCodigo", "txtNome", "txtUF", "txtCodMuniIBGE", "txtBairro",
                                 "txtEndereco", "txtNumero", "txtCNPJ"});
        p.destacadas = Caixas({"txtCodigo", "txtNome", "txtUF", "txtCidade", "txtCodMuniIBGE",
                               "txtBairro", "txtEndereco", "txtNumero", "txtCNPJ"});
    } else {
        p.obrigatorias =
            Caixas({"txtCodigo", "txtNome", "txtUF", "txtCNPJ", "txtCEP", "txtCodMuniIBGE",
                    "txtBairro", "txtEndereco", "txtNumero", "txtCidade"});
        p.ibgeDiferenteDeZero = true;
        p.destacadas = Caixas({"txtCodigo", "txtNome", "txtUF", "txtCidade"});
    }
    p.aparadas = Caixas({"txtNome", "txtEndereco", "txtNumero", "txtComplemento", "txtBairro",
                         "txtInscEstadual", "txtInscricaoMunicipal"});
    p.uso = UsoGravado::Fixo;
    p.usoFixo = tervano ? -1 : 0;
    p.estabelecimentoZeroParaESTA = true;
    p.excluir = AcaoExcluir::DesativaOuExclui;
    p.cancelarFecha = false;
    p.salvarFecha = false;
    p.limpaOutraPessoa = tervano;
    p.maiusculas = false;
    p.maximoCNPJ = tervano ? 14 : 18;
    p.abertura = AberturaEstabelecimento::CarregaAtual;
    p.buscaCodigoDesabilitadaEmESTA = true;
    p.ordemBuscaCodigo = QStringLiteral("NUso, DsPessoa COLLATE portugues");
    p.comListaEAjuda = true;
    return p;
}

PerfilCadastroPessoa ExtraCaixa(bool tervano)
{
    PerfilCadastroPessoa p;
    p.nome = QStringLiteral("frmCadPessoaExtraCaixa");
    p.titulo = QStringLiteral("Cadastro");
    p.tipoInicial = QStringLiteral("FORN");
    p.titulos = TitulosCadastro;
    if (tervano) {
        p.obrigatorias = Caixas({"txtCodigo", "txtNome", "txtCNPJ", "txtUF", "txtCidade",
                                 "txtBairro", "txtCodMuniIBGE"});
        p.estabelecimentoObrigatorioPara = {QStringLiteral("CLIE")};
        p.destacadas =
            Caixas({"txtCodigo", "txtNome", "txtCNPJ", "txtEstabelecimento", "txtUF", "txtCidade",
                    "txtCodMuniIBGE", "txtBairro", "txtEndereco", "txtNumero"});
    } else {
        p.obrigatorias = Caixas({"txtCodigo", "txtNome", "txtCNPJ", "txtUF", "txtCidade", "txtCEP",
                                 "txtCodMuniIBGE", "txtBairro", "txtEndereco", "txtNumero"});
        p.estabelecimentoObrigatorioPara = {QStringLiteral("CLIE"), QStringLiteral("FORN")};
        p.ibgeDiferenteDeZero = true;
        p.destacadas =
            Caixas({"txtCodigo", "txtNome", "txtCNPJ", "txtEstabelecimento", "txtUF", "txtCidade"});
    }
    p.aparadas = Caixas({"txtNome", "txtEndereco", "txtBairro", "txtNumero", "txtComplemento",
                         "txtInscEstadual", "txtInscricaoMunicipal"});
    p.uso = UsoGravado::Contador;
    p.contaUsoAoCarregar = true;
    p.estabelecimentoZeroParaESTA = !tervano;
    p.buscaDesistidaFecha = !tervano;
    p.maximoCNPJ = 18;
    p.atendePedidoBusca = true;
    p.buscaCodigoDesabilitadaEmESTA = tervano;
    p.comCadEstabelecimento = true;
    return p;
}

PerfilCadastroPessoa Estabelecimento(bool tervano)
{
    PerfilCadastroPessoa p;
    p.nome = QStringLiteral("frmCadEstabelecimento");
    p.titulo = QStringLiteral("Inserir estabelecimento");
    p.tipoInicial = QStringLiteral("FORN");
    p.titulos = TitulosCadastro;
    p.obrigatorias = Caixas({"txtCodigo", "txtNome", "txtCNPJ", "txtUF", "txtCidade"});
    p.estabelecimentoObrigatorioPara = {QStringLiteral("CLIE"), QStringLiteral("FORN")};
    p.destacadas =
        Caixas({"txtCodigo", "txtNome", "txtCNPJ", "txtEstabelecimento", "txtUF", "txtCidade"});
    if (tervano)
        p.aparadas = Caixas({"txtNome", "txtInscEstadual", "txtInscricaoMunicipal", "txtEndereco",
                             "txtNumero", "txtBairro", "txtComplemento"});
    p.uso = UsoGravado::NaoGrava;
    p.gravaEstabelecimento = false;
    p.gravaIBGE = false;
    p.maiusculas = false;
    p.filtraCNPJ = false;
    p.maximoCNPJ = 18;
    p.novoAoAtivar = true;
    p.propoeUF = false;
    p.comBuscaCodigo = false;
    p.comOutraPessoa = false;
    p.comIBGE = false;
    p.comIncluiMais = false;
    p.comEstabelecimento = true;
    return p;
}

} // namespace

PerfilCadastroPessoa PerfilPessoa(JanelaPessoa janela, Programa programa)
{
    const bool tervano = programa == Programa::Tervano;
    switch (janela) {
    case JanelaPessoa::Cadastro:
        return Cadastro(tervano);
    case JanelaPessoa::LivrosFiscais:
        return LivrosFiscais(tervano);
    case JanelaPessoa::ExtraCaixa:
        return ExtraCaixa(tervano);
    case JanelaPessoa::Estabelecimento:
        break;
    }
    return Estabelecimento(tervano);
}
