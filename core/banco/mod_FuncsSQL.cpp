#include "mod_FuncsSQL.h"

#include "Conexao.h"
#include "ErroBanco.h"
#include "ExecutaSQL.h"
#include "Reconexao.h"
#include "Transacao.h"
#include "core/numeros/FaixasCampos.h"
#include "core/numeros/NumeroDigitado.h"
#include "core/programa/EstadoPrograma.h"

#include <QDate>
#include <QRegularExpression>
#include <charconv>
#include <cmath>

namespace {

bool DigitoAscii(QChar c)
{
    return c >= u'0' && c <= u'9';
}

// The form most values come in, read without the locale's parser: an optional minus, digits and
// at most one decimal comma between digits. False for anything else (group separators, a
// decimal point, blanks, exponents), which the locale reads.
bool LeNumeroSimples(QStringView t, double& numero)
{
    char texto[32];
    qsizetype n = 0;
    bool virgula = false;
    bool digitoAntes = false;
    for (qsizetype i = 0; i < t.size(); ++i) {
        if (n == qsizetype(sizeof texto))
            return false;
        const QChar c = t[i];
        if (DigitoAscii(c)) {
            texto[n++] = char(c.unicode());
            digitoAntes = true;
        } else if (c == u'-' && i == 0) {
            texto[n++] = '-';
        } else if (c == u',' && !virgula && digitoAntes && i + 1 < t.size() &&
                   DigitoAscii(t[i + 1])) {
            texto[n++] = '.';
            virgula = true;
        } else {
            return false;
        }
    }
    if (!digitoAntes)
        return false;
    const auto [fim, erro] = std::from_chars(texto, texto + n, numero);
    return erro == std::errc() && fim == texto + n;
}

// A number as a box holds it, read by the one reader of typed numbers: the regional form, or a
// point as the decimal sign where the text allows no other reading ("1.234" is a thousand and
// more, as an amount reads it); at most six decimals. No exponent, no other form.
bool LeNumero(const QString& texto, double& numero)
{
    if (LeNumeroSimples(QStringView(texto).trimmed(), numero))
        return std::isfinite(numero);
    for (const int decimais : {2, 6})
        if (const std::optional<qint64> v = LeValorDigitado(texto, decimais)) {
            numero = double(*v) / (decimais == 2 ? 1e2 : 1e6);
            return true;
        }
    // Thousands in groups past what the reader takes ("10.000.000.000.000") are still that
    // number, so its column's range refuses it with the range.
    static const QRegularExpression grupos(QStringLiteral("^-?\\d{1,3}(?:\\.\\d{3})+(?:,\\d+)?$"));
    QString t = texto.trimmed();
    if (!grupos.match(t).hasMatch())
        return false;
    return LeNumeroSimples(t.remove(u'.'), numero) && std::isfinite(numero);
}

// A run of ASCII digits from position i, at most maximo of them; its length, 0 when there is none.
qsizetype Digitos(QStringView t, qsizetype i, qsizetype maximo, int& valor)
{
    qsizetype n = 0;
    valor = 0;
    for (; n < maximo && i + n < t.size() && DigitoAscii(t[i + n]); ++n)
        valor = valor * 10 + (t[i + n].unicode() - u'0');
    return n;
}

// The day/month/year prefix in ASCII digits ("5/1/24", "05/01/2024 13:45"), as the pattern of
// LeData reads it; false when the text is not plainly in that form.
bool LeDataSimples(QStringView t, QDate& data)
{
    int dia = 0, mes = 0, ano = 0;
    qsizetype i = Digitos(t, 0, 2, dia);
    if (i == 0 || i >= t.size() || t[i] != u'/')
        return false;
    const qsizetype m = Digitos(t, i + 1, 2, mes);
    i += 1 + m;
    if (m == 0 || i >= t.size() || t[i] != u'/')
        return false;
    const qsizetype a = Digitos(t, i + 1, 4, ano);
    i += 1 + a;
    if (a < 2 || (a < 4 && i < t.size() && t[i].isDigit()))
        return false;
    if (a == 2)
        ano += ano < 30 ? 2000 : 1900;
    data = QDate(ano, mes, dia);
    return true;
}

QDate LeData(const QString& texto)
{
    QDate simples;
    if (LeDataSimples(QStringView(texto).trimmed(), simples))
        return simples;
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

namespace {

bool TipoNumerico(const QString& tipo)
{
    return tipo == QLatin1String("long") || tipo == QLatin1String("double");
}

// The number a "long" or "double" text stands for: 0 for an empty text, nothing for a text that
// is no number.
std::optional<double> NumeroDoTexto(const QString& valor)
{
    if (valor.trimmed().isEmpty())
        return 0.0;
    double d = 0;
    if (!LeNumero(valor, d))
        return std::nullopt;
    return d;
}

} // namespace

QVariant ValorPorTipo(const QString& valor, const QString& tipo)
{
    if (tipo == QLatin1String("string"))
        return valor.isNull() ? QVariant(QStringLiteral("")) : QVariant(valor);
    if (TipoNumerico(tipo)) {
        const std::optional<double> d = NumeroDoTexto(valor);
        if (!d)
            throw ErroBanco(RecusaTextoNaoNumero(QStringLiteral("numérico"), valor));
        if (tipo == QLatin1String("double"))
            return *d;
        // A whole number beyond any column's is refused, never wrapped.
        if (std::fabs(*d) >= 9.2e18)
            throw ErroBanco(
                *RecusaNumeroNaFaixa(FaixaDaColuna({}, {}, true), QStringLiteral("numérico"), *d));
        return qint64(std::nearbyint(*d));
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

namespace {

// The refusal of a numeric text against its column's range resolved, its texts formed only
// for a refusal.
std::optional<QString> RecusaTextoNaFaixa(const QString& tabela, const QString& coluna,
                                          const FaixaCampo& faixa, const QString& texto)
{
    const std::optional<double> d = NumeroDoTexto(texto);
    if (!d)
        return RecusaTextoNaoNumero(NomeDaColuna(tabela, coluna), texto, OndeDaTabela(tabela));
    if (faixa.contem(*d))
        return std::nullopt;
    return RecusaNumeroNaFaixa(faixa, NomeDaColuna(tabela, coluna), *d, OndeDaTabela(tabela));
}

} // namespace

std::optional<QString> RecusaTextoNaColuna(const QString& tabela, const QString& coluna,
                                           const QString& texto, bool inteira)
{
    return RecusaTextoNaFaixa(tabela, coluna, FaixaDaColuna(tabela, coluna, inteira), texto);
}

namespace {

// ValoresDaLinha with the columns' ranges resolved: each number's text is read once, and the
// texts of a refusal are formed only for a refused value.
QVariantList ValoresNasFaixas(const QString& tabela, const QStringList& campos,
                              const QList<FaixasDaColuna>& faixas, const QStringList& valores,
                              const QStringList& tipos)
{
    VerificaArranjos(campos, valores, tipos);
    QVariantList ligados;
    ligados.reserve(campos.size());
    for (qsizetype i = 0; i < campos.size(); ++i) {
        if (!TipoNumerico(tipos[i])) {
            if (tipos[i] == QLatin1String("string"))
                ExigeTextoNaColuna(tabela, campos, faixas, i, valores[i].size());
            ligados.append(ValorPorTipo(valores[i], tipos[i]));
            continue;
        }
        const bool inteira = tipos[i] == QLatin1String("long");
        const std::optional<double> d = NumeroDoTexto(valores[i]);
        if (!d)
            throw ErroBanco(RecusaTextoNaoNumero(NomeDaColuna(tabela, campos[i]), valores[i],
                                                 OndeDaTabela(tabela)));
        const FaixaCampo& faixa = inteira ? faixas[i].inteira : faixas[i].decimal;
        if (!faixa.contem(*d))
            throw ErroBanco(*RecusaNumeroNaFaixa(faixa, NomeDaColuna(tabela, campos[i]), *d,
                                                 OndeDaTabela(tabela)));
        // Inside its column's range a whole number is far from qint64's limits.
        ligados.append(inteira ? QVariant(qint64(std::nearbyint(*d))) : QVariant(*d));
    }
    return ligados;
}

} // namespace

QVariantList ValoresDaLinha(const QString& tabela, const QStringList& campos,
                            const QStringList& valores, const QStringList& tipos)
{
    return ValoresNasFaixas(tabela, campos, FaixasResolvidas(tabela, campos), valores, tipos);
}

void AbreBancoDados()
{
    ConexaoBanco = QSqlDatabase();
    const QString descricao = MontaStringConexao(ParametrosConfigRede());
    // The program's own database is read whole at each open, so that damage is told at the start.
    ConexaoBanco = AbreConexao(descricao, NomeConexaoBanco, SenhaDaInstalacao::Aplica,
                               PaginasDoArquivo::Confere);
    // A connection opened anew after a lost one takes the company locks back first; refused, it
    // is closed again, so nothing runs on it without them.
    try {
        ExecutaAposReconexao(ConexaoBanco);
    } catch (...) {
        EsqueceComandosPreparados(NomeConexaoBanco);
        ConexaoBanco.close();
        throw;
    }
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

QString CodigoNumericoSQL(Motor motor, const QString& campo)
{
    if (motor == Motor::PostgreSQL)
        return QStringLiteral("CODIGONUMERICO(%1)").arg(campo);
    const QString aparado = QStringLiteral("trim(%1, char(32, 9, 10, 11, 12, 13))").arg(campo);
    return QStringLiteral("CASE WHEN typeof(%1) = 'integer' THEN %1 WHEN typeof(%1) = 'text' AND "
                          "length(%2) BETWEEN 1 AND 18 AND %2 NOT GLOB '*[^0-9]*' THEN "
                          "CAST(%2 AS INTEGER) END")
        .arg(campo, aparado);
}

qint64 ProximoCodigo(QSqlDatabase conn, const QString& campo, const QString& tabela,
                     const QString& condicao, const QVariantList& valores)
{
    const QVariant maior =
        ValorSQL(conn,
                 QStringLiteral("SELECT MAX(") + CodigoNumericoSQL(MotorDe(conn), campo) +
                     QStringLiteral(") FROM ") + tabela + CondicaoOpcional(condicao),
                 valores);
    return maior.isNull() ? 1 : maior.toLongLong() + 1;
}

qint64 ProximoCodigoInteiro(QSqlDatabase conn, const QString& campo, const QString& tabela)
{
    const QVariant maior =
        ValorSQL(conn, QStringLiteral("SELECT MAX(") + campo + QStringLiteral(") FROM ") + tabela);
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

namespace {

// A writer's statement with its columns' ranges, worked out once per statement text: the rows of
// a batch, of the same table and fields, find the last one made.
struct ComandoEscrita {
    QString sql;
    QList<FaixasDaColuna> faixas;
};

struct UltimoComando {
    QString tabela;
    QStringList campos;
    QString condicao;
    ComandoEscrita comando;
};

template <typename Monta>
ComandoEscrita ComandoDaTabela(UltimoComando& ultimo, const QString& tabela,
                               const QStringList& campos, const QString& condicao,
                               const Monta& monta)
{
    if (ultimo.comando.sql.isEmpty() || ultimo.tabela != tabela || ultimo.campos != campos ||
        ultimo.condicao != condicao)
        ultimo = {tabela, campos, condicao, {monta(), FaixasResolvidas(tabela, campos)}};
    return ultimo.comando;
}

// "INSERT INTO tabela (campos) VALUES (?, ...)".
ComandoEscrita ComandoInsert(const QString& tabela, const QStringList& campos)
{
    static thread_local UltimoComando ultimo;
    return ComandoDaTabela(ultimo, tabela, campos, {}, [&] {
        QString marcas;
        for (qsizetype i = 0; i < campos.size(); ++i)
            marcas += i == 0 ? QStringLiteral("?") : QStringLiteral(",?");
        return QStringLiteral("INSERT INTO ") + tabela + QStringLiteral(" (") + campos.join(u',') +
               QStringLiteral(") VALUES (") + marcas + u')';
    });
}

// "UPDATE tabela SET campo=?, ... WHERE condicao".
ComandoEscrita ComandoUpdate(const QString& tabela, const QStringList& campos,
                             const QString& condicao)
{
    static thread_local UltimoComando ultimo;
    return ComandoDaTabela(ultimo, tabela, campos, condicao, [&] {
        QStringList atribuicoes;
        for (const QString& campo : campos)
            atribuicoes << campo + QStringLiteral("=?");
        return QStringLiteral("UPDATE ") + tabela + QStringLiteral(" SET ") +
               atribuicoes.join(u',') + QStringLiteral(" WHERE ") + condicao;
    });
}

void InsereLigados(QSqlDatabase conn, const QString& sql, const QStringList& campos,
                   const QVariantList& valores)
{
    if (valores.size() != campos.size())
        throw ErroBanco(QStringLiteral("O número de valores difere do de campos."));
    ExecutaComando(conn, sql, valores);
}

} // namespace

void InsereRegistro(QSqlDatabase conn, const QString& tabela, const QStringList& campos,
                    const QStringList& valores, const QStringList& tipos)
{
    const ComandoEscrita c = ComandoInsert(tabela, campos);
    InsereLigados(conn, c.sql, campos, ValoresNasFaixas(tabela, campos, c.faixas, valores, tipos));
}

void InsereRegistro(QSqlDatabase conn, const QString& tabela, const QStringList& campos,
                    const QVariantList& valores)
{
    const ComandoEscrita c = ComandoInsert(tabela, campos);
    ExigeLinhaNasFaixas(tabela, campos, c.faixas, valores);
    InsereLigados(conn, c.sql, campos, valores);
}

void AtualizaRegistro(QSqlDatabase conn, const QString& tabela, const QString& condicao,
                      const QStringList& campos, const QStringList& valores,
                      const QStringList& tipos, const QVariantList& valoresCondicao)
{
    if (condicao.trimmed().isEmpty())
        throw ErroBanco(QStringLiteral("Atualização sem condição recusada."));
    const ComandoEscrita c = ComandoUpdate(tabela, campos, condicao);
    QVariantList ligados = ValoresNasFaixas(tabela, campos, c.faixas, valores, tipos);
    ligados += valoresCondicao;
    ExecutaComando(conn, c.sql, ligados);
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
