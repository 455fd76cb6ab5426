#include "EmpresaAtual.h"

#include "core/interface/Formulario.h"

#include "SelecionaEstab.h"
#include "company/assistente/AssistenteNovaEmpresa.h"
#include "core/config/Configuracoes.h"
#include "core/config/Ini.h"
#include "core/empresa/ControleEmpresaRede.h"
#include "core/interface/Mensagens.h"
#include "core/interface/QuadroPrincipal.h"
#include "core/interface/RegistroJanelas.h"
#include "core/interface/TrabalhoDigitado.h"
#include "core/programa/EstadoPrograma.h"

#include <QAction>
#include <QApplication>
#include <QFrame>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTimer>
#include <QToolBar>

namespace {

const QString Aviso = QStringLiteral("Aviso");

// What making a company current changes differently in each program.
struct PerfilEmpresaAtual {
    QString menuSeFaz;
    void (*atualizaBarraStatus)();
    bool separadoresDoPlano; // the non-profit chart also hides two separators of "Cadastros"
    bool servicosMostraEnquadramento;
};

PerfilEmpresaAtual Perfil(Programa programa)
{
    if (programa == Programa::Tervano)
        return {QStringLiteral("mnuSeFaz"), AtualizaBarraStatusEmpresa, true, false};
    return {QStringLiteral("mnuConexoes"), AtualizaBarraStatus, false, true};
}

void MostraItem(const QString& nome, bool visivel)
{
    if (QuadroPrincipal* quadro = QuadroPrincipal::atual())
        if (QAction* item = quadro->itemMenu(nome))
            item->setVisible(visivel);
}

void LegendaItem(const QString& nome, const QString& legenda)
{
    if (QuadroPrincipal* quadro = QuadroPrincipal::atual())
        if (QAction* item = quadro->itemMenu(nome))
            item->setText(legenda);
}

// The chart variant's items of the main window.
void AdaptaMenusAoPlano(const PerfilEmpresaAtual& perfil)
{
    const QString enquadramento = QStringLiteral("mnuEnquadramento");
    const QString separador5 = QStringLiteral("mnuCadastros_Separador5");
    const QString separador6 = QStringLiteral("mnuCadastros_Separador6");
    QString legenda;
    if (PlanoSemFins) {
        MostraItem(enquadramento, false);
        if (perfil.separadoresDoPlano) {
            MostraItem(separador6, false);
            MostraItem(separador5, false);
        }
        legenda = QStringLiteral("Registro de Saldos");
    } else if (PlanoServicos) {
        if (perfil.servicosMostraEnquadramento)
            MostraItem(enquadramento, true);
        legenda = QStringLiteral("Inventário de saldos de serviços");
    } else {
        MostraItem(enquadramento, true);
        if (perfil.separadoresDoPlano)
            MostraItem(separador6, true);
        legenda = QStringLiteral("Registro de inventário");
    }
    LegendaItem(QStringLiteral("mnuRelatorios_Registro_Inventario"), legenda);
}

void GravaEmpresaNoIni()
{
    const QString arquivo = ArquivoQuillonIni();
    const QString secao = QStringLiteral("EMPRESA");
    if (!GravaIni(secao, QStringLiteral("CodEmpresa"), QString::number(CodEmpresaAtual), arquivo) ||
        !GravaIni(secao, QStringLiteral("NomeEmpresa"), NomeEmpresaAtual, arquivo))
        Mensagem(QStringLiteral("Não foi possível gravar o arquivo %1.").arg(arquivo),
                 BotoesMensagem::Ok, IconeMensagem::Critico, Aviso);
}

// The selection window, wherever it stands: on its own or in an MDI sub-window.
void FechaJanelaSelecao()
{
    const QString nome = QStringLiteral("frmSelecao");
    for (QWidget* janela : QApplication::allWidgets())
        if (janela->objectName() == nome && janela->isVisible()) {
            if (auto* sub = qobject_cast<QMdiSubWindow*>(janela->parentWidget()))
                sub->close();
            else
                janela->close();
            return;
        }
}

// The windows where the next company is being chosen: the selection, the new-company wizard and
// any modal window (the choice runs inside it). They stay open when the company changes.
bool EscolheAEmpresa(const QWidget* janela)
{
    return janela->objectName() == QLatin1String("frmSelecao") ||
           qobject_cast<const AssistenteNovaEmpresa*>(janela) || janela->isModal();
}

// Whether the window, or the window it belongs to, is where the next company is chosen.
bool DaEscolha(const QWidget* janela)
{
    for (const QWidget* w = janela; w; w = w->parentWidget())
        if (EscolheAEmpresa(w))
            return true;
    return false;
}

} // namespace

