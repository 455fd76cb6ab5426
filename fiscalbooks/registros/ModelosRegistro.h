#pragma once

#include "fiscalbooks/leitura/LinhasFiscais.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <array>
#include <vector>

// The registers of entries and exits (models P1, P1A, P1Alt, P2, P2A) as data: which notes and
// taxes each selects, its columns, how it forms base and tax, and where its eight totals stand.
// One gatherer builds every model's register table from the fiscal rows.

enum class FonteColuna {
    DataEntrada,   // dd/mm/yyyy
    Especie,       // "55 - ..." (the kind's code and description)
    SerieSubSerie, // "1-A", "-"
    Numero,
    DataDocumento, // dd/mm/yyyy of issue
    Dia,           // dd of issue
    Emitente,      // the issuer's code
    UfOrigem,      // the state stored with the note
    UfDestino,     // the state of the note's addressee
    ValorContabil,
    Vazio,
    Cfop,
    Tributo,
    CodigoBase,
    Base,     // base code 1: the base
    Aliquota, // base code 1: the rate
    Imposto,  // base code 1: the tax
    Isentas,  // base code 2: the accounting value
    Outras,   // base code 3: the accounting value
    Observacao,
    // base code 1: the base as a plain number (800; 1234,5)
    BaseNumero,
};

struct ColunaRegistro {
    QString nome;
    FonteColuna fonte;
    // Filled only on the rows of these taxes (empty: every tax).
    QStringList tributos = {};
};

// The eight totals in one order for every model: ICMS then IPI, each the base of code 1, the
// exempt amounts (code-2 values and code-1 reductions), the code-3 values and the tax of code 1.
enum TotalRegistro {
    IcmsBase1,
    IcmsValor2,
    IcmsValor3,
    IcmsImposto1,
    IpiBase1,
    IpiValor2,
    IpiValor3,
    IpiImposto1,
};

struct ModeloRegistro {
    QString codigo;
    QString direcao;            // "E" or "S"
    QStringList tributos;       // the rows selected: only these taxes ...
    QStringList excluiTributos; // ... or all but these
    QList<ColunaRegistro> colunas;
    bool ipiBaseComAcessorios = false; // the IPI base adds the item's expenses, freight, ...
    // The total written into each of the last eight columns.
    std::array<TotalRegistro, 8> ordemTotais;
    // The code-1 base totals add the accounting value.
    bool totalBaseContabil = false;
    // The older registers' form: a code-1 row shows no exempt part, and every row its value.
    bool formaAntiga = false;
    // The older registers of exits: the code-2 and code-3 columns show the rate on the row's
    // taxed base.
    bool valoresPeloImposto = false;
    // P1: "BC/VO" holds the value of the operation under every code (a code-2 or code-3 row's
    // accounting value), and a code-1 row's reduced part and what its value holds beyond its
    // base, reduction and tax of the row's group (the purchase's IPI, in the ICMS group) follow
    // it on rows of their own under codes 2 and 3, so the rows add to the totals code by code.
    bool partesEmLinhas = false;
    // P2 and the registers in its layout: a code-1 row's value beyond its base, reduction and
    // tax of the row's group stands under "Outras" on the row itself, so each tax's columns add
    // to the accounting value.
    bool restanteEmOutras = false;
    // P2 and the registers in its layout: every document line in the IPI columns, an item with
    // an ICMS row and no IPI row as an IPI row without amounts (code 2 on an exit, 3 on an
    // entry), so the IPI columns hold the lines P8 holds.
    QString cadaItemDe = {};
};

// The model of the code, or nullptr for an unknown code.
const ModeloRegistro* ModeloRegistroPorCodigo(const QString& codigo);

// A register as its pages print it: line 0 the column names, lines 1 to n the rows (the model's
// columns followed by its eight total columns, filled on line n only). A register without rows
// is one empty cell. The totals are summed once, in cents, in the order of the total columns; a
// cell's text is formed when it is read, so a page formats only the lines it shows.
class TabelaRegistro {
public:
    TabelaRegistro() = default;
    TabelaRegistro(const ModeloRegistro& modelo, QList<LinhaFiscal> linhas);

    int n() const { return int(linhas_.size()); }
    int colunas() const;
    QString celula(int linha, int coluna) const;
    // Every cell, line by line.
    QList<QStringList> celulas() const;
    const std::array<qint64, 8>& totais() const { return totais_; }
    // The accounting values of the document lines, each once.
    qint64 totalContabil() const { return totalContabil_; }
    // The fiscal row of line i (from 1).
    const LinhaFiscal& linha(int i) const { return linhas_[i - 1]; }
    // Line i (from 1) is a part of the row above it (partesEmLinhas): it shows no document.
    bool parte(int i) const { return partes_[size_t(i - 1)]; }

private:
    const ModeloRegistro* modelo_ = nullptr;
    QList<LinhaFiscal> linhas_;
    std::array<qint64, 8> totais_{};
    std::vector<bool> primeiras_; // a row is the first of its document line
    std::vector<bool> partes_;    // a row is a part of the row above it
    qint64 totalContabil_ = 0;
};

// The register of the model from the fiscal rows, in their order.
TabelaRegistro MontaRegistro(const ModeloRegistro& modelo, QList<LinhaFiscal> linhas);

// The filter of the model's rows for the company, establishment and period.
FiltroLivroFiscal FiltroDoModelo(const ModeloRegistro& modelo, int empresa,
                                 const QString& estabelecimento, const QDate& inicio,
                                 const QDate& fim, RegimeNotas regime);
