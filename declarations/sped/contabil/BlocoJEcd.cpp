/*
 * Builds the balance sheet, the result, the changes in equity, the notes and the signatures as
 * lines of block J. BlocoJEcd reads the balances at two year ends once and passes them on, so that
 * J100 and J210 rest on the same figures; Resultado adds readings of its own. Balances are signed
 * cents, credits negative, and each record turns the sign into its own letter because amounts are
 * written without it. A failure goes to the context's collector and the rest of the block is still
 * built.
 */
#include "BlocosEcd.h"
#include "core/banco/ExecutaSQL.h"
#include "core/interface/mod_Formatacao.h"
#include "statements/nucleo/ProgramaDemonstracoes.h"

#include <QHash>
#include <QSqlQuery>
#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

const QString NotaPadrao = u"Este Balanço Patrimonial está dentro das normas do IFRS e de acordo "
                           u"com a legislação vigente"_s;

// The five level numbers pick out one account in saldoGrupo; a shorter list, such as {1, 1, 4},
// asks for a whole group.
QList<int> Niveis(const ContaEcd& c)
{
    return QList<int>(c.n, c.n + 5);
}

// The qualification of the legal representative's form of address, with its signatory code;
// a form the table does not name signs as the businessman.
struct Qualificacao {
    QString texto, codigo;
};

// The match is exact but for spaces at the ends: " Diretor " gives "Diretor" with 203, while
// "diretor" falls to the last line, which replaces the text as well as the code.
Qualificacao QualificacaoRepresentante(const QString& tratamento)
{
    const QString t = tratamento.trimmed();
    static const QHash<QString, QString> codigos{
        {u"Administrador"_s, u"205"_s},     {u"Sócio-Administrador"_s, u"205"_s},
        {u"Diretor"_s, u"203"_s},           {u"Presidente"_s, u"203"_s},
        {u"Procurador"_s, u"309"_s},        {u"Empresário"_s, u"801"_s},
        {u"Titular"_s, u"801"_s},           {u"Produtor Rural"_s, u"999"_s},
        {u"Responsável"_s, u"999"_s},       {u"Síndico"_s, u"999"_s},
        {u"Sócio Comanditado"_s, u"999"_s}, {u"Sócio Ostensivo"_s, u"999"_s},
    };
    if (const auto i = codigos.constFind(t); i != codigos.constEnd())
        return {t, *i};
    return {u"EMPRESÁRIO"_s, u"801"_s};
}

void Balanco(const ContextoEcd& c, const FotoSaldos& fim, const FotoSaldos& anterior,
             QList<LinhaSped>& linhas)
{
    for (const int grupo : {1, 2})
        for (const ContaEcd& conta : c.plano.contas()) {
            if (conta.n[0] != grupo || !conta.analitica())
                continue;
            const qint64 b = fim.saldoGrupo(Niveis(conta));
            if (b == 0)
                continue;
            const qint64 b0 = anterior.saldoGrupo(Niveis(conta));
            linhas.append({u"J100"_s,
                           {conta.codigoEcd(), 5, QString::number(grupo), conta.nome, ValorEcd(b),
                            LadoEcd(b), ValorEcd(b0), LadoEcd(b0)}});
        }
}

