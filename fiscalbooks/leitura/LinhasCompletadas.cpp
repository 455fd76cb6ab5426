#include "LinhasCompletadas.h"
#include "LinhasFiscais.h"
#include "ValoresDosLancamentos.h"

#include "core/banco/ErroBanco.h"
#include "core/banco/ExecutaSQL.h"
#include "core/banco/InsercaoEmBloco.h"
#include "core/banco/LeituraDireta.h"
#include "core/banco/LeituraPorCodigos.h"
#include "core/banco/Transacao.h"
#include "core/numeros/Dinheiro.h"
#include "invoices/modelo/ImpostoDaLinha.h"
#include "invoices/modelo/LinhasGuardadas.h"
#include "invoices/modelo/PartesDaNota.h"
#include "invoices/modelo/SituacaoDocumento.h"

#include <QHash>
#include <algorithm>
#include <array>
#include <optional>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

constexpr qsizetype NotasPorBloco = 1000;

// A tax row as the books read it and as the kept form holds it.
struct TributoACompletar {
    QString produto, tributo, cfop, indicadorBase;
    qint64 base = 0, reducao = 0;
    double aliquota = 0;
    std::optional<qint64> imposto;
    qint64 linha = 0;
    std::array<qint64, 4> extras{}; // expenses, freight, insurance, discount
    qsizetype naNota = -1;
};

struct NotaACompletar {
    double total = 0;                 // ValorTotCont
    std::optional<qint64> lancamento; // its entry's code
    qint64 valor = 0;                 // cents split
    bool exata = true;
    PartesDaNota partes;
    std::vector<TributoACompletar> linhas;
};

// The cents of a stored amount that the kept form reads back as the same real.
bool CentavosExatos(double reais, qint64& centavos)
{
    centavos = CentavosDeReais(reais);
    return double(centavos) / 100.0 == reais &&
           CentavosDeReais(double(centavos) / 100.0) == centavos;
}

bool DentroDaFaixa(qint64 centavos)
{
    return centavos >= 0 && centavos <= MaiorValorCentavos;
}

// The kept text of a note, or a null text where the kept form cannot give its rows.
QString TextoDaNota(NotaACompletar& n)
{
    if (!n.exata || n.linhas.empty() || n.partes.totalItens() == 0 || !DentroDaFaixa(n.valor))
        return {};
    const std::vector<qint64>& partes = n.partes.partes(n.valor);
    QString texto;
    for (const TributoACompletar& r : n.linhas) {
        const ItemPar* par = n.partes.par(r.naNota);
        if (!par || !DentroDaFaixa(partes[size_t(par->indice)]))
            return {};
        EscreveLinhaGuardada(texto, {.produto = r.produto,
                                     .tributo = r.tributo,
                                     .cfop = r.cfop,
                                     .indicadorBase = r.indicadorBase,
                                     .base = r.base,
                                     .reducao = r.reducao,
                                     .aliquota = r.aliquota,
                                     .imposto = r.imposto,
                                     .linha = r.linha,
                                     .despesas = r.extras[0],
                                     .frete = r.extras[1],
                                     .seguro = r.extras[2],
                                     .desconto = r.extras[3],
                                     .parte = partes[size_t(par->indice)],
                                     .linhaItem = par->linha});
    }
    return texto;
}

struct NotaCompletada {
    qint64 documento = 0, valor = 0;
    QString texto;
};

// The notes a statement keeps the lines of: the block's last statement takes its last note again
// to fill its places, so that every statement has one text, prepared once.
constexpr qsizetype NotasPorComando = 32;

// UPDATE of NotasPorComando notes by their codes: each note's value and text picked by its code,
// the notes found by their codes' index (a list of codes on the key, which no statistics turn
// into a walk of the company's notes).
QString ComandoDasLinhas()
{
    QString valores, textos, codigos;
    for (qsizetype k = 0; k < NotasPorComando; ++k) {
        valores += u" WHEN ? THEN CAST(? AS BIGINT)"_s;
        textos += u" WHEN ? THEN ?"_s;
        codigos += k == 0 ? u"?"_s : u", ?"_s;
    }
    return u"UPDATE CLFNotasFiscais SET VlContabilRepartido = CASE CdDoc%1 END, LinhasLivro = "
           u"CASE CdDoc%2 END WHERE CdDoc IN (%3) AND LinhasLivro IS NULL AND "
           u"VlContabilRepartido IS NULL"_s.arg(valores, textos, codigos);
}

