/*
 * Counts the pending blocks first, so that the progress has its total and an empty list costs no
 * window, then completes the lines block by block.
 */
#include "LinhasComProgresso.h"

#include "declarations/arquivo/ProgressoArquivo.h"
#include "fiscalbooks/leitura/LinhasCompletadas.h"

using namespace Qt::StringLiterals;

void CompletaLinhasComProgresso(QWidget* janela, QSqlDatabase db, int empresa)
{
    const qsizetype blocos = BlocosDeLinhasACompletar(db, empresa);
    if (blocos == 0)
        return;
    ProgressoArquivo progresso(
        janela, u"Completando os livros das notas gravadas por uma versão anterior..."_s,
        int(blocos), 1000);
    CompletaLinhasGuardadas(db, empresa, progresso.passo());
}
