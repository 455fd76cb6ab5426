/*
 * Decides whether a company may be used under the running program's tax regime and whether its
 * revenue fits the limits. The regime check reads the company's flag, asks the user when it is not
 * set and writes the regime on a yes; its outcome is also left in the shared `EmpresaEnquadrada`.
 * The revenue checks take their limits from one row of `faturamento2006` and compare integers
 * converted by `Centavos`. The size classification reads back the `Enquadramento` text that the
 * regime update writes, so the two must agree on its wording.
 */
#include "EnquadramentoEmpresa.h"

#include "core/banco/ErroBanco.h"
#include "core/banco/ExecutaSQL.h"
#include "core/banco/Recordset.h"
#include "core/interface/Mensagens.h"
#include "core/programa/Centavos.h"
#include "core/programa/EstadoPrograma.h"

#include <optional>

namespace {

// Any program other than `Tervano` takes the Brevant texts and values throughout.
bool RegimeTervano(Programa programa)
{
    return programa == Programa::Tervano;
}

// The flag of the program's regime, or nothing when the company is not registered. A flag left
// empty counts as not set.
std::optional<bool> FlagRegime(QSqlDatabase db, int codEmpresa, Programa programa)
{
    // `SistemaPrograma` supplies a column name, which cannot be a bound parameter, so it is joined
    // into the SQL and must name a column of `empresas`. The company code is bound.
    Recordset rs;
    rs.open(db,
            QStringLiteral("SELECT ") + SistemaPrograma(programa) +
                QStringLiteral(" AS flag FROM empresas WHERE codigo_empresa = ?"),
            {codEmpresa});
    if (rs.eof())
        return std::nullopt;
    return rs.field(QStringLiteral("flag")).toBool();
}

// The common refusal: shows the text, clears the shared flag that the check had set on entry, and
// answers the reverse of the success pair.
ResultadoEnquadramento VoltaSelecao(const QString& texto, Programa programa)
{
    Mensagem(texto, BotoesMensagem::Ok, IconeMensagem::Exclamacao, NomePrograma(programa));
    EmpresaEnquadrada = false;
    return {false, true};
}

struct Limites {
    qint64 me;
    qint64 epp;
};

// Throws instead of answering zeros when the row is missing: with limits of 0, every company with
// revenue would count as over the limit.
Limites LimitesFaturamento(QSqlDatabase db)
{
    Recordset rs;
    rs.open(db,
            QStringLiteral("SELECT limite_me,limite_epp FROM faturamento2006 WHERE atividade=12"));
    if (rs.eof())
        throw ErroBanco(QStringLiteral("A tabela faturamento2006 não tem os limites de "
                                       "faturamento da atividade 12."));
    return {Centavos(rs.field(QStringLiteral("limite_me")).toDouble()),
            Centavos(rs.field(QStringLiteral("limite_epp")).toDouble())};
}

} // namespace

// Writes the flag and both texts in one statement, so they change together. The "ME -" at the
// start of the Tervano text is what `ClassificaPorteEmpresa` searches for; changing it here alone
// would move those companies to the EPP limit. An unknown code matches no row and changes nothing.
void EnquadraEmpresaNoRegime(QSqlDatabase db, int codEmpresa, Programa programa)
{
    const QString enquadramento =
        RegimeTervano(programa) ? QStringLiteral("ME - Microempresa") : QStringLiteral("Brevant");
    ExecutaSQL(db,
               QStringLiteral("UPDATE empresas SET ") + SistemaPrograma(programa) +
                   QStringLiteral(" = TRUE, Enquadramento = ?, EnquadramentoE = ? "
                                  "WHERE codigo_empresa = ?"),
               {enquadramento, QStringLiteral("Nenhuma Delas"), codEmpresa});
}

ResultadoEnquadramento VerificaEnquadramentoEmpresa(QSqlDatabase db, int codEmpresa,
                                                    const QString& nomeEmpresa, Programa programa)
{
    EmpresaEnquadrada = true;
    const std::optional<bool> enquadrada = FlagRegime(db, codEmpresa, programa);
    if (!enquadrada)
        return VoltaSelecao(QStringLiteral("A empresa ") + nomeEmpresa +
                                QStringLiteral(" não está cadastrada.\n\n"
                                               "Por favor selecione outra empresa!"),
                            programa);
    // Already in the regime: no question, no write and no reminders.
    if (*enquadrada)
        return {true, false};

    const bool tervano = RegimeTervano(programa);
    const QString pergunta =
        QStringLiteral("A empresa ") + nomeEmpresa +
        (tervano ? QStringLiteral(" não está enquadrada na modalidade Raziviv Nacional.")
                 : QStringLiteral(" não está enquadrada na modalidade Brevant.")) +
        QStringLiteral("\n\nVocê deseja alterar o enquadramento para esta modalidade?");
    const QString tituloPergunta = tervano ? NomePrograma(programa) : QStringLiteral("Brevant");
    // Only an explicit yes goes on to the write; any other answer leaves the database as it was.
    if (Mensagem(pergunta, BotoesMensagem::SimNao, IconeMensagem::Nenhum, tituloPergunta) !=
        RespostaMensagem::Sim)
        return VoltaSelecao(QStringLiteral("Por favor selecione outra empresa!"), programa);

    EnquadraEmpresaNoRegime(db, codEmpresa, programa);
    const QString tituloAvisos =
        tervano ? QStringLiteral("Raziviv Nacional") : QStringLiteral("Brevant");
    Mensagem(QStringLiteral("Confira os dados cadastrais da empresa selecionada no menu "
                            "Cadastros >> Enquadramento Fiscal !\n"),
             BotoesMensagem::Ok, IconeMensagem::Exclamacao, tituloAvisos);
    Mensagem(QStringLiteral("Cadastre os saldos da empresa selecionada utilizando o menu "
                            "Lançamentos >> Cadastrar Saldos !\n\n"
                            "Os saldos referentes as Receitas do Sistema Raziviv, devem ser "
                            "cadastrados no grupo \nde contas 3.5.0.0.0 !\n"),
             BotoesMensagem::Ok, IconeMensagem::Exclamacao, tituloAvisos);
    EmpresaEnquadrada = true;
    return {true, false};
}

