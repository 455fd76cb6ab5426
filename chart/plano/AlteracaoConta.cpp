#include "AlteracaoConta.h"

#include "OperacoesPlano.h"
#include "core/banco/ExecutaSQL.h"
#include "core/banco/Transacao.h"
#include "core/banco/mod_FuncsSQL.h"

ResultadoAlteracao AlteraNomeConta(QSqlDatabase db, const RegimePlano& regime, int empresa,
                                   int codigo, const QString& nome)
{
    Transacao t(db);
    const std::optional<LinhaPlano> linha = LeLinhaPlano(db, codigo);
    if (!linha || linha->empresa != empresa)
        return ResultadoAlteracao::Inexistente;
    const int nivel = NivelConta(linha->niveis);
    if (regime.presumido && (nivel == 3 || nivel == 4)) {
        // The company's name of the group; a group marked renamed whose name row is gone gets
        // one again, so the name shown is the name stored.
        const bool temNome =
            linha->modificado &&
            ExisteRegistro(db, QStringLiteral("PlanoLPSSDescricao"),
                           QStringLiteral("CodConta = ? AND CodEmpresa = ?"), {codigo, empresa});
        if (temNome) {
            ExecutaSQL(db,
                       QStringLiteral("UPDATE PlanoLPSSDescricao SET NovaDescricao = ? "
                                      "WHERE CodConta = ? AND CodEmpresa = ?"),
                       {nome, codigo, empresa});
        } else {
            ExecutaSQL(db,
                       QStringLiteral("INSERT INTO PlanoLPSSDescricao (NovaDescricao, CodConta, "
                                      "CodEmpresa, Nivel1, Nivel2, Nivel3, Nivel4, Nivel5) "
                                      "VALUES (?, ?, ?, ?, ?, ?, ?, ?)"),
                       {nome, codigo, empresa, linha->niveis[0], linha->niveis[1], linha->niveis[2],
                        linha->niveis[3], linha->niveis[4]});
            if (!linha->modificado)
                ExecutaSQL(
                    db, QStringLiteral("UPDATE planoLPSS SET Modificado = TRUE WHERE Codigo = ?"),
                    {codigo});
        }
    } else if (!regime.presumido || nivel == 5) {
        ExecutaSQL(db,
                   QStringLiteral("UPDATE planoLPSS SET Descricao = ? "
                                  "WHERE Codigo = ? AND codempresa = ?"),
                   {nome, codigo, empresa});
    } else {
        return ResultadoAlteracao::Recusada;
    }
    t.confirma();
    return ResultadoAlteracao::Alterada;
}
