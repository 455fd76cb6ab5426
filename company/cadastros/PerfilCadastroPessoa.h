#pragma once

#include "core/programa/Programa.h"

#include <QString>
#include <QStringList>

// The four person registers are one window; what differs by window and by program is this data.
enum class JanelaPessoa {
    Cadastro,        // frmCadPessoa: customers and suppliers of the cash-entry form
    LivrosFiscais,   // frmCadPessoaLF: the fiscal books' register
    ExtraCaixa,      // frmCadPessoaExtraCaixa: customers and suppliers of the accrual entries
    Estabelecimento, // frmCadEstabelecimento: adds an establishment
};

// What "Excluir" does.
enum class AcaoExcluir { Nada, DesativaOuExclui };

// The NUso a save writes.
enum class UsoGravado { Contador, Fixo, NaoGrava };

// What the window does in establishment mode ('ESTA') when it becomes active.
enum class AberturaEstabelecimento {
    Nenhuma,
    CriaDaEmpresa, // finds or creates the company's establishment and closes
    CarregaAtual,  // shows the current establishment
};

struct PerfilCadastroPessoa {
    QString nome;
    QString titulo;      // window title
    QString tipoInicial; // the kind before a caller sets one
    QStringList titulos; // lblTitulo for "CLIE", "FORN" and "ESTA"

    // Boxes that a save needs filled; txtEstabelecimento only for the kinds listed.
    QStringList obrigatorias;
    QStringList estabelecimentoObrigatorioPara;
    bool ibgeDiferenteDeZero = false;
    QStringList destacadas;
    QStringList aparadas;

    UsoGravado uso = UsoGravado::Fixo;
    qint64 usoFixo = 0;
    bool contaUsoAoCarregar = false;
    bool gravaEstabelecimento = true;
    bool estabelecimentoZeroParaESTA = false;
    bool gravaIBGE = true;

    AcaoExcluir excluir = AcaoExcluir::Nada;
    bool cancelarFecha = true; // otherwise only "ESTA" closes
    bool salvarFecha = true;
    bool buscaDesistidaFecha = false;
    bool limpaOutraPessoa = false;
    bool maiusculas = true; // typed letters of the name become capitals
    bool filtraCNPJ = true; // digits only, length 11 or 14 checked
    int maximoCNPJ = 14;
    bool atendePedidoBusca = false; // a pending search request opens the code lookup
    bool novoAoAtivar = false;      // every activation starts a new record
    bool propoeUF = true;           // "Novo" writes UFPadrao
    AberturaEstabelecimento abertura = AberturaEstabelecimento::Nenhuma;
    bool buscaCodigoDesabilitadaEmESTA = false;
    QString ordemBuscaCodigo = QStringLiteral("DsPessoa COLLATE portugues");

    // Controls the window shows.
    bool comBuscaCodigo = true;
    bool comOutraPessoa = true;
    bool comIBGE = true;
    bool comIncluiMais = true;
    bool comListaEAjuda = false;
    bool comEstabelecimento = false;    // txtEstabelecimento shown for "CLIE" and "FORN"
    bool comCadEstabelecimento = false; // "Incluir estabelecimento" while there is none
};

PerfilCadastroPessoa PerfilPessoa(JanelaPessoa janela, Programa programa);
