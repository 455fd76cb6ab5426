#include "banco/mod_FuncsSQL.h"

#include "banco/Conexao.h"
#include "banco/ErroBanco.h"
#include "banco/ExecutaSQL.h"
#include "banco/Transacao.h"
#include "programa/EstadoPrograma.h"

#include <QDate>
#include <QLocale>
#include <QRegularExpression>
#include <cmath>

namespace {

const QLocale& Regional()
{
    static const QLocale local(QLocale::Portuguese, QLocale::Brazil);
    return local;
}

// A number typed in the regional form, or in the plain form with a decimal point.
bool LeNumero(const QString& texto, double& numero)
{
    const QString t = texto.trimmed();
    bool ok = false;
    numero = Regional().toDouble(t, &ok);
    if (!ok)
        numero = QLocale::c().toDouble(t, &ok);
    return ok && std::isfinite(numero);
}

QDate LeData(const QString& texto)
{
    const QString t = texto.trimmed();
    static const QRegularExpression dma(QStringLiteral("^(\\d{1,2})/(\\d{1,2})/(\\d{2,4})"));
    const QRegularExpressionMatch m = dma.match(t);
    if (m.hasMatch()) {
        int ano = m.captured(3).toInt();
        if (m.captured(3).size() == 2)
            ano += ano < 30 ? 2000 : 1900;
        return QDate(ano, m.captured(2).toInt(), m.captured(1).toInt());
    }
    return QDate::fromString(t.left(10), Qt::ISODate);
}

QString ComandoSelect(const QString& tabela, const QString& campos, const QString& condicao,
                      const QString& ordem, const QString& agrupamento)
{
    QString sql = QStringLiteral("SELECT ") + campos.trimmed() + QStringLiteral(" FROM ") + tabela;
    if (!condicao.isEmpty())
        sql += QStringLiteral(" WHERE ") + condicao;
    if (!agrupamento.isEmpty())
        sql += QStringLiteral(" GROUP BY ") + agrupamento;
    if (!ordem.isEmpty())
        sql += QStringLiteral(" ORDER BY ") + ordem;
    return sql;
}

QString CondicaoOpcional(const QString& condicao)
{
    return condicao.isEmpty() ? QString() : QStringLiteral(" WHERE ") + condicao;
}

void VerificaArranjos(const QStringList& campos, const QStringList& valores,
                      const QStringList& tipos)
{
    if (valores.size() < campos.size() || tipos.size() < campos.size())
        throw ErroBanco(QStringLiteral("Há menos valores ou tipos que campos."));
}

} // namespace

QVariant ValorPorTipo(const QString& valor, const QString& tipo)
{
    if (tipo == QLatin1String("string"))
        return valor.isNull() ? QVariant(QStringLiteral("")) : QVariant(valor);
    if (tipo == QLatin1String("long")) {
        double d = 0;
        return LeNumero(valor, d) ? QVariant(qint64(std::nearbyint(d))) : QVariant(qint64(0));
    }
    if (tipo == QLatin1String("double")) {
        double d = 0;
        return LeNumero(valor, d) ? QVariant(d) : QVariant(0.0);
    }
    if (tipo == QLatin1String("date")) {
        if (valor.trimmed().isEmpty() || valor == QLatin1String("Null"))
            return QVariant(QMetaType::fromType<QDate>());
        const QDate d = LeData(valor);
        if (!d.isValid())
            throw ErroBanco(QStringLiteral("Data inválida: '%1'.").arg(valor));
        return d;
    }
    if (tipo == QLatin1String("boolean")) {
        double d = 0;
        if (!LeNumero(valor, d))
            throw ErroBanco(QStringLiteral("Valor lógico inválido: '%1'.").arg(valor));
        return d != 0;
    }
    throw ErroBanco(QStringLiteral("Tipo de campo desconhecido: '%1'.").arg(tipo));
}

void AbreBancoDados()
{
    ConexaoBanco = QSqlDatabase();
    const QString descricao = MontaStringConexao(ParametrosConfigRede());
    ConexaoBanco = AbreConexao(descricao, NomeConexaoBanco);
}

void AbreRecordset(QSqlDatabase conn, Recordset& rs, const QString& tabela, const QString& campos,
                   const QString& condicao, const QString& ordem, const QString& agrupamento,
                   const QVariantList& valores)
{
    rs.open(conn, ComandoSelect(tabela, campos, condicao, ordem, agrupamento), valores);
}

