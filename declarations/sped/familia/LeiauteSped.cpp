/*
 * Supplies the frame common to the SPED layouts: openers, closers, block 9 and the check of the
 * finished lines. LeiauteSped stores EscreveBloco9 as the closing step and ConfereSped as the
 * closing check, while EscreveBlocoSped writes the blocks before them. Counts are taken from the
 * writer as lines go out, so the order of writing decides every total. The check counts again from
 * the lines themselves, independently of those totals.
 */
#include "LeiauteSped.h"

#include <QHash>
#include <QSet>

using namespace Qt::StringLiterals;

namespace {

// Block 9 from the lines written: 9001, the 9900 of every register written (9900, 9990 and 9999
// included), 9990 and 9999.
void EscreveBloco9(EscritorArquivo& e)
{
    // Written before the list of registers is taken, so that 9001 receives its own 9900.
    e.escreve(u"9001"_s, {u"0"_s});
    const QStringList escritos = e.registrosEscritos();
    for (const QString& r : escritos)
        e.escreve(u"9900"_s, {r, e.linhas(r)});
    // The three extra lines are the 9900s of 9900, 9990 and 9999. With 0000, 0001, 0990 and 9001
    // written, the list has 4 registers and the count is 4 + 3 = 7.
    e.escreve(u"9900"_s, {u"9900"_s, int(escritos.size()) + 3});
    e.escreve(u"9900"_s, {u"9990"_s, 1});
    e.escreve(u"9900"_s, {u"9999"_s, 1});
    // The 2 stands for 9990 itself and 9999, still to be written. In the same example block 9
    // holds 1 + 7 = 8 lines, so 9990 says 10, and 9999 says 3 + 9 + 1 = 13.
    e.escreve(u"9990"_s, {e.linhasDoBloco(u"9"_s) + 2});
    e.escreve(u"9999"_s, {e.totalLinhas() + 1});
}

// Lines counted by register and by block; dadosDoBloco leaves out the frame lines, as it decides
// the movement indicator.
struct Contagem {
    QHash<QString, int> porRegistro, porBloco, dadosDoBloco;
};

// Checks the totals in a first pass, then the code registers one at a time. Each difference
// becomes a message and the check goes on, so one run reports them together. Messages that come
// from a hash have no fixed order.
QStringList ConfereSped(const QHash<QString, QString>& blocoDe,
                        const QHash<QString, QStringList>& camposDe,
                        const QList<CadastroSped>& cadastros,
                        const QList<Leiaute::LinhaLida>& linhas)
{
    QStringList erros;
    Contagem c;
    QList<QPair<QString, int>> declarados9900;
    // No count can be -1, so a file without 9990 or 9999 is reported by the comparisons below.
    int declarado9990 = -1, declarado9999 = -1;
    QHash<QString, QString> indicadores;
    for (qsizetype n = 0; n < linhas.size(); ++n) {
        const Leiaute::LinhaLida& l = linhas.at(n);
        const QString bloco = blocoDe.value(l.codigo);
        ++c.porRegistro[l.codigo];
        // Counted before the closer is compared, because an X990 includes itself in its total.
        ++c.porBloco[bloco];
        const QString fim = l.codigo.mid(1);
        // The suffix tells the line's role: "C001" opens block C and "C990" closes it. 0000 and
        // 9999 match neither suffix and are excluded by name, so a block 0 with only 0000 and its
        // frame is expected to say "1". The 9900 lines do count as data, so block 9 is expected to
        // say "0".
        if (fim == u"001"_s)
            indicadores.insert(bloco, l.campos.value(0));
        else if (fim != u"990"_s && l.codigo != u"9999"_s && l.codigo != u"0000"_s)
            ++c.dadosDoBloco[bloco];
        if (fim == u"990"_s && l.codigo != u"9990"_s &&
            l.campos.value(0).toInt() != c.porBloco.value(bloco))
            erros << u"linha %1: %2 diz %3 linhas, o bloco tem %4"_s.arg(n + 1)
                         .arg(l.codigo, l.campos.value(0))
                         .arg(c.porBloco.value(bloco));
        if (l.codigo == u"9900"_s)
            declarados9900 << qMakePair(l.campos.value(0), l.campos.value(1).toInt());
        if (l.codigo == u"9990"_s)
            declarado9990 = l.campos.value(0).toInt();
        if (l.codigo == u"9999"_s)
            declarado9999 = l.campos.value(0).toInt();
    }
    for (auto i = indicadores.cbegin(); i != indicadores.cend(); ++i) {
        const QString esperado = c.dadosDoBloco.value(i.key()) > 0 ? u"0"_s : u"1"_s;
        if (i.value() != esperado)
            erros << u"bloco %1: indicador %2, esperado %3"_s.arg(i.key(), i.value(), esperado);
    }
    QSet<QString> listados;
    for (const auto& [registro, quantidade] : declarados9900) {
        if (listados.contains(registro))
            erros << u"9900 repete o registro %1"_s.arg(registro);
        listados.insert(registro);
        // A register listed but not present counts as 0 here, so any other quantity is an error;
        // the loop after this one finds registers present but not listed.
        if (quantidade != c.porRegistro.value(registro))
            erros << u"9900 diz %1 linhas de %2, o arquivo tem %3"_s.arg(quantidade)
                         .arg(registro)
                         .arg(c.porRegistro.value(registro));
    }
    for (auto i = c.porRegistro.cbegin(); i != c.porRegistro.cend(); ++i)
        if (!listados.contains(i.key()))
            erros << u"o registro %1 não tem 9900"_s.arg(i.key());
    if (declarado9990 != c.porBloco.value(u"9"_s))
        erros
            << u"9990 diz %1, o bloco 9 tem %2"_s.arg(declarado9990).arg(c.porBloco.value(u"9"_s));
    if (declarado9999 != linhas.size())
        erros << u"9999 diz %1, o arquivo tem %2 linhas"_s.arg(declarado9999).arg(linhas.size());

    for (const CadastroSped& cadastro : cadastros) {
        QHash<QString, int> declarados;
        QSet<QString> usados;
        for (const Leiaute::LinhaLida& l : linhas) {
            const QStringList& nomes = camposDe.value(l.codigo);
            // Names and values are paired by position, and the loop stops at the shorter list; a
            // code unknown to the layout has no names and is passed over.
            for (qsizetype i = 0; i < nomes.size() && i < l.campos.size(); ++i) {
                // Only the register's own code field declares a code. Fields in usos count as uses
                // in whatever register they appear, this one included, and blank values are not
                // uses. With A declared twice, B once, and A and C used, the messages are A
                // repeated, B without use and C absent.
                if (l.codigo == cadastro.registro && nomes.at(i) == cadastro.campo)
                    ++declarados[l.campos.at(i)];
                else if (cadastro.usos.contains(nomes.at(i)) && !l.campos.at(i).isEmpty())
                    usados.insert(l.campos.at(i));
            }
        }
        for (auto i = declarados.cbegin(); i != declarados.cend(); ++i) {
            if (i.value() > 1)
                erros << u"%1: %2 \"%3\" em %4 linhas"_s
                             .arg(cadastro.registro, cadastro.campo, i.key())
                             .arg(i.value());
            if (!usados.contains(i.key()))
                erros << u"%1: %2 \"%3\" sem uso no arquivo"_s.arg(cadastro.registro,
                                                                   cadastro.campo, i.key());
        }
        for (const QString& usado : usados)
            if (!declarados.contains(usado))
                erros << u"%1 \"%2\" usado e ausente de %3"_s.arg(cadastro.campo, usado,
                                                                  cadastro.registro);
    }
    return erros;
}

} // namespace

