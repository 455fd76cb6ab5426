/*
 * Edits the establishments of one company, the rows of filiais that share its cnpj_matriz. The
 * window and its fields come from the base class; the code here supplies the list, the checks, the
 * writing and the rule for closing. Saving goes through salva, which runs verifica and then grava
 * inside one transaction and reports a refusal afterwards. A row code of 0 stands for an
 * establishment not yet stored. Bookkeeping entries point to an establishment by its state
 * registration, not by its code, which is why changing a registration or deleting a row also
 * involves lancamentos.
 */
#include "frmEdFiliais.h"

#include "company/comum/DadosEmpresa.h"
#include "core/banco/ExecutaSQL.h"
#include "core/banco/Recordset.h"
#include "core/banco/Transacao.h"
#include "core/interface/Mensagens.h"
#include "core/interface/TeclasControle.h"
#include "core/programa/DocumentoFiscal.h"
#include "core/programa/EstadoPrograma.h"
#include "core/programa/Programa.h"

#include <QComboBox>
#include <QLineEdit>
#include <QTreeWidget>

namespace {

// The head office's name in the two checks: Tervano refuses a second "centralizador" and asks for
// a "matriz"; Brevant and Orlumo the reverse.
QString NomeMatriz(bool recusaSegunda)
{
    // Comparing the two booleans swaps the names between the two checks. With the program test
    // false and recusaSegunda false, the sides are equal and give "centralizador"; with
    // recusaSegunda true they differ and give "matriz".
    return (ProgramaAtual() == Programa::Tervano) == recusaSegunda ? QStringLiteral("centralizador")
                                                                   : QStringLiteral("matriz");
}

} // namespace

// Expects the CNPJ in the form in which cnpj_matriz is stored, since the query compares for
// equality. The LEFT JOIN keeps an establishment whose municipality code has no match; an inner
// join would drop it from the list.
QVector<LinhaEstabelecimento> EstabelecimentosGravados(const QString& cnpjMatriz)
{
    QVector<LinhaEstabelecimento> linhas;
    Recordset rs;
    rs.open(ConexaoBanco,
            QStringLiteral("SELECT f.*, m.cidade AS cidade FROM filiais f LEFT JOIN municipios m "
                           "ON m.codigo = f.codmunicipio WHERE f.cnpj_matriz = ? ORDER BY "
                           "f.codigo"),
            {cnpjMatriz});
    for (; !rs.eof(); rs.moveNext()) {
        const auto t = [&rs](const char* c) { return rs.text(QString::fromLatin1(c)); };
        LinhaEstabelecimento l;
        l.codigo = rs.field(QStringLiteral("codigo")).toInt();
        // Any stored type other than "M" is read as a branch, so the rest of the code meets only
        // these two values.
        l.dados.tipo = t("tipo") == QLatin1String("M") ? u'M' : u'F';
        l.dados.estado = t("estado");
        l.dados.codMunicipio = rs.field(QStringLiteral("codmunicipio")).toInt();
        l.dados.endereco = t("endereco");
        l.dados.complemento = t("complemento");
        l.dados.cnpj = t("cnpj_filial");
        // Despite its name, the column cnpj_cgcte holds the state registration; the
        // establishment's own CNPJ is in cnpj_filial.
        l.dados.inscricaoEstadual = t("cnpj_cgcte");
        l.dados.inscricaoMunicipal = t("insc_municipal");
        l.cidade = t("cidade");
        linhas.append(l);
    }
    return linhas;
}

// Counts the company's other establishments that have the given value in one column. The row being
// edited is left out through its code: saving row 7 with its CNPJ unchanged must not find row 7
// itself as a duplicate.
int OutrosEstabelecimentos(const QString& cnpjMatriz, const QString& coluna, const QVariant& valor,
                           int codigoProprio)
{
    // A placeholder can stand for a value but not for a column name, so coluna is joined into the
    // SQL text. Pass only names fixed in the code, never typed text.
    return ValorSQL(ConexaoBanco,
                    QStringLiteral("SELECT COUNT(*) FROM filiais WHERE cnpj_matriz = ? AND ") +
                        coluna + QStringLiteral(" = ? AND codigo <> ?"),
                    {cnpjMatriz, valor, codigoProprio})
        .toInt();
}

frmEdFiliais::frmEdFiliais(QWidget* parent) : JanelaEstabelecimentos(parent)
{
    setObjectName(QStringLiteral("frmEdFiliais"));
    lvwEstabelecimentos->setHeaderLabels(
        {QStringLiteral("Tipo"), QStringLiteral("Estado"), QStringLiteral("Município"),
         QStringLiteral("Insc. Estadual"), QStringLiteral("Endereço")});
    Teclas(txtInscMunicipal).selecionaAoEntrar();
}

