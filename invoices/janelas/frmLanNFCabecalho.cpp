/*
 * Builds the header page of the note window, keeps its boxes consistent while the user edits, and
 * copies them into the note before saving. Code boxes react to textChanged, so a code that is
 * typed, loaded or set by a search passes through the same lookup that fills in the name beside
 * it. The chosen direction decides which side of the note is the own establishment, so it has to
 * be set before persons are searched. Advancing checks the boxes according to variante_ and then
 * shows the items. On saving, the boxes go into nota_ first and the charges are spread over the
 * tax rows afterwards, because the spreading works on the note.
 */
#include "frmLanNF.h"

#include "ControlesNota.h"
#include "core/banco/ErroBanco.h"
#include "core/banco/ExecutaSQL.h"
#include "core/banco/mod_FuncsSQL.h"
#include "core/buscas/BuscaGenerica.h"
#include "core/interface/ConferenciaValor.h"
#include "core/interface/ControlesNomeados.h"
#include "core/interface/JanelaDisponivel.h"
#include "core/interface/MascaraCaixaTexto.h"
#include "core/interface/Mensagens.h"
#include "core/interface/NumeroDaCaixa.h"
#include "core/interface/QuadroPrincipal.h"
#include "core/interface/RegistroJanelas.h"
#include "core/interface/SemFalhaBanco.h"
#include "core/interface/mod_Formatacao.h"
#include "core/numeros/Dinheiro.h"
#include "core/numeros/NumeroDigitado.h"
#include "core/numeros/TextoValor.h"
#include "core/programa/EstadoPrograma.h"
#include "core/programa/mod_Inicializacao.h"
#include "entries/nucleo/Gravacao.h"
#include "frmISSDados.h"
#include "invoices/gravacao/ExcluiNota.h"
#include "invoices/gravacao/GravaNota.h"
#include "invoices/gravacao/LeNota.h"
#include "invoices/modelo/VerificacoesNota.h"
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QToolBar>
#include <QTreeView>

using namespace Qt::StringLiterals;
using namespace ControlesNota;

// Step 1 of the invoice form: the note's header, its persons, kind and charges.

