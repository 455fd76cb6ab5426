#include "frmPlano.h"

#include "AlteracaoConta.h"
#include "ArvorePlano.h"
#include "ExclusaoConta.h"
#include "MensagensPlano.h"
#include "OperacoesPlano.h"
#include "chart/apoio/JanelasApoio.h"
#include "core/banco/ErroBanco.h"
#include "core/banco/ExecutaSQL.h"
#include "core/banco/mod_FuncsSQL.h"
#include "core/buscas/BuscaGenerica.h"
#include "core/interface/ControlesNomeados.h"
#include "core/interface/JanelaDisponivel.h"
#include "core/interface/MascaraTexto.h"
#include "core/interface/Mensagens.h"
#include "core/interface/QuadroPrincipal.h"
#include "core/interface/TeclasControle.h"
#include "core/interface/TrabalhoDigitado.h"
#include "core/interface/mod_Formatacao.h"
#include "core/programa/EstadoPrograma.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

QPushButton* Botao(const QString& nome, const QString& texto, const QString& dica = {})
{
    auto* b = Nomeado(new QPushButton(texto), nome);
    b->setToolTip(dica);
    return b;
}

QLabel* Amostra(const QString& nome, const QColor& cor)
{
    auto* a = Rotulo(nome);
    a->setFixedSize(17, 17);
    a->setStyleSheet(
        QStringLiteral("background-color: %1; border: 1px solid black;").arg(cor.name()));
    return a;
}

QHBoxLayout* Linha(std::initializer_list<QWidget*> controles, bool estica = true)
{
    auto* l = new QHBoxLayout;
    for (QWidget* c : controles)
        l->addWidget(c);
    if (estica)
        l->addStretch();
    return l;
}

QVBoxLayout* Campo(QLabel* rotulo, QWidget* controle)
{
    auto* l = new QVBoxLayout;
    l->setSpacing(2);
    l->addWidget(rotulo);
    l->addWidget(controle);
    return l;
}

bool SubnivelSemCopia(const NiveisConta& n)
{
    const bool bloco =
        (n[0] == 2 && n[1] == 4 && n[2] == 1) || (n[0] == 1 && n[1] == 1 && n[2] == 4);
    return bloco || (n[0] == 3 && n[3] == 0);
}

} // namespace

