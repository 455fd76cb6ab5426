/*
 * Turns the first row of contabilista into the single 0100 line of a SPED file. The row is read,
 * checked for a name and a municipality, and laid out in the order of the register's fields. When
 * a check fails, the reason goes to the writer and the list comes back empty.
 */
#include "ContabilistaSped.h"

#include "core/banco/LeituraDireta.h"

#include <array>
#include <optional>

using namespace Qt::StringLiterals;

QList<LinhaSped> Linha0100Sped(QSqlDatabase db, EscritorArquivo& e)
{
    // The first accountant by its code.
    std::optional<std::array<QString, 13>> c;
    qint64 municipio = 0;
    PercorreLeitura(db,
                    u"SELECT nome, cpf, crc, cnpj, cep, endereco, numero, complemento, bairro, "
                    u"ddd, telefone, email, codmuniibge FROM contabilista ORDER BY codigo"_s,
                    {}, [&](const LinhaLida& q) {
                        // The query has no limit, so this runs for every row; rows after the first
                        // are skipped.
                        if (c)
                            return;
                        c.emplace();
                        for (int i = 0; i < 13; ++i)
                            (*c)[size_t(i)] = q.texto(i);
                        municipio = q.inteiro(12);
                    });
    if (!c) {
        e.falha(u"0100"_s, u"NOME"_s, {}, u"contabilista sem cadastro"_s);
        return {};
    }
    const auto t = [&c](int i) { return (*c)[size_t(i)]; };
    // The windows send the user to the accountant's register for these; a file written by any
    // caller refuses them the same way.
    if (t(0).trimmed().isEmpty()) {
        e.falha(u"0100"_s, u"NOME"_s, {},
                u"contabilista sem nome: complete os dados do contabilista"_s);
        return {};
    }
    if (municipio == 0) {
        e.falha(u"0100"_s, u"COD_MUN"_s, t(0).trimmed(),
                u"contabilista sem município: complete o município do contabilista"_s);
        return {};
    }
    // Values are positional: area code and phone share one field, so "11" and "987654321" give
    // "11987654321", and an empty one follows.
    return {{u"0100"_s,
             {t(0), t(1), t(2), t(3), t(4), t(5), t(6).left(10), t(7), t(8),
              (t(9) + t(10)).left(11), QString(), t(11), t(12)}}};
}
