#pragma once

#include "Leiaute.h"

#include <QByteArray>
#include <QDate>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

// The document a line or a failure belongs to; a fiscal note also names its issue date.
struct DocumentoArquivo {
    QString modelo, serie, numero;
    QDate data = {};

    bool vazio() const { return modelo.isEmpty() && serie.isEmpty() && numero.isEmpty(); }
    QString texto() const; // "55/1/123"
};

// One value the file could not carry, or one row a line needed and did not find.
struct FalhaArquivo {
    QString registro, campo, valor, motivo;
    DocumentoArquivo documento;
    QString caixa; // the window's box the user fills for that field; empty for the others
};

// The one writer of the declaration files. Each line is given as its register's code and the
// values of its fields (every field but the constants, in the table's order); the writer checks
// and renders every field, keeps the line only when all of them pass and counts it per register
// and per block. Failures are collected, never thrown: the caller writes the whole file and
// then delivers it or shows them. The lines stay in memory until the file is complete.
class EscritorArquivo {
public:
    explicit EscritorArquivo(Leiaute leiaute);

    const Leiaute& leiaute() const { return leiaute_; }

    // Answers whether the line was kept; a count of values other than the register's fields
    // throws std::logic_error.
    bool escreve(const QString& registro, const QVariantList& valores,
                 const DocumentoArquivo& documento = {});
    // A row that a line needs and that is missing (a person, a journal entry, a divisor of
    // zero...): the line is left out and the file will not be delivered.
    void falha(const QString& registro, const QString& campo, const QString& valor,
               const QString& motivo, const DocumentoArquivo& documento = {});
    // A row the file leaves out on purpose and the user should know of; the file is still
    // delivered, and the window tells these after it.
    void aviso(const QString& texto) { avisos_ << texto; }
    const QStringList& avisos() const { return avisos_; }
    // Names the window's box that a field's value comes from, so its failures point the user
    // to the box ("Data de recolhimento") rather than to the file's field.
    void nomeiaCaixa(const QString& registro, const QString& campo, const QString& caixa);
    // Writes the layout's closing registers from the lines written so far.
    void fecha();

    int linhas(const QString& registro) const { return registros_.value(registro).linhas; }
    int linhasDoBloco(const QString& bloco) const;
    int totalLinhas() const { return int(fins_.size()); }
    // The codes of the registers written, in the order of their first line.
    const QStringList& registrosEscritos() const { return ordem_; }

    const QList<FalhaArquivo>& falhas() const { return falhas_; }
    bool temFalhas() const { return !falhas_.isEmpty(); }

    // The lines, each ended by CR LF, in the file's encoding.
    QByteArray conteudo() const { return bytes_; }
    // The lines as texts, without their ends.
    QStringList textoLinhas() const;

private:
    // A register of the layout by its code: its place in the layout, the count of its fields
    // that take a value, the lines written of it and the place of its block's count (-1 for a
    // register without a block).
    struct RegistroIndexado {
        qsizetype posicao = 0;
        int camposComValor = 0;
        int linhas = 0;
        qsizetype bloco = -1;
    };

    Leiaute leiaute_;
    QHash<QString, RegistroIndexado> registros_;
    // The lines in the file's encoding, each followed by CR LF, and where each one ends.
    QByteArray bytes_;
    QList<qsizetype> fins_;
    QHash<QString, qsizetype> blocos_; // a block's place in porBloco_
    QList<int> porBloco_;
    QStringList ordem_;
    QList<FalhaArquivo> falhas_;
    QStringList avisos_;
};

// The notice of a document the file leaves out because it has no items (a note whose header was
// saved without them): it names the document, so nothing leaves the file unsaid.
QString AvisoDocumentoSemItens(const DocumentoArquivo& documento);

// The message of a file that was not written: "O arquivo não foi gerado. Corrija os dados
// abaixo:", up to 20 of the failures and their count. An amount shows as an amount ("-1,16"); a
// note's negative amount says where the user corrects it.
QString TextoFalhasArquivo(const QList<FalhaArquivo>& falhas);
