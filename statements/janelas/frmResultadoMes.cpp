/*
 * Keeps a statement on screen in step with a date and a stock value. The edits lead to
 * CarregaDemonstrativo, which reads both boxes, calculates and passes the result to mostra. That
 * method sets the list, linhas_ and data_ together, and the preview is built from those two
 * members instead of from the boxes, so what is printed matches what is seen.
 */
#include "frmResultadoMes.h"

#include "ApoioTelas.h"
#include "books/telas/ControlesLivro.h"
#include "core/banco/ErroBanco.h"
#include "core/banco/ExecutaSQL.h"
#include "core/interface/CentralizaJanela.h"
#include "core/interface/ControlesNomeados.h"
#include "core/interface/QuadroPrincipal.h"
#include "core/interface/TeclasControle.h"
#include "core/numeros/NumeroDigitado.h"
#include "core/programa/EstadoPrograma.h"
#include "core/relatorio/TextoRelatorio.h"
#include "frmCalcLucPreImpTela.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

frmResultadoMes::frmResultadoMes(QWidget* parent)
    : Formulario(parent), lblEmpresaV(Rotulo(u"lblEmpresaV"_s)),
      txtPeriodo(CaixaData(u"txtPeriodo"_s, this, u"Data do Período de Apuração"_s)),
      txtVlrEstoque(CaixaValor(u"txtVlrEstoque"_s, this)),
      cboMes(Nomeado(new QComboBox, u"cboMes"_s)), cboAno(Nomeado(new QComboBox, u"cboAno"_s)),
      lvwTabela(ListaDemonstracao(u"lvwTabela"_s, {u"Descrição"_s, u"Valor"_s}, this)),
      cmdImprimir(Botao(u"cmdImprimir"_s, u"&Imprimir tela"_s)),
      cmdFechar(Botao(u"cmdFechar"_s, u"&Fechar"_s))
{
    setObjectName(u"frmResultadoMes"_s);
    const ProgramaDemonstracoes& programa = DemonstracoesAtuais();
    setWindowTitle(programa.tituloResultadoMes);
    cboMes->addItems({u"Janeiro"_s, u"Fevereiro"_s, u"Março"_s, u"Abril"_s, u"Maio"_s, u"Junho"_s,
                      u"Julho"_s, u"Agosto"_s, u"Setembro"_s, u"Outubro"_s, u"Novembro"_s,
                      u"Dezembro"_s});
    // Adding items to an empty combo box selects the first one; this clears that selection.
    cboMes->setCurrentIndex(-1);
    // The month and year lists are kept hidden: nothing fills or shows them.
    cboMes->hide();
    cboAno->hide();
    auto* campos = new QGridLayout;
    campos->addWidget(Rotulo(u"lblEmpresa"_s, u"Empresa:"_s), 0, 0);
    campos->addWidget(lblEmpresaV, 0, 1, 1, 3);
    campos->addWidget(Rotulo(u"lblMesReferencia"_s, u"Selecione o período de referência:"_s), 1, 0);
    campos->addWidget(txtPeriodo, 1, 1);
    campos->addWidget(cboMes, 1, 2);
    campos->addWidget(cboAno, 1, 3);
    campos->addWidget(Rotulo(u"Label4"_s, u"Valor dos estoques no final do mês acima:"_s), 2, 0);
    campos->addWidget(txtVlrEstoque, 2, 1);
    QHBoxLayout* botoes = RodapeTela(this, nullptr, QString(), cmdFechar, cmdImprimir);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(TituloTela(u"lblTitulo"_s, programa.cabecalhoResultadoMes));
    layout->addWidget(Rotulo(u"lblSubTitulo"_s,
                             u"Selecione o período para obter o demonstrativo de resultados."_s));
    layout->addWidget(Rotulo(u"Label3"_s, u"Período de Apuração"_s));
    layout->addLayout(campos);
    layout->addWidget(Rotulo(u"lblValores"_s, u"VALOR    "_s), 0, Qt::AlignRight);
    layout->addWidget(lvwTabela, 1);
    layout->addLayout(botoes);
    resize(640, 580);

    // The date is taken when the box is left, not at each key, so a half-typed date starts no
    // calculation.
    Teclas(txtPeriodo).aoSair([this] { CarregaDemonstrativo(); });
    // Text that cannot be read as an amount is replaced on leaving the box, not while typing, so
    // the user can clear it and start again. The calculation has already counted such text as 0,
    // so the replacement does not alter the figures.
    Teclas(txtVlrEstoque).enterAvanca(ValorAcimaDeZero(txtVlrEstoque)).aoSair([this] {
        if (!LeValorDigitado(txtVlrEstoque->text()))
            txtVlrEstoque->setText(u"0,00"_s);
    });
    // textChanged also fires when code sets the text, so each key typed and each setText that
    // changes the content recalculates the statement.
    connect(txtVlrEstoque, &QLineEdit::textChanged, this, &frmResultadoMes::CarregaDemonstrativo);
    connect(cboMes, &QComboBox::activated, this, &frmResultadoMes::CarregaDemonstrativo);
    connect(cboAno, &QComboBox::activated, this, &frmResultadoMes::CarregaDemonstrativo);
    connect(cmdImprimir, &QPushButton::clicked, this, &frmResultadoMes::cmdImprimir_Click);
}

