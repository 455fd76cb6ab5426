#include "AtualizacaoSelic.h"

#include "core/banco/ErroBanco.h"
#include "core/banco/ExecutaSQL.h"
#include "core/banco/Transacao.h"
#include "core/banco/mod_FuncsSQL.h"
#include "core/config/ArquivosDoUsuario.h"
#include "core/config/Ini.h"
#include "core/config/Pastas.h"
#include "core/numeros/FaixasCampos.h"
#include "core/programa/EstadoPrograma.h"
#include "core/rede/mod_Genericas.h"

#include <QDate>
#include <QRegularExpression>
#include <stdexcept>

namespace {

const QString Secao = QStringLiteral("SELIC");

// The first day of a month written "mm/yyyy" (or "mm/yy", a year of this century), when it lies
// in the years the month keys can name.
std::optional<QDate> Mes(const QString& valor)
{
    static const QRegularExpression forma(QStringLiteral("^(\\d{1,2})/(\\d{4}|\\d{2})$"));
    const QRegularExpressionMatch m = forma.match(valor);
    if (!m.hasMatch())
        return std::nullopt;
    const int mes = m.captured(1).toInt();
    int ano = m.captured(2).toInt();
    if (m.captured(2).size() == 2)
        ano += 2000;
    if (mes < 1 || mes > 12 || ano < 2000 || ano > 2099)
        return std::nullopt;
    return QDate(ano, mes, 1);
}

QString ChaveMes(const QDate& mes)
{
    return QStringLiteral("%1/%2")
        .arg(mes.month(), 2, 10, QLatin1Char('0'))
        .arg(mes.year() - 2000, 2, 10, QLatin1Char('0'));
}

QByteArray ConteudoArquivo(const QString& texto)
{
    return (texto + QStringLiteral("\r\n")).toUtf8();
}

} // namespace

QString ArquivoAtualizaIni()
{
    return CaminhoDados(QStringLiteral("atualiza.ini"));
}

std::optional<double> TaxaDoArquivo(const QString& texto)
{
    static const QRegularExpression forma(
        QStringLiteral("^[+-]?\\d+(?:[.,]\\d+)?(?:[eE][+-]?\\d+)?$"));
    const QString t = texto.trimmed();
    if (t.isEmpty())
        return 0.0;
    if (!forma.match(t).hasMatch())
        return std::nullopt;
    QString ponto = t;
    return ponto.replace(u',', u'.').toDouble();
}

std::optional<QList<TaxaSelic>> LeTaxasSelic(const QString& texto)
{
    // The text is read by the INI reader's rules, so the downloaded file and the copy kept
    // afterwards read alike.
    const TextoIni ini(ConteudoArquivo(texto));
    const std::optional<QDate> inicio = Mes(ini.valor(Secao, QStringLiteral("datai")));
    const std::optional<QDate> fim = Mes(ini.valor(Secao, QStringLiteral("dataf")));
    if (!inicio || !fim || *fim < *inicio || ini.valor(Secao, ChaveMes(*fim)).isEmpty())
        return std::nullopt;

    QList<TaxaSelic> taxas;
    for (QDate mes = *inicio; mes <= *fim; mes = mes.addMonths(1)) {
        // A month whose text is no rate makes the file no rate file.
        const std::optional<double> taxa = TaxaDoArquivo(ini.valor(Secao, ChaveMes(mes)));
        if (!taxa)
            return std::nullopt;
        taxas.append({mes.month(), mes.year(), *taxa});
    }
    return taxas;
}

bool BaixaAtualizaIni()
{
    // No update address set: nothing to ask for.
    if (EnderecoSite.trimmed().isEmpty())
        return false;
    return BaixaTextoURL(EnderecoSite + QStringLiteral("/atualiza.ini"));
}

bool AtualizaTabelaSelic(QSqlDatabase db, const QString& texto)
{
    const std::optional<QList<TaxaSelic>> taxas = LeTaxasSelic(texto);
    if (!taxas)
        return false;

    // A rate outside the table's range (a negative one, 1e300) refuses the whole file, named by
    // its month, before the table is emptied: the interest of the taxes would add it.
    const FaixaCampo faixa = FaixaDaColuna(u"selic", u"taxa", false);
    for (const TaxaSelic& t : *taxas)
        if (const std::optional<QString> m =
                RecusaNumeroNaFaixa(faixa, NomeDaColuna(u"selic", u"taxa"), t.taxa,
                                    QStringLiteral(" da SELIC de %1/%2")
                                        .arg(t.mes, 2, 10, QLatin1Char('0'))
                                        .arg(t.ano)))
            throw ErroBanco(*m);
    Transacao transacao(db);
    ExecutaSQL(db, QStringLiteral("DELETE FROM selic"));
    const QStringList colunas{QStringLiteral("mes"), QStringLiteral("ano"), QStringLiteral("taxa")};
    for (const TaxaSelic& t : *taxas)
        InsereRegistro(db, QStringLiteral("selic"), colunas, QVariantList{t.mes, t.ano, t.taxa});
    // The file is replaced only once every row is in, and before the commit, so a file that
    // cannot be written takes the new rows back with it.
    if (!GravaArquivoDoUsuario(ArquivoAtualizaIni(), ConteudoArquivo(texto)))
        throw std::runtime_error(QStringLiteral("Não foi possível gravar o arquivo %1.")
                                     .arg(ArquivoAtualizaIni())
                                     .toStdString());
    transacao.confirma();
    return true;
}
