/*
 * Rebuilds a damaged SQLite database: the rows that can still be read go into a new file, which
 * then takes the damaged one's place by renaming. RecuperaBancoDanificado leads the work, calling
 * RecuperaTabela for each table inside one transaction and LigacoesIncompletas once all are
 * filled. Until the renames at the end the damaged file stays under its own name, so a failure
 * before them replaces nothing. What was lost is collected in ResultadoRecuperacao, which
 * TextoRecuperacao and DetalhesRecuperacao only put into words.
 */
#include "RecuperaBanco.h"

#include "core/banco/BancoDanificado.h"
#include "core/banco/Conexao.h"
#include "core/banco/ErroBanco.h"
#include "core/banco/FuncoesJet.h"
#include "core/banco/NomesDasTabelas.h"
#include "core/banco/TrocaArquivoBanco.h"
#include "core/banco/mod_FuncsSQL.h"
#include "core/config/Pastas.h"
#include "core/programa/EstadoPrograma.h"
#include "core/programa/ProgramasSuite.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QScopeGuard>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QStringList>
#include <utility>

namespace {

const QString NomeDanificada = QStringLiteral("recuperacao_danificada");
const QString NomeNova = QStringLiteral("recuperacao_nova");

// The columns both files' table has, in the new one's order.
QStringList ColunasComuns(QSqlDatabase danificada, QSqlDatabase nova, const QString& tabela)
{
    const QSqlRecord antiga = danificada.record(tabela);
    QStringList comuns;
    // Walking the new table's columns leaves out those that only the damaged file has; a column
    // that only the new table has is not in the INSERT and takes its default.
    const QSqlRecord atual = nova.record(tabela);
    for (int i = 0; i < atual.count(); ++i)
        if (antiga.indexOf(atual.fieldName(i)) >= 0)
            comuns << atual.fieldName(i);
    return comuns;
}

// Carries the rows of one table that the engine can read: forward by row number until damage
// stops the read, then backward from the last row down to it, so the rows on both sides of the
// damaged pages come back. The new database's rows of the table are kept when none can be read.
TabelaRecuperada RecuperaTabela(QSqlDatabase danificada, QSqlDatabase nova, const QString& tabela)
{
    TabelaRecuperada t;
    t.tabela = tabela;
    const QStringList colunas = ColunasComuns(danificada, nova, tabela);
    QSqlQuery le(danificada);
    le.setForwardOnly(true);
    const QString lista = colunas.join(QStringLiteral(", "));
    // The row number is read with the columns and written back as it was. It is what orders the
    // two reads and tells them where to stop, and what DetalhesRecuperacao shows the user.
    const QString leitura = QStringLiteral("SELECT rowid, %1 FROM %2 ").arg(lista, tabela);
    // No column in common means the damaged file lacks the table or its definition cannot be read:
    // the table counts as not whole, and the new file's rows stay.
    if (colunas.isEmpty()) {
        t.inteira = false;
        return t;
    }
    QSqlQuery grava(nova);
    // One placeholder for rowid and one for each column: two columns give "VALUES (?, ?, ?)".
    grava.prepare(QStringLiteral("INSERT INTO %1 (rowid, %2) VALUES (?%3)")
                      .arg(tabela, lista, QStringLiteral(", ?").repeated(colunas.size())));
    bool vazia = false;
    const auto copia = [&](QSqlQuery& q, qint64& rowid) {
        // The DELETE waits for a row in hand, since emptying the table beforehand would lose the
        // new file's own rows when nothing can be read. Once it has succeeded it is not repeated,
        // or it would wipe the rows just copied.
        if (!vazia) // the new file's own rows give way to the first row read
            vazia = QSqlQuery(nova).exec(QStringLiteral("DELETE FROM ") + tabela);
        // Runs up to and including colunas.size(), because position 0 is the rowid.
        for (int i = 0; i <= colunas.size(); ++i)
            grava.bindValue(i, q.value(i));
        // The row number is noted before the INSERT, so it marks the last row read even if that
        // row is refused; linhas counts only the rows written.
        rowid = q.value(0).toLongLong();
        if (grava.exec())
            ++t.linhas;
    };
    qint64 ultima = 0;
    // The engine reads the first row as the statement runs: damage there fails the run itself.
    if (le.exec(leitura + QStringLiteral("ORDER BY rowid"))) {
        while (le.next())
            copia(le, ultima);
        // next() returns false both at the end of the table and at damage; only the error tells
        // them apart.
        if (!le.lastError().isValid())
            return t;
    }
    // Damage met: the rows after it, read from the end.
    t.inteira = false;
    t.ultimaLida = ultima;
    QSqlQuery volta(danificada);
    volta.setForwardOnly(true);
    // The lower bound keeps the backward read off the rows already copied. Say the forward read
    // stops after row 500 and this one goes from 900 down to 700 before it meets damage:
    // ultimaLida is 500 and primeiraDepois, overwritten at each row, ends at 700.
    if (volta.exec(leitura + QStringLiteral("WHERE rowid > %1 ORDER BY rowid DESC").arg(ultima))) {
        qint64 rowid = 0;
        while (volta.next()) {
            copia(volta, rowid);
            t.primeiraDepois = rowid;
        }
    }
    return t;
}

// A link between tables: the child's column holds the parent's key. A parent not read whole leaves
// children pointing to nothing.
struct Ligacao {
    const char* filho;
    const char* coluna;
    const char* pai;
    const char* chave; // the parent's key, an index of its own
    const char* descricao;
};

// A child with several parents has one entry for each, as LancamentoFrete has for entries and for
// notes. The names go into the SQL as they stand, and descricao is shown to the user followed by
// the count.
const Ligacao Ligacoes[] = {
    {"CLFNotasFiscais", "CodNotaSS_LP", "lancamentos", "codigo",
     "notas fiscais cujo lançamento não pôde ser lido"},
    {"LancamentosParcelas", "CodLancamento", "lancamentos", "codigo",
     "parcelas de lançamentos que não puderam ser lidos"},
    {"LancamentoFrete", "CodLancamento", "lancamentos", "codigo",
     "fretes de lançamentos que não puderam ser lidos"},
    {"CLFNFItens", "CdDoc", "CLFNotasFiscais", "CdDoc",
     "itens de notas fiscais que não puderam ser lidas"},
    {"CLFNFItensTrib", "CdDoc", "CLFNotasFiscais", "CdDoc",
     "impostos dos itens de notas fiscais que não puderam ser lidas"},
    {"LancamentoFrete", "CdDoc", "CLFNotasFiscais", "CdDoc",
     "fretes de notas fiscais que não puderam ser lidas"},
    {"lancamentos", "codempresa", "empresas", "codigo_empresa",
     "lançamentos de empresas que não puderam ser lidas"},
    {"CLFNotasFiscais", "CodEmpresa", "empresas", "codigo_empresa",
     "notas fiscais de empresas que não puderam ser lidas"},
    {"CGePessoa", "CodEmpresa", "empresas", "codigo_empresa",
     "pessoas (clientes, fornecedores...) de empresas que não puderam ser lidas"},
    {"socios", "codigo_empresa", "empresas", "codigo_empresa",
     "sócios de empresas que não puderam ser lidas"},
    {"lancamentos", "codcdebito", "planoLPSS", "codigo",
     "lançamentos cuja conta de débito não pôde ser lida"},
    {"lancamentos", "codccredito", "planoLPSS", "codigo",
     "lançamentos cuja conta de crédito não pôde ser lida"},
};

// The rows of the new database left pointing to rows of a table that was not read whole: each
// child row looks its parent up by the parent's key index, so the count is linear in the rows.
QList<LigacaoIncompleta> LigacoesIncompletas(QSqlDatabase nova,
                                             const QList<TabelaRecuperada>& tabelas)
{
    // A table that is not in the list counts as whole, so its links are not examined.
    const auto inteira = [&](const char* tabela) {
        for (const TabelaRecuperada& t : tabelas)
            if (t.tabela.compare(QLatin1String(tabela), Qt::CaseInsensitive) == 0)
                return t.inteira;
        return true;
    };
    QList<LigacaoIncompleta> incompletas;
    for (const Ligacao& l : Ligacoes) {
        // Only a parent that was not read whole can have lost rows in this recovery. Children
        // without a parent under a whole table were already so in the damaged file and are not
        // reported as its losses.
        if (inteira(l.pai))
            continue;
        QSqlQuery q(nova);
        q.setForwardOnly(true);
        // Null and 0 both stand for "no link" and are left out, otherwise every row without one
        // would be counted as pointing to lost data.
        if (!q.exec(QStringLiteral("SELECT COUNT(*) FROM %1 f WHERE f.%2 IS NOT NULL AND f.%2 <> 0 "
                                   "AND NOT EXISTS (SELECT 1 FROM %3 p WHERE p.%4 = f.%2)")
                        .arg(QLatin1String(l.filho), QLatin1String(l.coluna), QLatin1String(l.pai),
                             QLatin1String(l.chave))) ||
            !q.next())
            continue;
        if (const qint64 n = q.value(0).toLongLong(); n > 0)
            incompletas << LigacaoIncompleta{QString::fromUtf8(l.descricao), n};
    }
    return incompletas;
}

// Whether a table of the user's data was not read whole and none of its rows could be read from
// any such table: nothing of the user's would come back.
bool NadaDoUsuarioLido(const QList<TabelaRecuperada>& tabelas)
{
    // One recovered row in a single user table is enough to go on. With no rows at all, the answer
    // depends on damage: tables that are whole but empty give false, so an empty database is not
    // refused.
    bool perdida = false;
    for (const TabelaRecuperada& t : tabelas) {
        if (!TabelaDeDadosDoUsuario(t.tabela))
            continue;
        if (t.linhas > 0)
            return false;
        perdida = perdida || !t.inteira;
    }
    return perdida;
}

QString NomeParaOUsuario(const QString& tabela)
{
    const QString nome = NomeDaTabela(tabela);
    return nome.isEmpty() ? QStringLiteral("uma tabela do sistema") : nome;
}

QString DiaHora()
{
    // UltimaRecuperacao reads these 15 characters back from the file's name, so the format must
    // stay the same in both places.
    return QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss"));
}

} // namespace

