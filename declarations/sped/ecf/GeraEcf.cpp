/*
 * Builds the ECF text of one company and period. GeraEcf gathers the lines of the blocks in
 * memory, while each builder reports missing data to the shared EscritorArquivo, and it writes
 * them only when nothing failed. Block P takes a quarter's revenue and taxes from the books when
 * they have amounts, else from the revenue and rate typed in the request. The quarters run from
 * the one of the start date to the fourth, and the same list feeds blocks K and P. LinhasY611 and
 * NomeArquivoEcf serve callers apart from that path.
 */
#include "GeraEcf.h"

#include "LeiauteEcf.h"
#include "core/banco/ExecutaSQL.h"
#include "core/banco/LeituraInstantanea.h"
#include "core/empresa/LogradouroEmpresa.h"
#include "core/interface/mod_Formatacao.h"
#include "declarations/sped/contabil/PlanoEcd.h"
#include "declarations/sped/familia/LeiauteSped.h"
#include "statements/nucleo/Saldos.h"
#include "taxes/presumido/CalculoCSLL.h"
#include "taxes/presumido/CalculoIRPJ.h"

#include <QSqlQuery>
#include <QSqlRecord>
#include <cmath>

using namespace Qt::StringLiterals;

namespace {

// A pair with one half missing gives nothing, so an area code without a number is not written
// alone: "11" and "" give "".
QString Juntos(const QVariant& a, const QVariant& b)
{
    return a.toString().isEmpty() || b.toString().isEmpty() ? QString()
                                                            : a.toString() + b.toString();
}

// One character per quarter of the year, the quarters before the start as "0": 3 quarters give
// "0PPP". The count must lie between 0 and 4.
QString FormaTributacao(int trimestres)
{
    return QString(4 - trimestres, u'0') + QString(trimestres, u'P');
}

// Record 0000 leaves through l0000 and not in the returned list, because GeraEcf writes it itself
// ahead of the blocks. Without a company row l0000 stays empty and the list too.
QList<LinhaSped> Bloco0(QSqlDatabase db, const PedidoEcf& p, EscritorArquivo& e,
                        std::optional<LinhaSped>& l0000)
{
    QList<LinhaSped> linhas;
    QSqlQuery q = ExecutaSQL(db,
                             u"SELECT cnpj, nome_empresa, codigo_natjur, codigo_cnae, numero, "
                             u"complemento, bairro, uf_endereco, cep_endereco, ddd1, telefone1, "
                             u"email FROM empresas WHERE codigo_empresa = ?"_s,
                             {p.empresa});
    if (!q.next()) {
        e.falha(u"0000"_s, u"NOME"_s, QString::number(p.empresa), u"empresa sem cadastro"_s);
        return linhas;
    }
    // The row is copied out so the query can be finished before the other reads on this
    // connection, while its values are still used further down.
    const QSqlRecord empresa = q.record();
    q.finish();
    l0000 = LinhaSped{u"0000"_s,
                      {u"LECF"_s, u"0004"_s, empresa.value(0), empresa.value(1),
                       QString::number(p.situacaoInicio), p.situacaoEspecial.left(1), QString(),
                       QString(), p.inicio, p.fim, p.retificadora ? u"S"_s : u"N"_s,
                       p.retificadora ? p.reciboRetificado : QString(), u"0"_s, QString()}};
    linhas.append({u"0010"_s,
                   {QString(), p.refis ? u"S"_s : u"N"_s, p.paes ? u"S"_s : u"N"_s, u"5"_s, u"T"_s,
                    u"01"_s, FormaTributacao(TrimestresDoPeriodo(p.inicio)), QString(), u"C"_s,
                    QString(), QString(), QString(), u"2"_s}});
    // The record has 32 values: these two and the thirty "N" of the loop.
    QVariantList v0020{u"1"_s, u"0"_s};
    for (int i = 0; i < 30; ++i)
        v0020 << u"N"_s;
    linhas.append({u"0020"_s, v0020});
    // The establishment's municipality, else the company's: the layout requires one.
    const auto semMunicipio = [](const QVariant& v) {
        // A stored "0" counts as no municipality, just like an empty or null value.
        return v.toString().isEmpty() || v.toString() == u"0"_s;
    };
    QVariant municipio = ValorSQL(
        db, u"SELECT CodMuniIBGE FROM CGePessoa WHERE CodEmpresa = ? AND TipoRelCom = 'ESTA'"_s,
        {p.empresa});
    if (semMunicipio(municipio))
        municipio = ValorSQL(db, u"SELECT codmuniibge FROM empresas WHERE codigo_empresa = ?"_s,
                             {p.empresa});
    // The failure does not stop the block: the accountant and the representative are still
    // checked, so one run reports those gaps too.
    if (semMunicipio(municipio))
        e.falha(u"0030"_s, u"COD_MUN"_s, municipio.toString(), u"empresa sem município"_s);
    // The punctuation of both codes is taken out, so "6201-5/01" is written as "6201501". The
    // phone is left empty unless both its parts are stored.
    linhas.append(
        {u"0030"_s,
         {empresa.value(2).toString().remove(u'-'),
          empresa.value(3).toString().remove(u'-').remove(u'/'), LogradouroEmpresa(db, p.empresa),
          empresa.value(4), empresa.value(5), empresa.value(6), empresa.value(7), municipio,
          empresa.value(8), Juntos(empresa.value(9), empresa.value(10)), empresa.value(11)}});

    // The accountant is not filtered by company: the row with the lowest codigo signs.
    QSqlQuery contador = ExecutaSQL(
        db, u"SELECT nome, cpf, crc, email, ddd, telefone FROM contabilista ORDER BY codigo"_s);
    if (contador.next())
        linhas.append(
            {u"0930"_s,
             {contador.value(0), contador.value(1), u"900"_s, contador.value(2), contador.value(3),
              contador.value(4).toString() + contador.value(5).toString()}});
    else
        e.falha(u"0930"_s, u"IDENT_NOM"_s, {}, u"o contabilista não está cadastrado"_s);
    contador.finish();
    QSqlQuery representante = ExecutaSQL(db,
                                         u"SELECT nome, CertDigital, cpf, email, ddd1, telefone1 "
                                         u"FROM representante WHERE codigo_empresa = ?"_s,
                                         {p.empresa});
    if (!representante.next()) {
        e.falha(u"0930"_s, u"IDENT_NOM"_s, {},
                u"a empresa não tem representante legal cadastrado"_s);
        return linhas;
    }
    const QString nome = representante.value(0).toString();
    // The certificate's number comes before the stored cpf, which is read only when the
    // certificate gives no digits. The length then decides the code written: 14 digits give "205",
    // 11 give "801", and another length is reported instead of written.
    QString documento = SoDigitos(representante.value(1).toString());
    if (documento.isEmpty())
        documento = SoDigitos(representante.value(2).toString());
    if (documento.size() != 11 && documento.size() != 14)
        e.falha(u"0930"_s, u"IDENT_CPF_CNPJ"_s, documento,
                u"o e-CPF ou e-CNPJ do representante %1 não tem 11 nem 14 dígitos"_s.arg(nome));
    else
        linhas.append({u"0930"_s,
                       {nome, documento, documento.size() == 14 ? u"205"_s : u"801"_s, QString(),
                        representante.value(3),
                        representante.value(4).toString() + representante.value(5).toString()}});
    return linhas;
}

struct Trimestre {
    int numero;
    QDate inicio, fim;
    QString rotulo;
};

QList<Trimestre> TrimestresEscritos(const PedidoEcf& p)
{
    QList<Trimestre> trimestres;
    const int ano = p.fim.year();
    // A start in May has 3 quarters, so t runs from 2 to 4. Quarter 2 goes from month 4 to month 6
    // and is labelled "T02".
    for (int t = 5 - TrimestresDoPeriodo(p.inicio); t <= 4; ++t) {
        const QDate fim(ano, t * 3, DiasDoMes(t * 3, ano));
        trimestres.append({t, QDate(ano, t * 3 - 2, 1), fim, u"T0"_s + QString::number(t)});
    }
    return trimestres;
}

// A table line without a value counts as zero, which the callers treat as nothing to write for
// revenues and income.
qint64 CentavosDaLinha(const TabelaApuracao& tabela, int linha)
{
    return EmCentavos(tabela.value(linha).valor.value_or(0));
}

// The IRPJ of a quarter in P300: the tax at 15 % (code 3) and, above the quarter's limit, the
// additional of 10 % on its own line (code 4), so the file declares what the DARF pays.
void LinhasIrpj(qint64 irpj, qint64 adicional, QList<LinhaSped>& linhas)
{
    // The line of code 3 is written even at zero, the one of code 4 only with an amount. Cents
    // become reais and lose their sign: -150000 is written as 1500.00.
    linhas.append({u"P300"_s, {u"3"_s, QString(), double(std::abs(irpj)) / 100.0}});
    if (adicional != 0)
        linhas.append({u"P300"_s, {u"4"_s, QString(), double(std::abs(adicional)) / 100.0}});
}

// A quarter of the books: one revenue line per presumption rate that has revenue and one of the
// income the base takes in full, then the tax, so the tax's base is in the lines before it.
void LinhasDosLivros(const ApuracaoTrimestreEcf& a, QList<LinhaSped>& linhas)
{
    // Rates and amounts are paired by index, so valores needs at least as many entries as taxas.
    // It is taken as auto because the IRPJ and CSLL arrays differ in size.
    const auto receitas = [&linhas](const QString& registro, const QList<TaxaPresuncao>& taxas,
                                    const auto& valores, qint64 rendimentos) {
        for (int i = 0; i < taxas.size(); ++i)
            if (valores[i] != 0)
                linhas.append({registro,
                               {QString(taxas.at(i).codigo), QString(),
                                double(std::abs(valores[i])) / 100.0}});
        if (rendimentos != 0)
            linhas.append({registro,
                           {QString(CodigoRendimentosEcf), TextoRendimentosEcf,
                            double(std::abs(rendimentos)) / 100.0}});
    };
    receitas(u"P200"_s, TaxasIrpj(), a.receitasIrpj, a.rendimentosIrpj);
    LinhasIrpj(a.irpj, a.adicional, linhas);
    receitas(u"P400"_s, TaxasCsll(), a.receitasCsll, a.rendimentosCsll);
    linhas.append({u"P500"_s, {u"2"_s, QString(), double(std::abs(a.csll)) / 100.0}});
}

// Each quarter gets its P030, then either the lines of the books or those worked from the typed
// revenue, never a mix of the two.
QList<LinhaSped> BlocoP(QSqlDatabase db, const PedidoEcf& p, EscritorArquivo& e)
{
    QList<LinhaSped> linhas;
    // The four quarters are computed at once, whatever the start date, so the index is the
    // quarter's number less one, as in p.trimestres.
    const std::array<ApuracaoTrimestreEcf, 4> livros =
        ApuracoesDosLivros(db, p.empresa, p.fim.year(), p.hoje);
    const QDate inicio =
        ValorSQL(db, u"SELECT inicio_atividade FROM empresas WHERE codigo_empresa = ?"_s,
                 {p.empresa})
            .toDate();
    for (const Trimestre& t : TrimestresEscritos(p)) {
        const TrimestreEcf& dados = p.trimestres.at(t.numero - 1);
        linhas.append({u"P030"_s, {t.inicio, t.fim, t.rotulo}});
        if (livros.at(t.numero - 1).temLivros()) {
            LinhasDosLivros(livros.at(t.numero - 1), linhas);
            continue;
        }
        // The typed rates are positions in TaxasIrpj and TaxasCsll. One out of range means no
        // usable rate, and it must be caught before the at() calls below, which require a valid
        // index.
        const bool irpj = dados.taxaIrpj >= 0 && dados.taxaIrpj < TaxasIrpj().size();
        const bool csll = dados.taxaCsll >= 0 && dados.taxaCsll < TaxasCsll().size();
        if (!irpj || !csll) {
            // With both rates missing the failure names P200; P400 is named only when the IRPJ
            // rate is there. The loop goes on to report the other quarters.
            e.falha(irpj ? u"P400"_s : u"P200"_s, u"CODIGO"_s, t.rotulo,
                    u"trimestre sem percentual de presunção"_s);
            continue;
        }
        // The IRPJ percentage is turned below into whole thousandths, so that rates with one
        // decimal stay exact: 1.6 becomes 16 of 1000, and 8 becomes 80 of 1000.
        const TaxaPresuncao& ti = TaxasIrpj().at(dados.taxaIrpj);
        const TaxaPresuncao& tc = TaxasCsll().at(dados.taxaCsll);
        const double receitaIrpj = std::abs(double(dados.receitaIrpj)) / 100.0;
        const double receitaCsll = std::abs(double(dados.receitaCsll)) / 100.0;
        linhas.append({u"P200"_s, {QString(ti.codigo), QString(), receitaIrpj}});
        // The typed revenue presumed at its rate, taxed as the IRPJ window taxes it.
        const Milionesimos presumido = Fracao(DeCentavos(std::abs(dados.receitaIrpj)),
                                              int(std::lround(ti.percentual * 10)), 1000);
        // The limit above which the additional is due takes the start of activity and the quarter,
        // so it is worked out again for each one.
        const ImpostoIRPJ imposto = ImpostoSobreOPresumido(
            presumido, LimiteAdicional(inicio, PeriodoApuracao{p.fim.year(), t.numero, 0}));
        LinhasIrpj(EmCentavos(imposto.aliquota), EmCentavos(imposto.adicional), linhas);
        linhas.append({u"P400"_s, {QString(tc.codigo), QString(), receitaCsll}});
        // The contribution is 9 % of the presumed part: a revenue of 100000.00 at 12 % gives 0.12
        // x 0.09 x 100000.00 = 1080.00. It is worked in double and not rounded here.
        linhas.append({u"P500"_s, {u"2"_s, QString(), tc.percentual / 100.0 * 0.09 * receitaCsll}});
    }
    return linhas;
}

// The partner's income of the year: the five amounts, "0" each without a row.
QVariantList Rendimentos(QSqlDatabase db, int empresa, const QVariant& socio, int ano)
{
    // The order of the columns is the order in which the amounts end both a Y600 record and a line
    // of LinhasY611, so it cannot change for one of them alone.
    QSqlQuery q = ExecutaSQL(db,
                             u"SELECT RemuneracaoTrabalho, LucrosDividendos, JurosCapital, "
                             u"DemaisRendimentos, IRRetidoFonte FROM RendimentosSocios WHERE "
                             u"CodEmpresa = ? AND CodSocio = ? AND Data >= ? AND Data <= ?"_s,
                             {empresa, socio, QDate(ano, 1, 1), QDate(ano, 12, 31)});
    if (!q.next())
        return QVariantList(5, 0);
    return {q.value(0), q.value(1), q.value(2), q.value(3), q.value(4)};
}

QList<LinhaSped> BlocoY(QSqlDatabase db, const PedidoEcf& p, EscritorArquivo& e)
{
    QList<LinhaSped> linhas;
    QSqlQuery q = ExecutaSQL(db,
                             u"SELECT codigo_socio, DtInclusao, DtSaida, IndQualificacao, cpf, "
                             u"nome, Qualificacao, participacao FROM socios WHERE "
                             u"codigo_empresa = ? ORDER BY codigo_socio"_s,
                             {p.empresa});
    // The partners are copied and the query finished before the loop, since Rendimentos runs a
    // query of its own for each of them.
    QList<QSqlRecord> socios;
    while (q.next())
        socios << q.record();
    q.finish();
    for (const QSqlRecord& s : socios) {
        // Such a partner gets no line, but the loop goes on, so every partner without the date is
        // reported in the same run.
        if (s.value(1).isNull()) {
            e.falha(u"Y600"_s, u"DT_ALT_SOC"_s, s.value(5).toString(),
                    u"sócio sem data de inclusão"_s);
            continue;
        }
        // A partner who has not left keeps a null leaving date instead of an invalid one. The two
        // qualifications are stored as text of which only the first two characters are written,
        // and participacao fills two fields.
        QVariantList valores{s.value(1).toDate(),
                             s.value(2).isNull() ? QVariant() : QVariant(s.value(2).toDate()),
                             u"105"_s,
                             s.value(3).toString().left(2),
                             s.value(4),
                             s.value(5),
                             s.value(6).toString().left(2),
                             s.value(7),
                             s.value(7),
                             QString(),
                             QString()};
        // The five amounts are appended as separate values, not as a nested list, making 16 in the
        // record.
        valores += Rendimentos(db, p.empresa, s.value(0), p.fim.year());
        linhas.append({u"Y600"_s, valores});
    }
    // Y672 is written even for a company without partners, with its 19 values empty.
    linhas.append({u"Y672"_s, QVariantList(19, QString())});
    return linhas;
}

} // namespace

