#include "ExclusaoEmpresa.h"

#include "SelecaoEmpresa.h"
#include "core/banco/ExecutaSQL.h"
#include "core/banco/ExisteTabela.h"
#include "core/banco/Recordset.h"
#include "core/banco/Transacao.h"
#include "core/empresa/ControleEmpresaRede.h"
#include "core/programa/Programa.h"

namespace {

// The tables emptied by the company code, in order, with the column that holds it.
struct TabelaDaEmpresa {
    QString tabela;
    QString coluna;
};

const QVector<TabelaDaEmpresa>& TabelasPorCodigo()
{
    static const QVector<TabelaDaEmpresa> tabelas = {
        {QStringLiteral("complementares"), QStringLiteral("codempresa")},
        {QStringLiteral("complementares3"), QStringLiteral("codempresa")},
        {QStringLiteral("encerramentos"), QStringLiteral("codempresa")},
        {QStringLiteral("histfat"), QStringLiteral("codempresa")},
        {QStringLiteral("inventario"), QStringLiteral("codempresa")},
        {QStringLiteral("pares_baixa_bem"), QStringLiteral("codempresa")},
        {QStringLiteral("participacoes"), QStringLiteral("codempresa")},
        {QStringLiteral("representante"), QStringLiteral("codigo_empresa")},
        {QStringLiteral("socios"), QStringLiteral("codigo_empresa")},
        {QStringLiteral("retiradas"), QStringLiteral("codempresa")},
        {QStringLiteral("CGePessoa"), QStringLiteral("CodEmpresa")},
        {QStringLiteral("empresas"), QStringLiteral("codigo_empresa")},
    };
    return tabelas;
}

void ExcluiDe(QSqlDatabase db, const QString& tabela, const QString& coluna, const QVariant& valor)
{
    if (ExisteTabela(db, tabela))
        ExecutaSQL(db,
                   QStringLiteral("DELETE FROM ") + tabela + QStringLiteral(" WHERE ") + coluna +
                       QStringLiteral(" = ?"),
                   {valor});
}

// The establishments, which name the company by its CNPJ's digits or as it is stored: the rows of
// each one's state registration, then the establishments. A company without a CNPJ has none of
// its own (rows with an empty CNPJ are not its).
void ExcluiEstabelecimentos(QSqlDatabase db, const QString& cnpjEmpresa)
{
    if (cnpjEmpresa.isEmpty())
        return;
    const QVariantList matriz{DigitosCNPJ(cnpjEmpresa), cnpjEmpresa.left(14)};
    Recordset rs;
    rs.open(db, QStringLiteral("SELECT cnpj_cgcte FROM filiais WHERE cnpj_matriz IN (?, ?)"),
            matriz);
    for (; !rs.eof(); rs.moveNext()) {
        const QString inscricao = rs.text(QStringLiteral("cnpj_cgcte")).left(14);
        ExcluiDe(db, QStringLiteral("complementares1"), QStringLiteral("cgcte"), inscricao);
        ExcluiDe(db, QStringLiteral("complementares2"), QStringLiteral("estabelecimento"),
                 inscricao);
    }
    ExecutaSQL(db, QStringLiteral("DELETE FROM filiais WHERE cnpj_matriz IN (?, ?)"), matriz);
}

} // namespace

ResultadoExclusao ExcluiEmpresa(QSqlDatabase db, int codEmpresa, const QString& nomePC)
{
    if (codEmpresa == CodigoEmpresaModelo)
        return ResultadoExclusao::EmpresaModelo;
    OcupacaoEmpresa ocupacao = OcupacaoEmpresa::DeOutroPC;
    try {
        Transacao t(db);
        ocupacao = OcupaEmpresaRede(db, codEmpresa, nomePC, SistemaPrograma(ProgramaAtual()));
        if (ocupacao == OcupacaoEmpresa::DeOutroPC)
            return ResultadoExclusao::EmUsoOutroPC;

        const QString cnpj =
            ValorSQL(db, QStringLiteral("SELECT cnpj FROM empresas WHERE codigo_empresa = ?"),
                     {codEmpresa})
                .toString();
        ExcluiEstabelecimentos(db, cnpj);
        for (const TabelaDaEmpresa& d : TabelasPorCodigo())
            ExcluiDe(db, d.tabela, d.coluna, codEmpresa);

        // The lock taken for the deletion goes with it; one this PC held before stays.
        if (ocupacao == OcupacaoEmpresa::Tomada)
            LiberaEmpresaRede(db, codEmpresa, nomePC);
        t.confirma();
    } catch (...) {
        if (ocupacao == OcupacaoEmpresa::Tomada)
            DesisteEmpresaRede(codEmpresa);
        throw;
    }
    return ResultadoExclusao::Excluida;
}
