#pragma once

#include "RegistrosCadastro.h"

#include <QSqlDatabase>
#include <QString>
#include <optional>

// The product table (CInProduto) as the product register reads and writes it; a product is
// found by its code and company. Database errors reach the caller as ErroBanco.

struct Produto {
    QString codigo;
    QString descricao;
    QString unidade; // CdUnidade
    QString classificacaoFiscal;
    QString tipoItem;
    // Rates as the boxes show them (decimal comma).
    QString aliquotaICMS;
    QString aliquotaIPI;
    QString reducaoBaseICMS;
};

std::optional<Produto> LeProduto(QSqlDatabase db, const QString& codigo, int empresa);

// Updates the product of the code and company when it exists (Situacao, the IPI base reduction
// and the imported invoice's columns stay), otherwise inserts an active product under a new
// code. NUso is set back to 0.
RegistroGravado GravaProduto(QSqlDatabase db, const Produto& p, int empresa);

void DesativaProduto(QSqlDatabase db, const QString& codigo, int empresa);
// false, with nothing deleted, while invoice items or inventories name the product.
bool ExcluiProduto(QSqlDatabase db, const QString& codigo, int empresa);
