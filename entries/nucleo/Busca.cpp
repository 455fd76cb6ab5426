#include "Busca.h"

#include "Exercicio.h"
#include "Regime.h"
#include "core/banco/ExecutaSQL.h"
#include "core/banco/Recordset.h"
#include "core/buscas/BuscaGenerica.h"
#include "core/interface/mod_Formatacao.h"

using namespace Qt::StringLiterals;

namespace {

QString SelecaoLancamentos(bool semConta)
{
    const QString juncao = semConta ? u"LEFT JOIN"_s : u"JOIN"_s;
    return u"SELECT l.codigo, l.dateEntrada, l.dateSaida, l.lancamento, l.historico, l.no_doc, "
           "l.valor, l.cfop, d.N1 AS N1d, d.N2 AS N2d, d.N3 AS N3d, d.N4 AS N4d, d.N5 AS N5d, "
           "c.N1 AS N1c, c.N2 AS N2c, c.N3 AS N3c, c.N4 AS N4c, c.N5 AS N5c FROM lancamentos l "_s +
           juncao + u" planoLPSS d ON d.codigo = l.codcdebito "_s + juncao +
           u" planoLPSS c ON c.codigo = l.codccredito WHERE l.codempresa = ? AND "_s;
}

QString OrdemLancamentos(bool porLancamento)
{
    return porLancamento
               ? u" ORDER BY l.lancamento, l.codigo"_s
               : u" ORDER BY l.dateEntrada DESC NULLS LAST, l.dateSaida DESC NULLS LAST, l.codigo"_s;
}

// Persons of an entry's note: the issuer of an incoming note, the recipient of an outgoing one,
// of the same company.
const QString PessoasDasNotas =
    u"FROM CLFNotasFiscais n JOIN lancamentos l ON l.codigo = n.CodNotaSS_LP JOIN CGePessoa p "
    "ON p.CodEmpresa = n.CodEmpresa AND ((SUBSTR(l.cfop, 1, 1) IN ('1', '2', '3') AND "
    "p.CdPessoa = n.Emitente AND p.TipoRelCom = 'FORN') OR (SUBSTR(l.cfop, 1, 1) IN ('5', '6', "
    "'7') AND p.CdPessoa = n.Destinatario AND p.TipoRelCom = 'CLIE')) WHERE n.CodEmpresa = ? AND "
    "l.codempresa = ? "_s;

QList<LinhaLancamento> LeLinhas(Recordset& rs, bool porLancamento)
{
    QList<LinhaLancamento> linhas;
    for (; !rs.eof(); rs.moveNext()) {
        LinhaLancamento l;
        l.codigo = rs.field(u"codigo"_s).toLongLong();
        const QDate entrada = rs.field(u"dateEntrada"_s).toDate();
        l.data = entrada.isValid() ? entrada : rs.field(u"dateSaida"_s).toDate();
        l.lancamento = rs.field(u"lancamento"_s).toDate();
        if (porLancamento)
            l.data = l.lancamento;
        l.debito = ClassificacaoLida(rs, u"d"_s);
        l.credito = ClassificacaoLida(rs, u"c"_s);
        l.historico = rs.text(u"historico"_s);
        l.documento = rs.text(u"no_doc"_s);
        l.valor = rs.field(u"valor"_s).toDouble();
        l.cfop = rs.text(u"cfop"_s);
        linhas << l;
    }
    return linhas;
}

// The filters' conditions after the regime's.
void Condicoes(QString& sql, QVariantList& valores, const FiltrosBusca& f)
{
    if (f.inicio.isValid() && f.fim.isValid()) {
        if (f.porLancamento) {
            sql += u" AND l.lancamento >= ? AND l.lancamento <= ?"_s;
            valores << f.inicio << f.fim;
        } else {
            sql += u" AND ((l.dateEntrada >= ? AND l.dateEntrada <= ?) OR (l.dateSaida >= ? AND "
                   "l.dateSaida <= ?))"_s;
            valores << f.inicio << f.fim << f.inicio << f.fim;
        }
    }
    if (!f.documento.isEmpty()) {
        sql += u" AND l.no_doc = ?"_s;
        valores << f.documento;
    }
    if (!f.pessoa.isEmpty()) {
        // Found as the lists' type-ahead finds names: without accents or letter case.
        sql += u" AND "_s + NomeDeProcuraSQL(u"l.fornecedor"_s) + u" LIKE ? ESCAPE '!'"_s;
        valores << PadraoContem(f.pessoa);
    }
    if (!f.cfop.isEmpty()) {
        sql += u" AND l.cfop = ?"_s;
        valores << f.cfop;
    }
    switch (f.tipo) {
    case FiltrosBusca::Tipo::Contabil:
        sql += u" AND l.cfop = '0000'"_s;
        break;
    case FiltrosBusca::Tipo::Entrada:
        sql += u" AND SUBSTR(l.cfop, 1, 1) IN ('1', '2', '3')"_s;
        break;
    case FiltrosBusca::Tipo::Saida:
        sql += u" AND SUBSTR(l.cfop, 1, 1) IN ('5', '6', '7')"_s;
        break;
    case FiltrosBusca::Tipo::Todos:
        break;
    }
}

} // namespace

