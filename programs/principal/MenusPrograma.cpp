/*
 * Holds the menus, toolbar, side bar and status panels of the main window as tables, so that one
 * set of rows serves Brevant, Tervano and Orlumo. Each menu or button row carries masks of the
 * programs it applies to and a Comando, a plain description of what a click does, put together by
 * the small factory functions at the top. Nothing is executed here: ExecutaComando receives the
 * Comando and acts on it. LegendaDaBarraComTecla reads the finished menu table to give the
 * captions of the menu bar their access keys.
 */
#include "MenusPrograma.h"

#include "core/interface/TeclasControle.h"

#include <QHash>
#include <QSet>

using namespace Qt::StringLiterals;

namespace {

// Short names that keep the table rows readable. The single letters stand for one program each and
// the longer ones join them with a bitwise or, so a row marked BO applies to Brevant and Orlumo
// but not to Tervano.
constexpr Programas B = EmBrevant;
constexpr Programas T = EmTervano;
constexpr Programas O = EmOrlumo;
constexpr Programas BT = B | T;
constexpr Programas BO = B | O;
constexpr Programas TO = T | O;
constexpr Programas BTO = EmTodos;
// The empty mask: Pertence answers false for it whatever the program, and LegendaDaBarraComTecla
// leaves out bar captions whose mask is empty.
constexpr Programas Nenhum = 0;

// The regime parts of the invoice-completion filter.
const QString NotasLP = u" AND LP=TRUE AND VlAdm=0"_s;
// Like the other filters it begins with " AND", so it only fits behind a condition that is already
// there. The menu and the side bar of Tervano use this one.
const QString NotasSS = u" AND SS=TRUE AND VlAdm=0"_s;
// Used by Tervano's toolbar button alone. Besides the notes with situation '02' it also drops
// those whose SituacaoNotaICMS_IPI is NULL, because in SQL a comparison with NULL is never true.
const QString NotasSSSemSituacao02 = u" AND SS=TRUE AND VlAdm=0 AND SituacaoNotaICMS_IPI <> '02'"_s;

// The new-company wizard of each program, a procedure opened by name like a window.
const QString AssistenteNovaEmpresa = u"AbreAssistenteNovaEmpresa"_s;
// Tervano has its own wizard, so the menu item and the side button for a new company each have two
// rows, one for BO with the name above and one for T with this name.
const QString AssistenteNovaEmpresaTervano = u"AbreAssistenteNovaEmpresaTervano"_s;

// Settings of quillon.ini [ENDERECOS] that hold the web sites' addresses (scheme and host).
const QString SiteReceita = u"SiteReceita"_s;
// This is the key of the setting, not an address. The menu row for the news passes an empty path
// with it, so the address in the setting is the whole page.
const QString SiteNoticias = u"SiteNoticias"_s;

// For rows that carry no command of their own: headings that only hold other items, separators,
// and items listed without an action.
Comando Nada()
{
    return {};
}

// The basic factory. It sets the action, the window name and the modality and leaves the other
// fields at their defaults, so wrappers such as ComTexto, Enquadra and Lateral can add to the
// result.
Comando Janela(const QString& nome, bool modal = false)
{
    Comando c;
    c.acao = Acao::Janela;
    c.janela = nome;
    // Modality belongs to the command, not to the window. The menu opens frmRelParam with Janela
    // while a side button opens the same window with Modal.
    c.modal = modal;
    return c;
}

// Names the modal case, so that a table row doesn't need a bare true whose meaning can't be seen
// there.
Comando Modal(const QString& nome)
{
    return Janela(nome, true);
}

// Adds a text and the name of the control it is meant for, which lets one window serve several
// items. frmCadPessoaLF is opened with "ESTA", "CLIE" or "FORN" for lblCadastro, depending on
// whether branches, customers or suppliers were chosen. The command is taken by value, changed and
// returned, so calls can be nested inside a row.
Comando ComTexto(Comando c, const QString& controle, const QString& texto)
{
    c.controle = controle;
    c.texto = texto;
    return c;
}

// Sets one flag and keeps the rest of the command, so it can wrap a window as well as a special
// action: the rows use it around Janela, Modal and Especial. The flag goes with the row, not the
// target: the menu item for LancamentoCaixa has it and the toolbar button for the same action does
// not.
Comando Enquadra(Comando c)
{
    c.enquadramento = true;
    return c;
}

// Side-bar style: the bar slides back and is disabled until the window unloads.
Comando Lateral(Comando c)
{
    // The two flags are independent. Lateral sets both, Portal only this one and FundoLateral only
    // the other; side buttons built with plain Modal or Janela set neither.
    c.recolheLateral = true;
    c.desabilitaLateral = true;
    return c;
}

// Carries the same window name and modal flag as Modal but a different action, so that
// ExecutaComando can tell the two apart. The rows use it for SINTEGRA and for most of the SPED
// windows; frmSpedContFiscal is opened with Modal instead.
Comando Fundo(const QString& nome)
{
    Comando c;
    c.acao = Acao::Fundo;
    c.janela = nome;
    c.modal = true;
    return c;
}

// The side-bar form of Fundo. Unlike Lateral it disables the bar without asking for it to slide
// back.
Comando FundoLateral(const QString& nome)
{
    Comando c = Fundo(nome);
    c.desabilitaLateral = true;
    return c;
}

// All portal buttons open the same window, frmPortalWeb, and differ only in the option they pass.
Comando Portal(const QString& opcao)
{
    Comando c;
    c.acao = Acao::Portal;
    c.janela = u"frmPortalWeb"_s;
    // Here controle holds the name of an option, such as optSuporte or optNfe, and texto is left
    // unset, whereas ComTexto fills both.
    c.controle = opcao;
    c.recolheLateral = true;
    return c;
}

// The field janela carries the name of the program to start, not of a window, so code that reads
// janela has to look at acao first.
Comando Executavel(const QString& nome, bool termina = false)
{
    Comando c;
    c.acao = Acao::Executavel;
    c.janela = nome;
    // False by default. The items of the Arquivo menu start the other program and leave this one
    // running, while the toolbar buttons itcRazivivNacional and itcBrevant pass true to change
    // over to it.
    c.terminaPrograma = termina;
    return c;
}

// Keeps the key of the setting apart from the path, so the rows hold no host name and a site can
// be moved by editing quillon.ini. The paths in the rows begin with a slash, since the setting
// holds only scheme and host.
Comando Pagina(const QString& site, const QString& caminho)
{
    Comando c;
    c.acao = Acao::PaginaWeb;
    c.site = site;
    c.caminho = caminho;
    return c;
}

// For actions that are complete with their code alone, such as Fechar or AjudaBackup.
// ConcluirNotas starts from it and adds its filter.
Comando Especial(Acao acao)
{
    Comando c;
    c.acao = acao;
    return c;
}

// The filter is one of the Notas constants above, each a piece of SQL that begins with " AND". It
// is what separates the regimes: the BO rows pass NotasLP, and the Tervano rows one of the two SS
// filters.
Comando ConcluirNotas(const QString& filtro)
{
    Comando c = Especial(Acao::ConcluirNotas);
    c.filtro = filtro;
    return c;
}

} // namespace

