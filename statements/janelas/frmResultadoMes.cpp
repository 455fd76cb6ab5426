#include "janelas/frmResultadoMes.h"

#include "banco/ErroBanco.h"
#include "banco/ExecutaSQL.h"
#include "interface/CentralizaJanela.h"
#include "interface/ControlesNomeados.h"
#include "interface/QuadroPrincipal.h"
#include "janelas/ApoioTelas.h"
#include "janelas/frmCalcLucPreImpTela.h"
#include "programa/EstadoPrograma.h"
#include "relatorio/TextoRelatorio.h"
#include "telas/ControlesLivro.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

frmResultadoMes::frmResultadoMes(QWidget* parent)
    : Formulario(parent), lblEmpresaV(Rotulo(u"lblEmpresaV"_s)),
      txtPeriodo(CaixaData(u"txtPeriodo"_s, this)),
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
    cboMes->setCurrentIndex(-1);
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
    layout->addWidget(lvwTabela, 1);
    layout->addLayout(botoes);
    resize(640, 580);

    connect(txtPeriodo, &QLineEdit::textChanged, this, [this](const QString& t) {
        if (t.size() == 10)
            txtVlrEstoque->setFocus();
    });
    connect(txtPeriodo, &QLineEdit::editingFinished, this, &frmResultadoMes::CarregaDemonstrativo);
    connect(txtVlrEstoque, &QLineEdit::textEdited, this, &frmResultadoMes::CarregaDemonstrativo);
    connect(txtVlrEstoque, &QLineEdit::returnPressed, this, [this] {
        if (CentavosDaCaixa(txtVlrEstoque) > 0)
            focusNextChild();
    });
    connect(txtVlrEstoque, &QLineEdit::editingFinished, this, [this] {
        if (txtVlrEstoque->text().isEmpty())
            txtVlrEstoque->setText(u"0"_s);
    });
    connect(cboMes, &QComboBox::activated, this, &frmResultadoMes::CarregaDemonstrativo);
    connect(cboAno, &QComboBox::activated, this, &frmResultadoMes::CarregaDemonstrativo);
    connect(cmdImprimir, &QPushButton::clicked, this, &frmResultadoMes::cmdImprimir_Click);
}

void frmResultadoMes::aoCarregar()
{
    txtVlrEstoque->setText(u"0"_s);
    txtPeriodo->setText(TextoDataLivro(QDate::currentDate()));
}

void frmResultadoMes::aoAtivar()
{
    CentralizaJanela(this);
    PreencheDemonstrativo(lvwTabela, DemonstrativoVazio());
    try {
        lblEmpresaV->setText(ValorSQL(ConexaoBanco,
                                      u"SELECT nome_empresa FROM empresas WHERE "
                                      "codigo_empresa = ?"_s,
                                      {CodEmpresaAtual})
                                 .toString());
    } catch (const ErroBanco& e) {
        AvisaFalhaBanco(u"Não foi possível ler a empresa."_s, e);
    }
    CarregaDemonstrativo();
    cmdImprimir->setEnabled(true);
}

void frmResultadoMes::CarregaDemonstrativo()
{
    const QDate data = LeDataLivro(txtPeriodo->text());
    if (!data.isValid())
        return;
    const PedidoDemonstrativo p{CodEmpresaAtual, &DemonstracoesAtuais(), TipoPlanoAtual(),
                                CentavosDaCaixa(txtVlrEstoque)};
    try {
        linhas_ = MontaDemonstrativoResultadoPeriodo(ConexaoBanco, p, data).visiveis();
    } catch (const ErroBanco& e) {
        AvisaFalhaBanco(u"Não foi possível calcular o demonstrativo de resultados."_s, e);
        return;
    }
    PreencheDemonstrativo(lvwTabela, linhas_);
}

void frmResultadoMes::cmdImprimir_Click()
{
    const QDate data = LeDataLivro(txtPeriodo->text());
    DadosTela dados;
    dados.tipo = 5;
    dados.periodo =
        u"01/01/%1 a %2"_s.arg(data.isValid() ? data.year() : QDate::currentDate().year())
            .arg(txtPeriodo->text());
    for (const LinhaDemonstrativo& l : linhas_)
        dados.linhas.append({l.legenda, l.valor, std::nullopt, l.negrito});
    MostraJanela(new frmCalcLucPreImpTela(std::move(dados), JanelaPrincipal()), true);
}