// The kept lines of the block's notes, each written only while the note still has none,
// NotasPorComando notes a statement, kept prepared on the connection's handle.
void GuardaLinhas(QSqlDatabase db, const std::vector<NotaCompletada>& notas)
{
    static const QString comando = ComandoDasLinhas();
    QVariantList valores;
    for (size_t de = 0; de < notas.size(); de += size_t(NotasPorComando)) {
        const auto nota = [&](qsizetype k) -> const NotaCompletada& {
            return notas[std::min(de + size_t(k), notas.size() - 1)];
        };
        valores.clear();
        valores.reserve(5 * NotasPorComando);
        for (qsizetype k = 0; k < NotasPorComando; ++k)
            valores << nota(k).documento << nota(k).valor;
        for (qsizetype k = 0; k < NotasPorComando; ++k)
            valores << nota(k).documento << nota(k).texto;
        for (qsizetype k = 0; k < NotasPorComando; ++k)
            valores << nota(k).documento;
        ExecutaComandoGuardado(db, comando, valores);
    }
}

// One block: the company's first listed notes, from `de` to `ate`.
void CompletaBloco(QSqlDatabase db, int empresa, qint64 de, qint64 ate)
{
    Transacao t(db);
    // The block's notes from their own table, then their entries, items and tax rows each by
    // their codes through their table's key, as the books read them: no plan walks the
    // company's entries once per note, nor another company's notes between the block's.
    QHash<qint64, NotaACompletar> notas;
    std::vector<qint64> lancamentos, documentos;
    PercorreLeitura(
        db,
        u"SELECT n.CdDoc, n.SituacaoNotaICMS_IPI, n.ValorTotCont, n.CodNotaSS_LP, "
        u"n.ValorIcmsST FROM CLFNotasFiscais n WHERE n.CodEmpresa = ? AND n.CdDoc >= ? AND "
        u"n.CdDoc <= ? AND n.LinhasLivro IS NULL AND n.VlContabilRepartido IS NULL"_s,
        {empresa, de, ate}, [&](const LinhaLida& q) {
            if (DocumentoSemValores(q.texto(1)))
                return;
            NotaACompletar& n = notas[q.inteiro(0)];
            documentos.push_back(q.inteiro(0));
            n.total = q.real(2);
            if (!q.nula(3)) {
                n.lancamento = q.inteiro(3);
                lancamentos.push_back(q.inteiro(3));
            }
            if (!q.nula(4))
                n.partes.substituicaoDoCabecalho(CentavosDeReais(q.real(4)));
        });
    const QHash<qint64, double> valorDoLancamento =
        ValoresDosLancamentos(db, std::move(lancamentos), empresa);
    for (NotaACompletar& n : notas) {
        const auto it =
            n.lancamento ? valorDoLancamento.constFind(*n.lancamento) : valorDoLancamento.cend();
        n.valor = CentavosDeReais(it != valorDoLancamento.cend() ? *it : n.total);
    }
    const CodigosLidos dosDocumentos(std::move(documentos));
    TextosRepetidos textos;
    for (qsizetype leitura = 0; leitura < dosDocumentos.leituras(); ++leitura)
        PercorreLeitura(
            db,
            u"SELECT i.CdDoc, i.CdProduto, i.Linha, i.QtProduto, i.VlPrVeProduto, "
            u"i.DescTotItem, i.VlFreteItem, i.DespAcessoriasItem, i.VlSeguroItem FROM "_s +
                u"CLFNFItens i WHERE "_s + dosDocumentos.condicao(leitura, u"i.CdDoc"_s),
            dosDocumentos.valores(leitura), [&](const LinhaLida& q) {
                const auto it = notas.find(q.inteiro(0));
                if (it == notas.end())
                    return;
                const auto medida = [&q](int c) {
                    return q.nula(c) ? std::nullopt : std::optional<double>(q.real(c));
                };
                it->partes.item(q.nula(1) ? QString() : textos(q, 1),
                                q.nula(2) ? std::nullopt : std::optional<qint64>(q.inteiro(2)),
                                medida(3), medida(4),
                                {CentavosDeReais(q.real(5)), CentavosDeReais(q.real(6)),
                                 CentavosDeReais(q.real(7)), CentavosDeReais(q.real(8))});
            });
    for (qsizetype leitura = 0; leitura < dosDocumentos.leituras(); ++leitura)
        PercorreLeitura(
            db,
            u"SELECT t.CdDoc, t.CdProduto, t.CdTributo, t.CdCFOP, t.CdIndicadorBase, "
            u"t.VlBaseCalculo, t.VlReduce, t.VlAliquota, t.ValorTrib, COALESCE(t.Linha, 0), "
            u"t.DespAcessoriasItem, t.VlFreteItem, t.VlSeguroItem, t.VlDescontoItem, t.vICMSST, "
            u"t.VlFinalItem, t.LinhaDoItem FROM "_s +
                u"CLFNFItensTrib t WHERE "_s + dosDocumentos.condicao(leitura, u"t.CdDoc"_s),
            dosDocumentos.valores(leitura), [&](const LinhaLida& q) {
                const auto it = notas.find(q.inteiro(0));
                if (it == notas.end() || !it->exata)
                    return;
                NotaACompletar& n = *it;
                TributoACompletar& r = n.linhas.emplace_back();
                r.produto = textos(q, 1);
                r.tributo = textos(q, 2);
                r.cfop = textos(q, 3);
                r.indicadorBase = textos(q, 4);
                const double base = q.real(5), reducao = q.real(6);
                r.aliquota = q.real(7);
                r.linha = q.inteiro(9);
                n.exata = CentavosExatos(base, r.base) && CentavosExatos(reducao, r.reducao);
                if (!q.nula(8)) {
                    qint64 imposto = 0;
                    n.exata = n.exata && CentavosExatos(q.real(8), imposto);
                    r.imposto = imposto;
                }
                for (int k = 0; k < 4; ++k)
                    r.extras[size_t(k)] = CentavosDeReais(q.real(10 + k));
                const bool ipi = r.tributo == u"IPI"_s;
                r.naNota = n.partes.tributo(
                    q.nula(1) ? QString() : r.produto, r.tributo, r.linha, r.base,
                    ipi ? ImpostoDoTributo(q.nula(8), q.real(8), r.aliquota, base - reducao) : 0,
                    QString(), CentavosDeReais(q.real(14)),
                    q.nula(15) ? std::nullopt : std::optional<qint64>(CentavosDeReais(q.real(15))),
                    q.nula(16) ? std::nullopt : std::optional<qint64>(q.inteiro(16)));
            });
    std::vector<NotaCompletada> completadas;
    completadas.reserve(size_t(notas.size()));
    for (auto it = notas.begin(); it != notas.end(); ++it) {
        // The rows in the order the note save keeps them, by their line in the note.
        std::stable_sort(it->linhas.begin(), it->linhas.end(),
                         [](const TributoACompletar& a, const TributoACompletar& b) {
                             return a.linha < b.linha;
                         });
        QString texto = TextoDaNota(*it);
        if (!texto.isNull())
            completadas.push_back({it.key(), it->valor, std::move(texto)});
    }
    GuardaLinhas(db, completadas);
    ExecutaComando(db,
                   u"DELETE FROM NotasSemLinhasLivro WHERE CodEmpresa = ? AND CdDoc >= ? AND "
                   u"CdDoc <= ?"_s,
                   {empresa, de, ate});
    t.confirma();
}

} // namespace

