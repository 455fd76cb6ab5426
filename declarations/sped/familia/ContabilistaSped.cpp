#include "ContabilistaSped.h"

#include "core/banco/ExecutaSQL.h"

#include <QSqlQuery>

using namespace Qt::StringLiterals;

QList<LinhaSped> Linha0100Sped(QSqlDatabase db, EscritorArquivo& e)
{
    QSqlQuery q = ExecutaSQL(db, u"SELECT nome, cpf, crc, cnpj, cep, endereco, numero, "
                                 u"complemento, bairro, ddd, telefone, email, codmuniibge "
                                 u"FROM contabilista ORDER BY codigo"_s);
    if (!q.next()) {
        e.falha(u"0100"_s, u"NOME"_s, {}, u"contabilista sem cadastro"_s);
        return {};
    }
    const auto t = [&q](int i) { return q.value(i).toString(); };
    // The windows send the user to the accountant's register for these; a file written by any
    // caller refuses them the same way.
    if (t(0).trimmed().isEmpty()) {
        e.falha(u"0100"_s, u"NOME"_s, {},
                u"contabilista sem nome: complete os dados do contabilista"_s);
        return {};
    }
    if (q.value(12).toLongLong() == 0) {
        e.falha(u"0100"_s, u"COD_MUN"_s, t(0).trimmed(),
                u"contabilista sem município: complete o município do contabilista"_s);
        return {};
    }
    return {{u"0100"_s,
             {t(0), t(1), t(2), t(3), t(4), t(5), t(6).left(10), t(7), t(8),
              (t(9) + t(10)).left(11), QString(), t(11), t(12)}}};
}
