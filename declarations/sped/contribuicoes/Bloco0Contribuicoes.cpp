/*
 * Builds the opening lines of the contributions file: the company, its accountant, and the
 * participants, units, items, notes and accounts that the other registers refer to. The codes to
 * describe come from a ColetorBloco0, so the blocks that collect them have to run before
 * Bloco0Contribuicoes. A code without a registration is reported to the writer and its line left
 * out, while the loop goes on to the next, so one run can report several failures.
 */
#include "BlocosContribuicoes.h"
#include "core/banco/ExecutaSQL.h"
#include "core/interface/mod_Formatacao.h"
#include "declarations/sped/familia/ContabilistaSped.h"
#include "declarations/sped/familia/NaturezaContaSped.h"

#include <QSqlQuery>

using namespace Qt::StringLiterals;

namespace {

QString Texto(const QSqlQuery& q, int i)
{
    return q.value(i).toString();
}

// Works on its own copy of the text: "12.345.678-9" becomes "123456789". Spaces are trimmed at the
// ends only.
QString SemPontuacao(QString texto)
{
    return texto.remove(u'-').remove(u'/').remove(u'.').trimmed();
}

// A state registration: "0" (none) is empty.
QString Inscricao(const QString& texto)
{
    const QString s = SemPontuacao(texto);
    return s == u"0"_s ? QString() : s;
}

// The activity of 0000 by the company's kind; empty for a kind the layout has no code for.
QString Atividade(const QString& tipo)
{
    if (tipo == u"IN"_s)
        return u"0"_s;
    if (tipo == u"SE"_s)
        return u"1"_s;
    if (tipo == u"CO"_s)
        return u"2"_s;
    if (tipo == u"SF"_s || tipo == u"RU"_s || tipo == u"PF"_s)
        return u"9"_s;
    return {};
}

// Reads the company's people in one query, indexes them by code and then follows the collector's
// list, so the lines come in the collector's order and people nobody used are left out.
QList<LinhaSped> Linhas0150(QSqlDatabase db, int empresa, const ColetorBloco0& coletor,
                            EscritorArquivo& e)
{
    QHash<QString, LinhaSped> porCodigo;
    QSqlQuery q = ExecutaSQL(db,
                             u"SELECT CdPessoa, DsPessoa, CdCNPJ, CdInscEstadual, CodMuniIBGE, "
                             u"CdEndereco, Numero, Complemento, Bairro FROM CGePessoa "
                             u"WHERE CodEmpresa = ? AND TipoRelCom <> 'ESTA' "
                             u"ORDER BY CdPessoa COLLATE \"C\", Codigo"_s,
                             {empresa});
    while (q.next()) {
        const QString codigo = Texto(q, 0);
        // A code may be registered more than once; the first row wins, which the query's order
        // makes the one with the lowest Codigo.
        if (porCodigo.contains(codigo))
            continue;
        const QString numero = SoDigitos(Texto(q, 2));
        QString endereco = Texto(q, 5);
        // Punctuation in the address becomes a space instead of vanishing, so the words it
        // separated don't run together.
        for (const QChar c : {u'-', u'/', u'.'})
            endereco.replace(c, u' ');
        // The number of digits tells a company from a person: 14 fill the CNPJ, 11 the CPF, and
        // any other length leaves both empty. The state registration is given only beside a CNPJ.
        porCodigo.insert(codigo,
                         {u"0150"_s,
                          {codigo, Texto(q, 1), u"1058"_s, numero.size() == 14 ? numero : QString(),
                           numero.size() == 11 ? numero : QString(),
                           numero.size() == 14 ? Inscricao(Texto(q, 3)) : QString(), Texto(q, 4),
                           QString(), endereco, Texto(q, 6).left(10), Texto(q, 7), Texto(q, 8)}});
    }
    QList<LinhaSped> linhas;
    for (const QString& codigo : coletor.participantes()) {
        // A code used by a document but not found among the company's people has nothing to
        // describe it.
        if (!porCodigo.contains(codigo)) {
            e.falha(u"0150"_s, u"COD_PART"_s, codigo, u"participante sem cadastro na empresa"_s);
            continue;
        }
        linhas << porCodigo.value(codigo);
    }
    return linhas;
}

// 0200 of each item used, whose units join those the other registers use, then 0190.
QList<LinhaSped> LinhasItens(QSqlDatabase db, int empresa, ColetorBloco0& coletor,
                             EscritorArquivo& e)
{
    QList<LinhaSped> itens;
    for (const QString& codigo : coletor.itens()) {
        QSqlQuery q = ExecutaSQL(db,
                                 u"SELECT DsProduto, CdUnidade, codtipoitem, CdClassFiscal "
                                 u"FROM CInProduto WHERE CodEmpresa = ? AND CdProduto = ?"_s,
                                 {empresa, codigo});
        if (!q.next()) {
            e.falha(u"0200"_s, u"COD_ITEM"_s, codigo, u"produto sem cadastro na empresa"_s);
            continue;
        }
        // Has to happen before the units are read below, or a unit found only in the product's
        // registration would get no 0190. An item that failed above adds no unit.
        coletor.usaUnidade(Texto(q, 1));
        // The fiscal class keeps its last eight digits: "0101.21.00" is written as 01012100.
        itens << LinhaSped{u"0200"_s,
                           {codigo, Texto(q, 0), QString(), QString(), Texto(q, 1), Texto(q, 2),
                            SoDigitos(Texto(q, 3)).right(8), QString(), QString(), QString(),
                            QVariant()}};
    }
    QList<LinhaSped> linhas;
    for (const QString& unidade : coletor.unidades()) {
        QSqlQuery q = ExecutaSQL(db,
                                 u"SELECT DsUnidade FROM CInUnidades WHERE CdUnidade = ? AND "
                                 u"CodEmpresa = ?"_s,
                                 {unidade, empresa});
        if (!q.next()) {
            e.falha(u"0190"_s, u"UNID"_s, unidade, u"unidade sem cadastro na empresa"_s);
            continue;
        }
        linhas << LinhaSped{u"0190"_s, {unidade, Texto(q, 0)}};
    }
    // The items were built first to complete the units, yet they are appended last: 0190 precedes
    // 0200 in the file.
    return linhas << itens;
}

// One line per note of the period that carries an observation, with the note's own CdDoc as the
// code. COALESCE makes a null observation count as empty.
QList<LinhaSped> Linhas0450(QSqlDatabase db, const PedidoSpedContribuicoes& p)
{
    QSqlQuery q = ExecutaSQL(
        db,
        u"SELECT CdDoc, Obs FROM CLFNotasFiscais WHERE CodEmpresa = ? AND DtEmissao BETWEEN ? "
        u"AND ? AND EspecieDoc IN ('02', '2D', '01', '1B', '04', '55', '00') AND "
        u"COALESCE(Obs, '') <> '' ORDER BY CdDoc"_s,
        {p.empresa, p.inicio, p.fim});
    QList<LinhaSped> linhas;
    while (q.next())
        linhas << LinhaSped{u"0450"_s, {Texto(q, 0), Texto(q, 1)}};
    return linhas;
}

} // namespace

