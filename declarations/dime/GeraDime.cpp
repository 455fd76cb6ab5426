#include "GeraDime.h"

#include "core/banco/ExecutaSQL.h"
#include "core/banco/LeituraInstantanea.h"
#include "core/banco/MarcadoresSQL.h"
#include "fiscalbooks/leitura/ColunasFiscais.h"
#include "fiscalbooks/leitura/LinhasFiscais.h"
#include "invoices/modelo/SituacaoDocumento.h"

#include <QHash>
#include <QSet>
#include <QSqlQuery>
#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

// Entries take the transport documents too (their ICMS is a credit of the month).
const QStringList ModelosEntrada = {u"01"_s, u"06"_s, u"21"_s, u"22"_s, u"55"_s,
                                    u"07"_s, u"08"_s, u"8B"_s, u"09"_s, u"10"_s,
                                    u"11"_s, u"26"_s, u"27"_s, u"57"_s, u"67"_s};
// Exits take the consumer notes too, the model 02 slips and the electronic ones (their ICMS is a
// debit of the month, as in the other files of the month).
const QStringList ModelosSaida = {u"01"_s, u"02"_s, u"55"_s, u"65"_s};

Campo Opcao(const QString& nome)
{
    return Obrigatorio(CampoTexto(nome, 1, CorteCampo::Falha));
}

Campo Valor(const QString& nome)
{
    return CampoNumero(nome, 17, 2);
}

// One item line of quadros 03, 04, 05 and 09: the quadro, the item and its amount.
Registro Itens(const QString& codigo, const QString& quadro)
{
    return {codigo,
            {CampoFixo(quadro), Obrigatorio(CampoDigitos(u"Item"_s, 3)), Valor(u"Valor"_s)}};
}

// One ICMS tax row as the fiscal books read it: its CFOP and its amounts in the books' fiscal
// columns, the value its item's part of the note's value.
struct LinhaTributo {
    QString cfop;
    ColunasFiscais colunas;
};

// The five sums of ICMS tax rows, as P9 shows them: accounting value, the base less its
// reduction, the tax, exempt (with the part a reduction leaves untaxed) and other operations (on
// a taxed row, what its value holds beyond its base and exempt part: the IPI that is no ICMS
// credit).
struct Somas {
    qint64 contabil = 0, base = 0, imposto = 0, isentas = 0, outras = 0;

    void soma(const LinhaTributo& l)
    {
        const ColunasFiscais& c = l.colunas;
        if (!c.comValor)
            return;
        contabil += c.valor;
        base += c.base;
        imposto += c.imposto;
        isentas += c.isentas;
        outras += c.outras;
    }
    QVariantList campos() const
    {
        return {Reais(contabil), Reais(base), Reais(imposto), Reais(isentas), Reais(outras)};
    }
    static double Reais(qint64 centavos) { return double(centavos) / 100.0; }
};

// The establishment's notes of the period in one direction, of the models the file declares,
// cancelled documents left out: the condition on the notes `n` and its values.
std::pair<QString, QVariantList> NotasDaDirecao(const PedidoDime& p, bool entradas)
{
    const QStringList& modelos = entradas ? ModelosEntrada : ModelosSaida;
    QVariantList valores{p.empresa, p.estabelecimento, entradas ? u"E"_s : u"S"_s};
    for (const QString& m : modelos)
        valores << m;
    valores << p.inicio << p.fim;
    return {u"n.CodEmpresa = ? AND n.CdPessoa = ? AND n.IndicadorES = ? AND n.EspecieDoc IN (%1) "
            u"AND n.DtEmissao BETWEEN ? AND ? AND NOT %2"_s.arg(
                MarcadoresSQL(modelos.size()), DocumentoSemValoresSQL(u"n.SituacaoNotaICMS_IPI"_s)),
            valores};
}

