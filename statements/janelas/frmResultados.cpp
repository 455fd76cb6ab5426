/*
 * Calculates the income statement of the year chosen in cboAno and keeps its rows in linhas_,
 * which serve both the list and the first part of a print. Activation fills the list of years once
 * and then calculates; changing the year calculates again. Printing adds an earlier year through
 * linhasDoAno and opens a window that calls back mostraParte as its sheets turn, so the screen
 * follows the part being viewed.
 */
#include "frmResultados.h"

#include "AnosEncerradosTela.h"
#include "ApoioTelas.h"
#include "core/banco/ErroBanco.h"
#include "core/banco/ExecutaSQL.h"
#include "core/interface/CentralizaJanela.h"
#include "core/interface/ControlesNomeados.h"
#include "core/interface/Mensagens.h"
#include "core/interface/QuadroPrincipal.h"
#include "core/programa/EstadoPrograma.h"
#include "core/relatorio/TextoRelatorio.h"
#include "frmRelResultado.h"
#include "statements/encerramento/Encerramentos.h"
#include "statements/impressao/ImpressaoResultado.h"
#include "statements/nucleo/Saldos.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <QTreeWidget>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

frmResultados::frmResultados(QWidget* parent)
    : Formulario(parent), lblEmpresaV(Rotulo(u"lblEmpresaV"_s)),
      cboAno(Nomeado(new QComboBox, u"cboAno"_s)),
      lvwTabela(ListaDemonstracao(u"lvwTabela"_s,
                                  {u"Descrição"_s, u"Valor"_s, u"Valor do ano passado"_s}, this)),
      cmdImprimir(Botao(u"cmdImprimir"_s, u"&Imprimir"_s)),
      cmdManual(Botao(u"cmdManual"_s, u"Ajuda/Vídeo"_s)),
      cmdFechar(Botao(u"cmdFechar"_s, u"&Fechar"_s))
{
    setObjectName(u"frmResultados"_s);
    setWindowTitle(u"Relatório de Demonstrativo de Resultados"_s);
    lvwTabela->headerItem()->setTextAlignment(2, Qt::AlignLeft | Qt::AlignVCenter);
    // Programs without the earlier year's figures lose the third column here.
    if (!DemonstracoesAtuais().resultadoComAnoAnterior)
        lvwTabela->setColumnCount(2);
    auto* empresa = new QHBoxLayout;
    empresa->addWidget(Rotulo(u"lblEmpresa"_s, u"Empresa:"_s));
    empresa->addWidget(lblEmpresaV, 1);
    QHBoxLayout* ano = LinhaRotulo(Rotulo(u"Label1"_s, u"Selecione o exercício:"_s), cboAno);
    QHBoxLayout* botoes = RodapeTela(this, cmdManual, u"18 Livro Diario"_s, cmdFechar, cmdImprimir);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(TituloTela(u"lblTitulo"_s, u"Relatório de Demonstrativo de Resultados"_s));
    layout->addWidget(Rotulo(u"lblSubTitulo"_s,
                             u"Selecione o período para obter o demonstrativo de resultados."_s));
    layout->addLayout(empresa);
    layout->addWidget(Rotulo(u"Label3"_s, u"Período de Apuração"_s));
    layout->addLayout(ano);
    layout->addWidget(Rotulo(u"lblValores"_s, u"VALOR    "_s), 0, Qt::AlignRight);
    layout->addWidget(lvwTabela, 1);
    layout->addLayout(botoes);
    resize(640, 560);

    // This signal also fires when code changes the index, and mostraParte relies on that to load
    // another year.
    connect(cboAno, &QComboBox::currentIndexChanged, this, [this] { carrega(); });
    connect(cmdImprimir, &QPushButton::clicked, this, &frmResultados::cmdImprimir_Click);
    CentralizaJanela(this);
}

// Runs at every activation. The empty statement is shown first, so if a later step fails the user
// sees headings without amounts and not old figures. The years are read just while cboAno is
// empty, which keeps the user's choice when the window is activated again.
void frmResultados::aoAtivar()
{
    const TipoPlano variante = TipoPlanoAtual();
    PreencheDemonstrativo(lvwTabela,
                          DemonstrativoVazio(variante == TipoPlano::Servicos ||
                                             (variante == TipoPlano::SemFins &&
                                              DemonstracoesAtuais().vazioServicosSemFins)));
    try {
        lblEmpresaV->setText(ValorSQL(ConexaoBanco,
                                      u"SELECT nome_empresa FROM empresas WHERE "
                                      "codigo_empresa = ?"_s,
                                      {CodEmpresaAtual})
                                 .toString());
    } catch (const ErroBanco& e) {
        AvisaFalhaBanco(u"Não foi possível ler os dados da empresa."_s, e);
        return;
    }
    // When the years cannot be filled in, the method stops before the calculation and before
    // enabling the print button.
    if (cboAno->count() == 0 &&
        !PreencheAnosEncerrados(cboAno, this, u"a Demonstração do Resultado do Exercício"_s))
        return;
    carrega();
    cmdImprimir->setEnabled(true);
}