frmPlano::frmPlano(QWidget* parent)
    : Formulario(parent), lblTitulo(Rotulo(QStringLiteral("lblTitulo"),
                                           QStringLiteral("Definição do plano de contas"))),
      lblSubTitulo(Rotulo(QStringLiteral("lblSubTitulo"),
                          QStringLiteral("Criação de contas, visualização e manutenção do plano "
                                         "de contas"))),
      lblCodigo(Rotulo(QStringLiteral("lblCodigo"), QStringLiteral("lblCodigo"))),
      lblLegenda(Rotulo(QStringLiteral("lblLegenda"), QStringLiteral("Legenda:"))),
      lblJaRef(Rotulo(QStringLiteral("lblJaRef"), QStringLiteral("Contas já referenciadas"))),
      lblSemRef(Rotulo(QStringLiteral("lblSemRef"), QStringLiteral("Contas sem referência"))),
      lblSemRefUsuario(Rotulo(QStringLiteral("lblSemRefUsuario"),
                              QStringLiteral("Contas criadas pelo usuário, porém sem referência"))),
      lblPlano(Rotulo(QStringLiteral("lblPlano"), QStringLiteral("Lista do plano de contas"))),
      trvPlanos(Nomeado(new QTreeWidget, QStringLiteral("trvPlanos"))),
      lblPainel(Rotulo(QStringLiteral("lblPainel"),
                       QStringLiteral("Opções de manutenção do plano de contas"))),
      cmdIncluir(Botao(QStringLiteral("cmdIncluir"), QStringLiteral("&Incluir"))),
      cmdAlterar(Botao(QStringLiteral("cmdAlterar"), QStringLiteral("&Alterar"))),
      cmdExcluir(Botao(QStringLiteral("cmdExcluir"), QStringLiteral("&Excluir"))),
      cmdSalvar(Botao(QStringLiteral("cmdSalvar"), QStringLiteral("&Salvar"))),
      cmdCancelar(Botao(QStringLiteral("cmdCancelar"), QStringLiteral("&Cancelar"))),
      cmdPlanoRef(Botao(QStringLiteral("cmdPlanoRef"),
                        QStringLiteral("Associar conta ao Plano Referencial RFB"))),
      lblCopiaEmpresa(Rotulo(QStringLiteral("lblCopiaEmpresa"),
                             QStringLiteral("Exporta conta para a empresa:"))),
      txtCopiaEmpresa(Nomeado(new QLineEdit, QStringLiteral("txtCopiaEmpresa"))),
      cmdBuscaCopiaEmpresa(Botao(QStringLiteral("cmdBuscaCopiaEmpresa"), QStringLiteral("..."))),
      cmdCopiaConta(Botao(QStringLiteral("cmdCopiaConta"), QStringLiteral("Exportar"),
                          QStringLiteral("Salva dados"))),
      lblIdConta(Rotulo(QStringLiteral("lblIdConta"), QStringLiteral("Código da conta"))),
      txtIdConta(Nomeado(new QLineEdit, QStringLiteral("txtIdConta"))),
      lblDescricao(Rotulo(QStringLiteral("lblDescricao"), QStringLiteral("Descrição da conta"))),
      txtDescricao(Nomeado(new QLineEdit, QStringLiteral("txtDescricao"))),
      cmdManual(Botao(QStringLiteral("cmdManual"), QStringLiteral("Ajuda/Vídeo"))),
      cmdModeloPlanoContas(Botao(QStringLiteral("cmdModeloPlanoContas"),
                                 QStringLiteral("Modelo de Plano de Contas"))),
      cmdImprimirRefrencias(Botao(QStringLiteral("cmdImprimirRefrencias"),
                                  QStringLiteral("Visualizar/Imprimir &Referências"))),
      cmdImprimir(Botao(QStringLiteral("cmdImprimir"), QStringLiteral("I&mprimir"))),
      cmdFechar(Botao(QStringLiteral("cmdFechar"), QStringLiteral("&Fechar"))),
      regime_(RegimeAtual())
{
    setObjectName(QStringLiteral("frmPlano"));
    setWindowTitle(regime_.presumido ? QStringLiteral("Varnel - Plano de contas")
                                     : QStringLiteral("Raziviv Nacional - Plano de contas"));
    // 10155 by 6990 twips at least.
    setMinimumSize(677, 466);
    resize(720, 560);
    QFont negrito = lblTitulo->font();
    negrito.setBold(true);
    negrito.setPointSize(negrito.pointSize() + 3);
    lblTitulo->setFont(negrito);
    lblCodigo->setVisible(false);
    QFont legenda = lblLegenda->font();
    legenda.setBold(true);
    lblLegenda->setFont(legenda);
    trvPlanos->setHeaderHidden(true);
    trvPlanos->setRootIsDecorated(true);
    txtIdConta->setEnabled(false);
    txtDescricao->setEnabled(false);
    txtDescricao->setMaxLength(150);
    AplicaMascaraTexto(txtDescricao);
    Teclas(txtDescricao).aoSair([this] { SelecionaTexto(txtDescricao); });
    const QString amarelo = QStringLiteral("QLineEdit { background-color: #FFFFB0; }");
    txtIdConta->setStyleSheet(amarelo);
    txtDescricao->setStyleSheet(amarelo);
    txtCopiaEmpresa->setEnabled(false);
    cmdBuscaCopiaEmpresa->setFixedWidth(24);
    cmdModeloPlanoContas->setVisible(false);
    if (regime_.presumido)
        cmdImprimir->setText(QStringLiteral("Visualizar/I&mprimir"));

    auto* raiz = new QVBoxLayout(this);
    raiz->addWidget(lblTitulo);
    raiz->addWidget(lblSubTitulo);
    raiz->addWidget(lblCodigo);
    if (regime_.presumido) {
        raiz->addWidget(lblLegenda);
        raiz->addLayout(
            Linha({Amostra(QStringLiteral("shpVerde"), CorContaReferenciada), lblJaRef,
                   Amostra(QStringLiteral("shpPreto"), QColor(64, 64, 64)), lblSemRef,
                   Amostra(QStringLiteral("shpAzul"), CorContaPropria), lblSemRefUsuario}));
    } else {
        for (QLabel* l : {lblLegenda, lblJaRef, lblSemRef, lblSemRefUsuario})
            l->setVisible(false);
        cmdPlanoRef->setVisible(false);
        cmdImprimirRefrencias->setVisible(false);
    }
    raiz->addWidget(lblPlano);
    raiz->addWidget(trvPlanos, 1);
    raiz->addWidget(lblPainel);
    auto* exporta = new QHBoxLayout;
    exporta->addWidget(txtCopiaEmpresa);
    exporta->addWidget(cmdBuscaCopiaEmpresa);
    auto* caixaExporta = new QVBoxLayout;
    caixaExporta->addWidget(lblCopiaEmpresa);
    caixaExporta->addLayout(exporta);
    auto* botoes = Linha({cmdIncluir, cmdAlterar, cmdExcluir, cmdSalvar, cmdCancelar}, false);
    // The presumed-profit row holds the link button; the export box then goes below it.
    auto* linhaExporta = botoes;
    if (regime_.presumido) {
        botoes->addWidget(cmdPlanoRef);
        botoes->addStretch();
        raiz->addLayout(botoes);
        linhaExporta = new QHBoxLayout;
    }
    linhaExporta->addSpacing(12);
    linhaExporta->addLayout(caixaExporta);
    linhaExporta->addWidget(cmdCopiaConta);
    linhaExporta->addStretch();
    raiz->addLayout(linhaExporta);
    auto* campos = new QHBoxLayout;
    campos->addLayout(Campo(lblIdConta, txtIdConta));
    campos->addLayout(Campo(lblDescricao, txtDescricao), 1);
    raiz->addLayout(campos);
    auto* rodape = Linha({cmdManual, cmdModeloPlanoContas}, true);
    if (regime_.presumido)
        rodape->addWidget(cmdImprimirRefrencias);
    rodape->addWidget(cmdImprimir);
    rodape->addWidget(cmdFechar);
    raiz->addLayout(rodape);

    connect(trvPlanos, &QTreeWidget::itemClicked, this,
            [this](QTreeWidgetItem* no) { clicaNo(no); });
    connect(trvPlanos, &QTreeWidget::currentItemChanged, this,
            [this](QTreeWidgetItem* no) { clicaNo(no); });
    connect(cmdIncluir, &QPushButton::clicked, this, &frmPlano::incluir);
    connect(cmdAlterar, &QPushButton::clicked, this, &frmPlano::alterar);
    connect(cmdExcluir, &QPushButton::clicked, this, &frmPlano::excluir);
    connect(cmdSalvar, &QPushButton::clicked, this, &frmPlano::salvar);
    connect(cmdCancelar, &QPushButton::clicked, this, &frmPlano::cancelar);
    connect(cmdBuscaCopiaEmpresa, &QPushButton::clicked, this, &frmPlano::buscaEmpresaExportacao);
    connect(cmdCopiaConta, &QPushButton::clicked, this, &frmPlano::exportar);
    connect(cmdPlanoRef, &QPushButton::clicked, this, &frmPlano::associaReferencia);
    connect(cmdImprimirRefrencias, &QPushButton::clicked, this, &frmPlano::imprimeReferencias);
    connect(cmdImprimir, &QPushButton::clicked, this, [this] {
        QList<QStringList> linhas;
        for (const auto& [chave, texto] : LinhasDaArvore(trvPlanos))
            linhas.append({chave, texto});
        AbreImpressao(QStringLiteral("frmPlanoImpressao"), this, linhas, true);
    });
    connect(cmdManual, &QPushButton::clicked, this,
            [this] { AbreAjudaVideo(QStringLiteral("Plano de contas"), this); });
    connect(cmdModeloPlanoContas, &QPushButton::clicked, this, [] {
        if (QWidget* exemplo = CriaJanelaDisponivel(QStringLiteral("frmExemploPlano")))
            MostraJanela(exemplo, false);
    });
    connect(cmdFechar, &QPushButton::clicked, this, &QWidget::close);
}