QString ClassificacaoLida(const Recordset& rs, const QString& lado)
{
    if (rs.field(u"N1"_s + lado).isNull())
        return {};
    QStringList n;
    for (int i = 1; i <= 5; ++i)
        n << rs.text(u"N%1%2"_s.arg(i).arg(lado));
    return n.join(u'.');
}

void AbreLancamentoComContas(Recordset& rs, QSqlDatabase db, int empresa, qint64 codigo)
{
    rs.open(db,
            u"SELECT l.*, d.N1 AS N1d, d.N2 AS N2d, d.N3 AS N3d, d.N4 AS N4d, d.N5 AS N5d, "
            "c.N1 AS N1c, c.N2 AS N2c, c.N3 AS N3c, c.N4 AS N4c, c.N5 AS N5c FROM lancamentos l "
            "LEFT JOIN planoLPSS d ON d.codigo = l.codcdebito LEFT JOIN planoLPSS c ON "
            "c.codigo = l.codccredito WHERE l.codigo = ? AND l.codempresa = ?"_s,
            {codigo, empresa});
}

QDate DataEntradaSaidaPeloTipo(const QString& tipo, const QDate& entrada, const QDate& saida)
{
    if (tipo == u"CLIE"_s)
        return saida;
    if (tipo == u"FORN"_s)
        return entrada;
    if (tipo.isEmpty())
        return entrada.isValid() ? entrada : saida;
    return {};
}

QList<LinhaLancamento> BuscaLancamentos(QSqlDatabase db, int empresa, const QString& regime,
                                        const FiltrosBusca& f)
{
    QString sql = SelecaoLancamentos(f.semConta) + FiltroRegime(regime, u"l"_s);
    QVariantList valores = {empresa};
    Condicoes(sql, valores, f);
    Recordset rs;
    rs.open(db, sql + OrdemLancamentos(f.porLancamento), valores);
    return LeLinhas(rs, f.porLancamento);
}

std::optional<int> AnoEmTrabalho(QSqlDatabase db, int empresa, const QString& regime)
{
    const QVariant ultimo =
        ValorSQL(db,
                 u"SELECT MAX(lancamento) FROM lancamentos WHERE codempresa = ? AND "_s +
                     FiltroRegime(regime),
                 {empresa});
    const QDate data = ultimo.toDate();
    if (ultimo.isNull() || !data.isValid())
        return std::nullopt;
    // A closing's entries stand on the closed year's last day: the year open after it is the
    // one being worked.
    int ano = data.year();
    while (PeriodoComEncerramento(db, empresa, QDate(ano, 1, 1), QDate(ano, 12, 31)))
        ++ano;
    return ano;
}

QString ValorDaLista(double valor)
{
    QString texto = QString::number(valor, 'f', 2);
    return FormataValor(texto);
}

EstadosPeriodo EstadosDoPeriodo(QSqlDatabase db, int empresa, const QDate& inicio, const QDate& fim)
{
    EstadosPeriodo r;
    Recordset conta;
    conta.open(db,
               u"SELECT COUNT(*) AS n FROM lancamentos WHERE codempresa = ? AND lancamento >= ? "
               "AND lancamento <= ?"_s,
               {empresa, inicio, fim});
    r.lancamentos = conta.field(u"n"_s).toInt();
    Recordset rs;
    rs.open(db,
            u"SELECT p.CdUF, l.lancamento, l.codigo "_s + PessoasDasNotas +
                u"AND l.lancamento >= ? AND l.lancamento <= ? ORDER BY l.lancamento, l.codigo"_s,
            {empresa, empresa, inicio, fim});
    for (; !rs.eof(); rs.moveNext()) {
        const QString uf = rs.text(u"CdUF"_s);
        if (!uf.isEmpty() && !r.estados.contains(uf))
            r.estados << uf;
    }
    return r;
}

QList<LinhaLancamento> BuscaPorEstado(QSqlDatabase db, int empresa, const QString& regime,
                                      const FiltrosBusca& f, const QString& uf)
{
    QString sql = SelecaoLancamentos(f.semConta) + FiltroRegime(regime, u"l"_s);
    QVariantList valores = {empresa};
    Condicoes(sql, valores, f);
    if (!uf.isEmpty()) {
        sql += u" AND l.codigo IN (SELECT l.codigo "_s + PessoasDasNotas + u"AND p.CdUF = ?)"_s;
        valores << empresa << empresa << uf.left(2);
    }
    Recordset rs;
    rs.open(db, sql + OrdemLancamentos(f.porLancamento), valores);
    return LeLinhas(rs, f.porLancamento || !uf.isEmpty());
}
