/*
 * Turns rows of empresas into what company selection needs: the list with its labels, the full row
 * of one company, the regime switch, and the global context of the current company. Both queries
 * on empresas share one column list and one row reader, which keeps a Null regime flag apart from
 * a false one; the labels, the list filter and the switch decision all rest on that difference.
 * The decision to switch and its writing are separate steps, so a caller can ask the user in
 * between.
 */
#include "SelecaoEmpresa.h"

#include "core/banco/ExecutaSQL.h"
#include "core/banco/Recordset.h"
#include "core/banco/Transacao.h"
#include "core/empresa/LogradouroEmpresa.h"
#include "core/interface/mod_Formatacao.h"
#include "core/programa/EstadoPrograma.h"

namespace {

// A Null flag fails both this test and Falsa, so !Verdadeira(m) is wider than Falsa(m): it also
// holds for Null.
bool Verdadeira(const Marca& m)
{
    return m.has_value() && *m;
}

bool Falsa(const Marca& m)
{
    return m.has_value() && !*m;
}

// What a rule asks of one flag.
enum class Condicao { Verdadeira, Falsa, NaoVerdadeira, Qualquer };

// For a Null flag, NaoVerdadeira and Qualquer hold while Verdadeira and Falsa do not.
bool Atende(Condicao c, const Marca& m)
{
    switch (c) {
    case Condicao::Verdadeira:
        return Verdadeira(m);
    case Condicao::Falsa:
        return Falsa(m);
    case Condicao::NaoVerdadeira:
        return !Verdadeira(m);
    case Condicao::Qualquer:
        return true;
    }
    // Not reached by the four named conditions; it gives the function a result on every path.
    return false;
}

// The three conditions must hold together for the label to apply.
struct RegraRotulo {
    Condicao ss;
    Condicao lp;
    Condicao orlumo;
    QString rotulo;
};

// The rules of the "Enquadramento" column; the first that holds gives the label.
const QVector<RegraRotulo>& RegrasRotulo(Programa programa)
{
    using C = Condicao;
    static const QString raziviv = QStringLiteral("Raziviv Nacional");
    static const QString brevant = QStringLiteral("Brevant");
    static const QString geral = QStringLiteral("Geral");
    // With SS Null and LP true, a false Orlumo meets the second rule, but a true Orlumo meets
    // none, because the third wants SS explicitly false.
    static const QVector<RegraRotulo> tervano = {
        {C::Verdadeira, C::Qualquer, C::Qualquer, raziviv},
        {C::NaoVerdadeira, C::Verdadeira, C::Falsa, brevant},
        {C::Falsa, C::Verdadeira, C::Verdadeira, geral},
    };
    // Order matters here: with all three flags true both of the last two rules hold, and the third
    // wins with "Brevant". The table below gives "Geral" for the same flags.
    static const QVector<RegraRotulo> brevantRegras = {
        {C::Verdadeira, C::Falsa, C::Falsa, raziviv},
        {C::Falsa, C::Verdadeira, C::Falsa, brevant},
        {C::Verdadeira, C::Verdadeira, C::Qualquer, brevant},
        {C::Qualquer, C::Verdadeira, C::Verdadeira, geral},
    };
    static const QVector<RegraRotulo> orlumo = {
        {C::Verdadeira, C::Falsa, C::Falsa, raziviv},
        {C::Falsa, C::Verdadeira, C::Falsa, brevant},
        {C::Qualquer, C::Verdadeira, C::Verdadeira, geral},
        {C::Verdadeira, C::Qualquer, C::Verdadeira, geral},
    };
    switch (programa) {
    case Programa::Tervano:
        return tervano;
    case Programa::Orlumo:
        return orlumo;
    default:
        return brevantRegras;
    }
}

// The "CNPJ/CPF/Outros" column: Orlumo always masks as a CNPJ; the others mask 14 characters
// as a CNPJ and 11 as a CPF, and show anything else as stored.
QString DocumentoListado(Programa programa, QString cnpj)
{
    if (programa == Programa::Orlumo || cnpj.size() == 14)
        return FormataCNPJ(cnpj);
    if (cnpj.size() == 11)
        return FormataCPF(cnpj);
    return cnpj;
}

// The null test must come before toBool, which turns a null QVariant into false: an unset flag
// could then hide the company from the list or call for a regime switch.
Marca LeMarca(const Recordset& rs, const QString& campo)
{
    const QVariant v = rs.field(campo);
    return v.isNull() ? Marca() : Marca(v.toBool());
}

// Fields are read by column name, so a query whose rows come here must select all of
// CamposSelecao.
EmpresaSelecao LeLinha(const Recordset& rs)
{
    EmpresaSelecao e;
    e.codigo = rs.field(QStringLiteral("codigo_empresa")).toInt();
    e.nome = rs.text(QStringLiteral("nome_empresa"));
    e.cnpj = rs.text(QStringLiteral("cnpj"));
    e.tipoatividade = rs.text(QStringLiteral("tipoatividade"));
    e.uf = rs.text(QStringLiteral("uf_endereco"));
    e.logradouro = rs.text(QStringLiteral("logradouro"));
    e.numero = rs.text(QStringLiteral("numero"));
    e.cidade = rs.text(QStringLiteral("cidade"));
    e.anexo = rs.text(QStringLiteral("Anexo"));
    e.ss = LeMarca(rs, QStringLiteral("SS"));
    e.lp = LeMarca(rs, QStringLiteral("LP"));
    e.orlumo = LeMarca(rs, QStringLiteral("Orlumo"));
    return e;
}

const QString CamposSelecao =
    QStringLiteral("codigo_empresa, nome_empresa, cnpj, tipoatividade, uf_endereco, logradouro, "
                   "numero, cidade, Anexo, SS, LP, Orlumo");

} // namespace