void Resultado(const ContextoEcd& c, const FotoSaldos& ateAnoAnterior, QList<LinhaSped>& linhas)
{
    const int ano = c.p.fim.year();
    // The references below depend on the order of these periods. The first two leave the closing
    // entries out, since those would empty the accounts they close. The third takes 31 December
    // alone, closing included, for the result line.
    const QVector<FotoSaldos> fotos = FotoSaldos::LeJuntas(
        c.db, c.p.empresa, DemonstracoesBrevant(),
        {PeriodoSaldos(QDate(ano, 1, 1), c.p.fim, FiltroEncerramento::SemEncerramento),
         PeriodoSaldos(QDate(ano, 1, 1), QDate(ano, 12, 31), FiltroEncerramento::SemEncerramento),
         PeriodoSaldos(QDate(ano, 12, 31), QDate(ano, 12, 31))},
        c.linhasPlano);
    const FotoSaldos &ateFim = fotos.at(0), &doAno = fotos.at(1), &ultimoDia = fotos.at(2);
    // The opening stock as the closing took it, so the cost lines add to the cost of goods sold.
    const qint64 estoqueInicial = ateAnoAnterior.saldoGrupo({1, 1, 4});
    const qint64 inventario = ValorInventario(c.db, c.p.empresa, ano);
    const QList<const ContaEcd*> doResultado = c.contasDoResultado(u"J150"_s);
    const FotoSaldos antes = c.saldosAntesDoResultado();
    QList<const ContaEcd*> contas = c.contasEncerradas(true, u"J150"_s);
    for (const ContaEcd* conta : doResultado)
        if (!contas.contains(conta))
            contas << conta;
    std::sort(contas.begin(), contas.end()); // pointers into the chart: the chart's order
    for (const ContaEcd* conta : contas) {
        // Closing entries can also move accounts of groups 1 and 2, which J100 reports.
        if (conta->n[0] == 1 || conta->n[0] == 2)
            continue;
        const QString k = conta->niveisJuntos();
        qint64 valor = 0;
        QString indicador;
        // This test comes first, so an account closed straight into equity takes its balance from
        // there even if its code is one of those singled out below.
        if (doResultado.contains(conta)) {
            // An account closed into equity: its balance before that closing, the same as its
            // I355, revenue when it is a credit; these lines add up to the result line.
            valor = antes.saldoGrupo(Niveis(*conta));
            indicador = valor < 0 ? u"R"_s : u"D"_s;
        } else if (k == u"41111"_s) {
            valor = estoqueInicial;
            indicador = u"P"_s;
        } else if (k == u"41112"_s) {
            // The purchases, closed into the cost of goods sold with the stock variation: a part
            // of that cost, not an expense of its own.
            valor = ateFim.saldoGrupo(Niveis(*conta));
            indicador = u"P"_s;
        } else if (k == u"41116"_s) {
            // With an opening stock of 1000, purchases of 5000 as the only movement of group 4.1.1
            // and an inventory of 800, this line carries 1000 + 5000 - 800 = 5200. The lines
            // marked P then come to 6000, and so do those marked N: 5200 here and 800 of
            // inventory.
            valor = estoqueInicial + ateFim.saldoGrupo({4, 1, 1}) - inventario;
            indicador = u"N"_s;
        } else if (k == u"41117"_s) {
            valor = inventario;
            indicador = u"N"_s;
        } else {
            // Another account closed into the cost of goods sold: a part of that cost.
            valor = doAno.saldoGrupo(Niveis(*conta));
            indicador = valor < 0 ? u"N"_s : u"P"_s;
        }
        linhas.append({u"J150"_s,
                       {conta->codigoEcd(), 5, conta->nome, ValorEcd(valor), indicador, QVariant(),
                        QString()}});
    }
    const auto resultado =
        std::find_if(c.plano.contas().cbegin(), c.plano.contas().cend(),
                     [](const ContaEcd& conta) { return conta.niveisJuntos() == u"24511"_s; });
    if (resultado == c.plano.contas().cend()) {
        c.falhas.falha(u"J150"_s, u"COD_AGL"_s, u"2.4.5.1.1"_s,
                       u"a conta do resultado do exercício não está no plano"_s);
        return;
    }
    // Only movement dated 31 December counts, which is what the closing brings into the account
    // that day. A credit is a profit: -30000 gives 30000 cents with P, while zero or a debit gives
    // N, the reverse of the cost accounts above.
    const qint64 v = ultimoDia.saldoGrupo(Niveis(*resultado));
    linhas.append({u"J150"_s,
                   {resultado->codigoEcd(), 5, resultado->nome, ValorEcd(v),
                    v < 0 ? u"P"_s : u"N"_s, QVariant(), QString()}});
}

void MutacoesPatrimonio(const ContextoEcd& c, const FotoSaldos& fim, const FotoSaldos& anterior,
                        QList<LinhaSped>& linhas)
{
    const ContaEcd* saldosIniciais = c.plano.conta(ContaSaldosIniciais);
    for (const ContaEcd& conta : c.plano.contas()) {
        if (conta.n[0] != 2 || conta.n[1] != 4 || !conta.analitica() || &conta == saldosIniciais)
            continue;
        // In cents, as J100 and the closing give them.
        const qint64 e = fim.saldoGrupo(Niveis(conta));
        if (e == 0)
            continue;
        const qint64 e0 = anterior.saldoGrupo(Niveis(conta));
        // A previous balance of zero takes C here, as for an account first used this year, whereas
        // LadoEcd gives D for zero in J100.
        linhas.append({u"J210"_s,
                       {u"1"_s, conta.codigoEcd(), conta.nome, ValorEcd(e), e > 0 ? u"D"_s : u"C"_s,
                        ValorEcd(e0), e0 > 0 ? u"D"_s : u"C"_s}});
    }
}

void Notas(const ContextoEcd& c, QList<LinhaSped>& linhas)
{
    // The latest closing of the year comes first; a null result falls back to the standard text.
    const QVariant nota =
        ValorSQL(c.db,
                 u"SELECT NotaExplicativa FROM encerramentos WHERE codempresa = ? AND "
                 u"periodo >= ? AND periodo <= ? ORDER BY periodo DESC"_s,
                 {c.p.empresa, QDate(c.p.fim.year(), 1, 1), QDate(c.p.fim.year(), 12, 31)});
    linhas.append(
        {u"J800"_s,
         {u"099"_s, u"OUTROS"_s, QString(),
          DocumentoNotasEcd(nota.isNull() ? NotaPadrao : nota.toString()), u"J800FIM"_s}});
}

