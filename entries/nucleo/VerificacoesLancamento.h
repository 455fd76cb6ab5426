#pragma once

#include "Verificacoes.h"

// The books of the program whose save runs: "SS" (Tervano) or "LP" (Brevant and Orlumo). The two
// saves differ in a few checks: which messages they show, whether a document with CFOP "0000" is
// refused, whether the entry/exit date may precede the entry date, and where the note's situation
// is asked for.

// The entry forms' message for a missing or unreadable amount.
extern const QString MensagemValorLancamento;

// What the cash-entry form's save reads of its controls.
struct EntradaCaixa {
    QString regime = QStringLiteral("SS");
    QString movimento; // "EN" money in, "SA" money out
    QString pessoa;
    QString documento;
    QString cfop;
    QString data;
    QString dataEntradaSaida;
    QString historico;
    QString situacao; // text of the situation box
    QString estabelecimento;
    int estabelecimentoIndice = -1;
    int estabelecimentoItens = 0;
    bool estabelecimentoExigido = false; // painted as a required choice
    double valor = 0;
    int conta = 0;
};

// What the general entry form's save reads.
struct EntradaGeral {
    QString regime = QStringLiteral("SS");
    QString cliente;
    QString fornecedor;
    QString tipoPessoa; // "FORN", "CLIE" or empty
    QString documento;
    QString cfop;
    QString estabelecimento;
    QString data;
    QString dataEntradaSaida;
    QString historico;
    QString situacao;
    double valor = 0;
    QString contaDebito; // the labels' texts
    QString contaCredito;
    qint64 codigoAntigo = 0; // the entry this one replaces
};

// What the edit dialog's save reads.
struct EdicaoLancamento {
    QString regime = QStringLiteral("SS"); // "LP": dates before PisoEdicaoPresumido are refused
    qint64 codigo = 0;
    QString cfop;
    QString data;
    QString dataEntradaSaida;
    QString historico;
    double valor = 0;
    QString contaDebito;
    QString contaCredito;
};

// The earliest entry date of the presumed-profit books' edit dialog.
inline const QDate PisoEdicaoPresumido(2007, 7, 1);

// The whole number a label holds, 0 for a text that is not one ("lblCodConta").
int CodigoDoRotulo(const QString& texto);

// The date written to lancamento: money out and a supplier's entry take the entry/exit date.
QDate DataLancamentoCaixa(const EntradaCaixa& e);
QDate DataLancamentoGeral(const EntradaGeral& e);

QList<Verificacao> VerificacoesCaixa(QSqlDatabase db, int empresa, const EntradaCaixa& e);
QList<Verificacao> VerificacoesGeral(QSqlDatabase db, int empresa, const EntradaGeral& e);
QList<Verificacao> VerificacoesEdicao(QSqlDatabase db, int empresa, const EdicaoLancamento& e);
