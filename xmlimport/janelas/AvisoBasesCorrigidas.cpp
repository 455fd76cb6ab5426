/*
 * Tells the user which imported notes had their reduced tax base corrected and offers the list for
 * printing. AvisaBasesCorrigidas reads the pending corrections, marks them as told, sums them up
 * by note in a question and, on yes, hands the rows to RelatorioBasesCorrigidas in a print window.
 * The report draws one page at a time from the rows it holds, with the Colunas table giving
 * position and alignment to both titles and values.
 */
#include "AvisoBasesCorrigidas.h"
#include "xmlimport/JanelasImportacaoXML.h"

#include "core/banco/ErroBanco.h"
#include "core/interface/Mensagens.h"
#include "core/interface/QuadroPrincipal.h"
#include "core/numeros/NumeroDigitado.h"
#include "core/programa/EstadoPrograma.h"
#include "core/relatorio/frmImpressao.h"

#include <QSet>

using namespace Qt::StringLiterals;

namespace {

// The notes named in the message; the list holds them all.
constexpr int NotasNaMensagem = 15;

struct Coluna {
    const char* titulo;
    double x; // the left edge of a text, the right edge of an amount
    bool valor;
};

// The order must match textos in desenhaPagina, which is read by the same index: a column added
// here needs a text at the same position, or the loop reads past the end.
const Coluna Colunas[] = {
    {"Empresa", 16, false},       {"Nota", 80, false},          {"Emissão", 100, false},
    {"Produto", 120, false},      {"Tributo", 148, false},      {"Base antes", 183, true},
    {"Redução antes", 205, true}, {"Imposto antes", 227, true}, {"Base", 249, true},
    {"Redução", 267, true},       {"Imposto", 284, true},
};

// Also the key that tells notes apart: the same number on another date or in another company is a
// different note.
QString Nota(const BaseCorrigida& b)
{
    return u"%1 de %2 (%3)"_s.arg(b.nrDoc, b.emissao.toString(u"dd/MM/yyyy"_s), b.empresa);
}

} // namespace

RelatorioBasesCorrigidas::RelatorioBasesCorrigidas(QList<BaseCorrigida> linhas, QDate emissao)
    : linhas_(std::move(linhas)), emissao_(emissao)
{
}

int RelatorioBasesCorrigidas::totalPaginas() const
{
    // Rounds up: 37 rows give (37 + 36) / 37 = 1 page, 38 give 2, and no rows give 0.
    return int((linhas_.size() + LinhasPorPagina - 1) / LinhasPorPagina);
}

void RelatorioBasesCorrigidas::desenhaPagina(CanvasRelatorio& c, int pagina, Destino) const
{
    c.retangulo(15, 17, 285, 195);
    c.retangulo(15, 37, 285, 42);
    c.fonte(u"Tahoma"_s, 14);
    c.imprimeEm(20, 20, u"NOTAS CORRIGIDAS NA ATUALIZAÇÃO"_s);
    c.fonte(u"Tahoma"_s, 8);
    c.imprimeEm(20, 28, u"BASE DE CÁLCULO REDUZIDA DAS NOTAS IMPORTADAS"_s);
    c.imprimeDireita(283, 20, u"DATA DE EMISSÃO: "_s + emissao_.toString(u"dd/MM/yyyy"_s));
    c.imprimeDireita(283, 28, u"FOLHA: %1/%2"_s.arg(pagina).arg(totalPaginas()));
    for (const Coluna& k : Colunas) {
        const QString titulo = QString::fromUtf8(k.titulo);
        if (k.valor)
            c.imprimeDireita(k.x, 38, titulo);
        else
            c.imprimeEm(k.x, 38, titulo);
    }
    c.fonte(u"Tahoma"_s, 7);
    // Pages count from 1, so page 2 starts at index 37; the loop also stops where the rows end, on
    // a last page that is not full.
    const int primeira = (pagina - 1) * LinhasPorPagina;
    for (int i = primeira; i < linhas_.size() && i < primeira + LinhasPorPagina; ++i) {
        const BaseCorrigida& b = linhas_[i];
        // Rows are 4 apart, so the 37th lies at 45 + 4 * 36 = 189, above the frame's lower edge at
        // 195. Raising LinhasPorPagina needs a smaller step.
        const double y = 45 + 4 * (i - primeira);
        // One text for each entry of Colunas, in its order. Company and product are cut to limit
        // how far they run towards the next column.
        const QString textos[] = {
            b.empresa.left(40),
            b.nrDoc,
            b.emissao.toString(u"dd/MM/yyyy"_s),
            b.produto.left(18),
            b.tributo,
            TextoValorCentavos(b.baseAntes),
            TextoValorCentavos(b.reducaoAntes),
            TextoValorCentavos(b.valorAntes),
            TextoValorCentavos(b.base),
            TextoValorCentavos(b.reducao),
            TextoValorCentavos(b.valor),
        };
        for (int k = 0; k < int(std::size(Colunas)); ++k) {
            if (Colunas[k].valor)
                c.imprimeDireita(Colunas[k].x, y, textos[k]);
            else
                c.imprimeEm(Colunas[k].x, y, textos[k]);
        }
    }
}

void AvisaBasesCorrigidas()
{
    QList<BaseCorrigida> linhas;
    try {
        linhas = BasesCorrigidasAAvisar(ConexaoBanco);
        if (linhas.isEmpty())
            return;
        // Marked before the question is shown, so answering no does not bring the same notice
        // back. If reading or marking fails, only the error is shown.
        MarcaBasesCorrigidasAvisadas(ConexaoBanco);
    } catch (const ErroBanco& e) {
        Mensagem(e.descricao(), BotoesMensagem::Ok, IconeMensagem::Critico);
        return;
    }
    QStringList notas;
    QSet<QString> vistas;
    // Several rows may belong to one note. The set finds the repeats, while the list keeps the
    // notes in the order they first appear.
    for (const BaseCorrigida& b : linhas) {
        const QString nota = Nota(b);
        if (!vistas.contains(nota)) {
            vistas.insert(nota);
            notas << nota;
        }
    }
    // With 20 notes, 15 are named and a last line counts the other 5; the total in the text stays
    // 20.
    QStringList nomeadas = notas.mid(0, NotasNaMensagem);
    if (notas.size() > NotasNaMensagem)
        nomeadas << u"e mais %1 notas."_s.arg(notas.size() - NotasNaMensagem);
    const QString texto =
        (notas.size() == 1 ? u"A atualização corrigiu a base de cálculo reduzida dos impostos de "
                             "1 nota fiscal importada:"_s
                           : u"A atualização corrigiu a base de cálculo reduzida dos impostos de "
                             "%1 notas fiscais importadas:"_s.arg(notas.size())) +
        u"\n\n"_s + nomeadas.join(u'\n') +
        u"\n\nOs livros e arquivos dessas notas mudam. Deseja imprimir a lista das correções?"_s;
    if (Mensagem(texto, BotoesMensagem::SimNao, IconeMensagem::Pergunta) != RespostaMensagem::Sim)
        return;
    // The rows are moved into the report, so linhas must not be read from here on.
    auto modelo = std::make_shared<RelatorioBasesCorrigidas>(std::move(linhas));
    // The print window deletes itself when it closes.
    auto* janela = new frmImpressao(u"frmBasesCorrigidas"_s, u"Notas corrigidas"_s, modelo,
                                    QuadroPrincipal::atual());
    // The pointer must not be used after this call.
    janela->exec();
}