// Cents become reais only here, on the way to the file: 12345 gives 123.45. Sums are made in whole
// cents before this.
QVariant ReaisContribuicoes(qint64 centavos)
{
    return double(centavos) / 100.0;
}

// The caller names the register so that a failure points at it. A CNPJ without exactly 14 digits
// is reported and comes back empty, and since 0000 and 0140 each ask for it, it is reported for
// both.
QString CnpjEmpresaContribuicoes(QSqlDatabase db, int empresa, const QString& registro,
                                 EscritorArquivo& e)
{
    const QString cnpj =
        ValorSQL(db, u"SELECT cnpj FROM empresas WHERE codigo_empresa = ?"_s, {empresa}).toString();
    const QString digitos = SoDigitos(cnpj);
    if (digitos.size() != 14) {
        e.falha(registro, u"CNPJ"_s, cnpj, u"CNPJ da empresa sem 14 dígitos"_s);
        return {};
    }
    return digitos;
}

LinhaSped Linha0000Contribuicoes(QSqlDatabase db, const PedidoSpedContribuicoes& p,
                                 EscritorArquivo& e)
{
    QSqlQuery q = ExecutaSQL(db,
                             u"SELECT nome_empresa, uf_endereco, codmuniibge, tipoatividade "
                             u"FROM empresas WHERE codigo_empresa = ?"_s,
                             {p.empresa});
    // Without the company's row there is nothing to fill in: the failure is recorded and an empty
    // line returned.
    if (!q.next()) {
        e.falha(u"0000"_s, u"NOME"_s, QString::number(p.empresa), u"empresa sem cadastro"_s);
        return {};
    }
    const QString cnpj = CnpjEmpresaContribuicoes(db, p.empresa, u"0000"_s, e);
    // "0" stands for no municipality and is written as an empty field.
    const QString municipio = Texto(q, 2) == u"0"_s ? QString() : Texto(q, 2);
    return {u"0000"_s,
            {u"003"_s, p.finalidade, p.situacaoEspecial, SemPontuacao(p.reciboAnterior), p.inicio,
             p.fim, Texto(q, 0), cnpj, Texto(q, 1), municipio, QString(), u"00"_s,
             Atividade(Texto(q, 3))}};
}

