/*
 * Runs two repairs on the database: re-dating the tax rows of invoices, and moving journal entries
 * from other companies' accounts to the company's own. Both follow one path: check the database,
 * open a transaction, lock the company table, return early if another PC is in the way, then write
 * and confirm. The chart repair loads the chart once into a Plano and hands it to ReparaEmpresa
 * for one company after another, gathering in linhasErro what could not be moved. The last two
 * functions turn those cases into the text and bytes of the error file.
 */
#include "ReparoBanco.h"

#include "core/banco/BancoDanificado.h"
#include "core/banco/Conexao.h"
#include "core/banco/ExecutaSQL.h"
#include "core/banco/Recordset.h"
#include "core/banco/Transacao.h"
#include "core/empresa/ControleEmpresaRede.h"

#include <QHash>
#include <QSet>

void SeguraControleEmpresas(QSqlDatabase db)
{
    // SHARE mode conflicts with the lock that INSERT, UPDATE and DELETE take, so other sessions
    // can still read the table but not change it until the transaction ends. PostgreSQL refuses
    // LOCK TABLE outside a transaction, so one must be open already.
    if (MotorDe(db) == Motor::PostgreSQL)
        ExecutaSQL(db, QStringLiteral("LOCK TABLE ControleEmpresaRede IN SHARE MODE"));
}

