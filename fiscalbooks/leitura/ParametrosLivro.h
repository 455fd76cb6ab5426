#pragma once

#include <QDate>
#include <QString>

// What the fiscal-books parameter window hands a book window: the model, the establishment, the
// period and the last page already printed in the book. The window builds its book from this
// value once, when it is shown.
struct ParametrosLivro {
    QString modelo; // "P1", "P1Alt", "P1A", "P2", "P2A", "P8", "P9", ...
    int empresa = 0;
    QString estabelecimento;        // CdPessoa of the establishment
    QString dataInicial, dataFinal; // as typed, "dd/mm/yyyy"
    qint64 ultimaPaginaImpressa = 0;

    QDate inicio() const { return QDate::fromString(dataInicial, QStringLiteral("dd/MM/yyyy")); }
    QDate fim() const { return QDate::fromString(dataFinal, QStringLiteral("dd/MM/yyyy")); }
    // The period line of the pages: "01/03/2024 - 31/03/2024".
    QString periodo() const { return dataInicial + QStringLiteral(" - ") + dataFinal; }
};

// A book window that frmRelParam opens by name takes its parameters through this interface.
class JanelaLivroFiscal {
public:
    virtual ~JanelaLivroFiscal() = default;
    virtual void defineParametros(const ParametrosLivro& parametros) = 0;
};
