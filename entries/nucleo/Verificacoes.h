#pragma once

#include "core/interface/Mensagens.h"

#include <QDate>
#include <QList>
#include <QSqlDatabase>
#include <QString>
#include <functional>
#include <optional>

// The checks of a save, in their fixed order: the first that refuses shows its message box and
// moves the focus to its control (empty: the focus stays); nothing is written.
struct Verificacao {
    std::function<bool()> recusa;
    QString mensagem;
    QString titulo;
    IconeMensagem icone = IconeMensagem::Informacao;
    QString foco;
};

// The first check of the list that refuses, evaluated in order (later checks never run).
std::optional<Verificacao> PrimeiraRecusa(const QList<Verificacao>& verificacoes);

// Shows the refusal's box; the caller moves the focus.
void MostraRecusa(const Verificacao& v);

// A date typed as day/month/year; invalid for anything else.
QDate LeData(const QString& texto);

// What the saves read of the current company.
struct DadosEmpresaLancamento {
    QDate inicioAtividade;
    QString enquadramento; // lower case; empty when unknown
    bool enquadramentoNulo = true;
};
DadosEmpresaLancamento LeEmpresaLancamento(QSqlDatabase db, int empresa);

// The plain boxes of the saves: the program's title, no icon.
QString TituloPrograma();
