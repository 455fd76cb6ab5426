#include "ErroBanco.h"

#include "core/config/FalhaDoDisco.h"

#include <QList>
#include <QRegularExpression>
#include <QStringList>
#include <algorithm>

namespace {

const QString Identificador = QStringLiteral("([A-Za-z_][A-Za-z0-9_]*)");

// A table a read names after FROM or JOIN, with the alias the statement gives it.
struct TabelaLida {
    QString nome;
    QString apelido;
};

// The tables a read names after FROM and JOIN, in their order, each once.
QList<TabelaLida> TabelasLidas(const QString& sql)
{
    // The alias is looked at, not taken: "FROM a JOIN b" still finds b.
    static const QRegularExpression tabela(QStringLiteral("\\b(?:FROM|JOIN)\\s+") + Identificador +
                                               QStringLiteral("(?=(?:\\s+(?:AS\\s+)?") +
                                               Identificador + QStringLiteral(")?)"),
                                           QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression palavra(
        QStringLiteral("^(ON|WHERE|JOIN|INNER|LEFT|RIGHT|FULL|CROSS|OUTER|NATURAL|GROUP|ORDER|"
                       "LIMIT|UNION|HAVING|USING|SET|VALUES|WINDOW|OFFSET|FOR)$"),
        QRegularExpression::CaseInsensitiveOption);
    QList<TabelaLida> tabelas;
    for (auto it = tabela.globalMatch(sql); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        const QString nome = m.captured(1);
        const QString apelido = palavra.match(m.captured(2)).hasMatch() ? QString() : m.captured(2);
        if (std::none_of(tabelas.cbegin(), tabelas.cend(), [&](const TabelaLida& t) {
                return t.nome.compare(nome, Qt::CaseInsensitive) == 0;
            }))
            tabelas.append({nome, apelido});
    }
    return tabelas;
}

// The table the engine's text blames ("permission denied for table t", "relation \"t\" does
// not exist", "no such table: t"), or an empty text.
QString TabelaDoMotor(const QString& erroMotor)
{
    static const QRegularExpression formas[] = {
        QRegularExpression(QStringLiteral("\\b(?:relation|table)\\s+\"?(?:[A-Za-z0-9_]+\\.)?") +
                               Identificador,
                           QRegularExpression::CaseInsensitiveOption),
        QRegularExpression(QStringLiteral("no such table:\\s*(?:[A-Za-z0-9_]+\\.)?") +
                               Identificador,
                           QRegularExpression::CaseInsensitiveOption),
    };
    for (const QRegularExpression& forma : formas)
        if (const QRegularExpressionMatch m = forma.match(erroMotor); m.hasMatch())
            return m.captured(1);
    return {};
}

// The tables of a failed read that the message names: the one the engine blames, spelled as the
// statement spells it (the table, when the engine blames the alias the statement gives it);
// without one, every table the statement reads.
QString TabelasDaLeitura(const QString& sql, const QString& erroMotor)
{
    const QList<TabelaLida> lidas = TabelasLidas(sql);
    if (const QString culpada = TabelaDoMotor(erroMotor); !culpada.isEmpty()) {
        for (const TabelaLida& lida : lidas)
            if (lida.nome.compare(culpada, Qt::CaseInsensitive) == 0 ||
                lida.apelido.compare(culpada, Qt::CaseInsensitive) == 0)
                return lida.nome;
        return culpada;
    }
    QStringList nomes;
    for (const TabelaLida& lida : lidas)
        nomes << lida.nome;
    return nomes.join(QStringLiteral(", "));
}

} // namespace

QString DescricaoErroSQL(const QString& sql, const QString& erroMotor)
{
    struct Forma {
        const char* padrao; // the statement's start and the word before its table
        const char* texto;
    };
    static const Forma formas[] = {
        {R"(^\s*(SELECT|WITH)\b.*?\bFROM\s+([A-Za-z_][A-Za-z0-9_]*))",
         "Não foi possível ler a tabela %1 do banco de dados."},
        {R"(^\s*(INSERT)\s+INTO\s+([A-Za-z_][A-Za-z0-9_]*))",
         "Não foi possível gravar na tabela %1 do banco de dados."},
        {R"(^\s*(UPDATE)\s+([A-Za-z_][A-Za-z0-9_]*))",
         "Não foi possível alterar a tabela %1 do banco de dados."},
        {R"(^\s*(DELETE)\s+FROM\s+([A-Za-z_][A-Za-z0-9_]*))",
         "Não foi possível excluir da tabela %1 do banco de dados."},
        {R"(^\s*(BEGIN)\b())", "Não foi possível iniciar a transação no banco de dados."},
        {R"(^\s*(COMMIT)\b())", "Não foi possível confirmar a transação no banco de dados."},
        {R"(^\s*(PRAGMA)\s+([A-Za-z_]+))", "Não foi possível configurar o banco de dados (%1)."},
    };
    QString oque = QStringLiteral("Não foi possível executar a operação no banco de dados.");
    for (const Forma& f : formas) {
        const QRegularExpression padrao(QString::fromLatin1(f.padrao),
                                        QRegularExpression::CaseInsensitiveOption |
                                            QRegularExpression::DotMatchesEverythingOption);
        if (const QRegularExpressionMatch m = padrao.match(sql); m.hasMatch()) {
            QString texto = QString::fromUtf8(f.texto);
            if (&f == &formas[0]) {
                // A read of several tables names the one that failed.
                const QString nomes = TabelasDaLeitura(sql, erroMotor);
                if (nomes.contains(u','))
                    texto = QStringLiteral("Não foi possível ler as tabelas %1 do banco de dados.");
                oque = texto.arg(nomes.isEmpty() ? m.captured(2) : nomes);
            } else {
                oque = texto.contains(u'%') ? texto.arg(m.captured(2)) : texto;
            }
            break;
        }
    }
    return erroMotor.trimmed().isEmpty()
               ? oque
               : oque + QStringLiteral("\n\n") + TextoDoMotor(erroMotor.trimmed());
}
