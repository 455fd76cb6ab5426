#pragma once

#include <QString>
#include <QStringList>

// Values and lists that the company windows share.

// The Raziviv Nacional annex by its list text: "Anexo I" 1 ... "Anexo VI" 6, any other text 0.
int NumeroAnexo(const QString& texto);

// The list text of a stored annex: 1 "Anexo I" ... 6 "Anexo VI"; empty for any other number.
QString TextoAnexo(int numero);

// "Anexo I" ... "Anexo VI".
QStringList ListaAnexos();

// The kinds of activity by position, and the code stored in empresas.tipoatividade.
QStringList TiposAtividade(); // "Industrial", "Comercial", "Serviços", "Produtor Rural", ...
QString CodigoTipoAtividade(int posicao); // "IN", "CO", "SE", "RU", "SF"; "" out of range

// Whether a kind of activity needs no CNPJ: services, rural producer, non-profit.
bool AtividadeSemFins(int posicao);

// The forms of address of a legal representative, eight of them ending in a blank.
QStringList ListaTratamentos();

// The functions offered for a partner.
QStringList ListaFuncoesSociedade();

// The text without ".", "/" and "-".
QString SemPontuacao(QString texto);

// The company's own document as its identification takes it: a CNPJ; for a company that needs
// none (services, rural producer, non-profit) also nothing, a CPF, or a CEI, whose digits are
// taken as typed. A CPF or CNPJ passes the one check of documents (DocumentoValido).
bool IdentificacaoEmpresaValida(const QString& texto, bool semFins);
// What a refusal of that document says.
QString MensagemIdentificacaoEmpresa(bool semFins);

// A dd/mm/yyyy text as a date; an invalid date when it is not one.
class QDate;
QDate LeDataDigitada(const QString& texto);

// The states' list text "SP - São Paulo" reduced to its two letters.
inline QString SiglaUF(const QString& estado)
{
    return estado.left(2);
}

// The pale yellow of the boxes a company needs.
class QWidget;
void PintaObrigatorio(QWidget* controle, bool obrigatorio);
