#pragma once

#include "fiscalbooks/leitura/LinhasFiscais.h"

// A fiscal row of an entry note of 10/03/2024 (entered on the 11th) from supplier 12345 of SC,
// accounting value 1.100,00, with the given tax, base code, base and tax in cents and rate in
// per cent.
inline LinhaFiscal LinhaDeTeste(const QString& tributo, const QString& base, qint64 baseCalculo,
                                double aliquota = 0, qint64 valor = 0)
{
    LinhaFiscal l;
    l.dtEntrada = QDate(2024, 3, 11);
    l.dtEmissao = QDate(2024, 3, 10);
    l.especie = QStringLiteral("55 - Nota Fiscal Eletrônica");
    l.serie = QStringLiteral("1");
    l.nrDoc = QStringLiteral("123");
    l.emitente = QStringLiteral("12345");
    l.emitenteNome = QStringLiteral("FORNECEDOR DE TESTE");
    l.emitenteCnpj = QStringLiteral("11222333000181");
    l.emitenteIE = QStringLiteral("0960001234");
    l.emitenteUf = QStringLiteral("SC");
    l.destinatarioUf = QStringLiteral("PR");
    l.cfop = QStringLiteral("1102");
    l.tributo = tributo;
    l.indicadorBase = base;
    l.baseCalculo = baseCalculo;
    l.baseReais = l.baseLiquida = double(baseCalculo) / 100;
    l.aliquota = aliquota;
    l.valorTributo = valor;
    l.valorContabil = 110000;
    return l;
}
