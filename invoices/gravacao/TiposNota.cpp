#include "TiposNota.h"

#include "core/banco/ColunasTabela.h"
#include "core/numeros/FaixasCampos.h"

#include <QHash>

using namespace Qt::StringLiterals;

namespace {

// The database a connection opens, whose tables' columns are read for it.
QString BancoDe(const QSqlDatabase& db)
{
    return db.driverName() + u'\n' + db.hostName() + u'\n' + QString::number(db.port()) + u'\n' +
           db.databaseName();
}

// The tables whose further columns a note carries.
const QString TabelasDaNota[] = {u"CLFNotasFiscais"_s, u"LancamentoFrete"_s, u"CLFNFItens"_s,
                                 u"CLFNFItensTrib"_s};

// What the checks need of a row's further columns, in their order: each one's kind and its
// range as a decimal. Rows built alike share their names (NomesCompartilhados), so this is
// worked out once per database, table and list of names, not at each value.
struct ColunasConferidas {
    QString banco, tabela;
    QStringList nomes;
    QList<TipoCampo> tipos;
    QList<FaixasDaColuna> faixas;
    // The columns whose kind a value may miss: a text or binary column takes any value.
    QList<qsizetype> conferidas;
};

// Valid until the next call. The lists found move to the front, as FaixasResolvidas's.
const ColunasConferidas& Conferidas(const TiposDasTabelas& t, const QString& tabela,
                                    const QStringList& nomes)
{
    constexpr qsizetype Maximo = 32;
    static thread_local QList<ColunasConferidas> conhecidas;
    for (qsizetype i = 0; i < conhecidas.size(); ++i) {
        const ColunasConferidas& c = conhecidas[i];
        if (MesmosNomes(c.nomes, nomes) && c.tabela == tabela && c.banco == t.banco) {
            if (i > 0)
                conhecidas.move(i, 0);
            return std::as_const(conhecidas).first();
        }
    }
    const QHash<QString, TipoCampo> tipos = t.porTabela.value(tabela);
    ColunasConferidas c{t.banco, tabela, nomes, {}, FaixasResolvidas(tabela, nomes), {}};
    for (const QString& nome : nomes) {
        const TipoCampo tipo = tipos.value(nome.toLower(), TipoCampo::Texto);
        if (tipo != TipoCampo::Texto && tipo != TipoCampo::Binario)
            c.conferidas << c.tipos.size();
        c.tipos << tipo;
    }
    if (conhecidas.size() >= Maximo)
        conhecidas.removeLast();
    conhecidas.prepend(c);
    return std::as_const(conhecidas).first();
}

} // namespace

TiposDasTabelas TiposDasTabelasDaNota(QSqlDatabase db)
{
    // Read once per database and thread.
    static thread_local QHash<QString, TiposDasTabelas> lidos;
    const QString banco = BancoDe(db);
    auto it = lidos.find(banco);
    if (it == lidos.end()) {
        TiposDasTabelas t{banco, {}};
        for (const QString& tabela : TabelasDaNota) {
            QHash<QString, TipoCampo>& tipos = t.porTabela[tabela];
            for (const Coluna& c : ColunasDaTabela(db, tabela))
                tipos.insert(c.nome.toLower(), c.tipo);
        }
        it = lidos.insert(banco, t);
    }
    return *it;
}

std::optional<ResultadoNota> RecusaTiposNota(const TiposDasTabelas& tipos, const NotaFiscal& nota)
{
    const CabecalhoNota& h = nota.cabecalho;
    std::optional<ResultadoNota> recusa;
    // The list the row before passed (an item's tax rows share one), by its storage: the note
    // is not changed while it is checked.
    const QVariant* conferidos = nullptr;
    const QString* nomesConferidos = nullptr;
    QString tabelaConferida;
    // A row's further columns, each value against its column; `onde` names the row (" (item
    // 2)"), called only for a refusal, as every text of it.
    const auto confere = [&](const QString& tabela, const ColunasExtras& outros, auto onde) {
        if (recusa || outros.isEmpty())
            return;
        const QVariantList& valores = outros.valores();
        if (valores.constData() == conferidos && outros.nomes().constData() == nomesConferidos &&
            tabela == tabelaConferida)
            return;
        conferidos = valores.constData();
        nomesConferidos = outros.nomes().constData();
        tabelaConferida = tabela;
        const ColunasConferidas& c = Conferidas(tipos, tabela, outros.nomes());
        for (const qsizetype k : c.conferidas) {
            const QVariant& valor = valores[k];
            // Most values are typed by whoever made the row: nothing more to see.
            if (DoTipoDaColuna(c.tipos[k], valor))
                continue;
            const auto daNota = [&h] {
                return h.nrDoc.isEmpty() ? u"da nota"_s : u"da nota %1"_s.arg(h.nrDoc.left(60));
            };
            const QString& nome = c.nomes[k];
            std::optional<QString> mensagem;
            if (const std::optional<QString> motivo = RecusaTipoColuna(c.tipos[k], valor))
                mensagem = u"Valor inválido no campo %1%2 %3: %4."_s.arg(NomeDoCampo(nome), onde(),
                                                                         daNota(), *motivo);
            // A decimal column's number given as text passes its field's range as a number
            // does (LimitesNota.h).
            else if (c.tipos[k] == TipoCampo::Duplo && valor.typeId() == QMetaType::QString) {
                const QString texto = valor.toString();
                const FaixaCampo& faixa = c.faixas[k].decimal;
                if (!texto.isNull() && !faixa.contem(texto.toDouble()))
                    mensagem = RecusaNumeroNaFaixa(faixa, nome, texto.toDouble(),
                                                   onde() + u' ' + daNota());
            }
            if (!mensagem)
                continue;
            ResultadoNota r;
            r.recusa = RecusaNota::ValorInvalido;
            r.campo = nome + onde();
            r.cdDoc = h.cdDoc;
            r.mensagem = *mensagem;
            recusa = r;
            return;
        }
    };
    confere(u"CLFNotasFiscais"_s, h.outros, [] { return QString(); });
    confere(u"LancamentoFrete"_s, nota.transporte.outros, [] { return u" (transporte)"_s; });
    for (qsizetype i = 0; i < nota.itens.size(); ++i)
        confere(u"CLFNFItens"_s, nota.itens[i].outros, [i] { return u" (item %1)"_s.arg(i + 1); });
    for (qsizetype i = 0; i < nota.tributos.size(); ++i)
        confere(u"CLFNFItensTrib"_s, nota.tributos[i].outros,
                [i] { return u" (tributo %1)"_s.arg(i + 1); });
    return recusa;
}
