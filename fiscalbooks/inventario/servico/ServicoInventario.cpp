#include "ServicoInventario.h"

#include "core/banco/ErroBanco.h"
#include "core/banco/ExecutaSQL.h"
#include "core/banco/MarcadoresSQL.h"
#include "core/banco/Transacao.h"
#include "core/banco/mod_FuncsSQL.h"
#include "core/numeros/FaixasCampos.h"

#include <QDate>
#include <QLocale>
#include <QSqlQuery>

using namespace Qt::StringLiterals;

// From the shortest decimal text of valor: 2,505 × 3 = 7,52, never the double's 7,514999...
qint64 CentavosInventario(double valor, qint64 quantidade)
{
    const QString texto = QString::number(valor, 'f', QLocale::FloatingPointShortest);
    __int128 mantissa = 0;
    int casas = 0;
    bool fracao = false;
    for (const QChar c : texto) {
        if (c == u'.') {
            fracao = true;
        } else if (c.isDigit()) {
            mantissa = mantissa * 10 + c.digitValue();
            casas += fracao ? 1 : 0;
        }
    }
    if (texto.startsWith(u'-'))
        mantissa = -mantissa;
    __int128 produto = mantissa * quantidade;
    if (casas <= 2) {
        for (int i = casas; i < 2; ++i)
            produto *= 10;
        return qint64(produto);
    }
    if (casas - 2 > 36)
        return 0;
    __int128 divisor = 1;
    for (int i = 2; i < casas; ++i)
        divisor *= 10;
    __int128 centavos = produto / divisor;
    const __int128 resto = produto % divisor;
    if (2 * (resto < 0 ? -resto : resto) >= divisor)
        centavos += produto < 0 ? -1 : 1;
    return qint64(centavos);
}

namespace {

const QString ErroAnoFechado =
    u"O custo do produto vendido já foi apurado. Não é possível realizar alterações no "
    "inventário deste exercício."_s;

void ConfereAberto(QSqlDatabase db, int empresa, int ano)
{
    if (InventarioFechado(db, empresa, ano))
        throw ErroBanco(ErroAnoFechado);
}

QVariantList CodigosUnicos(QSqlDatabase db, int empresa, int ano)
{
    QSqlQuery q = ExecutaSQL(
        db, u"SELECT codigo FROM inventario WHERE codempresa = ? AND ano = ? AND unico = TRUE"_s,
        {empresa, ano});
    QVariantList codigos;
    while (q.next())
        codigos << q.value(0);
    return codigos;
}

// The unit "UND" of any company, added for this one when the table has none.
QString UnidadeUND(QSqlDatabase db, int empresa)
{
    const QVariant unidade =
        ValorSQL(db, u"SELECT CdUnidade FROM CInUnidades WHERE UPPER(DsUnidade) = 'UND' LIMIT 1"_s);
    if (!unidade.isNull())
        return unidade.toString();
    return QString::number(InsereRegistroComCodigo(
        db, u"CInUnidades"_s, u"CdUnidade"_s, QString(), {},
        {u"DsUnidade"_s, u"CodEmpresa"_s, u"Situacao"_s},
        {u"UND"_s, QString::number(empresa), u"-1"_s}, {u"string"_s, u"long"_s, u"boolean"_s}));
}

// The company's "Mercadorias" product (the first one), added when it has none.
QString ProdutoMercadorias(QSqlDatabase db, int empresa, const QString& unidade)
{
    const QVariant produto =
        ValorSQL(db,
                 u"SELECT CdProduto FROM CInProduto WHERE CodEmpresa = ? AND UPPER(DsProduto) = "
                 "UPPER('Mercadorias') LIMIT 1"_s,
                 {empresa});
    if (!produto.isNull())
        return produto.toString();
    return QString::number(InsereRegistroComCodigo(
        db, u"CInProduto"_s, u"CdProduto"_s, QString(), {},
        {u"CdNBM"_s, u"ReduceBase"_s, u"DsProduto"_s, u"CdUnidade"_s, u"CdClassFiscal"_s,
         u"CodEmpresa"_s, u"NUso"_s, u"codtipoitem"_s, u"AliquotaICMS"_s, u"AliquotaIPI"_s,
         u"ReducaoBaseICMS"_s, u"ReducaoBaseIPI"_s, u"Situacao"_s},
        {u"0"_s, u"0"_s, u"Mercadorias"_s, unidade, QString(), QString::number(empresa), u"0"_s,
         u"00"_s, u"0"_s, u"0"_s, u"0"_s, u"0"_s, u"-1"_s},
        {u"string"_s, u"double"_s, u"string"_s, u"string"_s, u"string"_s, u"long"_s, u"long"_s,
         u"string"_s, u"double"_s, u"double"_s, u"double"_s, u"double"_s, u"boolean"_s}));
}

// The year's single-value row of a company without goods or of the complete inventory.
void InsereValorFinal(QSqlDatabase db, int empresa, int ano, double valor, const QVariant& tipi)
{
    ExecutaComando(db,
                   u"INSERT INTO inventario (codempresa, ano, unico, descricao, unidade, "
                   "quantidade, valor, tipi) VALUES (?, ?, TRUE, 'Valor final do estoque', '-', "
                   "1, ?, ?)"_s,
                   {empresa, ano, valor, tipi});
}

// The amount of a single-value row, refused when out of the range of an amount.
void RecusaValorInventario(qint64 centavos)
{
    if (std::optional<QString> m =
            RecusaNumeroCampo(u"valor"_s, double(centavos) / 100.0, u" do inventário"_s))
        throw ErroBanco(*m);
}

} // namespace

