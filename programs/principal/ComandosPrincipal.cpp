/*
 * Carries out the commands of the main window's menus and buttons. ExecutaComando hands each
 * Comando to Executa, which chooses a procedure by its action and turns database errors into a
 * message. Window commands, and the procedures that open windows by name, meet in
 * AbreJanelaDoComando, which reuses an open window or creates one. Commands that disable the side
 * bar must give it back on every way out. JanelasPendentes goes through the same command tables to
 * list the windows that have no registration.
 */
#include "ComandosPrincipal.h"

#include "core/banco/ErroBanco.h"
#include "core/banco/ExecutaSQL.h"
#include "core/buscas/BuscaGenerica.h"
#include "core/config/ArquivosDoUsuario.h"
#include "core/config/EnderecosWeb.h"
#include "core/config/Pastas.h"
#include "core/empresa/ContabilidadeExterna.h"
#include "core/empresa/EnquadramentoEmpresa.h"
#include "core/interface/JanelaDisponivel.h"
#include "core/interface/Mensagens.h"
#include "core/interface/RegistroJanelas.h"
#include "core/interface/TrabalhoDigitado.h"
#include "core/janelas/frmGray.h"
#include "core/janelas/frmPortalWeb.h"
#include "core/programa/AbreEndereco.h"
#include "core/programa/EstadoPrograma.h"
#include "core/programa/ProgramasSuite.h"
#include "core/rede/mod_Genericas.h"
#include "mdiPrincipal.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFrame>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTimer>

using namespace Qt::StringLiterals;

