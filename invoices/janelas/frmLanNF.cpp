#include "janelas/frmLanNF.h"

#include "banco/ErroBanco.h"
#include "banco/ExecutaSQL.h"
#include "banco/mod_FuncsSQL.h"
#include "buscas/BuscaGenerica.h"
#include "gravacao/ExcluiNota.h"
#include "gravacao/GravaNota.h"
#include "gravacao/LeNota.h"
#include "interface/ConferenciaValor.h"
#include "interface/ControlesNomeados.h"
#include "interface/JanelaDisponivel.h"
#include "interface/MascaraCaixaTexto.h"
#include "interface/Mensagens.h"
#include "interface/QuadroPrincipal.h"
#include "interface/RegistroJanelas.h"
#include "interface/SemFalhaBanco.h"
#include "interface/mod_Formatacao.h"
#include "janelas/TextoValor.h"
#include "janelas/frmISSDados.h"
#include "modelo/VerificacoesNota.h"
#include "nucleo/Gravacao.h"
#include "programa/EstadoPrograma.h"
#include "programa/mod_Inicializacao.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFocusEvent>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QToolBar>
#include <QTreeWidget>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

// The decimals the boxes of an item take: the quantity's column keeps 4, the price as many as
// a unit price carries.
constexpr int DecimaisQuantidade = 4;
constexpr int DecimaisPreco = 6;

} // namespace

namespace {

const QColor Amarelo(255, 255, 192);
const QColor Verde(0, 192, 0);
const QColor Cinza(192, 192, 192);

const QStringList EspeciesTransporte{u"08"_s, u"09"_s, u"10"_s, u"11"_s,
                                     u"26"_s, u"27"_s, u"8B"_s, u"57"_s};
const QStringList CstsComReducao{u"020"_s, u"070"_s, u"120"_s, u"170"_s, u"220"_s, u"270"_s};

QLineEdit* Caixa(const QString& nome, int maximo = 0)
{
    auto* c = Nomeado(new QLineEdit, nome);
    if (maximo > 0)
        c->setMaxLength(maximo);
    return c;
}

QPushButton* Botao(const QString& nome, const QString& texto)
{
    return Nomeado(new QPushButton(texto), nome);
}

void Pinta(QWidget* w, const QColor& cor)
{
    QPalette p = w->palette();
    p.setColor(QPalette::Base, cor);
    p.setColor(QPalette::Window, cor);
    w->setPalette(p);
    w->setAutoFillBackground(true);
}

void PintaPadrao(QWidget* w)
{
    w->setPalette(QPalette());
}

QTreeWidget* Lista(const QString& nome, const QStringList& cabecalhos, const QList<int>& ocultas)
{
    auto* l = Nomeado(new QTreeWidget, nome);
    l->setRootIsDecorated(false);
    l->setHeaderLabels(cabecalhos);
    for (int c : ocultas)
        l->setColumnHidden(c, true);
    return l;
}

int Selecionada(QTreeWidget* l)
{
    QTreeWidgetItem* i = l->currentItem();
    return i && i->isSelected() ? l->indexOfTopLevelItem(i) : -1;
}

QString Aviso()
{
    return u"Aviso"_s;
}

} // namespace

frmLanNF::frmLanNF(const VarianteNotaFiscal& variante, QWidget* parent)
    : FormularioDialogo(parent), variante_(variante)
{
    setObjectName(variante.janela);
    setWindowTitle(u"Lançamentos Fiscais"_s);
    montaCabecalho();
    montaItens();
    montaTributos();
    montaTeclas();

    auto* etapas = new QHBoxLayout;
    for (int i = 0; i < 3; ++i) {
        auto* marca = Nomeado(new QFrame, u"shpEtapa%1"_s.arg(i + 1));
        marca->setFixedSize(16, 16);
        Pinta(marca, Cinza);
        (i == 0 ? shpEtapa1 : i == 1 ? shpEtapa2 : shpEtapa3) = marca;
        etapas->addWidget(marca);
        etapas->addWidget(new QLabel(u"Etapa %1"_s.arg(i + 1)));
    }
    etapas->addStretch();

    tlbMenu = Nomeado(new QToolBar, u"tlbMenu"_s);
    actNovo = tlbMenu->addAction(u"Novo"_s);
    actNovo->setCheckable(true);
    actExcluir = tlbMenu->addAction(u"Excluir"_s);
    tlbMenu->addAction(u"Pesquisar"_s);
    actSalvar = tlbMenu->addAction(u"Salvar"_s);
    actCancelar = tlbMenu->addAction(u"Cancelar"_s);
    for (QAction* a : {actExcluir, actSalvar, actCancelar})
        a->setEnabled(false);
    connect(actNovo, &QAction::triggered, this, &frmLanNF::novoPelaBarra);
    connect(actExcluir, &QAction::triggered, this, Protegido([this] {
                if (Mensagem(u"Tem certeza que deseja excluir o registro?"_s,
                             BotoesMensagem::SimNao, IconeMensagem::Nenhum,
                             u"Livros Fiscais"_s) != RespostaMensagem::Sim)
                    return;
                ExcluiNotaDaJanela();
            }));
    connect(actSalvar, &QAction::triggered, this, Protegido([this] {
                if (!CamposChavePreenchidos()) {
                    Mensagem(u"Os campos chave devem ser informados."_s, BotoesMensagem::Ok,
                             IconeMensagem::Exclamacao, Aviso());
                    return;
                }
                GravaNotaDaJanela();
                if (txtCodigo->text().isEmpty())
                    estadoOcioso();
            }));
    connect(actCancelar, &QAction::triggered, this, Protegido([this] { estadoOcioso(); }));

    auto* chave = Nomeado(new QGroupBox(u"INVISÍVEL (TEMPORARIAMENTE?)"_s), u"fraNota"_s);
    auto* gradeChave = new QGridLayout(chave);
    int linha = 0;
    const auto poe = [&](const QString& rotulo, QWidget* a, QWidget* b = nullptr,
                         QWidget* c = nullptr) {
        gradeChave->addWidget(new QLabel(rotulo), linha, 0);
        gradeChave->addWidget(a, linha, 1);
        if (b)
            gradeChave->addWidget(b, linha, 2);
        if (c)
            gradeChave->addWidget(c, linha, 3);
        ++linha;
    };
    poe(u"Código"_s, txtCodigo, cmdBuscaCodigo);
    poe(u"Entrada/Saída"_s, cboEntradaSaida);
    poe(u"Data de Emissão"_s, txtDtaEmissao);
    poe(u"Data de Entrega"_s, txtDtaEntrega);
    poe(u"Estabelecimento"_s, txtEstabelecimento, cmdBuscaEstabelecimento, txtEstabelecimentoNome);
    poe(u"Emitente"_s, txtEminente, cmdBuscaEmitente, txtEmitenteNome);
    poe(u"UF"_s, txtEmitenteUf);
    poe(u"Destinatário"_s, txtDestinatario, cmdBuscaDestinatario, txtDestinatarioNome);
    poe(u"Número"_s, txtNumero);
    poe(u"Série"_s, txtSerie);
    poe(u"Sub Série"_s, txtSubSerie);
    poe(u"Modelo"_s, txtModelo);
    chave->hide();

    auto* rodape = new QWidget;
    auto* linhaRodape = new QHBoxLayout(rodape);
    for (QWidget* w : std::initializer_list<QWidget*>{lblCodLan, lblCodLancamentoSS_LP,
                                                      lblTotalNota, lblOperacao, lblVlAlterado})
        linhaRodape->addWidget(w);
    rodape->hide();

    auto* principal = new QVBoxLayout(this);
    principal->addWidget(tlbMenu);
    principal->addLayout(etapas);
    principal->addWidget(chave);
    principal->addWidget(fraNotaComplemento);
    principal->addWidget(fraItens);
    principal->addWidget(fraTribs);
    principal->addWidget(rodape);
    principal->addWidget(cmdCancelar, 0, Qt::AlignRight);
    fraItens->hide();
    fraTribs->hide();

    connect(txtCodigo, &QLineEdit::textChanged, this, Protegido([this] {
                carrega();
                carregaNota();
            }));
    estadoOcioso();
}