ResultadoRecuperacao RecuperaBancoDanificado(const ProgressoBackup& progresso)
{
    const ParametrosConexao p = ParametrosConfigRede();
    if (p.motor != Motor::SQLite)
        throw ErroBackup(QStringLiteral("O banco de dados do servidor é recuperado no próprio "
                                        "servidor: peça ao responsável por ele."));
    const QString vivo = p.arquivo;
    // Only damage equal to DanoNoInicio ends the recovery here; with other damage in the header
    // the reading is still tried.
    if (const QString dano = DanoNoCabecalhoSQLite(vivo); dano == DanoNoInicio)
        throw ErroBackup(QStringLiteral("Nada pôde ser recuperado do banco de dados %1: %2. "
                                        "Restaure a última cópia de segurança boa.")
                             .arg(QDir::toNativeSeparators(vivo), dano));
    // Another program with the database open would go on using the damaged file through its open
    // handle after the renames.
    if (const QStringList abertas = InstanciasAbertasNestaPasta(); !abertas.isEmpty())
        throw ErroBackup(QStringLiteral("O programa %1 está aberto neste computador. Feche-o "
                                        "antes de recuperar o banco de dados.")
                             .arg(ProgramaDaInstancia(abertas.first())));
    // Lives until the function returns, so it spans the reading, the renames and the reopening. It
    // is declared before limpa, so the cleanup runs while it still exists.
    const TrocaArquivoBanco troca(vivo);
    if (!troca.obtida())
        throw ErroBackup(QStringLiteral("Uma restauração de cópia de segurança está em andamento "
                                        "neste banco de dados. Aguarde o fim dela e tente de "
                                        "novo."));
    // The global handle is emptied first, so that it no longer refers to the connection being
    // closed by name. AbreBancoDados opens it again as the last step.
    ConexaoBanco = QSqlDatabase();
    FechaConexao(NomeConexaoBanco);

    const QString novo = vivo + QStringLiteral(".recuperando");
    // Remains of an interrupted recovery go first: the new database must start empty, and SQLite
    // would take an old "-wal" beside it for its own log.
    for (const QString& sufixo : {QString(), QStringLiteral("-wal"), QStringLiteral("-shm")})
        QFile::remove(novo + sufixo);
    // The reading connection of a file in WAL mode leaves its own log files beside it, holding
    // nothing (it never writes): they go when it closes, and the files the damaged one had stay.
    QStringList deixados;
    for (const QString& sufixo : {QStringLiteral("-wal"), QStringLiteral("-shm")})
        if (!QFile::exists(vivo + sufixo))
            deixados << vivo + sufixo;
    // Once only: the names are the new file's once it takes the damaged one's place.
    const auto fechaDanificada = [&] {
        FechaConexao(NomeDanificada);
        // std::exchange empties the list as it is taken, so the second call, from limpa, removes
        // nothing. By then a "-wal" under these names may belong to the recovered database in use.
        for (const QString& arquivo : std::exchange(deixados, {}))
            QFile::remove(arquivo);
    };
    // Runs on every way out, throws included. After a success the new file has already been
    // renamed, so there is nothing left under its working name to remove.
    const auto limpa = qScopeGuard([&] {
        fechaDanificada();
        FechaConexao(NomeNova);
        for (const QString& sufixo : {QString(), QStringLiteral("-wal"), QStringLiteral("-shm")})
            QFile::remove(novo + sufixo);
    });
    ResultadoRecuperacao r;
    {
        // The block confines both database handles: they must be gone before the connections are
        // closed by name further down.
        ParametrosConexao pn;
        pn.arquivo = novo;
        QSqlDatabase nova;
        try {
            nova = AbreConexao(MontaStringConexao(pn), NomeNova, SenhaDaInstalacao::Deixa);
        } catch (const ErroBanco& e) {
            throw ErroBackup(e.descricao());
        }
        QSqlDatabase danificada =
            QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), NomeDanificada);
        danificada.setDatabaseName(vivo);
        // The damaged file is the only source of the rows, so it is opened without the right to
        // write to it.
        danificada.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
        if (!danificada.open())
            throw ErroBackup(QStringLiteral("Não foi possível ler o banco de dados %1.")
                                 .arg(QDir::toNativeSeparators(vivo)));
        RegistraFuncoesJet(danificada);
        const QStringList tabelas = TabelasDoEsquema(Motor::SQLite);
        // One transaction holds every table's DELETE and INSERTs, which also spares SQLite a
        // commit for each row. A throw before the COMMIT leaves it unfinished, and limpa then
        // removes the file.
        QSqlQuery(nova).exec(QStringLiteral("BEGIN"));
        for (const QString& tabela : tabelas) {
            // The new file's schema version is the one its tables have.
            if (tabela.compare(QLatin1String("versoesesquema"), Qt::CaseInsensitive) == 0)
                continue;
            r.tabelas << RecuperaTabela(danificada, nova, tabela);
            if (progresso)
                progresso(r.tabelas.size(), tabelas.size());
        }
        // Tested before the COMMIT and the renames, so that a file with none of the user's rows
        // never takes the damaged one's place.
        if (NadaDoUsuarioLido(r.tabelas))
            throw ErroBackup(
                QStringLiteral("Nada dos seus dados pôde ser lido do banco de dados %1: nenhum "
                               "lançamento, nota fiscal, empresa ou pessoa. Nada foi posto no "
                               "lugar dele: o arquivo danificado ficou onde estava, e as cópias "
                               "de segurança, como estavam.\n\n")
                    .arg(QDir::toNativeSeparators(vivo)) +
                TextoRestaureUltimaCopia());
        if (!QSqlQuery(nova).exec(QStringLiteral("COMMIT")))
            throw ErroBackup(QStringLiteral("Não foi possível gravar o banco de dados recuperado "
                                            "%1.")
                                 .arg(QDir::toNativeSeparators(novo)));
        try {
            // The check reads the new file as committed, still under its working name: a refusal
            // here leaves the damaged file where it was.
            ConfereBancoInteiro(nova);
        } catch (const ErroBanco& e) {
            throw ErroBackup(e.descricao());
        }
        // Counted only after the last table, since a child may be copied before its parent and
        // would seem to point to nothing.
        r.incompletas = LigacoesIncompletas(nova, r.tabelas);
    }
    // Both connections close before the renames: Windows does not rename an SQLite file that is
    // open, and the last close brings a log's contents into the main file, so that the new file
    // can move alone.
    fechaDanificada();
    FechaConexao(NomeNova);
    // The damaged file and its log are kept aside, and the new file takes their place.
    r.guardado = vivo + QStringLiteral(".danificado-") + DiaHora();
    // QFile::rename does not overwrite: if a file kept from an earlier recovery already has this
    // name, the recovery stops here instead of destroying it.
    if (!QFile::rename(vivo, r.guardado))
        throw ErroBackup(QStringLiteral("Não foi possível guardar o banco de dados danificado em "
                                        "%1.")
                             .arg(QDir::toNativeSeparators(r.guardado)));
    // The log keeps the name SQLite expects beside the damaged file, which may need it for its
    // latest rows. Left under the old name it would be taken for the new file's log.
    for (const QString& sufixo : {QStringLiteral("-wal"), QStringLiteral("-shm")})
        if (QFile::exists(vivo + sufixo))
            QFile::rename(vivo + sufixo, r.guardado + sufixo);
    if (!QFile::rename(novo, vivo)) {
        QFile::rename(r.guardado, vivo);
        throw ErroBackup(QStringLiteral("Não foi possível pôr o banco de dados recuperado no "
                                        "lugar de %1.")
                             .arg(QDir::toNativeSeparators(vivo)));
    }
    RestringeAoUsuario(vivo);
    try {
        // A failure here comes after the exchange: the recovered file is already in place and the
        // damaged one is kept aside.
        AbreBancoDados();
    } catch (const ErroBanco& e) {
        throw ErroBackup(e.descricao());
    }
    return r;
}

