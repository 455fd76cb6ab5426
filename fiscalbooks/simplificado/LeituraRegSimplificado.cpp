/*
 * Reads from the database what the simplified registers list and print, and turns amounts, dates
 * and establishments into the text that windows and pages show. Both the rows and the states come
 * out of LinhasDoRegistro, which reads the entries first and goes on to notes and persons only
 * when a state is involved. LeLinhasRegSimplificado then filters by state in memory, while
 * EstadosRegSimplificado collects the distinct states. For both, a period with an invalid or
 * reversed date gives an empty result before a query runs. The functions that bound years and
 * months take today's date as an argument and read no clock.
 */
#include "LeituraRegSimplificado.h"

#include "core/banco/CentavosSQL.h"
#include "core/banco/ExecutaSQL.h"
#include "core/banco/LeituraDireta.h"
#include "core/banco/LeituraInstantanea.h"
#include "core/banco/LeituraPorCodigos.h"
#include "core/interface/mod_Formatacao.h"
#include "core/programa/mod_Inicializacao.h"
#include "core/relatorio/TextoRelatorio.h"
#include "fiscalbooks/leitura/PessoasDaEmpresa.h"
#include "invoices/modelo/SituacaoDocumento.h"

#include <QHash>
#include <QSet>
#include <QSqlQuery>
#include <utility>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

// A row of the register with the state of its note's person (empty without one).
struct LinhaComEstado {
    LinhaRegSimplificado linha;
    QString uf;
};

// The rows of the query in date and code order, every state kept; with the state, each entry's
// note (the lowest CdDoc of the company's notes of the entry) and its person are read after the
// entries, by their codes through their keys alone, so that no plan walks the company's notes or
// persons once per entry whatever the server's statistics.
std::vector<LinhaComEstado> LinhasDoRegistro(QSqlDatabase db, const ConsultaRegSimplificado& c,
                                             bool comEstado)
{
    // Held to the end of the function, so that entries, notes and persons come from the same
    // snapshot though they take separate queries.
    const LeituraInstantanea instantaneo(db);
    const DefinicaoRegSimplificado d{c.direcao};
    const QString digitos = d.digitosCfop();
    // An entry whose note is cancelled, denied or voided is listed with nothing to add.
    QString sql = u"SELECT l.codigo, l.lancamento, l.no_doc, l.serie, l.fornecedor, l.cfop, "_s +
                  ValorDoLancamentoSQL(u"l"_s, CentavosSQL(u"l.valor"_s)) +
                  u" FROM lancamentos l WHERE l.codempresa = ? AND SUBSTR(l.cfop, 1, 1) IN "
                  "(?, ?, ?) AND l.lancamento >= ? AND l.lancamento <= ?"_s;
    QVariantList valores{c.empresa,         digitos.mid(0, 1), digitos.mid(1, 1),
                         digitos.mid(2, 1), c.inicio,          c.fim};
    if (!c.estabelecimento.isEmpty()) {
        sql += u" AND l.codfilial = ?"_s;
        valores << c.estabelecimento;
    }
    // PlanoRegSimplificado relies on the date order to find where a month ends; the code settles
    // the order within a day.
    sql += u" ORDER BY l.lancamento, l.codigo"_s;
    std::vector<LinhaComEstado> linhas;
    PercorreLeitura(db, sql, valores, [&](const LinhaLida& q) {
        linhas.push_back({{q.inteiro(0), q.data(1), q.texto(2), q.texto(3), q.texto(4), q.texto(5),
                           q.inteiro(6)},
                          {}});
    });
    // Without a state to check, notes and persons are not read and uf stays empty in each row.
    if (!comEstado || linhas.empty())
        return linhas;
    // Each entry's note by the entry's code: the lowest CdDoc of the company's, and its person.
    std::vector<qint64> codigos;
    codigos.reserve(linhas.size());
    for (const LinhaComEstado& l : linhas)
        codigos.push_back(l.linha.codigo);
    QHash<qint64, std::pair<qint64, QString>> notaDoLancamento;
    PercorrePorCodigos(
        db,
        u"SELECT n.CodNotaSS_LP, n.CodEmpresa, n.CdDoc, n.%1 FROM CLFNotasFiscais n"_s.arg(
            d.colunaPessoaNota()),
        u"n.CodNotaSS_LP"_s, std::move(codigos), [&](const LinhaLida& q) {
            // The notes are fetched by entry code alone, so those of another company, or with no
            // company, are dropped here.
            if (q.nula(1) || q.inteiro(1) != c.empresa)
                return;
            // Keeps the lowest CdDoc whatever the order of arrival: notes 30, 12 and 25 of one
            // entry leave 12, as insert replaces the pair held before.
            auto it = notaDoLancamento.find(q.inteiro(0));
            if (it == notaDoLancamento.end() || q.inteiro(2) < it->first)
                notaDoLancamento.insert(q.inteiro(0), {q.inteiro(2), q.texto(3)});
        });
    QSet<QString> pessoas;
    for (const auto& [doc, pessoa] : std::as_const(notaDoLancamento))
        if (!pessoa.isNull())
            pessoas.insert(pessoa);
    const QHash<QString, DadosPessoa> dasPessoas = PessoasDaEmpresa(db, pessoas, c.empresa);
    for (LinhaComEstado& l : linhas) {
        // An entry without a note, or whose person is not found, keeps an empty uf and so drops
        // out when a state is asked for.
        const auto nota = notaDoLancamento.constFind(l.linha.codigo);
        if (nota == notaDoLancamento.cend())
            continue;
        const auto pessoa = dasPessoas.constFind(nota->second);
        if (pessoa != dasPessoas.cend())
            l.uf = (*pessoa)[3];
    }
    return linhas;
}

