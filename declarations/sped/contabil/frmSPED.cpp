/*
 * Collects the options of the SPED Contábil, checks them and has the file generated and delivered.
 * Loading offers the municipality list when the company has none, applies the presets and runs the
 * registration checks, which may close the window again. A run passes through confere, copies the
 * controls into a PedidoEcd and hands EntregaSped a function that calls GeraEcd. The current
 * company and the database connection are shared program state, read at each step and not kept in
 * the window.
 */
#include "frmSPED.h"

#include "ConferenciasContabeis.h"
#include "GeraEcd.h"
#include "company/comum/Ajuda.h"
#include "core/banco/ExecutaSQL.h"
#include "core/interface/BotaoDaGeracao.h"
#include "core/interface/ControlesNomeados.h"
#include "core/interface/Mensagens.h"
#include "core/interface/QuadroPrincipal.h"
#include "core/janelas/frmGray.h"
#include "core/programa/EstadoPrograma.h"
#include "core/programa/Programa.h"
#include "declarations/arquivo/Relogio.h"
#include "declarations/comum/CamposDeclaracao.h"
#include "declarations/sped/familia/ControlesSped.h"

#include <QApplication>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressDialog>
#include <QPushButton>
#include <QSqlQuery>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

frmSPED::frmSPED(QWidget* parent) : FormularioDialogo(parent)
{
    setObjectName(u"frmSPED"_s);
    setWindowTitle(u"SPED"_s);
    lblTitulo = Rotulo(u"lblTitulo"_s, u"SPED Contábil"_s);
    txtDataIni = Nomeado(new QLineEdit, u"txtDataIni"_s);
    txtDataFim = Nomeado(new QLineEdit, u"txtDataFim"_s);
    txtDataIni->setMaxLength(10);
    txtDataFim->setMaxLength(10);
    txtNumeroLivroOrdem = Nomeado(new QLineEdit, u"txtNumeroLivroOrdem"_s);
    txtNumeroLivroOrdem->setMaxLength(5);
    // The leading digit of these texts is data: escolheFinalidade and gera test for '1' at the
    // start, so a rewording has to keep it.
    cboFinalidadeArquivo = ListaSped(u"cboFinalidadeArquivo"_s,
                                     {u"0 - Arquivo original"_s, u"1 - Arquivo substituto"_s});
    lblNrReciboECF = Rotulo(u"lblNrReciboECF"_s, u"Número do Recibo da ECF Original"_s);
    txtNrReciboECF = Nomeado(new QLineEdit, u"txtNrReciboECF"_s);
    // Here the position is what counts: gera passes the index on, and escolheSituacao treats the
    // first entry apart. Reordering the entries would change the request.
    cboSituacaoPeriodo =
        ListaSped(u"cboSituacaoPeriodo"_s, {u"Normal (Primeiro dia do ano)"_s, u"Abertura "_s,
                                            u"Início da obrigatoriedade da entrega da ECD"_s});
    cboIndicadorSituacao =
        ListaSped(u"cboIndicadorSituacao"_s, {u"1 - Cisão"_s, u"2 - Fusão"_s, u"3 - Incorporação"_s,
                                              u"4 - Extinção"_s, u"5 - Transformação"_s});
    // With no entry selected the current text is empty, so gera sends an empty special situation
    // unless the user picks one.
    cboIndicadorSituacao->setCurrentIndex(-1);
    lblMunicipio = Rotulo(u"lblMunicipio"_s, u"Municípios"_s);
    cboMunicipio = Nomeado(new QComboBox, u"cboMunicipio"_s);
    txtCaminho = Nomeado(new QLineEdit, u"txtCaminho"_s);
    // The box can't be typed in; its path comes from buscaCaminho.
    txtCaminho->setEnabled(false);
    cmdBuscaCaminho = Nomeado(new QPushButton(u"..."_s), u"cmdBuscaCaminho"_s);
    cmdGerar = BotaoDaGeracao(u"cmdGerar"_s, u"Gerar SPED"_s);
    cmdManual = Nomeado(new QPushButton(u"Ajuda/Vídeo"_s), u"cmdManual"_s);

    auto* definicoes = new QGroupBox(u"Definições"_s);
    auto* campos = new QFormLayout(definicoes);
    campos->addRow(u"Data Inicial"_s, txtDataIni);
    campos->addRow(u"Data final"_s, txtDataFim);
    campos->addRow(u"Número Sequencial do Livro Diário"_s, txtNumeroLivroOrdem);
    campos->addRow(u"Arquivo Remetido"_s, cboFinalidadeArquivo);
    campos->addRow(lblNrReciboECF, txtNrReciboECF);
    campos->addRow(u"Situação no início do período"_s, cboSituacaoPeriodo);
    campos->addRow(u"Indicador de situação especial"_s, cboIndicadorSituacao);
    campos->addRow(lblMunicipio, cboMunicipio);
    // These rows start hidden: aoCarregar shows the municipality's when it is needed,
    // escolheFinalidade the receipt's for a substitute file.
    lblMunicipio->setVisible(false);
    cboMunicipio->setVisible(false);
    lblNrReciboECF->setVisible(false);
    txtNrReciboECF->setVisible(false);

    QGroupBox* fraCaminho = QuadroCaminhoSped(txtCaminho, cmdBuscaCaminho);
    auto* botoes = new QHBoxLayout;
    botoes->addStretch();
    botoes->addWidget(cmdManual);
    botoes->addWidget(cmdGerar);
    auto* coluna = new QVBoxLayout(this);
    coluna->addWidget(lblTitulo);
    coluna->addWidget(definicoes);
    coluna->addWidget(fraCaminho);
    coluna->addLayout(botoes);

    PreparaCaixaData(txtDataIni, u"Data Inicial"_s);
    PreparaCaixaData(txtDataFim, u"Data Final"_s);
    // Connected after the lists are filled, so building them does not run the slots on a
    // half-built window.
    connect(cboFinalidadeArquivo, &QComboBox::currentIndexChanged, this,
            &frmSPED::escolheFinalidade);
    connect(cboSituacaoPeriodo, &QComboBox::currentIndexChanged, this, &frmSPED::escolheSituacao);
    // activated, unlike currentIndexChanged, ignores changes made by code: filling the list in
    // aoCarregar must not write a municipality to the company's record.
    connect(cboMunicipio, &QComboBox::activated, this, &frmSPED::escolheMunicipio);
    connect(cmdBuscaCaminho, &QPushButton::clicked, this, &frmSPED::buscaCaminho);
    connect(cmdManual, &QPushButton::clicked, this, [] { MostraAjuda(u"Sped contabil"_s); });
    connect(cmdGerar, &QPushButton::clicked, this, &frmSPED::gera);
}

