/*
 * Finds or creates the CGePessoa row that stands for the company itself and makes its code the
 * program's current establishment. SelecionaEstab drives the helpers: a lookup by company and
 * CNPJ, an insert filled from the empresas row when that finds nothing, then a separate test that
 * may add a row to filiais. The lookups and inserts share one transaction. The global
 * CodEstabelecimentoAtual changes after the commit, so a database error leaves the earlier choice
 * in place.
 */
#include "SelecionaEstab.h"

#include "SelecaoEmpresa.h"
#include "core/banco/ErroBanco.h"
#include "core/banco/Recordset.h"
#include "core/banco/Transacao.h"
#include "core/banco/mod_FuncsSQL.h"
#include "core/empresa/LogradouroEmpresa.h"
#include "core/programa/EstadoPrograma.h"

#include <optional>

namespace {

// The CdPessoa of the company's own establishment, when it has one.
std::optional<int> EstabelecimentoExistente(QSqlDatabase db, int codEmpresa, const QString& digitos,
                                            const QString& cnpj)
{
    Recordset rs;
    // Rows may hold the CNPJ in either form, so both are tried: 12.345.678/0001-95 is looked up as
    // 12345678000195 and as its first 14 characters, 12.345.678/000.
    rs.open(db,
            QStringLiteral("SELECT CdPessoa FROM CGePessoa WHERE TipoRelCom = 'ESTA' AND "
                           "CodEmpresa = ? AND (CdCNPJ = ? OR CdCNPJ = ?)"),
            {codEmpresa, digitos, cnpj.left(14)});
    if (rs.eof())
        return std::nullopt;
    int codigo = 0;
    // Every match is read, so the result does not depend on the order of the rows: codes 7, 12 and
    // 9 give 12. A code that is no number counts as 0.
    for (; !rs.eof(); rs.moveNext())
        codigo = qMax(codigo, rs.text(QStringLiteral("CdPessoa")).toInt());
    return codigo;
}

// The caller gets the recordset standing on the company's row. An unregistered code throws, so no
// insert is built from blank company data.
Recordset LeEmpresa(QSqlDatabase db, int codEmpresa)
{
    Recordset rs;
    rs.open(db, QStringLiteral("SELECT * FROM empresas WHERE codigo_empresa = ?"), {codEmpresa});
    if (rs.eof())
        throw ErroBanco(QStringLiteral("A empresa %1 não está cadastrada.").arg(codEmpresa));
    return rs;
}

// Names, values and types are three lists matched by position, so a new column needs an entry at
// the same place in each. The CNPJ comes from digitos, not from the company row.
int InsereEstabelecimento(QSqlDatabase db, const Recordset& e, const QString& digitos)
{
    const auto t = [&e](const char* campo) { return e.text(QString::fromLatin1(campo)); };
    const QString logradouro =
        LogradouroEmpresa(db, e.field(QStringLiteral("codigo_empresa")).toInt());
    const QString texto = QStringLiteral("string");
    const QString numero = QStringLiteral("long");
    return int(InsereRegistroComCodigo(
        db, QStringLiteral("CGePessoa"), QStringLiteral("CdPessoa"), QString(), {},
        {QStringLiteral("Codigo"), QStringLiteral("DsPessoa"), QStringLiteral("CdEndereco"),
         QStringLiteral("DsMunicipio"), QStringLiteral("CdCEP"), QStringLiteral("CdUF"),
         QStringLiteral("CdCNPJ"), QStringLiteral("CdInscEstadual"), QStringLiteral("TipoRelCom"),
         QStringLiteral("TipoPessoa"), QStringLiteral("CodEmpresa"),
         QStringLiteral("inscMunicipal"), QStringLiteral("CodEstabelecimento"),
         QStringLiteral("NUso"), QStringLiteral("Numero"), QStringLiteral("Complemento"),
         QStringLiteral("Bairro"), QStringLiteral("CodMuniIBGE"), QStringLiteral("Situacao")},
        {QStringLiteral("0"), t("nome_empresa"), logradouro, t("cidade"), t("cep_endereco"),
         t("uf_endereco"), digitos, t("inscricaoEst"), QStringLiteral("ESTA"), QString(),
         t("codigo_empresa"), t("inscricao"), QStringLiteral("0"), QStringLiteral("0"), t("numero"),
         t("complemento"), t("bairro"), t("codmuniibge"), QStringLiteral("1")},
        {numero, texto, texto, texto, texto, texto, texto, texto, texto, texto, numero, texto,
         numero, numero, texto, texto, texto, texto, QStringLiteral("boolean")}));
}

// Both cnpj_matriz and cnpj_filial get the same digits, so the row names itself as its own head
// office. The state registration, inscricaoEst, goes into cnpj_cgcte.
void InsereMatrizCentral(QSqlDatabase db, const Recordset& e, const QString& digitos)
{
    const auto t = [&e](const char* campo) { return e.text(QString::fromLatin1(campo)); };
    const QString logradouro =
        LogradouroEmpresa(db, e.field(QStringLiteral("codigo_empresa")).toInt());
    const QString texto = QStringLiteral("string");
    InsereRegistro(
        db, QStringLiteral("filiais"),
        {QStringLiteral("cnpj_matriz"), QStringLiteral("cnpj_filial"), QStringLiteral("estado"),
         QStringLiteral("tipo"), QStringLiteral("codmunicipio"), QStringLiteral("endereco"),
         QStringLiteral("complemento"), QStringLiteral("cnpj_cgcte"),
         QStringLiteral("insc_municipal")},
        {digitos, digitos, t("uf_endereco"), QStringLiteral("C"), t("codmuniibge"), logradouro,
         t("complemento"), t("inscricaoEst"), t("inscricao")},
        {texto, texto, texto, texto, QStringLiteral("long"), texto, texto, texto, texto});
}

} // namespace

int SelecionaEstab(QSqlDatabase db, int codEmpresa, const QString& cnpj)
{
    const QString digitos = DigitosCNPJ(cnpj);
    Transacao t(db);
    const std::optional<int> existente = EstabelecimentoExistente(db, codEmpresa, digitos, cnpj);
    // The empresas row is read here just when an establishment has to be inserted.
    const int estabelecimento =
        existente ? *existente : InsereEstabelecimento(db, LeEmpresa(db, codEmpresa), digitos);
    // A company without CNPJ digits has no establishment of its own to name it.
    if (!digitos.isEmpty() &&
        !ExisteRegistro(db, QStringLiteral("filiais"), QStringLiteral("cnpj_matriz IN (?, ?)"),
                        {digitos, cnpj.left(14)}))
        InsereMatrizCentral(db, LeEmpresa(db, codEmpresa), digitos);
    t.confirma();
    CodEstabelecimentoAtual = estabelecimento;
    return estabelecimento;
}