void FechaJanelasDaEmpresa()
{
    // The windows hold the previous company's data and close whatever they hold: none of them
    // may stay open over the new company.
    const FechamentoSemPergunta semPergunta;
    const QuadroPrincipal* principal = QuadroPrincipal::atual();
    if (principal)
        for (QMdiSubWindow* sub : principal->areaJanelas->subWindowList())
            if (sub->widget() && !DaEscolha(sub->widget()))
                sub->close();
    for (QWidget* janela : QApplication::topLevelWidgets()) {
        const Qt::WindowType tipo = janela->windowType();
        if (janela == principal || (tipo != Qt::Window && tipo != Qt::Dialog) || DaEscolha(janela))
            continue;
        // A dialog the program keeps hidden between uses beside its main window (the import's
        // complement dialog) holds what it read of the previous company: it goes, and the
        // next use makes it anew. Any other window closes (a hidden form unloads).
        if (!janela->isVisible() && principal && janela->parentWidget() == principal)
            janela->deleteLater();
        else
            janela->close();
    }
}

void DefineEmpresaSemTrava(const EmpresaSelecao& empresa, int codigo, const QString& nome)
{
    // A window of the previous company would go on showing, printing and writing its data.
    if (codigo != CodEmpresaAtual)
        FechaJanelasDaEmpresa();
    DefineContextoEmpresa(empresa);
    MostraItem(Perfil(ProgramaAtual()).menuSeFaz, empresa.uf == QLatin1String("RS"));
    CodEmpresaAtual = codigo;
    NomeEmpresaAtual = nome;
}

bool TornaEmpresaAtual(const EmpresaSelecao& empresa, const QString& nome, const QString& nomePC,
                       const OpcoesEmpresaAtual& opcoes)
{
    const Programa programa = ProgramaAtual();
    const PerfilEmpresaAtual perfil = Perfil(programa);
    // The change of regime is made with the take, while no other program works in the company.
    std::function<void()> mudanca;
    if (opcoes.mudanca.necessaria)
        mudanca = [&] { AplicaMudancaRegime(ConexaoBanco, programa, empresa, opcoes.mudanca); };
    if (!TrocaEmpresaRede(ConexaoBanco, CodEmpresaAtual, empresa.codigo, nomePC, mudanca))
        return false;
    DefineEmpresaSemTrava(empresa, empresa.codigo, nome);
    perfil.atualizaBarraStatus();
    if (opcoes.gravaIni)
        GravaEmpresaNoIni();
    FechaJanelaSelecao();
    if (opcoes.mudanca.necessaria)
        AbreJanelaDaEmpresa(QStringLiteral("frmSaldosInciais"), false);
    AdaptaMenusAoPlano(perfil);
    SelecionaEstab(ConexaoBanco, CodEmpresaAtual, CNPJEmpresaAtual);
    if (FaltaTratamentoRepresentante(ConexaoBanco, CodEmpresaAtual)) {
        Mensagem(QStringLiteral("Por favor, informe o tratamento que o responsável legal pela "
                                "empresa terá nos livros e relatórios."),
                 BotoesMensagem::Ok, IconeMensagem::Informacao, Aviso);
        AbreJanelaDaEmpresa(QStringLiteral("frmEdResponsavel"), true);
    }
    if (QuadroPrincipal* quadro = QuadroPrincipal::atual()) {
        quadro->clbSideIcon->setVisible(true);
        quadro->clbIcones->setVisible(true);
    }
    return true;
}

void VoltaASelecaoEmpresa(int codEmpresa, const QString& outroPC)
{
    static bool pendente = false;
    if (pendente)
        return;
    pendente = true;
    // Runs once the message of the failed statement and any dialog open now have closed; a work
    // window of the company shown modally (the entries window) does not hold it back: it closes
    // now with the company's other windows, as the message says.
    auto* relogio = new QTimer;
    relogio->setInterval(50);
    QObject::connect(relogio, &QTimer::timeout, [relogio, codEmpresa, outroPC] {
        if (QWidget* modal = QApplication::activeModalWidget();
            modal && !qobject_cast<Formulario*>(modal))
            return;
        relogio->deleteLater();
        relogio->stop();
        // The box of the failed statement, when one was shown, told it already.
        const QString texto = TextoEmpresaTomada(codEmpresa, outroPC);
        if (!UltimaMensagem().contains(texto))
            Mensagem(texto, BotoesMensagem::Ok, IconeMensagem::Exclamacao, Aviso);
        // The company's work windows shown modally close first, the innermost first.
        while (auto* modal = qobject_cast<Formulario*>(QApplication::activeModalWidget())) {
            modal->close();
            if (modal->isVisible())
                break;
        }
        FechaJanelasDaEmpresa();
        DesisteEmpresaRede(codEmpresa);
        if (CodEmpresaAtual == codEmpresa) {
            CodEmpresaAtual = 0;
            NomeEmpresaAtual.clear();
        }
        Perfil(ProgramaAtual()).atualizaBarraStatus();
        pendente = false;
        AbreJanelaDaEmpresa(QStringLiteral("frmSelecao"), false);
    });
    relogio->start();
}

void AbreJanelaDaEmpresa(const QString& nome, bool modal)
{
    QWidget* janela = CriaJanela(nome, QuadroPrincipal::atual());
    if (!janela) {
        Mensagem(QStringLiteral("Esta função não está disponível nesta versão."),
                 BotoesMensagem::Ok, IconeMensagem::Informacao, Aviso);
        return;
    }
    MostraJanela(janela, modal);
}
