#include "VerificacoesNota.h"

#include "core/banco/ExecutaSQL.h"

using namespace Qt::StringLiterals;

bool CfopValido(Referencias& r, const QString& indicadorES, const QString& cfop)
{
    bool ok = false;
    const int codigo = cfop.trimmed().toInt(&ok);
    if (!ok || codigo < 1000 || codigo > 9999 || codigo % 100 == 0)
        return false;
    const int grupo = codigo / 1000;
    const bool direcao = indicadorES == u"E"_s ? grupo >= 1 && grupo <= 3
                                               : indicadorES == u"S"_s && grupo >= 5 && grupo <= 7;
    return direcao && r.cfopExiste(codigo);
}

bool CfopValido(QSqlDatabase db, const QString& indicadorES, const QString& cfop)
{
    Referencias r(db);
    return CfopValido(r, indicadorES, cfop);
}

bool CstValido(Referencias& r, const QString& tributo, const QString& cst)
{
    const QString codigo = QString(cst).remove(u' ');
    if (tributo == u"ICMS"_s)
        return r.naLista(u"CST"_s, codigo) || r.naLista(u"CSOSN"_s, codigo);
    if (tributo == u"IPI"_s)
        return r.naLista(u"CST_IPI"_s, CodigoCstIPI(codigo));
    return true;
}

bool CstValido(QSqlDatabase db, const QString& tributo, const QString& cst)
{
    Referencias r(db);
    return CstValido(r, tributo, cst);
}

QString RecusaTributo(Referencias& r, const QString& indicadorES, const TributoItem& t, int linha)
{
    if (!CfopValido(r, indicadorES, t.cfop))
        return u"Tributo %1 da nota (produto %2): o CFOP \"%3\" não é um código de operação de "
               "%4 da tabela CFOP."_s.arg(linha)
                   .arg(t.produto, t.cfop, indicadorES == u"E"_s ? u"entrada"_s : u"saída"_s);
    if (!CstValido(r, t.tributo, t.cst))
        return u"Tributo %1 da nota (produto %2): o CST \"%3\" não é um código de %4."_s.arg(linha)
            .arg(t.produto, t.cst,
                 t.tributo == u"IPI"_s ? u"CST do IPI"_s : u"CST do ICMS nem um CSOSN"_s);
    // The IPI codes of entries are 00 to 49, those of exits 50 to 99: a received note booked
    // with its issuer's exit code (or an issued one with an entry code) misstates the IPI.
    if (t.tributo == u"IPI"_s && (indicadorES == u"E"_s || indicadorES == u"S"_s)) {
        const bool entrada = indicadorES == u"E"_s;
        if ((CodigoCstIPI(t.cst).toInt() >= 50) == entrada)
            return u"Tributo %1 da nota (produto %2): o CST do IPI \"%3\" é de %4 (%5), e a nota é "
                   "de %6; informe um CST do IPI de %6 (%7)."_s.arg(linha)
                .arg(t.produto, t.cst, entrada ? u"saída"_s : u"entrada"_s,
                     entrada ? u"50 a 99"_s : u"00 a 49"_s, entrada ? u"entrada"_s : u"saída"_s,
                     entrada ? u"00 a 49"_s : u"50 a 99"_s);
    }
    return {};
}

QString RecusaTributo(QSqlDatabase db, const QString& indicadorES, const TributoItem& t, int linha)
{
    Referencias r(db);
    return RecusaTributo(r, indicadorES, t, linha);
}

QString RecusaTributos(Referencias& r, const NotaFiscal& nota)
{
    for (int i = 0; i < nota.tributos.size(); ++i) {
        const QString recusa =
            RecusaTributo(r, nota.cabecalho.indicadorES, nota.tributos[i], i + 1);
        if (!recusa.isEmpty())
            return recusa;
    }
    return {};
}
