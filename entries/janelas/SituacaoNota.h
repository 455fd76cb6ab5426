#pragma once

class QComboBox;
class QLabel;
class QLineEdit;

// The note's situation box ("00 - Documento regular", "02 - Documento cancelado") and the access
// key's row, hidden until the note asks for a key: what the entry form and the edit dialog make
// alike.
void CriaSituacaoNota(QComboBox*& situacao, QLabel*& rotuloChave, QLineEdit*& chave);

// The access key's row shown while the note asks for a key; hidden, its key emptied.
void MostraChaveAcesso(QLabel* rotulo, QLineEdit* chave, bool exige);
