/*
 * Writes and reads the file names of the daily copies: what NomeCopiaDiaria composes,
 * LeNomeCopiaDiaria takes apart again into day and generation, so the two must change together.
 * CopiaDoArquivo leads from a companion file to its copy.
 */
#include "CopiasDiarias.h"

#include <QRegularExpression>

namespace {

const QString FormatoDia = QStringLiteral("dd-MM-yyyy");

} // namespace

QString NomeCopiaDiaria(const QDate& dia, GeracaoCopia geracao, const QTime& hora)
{
    QString nome = dia.toString(FormatoDia);
    if (geracao == GeracaoCopia::Final)
        nome += QStringLiteral(" final");
    else if (geracao == GeracaoCopia::Separada)
        nome += QStringLiteral(" separada ") + hora.toString(QStringLiteral("HH'h'mm'm'ss"));
    return nome + SufixoCopiaDiaria;
}

std::optional<CopiaDiariaLida> LeNomeCopiaDiaria(const QString& nome)
{
    static const QRegularExpression forma(
        QStringLiteral("^(\\d\\d-\\d\\d-\\d{4})( final| separada \\d\\dh\\d\\dm\\d\\d(?:-\\d+)?)?"
                       "\\.Backup$"));
    const QRegularExpressionMatch m = forma.match(nome);
    if (!m.hasMatch())
        return std::nullopt;
    // The pattern checks digits only: "31-02-2025.Backup" matches it, and the date check is what
    // turns that name away.
    const QDate dia = QDate::fromString(m.captured(1), FormatoDia);
    if (!dia.isValid())
        return std::nullopt;
    const QString geracao = m.captured(2);
    return CopiaDiariaLida{dia, geracao.isEmpty()                    ? GeracaoCopia::Primeira
                                : geracao == QLatin1String(" final") ? GeracaoCopia::Final
                                                                     : GeracaoCopia::Separada};
}

QString CopiaDoArquivo(const QString& nome)
{
    // "16-12-2025.Backup.parcial-wal" gives "16-12-2025.Backup"; a name with none of these endings
    // comes back unchanged.
    static const QRegularExpression aoLado(
        QStringLiteral("(?:\\.sha256|\\.contagem|\\.parcial(?:-journal|-wal|-shm)?)$"));
    return QString(nome).remove(aoLado);
}