QString ComBranco(const QVariant& valor)
{
    return valor.toString() + u' ';
}

} // namespace

// The state serves twice: a filled one makes LinhasDoRegistro look up the persons, then selects
// the rows by exact comparison, so "sp" does not match "SP". An empty one skips the lookup and
// keeps every row.
LinhasRegSimplificado LeLinhasRegSimplificado(QSqlDatabase db, const ConsultaRegSimplificado& c)
{
    LinhasRegSimplificado linhas;
    if (!c.inicio.isValid() || !c.fim.isValid() || c.fim < c.inicio)
        return linhas;
    // A state keeps the rows whose person is of that state, as stored.
    for (LinhaComEstado& l : LinhasDoRegistro(db, c, !c.uf.isEmpty()))
        if (c.uf.isEmpty() || l.uf == c.uf)
            linhas.append(std::move(l.linha));
    return linhas;
}

QStringList EstadosRegSimplificado(QSqlDatabase db, ConsultaRegSimplificado c)
{
    QStringList estados;
    if (!c.inicio.isValid() || !c.fim.isValid() || c.fim < c.inicio)
        return estados;
    // Cleared so that the list offers all the period's states; c is passed by value, so the
    // caller's query keeps its filters.
    c.uf.clear();
    c.estabelecimento.clear();
    for (const LinhaComEstado& l : LinhasDoRegistro(db, c, true))
        if (!l.uf.isEmpty() && !estados.contains(l.uf))
            estados << l.uf;
    return estados;
}

// The order of the seven cells must hold: ModeloRegSimplificado::emitir picks them by index and
// the columns of the selection window follow it.
QStringList CelulasRegSimplificado(const LinhaRegSimplificado& l)
{
    return {TextoDataLivro(l.data) + u' ',
            ComBranco(l.documento),
            ComBranco(l.serie),
            ComBranco(l.pessoa),
            l.cfop,
            TextoValor(l.centavos),
            u" "_s};
}

qint64 TotalCentavos(const LinhasRegSimplificado& linhas)
{
    qint64 total = 0;
    for (const LinhaRegSimplificado& l : linhas)
        total += l.centavos;
    return total;
}

// Whole part and cents are written apart from the absolute value, and a trailing zero is dropped:
// 123450 gives 1234,5, 123405 gives 1234,05, 123400 gives 1234 and -50 gives -0,5.
QString TextoTotalTela(qint64 centavos)
{
    const qint64 absoluto = centavos < 0 ? -centavos : centavos;
    QString texto = (centavos < 0 ? u"-"_s : QString()) + QString::number(absoluto / 100);
    const int resto = int(absoluto % 100);
    if (resto != 0) {
        texto += u',' + QString::number(resto / 10);
        if (resto % 10 != 0)
            texto += QString::number(resto % 10);
    }
    return texto;
}

// The sign goes in by itself because -50 / 100 is 0 and would lose it: -50 gives -0,50. The cents
// are padded to two digits, so 5 gives 0,05.
QString TextoTotalPagina(qint64 centavos)
{
    const qint64 absoluto = centavos < 0 ? -centavos : centavos;
    return u"%1%2,%3"_s.arg(centavos < 0 ? u"-"_s : QString())
        .arg(absoluto / 100)
        .arg(absoluto % 100, 2, 10, QLatin1Char('0'));
}

namespace {

// The company's CNPJ as the establishments are filed under it: digits, at most 14.
QString CnpjMatriz(QSqlDatabase db, int empresa)
{
    QString cnpj =
        ValorSQL(db, u"SELECT cnpj FROM empresas WHERE codigo_empresa = ?"_s, {empresa}).toString();
    cnpj.remove(u'.').remove(u'-').remove(u'/');
    return cnpj.left(14);
}

} // namespace

QVector<EstabelecimentoReg> EstabelecimentosReg(QSqlDatabase db, int empresa)
{
    QVector<EstabelecimentoReg> lista;
    QSqlQuery q = ExecutaSQL(db,
                             u"SELECT cnpj_cgcte, tipo FROM filiais WHERE cnpj_matriz = ? "
                             "ORDER BY cnpj_cgcte COLLATE \"C\""_s,
                             {CnpjMatriz(db, empresa)});
    while (q.next()) {
        const QString chave = q.value(0).toString();
        // The check and the formatting work on a separate copy, so that chave keeps the stored
        // value that later queries compare. A number that is not a valid CNPJ is shown as a state
        // registration.
        QString numero = chave;
        const QString mostrado =
            ValidaCNPJ(numero) ? FormataCNPJ(numero) : InscricaoEstadualMostrada(numero);
        lista.append({mostrado + u" ("_s +
                          (q.value(1).toString() == u"M"_s ? u"matriz"_s : u"filial"_s) + u')',
                      chave});
    }
    return lista;
}