namespace {

const QString Aviso = u"Aviso"_s;

// Windows opened by the main window's own procedures and by start-up, beside those of the
// command tables.
const QStringList JanelasDosProcedimentos = {
    u"frmAtualizacao"_s,         u"frmDime"_s,    u"frmLanNF"_s, u"frmLancamento"_s,
    u"frmNotificacoesAlertas"_s, u"frmSelecao"_s,
};

// Writes the text of one control of a window before it is shown.
void EscreveTexto(QWidget* janela, const QString& controle, const QString& texto)
{
    // Setting the property by name serves any control that has a "text", without knowing its
    // class. A window without that control is left as it is.
    if (QWidget* c = janela->findChild<QWidget*>(controle))
        c->setProperty("text", texto);
}

// The regime check; sends the user back to company selection when it says so.
bool EmpresaEnquadradaNoRegime()
{
    const ResultadoEnquadramento r = VerificaEnquadramentoEmpresa(
        ConexaoBanco, CodEmpresaAtual, NomeEmpresaAtual, ProgramaAtual());
    // The two answers are separate: company selection may open here, while podeAbrir alone decides
    // whether the command goes on.
    if (r.voltaSelecao)
        AbreJanelaRegistrada(u"frmSelecao"_s, false);
    return r.podeAbrir;
}

void PreparaBarraLateral(const Comando& c, QuadroPrincipal& quadro)
{
    if (c.recolheLateral)
        quadro.timDeslizaVolta->start();
    // Whoever calls this with desabilitaLateral set has to see that LiberaBarraLateral runs later,
    // or the side bar stays disabled.
    if (c.desabilitaLateral)
        quadro.clbSideIcon->setEnabled(false);
}

// The open window of that name, brought to the front; nullptr when none is open. A window
// is shown once: asking for it again brings it back.
QWidget* TrazJanelaAberta(const QString& nome, QuadroPrincipal& quadro)
{
    // Windows inside the MDI area are not top-level widgets, so both sets are searched. The match
    // is by objectName, which must therefore equal the name used in the command.
    for (QMdiSubWindow* sub : quadro.areaJanelas->subWindowList())
        if (sub->widget() && sub->widget()->objectName() == nome) {
            quadro.areaJanelas->setActiveSubWindow(sub);
            return sub->widget();
        }
    // Hidden top-level windows do not count as open, so asking for one of them creates a new
    // window.
    for (QWidget* janela : QApplication::topLevelWidgets())
        if (janela->isVisible() && janela->objectName() == nome) {
            janela->raise();
            janela->activateWindow();
            return janela;
        }
    return nullptr;
}

// Window, backdrop and portal commands. The backdrop opens the window by its name once it has
// faded in.
void AbreJanelaDoComando(const Comando& c, QuadroPrincipal& quadro)
{
    // This check and the regime check come before the side bar is touched, so a refused command
    // leaves the bar as it was.
    if (!JanelaRegistrada(c.janela)) {
        AvisaFuncaoIndisponivel();
        return;
    }
    if (c.enquadramento && !EmpresaEnquadradaNoRegime())
        return;
    PreparaBarraLateral(c, quadro);

    if (c.acao == Acao::Fundo) {
        // Only the name is handed over, so there is no window here whose destruction could free
        // the side bar; it is freed as soon as this call returns.
        frmGray::AbreAtrasDoFundo(c.janela);
        if (c.desabilitaLateral)
            LiberaBarraLateral();
        return;
    }
    // A modal command does not look for an open window and creates a new one each time.
    QWidget* janela = c.modal ? nullptr : TrazJanelaAberta(c.janela, quadro);
    const bool nova = !janela;
    if (nova)
        janela = CriaJanela(c.janela, &quadro);
    // No window came out of CriaJanela, so no destroyed signal will follow and the side bar must
    // be freed here.
    if (!janela) {
        if (c.desabilitaLateral)
            LiberaBarraLateral();
        return;
    }
    // The side bar comes back however the window ends.
    if (nova && c.desabilitaLateral)
        QObject::connect(janela, &QObject::destroyed, &quadro, [] { LiberaBarraLateral(); });
    if (c.acao == Acao::Portal) {
        // The portal may be one already open and connected by an earlier command; UniqueConnection
        // keeps a single collapse request from being delivered several times.
        if (auto* portal = qobject_cast<frmPortalWeb*>(janela))
            QObject::connect(portal, &frmPortalWeb::recolheBarraLateral, &quadro,
                             &QuadroPrincipal::recolheBarraLateral, Qt::UniqueConnection);
        // For a portal, controle names an option button to check; for other windows it names the
        // control that receives texto. Both also apply to a window that was already open.
        if (auto* opcao = janela->findChild<QAbstractButton*>(c.controle))
            opcao->setChecked(true);
    } else if (!c.controle.isEmpty()) {
        EscreveTexto(janela, c.controle, c.texto);
    }
    // Comes last, so that a new window appears with its text or option already set. One that was
    // already open has been brought forward by TrazJanelaAberta.
    if (nova)
        MostraJanela(janela, c.modal);
}

void AbreProgramaSuite(const Comando& c, mdiPrincipal& principal)
{
    // Checked first, so that a missing program costs the user neither a question about typed work
    // nor the release of the company.
    if (!ExisteProgramaSuite(c.janela)) {
        AvisaFuncaoIndisponivel();
        return;
    }
    // Typed work asks before this program ends; the company of this PC is released before
    // the other program may select it.
    if (c.terminaPrograma && !PodeEncerrarPrograma())
        return;
    if (c.terminaPrograma)
        principal.liberaEmpresa();
    IniciaProgramaSuite(c.janela);
    // This program ends only after the other one has been asked to start.
    if (c.terminaPrograma)
        principal.terminaPrograma();
}

void AbrePaginaWeb(const Comando& c)
{
    QString site = EnderecoWeb(c.site);
    if (site.isEmpty()) {
        AvisaFuncaoIndisponivel();
        return;
    }
    // All trailing slashes go, so caminho has to bring its own: a base ending in "//" joined with
    // "/ajuda" gives a single slash between them.
    while (site.endsWith(u'/'))
        site.chop(1);
    AbreEndereco(site + c.caminho);
}

void LancamentoCaixa()
{
    // Code 0 means that no company is selected.
    if (CodEmpresaAtual != 0) {
        AbreJanelaRegistrada(u"frmLancamento"_s, false);
        return;
    }
    const RespostaMensagem r =
        Mensagem(u"Para inserir lançamentos, é necessário selecionar uma empresa antes.\n"
                 u"Deseja selecionar uma empresa agora?"_s,
                 BotoesMensagem::SimNao, IconeMensagem::Pergunta, Aviso);
    // Only the selection opens; the entry window is not opened afterwards, so the user asks for it
    // again once a company is chosen.
    if (r == RespostaMensagem::Sim)
        AbreJanelaRegistrada(u"frmSelecao"_s, false);
}

// Lists the company's invoices whose fiscal data are not completed and opens the chosen one.
void ConcluiNotas(const Comando& c, mdiPrincipal& principal)
{
    if (!TabelasDisponiveis(ConexaoBanco, {u"CLFNotasFiscais"_s}))
        return;
    // filtro is appended to the condition as SQL text, so it must be fixed text of the command
    // that carries its own AND; the company code is bound to the question mark. The list holds at
    // most 50 invoices, newest first.
    CarregaBuscaGenerica(ConexaoBanco,
                         u" TOP 50 CdDoc, CdPessoa, IndicadorES, NrDoc, VlAdm, CodNotaSS_LP, "
                         u"DtEmissao"_s,
                         u"CodEmpresa = ?"_s + c.filtro, u"DtEmissao DESC"_s, u"CLFNotasFiscais"_s,
                         u"Notas Fiscais"_s, 10, {CodEmpresaAtual});
    // The lookup dialog has closed by now, chosen or cancelled.
    if (CodigoSelecionado.isEmpty())
        return;
    // A command built by hand takes the same path as those of the tables. Being modal, it always
    // gets a fresh window, with the chosen code written in txtCodigo before it is shown.
    Comando nota;
    nota.acao = Acao::Janela;
    nota.janela = u"frmLanNF"_s;
    nota.modal = true;
    nota.controle = u"txtCodigo"_s;
    nota.texto = CodigoSelecionado;
    AbreJanelaDoComando(nota, principal);
}

// "Geral": the suite's accounting program, or the maker's general one when some company is
// kept there.
void ProgramaContabil(mdiPrincipal& principal)
{
    const QString programa =
        ExisteEmpresaNaContabilidadeExterna(ConexaoBanco) ? u"Ledgora"_s : u"Orlumo"_s;
    // Tested before closing, so that this program does not shut down for one that is not there.
    if (!ExisteProgramaSuite(programa))
        return;
    // The user may keep this program open for typed work of its windows.
    if (!principal.close())
        return;
    // A true result from close() does not end this function, so the other program still starts
    // here, once the user has agreed to leave.
    IniciaProgramaSuite(programa);
}

void ArquivosEstaduais()
{
    const QString uf =
        ValorSQL(ConexaoBanco, u"SELECT uf_endereco FROM empresas WHERE codigo_empresa = ?"_s,
                 {CodEmpresaAtual})
            .toString();
    // Only "SC" has a window. Every other state, and an empty one, gets the message.
    if (uf == u"SC"_s)
        AbreJanelaRegistrada(u"frmDime"_s, true);
    else
        Mensagem(uf == u"RS"_s ? u"Em construção"_s : u"Em construção."_s, BotoesMensagem::Ok,
                 IconeMensagem::Informacao, Aviso);
}

void AjudaBackup()
{
    // The download lands in the data folder and is then renamed into Help. QFile::rename does not
    // create folders, so this one has to exist first.
    CriaPastaDoUsuario(CaminhoDados(u"Help"_s));
    const QString ajuda = CaminhoDados(u"Help/Backup.chm"_s);
    // The download happens only while the file is missing; later calls go straight to opening it.
    if (!QFile::exists(ajuda)) {
        const RespostaMensagem r =
            Mensagem(u"O sistema irá fazer o download do arquivo de ajuda, isso poderá levar "
                     u"alguns segundos."_s,
                     BotoesMensagem::OkCancelar, IconeMensagem::Nenhum, u"Help - Backup"_s);
        if (r != RespostaMensagem::Ok)
            return;
        // A failed download leaves nothing to open.
        if (!BaixaArquivo(u"Backup.chm"_s, 73728) ||
            !QFile::rename(CaminhoDados(u"Backup.chm"_s), ajuda))
            return;
    }
    AbreArquivo(ajuda);
}

void Executa(const Comando& c, mdiPrincipal& principal)
{
    // There is no default case, so a compiler that warns about switches can point to a new action
    // left out here.
    switch (c.acao) {
    case Acao::Nenhuma:
        return;
    case Acao::Janela:
    case Acao::Fundo:
    case Acao::Portal:
        AbreJanelaDoComando(c, principal);
        return;
    case Acao::Executavel:
        AbreProgramaSuite(c, principal);
        return;
    case Acao::PaginaWeb:
        AbrePaginaWeb(c);
        return;
    case Acao::Fechar:
        principal.close();
        return;
    case Acao::LancamentoCaixa:
        // This action does not pass its command to AbreJanelaDoComando, so the regime check it may
        // ask for is made here.
        if (!c.enquadramento || EmpresaEnquadradaNoRegime())
            LancamentoCaixa();
        return;
    case Acao::ConcluirNotas:
        ConcluiNotas(c, principal);
        return;
    case Acao::ContabilGeral:
        ProgramaContabil(principal);
        return;
    case Acao::ArquivosEstaduais:
        ArquivosEstaduais();
        return;
    case Acao::AjudaBackup:
        AjudaBackup();
        return;
    }
}

} // namespace