void frmLanNF::montaCabecalho()
{
    txtCodigo = Caixa(u"txtCodigo"_s);
    cmdBuscaCodigo = Botao(u"cmdBuscaCodigo"_s, u"..."_s);
    cboEntradaSaida = Nomeado(new QComboBox, u"cboEntradaSaida"_s);
    cboEntradaSaida->addItems({u"Entrada"_s, u"Saída"_s, u" "_s});
    cboEntradaSaida->setCurrentIndex(-1);
    txtDtaEmissao = Caixa(u"txtDtaEmissao"_s, 10);
    txtDtaEntrega = Caixa(u"txtDtaEntrega"_s, 10);
    txtEstabelecimento = Caixa(u"txtEstabelecimento"_s);
    txtEstabelecimentoNome = Caixa(u"txtEstabelecimentoNome"_s);
    txtEminente = Caixa(u"txtEminente"_s);
    txtEmitenteNome = Caixa(u"txtEmitenteNome"_s);
    txtEmitenteUf = Caixa(u"txtEmitenteUf"_s);
    txtEmitenteUf->setEnabled(false);
    txtDestinatario = Caixa(u"txtDestinatario"_s);
    txtDestinatarioNome = Caixa(u"txtDestinatarioNome"_s);
    txtNumero = Caixa(u"txtNumero"_s);
    txtSerie = Caixa(u"txtSerie"_s);
    txtSubSerie = Caixa(u"txtSubSerie"_s);
    txtModelo = Caixa(u"txtModelo"_s);
    cmdBuscaEstabelecimento = Botao(u"cmdBuscaEstabelecimento"_s, u"..."_s);
    cmdBuscaEmitente = Botao(u"cmdBuscaEmitente"_s, u"..."_s);
    cmdBuscaDestinatario = Botao(u"cmdBuscaDestinatario"_s, u"..."_s);
    cmdBuscaEspecie = Botao(u"cmdBuscaEspecie"_s, u"..."_s);
    txtEspecie = Caixa(u"txtEspecie"_s);
    txtEspecie->setText(u"1"_s);
    Pinta(txtEspecie, Amarelo);
    cboSituacaoNota = Nomeado(new QComboBox, u"cboSituacaoNota"_s);
    cboSituacaoNota->setEditable(true);
    cboSituacaoNota->addItems(
        {u"00 - Documento regular"_s, u"01 - Escrituração extemporânea de documento regular"_s,
         u"02 - Documento cancelado"_s, u"03 - Escrituração extemporânea de documento cancelado"_s,
         u"04 - NF-e ou CT-e denegado"_s, u"05 - NF-e ou CT-e numeração inutilizada"_s,
         u"06 - Documento Fiscal Complementar"_s,
         u"07 - Escrituração extemporânea de documento complementar"_s,
         u"08 - Documento Fuscal emitido com base em Regime Especial ou Norma Específica"_s});
    cboSituacaoNota->setCurrentIndex(-1);
    Pinta(cboSituacaoNota, Amarelo);
    txtCfop = Caixa(u"txtCfop"_s, 4);

    lblCodLan = Rotulo(u"lblCodLan"_s);
    lblCodLancamentoSS_LP = Rotulo(u"lblCodLancamentoSS_LP"_s, u"-1"_s);
    lblTotalNota = Rotulo(u"lblTotalNota"_s, u"Total da Nota"_s);
    lblOperacao = Rotulo(u"lblOperacao"_s);
    lblVlAlterado = Rotulo(u"lblVlAlterado"_s, u"lblVlAlterado"_s);

    fraNotaComplemento = Nomeado(new QGroupBox(u"Nota"_s), u"fraNotaComplemento"_s);
    auto* grade = new QGridLayout(fraNotaComplemento);
    txtValorFrete = Caixa(u"txtValorFrete"_s);
    txtValorDescontos = Caixa(u"txtValorDescontos"_s);
    txtDespAcessorias = Caixa(u"txtDespAcessorias"_s);
    txtValorSeguro = Caixa(u"txtValorSeguro"_s);
    txtValorMercadoriasServicos = Caixa(u"txtValorMercadoriasServicos"_s);
    txtValorTotalPis = Caixa(u"txtValorTotalPis"_s);
    txtValorTotalCofins = Caixa(u"txtValorTotalCofins"_s);
    txtBaseCalcICMSST = Caixa(u"txtBaseCalcICMSST"_s);
    txtICMSST = Caixa(u"txtICMSST"_s);
    txtPISST = Caixa(u"txtPISST"_s);
    txtCOFINSST = Caixa(u"txtCOFINSST"_s);
    txtBaseCalcIRRF = Caixa(u"txtBaseCalcIRRF"_s);
    txtImpRetidoFonte = Caixa(u"txtImpRetidoFonte"_s);
    txtBaseCalcPrevRetidoFonte = Caixa(u"txtBaseCalcPrevRetidoFonte"_s);
    txtPrevidenciaRetidaFonte = Caixa(u"txtPrevidenciaRetidaFonte"_s);
    txtPisRetFonte = Caixa(u"txtPisRetFonte"_s);
    txtCofinsRetFonte = Caixa(u"txtCofinsRetFonte"_s);
    txtPlaca = Caixa(u"txtPlaca"_s);
    txtQtdVolumesTransportados = Caixa(u"txtQtdVolumesTransportados"_s);
    txtPesoBruto = Caixa(u"txtPesoBruto"_s);
    txtPesoLiquido = Caixa(u"txtPesoLiquido"_s);
    txtSiglaUfPlaca = Caixa(u"txtSiglaUfPlaca"_s, 2);
    cboTipoFrete = Nomeado(new QComboBox, u"cboTipoFrete"_s);
    cboTipoFrete->addItems({u"0 - Por conta do emitente"_s,
                            u"1 -Por conta do destinatário/remetente"_s,
                            u"2 - Por conta de terceiros"_s, u"9 - Sem cobrança de frete"_s});
    cboTipoFrete->setCurrentIndex(-1);
    cboCifFob = Nomeado(new QComboBox, u"cboCifFob"_s);
    cboCifFob->setEditable(true);
    cboCifFob->addItems({u"1- CIF"_s, u"2 - FOB"_s});
    cboCifFob->setEditText(u"1 - CIF"_s);
    txtNrDocFrete = Caixa(u"txtNrDocFrete"_s);
    txtObs = Caixa(u"txtObs"_s, 30);
    txtNrXML = Caixa(u"txtNrXML"_s, 44);
    Pinta(txtNrXML, Amarelo);
    cmdAvancar1 = Botao(u"cmdAvancar1"_s, u"Avançar"_s);
    cmdCancelar = Botao(u"cmdCancelar"_s, u"Cancelar"_s);
    lblCifFob = Rotulo(u"lblCifFob"_s, u"Frete CIF/FOB"_s);
    lblNrDocFrete = Rotulo(u"lblNrDocFrete"_s, u"Nr Nota Fiscal da Mercadoria Trans."_s);
    lblNrXML =
        Rotulo(u"lblNrXML"_s, u"Chave da nota fiscal eletrônica / DANFE (.XML - 44 Dígitos)"_s);

    int l = 0;
    const auto par = [&](const QString& rotulo, QWidget* caixa, int coluna) {
        grade->addWidget(new QLabel(rotulo), l, coluna);
        grade->addWidget(caixa, l + 1, coluna);
    };
    if (variante_.valorMercadorias) {
        par(u"Espécie"_s, txtEspecie, 0);
        grade->addWidget(cmdBuscaEspecie, l + 1, 1);
        par(u"Situação da Nota"_s, cboSituacaoNota, 2);
        l += 2;
        par(u"Valor das Mercadorias/Serviços"_s, txtValorMercadoriasServicos, 0);
        l += 2;
    }
    cmdISS = Botao(u"cmdISS"_s, u"ISS- Compensações"_s);
    if (variante_.compensacoes) {
        grade->addWidget(cmdISS, l++, 0);
        // The update form closes before the compensation dialog is shown.
        connect(cmdISS, &QPushButton::clicked, this, Protegido([this] {
                    QWidget* pai = parentWidget();
                    reject();
                    if (QWidget* janela = CriaJanela(u"frmCompensacao"_s, pai))
                        MostraJanela(janela, true);
                }));
    } else {
        cmdISS->setParent(this);
        cmdISS->hide();
    }
    par(u"Frete"_s, txtValorFrete, 0);
    par(u"Descontos"_s, txtValorDescontos, 1);
    par(u"Desp. Acessórias"_s, txtDespAcessorias, 2);
    par(u"Seguro"_s, txtValorSeguro, 3);
    l += 2;
    if (variante_.totaisPisCofins) {
        par(u"Valor total do PIS"_s, txtValorTotalPis, 0);
        par(u"Valor total do COFINS"_s, txtValorTotalCofins, 1);
        l += 2;
    }
    auto* servicos = Nomeado(new QGroupBox(u"Notas de Serviços"_s), u"fraServicos"_s);
    auto* gServicos = new QFormLayout(servicos);
    gServicos->addRow(u"Base de cálculo do IRRF"_s, txtBaseCalcIRRF);
    gServicos->addRow(u"Imposto de Renda retido na fonte"_s, txtImpRetidoFonte);
    gServicos->addRow(u"Base de cálculo da previdência retido na fonte"_s,
                      txtBaseCalcPrevRetidoFonte);
    gServicos->addRow(u"Previdencia retida na fonte"_s, txtPrevidenciaRetidaFonte);
    gServicos->addRow(u"Valor total do PIS retido na fonte"_s, txtPisRetFonte);
    gServicos->addRow(u"Valor total da COFINS retido na fonte"_s, txtCofinsRetFonte);
    auto* transporte = Nomeado(new QGroupBox(u"Transporte"_s), u"Frame1"_s);
    auto* gTransporte = new QFormLayout(transporte);
    gTransporte->addRow(u"Placa de identificação"_s, txtPlaca);
    gTransporte->addRow(u"Qtd. de volumes transportados"_s, txtQtdVolumesTransportados);
    gTransporte->addRow(u"Peso bruto dos volumes em Kg"_s, txtPesoBruto);
    gTransporte->addRow(u"Peso Liquido dos volumes em Kg"_s, txtPesoLiquido);
    gTransporte->addRow(u"Sigla UF da placa do veículo"_s, txtSiglaUfPlaca);
    gTransporte->addRow(u"Indicador do Tipo do Frete"_s, cboTipoFrete);
    grade->addWidget(servicos, l, 0, 1, 2);
    grade->addWidget(transporte, l, 2, 1, 2);
    ++l;
    // The substituted taxes are written and spread by the save but never shown.
    auto* st = new QWidget;
    auto* gSt = new QFormLayout(st);
    gSt->addRow(u"Base de cálculo do ICMS ST"_s, txtBaseCalcICMSST);
    gSt->addRow(u"Valor do ICMS ST"_s, txtICMSST);
    gSt->addRow(u"Valor do PIS ST "_s, txtPISST);
    gSt->addRow(u"Valor COFINS ST"_s, txtCOFINSST);
    st->hide();
    grade->addWidget(st, l++, 0);
    grade->addWidget(lblCifFob, l, 0);
    grade->addWidget(cboCifFob, l + 1, 0);
    grade->addWidget(lblNrDocFrete, l, 1);
    grade->addWidget(txtNrDocFrete, l + 1, 1);
    l += 2;
    if (variante_.cifFob) {
        par(u"Obs./Dados adicionais (30 Caracteres)"_s, txtObs, 0);
        grade->addWidget(lblNrXML, l, 1, 1, 3);
        grade->addWidget(txtNrXML, l + 1, 1, 1, 3);
        l += 2;
    } else {
        for (QWidget* w :
             std::initializer_list<QWidget*>{txtObs, txtNrXML, lblNrXML, cboCifFob, lblCifFob,
                                             txtValorTotalPis, txtValorTotalCofins})
            w->setParent(this), w->hide();
    }
    grade->addWidget(cmdAvancar1, l, 3);
    for (QWidget* w : std::initializer_list<QWidget*>{lblCifFob, cboCifFob, lblNrDocFrete,
                                                      txtNrDocFrete, lblNrXML, txtNrXML})
        w->hide();
    if (!variante_.valorMercadorias) {
        txtValorMercadoriasServicos->setParent(this);
        txtValorMercadoriasServicos->hide();
        for (QWidget* w :
             std::initializer_list<QWidget*>{txtEspecie, cboSituacaoNota, txtCfop, cmdBuscaEspecie})
            w->setParent(this), w->hide();
    }

    connect(cmdAvancar1, &QPushButton::clicked, this, Protegido([this] { avancaCabecalho(); }));
    connect(cmdCancelar, &QPushButton::clicked, this, &QDialog::reject);
    connect(cmdBuscaCodigo, &QPushButton::clicked, this, Protegido([this] {
                CarregaBuscaGenerica(
                    ConexaoBanco,
                    u"CdDoc, CdPessoa, IndicadorES, NrDoc, VlAdm, CodNotaSS_LP, DtEmissao"_s,
                    u"CodEmpresa = ?"_s, u"CdDoc DESC"_s, u"CLFNotasFiscais"_s, u"Notas Fiscais"_s,
                    10, {CodEmpresaAtual});
                txtCodigo->setText(CodigoSelecionado);
                txtReducaoBase->setText(u"0"_s);
                if (txtEspecie->text().isEmpty())
                    txtEspecie->setText(u"01"_s);
            }));
    connect(cmdBuscaEspecie, &QPushButton::clicked, this, Protegido([this] {
                CarregaBuscaGenerica(ConexaoBanco, u"SqDominio, CdEscolha, DsEscolha "_s,
                                     u"CdDominio = ?"_s, u"DsEscolha"_s, u"CGeDominio"_s,
                                     u"Instrucao"_s, 11, {u"DOCFISCAL"_s});
                txtEspecie->setText(CodigoSelecionado);
            }));
    connect(cmdBuscaEstabelecimento, &QPushButton::clicked, this, Protegido([this] {
                CarregaBuscaGenerica(ConexaoBanco, u"CdPessoa, DsPessoa"_s,
                                     u"TipoRelCom = 'ESTA' AND CodEmpresa = ?"_s, u"DsPessoa"_s,
                                     u"CGePessoa"_s, u"Estabelecimentos"_s, 2, {CodEmpresaAtual});
                txtEstabelecimento->setText(CodigoSelecionado);
            }));
    connect(cmdBuscaEmitente, &QPushButton::clicked, this,
            Protegido([this] { buscaPessoa(txtEminente, true); }));
    connect(cmdBuscaDestinatario, &QPushButton::clicked, this,
            Protegido([this] { buscaPessoa(txtDestinatario, false); }));
    connect(txtEstabelecimento, &QLineEdit::textChanged, this,
            Protegido([this] { mudaEstabelecimento(); }));
    connect(txtEminente, &QLineEdit::textChanged, this, Protegido([this] { mudaEmitente(); }));
    connect(txtDestinatario, &QLineEdit::textChanged, this,
            Protegido([this] { mudaDestinatario(); }));
    if (!variante_.valorMercadorias)
        connect(txtEspecie, &QLineEdit::textChanged, this, Protegido([this] { mudaEspecie(); }));
    connect(cboEntradaSaida, &QComboBox::activated, this, Protegido([this] { mudaDirecao(); }));
    connect(txtNrDocFrete, &QLineEdit::editingFinished, this,
            Protegido([this] { txtNrDocFrete->setText(txtNrDocFrete->text().trimmed()); }));
}