std::optional<QString> EnderecoEstabelecimentoReg(QSqlDatabase db, int empresa,
                                                  const QString& chave)
{
    QSqlQuery q = ExecutaSQL(db,
                             u"SELECT f.endereco, f.complemento, m.cidade, f.estado FROM filiais f "
                             "LEFT JOIN municipios m ON m.codigo = f.codmunicipio "
                             "WHERE f.cnpj_matriz = ? AND f.cnpj_cgcte = ?"_s,
                             {CnpjMatriz(db, empresa), chave});
    QString endereco;
    int linhas = 0;
    // The first row builds the address; a second one only raises linhas to 2 and ends the loop.
    // Zero or two rows then give nullopt, so an ambiguous number yields no address.
    while (q.next() && ++linhas == 1) {
        endereco = q.value(0).toString();
        // separadores[i] goes before column i + 1, and a blank part is skipped with its separator:
        // a street and a city without complement or state are joined by " - " alone.
        const QStringList separadores{u" / "_s, u" - "_s, u" - "_s};
        for (int i = 0; i < 3; ++i) {
            const QString parte = q.value(i + 1).toString();
            if (!parte.trimmed().isEmpty())
                endereco += separadores[i] + parte;
        }
    }
    if (linhas != 1)
        return std::nullopt;
    return endereco;
}

EmpresaReg LeEmpresaReg(QSqlDatabase db, int empresa)
{
    QSqlQuery q = ExecutaSQL(
        db, u"SELECT inicio_atividade, inscricaoEst FROM empresas WHERE codigo_empresa = ?"_s,
        {empresa});
    EmpresaReg e;
    if (q.next()) {
        e.inicioAtividade = q.value(0).toDate();
        e.inscricaoEstadual = q.value(1).toString();
    }
    return e;
}

QDate InicioDasOfertas(const QDate& inicioAtividade)
{
    const QDate piso(2006, 7, 1);
    return !inicioAtividade.isValid() || inicioAtividade < piso ? piso : inicioAtividade;
}

QList<int> AnosOferecidos(const QDate& inicio, const QDate& hoje)
{
    QList<int> anos;
    for (int ano = inicio.year(); ano <= hoje.year(); ++ano)
        anos << ano;
    return anos;
}

// The start's year is tested first and runs to December. With a start of 15/03/2020 and today in
// May 2023, 2020 gives 3 to 12, 2021 gives 1 to 12 and 2023 gives 1 to 5.
QList<int> MesesOferecidos(int ano, const QDate& inicio, const QDate& hoje)
{
    const int primeiro = ano == inicio.year() ? inicio.month() : 1;
    const int ultimo = ano != inicio.year() && ano == hoje.year() ? hoje.month() : 12;
    QList<int> meses;
    for (int mes = primeiro; mes <= ultimo; ++mes)
        meses << mes;
    return meses;
}

QDate PrimeiroLancamentoDoAno(QSqlDatabase db, int empresa, int ano)
{
    // MIN over no rows gives one row holding NULL, which toDate turns into the invalid date that
    // InicioImpressao tests for.
    return ValorSQL(db,
                    u"SELECT MIN(lancamento) FROM lancamentos WHERE codempresa = ? "
                    "AND lancamento >= ? AND lancamento <= ?"_s,
                    {empresa, QDate(ano, 1, 1), QDate(ano, 12, 31)})
        .toDate();
}

// A first entry of 10/01/2022 with a start of activity of 01/03/2022 gives 01/03/2022; with a
// start in 2015 it gives 10/01/2022. When the start is unknown, the first entry stands as it is.
QDate InicioImpressao(const QDate& primeiroDoAno, const QDate& inicioAtividade, int ano,
                      const QDate& hoje)
{
    if (primeiroDoAno.isValid())
        return inicioAtividade.isValid() && primeiroDoAno < inicioAtividade ? inicioAtividade
                                                                            : primeiroDoAno;
    if (inicioAtividade.isValid() && inicioAtividade.year() == hoje.year())
        return inicioAtividade;
    return QDate(ano, 1, 1);
}

QString NomeMes(int mes)
{
    static const QStringList nomes{u"Janeiro"_s,  u"Fevereiro"_s, u"Março"_s,    u"Abril"_s,
                                   u"Maio"_s,     u"Junho"_s,     u"Julho"_s,    u"Agosto"_s,
                                   u"Setembro"_s, u"Outubro"_s,   u"Novembro"_s, u"Dezembro"_s};
    return mes >= 1 && mes <= 12 ? nomes[mes - 1] : QString();
}
