#pragma once

#include "PaginasRegistro.h"
#include "fiscalbooks/leitura/ParametrosLivro.h"

#include <QSqlDatabase>
#include <memory>

// A register of entries or exits built once from the parameters: the establishment's header,
// the model's rows read and laid into its table, its pages numbered from the last printed page
// + 1, and the notes whose rows came in incomplete.
struct LivroRegistro {
    std::shared_ptr<ImpressaoRegistro> impressao; // nullptr for an unknown model
    QList<NotaIncompleta> incompletas;
};

LivroRegistro MontaLivroRegistro(QSqlDatabase db, const ParametrosLivro& parametros,
                                 RegimeNotas regime);

// The establishment's name, state registration and masked CNPJ, of the company's persons; empty
// texts when the code names none of them.
CabecalhoPagina CabecalhoEstabelecimento(QSqlDatabase db, int empresa,
                                         const QString& estabelecimento);
