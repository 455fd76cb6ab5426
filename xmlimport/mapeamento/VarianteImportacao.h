#pragma once

#include "core/programa/Programa.h"

#include <QString>

// What the XML import windows differ in, as data: one row per window and program. The importer,
// the complement dialog's presets and the windows read it; no code asks which window runs.

enum class JanelaImportacao {
    LoteSaida,
    LoteEntrada,
    LoteEntradaEspecial,
    LoteNFC,
    ArquivoSaida,   // frmXML: one issued note
    ArquivoEntrada, // frmXMLEntrada: one received note
    UmaPassagem,    // the older one-pass import of one issued note (hidden "Importar" buttons)
    ServicoEntrada, // municipal service notes (NFS-e) received
    ServicoSaida,   // and issued
    NFCUnica,       // one consumer note (NFC-e) chosen and checked on its own (frmXMLNFC)
};

// Which years of the note's date a batch takes, against today's.
// The years a window takes notes of. Every batch takes any year the company has not closed (a
// month is booked after it ends, December's notes in January); the closed-year test refuses the
// others.
enum class RegraAno {
    Livre,            // any year (the closed-year test still applies)
    DesdeOAnoPassado, // this year and the year before
};

// Who the file's issuer must be, and what becomes of it.
enum class PapelEmitente {
    EstabelecimentoAtual, // the company's current establishment (issued notes)
    Fornecedor,           // a supplier, found or registered; the company's own note is refused
    PessoaDaEmpresa,      // the company itself, booked as the note's recipient (special batch)
};

// Who the file's recipient must be, and what becomes of it.
enum class PapelDestinatario {
    Cliente,              // a customer, found or registered; none named: "Consumidor"
    EstabelecimentoAtual, // the company's current establishment (received notes)
    Fornecedor,           // the supplier, found or registered (special batch)
};

// Which refusals of tax substitution name the file in their message.
enum class ArquivoNaRecusa {
    Nunca,
    PorCsosn, // an item under CSOSN 201 to 203
    Sempre,
};

struct VarianteImportacao {
    JanelaImportacao janela;
    QString nome; // the window's name in the registry
    QString legenda = QStringLiteral("Importação de notas contábeis e fiscais"); // its caption
    QString titulo;                                                              // lblTitulo
    QString aviso;       // Label1; empty: none
    QString indicadorES; // "S" or "E"
    QString tipo;        // "CLIE" or "FORN": the entry's counterpart
    QString tipoParcela; // TipoLancamento of the instalments
    bool ss = true, lp = false;
    // The files are municipal service notes (ABRASF), read and booked as one service item.
    bool servico = false;
    // The complement dialog is asked for each note (its date and CFOP), not once for the batch.
    bool complementoPorNota = false;
    PapelEmitente emitente;
    PapelDestinatario destinatario;
    // Item taxes: the CST and base from the item's codes, or the complement's choices for
    // every item (the amounts of a base "2" or "3" then zero).
    bool baseDoItem = true;
    // The entry's and the header's CFOP: the last item's, or the complement's.
    bool cfopDoItem = true;
    // The document model and the NF-e direction from the file, or "55" and nothing.
    bool especieDoArquivo = true;
    QString especieFixa; // not empty: the model every note of the window is written with
    // A note of a closed year: refused alone, or the end of the batch.
    bool encerradoTerminaLote = false;
    QString mensagemEncerrado;
    QString mensagemSubstituicao; // the tax-substitution refusal
    // Whether the tax-substitution refusal's message names the file.
    ArquivoNaRecusa substituicaoNomeiaArquivo = ArquivoNaRecusa::Nunca;
    QString fimInconsistencia;    // the message of an inconsistent key, after the file's name
    bool fechaPainel = false;     // the dashboard closes before a batch
    bool fechaAoConcluir = false; // the window closes after a batch that ran to its end
    // The complement dialog's presets.
    QString rotuloData;  // lblDtaSaiEnt
    QString entSai;      // lblEntSai: "Sai" or "Ent"
    QString complemento; // txtComplemento
    bool dataHabilitada = false, dataVisivel = true;
    bool pedeCfopCst = false; // the CFOP, CST and base boxes shown, preset
    bool pedeCfop = true;     // with them, the CFOP box
    QString cfopInicial, cstInicial;
    // Not empty: the CST and base proposed instead while the complement's "A empresa tem credito
    // de imposto" stands on "Sim" (a purchase with credit); cstInicial and baseInicial on "Não".
    QString cstComCredito;
    int baseComCredito = -1;
    // Not empty: the item type, preset and fixed (its lookup and the CST's disabled).
    QString tipoItemFixo;
    int baseInicial = -1;
    bool temInstrucoes = false; // "Instruções"
    bool portalNFe = true;      // "Baixar NFe" opens the portal window; otherwise it does nothing
    bool botaoPortal = true;    // the window has "Baixar NFe"
    bool portalNaPaginaNFe = true; // "Baixar NFe" selects the portal's NF-e page first
    // One file a window: its messages speak of "this note", without the file's name.
    bool arquivoUnico = false;
    // The complement dialog shows the saved sets ("Parametrização"); the batches hide them.
    bool conjuntosGravados = false;
    // The file checks look for a notice of voided numbers before the document model.
    bool inutilizacaoAntesDoModelo = false;
    // Products are found and stored by their description without apostrophes.
    bool descricaoSemApostrofos = false;
    // The ICMS base table gives no base for the CSOSN of tax substitution (201 to 203).
    bool substituicaoSemBase = false;
    RegraAno regraAno = RegraAno::Livre;
    // The note's date (the entry's exit or entry date, the header's DtEntrada and the year
    // tests): its dSaiEnt or dhSaiEnt when it has one, or its emission date.
    bool dataDeSaidaDoArquivo = false;
    // Not empty: an item taxed by CSOSN ends the batch with this message (in a window of one
    // file, it is refused when its path is set).
    QString mensagemCsosn;
    // Received notes under the complement's CST: the base indicator from the CST (the file's
    // CSOSN when it has one), the credit and clearing rules, and the IPI row on the ICMS fields.
    bool regrasDeCredito = false;
    // A note without dhCont: the emission date in its place, or NULL.
    bool contingenciaDaEmissao = true;
    bool contingenciaDaEntrada = false; // a note without dhCont: its entry date in its place
    bool diferimentoDoArquivo = false;  // the item's vICMSDif as the file gives it; otherwise 0

