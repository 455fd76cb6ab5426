#include "frmLivroCaixa.h"

#include "books/telas/ControlesLivro.h"
#include "books/telas/PeriodoLivro.h"
#include "core/interface/CentralizaJanela.h"
#include "core/interface/ConferenciaValor.h"
#include "core/interface/ControlesNomeados.h"
#include "core/interface/JanelaDisponivel.h"
#include "core/interface/Mensagens.h"
#include "core/programa/EstadoPrograma.h"
#include "core/programa/Programa.h"
#include "core/relatorio/TextoRelatorio.h"
#include "entries/nucleo/Regime.h"
#include "entries/nucleo/SaldoConta.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

const QString Aviso = QStringLiteral("Aviso");

bool EmTervano()
{
    return ProgramaAtual() == Programa::Tervano;
}

QLineEdit* Caixa(const QString& nome, const QString& texto = {})
{
    return Nomeado(new QLineEdit(texto), nome);
}

} // namespace

frmLivroCaixa::frmLivroCaixa(QWidget* parent)
    : LivroDoPeriodo(parent), cboMeses(CaixaMeses(QStringLiteral("cboMeses"))),
      txtDataI(CaixaData(QStringLiteral("txtDataI"), this, QStringLiteral("Data Inicial"))),
      txtDataF(CaixaData(QStringLiteral("txtDataF"), this, QStringLiteral("Data Final"))),
      cmdExibir(
          Nomeado(new QPushButton(QStringLiteral("&Exibir >>")), QStringLiteral("cmdExibir"))),
      lblPeriodoV(Rotulo(QStringLiteral("lblPeriodoV"), QStringLiteral("Defina o período"))),
      txtSomas(Caixa(QStringLiteral("txtSomas"), QStringLiteral("Somas"))),
      txtTDebito(Caixa(QStringLiteral("txtTDebito"))),
      txtTCredito(Caixa(QStringLiteral("txtTCredito"))),
      txtTSaldo(Caixa(QStringLiteral("txtTSaldo"))),
      txtNumero(Caixa(QStringLiteral("txtNumero"), QStringLiteral("1"))),
      cmdImprimir(Nomeado(new QPushButton(EmTervano() ? QStringLiteral("&Imprimir")
                                                      : QStringLiteral("Visualizar/&Imprimir")),
                          QStringLiteral("cmdImprimir"))),
      cmdManual(
          Nomeado(new QPushButton(QStringLiteral("Ajuda/Vídeo")), QStringLiteral("cmdManual"))),
      cmdFechar(Nomeado(new QPushButton(QStringLiteral("&Fechar")), QStringLiteral("cmdFechar")))
{
    setObjectName(QStringLiteral("frmLivroCaixa"));
    // The book's number: a whole count.
    ConfereContagem(txtNumero);
    setWindowTitle(QStringLiteral("Varnel - Livro Caixa"));
    QStringList colunas{QStringLiteral("Data"),     QStringLiteral("Histórico"),
                        QStringLiteral("Nº Doc."),  QStringLiteral("Contrapartida"),
                        QStringLiteral("Entradas"), QStringLiteral("Saídas"),
                        QStringLiteral("Saldo")};
    if (EmTervano())
        colunas << QStringLiteral("Nome das Contas");
    lvwLista = ListaLivro(QStringLiteral("lvwLista"), colunas, {7}, this);

    for (QLineEdit* total : {txtSomas, txtTDebito, txtTCredito, txtTSaldo}) {
        total->setReadOnly(true);
        total->setAlignment(Qt::AlignRight);
    }
    txtSomas->setAlignment(Qt::AlignLeft);

    auto* titulo = Rotulo(QStringLiteral("lblTitulo"),
                          QStringLiteral("Relatórios - Livro ") +
                              (EmTervano() ? QStringLiteral("Caixa") : QStringLiteral("caixa")));
    QFont negrito = titulo->font();
    negrito.setBold(true);
    negrito.setPointSizeF(negrito.pointSizeF() * 1.3);
    titulo->setFont(negrito);

    auto* periodo = new QGridLayout;
    periodo->addWidget(new QLabel(QStringLiteral("Pelo mês")), 0, 0);
    periodo->addWidget(new QLabel(QStringLiteral("Data inicial")), 0, 1);
    periodo->addWidget(new QLabel(QStringLiteral("Data final")), 0, 2);
    periodo->addWidget(cboMeses, 1, 0);
    periodo->addWidget(txtDataI, 1, 1);
    periodo->addWidget(txtDataF, 1, 2);
    periodo->addWidget(cmdExibir, 1, 3);
    periodo->addWidget(new QLabel(QStringLiteral("Período:")), 1, 4);
    periodo->addWidget(lblPeriodoV, 1, 5);
    periodo->setColumnStretch(5, 1);

    auto* somas = new QHBoxLayout;
    somas->addWidget(txtSomas, 3);
    somas->addWidget(txtTDebito, 1);
    somas->addWidget(txtTCredito, 1);
    somas->addWidget(txtTSaldo, 1);

    auto* rodape = new QHBoxLayout;
    rodape->addWidget(new QLabel(QStringLiteral("Informe o número deste livro:")));
    rodape->addWidget(txtNumero);
    if (EmTervano()) {
        auto* modo = new QGroupBox(QStringLiteral("Modo de Visualização/Impressão"));
        optRetrato =
            Nomeado(new QRadioButton(QStringLiteral("Retrato")), QStringLiteral("optRetrato"));
        optPaisagem =
            Nomeado(new QRadioButton(QStringLiteral("Paisagem")), QStringLiteral("optPaisagem"));
        optRetrato->setChecked(true);
        auto* opcoes = new QHBoxLayout(modo);
        opcoes->addWidget(optRetrato);
        opcoes->addWidget(optPaisagem);
        rodape->addWidget(modo);
    }
    BotoesDoRodape(rodape, cmdImprimir, cmdManual, cmdFechar);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(titulo);
    layout->addWidget(new QLabel(QStringLiteral("Defina a data e clique em exibir")));
    layout->addLayout(periodo);
    layout->addWidget(lvwLista, 1);
    layout->addLayout(somas);
    layout->addLayout(rodape);
    resize(900, 560);
    ligaLivro(cboMeses, txtDataI, txtDataF, lvwLista, cmdImprimir);
    LigaBotoesLivro(
        this, {cmdExibir, cmdImprimir, cmdManual, cmdFechar}, [this] { cmdExibir_Click(); },
        [this] { cmdImprimir_Click(); });
    CentralizaJanela(this);
}

