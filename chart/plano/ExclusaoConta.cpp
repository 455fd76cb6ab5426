#include "ExclusaoConta.h"

#include "OperacoesPlano.h"
#include "core/banco/Conexao.h"
#include "core/banco/ExecutaSQL.h"
#include "core/banco/Transacao.h"
#include "core/banco/mod_FuncsSQL.h"

namespace {

bool BlocoProtegido(const NiveisConta& n)
{
    return (n[0] == 4 && n[1] == 1 && n[2] == 1 && n[3] == 1) || (n[0] == 2 && n[1] == 4) ||
           (n[0] == 1 && n[1] == 1 && n[2] == 4);
}

bool GrupoTemContas(QSqlDatabase db, int empresa, const NiveisConta& n)
{
    return ExisteRegistro(db, QStringLiteral("planoLPSS"),
                          QStringLiteral("N1 = ? AND N2 = ? AND N3 = ? AND N4 = ? AND N5 > 0 "
                                         "AND (codempresa = ? OR codempresa = 0)"),
                          {n[0], n[1], n[2], n[3], empresa});
}

MotivoExclusao Verifica(QSqlDatabase db, int empresa, const std::optional<LinhaPlano>& linha)
{
    if (!linha || (linha->empresa != 0 && linha->empresa != empresa))
        return MotivoExclusao::Inexistente;
    const NiveisConta& n = linha->niveis;
    if (linha->empresa == 0 && BlocoProtegido(n))
        return MotivoExclusao::BlocoPadrao;
    if (linha->empresa == 0 && n == NiveisConta{1, 1, 1, 1, 1})
        return MotivoExclusao::CaixaGeral;
    if (!EhConta(n)) {
        if (GrupoTemContas(db, empresa, n))
            return MotivoExclusao::GrupoComContas;
        if (linha->empresa == 0)
            return MotivoExclusao::GrupoPadrao;
        return MotivoExclusao::Permitida;
    }
    return ContaComLancamentos(db, linha->codigo) ? MotivoExclusao::ComLancamentos
                                                  : MotivoExclusao::Permitida;
}

} // namespace

bool ContaComLancamentos(QSqlDatabase db, int codigo)
{
    return ExisteRegistro(db, QStringLiteral("lancamentos"),
                          QStringLiteral("codcdebito = ? OR codccredito = ?"), {codigo, codigo});
}

MotivoExclusao VerificaExclusaoConta(QSqlDatabase db, int empresa, int codigo)
{
    return Verifica(db, empresa, LeLinhaPlano(db, codigo));
}

MotivoExclusao ExcluiContaPlano(QSqlDatabase db, int empresa, int codigo, bool comVinculos)
{
    Transacao t(db);
    if (MotorDe(db) == Motor::PostgreSQL)
        ExecutaSQL(db, QStringLiteral("SELECT Codigo FROM planoLPSS WHERE Codigo = ? FOR UPDATE"),
                   {codigo});
    const std::optional<LinhaPlano> linha = LeLinhaPlano(db, codigo);
    MotivoExclusao motivo = Verifica(db, empresa, linha);
    if (motivo == MotivoExclusao::Permitida && ContaComLancamentos(db, codigo))
        motivo = MotivoExclusao::ComLancamentos;
    if (motivo != MotivoExclusao::Permitida)
        return motivo;
    ExecutaSQL(db, QStringLiteral("DELETE FROM planoLPSS WHERE Codigo = ?"), {codigo});
    if (comVinculos && EhConta(linha->niveis))
        ExecutaSQL(db,
                   QStringLiteral("DELETE FROM RefPlanos WHERE CodPlanoLPSS = ? "
                                  "AND (CodEmpresa = ? OR CodEmpresa = 0)"),
                   {codigo, empresa});
    t.confirma();
    return motivo;
}