// The position in this list is what TrimestreEcf::taxaIrpj holds and what indexes receitasIrpj.
// Reordering or inserting a rate would shift typed choices and book revenues to another code.
const QList<TaxaPresuncao>& TaxasIrpj()
{
    static const QList<TaxaPresuncao> taxas{{u'2', 1.6, u"2 - 1,6%"_s},
                                            {u'4', 8, u"4 - 8%"_s},
                                            {u'6', 16, u"6 - 16%"_s},
                                            {u'8', 32, u"8 - 32%"_s}};
    return taxas;
}

// Positions matter here as in TaxasIrpj, and they are not the codes: index 1 is code "4", at 32 %.
const QList<TaxaPresuncao>& TaxasCsll()
{
    static const QList<TaxaPresuncao> taxas{{u'2', 12, u"2 - 12%"_s}, {u'4', 32, u"4 - 32%"_s}};
    return taxas;
}

// A negative amount counts as much as a positive one. When this is false, BlocoP falls back on the
// typed revenue and requires a rate for the quarter.
bool ApuracaoTrimestreEcf::temLivros() const
{
    for (const qint64 r : receitasIrpj)
        if (r != 0)
            return true;
    for (const qint64 r : receitasCsll)
        if (r != 0)
            return true;
    return rendimentosIrpj != 0 || rendimentosCsll != 0 || irpj != 0 || csll != 0;
}

