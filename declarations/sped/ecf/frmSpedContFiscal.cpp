/*
 * Runs the window that collects the header choices of the yearly file and starts its generation.
 * On the first showing aoCarregar sets the presets and confereCadastros looks at the company's
 * registers; a false result closes the window. The button leads to gera, which checks the window,
 * fills a PedidoEcf, shows the quarters dialog with the books' figures, makes sure the company has
 * an e-mail and only then passes GeraEcf to EntregaSped. The company and the database connection
 * come from the program's shared state.
 */
#include "frmSpedContFiscal.h"

#include "EmailEmpresa.h"
#include "GeraEcf.h"
#include "core/banco/ExecutaSQL.h"
#include "core/interface/BotaoDaGeracao.h"
#include "core/interface/ControlesNomeados.h"
#include "core/interface/Mensagens.h"
#include "core/interface/QuadroPrincipal.h"
#include "core/programa/EstadoPrograma.h"
#include "declarations/arquivo/Relogio.h"
#include "declarations/comum/CamposDeclaracao.h"
#include "declarations/sped/contabil/ConferenciasContabeis.h"
#include "declarations/sped/familia/ControlesSped.h"
#include "frmSpedContFiscalTrimestres.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSqlQuery>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

frmSpedContFiscal::frmSpedContFiscal(QWidget* parent) : FormularioDialogo(parent)
{
    setObjectName(u"frmSpedContFiscal"_s);
    setWindowTitle(u"SPED Contábil e Fiscal"_s);
    lblTitulo = Rotulo(u"lblTitulo"_s, u"SPED Contábil e Fiscal"_s);
    // The position in this list is the value sent: gera stores currentIndex as situacaoInicio, 0
    // to 4. Reordering the texts would change the file.
    cboSituacaoPeriodo = ListaSped(
        u"cboSituacaoPeriodo"_s,
        {u"Regular (início no primeiro dia do ano)."_s,
         u"Abertura (início de atividade no ano-calendário)."_s,
         u"Resultante de cisão/fusão ou remanescente de cisão, ou realizou incorporação."_s,
         u"Resultante de Transformação."_s,
         u"Início de obrigatoriedade da entrega no curso do ano calendário."_s});
    // Here the first character of the text is the code, which gera cuts off with left(1), so each
    // text must go on starting with its digit.
    cboIndicadorSituacao = ListaSped(
        u"cboIndicadorSituacao"_s,
        {u"0 - Normal (Sem ocorrência de situação especial ou evento)"_s, u"1 - Extinção"_s,
         u"2 - Fusão"_s, u"3 - Incorporação\\incorporada"_s, u"4 - Incorporação\\incorporadora"_s,
         u"5 - Cisão Total"_s, u"6 - Cisão Parcial"_s, u"7 - Transformação"_s,
         u"8 - Desenquadramento de Imune/Isenta"_s, u"9 - Inclusão no Raziviv Nacional"_s});
    // The leading S or N is what escolheFinalidade and gera test. The position counts too, as
    // aoCarregar presets index 1, the original file.
    cboFinalidadeArquivo =
        ListaSped(u"cboFinalidadeArquivo"_s, {u"S - ECF retificadora"_s, u"N - ECF original"_s});
    lblNrReciboECF = Rotulo(u"lblNrReciboECF"_s, u"Número do Recibo da ECF Original"_s);
    txtNrReciboECF = Nomeado(new QLineEdit, u"txtNrReciboECF"_s);
    txtDataIni = Nomeado(new QLineEdit, u"txtDataIni"_s);
    txtDataFim = Nomeado(new QLineEdit, u"txtDataFim"_s);
    txtDataIni->setMaxLength(10);
    txtDataFim->setMaxLength(10);
    optREFIS = Nomeado(new QRadioButton(u"REFIS"_s), u"optREFIS"_s);
    optPAES = Nomeado(new QRadioButton(u"PAES"_s), u"optPAES"_s);
    optNenhum = Nomeado(new QRadioButton(u"NENHUM"_s), u"optNenhum"_s);
    // With this option chosen both refis and paes go out false. The three buttons share one
    // parent, so choosing one clears the others.
    optNenhum->setChecked(true);
    txtDtArquivo = Nomeado(new QLineEdit, u"txtDtArquivo"_s);
    txtDtArquivo->setReadOnly(true);
    txtCaminho = Nomeado(new QLineEdit, u"txtCaminho"_s);
    cmdBuscaCaminho = Nomeado(new QPushButton(u"..."_s), u"cmdBuscaCaminho"_s);
    cmdGerar = BotaoDaGeracao(u"cmdGerar"_s, u"Gerar SPED"_s);

    auto* campos = new QFormLayout;
    campos->addRow(u"Situação no início do período"_s, cboSituacaoPeriodo);
    campos->addRow(u"Indicador de situação especial"_s, cboIndicadorSituacao);
    campos->addRow(u"Arquivo Remetido"_s, cboFinalidadeArquivo);
    campos->addRow(lblNrReciboECF, txtNrReciboECF);
    campos->addRow(u"Data Inicial"_s, txtDataIni);
    campos->addRow(u"Data final"_s, txtDataFim);
    campos->addRow(u"Data para o nome do arquivo"_s, txtDtArquivo);
    auto* parcelamentos = new QGroupBox(u"Esta empresa possui parcelamentos"_s);
    auto* opcoes = new QHBoxLayout(parcelamentos);
    opcoes->addWidget(optREFIS);
    opcoes->addWidget(optPAES);
    opcoes->addWidget(optNenhum);
    QGroupBox* fraCaminho = QuadroCaminhoSped(txtCaminho, cmdBuscaCaminho);
    auto* coluna = new QVBoxLayout(this);
    coluna->addWidget(lblTitulo);
    coluna->addLayout(campos);
    coluna->addWidget(parcelamentos);
    coluna->addWidget(fraCaminho);
    coluna->addWidget(cmdGerar, 0, Qt::AlignRight);

    PreparaCaixaData(txtDataIni, u"Data Inicial"_s);
    PreparaCaixaData(txtDataFim, u"Data Final"_s);
    // Connected only after the lists are filled, so filling them does not run the handlers on a
    // window that is half built.
    connect(cboSituacaoPeriodo, &QComboBox::currentIndexChanged, this,
            &frmSpedContFiscal::escolheSituacao);
    connect(cboFinalidadeArquivo, &QComboBox::currentIndexChanged, this,
            &frmSpedContFiscal::escolheFinalidade);
    connect(cmdBuscaCaminho, &QPushButton::clicked, this, &frmSpedContFiscal::buscaCaminho);
    connect(cmdGerar, &QPushButton::clicked, this, &frmSpedContFiscal::gera);
}