qsizetype BlocosDeLinhasACompletar(QSqlDatabase db, int empresa)
{
    const qint64 listadas =
        ValorSQL(db, u"SELECT COUNT(*) FROM NotasSemLinhasLivro WHERE CodEmpresa = ?"_s, {empresa})
            .toLongLong();
    return qsizetype((listadas + NotasPorBloco - 1) / NotasPorBloco);
}

void CompletaLinhasGuardadas(QSqlDatabase db, int empresa, const std::function<void()>& passo)
{
    if (EmTransacao(db.connectionName()))
        return;
    try {
        for (;;) {
            std::vector<qint64> codigos;
            PercorreLeitura(db,
                            u"SELECT CdDoc FROM NotasSemLinhasLivro WHERE CodEmpresa = ? "
                            u"ORDER BY CdDoc LIMIT %1"_s.arg(NotasPorBloco),
                            {empresa},
                            [&](const LinhaLida& q) { codigos.push_back(q.inteiro(0)); });
            if (codigos.empty())
                return;
            CompletaBloco(db, empresa, codigos.front(), codigos.back());
            if (passo)
                passo();
            if (qsizetype(codigos.size()) < NotasPorBloco)
                return;
        }
    } catch (const ErroConexaoPerdida&) {
        throw;
    } catch (const ErroBanco&) {
        // Refused (the company not held by this program): the notes stay listed and formed from
        // their items.
    }
}
