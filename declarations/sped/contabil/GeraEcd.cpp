#include "GeraEcd.h"

#include "BlocosEcd.h"
#include "LeiauteEcd.h"
#include "core/banco/CentavosSQL.h"
#include "core/banco/ExecutaSQL.h"
#include "core/banco/LeituraInstantanea.h"
#include "statements/nucleo/ProgramaDemonstracoes.h"

#include <QFile>
#include <QSqlQuery>
#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

// Register 0000, or nothing (a failure) when the company has no row.
bool Linha0000(QSqlDatabase db, const PedidoEcd& p, EscritorArquivo& e, LinhaSped& linha)
{
    QSqlQuery q = ExecutaSQL(db,
                             u"SELECT nome_empresa, cnpj, uf_endereco, inscricaoEst, codmuniibge, "
                             u"inscricao, nire FROM empresas WHERE codigo_empresa = ?"_s,
                             {p.empresa});
    if (!q.next()) {
        e.falha(u"0000"_s, u"NOME"_s, QString::number(p.empresa), u"empresa sem cadastro"_s);
        return false;
    }
    const QString nire = q.value(6).toString().trimmed();
    const bool temNire = !nire.isEmpty() && nire != u"0"_s;
    static const char* const situacoes[] = {"0", "1", "3"};
    linha = {u"0000"_s,
             {u"LECD"_s, p.inicio, p.fim, q.value(0), q.value(1), q.value(2), q.value(3),
              q.value(4), q.value(5), p.situacaoEspecial.left(1),
              QString::fromLatin1(situacoes[std::clamp(p.situacaoInicio, 0, 2)]),
              temNire ? u"1"_s : u"0"_s, p.substituto ? (temNire ? u"1"_s : u"2"_s) : u"0"_s,
              p.substituto ? p.reciboSubstituido : QString(), u"0"_s, u"0"_s, QString(), u"N"_s,
              u"N"_s}};
    if (q.value(4).toString().isEmpty() || q.value(4).toString() == u"0"_s)
        e.falha(u"0000"_s, u"COD_MUN"_s, q.value(4).toString(), u"empresa sem município"_s);
    return true;
}

void Escreve(EscritorArquivo& e, const std::optional<LinhaSped>& l0000, const LinhaSped& l0007,
             const QList<LinhaSped>& blocoI, const QList<LinhaSped>& blocoJ)
{
    if (l0000)
        e.escreve(l0000->registro, l0000->valores);
    EscreveBlocoSped(e, u"0"_s, {l0007});
    EscreveBlocoSped(e, u"I"_s, blocoI);
    EscreveBlocoSped(e, u"J"_s, blocoJ);
    EscreveBlocoSped(e, u"K"_s, {});
    e.fecha();
}

void DefineTotal(QList<LinhaSped>& linhas, const QString& registro, int campo, int total)
{
    for (LinhaSped& l : linhas)
        if (l.registro == registro)
            l.valores[campo] = total;
}

} // namespace

const ContaEcd* ContextoEcd::conta(int codigo, const QString& registro, const QString& onde) const
{
    const ContaEcd* c = plano.conta(codigo);
    if (!c)
        falhas.falha(registro, u"COD_CTA"_s, QString::number(codigo),
                     u"conta ausente do plano de contas da empresa (%1)"_s.arg(onde));
    return c;
}

QList<const ContaEcd*> ContextoEcd::contasEncerradas(bool soResultado,
                                                     const QString& registro) const
{
    const int ano = p.fim.year();
    const QString filtro = u"codempresa = ? AND LP = TRUE AND encerramento = TRUE AND "
                           u"lancamento >= ? AND lancamento <= ?"_s +
                           (soResultado ? u" AND historico LIKE '%SALDO DA CONTA:%'"_s : QString());
    const QVariantList valores{p.empresa, QDate(ano, 12, 1), QDate(ano, 12, 31)};
    QSqlQuery q = ExecutaSQL(db,
                             u"SELECT codccredito FROM lancamentos WHERE "_s + filtro +
                                 u" UNION SELECT codcdebito FROM lancamentos WHERE "_s + filtro,
                             valores + valores);
    QList<const ContaEcd*> contas;
    while (q.next())
        if (const ContaEcd* c = conta(q.value(0).toInt(), registro, u"encerramento"_s);
            c && !contas.contains(c))
            contas << c;
    std::sort(contas.begin(), contas.end()); // pointers into the chart: the chart's order
    return contas;
}

bool ContextoEcd::fechaResultado(int debito, int credito) const
{
    const ContaEcd* d = plano.conta(debito);
    const ContaEcd* c = plano.conta(credito);
    return (d && d->n[0] == 2) || (c && c->n[0] == 2);
}

QList<ContextoEcd::Fechamento> ContextoEcd::fechamentosDoResultado() const
{
    const int ano = p.fim.year();
    QSqlQuery q = ExecutaSQL(db,
                             u"SELECT codcdebito, codccredito, %1 FROM lancamentos WHERE "
                             u"codempresa = ? AND LP = TRUE AND encerramento = TRUE AND "
                             u"lancamento >= ? AND lancamento <= ?"_s.arg(CentavosSQL()),
                             {p.empresa, QDate(ano, 12, 1), QDate(ano, 12, 31)});
    QList<Fechamento> fechamentos;
    while (q.next()) {
        const Fechamento f{q.value(0).toInt(), q.value(1).toInt(), q.value(2).toLongLong()};
        if (fechaResultado(f.debito, f.credito))
            fechamentos << f;
    }
    return fechamentos;
}