    // The windows of one file: what they test when the path is set and again at "Importar".
    QString rotuloEscolha = QStringLiteral("Escolha o(s) arquivo(s) .xml para importá-lo(s)");
    QString tituloDialogoArquivo = QStringLiteral("Importando NF-e");
    QString modeloExigido; // not empty: the only document model taken
    // The note's date may lie this many years before today's year or later (0: this year only;
    // -1: any year).
    int anosAnteriores = -1;
    bool encerradoNoCaminho = false;    // a closed year refused when the path is set, path kept
    bool substituicaoNoCaminho = false; // CSOSN 201-203 refused when the path is set, path kept
    bool substituicaoPorCst = false;    // ... by the ICMS CST 10/30/60/70 instead
    bool caminhoSempreLimpo = false;    // every refusal of the path's checks empties the path
    // Not empty: a note with an exit date element and an emission year other than today's gets
    // this notice, and its import goes on.
    QString avisoAnoDaEmissao;
    // Who issued the note, tested before the complement is asked (the key's CNPJ).
    QString mensagemNaoProprio =
        QStringLiteral("Esta ferramenta não contempla lançamentos de entrada");
    bool nomeiaOutraEmpresa = true;  // another company's establishment is named in the refusal
    bool titularLimpaCaminho = true; // that refusal empties the path box
    // Taken from the complement dialog for the note: its history and its entry date.
    bool historicoDoComplemento = false;
    bool dataDoComplemento = false;
    bool cfopPelaUf =
        false; // the CFOP proposed: 1102 for a supplier of the company's state, else 2102
    bool ufDoCadastroDaEmpresa =
        false; // that state: the company's address, not the establishment's
    bool historicoPelaNatureza = false; // the history proposed: the note's nature of operation
    QString mensagemEstrutura;          // not empty: the one message of an incomplete note
    bool fechaAoImportar = false;       // the window closes after its note was imported

    // The one-pass import's mapping (the defaults are the batches').
    bool umTributoPorItem = false; // the ICMS row only, without substitution or NF-e item columns
    // Not empty: an item's PIS (COFINS) counts only at this rate, as the file writes it; the
    // header's totals are the items' sums.
    QString aliquotaPisContada, aliquotaCofinsContada;
    bool colunasNFe = true; // the header's and the entry's NF-e columns and the observation
    QString tipoFreteFixo;  // not empty: the transport row's TipoFrete, without the carrier
    bool comParcelas = true;
    bool produtoPelaDescricao = false; // a product found by its description whatever its code
    bool destinatarioResumido = false; // registered without phone, IEST, CNAE, CRT, e-mail, ...
    // A buyer without CNPJ or CPF is the company's "Consumidor" even when it names an
    // idEstrangeiro (else a foreign buyer is registered by it).
    bool estrangeiroComoConsumidor = false;
    bool serieZeroVazia = false; // series "0" written empty
};

const VarianteImportacao& Variante(JanelaImportacao janela, Programa programa = ProgramaAtual());
