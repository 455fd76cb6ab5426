/*
 * Prints from the preview: imprime wraps the window's model in PaginasDoModelo, which cuts out the
 * pages wanted, and hands that to ImprimeModelo.
 */
#include "frmRelatoriosISSQN.h"

#include "ModelosISSQN.h"
#include "core/interface/Mensagens.h"
#include "core/relatorio/DocumentoImpressao.h"

using namespace Qt::StringLiterals;

void AvisaDevidoNegativo(const QuadroAjusteISSQN& quadro)
{
    if (quadro.devido < 0)
        Mensagem(u"O valor do ISS Devido não pode ser negativo, reveja os lançamentos."_s,
                 BotoesMensagem::Ok, IconeMensagem::Informacao, QString());
}

frmRelatoriosISSQN::frmRelatoriosISSQN(const QString& nome, std::shared_ptr<ModeloImpressao> modelo,
                                       bool soPaginaMostrada, QWidget* parent)
    : frmImpressao(nome, u"Impressão - Relatórios"_s, std::move(modelo), parent),
      soPaginaMostrada_(soPaginaMostrada)
{
}

void frmRelatoriosISSQN::imprime()
{
    if (!modelo())
        return;
    // The model is the window's for its whole life: the print only borrows it.
    const std::shared_ptr<const ModeloImpressao> atual(modelo(), [](const ModeloImpressao*) {});
    if (const auto* quadro = dynamic_cast<const ModeloQuadroAjusteISSQN*>(modelo()))
        AvisaDevidoNegativo(quadro->quadro());
    // On page 3 of 5 a book prints pages 3 to 5, numbered 1 to 3; the table on page 2 prints just
    // that one.
    const int ate = soPaginaMostrada_ ? pagina() : totalPaginas();
    if (!ImprimeModelo(PaginasDoModelo(atual, pagina(), ate)))
        return;
    // Reached only when ImprimeModelo returned true: a book goes back to its first page, the table
    // stays put.
    if (!soPaginaMostrada_)
        vaiParaPagina(1);
}
