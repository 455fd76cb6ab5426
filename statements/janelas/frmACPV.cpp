/*
 * Asks the questions that come before closing a year, shows the cost of goods sold and hands a
 * closing plan to frmECR. calcula sets the proposed date and the stock figures; cmdRegistrar_Click
 * later checks the answers and builds the request from those same members. The click therefore
 * depends on an earlier successful calcula, and an invalid proposed date stops it. Database
 * failures in either step are reported and leave the form open.
 */
#include "frmACPV.h"

#include "AnosEncerradosTela.h"
#include "ApoioTelas.h"
#include "books/telas/ControlesLivro.h"
#include "core/banco/ErroBanco.h"
#include "core/banco/ExecutaSQL.h"
#include "core/interface/CentralizaJanela.h"
#include "core/interface/ControlesNomeados.h"
#include "core/interface/JanelaDisponivel.h"
#include "core/interface/Mensagens.h"
#include "core/interface/QuadroPrincipal.h"
#include "core/programa/EstadoPrograma.h"
#include "core/programa/mod_Inicializacao.h"
#include "core/relatorio/TextoRelatorio.h"
#include "frmECR.h"
#include "statements/encerramento/Encerramentos.h"
#include "statements/encerramento/PlanoEncerramento.h"
#include "statements/nucleo/Saldos.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

QRadioButton* Opcao(const QString& nome, const QString& texto)
{
    return Nomeado(new QRadioButton(texto), nome);
}

// Returns nothing, which lets the checks in cmdRegistrar_Click write "return Avisa(...)" to warn
// and leave in one statement. A null foco leaves the focus where it is.
void Avisa(const QString& texto, QWidget* foco)
{
    Mensagem(texto, BotoesMensagem::Ok, IconeMensagem::Exclamacao, u"Aviso"_s);
    if (foco)
        foco->setFocus();
}

// Clears a radio button of its question: the buttons of a box exclude one another by themselves
// (no button group), and an exclusive button cannot be cleared while it is so.
void Desmarca(QRadioButton* opcao)
{
    opcao->setAutoExclusive(false);
    opcao->setChecked(false);
    opcao->setAutoExclusive(true);
}

// The trailing space keeps the right-aligned figure off the edge of its label.
QString Valor(qint64 centavos)
{
    return TextoValor(centavos) + u" "_s;
}

} // namespace