// The order of the calls is the order of the registers in the file. The collector is not const
// because LinhasItens still adds units to it.
QList<LinhaSped> Bloco0Contribuicoes(QSqlDatabase db, const PedidoSpedContribuicoes& p,
                                     ColetorBloco0& coletor, EscritorArquivo& e)
{
    QList<LinhaSped> linhas = Linha0100Sped(db, e);
    linhas << LinhaSped{u"0110"_s, {u"2"_s, QString(), u"1"_s, u"9"_s}};
    {
        QSqlQuery q = ExecutaSQL(db,
                                 u"SELECT nome_empresa, uf_endereco, inscricaoEst, codmuniibge, "
                                 u"inscricao FROM empresas WHERE codigo_empresa = ?"_s,
                                 {p.empresa});
        // A missing company gives no 0140 and no message here; Linha0000Contribuicoes is where
        // that failure is reported.
        if (q.next()) {
            QString ie = Texto(q, 2).remove(u'/').trimmed();
            if (ie == u"0"_s)
                ie.clear();
            linhas << LinhaSped{u"0140"_s,
                                {QString(), Texto(q, 0),
                                 CnpjEmpresaContribuicoes(db, p.empresa, u"0140"_s, e), Texto(q, 1),
                                 ie, Texto(q, 3) == u"0"_s ? QString() : Texto(q, 3), Texto(q, 4),
                                 QString()}};
        }
    }
    linhas << Linhas0150(db, p.empresa, coletor, e);
    linhas << LinhasItens(db, p.empresa, coletor, e);
    linhas << Linhas0450(db, p);
    linhas << Linhas0500Contribuicoes(db, p, e);
    return linhas;
}

QList<LinhaSped> Linhas0500Contribuicoes(QSqlDatabase db, const PedidoSpedContribuicoes& p,
                                         EscritorArquivo& e)
{
    // Names the column that marks the shared accounts of the company's plan. A column name can't
    // be a bound parameter, so it is picked from three fixed texts; the services plan wins if both
    // flags are set.
    QString variante = u"LP"_s;
    if (p.planoServicos)
        variante = u"LPSERV"_s;
    else if (p.planoSemFins)
        variante = u"LPSF"_s;
    // The company's own accounts all come in, the shared ones (codempresa 0) only when marked for
    // the variant. A changed account takes the company's description if there is one. The company
    // is bound twice, first for the join and then for the filter.
    QSqlQuery q = ExecutaSQL(
        db,
        u"SELECT c.N1, c.N2, c.N3, c.N4, c.N5, c.Codigo, CASE WHEN c.Modificado = TRUE AND "
        u"d.NovaDescricao IS NOT NULL THEN d.NovaDescricao ELSE c.Descricao END "
        u"FROM planoLPSS c LEFT JOIN PlanoLPSSDescricao d ON d.CodConta = c.Codigo AND "
        u"d.CodEmpresa = ? WHERE c.codempresa = ? OR (c.codempresa = 0 AND c."_s +
            variante + u" = TRUE) ORDER BY c.N1, c.N2, c.N3, c.N4, c.N5, c.Codigo"_s,
        {p.empresa, p.empresa});
    QList<LinhaSped> linhas;
    while (q.next()) {
        // The first two numbers of the account decide its nature; a class without one is reported
        // and skipped.
        const QString natureza = NaturezaContaSped(q.value(0).toInt(), q.value(1).toInt());
        if (natureza.isEmpty()) {
            e.falha(u"0500"_s, u"COD_NAT_CC"_s, Texto(q, 5),
                    u"conta \"%1\" de uma classe sem natureza no leiaute"_s.arg(Texto(q, 6)));
            continue;
        }
        // The level: the last of the five numbers that is not 0.
        int nivel = 1;
        // Each later non-zero number overwrites the level, so a gap does not stop the search:
        // 1,1,2,0,0 and 1,0,2,0,0 both give 3.
        for (int i = 1; i < 5; ++i)
            if (q.value(i).toInt() != 0)
                nivel = i + 1;
        // An account with a fifth number is written as "A", any other as "S", so an "A" is at
        // level 5. The name is cut to 60 characters.
        linhas << LinhaSped{u"0500"_s,
                            {QDate(2004, 1, 1), natureza, q.value(4).toInt() != 0 ? u"A"_s : u"S"_s,
                             QString::number(nivel), Texto(q, 5), Texto(q, 6).left(60), QString(),
                             QString()}};
    }
    return linhas;
}
