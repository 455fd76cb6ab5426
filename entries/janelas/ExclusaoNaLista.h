#pragma once

class QTreeWidget;

// The deletion of the entry lists: asks, tests the entry's year, deletes the entry with its
// notes, items, taxes, freight and instalments in one transaction and removes its row. True
// when the entry was deleted.
bool ExcluiLancamentoDaLista(QTreeWidget* lista);