void frmLanNF::montaItens()
{
    fraItens = Nomeado(new QGroupBox(u"ÍTENS"_s), u"fraItens"_s);
    txtProduto = Caixa(u"txtProduto"_s);
    txtProduto->setEnabled(false);
    txtProdutoDescricao = Caixa(u"txtProdutoDescricao"_s);
    txtProdutoDescricao->setEnabled(false);
    txtQuantidade = Caixa(u"txtQuantidade"_s);
    txtPreco = Caixa(u"txtPreco"_s);
    txtValorMercadoria = Caixa(u"txtValorMercadoria"_s);
    txtValorMercadoria->setEnabled(false);
    txtDescontoTotalItem = Caixa(u"txtDescontoTotalItem"_s);
    cmdBuscaProduto = Botao(u"cmdBuscaProduto"_s, u"..."_s);
    cmdEtapa2NovoItem = Botao(u"cmdEtapa2NovoItem"_s, u"Novo item"_s);
    cmdIncluirProduto = Botao(u"cmdIncluirProduto"_s, u"Incluir Produto/Serviços"_s);
    cmdRetornar2 = Botao(u"cmdRetornar2"_s, u"Retornar"_s);
    cmdAvancar2 = Botao(u"cmdAvancar2"_s, u"Avançar"_s);
    lvwItens = Lista(u"lvwItens"_s,
                     {u"Produto"_s, u"Produto"_s, u"CST"_s, u"CST"_s, u"Quantidade"_s, u"Preço"_s,
                      u"Valor Mercadoria"_s, u"Desconto total no item"_s, u"Valor do frete"_s,
                      u"Valor despesas acessórias"_s, u"Valor do seguro"_s},
                     {0, 2, 3});
    tlbMenuItens = Nomeado(new QToolBar, u"tlbMenuItens"_s);
    connect(tlbMenuItens->addAction(u"Adicionar"_s), &QAction::triggered, this,
            &frmLanNF::IncluiItem);
    connect(tlbMenuItens->addAction(u"Alterar"_s), &QAction::triggered, this,
            &frmLanNF::CarregaItemSelecionado);
    tlbMenuItens->addSeparator();

    auto* grade = new QGridLayout(fraItens);
    const QList<std::pair<QString, QWidget*>> topo{
        {u"Produto"_s, txtProduto},
        {u"Descrição"_s, txtProdutoDescricao},
        {QString(), cmdIncluirProduto},
        {u"Quantidade"_s, txtQuantidade},
        {variante_.valorMercadorias ? u"Preço"_s : u"Preço Unitário"_s, txtPreco},
        {u"Desconto Total"_s, txtDescontoTotalItem},
        {u"Valor Mercadoria"_s, txtValorMercadoria}};
    int coluna = 0;
    for (const auto& [rotulo, w] : topo) {
        grade->addWidget(new QLabel(rotulo), 0, coluna);
        grade->addWidget(w, 1, coluna);
        if (w == txtProduto)
            grade->addWidget(cmdBuscaProduto, 1, ++coluna);
        ++coluna;
    }
    if (!variante_.descontoDoItem)
        txtDescontoTotalItem->hide();
    grade->addWidget(tlbMenuItens, 2, 0, 1, coluna);
    grade->addWidget(lvwItens, 3, 0, 1, coluna);
    grade->addWidget(cmdRetornar2, 4, 0);
    grade->addWidget(cmdEtapa2NovoItem, 4, coluna - 2);
    grade->addWidget(cmdAvancar2, 4, coluna - 1);

    connect(cmdBuscaProduto, &QPushButton::clicked, this,
            Protegido([this] { buscaProduto(false); }));
    connect(cmdEtapa2NovoItem, &QPushButton::clicked, this, Protegido([this] {
                txtCST->clear();
                buscaProduto(true);
            }));
    connect(cmdIncluirProduto, &QPushButton::clicked, this, Protegido([] {
                if (QWidget* j = CriaJanelaDisponivel(u"frmCadProdutos"_s))
                    MostraJanela(j, true);
            }));
    connect(cmdRetornar2, &QPushButton::clicked, this, Protegido([this] { mostraEtapa(1); }));
    connect(cmdAvancar2, &QPushButton::clicked, this, Protegido([this] { avancaItens(); }));
    connect(txtProduto, &QLineEdit::textChanged, this, Protegido([this] {
                txtProdutoDescricao->clear();
                if (!txtProduto->text().isEmpty())
                    txtProdutoDescricao->setText(
                        ValorSQL(ConexaoBanco,
                                 u"SELECT DsProduto FROM CInProduto WHERE CdProduto = ?"_s,
                                 {txtProduto->text()})
                            .toString());
            }));
    for (QLineEdit* c : {txtQuantidade, txtPreco, txtDescontoTotalItem})
        connect(c, &QLineEdit::textChanged, this, Protegido([this, c] { calculaValorItem(c); }));
}

