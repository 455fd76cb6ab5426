#include "ChavesDoGrupo.h"

#include "RespostasNota.h"

ChavesDoGrupo::ChavesDoGrupo(QSqlDatabase db, int empresa, const QSet<QString>& xmls)
    : empresa_(empresa), respostas_(std::make_unique<RespostasNota>(db))
{
    respostas_->antecipaXmls(empresa, xmls);
}

ChavesDoGrupo::~ChavesDoGrupo() = default;

bool ChavesDoGrupo::emUso(const QString& xml)
{
    return respostas_->xmlEmUso(empresa_, xml);
}
