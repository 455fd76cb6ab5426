#pragma once

#include "TotaisDocumentosSped.h"
#include "core/programa/Programa.h"
#include "declarations/arquivo/EscritorArquivo.h"

#include <QChar>
#include <QDate>
#include <QDateTime>
#include <QSqlDatabase>
#include <QStringList>
#include <functional>

// What differs between the programs' EFD ICMS/IPI files, as data: the profile of 0000, the
// registers written besides the frame, 0000, 0005, 0150, 0190, 0200, C100, C190, D100, D190,
// D500, D590 and blocks E to 1, the VL_PIS/VL_COFINS of an entry's C100 and how much of an
// observation 0450 and C110 carry.
struct PerfilSpedFiscal {
    QChar perfil = u'A';
    QStringList registros;
    QString pisEntradaBens, pisEntradaServicos;
    int larguraObservacao = 200;
};

// Brevant and Orlumo: profile "A" with the accountant (0100), the observations (0450), the
// children of C100 and D100 and the model 02 slips one by one (C350); an entry's PIS "0" on a
// goods line, empty on a service line.
// Tervano: profile "C" with the accountant (0100, which every profile carries), the model 02
// slips by day (C300), an entry's PIS the other way round, an observation's first 450
// characters where the others take 200.
PerfilSpedFiscal PerfilSpedFiscalDoPrograma(Programa programa);

// The amounts of the assessments the books do not hold, typed by the user, in cents.
struct ApuracaoIcmsDigitada {
    qint64 outrosDebitos = 0, estornoCreditos = 0, outrosCreditos = 0, estornoDebitos = 0;
    qint64 saldoCredorAnterior = 0, deducoes = 0;
};
struct ApuracaoIpiDigitada {
    qint64 saldoCredorAnterior = 0, outrosDebitos = 0, outrosCreditos = 0;
};

struct PedidoSpedFiscal {
    int empresa = 0;
    QDate inicio, fim;
    int finalidade = 0; // 0 original, 1 substitute
    PerfilSpedFiscal perfil;
    ApuracaoIcmsDigitada icms;
    ApuracaoIpiDigitada ipi;
    QDate vencimento;      // of the ICMS to pay (E116)
    QString codigoReceita; // of the ICMS to pay (E116)
    QDate hoje;            // decides the layout version
    // Told the block about to be built (0 to 7 of 8), for a progress bar.
    std::function<void(int)> progresso = {};
};

// Whether the period is a February one (both months 2): the inventory goes into the file.
bool PeriodoDeFevereiro(const QDate& inicio, const QDate& fim);
// The year of the inventory a February file carries: the year before the period's.
int AnoInventarioSpedFiscal(const QDate& inicio);

// The whole file, from 0000 to 9999; its failures, if any, are in the writer.
EscritorArquivo GeraSpedFiscal(QSqlDatabase db, const PedidoSpedFiscal& pedido);

// "SPED Fiscal - " + company ("/" turned into "-") + " " + "dd-MM-yyyy HHmmss" + ".txt".
QString NomeArquivoSpedFiscal(const QString& nomeEmpresa, const QDateTime& agora);