void frmPlano::aoAtivar()
{
    if (trvPlanos->topLevelItemCount() > 0)
        return;
    repaint();
    QApplication::processEvents();
    carregaArvore();
    avisaMesmosNiveis();
}

void frmPlano::avisaMesmosNiveis()
{
    QStringList pares;
    try {
        pares = ContasDeMesmosNiveis(ConexaoBanco, regime_, VarianteAtual(), CodEmpresaAtual);
    } catch (const ErroBanco& e) {
        MensagemErroBanco(e);
        return;
    }
    if (pares.isEmpty())
        return;
    Mensagem(QStringLiteral("O plano de contas desta empresa tem contas com a mesma "
                            "classificação:\n") +
                 pares.join(u'\n') +
                 QStringLiteral("\nCada uma guarda os seus lançamentos e o seu saldo, que o "
                                "encerramento do exercício e os demonstrativos tomam pela conta. "
                                "As contas ficam como estão; uma conta nova não pode tomar uma "
                                "classificação já usada."),
             BotoesMensagem::Ok, IconeMensagem::Exclamacao, QStringLiteral("Aviso"));
}

void frmPlano::carregaArvore()
{
    OpcoesArvorePlano o;
    o.regime = regime_;
    o.variante = VarianteAtual();
    o.empresa = CodEmpresaAtual;
    o.nomesEmpresa = regime_.presumido;
    o.marcaReferencias = regime_.presumido;
    try {
        const QSignalBlocker bloqueio(trvPlanos);
        PreencheArvorePlano(trvPlanos, LeArvorePlano(ConexaoBanco, o));
    } catch (const ErroBanco& e) {
        MensagemErroBanco(e);
    }
    clicaNo(trvPlanos->currentItem());
}

