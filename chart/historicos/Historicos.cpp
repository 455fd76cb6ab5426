#include "Historicos.h"

#include "core/banco/ChaveSemCaixa.h"
#include "core/banco/ErroBanco.h"
#include "core/banco/ExecutaSQL.h"
#include "core/banco/Transacao.h"
#include "core/banco/mod_FuncsSQL.h"

#include <QSqlQuery>

namespace {

ConflitoHistorico Conflito(QSqlDatabase db, int codigo, const QString& identificacao,
                           const QString& descricao)
{
    const auto usado = [&](const QString& coluna, const QString& texto) {
        return ExisteRegistro(db, QStringLiteral("historico"),
                              QStringLiteral("chave_%1 = ? AND codigo <> ?").arg(coluna),
                              {ChaveSemCaixa(texto), codigo});
    };
    if (usado(QStringLiteral("identificacao"), identificacao))
        return ConflitoHistorico::Abreviacao;
    if (usado(QStringLiteral("descricao"), descricao))
        return ConflitoHistorico::Descricao;
    return ConflitoHistorico::Nenhum;
}

} // namespace

QVector<Historico> LeHistoricos(QSqlDatabase db)
{
    QVector<Historico> lista;
    QSqlQuery q = ExecutaSQL(
        db, QStringLiteral("SELECT codigo, identificacao, descricao FROM "
                           "historico ORDER BY identificacao COLLATE portugues, codigo"));
    while (q.next())
        lista.append({q.value(0).toInt(), q.value(1).toString(), q.value(2).toString()});
    return lista;
}

ConflitoHistorico GravaHistorico(QSqlDatabase db, int codigo, const QString& identificacao,
                                 const QString& descricao)
{
    try {
        Transacao t(db);
        const ConflitoHistorico c = Conflito(db, codigo, identificacao, descricao);
        if (c != ConflitoHistorico::Nenhum)
            return c;
        if (codigo == 0)
            ExecutaSQL(
                db,
                QStringLiteral("INSERT INTO historico (identificacao, descricao, "
                               "chave_identificacao, chave_descricao) VALUES (?, ?, ?, ?)"),
                {identificacao, descricao, ChaveSemCaixa(identificacao), ChaveSemCaixa(descricao)});
        else
            ExecutaSQL(db,
                       QStringLiteral("UPDATE historico SET identificacao = ?, descricao = ?, "
                                      "chave_identificacao = ?, chave_descricao = ? "
                                      "WHERE codigo = ?"),
                       {identificacao, descricao, ChaveSemCaixa(identificacao),
                        ChaveSemCaixa(descricao), codigo});
        t.confirma();
        return ConflitoHistorico::Nenhum;
    } catch (const ErroBanco&) {
        // Another PC stored the same abbreviation or text in the meantime.
        const ConflitoHistorico c = Conflito(db, codigo, identificacao, descricao);
        if (c == ConflitoHistorico::Nenhum)
            throw;
        return c;
    }
}

void ExcluiHistorico(QSqlDatabase db, int codigo)
{
    ExecutaSQL(db, QStringLiteral("DELETE FROM historico WHERE codigo = ?"), {codigo});
}