QString ChaveEmpresa(int codigo)
{
    // Zero padding to six digits is what lets CodigoDaChave cut a fixed length. The pair is
    // reversible for codes from 0 to 999999; a longer code would lose its leading digits on the
    // way back.
    return QStringLiteral("C") + QStringLiteral("%1").arg(codigo, 6, 10, QLatin1Char('0'));
}

int CodigoDaChave(const QString& chave)
{
    return chave.right(6).toInt();
}

QString RotuloEnquadramento(Programa programa, const EmpresaSelecao& e)
{
    for (const RegraRotulo& r : RegrasRotulo(programa))
        if (Atende(r.ss, e.ss) && Atende(r.lp, e.lp) && Atende(r.orlumo, e.orlumo))
            return r.rotulo;
    // No rule held: the company is still listed, with an empty label.
    return {};
}

QVector<LinhaEmpresa> ListaEmpresas(QSqlDatabase db, Programa programa)
{
    Recordset rs;
    rs.open(db, QStringLiteral("SELECT ") + CamposSelecao +
                    QStringLiteral(" FROM empresas ORDER BY nome_empresa COLLATE portugues"));
    QVector<LinhaEmpresa> linhas;
    for (; !rs.eof(); rs.moveNext()) {
        const EmpresaSelecao e = LeLinha(rs);
        // SS false with LP Null stays in the list, and no program's rules give it a label.
        if (Falsa(e.ss) && Falsa(e.lp))
            continue;
        linhas.append({e.codigo, ChaveEmpresa(e.codigo), e.nome, DocumentoListado(programa, e.cnpj),
                       RotuloEnquadramento(programa, e)});
    }
    return linhas;
}

std::optional<EmpresaSelecao> LeEmpresaSelecao(QSqlDatabase db, int codigo)
{
    Recordset rs;
    rs.open(db,
            QStringLiteral("SELECT ") + CamposSelecao +
                QStringLiteral(" FROM empresas WHERE codigo_empresa = ?"),
            {codigo});
    if (rs.eof())
        return std::nullopt;
    EmpresaSelecao e = LeLinha(rs);
    rs.close();
    // Replaces the plain column value read by LeLinha, so the address line built later from this
    // row carries the street in its composed form.
    e.logradouro = LogradouroEmpresa(db, codigo);
    return e;
}

// Only decides; AplicaMudancaRegime does the writing.
MudancaRegime MudancaRegimeNecessaria(Programa programa, const EmpresaSelecao& e)
{
    switch (programa) {
    case Programa::Tervano:
        // A Null SS asks for no switch.
        return {Falsa(e.ss), false};
    case Programa::Brevant: {
        // LP true with Orlumo true gives {true, true}; LP false gives {true, false}; LP true with
        // Orlumo false or Null gives {false, false}.
        const bool geral = Verdadeira(e.lp) && Verdadeira(e.orlumo);
        return {Falsa(e.lp) || geral, geral};
    }
    default:
        return {};
    }
}

