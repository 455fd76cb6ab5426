#include "RegistrosCadastro.h"

#include "core/banco/ExecutaSQL.h"
#include "core/banco/Transacao.h"
#include "core/banco/mod_FuncsSQL.h"

namespace {

// The columns of an update: all but the boolean ones (a disabled record stays disabled).
void SemBooleanos(QStringList& campos, QStringList& valores, QStringList& tipos)
{
    for (qsizetype i = tipos.size() - 1; i >= 0; --i)
        if (tipos[i] == QLatin1String("boolean")) {
            campos.removeAt(i);
            valores.removeAt(i);
            tipos.removeAt(i);
        }
}

} // namespace

RegistroGravado GravaRegistro(QSqlDatabase db, const QString& tabela, const QString& campoCodigo,
                              const QString& codigo, const QString& chave,
                              const QVariantList& valoresChave, const QStringList& campos,
                              const QStringList& valores, const QStringList& tipos)
{
    Transacao t(db);
    RegistroGravado r;
    if (!codigo.isEmpty() && ExisteRegistro(db, tabela, chave, valoresChave)) {
        QStringList camposAtualizados = campos;
        QStringList valoresAtualizados = valores;
        QStringList tiposAtualizados = tipos;
        SemBooleanos(camposAtualizados, valoresAtualizados, tiposAtualizados);
        AtualizaRegistro(db, tabela, chave, camposAtualizados, valoresAtualizados, tiposAtualizados,
                         valoresChave);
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
