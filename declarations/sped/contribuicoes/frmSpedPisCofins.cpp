#include "frmSpedPisCofins.h"

#include "GeraSpedContribuicoes.h"
#include "core/banco/ExecutaSQL.h"
#include "core/interface/BotaoDaGeracao.h"
#include "core/interface/ControlesNomeados.h"
#include "core/interface/MascaraTexto.h"
#include "core/interface/Mensagens.h"
#include "core/interface/MesDoPeriodo.h"
#include "core/janelas/frmGray.h"
#include "core/programa/EstadoPrograma.h"
#include "declarations/arquivo/EntregaArquivo.h"
#include "declarations/arquivo/Relogio.h"
#include "declarations/comum/CamposDeclaracao.h"
#include "declarations/sped/familia/ControlesSped.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

frmSpedPisCofins::frmSpedPisCofins(QWidget* parent) : FormularioDialogo(parent)
{
    setObjectName(u"frmSpedPisCofins"_s);
    setWindowTitle(u"SPED - Contribuições"_s);
    cboMeses = CriaListaMeses(u"cboMeses"_s);
    txtDataIni = Nomeado(new QLineEdit, u"txtDataIni"_s);
    txtDataFim = Nomeado(new QLineEdit, u"txtDataFim"_s);
    txtDataIni->setMaxLength(10);
    txtDataFim->setMaxLength(10);
    cboFinalidadeArquivo = ListaSped(u"cboFinalidadeArquivo"_s,
                                     {u"0 - Arquivo original"_s, u"1 - Arquivo retificador"_s});
    lblNumeroReciboAnterior = Rotulo(u"lblNumeroReciboAnterior"_s,
                                     u"Número do recibo anterior (somente dígitos de A a F e de 0 "
                                     u"a 9)"_s);
    txtNrReciboAnterior = Nomeado(new QLineEdit, u"txtNrReciboAnterior"_s);
    AplicaMascaraTexto(txtNrReciboAnterior);
    cboIndicadorSituacao =
        ListaSped(u"cboIndicadorSituacao"_s, {u"0 - Abertura"_s, u"1 - Cisão"_s, u"2 - Fusão"_s,
                                              u"3 - Incorporação"_s, u"4 - Extinção"_s});
    txtNumeroLivroOrdem = Nomeado(new QLineEdit, u"txtNumeroLivroOrdem"_s);
    txtNumeroLivroOrdem->setVisible(false);
    txtCaminho = Nomeado(new QLineEdit, u"txtCaminho"_s);
    cmdBuscaCaminho = Nomeado(new QPushButton(u"..."_s), u"cmdBuscaCaminho"_s);
    cmdGerar = BotaoDaGeracao(u"cmdGerar"_s, u"Gerar SPED"_s);

    auto* definicoes = new QGroupBox(u"Definições"_s);
    auto* campos = new QFormLayout(definicoes);
    campos->addRow(u"Data Inicial"_s, txtDataIni);
    campos->addRow(u"Data final"_s, txtDataFim);
    campos->addRow(u"Pelo mês"_s, cboMeses);
    campos->addRow(u"Arquivo Remetido"_s, cboFinalidadeArquivo);
    campos->addRow(lblNumeroReciboAnterior, txtNrReciboAnterior);
    campos->addRow(u"Indicador de situação especial"_s, cboIndicadorSituacao);

    QGroupBox* fraCaminho = QuadroCaminhoSped(txtCaminho, cmdBuscaCaminho);

    auto* botoes = new QHBoxLayout;
    botoes->addStretch();
    botoes->addWidget(cmdGerar);
    auto* coluna = new QVBoxLayout(this);
    coluna->addWidget(definicoes);
    coluna->addWidget(fraCaminho);
    coluna->addWidget(txtNumeroLivroOrdem);
    coluna->addLayout(botoes);

    PreparaCaixaData(txtDataIni, u"Data Inicial"_s);
    PreparaCaixaData(txtDataFim, u"Data Final"_s);
    LigaMesAoPeriodo(cboMeses, txtDataIni, txtDataFim, [this](int mes) {
        PreenchePeriodoDoMes(txtDataIni, txtDataFim, mes + 1, AgoraDeclaracoes().date().year());
    });
    connect(cboFinalidadeArquivo, &QComboBox::currentIndexChanged, this,
            &frmSpedPisCofins::escolheFinalidade);
    connect(cmdBuscaCaminho, &QPushButton::clicked, this, &frmSpedPisCofins::buscaCaminho);
    connect(cmdGerar, &QPushButton::clicked, this, &frmSpedPisCofins::gera);
}