frmACPV::frmACPV(QWidget* parent)
    : Formulario(parent), opt1Sim(Opcao(u"opt1Sim"_s, u"Sim"_s)),
      opt1Nao(Opcao(u"opt1Nao"_s, u"Não"_s)),
      lblQuestao2(Rotulo(
          u"lblQuestao2"_s,
          u"O registro de inventário foi escriturado e apurado o valor do estoque final?"_s)),
      opt2Sim(Opcao(u"opt2Sim"_s, u"Sim"_s)), opt2Nao(Opcao(u"opt2Nao"_s, u"Não"_s)),
      opt2SemEstoque(Opcao(u"opt2SemEstoque"_s, u"Não possuo estoques"_s)),
      optFinalEx(Opcao(u"optFinalEx"_s, u"Final do exercício de"_s)), lblData(Rotulo(u"lblData"_s)),
      optFinalEmpresa(Opcao(u"optFinalEmpresa"_s, u"Encerramento das atividades da empresa:"_s)),
      txtData(CaixaData(u"txtData"_s, this, u"Data"_s)),
      lblDataEncerramento(Rotulo(u"lblDataEncerramento"_s)),
      lblEstInicial(Rotulo(u"lblEstInicial"_s, u"Estoque inicial:"_s)),
      lblEstInicialV(Rotulo(u"lblEstInicialV"_s)),
      lblCompras(Rotulo(u"lblCompras"_s, u"Compras/Despesas:"_s)),
      lblComprasV(Rotulo(u"lblComprasV"_s)),
      lblEstFinal(Rotulo(u"lblEstFinal"_s, u"Estoque final:"_s)),
      lblEstFinalV(Rotulo(u"lblEstFinalV"_s)), lblCPV(Rotulo(u"lblCPV"_s, u"CPV:"_s)),
      lblCPVV(Rotulo(u"lblCPVV"_s)), cmdRegistrar(Botao(u"cmdRegistrar"_s, u"&Registrar"_s)),
      cmdCancelar(Botao(u"cmdCancelar"_s, u"&Cancelar"_s)),
      cmdManual(Botao(u"cmdManual"_s, u"Ajuda/Vídeo"_s))
{
    setObjectName(u"frmACPV"_s);
    setWindowTitle(u"Apuração do Custo dos Produtos Vendidos"_s);
    optFinalEx->setChecked(true);
    // Question 1 starts as answered when the program's settings say so; otherwise neither button
    // is set and the user has to choose.
    opt1Sim->setChecked(DemonstracoesAtuais().questao1Respondida);
    lblDataEncerramento->hide();
    for (QLabel* v : {lblEstInicialV, lblComprasV, lblEstFinalV, lblCPVV})
        v->setAlignment(Qt::AlignRight | Qt::AlignVCenter);

    // Each question gets a group box of its own because radio buttons exclude one another among
    // siblings of one parent. In a shared box, answering question 2 would clear question 1.
    auto* questao1 = new QGroupBox;
    auto* q1 = new QGridLayout(questao1);
    q1->addWidget(
        Rotulo(u"lblQuestao1"_s, u"Todos os registros nas contas de CPV foram efetuados?"_s), 0, 0,
        1, 3);
    q1->addWidget(opt1Sim, 1, 0);
    q1->addWidget(opt1Nao, 1, 1);
    auto* questao2 = new QGroupBox;
    auto* q2 = new QGridLayout(questao2);
    lblQuestao2->setWordWrap(true);
    q2->addWidget(lblQuestao2, 0, 0, 1, 3);
    q2->addWidget(opt2Sim, 1, 0);
    q2->addWidget(opt2Nao, 1, 1);
    q2->addWidget(opt2SemEstoque, 1, 2);
    auto* datas = new QGroupBox;
    auto* d = new QGridLayout(datas);
    d->addWidget(optFinalEx, 0, 0);
    d->addWidget(lblData, 0, 1);
    d->addWidget(optFinalEmpresa, 1, 0);
    d->addWidget(txtData, 1, 1);
    auto* valores = new QGridLayout;
    // Caption and figure are paired so that one loop places both on the same grid row; a new
    // figure needs only another pair here.
    const QList<QPair<QLabel*, QLabel*>> pares{{lblEstInicial, lblEstInicialV},
                                               {lblCompras, lblComprasV},
                                               {lblEstFinal, lblEstFinalV},
                                               {lblCPV, lblCPVV}};
    for (int i = 0; i < pares.size(); ++i) {
        valores->addWidget(pares[i].first, i, 0);
        valores->addWidget(pares[i].second, i, 1);
    }
    QHBoxLayout* botoes =
        RodapeTela(this, cmdManual, u"17 - Encerramento"_s, cmdCancelar, cmdRegistrar);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(TituloTela(u"lblTitulo"_s, u"Apuração do Custo dos Produtos Vendidos"_s));
    layout->addWidget(
        Rotulo(u"lblSubTitulo"_s, u"Responda às questões abaixo antes de prosseguir."_s));
    layout->addWidget(questao1);
    layout->addWidget(questao2);
    layout->addWidget(datas);
    layout->addLayout(valores);
    layout->addWidget(Rotulo(u"lblInformacoes"_s, u"Informações:"_s));
    layout->addWidget(Rotulo(u"lblInformacao"_s,
                             u"Este registro poderá ser revertido para sua posição original, "
                             "basta reabrir o exercício."_s));
    layout->addLayout(botoes);
    layout->addWidget(lblDataEncerramento);

    // The closing date can be typed only when the company is ending its activities; the grey
    // background shows that the box is disabled.
    const auto estadoData = [this] {
        txtData->setEnabled(optFinalEmpresa->isChecked());
        txtData->setStyleSheet(optFinalEmpresa->isChecked() ? u"background: #FFFFFF"_s
                                                            : u"background: #E0E0E0"_s);
    };
    // clicked is emitted for the user's clicks but not for setChecked, so the code can set these
    // buttons without moving the focus or opening windows.
    connect(optFinalEmpresa, &QRadioButton::clicked, this, [this, estadoData] {
        estadoData();
        txtData->setFocus();
    });
    connect(optFinalEx, &QRadioButton::clicked, this, estadoData);
    // Answering no opens the inventory and then clears the answer, so the question has to be
    // answered again afterwards.
    connect(opt2Nao, &QRadioButton::clicked, this, [this] {
        mostraInventario();
        Desmarca(opt2Nao);
    });
    // Yes stands only if an inventory record is found. Otherwise the user is told, the inventory
    // is opened and the answer is cleared.
    connect(opt2Sim, &QRadioButton::clicked, this, [this] {
        if (temInventario())
            return;
        Mensagem(u"Você não possui registro de inventário, registre antes de encerrar o "
                 "exercício!"_s,
                 BotoesMensagem::Ok, IconeMensagem::Nenhum, DemonstracoesAtuais().tituloPrograma);
        mostraInventario();
        Desmarca(opt2Sim);
    });
    connect(cmdRegistrar, &QPushButton::clicked, this, &frmACPV::cmdRegistrar_Click);
    // The setChecked call above emitted no clicked signal, so the date box gets its first state
    // here.
    estadoData();
    CentralizaJanela(this);
}

