#pragma once

#include "BancoTeste.h"

#include <QString>
#include <QStringList>
#include <exception>
#include <functional>
#include <latch>
#include <thread>
#include <vector>

// Runs the work of several PCs at the same moment: one thread per PC, each on its own connection
// to the test database, all released together once every connection is open. vez(db, pc, rodada)
// runs `rodadas` times per PC. Returns the errors the PCs met ("PC 1: ..."), none when all went
// through.
inline QStringList EmThreadsAoMesmoTempo(const BancoTeste& banco, int pcs, int rodadas,
                                const std::function<void(QSqlDatabase, int, int)>& vez)
{
    std::latch largada(pcs);
    std::vector<QString> erros(pcs);
    std::vector<std::thread> threads;
    for (int pc = 0; pc < pcs; ++pc)
        threads.emplace_back([&, pc] {
            const QString nome = QStringLiteral("pc_simultaneo_%1").arg(pc);
            bool chegou = false;
            try {
                const QSqlDatabase db = banco.outraConexao(nome);
                chegou = true;
                largada.arrive_and_wait();
                for (int r = 0; r < rodadas; ++r)
                    vez(db, pc, r);
            } catch (const std::exception& e) {
                if (!chegou)
                    largada.count_down();
                erros[pc] = QStringLiteral("PC %1: %2").arg(pc).arg(QString::fromUtf8(e.what()));
            }
            FechaConexao(nome);
        });
    for (std::thread& t : threads)
        t.join();
    QStringList falhas;
    for (const QString& e : erros)
        if (!e.isEmpty())
            falhas << e;
    return falhas;
}
