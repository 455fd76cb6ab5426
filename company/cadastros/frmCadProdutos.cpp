#include "frmCadProdutos.h"

#include "BuscaCadastro.h"
#include "Produtos.h"
#include "core/banco/ErroBanco.h"
#include "core/banco/ExecutaSQL.h"
#include "core/banco/mod_FuncsSQL.h"
#include "core/buscas/BuscasPorCodigo.h"
#include "core/config/EnderecosWeb.h"
#include "core/interface/ControlesNomeados.h"
#include "core/interface/JanelaDisponivel.h"
#include "core/interface/Mensagens.h"
#include "core/interface/QuadroPrincipal.h"
#include "core/interface/TeclasControle.h"
#include "core/interface/TextoGuardado.h"
#include "core/interface/mod_Formatacao.h"
#include "core/numeros/FaixasCampos.h"
#include "core/programa/EstadoPrograma.h"
#include "core/programa/Programa.h"

#include <QAction>
#include <QDesktopServices>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolBar>
#include <QUrl>
#include <QVBoxLayout>

namespace {

const QString Aviso = QStringLiteral("Aviso");

QLineEdit* Caixa(const QString& nome)
{
    return Nomeado(new QLineEdit, nome);
}

QPushButton* Botao(const QString& nome, const QString& texto = QStringLiteral("..."))
{
    return Nomeado(new QPushButton(texto), nome);
}

// A rate box: the amount mask, and "0" when left empty.
void CaixaTaxa(QLineEdit* caixa)
{
    Teclas(caixa).filtro(MascaraValorKeyPress).aoSair([caixa] {
        if (caixa->text().isEmpty())
            caixa->setText(QStringLiteral("0"));
    });
}

bool EhNumero(const QString& texto)
{
    bool ok = false;
    texto.toLongLong(&ok);
    return ok;
}

} // namespace

frmCadProdutos::frmCadProdutos(QWidget* parent)
    : FormularioDialogo(parent), lblTitulo(Rotulo(QStringLiteral("lblTitulo"),
                                                  QStringLiteral("Cadastro de Produtos/Serviços"))),
      barra(this), fraProdutos(Nomeado(new QGroupBox, QStringLiteral("fraProdutos"))),
      txtCodigo(Caixa(QStringLiteral("txtCodigo"))),
      cmdBuscaCodigo(Botao(QStringLiteral("cmdBuscaCodigo"))),
      txtDescricao(Caixa(QStringLiteral("txtDescricao"))),
      txtUnidade(Caixa(QStringLiteral("txtUnidade"))),
      cmdBuscaUn(Botao(QStringLiteral("cmdBuscaUn"))),
      cmdInserirUnidade(
          Botao(QStringLiteral("cmdInserirUnidade"), QStringLiteral("Inserir Unidade"))),
      txtClassificacaoFiscal(Caixa(QStringLiteral("txtClassificacaoFiscal"))),
      cmdTabelaNcm(Botao(QStringLiteral("cmdTabelaNcm"), QStringLiteral("Tabela NCM/SH"))),
      txtCodTipoItem(Caixa(QStringLiteral("txtCodTipoItem"))),
      cmdBuscaTipoItem(Botao(QStringLiteral("cmdBuscaTipoItem"))),
      txtTipoItemDescricao(Caixa(QStringLiteral("txtTipoItemDescricao"))),
      txtAliquotaICMS(Caixa(QStringLiteral("txtAliquotaICMS"))),
      txtAliquotaIPI(Caixa(QStringLiteral("txtAliquotaIPI"))),
      txtReducaoBaseICMS(Caixa(QStringLiteral("txtReducaoBaseICMS"))),
      cmdListaProdutos(
          Botao(QStringLiteral("cmdListaProdutos"), QStringLiteral("Lista de Produtos"))),
      cmdManual(Botao(QStringLiteral("cmdManual"), QStringLiteral("Ajuda/Vídeo")))
{
    setObjectName(QStringLiteral("frmCadProdutos"));
    setWindowTitle(QStringLiteral("Produtos"));
    montaJanela();

    connect(txtCodigo, &QLineEdit::textChanged, this, &frmCadProdutos::carregaPorCodigo);
    connect(txtUnidade, &QLineEdit::textChanged, this, &frmCadProdutos::unidadeMudou);
    connect(txtCodTipoItem, &QLineEdit::textChanged, this, &frmCadProdutos::tipoItemMudou);
    barra.liga(this, &frmCadProdutos::novoClicado, &frmCadProdutos::salvaClicado,
               &frmCadProdutos::excluiClicado, &frmCadProdutos::voltaAoVazio);
    connect(cmdBuscaCodigo, &QPushButton::clicked, this, &frmCadProdutos::buscaCodigo);
    connect(cmdBuscaUn, &QPushButton::clicked, this, &frmCadProdutos::buscaUnidade);
    connect(cmdBuscaTipoItem, &QPushButton::clicked, this, &frmCadProdutos::buscaTipoItem);
    connect(cmdInserirUnidade, &QPushButton::clicked, this, [] {
        if (QWidget* janela = CriaJanelaDisponivel(QStringLiteral("frmCadUnidades")))
            MostraJanela(janela, true);
    });
    connect(cmdListaProdutos, &QPushButton::clicked, this, [] {
        if (QWidget* janela = CriaJanelaDisponivel(QStringLiteral("frmRelProdutos")))
            MostraJanela(janela, true);
    });
    connect(cmdTabelaNcm, &QPushButton::clicked, this, [] {
        const QString endereco = EnderecoWeb(QStringLiteral("TabelaNCM"));
        if (!endereco.isEmpty())
            QDesktopServices::openUrl(QUrl(endereco));
    });
    connect(cmdManual, &QPushButton::clicked, this,
            [] { MostraAjudaCadastro(QStringLiteral("Produtos e unidades")); });

    limpaCampos();
    barra.habilitaRegistro(false);
    cmdBuscaUn->setEnabled(false);
    cmdBuscaTipoItem->setEnabled(false);
}

