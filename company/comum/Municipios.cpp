/*
 * Fills a municipality box for a state and finds the IBGE code for a municipality. The item data
 * set by CarregaMunicipios is the municipality's code, which MunicipioEscolhido tests and
 * PreencheCodigoIBGE uses as its key. Database errors end in a message here and don't reach the
 * caller.
 */
#include "Municipios.h"

#include "core/banco/ErroBanco.h"
#include "core/banco/ExecutaSQL.h"
#include "core/banco/Recordset.h"
#include "core/buscas/BuscaGenerica.h"
#include "core/interface/Mensagens.h"
#include "core/interface/TeclasControle.h"
#include "core/programa/EstadoPrograma.h"

#include <QComboBox>
#include <QLineEdit>

void CarregaMunicipios(QComboBox* municipio, const QString& uf)
{
    municipio->clear();
    Teclas(municipio).procuraPorNome();
    // Added before the query, so the box still has this entry to select at the end if the query
    // fails.
    municipio->addItem(QStringLiteral("[Selecione]"), 0);
    try {
        Recordset rs;
        rs.open(ConexaoBanco,
                QStringLiteral("SELECT codigo, cidade FROM municipios WHERE estado = ? "
                               "ORDER BY cidade COLLATE portugues"),
                {uf});
        for (; !rs.eof(); rs.moveNext())
            municipio->addItem(rs.text(QStringLiteral("cidade")),
                               rs.field(QStringLiteral("codigo")).toInt());
    } catch (const ErroBanco& e) {
        Mensagem(e.descricao(), BotoesMensagem::Ok, IconeMensagem::Critico,
                 QStringLiteral("Aviso"));
    }
    municipio->setCurrentIndex(0);
}

void PreencheCodigoIBGE(const QComboBox* municipio, QLineEdit* ibge)
{
    // Emptied first, so that no code of an earlier municipality remains when none is chosen or the
    // query fails.
    ibge->clear();
    if (!MunicipioEscolhido(municipio))
        return;
    try {
        ibge->setText(
            ValorSQL(ConexaoBanco,
                     QStringLiteral("SELECT codibge FROM municipiosibge WHERE codigo = ?"),
                     {municipio->currentData().toInt()})
                .toString());
    } catch (const ErroBanco& e) {
        Mensagem(e.descricao(), BotoesMensagem::Ok, IconeMensagem::Critico,
                 QStringLiteral("Aviso"));
    }
}

// An index of -1 and the item data 0 of "[Selecione]" both count as no choice.
bool MunicipioEscolhido(const QComboBox* municipio)
{
    return municipio->currentIndex() >= 0 && municipio->currentData().toInt() != 0;
}

// The box is not emptied beforehand: leaving the lookup without a choice keeps the code it had.
void BuscaCodigoIBGE(const QComboBox* estado, const QComboBox* municipio, QLineEdit* ibge)
{
    if (estado->currentIndex() < 0 || !MunicipioEscolhido(municipio)) {
        Mensagem(QStringLiteral("Selecione um Estado e uma Cidade."), BotoesMensagem::Ok,
                 IconeMensagem::Exclamacao, QStringLiteral("Aviso"));
        return;
    }
    try {
        // The first two characters of the state's entry are its letters.
        const CondicaoBusca c =
            CondicaoCidadesIBGE(estado->currentText().left(2), municipio->currentText());
        CarregaBuscaGenerica(ConexaoBanco, QStringLiteral("codigo, cidade"), c.filtro,
                             QStringLiteral("Cidade COLLATE portugues"),
                             QStringLiteral("municipiosibge"), QStringLiteral("Cidades"), 4,
                             c.valores);
        // The lookup hands its result over in CodigoSelecionado, which is empty when nothing was
        // chosen.
        if (CodigoSelecionado.isEmpty())
            return;
        ibge->setText(
            ValorSQL(ConexaoBanco,
                     QStringLiteral("SELECT codibge FROM municipiosibge WHERE codigo = ?"),
                     {CodigoSelecionado.toInt()})
                .toString());
    } catch (const ErroBanco& e) {
        Mensagem(e.descricao(), BotoesMensagem::Ok, IconeMensagem::Critico,
                 QStringLiteral("Aviso"));
    }
}