void frmLanNF::montaTributos()
{
    fraTribs = Nomeado(new QGroupBox(u"Tributos"_s), u"fraTribs"_s);
    lvwTribsItens = Lista(u"lvwTribsItens"_s,
                          {u"Produto"_s, u"Produto"_s, u"CST"_s, u"CST"_s, u"Quantidade"_s,
                           u"Preço"_s, u"Valor Mercadoria"_s, u"Valor do Frete"_s,
                           u"Valor das despesas acessorias"_s, u"Valor do seguro"_s, u"Desconto"_s},
                          {0, 2, 3});
    lvwTribs = Lista(u"lvwTribs"_s,
                     {u"Codigo"_s, u"Produto"_s, u"Produto"_s, u"Tributo"_s, u"CFOP"_s, u"Base"_s,
                      u"Alíquota"_s, u"Redução Base"_s, u"Base Cálculo"_s, u"Valor Tributo"_s,
                      u"CST- ISS"_s, u"CFPS"_s, u"CST - ICMS/IPI"_s, u"2"_s, u"Valor Final"_s,
                      u"Frete"_s, u"Despesas"_s, u"Seguro"_s, u"Desconto"_s},
                     {0, 1, 13});
    txtTributo = Caixa(u"txtTributo"_s, 5);
    txtBase = Caixa(u"txtBase"_s, 1);
    txtAliquota = Caixa(u"txtAliquota"_s);
    txtReducaoBase = Caixa(u"txtReducaoBase"_s);
    txtReducaoBase->setText(u"0"_s);
    txtReducaoBase->setEnabled(false);
    txtBaseCalculo = Caixa(u"txtBaseCalculo"_s);
    txtValorTributo = Caixa(u"txtValorTributo"_s);
    txtValorTributo->setEnabled(false);
    txtCST = Caixa(u"txtCST"_s, 3);
    txtCST->setEnabled(false);
    cmdBuscaTributo = Botao(u"cmdBuscaTributo"_s, u"..."_s);
    cmdBuscaCFOP = Botao(u"cmdBuscaCFOP"_s, u"..."_s);
    cmdBase1 = Botao(u"cmdBase1"_s, u"1"_s);
    cmdBase2 = Botao(u"cmdBase2"_s, u"2"_s);
    cmdBase3 = Botao(u"cmdBase3"_s, u"3"_s);
    cmdBuscaBase = Botao(u"cmdBuscaBase"_s, u"..."_s);
    cmdBuscaCST = Botao(u"cmdBuscaCST"_s, u"..."_s);
    cmdRetornar3 = Botao(u"cmdRetornar3"_s, u" Retornar"_s);
    cmdNovoItem = Botao(u"cmdNovoItem"_s, u"Novo item"_s);
    cmdSalvar = Botao(u"cmdSalvar"_s, variante_.botaoSalvar);
    lblBase1 = Rotulo(u"lblBase1"_s, u"Base 1"_s);
    lblBase2 = Rotulo(u"lblBase2"_s, u"Base 2"_s);
    lblBase3 = Rotulo(u"lblBase3"_s, u"Base 3"_s);
    lblCST = Rotulo(u"lblCST"_s, u"CST"_s);
    lblValorTotItem = Rotulo(u"lblValorTotItem"_s, u"Valor total do item com desconto"_s);
    opt1 = Nomeado(new QRadioButton(u"1"_s), u"opt1"_s);
    opt2 = Nomeado(new QRadioButton(u"2"_s), u"opt2"_s);
    opt1->setChecked(true);
    tlbMenuTribs = Nomeado(new QToolBar, u"tlbMenuTribs"_s);
    connect(tlbMenuTribs->addAction(u"Adicionar"_s), &QAction::triggered, this,
            &frmLanNF::IncluiTributo);
    connect(tlbMenuTribs->addAction(u"Alterar"_s), &QAction::triggered, this,
            &frmLanNF::CarregaTributoSelecionado);
    tlbMenuTribs->addSeparator();

    auto* grade = new QGridLayout(fraTribs);
    grade->addWidget(new QLabel(u"Itens"_s), 0, 0);
    grade->addWidget(lvwTribsItens, 1, 0, 1, 8);
    const QList<std::pair<QString, QWidget*>> caixas{
        {u"Tributo"_s, txtTributo},          {u"Base"_s, txtBase},
        {u"Alíquota"_s, txtAliquota},        {u"Redução Base"_s, txtReducaoBase},
        {u"Base Cálculo"_s, txtBaseCalculo}, {u"Valor Tributo"_s, txtValorTributo}};
    int coluna = 0;
    for (const auto& [rotulo, w] : caixas) {
        grade->addWidget(new QLabel(rotulo), 2, coluna);
        grade->addWidget(w, 3, coluna++);
    }
    grade->addWidget(lblCST, 2, coluna);
    grade->addWidget(txtCST, 3, coluna);
    grade->addWidget(cmdBuscaCST, 3, coluna + 1);
    auto* botoes = new QHBoxLayout;
    for (QWidget* w :
         std::initializer_list<QWidget*>{cmdBuscaTributo, cmdBuscaBase, cmdBase1, lblBase1,
                                         cmdBase2, lblBase2, cmdBase3, lblBase3})
        botoes->addWidget(w);
    if (variante_.valorMercadorias) {
        botoes->addWidget(new QLabel(u"CFOP"_s));
        botoes->addWidget(txtCfop);
        botoes->addWidget(cmdBuscaCFOP);
        txtCfop->setReadOnly(true);
        for (QWidget* w : std::initializer_list<QWidget*>{cmdBase1, cmdBase2, cmdBase3, lblBase1,
                                                          lblBase2, lblBase3, lblValorTotItem})
            w->hide();
    } else {
        cmdBuscaCFOP->hide();
    }
    grade->addLayout(botoes, 4, 0, 1, 8);
    auto* pergunta = Nomeado(new QGroupBox(u"Este ítem possui mais de um imposto?"_s), u"Frame2"_s);
    auto* lp = new QHBoxLayout(pergunta);
    lp->addWidget(opt1);
    lp->addWidget(opt2);
    grade->addWidget(pergunta, 5, 0, 1, 3);
    grade->addWidget(lblValorTotItem, 5, 3, 1, 3);
    grade->addWidget(tlbMenuTribs, 6, 0, 1, 8);
    grade->addWidget(lvwTribs, 7, 0, 1, 8);
    if (!variante_.valorMercadorias)
        grade->addWidget(
            new QLabel(u" -Serão incluidos AUTOMATICAMENTE no valor do imposto "
                       u"calculado: Frete, Seguros e Despesas acessórias, se houver."_s),
            8, 0, 1, 8);
    grade->addWidget(cmdRetornar3, 9, 0);
    grade->addWidget(cmdNovoItem, 9, 6);
    grade->addWidget(cmdSalvar, 9, 7);

    connect(lvwTribsItens, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem* i) {
        escolheItemDosTributos(lvwTribsItens->indexOfTopLevelItem(i));
    });
    connect(cmdBase1, &QPushButton::clicked, this, Protegido([this] { txtBase->setText(u"1"_s); }));
    connect(cmdBase2, &QPushButton::clicked, this, Protegido([this] { txtBase->setText(u"2"_s); }));
    connect(cmdBase3, &QPushButton::clicked, this, Protegido([this] { txtBase->setText(u"3"_s); }));
    connect(cmdBuscaBase, &QPushButton::clicked, this, Protegido([this] {
                const int d = cboEntradaSaida->currentIndex();
                if (d != 0 && d != 1)
                    return;
                CarregaBuscaGenerica(ConexaoBanco, u"CdEscolha, DsEscolha"_s, u"CdDominio = ?"_s,
                                     u"SqDominio"_s, u"CGeDominio"_s, u"Base"_s, 11,
                                     {d == 0 ? u"BASE"_s : u"BASEDEB"_s});
                txtBase->setText(CodigoSelecionado);
            }));
    connect(cmdBuscaTributo, &QPushButton::clicked, this, Protegido([this] {
                CarregaBuscaGenerica(ConexaoBanco, u"CdEscolha, DsEscolha"_s, u"CdDominio = ?"_s,
                                     u"DsEscolha"_s, u"CGeDominio"_s, u"Tributos"_s, 11,
                                     {u"TRIBUTOS"_s});
                txtTributo->setText(CodigoSelecionado);
            }));
    connect(cmdBuscaCST, &QPushButton::clicked, this, Protegido([this] {
                const QString t = txtTributo->text();
                if (t != u"ICMS"_s && t != u"IPI"_s)
                    return;
                const bool icms = t == u"ICMS"_s;
                CarregaBuscaGenerica(ConexaoBanco, u"CdEscolha, DsEscolha"_s, u"CdDominio = ?"_s,
                                     u"CdEscolha"_s, u"CGeDominio"_s,
                                     icms ? u"CST - ICMS"_s : u"CST - IPI"_s, 11,
                                     {icms ? u"CST"_s : u"CST_IPI"_s});
                txtCST->setText(CodigoSelecionado);
            }));
    connect(cmdBuscaCFOP, &QPushButton::clicked, this, Protegido([this] {
                CarregaBuscaGenerica(ConexaoBanco, u"codigo, descricao, NUso"_s, QString(),
                                     u"NUso, codigo"_s, u"cfop"_s, u"CFOP"_s, 12);
                txtCfop->setText(CodigoSelecionado);
                bool ok = false;
                const int cfop = CodigoSelecionado.toInt(&ok);
                if (ok)
                    ContaUso(ConexaoBanco, u"cfop"_s, cfop);
            }));
    connect(txtCfop, &QLineEdit::textChanged, this, Protegido([this] {
                if (txtCfop->text() == u"0"_s)
                    txtCfop->setText(u"0000"_s);
            }));
    connect(txtTributo, &QLineEdit::textChanged, this, Protegido([this] { mudaTributo(); }));
    connect(txtTributo, &QLineEdit::editingFinished, this, Protegido([this] {
                const QString t = txtTributo->text();
                if (!t.isEmpty() && t != u"ICMS"_s && t != u"IPI"_s && t != u"ISSQN"_s) {
                    Mensagem(u"Informe um tributo corretamente"_s, BotoesMensagem::Ok,
                             IconeMensagem::Informacao, u"Aviso!"_s);
                    txtTributo->clear();
                }
            }));
    connect(txtBase, &QLineEdit::textChanged, this, Protegido([this] { mudaBase(); }));
    connect(txtCST, &QLineEdit::textChanged, this, Protegido([this] { mudaCST(); }));
    for (QLineEdit* c : {txtAliquota, txtBaseCalculo, txtReducaoBase})
        connect(c, &QLineEdit::textChanged, this, Protegido([this, c] {
                    if (!LeNumero(c->text())) {
                        c->setText(u"0"_s);
                        return;
                    }
                    if (lvwTribsItens->topLevelItemCount() > 0)
                        calculaValorTributo();
                }));
    connect(txtReducaoBase, &QLineEdit::editingFinished, this, Protegido([this] {
                if (!LeNumero(txtReducaoBase->text()))
                    txtReducaoBase->setText(u"0"_s);
                calculaValorTributo();
            }));
    connect(txtAliquota, &QLineEdit::editingFinished, this, Protegido([this] {
                txtAliquota->setText(TextoCentavos(LeCentavos(txtAliquota->text())));
            }));
    connect(txtValorTributo, &QLineEdit::textChanged, this, Protegido([this] {
                if (!LeNumero(txtValorTributo->text()))
                    txtValorTributo->setText(u"0"_s);
            }));
    connect(cmdRetornar3, &QPushButton::clicked, this, Protegido([this] { mostraEtapa(2); }));
    connect(cmdNovoItem, &QPushButton::clicked, this, Protegido([this] {
                mostraEtapa(2);
                cmdSalvar->setEnabled(false);
            }));
    connect(cmdSalvar, &QPushButton::clicked, this, Protegido([this] { salvaPeloBotao(); }));
}

// The typing rules: amounts through the amount mask (Enter moves on when above zero, an empty
// box left reads "0,00"), weights through the mask, counts and dates by their characters.
void frmLanNF::montaTeclas()
{
    const QList<QLineEdit*> encargos{txtValorFrete, txtValorSeguro, txtDespAcessorias,
                                     txtValorDescontos};
    QList<QLineEdit*> valores{txtValorTotalPis,
                              txtValorTotalCofins,
                              txtBaseCalcICMSST,
                              txtICMSST,
                              txtPISST,
                              txtCOFINSST,
                              txtImpRetidoFonte,
                              txtPrevidenciaRetidaFonte,
                              txtBaseCalcIRRF,
                              txtBaseCalcPrevRetidoFonte,
                              txtPisRetFonte,
                              txtCofinsRetFonte,
                              txtValorMercadoriasServicos};
    for (QLineEdit* c : encargos + valores) {
        const bool marca = variante_.marcaAlteracao && encargos.contains(c);
        new MascaraCaixaTexto(c, [this, marca](QLineEdit* caixa, int tecla) {
            const int r = MascaraValorKeyPress(caixa, tecla);
            if (marca)
                lblVlAlterado->setText(u"Sim"_s);
            return r;
        });
        connect(c, &QLineEdit::returnPressed, this, Protegido([this, c] {
                    QString t = c->text();
                    if (ConverteValor(t) > 0)
                        focusNextChild();
                }));
        connect(c, &QLineEdit::editingFinished, this, Protegido([c] {
                    if (c->text().isEmpty())
                        c->setText(u"0,00"_s);
                }));
    }
    if (variante_.descontoDoItem)
        connect(txtValorDescontos, &QLineEdit::editingFinished, this, Protegido([this] {
                    txtDescontoTotalItem->setEnabled(LeCentavos(txtValorDescontos->text()) <= 0);
                }));
    for (QLineEdit* c : {txtPesoBruto, txtPesoLiquido, txtDescontoTotalItem})
        new MascaraCaixaTexto(c, MascaraValorKeyPress);
    new MascaraCaixaTexto(txtQtdVolumesTransportados, [](QLineEdit*, int tecla) {
        return (tecla >= '0' && tecla <= '9') || tecla == '.' || tecla == 8 ? tecla : 0;
    });
    for (QLineEdit* c : {txtDtaEmissao, txtDtaEntrega})
        new MascaraCaixaTexto(
            c,
            [](QLineEdit*, int tecla) {
                return (tecla >= '0' && tecla <= '9') || tecla == 8 ? tecla : 0;
            },
            MascaraCaixaTexto::Barras::InsereBarrasData);
    cboCifFob->lineEdit()->setReadOnly(true);
    new MascaraCaixaTexto(txtAliquota, MascaraValorKeyPress);
    new MascaraCaixaTexto(txtBaseCalculo, MascaraValorKeyPress);
    new MascaraCaixaTexto(txtBase, [](QLineEdit*, int tecla) {
        return (tecla >= '1' && tecla <= '3') || tecla == 8 ? tecla : 0;
    });
    for (QLineEdit* c : {txtCST, txtCfop})
        new MascaraCaixaTexto(c, [](QLineEdit*, int tecla) {
            return (tecla >= '0' && tecla <= '9') || tecla == 8 ? tecla : 0;
        });
    new MascaraCaixaTexto(txtTributo, [](QLineEdit*, int tecla) {
        const int maiuscula = QChar(tecla).toUpper().unicode();
        return (maiuscula >= 'A' && maiuscula <= 'Z') || tecla == 8 ? maiuscula : 0;
    });
    // Entering a typed box of the items step empties it; leaving it writes it as an amount.
    for (QLineEdit* c : {txtQuantidade, txtPreco, txtDescontoTotalItem})
        c->installEventFilter(this);
    // Quantity and price follow the amount boxes' rule, with the decimals their columns keep;
    // a refused text brings the box's value back.
    new ConferenciaValor(txtQuantidade, DecimaisQuantidade);
    new ConferenciaValor(txtPreco, DecimaisPreco);
}