void frmCadProdutos::montaJanela()
{
    txtCodigo->setReadOnly(true);
    txtCodTipoItem->setEnabled(false);
    txtTipoItemDescricao->setEnabled(false);
    for (QLineEdit* taxa : {txtAliquotaICMS, txtAliquotaIPI, txtReducaoBaseICMS})
        CaixaTaxa(taxa);
    txtDescricao->setMaxLength(int(LarguraDaColuna(u"CInProduto", u"DsProduto")));
    AparaAoSairDoFoco(txtDescricao);

    auto* grade = new QGridLayout(fraProdutos);
    const auto rotulo = [grade](int linha, int coluna, const char* texto) {
        grade->addWidget(new QLabel(QString::fromUtf8(texto)), linha, coluna);
    };
    rotulo(0, 0, "Código");
    grade->addWidget(txtCodigo, 1, 0);
    grade->addWidget(cmdBuscaCodigo, 1, 1);
    rotulo(0, 2, "Descrição");
    grade->addWidget(txtDescricao, 1, 2, 1, 3);
    rotulo(2, 0, "Unidade");
    grade->addWidget(txtUnidade, 3, 0);
    grade->addWidget(cmdBuscaUn, 3, 1);
    grade->addWidget(cmdInserirUnidade, 3, 2);
    rotulo(2, 3, "NCM/SH");
    grade->addWidget(txtClassificacaoFiscal, 3, 3);
    grade->addWidget(cmdTabelaNcm, 3, 4);
    rotulo(4, 0, "Tipo do Item");
    grade->addWidget(txtCodTipoItem, 5, 0);
    grade->addWidget(cmdBuscaTipoItem, 5, 1);
    grade->addWidget(txtTipoItemDescricao, 5, 2, 1, 3);
    rotulo(6, 0, "Alíquota do ICMS");
    grade->addWidget(txtAliquotaICMS, 7, 0);
    rotulo(6, 2, "Alíquota do IPI");
    grade->addWidget(txtAliquotaIPI, 7, 2);
    rotulo(6, 3, "Redução da base do ICMS (%)");
    grade->addWidget(txtReducaoBaseICMS, 7, 3);

    auto* botoes = new QHBoxLayout;
    botoes->addStretch();
    botoes->addWidget(cmdListaProdutos);
    botoes->addWidget(cmdManual);
    auto* coluna = new QVBoxLayout(this);
    coluna->addWidget(barra.tlbMenu);
    coluna->addWidget(lblTitulo);
    coluna->addWidget(fraProdutos);
    coluna->addLayout(botoes);
}

