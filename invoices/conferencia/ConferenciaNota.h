#pragma once

#include "core/relatorio/ModeloImpressao.h"

#include <QList>
#include <QSqlDatabase>
#include <QStringList>

// The check page of an imported note: the journal entry the import created and
// its note, read once, every value as the database returns it.

// One tax row of the note with the item it belongs to.
struct BlocoTributo {
    QString produto, quantidade, preco, descontoItem, valorMercadoria, seguro, despesas;
    QString tributo, cst, cfop, base, aliquota, reducao, baseCalculo, valorTributo;
};

struct ConferenciaNota {
    QString dataLancamento, dataEntradaSaida, valor, historico, serie, subserie, noDoc;
    QString contaDebito, contaCredito, cfop;
    QString especie, situacao, destinatario, emitente;
    QString desconto, frete, despesas, seguro, pis, cofins;
    QString placa, volumes, pesoBruto, pesoLiquido, tipoFrete, ufPlaca;
    QList<BlocoTributo> blocos; // the first nine tax rows
    QStringList faltas;         // the rows not found, named for the page
};

// Which date follows "Data de Entrada/Saída: ": the entry's exit date or its
// entry date.
enum class DataConferida { Saida, Entrada };

// Reads the company's entry of that code, its note (by CodNotaSS_LP), the
// accounts, persons, transport row (by the note's CdDoc) and the first nine tax
// rows with their items. A missing row leaves its fields empty and is named in
// faltas.
ConferenciaNota LeConferencia(QSqlDatabase db, int empresa, qint64 lancamento, DataConferida data);

class ModeloConferencia : public ModeloImpressao {
public:
    static constexpr int MaximoBlocos = 9;

    explicit ModeloConferencia(ConferenciaNota dados) : dados_(std::move(dados)) {}
    int totalPaginas() const override { return 1; }
    void desenhaPagina(CanvasRelatorio& c, int pagina, Destino destino) const override;
    QString titulo() const override { return QStringLiteral("Verificação da nota importada"); }

private:
    ConferenciaNota dados_;
};