// Calculates again on each call, so an inventory recorded in the meantime enters the figures. The
// warning about earlier closings is given once per form, as avisado_ remembers.
void frmACPV::aoAtivar()
{
    txtData->setEnabled(optFinalEmpresa->isChecked());
    try {
        calcula();
    } catch (const ErroBanco& e) {
        AvisaFalhaBanco(u"Não foi possível apurar o custo dos produtos vendidos."_s, e);
    }
    if (!avisado_) {
        avisado_ = true;
        AvisaEncerramentosComSaldos();
    }
}

// Reads the figures and shows them, returning false after a message when there are no entries.
// That exit comes before any member is set, so proposta_ and the stock values keep what they had.
bool frmACPV::calcula()
{
    const ProgramaDemonstracoes& programa = DemonstracoesAtuais();
    if (!ExistemLancamentosModalidade(ConexaoBanco, CodEmpresaAtual, programa)) {
        Mensagem(u"Não há lançamentos!\r\rPara fazer a Apuração do Custo dos Produtos Vendidos "
                 "é necessário\r"_s +
                     programa.linhaSemLancamentos,
                 BotoesMensagem::Ok, IconeMensagem::Exclamacao, u"Aviso"_s);
        return false;
    }
    // Must come first: temInventario and the stock and purchase reads below all take their year
    // from proposta_.
    proposta_ = PropoeDataEncerramento(ConexaoBanco, CodEmpresaAtual, programa);
    lblDataEncerramento->setText(TextoDataLivro(proposta_));
    lblData->setText(TextoDataLivro(proposta_));
    optFinalEx->setText(u"Final do exercício de "_s + QString::number(proposta_.year()));
    // Only ever sets the answer. When no inventory is found, whatever the user chose stays.
    if (temInventario())
        opt2Sim->setChecked(true);
    estoqueInicial_ = EstoqueInicial(ConexaoBanco, CodEmpresaAtual, programa, proposta_.year());
    estoqueFinal_ = ValorInventario(ConexaoBanco, CodEmpresaAtual, proposta_.year());
    // Covers 1 January of the proposed year to the proposed date, with the filter that leaves
    // closing entries out, so that an earlier closing does not cancel the balance.
    compras_ = SaldoGrupoContas(
        ConexaoBanco, CodEmpresaAtual, programa,
        {QDate(proposta_.year(), 1, 1), proposta_, FiltroEncerramento::SemEncerramento}, {4, 1, 1});
    lblComprasV->setText(Valor(compras_));
    // Opening stock plus purchases less closing stock, in cents: 100000 + 250000 - 80000 = 270000,
    // that is 2,700.00. The result is only displayed; it is not kept in a member.
    lblCPVV->setText(Valor(estoqueInicial_ + compras_ - estoqueFinal_));
    lblEstFinalV->setText(Valor(estoqueFinal_));
    lblEstInicialV->setText(Valor(estoqueInicial_));
    // Any plan other than Comum gets the service wording; the figures are worked out the same way.
    const bool servicos = TipoPlanoAtual() != TipoPlano::Comum;
    lblQuestao2->setText(servicos ? u"O registro de saldos de serviços foi escriturado e apurado "
                                    "o valor do saldo final?"_s
                                  : u"O registro de inventário foi escriturado e apurado o valor "
                                    "do estoque final?"_s);
    lblEstInicial->setText(servicos ? u"Saldo inicial:"_s : u"Estoque inicial:"_s);
    lblEstFinal->setText(servicos ? u"Saldo final:"_s : u"Estoque final:"_s);
    lblCompras->setText(servicos ? u"Custos/Despesas:"_s : u"Compras/Despesas:"_s);
    lblCPV->setText(servicos ? u"CSV:"_s : u"CPV:"_s);
    return true;
}

// Gives the proposed year only when it is already over. With 2025 as the current year, a proposal
// in 2023 gives 2023, while one in 2025, or no valid proposal yet, gives 2024.
int frmACPV::anoInventario() const
{
    const int atual = QDate::currentDate().year();
    return proposta_.isValid() && proposta_.year() < atual ? proposta_.year() : atual - 1;
}

// Only the presence of a record counts, not its value, so an inventory of zero is still an
// inventory.
bool frmACPV::temInventario()
{
    return !ValorSQL(ConexaoBanco,
                     u"SELECT codigo FROM inventario WHERE ano = ? AND codempresa = ?"_s,
                     {anoInventario(), CodEmpresaAtual})
                .isNull();
}

