/*
 * Collects the establishment, the period and the last printed sheet, and builds the preview of the
 * ISSQN book or adjustment table picked. Setting the establishment's code, on loading or from the
 * search, fires the lookup that fills its name and municipal registration. Exibir checks the
 * dates, then janelaEscolhida reads the database into a model and hands it to a
 * frmRelatoriosISSQN, which exibe shows. The connection, the current company and the current
 * establishment are program-wide state, read when they are needed and not kept here. Incomplete
 * input ends in nullptr and no window.
 */
#include "frmRelParamISSQN.h"

#include "ModelosISSQN.h"
#include "books/telas/ControlesLivro.h"
#include "core/banco/ExecutaSQL.h"
#include "core/buscas/BuscaGenerica.h"
#include "core/interface/BotaoDaGeracao.h"
#include "core/interface/ConferenciaValor.h"
#include "core/interface/ControlesNomeados.h"
#include "core/interface/JanelaDisponivel.h"
#include "core/interface/Mensagens.h"
#include "core/interface/MesDoPeriodo.h"
#include "core/interface/NumeroDaCaixa.h"
#include "core/interface/QuadroPrincipal.h"
#include "core/interface/TeclasControle.h"
#include "core/programa/EstadoPrograma.h"
#include "core/programa/Programa.h"
#include "core/relatorio/TextoRelatorio.h"
#include "frmRelatoriosISSQN.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QSqlQuery>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

