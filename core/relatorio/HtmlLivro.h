#pragma once

#include "LinhaLivro.h"

#include <QList>
#include <QString>
#include <QStringList>

// The HTML copy of a book's list: one complete document for every 55 rows, each followed by
// "<br/>", the last carrying the totals; no rows give no document. What differs between the
// books (titles, columns, the totals) is the form's.
struct ColunaHTML {
    QString titulo;
    QString abertura;           // the heading cell's opening tag
    bool tituloAlinhado = true; // the heading text sits in a left-aligned division
    QString alinhamento = QStringLiteral("right");
    int recuo = 16;
    bool cortada = false; // a text over 95 characters is cut to 90 and "..."
};

struct FormaHTMLLivro {
    QString titulo; // of the document: "LIVRO CAIXA"
    QString livro;  // of the banner: "Livro Caixa"
    QList<ColunaHTML> colunas;
    int colunasTotais = 4; // columns the "Totais:" cell spans
};

QString HTMLLivro(const FormaHTMLLivro& forma, const LinhasLivro& linhas, const QString& empresa,
                  const QString& periodo, const QStringList& totais);
