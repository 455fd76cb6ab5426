#pragma once

#include "programa/Programa.h"

#include <QString>

// What the NF-e batch windows differ in, as data: one row per window and program. The importer,
// the complement dialog's presets and the windows read it; no code asks which window runs.

enum class JanelaImportacao { LoteSaida, LoteEntrada, LoteEntradaEspecial };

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

struct VarianteImportacao {
    JanelaImportacao janela;
    QString nome;        // the window's name in the registry
    QString titulo;      // lblTitulo
    QString aviso;       // Label1; empty: none
    QString indicadorES; // "S" or "E"
    QString tipo;        // "CLIE" or "FORN": the entry's counterpart
    QString tipoParcela; // TipoLancamento of the instalments
    bool ss = true, lp = false;
    PapelEmitente emitente;
    PapelDestinatario destinatario;
    // Item taxes: the CST and base from the item's codes, or the complement's choices for
    // every item (the amounts of a base "2" or "3" then zero).
    bool baseDoItem = true;
    // The entry's and the header's CFOP: the last item's, or the complement's.
    bool cfopDoItem = true;
    // The document model and the NF-e direction from the file, or "55" and nothing.
    bool especieDoArquivo = true;
    // A note of a closed year: refused alone, or the end of the batch.
    bool encerradoTerminaLote = false;
    QString mensagemEncerrado;
    QString mensagemSubstituicao; // the tax-substitution refusal
    // Whether the refusal of a CSOSN with substitution asks for the note's name, with the file.
    bool substituicaoNomeiaArquivo = false;
    QString fimInconsistencia; // the message of an inconsistent key, after the file's name
    bool fechaPainel = false;  // the dashboard closes before a batch
    // The complement dialog's presets.
    QString rotuloData;  // lblDtaSaiEnt
    QString entSai;      // lblEntSai: "Sai" or "Ent"
    QString complemento; // txtComplemento
    bool dataHabilitada = false, dataVisivel = true;
    bool pedeCfopCst = false; // the CFOP, CST and base boxes shown, preset
    QString cfopInicial, cstInicial;
    int baseInicial = -1;
    bool temInstrucoes = false; // "Instruções"
};

const VarianteImportacao& Variante(JanelaImportacao janela, Programa programa = ProgramaAtual());