// The establishment's ICMS tax rows of the period in one direction, by CFOP, each with its
// item's part of its note's value as the fiscal books' read model gives it, so that a note of
// several CFOPs declares on each the parts of its own items. A cancelled document declares
// nothing.
QList<LinhaTributo> LeTributos(QSqlDatabase db, const PedidoDime& p, bool entradas)
{
    const auto [condicao, valores] = NotasDaDirecao(p, entradas);
    QSet<qint64> notas;
    QSqlQuery q =
        ExecutaSQL(db, u"SELECT n.CdDoc FROM CLFNotasFiscais n WHERE "_s + condicao, valores);
    while (q.next())
        notas.insert(q.value(0).toLongLong());
    FiltroLivroFiscal f;
    f.empresa = p.empresa;
    f.estabelecimento = p.estabelecimento;
    f.inicio = p.inicio;
    f.fim = p.fim;
    f.direcao = entradas ? u"E"_s : u"S"_s;
    f.tributos = {u"ICMS"_s};
    f.pessoas = false;
    f.extras = false;
    QList<LinhaTributo> linhas;
    std::vector<ChaveLinhaFiscal> chaves;
    PercorreLinhasFiscais(db, f, [&](const LinhaFiscal& l) {
        if (!notas.contains(l.cdDoc))
            return;
        linhas << LinhaTributo{l.cfop.trimmed(), ColunasDaLinha(l)};
        chaves.push_back(ChaveDaLinha(l));
    });
    linhas = NaOrdemDosLivros(std::move(linhas), chaves);
    std::stable_sort(linhas.begin(), linhas.end(),
                     [](const LinhaTributo& a, const LinhaTributo& b) { return a.cfop < b.cfop; });
    return linhas;
}

class GeradorDime {
public:
    GeradorDime(QSqlDatabase db, const PedidoDime& pedido, EscritorArquivo& e)
        : db_(db), p_(pedido), e_(e), entradas_(LeTributos(db, pedido, true)),
          saidas_(LeTributos(db, pedido, false))
    {
    }

    void gera()
    {
        avisaNotasSemItens();
        registros20e21();
        porCfop(u"22"_s, entradas_);
        porCfop(u"23"_s, saidas_);
        valoresFiscais(u"010"_s, entradas_);
        valoresFiscais(u"060"_s, saidas_);
        apuracao();
    }

private:
    QSqlDatabase db_;
    const PedidoDime& p_;
    EscritorArquivo& e_;
    QList<LinhaTributo> entradas_, saidas_;

    // A note of the period saved without items has no row the file can sum: it is named in
    // the file's notice.
    void avisaNotasSemItens()
    {
        for (const bool entradas : {true, false}) {
            const auto [notas, valores] = NotasDaDirecao(p_, entradas);
            QSqlQuery q = ExecutaSQL(
                db_,
                u"SELECT n.EspecieDoc, n.Serie, n.NrDoc, n.DtEmissao FROM CLFNotasFiscais n "
                u"WHERE "_s +
                    notas +
                    u" AND NOT EXISTS (SELECT 1 FROM CLFNFItensTrib t WHERE t.CdDoc = n.CdDoc) "
                    u"ORDER BY n.DtEmissao, n.CdDoc"_s,
                valores);
            while (q.next())
                e_.aviso(AvisoDocumentoSemItens({q.value(0).toString(), q.value(1).toString(),
                                                 q.value(2).toString(), q.value(3).toDate()}));
        }
    }

    void registros20e21()
    {
        {
            QSqlQuery c =
                ExecutaSQL(db_, u"SELECT cpf, nome FROM contabilista ORDER BY codigo LIMIT 1"_s);
            if (c.next()) {
                QString cpf = c.value(0).toString();
                cpf.remove(u'.').remove(u'-').remove(u'/');
                e_.escreve(u"20"_s, {cpf, c.value(1).toString()});
            }
        }
        QSqlQuery q = ExecutaSQL(db_,
                                 u"SELECT inscricaoEst, nome_empresa FROM empresas "
                                 u"WHERE codigo_empresa = ?"_s,
                                 {p_.empresa});
        if (!q.next()) {
            e_.falha(u"21"_s, u"Empresa"_s, QString::number(p_.empresa),
                     u"empresa não cadastrada"_s);
            return;
        }
        const OpcoesDime& o = p_.opcoes;
        e_.escreve(u"21"_s,
                   {q.value(0).toString(), q.value(1).toString(), p_.inicio.toString(u"MM"_s),
                    p_.inicio.toString(u"yyyy"_s), o.tipoDeclaracao, o.regimeApuracao,
                    o.enquadramento, o.transferenciaCredito, o.creditosPresumidos, o.movimento,
                    o.substitutoTributario, o.escritaContabil, o.trabalhadores});
    }

