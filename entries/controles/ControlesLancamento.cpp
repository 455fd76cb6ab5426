/*
 * Fills the lists of establishments and histories from the database, looks up a CFOP and resets
 * the boxes of a document. Both lists are emptied first, so they can be filled again without
 * duplicates, and stay empty when their table doesn't exist. The lookup hands back its choice
 * through the global CodigoSelecionado.
 */
#include "ControlesLancamento.h"

#include "core/banco/ExecutaSQL.h"
#include "core/banco/ExisteTabela.h"
#include "core/banco/Recordset.h"
#include "core/buscas/BuscaGenerica.h"
#include "core/interface/mod_Formatacao.h"
#include "core/programa/EstadoPrograma.h"

#include <QComboBox>
#include <QLineEdit>

using namespace Qt::StringLiterals;

void PreencheEstabelecimentos(QComboBox* combo, bool soComNumero)
{
    combo->clear();
    if (!ExisteTabela(ConexaoBanco, u"filiais"_s))
        return;
    QString cnpj = ValorSQL(ConexaoBanco, u"SELECT cnpj FROM empresas WHERE codigo_empresa = ?"_s,
                            {CodEmpresaAtual})
                       .toString();
    // The punctuation goes because the branches are matched by the bare number:
    // "12.345.678/0001-90" becomes "12345678000190", 14 digits.
    cnpj.remove(u'.').remove(u'-').remove(u'/');
    Recordset rs;
    rs.open(ConexaoBanco,
            u"SELECT * FROM filiais WHERE cnpj_matriz = ?"_s +
                (soComNumero ? u" AND cnpj_cgcte <> ''"_s : QString()) +
                u" ORDER BY CASE WHEN tipo = 'M' THEN 0 ELSE 1 END, codigo"_s,
            {cnpj.left(14)});
    for (; !rs.eof(); rs.moveNext()) {
        const QString numero = rs.text(u"cnpj_cgcte"_s);
        const QString tipo = rs.text(u"tipo"_s) == u"M"_s ? u"matriz"_s : u"filial"_s;
        // A table without the codigo column still fills the list, but its rows carry an invalid
        // QVariant as item data.
        combo->addItem(InscricaoEstadualMostrada(numero) + u" ("_s + tipo + u")"_s,
                       rs.hasField(u"codigo"_s) ? rs.field(u"codigo"_s) : QVariant());
    }
}

void PreencheHistoricos(QComboBox* combo)
{
    combo->clear();
    if (!ExisteTabela(ConexaoBanco, u"historico"_s))
        return;
    Recordset rs;
    rs.open(ConexaoBanco,
            u"SELECT codigo, descricao FROM historico ORDER BY descricao COLLATE portugues"_s);
    for (; !rs.eof(); rs.moveNext())
        combo->addItem(rs.text(u"descricao"_s), rs.field(u"codigo"_s));
}

QString BuscaCfop(const QString& procura)
{
    CarregaBuscaGenerica(ConexaoBanco, u"codigo, descricao, NUso"_s, QString(), u"NUso, codigo"_s,
                         u"cfop"_s, u"CFOP"_s, 12, {}, procura);
    return CodigoSelecionado;
}

void IniciaDocumento(const CaixasDocumento& c)
{
    for (QLineEdit* caixa : {c.valor, c.noDoc, c.serie, c.subSerie, c.chaveAcesso})
        if (caixa)
            caixa->clear();
    if (c.valor)
        c.valor->setEnabled(true);
    if (c.cfop)
        c.cfop->setText(u"0000"_s);
    if (c.especie)
        c.especie->setText(u"01"_s);
    // An empty list has no row 0 to select, so it gets -1.
    if (c.situacao)
        c.situacao->setCurrentIndex(c.situacao->count() ? 0 : -1);
    // setEditText changes only the text of an editable combo; its current index stays.
    for (QComboBox* pessoa : c.pessoas)
        pessoa->setEditText(QString());
}

QString TextoData(const QDate& d)
{
    return d.isValid() ? d.toString(u"dd/MM/yyyy"_s) : QString();
}