namespace {

// An account of the chart as the repair needs it.
struct Conta {
    qint64 codigo = 0;
    // 0 marks an account that belongs to no company: the repair neither counts it as foreign nor
    // starts a search from it.
    int empresa = 0;
    QList<qint64> niveis;
    QSet<QString> marcas; // the chart flags set
};

// These words are both the flag columns of planoLPSS in the SELECT and the values kept in
// Conta::marcas, so they must match what MarcaDaEmpresa builds.
const QStringList Marcas = {QStringLiteral("SS"),     QStringLiteral("LP"),
                            QStringLiteral("SSSERV"), QStringLiteral("LPSERV"),
                            QStringLiteral("SSSF"),   QStringLiteral("LPSF")};

// The dot keeps different level sets apart: 1, 11 gives "1.11" and 11, 1 gives "11.1", where bare
// digits would give "111" for both.
QString ChaveNiveis(const QList<qint64>& niveis)
{
    QStringList partes;
    for (const qint64 n : niveis)
        partes.append(QString::number(n));
    return partes.join(u'.');
}

// The whole chart in code order, and the accounts of each set of levels in that order.
struct Plano {
    QList<Conta> contas;
    QHash<QString, QList<int>> porNiveis;
};

Plano LePlano(QSqlDatabase db)
{
    Recordset rs;
    rs.open(db, QStringLiteral("SELECT codigo, codEmpresa, N1, N2, N3, N4, N5, ") +
                    Marcas.join(QStringLiteral(", ")) +
                    QStringLiteral(" FROM planoLPSS ORDER BY codigo"));
    Plano plano;
    for (; !rs.eof(); rs.moveNext()) {
        Conta c;
        c.codigo = rs.field(QStringLiteral("codigo")).toLongLong();
        c.empresa = rs.field(QStringLiteral("codEmpresa")).toInt();
        for (int n = 1; n <= 5; ++n)
            c.niveis.append(rs.field(QStringLiteral("N%1").arg(n)).toLongLong());
        for (const QString& marca : Marcas)
            if (rs.field(marca).toBool())
                c.marcas.insert(marca);
        // The index is taken before the append, so it is the position the account is about to get.
        // Positions stay valid while the list grows, which pointers to its elements might not.
        plano.porNiveis[ChaveNiveis(c.niveis)].append(int(plano.contas.size()));
        plano.contas.append(c);
    }
    return plano;
}

// The chart flag of the company's variant: the regime word, followed by "SERV" for the
// services chart and by "SF" for the non-profit chart.
QString MarcaDaEmpresa(bool ss, const QString& tipoAtividade)
{
    // For example, true with "SE" gives "SSSERV", false with "PF" gives "LPSF", and an activity
    // not tested here gives the bare regime word.
    const QString regime = ss ? QStringLiteral("SS") : QStringLiteral("LP");
    if (tipoAtividade == QStringLiteral("SE"))
        return regime + QStringLiteral("SERV");
    if (tipoAtividade == QStringLiteral("SF") || tipoAtividade == QStringLiteral("PF"))
        return regime + QStringLiteral("SF");
    return regime;
}

// The accounts the company's entries use, on either side.
QSet<qint64> ContasUsadas(QSqlDatabase db, int empresa)
{
    Recordset rs;
    // UNION drops duplicates and takes the column name conta from its first SELECT, so both sides
    // are read through one field.
    rs.open(db,
            QStringLiteral("SELECT codcdebito AS conta FROM lancamentos WHERE codempresa = ? "
                           "UNION SELECT codccredito FROM lancamentos WHERE codempresa = ?"),
            {empresa, empresa});
    QSet<qint64> usadas;
    for (; !rs.eof(); rs.moveNext())
        if (!rs.field(QStringLiteral("conta")).isNull())
            usadas.insert(rs.field(QStringLiteral("conta")).toLongLong());
    return usadas;
}

// Credit and debit are updated separately, so an entry with the account on both sides moves fully,
// and one with it on a single side keeps its other account.
void TrocaConta(QSqlDatabase db, int empresa, qint64 de, qint64 para)
{
    ExecutaSQL(db,
               QStringLiteral("UPDATE lancamentos SET codccredito = ? WHERE codempresa = ? "
                              "AND codccredito = ?"),
               {para, empresa, de});
    ExecutaSQL(db,
               QStringLiteral("UPDATE lancamentos SET codcdebito = ? WHERE codempresa = ? "
                              "AND codcdebito = ?"),
               {para, empresa, de});
}

// The repair of one company's entries over every own account of the chart.
void ReparaEmpresa(QSqlDatabase db, const Plano& plano, int empresa, const QString& marca,
                   QStringList& linhasErro)
{
    QSet<qint64> usadas = ContasUsadas(db, empresa);
    for (const Conta& propria : plano.contas) {
        if (propria.empresa == 0)
            continue;
        const QList<int> mesmosNiveis = plano.porNiveis.value(ChaveNiveis(propria.niveis));
        QList<const Conta*> alheias;
        for (const int i : mesmosNiveis)
            if (plano.contas[i].empresa != empresa && plano.contas[i].empresa != 0)
                alheias.append(&plano.contas[i]);
        // Worked case for company 3: levels 1.1.2.0.0 belong to account 10 of company 1, 20 of
        // company 2 and 30 of company 3. The foreign ones are 10 and 20, enough to go on, and
        // entries on 10 move to 30 if 30 carries the flag. Were 10 the only foreign one, nothing
        // would be touched.
        if (alheias.size() < 2)
            continue;
        for (const Conta* alheia : alheias) {
            if (!usadas.contains(alheia->codigo))
                continue;
            const Conta* destino = nullptr;
            // The indexes are in code order, so the lowest code wins when the company has several
            // flagged accounts with these levels.
            for (const int i : mesmosNiveis) {
                const Conta& c = plano.contas[i];
                if (c.empresa == empresa && c.marcas.contains(marca)) {
                    destino = &c;
                    break;
                }
            }
            if (!destino) {
                // The account stays in usadas here, so the next own account with the same levels
                // reports it again.
                linhasErro.append(LinhaContaErro(empresa, alheia->codigo, alheia->niveis));
                continue;
            }
            TrocaConta(db, empresa, alheia->codigo, destino->codigo);
            // Keeps the set in step with the entries just changed; a later pass over the same
            // levels then skips this account.
            usadas.remove(alheia->codigo);
            usadas.insert(destino->codigo);
        }
    }
}

} // namespace

