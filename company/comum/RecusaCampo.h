#pragma once

#include "core/interface/Mensagens.h"
#include "core/programa/DocumentoFiscal.h"

#include <QString>

class QLineEdit;
class QWidget;

// A refused field of a company window: the warning "Aviso" with the given icon, then the focus on
// the field (when there is one). Answers false, so a check can return it.
bool RecusaCampo(const QString& texto, IconeMensagem icone, QWidget* foco);
bool RecusaCampo(const QString& texto, QWidget* foco);
// The same for a box typed over at once: the focus back in it with its text selected.
bool RecusaCaixa(const QString& texto, IconeMensagem icone, QLineEdit* caixa);

// The CPF or CNPJ of a box through the one check of documents (DocumentoValido): true when it
// passes; else the box's message, as RecusaCampo shows it, and the focus back in the box.
bool ConfereDocumento(QLineEdit* caixa, Documento tipo, const QString& mensagem,
                      IconeMensagem icone = IconeMensagem::Exclamacao);

// A digital certificate's box (e-CPF or e-CNPJ): empty, or a CPF or CNPJ that passes the one
// check of documents; else refused as ConfereDocumento refuses.
bool ConfereCertificado(QLineEdit* caixa);