QList<Registro> RegistrosQuadroSped(const QStringList& blocos)
{
    QList<Registro> r;
    for (const QString& b : blocos) {
        // Each block gets its opener and closer here; the layout's own registers must be added by
        // the caller, since LeiauteSped takes the complete list.
        r << Registro{b + u"001"_s, {CampoTexto(u"IND_MOV"_s, 1, CorteCampo::Falha)}, b};
        r << Registro{b + u"990"_s, {CampoNumeroCurto(u"QTD_LIN_"_s + b, 0)}, b};
    }
    r << Registro{u"9001"_s, {CampoTexto(u"IND_MOV"_s, 1, CorteCampo::Falha)}, u"9"_s};
    r << Registro{
        u"9900"_s,
        {CampoTexto(u"REG_BLC"_s, 4, CorteCampo::Falha), CampoNumeroCurto(u"QTD_REG_BLC"_s, 0)},
        u"9"_s};
    r << Registro{u"9990"_s, {CampoNumeroCurto(u"QTD_LIN_9"_s, 0)}, u"9"_s};
    r << Registro{u"9999"_s, {CampoNumeroCurto(u"QTD_LIN"_s, 0)}, u"9"_s};
    return r;
}

Leiaute LeiauteSped(const QString& nome, const QList<Registro>& registros,
                    const QList<CadastroSped>& cadastros)
{
    Leiaute l;
    l.nome = nome;
    l.forma = FormaLinha::Separada;
    l.registros = registros;
    QHash<QString, QString> blocoDe;
    QHash<QString, QStringList> camposDe;
    for (const Registro& r : registros) {
        blocoDe.insert(r.codigo, r.bloco);
        QStringList nomes;
        for (const Campo& c : r.campos)
            nomes << c.nome;
        camposDe.insert(r.codigo, nomes);
    }
    l.fecha = EscreveBloco9;
    // The maps are captured by value because they are locals and the check runs after this
    // function has returned.
    l.confereFechamento = [blocoDe, camposDe, cadastros](const QList<Leiaute::LinhaLida>& linhas) {
        return ConfereSped(blocoDe, camposDe, cadastros, linhas);
    };
    return l;
}

void EscreveBlocoSped(EscritorArquivo& escritor, const QString& bloco,
                      const QList<LinhaSped>& linhas)
{
    // An empty list still writes both frame lines, opener "1" and closer 2, when nothing of the
    // block was written earlier.
    escritor.escreve(bloco + u"001"_s, {linhas.isEmpty() ? u"1"_s : u"0"_s});
    for (const LinhaSped& l : linhas)
        escritor.escreve(l.registro, l.valores, l.documento);
    // The closer is not yet written when the block is counted, hence the 1: an opener and three
    // lines give 4 + 1 = 5.
    escritor.escreve(bloco + u"990"_s, {escritor.linhasDoBloco(bloco) + 1});
}