void frmPlano::clicaNo(QTreeWidgetItem* no)
{
    if (!no)
        return;
    const QString tipo = ChaveDoItem(no).left(2);
    if (tipo == QLatin1String("RO")) {
        for (QPushButton* b : {cmdIncluir, cmdAlterar, cmdExcluir, cmdPlanoRef})
            b->setEnabled(false);
        if (!regime_.presumido)
            cmdCopiaConta->setEnabled(false);
        return;
    }
    const PartesRotulo partes = SeparaRotulo(no->text(0));
    txtIdConta->setText(partes.codigo);
    txtDescricao->setText(partes.nome);
    const bool conta = tipo == QLatin1String("N5");
    const bool grupo4 = tipo == QLatin1String("N4");
    const bool grupo3 = tipo == QLatin1String("N3");
    cmdIncluir->setEnabled(grupo4 || (grupo3 && partes.codigo.startsWith(u'4')));
    cmdAlterar->setEnabled(conta || grupo4 || grupo3);
    cmdExcluir->setEnabled(conta || grupo4);
    cmdSalvar->setEnabled(false);
    cmdPlanoRef->setEnabled(conta);
    if (!regime_.presumido)
        cmdCopiaConta->setEnabled(conta);
}

int frmPlano::codigoSelecionado() const
{
    return CodigoDoItem(trvPlanos->currentItem());
}