void frmLivroCaixa::cmdExibir_Click()
{
    const PeriodoDigitado lido = LePeriodoLivro(txtDataI, txtDataF, QStringLiteral("livro caixa"));
    if (!lido.valido()) {
        lido.recusada->setFocus();
        return;
    }
    if (!TabelasDisponiveis(ConexaoBanco, {QStringLiteral("planoLPSS")}))
        return;
    CorrigeNumeroLivro(txtNumero);
    const QString periodo = txtDataI->text() + QStringLiteral(" a ") + txtDataF->text();
    lblPeriodoV->setText(periodo);

    livro_.caixa = CalculaLivroCaixa(ConexaoBanco, CodEmpresaAtual, RegimeLancamentos(),
                                     lido.inicio, lido.fim, EmTervano());
    livro_.periodo = periodo;
    livro_.inicio = lido.inicio;
    livro_.fim = lido.fim;
    livro_.textoInicio = txtDataI->text();
    livro_.textoFim = txtDataF->text();
    PreencheLista(lvwLista, livro_.caixa.linhas);
    txtTDebito->setText(TextoValor(livro_.caixa.totalEntradas));
    txtTCredito->setText(TextoValor(livro_.caixa.totalSaidas));
    txtTSaldo->setText(TextoValor(livro_.caixa.saldoFinal));
    cmdImprimir->setEnabled(lvwLista->topLevelItemCount() > 0);
    lvwLista->setFocus();
}

void frmLivroCaixa::cmdImprimir_Click()
{
    const qint64 numero = NumeroLivro(txtNumero->text());
    if (numero < 1) {
        Mensagem(QStringLiteral("Por favor, informe o número deste livro."), BotoesMensagem::Ok,
                 IconeMensagem::Exclamacao, Aviso);
        txtNumero->setFocus();
        return;
    }
    livro_.numero = numero;
    const bool paisagem = optPaisagem && optPaisagem->isChecked();
    auto* impressao = new frmRelLivroCaixa(livro_, paisagem, this);
    impressao->exec();
}