QString TextoRecuperacao(const ResultadoRecuperacao& r)
{
    qsizetype parciais = 0;
    for (const TabelaRecuperada& t : r.tabelas)
        parciais += t.inteira ? 0 : 1;
    const QString guardado =
        QStringLiteral("O arquivo danificado foi guardado em %1, e as cópias de segurança ficaram "
                       "como estavam.")
            .arg(QDir::toNativeSeparators(r.guardado));
    // LigacoesIncompletas reports links only to tables not read whole, so with no partial table
    // the list is empty too, and the text below has at least one table to speak of.
    if (parciais == 0 && r.incompletas.isEmpty())
        return QStringLiteral("O banco de dados foi recuperado inteiro. ") + guardado;
    QString resumo =
        parciais == 1
            ? QStringLiteral("O banco de dados foi recuperado, mas 1 tabela não pôde ser lida "
                             "inteira")
            : QStringLiteral("O banco de dados foi recuperado, mas %1 tabelas não puderam ser "
                             "lidas inteiras")
                  .arg(parciais);
    // Adds up links, not distinct rows: a freight row that lost both its entry and its note adds
    // two.
    qint64 soltas = 0;
    for (const LigacaoIncompleta& l : r.incompletas)
        soltas += l.linhas;
    if (soltas > 0)
        resumo += QStringLiteral(", e %L1 %2 apontando para dados que se perderam")
                      .arg(soltas)
                      .arg(soltas == 1 ? QStringLiteral("registro ficou")
                                       : QStringLiteral("registros ficaram"));
    return resumo +
           QStringLiteral(" (veja os detalhes). Confira esses dados com a última cópia "
                          "de segurança boa.\n\n") +
           guardado;
}

