#pragma once

#include "declarations/arquivo/ProgressoArquivo.h"
#include "fiscalbooks/leitura/ColunasFiscais.h"

#include <QDate>
#include <QHash>
#include <QList>
#include <QSqlDatabase>
#include <QString>
#include <QVariant>
#include <optional>

// What a Sintegra file is made of, read in a few ordered batches: one query per family of
// rows (the period's documents with their journal entries, their items, their tax rows, the
// company's persons and products, the inventory), never one per document. Amounts stored as
// Null are read as NaN, so a line that takes one fails on its field.

struct EmpresaSintegra {
    QString cnpj, inscricao, nome, cidade, uf, ddd, telefone;
    QString logradouro, numero, complemento, bairro, cep; // the street with its type
    // Record 11's contact: the company's responsible person, else the accountant; that
    // contact's phone, else the company's.
    QString contato, telefoneContato;
};

struct PessoaSintegra {
    QString cnpj, inscricao, uf;
};

struct DocumentoSintegra {
    qint64 cdDoc = 0;
    QString indicadorES, especie, serie, subSerie, nrDoc, emitente, destinatario, situacao;
    QString respFrete, nrDocFrete;
    QDate dtEmissao, dtEntrada;
    double frete = 0, seguro = 0, despesas = 0, vlAdm = 0;
    bool temLancamento = false;
    QString cfop;
    double valor = 0;
};

struct ItemSintegra {
    qint64 cdDoc = 0;
    QString produto;
    double quantidade = 0, preco = 0, frete = 0, seguro = 0, despesas = 0, desconto = 0;
    int linha = 0; // its place in the note
    bool linhaNula = false;
};

struct TributoSintegra {
    qint64 cdDoc = 0;
    // cst: an ICMS row's with the item's origin in front (CstIcmsComOrigem).
    QString produto, tributo, icmsIpi, cfop, cst, indicadorBase;
    QString cdTributo; // the tax as stored, as the books pair it
    double base = 0, reducao = 0, aliquota = 0, valor = 0, valorFinal = 0, desconto = 0;
    double frete = 0, seguro = 0, despesas = 0;
    int linha = 0; // its place in the note
    // Its item's line in the note (LinhaDoItem); none when stored NULL (a row saved before).
    std::optional<int> linhaDoItem;
    // Its item as the books pair them (PartesDaNota::par): its place in DadosSintegra::itens, -1
    // for none.
    qsizetype item = -1;
};

// An ICMS or IPI tax row of a document as the fiscal books read it: its tax, CFOP, rate and base
// code, its part of the document's value (its item's part) in cents and its amounts in the
// books' fiscal columns.
struct ParteSintegra {
    QString tributo, cfop, indicadorBase;
    double aliquota = 0;
    qint64 contabil = 0;
    ColunasFiscais colunas;
};

struct ProdutoSintegra {
    QString ncm, descricao, unidade;
    double ipi = 0, icms = 0, reducao = 0;
};

struct InventarioSintegra {
    QString produto, posse;
    double quantidade = 0, valor = 0;
};

// A cargo invoice of a transport document, found by its number within the company.
struct NotaCargaSintegra {
    QString especie, serie, nrDoc;
    QDate dtEntrada;
    bool temLancamento = false;
    double valor = 0;
};

struct DadosSintegra {
    std::optional<EmpresaSintegra> empresa;
    // The establishment's documents of the period: by the date the records carry (DtEntrada),
    // and the consumer invoices of model 02 by their issue date.
    QList<DocumentoSintegra> documentos;
    QList<ItemSintegra> itens;       // by document and place in the note
    QList<TributoSintegra> tributos; // by document, product and tax, each with its item
    // The documents' ICMS and IPI rows with their parts of the document's value (the fiscal
    // books' read model), by document.
    QHash<qint64, QList<ParteSintegra>> partes;
    QHash<QString, PessoaSintegra> pessoas;
    QHash<QString, ProdutoSintegra> produtos;
    QHash<QString, NotaCargaSintegra> notasCarga; // by NrDoc
    QList<InventarioSintegra> inventario;
};

// The transport document models of records 70 and 71.
const QStringList& ModelosTransporteSintegra();

// The batches LeDadosSintegra reads, each one a step of the run.
inline constexpr int LotesSintegra = 10;

// Reads the data of one file; anoInventario is the year of the inventory of records 74 (none
// when the file carries no inventory). passo follows each batch read.
DadosSintegra LeDadosSintegra(QSqlDatabase db, int empresa, const QString& estabelecimento,
                              const QDate& inicio, const QDate& fim,
                              std::optional<int> anoInventario, const PassoArquivo& passo = {});