// The inventory is read for the year asked for, so the earlier part of a print uses its own
// closing stock and not that of the chosen year. Database errors pass through to the callers,
// which each show their own message.
QVector<LinhaDemonstrativo> frmResultados::linhasDoAno(int ano) const
{
    PedidoDemonstrativo p{CodEmpresaAtual, &DemonstracoesAtuais(), TipoPlanoAtual(),
                          ValorInventario(ConexaoBanco, CodEmpresaAtual, ano)};
    return MontaDemonstrativoResultado(ConexaoBanco, p, ano, 12).visiveis();
}

void frmResultados::carrega()
{
    const int ano = cboAno->currentText().toInt();
    // An empty combo box gives the text "", which toInt turns into 0, so nothing is calculated
    // while no year is selected.
    if (ano <= 0)
        return;
    try {
        linhas_ = linhasDoAno(ano);
    } catch (const ErroBanco& e) {
        AvisaFalhaBanco(u"Não foi possível calcular o demonstrativo de resultados."_s, e);
        return;
    }
    PreencheDemonstrativo(lvwTabela, linhas_);
}

// Builds up to two sets of parts: partes for the preview and impressas for the printer, the latter
// filled just when its second part differs. A database error along the way returns before any
// window opens.
void frmResultados::cmdImprimir_Click()
{
    const int ano = cboAno->currentText().toInt();
    // The first part takes the rows already held in linhas_ without calculating them again.
    QVector<ParteResultado> partes{{QDate(ano, 12, 31), linhas_}};
    QVector<ParteResultado> impressas;
    try {
        // The year before as the second part, headings only when it ends before the company
        // started; in Tervano only when the screen lists another closed year.
        if (cboAno->count() > (DemonstracoesAtuais().resultadoLucroPresumido ? 0 : 1)) {
            const QDate fim(ano - 1, 12, 31);
            const QDate inicio = ValorSQL(ConexaoBanco,
                                          u"SELECT inicio_atividade FROM empresas WHERE "
                                          "codigo_empresa = ?"_s,
                                          {CodEmpresaAtual})
                                     .toDate();
            // With a start of activity on 10 March 2024 and 2024 chosen, fim is 31 December 2023,
            // so the second part gets no rows. A start on 31 December 2023 itself does not count
            // as later, and that year is calculated. Without a start date on record the year is
            // calculated too.
            const bool antesDoInicio = inicio.isValid() && fim < inicio;
            partes.append(
                {fim, antesDoInicio ? QVector<LinhaDemonstrativo>() : linhasDoAno(ano - 1)});
            // The sheets sent to the printer take the next older closed year of the list as
            // their second part, which differs from the calendar year before when a year in
            // between was not closed; the chosen year being the oldest listed, the calendar
            // year before stays.
            const int seguinte = cboAno->currentIndex() + 1;
            const int anoSeguinte =
                seguinte < cboAno->count() ? cboAno->itemText(seguinte).toInt() : 0;
            // With 2024, 2022 and 2021 listed and 2024 chosen, the preview's second part is 2023
            // and the printer's is 2022. With 2024 and 2023 listed both would be 2023, so
            // impressas stays empty.
            if (!antesDoInicio && anoSeguinte > 0 && anoSeguinte != ano - 1) {
                impressas = partes;
                // partes was copied just above, so replacing the last part here leaves the
                // preview's own second part as it was.
                impressas.last() = {QDate(anoSeguinte, 12, 31), linhasDoAno(anoSeguinte)};
            }
        }
    } catch (const ErroBanco& e) {
        AvisaFalhaBanco(u"Não foi possível calcular o demonstrativo do ano anterior."_s, e);
        return;
    }
    auto modelo =
        std::make_shared<ModeloResultado>(DemonstracoesAtuais(), partes, NomeEmpresaAtual);
    // Without a separate set of parts, preview and printer share one model.
    auto impresso =
        impressas.isEmpty()
            ? modelo
            : std::make_shared<ModeloResultado>(DemonstracoesAtuais(), impressas, NomeEmpresaAtual);
    // The e-mail function holds its own shared pointer to the model, so the model lives as long as
    // that function does.
    auto* janela = new frmRelResultado(
        modelo, impresso,
        {[modelo] { return modelo->html(); },
         u"DEMONSTRATIVO DE RESULTADOS - "_s + TextoDataLivro(QDate(ano, 12, 31))},
        [tela = QPointer(this)](const ParteResultado& parte) {
            // The print window belongs to the main window and can outlive this screen; the
            // QPointer turns null when the screen is destroyed, and the call is then skipped.
            if (tela)
                tela->mostraParte(parte);
        },
        JanelaPrincipal());
    MostraJanela(janela, true);
}

void frmResultados::mostraParte(const ParteResultado& parte)
{
    // A listed year other than the current one is selected, which runs carrega through the signal.
    // For the current year linhas_ is drawn again, because the list may still show an unlisted
    // part. An unlisted year is drawn from the part itself and leaves cboAno and linhas_ alone, so
    // turning back restores the chosen year.
    const int i = cboAno->findText(QString::number(parte.periodo.year()));
    if (i >= 0 && i != cboAno->currentIndex())
        cboAno->setCurrentIndex(i); // computes that year's rows
    else if (i >= 0)
        PreencheDemonstrativo(lvwTabela, linhas_);
    else
        PreencheDemonstrativo(lvwTabela, parte.linhas);
}
