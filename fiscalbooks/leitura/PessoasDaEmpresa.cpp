#include "PessoasDaEmpresa.h"

#include "core/banco/LeituraDireta.h"
#include "core/banco/MarcadoresSQL.h"

#include <QStringList>

using namespace Qt::StringLiterals;

QHash<QString, DadosPessoa> PessoasDaEmpresa(QSqlDatabase db, const QSet<QString>& codigos,
                                             int empresa)
{
    QHash<QString, DadosPessoa> pessoas;
    const QStringList todos(codigos.cbegin(), codigos.cend());
    constexpr qsizetype PessoasPorLeitura = 500;
    for (qsizetype k = 0; k < todos.size(); k += PessoasPorLeitura) {
        const QStringList parte = todos.mid(k, PessoasPorLeitura);
        PercorreLeitura(
            db,
            u"SELECT CdPessoa, CodEmpresa, DsPessoa, CdCNPJ, CdInscEstadual, CdUF "
            u"FROM CGePessoa WHERE CdPessoa IN ("_s +
                MarcadoresSQL(parte.size()) + u")"_s,
            QVariantList(parte.cbegin(), parte.cend()), [&](const LinhaLida& q) {
                if (!q.nula(1) && q.inteiro(1) == empresa)
                    pessoas.insert(q.texto(0), {q.texto(2), q.texto(3), q.texto(4), q.texto(5)});
            });
    }
    return pessoas;
}
