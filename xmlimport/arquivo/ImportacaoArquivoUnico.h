#pragma once

#include "xmlimport/gravacao/ImportaNota.h"
#include "xmlimport/mapeamento/VarianteImportacao.h"

#include <QDate>
#include <QList>
#include <QSqlDatabase>
#include <QString>
#include <functional>
#include <optional>

// What an import of one file ends with: the message boxes to show, in order, and what becomes of
// the window's path box.
struct ResultadoArquivoUnico {
    bool importada = false;
    QList<AvisoNota> avisos;
    bool limpaCaminho = false;
    qint64 codigo = 0; // the journal entry
    qint64 cdDoc = 0;  // the invoice
};

// What the complement dialog is preset with for the note.
struct PedidoComplemento {
    const NotaXML* nota = nullptr;
    QDate data;   // the note's exit or entry date
    QString cfop; // proposed; empty: the variant's
    QString arquivo;
    QList<AvisoNota> avisos; // shown before the dialog
};

// The import of one NF-e file chosen in a window (frmXML, frmXMLEntrada, the hidden one-pass
// "Importar" buttons), as its variant says: the checks of the chosen path, then at "Importar" the
// same checks again, the issuer's check, the accounting complement for this note and the note
// written whole in one transaction, or nothing.
class ImportacaoArquivoUnico {
public:
    // Shows the complement dialog for the note; its choices, nothing when it was closed.
    using PedeComplemento =
        std::function<std::optional<EscolhasComplemento>(const PedidoComplemento&)>;

    ImportacaoArquivoUnico(QSqlDatabase db, int empresa, int estabelecimento,
                           const VarianteImportacao& variante);

    // Today's date of the year tests.
    void defineHoje(const QDate& hoje) { hoje_ = hoje; }

    // The checks made when the path is set: the refusal, or nothing when the file may go on.
    std::optional<ResultadoArquivoUnico> verificaCaminho(const QString& caminho) const;

    // Imports the note of the file.
    ResultadoArquivoUnico importa(const QString& caminho, const PedeComplemento& pede) const;

private:
    // The checks of the path, every refusal naming the file.
    std::optional<ResultadoArquivoUnico> verifica(const LeituraNota& leitura,
                                                  const QString& caminho) const;
    std::optional<ResultadoArquivoUnico> recusaDoArquivo(const LeituraNota& leitura) const;
    std::optional<ResultadoArquivoUnico> verificaTitular(const NotaXML& nota,
                                                         const CadastrosLote& cadastros) const;
    // Whether the issuer is of the company's state (the CFOP proposed for a received note).
    bool mesmaUf(const NotaXML& nota, const CadastrosLote& cadastros) const;

    QSqlDatabase db_;
    int empresa_;
    int estabelecimento_;
    const VarianteImportacao& v_;
    QDate hoje_ = QDate::currentDate();
};