bool frmCadProdutos::aoDescarregar()
{
    LiberaBarraLateral();
    return true;
}

void frmCadProdutos::carregaPorCodigo()
{
    const QString codigo = txtCodigo->text();
    if (codigo.isEmpty()) {
        limpaCampos();
        ajustaModo(2);
        return;
    }
    const std::optional<Produto> p =
        LeCadastro([&] { return LeProduto(ConexaoBanco, codigo, CodEmpresaAtual); });
    if (!p)
        return;
    liberaProdutoGenerico();
    PoeTextoGuardado(txtDescricao, p->descricao, LarguraDaColuna(u"CInProduto", u"DsProduto"));
    codigoUnidade_ = p->unidade;
    txtUnidade->setText(BuscaUnidade(p->unidade, QString()));
    txtClassificacaoFiscal->setText(p->classificacaoFiscal);
    txtCodTipoItem->setText(p->tipoItem);
    txtAliquotaICMS->setText(p->aliquotaICMS);
    txtAliquotaIPI->setText(p->aliquotaIPI);
    txtReducaoBaseICMS->setText(p->reducaoBaseICMS);
    barra.habilitaRegistro(true);
    cmdBuscaCodigo->setEnabled(false);
    cmdBuscaUn->setEnabled(true);
    cmdBuscaTipoItem->setEnabled(true);
    novo_ = false;
    ajustaModo(3);
    // The generic product of the inventories keeps its description and unit.
    if (txtUnidade->text() == QLatin1String("UND") &&
        txtDescricao->text() == QLatin1String("Mercadorias")) {
        txtDescricao->setEnabled(false);
        txtUnidade->setEnabled(false);
        cmdBuscaUn->setEnabled(false);
    }
}

void frmCadProdutos::liberaProdutoGenerico()
{
    txtDescricao->setEnabled(true);
    txtUnidade->setEnabled(true);
}

void frmCadProdutos::unidadeMudou()
{
    const QString texto = txtUnidade->text();
    if (texto.isEmpty()) {
        codigoUnidade_.clear();
        return;
    }
    if (!EhNumero(texto))
        return;
    codigoUnidade_ = texto;
    txtUnidade->setText(BuscaUnidade(texto, QString()));
}

void frmCadProdutos::tipoItemMudou()
{
    txtTipoItemDescricao->clear();
    const QString codigo = txtCodTipoItem->text();
    if (codigo.isEmpty() || codigo == QLatin1String("0"))
        return;
    try {
        txtTipoItemDescricao->setText(
            ValorSQL(ConexaoBanco,
                     QStringLiteral("SELECT DsEscolha FROM CGeDominio WHERE CdDominio = "
                                    "'TIPOITEM' AND CdEscolha = ?"),
                     {codigo})
                .toString());
    } catch (const ErroBanco& e) {
        AvisaFalhaCadastro(e);
    }
}

void frmCadProdutos::novoClicado(bool pressionado)
{
    barra.salvar->setEnabled(pressionado);
    barra.cancelar->setEnabled(pressionado);
    cmdBuscaCodigo->setEnabled(!pressionado);
    cmdBuscaUn->setEnabled(pressionado);
    cmdBuscaTipoItem->setEnabled(pressionado);
    liberaProdutoGenerico();
    limpaCampos();
    ajustaModo(pressionado ? 1 : 2);
}