void frmSPED::aoCarregar()
{
    const std::optional<MunicipioEmpresa> municipio = MunicipioDaEmpresa();
    // Both an empty code and "0" count as no municipality registered.
    if (municipio && (municipio->codigo.isEmpty() || municipio->codigo == u"0"_s)) {
        lblMunicipio->setVisible(true);
        cboMunicipio->setVisible(true);
        cboMunicipio->clear();
        AcrescentaMunicipios(cboMunicipio, municipio->uf);
        // Starts with nothing selected, so the first municipality of the list does not look like
        // the company's own.
        cboMunicipio->setCurrentIndex(-1);
    }
    // The presets of the activation, already there when the window first paints.
    aoAtivar();
    // The reject is queued and runs once control is back in the event loop, not in the middle of
    // the loading that called this method.
    if (!confereCadastros())
        QMetaObject::invokeMethod(this, &QDialog::reject, Qt::QueuedConnection);
}

bool frmSPED::confereCadastros()
{
    if (FaltaValidadeCrc())
        return true;
    // The result is kept until the end, so the representative's checks below still run when this
    // one fails. It alone decides the return value from here on; the others just warn and open the
    // registration window.
    const bool referenciadas = ConfereContasReferenciadas(this);
    const int representantes =
        ValorSQL(ConexaoBanco,
                 u"SELECT COUNT(*) FROM representante r, contabilista c WHERE r.codigo_empresa = "
                 u"? AND (r.RespLegal = 1 OR c.RespLegal = 1)"_s,
                 {CodEmpresaAtual})
            .toInt();
    if (representantes == 0) {
        // The message asks for a save: the representative's window, where it is made, opens.
        Mensagem(u"É necessário você complementar o seu registro do representante legal da "
                 u"empresa, para fins de acesso as bases da Receita Federal. Confirme novamente "
                 u"os dados e clique em Salvar"_s,
                 BotoesMensagem::Ok, IconeMensagem::Nenhum, NomePrograma(ProgramaAtual()));
        MostraCadastro(u"frmEdResponsavel"_s, true);
    }
    QSqlQuery responsavel =
        ExecutaSQL(ConexaoBanco,
                   u"SELECT CertDigital FROM representante WHERE codigo_empresa = ? AND "
                   u"RespLegal = 1"_s,
                   {CodEmpresaAtual});
    // Without a legal representative next() is false and this notice is skipped. A null
    // certificate reads as an empty string and is treated like a blank one.
    if (responsavel.next() && responsavel.value(0).toString().isEmpty()) {
        // Releases the result before the message and the registration window open, so no query
        // stays active while the user is there.
        responsavel.finish();
        AvisoDeclaracao(
            u"É necessário que você informe o e-CPF ou e-CNPJ do representante legal da "
            u"empresa!"_s);
        MostraCadastro(u"frmEdResponsavel"_s, true);
    }
    return referenciadas;
}