QString DetalhesRecuperacao(const ResultadoRecuperacao& r)
{
    QStringList perdas;
    for (const TabelaRecuperada& t : r.tabelas) {
        if (t.inteira)
            continue;
        const QString nome = NomeParaOUsuario(t.tabela);
        // Three cases, tested in this order. No row written: only that is said. Rows from beyond
        // the damage: the gap is given, such as between 500 and 700. Otherwise nothing after
        // ultimaLida came back, and the loss is everything above it.
        if (t.linhas == 0)
            perdas << QStringLiteral("- %1: nenhum registro pôde ser lido.").arg(nome);
        else if (t.primeiraDepois > 0)
            perdas << QStringLiteral("- %1: %L2 registros recuperados; os de número entre %3 e "
                                     "%4 não puderam ser lidos.")
                          .arg(nome)
                          .arg(t.linhas)
                          .arg(t.ultimaLida)
                          .arg(t.primeiraDepois);
        else
            perdas << QStringLiteral("- %1: %L2 registros recuperados; os de número acima de %3 "
                                     "não puderam ser lidos.")
                          .arg(nome)
                          .arg(t.linhas)
                          .arg(t.ultimaLida);
    }
    QStringList partes;
    if (!perdas.isEmpty())
        partes << QStringLiteral("Não puderam ser lidos inteiros:\n") + perdas.join(u'\n');
    QStringList soltas;
    for (const LigacaoIncompleta& l : r.incompletas)
        soltas << QStringLiteral("- %1: %L2.").arg(l.descricao).arg(l.linhas);
    if (!soltas.isEmpty())
        partes << QStringLiteral("Ficaram apontando para dados que se perderam:\n") +
                      soltas.join(u'\n');
    // A part with nothing to tell is left out, so the text is empty when every table was read
    // whole and no link was lost.
    return partes.join(QStringLiteral("\n\n"));
}
