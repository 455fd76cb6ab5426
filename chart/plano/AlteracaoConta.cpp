#include "AlteracaoConta.h"

#include "OperacoesPlano.h"
#include "core/banco/ExecutaSQL.h"
#include "core/banco/Transacao.h"

ResultadoAlteracao AlteraNomeConta(QSqlDatabase db, const RegimePlano& regime, int empresa,
                                   int codigo, const QString& nome)
{
    Transacao t(db);
    const std::optional<LinhaPlano> linha = LeLinhaPlano(db, codigo);
    if (!linha || linha->empresa != empresa)
        return ResultadoAlteracao::Inexistente;
    const int nivel = NivelConta(linha->niveis);
    if (regime.presumido && (nivel == 3 || nivel == 4)) {
        if (!linha->modificado) {
            ExecutaSQL(db,
                       QStringLiteral("INSERT INTO PlanoLPSSDescricao (NovaDescricao, CodConta, "
                                      "CodEmpresa, Nivel1, Nivel2, Nivel3, Nivel4, Nivel5) "
                                      "VALUES (?, ?, ?, ?, ?, ?, ?, ?)"),
                       {nome, codigo, empresa, linha->niveis[0], linha->niveis[1], linha->niveis[2],
                        linha->niveis[3], linha->niveis[4]});
            ExecutaSQL(db,
                       QStringLiteral("UPDATE planoLPSS SET Modificado = TRUE WHERE Codigo = ?"),
                       {codigo});
        } else {
            ExecutaSQL(db,
                       QStringLiteral("UPDATE PlanoLPSSDescricao SET NovaDescricao = ? "
                                      "WHERE CodConta = ? AND CodEmpresa = ?"),
                       {nome, codigo, empresa});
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
