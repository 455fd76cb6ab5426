#include "ListasPequenas.h"

#include "core/banco/Recordset.h"
#include "core/banco/mod_FuncsSQL.h"
#include "core/janelas/frmImpXMLErro.h"
#include "core/programa/EstadoPrograma.h"
#include "core/programa/Programa.h"

#include <QComboBox>

void CarregaListaUF(QComboBox* combo)
{
    combo->clear();
    combo->addItems({
        QStringLiteral("AC - Acre"),
        QStringLiteral("AL - Alagoas"),
        QStringLiteral("AM - Amazonas"),
        QStringLiteral("AP - Amapá"),
        QStringLiteral("BA - Bahia"),
        QStringLiteral("CE - Ceará"),
        QStringLiteral("DF - Distrito Federal"),
        QStringLiteral("ES - Espírito Santo"),
        QStringLiteral("GO - Goiás"),
        QStringLiteral("MA - Maranhão"),
        QStringLiteral("MG - Minas Gerais"),
        QStringLiteral("MS - Mato Grosso do Sul"),
        QStringLiteral("MT - Mato Grosso"),
        QStringLiteral("PA - Pará"),
        QStringLiteral("PB - Paraíba"),
        QStringLiteral("PE - Pernambuco"),
        QStringLiteral("PI - Piauí"),
        QStringLiteral("PR - Paraná"),
        QStringLiteral("RJ - Rio de Janeiro"),
        QStringLiteral("RN - Rio Grande do Norte"),
        QStringLiteral("RO - Rondônia"),
        QStringLiteral("RR - Roraima"),
        QStringLiteral("RS - Rio Grande do Sul"),
        QStringLiteral("SC - Santa Catarina"),
        QStringLiteral("SE - Sergipe"),
        QStringLiteral("SP - São Paulo"),
        QStringLiteral("TO - Tocantins"),
    });
}

void CarregaLogradouros(QComboBox* combo)
{
    Recordset rs;
    AbreRecordset(ConexaoBanco, rs, QStringLiteral("logradouros"), QStringLiteral("codigo, tipo"),
                  QString(), QStringLiteral("codigo"), QString());
    combo->clear();
    for (; !rs.eof(); rs.moveNext())
        combo->addItem(rs.text(QStringLiteral("tipo")), rs.field(QStringLiteral("codigo")));
}

void CarregaFornecedores(QComboBox* combo)
{
    Recordset rs;
    // In alphabetical order, accents and capitals passed over first, on both engines.
    AbreRecordset(ConexaoBanco, rs, QStringLiteral("lancamentos"), QStringLiteral("fornecedor"),
                  QStringLiteral("fornecedor <> '' AND codempresa = ?"),
                  QStringLiteral("fornecedor COLLATE portugues, fornecedor COLLATE \"C\""),
                  QStringLiteral("fornecedor"), {CodEmpresaAtual});
    combo->clear();
    for (; !rs.eof(); rs.moveNext()) {
        const QString fornecedor = rs.text(QStringLiteral("fornecedor"));
        if (!fornecedor.trimmed().isEmpty())
            combo->addItem(fornecedor);
    }
}

void AdicionaErroImportacao(int linha, const QString& arquivo, const QString& mensagem)
{
    const QString numero = QString::number(linha);
    const QString chave = numero + QStringLiteral("L");
    const bool adicionada = FormImpXMLErro().adicionaLinha(chave, {numero, arquivo, mensagem});
    if (!adicionada && ProgramaAtual() != Programa::Tervano)
        throw ErroChaveRepetida(chave);
}