void frmLanNF::montaCabecalho()
{
    // Every box is created whatever the variant, because other methods read them through their
    // pointers even when they are not shown. The variant only decides further down which ones
    // enter the grid and which stay hidden.
    txtCodigo = Caixa(u"txtCodigo"_s);
    cmdBuscaCodigo = Botao(u"cmdBuscaCodigo"_s, u"..."_s);
    cboEntradaSaida = Nomeado(new QComboBox, u"cboEntradaSaida"_s);
    // The positions matter: the other methods test index 0 for Entrada and 1 for Saída, and take
    // the blank third entry as no direction.
    cboEntradaSaida->addItems({u"Entrada"_s, u"Saída"_s, u" "_s});
    // Filling an empty combo selects its first item, so the selection is removed afterwards;
    // otherwise a new note would start as Entrada without the user having chosen it.
    cboEntradaSaida->setCurrentIndex(-1);
    txtDtaEmissao = Caixa(u"txtDtaEmissao"_s, 10);
    txtDtaEntrega = Caixa(u"txtDtaEntrega"_s, 10);
    txtEstabelecimento = Caixa(u"txtEstabelecimento"_s);
    txtEstabelecimentoNome = Caixa(u"txtEstabelecimentoNome"_s);
    txtEminente = Caixa(u"txtEminente"_s);
    txtEmitenteNome = Caixa(u"txtEmitenteNome"_s);
    txtEmitenteUf = Caixa(u"txtEmitenteUf"_s);
    // The state is not typed: mudaEmitente fills it from the issuer's record, and juntaCabecalho
    // copies it into the note.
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
    txtEspecie->setText(variante_.especieInicial);
    Pinta(txtEspecie, Amarelo);
    cboSituacaoNota = Nomeado(new QComboBox, u"cboSituacaoNota"_s);
    cboSituacaoNota->setEditable(true);
    // The first two characters of each entry are the code that gets stored, so a new entry must
    // keep the form "NN - text".
    cboSituacaoNota->addItems(
        {u"00 - Documento regular"_s, u"01 - Escrituração extemporânea de documento regular"_s,
         u"02 - Documento cancelado"_s, u"03 - Escrituração extemporânea de documento cancelado"_s,
         u"04 - NF-e ou CT-e denegado"_s, u"05 - NF-e ou CT-e numeração inutilizada"_s,
         u"06 - Documento Fiscal Complementar"_s,
         u"07 - Escrituração extemporânea de documento complementar"_s,
         u"08 - Documento Fiscal emitido com base em Regime Especial ou Norma Específica"_s});
    // Leaves the text blank, which avancaCabecalho refuses, so the situation has to be chosen or
    // loaded before the items are reached.
    cboSituacaoNota->setCurrentIndex(-1);
    Pinta(cboSituacaoNota, Amarelo);
    txtCfop = Caixa(u"txtCfop"_s, 4);

    lblCodLan = Rotulo(u"lblCodLan"_s);
    // juntaCabecalho reads this label as a number, so a note whose label is never rewritten goes
    // on with -1 as its codLancamento.
    lblCodLancamentoSS_LP = Rotulo(u"lblCodLancamentoSS_LP"_s, u"-1"_s);
    lblTotalNota = Rotulo(u"lblTotalNota"_s, u"Total da Nota"_s);
    lblOperacao = Rotulo(u"lblOperacao"_s);
    // The label works as a flag: avancaCabecalho compares it with "Sim", and any other text, such
    // as this initial one, counts as unchanged.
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
    // Their design text, which the update twin's load leaves as it is.
    for (QLineEdit* c :
         {txtBaseCalcICMSST, txtICMSST, txtPISST, txtCOFINSST, txtBaseCalcIRRF, txtImpRetidoFonte,
          txtBaseCalcPrevRetidoFonte, txtPrevidenciaRetidaFonte, txtPisRetFonte, txtCofinsRetFonte})
        c->setText(u"0"_s);
    txtPlaca = Caixa(u"txtPlaca"_s);
    txtQtdVolumesTransportados = Caixa(u"txtQtdVolumesTransportados"_s);
    txtPesoBruto = Caixa(u"txtPesoBruto"_s);
    txtPesoLiquido = Caixa(u"txtPesoLiquido"_s);
    txtSiglaUfPlaca = Caixa(u"txtSiglaUfPlaca"_s, 2);
    cboTipoFrete = Nomeado(new QComboBox, u"cboTipoFrete"_s);
    cboTipoFrete->addItems({u"0 - Por conta do emitente"_s,
                            u"1 - Por conta do destinatário/remetente"_s,
                            u"2 - Por conta de terceiros"_s, u"9 - Sem cobrança de frete"_s});
    cboTipoFrete->setCurrentIndex(-1);
    cboCifFob = Nomeado(new QComboBox, u"cboCifFob"_s);
    cboCifFob->setEditable(true);
    cboCifFob->addItems({u"1- CIF"_s, u"2 - FOB"_s});
    // juntaCabecalho stores the text of this box, not its index, so whatever stands here goes into
    // the note as respFrete.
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

    // l is the next free grid row. par puts a label on row l and its box on l + 1 without moving
    // l, so several pairs can share a line and the caller adds 2 once the line is complete.
    int l = 0;
    const auto par = [&](const QString& rotulo, QWidget* caixa, int coluna) {
        grade->addWidget(new QLabel(rotulo), l, coluna);
        grade->addWidget(caixa, l + 1, coluna);
    };
    // The boxes placed here are the ones the opposite branch near the end of the method takes out
    // of view, so the two conditions must stay complementary.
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
                    // The parent is read before this window closes, and the new dialog hangs from
                    // it instead of from the window that is going away.
                    QWidget* pai = parentWidget();
                    reject();
                    if (QWidget* janela = CriaJanela(u"frmCompensacao"_s, pai))
                        MostraJanela(janela, true);
                }));
    } else {
        // Without a layout to adopt it the button would have no owner; as a hidden child it is
        // destroyed with the window and its pointer stays usable.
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
    gServicos->addRow(u"Previdência retida na fonte"_s, txtPrevidenciaRetidaFonte);
    gServicos->addRow(u"Valor total do PIS retido na fonte"_s, txtPisRetFonte);
    gServicos->addRow(u"Valor total da COFINS retido na fonte"_s, txtCofinsRetFonte);
    auto* transporte = Nomeado(new QGroupBox(u"Transporte"_s), u"Frame1"_s);
    auto* gTransporte = new QFormLayout(transporte);
    gTransporte->addRow(u"Placa de identificação"_s, txtPlaca);
    gTransporte->addRow(u"Qtd. de volumes transportados"_s, txtQtdVolumesTransportados);
    gTransporte->addRow(u"Peso bruto dos volumes em Kg"_s, txtPesoBruto);
    gTransporte->addRow(u"Peso Líquido dos volumes em Kg"_s, txtPesoLiquido);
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
    // Hidden as a whole, the panel still owns its four boxes, and juntaCabecalho reads them like
    // the visible ones.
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
        // Some of these boxes may already be in the grid; setParent takes them out of it. They
        // remain children of the window, so reading them in juntaCabecalho still works.
        for (QWidget* w :
             std::initializer_list<QWidget*>{txtObs, txtNrXML, lblNrXML, cboCifFob, lblCifFob,
                                             txtValorTotalPis, txtValorTotalCofins})
            w->setParent(this), w->hide();
    }
    grade->addWidget(cmdAvancar1, l, 3);
    // These start hidden because they depend on the kind of document; mudaEspecie shows the ones
    // that the current kind calls for.
    for (QWidget* w : std::initializer_list<QWidget*>{lblCifFob, cboCifFob, lblNrDocFrete,
                                                      txtNrDocFrete, lblNrXML, txtNrXML})
        w->hide();
    if (!variante_.valorMercadorias) {
        txtValorMercadoriasServicos->setParent(this);
        txtValorMercadoriasServicos->hide();
        // Out of its row, the box keeps the name its label gave it.
        DefineNomeDaCaixa(txtValorMercadoriasServicos, u"Valor das Mercadorias/Serviços"_s);
        for (QWidget* w :
             std::initializer_list<QWidget*>{txtEspecie, cboSituacaoNota, txtCfop, cmdBuscaEspecie})
            w->setParent(this), w->hide();
    }

    connect(cmdAvancar1, &QPushButton::clicked, this, Protegido([this] { avancaCabecalho(); }));
    connect(cmdCancelar, &QPushButton::clicked, this, &QDialog::reject);
    // The search leaves its choice in CodigoSelecionado. Writing it to txtCodigo is what loads the
    // note, so the lines after it act on a window that has already reacted to the new code.
    connect(cmdBuscaCodigo, &QPushButton::clicked, this, Protegido([this] {
                CarregaBuscaGenerica(
                    ConexaoBanco,
                    u"CdDoc, CdPessoa, IndicadorES, NrDoc, VlAdm, CodNotaSS_LP, DtEmissao"_s,
                    u"CodEmpresa = ?"_s, u"CdDoc DESC"_s, u"CLFNotasFiscais"_s, u"Notas Fiscais"_s,
                    10, {CodEmpresaAtual});
                txtCodigo->setText(CodigoSelecionado);
                txtReducaoBase->setText(u"0"_s);
                // The default kind is given only to an empty box, so a kind that the load or the
                // user put there is kept.
                if (variante_.especieNaBusca && txtEspecie->text().isEmpty())
                    txtEspecie->setText(u"01"_s);
                if (variante_.focoNoCodigo)
                    txtCodigo->setFocus();
            }));
    connect(cmdBuscaEspecie, &QPushButton::clicked, this, Protegido([this] {
                CarregaBuscaGenerica(ConexaoBanco, u"SqDominio, CdEscolha, DsEscolha "_s,
                                     u"CdDominio = ?"_s, u"DsEscolha COLLATE portugues"_s,
                                     u"CGeDominio"_s, u"Instrucao"_s, 11, {u"DOCFISCAL"_s});
                txtEspecie->setText(CodigoSelecionado);
            }));
    connect(cmdBuscaEstabelecimento, &QPushButton::clicked, this, Protegido([this] {
                CarregaBuscaGenerica(ConexaoBanco, u"CdPessoa, DsPessoa"_s,
                                     u"TipoRelCom = 'ESTA' AND CodEmpresa = ?"_s,
                                     u"DsPessoa COLLATE portugues"_s, u"CGePessoa"_s,
                                     u"Estabelecimentos"_s, 2, {CodEmpresaAtual});
                txtEstabelecimento->setText(CodigoSelecionado);
            }));
    connect(cmdBuscaEmitente, &QPushButton::clicked, this,
            Protegido([this] { buscaPessoa(txtEminente, true); }));
    connect(cmdBuscaDestinatario, &QPushButton::clicked, this,
            Protegido([this] { buscaPessoa(txtDestinatario, false); }));
    // textChanged also fires when the program sets the text, unlike textEdited. The searches, the
    // load and the copying between person boxes rely on this to refresh the names.
    connect(txtEstabelecimento, &QLineEdit::textChanged, this,
            Protegido([this] { mudaEstabelecimento(); }));
    connect(txtEminente, &QLineEdit::textChanged, this, Protegido([this] { mudaEmitente(); }));
    connect(txtDestinatario, &QLineEdit::textChanged, this,
            Protegido([this] { mudaDestinatario(); }));
    // Where the kind is shown in the header, typing it does not trigger mudaEspecie through this
    // connection; only the variant that hides the box follows its changes.
    if (!variante_.valorMercadorias)
        connect(txtEspecie, &QLineEdit::textChanged, this, Protegido([this] { mudaEspecie(); }));
    // activated is emitted for a choice by the user and not for setCurrentIndex, so setting the
    // direction from code does not clear the persons as mudaDirecao would.
    connect(cboEntradaSaida, &QComboBox::activated, this, Protegido([this] { mudaDirecao(); }));
    connect(txtNrDocFrete, &QLineEdit::editingFinished, this,
            Protegido([this] { txtNrDocFrete->setText(txtNrDocFrete->text().trimmed()); }));
}