// A company without a CNAE passes, and so does any mark other than exactly "I", an empty one
// included. When a subclass is repeated in `cnae`, the row with the lowest `codigo` decides.
bool VerificaCNAEPermitido(QSqlDatabase db, int codEmpresa)
{
    const QVariant cnae =
        ValorSQL(db, QStringLiteral("SELECT codigo_cnae FROM empresas WHERE codigo_empresa = ?"),
                 {codEmpresa});
    if (cnae.isNull())
        return true;
    const QVariant marca = ValorSQL(
        db, QStringLiteral("SELECT tervano FROM cnae WHERE subclasse = ? ORDER BY codigo LIMIT 1"),
        {cnae.toString()});
    return marca.toString() != QStringLiteral("I");
}

// Works only on its arguments, without the database. For each partner it adds the company's
// revenue to that of all the partner's participations, and fails only if one of them is above 10
// percent and the sum exceeds the limit. With revenue 300 and limit 480, participations of 5% and
// 20% in companies earning 100 each give 500 and fail; at 10% each they pass. No partners means
// true.
bool ParticipacoesDentroDoLimite(const QStringList& cpfsSocios,
                                 const QVector<ParticipacaoSocio>& participacoes,
                                 qint64 receitaCentavos, qint64 limiteEppCentavos)
{
    for (const QString& cpf : cpfsSocios) {
        qint64 soma = receitaCentavos;
        bool participacaoRelevante = false;
        for (const ParticipacaoSocio& p : participacoes) {
            // CPFs are compared as exact text, so both tables must write them in the same format.
            if (p.cpf != cpf)
                continue;
            // Once set, the mark stays for this partner, so the order of the participations does
            // not matter.
            participacaoRelevante = participacaoRelevante || p.porcentual > Centavos(10.0);
            soma += p.faturamento;
        }
        if (participacaoRelevante && soma > limiteEppCentavos)
            return false;
    }
    return true;
}

qint64 LimiteEppCentavos(QSqlDatabase db)
{
    return LimitesFaturamento(db).epp;
}

// Loads the data for `ParticipacoesDentroDoLimite`. The limits are read first, so a missing limits
// row throws even for a company without partners.
bool VerificaParticipacoesSocios(QSqlDatabase db, int codEmpresa, double receitaAno)
{
    const qint64 limiteEpp = LimitesFaturamento(db).epp;
    QStringList cpfs;
    Recordset socios;
    socios.open(db, QStringLiteral("SELECT cpf FROM socios WHERE codigo_empresa = ?"),
                {codEmpresa});
    for (; !socios.eof(); socios.moveNext())
        cpfs << socios.text(QStringLiteral("cpf"));
    QVector<ParticipacaoSocio> participacoes;
    Recordset rs;
    rs.open(db,
            QStringLiteral("SELECT cpf_socio, porcentual_empresa, faturamento_empresa "
                           "FROM participacoes WHERE codempresa = ?"),
            {codEmpresa});
    for (; !rs.eof(); rs.moveNext())
        participacoes.append(
            {rs.text(QStringLiteral("cpf_socio")),
             Centavos(rs.field(QStringLiteral("porcentual_empresa")).toDouble()),
             Centavos(rs.field(QStringLiteral("faturamento_empresa")).toDouble())});
    return ParticipacoesDentroDoLimite(cpfs, participacoes, Centavos(receitaAno), limiteEpp);
}

// Picks the limit by the registered text: with "ME -" in it, in any letter case, the ME limit
// applies; anything else, "Brevant" or an empty text included, falls under EPP. Revenue equal to
// the limit is still within it: with `limite_me` at 1000, revenue of 1000 gives "OKME" and 1001
// gives "UME".
QString ClassificaPorteEmpresa(QSqlDatabase db, int codEmpresa, double receitaAno)
{
    const QString enquadramento =
        ValorSQL(db, QStringLiteral("SELECT enquadramento FROM empresas WHERE codigo_empresa = ?"),
                 {codEmpresa})
            .toString();
    const Limites limites = LimitesFaturamento(db);
    const qint64 receita = Centavos(receitaAno);
    if (enquadramento.contains(QStringLiteral("ME -"), Qt::CaseInsensitive))
        return receita > limites.me ? QStringLiteral("UME") : QStringLiteral("OKME");
    return receita > limites.epp ? QStringLiteral("UEPP") : QStringLiteral("OKEPP");
}