bool frmLanNF::eventFilter(QObject* objeto, QEvent* evento)
{
    auto* c = qobject_cast<QLineEdit*>(objeto);
    if (c && (c == txtQuantidade || c == txtPreco || c == txtDescontoTotalItem)) {
        // The user entering the box empties it; the focus given back after a refused text
        // keeps the value brought back.
        if (evento->type() == QEvent::FocusIn &&
            static_cast<QFocusEvent*>(evento)->reason() != Qt::OtherFocusReason)
            c->clear();
        else if (evento->type() == QEvent::FocusOut && c == txtDescontoTotalItem)
            c->setText(TextoCentavos(std::llround(LeNumero(c->text()).value_or(0) * 100)));
    }
    return FormularioDialogo::eventFilter(objeto, evento);
}

void frmLanNF::aoCarregar()
{
    Pinta(shpEtapa1, Verde);
    if (variante_.cifFobAoCarregar)
        cboCifFob->setEditText(cboCifFob->itemText(0));
    if (variante_.valorMercadorias)
        return;
    for (QLineEdit* c :
         {txtValorFrete, txtValorSeguro, txtValorDescontos, txtDespAcessorias, txtBaseCalcICMSST,
          txtICMSST, txtPISST, txtCOFINSST, txtImpRetidoFonte, txtPrevidenciaRetidaFonte,
          txtBaseCalcIRRF, txtBaseCalcPrevRetidoFonte, txtPisRetFonte, txtCofinsRetFonte,
          txtDescontoTotalItem, txtValorTotalPis, txtValorTotalCofins})
        c->setText(u"0,00"_s);
    txtReducaoBase->setText(u"0,00"_s);
    cboSituacaoNota->setCurrentIndex(0);
}

bool frmLanNF::aoDescarregar()
{
    delete iss_;
    if (variante_.valorMercadorias)
        cboSituacaoNota->setCurrentIndex(0);
    return true;
}

frmISSDados* frmLanNF::issDados()
{
    if (!iss_)
        iss_ = new frmISSDados(this);
    return iss_;
}

void frmLanNF::mostraEtapa(int etapa)
{
    fraNotaComplemento->setVisible(etapa == 1);
    fraItens->setVisible(etapa == 2);
    fraTribs->setVisible(etapa == 3);
    Pinta(shpEtapa1, etapa == 1 ? Verde : Cinza);
    Pinta(shpEtapa2, etapa == 2 ? Verde : Cinza);
    Pinta(shpEtapa3, etapa == 3 ? Verde : Cinza);
}

void frmLanNF::defineModo(int modo)
{
    const QList<QWidget*> chaves{txtCodigo,           txtDtaEmissao,      cboEntradaSaida,
                                 txtDtaEntrega,       txtEstabelecimento, txtEstabelecimentoNome,
                                 txtEminente,         txtEmitenteNome,    txtDestinatario,
                                 txtDestinatarioNome, lvwItens,           lvwTribs,
                                 cboSituacaoNota};
    if (modo == 1) {
        txtCodigo->setText(QString::number(
            ProximoCodigo(ConexaoBanco, u"CdDoc"_s, u"CLFNotasFiscais"_s, QString())));
    } else if (modo == 2) {
        txtCodigo->clear();
    } else if (modo != 3) {
        return;
    }
    for (QWidget* w : chaves)
        modo == 2 ? PintaPadrao(w) : Pinta(w, Amarelo);
}

void frmLanNF::habilitaBuscas(bool trabalho)
{
    cmdBuscaCodigo->setEnabled(!trabalho);
    for (QWidget* w : std::initializer_list<QWidget*>{
             cmdBuscaEstabelecimento, cmdBuscaEmitente, cmdBuscaDestinatario, cmdBuscaProduto,
             cmdBuscaCST, cmdBuscaTributo, cmdBuscaBase, cmdBuscaEspecie, tlbMenuTribs})
        w->setEnabled(trabalho);
}

void frmLanNF::estadoOcioso()
{
    for (QAction* a : {actExcluir, actSalvar, actCancelar})
        a->setEnabled(false);
    habilitaBuscas(false);
    defineModo(2);
}

void frmLanNF::novoPelaBarra(bool pressionado)
{
    actSalvar->setEnabled(pressionado);
    actCancelar->setEnabled(pressionado);
    habilitaBuscas(pressionado);
    LimpaNota();
    if (!pressionado) {
        defineModo(2);
        return;
    }
    txtEspecie->setText(u"01"_s);
    txtCST->setText(u"000"_s);
    txtAliquota->setText(u"0,00"_s);
    txtTributo->setText(u"ICMS"_s);
    defineModo(1);
}

QString frmLanNF::direcao() const
{
    const int d = cboEntradaSaida->currentIndex();
    return d == 0 ? u"E"_s : d == 1 ? u"S"_s : QString();
}

void frmLanNF::LimpaNota()
{
    lvwTribs->clear();
    lvwItens->clear();
    lvwTribsItens->clear();
    nota_ = NotaFiscal{};
    basesItens_.clear();
    for (QLineEdit* c :
         {txtCodigo, txtDtaEmissao, txtEstabelecimento, txtEminente, txtSerie, txtNumero,
          txtSubSerie, txtEspecie, txtModelo, txtDestinatario, txtDestinatarioNome, txtDtaEntrega})
        c->clear();
    cboEntradaSaida->setCurrentIndex(2);
    lblCodLancamentoSS_LP->setText(u"-1"_s);
    txtNrXML->clear();
    txtCST->clear();
    for (QLineEdit* c : {txtQuantidade, txtPreco, txtValorMercadoria})
        c->setText(u"0"_s);
    txtTributo->clear();
    txtCfop->clear();
    txtBase->clear();
    for (QLineEdit* c : {txtAliquota, txtReducaoBase, txtBaseCalculo, txtValorTributo})
        c->setText(u"0"_s);
    cboSituacaoNota->setCurrentIndex(0);
    if (iss_)
        iss_->padroes();
}

bool frmLanNF::CamposChavePreenchidos() const
{
    const auto data = [](QLineEdit* c) {
        return QDate::fromString(c->text(), u"dd/MM/yyyy"_s).isValid();
    };
    return !txtCodigo->text().isEmpty() && data(txtDtaEmissao) &&
           cboEntradaSaida->currentIndex() >= 0 && data(txtDtaEntrega) &&
           !txtEstabelecimento->text().isEmpty() && !txtEminente->text().isEmpty() &&
           !txtDestinatario->text().isEmpty() && lvwItens->topLevelItemCount() > 0 &&
           lvwTribs->topLevelItemCount() > 0 && !cboSituacaoNota->currentText().isEmpty();
}

// The load of the code in txtCodigo: the company's stored note, or a cleared form for a code
// without one. The stored establishment stays (the direction is shown without its reset).
void frmLanNF::carregaNota()
{
    if (txtCodigo->text().isEmpty()) {
        if (!carregando_) {
            LimpaNota();
            defineModo(2);
        }
        return;
    }
    if (carregando_)
        return;
    carregando_ = true;
    defineModo(3);
    const qint64 codigo = txtCodigo->text().toLongLong();
    std::optional<NotaFiscal> lida;
    try {
        lida = CarregaNota(ConexaoBanco, CodEmpresaAtual, codigo);
    } catch (const ErroBanco& e) {
        Mensagem(u"Não foi possível ler a nota: "_s + e.descricao(), BotoesMensagem::Ok,
                 IconeMensagem::Critico, Aviso());
    }
    if (lida) {
        nota_ = *lida;
        const CabecalhoNota& c = nota_.cabecalho;
        txtEstabelecimento->setText(c.estabelecimento);
        cboEntradaSaida->setCurrentIndex(c.indicadorES == u"E"_s ? 0 : 1);
        txtNumero->setText(c.nrDoc);
        txtSerie->setText(c.serie);
        txtSubSerie->setText(c.subSerie);
        txtEspecie->setText(c.especie);
        txtModelo->setText(c.modelo);
        txtEminente->setText(c.emitente);
        txtDtaEmissao->setText(c.dtEmissao.toString(u"dd/MM/yyyy"_s));
        txtDestinatario->setText(c.destinatario);
        txtDtaEntrega->setText(c.dtEntrada.toString(u"dd/MM/yyyy"_s));
        issDados()->cboSituacaoNota->setCurrentText(nota_.iss.situacao);
        issDados()->chkRetencaoFonte->setChecked(nota_.iss.retido);
        lblCodLancamentoSS_LP->setText(QString::number(c.codLancamento));
        txtCfop->setText(c.cfopLancamento);
        lblTotalNota->setText(c.temTotal ? TextoNumero(double(c.totalNota) / 100) : QString());
        const QList<std::pair<QLineEdit*, Centavos>> valores{
            {txtValorFrete, c.frete},
            {txtValorDescontos, c.desconto},
            {txtDespAcessorias, c.despAcessorias},
            {txtValorSeguro, c.seguro},
            {txtBaseCalcIRRF, c.baseIRRF},
            {txtImpRetidoFonte, c.irRetido},
            {txtBaseCalcPrevRetidoFonte, c.basePrevRetida},
            {txtPrevidenciaRetidaFonte, c.prevRetida},
            {txtValorTotalPis, c.totalPis},
            {txtValorTotalCofins, c.totalCofins},
            {txtValorMercadoriasServicos, TotaisDaNota(nota_).produtos}};
        for (const auto& [caixa, v] : valores)
            caixa->setText(TextoNumero(double(v) / 100));
        txtPisRetFonte->setText(u"0,00"_s);
        txtCofinsRetFonte->setText(u"0,00"_s);
        cboCifFob->setEditText(c.respFrete);
        txtNrDocFrete->setText(c.nrDocFrete);
        txtObs->setText(c.obs);
        txtNrXML->setText(c.nrXML);
        const int situacao = cboSituacaoNota->findText(c.situacao + u" -"_s, Qt::MatchStartsWith);
        if (variante_.valorMercadorias && situacao >= 0)
            cboSituacaoNota->setCurrentIndex(situacao);
        else
            cboSituacaoNota->setEditText(c.situacao);
        const TransporteNota& t = nota_.transporte;
        txtPlaca->setText(t.placa);
        txtQtdVolumesTransportados->setText(QString::number(t.volumes));
        txtPesoBruto->setText(TextoNumero(t.pesoBruto));
        txtPesoLiquido->setText(TextoNumero(t.pesoLiquido));
        txtSiglaUfPlaca->setText(t.ufPlaca);
        const int frete = cboTipoFrete->findText(t.tipoFrete, Qt::MatchStartsWith);
        cboTipoFrete->setCurrentIndex(t.tipoFrete.isEmpty() ? -1 : frete);
        mudaEspecie();
        lvwItens->clear();
        lvwTribsItens->clear();
        lvwTribs->clear();
        basesItens_.clear();
        const QList<ItemNota> itens = nota_.itens;
        for (const ItemNota& i : itens) {
            const Centavos valor = ValorProdutos(i.quantidade, i.preco);
            acrescentaLinhaItem(i, {valor, i.frete, i.despesas, i.seguro, i.desconto});
        }
        for (const TributoItem& tr : std::as_const(nota_.tributos))
            acrescentaLinhaTributo(tr);
    } else {
        nota_ = NotaFiscal{};
        nota_.cabecalho.cdDoc = codigo;
    }
    lblOperacao->setText(lvwItens->topLevelItemCount() == 0 ? u"Concluir"_s : u"Alterar"_s);
    for (QAction* a : {actExcluir, actSalvar, actCancelar})
        a->setEnabled(true);
    habilitaBuscas(true);
    txtCST->setText(u"000"_s);
    txtAliquota->setText(u"0,00"_s);
    mostraBasesDaDirecao();
    carregando_ = false;
}

