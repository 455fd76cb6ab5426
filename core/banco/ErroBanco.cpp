#include "ErroBanco.h"

#include <QRegularExpression>
#include <QStringList>

namespace {

const QString Identificador = QStringLiteral("([A-Za-z_][A-Za-z0-9_]*)");

// The tables a read names after FROM and JOIN, in their order, each once.
QStringList TabelasLidas(const QString& sql)
{
    static const QRegularExpression tabela(QStringLiteral("\\b(?:FROM|JOIN)\\s+") + Identificador,
                                           QRegularExpression::CaseInsensitiveOption);
    QStringList tabelas;
    for (auto it = tabela.globalMatch(sql); it.hasNext();) {
        const QString nome = it.next().captured(1);
        if (!tabelas.contains(nome, Qt::CaseInsensitive))
            tabelas << nome;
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
// statement spells it; without one, every table the statement reads.
QString TabelasDaLeitura(const QString& sql, const QString& erroMotor)
{
    const QStringList lidas = TabelasLidas(sql);
    if (const QString culpada = TabelaDoMotor(erroMotor); !culpada.isEmpty()) {
        for (const QString& lida : lidas)
            if (lida.compare(culpada, Qt::CaseInsensitive) == 0)
                return lida;
        return culpada;
    }
    return lidas.join(QStringLiteral(", "));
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
    return erroMotor.trimmed().isEmpty() ? oque
                                         : oque + QStringLiteral("\n\n") + erroMotor.trimmed();
}
