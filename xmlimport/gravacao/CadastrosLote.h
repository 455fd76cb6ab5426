#pragma once

#include "core/interface/mod_Formatacao.h"
#include "xmlimport/leitura/NotaXML.h"

#include <QHash>
#include <QList>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <optional>

// The persons, units and products of the company that a batch finds or registers, read once per
// batch and kept here. What a note registers waits until its transaction commits (confirma) and
// is forgotten when it rolls back (descarta), so the cache never names a row that is not stored.

struct PessoaCadastrada {
    QString cdPessoa;
    QString nome;
    QString uf;
};

// The product key: the whole description, upper case, apostrophes ignored.
QString ChaveProduto(const QString& descricao);

class CadastrosLote {
public:
    CadastrosLote(QSqlDatabase db, int empresa, int estabelecimento);

    // The company's active person with that document (the first one stored); a foreign buyer,
    // who has none, by its idEstrangeiro.
    std::optional<PessoaCadastrada> pessoa(const QString& documento,
                                           const QString& idEstrangeiro = {}) const;
    // The company's current establishment and its document.
    const std::optional<PessoaCadastrada>& estabelecimento() const { return estabelecimento_; }
    QString documentoEstabelecimento() const { return documentoEstabelecimento_; }
    int codigoEstabelecimento() const { return codEstabelecimento_; }
    const QString& textoEstabelecimento() const { return textoEstabelecimento_; }
    // The name of an active establishment of any company with that document; empty when none.
    QString empresaComEstabelecimento(const QString& documento) const;

    // Writes inside the caller's transaction.
    PessoaCadastrada garantePessoa(const PessoaXML& p, const QString& tipoRelCom);
    PessoaCadastrada consumidor();
    QString garanteUnidade(const QString& descricao);
    // The product of the item's description: the one with the item's code, else one without a
    // code (which takes it), else a new one. With soPelaDescricao the first of that description,
    // and a new one is registered without the issuer's codes. `chave`, when given, is the
    // description's ChaveProduto, worked out ahead.
    QString garanteProduto(const ItemXML& item, const QString& unidade, const QString& tipoItem,
                           bool soPelaDescricao = false, const QString* chave = nullptr);

    // While on, the rows registered wait and gravaRegistros writes them together, one INSERT per
    // table, their codes counted on from the table's largest one, read under the table's lock
    // once per transaction; the caller's transaction must be open and gravaRegistros must run
    // before anything names them. Off, each row is written at once.
    void acumulaRegistros(bool acumula) { acumula_ = acumula; }
    void gravaRegistros();

    void confirma();
    void descarta();

private:
    struct ProdutoCadastrado {
        QString cdProduto;
        QString codProdInt;
    };
    // The rows of one table registered and not written yet.
    struct RegistrosTabela {
        RegistrosTabela(QString t, QString c, QStringList cs, QStringList ts)
            : tabela(std::move(t)), campoCodigo(std::move(c)), colunas(std::move(cs)),
              tipos(std::move(ts))
        {
        }
        QString tabela;
        QString campoCodigo;
        QStringList colunas;        // without the code column
        QStringList tipos;          // the columns' types, as ValoresDaLinha takes them
        qint64 proximo = 0;         // the next code; 0 when not read in this transaction
        QList<QVariantList> linhas; // typed values, the code last
    };
    // The new row's code.
    qint64 registra(RegistrosTabela& r, const QStringList& valores);
    // A person registered before, by another document or an earlier note of the batch, takes
    // what this document states in the fields it left empty; what is filled (typed or read)
    // stays.
    void completaPessoa(PessoaCadastrada& registrada, const PessoaXML& p);

    QSqlDatabase db_;
    int empresa_;
    int codEstabelecimento_;
    // Both codes as the registers' rows and the notes take them, formed once.
    QString textoEmpresa_, textoEstabelecimento_;
    QHash<QString, PessoaCadastrada> pessoas_;
    // The fields each stored person (by code) has empty, of those a document may complete.
    QHash<QString, QStringList> camposVazios_;
    // Those lists as they were before the transaction completed them, brought back when it is
    // undone; and the persons the transaction registered, whose lists go when it is undone.
    QHash<QString, QStringList> vaziosAntes_;
    QStringList vaziosNovos_;
    QHash<QString, QString> unidades_;
    QHash<QString, QList<ProdutoCadastrado>> produtos_;
    std::optional<PessoaCadastrada> estabelecimento_;
    QString documentoEstabelecimento_;
    std::optional<PessoaCadastrada> consumidor_;
    // Registered by the note being written.
    QHash<QString, PessoaCadastrada> pessoasNovas_;
    QHash<QString, QString> unidadesNovas_;
    QHash<QString, QList<ProdutoCadastrado>> produtosNovos_;
    std::optional<PessoaCadastrada> consumidorNovo_;
    bool acumula_ = false;
    RegistrosTabela pessoasAGravar_, unidadesAGravar_, produtosAGravar_;
};
