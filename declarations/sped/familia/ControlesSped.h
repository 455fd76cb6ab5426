#pragma once

#include "comum/CamposDeclaracao.h"

#include <QComboBox>
#include <QDate>
#include <QString>
#include <QStringList>
#include <functional>

class EscritorArquivo;
class QDialog;
class QLineEdit;
class QWidget;

// The controls and messages the SPED windows share.

QComboBox* ListaSped(const QString& nome, const QStringList& itens);
// A register window the checks send the user to, by its registered name.
void MostraCadastro(const QString& nome, bool modal);

// The end of a window's run: the file made by gera delivered to the path (its failures, a write
// failure or a database failure shown), then "Registro Gerado..." and the window closed. Whether
// the file was delivered.
bool EntregaSped(QDialog* janela, const std::function<EscritorArquivo()>& gera,
                 const QString& caminho);