std::array<ApuracaoTrimestreEcf, 4> ApuracoesDosLivros(QSqlDatabase db, int empresa, int ano,
                                                       const QDate& hoje)
{
    // The year's credits are read once and summed for each quarter from memory, so the four
    // quarters rest on the same rows.
    const CreditosAno creditos = LeCreditosAno(db, empresa, ano);
    const QDate inicio =
        ValorSQL(db, u"SELECT inicio_atividade FROM empresas WHERE codigo_empresa = ?"_s, {empresa})
            .toDate();
    std::array<ApuracaoTrimestreEcf, 4> apuracoes;
    for (int t = 1; t <= 4; ++t) {
        const PeriodoApuracao periodo{ano, t, 0};
        const SomasIRPJ somasIrpj = SomasIRPJDe(creditos, periodo, hoje);
        const SomasCSLL somasCsll = SomasCSLLDe(creditos, periodo);
        const TabelaApuracao irpj = CalculaIRPJ(somasIrpj, {}, inicio, periodo);
        const TabelaApuracao csll = CalculaCSLL(somasCsll, {});
        ApuracaoTrimestreEcf& a = apuracoes[t - 1];
        // The other five arguments are zero, so the sum holds the period's own income and nothing
        // else.
        const auto rendimentos = [](const RendimentosPeriodo& r) {
            return EmCentavos(SomaRendimentos(LinhasRendimentos(r, 0, 0, 0, 0, 0)));
        };
        a.rendimentosIrpj = rendimentos(somasIrpj.rendimentos);
        a.rendimentosCsll = rendimentos(somasCsll.rendimentos);
        // The revenue lines of both tables are consecutive and must follow the order of TaxasIrpj
        // and TaxasCsll: line LinhaIRPJReceitas + 1 goes to index 1, the 8 % rate.
        for (int i = 0; i < 4; ++i)
            a.receitasIrpj[i] = CentavosDaLinha(irpj, LinhaIRPJReceitas + i);
        for (int i = 0; i < 2; ++i)
            a.receitasCsll[i] = CentavosDaLinha(csll, LinhaCSLLReceitas + i);
        a.irpj = CentavosDaLinha(irpj, LinhaIRPJAliquota);
        a.adicional = CentavosDaLinha(irpj, LinhaIRPJAdicional);
        a.csll = CentavosDaLinha(csll, LinhaCSLLApurada);
    }
    return apuracoes;
}