    // Quadros 01 and 02: one line per CFOP, rows without a CFOP left out.
    void porCfop(const QString& registro, const QList<LinhaTributo>& linhas)
    {
        for (qsizetype i = 0; i < linhas.size();) {
            const QString cfop = linhas.at(i).cfop;
            Somas s;
            qsizetype fim = i;
            for (; fim < linhas.size() && linhas.at(fim).cfop == cfop; ++fim)
                s.soma(linhas.at(fim));
            if (!cfop.isEmpty())
                e_.escreve(registro, QVariantList{cfop} + s.campos());
            i = fim;
        }
    }

    // Quadro 03: the period's totals, items that are not zero.
    void valoresFiscais(const QString& primeiroItem, const QList<LinhaTributo>& linhas)
    {
        Somas s;
        for (const LinhaTributo& l : linhas)
            s.soma(l);
        const qint64 valores[] = {s.contabil, s.base, s.imposto, s.isentas, s.outras};
        int item = primeiroItem.toInt();
        for (qint64 v : valores) {
            if (v != 0)
                e_.escreve(u"24"_s,
                           {QString::number(item).rightJustified(3, u'0'), Somas::Reais(v)});
            item += 10;
        }
    }

    static qint64 Imposto(const QList<LinhaTributo>& linhas)
    {
        Somas s;
        for (const LinhaTributo& l : linhas)
            s.soma(l);
        return s.imposto;
    }

    // Quadros 04, 05, 09 and 12. The file carries no signs: a debit balance is the tax due
    // (items 120 and 998), a credit balance goes to the next month (item 999) and owes nothing.
    void apuracao()
    {
        // Debits, credits and their balance in cents, as the lines carry them.
        const qint64 debitos = Imposto(saidas_), creditos = Imposto(entradas_);
        const auto item = [this](const QString& registro, const char* codigo, qint64 centavos) {
            e_.escreve(registro, {QString::fromLatin1(codigo), double(centavos) / 100.0});
        };
        if (debitos != 0) {
            item(u"25"_s, "010", debitos);
            item(u"25"_s, "990", debitos);
        }
        if (creditos != 0) {
            item(u"26"_s, "020", creditos);
            item(u"26"_s, "990", creditos);
        }
        const qint64 saldo = debitos - creditos;
        if (debitos != 0 || creditos != 0) {
            if (debitos != 0) {
                item(u"30"_s, "010", debitos);
                item(u"30"_s, "040", debitos);
            }
            if (creditos != 0) {
                item(u"30"_s, "050", creditos);
                item(u"30"_s, "080", creditos);
            }
            if (saldo > 0) {
                item(u"30"_s, "120", saldo);
                item(u"30"_s, "998", saldo);
            } else if (saldo < 0) {
                item(u"30"_s, "999", -saldo);
            }
        }
        const QChar movimento = p_.opcoes.movimento;
        if (movimento != u'1' && movimento != u'2') {
            // Due on the 10th of the month after the declared one.
            const QDate vencimento = QDate(p_.fim.year(), p_.fim.month(), 10).addMonths(1);
            e_.escreve(u"33"_s, {vencimento.toString(u"ddMMyyyy"_s),
                                 double(std::max<qint64>(saldo, 0)) / 100.0});
        }
    }
};

// Record 98 counts the declaration's lines (20 to 33), record 99 every line of the file.
int LinhasDeclaradas(const std::function<int(const QString&)>& linhas)
{
    int n = 0;
    for (const char* r : {"20", "21", "22", "23", "24", "25", "26", "30", "33"})
        n += linhas(QString::fromLatin1(r));
    return n;
}

} // namespace