void frmResultadoMes::aoCarregar()
{
    preparada_ = false;
}

// Activation comes again each time the user returns to the window. The flag is set before prepara
// runs, so another activation during the set-up, for instance after an error message closes, does
// not start it a second time.
void frmResultadoMes::aoAtivar()
{
    if (preparada_)
        return;
    preparada_ = true;
    prepara();
}

void frmResultadoMes::prepara()
{
    CentralizaJanela(this);
    const QDate hoje = QDate::currentDate();
    // Gives linhas_ and data_ usable values before the first database read. If the calculation
    // below fails, the window still shows the empty statement and data_ holds a valid date.
    mostra(DemonstrativoVazio(), hoje);
    try {
        lblEmpresaV->setText(ValorSQL(ConexaoBanco,
                                      u"SELECT nome_empresa FROM empresas WHERE "
                                      "codigo_empresa = ?"_s,
                                      {CodEmpresaAtual})
                                 .toString());
    } catch (const ErroBanco& e) {
        // A failure here costs just the company name; the set-up goes on to the calculation.
        AvisaFalhaBanco(u"Não foi possível ler a empresa."_s, e);
    }
    txtVlrEstoque->setText(u"0,00"_s);
    txtPeriodo->setText(TextoDataLivro(hoje));
    // Writing the date from code does not count as leaving its box, so the calculation is called
    // directly.
    CarregaDemonstrativo();
    // The window opens on the stock, the date of today already in its box.
    txtVlrEstoque->setFocus();
    cmdImprimir->setEnabled(true);
}

void frmResultadoMes::CarregaDemonstrativo()
{
    const QDate data = LeDataLivro(txtPeriodo->text());
    // A stock that is not an amount (empty, a lone sign) counts as 0.
    const qint64 centavos = LeValorDigitado(txtVlrEstoque->text()).value_or(0);
    // An invalid date leaves the previous rows together with the date they belong to.
    if (!data.isValid())
        return;
    const PedidoDemonstrativo p{CodEmpresaAtual, &DemonstracoesAtuais(), TipoPlanoAtual(),
                                centavos};
    try {
        // mostra runs after the calculation has returned, so a database error also leaves the last
        // rows and their date untouched.
        mostra(MontaDemonstrativoResultadoPeriodo(ConexaoBanco, p, data).visiveis(), data);
    } catch (const ErroBanco& e) {
        AvisaFalhaBanco(u"Não foi possível calcular o demonstrativo de resultados."_s, e);
    }
}

void frmResultadoMes::mostra(const QVector<LinhaDemonstrativo>& linhas, const QDate& data)
{
    linhas_ = linhas;
    data_ = data;
    PreencheDemonstrativo(lvwTabela, linhas_);
}

void frmResultadoMes::cmdImprimir_Click()
{
    // The period of the rows shown: a date box left with no valid date changed nothing.
    DadosTela dados;
    dados.tipo = 5;
    // The period starts on 1 January of the year of data_: for 15 March 2024 the text begins with
    // 01/01/2024.
    dados.periodo = u"01/01/%1 a %2"_s.arg(data_.year()).arg(TextoDataLivro(data_));
    // The third field is the second amount, which the preview's HTML copy reads for kind 4 alone,
    // so it stays empty here.
    for (const LinhaDemonstrativo& l : linhas_)
        dados.linhas.append({l.legenda, l.valor, std::nullopt, l.negrito});
    MostraJanela(new frmCalcLucPreImpTela(std::move(dados), JanelaPrincipal()), true);
}
