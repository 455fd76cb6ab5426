#include "Pessoas.h"

#include "RegistrosCadastro.h"
#include "core/banco/Recordset.h"
#include "core/banco/Transacao.h"
#include "core/banco/mod_FuncsSQL.h"

namespace {

const QString Chave = QStringLiteral("CdPessoa = ? AND TipoRelCom = ? AND CodEmpresa = ?");

Pessoa PessoaDaLinha(const Recordset& rs)
{
    const auto t = [&rs](const char* campo) { return rs.text(QString::fromLatin1(campo)); };
    Pessoa p;
    p.codigo = t("CdPessoa");
    p.nome = t("DsPessoa");
    p.cnpj = t("CdCNPJ");
    p.inscEstadual = t("CdInscEstadual");
    p.inscMunicipal = t("inscMunicipal");
    p.uf = t("CdUF");
    p.cidade = t("DsMunicipio");
    p.endereco = t("CdEndereco");
    p.numero = t("Numero");
    p.complemento = t("Complemento");
    p.bairro = t("Bairro");
    p.cep = t("CdCEP");
    p.codMuniIBGE = t("CodMuniIBGE");
    p.estabelecimento = t("CodEstabelecimento");
    p.nUso = rs.field(QStringLiteral("NUso")).toLongLong();
    return p;
}

std::optional<Pessoa> PrimeiraPessoa(QSqlDatabase db, const QString& condicao,
                                     const QVariantList& valores)
{
    Recordset rs;
    AbreRecordset(db, rs, QStringLiteral("CGePessoa"), QStringLiteral("*"), condicao,
                  QStringLiteral("CdPessoa"), QString(), valores);
    if (rs.eof())
        return std::nullopt;
    return PessoaDaLinha(rs);
}

// The columns of a save, with their values and type words.
struct Colunas {
    QStringList campos;
    QStringList valores;
    QStringList tipos;

    void acrescenta(const char* campo, const QString& valor, const char* tipo)
    {
        campos << QString::fromLatin1(campo);
        valores << valor;
        tipos << QString::fromLatin1(tipo);
    }
};

Colunas ColunasDaPessoa(const GravacaoPessoa& g, const QString& tipo)
{
    const Pessoa& p = g.pessoa;
    Colunas c;
    c.acrescenta("Codigo", QStringLiteral("0"), "long");
    c.acrescenta("DsPessoa", p.nome, "string");
    c.acrescenta("CdEndereco", p.endereco, "string");
    c.acrescenta("DsMunicipio", p.cidade, "string");
    c.acrescenta("CdCEP", p.cep, "string");
    c.acrescenta("CdUF", p.uf, "string");
    c.acrescenta("CdCNPJ", p.cnpj, "string");
    c.acrescenta("CdInscEstadual", p.inscEstadual, "string");
    c.acrescenta("TipoRelCom", tipo, "string");
    c.acrescenta("TipoPessoa", QString(), "string");
    c.acrescenta("CodEmpresa", QString::number(g.empresa), "long");
    c.acrescenta("inscMunicipal", p.inscMunicipal, "string");
    if (g.estabelecimento)
        c.acrescenta("CodEstabelecimento", QString::number(*g.estabelecimento), "long");
    if (g.nUso)
        c.acrescenta("NUso", QString::number(*g.nUso), "long");
    c.acrescenta("Bairro", p.bairro, "string");
    c.acrescenta("Numero", p.numero, "string");
    c.acrescenta("Complemento", p.complemento, "string");
    if (g.gravaIBGE)
        c.acrescenta("CodMuniIBGE", p.codMuniIBGE, "string");
    // Written by an insert only: an update leaves a boolean column as it is.
    c.acrescenta("Situacao", QStringLiteral("-1"), "boolean");
    return c;
}

} // namespace

std::optional<Pessoa> LePessoa(QSqlDatabase db, const QString& codigo, const QString& tipo,
                               int empresa)
{
    return PrimeiraPessoa(db, Chave, {codigo, tipo, empresa});
}

std::optional<Pessoa> LePessoaDeOutraEmpresa(QSqlDatabase db, const QString& codigo, int empresa)
{
    if (ExisteRegistro(db, QStringLiteral("CGePessoa"),
                       QStringLiteral("CdPessoa = ? AND CodEmpresa = ?"), {codigo, empresa}))
        return std::nullopt;
    return PrimeiraPessoa(db, QStringLiteral("CdPessoa = ?"), {codigo});
}

qint64 RegistraUsoPessoa(QSqlDatabase db, const QString& codigo, const QString& tipo, int empresa)
{
    Transacao t(db);
    const std::optional<Pessoa> p = LePessoa(db, codigo, tipo, empresa);
    const qint64 uso = (p ? p->nUso : 0) - 1;
    AtualizaRegistro(db, QStringLiteral("CGePessoa"), Chave, {QStringLiteral("NUso")},
                     {QString::number(uso)}, {QStringLiteral("long")}, {codigo, tipo, empresa});
    t.confirma();
    return uso;
}

PessoaGravada GravaPessoa(QSqlDatabase db, const GravacaoPessoa& g)
{
    Transacao t(db);
    const Colunas c = ColunasDaPessoa(g, g.tipo);
    const RegistroGravado primeira =
        GravaRegistro(db, QStringLiteral("CGePessoa"), QStringLiteral("CdPessoa"), g.pessoa.codigo,
                      Chave, {g.pessoa.codigo, g.tipo, g.empresa}, c.campos, c.valores, c.tipos);
    PessoaGravada r{primeira.codigo, primeira.atualizado, 0};
    if (!g.outroTipo.isEmpty()) {
        const Colunas outra = ColunasDaPessoa(g, g.outroTipo);
        r.codigoOutro =
            GravaRegistro(db, QStringLiteral("CGePessoa"), QStringLiteral("CdPessoa"), QString(),
                          Chave, {}, outra.campos, outra.valores, outra.tipos)
                .codigo;
    }
    t.confirma();
    return r;
}

void DesativaPessoa(QSqlDatabase db, const QString& codigo, const QString& tipo, int empresa)
{
    DesativaRegistro(db, QStringLiteral("CGePessoa"), Chave, {codigo, tipo, empresa});
}

bool ExcluiPessoa(QSqlDatabase db, const QString& codigo, const QString& tipo, int empresa)
{
    return ExcluiRegistroSemUso(db, QStringLiteral("CGePessoa"), Chave, {codigo, tipo, empresa},
                                ReferenciasPessoa(), codigo);
}
