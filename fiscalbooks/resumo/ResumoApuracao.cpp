#include "ResumoApuracao.h"

#include "core/banco/LeituraDireta.h"
#include "core/banco/LeituraInstantanea.h"
#include "fiscalbooks/leitura/CodigosLidos.h"
#include "fiscalbooks/leitura/LinhasFiscais.h"
#include "invoices/modelo/SituacaoDocumento.h"

#include <QHash>
#include <algorithm>
#include <tuple>
#include <vector>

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
    // The period's notes by the company's and the period's condition alone, then their tax rows
    // by the notes' codes: no join lets a plan read other companies' tax rows, or the company's
    // notes once per row.
    const LeituraInstantanea instantaneo(db);
    QHash<qint64, QString> direcao;
    std::vector<qint64> docs;
    PercorreLeitura(db,
                    u"SELECT n.CdDoc, n.IndicadorES FROM CLFNotasFiscais n WHERE n.CodEmpresa = ? "
                    u"AND n.CdPessoa = ? AND n.DtEmissao >= ? AND n.DtEmissao <= ? AND NOT "_s +
                        DocumentoSemValoresSQL(u"n.SituacaoNotaICMS_IPI"_s),
                    {v.empresa, v.estabelecimento, v.inicio(), v.fim()}, [&](const LinhaLida& q) {
                        docs.push_back(q.inteiro(0));
                        direcao.insert(q.inteiro(0), q.texto(1));
                    });
    // A company that pays no IPI credits none (as its books).
    const bool semCredito = tributo == u"IPI"_s && SemCreditoDeIpi(db, v.empresa, RegimeDoPrograma());
    // The rows in the notes' order, each note's by its line.
    std::vector<std::tuple<qint64, qint64, ImpostoResumo>> linhas;
    PercorreCodigos(db, std::move(docs),
                    {u"t.CdDoc, COALESCE(t.Linha, 0), t.VlBaseCalculo, t.VlReduce, t.VlAliquota, "
                     u"t.ValorTrib"_s,
                     u"CLFNFItensTrib"_s, u"t"_s, u"CdDoc"_s,
                     u" AND t.CdTributo = ? AND t.CdIndicadorBase = '1'"_s, {tributo}},
                    [&](const LinhaLida& q) {
                        const QString& es = *direcao.constFind(q.inteiro(0));
                        if (semCredito && es == u"E"_s)
                            return;
                        const double base = q.real(2) - q.real(3);
                        linhas.emplace_back(
                            q.inteiro(0), q.inteiro(1),
                            ImpostoResumo{es, ImpostoDoTributo(q.nula(5), q.real(5), q.real(4),
                                                               base)});
                    });
    std::stable_sort(linhas.begin(), linhas.end(), [](const auto& a, const auto& b) {
        return std::tie(std::get<0>(a), std::get<1>(a)) < std::tie(std::get<0>(b), std::get<1>(b));
    });
    QList<ImpostoResumo> impostos;
    impostos.reserve(qsizetype(linhas.size()));
    for (auto& l : linhas)
        impostos.append(std::move(std::get<2>(l)));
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
