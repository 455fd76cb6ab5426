#include "LinhasDoGrupo.h"

#include "LinhasNota.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

// A part takes at least this many notes: a group of a few notes is built where it is saved.
constexpr qsizetype NotasPorParte = 100;

// Rows built and kept as values before they are converted for the engine and let go: a part's
// rows as values (a note's tax rows take some 40 KB) would otherwise stay until the part ends.
constexpr qsizetype LinhasPorConversao = 64;

const QString& NomeDaTabela(int tabela)
{
    static const QString nomes[] = {u"CLFNotasFiscais"_s, u"CLFNFItens"_s, u"CLFNFItensTrib"_s,
                                    u"LancamentoFrete"_s};
    return nomes[tabela];
}

} // namespace

void LinhasDoGrupo::prepara(qsizetype indice)
{
    const int tabela = int(indice / quantas_);
    const qsizetype p = indice % quantas_;
    const qsizetype n = notas_.size();
    Parte& parte = partes_[size_t(indice)];
    const auto converte = [this, tabela](DeColunas& g) {
        AcrescentaLinhas(g.preparadas, NomeDaTabela(tabela), g.colunas, g.valores);
        g.valores.clear();
    };
    const auto poe = [&](LinhaTabela&& l) {
        auto it = std::find_if(parte.begin(), parte.end(), [&l](const DeColunas& g) {
            return MesmosNomes(g.colunas, l.colunas);
        });
        if (it == parte.end()) {
            it = parte.insert(parte.end(), DeColunas{l.colunas, {}, {}});
            it->preparadas.sqlite = motor_ == Motor::SQLite;
        }
        it->valores.emplaceBack(std::move(l.valores));
        if (it->valores.size() >= LinhasPorConversao)
            converte(*it);
    };
    for (qsizetype k = n * p / quantas_; k < n * (p + 1) / quantas_; ++k) {
        const NotaFiscal& nota = *notas_[k];
        if (tabela == 0)
            poe(LinhaCabecalhoNova(nota));
        else if (tabela == 1)
            for (int i = 0; i < nota.itens.size(); ++i)
                poe(LinhaItem(nota, i));
        else if (tabela == 2)
            for (int i = 0; i < nota.tributos.size(); ++i)
                poe(LinhaTributo(nota, i));
        else
            poe(LinhaTransporte(nota));
    }
    // The values are let go on the thread that built them.
    for (DeColunas& g : parte) {
        converte(g);
        g.valores = {};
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
            fios_->espera(indice);
            for (const DeColunas& g : partes_[size_t(indice)]) {
                auto it = std::find_if(porColunas.begin(), porColunas.end(), [&g](const auto& c) {
                    return MesmosNomes(c.first, g.colunas);
                });
                if (it == porColunas.end())
                    it = porColunas.insert(porColunas.end(), {g.colunas, {}});
                it->second << &g.preparadas;
            }
        }
        for (const auto& [colunas, preparadas] : porColunas)
            InserePreparadas(db, NomeDaTabela(tabela), colunas, preparadas);
    }
}
