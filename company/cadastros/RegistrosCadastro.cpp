#include "RegistrosCadastro.h"

#include "banco/ExecutaSQL.h"
#include "banco/Transacao.h"
#include "banco/mod_FuncsSQL.h"

RegistroGravado GravaRegistro(QSqlDatabase db, const QString& tabela, const QString& campoCodigo,
                              const QString& codigo, const QString& chave,
                              const QVariantList& valoresChave, const QStringList& campos,
                              const QStringList& valores, const QStringList& tipos)
{
    Transacao t(db);
    RegistroGravado r;
    if (!codigo.isEmpty() && ExisteRegistro(db, tabela, chave, valoresChave)) {
        AtualizaRegistro(db, tabela, chave, campos, valores, tipos, valoresChave);
        r.codigo = codigo.toLongLong();
        r.atualizado = true;
    } else {
        r.codigo =
            InsereRegistroComCodigo(db, tabela, campoCodigo, QString(), {}, campos, valores, tipos);
    }
    t.confirma();
    return r;
}

void DesativaRegistro(QSqlDatabase db, const QString& tabela, const QString& chave,
                      const QVariantList& valoresChave)
{
    ExecutaComando(db,
                   QStringLiteral("UPDATE ") + tabela +
                       QStringLiteral(" SET Situacao = FALSE WHERE ") + chave,
                   valoresChave);
}

bool ExcluiRegistroSemUso(QSqlDatabase db, const QString& tabela, const QString& chave,
                          const QVariantList& valoresChave,
                          const QVector<ReferenciaRegistro>& referencias, const QString& codigo)
{
    Transacao t(db);
    if (RegistroEmUso(db, referencias, codigo))
        return false;
    ExcluiRegistros(db, tabela, chave, valoresChave);
    t.confirma();
    return true;
}