frmRelParamISSQN::frmRelParamISSQN(QWidget* parent)
    : Formulario(parent), txtEstabelecimento(Nomeado(new QLineEdit, u"txtEstabelecimento"_s)),
      cmdBuscaEstabelecimento(Nomeado(new QPushButton(u"..."_s), u"cmdBuscaEstabelecimento"_s)),
      txtEstabelecimentoNome(Nomeado(new QLineEdit, u"txtEstabelecimentoNome"_s)),
      txtInscMunic(Nomeado(new QLineEdit, u"txtInscMunic"_s)),
      txtUltimaPaginaImpressa(Nomeado(new QLineEdit, u"txtUltimaPaginaImpressa"_s)),
      cboMeses(CaixaMeses(u"cboMeses"_s)),
      txtDataIni(CaixaData(u"txtDataIni"_s, this, u"Data Inicial"_s)),
      txtDataFim(CaixaData(u"txtDataFim"_s, this, u"Data Final"_s)),
      optRegISSQNContribuinte(Nomeado(new QRadioButton(u"Apuração do ISS - Contribuinte"_s),
                                      u"optRegISSQNContribuinte"_s)),
      optRegISSQNSubstituto(
          Nomeado(new QRadioButton(u"Apuração do ISS - Substituto"_s), u"optRegISSQNSubstituto"_s)),
      optQuadroAjuste(Nomeado(new QRadioButton(u"Quadro de Ajuste"_s), u"optQuadroAjuste"_s)),
      txtCompensacao(Nomeado(new QPushButton(u"ISS- Compensações"_s), u"txtCompensacao"_s)),
      cmdTermos(Nomeado(new QPushButton(u"Termo de Abert/Encer."_s), u"cmdTermos"_s)),
      cmdExibir(BotaoDaGeracao(u"cmdExibir"_s, u"Exibir"_s))
{
    setObjectName(u"frmRelParamISSQN"_s);
    setWindowTitle(u"Relatórios - Parâmetros"_s);
    txtEstabelecimento->setEnabled(false);
    txtEstabelecimentoNome->setReadOnly(true);
    txtInscMunic->setEnabled(false);
    // Digits only: the books add 1 to the last printed sheet.
    txtUltimaPaginaImpressa->setValidator(
        new QRegularExpressionValidator(QRegularExpression(u"\\d{0,9}"_s), this));
    // The limits are the ones janelaEscolhida uses to read the box. The highest, 999,999,999,
    // still fits an int after 1 is added to it.
    ConfereContagem(txtUltimaPaginaImpressa, 0, 999'999'999);
    cmdBuscaEstabelecimento->setVisible(ProgramaAtual() != Programa::Tervano);

    auto* parametros = new QGroupBox(u"Parâmetros"_s);
    parametros->setObjectName(u"fraParamRelatorios"_s);
    auto* grade = new QGridLayout(parametros);
    grade->addWidget(new QLabel(u"Estabelecimento"_s), 0, 0);
    grade->addWidget(new QLabel(u"Nome"_s), 0, 2);
    grade->addWidget(txtEstabelecimento, 1, 0);
    grade->addWidget(cmdBuscaEstabelecimento, 1, 1);
    grade->addWidget(txtEstabelecimentoNome, 1, 2);
    grade->addWidget(new QLabel(u"Código Municipal"_s), 2, 0);
    grade->addWidget(new QLabel(u"Última Página Impressa"_s), 2, 2);
    grade->addWidget(txtInscMunic, 3, 0);
    grade->addWidget(txtUltimaPaginaImpressa, 3, 2);
    auto* periodo = new QGroupBox(u"Período de Impressão"_s);
    periodo->setObjectName(u"fraPeriodo"_s);
    auto* datas = new QGridLayout(periodo);
    datas->addWidget(new QLabel(u"Data Inicial"_s), 0, 0);
    datas->addWidget(new QLabel(u"Data Final"_s), 0, 1);
    datas->addWidget(new QLabel(u"Pelo mês"_s), 0, 2);
    datas->addWidget(txtDataIni, 1, 0);
    datas->addWidget(txtDataFim, 1, 1);
    datas->addWidget(cboMeses, 1, 2);
    auto* registros = new QGroupBox(u"Registro"_s);
    registros->setObjectName(u"fraRegistros"_s);
    auto* opcoes = new QVBoxLayout(registros);
    // The group box becomes the parent of the three buttons, which is what makes them exclude each
    // other. None starts checked, so Exibir opens nothing until one is picked.
    for (QRadioButton* o : {optRegISSQNContribuinte, optRegISSQNSubstituto, optQuadroAjuste})
        opcoes->addWidget(o);
    auto* botoes = new QHBoxLayout;
    for (QPushButton* b : {txtCompensacao, cmdTermos, cmdExibir})
        botoes->addWidget(b);
    auto* tudo = new QVBoxLayout(this);
    tudo->addWidget(Rotulo(u"lblTitulo"_s, u"Livro - ISSQN"_s));
    tudo->addWidget(parametros);
    tudo->addWidget(periodo);
    tudo->addWidget(registros);
    tudo->addLayout(botoes);

    LigaMesAoPeriodo(cboMeses, txtDataIni, txtDataFim, [this](int indice) {
        PeriodoDoMes(indice, txtDataIni, txtDataFim);
        txtDataFim->setFocus();
    });
    // textChanged also fires on setText, and this disabled box depends on that: its text comes
    // from aoCarregar and from the search, not from typing.
    connect(txtEstabelecimento, &QLineEdit::textChanged, this,
            [this] { SemFalhaBanco([this] { estabelecimentoMudou(); }); });
    connect(cmdBuscaEstabelecimento, &QPushButton::clicked, this,
            [this] { buscaEstabelecimento(); });
    connect(cmdExibir, &QPushButton::clicked, this, [this] { exibe(); });
    connect(txtCompensacao, &QPushButton::clicked, this, [] {
        if (QWidget* janela = CriaJanelaDisponivel(u"frmCompensacao"_s))
            MostraJanela(janela, true);
    });
    connect(cmdTermos, &QPushButton::clicked, this, [] {
        if (QWidget* termos = CriaJanelaDisponivel(u"frmAberturaEncerramento"_s))
            MostraJanela(termos, true);
    });
}

void frmRelParamISSQN::aoCarregar()
{
    txtUltimaPaginaImpressa->setText(u"0"_s);
    // A current establishment of 0 counts as none and leaves the box empty. Any other code starts
    // the lookup through textChanged, so no direct call is needed.
    if (CodEstabelecimentoAtual != 0)
        txtEstabelecimento->setText(QString::number(CodEstabelecimentoAtual));
}