// The own establishment is also one side of the note: recipient on Entrada, issuer on Saída. With
// Entrada chosen, typing 7 here writes 7 into txtDestinatario, whose own textChanged then finds
// the name. An empty code is copied too, which clears that side.
void frmLanNF::mudaEstabelecimento()
{
    txtEstabelecimentoNome->clear();
    const QString codigo = txtEstabelecimento->text();
    // While a note is being loaded its stored persons must stand, so the establishment is not
    // copied over them.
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

// Name and state are cleared before the lookup, so an empty or unknown code never keeps the state
// of the previous issuer, which would otherwise be saved with the note. contaUso is reached only
// when the person exists.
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
    // A null result means there is no name to show; returning here keeps contaUso from being
    // called for a code that was not found.
    if (nome.isNull())
        return;
    txtDestinatarioNome->setText(nome.toString());
    contaUso(u"CGePessoa"_s, u"CdPessoa"_s, codigo);
}

// Shows the boxes that the kind of document needs. Transport kinds bring up the freight document
// number, and in variants with cifFob also the CIF/FOB choice; kind 55 brings up the electronic
// key there. avancaCabecalho makes the same distinctions when it demands these numbers.
void frmLanNF::mudaEspecie()
{
    const QString especie = txtEspecie->text();
    const bool transporte = EspeciesTransporte.contains(especie);
    if (variante_.cifFob) {
        lblCifFob->setVisible(transporte);
        cboCifFob->setVisible(transporte);
        // During a load the CIF/FOB box is put back to its first entry only if the variant asks
        // for it; otherwise the text it already holds is left alone.
        if (transporte && (!carregando_ || variante_.cifFobAoCarregar)) {
            cboCifFob->setCurrentIndex(0);
            cboCifFob->setEditText(cboCifFob->itemText(0));
        }
        lblNrXML->setVisible(especie == u"55"_s);
        txtNrXML->setVisible(especie == u"55"_s);
    }
    lblNrDocFrete->setVisible(transporte);
    txtNrDocFrete->setVisible(transporte);
    transporte ? Pinta(txtNrDocFrete, Amarelo) : PintaPadrao(txtNrDocFrete);
}

