#include "banco/ErroBanco.h"

#include <QRegularExpression>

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
            const QString texto = QString::fromUtf8(f.texto);
            oque = texto.contains(u'%') ? texto.arg(m.captured(2)) : texto;
            break;
        }
    }
    return erroMotor.trimmed().isEmpty() ? oque
                                         : oque + QStringLiteral("\n\n") + erroMotor.trimmed();
}
