/*
 * Reads, writes and deletes a company's partners, and supplies the qualification texts for them.
 * Colunas and Valores form a pair: the first names the columns, the second lists the values in the
 * same order, and both INSERT and UPDATE are built from them. Each query on an existing partner
 * also asks for the company, so a code belonging to another company finds nothing. Writing and
 * deleting each run in one transaction, confirmed at the end.
 */
#include "Socios.h"

#include "core/banco/ExecutaSQL.h"
#include "core/banco/Recordset.h"
#include "core/banco/Transacao.h"
#include "core/numeros/FaixasCampos.h"

#include <QVariant>

namespace {

QVariant Data(const QDate& data)
{
    // An invalid QDate stands for "no date" and is stored as NULL; LeData makes the same
    // translation backwards.
    return data.isValid() ? QVariant(data) : QVariant();
}

QDate LeData(const QVariant& valor)
{
    return valor.isNull() ? QDate() : valor.toDate();
}

// The sixteen values follow the order of Colunas exactly. Binding is by position, so a field added
// or moved in one must be changed in the other, and a new one also needs a placeholder in
// InsereSocio.
QVariantList Valores(const DadosSocio& s)
{
    return {
        s.nome,         s.logradouro, s.numero,          s.complemento,          s.cidade,
        s.cep,          s.uf,         s.localNascimento, Data(s.dataNascimento), s.cpf,
        s.participacao, s.funcao,     s.indQualificacao, s.qualificacao,         Data(s.dtInclusao),
        Data(s.dtSaida)};
}

const QString Colunas = QStringLiteral(
    "nome, logradouro, numero, complemento, cidade, cep, uf, local_nascimento, data_nascimento, "
    "cpf, participacao, funcao, IndQualificacao, Qualificacao, DtInclusao, DtSaida");

qint64 InsereSocio(QSqlDatabase db, int empresa, const DadosSocio& socio)
{
    // The company takes the first placeholder and Valores the next sixteen; capital, dependentes
    // and contribuicao start at 0 and are not touched by the UPDATE in GravaSocio.
    QSqlQuery q = ExecutaSQL(
        db,
        QStringLiteral("INSERT INTO socios (codigo_empresa, ") + Colunas +
            QStringLiteral(", capital, dependentes, contribuicao) VALUES "
                           "(?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, 0, 0, 0) "
                           "RETURNING codigo_socio"),
        QVariantList{empresa} + Valores(socio));
    // RETURNING delivers the new code as a result row, and the query must be moved onto that row
    // before the value can be read.
    q.next();
    return q.value(0).toLongLong();
}

} // namespace

QStringList IndicadoresQualificacaoSocio()
{
    return {QStringLiteral("PF - Pessoa Física"), QStringLiteral("PJ - Pessoa Jurídica"),
            QStringLiteral("FI - Fundo de Investimento")};
}

QStringList QualificacoesSocio(const QString& indicador)
{
    // Only the first two letters count, so "PF - Pessoa Física" and a bare "PF" give the same
    // list. The texts of IndicadoresQualificacaoSocio must therefore keep their two-letter start.
    const QString tipo = indicador.left(2);
    if (tipo == QLatin1String("PF"))
        return {QStringLiteral("01 - Acionista Pessoa Física Domiciliado no Brasil"),
                QStringLiteral("02 - Sócio Pessoa Física Domiciliado no Brasil"),
                QStringLiteral("09 - Titular")};
    if (tipo == QLatin1String("PJ"))
        return {QStringLiteral("03 - Acionista Pessoa Jurídica Domiciliado no Brasil"),
                QStringLiteral("04 - Sócio Pessoa Jurídica Domiciliado no Brasil")};
    // "FI", an empty text and any other indicator have no qualifications to offer.
    return {};
}

std::optional<DadosSocio> LeSocio(QSqlDatabase db, qint64 codigo, int empresa)
{
    Recordset rs;
    rs.open(db,
            QStringLiteral("SELECT ") + Colunas +
                QStringLiteral(" FROM socios WHERE codigo_socio = ? AND codigo_empresa = ?"),
            {codigo, empresa});
    // No row comes back either when the code does not exist or when the partner belongs to another
    // company.
    if (rs.eof())
        return std::nullopt;
    DadosSocio s;
    s.nome = rs.text(QStringLiteral("nome"));
    s.logradouro = rs.text(QStringLiteral("logradouro"));
    s.numero = rs.text(QStringLiteral("numero"));
    s.complemento = rs.text(QStringLiteral("complemento"));
    s.cidade = rs.text(QStringLiteral("cidade"));
    s.cep = rs.text(QStringLiteral("cep"));
    s.uf = rs.text(QStringLiteral("uf"));
    s.localNascimento = rs.text(QStringLiteral("local_nascimento"));
    s.dataNascimento = LeData(rs.field(QStringLiteral("data_nascimento")));
    s.cpf = rs.text(QStringLiteral("cpf"));
    s.participacao = rs.field(QStringLiteral("participacao")).toDouble();
    s.funcao = rs.text(QStringLiteral("funcao"));
    s.indQualificacao = rs.text(QStringLiteral("IndQualificacao"));
    s.qualificacao = rs.text(QStringLiteral("Qualificacao"));
    s.dtInclusao = LeData(rs.field(QStringLiteral("DtInclusao")));
    s.dtSaida = LeData(rs.field(QStringLiteral("DtSaida")));
    return s;
}

RegistroGravado GravaSocio(QSqlDatabase db, std::optional<qint64> codigo, int empresa,
                           const DadosSocio& socio)
{
    // Checked before the transaction begins; the partner's name is passed along for the message.
    ExigeNumerosNosCampos({{QStringLiteral("participacao"), socio.participacao}},
                          QStringLiteral(" do sócio %1").arg(socio.nome));
    Transacao t(db);
    RegistroGravado r;
    if (codigo) {
        QString atribuicoes = Colunas;
        // Turns the column list into "nome = ?, logradouro = ?, ..."; the final " = ?" comes from
        // the text before WHERE. The code and company are bound after the sixteen values.
        atribuicoes.replace(QStringLiteral(","), QStringLiteral(" = ?,"));
        const int alteradas =
            ExecutaComando(db,
                           QStringLiteral("UPDATE socios SET ") + atribuicoes +
                               QStringLiteral(" = ? WHERE codigo_socio = ? AND codigo_empresa = ?"),
                           Valores(socio) + QVariantList{*codigo, empresa});
        if (alteradas > 0) {
            r.codigo = *codigo;
            r.atualizado = true;
        }
    }
    // Covers both a new partner and a code whose row is not there. If code 7 is given but matches
    // no row of this company, the partner is inserted under a new code, so the caller must go on
    // with r.codigo and not with the code it passed.
    if (!r.atualizado)
        r.codigo = InsereSocio(db, empresa, socio);
    t.confirma();
    return r;
}

void ExcluiSocio(QSqlDatabase db, qint64 codigo, int empresa)
{
    Transacao t(db);
    // The income rows are deleted by partner code alone, without the company. Making that depend
    // on the first DELETE having removed a row keeps a code from another company from losing its
    // income. Both deletions are confirmed together.
    if (ExecutaComando(db,
                       QStringLiteral("DELETE FROM socios WHERE codigo_socio = ? AND "
                                      "codigo_empresa = ?"),
                       {codigo, empresa}) > 0)
        ExecutaComando(db, QStringLiteral("DELETE FROM RendimentosSocios WHERE CodSocio = ?"),
                       {codigo});
    t.confirma();
}