// Starts the persons afresh for a newly chosen direction and proposes ICMS as the tax. The blank
// entry or no selection changes nothing.
void frmLanNF::mudaDirecao()
{
    const int d = cboEntradaSaida->currentIndex();
    if (d != 0 && d != 1)
        return;
    // Clearing first matters: setText with an unchanged text emits no signal, so if the box
    // already held the current establishment, the final setText would not run mudaEstabelecimento
    // and the matching side would stay empty.
    for (QLineEdit* c :
         {txtEstabelecimento, txtEstabelecimentoNome, txtDestinatario, txtDestinatarioNome})
        c->clear();
    txtTributo->setText(u"ICMS"_s);
    // Called directly so that it also runs when the tax box already said ICMS and setText emitted
    // nothing.
    mudaTributo();
    // Comes last because it sets off the chain: mudaEstabelecimento finds the name and copies the
    // code to the recipient on Entrada or to the issuer on Saída.
    txtEstabelecimento->setText(QString::number(CodEstabelecimentoAtual));
}

// The list offered depends on both the side and the direction. On Entrada the issuer is a supplier
// (FORN) and the recipient an establishment (ESTA); on Saída the issuer is an establishment and
// the recipient a customer (CLIE). Without a direction there is no right list, so the user is
// asked for it first.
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
    ordem = u"NUso, DsPessoa COLLATE portugues"_s;
    CarregaBuscaGenerica(ConexaoBanco, u"CdPessoa, DsPessoa"_s,
                         u"TipoRelCom = ? AND CodEmpresa = ?"_s, ordem, u"CGePessoa"_s, titulo, 2,
                         {tipo, CodEmpresaAtual});
    // Setting the code fires the box's textChanged, which fills in the name, so nothing else has
    // to be done here.
    caixa->setText(CodigoSelecionado);
}

