#include "resumo/ResumoApuracao.h"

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
    FiltroLivroFiscal f;
    f.empresa = v.empresa;
    f.estabelecimento = v.estabelecimento;
    f.inicio = v.inicio();
    f.fim = v.fim();
    f.regime = RegimeNotas::Nenhum;
    f.tributos = {tributo};
    QList<ImpostoResumo> impostos;
    for (const LinhaFiscal& l : LeLinhasFiscais(db, f).linhas)
        if (l.indicadorBase == u"1"_s)
            impostos.append(
                {l.indicadorES, CentavosDeReais(double(l.aliquota) / 10000.0 * l.baseLiquida)});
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
