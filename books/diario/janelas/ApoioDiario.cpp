#include "janelas/ApoioDiario.h"

#include "interface/Mensagens.h"
#include "relatorio/TextoRelatorio.h"
#include "telas/ControlesLivro.h"

#include <QLineEdit>

using namespace Qt::StringLiterals;

bool LePeriodoDiario(QLineEdit* dataI, QLineEdit* dataF, QDate& inicio, QDate& fim)
{
    const auto recusa = [](const QString& texto, QLineEdit* foco) {
        Mensagem(texto, BotoesMensagem::Ok, IconeMensagem::Informacao, u"Aviso"_s);
        foco->setFocus();
        return false;
    };
    inicio = LeDataLivro(dataI->text());
    if (!inicio.isValid())
        return recusa(u"Por favor, informe a data inicial do livro caixa."_s, dataI);
    fim = LeDataLivro(dataF->text());
    if (!fim.isValid())
        return recusa(u"Por favor, informe a data final do livro caixa."_s, dataF);
    if (fim < inicio)
        return recusa(u"A data inicial deve ser igual ou anterior a data final."_s, dataI);
    return true;
}

QTreeWidget* ListaDiario(QWidget* pai)
{
    return ListaLivro(
        u"lvwLista"_s,
        {u"Data"_s, u"Débito"_s, u"Crédito"_s, u"Historico"_s, u"No. Doc."_s, u"Valor"_s}, {0, 3},
        pai);
}

void CorrigeNumeroLivro(QLineEdit* numero)
{
    if (NumeroLivro(numero->text()) == 0)
        numero->setText(u"1"_s);
}