EncargosNota frmLanNF::encargos() const
{
    EncargosNota e;
    e.desconto = CentavosDaCaixa(txtValorDescontos);
    e.frete = CentavosDaCaixa(txtValorFrete);
    e.despesas = CentavosDaCaixa(txtDespAcessorias);
    e.seguro = CentavosDaCaixa(txtValorSeguro);
    // The label can hold plain text, as its initial caption does; in that case the total keeps the
    // default of EncargosNota.
    if (const auto t = LeNumero(lblTotalNota->text()))
        e.total = CentavosDoValor(*t);
    return e;
}

// Each failed check returns before mostraEtapa(2), so the items are reached only with an
// acceptable header. The checks on the code, the transport document, the electronic key and the
// charges apply only to the variant without valorMercadorias.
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
            // This variant completes an existing note, so without a code there is nothing to work
            // on and the window closes.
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
        // Zero is accepted; only amounts below zero stop the user.
        if (e.desconto < 0 || e.frete < 0 || e.despesas < 0 || e.seguro < 0)
            return aviso(u"Frete, descontos, despesas acessórias e seguro não podem ser "
                         u"negativos."_s);
        // The question appears only when all three hold: the values were changed, the note is
        // being altered, and it has items to lose. Declining closes the window with the item and
        // tax rows still in place.
        if (lblVlAlterado->text() == u"Sim"_s && lblOperacao->text() == u"Alterar"_s &&
            !nota_.itens.isEmpty()) {
            if (Mensagem(u"Devido a mudanças de valores, os itens deverão ser lançados novamente. "
                         u"Deseja continuar com a alteração?"_s,
                         BotoesMensagem::SimNao, IconeMensagem::Nenhum,
                         u"Aviso!"_s) != RespostaMensagem::Sim) {
                reject();
                return;
            }
            // Tax rows belong to items, so both lists are emptied together; leaving either would
            // keep rows worked out from the old values.
            tributos_->substitui({});
            itens_->substitui({});
        }
    }
    mostraEtapa(2);
}

