#include "LinhasDoGrupo.h"

#include "LinhasNota.h"
#include "PartesEmFios.h"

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

LinhasDoGrupo::Parte LinhasDoGrupo::Prepara(Motor motor, const QList<const NotaFiscal*>& notas,
                                            qsizetype de, qsizetype ate)
{
    Parte parte;
    const auto poe = [&parte](int tabela, LinhaTabela&& l) {
        std::vector<DeColunas>& grupos = parte[tabela];
        auto it = std::find_if(grupos.begin(), grupos.end(), [&l](const DeColunas& g) {
            return MesmosNomes(g.colunas, l.colunas);
        });
        if (it == grupos.end())
            it = grupos.insert(grupos.end(), DeColunas{l.colunas, {}, {}});
        it->valores.emplaceBack(std::move(l.valores));
    };
    for (qsizetype k = de; k < ate; ++k) {
        const NotaFiscal& nota = *notas[k];
        poe(0, LinhaCabecalhoNova(nota));
        for (int i = 0; i < nota.itens.size(); ++i)
            poe(1, LinhaItem(nota, i));
        for (int i = 0; i < nota.tributos.size(); ++i)
            poe(2, LinhaTributo(nota, i));
        poe(3, LinhaTransporte(nota));
    }
    // The values are let go on the thread that built them.
    for (int tabela = 0; tabela < Tabelas; ++tabela)
        for (DeColunas& g : parte[tabela]) {
            g.preparadas = PreparaLinhas(motor, NomeDaTabela(tabela), g.colunas, g.valores);
            g.valores = {};
        }
    return parte;
}

LinhasDoGrupo::LinhasDoGrupo(Motor motor, const QList<const NotaFiscal*>& notas)
{
    const qsizetype n = notas.size();
    const qsizetype quantas = PartesEmFios::Partes(n, NotasPorParte);
    partes_.resize(size_t(quantas));
    PartesEmFios(
        quantas,
        [&](qsizetype p) {
            partes_[size_t(p)] = Prepara(motor, notas, n * p / quantas, n * (p + 1) / quantas);
        },
        true)
        .esperaTodas();
}

void LinhasDoGrupo::insere(QSqlDatabase db) const
{
    for (int tabela = 0; tabela < Tabelas; ++tabela) {
        std::vector<std::pair<QStringList, QList<const LinhasMotor*>>> porColunas;
        for (const Parte& parte : partes_)
            for (const DeColunas& g : parte[tabela]) {
                auto it = std::find_if(porColunas.begin(), porColunas.end(),
                                       [&g](const auto& c) { return MesmosNomes(c.first, g.colunas); });
                if (it == porColunas.end())
                    it = porColunas.insert(porColunas.end(), {g.colunas, {}});
                it->second << &g.preparadas;
            }
        for (const auto& [colunas, preparadas] : porColunas)
            InserePreparadas(db, NomeDaTabela(tabela), colunas, preparadas);
    }
}
