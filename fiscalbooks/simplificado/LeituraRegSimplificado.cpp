#include "LeituraRegSimplificado.h"

#include "books/relatorio/TextoRelatorio.h"
#include "core/banco/CentavosSQL.h"
#include "core/banco/ExecutaSQL.h"
#include "core/interface/mod_Formatacao.h"
#include "core/programa/mod_Inicializacao.h"
#include "invoices/modelo/SituacaoDocumento.h"

#include <QSqlQuery>

using namespace Qt::StringLiterals;

namespace {

enum Coluna { Codigo, Data, Documento, Serie, Pessoa, Cfop, Centavos, Uf };

// The query of the rows; with the state, the entry's note and its person joined. The lowest
// note number is taken as "CdDoc + 0", so the engine finds the entry's notes by their entry
// instead of walking the company's notes in number order.
QSqlQuery ConsultaLinhas(QSqlDatabase db, const ConsultaRegSimplificado& c, bool comEstado)
{
    const DefinicaoRegSimplificado d{c.direcao};
    const QString digitos = d.digitosCfop();
    // An entry whose note is cancelled, denied or voided is listed with nothing to add.
    QString sql = u"SELECT l.codigo, l.lancamento, l.no_doc, l.serie, l.fornecedor, l.cfop, "_s +
                  ValorDoLancamentoSQL(u"l"_s, CentavosSQL(u"l.valor"_s)) +
                  (comEstado ? u", p.CdUF"_s : QString()) + u" FROM lancamentos l"_s;
    if (comEstado)
        sql += u" LEFT JOIN CLFNotasFiscais n ON n.CodEmpresa = l.codempresa AND n.CdDoc = "
               "(SELECT MIN(m.CdDoc + 0) FROM CLFNotasFiscais m WHERE m.CodEmpresa = l.codempresa "
               "AND m.CodNotaSS_LP = l.codigo) "
               "LEFT JOIN CGePessoa p ON p.CdPessoa = n.%1 AND p.CodEmpresa = l.codempresa"_s.arg(
                   d.colunaPessoaNota());
    sql += u" WHERE l.codempresa = ? AND SUBSTR(l.cfop, 1, 1) IN (?, ?, ?) "
           "AND l.lancamento >= ? AND l.lancamento <= ?"_s;
    QVariantList valores{c.empresa,         digitos.mid(0, 1), digitos.mid(1, 1),
                         digitos.mid(2, 1), c.inicio,          c.fim};
    if (!c.estabelecimento.isEmpty()) {
        sql += u" AND l.codfilial = ?"_s;
        valores << c.estabelecimento;
    }
    if (!c.uf.isEmpty()) {
        // Compared through COALESCE the state keeps the joins in their order (entry, note,
        // person), so the engine never walks the notes of every person of a state.
        sql += u" AND COALESCE(p.CdUF, '') = ?"_s;
        valores << c.uf;
    }
    sql += u" ORDER BY l.lancamento, l.codigo"_s;
    return ExecutaSQL(db, sql, valores);
}

QString ComBranco(const QVariant& valor)
{
    return valor.toString() + u' ';
}

} // namespace

LinhasRegSimplificado LeLinhasRegSimplificado(QSqlDatabase db, const ConsultaRegSimplificado& c)
{
    LinhasRegSimplificado linhas;
    if (!c.inicio.isValid() || !c.fim.isValid() || c.fim < c.inicio)
        return linhas;
    QSqlQuery q = ConsultaLinhas(db, c, !c.uf.isEmpty());
    while (q.next()) {
        LinhaRegSimplificado l;
        l.codigo = q.value(Codigo).toLongLong();
        l.data = q.value(Data).toDate();
        l.documento = q.value(Documento).toString();
        l.serie = q.value(Serie).toString();
        l.pessoa = q.value(Pessoa).toString();
        l.cfop = q.value(Cfop).toString();
        l.centavos = q.value(Centavos).toLongLong();
        linhas.append(std::move(l));
    }
    return linhas;
}

QStringList EstadosRegSimplificado(QSqlDatabase db, ConsultaRegSimplificado c)
{
    QStringList estados;
    if (!c.inicio.isValid() || !c.fim.isValid() || c.fim < c.inicio)
        return estados;
    c.uf.clear();
    c.estabelecimento.clear();
    QSqlQuery q = ConsultaLinhas(db, c, true);
    while (q.next()) {
        const QString uf = q.value(Uf).toString();
        if (!uf.isEmpty() && !estados.contains(uf))
            estados << uf;
    }
    return estados;
}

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
        QString numero = chave;
        const QString mostrado =
            ValidaCNPJ(numero) ? FormataCNPJ(numero) : FormataInscricaoEstadual(numero);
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
    while (q.next() && ++linhas == 1) {
        endereco = q.value(0).toString();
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
    return ValorSQL(db,
                    u"SELECT MIN(lancamento) FROM lancamentos WHERE codempresa = ? "
                    "AND lancamento >= ? AND lancamento <= ?"_s,
                    {empresa, QDate(ano, 1, 1), QDate(ano, 12, 31)})
        .toDate();
}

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