// The header boxes into the note, with the transport completed and the shares of the header's
// amounts spread over the tax rows, as the window saves.
void frmLanNF::juntaCabecalho()
{
    CabecalhoNota& c = nota_.cabecalho;
    // An empty or non-numeric code becomes 0.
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
    // The text must match this pattern, as in 05/03/2024 for 5 March; an empty or mistyped date
    // gives an invalid QDate instead of an error.
    c.dtEmissao = QDate::fromString(txtDtaEmissao->text(), u"dd/MM/yyyy"_s);
    c.dtEntrada = QDate::fromString(txtDtaEntrega->text(), u"dd/MM/yyyy"_s);
    c.desconto = CentavosDaCaixa(txtValorDescontos);
    c.frete = CentavosDaCaixa(txtValorFrete);
    c.seguro = CentavosDaCaixa(txtValorSeguro);
    c.despAcessorias = CentavosDaCaixa(txtDespAcessorias);
    c.baseIcmsST = CentavosDaCaixa(txtBaseCalcICMSST);
    c.icmsST = CentavosDaCaixa(txtICMSST);
    c.pisST = CentavosDaCaixa(txtPISST);
    c.cofinsST = CentavosDaCaixa(txtCOFINSST);
    c.irRetido = CentavosDaCaixa(txtImpRetidoFonte);
    c.prevRetida = CentavosDaCaixa(txtPrevidenciaRetidaFonte);
    c.baseIRRF = CentavosDaCaixa(txtBaseCalcIRRF);
    c.basePrevRetida = CentavosDaCaixa(txtBaseCalcPrevRetidoFonte);
    c.totalPis = CentavosDaCaixa(txtValorTotalPis);
    c.totalCofins = CentavosDaCaixa(txtValorTotalCofins);
    const auto total = LeNumero(lblTotalNota->text());
    // temTotal tells a missing total from one of zero, since both leave totalNota at 0.
    c.temTotal = total.has_value();
    c.totalNota = CentavosDoValor(total.value_or(0));
    // Keeps the code alone: "02 - Documento cancelado" becomes "02".
    c.situacao = cboSituacaoNota->currentText().left(2);
    c.codLancamento = lblCodLancamentoSS_LP->text().toLongLong();
    c.respFrete = cboCifFob->currentText();
    c.nrDocFrete = txtNrDocFrete->text();
    c.obs = txtObs->text();
    c.nrXML = txtNrXML->text();
    c.ss = variante_.ss;
    c.lp = variante_.lp;
    // The note outlives a single pass through here, so a value left from an earlier one is
    // dropped.
    c.valorContabil.reset();
    // For ICMS and IPI the dialog is put through padroes before it is read, so the order of these
    // lines matters. issDados creates the dialog when needed, which lets the reads below work even
    // if the user never opened it.
    if (txtTributo->text() == u"ICMS"_s || txtTributo->text() == u"IPI"_s)
        issDados()->padroes();
    nota_.iss.situacao = issDados()->cboSituacaoNota->currentText();
    nota_.iss.retido = issDados()->chkRetencaoFonte->isChecked();
    TransporteNota& t = nota_.transporte;
    t.placa = txtPlaca->text();
    t.volumes = ContagemDaCaixa(txtQtdVolumesTransportados);
    // A weight that cannot be read as a number is stored as 0.
    t.pesoBruto = LeNumero(txtPesoBruto->text()).value_or(0);
    t.pesoLiquido = LeNumero(txtPesoLiquido->text()).value_or(0);
    t.ufPlaca = txtSiglaUfPlaca->text();
    // With no freight type chosen, the fourth entry, "9 - Sem cobrança de frete", is selected, so
    // the line below stores "9". The stored code is the first character and not the index, which
    // here would be 3.
    if (cboTipoFrete->currentIndex() < 0)
        cboTipoFrete->setCurrentIndex(3);
    t.tipoFrete = cboTipoFrete->currentText().left(1);
    // Both steps must follow the copying above: the shares have to come from the amounts now in
    // the boxes, not from those the note held before.
    reparteEncargos();
    RepartePorLinha(nota_);
    if (!variante_.partilhaEncargos) {
        // The update twin spreads the charges over the tax rows and recomputes each tax value.
        const size_t n = size_t(nota_.tributos.size());
        // Each charge is divided by the number of tax rows, not of items. A freight of 10,00 on
        // two items with two taxes each meets n = 4, so every row gets 250 centavos. With no tax
        // rows the loop below does nothing.
        const std::vector<qint64> desconto = CentavosEmPartesIguais(c.desconto, n),
                                  frete = CentavosEmPartesIguais(c.frete, n),
                                  seguro = CentavosEmPartesIguais(c.seguro, n),
                                  despesas = CentavosEmPartesIguais(c.despAcessorias, n);
        for (size_t k = 0; k < n; ++k) {
            TributoItem& tr = nota_.tributos[qsizetype(k)];
            tr.desconto = desconto[k];
            tr.frete = frete[k];
            tr.seguro = seguro[k];
            tr.despesas = despesas[k];
            // The tax is worked out again from the row's own base, reduction and rate, replacing
            // the value it held. The charges just written to the row do not enter this
            // calculation.
            tr.valor = ValorDoTributo(tr.baseCalculo, tr.reducao, tr.aliquota);
        }
    }
    // The rows were altered directly in nota_, behind the model's back, so the model has to
    // announce the change for the tax lists to show the new figures.
    tributos_->mudouTudo();
}
