/*
 * Keeps an entry list in step with a save: the current row is rewritten from the given columns,
 * then the search runs again and the row with the remembered key is chosen anew. A derived list
 * supplies the search and may refuse either step.
 */
#include "ListaLancamentos.h"

#include "ApoioJanelas.h"
#include "core/interface/ControlesNomeados.h"

#include <QLabel>
#include <QTreeWidget>

using namespace Qt::StringLiterals;

ListaLancamentos::ListaLancamentos(QWidget* parent)
    : Formulario(parent), lblCodigo(Rotulo(u"lblCodigo"_s, u"lblCodigo"_s))
{
    lblCodigo->hide();
}

QString ListaLancamentos::chaveEscolhida() const
{
    return lblCodigo->text();
}

void ListaLancamentos::reescreveLinha(const QStringList& colunas)
{
    if (!reescreveAposSalvar())
        return;
    if (QTreeWidgetItem* item = lvwLista->currentItem())
        for (int c = 0; c < colunas.size(); ++c)
            item->setText(c, colunas[c]);
}

void ListaLancamentos::localizaDeNovo()
{
    if (!localizaAposSalvar())
        return;
    // Copied first, since the search may refill the list and change the label.
    const QString chave = lblCodigo->text();
    localiza();
    EscolheNaLista(lvwLista, chave);
}

void ListaLancamentos::fechaLista()
{
    close();
}
