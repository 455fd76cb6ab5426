/*
 * Builds the stored rows of a group of notes in numbered parts, each covering one table and one
 * stretch of the notes, and then writes them table by table. The constructor sizes partes_ once
 * and hands prepara to PartesEmFios; a call of prepara fills just its own entry, so parts built at
 * the same time share nothing they write. insere waits for a part before reading it, then joins
 * the rows of all stretches that have the same columns.
 */
#include "LinhasDoGrupo.h"

#include "LinhasNota.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

// A part takes at least this many notes: a group of a few notes is built where it is saved.
constexpr qsizetype NotasPorParte = 100;

const QString& NomeDaTabela(int tabela)
{
    static const QString nomes[] = {u"CLFNotasFiscais"_s, u"CLFNFItens"_s, u"CLFNFItensTrib"_s,
                                    u"LancamentoFrete"_s};
    return nomes[tabela];
}

} // namespace

// Parts are numbered table after table: with 3 stretches, part 7 is table 7 / 3 = 2 (the tax rows)
// and stretch 7 % 3 = 1 of the notes.
void LinhasDoGrupo::prepara(qsizetype indice)
{
    const int tabela = int(indice / quantas_);
    const qsizetype p = indice % quantas_;
    const qsizetype n = notas_.size();
    Parte& parte = partes_[size_t(indice)];
    const bool sqlite = motor_ == Motor::SQLite;
    // One row's writer for the part, its room taken once.
    LinhaNoMotor linha(sqlite);
    const auto poe = [&] {
        auto it = std::find_if(parte.begin(), parte.end(), [&linha](const DeColunas& g) {
            return MesmosNomes(g.colunas, linha.colunas);
        });
        if (it == parte.end()) {
            it = parte.insert(parte.end(), DeColunas{linha.colunas, {}});
            it->preparadas.sqlite = sqlite;
        }
        it->preparadas.acrescenta(linha.escrita, NomeDaTabela(tabela), it->colunas);
    };
    // One stretch ends where the next begins, so no note is skipped or taken twice: 250 notes in 3
    // stretches give 0 to 82, 83 to 165 and 166 to 249.
    for (qsizetype k = n * p / quantas_; k < n * (p + 1) / quantas_; ++k) {
        const NotaFiscal& nota = *notas_[k];
        if (tabela == 0) {
            PoeCabecalhoNovo(linha, nota);
            poe();
        } else if (tabela == 1) {
            for (int i = 0; i < nota.itens.size(); ++i) {
                PoeItem(linha, nota, i);
                poe();
            }
        } else if (tabela == 2) {
            for (int i = 0; i < nota.tributos.size(); ++i) {
                PoeTributo(linha, nota, i);
                poe();
            }
        } else {
            PoeTransporte(linha, nota);
            poe();
        }
    }
}

LinhasDoGrupo::LinhasDoGrupo(Motor motor, const QList<const NotaFiscal*>& notas)
    : motor_(motor), notas_(notas), quantas_(PartesEmFios::Partes(notas.size(), NotasPorParte)),
      partes_(size_t(Tabelas * quantas_))
{
    // A group of a few notes is built where it is saved.
    const qsizetype todas = Tabelas * quantas_;
    fios_ = std::make_unique<PartesEmFios>(
        todas, [this](qsizetype i) { prepara(i); }, notas.size() < 2 * NotasPorParte ? todas : 0,
        1);
}

void LinhasDoGrupo::insere(QSqlDatabase db)
{
    for (int tabela = 0; tabela < Tabelas; ++tabela) {
        std::vector<std::pair<QStringList, QList<const LinhasMotor*>>> porColunas;
        for (qsizetype p = 0; p < quantas_; ++p) {
            const qsizetype indice = tabela * quantas_ + p;
            // Nothing of the part may be read before this returns; taking the stretches in order
            // also keeps the rows in the notes' order.
            fios_->espera(indice);
            for (const DeColunas& g : partes_[size_t(indice)]) {
                auto it = std::find_if(porColunas.begin(), porColunas.end(), [&g](const auto& c) {
                    return MesmosNomes(c.first, g.colunas);
                });
                if (it == porColunas.end())
                    it = porColunas.insert(porColunas.end(), {g.colunas, {}});
                // Only the address is kept. It stays good until the write below because a finished
                // part is not changed again.
                it->second << &g.preparadas;
            }
        }
        for (const auto& [colunas, preparadas] : porColunas)
            InserePreparadas(db, NomeDaTabela(tabela), colunas, preparadas);
    }
}