Leiaute LeiauteDime()
{
    Leiaute l;
    l.nome = u"DIME"_s;
    l.forma = FormaLinha::LarguraFixa;
    const QList<Campo> cfop = {Obrigatorio(CampoDigitos(u"CFOP"_s, 5)),
                               Valor(u"Valor contábil"_s),
                               Valor(u"Base de cálculo"_s),
                               Valor(u"Imposto"_s),
                               Valor(u"Isentas ou não tributadas"_s),
                               Valor(u"Outras"_s)};
    l.registros = {
        {u"20"_s,
         {CampoBrancos(2), CampoTexto(u"CPF do contabilista"_s, 11, CorteCampo::Falha),
          CampoTexto(u"Nome do contabilista"_s, 50)}},
        {u"21"_s,
         {CampoFixo(u"00"_s), Obrigatorio(CampoDigitos(u"Inscrição estadual"_s, 9)),
          CampoTexto(u"Nome"_s, 50), CampoDigitos(u"Mês"_s, 2), CampoDigitos(u"Ano"_s, 4),
          Opcao(u"Tipo de declaração"_s), Opcao(u"Regime de apuração"_s), Opcao(u"Enquadramento"_s),
          CampoFixo(u"1"_s), CampoFixo(u"1"_s), Opcao(u"Transferência de créditos"_s),
          Opcao(u"Créditos presumidos"_s), CampoFixo(u"3"_s), Opcao(u"Movimento"_s),
          Opcao(u"Substituto tributário"_s), Opcao(u"Escrita contábil"_s),
          CampoDigitos(u"Número de trabalhadores"_s, 5)}},
        {u"22"_s, QList<Campo>{CampoFixo(u"01"_s)} + cfop},
        {u"23"_s, QList<Campo>{CampoFixo(u"02"_s)} + cfop},
        Itens(u"24"_s, u"03"_s),
        Itens(u"25"_s, u"04"_s),
        Itens(u"26"_s, u"05"_s),
        Itens(u"30"_s, u"09"_s),
        {u"33"_s,
         {CampoFixo(u"12"_s), CampoFixo(u"1"_s), CampoFixo(u"1449"_s),
          Obrigatorio(CampoDigitos(u"Vencimento"_s, 8)), Valor(u"Valor"_s), CampoFixo(u"10014"_s),
          CampoFixo(u"000000000000000"_s)}},
        {u"98"_s, {CampoBrancos(2), CampoDigitos(u"Linhas"_s, 5)}},
        {u"99"_s, {CampoBrancos(2), CampoDigitos(u"Linhas"_s, 5), CampoFixo(u"00001"_s)}},
    };
    l.fecha = [](EscritorArquivo& e) {
        const int declaradas = LinhasDeclaradas([&e](const QString& r) { return e.linhas(r); });
        e.escreve(u"98"_s, {declaradas});
        e.escreve(u"99"_s, {e.totalLinhas() + 1});
    };
    l.confereFechamento = [](const QList<Leiaute::LinhaLida>& linhas) {
        QStringList erros;
        const int n = int(linhas.size());
        if (n < 2 || linhas.at(n - 2).codigo != u"98"_s || linhas.at(n - 1).codigo != u"99"_s)
            return QStringList{u"o arquivo não termina com os registros 98 e 99"_s};
        QHash<QString, int> contagem;
        for (const Leiaute::LinhaLida& l : linhas)
            ++contagem[l.codigo];
        const int declaradas =
            LinhasDeclaradas([&contagem](const QString& r) { return contagem.value(r); });
        if (linhas.at(n - 2).campos.at(1).toInt() != declaradas)
            erros << u"registro 98 com %1 linhas, contadas %2"_s.arg(linhas.at(n - 2).campos.at(1))
                         .arg(declaradas);
        if (linhas.at(n - 1).campos.at(1).toInt() != n)
            erros << u"registro 99 com %1 linhas, contadas %2"_s.arg(linhas.at(n - 1).campos.at(1))
                         .arg(n);
        return erros;
    };
    return l;
}

EscritorArquivo GeraDime(QSqlDatabase db, const PedidoDime& pedido)
{
    EscritorArquivo escritor(LeiauteDime());
    // Every set of the file read from one state of the database.
    const LeituraInstantanea instantaneo(db);
    GeradorDime(db, pedido, escritor).gera();
    escritor.fecha();
    return escritor;
}
