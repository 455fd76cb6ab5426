#pragma once

#include <QString>

class QWidget;

// An open window of the program by its name, sub-window or window of its own; none: nullptr.
QWidget* JanelaAberta(const QString& nome);

// Shows the web portal window (the open one, or a new one), on its NF-e page when asked.
void AbrePortalNFe(bool paginaNFe);
