#pragma once

#include "core/programa/Programa.h"
#include "declarations/arquivo/EscritorArquivo.h"
#include "declarations/arquivo/ProgressoArquivo.h"

#include <QDate>
#include <QDateTime>
#include <QList>
#include <QPair>
#include <QSqlDatabase>
#include <optional>

// What differs between the programs' Sintegra files, as data.
struct PerfilSintegra {
    // The months of the period's start that carry the inventory (records 74), each with the
    // year of that inventory relative to the start's year (-1: the year before).
    QList<QPair<int, int>> mesesInventario;
    // Whether the proposed file name loses its blanks.
    bool nomeSemBrancos = true;
};

// Tervano: February, the previous year's inventory, a name without blanks. Brevant and Orlumo:
// January (the previous year's) and December (the same year's), the blanks kept.
PerfilSintegra PerfilSintegraDoPrograma(Programa programa);

// The year of the inventory a period starting on that day carries, if any.
std::optional<int> AnoInventarioSintegra(const PerfilSintegra& perfil, const QDate& inicio);

struct PedidoSintegra {
    int empresa = 0;
    QString estabelecimento;
    QDate inicio, fim;
    PerfilSintegra perfil;
};

// The steps of a run: the batches read and the families of records written.
int PassosSintegra();

// The whole file of one establishment and period, closed by record 90; its failures, if any,
// are in the writer. passo follows each step of the run.
EscritorArquivo GeraSintegra(QSqlDatabase db, const PedidoSintegra& pedido,
                             const PassoArquivo& passo = {});

// The records 50 of the establishment's documents issued in the period, after records 10 and
// 11, closed by a record 90 of the pairs 50 and 99 counted from the file's lines. Nothing calls
// it.
EscritorArquivo GeraSintegra50(QSqlDatabase db, const PedidoSintegra& pedido);
// "Sintegra50 - " + company + ".txt".
QString NomeArquivoSintegra50(const QString& nomeEmpresa);

// "Sintegra - " + company + " " + date and time + ".txt", blanks removed as the profile says and
// "/" turned into "-".
QString NomeArquivoSintegra(const QString& nomeEmpresa, const QDateTime& agora,
                            const PerfilSintegra& perfil);