// Counts from the quarter of the start to the end of the year: January gives 4, May gives 4 - 4 /
// 3 = 3, December 1. An invalid date has month 0 and also gives 4, so the caller checks it first.
int TrimestresDoPeriodo(const QDate& inicio)
{
    return 4 - (inicio.month() - 1) / 3;
}

EscritorArquivo GeraEcf(QSqlDatabase db, const PedidoEcf& p)
{
    EscritorArquivo e(LeiauteEcf());
    // This comes before any read because the blocks take the year from p.fim and the first quarter
    // from p.inicio, which agree only within one year.
    if (!p.inicio.isValid() || !p.fim.isValid() || p.inicio > p.fim ||
        p.inicio.year() != p.fim.year()) {
        e.falha(u"0000"_s, u"DT_FIN"_s, p.fim.toString(u"dd/MM/yyyy"_s),
                u"o período deve estar dentro de um ano"_s);
        return e;
    }
    // Every set of the file read from one state of the database.
    const LeituraInstantanea instantaneo(db);
    std::optional<LinhaSped> l0000;
    QHash<QString, QList<LinhaSped>> blocos;
    blocos.insert(u"0"_s, Bloco0(db, p, e, l0000));
    const PlanoEcd plano = PlanoEcd::Le(db, p.empresa, p.variante);
    FalhasPlano(plano, PlanoDaEcf, e);
    blocos.insert(u"J"_s, LinhasPlano(plano, p.inicio, PlanoDaEcf));
    QList<LinhaSped> k;
    for (const Trimestre& t : TrimestresEscritos(p))
        k.append({u"K030"_s, {t.inicio, t.fim, t.rotulo}});
    blocos.insert(u"K"_s, k);
    blocos.insert(u"P"_s, BlocoP(db, p, e));
    blocos.insert(u"Y"_s, BlocoY(db, p, e));
    // Checked after all the blocks are built, so the user gets the whole set of failures at once.
    // The writer then goes back with those failures, with no block written and without being
    // closed.
    if (e.temFalhas())
        return e;
    if (l0000)
        e.escreve(l0000->registro, l0000->valores);
    // The hash keeps no order, so BlocosEcf gives the sequence. A block without an entry is still
    // passed on, with an empty list.
    for (const QString& bloco : BlocosEcf())
        EscreveBlocoSped(e, bloco, blocos.value(bloco));
    e.fecha();
    return e;
}