void frmACPV::mostraInventario()
{
    // The window is created by name and may be unavailable; a null result means that nothing
    // opens.
    if (QWidget* inventario = CriaJanelaDisponivel(u"frmInventario"_s))
        MostraJanela(inventario, true);
}

// Checks a typed closing date against the proposed one, warning and returning false at the first
// failure. With 31/12/2023 proposed, a date in 2022 is refused as already closed and one in 2024
// because 2023 is still open. The later checks can therefore take both dates to be in the same
// year.
bool frmACPV::confereData(const QDate& proposta, const QDate& data)
{
    if (data.year() < proposta.year()) {
        Avisa(u"O exercício solicitado já foi encerrado. Verifique o próximo."_s, txtData);
        return false;
    }
    if (data.year() > proposta.year()) {
        Avisa(u"Existe(m) exercício(s) anterior(es) ainda não encerrado(s).\rAntes de prosseguir, "
              "realize o(s) encerramento(s) anterior(es).\r"_s,
              txtData);
        return false;
    }
    if (ExistemLancamentosApos(data, proposta, false)) {
        Avisa(u"Existem lançamentos no mesmo exercício com data superior à data de encerramento "
              "informada."_s,
              txtData);
        return false;
    }
    // Entries in later years mean that the company went on, so a closing in mid-year is refused.
    if (ExistemLancamentosApos(data, proposta, true)) {
        // The box is corrected to the last day of the year, but this attempt still ends; the user
        // has to press the button again.
        txtData->setText(u"31/12/"_s + QString::number(data.year()));
        Avisa(u"Existem lançamentos nos exercícios seguintes ainda não encerrados.\rEste "
              "exercício deve ser encerrado na última data do ano."_s,
              txtData);
        return false;
    }
    return true;
}

// Runs the checks in order and stops at the first that fails, so one click gives at most one
// warning. Only when all pass is the plan made and frmECR opened.
void frmACPV::cmdRegistrar_Click()
{
    const QDate digitada = LeDataLivro(txtData->text());
    if (optFinalEmpresa->isChecked() && !digitada.isValid())
        return Avisa(u"Por favor, especifique corretamente a data de encerramento da empresa."_s,
                     txtData);
    // The date stays invalid while calcula has found no entries or failed before setting it, and
    // then there is no year to close.
    if (!proposta_.isValid())
        return Avisa(u"Não há lançamentos!"_s, nullptr);
    // The typed date counts only for a company that is ending; otherwise the box is ignored and
    // the proposed date is used.
    const QDate data = optFinalEmpresa->isChecked() ? digitada : proposta_;
    try {
        if (optFinalEmpresa->isChecked() && !confereData(proposta_, data))
            return;
        if (!opt1Sim->isChecked())
            return Avisa(opt1Nao->isChecked()
                             ? u"Você deve efetuar todos os registros antes de continuar."_s
                             : u"Por favor, responda a questão 1 antes de continuar."_s,
                         opt1Nao);
        // Either a recorded inventory or having no stock at all satisfies question 2.
        if (!opt2Sim->isChecked() && !opt2SemEstoque->isChecked())
            return Avisa(opt2Nao->isChecked()
                             ? u"É necessário escriturar antes seu registro de inventário."_s
                             : u"Por favor, responda a questão 2 antes de continuar."_s,
                         opt2Nao);
        PedidoEncerramento pedido;
        pedido.empresa = CodEmpresaAtual;
        // The request holds a pointer to the program's settings, not a copy, so they must outlive
        // every use of it.
        pedido.programa = &DemonstracoesAtuais();
        pedido.variante = TipoPlanoAtual();
        pedido.data = data;
        pedido.dataProposta = proposta_;
        // These are the values from the last calcula, the ones on screen; they are not read again
        // here.
        pedido.estoqueInicial = estoqueInicial_;
        pedido.estoqueFinal = estoqueFinal_;
        pedido.semEstoque = opt2SemEstoque->isChecked();
        // Planned before the next window is created, so a database failure leaves this form open
        // with its answers intact.
        const PlanoEncerramento plano = PlanejaEncerramento(ConexaoBanco, pedido);
        // The main window is the parent because this form closes right afterwards, and a child of
        // it could go with it.
        auto* ecr = new frmECR(pedido, plano, JanelaPrincipal());
        MostraJanela(ecr, false);
    } catch (const ErroBanco& e) {
        AvisaFalhaBanco(u"Não foi possível apurar o encerramento."_s, e);
        return;
    }
    // Reached only once frmECR has been shown; every refusal or failure above returns earlier.
    close();
}