bool ExisteRegistro(QSqlDatabase conn, const QString& tabela, const QString& condicao,
                    const QVariantList& valores)
{
    QSqlQuery q = ExecutaSQL(conn,
                             QStringLiteral("SELECT 1 FROM ") + tabela +
                                 CondicaoOpcional(condicao) + QStringLiteral(" LIMIT 1"),
                             valores);
    return q.next();
}

qint64 ProximoCodigo(QSqlDatabase conn, const QString& campo, const QString& tabela,
                     const QString& condicao, const QVariantList& valores)
{
    const QVariant maior =
        ValorSQL(conn,
                 QStringLiteral("SELECT MAX(CLNG(") + campo + QStringLiteral(")) FROM ") + tabela +
                     CondicaoOpcional(condicao),
                 valores);
    return maior.isNull() ? 1 : maior.toLongLong() + 1;
}

qint64 ProximoCodigoTabela(const QString& tabela)
{
    const QString nome = QStringLiteral("ProximoCodigoTabela");
    qint64 proximo = 1;
    {
        QSqlDatabase db = AbreConexao(StringConexao, nome);
        const QVariant maior =
            ValorSQL(db, QStringLiteral("SELECT MAX(Codigo) AS MaxCod FROM ") + tabela);
        proximo = maior.isNull() ? 1 : maior.toLongLong() + 1;
    }
    FechaConexao(nome);
    return proximo;
}

void InsereRegistro(QSqlDatabase conn, const QString& tabela, const QStringList& campos,
                    const QStringList& valores, const QStringList& tipos)
{
    VerificaArranjos(campos, valores, tipos);
    QVariantList ligados;
    QStringList marcas;
    for (qsizetype i = 0; i < campos.size(); ++i) {
        ligados << ValorPorTipo(valores[i], tipos[i]);
        marcas << QStringLiteral("?");
    }
    ExecutaComando(conn,
                   QStringLiteral("INSERT INTO ") + tabela + QStringLiteral(" (") +
                       campos.join(u',') + QStringLiteral(") VALUES (") + marcas.join(u',') + u')',
                   ligados);
}

void AtualizaRegistro(QSqlDatabase conn, const QString& tabela, const QString& condicao,
                      const QStringList& campos, const QStringList& valores,
                      const QStringList& tipos, const QVariantList& valoresCondicao)
{
    VerificaArranjos(campos, valores, tipos);
    if (condicao.trimmed().isEmpty())
        throw ErroBanco(QStringLiteral("Atualização sem condição recusada."));
    QVariantList ligados;
    QStringList atribuicoes;
    for (qsizetype i = 0; i < campos.size(); ++i) {
        ligados << ValorPorTipo(valores[i], tipos[i]);
        atribuicoes << campos[i] + QStringLiteral("=?");
    }
    ligados += valoresCondicao;
    ExecutaComando(conn,
                   QStringLiteral("UPDATE ") + tabela + QStringLiteral(" SET ") +
                       atribuicoes.join(u',') + QStringLiteral(" WHERE ") + condicao,
                   ligados);
}

void ExcluiRegistros(QSqlDatabase conn, const QString& tabela, const QString& condicao,
                     const QVariantList& valores)
{
    if (condicao.trimmed().isEmpty())
        throw ErroBanco(QStringLiteral("Exclusão sem condição recusada."));
    ExecutaComando(conn,
                   QStringLiteral("DELETE FROM ") + tabela + QStringLiteral(" WHERE ") + condicao,
                   valores);
}

void BloqueiaTabelaParaCodigo(QSqlDatabase conn, const QString& tabela)
{
    if (MotorDe(conn) == Motor::PostgreSQL)
        ExecutaSQL(conn, QStringLiteral("LOCK TABLE ") + tabela +
                             QStringLiteral(" IN SHARE ROW EXCLUSIVE MODE"));
}

qint64 InsereRegistroComCodigo(QSqlDatabase conn, const QString& tabela, const QString& campoCodigo,
                               const QString& condicao, const QVariantList& valoresCondicao,
                               const QStringList& campos, const QStringList& valores,
                               const QStringList& tipos)
{
    Transacao t(conn);
    BloqueiaTabelaParaCodigo(conn, tabela);
    const qint64 codigo = ProximoCodigo(conn, campoCodigo, tabela, condicao, valoresCondicao);
    InsereRegistro(conn, tabela, QStringList(campos) << campoCodigo,
                   QStringList(valores) << QString::number(codigo),
                   QStringList(tipos) << QStringLiteral("long"));
    t.confirma();
    return codigo;
}