// Turns the single value of the enum into its bit and tests it against the mask. Pertence(BO,
// Programa::Orlumo) is true and Pertence(BO, Programa::Tervano) is false.
bool Pertence(Programas programas, Programa programa)
{
    // There is no default case, so a compiler that warns about unhandled enumerators points here
    // when a program is added.
    switch (programa) {
    case Programa::Brevant:
        return programas & EmBrevant;
    case Programa::Tervano:
        return programas & EmTervano;
    case Programa::Orlumo:
        return programas & EmOrlumo;
    // The launcher has no bit in the masks, so no row belongs to it, not even one marked BTO.
    case Programa::Quillon:
        return false;
    }
    // Reached only by a value outside the enumerators.
    return false;
}

// Gives each caption of the menu bar an access key by putting '&' before a letter that no other
// caption of the same program has taken. The answer doesn't depend on which program is running: a
// letter counts as free only if it is free in all the programs where the caption stands, so one
// text fits them all. Captions that come earlier in ItensMenu choose first, which means that
// moving or adding a bar row can change the keys of those after it.
QString LegendaDaBarraComTecla(const QString& legenda)
{
    // Worked out once, on the first call, from the whole table and then kept for the run. Later
    // calls are a plain lookup.
    static const QHash<QString, QString> comTecla = [] {
        // The captions of the menu bar in their order, each with the programs it stands in.
        QStringList legendas;
        // Gathers the programs of each caption. The list beside it is needed because a QHash has
        // no useful order, and the order decides who gets a letter first.
        QHash<QString, Programas> em;
        for (const ItemMenu& item : ItensMenu())
            if (item.pai.isEmpty() && item.em != Nenhum) {
                // This test has to come before the |= below, which creates the entry. The other
                // way round, no caption would ever be added to the list.
                if (!em.contains(item.legenda))
                    legendas << item.legenda;
                // Rows with the same caption are merged. "Conexões" stands in the bar twice, under
                // one name for BO and under another for T; it becomes one entry whose letter must
                // be free in all three programs.
                em[item.legenda] |= item.em;
            }
        // Letters are compared by their search key and not as written, so the same key function
        // has to be applied both when a letter is taken and when it is tested.
        const auto letra = [](QChar c) { return ChaveDeProcura(QString(c)); };
        // The letters taken in each program so far.
        QHash<Programas, QSet<QString>> usadas;
        // One program in the mask where the letter is taken is enough to refuse it. A letter used
        // only in Tervano therefore stays free for a caption that stands only in Brevant and
        // Orlumo.
        const auto livre = [&](const QString& l, Programas programas) {
            for (const Programas p : {EmBrevant, EmTervano, EmOrlumo})
                if ((programas & p) && usadas[p].contains(l))
                    return false;
            return true;
        };
        // Records the letter for each program in the mask, so that livre refuses it for later
        // captions of any of them.
        const auto toma = [&](const QString& l, Programas programas) {
            for (const Programas p : {EmBrevant, EmTervano, EmOrlumo})
                if (programas & p)
                    usadas[p] << l;
        };
        // Maps the caption as the table has it to the caption with its access key.
        QHash<QString, QString> resultado;
        // Captions that already carry a marker go first, wherever they stand in the table. Handled
        // in table order, an earlier caption without a marker could take a letter that a later one
        // has fixed.
        for (const QString& texto : std::as_const(legendas))
            if (const qsizetype marca = texto.indexOf(u'&');
                marca >= 0 && marca + 1 < texto.size()) {
                // The letter is the character after the marker: in "I&SS" the marker is at 1 and
                // the letter is the S at 2. The condition above makes sure that this position
                // exists, so a caption ending in '&' reserves nothing and is later returned as it
                // is.
                toma(letra(texto.at(marca + 1)), em.value(texto));
                resultado.insert(texto, texto);
            }
        for (const QString& texto : std::as_const(legendas)) {
            // Already dealt with by the loop above; a second marker must not be added.
            if (texto.contains(u'&'))
                continue;
            // -1 means that nothing has been chosen yet. Both loops below test it, so the first
            // letter that fits ends the search.
            qsizetype escolhida = -1;
            // Two passes: the first looks only at letters that begin a word, the second at any
            // letter. "Livros Fiscais" finds L taken by "Lançamentos" and gets the F of its second
            // word in the first pass. "Contabilidade" has a single word and its C belongs to
            // "Cadastros", so the second pass gives it the o: "C&ontabilidade".
            for (int passo = 0; passo < 2 && escolhida < 0; ++passo)
                for (qsizetype i = 0; i < texto.size() && escolhida < 0; ++i) {
                    // A word begins at the start of the text or after anything that is not a
                    // letter, hyphens and full stops included. In "NF-e" both the N and the e
                    // count as initials. The test for i == 0 comes first and keeps at(i - 1)
                    // inside the text.
                    const bool inicial = i == 0 || !texto.at(i - 1).isLetter();
                    if (texto.at(i).isLetter() && (inicial || passo == 1) &&
                        livre(letra(texto.at(i)), em.value(texto)))
                        escolhida = i;
                }
            // Every letter is taken, or the text has none. The caption then stays without an
            // access key and reserves nothing, which is better than sharing a key with another
            // menu.
            if (escolhida < 0) {
                resultado.insert(texto, texto);
                continue;
            }
            // Taken at once, before the next caption is looked at, or two captions could choose
            // the same letter.
            toma(letra(texto.at(escolhida)), em.value(texto));
            // The marker goes in front of the chosen letter and the text is otherwise kept. For
            // "Livros Fiscais" the choice is 7, so left(7) is "Livros " and the result is "Livros
            // &Fiscais".
            resultado.insert(texto, texto.left(escolhida) + u'&' + texto.mid(escolhida));
        }
        return resultado;
    }();
    // A caption that is not in the bar comes back unchanged. The lookup goes by text alone, so an
    // item inside a menu that has the same caption as a bar entry would get the marker too:
    // mnuExtraCaixa is also called "Lançamentos". Pass only captions of the bar.
    return comTecla.value(legenda, legenda);
}

// The runs of spaces inside the titles are part of the text and set the edition apart from the
// name of the system.
QString TituloPrincipal(Programa programa)
{
    switch (programa) {
    case Programa::Tervano:
        return u"Sistema Contábil Fiscal Integrado       RAZIVIV NACIONAL"_s;
    case Programa::Orlumo:
        return u"Varnel - Sistema Integrado      GERAL"_s;
    case Programa::Brevant:
    // Brevant and the launcher share the title after the switch, which also serves as the answer
    // for a value outside the enumerators.
    case Programa::Quillon:
        break;
    }
    return u"Varnel - Sistema Integrado       BREVANT"_s;
}

