#include "GeraNcont.h"

#include "BlocosEcd.h"
#include "PlanoEcd.h"
#include "core/banco/CentavosSQL.h"
#include "core/banco/ExecutaSQL.h"
#include "core/banco/LeituraInstantanea.h"
#include "declarations/sped/familia/FormasSped.h"
#include "statements/nucleo/ProgramaDemonstracoes.h"
#include "statements/nucleo/Saldos.h"

#include <QHash>
#include <QSqlQuery>

using namespace Qt::StringLiterals;

Leiaute LeiauteNcont()
{
    const auto c = [](const char* nome, FormaSped forma) {
        return CampoSped(QString::fromLatin1(nome), forma);
    };
    Leiaute l;
    l.nome = u"NCONT"_s;
    l.forma = FormaLinha::Separada;
    l.registros = {
        {u"0000"_s,
         {c("DT_INI", FormaSped::D), c("DT_FIN", FormaSped::D), c("NOME", FormaSped::S),
          CampoDigitos(u"CNPJ"_s, 14), c("UF", FormaSped::S), c("IE", FormaSped::CD),
          c("COD_MUN", FormaSped::S), c("IM", FormaSped::CD), c("IND_SIT_ESP", FormaSped::S)}},
        {u"I001"_s, {c("IND_DAD", FormaSped::S)}},
        {u"I050"_s,
         {c("DT_ALT", FormaSped::D), c("COD_NAT", FormaSped::S), c("IND_CTA", FormaSped::S),
          c("NIVEL", FormaSped::S), c("COD_CTA", FormaSped::S), c("COD_CTA_SUP", FormaSped::S),
          c("CTA", FormaSped::S)}},
        {u"I150"_s, {c("DT_INI", FormaSped::D), c("DT_FIN", FormaSped::D)}},
        {u"I155"_s,
         {c("COD_CTA", FormaSped::S), c("COD_CCUS", FormaSped::S), c("VL_SLD_INI", FormaSped::D2),
          c("IND_DC_INI", FormaSped::S), c("VL_DEB", FormaSped::D2), c("VL_CRED", FormaSped::D2),
          c("VL_SLD_FIN", FormaSped::D2), c("IND_DC_FIN", FormaSped::S)}},
        {u"I200"_s,
         {c("NUM_LANC", FormaSped::S), c("DT_LANC", FormaSped::D), c("VL_LANC", FormaSped::D2),
          c("IND_LANC", FormaSped::S)}},
    };
    return l;
}

namespace {

struct DebitosCreditos {
    qint64 debitos = 0, creditos = 0;
};

// Each account's debits and credits in the period; an entry with the account on both sides
// counts once, as a debit, as the balances count it.
QHash<int, DebitosCreditos> MovimentoDoPeriodo(QSqlDatabase db, const PedidoNcont& p)
{
    QHash<int, DebitosCreditos> movimento;
    const QString base = u"SELECT %1, SUM(%2) FROM lancamentos WHERE codempresa = ? AND LP = TRUE "
                         u"AND lancamento >= ? AND lancamento <= ? %3 GROUP BY %1"_s;
    for (const bool debito : {true, false}) {
        QSqlQuery q =
            ExecutaSQL(db,
                       base.arg(debito ? u"codcdebito"_s : u"codccredito"_s, CentavosSQL(),
                                debito ? QString() : u"AND codccredito <> codcdebito"_s),
                       {p.empresa, p.inicio, p.fim});
        while (q.next()) {
            DebitosCreditos& m = movimento[q.value(0).toInt()];
            (debito ? m.debitos : m.creditos) += q.value(1).toLongLong();
        }
    }
    return movimento;
}

} // namespace

EscritorArquivo GeraNcont(QSqlDatabase db, const PedidoNcont& p)
{
    EscritorArquivo e(LeiauteNcont());
    // Every set of the file read from one state of the database.
    const LeituraInstantanea instantaneo(db);
    QSqlQuery empresa = ExecutaSQL(db,
                                   u"SELECT nome_empresa, cnpj, uf_endereco, inscricaoEst, "
                                   u"inscricao FROM empresas WHERE codigo_empresa = ?"_s,
                                   {p.empresa});
    if (empresa.next())
        e.escreve(u"0000"_s,
                  {p.inicio, p.fim, empresa.value(0), empresa.value(1), empresa.value(2),
                   empresa.value(3), QString(), empresa.value(4), p.situacaoEspecial.left(1)});
    empresa.finish();
    e.escreve(u"I001"_s, {u"0"_s});
    QSqlQuery plano = ExecutaSQL(db,
                                 u"SELECT codigo, N1, N2, N3, N4, N5, Descricao FROM planoLPSS "
                                 u"WHERE (codempresa = ? OR codempresa = 0) AND LP = TRUE "
                                 u"ORDER BY N1, N2, N3, N4, N5, codigo"_s,
                                 {p.empresa});
    QList<int> analiticas;
    while (plano.next()) {
        ContaEcd conta;
        for (int i = 0; i < 5; ++i)
            conta.n[i] = plano.value(1 + i).toInt();
        e.escreve(u"I050"_s,
                  {p.hoje, conta.natureza(), conta.analitica() ? u"A"_s : u"S"_s,
                   conta.niveisJuntos(), plano.value(0).toString(), QString(), plano.value(6)});
        if (conta.analitica())
            analiticas << plano.value(0).toInt();
    }
    plano.finish();
    e.escreve(u"I150"_s, {p.inicio, p.fim});
    // The period's balances of the analytic accounts that have a balance or a movement: the
    // balance before the first day, the period's debits and credits, the balance at its end.
    const FotoSaldos abertura = FotoSaldos::Le(db, p.empresa, DemonstracoesBrevant(),
                                               PeriodoSaldos(std::nullopt, p.inicio.addDays(-1)),
                                               LePlanoEmpresa(db, p.empresa));
    const QHash<int, DebitosCreditos> movimento = MovimentoDoPeriodo(db, p);
    for (const int codigo : analiticas) {
        const qint64 inicial = abertura.saldoConta(codigo);
        const DebitosCreditos m = movimento.value(codigo);
        if (inicial == 0 && m.debitos == 0 && m.creditos == 0)
            continue;
        const qint64 final = inicial + m.debitos - m.creditos;
        e.escreve(u"I155"_s,
                  {QString::number(codigo), QString(), ValorEcd(inicial), LadoEcd(inicial),
                   ValorEcd(m.debitos), ValorEcd(m.creditos), ValorEcd(final), LadoEcd(final)});
    }
    QSqlQuery q = ExecutaSQL(db,
                             u"SELECT codigo, lancamento, %1, cfop FROM lancamentos WHERE "
                             u"codempresa = ? AND LP = TRUE AND lancamento >= ? AND "
                             u"lancamento <= ? ORDER BY lancamento, codigo"_s.arg(CentavosSQL()),
                             {p.empresa, p.inicio, p.fim});
    while (q.next()) {
        const QString cfop = q.value(3).toString();
        e.escreve(u"I200"_s, {q.value(0).toString(), q.value(1).toDate(),
                              double(q.value(2).toLongLong()) / 100,
                              cfop.isEmpty() || cfop == u"0000"_s ? u"N"_s : u"F"_s});
    }
    return e;
}