void frmEdFiliais::aoCarregar()
{
    // A CNPJ set before loading is kept; otherwise the current company's is taken without
    // punctuation. The list, the duplicate checks, the insert and the closing check all depend on
    // this value.
    if (cnpjEmpresa.isEmpty())
        cnpjEmpresa = SemPontuacao(CNPJEmpresaAtual);
    // The registrations this company needs.
    const QString tipo = ValorSQL(ConexaoBanco,
                                  QStringLiteral("SELECT tipoatividade FROM empresas WHERE "
                                                 "codigo_empresa = ?"),
                                  {CodEmpresaAtual})
                             .toString();
    const bool icms =
        ValorSQL(ConexaoBanco, QStringLiteral("SELECT icms FROM empresas WHERE codigo_empresa = ?"),
                 {CodEmpresaAtual})
            .toBool();
    // The colours only guide the user; refusals come from verifica. A company of type "SE" that is
    // also marked for icms gets both registrations painted, one of type "SE" without icms only the
    // municipal one.
    const bool servicos = tipo == QLatin1String("SE");
    PintaObrigatorio(txtInscMunicipal, servicos);
    PintaObrigatorio(txtIE, !servicos || icms);
}

// Reads the database on each call, so the list shows what is stored and not what is being typed.
QVector<LinhaEstabelecimento> frmEdFiliais::linhas() const
{
    return EstabelecimentosGravados(cnpjEmpresa);
}

bool frmEdFiliais::salva(const EstabelecimentoNovaEmpresa& e, int codigo)
{
    // Needs no database, so it runs before a transaction is opened.
    if (!DocumentoValido(txtCNPJ->text(), Documento::CNPJ))
        return falha(QStringLiteral("Por favor, informe corretamente o CNPJ do estabelecimento."),
                     txtCNPJ);
    // The checks read in the transaction that writes, so no other PC's row slips in between;
    // a refusal is shown only once the transaction is rolled back.
    std::optional<Recusa> recusa;
    {
        Transacao t(ConexaoBanco);
        recusa = verifica(e, codigo);
        if (!recusa) {
            grava(e, codigo);
            // Only this call makes the changes permanent. An exception thrown in verifica or grava
            // leaves the block without reaching it.
            t.confirma();
            return true;
        }
    }
    return falha(recusa->texto, recusa->controle);
}

// Returns the first refusal found, with the control it concerns, or nothing when the data may be
// written. It shows no message itself, because it runs while salva's transaction is open. Required
// fields are tested before duplicates.
std::optional<frmEdFiliais::Recusa> frmEdFiliais::verifica(const EstabelecimentoNovaEmpresa& e,
                                                           int codigo) const
{
    Recordset empresa;
    empresa.open(
        ConexaoBanco,
        QStringLiteral("SELECT tipoatividade, icms FROM empresas WHERE codigo_empresa = ?"),
        {CodEmpresaAtual});
    // If the company row is not found, both flags are false and neither registration is demanded.
    const bool servicos =
        !empresa.eof() && empresa.text(QStringLiteral("tipoatividade")) == QLatin1String("SE");
    const bool icms = !empresa.eof() && empresa.field(QStringLiteral("icms")).toBool();
    if (servicos && e.inscricaoMunicipal.isEmpty())
        return Recusa{QStringLiteral("Por favor, informe corretamente a Inscrição Municipal do "
                                     "estabelecimento."),
                      txtInscMunicipal};
    if (icms && e.inscricaoEstadual.isEmpty())
        return Recusa{QStringLiteral("Por favor, informe corretamente a Inscrição Estadual do "
                                     "estabelecimento."),
                      txtIE};
    if (OutrosEstabelecimentos(cnpjEmpresa, QStringLiteral("cnpj_cgcte"), e.inscricaoEstadual,
                               codigo) > 0)
        return Recusa{QStringLiteral("Já existe uma filial cadastrada nesta empresa utilizando "
                                     "este número de Inscrição Estadual."),
                      txtIE};
    if (OutrosEstabelecimentos(cnpjEmpresa, QStringLiteral("cnpj_filial"), e.cnpj, codigo) > 0)
        return Recusa{QStringLiteral("Já existe uma filial cadastrada nesta empresa utilizando "
                                     "este CNPJ."),
                      txtCNPJ};
    // Only the head office is limited to one; branches may repeat. To move the role from row 3 to
    // row 5, row 3 has to be saved as a branch first.
    if (e.tipo == u'M' && OutrosEstabelecimentos(cnpjEmpresa, QStringLiteral("tipo"),
                                                 QStringLiteral("M"), codigo) > 0)
        return Recusa{QStringLiteral("Só pode haver um estabelecimento %1.").arg(NomeMatriz(true)),
                      cboTipo};

    return std::nullopt;
}

