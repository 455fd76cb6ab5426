#pragma once

#include "Aliquotas.h"

#include <QDate>
#include <QHash>
#include <QString>
#include <QVector>
#include <optional>

// The monthly computation of the simplified regime's unified tax, from values read once.

// The two revenue figures that pass from the reader to the computation, their sign and unit in
// the type, so that neither side can take one for the other.

// A balance as the books hold it, in cents: debits minus credits (negative for revenue).
struct SaldoDevedorCentavos {
    qint64 centavos = 0;
    friend bool operator==(SaldoDevedorCentavos, SaldoDevedorCentavos) = default;
};

// Revenue as the computation takes it, in cents: a positive amount (the absolute value of the
// revenue accounts' balance).
struct ReceitaCentavos {
    qint64 centavos = 0;
    static ReceitaCentavos DoSaldo(SaldoDevedorCentavos saldo)
    {
        return {saldo.centavos < 0 ? -saldo.centavos : saldo.centavos};
    }
    friend bool operator==(ReceitaCentavos, ReceitaCentavos) = default;
};

// One month of the revenue history, as the computation window lists it.
struct MesHistorico {
    int mes = 0;
    int ano = 0;
    qint64 valor = 0; // cents
};

// An establishment of the company: the head office ("M") or a branch ("F").
struct Estabelecimento {
    QString tipo;
    QString uf;
    std::optional<qint64> limite; // the state's annual sublimit, cents; none without a row
    QString codigo;               // as the entries carry it (cnpj_cgcte)
    QString cnpj;
};

// Everything one run reads. Amounts in cents.
struct EntradaCalculo {
    int mes = 0;
    int ano = 0;
    QDate inicioAtividade;
    QVector<MesHistorico> historico;           // calendar order, the last the month before
    QVector<qint64> folha;                     // the payroll of each listed month
    QVector<Estabelecimento> estabelecimentos; // head office first, then the branches
    QStringList outrosEstabelecimentos;        // codes of establishments of another kind
    ReceitaCentavos receitaMes;                // the company's revenue of the month
    QVector<ContaReceita> contas;              // revenue accounts with entries in the month
    // Balance of each account in each establishment, by account code and establishment code.
    QHash<int, QHash<QString, SaldoDevedorCentavos>> receitas;
    bool icmsValorFixo = false;
    bool issValorFixo = false;
    qint64 valorFixo = 0;
    QHash<QString, TabelaAnexo> tabelas;
};

// One revenue account: its revenue and amount due in each establishment (none where it had no
// revenue there) and their sums.
struct LinhaCalculo {
    int codigo = 0;
    QString descricao;
    QVector<std::optional<qint64>> receitas;
    QVector<std::optional<qint64>> devidos;
    qint64 somaReceitas = 0;
    qint64 somaDevidos = 0;
};

struct ResultadoCalculo {
    QVector<LinhaCalculo> linhas;
    // A refusal: its message, and whether the lists keep what they showed before.
    QString mensagem;
    bool listasMantidas = false;
    bool exclamacao = false;
    bool ok() const { return mensagem.isEmpty(); }
};

// The revenue and the amount due of the month per revenue account and establishment, or the
// reason the month cannot be computed.
ResultadoCalculo CalculaValoresDevidos(const EntradaCalculo& e);
