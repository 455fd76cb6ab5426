#pragma once

#include <QSqlDatabase>
#include <QString>
#include <QStringList>

class QWidget;

// Tells the user that this version lacks the function: "Esta função não está disponível nesta
// versão.", the answer of a command whose window is not built yet.
void AvisaFuncaoIndisponivel();

// A new window of the program by its registered name, with the main window as parent; nullptr,
// after telling the user that this version lacks it, when no window of that name is registered.
QWidget* CriaJanelaDisponivel(const QString& nome);

// Whether the database has every one of the tables. When one is missing (its area is not built
// yet), tells the user so as for a window not built yet, and returns false: the caller then
// reads and writes nothing. When the database cannot be asked, shows what failed and returns
// false.
bool TabelasDisponiveis(QSqlDatabase db, const QStringList& tabelas);