QList<const ContaEcd*> ContextoEcd::contasDoResultado(const QString& registro) const
{
    QList<const ContaEcd*> contas;
    for (const Fechamento& f : fechamentosDoResultado())
        for (const int codigo : {f.debito, f.credito})
            if (const ContaEcd* c = conta(codigo, registro, u"encerramento"_s);
                c && c->n[0] != 1 && c->n[0] != 2 && !contas.contains(c))
                contas << c;
    std::sort(contas.begin(), contas.end()); // pointers into the chart: the chart's order
    return contas;
}

FotoSaldos ContextoEcd::saldosAntesDoResultado() const
{
    const int ano = p.fim.year();
    FotoSaldos saldos =
        FotoSaldos::Le(db, p.empresa, DemonstracoesBrevant(),
                       PeriodoSaldos(QDate(ano, 1, 1), QDate(ano, 12, 31)), linhasPlano);
    // Each closing entry into equity undone: its sides swapped.
    for (const Fechamento& f : fechamentosDoResultado())
        saldos.lanca(f.credito, f.debito, f.centavos);
    return saldos;
}

QVariant ValorEcd(qint64 centavos)
{
    return double(centavos < 0 ? -centavos : centavos) / 100.0;
}

QString LadoEcd(qint64 centavos)
{
    return centavos < 0 ? u"C"_s : u"D"_s;
}

QString DocumentoNotasEcd(const QString& nota)
{
    QString texto;
    const QString quebras = QString(nota).replace(u"\r\n"_s, u"\n"_s).replace(u'\r', u'\n');
    for (const QChar ch : quebras) {
        const char16_t u = ch.unicode();
        if (u == u'\n')
            texto += u"\\par "_s;
        else if (u == u'\\' || u == u'{' || u == u'}')
            texto += u'\\' + ch;
        else if (u == u'|' || (u >= 0x80 && u <= 0xff))
            texto += u"\\'"_s + QString::number(u, 16).rightJustified(2, u'0');
        else if (u > 0xff)
            texto += u"\\u"_s + QString::number(qint16(u)) + u'?';
        else if (u >= 0x20)
            texto += ch;
    }
    QFile quadro(u":/ecd/NotasEcd.rtf"_s);
    quadro.open(QIODevice::ReadOnly);
    return QString::fromLatin1(quadro.readAll()).replace(u"@NOTA@"_s, texto);
}

EscritorArquivo GeraEcd(QSqlDatabase db, const PedidoEcd& p)
{
    const Leiaute leiaute = LeiauteEcd();
    EscritorArquivo e(leiaute);
    if (!p.inicio.isValid() || !p.fim.isValid() || p.inicio > p.fim ||
        p.inicio.year() != p.fim.year()) {
        e.falha(u"0000"_s, u"DT_FIN"_s, p.fim.toString(u"dd/MM/yyyy"_s),
                u"o período deve estar dentro de um ano"_s);
        return e;
    }
    // Every set of the file read from one state of the database.
    const LeituraInstantanea instantaneo(db);
    const PlanoEcd plano = PlanoEcd::Le(db, p.empresa, p.variante);
    const ContextoEcd c{db, p, plano, LePlanoEmpresa(db, p.empresa), e};

    std::optional<LinhaSped> l0000;
    if (LinhaSped l; Linha0000(db, p, e, l))
        l0000 = l;
    const LinhaSped l0007{
        u"0007"_s,
        {ValorSQL(db, u"SELECT uf_endereco FROM empresas WHERE codigo_empresa = ?"_s, {p.empresa}),
         ValorSQL(db, u"SELECT inscricaoEst FROM empresas WHERE codigo_empresa = ?"_s, {p.empresa})
             .toString()
             .remove(u'/')}};
    QList<LinhaSped> blocoI = BlocoIEcd(c);
    QList<LinhaSped> blocoJ = BlocoJEcd(c);
    if (e.temFalhas())
        return e;

    // The terms carry the lines of the finished file: counted on a first writing, whose line
    // count no total's digits change.
    EscritorArquivo contagem(leiaute);
    Escreve(contagem, l0000, l0007, blocoI, blocoJ);
    DefineTotal(blocoI, u"I030"_s, 3, contagem.totalLinhas());
    DefineTotal(blocoJ, u"J900"_s, 4, contagem.totalLinhas());
    Escreve(e, l0000, l0007, blocoI, blocoJ);
    return e;
}

QString NomeArquivoEcd(const QString& nomeEmpresa, const QString& numeroLivro,
                       const QDateTime& agora)
{
    return u"SPED Contábil - "_s + QString(nomeEmpresa).replace(u'/', u'-') + u' ' + numeroLivro +
           u' ' + agora.toString(u"dd-MM-yyyy HHmmss"_s) + u".txt"_s;
}