// Call it only within a transaction, as salva does: an edit can touch four tables, and a failure
// halfway would leave entries under a registration that no establishment has.
void frmEdFiliais::grava(const EstabelecimentoNovaEmpresa& e, int codigo)
{
    // The order must match the column lists of both the UPDATE and the INSERT below. Each
    // statement appends one ninth value: the row code for the WHERE, or the head office's CNPJ for
    // the new row.
    const QVariantList valores = {
        e.estado,      QString(e.tipo), e.codMunicipio,       e.endereco,
        e.complemento, e.cnpj,          e.inscricaoMunicipal, e.inscricaoEstadual};
    if (codigo != 0) {
        // The entries and legacy rows of the old registration take the new one; an
        // establishment without a registration relabels nothing.
        const QString antiga =
            ValorSQL(ConexaoBanco,
                     QStringLiteral("SELECT cnpj_cgcte FROM filiais WHERE codigo = ?"), {codigo})
                .toString();
        if (!antiga.isEmpty() && antiga != e.inscricaoEstadual) {
            ExecutaSQL(ConexaoBanco,
                       QStringLiteral("UPDATE lancamentos SET codfilial = ? WHERE codfilial = ? "
                                      "AND codempresa = ?"),
                       {e.inscricaoEstadual, antiga, CodEmpresaAtual});
            ExecutaSQL(ConexaoBanco,
                       QStringLiteral("UPDATE complementares SET estabelecimento = ? WHERE "
                                      "estabelecimento = ? AND codempresa = ?"),
                       {e.inscricaoEstadual, antiga, CodEmpresaAtual});
            ExecutaSQL(ConexaoBanco,
                       QStringLiteral("UPDATE complementares1 SET cgcte = ? WHERE cgcte = ?"),
                       {e.inscricaoEstadual, antiga});
        }
        ExecutaSQL(ConexaoBanco,
                   QStringLiteral("UPDATE filiais SET estado = ?, tipo = ?, codmunicipio = ?, "
                                  "endereco = ?, complemento = ?, cnpj_filial = ?, "
                                  "insc_municipal = ?, cnpj_cgcte = ? WHERE codigo = ?"),
                   valores + QVariantList{codigo});
    } else {
        ExecutaSQL(ConexaoBanco,
                   QStringLiteral("INSERT INTO filiais (estado, tipo, codmunicipio, endereco, "
                                  "complemento, cnpj_filial, insc_municipal, cnpj_cgcte, "
                                  "cnpj_matriz) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                   valores + QVariantList{cnpjEmpresa});
    }
}

// Returns false, after telling the user, when entries still refer to the establishment, and true
// once the delete has run. The head office may be deleted too; podeFechar then asks for a new one.
bool frmEdFiliais::exclui(int codigo)
{
    const QString inscricao =
        ValorSQL(ConexaoBanco, QStringLiteral("SELECT cnpj_cgcte FROM filiais WHERE codigo = ?"),
                 {codigo})
            .toString();
    // Entries are found by registration, so an establishment without one has none to look for and
    // goes straight to the delete.
    if (!inscricao.isEmpty() &&
        ValorSQL(ConexaoBanco,
                 QStringLiteral("SELECT COUNT(*) FROM lancamentos WHERE codfilial = ?"),
                 {inscricao})
                .toInt() > 0) {
        Mensagem(QStringLiteral("Esta filial possui lançamentos vinculados a ela.\r"
                                "Não é possível excluir os dados desta filial."),
                 BotoesMensagem::Ok, IconeMensagem::Critico, QStringLiteral("Aviso"));
        return false;
    }
    ExecutaSQL(ConexaoBanco, QStringLiteral("DELETE FROM filiais WHERE codigo = ?"), {codigo});
    return true;
}

// Complements verifica: that one refuses a second head office, this one asks for at least one. The
// test waits until closing because the company may be without one for a while, for example between
// saving the old one as a branch and naming its successor.
bool frmEdFiliais::podeFechar()
{
    if (ValorSQL(ConexaoBanco,
                 QStringLiteral("SELECT COUNT(*) FROM filiais WHERE cnpj_matriz = ? AND "
                                "tipo = 'M'"),
                 {cnpjEmpresa})
            .toInt() > 0)
        return true;
    Mensagem(QStringLiteral("É necessário cadastrar ao menos um estabelecimento %1.")
                 .arg(NomeMatriz(false)),
             BotoesMensagem::Ok, IconeMensagem::Exclamacao, QStringLiteral("Aviso"));
    return false;
}
