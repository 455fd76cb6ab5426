/*
 * Prints the refused files as a paged table: rows are copied from the error list into the report,
 * which then draws any page on its own from its number. Each page is a fixed frame with headings,
 * then up to 37 rows whose texts are cut to their columns. The error list is discarded only after
 * the preview closes.
 */
#include "RelatorioNotasNaoImportadas.h"

#include "core/interface/QuadroPrincipal.h"
#include "core/janelas/frmImpXMLErro.h"
#include "core/programa/EstadoPrograma.h"
#include "core/relatorio/frmImpressao.h"

#include <QTreeWidget>

using namespace Qt::StringLiterals;

namespace {

// The line between the file names and the messages: room for a name of some 75 characters.
constexpr double DivisaoColunas = 110;

// The text cut from its end until it and "..." fit in `cabe`, when it is wider than `limite`.
QString Corta(const CanvasRelatorio& c, QString texto, double limite, double cabe)
{
    // Two widths, so a text barely over is not cut for nothing: in the file column (93 and 90) a
    // name 92 wide prints whole, while one 94 wide is shortened until it fits 90 with its dots.
    if (c.largura(texto) <= limite)
        return texto;
    while (!texto.isEmpty() && c.largura(texto + u"..."_s) > cabe)
        texto.chop(1);
    return texto + u"..."_s;
}

} // namespace

RelatorioNotasNaoImportadas::RelatorioNotasNaoImportadas(QString empresa, QList<Linha> linhas,
                                                         QDate emissao)
    : empresa_(std::move(empresa)), linhas_(std::move(linhas)), emissao_(emissao)
{
}

QList<RelatorioNotasNaoImportadas::Linha>
RelatorioNotasNaoImportadas::LinhasDaLista(const QTreeWidget* lista)
{
    QList<Linha> linhas;
    // Column 0, the file's number, is left out.
    for (int i = 0; i < lista->topLevelItemCount(); ++i)
        linhas.append({lista->topLevelItem(i)->text(1), lista->topLevelItem(i)->text(2)});
    return linhas;
}

int RelatorioNotasNaoImportadas::totalPaginas() const
{
    // Rounds up: 37 rows give 1 page, 38 give 2, and an empty list gives 0.
    return int((linhas_.size() + LinhasPorPagina - 1) / LinhasPorPagina);
}

void RelatorioNotasNaoImportadas::desenhaPagina(CanvasRelatorio& canvas, int pagina, Destino) const
{
    Box(canvas, pagina);
    Emitir(canvas, pagina);
}

void RelatorioNotasNaoImportadas::Box(CanvasRelatorio& c, int pagina) const
{
    c.retangulo(15, 17, 285, 195);
    c.retangulo(15, 37, 285, 42);
    // A rectangle of no width draws the vertical line between the columns.
    c.retangulo(DivisaoColunas, 37, DivisaoColunas, 195);
    c.fonte(u"Tahoma"_s, 14);
    c.imprimeEm(20, 20, empresa_);
    c.fonte(u"Tahoma"_s, 8);
    c.imprimeEm(20, 28, u"NOTAS NÃO IMPORTADAS"_s);
    c.imprimeDireita(192, 28, u"DATA DE EMISSÃO: "_s + emissao_.toString(u"dd/MM/yyyy"_s));
    c.imprimeDireita(192, 28 + c.alturaLinha(), u"FOLHA: %1/%2"_s.arg(pagina).arg(totalPaginas()));
    c.imprimeEm(18, 38, u"Arquivo"_s);
    c.imprimeEm(DivisaoColunas + 3, 38, u"Mensagem"_s);
}

void RelatorioNotasNaoImportadas::Emitir(CanvasRelatorio& c, int pagina) const
{
    c.fonte(u"Tahoma"_s, 7);
    // Pages count from 1, rows from 0: page 2 starts at row 37.
    const int primeira = (pagina - 1) * LinhasPorPagina;
    for (int i = primeira; i < linhas_.size() && i < primeira + LinhasPorPagina; ++i) {
        // Rows are 4 apart, so the 37th stands at 45 + 4 * 36 = 189, above the frame's bottom at
        // 195.
        const double y = 45 + 4 * (i - primeira);
        c.imprimeEm(16, y, Corta(c, linhas_[i].arquivo, DivisaoColunas - 17, DivisaoColunas - 20));
        // The message stays inside the frame, which ends at 285 mm.
        const double mensagem = 285 - DivisaoColunas - 5;
        c.imprimeEm(DivisaoColunas + 3, y, Corta(c, linhas_[i].erro, mensagem, mensagem - 3));
    }
}

void MostraNotasNaoImportadas()
{
    auto modelo = std::make_shared<RelatorioNotasNaoImportadas>(
        NomeEmpresaAtual,
        RelatorioNotasNaoImportadas::LinhasDaLista(FormImpXMLErro().lvwListaErros));
    // The print window deletes itself when it closes.
    auto* janela = new frmImpressao(u"frmImpXMLErro"_s, u"Notas não importadas"_s, modelo,
                                    QuadroPrincipal::atual());
    // Blocks until the preview closes; the window may be gone afterwards, so it is not touched
    // again.
    janela->exec();
    DescarregaFormImpXMLErro();
}
