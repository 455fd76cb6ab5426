#include "TiposNota.h"

#include "core/banco/ColunasTabela.h"
#include "core/numeros/FaixasCampos.h"

#include <QHash>

using namespace Qt::StringLiterals;

namespace {

// The kinds of a table's columns by name in lower case, read once per database and table.
const QHash<QString, TipoCampo>& TiposDaTabela(QSqlDatabase db, const QString& tabela)
{
    static thread_local QHash<QString, QHash<QString, TipoCampo>> lidos;
    const QString chave = db.driverName() + u'\n' + db.hostName() + u'\n' +
                          QString::number(db.port()) + u'\n' + db.databaseName() + u'\n' + tabela;
    auto it = lidos.find(chave);
    if (it == lidos.end()) {
        QHash<QString, TipoCampo> tipos;
        for (const Coluna& c : ColunasDaTabela(db, tabela))
            tipos.insert(c.nome.toLower(), c.tipo);
        it = lidos.insert(chave, tipos);
    }
    return *it;
}

// The kinds of a row's further columns, in their order; rows built alike share their names
// (NomesCompartilhados), so the kinds are worked out once per list of names.
QList<TipoCampo> TiposDasColunas(const QHash<QString, TipoCampo>& tipos, const QString& tabela,
                                 const QStringList& nomes)
{
    struct Conhecidos {
        QString tabela;
        QStringList nomes;
        QList<TipoCampo> tipos;
    };
    constexpr qsizetype Maximo = 32;
    static thread_local QList<Conhecidos> conhecidos;
    for (const Conhecidos& c : std::as_const(conhecidos))
        if (c.tabela == tabela && MesmosNomes(c.nomes, nomes))
            return c.tipos;
    QList<TipoCampo> lista;
    for (const QString& nome : nomes)
        lista << tipos.value(nome.toLower(), TipoCampo::Texto);
    if (conhecidos.size() >= Maximo)
        conhecidos.removeFirst();
    conhecidos.append({tabela, nomes, lista});
    return lista;
}

} // namespace

std::optional<ResultadoNota> RecusaTiposNota(QSqlDatabase db, const NotaFiscal& nota)
{
    struct Linha {
        const char16_t* tabela;
        const ColunasExtras* outros;
        QString onde;
    };
    QList<Linha> linhas{{u"CLFNotasFiscais", &nota.cabecalho.outros, {}},
                        {u"LancamentoFrete", &nota.transporte.outros, u" (transporte)"_s}};
    for (qsizetype i = 0; i < nota.itens.size(); ++i)
        linhas.append({u"CLFNFItens", &nota.itens[i].outros, u" (item %1)"_s.arg(i + 1)});
    for (qsizetype i = 0; i < nota.tributos.size(); ++i)
        linhas.append({u"CLFNFItensTrib", &nota.tributos[i].outros, u" (tributo %1)"_s.arg(i + 1)});
    for (const Linha& l : linhas) {
        if (l.outros->isEmpty())
            continue;
        const QString tabela = QString::fromUtf16(l.tabela);
        const QList<TipoCampo> tipos =
            TiposDasColunas(TiposDaTabela(db, tabela), tabela, l.outros->nomes());
        for (qsizetype k = 0; k < tipos.size(); ++k) {
            const QVariant& valor = l.outros->valores()[k];
            const QString& nome = l.outros->nomes()[k];
            const CabecalhoNota& c = nota.cabecalho;
            const QString daNota =
                c.nrDoc.isEmpty() ? u"da nota"_s : u"da nota %1"_s.arg(c.nrDoc.left(60));
            std::optional<QString> mensagem;
            if (const std::optional<QString> motivo = RecusaTipoColuna(tipos[k], valor))
                mensagem =
                    u"Valor inválido no campo %1%2 %3: %4."_s.arg(nome, l.onde, daNota, *motivo);
            // A decimal column's number given as text passes its field's range as a number
            // does (LimitesNota.h).
            else if (tipos[k] == TipoCampo::Duplo && valor.typeId() == QMetaType::QString &&
                     !valor.toString().isNull())
                mensagem =
                    RecusaNumeroCampo(nome, valor.toString().toDouble(), l.onde + u' ' + daNota);
            if (!mensagem)
                continue;
            ResultadoNota r;
            r.recusa = RecusaNota::ValorInvalido;
            r.campo = nome + l.onde;
            r.cdDoc = c.cdDoc;
            r.mensagem = *mensagem;
            return r;
        }
    }
    return std::nullopt;
}