qint64 ItemInventario::totalCentavos() const
{
    return CentavosInventario(valor, quantidade);
}

std::optional<double> ValorUnicoInventario(QSqlDatabase db, int empresa, int ano)
{
    QSqlQuery q = ExecutaSQL(
        db, u"SELECT valor FROM inventario WHERE codempresa = ? AND ano = ? AND unico = TRUE"_s,
        {empresa, ano});
    QVector<double> valores;
    while (q.next())
        valores << q.value(0).toDouble();
    if (valores.size() != 1)
        return std::nullopt;
    return valores.front();
}

qint64 ValorInventarioAno(QSqlDatabase db, int empresa, int ano)
{
    if (const std::optional<double> unico = ValorUnicoInventario(db, empresa, ano))
        return CentavosInventario(*unico, 1);
    QSqlQuery q = ExecutaSQL(
        db, u"SELECT valor, quantidade FROM inventario WHERE codempresa = ? AND ano = ?"_s,
        {empresa, ano});
    qint64 total = 0;
    while (q.next())
        total += CentavosInventario(q.value(0).toDouble(), qint64(q.value(1).toDouble()));
    return total;
}

QVector<ItemInventario> ItensInventario(QSqlDatabase db, int empresa, int ano)
{
    QSqlQuery q =
        ExecutaSQL(db,
                   u"SELECT codigo, descricao, unidade, quantidade, valor, CodProduto, "
                   "CodPosseMerc, tipi FROM inventario WHERE codempresa = ? AND ano = ? AND "
                   "unico = FALSE ORDER BY codigo"_s,
                   {empresa, ano});
    QVector<ItemInventario> itens;
    while (q.next())
        itens << ItemInventario{q.value(0).toLongLong(), q.value(1).toString(),
                                q.value(2).toString(),   qint64(q.value(3).toDouble()),
                                q.value(4).toDouble(),   q.value(5).toString(),
                                q.value(6).toString(),   q.value(7).toString()};
    return itens;
}

bool InventarioFechado(QSqlDatabase db, int empresa, int ano)
{
    return !ValorSQL(db,
                     u"SELECT codigo FROM encerramentos WHERE codempresa = ? AND acpv = TRUE AND "
                     "periodo >= ? AND periodo <= ? LIMIT 1"_s,
                     {empresa, QDate(ano, 1, 1), QDate(ano, 12, 31)})
                .isNull();
}

GravacaoValorUnico GravaValorUnicoInventario(QSqlDatabase db, int empresa, int ano,
                                             std::optional<qint64> centavos)
{
    RecusaValorInventario(centavos.value_or(0));
    Transacao t(db);
    if (InventarioFechado(db, empresa, ano))
        return GravacaoValorUnico::Nada;
    const qint64 valor = centavos.value_or(0);
    const QVariantList unicos = CodigosUnicos(db, empresa, ano);
    GravacaoValorUnico feito = GravacaoValorUnico::Nada;
    if (unicos.size() == 1) {
        if (valor != 0) {
            ExecutaComando(db, u"UPDATE inventario SET valor = ? WHERE codigo = ?"_s,
                           {double(valor) / 100.0, unicos.front()});
            feito = GravacaoValorUnico::Alterado;
        } else {
            ExecutaComando(db, u"DELETE FROM inventario WHERE codigo = ?"_s, {unicos.front()});
            feito = GravacaoValorUnico::Excluido;
        }
    } else if (centavos && valor >= 0) {
        const QString unidade = UnidadeUND(db, empresa);
        const QString produto = ProdutoMercadorias(db, empresa, unidade);
        ExecutaComando(db,
                       u"INSERT INTO inventario (unico, codempresa, ano, descricao, unidade, "
                       "quantidade, valor, CodProduto, CodPosseMerc) VALUES (TRUE, ?, ?, "
                       "'Mercadorias', 'UND', 1, ?, ?, '1')"_s,
                       {empresa, ano, double(valor) / 100.0, produto});
        feito = GravacaoValorUnico::Incluido;
    }
    t.confirma();
    return feito;
}