void frmLanNF::mostraBasesDaDirecao()
{
    const int d = cboEntradaSaida->currentIndex();
    if (d != 0 && d != 1)
        return;
    const QString tipo = d == 0 ? u"Crédito"_s : u"Débito"_s;
    lblBase1->setText(u"C/%1 de imposto"_s.arg(tipo));
    lblBase2->setText(u"S/%1 de imposto - Isentas ou não trib."_s.arg(tipo));
    lblBase3->setText(u"S/%1 de imposto - Outras"_s.arg(tipo));
    txtBase->setText(d == 0 ? u"3"_s : variante_.baseSaida);
    txtValorTributo->setText(u"0,00"_s);
    txtAliquota->setEnabled(d == 1);
    txtReducaoBase->setEnabled(d == 1);
}

void frmLanNF::contaUso(const QString& tabela, const QString& chave, const QString& codigo)
{
    ExecutaComando(ConexaoBanco,
                   u"UPDATE %1 SET NUso = COALESCE(NUso, 0) - 1 WHERE %2 = ?"_s.arg(tabela, chave),
                   {codigo});
}

void frmLanNF::mudaEstabelecimento()
{
    txtEstabelecimentoNome->clear();
    const QString codigo = txtEstabelecimento->text();
    if (!carregando_) {
        if (cboEntradaSaida->currentIndex() == 0)
            txtDestinatario->setText(codigo);
        else if (cboEntradaSaida->currentIndex() == 1)
            txtEminente->setText(codigo);
    }
    if (!codigo.isEmpty())
        txtEstabelecimentoNome->setText(
            ValorSQL(ConexaoBanco, u"SELECT DsPessoa FROM CGePessoa WHERE CdPessoa = ?"_s, {codigo})
                .toString());
}

void frmLanNF::mudaEmitente()
{
    txtEmitenteNome->clear();
    txtEmitenteUf->clear();
    const QString codigo = txtEminente->text();
    if (codigo.isEmpty())
        return;
    QSqlQuery q = ExecutaSQL(
        ConexaoBanco, u"SELECT DsPessoa, CdUF FROM CGePessoa WHERE CdPessoa = ?"_s, {codigo});
    if (!q.next())
        return;
    txtEmitenteNome->setText(q.value(0).toString());
    txtEmitenteUf->setText(q.value(1).toString());
    contaUso(u"CGePessoa"_s, u"CdPessoa"_s, codigo);
}

void frmLanNF::mudaDestinatario()
{
    txtDestinatarioNome->clear();
    const QString codigo = txtDestinatario->text();
    if (codigo.isEmpty())
        return;
    const QVariant nome =
        ValorSQL(ConexaoBanco, u"SELECT DsPessoa FROM CGePessoa WHERE CdPessoa = ?"_s, {codigo});
    if (nome.isNull())
        return;
    txtDestinatarioNome->setText(nome.toString());
    contaUso(u"CGePessoa"_s, u"CdPessoa"_s, codigo);
}

void frmLanNF::mudaEspecie()
{
    const QString especie = txtEspecie->text();
    const bool transporte = EspeciesTransporte.contains(especie);
    if (variante_.cifFob) {
        lblCifFob->setVisible(transporte);
        cboCifFob->setVisible(transporte);
        if (transporte && !carregando_)
            cboCifFob->setCurrentIndex(0);
        lblNrXML->setVisible(especie == u"55"_s);
        txtNrXML->setVisible(especie == u"55"_s);
    }
    lblNrDocFrete->setVisible(transporte);
    txtNrDocFrete->setVisible(transporte);
    transporte ? Pinta(txtNrDocFrete, Amarelo) : PintaPadrao(txtNrDocFrete);
    if (!carregando_ && lvwTribs->topLevelItemCount() > 0 && !txtCodigo->text().isEmpty()) {
        ExecutaComando(ConexaoBanco,
                       u"UPDATE CLFNFItensTrib SET EspecieDoc = ? WHERE CdDoc = ? "
                       u"AND CodEmpresa = ?"_s,
                       {especie, txtCodigo->text().toLongLong(), CodEmpresaAtual});
        nota_.cabecalho.especie = especie;
    }
}

void frmLanNF::mudaDirecao()
{
    const int d = cboEntradaSaida->currentIndex();
    if (d != 0 && d != 1)
        return;
    for (QLineEdit* c :
         {txtEstabelecimento, txtEstabelecimentoNome, txtDestinatario, txtDestinatarioNome})
        c->clear();
    txtTributo->setText(u"ICMS"_s);
    mudaTributo();
    txtEstabelecimento->setText(QString::number(CodEstabelecimentoAtual));
}

void frmLanNF::buscaPessoa(QLineEdit* caixa, bool emitente)
{
    const int d = cboEntradaSaida->currentIndex();
    if (d != 0 && d != 1) {
        Mensagem(u"Por favor, informe o tipo de movimento fiscal 'Entrada/Saída'."_s,
                 BotoesMensagem::Ok, IconeMensagem::Exclamacao, Aviso());
        return;
    }
    const bool entrada = d == 0;
    QString titulo, tipo, ordem;
    if (emitente) {
        titulo = entrada ? u"Fornecedores"_s : u"Estabelecimentos"_s;
        tipo = entrada ? u"FORN"_s : u"ESTA"_s;
    } else {
        titulo = entrada ? u"Estabelecimentos"_s : u"Clientes"_s;
        tipo = entrada ? u"ESTA"_s : u"CLIE"_s;
    }
    ordem = entrada ? u"NUso, DsPessoa"_s : u"NUso, CdPessoa"_s;
    CarregaBuscaGenerica(ConexaoBanco, u"CdPessoa, DsPessoa"_s,
                         u"TipoRelCom = ? AND CodEmpresa = ?"_s, ordem, u"CGePessoa"_s, titulo, 2,
                         {tipo, CodEmpresaAtual});
    caixa->setText(CodigoSelecionado);
}

void frmLanNF::buscaProduto(bool compartilhadosInativos)
{
    CarregaBuscaGenerica(
        ConexaoBanco, u"CdProduto, DsProduto"_s,
        compartilhadosInativos ? u"CodEmpresa = ? OR CodEmpresa = 0"_s
                               : u"CodEmpresa = ? OR (CodEmpresa = 0 AND Situacao = TRUE)"_s,
        u"NUso, DsProduto"_s, u"CInProduto"_s, u"Produtos"_s, 6, {CodEmpresaAtual});
    txtProduto->setText(CodigoSelecionado);
    if (!compartilhadosInativos)
        txtQuantidade->setFocus();
    if (!txtProduto->text().isEmpty())
        contaUso(u"CInProduto"_s, u"CdProduto"_s, txtProduto->text());
}

// The item's value: quantity × price − the item's own discount (an empty discount is 0).
void frmLanNF::calculaValorItem(QLineEdit*)
{
    const auto q = LeNumero(txtQuantidade->text());
    const auto p = LeNumero(txtPreco->text());
    const QString d = txtDescontoTotalItem->text();
    const auto desconto = d.isEmpty() ? std::optional<double>(0) : LeNumero(d);
    if (!q || !p || !desconto)
        return;
    txtValorMercadoria->setText(
        TextoCentavos(ValorFinalItem(*q, *p, std::llround(*desconto * 100))));
}

EncargosNota frmLanNF::encargos() const
{
    EncargosNota e;
    e.desconto = LeCentavos(txtValorDescontos->text());
    e.frete = LeCentavos(txtValorFrete->text());
    e.despesas = LeCentavos(txtDespAcessorias->text());
    e.seguro = LeCentavos(txtValorSeguro->text());
    if (const auto t = LeNumero(lblTotalNota->text()))
        e.total = std::llround(*t * 100);
    return e;
}