void frmSpedPisCofins::aoCarregar()
{
    aberta_ = AgoraDeclaracoes();
    cboIndicadorSituacao->setCurrentIndex(-1);
    cboFinalidadeArquivo->setCurrentIndex(0);
    escolheFinalidade();
}

bool frmSpedPisCofins::aoDescarregar()
{
    frmGray::PedeFechamento();
    return true;
}

void frmSpedPisCofins::escolheFinalidade()
{
    const bool retificador = cboFinalidadeArquivo->currentText().startsWith(u'1');
    if (!retificador)
        txtNrReciboAnterior->clear();
    txtNrReciboAnterior->setVisible(retificador);
    lblNumeroReciboAnterior->setVisible(retificador);
}

void frmSpedPisCofins::buscaCaminho()
{
    const QString caminho = PedeCaminhoSped(
        txtCaminho->text(), NomeArquivoSpedContribuicoes(NomeEmpresaAtual, aberta_));
    if (!caminho.isEmpty())
        txtCaminho->setText(caminho);
}

QString frmSpedPisCofins::recibo() const
{
    return txtNrReciboAnterior->text().remove(u'.').remove(u'/').remove(u'-').trimmed();
}

bool frmSpedPisCofins::confere()
{
    if (!ConfereDatasSped(txtDataIni, txtDataFim))
        return false;
    // Block D sums the days of one month.
    if (!ConferePeriodoMensalSped(txtDataIni, txtDataFim))
        return false;
    if (txtCaminho->text().isEmpty()) {
        AvisoDeclaracao(u"Escolha um caminho para salvar o arquivo"_s);
        return false;
    }
    static const QRegularExpression reciboValido(u"^[0-9A-F]+$"_s);
    if (cboFinalidadeArquivo->currentText().startsWith(u'1') &&
        !reciboValido.match(recibo()).hasMatch()) {
        AvisoDeclaracao(u"Preencha o número do recibo anterior."_s, txtNrReciboAnterior);
        return false;
    }
    if (!ConfereContabilistaSped(true))
        return false;
    return true;
}

void frmSpedPisCofins::gera()
{
    if (!confere())
        return;
    PedidoSpedContribuicoes p;
    p.empresa = CodEmpresaAtual;
    p.inicio = DataDaCaixa(txtDataIni);
    p.fim = DataDaCaixa(txtDataFim);
    p.finalidade = cboFinalidadeArquivo->currentText().left(1);
    p.situacaoEspecial = cboIndicadorSituacao->currentText().left(1);
    p.reciboAnterior = recibo();
    p.planoServicos = PlanoServicos;
    p.planoSemFins = PlanoSemFins;

    GeraEEntregaSped(
        this, cmdGerar, u"Gerando o SPED Contribuições..."_s, 6,
        [&p](const std::function<void(int)>& etapa) {
            p.progresso = etapa;
            return GeraSpedContribuicoes(ConexaoBanco, p);
        },
        ArquivoDoCaminhoSped(txtCaminho->text(),
                             NomeArquivoSpedContribuicoes(NomeEmpresaAtual, aberta_)),
        u"Registro Gerado. Esse arquivo está localizado em: "_s);
}
