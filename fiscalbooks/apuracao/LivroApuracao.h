#pragma once

#include "fiscalbooks/leitura/ColunasFiscais.h"
#include "fiscalbooks/leitura/LinhasFiscais.h"
#include "fiscalbooks/leitura/ParametrosLivro.h"

#include <QSqlDatabase>
#include <array>

// The assessment books of IPI (P8) and ICMS (P9): one line per tax row of the establishment's
// notes of the period, entries and exits, and their totals by direction and by origin or
// destination; a line's tax is the row's (ImpostoDoTributo). The two books differ only in the
// data of their definition.

struct DefinicaoLivroApuracao {
    QString modelo;         // "P8", "P9"
    QString tributo;        // the CdTributo read
    QString titulo;         // the page's title
    QString valoresFiscais; // the heading over the fiscal columns
    // P8: every document line of the period, an item without the book's tax under code 2 (an
    // exit) or 3 (an entry).
    bool cadaItem = false;
};

// The definition of "P8" or "P9", the same in the three programs, or nullptr.
const DefinicaoLivroApuracao* DefinicaoApuracaoPorModelo(const QString& modelo);

// A line of the book. Amounts in cents, the row's fiscal columns (ColunasDaLinha: a base-code-1
// line's value is its base, exempt and other amounts, and on P8 its tax); a line of base code
// other than 1, 2 and 3, or of a direction other than "E" and "S", shows no amount.
struct LinhaLivroApuracao : ColunasFiscais {
    QString indicadorES;
    QString cfop, indicadorBase;
    bool entrada() const { return Unico(indicadorES, u'E'); }
    bool saida() const { return Unico(indicadorES, u'S'); }
    // Whether the text is the one character: a year's lines ask it of every line.
    static bool Unico(const QString& texto, char16_t c)
    {
        return texto.size() == 1 && texto.front() == c;
    }
};
Q_DECLARE_TYPEINFO(LinhaLivroApuracao, Q_RELOCATABLE_TYPE);

// The six lines of totals, each with five amounts: 30 totals.
enum GrupoApuracao {
    EntradasDoEstado,      // CFOP 1xxx
    EntradasOutrosEstados, // CFOP 2xxx
    TotalEntradas,         // every entry (3xxx only here)
    SaidasDoEstado,        // CFOP 5xxx
    SaidasOutrosEstados,   // CFOP 6xxx
    TotalSaidas,           // every exit (7xxx only here)
    GruposApuracao
};

struct TotalApuracao {
    qint64 valor = 0; // the values of base codes 1, 2 and 3
    qint64 base = 0, imposto = 0, isentas = 0, outras = 0;
};

struct ApuracaoLivro {
    const DefinicaoLivroApuracao* definicao = nullptr;
    QList<LinhaLivroApuracao> linhas;
    std::array<TotalApuracao, GruposApuracao> totais{};
};

// The book from the read model's rows of the book's tax, in their order. Every total is the sum
// of the cells as the lines show them, in cents ("#,##0.00").
ApuracaoLivro MontaApuracao(const DefinicaoLivroApuracao& definicao,
                            const QList<LinhaFiscal>& linhas);

// Reads the rows of the current company's establishment for the period and the regime and
// builds the book.
struct LeituraApuracao {
    ApuracaoLivro livro;
    QList<NotaIncompleta> incompletas;
};
LeituraApuracao LeApuracao(QSqlDatabase db, const DefinicaoLivroApuracao& definicao,
                           const ParametrosLivro& parametros, RegimeNotas regime);