void frmLanNF::avancaCabecalho()
{
    const auto aviso = [](const QString& texto) {
        Mensagem(texto, BotoesMensagem::Ok, IconeMensagem::Informacao, Aviso());
    };
    if (variante_.exigeEspecie && txtEspecie->text().isEmpty())
        return aviso(u"O número da espécie deve ser informado"_s);
    if (cboSituacaoNota->currentText().isEmpty())
        return aviso(u"A Situação da nota deve ser informada"_s);
    if (!variante_.valorMercadorias) {
        if (txtCodigo->text().isEmpty()) {
            aviso(u"Você deve escolher alguma nota para conclui-la"_s);
            reject();
            return;
        }
        if (EspeciesTransporte.contains(txtEspecie->text()) && txtNrDocFrete->text().isEmpty()) {
            aviso(u"Preencha o campo com o número do documento do transporte da carga"_s);
            txtNrDocFrete->setFocus();
            return;
        }
        if (txtEspecie->text() == u"55"_s && txtNrXML->text().isEmpty()) {
            aviso(u"Preencha o campo com o número da nota fiscal eletrônica"_s);
            txtNrXML->setFocus();
            return;
        }
        const EncargosNota e = encargos();
        if (e.desconto < 0 || e.frete < 0 || e.despesas < 0 || e.seguro < 0)
            return aviso(u"Frete, descontos, despesas acessórias e seguro não podem ser "
                         u"negativos."_s);
        if (lblVlAlterado->text() == u"Sim"_s && lblOperacao->text() == u"Alterar"_s &&
            lvwItens->topLevelItemCount() > 0) {
            if (Mensagem(u"Devido a mudanças de valores, os itens deverão ser lançados novamente. "
                         u"Deseja continuar com a alteração?"_s,
                         BotoesMensagem::SimNao, IconeMensagem::Nenhum,
                         u"Aviso!"_s) != RespostaMensagem::Sim) {
                reject();
                return;
            }
            lvwItens->clear();
            lvwTribsItens->clear();
            lvwTribs->clear();
            nota_.itens.clear();
            nota_.tributos.clear();
            basesItens_.clear();
        }
    }
    mostraEtapa(2);
}

void frmLanNF::acrescentaLinhaItem(const ItemNota& i, const ItemParaTributo& base)
{
    const QString descricao =
        ValorSQL(ConexaoBanco, u"SELECT DsProduto FROM CInProduto WHERE CdProduto = ?"_s,
                 {i.produto})
            .toString();
    const Centavos valor = base.valor;
    auto* linha = new QTreeWidgetItem(lvwItens, {i.produto, descricao, i.cst, QString(),
                                                 TextoCentavos(std::llround(i.quantidade * 100)),
                                                 TextoCentavos(std::llround(i.preco * 100)),
                                                 TextoCentavos(valor), TextoCentavos(i.desconto),
                                                 TextoCentavos(i.frete), TextoCentavos(i.despesas),
                                                 TextoCentavos(i.seguro)});
    linha->setData(0, Qt::UserRole, u"C"_s + i.produto);
    new QTreeWidgetItem(lvwTribsItens, {i.produto, descricao, i.cst, QString(), linha->text(4),
                                        linha->text(5), TextoCentavos(valor),
                                        TextoCentavos(base.frete), TextoCentavos(base.despesas),
                                        TextoCentavos(base.seguro), TextoCentavos(base.desconto)});
    basesItens_ << base;
}

void frmLanNF::IncluiItem()
{
    const auto aviso = [](const QString& texto, IconeMensagem icone = IconeMensagem::Exclamacao) {
        Mensagem(texto, BotoesMensagem::Ok, icone, Aviso());
    };
    const QString produto = txtProduto->text();
    if (produto.isEmpty())
        return aviso(u"O produto deve ser informado!"_s);
    if (txtValorMercadoria->text().isEmpty() || txtValorMercadoria->text() == u"0"_s)
        return aviso(u"O valor da mercadoria deve ser informado!"_s);
    const double quantidade = LeNumero(txtQuantidade->text()).value_or(0);
    if (quantidade <= 0)
        return aviso(u"A quantidade da mercadoria deve ser informada!"_s);
    if (txtPreco->text().isEmpty() || LeNumero(txtPreco->text()).value_or(-1) < 0)
        return aviso(u"O preço da mercadoria deve ser informado!"_s);
    for (const ItemNota& i : std::as_const(nota_.itens))
        if (i.produto == produto)
            return aviso(u"Você já adicionou este item"_s, IconeMensagem::Informacao);
    const double preco = LeNumero(txtPreco->text()).value_or(0);
    const Centavos descontoItem =
        variante_.descontoDoItem ? LeCentavos(txtDescontoTotalItem->text()) : 0;
    const Centavos valor = LeCentavos(txtValorMercadoria->text());
    PartilhaItem p;
    p.valor = valor;
    p.desconto = descontoItem;
    if (variante_.partilhaEncargos) {
        const ResultadoPartilha r =
            PartilhaEncargos(encargos(), quantidade, preco, valor, descontoItem);
        if (!r.partilha)
            return aviso(r.recusa == RecusaPartilha::EncargoNegativo
                             ? u"Frete, descontos, despesas acessórias e seguro não podem ser "
                               u"negativos."_s
                             : u"Não é possível repartir frete, despesas, seguro e descontos "
                               u"pelos itens: o total da nota, menos esses valores, não é maior "
                               u"que zero."_s);
        p = *r.partilha;
        if (variante_.encargosPorQuantidade) {
            p.despesas = p.despesasBase;
            p.seguro = p.seguroBase;
        }
    }
    ItemNota item;
    item.produto = produto;
    item.cst = txtCST->text();
    item.quantidade = quantidade;
    item.preco = preco;
    item.desconto = p.desconto;
    item.frete = p.frete;
    item.despesas = p.despesas;
    item.seguro = p.seguro;
    nota_.itens << item;
    acrescentaLinhaItem(item, {p.valor, p.freteBase, p.despesasBase, p.seguroBase, p.desconto});
    txtCST->clear();
    for (QLineEdit* c : {txtQuantidade, txtPreco, txtValorMercadoria})
        c->clear();
    txtDescontoTotalItem->setText(u"0"_s);
}

void frmLanNF::CarregaItemSelecionado()
{
    const int linha = Selecionada(lvwItens);
    if (linha < 0)
        return;
    const QTreeWidgetItem* item = lvwItens->topLevelItem(linha);
    const QString produto = item->text(0);
    txtProduto->setText(produto);
    txtCST->setText(item->text(2));
    txtQuantidade->setText(item->text(4));
    txtPreco->setText(item->text(5));
    delete lvwItens->takeTopLevelItem(linha);
    delete lvwTribsItens->takeTopLevelItem(linha);
    nota_.itens.removeAt(linha);
    basesItens_.removeAt(linha);
    // The item's taxes go with it; they are entered again for the item added back.
    for (int i = nota_.tributos.size() - 1; i >= 0; --i)
        if (nota_.tributos[i].produto == produto) {
            nota_.tributos.removeAt(i);
            delete lvwTribs->takeTopLevelItem(i);
        }
}

void frmLanNF::avancaItens()
{
    if (lvwItens->topLevelItemCount() == 0) {
        Mensagem(u"Você deve ao menos adicionar um produto/serviço na nota"_s, BotoesMensagem::Ok,
                 IconeMensagem::Informacao, Aviso());
        return;
    }
    mostraEtapa(3);
    if (lvwTribsItens->topLevelItemCount() == 1) {
        lvwTribsItens->setCurrentItem(lvwTribsItens->topLevelItem(0));
        escolheItemDosTributos(0);
    } else {
        cmdSalvar->setEnabled(false);
    }
}

void frmLanNF::escolheItemDosTributos(int linha)
{
    if (linha < 0 || linha >= lvwTribsItens->topLevelItemCount())
        return;
    lvwTribsItens->setCurrentItem(lvwTribsItens->topLevelItem(linha));
    lvwTribsItens->topLevelItem(linha)->setSelected(true);
    const bool varios =
        lvwTribsItens->topLevelItem(linha)->text(0).toLongLong() == codItem_ && codItem_ != 0;
    (varios ? opt2 : opt1)->setChecked(true);
    opt1->setEnabled(!varios);
    const QString t = txtTributo->text();
    if (t == u"ICMS"_s || t == u"IPI"_s || t == u"ISSQN"_s)
        propoeBase(false);
    cmdSalvar->setEnabled(true);
}

void frmLanNF::propoeBase(bool)
{
    const int linha = Selecionada(lvwTribsItens);
    if (linha < 0)
        return;
    const ItemNota& item = nota_.itens[linha];
    const Centavos base = BaseProposta(txtTributo->text(), txtBase->text(), basesItens_[linha]);
    txtBaseCalculo->setText(TextoNumero(double(base) / 100));
    lblValorTotItem->setText(
        TextoNumero(double(ValorFinalItem(item.quantidade, item.preco, item.desconto)) / 100));
    calculaValorTributo();
}

void frmLanNF::calculaValorTributo()
{
    const Centavos base = LeCentavos(txtBaseCalculo->text());
    const Centavos reducao = LeCentavos(txtReducaoBase->text());
    const double aliquota = LeNumero(txtAliquota->text()).value_or(0);
    txtValorTributo->setText(TextoCentavos(ValorDoTributo(base, reducao, aliquota)));
}

void frmLanNF::mudaTributo()
{
    const QString t = txtTributo->text();
    if (t == u"ISSQN"_s) {
        if (!carregando_ && isVisible())
            issDados()->exec();
    } else if (t == u"ICMS"_s || t == u"IPI"_s) {
        delete iss_;
    }
    if (t == u"ICMS"_s || t == u"IPI"_s) {
        txtCST->setEnabled(true);
        cmdBuscaCST->setEnabled(true);
        lblCST->setText(t == u"ICMS"_s ? u"CST - ICMS"_s : u"CST - IPI"_s);
        txtCST->clear();
        mudaCST();
    } else if (t == u"ISSQN"_s) {
        txtCST->setEnabled(false);
        cmdBuscaCST->setEnabled(false);
        lblCST->setText(u"CST"_s);
        txtCST->clear();
    } else {
        return;
    }
    propoeBase(true);
}

void frmLanNF::mudaBase()
{
    const QString t = txtTributo->text();
    if (t == u"ICMS"_s || t == u"IPI"_s || t == u"ISSQN"_s)
        propoeBase(false);
    const QString b = txtBase->text();
    if (b == u"1"_s) {
        for (QLineEdit* c : {txtReducaoBase, txtAliquota, txtBaseCalculo})
            c->setEnabled(true);
    } else if (b == u"2"_s || b == u"3"_s) {
        for (QLineEdit* c : {txtReducaoBase, txtAliquota, txtBaseCalculo}) {
            c->setText(u"0"_s);
            c->setEnabled(false);
        }
        calculaValorTributo();
    }
}

void frmLanNF::mudaCST()
{
    if (txtTributo->text() == u"ICMS"_s) {
        const bool reduz = CstsComReducao.contains(txtCST->text());
        txtReducaoBase->setEnabled(reduz);
        if (reduz)
            txtBase->setText(u"1"_s);
    } else if (txtTributo->text() == u"IPI"_s) {
        txtReducaoBase->setEnabled(true);
    }
}