// The slots are called by hand because setCurrentIndex emits currentIndexChanged only when the
// index really changes: with entry 0 already selected, neither the receipt's visibility nor the
// dates would be set.
void frmSPED::aoAtivar()
{
    cboFinalidadeArquivo->setCurrentIndex(0);
    escolheFinalidade();
    cboSituacaoPeriodo->setCurrentIndex(0);
    escolheSituacao();
}

// Gives back what lies outside this window: the side icons of the main frame, when there is one,
// and the grey window, which is asked to close. It never refuses the closing.
bool frmSPED::aoDescarregar()
{
    if (QuadroPrincipal* quadro = QuadroPrincipal::atual())
        quadro->clbSideIcon->setEnabled(true);
    frmGray::PedeFechamento();
    return true;
}

void frmSPED::escolheFinalidade()
{
    const bool substituto = cboFinalidadeArquivo->currentText().startsWith(u'1');
    txtNrReciboECF->setVisible(substituto);
    lblNrReciboECF->setVisible(substituto);
}

void frmSPED::escolheSituacao()
{
    // Index 0 and "nothing selected" (-1) both count as the normal situation.
    PeriodoDaSituacao(txtDataIni, txtDataFim, cboSituacaoPeriodo->currentIndex() <= 0);
}

void frmSPED::escolheMunicipio()
{
    if (cboMunicipio->currentIndex() < 0) {
        AvisoDeclaracao(u"Escolha um município"_s, nullptr, u"Município"_s);
        return;
    }
    // The list's text ends in the seven-digit IBGE code, so an entry ending in 3550308 stores
    // 3550308. The choice is saved at once, whether or not a file is generated later.
    ExecutaComando(ConexaoBanco, u"UPDATE empresas SET codmuniibge = ? WHERE codigo_empresa = ?"_s,
                   {cboMunicipio->currentText().right(7), CodEmpresaAtual});
}

void frmSPED::buscaCaminho()
{
    // The suggested name is built from the company, the book number and the current moment. An
    // empty answer keeps the path already in the box.
    const QString caminho = PedeCaminhoSped(
        txtCaminho->text(),
        NomeArquivoEcd(NomeEmpresaAtual, txtNumeroLivroOrdem->text(), AgoraDeclaracoes()));
    if (!caminho.isEmpty())
        txtCaminho->setText(caminho);
}

// The accountant's check runs only after the controls pass, since && stops at the first false.
bool frmSPED::confere()
{
    // J930 signs the book with the accountant's name.
    return ConfereGeracao(this, u"a ECD"_s, cboFinalidadeArquivo, txtCaminho, txtDataIni,
                          txtDataFim) &&
           ConfereContabilistaSped();
}

void frmSPED::gera()
{
    if (!confere())
        return;
    // Everything the generator needs is copied out of the controls here, before events are
    // processed below.
    PedidoEcd p;
    p.empresa = CodEmpresaAtual;
    p.variante = VarianteAtual();
    p.inicio = DataDaCaixa(txtDataIni);
    p.fim = DataDaCaixa(txtDataFim);
    p.numeroLivro = txtNumeroLivroOrdem->text();
    p.substituto = cboFinalidadeArquivo->currentText().startsWith(u'1');
    p.reciboSubstituido = txtNrReciboECF->text();
    p.situacaoInicio = cboSituacaoPeriodo->currentIndex();
    p.situacaoEspecial = cboIndicadorSituacao->currentText().left(1);
    p.hoje = AgoraDeclaracoes().date();

    // Kept disabled until the delivery returns, so a second run can't start over this one.
    cmdGerar->setEnabled(false);
    // The range 0 to 0 shows a busy bar without a percentage, and the null button text leaves out
    // the cancel button: a run can't be interrupted from here.
    QProgressDialog progresso(u"Gerando o SPED Contábil..."_s, QString(), 0, 0, this);
    progresso.setWindowModality(Qt::WindowModal);
    progresso.setMinimumDuration(0);
    progresso.show();
    // The generation blocks this thread, so the dialog gets its chance to paint now. User input is
    // held back, so no click is handled in between.
    QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    // The function captures the request and the progress dialog by reference, so it must be called
    // before gera returns and must not be stored.
    EntregaSped(
        this,
        [&] {
            EscritorArquivo arquivo = GeraEcd(ConexaoBanco, p);
            // The progress dialog goes away once the file is built, before EntregaSped gets it and
            // may need to show something of its own.
            progresso.reset();
            return arquivo;
        },
        ArquivoDoCaminhoSped(
            txtCaminho->text(),
            NomeArquivoEcd(NomeEmpresaAtual, txtNumeroLivroOrdem->text(), AgoraDeclaracoes())));
    cmdGerar->setEnabled(true);
}
