#pragma once

#include "BancoTeste.h"

#include <QString>
#include <QStringList>
#include <barrier>
#include <exception>
#include <functional>
#include <mutex>
#include <set>
#include <thread>
#include <vector>

// Runs the work of several PCs at the same moment: one thread per PC, each on its own connection
// to the test database. Every round starts behind a barrier that releases the PCs together once
// each has its connection open and has finished the round before. vez(db, pc, rodada) runs
// `rodadas` times per PC. Returns the errors the PCs met ("PC 1: ..."), none when all went
// through; a PC that fails leaves the barrier, so the others go on.
inline QStringList EmThreadsAoMesmoTempo(const BancoTeste& banco, int pcs, int rodadas,
                                         const std::function<void(QSqlDatabase, int, int)>& vez)
{
    std::barrier largada(pcs);
    std::vector<QString> erros(pcs);
    std::vector<std::thread> threads;
    for (int pc = 0; pc < pcs; ++pc)
        threads.emplace_back([&, pc] {
            const QString nome = QStringLiteral("pc_simultaneo_%1").arg(pc);
            try {
                const QSqlDatabase db = banco.outraConexao(nome);
                for (int r = 0; r < rodadas; ++r) {
                    largada.arrive_and_wait();
                    vez(db, pc, r);
                }
            } catch (const std::exception& e) {
                largada.arrive_and_drop();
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

// The threads the PCs' work ran on: each PC must have had a thread of its own, apart from the
// test's, for their connections to have worked at once.
class ThreadsDosPCs {
public:
    void anota(std::thread::id id)
    {
        const std::lock_guard trava(guarda_);
        ids_.insert(id);
    }
    bool cadaPCNaSuaThread(int pcs) const
    {
        const std::lock_guard trava(guarda_);
        return int(ids_.size()) == pcs && !ids_.contains(std::this_thread::get_id());
    }

private:
    mutable std::mutex guarda_;
    std::set<std::thread::id> ids_;
};
