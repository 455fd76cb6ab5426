#include "BuscasPorCodigo.h"

#include "core/banco/Recordset.h"
#include "core/banco/mod_FuncsSQL.h"
#include "core/interface/mod_Formatacao.h"
#include "core/programa/EstadoPrograma.h"
#include "core/programa/Programa.h"

#include <QVariantList>

namespace {

// The first row of the table that meets the condition, or an empty record set.
Recordset PrimeiraLinha(const QString& tabela, const QString& campos, const QString& condicao,
                        const QVariantList& valores)
{
    Recordset rs;
    AbreRecordset(ConexaoBanco, rs, tabela, QStringLiteral("TOP 1 ") + campos, condicao, QString(),
                  QString(), valores);
    return rs;
}

QString PrimeiroValor(const QString& tabela, const QString& campo, const QString& condicao,
                      const QVariantList& valores)
{
    const Recordset rs = PrimeiraLinha(tabela, campo, condicao, valores);
    return rs.eof() ? QString() : rs.text(campo);
}

// "<code> - <description>" of the first row, or the empty text.
QString CodigoEDescricao(const QString& tabela, const QString& campoCodigo,
                         const QString& campoDescricao, const QString& condicao,
                         const QVariantList& valores)
{
    const Recordset rs = PrimeiraLinha(tabela, campoCodigo + QStringLiteral(", ") + campoDescricao,
                                       condicao, valores);
    if (rs.eof())
        return QString();
    return rs.text(campoCodigo) + QStringLiteral(" - ") + rs.text(campoDescricao);
}

// Codes are compared exactly; descriptions without regard to letter case.
QString IgualCodigo(const QString& campo)
{
    return campo + QStringLiteral(" = ?");
}

QString IgualTexto(const QString& campo)
{
    return QStringLiteral("UPPER(") + campo + QStringLiteral(") = UPPER(?)");
}

QString CodigoOuDescricao(const QString& tabela, const QString& campoCodigo,
                          const QString& campoDescricao, const QString& codigo,
                          const QString& descricao)
{
    if (!codigo.isEmpty())
        return PrimeiroValor(tabela, campoDescricao, IgualCodigo(campoCodigo), {codigo});
    return PrimeiroValor(tabela, campoCodigo, IgualTexto(campoDescricao), {descricao});
}

QString CampoPessoa(qint32 codigo, const QString& campo)
{
    if (codigo == 0)
        return QString();
    return BuscaCampo(QStringLiteral("CGePessoa"), QStringLiteral("CdPessoa"),
                      QString::number(codigo), campo);
}

} // namespace

QString BuscaCampo(const QString& tabela, const QString& campoChave, const QString& valor,
                   const QString& campoDesejado)
{
    return PrimeiroValor(tabela, campoDesejado, IgualCodigo(campoChave), {valor});
}

QString BuscaProduto(const QString& codigo, const QString& descricao)
{
    return CodigoOuDescricao(QStringLiteral("CInProduto"), QStringLiteral("CdProduto"),
                             QStringLiteral("DsProduto"), codigo, descricao);
}

QString BuscaUnidade(const QString& codigo, const QString& descricao)
{
    return CodigoOuDescricao(QStringLiteral("CInUnidades"), QStringLiteral("CdUnidade"),
                             QStringLiteral("DsUnidade"), codigo, descricao);
}

QString DescricaoDocumentoFiscal(QString& codigo)
{
    if (codigo == QLatin1String("0"))
        return QString();
    codigo = (QStringLiteral("0") + codigo).right(2);
    return CodigoEDescricao(QStringLiteral("CGeDominio"), QStringLiteral("CdEscolha"),
                            QStringLiteral("DsEscolha"),
                            QStringLiteral("CdEscolha = ? AND CdDominio = 'DOCFISCAL'"), {codigo});
}

QString DescricaoPessoa(qint32 codigo)
{
    if (codigo == 0)
        return QString();
    return CodigoEDescricao(QStringLiteral("CGePessoa"), QStringLiteral("CdPessoa"),
                            QStringLiteral("DsPessoa"), IgualCodigo(QStringLiteral("CdPessoa")),
                            {QString::number(codigo)});
}

QString BuscaCNPJPessoa(qint32 codigo)
{
    QString cnpj = CampoPessoa(codigo, QStringLiteral("CdCNPJ"));
    return cnpj.isEmpty() ? QString() : FormataCNPJ(cnpj);
}

QString BuscaInscricaoEstadualPessoa(qint32 codigo)
{
    return CampoPessoa(codigo, QStringLiteral("CdInscEstadual"));
}

QString BuscaEscolhaDominio(const QString& codigo, const QString& descricao)
{
    if (codigo.isEmpty())
        return PrimeiroValor(QStringLiteral("CGeDominio"), QStringLiteral("CdEscolha"),
                             IgualTexto(QStringLiteral("DsEscolha")), {descricao});
    const QString chave = ProgramaAtual() == Programa::Tervano ? codigo.left(2) : codigo;
    return CodigoEDescricao(QStringLiteral("CGeDominio"), QStringLiteral("CdEscolha"),
                            QStringLiteral("DsEscolha"), IgualCodigo(QStringLiteral("CdEscolha")),
                            {chave});
}

QString BuscaNomeMunicipio(qint32 codigoMunicipio, const QString& estado, const QString& cidade)
{
    if (estado.isEmpty())
        return QString();
    const bool tervano = ProgramaAtual() == Programa::Tervano;
    const QString uf = tervano ? estado.left(2) : estado;
    if (codigoMunicipio != 0)
        return PrimeiroValor(QStringLiteral("municipios"), QStringLiteral("cidade"),
                             QStringLiteral("estado = ? AND codigo = ?"),
                             {uf, qint64(codigoMunicipio)});
    if (tervano)
        return QString();
    return PrimeiroValor(QStringLiteral("municipios"), QStringLiteral("codigo"),
                         QStringLiteral("estado = ? AND ") + IgualTexto(QStringLiteral("cidade")),
                         {uf, cidade});
}

QString BuscaUFMunicipio(qint32 codigoMunicipio)
{
    return PrimeiroValor(QStringLiteral("municipios"), QStringLiteral("estado"),
                         QStringLiteral("codigo = ?"), {qint64(codigoMunicipio)});
}