ResultadoRedatacao RedataTributosNotas(QSqlDatabase db, int codEmpresa, int codEstabelecimento,
                                       const QDate& inicio, const QDate& fim, const QString& nomePC)
{
    // A damaged database is told before anything is changed in it.
    const bool reconstruidos = ConfereBancoInteiro(db);
    Transacao transacao(db);
    // The lock must precede the look at who holds the company; in the other order another PC could
    // take it between the check and the updates.
    SeguraControleEmpresas(db);
    ResultadoRedatacao resultado;
    resultado.indicesReconstruidos = reconstruidos;
    resultado.outroPC = OutroPCComEmpresa(db, codEmpresa, nomePC);
    if (!resultado.outroPC.isEmpty())
        return resultado;
    Recordset notas;
    // The limit is the day after fim, compared strictly, so a value with a time on the last day
    // still counts: with fim at 31/01, everything before 01/02 is taken.
    notas.open(db,
               QStringLiteral("SELECT CdDoc, DtEntrada FROM CLFNotasFiscais WHERE CodEmpresa = ? "
                              "AND CdPessoa = ? AND EspecieDoc IN ('01', '06', '21', '22') "
                              "AND DtEntrada >= ? AND DtEntrada < ? ORDER BY DtEntrada"),
               {codEmpresa, QString::number(codEstabelecimento), inicio, fim.addDays(1)});
    for (; !notas.eof(); notas.moveNext()) {
        ExecutaSQL(
            db, QStringLiteral("UPDATE CLFNFItensTrib SET DtLancamento = ? WHERE CdDoc = ?"),
            {notas.field(QStringLiteral("DtEntrada")), notas.field(QStringLiteral("CdDoc"))});
        // Counts invoices, not rows: one without tax rows adds 1 too.
        ++resultado.notas;
    }
    transacao.confirma();
    return resultado;
}

ResultadoReparoContas ReparaContasDeOutrasEmpresas(QSqlDatabase db, const QString& nomePC)
{
    // A damaged database is told before anything is changed in it.
    const bool reconstruidos = ConfereBancoInteiro(db);
    Transacao transacao(db);
    SeguraControleEmpresas(db);
    ResultadoReparoContas resultado;
    resultado.indicesReconstruidos = reconstruidos;
    resultado.emUso = EmpresasEmOutrosPCs(db, nomePC);
    if (!resultado.emUso.isEmpty())
        return resultado;
    // One reading serves all companies, because the repair writes only to lancamentos and leaves
    // the chart as it was.
    const Plano plano = LePlano(db);
    Recordset empresas;
    empresas.open(db, QStringLiteral("SELECT codigo_empresa, SS, tipoatividade FROM empresas "
                                     "ORDER BY codigo_empresa"));
    for (; !empresas.eof(); empresas.moveNext())
        ReparaEmpresa(db, plano, empresas.field(QStringLiteral("codigo_empresa")).toInt(),
                      MarcaDaEmpresa(empresas.field(QStringLiteral("SS")).toBool(),
                                     empresas.text(QStringLiteral("tipoatividade"))),
                      resultado.linhasErro);
    transacao.confirma();
    return resultado;
}

QString LinhaContaErro(int codEmpresa, qint64 conta, const QList<qint64>& niveis)
{
    QString linha = QStringLiteral("Empresa:") + QString::number(codEmpresa) +
                    QStringLiteral(" - Conta que não existe nesta empresa mas tem lançamentos:") +
                    QString::number(conta) + QStringLiteral(" - Nível:");
    // The levels follow one another without a separator: 1, 1, 2, 0, 0 ends the line with
    // "Nível:11200".
    for (const qint64 n : niveis)
        linha += QString::number(n);
    return linha;
}

QByteArray ConteudoContasErros(const QStringList& linhas)
{
    // The texts of the lines are all within Latin-1, where Windows-1252 agrees with it.
    QByteArray conteudo;
    // An empty list gives empty content, and the last line gets its CR LF as well.
    for (const QString& linha : linhas)
        conteudo += linha.toLatin1() + "\r\n";
    return conteudo;
}