void frmSpedContFiscal::aoCarregar()
{
    // The presets of the first showing; later activations keep the user's choices.
    cboSituacaoPeriodo->setCurrentIndex(0);
    // Called directly because setCurrentIndex emits no signal when the index is already 0, and the
    // dates would then stay unset.
    escolheSituacao();
    cboIndicadorSituacao->setCurrentIndex(0);
    cboFinalidadeArquivo->setCurrentIndex(1);
    escolheFinalidade();
    // The rejection is queued so that it runs from the event loop, after this loading step has
    // returned, and not in the middle of the showing.
    if (!confereCadastros())
        QMetaObject::invokeMethod(this, &QDialog::reject, Qt::QueuedConnection);
}

bool frmSpedContFiscal::confereCadastros()
{
    if (ValorSQL(ConexaoBanco, u"SELECT COUNT(*) FROM socios WHERE codigo_empresa = ?"_s,
                 {CodEmpresaAtual})
            .toInt() == 0) {
        // The partners' register opens when the user says so.
        if (Mensagem(u"É preciso ter cadastrado ao menos um sócio na empresa com os seus "
                     u"rendimentos, se o mesmo possuir.\n\nDeseja abrir o cadastro de sócios?"_s,
                     BotoesMensagem::SimNao, IconeMensagem::Exclamacao,
                     u"Aviso"_s) == RespostaMensagem::Sim)
            MostraCadastro(u"frmCadSocios"_s, true);
        return true;
    }
    if (FaltaValidadeCrc())
        return true;
    txtDtArquivo->setText(AgoraDeclaracoes().date().toString(u"dd-MM-yyyy"_s));
    // The result is kept and returned at the end, so the representative's data are still checked
    // when the referenced accounts fail.
    const bool referenciadas = ConfereContasReferenciadas(this);
    QSqlQuery q =
        ExecutaSQL(ConexaoBanco,
                   u"SELECT ddd1, telefone1, email FROM representante WHERE codigo_empresa = ?"_s,
                   {CodEmpresaAtual});
    // Needs a row with area code, telephone and e-mail all filled. A NULL column reads as an empty
    // string and so counts as missing, like a company with no row at all.
    const bool completo = q.next() && !q.value(0).toString().isEmpty() &&
                          !q.value(1).toString().isEmpty() && !q.value(2).toString().isEmpty();
    // Releases the result set before the message and the register window below can use the same
    // connection.
    q.finish();
    // Incomplete data bring a warning and open the representative's register, but do not change
    // the result: that depends on the referenced accounts alone.
    if (!completo) {
        AvisoDeclaracao(u"É preciso preencher os dados do representante legal da empresa."_s,
                        nullptr, u"Aviso"_s, IconeMensagem::Exclamacao);
        MostraCadastro(u"frmEdResponsavel"_s, false);
    }
    return referenciadas;
}

