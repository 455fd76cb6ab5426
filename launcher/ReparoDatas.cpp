#include "ReparoDatas.h"

#include "core/banco/BancoDanificado.h"
#include "core/banco/ExecutaSQL.h"
#include "core/banco/ExisteTabela.h"
#include "core/banco/Transacao.h"
#include "core/manutencao/ReparoBanco.h"

namespace launcher {

namespace {

// Entries of one regime whose two dates are empty. colunaEntradas is the column that incoming
// CFOPs (1 to 3) fill, colunaSaidas the one of outgoing CFOPs (5 to 7).
const QString SemDatas = QStringLiteral("dateEntrada IS NULL AND dateSaida IS NULL AND %1 = TRUE");

void PreencheDatasPorCFOP(QSqlDatabase db, const QString& regime, const QString& colunaEntradas,
                          const QString& colunaSaidas)
{
    const QString semDatas = SemDatas.arg(regime);
    ExecutaSQL(db, QStringLiteral("UPDATE lancamentos SET %1 = lancamento WHERE %2 AND "
                                  "SUBSTR(cfop, 1, 1) IN ('1', '2', '3')")
                       .arg(colunaEntradas, semDatas));
    ExecutaSQL(db, QStringLiteral("UPDATE lancamentos SET %1 = lancamento WHERE %2 AND "
                                  "SUBSTR(cfop, 1, 1) IN ('5', '6', '7')")
                       .arg(colunaSaidas, semDatas));
    ExecutaSQL(db,
               QStringLiteral("UPDATE lancamentos SET dateEntrada = lancamento, "
                              "dateSaida = lancamento WHERE %1 AND SUBSTR(cfop, 1, 1) = '0' "
                              "AND COALESCE(SUBSTR(historico, 1, 15), '') <> ?")
                   .arg(semDatas),
               {QStringLiteral("SALDO DA CONTA:")});
}

void RedataNotas(QSqlDatabase db)
{
    if (!ExisteTabela(db, QStringLiteral("CLFNotasFiscais")) ||
        !ExisteTabela(db, QStringLiteral("CLFNFItensTrib")))
        return;
    ExecutaSQL(db, QStringLiteral(
                       "UPDATE CLFNFItensTrib SET DtLancamento = (SELECT l.lancamento FROM "
                       "CLFNotasFiscais n JOIN lancamentos l ON l.codigo = n.CodNotaSS_LP "
                       "WHERE n.CdDoc = CLFNFItensTrib.CdDoc) WHERE CdDoc IN (SELECT n.CdDoc "
                       "FROM CLFNotasFiscais n JOIN lancamentos l ON l.codigo = n.CodNotaSS_LP)"));
    const QString data = QStringLiteral(
        "(SELECT l.lancamento FROM lancamentos l WHERE l.codigo = CLFNotasFiscais.CodNotaSS_LP)");
    ExecutaSQL(db, QStringLiteral("UPDATE CLFNotasFiscais SET DtEmissao = %1, DtEntrada = %1 "
                                  "WHERE CodNotaSS_LP IN (SELECT codigo FROM lancamentos) "
                                  "AND CdDoc IN (SELECT CdDoc FROM CLFNFItensTrib)")
                       .arg(data));
}

} // namespace

ResultadoReparoDatas ReparaDatasLancamentos(QSqlDatabase db, const QString& nomePC)
{
    ResultadoReparoDatas resultado;
    // A damaged database is told before anything is changed in it.
    resultado.indicesReconstruidos = ConfereBancoInteiro(db);
    Transacao transacao(db);
    SeguraControleEmpresas(db);
    resultado.emUso = EmpresasEmOutrosPCs(db, nomePC);
    if (!resultado.emUso.isEmpty())
        return resultado;
    ExecutaSQL(db, QStringLiteral("UPDATE lancamentos SET dateEntrada = lancamento "
                                  "WHERE dateEntrada IS NOT NULL"));
    ExecutaSQL(db, QStringLiteral("UPDATE lancamentos SET dateSaida = lancamento "
                                  "WHERE dateEntrada IS NULL AND dateSaida IS NOT NULL"));
    RedataNotas(db);
    PreencheDatasPorCFOP(db, QStringLiteral("SS"), QStringLiteral("dateSaida"),
                         QStringLiteral("dateEntrada"));
    PreencheDatasPorCFOP(db, QStringLiteral("LP"), QStringLiteral("dateEntrada"),
                         QStringLiteral("dateSaida"));
    transacao.confirma();
    return resultado;
}

} // namespace launcher