void frmPlano::entraEdicao()
{
    for (QPushButton* b : {cmdAlterar, cmdExcluir, cmdIncluir})
        b->setEnabled(false);
    cmdSalvar->setEnabled(true);
    cmdCancelar->setEnabled(true);
    trvPlanos->setEnabled(false);
    txtDescricao->setEnabled(true);
    txtDescricao->setFocus();
    txtDescricao->selectAll();
}

void frmPlano::alterar()
{
    try {
        const std::optional<LinhaPlano> linha = LeLinhaPlano(ConexaoBanco, codigoSelecionado());
        if (!linha) {
            MensagemContaInexistente();
            return;
        }
        if (linha->empresa == 0) {
            Mensagem(QStringLiteral("Não é possível alterar uma conta ou grupo padrão do plano de "
                                    "contas."),
                     BotoesMensagem::Ok, IconeMensagem::Critico, QStringLiteral("Aviso"));
            return;
        }
    } catch (const ErroBanco& e) {
        MensagemErroBanco(e);
        return;
    }
    lblCodigo->setText(ChaveDoItem(trvPlanos->currentItem()).right(5));
    entraEdicao();
}

void frmPlano::cancelar()
{
    if (lblCodigo->text() == QLatin1String("0"))
        txtDescricao->clear();
    txtDescricao->setEnabled(false);
    for (QPushButton* b : {cmdAlterar, cmdExcluir, cmdIncluir, cmdSalvar, cmdCancelar})
        b->setEnabled(false);
    trvPlanos->setEnabled(true);
    trvPlanos->setFocus();
    clicaNo(trvPlanos->currentItem());
}

void frmPlano::incluir()
{
    lblCodigo->setText(QStringLiteral("0"));
    txtDescricao->clear();
    entraEdicao();
    if (!regime_.presumido && AnexoEmpresaAtual.isEmpty()) {
        Mensagem(QStringLiteral("Por favor, informe o anexo da empresa."), BotoesMensagem::Ok,
                 IconeMensagem::Informacao, QStringLiteral("Anexo"));
        if (QWidget* anexo = CriaJanelaDisponivel(QStringLiteral("frmAnexo")))
            MostraJanela(anexo, true);
    }
    txtDescricao->setEnabled(true);
    txtDescricao->setFocus();
}

void frmPlano::salvar()
{
    if (txtDescricao->text().isEmpty()) {
        Mensagem(QStringLiteral("Por favor, informe corretamente a descrição da conta."),
                 BotoesMensagem::Ok, IconeMensagem::Exclamacao, QStringLiteral("Aviso"));
        txtDescricao->setFocus();
        return;
    }
    const std::optional<NiveisConta> n = NiveisDoCodigo(txtIdConta->text());
    QTreeWidgetItem* no = trvPlanos->currentItem();
    if (!n || !no)
        return;
    if ((*n)[0] == 3 && (*n)[3] == 0) {
        Mensagem(QStringLiteral("Não é possível incluir contas neste sub-nível."));
        cancelar();
        return;
    }
    try {
        if (lblCodigo->text() == QLatin1String("0"))
            salvaInclusao(no);
        else
            salvaNome(no);
    } catch (const ErroBanco& e) {
        MensagemErroBanco(e);
        return;
    }
    trvPlanos->setEnabled(true);
    trvPlanos->setFocus();
    clicaNo(trvPlanos->currentItem());
    // The box shows the account as stored.
    TrabalhoGravado(this);
}

void frmPlano::salvaNome(QTreeWidgetItem* no)
{
    const QString nome = txtDescricao->text();
    switch (AlteraNomeConta(ConexaoBanco, regime_, CodEmpresaAtual, CodigoDoItem(no), nome)) {
    case ResultadoAlteracao::Alterada:
        no->setText(0, SeparaRotulo(no->text(0)).codigo + QStringLiteral(" - ") + nome);
        break;
    case ResultadoAlteracao::Recusada:
        Mensagem(QStringLiteral("Não é possível alterar esta conta!"));
        break;
    case ResultadoAlteracao::Inexistente:
        MensagemContaInexistente();
        break;
    }
}