void frmCadProdutos::salvaClicado()
{
    if (txtCodigo->text().isEmpty() || txtDescricao->text().isEmpty() ||
        txtCodTipoItem->text().isEmpty() || txtUnidade->text().isEmpty()) {
        AvisaCamposChave();
        return;
    }
    Produto p;
    p.codigo = novo_ ? QString() : txtCodigo->text();
    p.descricao = txtDescricao->text();
    p.unidade = codigoUnidade_;
    p.classificacaoFiscal = txtClassificacaoFiscal->text();
    p.tipoItem = txtCodTipoItem->text();
    p.aliquotaICMS = txtAliquotaICMS->text();
    p.aliquotaIPI = txtAliquotaIPI->text();
    p.reducaoBaseICMS = txtReducaoBaseICMS->text();
    RegistroGravado r;
    try {
        r = GravaProduto(ConexaoBanco, p, CodEmpresaAtual);
    } catch (const ErroBanco& e) {
        AvisaFalhaCadastro(e);
        return;
    }
    AvisaGravacao(r);
    voltaAoVazio();
}

void frmCadProdutos::excluiClicado()
{
    const QString codigo = txtCodigo->text();
    if (RemoveCadastro([&] { DesativaProduto(ConexaoBanco, codigo, CodEmpresaAtual); },
                       [&] { return ExcluiProduto(ConexaoBanco, codigo, CodEmpresaAtual); }))
        voltaAoVazio();
}

void frmCadProdutos::voltaAoVazio()
{
    barra.mostraNovo(false);
    barra.habilitaRegistro(false);
    cmdBuscaCodigo->setEnabled(true);
    cmdBuscaUn->setEnabled(false);
    cmdBuscaTipoItem->setEnabled(false);
    liberaProdutoGenerico();
    limpaCampos();
    ajustaModo(2);
}

void frmCadProdutos::limpaCampos()
{
    for (QLineEdit* caixa :
         {txtCodigo, txtDescricao, txtUnidade, txtClassificacaoFiscal, txtCodTipoItem})
        caixa->clear();
    codigoUnidade_.clear();
    for (QLineEdit* taxa : {txtAliquotaICMS, txtAliquotaIPI, txtReducaoBaseICMS})
        taxa->setText(QStringLiteral("0,00"));
}

void frmCadProdutos::ajustaModo(int modo)
{
    if (modo == 1) {
        novo_ = true;
        txtCodigo->setText(
            ProximoCodigoCadastro(QStringLiteral("CdProduto"), QStringLiteral("CInProduto")));
    } else if (modo == 2) {
        novo_ = false;
        txtCodigo->clear();
    }
    DestacaCaixas({txtCodigo, txtDescricao, txtCodTipoItem, txtUnidade}, modo != 2);
}

void frmCadProdutos::buscaCodigo()
{
    txtCodigo->setText(BuscaCadastro(QStringLiteral("CdProduto, DsProduto"),
                                     QStringLiteral("CodEmpresa = ? AND Situacao = TRUE"),
                                     {CodEmpresaAtual},
                                     QStringLiteral("DsProduto COLLATE portugues"),
                                     QStringLiteral("CInProduto"), QStringLiteral("Produtos"), 6));
    txtCodigo->setFocus();
}

void frmCadProdutos::buscaUnidade()
{
    txtUnidade->setText(BuscaCadastro(
        QStringLiteral("CdUnidade, DsUnidade"),
        QStringLiteral("CodEmpresa = ? AND Situacao = TRUE"), {CodEmpresaAtual},
        QStringLiteral("CdUnidade"), QStringLiteral("CInUnidades"), QStringLiteral("Unidades"), 7));
    txtUnidade->setFocus();
}

void frmCadProdutos::buscaTipoItem()
{
    txtCodTipoItem->setText(BuscaCadastro(QStringLiteral("CdEscolha, DsEscolha"),
                                          QStringLiteral("CdDominio = 'TIPOITEM'"), {},
                                          QStringLiteral("CdEscolha"), QStringLiteral("CGeDominio"),
                                          QStringLiteral("Tipo do item"), 11));
}