// The menu rows of the three programs together, in order, with each parent ahead of its children;
// a reader that builds the menus in one pass can rely on that, so new rows should keep to it. An
// empty parent name puts the row in the menu bar and the caption "-" marks a separator. A name
// identifies a row only together with a program: mnuCadastros_NovaEmpresa has one row for BO and
// one for T, with different commands.
const QVector<ItemMenu>& ItensMenu()
{
    // Built on the first call and never changed, so references to its rows stay valid for the
    // whole run. Being local to the function also matters for order: the rows use the QString
    // constants at the top of the file, which must have been initialised before the table is
    // built, so it should not be asked for from the initialiser of a global in another source
    // file. The fields are positional: a row that sets the last mask has to pass {} for the key
    // text before it.
    static const QVector<ItemMenu> itens = {
        {u"mnuArquivo"_s, {}, u"Arquivo"_s, BTO, T, Nada()},
        {u"mnuCadastros_SelecionarEmpresa"_s, u"mnuArquivo"_s, u"Selecionar Empresa"_s, BTO, BTO,
         Janela(u"frmSelecao"_s), u"F1"_s},
        {u"mnuDesconectar"_s, u"mnuArquivo"_s, u"Desconectar do Sistema"_s, BTO, Nenhum,
         Janela(u"frmLogin"_s)},
        {u"mnuSeparador"_s, u"mnuArquivo"_s, u"-"_s, BTO, Nenhum, Nada()},
        {u"mnuRazivivFederal"_s, u"mnuArquivo"_s, u"Abrir Raziviv Federal"_s, BO, Nenhum,
         Executavel(u"Fedrane"_s)},
        {u"mnuAbrirRazivivFederal"_s, u"mnuArquivo"_s, u"Abrir Raziviv Federal"_s, T, Nenhum,
         Executavel(u"Fedrane"_s)},
        {u"mnuRazivivNacional"_s, u"mnuArquivo"_s, u"Abrir Raziviv Nacional"_s, BO, Nenhum,
         Executavel(u"Tervano"_s)},
        {u"mnuAbrirBrevant"_s, u"mnuArquivo"_s, u"Abrir Brevant"_s, T, Nenhum,
         Executavel(u"Brevant"_s)},
        {u"mnuArquivo_Separador1"_s, u"mnuArquivo"_s, u"-"_s, BTO, T, Nada()},
        {u"mnuArquivo_Fechar"_s, u"mnuArquivo"_s, u"Fechar"_s, BTO, BTO, Especial(Acao::Fechar)},

        {u"mnuCadastros"_s, {}, u"Cadastros"_s, BTO, BTO, Nada()},
        {u"mnuCadastros_NovaEmpresa"_s, u"mnuCadastros"_s, u"Inserir Nova Empresa"_s, BO, BO,
         Janela(AssistenteNovaEmpresa), u"F2"_s},
        {u"mnuCadastros_NovaEmpresa"_s, u"mnuCadastros"_s, u"Inserir Nova Empresa"_s, T, T,
         Janela(AssistenteNovaEmpresaTervano), u"F2"_s},
        {u"mnuCadastros_Separador1"_s, u"mnuCadastros"_s, u"-"_s, BTO, BTO, Nada()},
        {u"mnuContabilista"_s, u"mnuCadastros"_s, u"Dados do Contabilista"_s, BTO, BTO,
         Janela(u"frmContabilista"_s)},
        {u"mnuCadastros_Separador2"_s, u"mnuCadastros"_s, u"-"_s, BTO, BTO, Nada()},
        {u"mnuCadastros_DadosEmpresa"_s, u"mnuCadastros"_s, u"Dados da Empresa"_s, BTO, BTO,
         Janela(u"frmEdLocEmpresa"_s)},
        {u"mnuEnquadramento"_s, u"mnuCadastros"_s, u"Enquadramento Fiscal"_s, BTO, BTO,
         Janela(u"frmEdClasseEmpresa"_s)},
        {u"mnuPeriodoFaturamento"_s, u"mnuCadastros"_s, u"Período de Faturamento"_s, T, T,
         Janela(u"frmEdFaturamento"_s)},
        {u"mnuCadastros_Separador3"_s, u"mnuCadastros"_s, u"-"_s, BTO, BTO, Nada()},
        {u"mnuCadastros_Representante"_s, u"mnuCadastros"_s, u"Dados do Responsável pela Empresa"_s,
         BTO, BTO, Janela(u"frmEdResponsavel"_s)},
        {u"mnuCadastros_Separador4"_s, u"mnuCadastros"_s, u"-"_s, BTO, Nenhum, Nada()},
        {u"mnuCadastros_Socios"_s, u"mnuCadastros"_s, u"Dados e Percentual dos Sócios"_s, BTO,
         Nenhum, Janela(u"frmEdSocios"_s)},
        {u"mnuSociosOutras"_s, u"mnuCadastros"_s, u"Participação em Outras Empresas"_s, T, Nenhum,
         Janela(u"frmEdParticipacoes"_s)},
        {u"mnuCadastros_Separador5"_s, u"mnuCadastros"_s, u"-"_s, BTO, Nenhum, Nada()},
        {u"mnuEnquadramentoRaziviv"_s, u"mnuCadastros"_s, u"Enquadramento"_s, T, Nenhum,
         Janela(u"frmEdEnquadramento"_s)},
        {u"mnuCadastros_Separador6"_s, u"mnuCadastros"_s, u"-"_s, T, Nenhum, Nada()},
        {u"mnuCadastros_Operadores"_s,
         u"mnuCadastros"_s,
         u"Operadores"_s,
         BTO,
         Nenhum,
         Janela(u"frmOperador"_s),
         {},
         Nenhum},
        {u"mnuCadastros_Separador6"_s, u"mnuCadastros"_s, u"-"_s, O, O, Nada()},
        {u"mnuSocios"_s, u"mnuCadastros"_s, u"Sócios e/ou Titulares"_s, BO, BO,
         Modal(u"frmCadSocios"_s)},

        {u"mnuLancamentos"_s, {}, u"Lançamentos"_s, BTO, BTO, Nada()},
        {u"mnuLancamentos_Lancamentos"_s, u"mnuLancamentos"_s, u"Lançamentos Caixa"_s, BTO, BTO,
         Enquadra(Especial(Acao::LancamentoCaixa)), u"F4"_s},
        {u"mnuExtraCaixa"_s, u"mnuLancamentos"_s, u"Lançamentos"_s, BO, BO,
         Enquadra(Modal(u"frmExtraCaixa"_s)), u"F5"_s},
        {u"mnuExtraCaixa"_s, u"mnuLancamentos"_s, u"Lançamentos"_s, T, T,
         Enquadra(Janela(u"frmExtraCaixa"_s)), u"F5"_s},
        {u"mnuAltExcLanc"_s, u"mnuLancamentos"_s, u"Alteração/Exclusão de lançamentos"_s, B, B,
         Janela(u"frmAltLancamentosNew"_s)},
        {u"mnuAltExcLanc"_s, u"mnuLancamentos"_s, u"Alteração ou Exclusão de Lançamentos"_s, T, T,
         Modal(u"frmAltLancamentosNew"_s)},
        {u"mnuAltExcLanc"_s, u"mnuLancamentos"_s, u"Alteração/Exclusão de Lançamentos"_s, O, O,
         Janela(u"frmAltLancamentosNew"_s)},
        {u"mnuLancamentos_Historico"_s, u"mnuLancamentos"_s, u"Histórico Padrão"_s, BTO, BTO,
         Janela(u"frmHistorico"_s)},
        {u"mnuLancamentos_PlanoContas"_s, u"mnuLancamentos"_s, u"Plano de Contas"_s, BTO, BTO,
         Janela(u"frmPlano"_s), u"F3"_s},
        {u"mnuImportacaoContas"_s, u"mnuLancamentos"_s, u"Importação de Contas"_s, BTO, BTO,
         Modal(u"frmCopiaPlano"_s)},
        {u"mnuLancamentosSaldos"_s, u"mnuLancamentos"_s, u"Cadastrar Saldos"_s, BTO, BTO,
         Janela(u"frmSaldosInciais"_s)},
        {u"mnuRendimentoSocio"_s, u"mnuLancamentos"_s, u"Rendimentos dos Sócios e/ou Titulares"_s,
         O, O, Modal(u"frmRendimentosSocios"_s)},

        {u"mnuRelatorios"_s, {}, u"Contabilidade"_s, BTO, BTO, Nada()},
        {u"mnuRelatorios_LivroCaixa"_s, u"mnuRelatorios"_s, u"Livro Caixa"_s, BTO, BTO,
         Janela(u"frmLivroCaixa"_s)},
        {u"mnuRelatorios_LivroDiario"_s, u"mnuRelatorios"_s, u"Livro Diário"_s, BTO, BTO,
         Janela(u"frmLivroDiarioNormal"_s)},
        {u"mnu_DemonstracoesContabeis"_s, u"mnuRelatorios"_s, u"Demonstrações Contábeis"_s, BO, BO,
         Janela(u"frmLivroDiario"_s)},
        {u"mnuDemonstracaoContabeis"_s, u"mnuRelatorios"_s, u"Demonstrações Contábeis"_s, T, T,
         Janela(u"frmLivroDiario"_s)},
        {u"mnuRelatorios_Razao"_s, u"mnuRelatorios"_s, u"Livro Razão"_s, BTO, BTO,
         Janela(u"frmRazao"_s)},
        {u"mnuRazaoConta"_s, u"mnuRelatorios"_s, u"Razão por Conta"_s, BTO, BTO,
         Janela(u"frmRazaoConta"_s)},
        {u"mnuRelatorios_Registro_Inventario"_s, u"mnuRelatorios"_s, u"Registro de Inventário"_s,
         BTO, BTO, Janela(u"frmInventario"_s)},
        {u"mnuRelatorios_Balancete"_s, u"mnuRelatorios"_s, u"Balancete"_s, BTO, BTO,
         Janela(u"frmBalancete"_s)},
        {u"mnuEExercicio"_s, u"mnuRelatorios"_s, u"Encerramento do Exercício"_s, BTO, BTO,
         Enquadra(Janela(u"frmACPV"_s))},
        {u"mnuReaberturaExercicios"_s, u"mnuRelatorios"_s, u"Reabertura de Exercícios"_s, BO, BO,
         Modal(u"frmReabrirExercicios"_s)},
        {u"mnuReabrirExercicios"_s, u"mnuRelatorios"_s, u"Reabertura de Exercícios"_s, T, T,
         Modal(u"frmReabrirExercicios"_s)},
        {u"mnuRelatorios_Balanco"_s, u"mnuRelatorios"_s, u"Balanço Patrimonial"_s, BTO, BTO,
         Nada()},
        {u"mnu_BalancoExercicio"_s, u"mnuRelatorios_Balanco"_s, u"Por Exercício"_s, BTO, BTO,
         Janela(u"frmBalanco"_s)},
        {u"mnu_BalancoPeriodo"_s, u"mnuRelatorios_Balanco"_s, u"Por Período"_s, BTO, BTO,
         Janela(u"frmBalancoPeriodo"_s)},
        {u"mnuDMPL"_s, u"mnuRelatorios"_s, u"DMPL"_s, BO, BO, Janela(u"frmDMPL"_s)},
        {u"mnuDMLP"_s, u"mnuRelatorios"_s, u"DMPL"_s, T, T, Janela(u"frmDMPL"_s)},
        {u"mnuDFC"_s, u"mnuRelatorios"_s, u"DFC"_s, BTO, BTO, Janela(u"frmDFC"_s)},
        {u"mnuResultados"_s, u"mnuRelatorios"_s, u"DRE"_s, BO, BO, Nada()},
        {u"mnuRelatorios_Resultados"_s, u"mnuRelatorios"_s, u"DRE"_s, T, T, Nada()},
        {u"mnuRelatorios_Resultados"_s, u"mnuResultados"_s,
         u"Demonstrativo do Resultado do Exercício"_s, BO, BO, Janela(u"frmResultados"_s)},
        {u"mnuRelatorios_ResultadosExercicio"_s, u"mnuRelatorios_Resultados"_s,
         u"Demonstrativo do Resultado do Exercício"_s, T, T, Janela(u"frmResultados"_s)},
        {u"mnuRelatorios_ResultadosMes"_s, u"mnuResultados"_s,
         u"Demonstrativo do Resultado até o Mês"_s, B, B, Janela(u"frmResultadoMes"_s)},
        {u"mnuRelatorios_ResultadosMes"_s, u"mnuRelatorios_Resultados"_s,
         u"Demonstrativo do Resultado até o Mês"_s, T, T, Janela(u"frmResultadoMes"_s)},
        {u"mnuRelatorios_ResultadosMes"_s, u"mnuResultados"_s,
         u"Demonstrativo do Resultado Até o Mês"_s, O, O, Janela(u"frmResultadoMes"_s)},

        {u"mnuLucPre"_s, {}, u"Brevant"_s, BO, B, Nada()},
        {u"mnuDIRLucPre"_s, u"mnuLucPre"_s, u"Demonstrativo do Imposto de Renda"_s, BO, BO,
         Janela(u"frmCalcLucPreDIR"_s)},
        {u"mnuDCSLucPre"_s, u"mnuLucPre"_s, u"Cálculo da Contribuição Social"_s, BO, BO,
         Janela(u"frmCalcLucPreCS"_s)},
        {u"mnuPISCOFINSLucPre"_s, u"mnuLucPre"_s, u"Cálculo PIS/COFINS"_s, BO, BO,
         Janela(u"frmCalcLucPrePISCOFINS"_s)},
        {u"mnuDLDLucPre"_s, u"mnuLucPre"_s, u"Demonstrativo de Lucro a Distribuir"_s, BO, BO,
         Janela(u"frmCalcLucPreDLD"_s)},
        {u"mnuRendimentoSocio"_s, u"mnuLucPre"_s, u"Rendimentos dos Sócios e/ou Titulares"_s, B, B,
         Modal(u"frmRendimentosSocios"_s)},

        {u"mnuICMS"_s, {}, u"ICMS"_s, BO, Nenhum, Nada()},
        {u"mnuISS"_s, {}, u"I&SS"_s, BO, Nenhum, Nada()},
        {u"mnuRazivivFederal"_s, {}, u"Raziviv Nacional"_s, T, Nenhum, Nada()},
        {u"mnuRelatorios_Demo_Raziviv"_s,
         {},
         u"Cálculo do Raziviv"_s,
         T,
         T,
         Janela(u"frmCalcSS"_s)},
        {u"mnuLivroRegICMs"_s, {}, u"Livros Simplificados"_s, T, Nenhum, Nada(), {}, Nenhum},

        {u"mnuUtilitarios"_s, {}, u"Utilitários"_s, BTO, Nenhum, Nada()},
        {u"mnuCadastros_Agenda"_s,
         u"mnuUtilitarios"_s,
         u"Agenda"_s,
         BTO,
         Nenhum,
         Nada(),
         {},
         Nenhum},
        {u"mnuRendimentoS"_s, u"mnuUtilitarios"_s, u"Rendimentos de Sócios"_s, B, B, Nada()},
        {u"mnuRendimentos"_s, u"mnuUtilitarios"_s, u"Rendimentos de sócios"_s, T, T, Nada()},
        {u"mnuRendimentos"_s, u"mnuUtilitarios"_s, u"Rendimentos de Sócios"_s, O, O, Nada()},
        {u"mnuPesquisaCNAEF"_s, u"mnuUtilitarios"_s, u"Pesquisa por CNAE"_s, T, T,
         Janela(u"frmPesquisaCNAE"_s)},
        {u"mnuNTIPI"_s, u"mnuUtilitarios"_s, u"Tabela de Não Tributados (IPI)"_s, BO, BO,
         Modal(u"frmNaoTributados"_s)},
        {u"mnuSELIC"_s, u"mnuUtilitarios"_s, u"Tabela SELIC"_s, BTO, BTO, Janela(u"frmSELIC"_s)},

        {u"mnuInformacoes"_s, {}, u"Informações"_s, BTO, Nenhum, Nada()},
        {u"mnuInformacoes_Perguntas"_s, u"mnuInformacoes"_s, u"Perguntas e Respostas"_s, B, B,
         Pagina(SiteReceita, u"/pessoajuridica/dipj/2005/pergresp2005/pr517a555.htm"_s)},
        {u"mnuInformacoes_Perguntas"_s, u"mnuInformacoes"_s, u"Perguntas e Respostas"_s, T, T,
         Pagina(SiteReceita, u"/razivivnacional/sobre/perguntas.asp"_s)},
        {u"mnuInformacoes_Perguntas"_s, u"mnuInformacoes"_s, u"Perguntas e respostas"_s, O, O,
         Pagina(SiteReceita, u"/pessoajuridica/dipj/2005/pergresp2005/pr517a555.htm"_s)},
        {u"mnuInformacoes_NoticiasFiscais"_s, u"mnuInformacoes"_s, u"Notícias Fiscais"_s, BTO, BTO,
         Pagina(SiteNoticias, {})},
        {u"mnuLegislacao"_s, u"mnuInformacoes"_s, u"Legislação"_s, T, Nenhum, Nada()},
        {u"mnuLegFederal"_s, u"mnuInformacoes"_s, u"Legislação Federal"_s, T, T,
         Pagina(SiteReceita, u"/razivivnacional/legislacao/menulegislacao.asp"_s)},
        {u"mnuSistemaSeparador"_s, u"mnuInformacoes"_s, u"-"_s, T, Nenhum, Nada()},
        {u"mnuRede"_s, u"mnuInformacoes"_s, u"Rede"_s, BO, Nenhum, Nada()},
        {u"mnuSistema"_s, u"mnuInformacoes"_s, u"Sis&tema"_s, T, Nenhum, Nada()},
        {u"mnuRedeConfig"_s, u"mnuRede"_s, u"Configurações"_s, BO, Nenhum,
         Janela(u"frmConfigRede"_s)},
        {u"mnuSistema_Configuracoes"_s,
         u"mnuSistema"_s,
         u"Configurações"_s,
         T,
         T,
         Nada(),
         {},
         Nenhum},
        {u"mnuSistema_Atualizacao"_s, u"mnuRede"_s, u"Atualização"_s, BO, BO, Nada(), {}, Nenhum},
        {u"mnuSistema_Atualizacao"_s, u"mnuSistema"_s, u"Atualização"_s, T, T, Nada(), {}, Nenhum},
        {u"mnuSistema_Suporte"_s, u"mnuRede"_s, u"Suporte"_s, BO, BO, Nada(), {}, Nenhum},
        {u"mnuSistema_Suporte"_s, u"mnuSistema"_s, u"Suporte"_s, T, T, Nada(), {}, Nenhum},

        {u"mnuJanelas"_s, {}, u"Janelas"_s, BTO, Nenhum, Nada()},

        {u"mnuAjuda"_s, {}, u"Ajuda"_s, BO, Nenhum, Nada()},
        {u"mnuAjuda_Informacoes"_s,
         u"mnuAjuda"_s,
         u"Informações Gerais"_s,
         BO,
         BO,
         Nada(),
         {},
         Nenhum},
        {u"mnuAjuda_Criando"_s,
         u"mnuAjuda"_s,
         u"Criando uma nova empresa"_s,
         B,
         B,
         Nada(),
         {},
         Nenhum},
        {u"mnuAjuda_Criando"_s,
         u"mnuAjuda"_s,
         u"Criando Uma Nova Empresa"_s,
         O,
         O,
         Nada(),
         {},
         Nenhum},
        {u"mnuAtualizando"_s, u"mnuAjuda"_s, u"Atualizando o sistema"_s, B, B, Nada(), {}, Nenhum},
        {u"mnuAtualizando"_s, u"mnuAjuda"_s, u"Atualizando o Sistema"_s, O, O, Nada(), {}, Nenhum},
        {u"mnuHelpBackup"_s, u"mnuAjuda"_s, u"Gerando e Restaurando Backup"_s, BO, BO,
         Especial(Acao::AjudaBackup)},
        {u"mnuAjuda_Separador1"_s, u"mnuAjuda"_s, u"-"_s, BO, BO, Nada()},
        {u"mnuAjuda_Sobre"_s, u"mnuAjuda"_s, u"Sobre o QUILLON"_s, BO, BO, Modal(u"frmSplash1"_s)},

        {u"mnuConexoesMagneticos"_s, {}, u"Conexões"_s, BO, BO, Nada()},
        {u"mnuConexoes"_s, {}, u"Conexões"_s, T, T, Nada()},
        {u"mnuArquivosEstaduais"_s, u"mnuConexoesMagneticos"_s, u"Arq. Estaduais"_s, BO, Nenhum,
         Especial(Acao::ArquivosEstaduais)},
        {u"mnuSintegra"_s, u"mnuConexoesMagneticos"_s, u"SINTEGRA"_s, BO, BO,
         Fundo(u"frmSintegra"_s)},
        {u"mnuSintegra"_s, u"mnuConexoes"_s, u"SINTEGRA"_s, T, T, Fundo(u"frmSintegra"_s)},
        {u"mnuSped"_s, u"mnuConexoesMagneticos"_s, u"SPED Contábil (ECD)"_s, BO, BO,
         Fundo(u"frmSPED"_s)},
        {u"mnuSpedFiscal"_s, u"mnuConexoesMagneticos"_s, u"SPED ICMS-IPI"_s, BO, BO,
         Fundo(u"frmSpedFiscal"_s)},
        {u"mnuSpedFiscal"_s, u"mnuConexoes"_s, u"SPED ICMS-IPI"_s, T, T, Fundo(u"frmSpedFiscal"_s)},
        {u"mnuSpedContFiscal"_s, u"mnuConexoesMagneticos"_s, u"SPED Contábil e Fiscal (ECF)"_s, BO,
         BO, Modal(u"frmSpedContFiscal"_s)},
        {u"mnu_SPEDContribuicoes"_s, u"mnuConexoesMagneticos"_s, u"SPED Contribuições"_s, BO, BO,
         Fundo(u"frmSpedPisCofins"_s)},
        {u"mnuConexoes"_s, u"mnuConexoesMagneticos"_s, u"SeFaz"_s, BO, Nenhum, Nada()},
        {u"mnuSeFaz"_s, u"mnuConexoes"_s, u"SeFaz"_s, T, T, Nada()},
        {u"mnuGerarArquivoEntradas"_s, u"mnuConexoes"_s,
         u"Livro de Entradas (EPP) - Gerar Arquivo"_s, BO, BO,
         ComTexto(Modal(u"frmArquivosMagneticosDados"_s), u"lblTipoArquivo"_s, u"ENT"_s)},
        {u"mnuGerarArquivoSaida"_s, u"mnuConexoes"_s, u"Livro de Saídas (EPP) - Gerar Arquivo"_s,
         BO, BO, ComTexto(Modal(u"frmArquivosMagneticosDados"_s), u"lblTipoArquivo"_s, u"SAI"_s)},
        {u"mnuGerarArquivoInventario"_s, u"mnuConexoes"_s,
         u"Livro de Inventário (EPP) - Gerar Arquivo"_s, BO, BO,
         ComTexto(Modal(u"frmArquivosMagneticosDados"_s), u"lblTipoArquivo"_s, u"INV"_s)},
        {u"mnuGerarArquivoEntradas"_s, u"mnuSeFaz"_s, u"Livro de Entradas (EPP) - Gerar Arquivo"_s,
         T, T, ComTexto(Modal(u"frmArquivosMagneticosDados"_s), u"lblTipoArquivo"_s, u"ENT"_s)},
        {u"mnuGerarArquivoSaida"_s, u"mnuSeFaz"_s, u"Livro de Saídas (EPP) - Gerar Arquivo"_s, T, T,
         ComTexto(Modal(u"frmArquivosMagneticosDados"_s), u"lblTipoArquivo"_s, u"SAI"_s)},
        {u"mnuGerarArquivoInventario"_s, u"mnuSeFaz"_s,
         u"Livro de Inventário (EPP) - Gerar Arquivo"_s, T, T,
         ComTexto(Modal(u"frmArquivosMagneticosDados"_s), u"lblTipoArquivo"_s, u"INV"_s)},

        {u"mnuLivrosFiscais"_s, {}, u"Livros Fiscais"_s, BTO, BTO, Nada()},
        {u"mnuEstabelecimentoLF"_s, u"mnuLivrosFiscais"_s, u"Filiais"_s, BTO, BTO,
         ComTexto(Modal(u"frmCadPessoaLF"_s), u"lblCadastro"_s, u"ESTA"_s)},
        {u"mnuClientesLF"_s, u"mnuLivrosFiscais"_s, u"Clientes"_s, BTO, BTO,
         ComTexto(Modal(u"frmCadPessoaLF"_s), u"lblCadastro"_s, u"CLIE"_s)},
        {u"mnuFornecedoresLF"_s, u"mnuLivrosFiscais"_s, u"Fornecedores"_s, BTO, BTO,
         ComTexto(Modal(u"frmCadPessoaLF"_s), u"lblCadastro"_s, u"FORN"_s)},
        {u"mnuSeparadorLF2"_s, u"mnuLivrosFiscais"_s, u"-"_s, BTO, BTO, Nada()},
        {u"mnuCadUnidades"_s, u"mnuLivrosFiscais"_s, u"Unidades"_s, BTO, BTO,
         Modal(u"frmCadUnidades"_s)},
        {u"mnuCadProduto"_s, u"mnuLivrosFiscais"_s, u"Produtos/Serviços"_s, BTO, BTO,
         Modal(u"frmCadProdutos"_s)},
        {u"mnuSeparadorLF3"_s, u"mnuLivrosFiscais"_s, u"-"_s, BTO, BTO, Nada()},
        {u"mnuLancamentosLF"_s, u"mnuLivrosFiscais"_s, u"Lançamentos Livros Fiscais - Concluir"_s,
         BO, BO, ConcluirNotas(NotasLP)},
        {u"mnuLancamentosLF"_s, u"mnuLivrosFiscais"_s, u"Lançamentos Livros Fiscais - Concluir"_s,
         T, T, ConcluirNotas(NotasSS)},
        {u"mnuRelFiscal"_s, u"mnuLivrosFiscais"_s, u"Livros de Entradas, Saídas e ICMS"_s, BTO, BTO,
         Janela(u"frmRelParam"_s)},
        {u"mnuRelISSQN"_s, u"mnuLivrosFiscais"_s, u"Livro do ISSQN"_s, BTO, BTO,
         Janela(u"frmRelParamISSQN"_s)},
        {u"mnuSeparadorLF"_s, u"mnuLivrosFiscais"_s, u"-"_s, BTO, T, Nada()},
        {u"mnuRegEntSimplificado"_s, u"mnuLivrosFiscais"_s, u"Livro de Entradas Simplificado"_s, BO,
         Nenhum, Janela(u"frmLivroRegSimplificado"_s)},
        {u"mnuRegEntSimplificado"_s, u"mnuLivrosFiscais"_s, u"Livro de Entradas Simplificado"_s, T,
         T, Nada()},
        {u"mnuRegEntSimplificadoNormal"_s, u"mnuRegEntSimplificado"_s, u"Por Mensal"_s, T, T,
         Janela(u"frmLivroRegSimplificado"_s)},
        {u"mnuRegEntSimplificadoMes"_s, u"mnuRegEntSimplificado"_s, u"Por Anual"_s, T, T,
         Janela(u"frmLivroRegSimplificadoAnoMes"_s)},
        {u"mnuRegSaidaSimplificado"_s, u"mnuLivrosFiscais"_s, u"Livro de Saídas Simplificado"_s, BO,
         Nenhum, Janela(u"frmLivroRegSaidaSimplificado"_s)},
        {u"mnuRegSaidaSimplificado"_s, u"mnuLivrosFiscais"_s, u"Livro de Saídas Simplificado"_s, T,
         T, Nada()},
        {u"mnuRegSaiSimplificadoNormal"_s, u"mnuRegSaidaSimplificado"_s, u"Por Mensal"_s, T, T,
         Janela(u"frmLivroRegSaidaSimplificado"_s)},
        {u"mnuRegSaiSimplificadoMes"_s, u"mnuRegSaidaSimplificado"_s, u"Por Anual"_s, T, T,
         Janela(u"frmLivroRegSaidaSimplificadoAnoMes"_s)},

        {u"mnuArquivosEstaduais"_s,
         {},
         u"Arq. Estaduais"_s,
         T,
         Nenhum,
         Especial(Acao::ArquivosEstaduais),
         {},
         Nenhum},
        {u"mnuArruma"_s, {}, u"Arruma"_s, T, Nenhum, Modal(u"frmFixTool"_s)},

        {u"mnuImpNotasEletronicas"_s, {}, u"Importação de NF-e"_s, BTO, BTO, Nada()},
        {u"mnu_XMLSaida"_s, u"mnuImpNotasEletronicas"_s, u"NF-e Saída"_s, BTO, BTO,
         Janela(u"frmLoteXML"_s)},
        {u"mnu_XMLEntrada"_s, u"mnuImpNotasEletronicas"_s, u"NF-e Entrada"_s, BTO, BTO,
         Janela(u"frmLoteXMLEntrada"_s)},
        {u"mnuNfeServico"_s, u"mnuImpNotasEletronicas"_s, u"NF-e de Serviço"_s, BT, BT, Nada()},
        // Tervano's two items open the windows its side bar opens too.
        {u"mnuNfeServicoEntrada"_s, u"mnuNfeServico"_s, u"Entrada"_s, BT, BT,
         Janela(u"frmXMLNFsMunEntrada"_s)},
        {u"mnuNfeSaida"_s, u"mnuNfeServico"_s, u"Saída"_s, B, B, Janela(u"frmXMLNFsMunSaida"_s)},
        {u"mnuNfeServicoSaida"_s, u"mnuNfeServico"_s, u"Saída"_s, T, T,
         Janela(u"frmXMLNFsMunSaida"_s)},
        {u"mnuNFCe"_s, u"mnuImpNotasEletronicas"_s, u"NFC-e"_s, T, Nenhum,
         Janela(u"frmLoteXMLNFC"_s)},

        {u"mnu_XML"_s, {}, u"NF-e"_s, BTO, Nenhum, Nada()},
        {u"mnuNFCe"_s, {}, u"NFC-e"_s, BO, Nenhum, Janela(u"frmLoteXMLNFC"_s)},
        {u"mnuMeuVarnel"_s, {}, u"Meu Varnel"_s, BTO, Nenhum, Nada()},

        {u"mnuBackup"_s, {}, u"Backup"_s, BTO, BTO, Nada()},
        {u"mnuGeraBackup"_s, u"mnuBackup"_s, u"Gerar Backup"_s, BO, BO,
         Modal(u"frmGerarBackupMdb"_s)},
        {u"mnuGeraBackup"_s, u"mnuBackup"_s, u"Gerar Backup"_s, T, T,
         Janela(u"frmGerarBackupMdb"_s)},
        {u"mnuRestBacup"_s, u"mnuBackup"_s, u"Restaurar Backup"_s, BTO, Nenhum,
         Janela(u"frmRestaurarBackupMdb"_s)},

        // Shown at load only when the installation holds the special-tools access code.
        {u"mnuEspeciais"_s, {}, u"Ferramentas Especiais"_s, T, Nenhum, Nada()},
        {u"mnuNfeEntEspecial"_s, u"mnuEspeciais"_s, u"NF-e Entrada - Especial"_s, T, T,
         Janela(u"frmLoteXMLEntradaEspecial"_s)},

        {u"mnuteste"_s, {}, u"teste"_s, B, Nenhum, Janela(u"frmXMLNFsMunSaida"_s)},
        {u"mnuteste"_s, {}, u"teste"_s, T, Nenhum, Modal(u"frmContasInutilizadas"_s)},
    };
    // Rows of all programs are returned together; the caller has to select those of its own
    // program by their masks, for which Pertence exists.
    return itens;
}

