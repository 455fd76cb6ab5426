/*
 * Builds the single line of a yearly book from the database. GeraLivroAnual lists the values in
 * the exact order of the fields in LeiauteLivroAnual, so the two must change together: the writer
 * throws when the counts differ and would put values under wrong fields when only the order does.
 * Problems leave by two ways, a text in aviso that ends the run early or failures kept in the
 * writer, and the caller has to look at both.
 */
#include "LivrosAnuais.h"

#include "core/banco/ExecutaSQL.h"
#include "core/banco/LeituraInstantanea.h"
#include "core/numeros/Decimal15.h"
#include "declarations/comum/InventarioAnual.h"
#include "invoices/modelo/SituacaoDocumento.h"

#include <QDate>
#include <QSqlQuery>

using namespace Qt::StringLiterals;

namespace {

constexpr int Campos = 51;

// An amount in cents as its two fields: the whole part and the two digits of the cents; a
// zero leaves both empty.
QVariantList Partes(qint64 centavos)
{
    if (centavos == 0)
        return {QVariant(), QVariant()};
    // 123405 gives "1234" and "05", and 7 gives "0" and "07"; the padding keeps 5 cents from
    // reading as 50.
    return {QString::number(centavos / 100),
            QString::number(centavos % 100).rightJustified(2, u'0')};
}

} // namespace

PerfilLivrosAnuais PerfilLivrosAnuaisDoPrograma(Programa programa)
{
    // Any program other than Tervano falls to the "LP" pair.
    if (programa == Programa::Tervano)
        return {u"SS"_s, u"SN"_s};
    return {u"LP"_s, u"LP"_s};
}

std::optional<LivroAnual> LivroDoTipo(const QString& tipo)
{
    if (tipo == u"ENT"_s)
        return LivroAnual::Entradas;
    if (tipo == u"SAI"_s)
        return LivroAnual::Saidas;
    if (tipo == u"INV"_s)
        return LivroAnual::Inventario;
    return std::nullopt;
}

Leiaute LeiauteLivroAnual()
{
    Leiaute l;
    l.nome = u"Livros anuais"_s;
    l.forma = FormaLinha::Separada;
    l.separador = u';';
    l.abreComSeparador = false;
    // The code "LIVRO" picks the register and names it in failure messages, but is not written to
    // the line.
    l.escreveCodigo = false;
    // A width of 0 sets no limit, since the writer cuts or refuses a text only when the width is
    // above zero.
    QList<Campo> campos = {CampoTexto(u"Campo 1"_s, 0),
                           Obrigatorio(CampoTexto(u"Inscrição estadual"_s, 0)),
                           Obrigatorio(CampoDigitos(u"Número do livro"_s, 0)),
                           Obrigatorio(CampoTexto(u"Livro"_s, 3, CorteCampo::Falha)),
                           Obrigatorio(CampoDigitos(u"Início do ano"_s, 8)),
                           Obrigatorio(CampoDigitos(u"Fim do ano"_s, 8))};
    // The months are grouped by kind, not by month: numbers in fields 7 to 18, whole parts in 19
    // to 30, cents in 31 to 42. March is therefore fields 9, 21 and 33.
    for (int mes = 1; mes <= 12; ++mes)
        campos << CampoDigitos(u"Mês %1"_s.arg(mes), 2);
    for (int mes = 1; mes <= 12; ++mes)
        campos << CampoDigitos(u"Valor do mês %1"_s.arg(mes), 0);
    for (int mes = 1; mes <= 12; ++mes)
        campos << CampoDigitos(u"Centavos do mês %1"_s.arg(mes), 2);
    campos << CampoDigitos(u"Data do inventário"_s, 8) << CampoDigitos(u"Valor do inventário"_s, 0)
           << CampoDigitos(u"Centavos do inventário"_s, 2);
    // Fills up fields 46 to 51, each named after its own position.
    while (campos.size() < Campos)
        campos << CampoTexto(u"Campo %1"_s.arg(campos.size() + 1), 0);
    l.registros = {{u"LIVRO"_s, campos}};
    return l;
}