// Only index 0, the regular situation, passes true to PeriodoDaSituacao. An index of -1, a list
// with nothing chosen, leaves the dates alone.
void frmSpedContFiscal::escolheSituacao()
{
    if (cboSituacaoPeriodo->currentIndex() >= 0)
        PeriodoDaSituacao(txtDataIni, txtDataFim, cboSituacaoPeriodo->currentIndex() == 0);
}

// The receipt number matters to a rectifying file only. Hiding the box does not clear it, so a
// number already typed is back when the user returns to S.
void frmSpedContFiscal::escolheFinalidade()
{
    const bool retificadora = cboFinalidadeArquivo->currentText().startsWith(u'S');
    lblNrReciboECF->setVisible(retificadora);
    txtNrReciboECF->setVisible(retificadora);
}

void frmSpedContFiscal::buscaCaminho()
{
    const QString caminho = PedeCaminhoSped(
        txtCaminho->text(), NomeArquivoEcf(NomeEmpresaAtual, AgoraDeclaracoes().date()));
    // An empty answer leaves the path already in the box as it was.
    if (!caminho.isEmpty())
        txtCaminho->setText(caminho);
}

bool frmSpedContFiscal::confere()
{
    return ConfereGeracao(this, u"a ECF"_s, cboFinalidadeArquivo, txtCaminho, txtDataIni,
                          txtDataFim);
}

// An e-mail made of blanks counts as none. The question comes back until the trimmed address
// passes EmailValido or the user cancels; cancelling writes nothing to the database.
bool frmSpedContFiscal::confereEmail()
{
    if (!ValorSQL(ConexaoBanco, u"SELECT email FROM empresas WHERE codigo_empresa = ?"_s,
                  {CodEmpresaAtual})
             .toString()
             .trimmed()
             .isEmpty())
        return true;
    for (;;) {
        const std::optional<QString> email = PedeEmailEmpresa();
        if (!email)
            return false;
        if (!EmailValido(email->trimmed()))
            continue;
        // Stored at once, before the file is generated, so the address stays in the company's
        // register even if the generation then fails.
        ExecutaComando(ConexaoBanco, u"UPDATE empresas SET email = ? WHERE codigo_empresa = ?"_s,
                       {email->trimmed(), CodEmpresaAtual});
        return true;
    }
}

// The order matters: the dates are read only after confere has passed, and the e-mail is asked for
// only once the quarters are confirmed. Each step that fails ends the method before EntregaSped.
void frmSpedContFiscal::gera()
{
    if (!confere())
        return;
    PedidoEcf p;
    p.empresa = CodEmpresaAtual;
    p.variante = VarianteAtual();
    p.inicio = DataDaCaixa(txtDataIni);
    p.fim = DataDaCaixa(txtDataFim);
    // One date serves both the figures shown in the dialog and the file, so the two agree even if
    // midnight passes while the dialog is open.
    p.hoje = AgoraDeclaracoes().date();
    frmSpedContFiscalTrimestres trimestres(this);
    // The quarters are counted back from the fourth: a period that starts in October gives 1, and
    // the dialog then asks for the fourth quarter only.
    trimestres.defineTrimestres(TrimestresDoPeriodo(p.inicio));
    trimestres.mostraLivros(ApuracoesDosLivros(ConexaoBanco, p.empresa, p.fim.year(), p.hoje));
    // Cancelling the quarters closes this window as well, whereas cancelling the e-mail below only
    // returns to it.
    if (trimestres.exec() != QDialog::Accepted) {
        reject();
        return;
    }
    if (!confereEmail())
        return;
    p.trimestres = trimestres.trimestres();
    p.situacaoInicio = cboSituacaoPeriodo->currentIndex();
    // The text "7 - Transformação" gives the code "7".
    p.situacaoEspecial = cboIndicadorSituacao->currentText().left(1);
    p.retificadora = cboFinalidadeArquivo->currentText().startsWith(u'S');
    p.reciboRetificado = txtNrReciboECF->text();
    p.refis = optREFIS->isChecked();
    p.paes = optPAES->isChecked();
    // The lambda holds p by reference, so it may be called only while gera is still running; it
    // must not be stored for later.
    EntregaSped(
        this, [&] { return GeraEcf(ConexaoBanco, p); },
        ArquivoDoCaminhoSped(txtCaminho->text(),
                             NomeArquivoEcf(NomeEmpresaAtual, AgoraDeclaracoes().date())));
}