// The toolbar rows, in order. The position matters enough for one button to be listed twice:
// itcProdutos stands before itcLFf for Brevant and after itcUnidades for Orlumo, with the same
// command. Rows with the same name have masks that don't overlap, so a program meets each name
// once.
const QVector<BotaoPrincipal>& BotoesFerramentas()
{
    // Built once and shared, like the menu table. The rows itcButton3 and itcSeparador have
    // neither caption nor command. They name LocalLateral::Aba1 only because the fields are
    // positional and the two flags they set come after it.
    static const QVector<BotaoPrincipal> botoes = {
        {u"itcSelecionar"_s, u"Selecionar Empresa"_s, BTO, Janela(u"frmSelecao"_s)},
        {u"itcPlano"_s, u"Plano de Contas"_s, BTO, Janela(u"frmPlano"_s)},
        {u"itcLancamentoCompetencia"_s, u"Lançamentos"_s, BTO,
         Enquadra(Janela(u"frmExtraCaixa"_s))},
        {u"itcLancamentos"_s, u"Lançamentos Caixa"_s, BTO, Especial(Acao::LancamentoCaixa)},
        {u"itcLancarNotas"_s, u"LF - Concluir"_s, BO, ConcluirNotas(NotasLP)},
        {u"itcLancarNotas"_s, u"LF - Concluir"_s, T, ConcluirNotas(NotasSSSemSituacao02)},
        {u"itcProdutos"_s, u"Produtos"_s, B, Modal(u"frmCadProdutos"_s)},
        {u"itcLFf"_s, u"Forn-Clientes"_s, BTO, Modal(u"frmMenuLF"_s)},
        {u"itcUnidades"_s, u"Unidades"_s, BO, Modal(u"frmCadUnidades"_s)},
        {u"itcProdutos"_s, u"Produtos"_s, O, Modal(u"frmCadProdutos"_s)},
        {u"itcNFeLoteEntrada"_s, u"NF-e de Entrada"_s, BTO, Janela(u"frmLoteXMLEntrada"_s)},
        {u"itcNFeLoteSaida"_s, u"NF-e de Saída"_s, BTO, Janela(u"frmLoteXML"_s)},
        {u"itcButton3"_s, {}, BTO, Nada(), LocalLateral::Aba1, true, true},
        {u"itcXMLServEnt"_s, u" NF-e Serviço - Entrada"_s, BTO, Janela(u"frmXMLNFsMunEntrada"_s)},
        {u"itcXMLServSai"_s, u" NF-e Serviço - Saída"_s, BTO, Janela(u"frmXMLNFsMunSaida"_s)},
        {u"itcSeparador"_s, {}, BTO, Nada(), LocalLateral::Aba1, true, true},
        {u"itcRazivivNacional"_s, u"Raziviv Nacional"_s, BO, Executavel(u"Tervano"_s, true)},
        {u"itcBrevant"_s, u"Brevant"_s, TO, Executavel(u"Brevant"_s, true)},
        {u"itcContabilidade"_s, u"Geral"_s, BT, Especial(Acao::ContabilGeral)},
    };
    // The buttons that change over to another program are left out where they would start the
    // running one: itcBrevant is marked TO and itcRazivivNacional, which starts Tervano, is marked
    // BO.
    return botoes;
}

