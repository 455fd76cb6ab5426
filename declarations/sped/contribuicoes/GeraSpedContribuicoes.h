#pragma once

#include "declarations/arquivo/EscritorArquivo.h"

#include <QDate>
#include <QDateTime>
#include <QSqlDatabase>
#include <QString>
#include <functional>

// What the user asks of an EFD PIS/COFINS file.
struct PedidoSpedContribuicoes {
    int empresa = 0;
    QDate inicio, fim;                        // one calendar month at most
    QString finalidade = QStringLiteral("0"); // "0" original, "1" rectifying
    QString situacaoEspecial;                 // "0" to "4"; empty when there is none
    QString reciboAnterior; // of the file a rectifying one replaces: "0"-"9", "A"-"F"
    // The chart variant of the company (0500): the services chart, the non-profit chart.
    bool planoServicos = false, planoSemFins = false;
    // Told the block about to be built (0 to 5 of 6), for a progress bar.
    std::function<void(int)> progresso = {};
};

// The whole file, from 0000 to 9999; its failures, if any, are in the writer.
EscritorArquivo GeraSpedContribuicoes(QSqlDatabase db, const PedidoSpedContribuicoes& pedido);

// "SPED Contribuições - " + company ("/" turned into "-") + " " + "dd-MM-yyyy HHmmss" + ".txt".
QString NomeArquivoSpedContribuicoes(const QString& nomeEmpresa, const QDateTime& agora);