ResultadoLivroAnual GeraLivroAnual(QSqlDatabase db, const PedidoLivroAnual& p)
{
    ResultadoLivroAnual r{EscritorArquivo(LeiauteLivroAnual()), {}};
    // Every set of the file read from one state of the database.
    const LeituraInstantanea instantaneo(db);
    const bool anoValido = p.ano.size() == 4 && p.ano.toInt() > 0;
    QString inscricao =
        ValorSQL(db, u"SELECT inscricaoEst FROM empresas WHERE codigo_empresa = ?"_s, {p.empresa})
            .toString();
    // Punctuation goes before the length test: "12.345.678-90" has 13 characters but counts as 10.
    inscricao.remove(u'-').remove(u'/').remove(u'.');
    if (inscricao.size() < 10) {
        r.aviso = u"A Inscrição Estadual deve conter 10 dígitos."_s;
        return r;
    }
    // Checked before the year is used in the dates below, where "0101" plus the year must make
    // eight digits. A short registration is reported first, as its test returns earlier.
    if (!anoValido) {
        r.arquivo.falha(u"LIVRO"_s, u"Ano"_s, p.ano, u"ano de quatro dígitos"_s);
        return r;
    }
    const int ano = p.ano.toInt();
    QVariantList valores = {QVariant(), inscricao, p.numeroLivro};
    if (p.livro == LivroAnual::Inventario) {
        valores << u"INV"_s << u"0101"_s + p.ano << u"3112"_s + p.ano;
        // Empty values for the three groups of twelve month fields, so that the inventory date
        // lands on field 43.
        for (int i = 0; i < 36; ++i)
            valores << QVariant();
        valores << u"3112"_s + p.ano << Partes(ValorInventarioDoAno(db, p.empresa, ano));
    } else {
        const bool entradas = p.livro == LivroAnual::Entradas;
        // The regime flag is one of the profile's two column names, never a typed value.
        QSqlQuery q = ExecutaSQL(
            db,
            u"SELECT l.codigo, l.lancamento, "_s + ValorDoLancamentoSQL(u"l"_s, u"l.valor"_s) +
                u" FROM lancamentos l WHERE l.codempresa = ? AND l.%1 = TRUE AND "
                u"SUBSTR(l.cfop, 1, 1) IN (?, ?, ?) AND l.lancamento BETWEEN ? AND ? "
                u"ORDER BY l.lancamento, l.codigo"_s.arg(
                    p.perfil.colunaRegime == u"LP"_s ? u"LP"_s : u"SS"_s),
            {p.empresa, entradas ? u"1"_s : u"5"_s, entradas ? u"2"_s : u"6"_s,
             entradas ? u"3"_s : u"7"_s, QDate(ano, 1, 1), QDate(ano, 12, 31)});
        qint64 meses[12] = {};
        bool algum = false;
        while (q.next()) {
            // Set before the test for a value, so a year whose entries all lack one reports those
            // failures and not an absence of entries.
            algum = true;
            if (q.value(2).isNull()) {
                r.arquivo.falha(u"LIVRO"_s, u"Valor"_s, q.value(0).toString(),
                                u"lançamento sem valor"_s);
                // The loop goes on, so one run reports every entry without a value.
                continue;
            }
            // Each entry is rounded to cents before it is added, so the totals are exact integers:
            // 12.34 in March adds 1234 to meses[2].
            meses[q.value(1).toDate().month() - 1] +=
                InteiroArredondado(q.value(2).toDouble(), 2, MeioArredondamento::LongeDoZero);
        }
        if (!algum) {
            r.aviso = u"Não há lançamentos para este arquivo"_s;
            return r;
        }
        valores << (entradas ? u"ENT"_s : u"SAI"_s) << u"0101"_s + p.ano << u"3112"_s + p.ano;
        // A month with a zero total leaves its number, whole part and cents empty. A March total
        // of 123405 gives "03", "1234" and "05".
        for (int m = 0; m < 12; ++m)
            valores << (meses[m] == 0 ? QVariant()
                                      : QVariant(QString::number(m + 1).rightJustified(2, u'0')));
        QVariantList inteiros, centavos;
        for (int m = 0; m < 12; ++m) {
            // The line is still completed after a negative total; the recorded failure is what
            // stops its delivery.
            if (meses[m] < 0)
                r.arquivo.falha(u"LIVRO"_s, u"Valor do mês %1"_s.arg(m + 1),
                                QString::number(meses[m] / 100.0, 'f', 2), u"total negativo"_s);
            const QVariantList partes = Partes(meses[m]);
            inteiros << partes.at(0);
            centavos << partes.at(1);
        }
        // Joined only after the loop, so all whole parts come before all cents. The last three
        // empty values are the inventory fields, which these two books don't use.
        valores << inteiros << centavos << QVariant() << QVariant() << QVariant();
    }
    // Both branches arrive here with 45 values; the writer needs one for each of the 51 fields.
    while (valores.size() < Campos)
        valores << QVariant();
    // The answer is not looked at because refused fields stay in r.arquivo, where the caller asks
    // temFalhas.
    r.arquivo.escreve(u"LIVRO"_s, valores);
    return r;
}

QString NomeArquivoLivroAnual(LivroAnual livro, const QString& nomeEmpresa,
                              const PerfilLivrosAnuais& perfil)
{
    const QString base = livro == LivroAnual::Entradas ? u"Entrada"_s
                         : livro == LivroAnual::Saidas ? u"Saída"_s
                                                       : u"Inventário"_s;
    return base + perfil.sufixo + u" - "_s + nomeEmpresa + u".txt"_s;
}