void frmPlano::salvaInclusao(QTreeWidgetItem* no)
{
    const NiveisConta pai = *NiveisDoCodigo(SeparaRotulo(no->text(0)).codigo);
    const LinhaPlano nova = IncluiContaPlano(
        ConexaoBanco, {regime_, VarianteAtual(), CodEmpresaAtual}, pai, txtDescricao->text());
    NoPlano dados;
    dados.chave = ChaveNoPlano(NivelConta(nova.niveis), nova.codigo);
    dados.texto = RotuloConta(nova.niveis, nova.descricao);
    dados.codigo = nova.codigo;
    dados.cor = CorNoPlano::Propria;
    QTreeWidgetItem* item = ItemDoNo(dados);
    no->addChild(item);
    no->setExpanded(true);
    const QSignalBlocker bloqueio(trvPlanos);
    trvPlanos->setCurrentItem(item);
}

void frmPlano::excluir()
{
    QTreeWidgetItem* no = trvPlanos->currentItem();
    const int codigo = CodigoDoItem(no);
    if (!no || codigo == 0)
        return;
    try {
        MotivoExclusao motivo = VerificaExclusaoConta(ConexaoBanco, CodEmpresaAtual, codigo);
        if (motivo != MotivoExclusao::Permitida) {
            MensagemExclusao(motivo);
            return;
        }
        if (Mensagem(QStringLiteral("Você solicitou a exclusão de uma conta.\rConfirma esta "
                                    "operação?"),
                     BotoesMensagem::SimNao, IconeMensagem::Pergunta,
                     QStringLiteral("Confirmação")) != RespostaMensagem::Sim) {
            // A group kept after No still tells when entries use it.
            if (!ChaveDoItem(no).startsWith(QLatin1String("N5")) &&
                ContaComLancamentos(ConexaoBanco, codigo))
                MensagemExclusao(MotivoExclusao::ComLancamentos);
            return;
        }
        motivo = ExcluiContaPlano(ConexaoBanco, CodEmpresaAtual, codigo, regime_.presumido);
        if (motivo != MotivoExclusao::Permitida) {
            MensagemExclusao(motivo);
            return;
        }
    } catch (const ErroBanco& e) {
        MensagemErroBanco(e);
        return;
    }
    QTreeWidgetItem* pai = no->parent();
    {
        const QSignalBlocker bloqueio(trvPlanos);
        trvPlanos->setCurrentItem(pai);
        delete no;
    }
    clicaNo(pai);
}

void frmPlano::buscaEmpresaExportacao()
{
    try {
        const QString tipo = ValorSQL(ConexaoBanco,
                                      QStringLiteral("SELECT tipoatividade FROM empresas "
                                                     "WHERE codigo_empresa = ?"),
                                      {CodEmpresaAtual})
                                 .toString();
        CarregaBuscaGenerica(
            ConexaoBanco, QStringLiteral("codigo_empresa, nome_empresa"),
            QStringLiteral("codigo_empresa <> ? AND codigo_empresa <> 30 AND ") +
                regime_.ordinario + QStringLiteral(" = TRUE AND tipoatividade = ?"),
            QStringLiteral("nome_empresa COLLATE portugues"), QStringLiteral("empresas"),
            QStringLiteral("Empresas"), 16, {CodEmpresaAtual, tipo});
        // A lookup left without a choice clears the target, its name included.
        txtCopiaEmpresa->setProperty("tag", CodigoSelecionado);
        txtCopiaEmpresa->setText(CodigoSelecionado.isEmpty()
                                     ? QString()
                                     : ValorSQL(ConexaoBanco,
                                                QStringLiteral("SELECT nome_empresa FROM empresas "
                                                               "WHERE codigo_empresa = ?"),
                                                {CodigoSelecionado.toInt()})
                                           .toString());
    } catch (const ErroBanco& e) {
        MensagemErroBanco(e);
    }
}