void ExecutaComando(const Comando& comando, mdiPrincipal& principal)
{
    // Only ErroBanco is caught; other exceptions pass on to the caller. Code that calls
    // AbreJanelaRegistrada outside a command does not have this catch around it.
    try {
        Executa(comando, principal);
    } catch (const ErroBanco& e) {
        Mensagem(e.descricao(), BotoesMensagem::Ok, IconeMensagem::Critico, Aviso);
    }
}

void AbreJanelaRegistrada(const QString& nome, bool modal)
{
    Comando c;
    c.acao = Acao::Janela;
    c.janela = nome;
    c.modal = modal;
    // Without a main window there is nothing to own or hold the new window, so the call does
    // nothing.
    if (QuadroPrincipal* quadro = QuadroPrincipal::atual())
        AbreJanelaDoComando(c, *quadro);
}

QStringList JanelasPendentes()
{
    QStringList nomes = JanelasDosProcedimentos;
    const auto acrescenta = [&nomes](const Comando& c) {
        // Only these three actions keep a window name in janela; Executavel keeps a program name
        // there, which would be listed wrongly as a window.
        if (c.acao == Acao::Janela || c.acao == Acao::Fundo || c.acao == Acao::Portal)
            nomes.append(c.janela);
    };
    for (const ItemMenu& item : ItensMenu())
        acrescenta(item.comando);
    for (const BotaoPrincipal& botao : BotoesFerramentas())
        acrescenta(botao.comando);
    for (const BotaoPrincipal& botao : BotoesLaterais())
        acrescenta(botao.comando);
    // What remains are the names that commands or procedures use but no window has registered.
    nomes.removeIf([](const QString& nome) { return JanelaRegistrada(nome); });
    // The sort gives a steady order whatever the order of the tables. A window named by both a
    // menu item and a button appears once, thanks to the next step.
    nomes.sort();
    nomes.removeDuplicates();
    return nomes;
}
