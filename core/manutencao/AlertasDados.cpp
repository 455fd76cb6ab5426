#include "AlertasDados.h"

#include "core/banco/Recordset.h"

#include <QDate>
#include <QLocale>

namespace {

struct ConsultaAlerta {
    QString sql;
    QVector<ColunaBusca> colunas;
    QStringList tabelas;
};

ColunaBusca Coluna(const char* titulo, const char* campo, int largura)
{
    return {QString::fromUtf8(titulo), QString::fromUtf8(campo), largura};
}

const QVector<ColunaBusca>& ColunasPessoas()
{
    static const QVector<ColunaBusca> colunas = {
        Coluna("Código", "CdPessoa", 1000), Coluna("Nome", "DsPessoa", 4500),
        Coluna("CNPJ/CPF", "CdCNPJ", 1500), Coluna("Tipo", "TipoRelCom", 1500)};
    return colunas;
}

// The persons of the company that the condition lists, by code; a person registered both as
// customer and as supplier keeps one place for each kind.
QString ConsultaPessoas(const QString& condicao)
{
    return QStringLiteral("SELECT CdPessoa, DsPessoa, CdCNPJ, TipoRelCom FROM CGePessoa "
                          "WHERE CodEmpresa = ? AND (") +
           condicao +
           QStringLiteral(") ORDER BY CdPessoa COLLATE \"C\", TipoRelCom COLLATE \"C\", Codigo");
}

ConsultaAlerta Consulta(TipoAlerta tipo)
{
    switch (tipo) {
    case TipoAlerta::ClientesFornecedores:
        return {ConsultaPessoas(QStringLiteral("Bairro = '' OR Numero = '' OR CodMuniIBGE = '0'")),
                ColunasPessoas(),
                {QStringLiteral("CGePessoa")}};
    case TipoAlerta::Contabilista:
        return {QStringLiteral("SELECT codigo, nome, cpf, cnpj FROM contabilista "
                               "WHERE bairro IS NULL OR numero IS NULL OR endereco IS NULL "
                               "OR cep IS NULL ORDER BY codigo"),
                {Coluna("Código", "codigo", 1000), Coluna("Nome", "nome", 4500),
                 Coluna("CPF", "cpf", 1500), Coluna("CNPJ", "cnpj", 1500)},
                {QStringLiteral("contabilista")}};
    case TipoAlerta::Produtos:
        return {QStringLiteral("SELECT CdProduto, DsProduto FROM CInProduto "
                               "WHERE CodEmpresa = ? AND (CdUnidade = '0' OR CdUnidade IS NULL "
                               "OR CdClassFiscal IS NULL OR CdClassFiscal = '' "
                               "OR codtipoitem = '0' OR codtipoitem IS NULL) "
                               "ORDER BY CdProduto COLLATE \"C\""),
                {Coluna("Código", "CdProduto", 1000), Coluna("Nome", "DsProduto", 4500)},
                {QStringLiteral("CInProduto")}};
    case TipoAlerta::CnpjCpf:
        return {ConsultaPessoas(
                    QStringLiteral("CdCNPJ IS NOT NULL AND LENGTH(CdCNPJ) NOT IN (11, 14)")),
                ColunasPessoas(),
                {QStringLiteral("CGePessoa")}};
    case TipoAlerta::NotasAConcluir:
        // The establishment's name and the linked entry are read in the invoice's company.
        return {QStringLiteral(
                    "SELECT n.CdDoc, n.IndicadorES, n.NrDoc, n.VlAdm, n.DtEmissao, "
                    "(SELECT p.DsPessoa FROM CGePessoa p WHERE p.CdPessoa = n.CdPessoa "
                    "AND p.CodEmpresa = n.CodEmpresa ORDER BY p.Codigo LIMIT 1) AS DsPessoa, "
                    "(SELECT l.valor FROM lancamentos l WHERE l.codigo = n.CodNotaSS_LP "
                    "AND l.codempresa = n.CodEmpresa LIMIT 1) AS valor "
                    "FROM CLFNotasFiscais n WHERE n.CodEmpresa = ? AND n.DtEmissao >= ? "
                    "AND n.DtEmissao < ? AND n.VlAdm = 0 ORDER BY n.CdDoc"),
                {Coluna("Código", "CdDoc", 0), Coluna("Estabelecimento", "DsPessoa", 2500),
                 Coluna("E/S", "IndicadorES", 1000), Coluna("Nº Doc.", "NrDoc", 900),
                 Coluna("Valor Produtos/Serviços", "VlAdm", 1300),
                 Coluna("Valor total da Nota", "valor", 1200),
                 Coluna("Data de emissão", "DtEmissao", 1500)},
                {QStringLiteral("CLFNotasFiscais"), QStringLiteral("CGePessoa"),
                 QStringLiteral("lancamentos")}};
    }
    return {};
}

// The pattern "##,#0.00" with the separators of the regional settings.
QString FormataMoeda(double valor)
{
    return QLocale().toString(valor, 'f', 2);
}

QString DataCurta(const QVariant& valor)
{
    if (valor.isNull())
        return {};
    const QDate dia = valor.metaType().id() == QMetaType::QString
                          ? QDate::fromString(valor.toString().left(10), Qt::ISODate)
                          : valor.toDate();
    return dia.isValid() ? QLocale().toString(dia, QLocale::ShortFormat) : valor.toString();
}

// A cell as shown: the field's text, except for the invoice list's indicator, amounts and date.
QString Celula(TipoAlerta tipo, const QString& campo, const Recordset& rs)
{
    if (tipo != TipoAlerta::NotasAConcluir)
        return rs.text(campo);
    const QVariant valor = rs.field(campo);
    if (campo == QStringLiteral("IndicadorES"))
        return valor.toString() == QStringLiteral("E") ? QStringLiteral("Entrada")
                                                       : QStringLiteral("Saída");
    if (campo == QStringLiteral("VlAdm"))
        return valor.toDouble() > 0 ? FormataMoeda(valor.toDouble()) : QStringLiteral("A CONCLUIR");
    if (campo == QStringLiteral("valor"))
        return valor.isNull() ? QString() : FormataMoeda(valor.toDouble());
    if (campo == QStringLiteral("DtEmissao"))
        return DataCurta(valor);
    return rs.text(campo);
}

QVariantList Valores(TipoAlerta tipo, int codEmpresa, int ano)
{
    switch (tipo) {
    case TipoAlerta::Contabilista:
        return {};
    case TipoAlerta::NotasAConcluir:
        return {codEmpresa, QDate(ano, 1, 1), QDate(ano + 1, 1, 1)};
    default:
        return {codEmpresa};
    }
}

} // namespace

QStringList TabelasDoAlerta(TipoAlerta tipo)
{
    return Consulta(tipo).tabelas;
}

ListaBusca LeAlertas(QSqlDatabase db, TipoAlerta tipo, int codEmpresa, int ano)
{
    const ConsultaAlerta consulta = Consulta(tipo);
    Recordset rs;
    rs.open(db, consulta.sql, Valores(tipo, codEmpresa, ano));
    ListaBusca lista;
    lista.colunas = consulta.colunas;
    lista.linhas.reserve(rs.recordCount());
    for (; !rs.eof(); rs.moveNext()) {
        LinhaBusca linha;
        linha.texto = rs.text(consulta.colunas.front().chave);
        linha.chave = QStringLiteral("C") + linha.texto;
        for (qsizetype i = 1; i < consulta.colunas.size(); ++i)
            linha.subitens.append(Celula(tipo, consulta.colunas[i].chave, rs));
        lista.linhas.append(linha);
    }
    return lista;
}
