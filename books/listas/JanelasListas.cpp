/*
 * Creates five print windows: four show rows handed over by the window that opens them, and one
 * prints a plate from the company's own record. Janela builds a frmImpressao, and each creator
 * gives it a factory that makes the print model. The four list factories take their rows from the
 * window's property through Linhas when they run, so the opener has to set that property before
 * the model is built. Company data comes from the program's globals and from queries on
 * ConexaoBanco.
 */
#include "JanelasListas.h"

#include "ImpressoesListas.h"
#include "books/telas/ControlesLivro.h"
#include "books/termos/TermosLivro.h"
#include "chart/apoio/JanelasApoio.h"
#include "core/banco/Recordset.h"
#include "core/interface/ControlesNomeados.h"
#include "core/interface/RegistroJanelas.h"
#include "core/interface/mod_Formatacao.h"
#include "core/programa/EstadoPrograma.h"
#include "core/relatorio/frmImpressao.h"

#include <QLabel>

namespace {

// The property is read at every call and not kept, so a factory sees the rows the window holds at
// that moment. An unset property gives an empty list.
QList<QStringList> Linhas(const QWidget* janela)
{
    return janela->property(PropriedadeLinhasImpressao).value<QList<QStringList>>();
}

QString CNPJEmpresa()
{
    Recordset rs;
    rs.open(ConexaoBanco, QStringLiteral("SELECT cnpj FROM empresas WHERE codigo_empresa = ?"),
            {CodEmpresaAtual});
    // A company code without a row gives an empty text, which still goes through FormataCNPJ.
    QString cnpj = rs.eof() ? QString() : rs.text(QStringLiteral("cnpj"));
    return FormataCNPJ(cnpj);
}

// The company's links to the referential chart, one text per account.
QList<QStringList> LinhasReferencias()
{
    Recordset rs;
    // The join is an inner one: a link whose account belongs neither to the company nor to
    // codempresa 0 is dropped, and an account with two links gives two rows. The company code is
    // bound twice, first for the chart's side and then for the links' side.
    rs.open(
        ConexaoBanco,
        QStringLiteral("SELECT p.codigo, p.N1, p.N2, p.N3, p.N4, p.N5, p.descricao, "
                       "r.NivelRef, r.Descricao AS descricaoRef FROM RefPlanos r "
                       "JOIN planoLPSS p ON p.codigo = r.CodPlanoLPSS "
                       "AND (p.codempresa = ? OR p.codempresa = 0) "
                       "WHERE r.CodEmpresa = ? ORDER BY p.N1, p.N2, p.N3, p.N4, p.N5, p.codigo"),
        {CodEmpresaAtual, CodEmpresaAtual});
    QList<QStringList> linhas;
    for (; !rs.eof(); rs.moveNext()) {
        // Columns N1 to N5 holding 1, 1, 2, 0 and 3 give "1.1.2.0.3"; a null column counts as 0.
        QStringList niveis;
        for (int n = 1; n <= 5; ++n)
            niveis << QString::number(rs.field(QStringLiteral("N%1").arg(n)).toLongLong());
        linhas << QStringList{
            rs.text(QStringLiteral("codigo")),
            niveis.join(u'.') + QStringLiteral(" - ") + rs.text(QStringLiteral("descricao")) +
                QStringLiteral(" | Referência: ") + rs.text(QStringLiteral("NivelRef")) +
                QStringLiteral(" - ") + rs.text(QStringLiteral("descricaoRef"))};
    }
    return linhas;
}

// A factory that must capture its own window cannot exist before it, so those creators pass
// nullptr here and call defineFabrica again once they have the pointer.
frmImpressao* Janela(const QString& nome, const QString& titulo, QWidget* pai,
                     frmImpressao::FabricaModelo fabrica)
{
    auto* janela = new frmImpressao(nome, titulo, nullptr, pai);
    janela->defineFabrica(std::move(fabrica));
    return janela;
}

QWidget* PlanoImpressao(QWidget* pai)
{
    auto* janela = Janela(QStringLiteral("frmPlanoImpressao"),
                          QStringLiteral("%1 - Impressão - Plano de Contas").arg(MarcaPrograma()),
                          pai, nullptr);
    janela->defineFabrica([janela] {
        return std::make_shared<ModeloLista>(
            ListaPlanoContas(Linhas(janela), NomeEmpresaAtual, CNPJEmpresa()));
    });
    return janela;
}

QWidget* ContasInutilizadas(QWidget* pai)
{
    auto* janela = Janela(QStringLiteral("frmRelContasInutilizadas"),
                          QStringLiteral("Contas Inutilizadas"), pai, nullptr);
    janela->defineFabrica([janela] {
        return std::make_shared<ModeloLista>(ListaContasInutilizadas(Linhas(janela)));
    });
    return janela;
}

QWidget* Historicos(QWidget* pai)
{
    auto* janela =
        Janela(QStringLiteral("frmRelHistorico"), QStringLiteral("Histórico Padrão"), pai, nullptr);
    janela->defineFabrica([janela] {
        // Read inside the factory, so each build of the list queries the company's data again.
        const DadosTermo empresa = LeDadosTermo(ConexaoBanco, CodEmpresaAtual, PlanoSemFins);
        return std::make_shared<ModeloLista>(
            ListaHistoricos(Linhas(janela), NomeEmpresaAtual, empresa.empresa));
    });
    return janela;
}

// The links are read once when the window is created; rows its opener adds come after them.
QWidget* Referencias(QWidget* pai)
{
    auto* janela = Janela(QStringLiteral("frmPlanoRefImpressao"),
                          QStringLiteral("Relatório de contas referenciadas"), pai, nullptr);
    // A hidden label that works as a switch: the factory below tests its text, and code that holds
    // the window can change it by finding the control's name.
    auto* tipo = Rotulo(QStringLiteral("lblTipoImpressao"), QStringLiteral("Ref"));
    tipo->setParent(janela);
    tipo->hide();
    const QString cnpj = CNPJEmpresa();
    // Held through a shared pointer so that the rows loaded by one run of the factory are still
    // there for the next, even if the factory object is copied.
    const auto ligadas = std::make_shared<QList<QStringList>>();
    janela->defineFabrica([janela, tipo, cnpj, ligadas] {
        // The query runs only while the text is "Ref" and no rows are kept; a company without
        // links has it repeated at each build.
        if (tipo->text() == QStringLiteral("Ref") && ligadas->isEmpty())
            *ligadas = LinhasReferencias();
        QList<QStringList> linhas = *ligadas;
        // The opener's rows bring their text in the first cell; it moves to the second, under an
        // empty code, to match the two cells of LinhasReferencias. An empty row gives an empty
        // text.
        for (const QStringList& linha : Linhas(janela))
            linhas << QStringList{QString(), linha.value(0)};
        return std::make_shared<ModeloLista>(ListaReferencias(linhas, NomeEmpresaAtual, cnpj));
    });
    return janela;
}

QWidget* Placa(QWidget* pai)
{
    return Janela(
        QStringLiteral("frmRelPlaca"),
        QStringLiteral("%1 - Impressão da Placa Indicativa").arg(MarcaPrograma()), pai, [] {
            // The plate takes no rows from the opener. Without a company row its three texts stay
            // empty, and rs.text is not called.
            Recordset rs;
            rs.open(ConexaoBanco,
                    QStringLiteral("SELECT nome_empresa, cnpj, Enquadramento FROM "
                                   "empresas WHERE codigo_empresa = ?"),
                    {CodEmpresaAtual});
            QString cnpj = rs.eof() ? QString() : rs.text(QStringLiteral("cnpj"));
            return std::make_shared<ModeloPlaca>(
                rs.eof() ? QString() : rs.text(QStringLiteral("nome_empresa")), FormataCNPJ(cnpj),
                rs.eof() ? QString() : rs.text(QStringLiteral("Enquadramento")));
        });
}

} // namespace

void RegistraJanelasListas()
{
    // Only the creators' addresses are handed over, so no window is built here. Each name repeats
    // the one the creator gives its frmImpressao; change both together.
    RegistraJanela(QStringLiteral("frmPlanoImpressao"), &PlanoImpressao);
    RegistraJanela(QStringLiteral("frmRelContasInutilizadas"), &ContasInutilizadas);
    RegistraJanela(QStringLiteral("frmRelHistorico"), &Historicos);
    RegistraJanela(QStringLiteral("frmPlanoRefImpressao"), &Referencias);
    RegistraJanela(QStringLiteral("frmRelPlaca"), &Placa);
}
