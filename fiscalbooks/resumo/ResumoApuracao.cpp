#include "ResumoApuracao.h"

#include "core/banco/ExecutaSQL.h"
#include "fiscalbooks/leitura/LinhasFiscais.h"
#include "invoices/modelo/SituacaoDocumento.h"

#include <QSqlQuery>

using namespace Qt::StringLiterals;

ResumoCalculado CalculaResumo(const ValoresResumo& v, const QList<ImpostoResumo>& linhas)
{
    ResumoCalculado r;
    r.semLancamentos = linhas.isEmpty();
    if (r.semLancamentos)
        return r;
    for (const ImpostoResumo& l : linhas) {
        if (l.indicadorES == u"S"_s)
            r.l001 += l.imposto;
        else if (l.indicadorES == u"E"_s)
            r.l005 += l.imposto;
    }
    qint64 soma = r.l001;
    for (int i = 0; i < 3; ++i)
        r.somasDebitos[i] = soma += v.valorOutrosDebitos[i];
    for (int i = 0; i < 3; ++i)
        r.somasDebitos[3 + i] = soma += v.valorEstornoCreditos[i];
    r.l004 = soma;
    soma = r.l005;
    for (int i = 0; i < 3; ++i)
        r.somasCreditos[i] = soma += v.valorOutrosCreditos[i];
    for (int i = 0; i < 3; ++i)
        r.somasCreditos[3 + i] = soma += v.valorEstornoDebitos[i];
    r.l008 = soma;
    r.l009 = v.saldoCredorAnterior;
    r.l010 = r.l008 + r.l009;
    r.saldo = r.l004 - r.l010;
    r.l011 = r.saldo > 0 ? r.saldo : 0;
    r.l012 = r.l011 - v.valorDeducao;
    r.l013 = r.l012 > 0 ? r.l012 : v.impostoRecolher;
    r.l014 = r.saldo > 0 ? 0 : -r.saldo;
    return r;
}

QList<ImpostoResumo> LeImpostosResumo(QSqlDatabase db, const ValoresResumo& v,
                                      const QString& tributo)
{
    QSqlQuery q = ExecutaSQL(
        db,
        u"SELECT n.IndicadorES, t.VlBaseCalculo, t.VlReduce, t.VlAliquota, t.ValorTrib FROM "
        u"CLFNotasFiscais n "
        u"JOIN CLFNFItensTrib t ON t.CdDoc = n.CdDoc WHERE n.CodEmpresa = ? AND n.CdPessoa = ? "
        u"AND n.DtEmissao >= ? AND n.DtEmissao <= ? AND t.CdTributo = ? AND "
        u"t.CdIndicadorBase = '1' AND NOT "_s +
            DocumentoSemValoresSQL(u"n.SituacaoNotaICMS_IPI"_s) + u" ORDER BY n.CdDoc"_s,
        {v.empresa, v.estabelecimento, v.inicio(), v.fim(), tributo});
    // A company that pays no IPI credits none (as its books).
    const bool semCredito = tributo == u"IPI"_s && SemCreditoDeIpi(db, v.empresa, RegimeDoPrograma());
    QList<ImpostoResumo> impostos;
    while (q.next()) {
        if (semCredito && q.value(0).toString() == u"E"_s)
            continue;
        const double base = q.value(1).toDouble() - q.value(2).toDouble();
        impostos.append(
            {q.value(0).toString(), ImpostoDoTributo(q.value(4), q.value(3).toDouble(), base)});
    }
    return impostos;
}

QString TextoSimplesCentavos(qint64 centavos)
{
    const qint64 absoluto = centavos < 0 ? -centavos : centavos;
    QString texto = QString::number(absoluto / 100);
    const qint64 resto = absoluto % 100;
    if (resto != 0) {
        QString casas = QString::number(resto).rightJustified(2, u'0');
        if (casas.endsWith(u'0'))
            casas.chop(1);
        texto += u',' + casas;
    }
    return centavos < 0 ? u'-' + texto : texto;
}
