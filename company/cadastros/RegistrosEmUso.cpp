#include "RegistrosEmUso.h"

#include "core/banco/ExisteTabela.h"
#include "core/banco/mod_FuncsSQL.h"

const QVector<ReferenciaRegistro>& ReferenciasPessoa()
{
    static const QVector<ReferenciaRegistro> lista = {
        // A note names its establishment and, apart from it, its issuer and its addressee.
        {QStringLiteral("CLFNotasFiscais"),
         QStringLiteral("CdPessoa = ? OR Emitente = ? OR Destinatario = ?"), QStringLiteral("ttt")},
        {QStringLiteral("lancamentos"), QStringLiteral("CodPessoa = ?"), QStringLiteral("n")},
        // The customers and suppliers registered under an establishment (an establishment row
        // may name itself).
        {QStringLiteral("CGePessoa"), QStringLiteral("CodEstabelecimento = ? AND CdPessoa <> ?"),
         QStringLiteral("nt")},
    };
    return lista;
}

const QVector<ReferenciaRegistro>& ReferenciasProduto()
{
    static const QVector<ReferenciaRegistro> lista = {
        {QStringLiteral("CLFNFItens"), QStringLiteral("CdProduto = ?"), QStringLiteral("t")},
        {QStringLiteral("CLFNFItensTrib"), QStringLiteral("CdProduto = ?"), QStringLiteral("t")},
        {QStringLiteral("inventario"), QStringLiteral("CodProduto = ?"), QStringLiteral("t")},
    };
    return lista;
}

const QVector<ReferenciaRegistro>& ReferenciasUnidade()
{
    static const QVector<ReferenciaRegistro> lista = {
        {QStringLiteral("CInProduto"), QStringLiteral("CdUnidade = ?"), QStringLiteral("t")},
    };
    return lista;
}

bool RegistroEmUso(QSqlDatabase db, const QVector<ReferenciaRegistro>& referencias,
                   const QString& codigo)
{
    bool numerico = false;
    const qint64 numero = codigo.toLongLong(&numerico);
    for (const ReferenciaRegistro& r : referencias) {
        if ((r.tipos.contains(QLatin1Char('n')) && !numerico) || !ExisteTabela(db, r.tabela))
            continue;
        QVariantList valores;
        for (const QChar tipo : r.tipos)
            valores.append(tipo == QLatin1Char('n') ? QVariant(numero) : QVariant(codigo));
        if (ExisteRegistro(db, r.tabela, r.condicao, valores))
            return true;
    }
    return false;
}
