#include "VersaoSqlite.h"

#include "MotorNativo.h"

#include <QHash>
#include <QScopeGuard>
#include <sqlite3.h>
#include <utility>

namespace {

// A connection's mark: its engine handle and the data version a proof was made at.
struct Marca {
    sqlite3* banco = nullptr;
    unsigned versao = 0;
};

QHash<QString, Marca>& Marcas()
{
    static thread_local QHash<QString, Marca> marcas;
    return marcas;
}

bool LeVersao(sqlite3* banco, unsigned& versao)
{
    return sqlite3_file_control(banco, nullptr, SQLITE_FCNTL_DATA_VERSION, &versao) == SQLITE_OK;
}

// The statement ExecutaVigiada runs on this thread and what its commits found.
struct Vigia {
    sqlite3* banco = nullptr;
    bool exige = false;
    unsigned marca = 0;
    int commits = 0;
    bool naMarca = false; // its first commit found the mark standing
    bool recusada = false;
};

thread_local Vigia* vigiada = nullptr;

// The engine's commit hook, kept on the connection: a non-zero answer turns the commit into a
// rollback. Commits outside ExecutaVigiada pass untouched.
int AoConfirmar(void* banco)
{
    Vigia* v = vigiada;
    if (!v || v->banco != banco || ++v->commits > 1)
        return 0;
    unsigned versao = 0;
    v->naMarca = LeVersao(v->banco, versao) && versao == v->marca;
    v->recusada = v->exige && !v->naMarca;
    return v->recusada ? 1 : 0;
}

} // namespace

bool MarcaVersaoDaProva(const QSqlDatabase& db)
{
    Marcas().remove(db.connectionName());
    sqlite3* banco = AlcaSqlite(db);
    sqlite3_stmt* comando = banco ? ComandoVersaoDados(db) : nullptr;
    unsigned versao = 0;
    if (!comando || VersaoDados(comando) < 0 || !LeVersao(banco, versao))
        return false;
    Marcas().insert(db.connectionName(), {banco, versao});
    return true;
}

MarcaDaVersao EstadoDaMarca(const QSqlDatabase& db)
{
    const auto m = Marcas().constFind(db.connectionName());
    if (m == Marcas().cend())
        return MarcaDaVersao::Nenhuma;
    unsigned versao = 0;
    return m->banco == AlcaSqlite(db) && LeVersao(m->banco, versao) && versao == m->versao
               ? MarcaDaVersao::Firme
               : MarcaDaVersao::Movida;
}

bool TemMarcaDaVersao(const QString& nomeConexao)
{
    return Marcas().contains(nomeConexao);
}

void AtualizaVersaoDados(const QSqlDatabase& db)
{
    sqlite3_stmt* comando = ComandoVersaoDados(db);
    if (!comando || VersaoDados(comando) < 0)
        Marcas().remove(db.connectionName());
}

void EsqueceVersaoDaProva(const QString& nomeConexao)
{
    Marcas().remove(nomeConexao);
}

EscritaVigiada ExecutaVigiada(const QSqlDatabase& db, bool exigeMarca,
                              const std::function<bool()>& executa)
{
    const auto m = Marcas().constFind(db.connectionName());
    sqlite3* banco = m != Marcas().cend() ? AlcaSqlite(db) : nullptr;
    // Without a mark there is nothing to watch or carry.
    if (!banco || m->banco != banco) {
        if (exigeMarca)
            return EscritaVigiada::Recusada;
        return executa() ? EscritaVigiada::Feita : EscritaVigiada::Falhou;
    }
    Vigia v;
    v.banco = banco;
    v.exige = exigeMarca;
    v.marca = m->versao;
    sqlite3_commit_hook(banco, AoConfirmar, banco);
    Vigia* anterior = std::exchange(vigiada, &v);
    const auto fim = qScopeGuard([anterior] { vigiada = anterior; });
    const bool feita = executa();
    vigiada = anterior;
    if (v.recusada)
        return EscritaVigiada::Recusada;
    // Its one commit, made at the mark, moves the version by one: the mark goes with it. Any
    // other move (a later row's statement found another connection's commit) leaves the mark
    // behind, to be found moved.
    unsigned versao = 0;
    if (v.commits == 1 && v.naMarca && LeVersao(banco, versao) && versao == v.marca + 1) {
        if (const auto agora = Marcas().find(db.connectionName()); agora != Marcas().end())
            agora->versao = versao;
    }
    return feita ? EscritaVigiada::Feita : EscritaVigiada::Falhou;
}