// The side-bar rows, in the same form as the toolbar's but with a place for each button: a tab, or
// the area below the tabs. The same button can have a different place in each program. Manuais and
// Facebook stand below the tabs in Brevant, while their TO rows leave the place at its default.
const QVector<BotaoPrincipal>& BotoesLaterais()
{
    using enum LocalLateral;
    // The enumerators can be written without their type because of the using enum above. Most rows
    // without a place wrap their window in Lateral, so the bar slides back and is disabled; the
    // rows marked Aba2 don't use that wrapper and leave the bar as it is. A row moved from one
    // group to the other needs its command looked at as well.
    static const QVector<BotaoPrincipal> botoes = {
        {u"itcInserirEmpresa"_s, u"Inserir Empresa"_s, BO, Lateral(Janela(AssistenteNovaEmpresa))},
        {u"itcInserirEmpresa"_s, u"Inserir Empresa"_s, T,
         Lateral(Janela(AssistenteNovaEmpresaTervano))},
        {u"itcContabilista"_s, u"Dados do Contabilista"_s, BTO,
         Lateral(Janela(u"frmContabilista"_s))},
        {u"itcAltLancamento"_s, u"Alterar Lançam."_s, BTO, Lateral(Janela(u"frmAltLancamentos"_s))},
        {u"itcLivroCaixa"_s, u"Livro Caixa"_s, BTO, Lateral(Janela(u"frmLivroCaixa"_s))},
        {u"itcLivroDiario"_s, u"Livro Diário"_s, BTO, Lateral(Janela(u"frmLivroDiario"_s))},
        {u"itcLivroRazao"_s, u"Livro Razão"_s, BTO, Lateral(Janela(u"frmRazao"_s))},
        {u"itcRazaoConta"_s, u"Razão por Conta"_s, BTO, Lateral(Janela(u"frmRazaoConta"_s))},
        {u"itcSintegra"_s, u"Sintegra"_s, BTO, FundoLateral(u"frmSintegra"_s)},
        {u"itcUnidadesMedida"_s, u"Unidades"_s, BO, Lateral(Janela(u"frmCadUnidades"_s))},
        {u"itcUnidades"_s, u"Unidades"_s, T, Lateral(Janela(u"frmCadUnidades"_s))},
        {u"itcProdutosServicos"_s, u"Produtos/Serviços"_s, BO,
         Lateral(Janela(u"frmCadProdutos"_s))},
        {u"itcProdutos"_s, u"Produtos/Serviços"_s, T, Lateral(Janela(u"frmCadProdutos"_s))},
        {u"itcSimplSaida"_s, u"Livro Simpl. Saída"_s, BTO,
         Lateral(Janela(u"frmLivroRegSaidaSimplificado"_s))},
        {u"itcLivroSimplificadoEntrada"_s, u"Livro Simpl. Entrada"_s, BTO,
         Lateral(Janela(u"frmLivroRegSimplificado"_s))},
        {u"itcSPEDContabil"_s, u"SPED Contábil"_s, BO, FundoLateral(u"frmSPED"_s)},
        {u"itcSPEDFiscal"_s, u"SPED Fiscal"_s, BO, FundoLateral(u"frmSpedFiscal"_s)},
        {u"itcButton1"_s, u"Importar Contas"_s, BO, Modal(u"frmCopiaPlano"_s)},
        {u"itcSuporte"_s, u"Suporte"_s, BTO, Portal(u"optSuporte"_s)},
        {u"itcManuais"_s, u"Manuais"_s, TO, Portal(u"optYouTube"_s)},
        {u"itcManuais"_s, u"Manuais"_s, B, Portal(u"optYouTube"_s), AbaixoDasAbas},
        {u"itcFacebook"_s, u"Facebook"_s, TO, Portal(u"optFacebook"_s)},
        {u"itcFacebook"_s, u"Facebook"_s, B, Portal(u"optFacebook"_s), AbaixoDasAbas},
        {u"itcNfe"_s, u"NF-e"_s, T, Portal(u"optNfe"_s)},

        {u"itcButton1"_s, u"Importar Contas"_s, T, Modal(u"frmCopiaPlano"_s), Aba2},
        {u"itcNfe"_s, u"NF-e"_s, B, Portal(u"optNfe"_s), Aba2},
        {u"itcBackUpOnline"_s, u"Backup Online"_s, BT, Modal(u"frmGerarBackupMdb"_s), Aba2},
        {u"itcRelLivrosFiscais"_s, u"Livros Fiscais"_s, B, Modal(u"frmRelParam"_s), Aba2},
        {u"itcLivrosFiscais"_s, u"Livros Fiscais"_s, T, Modal(u"frmRelParam"_s), Aba2},
        {u"itcConcluirFiscal"_s, u"Concluir no Fiscal"_s, B, ConcluirNotas(NotasLP), Aba2},
        {u"itcConcluirFiscal"_s, u"Concluir no Fiscal"_s, T, ConcluirNotas(NotasSS), Aba2},
        {u"itcEncerraExercicio"_s, u"Encerra Exercício"_s, BT, Modal(u"frmACPV"_s), Aba2},
        {u"itcAbreExercicio"_s, u"Reabre Exercício"_s, BT, Modal(u"frmReabrirExercicios"_s), Aba2},
        {u"itcNFeSaida"_s, u"NF-e de Saída"_s, BO, Janela(u"frmXML"_s), Aba2},
        {u"itcNFeSaida"_s, u"NF-e de Saída"_s, T, Janela(u"frmLoteXML"_s), Aba2},
        {u"itcNFeEntrada"_s, u"NF-e de Entrada"_s, B, Nada(), Aba2, false},
        {u"itcNFeEntrada"_s, u"NF-e de Entrada"_s, T, Janela(u"frmLoteXMLEntrada"_s), Aba2, false},
    };
    // As with the other tables, a name alone is not enough to find a row: itcNFeSaida opens frmXML
    // in Brevant and Orlumo but frmLoteXML in Tervano.
    return botoes;
}