QList<QVariantList> LinhasY611(QSqlDatabase db, int empresa, int ano)
{
    QSqlQuery q = ExecutaSQL(db,
                             u"SELECT codigo_socio, IndQualificacao, cpf, nome, Qualificacao FROM "
                             u"socios WHERE codigo_empresa = ? ORDER BY codigo_socio"_s,
                             {empresa});
    QList<QSqlRecord> socios;
    while (q.next())
        socios << q.record();
    q.finish();
    QList<QVariantList> linhas;
    for (const QSqlRecord& s : socios) {
        // Partners without an income row in the year are left out here, whereas BlocoY writes them
        // with zeros.
        if (!ValorSQL(db,
                      u"SELECT COUNT(*) FROM RendimentosSocios WHERE CodEmpresa = ? AND "
                      u"CodSocio = ? AND Data >= ? AND Data <= ?"_s,
                      {empresa, s.value(0), QDate(ano, 1, 1), QDate(ano, 12, 31)})
                 .toInt())
            continue;
        QVariantList l{u"105"_s, s.value(1).toString().left(2), s.value(2), s.value(3),
                       s.value(4).toString().left(2)};
        l += Rendimentos(db, empresa, s.value(0), ano);
        linhas << l;
    }
    return linhas;
}

// The slash would be taken as a folder separator in the path, so "A/B" becomes "A-B". The
// replacement works on a copy because QString::replace changes the string itself.
QString NomeArquivoEcf(const QString& nomeEmpresa, const QDate& hoje)
{
    return u"SPED Contabil e Fiscal - "_s + QString(nomeEmpresa).replace(u'/', u'-') + u' ' +
           hoje.toString(u"dd-MM-yyyy"_s) + u".txt"_s;
}