void frmRelParamISSQN::estabelecimentoMudou()
{
    // Cleared before the early returns, so an empty or unknown code doesn't keep the name of the
    // establishment shown before.
    txtEstabelecimentoNome->clear();
    const QString codigo = txtEstabelecimento->text();
    if (codigo.isEmpty())
        return;
    // The establishment is one of the company's own.
    QSqlQuery q = ExecutaSQL(ConexaoBanco,
                             u"SELECT DsPessoa, inscMunicipal FROM CGePessoa WHERE CdPessoa = ? "
                             "AND CodEmpresa = ? AND TipoRelCom = 'ESTA'"_s,
                             {codigo, CodEmpresaAtual});
    if (!q.next())
        return;
    txtEstabelecimentoNome->setText(q.value(0).toString());
    const QString inscricao = q.value(1).toString();
    txtInscMunic->setText(inscricao);
    // A NULL registration turns into an empty string, so NULL, empty and 0 all lead to the message
    // and then to the registration window.
    if (inscricao.isEmpty() || inscricao == u"0"_s) {
        Mensagem(u"Para imprimir este livro é necessária a Inscrição municipal, atualize o "
                 "registro de seu estabelecimento"_s,
                 BotoesMensagem::Ok, IconeMensagem::Exclamacao);
        if (QWidget* cadastro = CriaJanelaDisponivel(u"frmCadPessoaLF"_s)) {
            // The label gets the same ESTA kind the query filters on, and gets it before the
            // window is shown. A window without that label is shown all the same.
            if (auto* rotulo = cadastro->findChild<QLabel*>(u"lblCadastro"_s))
                rotulo->setText(u"ESTA"_s);
            MostraJanela(cadastro, true);
        }
    }
}

void frmRelParamISSQN::buscaEstabelecimento()
{
    // The filter is the same kind and company that estabelecimentoMudou asks for, so what is
    // listed here can be found there. Setting the code is enough, as the change of text fills the
    // other boxes.
    CarregaBuscaGenerica(ConexaoBanco, u"CdPessoa, DsPessoa"_s,
                         u"TipoRelCom = 'ESTA' AND CodEmpresa = ?"_s,
                         u"DsPessoa COLLATE portugues"_s, u"CGePessoa"_s, u"Estabelecimentos"_s, 2,
                         {CodEmpresaAtual});
    txtEstabelecimento->setText(CodigoSelecionado);
}

QWidget* frmRelParamISSQN::janelaEscolhida()
{
    PedidoISSQN pedido{CodEmpresaAtual, txtEstabelecimento->text(), LeDataLivro(txtDataIni->text()),
                       LeDataLivro(txtDataFim->text())};
    // Tested here as well because the method is public and can be called without the date check of
    // exibe. It comes before the database is read.
    if (pedido.estabelecimento.isEmpty() || !pedido.inicio.isValid() || !pedido.fim.isValid())
        return nullptr;
    CabecalhoISSQN cabecalho =
        LeCabecalhoISSQN(ConexaoBanco, CodEmpresaAtual, pedido.estabelecimento);
    // These three come from the screen and replace whatever the header was read with. With 40 as
    // the last printed sheet the first one is 41; with 0 it is 1.
    cabecalho.inscricaoMunicipal = txtInscMunic->text();
    cabecalho.periodo = txtDataIni->text() + u" - "_s + txtDataFim->text();
    cabecalho.primeiraFolha = int(ContagemDaCaixa(txtUltimaPaginaImpressa, 0, 999'999'999)) + 1;
    if (optQuadroAjuste->isChecked()) {
        QuadroAjusteISSQN quadro = LeQuadroAjusteISSQN(ConexaoBanco, pedido);
        // Has to run before the std::move below, which can leave the table without its contents.
        // The notice doesn't stop the window from opening.
        AvisaDevidoNegativo(quadro);
        return new frmRelatoriosISSQN(
            u"frmRelatoriosResumoISSQN"_s,
            std::make_shared<ModeloQuadroAjusteISSQN>(cabecalho, std::move(quadro)), true, this);
    }
    const bool substituto = optRegISSQNSubstituto->isChecked();
    // With no option checked there is no book to choose, so the method leaves before reading the
    // lines.
    if (!substituto && !optRegISSQNContribuinte->isChecked())
        return nullptr;
    const LivroISSQN livro = substituto ? LivroISSQN::Substituto : LivroISSQN::Contribuinte;
    // The same livro value selects the lines read and tells the model which book it draws, so the
    // two can't differ. The false lets a print run on to the last page, where the table above
    // passes true to print the page shown alone.
    return new frmRelatoriosISSQN(
        substituto ? u"frmRelatoriosISSQNSubstitutoTrib"_s : u"frmRelatoriosISSQN"_s,
        std::make_shared<ModeloLivroISSQN>(cabecalho, LeLivroISSQN(ConexaoBanco, pedido, livro),
                                           livro),
        false, this);
}

void frmRelParamISSQN::exibe()
{
    if (!DatasConferidas({txtDataIni, txtDataFim}))
        return;
    // The queries run inside janelaEscolhida, so that call has to stay within SemFalhaBanco. A
    // nullptr simply ends here, with no message.
    SemFalhaBanco([this] {
        if (QWidget* janela = janelaEscolhida())
            MostraJanela(janela, true);
    });
}