// Returns a new list on each call instead of a shared table, because the set of panels depends on
// the program: six for Tervano and seven for the others.
QVector<PainelStatus> PaineisStatus(Programa programa)
{
    QVector<PainelStatus> paineis;
    // The user panel has to be added before the common ones to stand first. Since Tervano goes
    // without it, "empresa" is at index 0 there and at index 1 in the other programs, so a panel
    // is found more reliably by its name than by a fixed position.
    if (programa != Programa::Tervano)
        paineis.append({u"usuario"_s, u"Usuário: Nenhum"_s, u"Usuário atualmente conectado"_s});
    // The panels that every program has, in display order. Their texts are only the starting
    // values, and "tempo" begins empty.
    paineis += {
        {u"empresa"_s, u"Empresa: Nenhuma"_s, u"Empresa atualmente selecionada"_s},
        {u"tempo"_s, {}, u"Data e hora do sistema"_s},
        {u"caps"_s, u"CAPS"_s, u"Estado da tecla CAPS LOCK"_s},
        {u"ins"_s, u"INS"_s, u"Estado da tecla INSERT"_s},
        {u"num"_s, u"NUM"_s, u"Estado da tecla NUMLOCK"_s},
        // It opens the alerts window: it names it (nothing is being generated).
        {u"notifica"_s, u"Alertas e notificações"_s,
         u"Alertas e notificações de erros ou carência de dados"_s, true},
    };
    return paineis;
}