GravacaoValorUnico GravaValorFinalEstoque(QSqlDatabase db, int empresa, int ano, qint64 centavos)
{
    RecusaValorInventario(centavos);
    Transacao t(db);
    if (InventarioFechado(db, empresa, ano))
        return GravacaoValorUnico::Nada;
    const QVariantList unicos = CodigosUnicos(db, empresa, ano);
    GravacaoValorUnico feito = GravacaoValorUnico::Nada;
    if (unicos.size() == 1 && centavos != 0) {
        ExecutaComando(db, u"UPDATE inventario SET valor = ? WHERE codigo = ?"_s,
                       {double(centavos) / 100.0, unicos.front()});
        feito = GravacaoValorUnico::Alterado;
    } else if (unicos.size() == 1) {
        ExecutaComando(db, u"DELETE FROM inventario WHERE codigo = ?"_s, {unicos.front()});
        feito = GravacaoValorUnico::Excluido;
    } else if (centavos > 0) {
        InsereValorFinal(db, empresa, ano, double(centavos) / 100.0, u"0"_s);
        feito = GravacaoValorUnico::Incluido;
    }
    t.confirma();
    return feito;
}

qint64 GravaItemInventario(QSqlDatabase db, int empresa, int ano, const ItemInventario& item)
{
    const QString onde = u" do item \"%1\" do inventário"_s.arg(item.descricao);
    for (const auto& [campo, v] :
         {std::pair(u"quantidade"_s, double(item.quantidade)), std::pair(u"valor"_s, item.valor),
          std::pair(u"quantidade × valor"_s, double(item.quantidade) * item.valor)})
        if (std::optional<QString> m = RecusaNumeroCampo(campo, v, onde))
            throw ErroBanco(*m);
    Transacao t(db);
    ConfereAberto(db, empresa, ano);
    QStringList colunas{u"codempresa"_s, u"ano"_s,        u"descricao"_s,
                        u"unidade"_s,    u"quantidade"_s, u"valor"_s};
    QVariantList valores{empresa,   ano, item.descricao, item.unidade, double(item.quantidade),
                         item.valor};
    if (item.comTipi) {
        colunas << u"tipi"_s;
        valores << item.tipi;
    } else {
        colunas << u"CodProduto"_s << u"CodPosseMerc"_s;
        valores << item.codProduto << item.posse.left(1);
    }
    qint64 codigo = 0;
    if (item.codigo != 0 &&
        ExecutaComando(db,
                       u"UPDATE inventario SET %1 = ? WHERE codigo = ? AND codempresa = ? AND "
                       "unico = FALSE"_s.arg(colunas.join(u" = ?, "_s)),
                       valores + QVariantList{item.codigo, empresa}) > 0) {
        codigo = item.codigo;
    } else {
        ExecutaComando(db,
                       u"DELETE FROM inventario WHERE codempresa = ? AND ano = ? AND unico = TRUE "
                       "AND valor = 0"_s,
                       {empresa, ano});
        codigo = ValorSQL(db,
                          u"INSERT INTO inventario (%1) VALUES (%2) RETURNING codigo"_s.arg(
                              colunas.join(u", "_s), MarcadoresSQL(colunas.size())),
                          valores)
                     .toLongLong();
    }
    t.confirma();
    return codigo;
}

void ExcluiItemInventario(QSqlDatabase db, int empresa, qint64 codigo)
{
    Transacao t(db);
    const QVariant ano = ValorSQL(
        db, u"SELECT ano FROM inventario WHERE codigo = ? AND codempresa = ?"_s, {codigo, empresa});
    if (ano.isNull())
        return;
    ConfereAberto(db, empresa, ano.toInt());
    ExecutaComando(
        db, u"DELETE FROM inventario WHERE codigo = ? AND codempresa = ? AND unico = FALSE"_s,
        {codigo, empresa});
    t.confirma();
}

void GravaInventarioZero(QSqlDatabase db, int empresa, int ano)
{
    InsereValorFinal(db, empresa, ano, 0, QVariant(QMetaType::fromType<QString>()));
}