void frmLanNF::acrescentaLinhaTributo(const TributoItem& t)
{
    const QString descricao =
        ValorSQL(ConexaoBanco, u"SELECT DsProduto FROM CInProduto WHERE CdProduto = ?"_s,
                 {t.produto})
            .toString();
    const int n = lvwTribs->topLevelItemCount() + 1;
    auto* linha = new QTreeWidgetItem(
        lvwTribs, {QString::number(n), t.produto, descricao, t.tributo, t.cfop, t.base,
                   TextoNumero(t.aliquota), TextoCentavos(t.reducao), TextoCentavos(t.baseCalculo),
                   TextoCentavos(ValorDoTributo(t.baseCalculo, t.reducao, t.aliquota)), t.cstISS,
                   t.cfps, t.cst, t.variosImpostos ? u"2"_s : u"1"_s,
                   TextoCentavos(t.valorFinalItem), TextoCentavos(t.frete),
                   TextoCentavos(t.despesas), TextoCentavos(t.seguro), TextoCentavos(t.desconto)});
    linha->setData(0, Qt::UserRole, u"C%1"_s.arg(n));
}

void frmLanNF::IncluiTributo()
{
    const auto aviso = [](const QString& texto) {
        Mensagem(texto, BotoesMensagem::Ok, IconeMensagem::Exclamacao, Aviso());
    };
    const int linha = Selecionada(lvwTribsItens);
    if (linha < 0)
        return aviso(u"É necessário selecionar um item!"_s);
    if (txtTributo->text().isEmpty())
        return aviso(u"O tributo deve ser informado!"_s);
    if (txtCfop->text().isEmpty())
        return aviso(u"O CFOP deve ser informado!"_s);
    if (txtBase->text().isEmpty())
        return aviso(u"A Base deve ser informada!"_s);
    if (txtTributo->text() != u"ISSQN"_s && txtCST->text().isEmpty())
        return aviso(u"O CST deve ser informado!"_s);
    const ItemNota& item = nota_.itens[linha];
    const ItemParaTributo& base = basesItens_[linha];
    TributoItem t;
    t.produto = item.produto;
    t.tributo = txtTributo->text();
    t.cfop = txtCfop->text();
    t.base = txtBase->text();
    t.aliquota = LeNumero(txtAliquota->text()).value_or(0);
    t.reducao = LeCentavos(txtReducaoBase->text());
    t.baseCalculo = LeCentavos(txtBaseCalculo->text());
    t.valor = LeCentavos(txtValorTributo->text());
    t.cstISS = issDados()->txtCSTISS->text();
    t.cfps = issDados()->txtCFPS->text();
    t.cst = txtCST->text();
    t.variosImpostos = opt2->isChecked();
    t.valorFinalItem = ValorFinalItem(item.quantidade, item.preco, item.desconto);
    t.frete = base.frete;
    t.despesas = base.despesas;
    t.seguro = base.seguro;
    t.desconto = base.desconto;
    const QString recusa =
        RecusaTributo(ConexaoBanco, direcao(), t, lvwTribs->topLevelItemCount() + 1);
    if (!recusa.isEmpty())
        return aviso(recusa);
    nota_.tributos << t;
    acrescentaLinhaTributo(t);
    if (opt2->isChecked())
        codItem_ = item.produto.toLongLong();
    for (QLineEdit* c : {txtReducaoBase, txtBaseCalculo, txtValorTributo})
        c->clear();
    issDados()->txtCSTISS->setText(u"0"_s);
    issDados()->txtCFPS->setText(u"0"_s);
}

void frmLanNF::CarregaTributoSelecionado()
{
    const int linha = Selecionada(lvwTribs);
    if (linha < 0) {
        Mensagem(u"É necessário selecionar um item na lista!"_s, BotoesMensagem::Ok,
                 IconeMensagem::Exclamacao, Aviso());
        return;
    }
    const TributoItem t = nota_.tributos[linha];
    txtCfop->setText(t.cfop);
    txtBase->setText(t.base);
    txtAliquota->setText(TextoNumero(t.aliquota));
    txtReducaoBase->setText(TextoCentavos(t.reducao));
    txtBaseCalculo->setText(TextoCentavos(t.baseCalculo));
    txtValorTributo->setText(TextoCentavos(t.valor));
    issDados()->txtCSTISS->setText(t.cstISS);
    issDados()->txtCFPS->setText(t.cfps);
    txtTributo->setText(t.tributo);
    delete lvwTribs->takeTopLevelItem(linha);
    nota_.tributos.removeAt(linha);
}

// The header boxes into the note, with the transport completed and the shares of the header's
// amounts spread over the tax rows, as the window saves.
void frmLanNF::juntaCabecalho()
{
    CabecalhoNota& c = nota_.cabecalho;
    c.cdDoc = txtCodigo->text().toLongLong();
    c.empresa = CodEmpresaAtual;
    c.estabelecimento = txtEstabelecimento->text();
    c.indicadorES = direcao();
    c.nrDoc = txtNumero->text();
    c.serie = txtSerie->text();
    c.subSerie = txtSubSerie->text();
    c.especie = txtEspecie->text();
    c.modelo = txtModelo->text();
    c.emitente = txtEminente->text();
    c.emitenteUf = txtEmitenteUf->text();
    c.destinatario = txtDestinatario->text();
    c.dtEmissao = QDate::fromString(txtDtaEmissao->text(), u"dd/MM/yyyy"_s);
    c.dtEntrada = QDate::fromString(txtDtaEntrega->text(), u"dd/MM/yyyy"_s);
    c.desconto = LeCentavos(txtValorDescontos->text());
    c.frete = LeCentavos(txtValorFrete->text());
    c.seguro = LeCentavos(txtValorSeguro->text());
    c.despAcessorias = LeCentavos(txtDespAcessorias->text());
    c.baseIcmsST = LeCentavos(txtBaseCalcICMSST->text());
    c.icmsST = LeCentavos(txtICMSST->text());
    c.pisST = LeCentavos(txtPISST->text());
    c.cofinsST = LeCentavos(txtCOFINSST->text());
    c.irRetido = LeCentavos(txtImpRetidoFonte->text());
    c.prevRetida = LeCentavos(txtPrevidenciaRetidaFonte->text());
    c.baseIRRF = LeCentavos(txtBaseCalcIRRF->text());
    c.basePrevRetida = LeCentavos(txtBaseCalcPrevRetidoFonte->text());
    c.totalPis = LeCentavos(txtValorTotalPis->text());
    c.totalCofins = LeCentavos(txtValorTotalCofins->text());
    const auto total = LeNumero(lblTotalNota->text());
    c.temTotal = total.has_value();
    c.totalNota = std::llround(total.value_or(0) * 100);
    c.situacao = cboSituacaoNota->currentText().left(2);
    c.codLancamento = lblCodLancamentoSS_LP->text().toLongLong();
    c.respFrete = cboCifFob->currentText();
    c.nrDocFrete = txtNrDocFrete->text();
    c.obs = txtObs->text();
    c.nrXML = txtNrXML->text();
    c.ss = variante_.ss;
    c.lp = variante_.lp;
    c.valorContabil.reset();
    if (txtTributo->text() == u"ICMS"_s || txtTributo->text() == u"IPI"_s)
        issDados()->padroes();
    nota_.iss.situacao = issDados()->cboSituacaoNota->currentText();
    nota_.iss.retido = issDados()->chkRetencaoFonte->isChecked();
    TransporteNota& t = nota_.transporte;
    t.placa = txtPlaca->text();
    t.volumes = txtQtdVolumesTransportados->text().toLongLong();
    t.pesoBruto = LeNumero(txtPesoBruto->text()).value_or(0);
    t.pesoLiquido = LeNumero(txtPesoLiquido->text()).value_or(0);
    t.ufPlaca = txtSiglaUfPlaca->text();
    if (cboTipoFrete->currentIndex() < 0)
        cboTipoFrete->setCurrentIndex(3);
    t.tipoFrete = cboTipoFrete->currentText().left(1);
    RepartePorLinha(nota_);
    if (!variante_.partilhaEncargos) {
        // The update twin spreads the charges over the tax rows and recomputes each tax value.
        const qint64 n = nota_.tributos.size();
        for (TributoItem& tr : nota_.tributos) {
            tr.desconto = DivideArredondando(c.desconto, n);
            tr.frete = DivideArredondando(c.frete, n);
            tr.seguro = DivideArredondando(c.seguro, n);
            tr.despesas = DivideArredondando(c.despAcessorias, n);
            tr.valor = ValorDoTributo(tr.baseCalculo, tr.reducao, tr.aliquota);
        }
    }
}

void frmLanNF::GravaNotaDaJanela()
{
    juntaCabecalho();
    ResultadoNota r;
    try {
        r = GravaNota(ConexaoBanco, nota_);
    } catch (const ErroBanco& e) {
        Mensagem(u"A nota não foi gravada: "_s + e.descricao(), BotoesMensagem::Ok,
                 IconeMensagem::Critico, Aviso());
        return;
    }
    if (!r.gravada()) {
        Mensagem(r.mensagem, BotoesMensagem::Ok, IconeMensagem::Exclamacao, Aviso());
        return;
    }
    // The update twin clears the form before the message, the invoice form after it.
    if (variante_.valorMercadorias)
        LimpaNota();
    Mensagem(r.mensagem, BotoesMensagem::Ok, IconeMensagem::Informacao, Aviso());
    if (!variante_.valorMercadorias)
        LimpaNota();
}

void frmLanNF::salvaPeloBotao()
{
    if (lvwTribs->topLevelItemCount() == 0) {
        Mensagem(u"Você deve ao menos adicionar um produto/serviço no cálculo"_s,
                 BotoesMensagem::Ok, IconeMensagem::Informacao, Aviso());
        return;
    }
    if (!CamposChavePreenchidos()) {
        Mensagem(u"Os campos chave devem ser informados."_s, BotoesMensagem::Ok,
                 IconeMensagem::Exclamacao, Aviso());
        return;
    }
    if (variante_.valorMercadorias) {
        Centavos soma = 0;
        for (int i = 0; i < lvwItens->topLevelItemCount(); ++i)
            soma += LeCentavos(lvwItens->topLevelItem(i)->text(6));
        if (soma != LeCentavos(txtValorMercadoriasServicos->text())) {
            Mensagem(u"A soma dos valores dos itens não é igual ao valor informado no campo "
                     u"mercadorias (Etapa 1). "_s,
                     BotoesMensagem::Ok, IconeMensagem::Nenhum, QString());
            return;
        }
    }
    GravaNotaDaJanela();
    if (!txtCodigo->text().isEmpty())
        return;
    codItem_ = 0;
    accept();
}

void frmLanNF::ExcluiNotaDaJanela()
{
    ResultadoExclusaoNota r;
    try {
        r = ExcluiNota(ConexaoBanco, CodEmpresaAtual, txtCodigo->text().toLongLong());
    } catch (const ErroBanco& e) {
        Mensagem(u"A nota não foi excluída: "_s + e.descricao(), BotoesMensagem::Ok,
                 IconeMensagem::Critico, Aviso());
        return;
    }
    if (!r.recusa.isEmpty()) {
        Mensagem(r.recusa, BotoesMensagem::Ok, IconeMensagem::Critico, Aviso());
        return;
    }
    LimpaNota();
    estadoOcioso();
}