void frmPlano::exportar()
{
    const QString alvo = txtCopiaEmpresa->property("tag").toString();
    const auto semEmpresa = [this] {
        Mensagem(QStringLiteral("Por favor, selecione uma empresa para efetuar a cópia!"),
                 BotoesMensagem::Ok, IconeMensagem::Informacao, QStringLiteral("Aviso!"));
        buscaEmpresaExportacao();
    };
    if (alvo.isEmpty()) {
        semEmpresa();
        return;
    }
    try {
        const bool conta = ChaveDoItem(trvPlanos->currentItem()).startsWith(QLatin1String("N5"));
        const std::optional<LinhaPlano> linha =
            conta ? LeLinhaPlano(ConexaoBanco, codigoSelecionado()) : std::nullopt;
        if (!linha || linha->empresa != CodEmpresaAtual) {
            Mensagem(QStringLiteral("Não é possível copiar contas do plano padrão, somente as que "
                                    "você criou."));
            return;
        }
        const NiveisConta& n = linha->niveis;
        if (SubnivelSemCopia(n)) {
            Mensagem(QStringLiteral("Não é possível copiar contas neste sub-nível."));
            cancelar();
            return;
        }
        const QVariant tipo = ValorSQL(ConexaoBanco,
                                       QStringLiteral("SELECT tipoatividade FROM empresas "
                                                      "WHERE codigo_empresa = ?"),
                                       {alvo.toInt()});
        if (tipo.isNull() &&
            !ExisteRegistro(ConexaoBanco, QStringLiteral("empresas"),
                            QStringLiteral("codigo_empresa = ?"), {alvo.toInt()})) {
            txtCopiaEmpresa->setProperty("tag", QString());
            txtCopiaEmpresa->clear();
            semEmpresa();
            return;
        }
        const ChartEmpresa destino{regime_, VarianteDaAtividade(tipo.toString()), alvo.toInt()};
        if (ExisteGrupoPlano(ConexaoBanco, destino, n)) {
            CopiaContaNoGrupo(ConexaoBanco, destino, n, linha->descricao);
        } else {
            if (!PerguntaCriaNivel(n))
                return;
            if (!CopiaContaComGrupoNovo(ConexaoBanco, destino, n, linha->descricao)) {
                MensagemNivel3Ausente(n);
                return;
            }
        }
    } catch (const ErroBanco& e) {
        MensagemErroBanco(e);
        return;
    }
    Mensagem(QStringLiteral("Contas exportadas com sucesso!"), BotoesMensagem::Ok,
             IconeMensagem::Informacao, QStringLiteral("Sucesso!"));
}

void frmPlano::associaReferencia()
{
    std::optional<LinhaPlano> linha;
    try {
        linha = LeLinhaPlano(ConexaoBanco, codigoSelecionado());
    } catch (const ErroBanco& e) {
        MensagemErroBanco(e);
        return;
    }
    if (!linha) {
        MensagemContaInexistente();
        return;
    }
    QWidget* janela = CriaJanelaDisponivel(QStringLiteral("frmPlanoRef"));
    if (!janela)
        return;
    if (auto* codigo = janela->findChild<QLabel*>(QStringLiteral("lblCodigo")))
        codigo->setText(QString::number(linha->codigo));
    if (auto* conta = janela->findChild<QLabel*>(QStringLiteral("lblConta")))
        conta->setText(RotuloConta(linha->niveis, linha->descricao));
    MostraJanela(janela, true);
}

void frmPlano::imprimeReferencias()
{
    // Orlumo shows the print modally and leaves its kind as designed.
    if (ProgramaAtual() == Programa::Orlumo)
        AbreImpressao(QStringLiteral("frmPlanoRefImpressao"), this, {}, true);
    else
        AbreImpressao(QStringLiteral("frmPlanoRefImpressao"), this, {}, false,
                      QStringLiteral("Ref"));
}