// A failure over the accountant does not return, so the representative is still checked and one
// run can report both.
void Signatarios(const ContextoEcd& c, QList<LinhaSped>& linhas)
{
    QSqlQuery q =
        ExecutaSQL(c.db, u"SELECT nome, cpf, crc, email, ddd, telefone, crcuf, CertRegularCRC, "
                         u"ValidadeCrc FROM contabilista ORDER BY codigo"_s);
    if (!q.next()) {
        c.falhas.falha(u"J930"_s, u"IDENT_NOM"_s, {}, u"o contabilista não está cadastrado"_s);
    } else if (q.value(0).toString().trimmed().isEmpty()) {
        c.falhas.falha(u"J930"_s, u"IDENT_NOM"_s, {},
                       u"o contabilista não tem nome: complete o cadastro do contabilista"_s);
    } else {
        const QString uf = q.value(6).toString();
        // Without a stored certificate the field is composed from the state, the year of c.p.hoje
        // and a fixed ending: SP in 2024 gives SP/2024/11111.
        const QString sequencia = q.value(7).isNull()
                                      ? uf + u'/' + QString::number(c.p.hoje.year()) + u"/11111"_s
                                      : q.value(7).toString();
        linhas.append({u"J930"_s,
                       {q.value(0), q.value(1), u"Contador"_s, u"900"_s, q.value(2), q.value(3),
                        q.value(4).toString() + q.value(5).toString(), uf, sequencia,
                        q.value(8).isNull() ? QVariant() : q.value(8).toDate(), u"N"_s}});
    }
    // Releases the first result before the same object takes the next query.
    q.finish();
    q = ExecutaSQL(c.db,
                   u"SELECT nome, CertDigital, Tratamento FROM representante WHERE "
                   u"codigo_empresa = ? AND RespLegal = 1"_s,
                   {c.p.empresa});
    if (!q.next()) {
        c.falhas.falha(u"J930"_s, u"IDENT_NOM"_s, {},
                       u"a empresa não tem representante legal cadastrado"_s);
        return;
    }
    const QString nome = q.value(0).toString();
    const QString documento = SoDigitos(q.value(1).toString());
    // Only digits are left by now, so punctuation does not count: a CPF has 11 digits and a CNPJ
    // 14.
    if (documento.size() != 11 && documento.size() != 14) {
        c.falhas.falha(
            u"J930"_s, u"IDENT_CPF_CNPJ"_s, documento,
            u"o e-CPF ou e-CNPJ do representante %1 não tem 11 nem 14 dígitos"_s.arg(nome));
        return;
    }
    const Qualificacao qualificacao = QualificacaoRepresentante(q.value(2).toString());
    linhas.append({u"J930"_s,
                   {nome, documento, qualificacao.texto, qualificacao.codigo, QString(), QString(),
                    QString(), QString(), QString(), QVariant(), u"S"_s}});
}

} // namespace

QList<LinhaSped> BlocoJEcd(const ContextoEcd& c)
{
    const int ano = c.p.fim.year();
    QList<LinhaSped> linhas{{u"J005"_s, {c.p.inicio, c.p.fim, u"1"_s, QString()}}};
    // Both readings end on 31 December whatever the period's end: for one ending 30/06/2024 they
    // stop at 31/12/2024 and 31/12/2023. The order matters, since the statements receive them by
    // position.
    const QVector<FotoSaldos> saldos =
        FotoSaldos::LeJuntas(c.db, c.p.empresa, DemonstracoesBrevant(),
                             {PeriodoSaldos(std::nullopt, QDate(ano, 12, 31)),
                              PeriodoSaldos(std::nullopt, QDate(ano - 1, 12, 31))},
                             c.linhasPlano);
    Balanco(c, saldos.at(0), saldos.at(1), linhas);
    Resultado(c, saldos.at(1), linhas);
    MutacoesPatrimonio(c, saldos.at(0), saldos.at(1), linhas);
    Notas(c, linhas);
    const QVariant nome = ValorSQL(
        c.db, u"SELECT nome_empresa FROM empresas WHERE codigo_empresa = ?"_s, {c.p.empresa});
    // The 0 for the line total stands after the name here and before it in I030, so code that
    // fills it in needs a position for each record.
    linhas.append({u"J900"_s,
                   {u"TERMO DE ENCERRAMENTO"_s, c.p.numeroLivro, u"LIVRO DIÁRIO GERAL"_s, nome, 0,
                    c.p.inicio, c.p.fim}});
    Signatarios(c, linhas);
    return linhas;
}
