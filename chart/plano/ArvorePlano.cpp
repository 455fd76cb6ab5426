#include "ArvorePlano.h"

#include "core/banco/ExecutaSQL.h"
#include "core/buscas/ArvoresReferencia.h"

#include <QHash>
#include <QSqlQuery>
#include <QTreeWidget>

namespace {

NiveisConta NiveisDaConsulta(const QSqlQuery& q, int primeiro)
{
    NiveisConta n{};
    for (int i = 0; i < 5; ++i)
        n[i] = q.value(primeiro + i).toInt();
    return n;
}

// The codes of the group one level above a row of that level.
NiveisConta NiveisDoPai(NiveisConta n, int nivel)
{
    n[nivel - 1] = 0;
    return n;
}

QString ChaveNiveis(const NiveisConta& n)
{
    return CodigoConta(n);
}

void AcrescentaFilhos(QTreeWidgetItem* pai, const QVector<NoPlano>& nos,
                      const QMultiHash<QString, int>& filhos, const QString& chave)
{
    QList<int> indices = filhos.values(chave);
    std::sort(indices.begin(), indices.end());
    for (int i : indices) {
        QTreeWidgetItem* item = ItemDoNo(nos[i]);
        pai->addChild(item);
        AcrescentaFilhos(item, nos, filhos, nos[i].chave);
    }
}

void ColetaLinhas(const QTreeWidgetItem* item, QVector<QPair<QString, QString>>& linhas)
{
    linhas.append({ChaveDoItem(item), item->text(0)});
    for (int i = 0; i < item->childCount(); ++i)
        ColetaLinhas(item->child(i), linhas);
}

} // namespace

QString ChaveNoPlano(int nivel, int codigo)
{
    return QStringLiteral("N%1%2").arg(nivel).arg(codigo, 5, 10, QLatin1Char('0'));
}

QVector<NoPlano> LeArvorePlano(QSqlDatabase db, const OpcoesArvorePlano& o)
{
    const CondicaoPlano cond =
        CondicaoPlanoEmpresa(o.regime, o.variante, o.empresa, QStringLiteral("p."));
    QSqlQuery q = ExecutaSQL(
        db,
        QStringLiteral(
            "SELECT p.Codigo, p.codempresa, p.N1, p.N2, p.N3, p.N4, p.N5, p.Descricao, "
            "p.Modificado, d.NovaDescricao, "
            "CASE WHEN EXISTS (SELECT 1 FROM RefPlanos r WHERE r.CodPlanoLPSS = p.Codigo "
            "AND (r.CodEmpresa = ? OR r.CodEmpresa = 0)) THEN 1 ELSE 0 END "
            "FROM planoLPSS p LEFT JOIN PlanoLPSSDescricao d "
            "ON d.CodConta = p.Codigo AND d.CodEmpresa = ? WHERE ") +
            cond.sql + QStringLiteral(" ORDER BY p.N1, p.N2, p.N3, p.N4, p.N5, p.Codigo"),
        QVariantList{o.empresa, o.empresa} + cond.valores);

    QVector<NoPlano> nos;
    nos.append({ChaveRaizPlano, {}, QStringLiteral("Contas")});
    QHash<QString, QString> chavePorNiveis;
    while (q.next()) {
        NoPlano no;
        no.codigo = q.value(0).toInt();
        no.empresa = q.value(1).toInt();
        no.niveis = NiveisDaConsulta(q, 2);
        const int nivel = NivelConta(no.niveis);
        QString descricao = q.value(7).toString();
        const bool grupoNomeavel = nivel == 3 || nivel == 4;
        if (o.nomesEmpresa && grupoNomeavel && q.value(8).toBool() && !q.value(9).isNull())
            descricao = q.value(9).toString();
        no.chave = ChaveNoPlano(nivel, no.codigo);
        no.texto = RotuloConta(no.niveis, descricao);
        no.chavePai = nivel == 1 ? ChaveRaizPlano
                                 : chavePorNiveis.value(ChaveNiveis(NiveisDoPai(no.niveis, nivel)),
                                                        ChaveRaizPlano);
        const bool propria = no.empresa != 0 && (nivel == 5 || (nivel == 4 && o.corGrupoProprio));
        if (o.marcaReferencias && nivel == 5 && q.value(10).toInt() != 0)
            no.cor = CorNoPlano::Referenciada;
        else if (propria)
            no.cor = CorNoPlano::Propria;
        if (nivel < 5 && !chavePorNiveis.contains(ChaveNiveis(no.niveis)))
            chavePorNiveis.insert(ChaveNiveis(no.niveis), no.chave);
        nos.append(no);
    }
    return nos;
}

QVector<NoPlano> LeContasMaisUtilizadas(QSqlDatabase db, const RegimePlano& regime,
                                        VariantePlano variante, int empresa)
{
    const CondicaoPlano cond = CondicaoPlanoEmpresa(regime, variante, empresa);
    QSqlQuery q = ExecutaSQL(
        db,
        QStringLiteral("SELECT Codigo, codempresa, N1, N2, N3, N4, N5, Descricao FROM "
                       "(SELECT Codigo, codempresa, N1, N2, N3, N4, N5, Descricao, NUso, "
                       "RANK() OVER (ORDER BY NUso) AS posicao FROM planoLPSS WHERE ") +
            cond.sql +
            QStringLiteral(") usadas WHERE posicao <= 10 ORDER BY NUso, N1, N2, N3, N4, N5"),
        cond.valores);
    QVector<NoPlano> nos;
    while (q.next()) {
        NoPlano no;
        no.codigo = q.value(0).toInt();
        no.empresa = q.value(1).toInt();
        no.niveis = NiveisDaConsulta(q, 2);
        no.texto = RotuloConta(no.niveis, q.value(7).toString());
        nos.append(no);
    }
    return nos;
}

QString ChaveDoItem(const QTreeWidgetItem* item)
{
    return item ? item->data(0, PapelChaveNo).toString() : QString();
}

int CodigoDoItem(const QTreeWidgetItem* item)
{
    return item ? item->data(0, PapelCodigoPlano).toInt() : 0;
}

QTreeWidgetItem* ItemDoNo(const NoPlano& no)
{
    auto* item = new QTreeWidgetItem(QStringList{no.texto});
    item->setData(0, PapelChaveNo, no.chave);
    item->setData(0, PapelCodigoPlano, no.codigo);
    item->setData(0, PapelEmpresaPlano, no.empresa);
    if (no.cor == CorNoPlano::Propria)
        item->setForeground(0, CorContaPropria);
    else if (no.cor == CorNoPlano::Referenciada)
        item->setForeground(0, CorContaReferenciada);
    return item;
}

void PreencheArvorePlano(QTreeWidget* arvore, const QVector<NoPlano>& nos)
{
    arvore->clear();
    if (nos.isEmpty())
        return;
    QMultiHash<QString, int> filhos;
    for (int i = 1; i < nos.size(); ++i)
        filhos.insert(nos[i].chavePai, i);
    QTreeWidgetItem* raiz = ItemDoNo(nos.first());
    arvore->addTopLevelItem(raiz);
    AcrescentaFilhos(raiz, nos, filhos, nos.first().chave);
    arvore->expandAll();
    arvore->setCurrentItem(raiz);
}

QVector<QPair<QString, QString>> LinhasDaArvore(const QTreeWidget* arvore)
{
    QVector<QPair<QString, QString>> linhas;
    for (int i = 0; i < arvore->topLevelItemCount(); ++i)
        ColetaLinhas(arvore->topLevelItem(i), linhas);
    return linhas;
}