QString PerguntaMudancaRegime(Programa programa)
{
    return QStringLiteral(
               "Você deseja alterar o enquadramento desta empresa para a modalidade de %1?")
        .arg(TituloMudancaRegime(programa));
}

QString TituloMudancaRegime(Programa programa)
{
    return programa == Programa::Tervano ? QStringLiteral("Raziviv Nacional")
                                         : QStringLiteral("Brevant");
}

void AplicaMudancaRegime(QSqlDatabase db, Programa programa, const EmpresaSelecao& e,
                         const MudancaRegime& mudanca)
{
    if (!mudanca.necessaria)
        return;
    // In Tervano the company and its establishments change together: confirma is reached only if
    // neither update threw. The row in e is not touched and keeps the old flags.
    Transacao t(db);
    if (programa == Programa::Tervano) {
        ExecutaSQL(db,
                   QStringLiteral("UPDATE empresas SET SS = TRUE, LP = FALSE, "
                                  "Enquadramento = 'ME - Microempresa', "
                                  "EnquadramentoE = 'Nenhuma Delas' WHERE codigo_empresa = ?"),
                   {e.codigo});
        // Brevant marks the central establishment 'C'; Tervano's head office is 'M'. The
        // establishments name the company by its CNPJ's digits, or as it is stored.
        ExecutaSQL(db,
                   QStringLiteral("UPDATE filiais SET tipo = 'M' WHERE cnpj_matriz IN (?, ?) "
                                  "AND tipo = 'C'"),
                   {DigitosCNPJ(e.cnpj), e.cnpj});
    } else {
        // The optional assignment starts with a comma because it extends the SET list, ahead of
        // WHERE.
        ExecutaSQL(db,
                   QStringLiteral("UPDATE empresas SET LP = TRUE, SS = FALSE, "
                                  "Enquadramento = 'Brevant', EnquadramentoE = 'Nenhuma Delas'") +
                       (mudanca.desmarcaOrlumo ? QStringLiteral(", Orlumo = FALSE") : QString()) +
                       QStringLiteral(" WHERE codigo_empresa = ?"),
                   {e.codigo});
    }
    t.confirma();
}

bool EmpresaAceitaPeloPrograma(Programa programa, const EmpresaSelecao& e)
{
    // A Null Orlumo flag is refused like a false one.
    return programa != Programa::Orlumo || Verdadeira(e.orlumo);
}

QString DigitosCNPJ(QString cnpj)
{
    // The cut comes after the removal, since a masked CNPJ has 18 characters: "12.345.678/0001-90"
    // becomes "12345678000190".
    return cnpj.remove(QLatin1Char('.')).remove(QLatin1Char('-')).remove(QLatin1Char('/')).left(14);
}

QString EnderecoEmpresa(const EmpresaSelecao& e)
{
    // The street and its number stand apart, as the headings print them.
    return e.logradouro + QStringLiteral(" Nº ") + e.numero + QStringLiteral(" - ") + e.cidade +
           QStringLiteral(" - ") + e.uf;
}

void DefineContextoEmpresa(const EmpresaSelecao& e)
{
    // Both chart flags are assigned on every call, so nothing of the previous company's variant
    // remains. They are never true together, and any other activity type leaves both false, the
    // ordinary chart.
    PlanoSemFins = e.tipoatividade == QLatin1String("SF") || e.tipoatividade == QLatin1String("PF");
    PlanoServicos = e.tipoatividade == QLatin1String("SE");
    CNPJEmpresaAtual = e.cnpj;
    EnderecoEmpresaAtual = EnderecoEmpresa(e);
    AnexoEmpresaAtual = e.anexo;
}

bool FaltaTratamentoRepresentante(QSqlDatabase db, int codigo)
{
    Recordset rs;
    rs.open(db, QStringLiteral("SELECT Tratamento FROM representante WHERE codigo_empresa = ?"),
            {codigo});
    // The eof test goes first, as there is no row to read when the company has no representative;
    // with several rows only the first one counts.
    return rs.eof() || rs.text(QStringLiteral("Tratamento")).isEmpty();
}
