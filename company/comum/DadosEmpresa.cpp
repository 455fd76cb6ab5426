/*
 * Translates between what the company windows show and what is stored: annexes, kinds of activity,
 * documents and dates. The functions keep no state; the annex ones share one constant list of
 * numerals. The kinds of activity are tied by position alone, so their texts, their codes and
 * AtividadeSemFins() must change together.
 */
#include "DadosEmpresa.h"
#include "core/programa/DocumentoFiscal.h"

#include <QDate>
#include <QPalette>
#include <QWidget>

namespace {
// An annex's number is its position here plus one. The three annex functions take their range from
// this list's size.
const QStringList Romanos = {QStringLiteral("I"),  QStringLiteral("II"), QStringLiteral("III"),
                             QStringLiteral("IV"), QStringLiteral("V"),  QStringLiteral("VI")};
} // namespace

int NumeroAnexo(const QString& texto)
{
    // The match is exact, case included: "Anexo IV" is found at position 3 and gives 4.
    for (qsizetype i = 0; i < Romanos.size(); ++i)
        if (texto == QStringLiteral("Anexo ") + Romanos[i])
            return int(i) + 1;
    return 0;
}

QString TextoAnexo(int numero)
{
    // The range is tested before the index is used: 6 reads position 5, while 0 and 7 give an
    // empty text.
    return numero >= 1 && numero <= Romanos.size() ? QStringLiteral("Anexo ") + Romanos[numero - 1]
                                                   : QString();
}

QStringList ListaAnexos()
{
    QStringList lista;
    for (int i = 1; i <= Romanos.size(); ++i)
        lista << TextoAnexo(i);
    return lista;
}

// An entry inserted in the middle would shift the codes and the positions tested by
// AtividadeSemFins().
QStringList TiposAtividade()
{
    return {QStringLiteral("Industrial"), QStringLiteral("Comercial"), QStringLiteral("Serviços"),
            QStringLiteral("Produtor Rural"), QStringLiteral("Sem Fins Lucrativos")};
}

QString CodigoTipoAtividade(int posicao)
{
    static const QStringList codigos = {QStringLiteral("IN"), QStringLiteral("CO"),
                                        QStringLiteral("SE"), QStringLiteral("RU"),
                                        QStringLiteral("SF")};
    // value() tolerates any position, including the -1 of a list with no choice.
    return codigos.value(posicao);
}

bool AtividadeSemFins(int posicao)
{
    return posicao >= 2 && posicao <= 4;
}

QStringList ListaTratamentos()
{
    return {QStringLiteral("Administrador"),       QStringLiteral("Diretor"),
            QStringLiteral("Empresário"),          QStringLiteral("Presidente"),
            QStringLiteral("Procurador"),          QStringLiteral("Produtor Rural"),
            QStringLiteral("Responsável"),         QStringLiteral("Síndico"),
            QStringLiteral("Sócio Comanditado"),   QStringLiteral("Sócio Ostensivo"),
            QStringLiteral("Sócio-Administrador"), QStringLiteral("Titular")};
}

QStringList ListaFuncoesSociedade()
{
    return {QStringLiteral("Gerente Financeiro"),     QStringLiteral("Gerente Administrativo"),
            QStringLiteral("Gerente Geral"),          QStringLiteral("Diretor Financeiro"),
            QStringLiteral("Diretor Administrativo"), QStringLiteral("Diretor Geral")};
}

QString SemPontuacao(QString texto)
{
    // The parameter is a copy, so the caller's text stays as it was. A formatted CNPJ of 18
    // characters comes back with 14.
    return texto.remove(u'.').remove(u'/').remove(u'-');
}

bool IdentificacaoEmpresaValida(const QString& texto, bool semFins)
{
    if (!semFins)
        return DocumentoValido(texto, Documento::CNPJ);
    // The length decides: 11 characters are checked as a CPF and 14 as a CNPJ. Other lengths, zero
    // included, are accepted without a check.
    const qsizetype digitos = SemPontuacao(texto).size();
    return (digitos != 11 && digitos != 14) || DocumentoValido(texto, Documento::CPFOuCNPJ);
}

QString MensagemIdentificacaoEmpresa(bool semFins)
{
    return semFins
               ? QStringLiteral("É necessário informar corretamente o CNPJ ou o CPF da empresa.")
               : QStringLiteral("É necessário informar corretamente o CNPJ da empresa.");
}

QDate LeDataDigitada(const QString& texto)
{
    // Blanks around the text are ignored; a day that does not exist, such as 31/02/2024, gives an
    // invalid date.
    return QDate::fromString(texto.trimmed(), QStringLiteral("dd/MM/yyyy"));
}

void PintaObrigatorio(QWidget* controle, bool obrigatorio)
{
    // Starting from the control's own palette keeps its other colours; just the background
    // changes.
    QPalette p = controle->palette();
    p.setColor(QPalette::Base, obrigatorio ? QColor(255, 255, 176) : QColor(255, 255, 255));
    controle->setPalette(p);
}
