#include "VerificacaoNFC.h"

#include "core/banco/ExecutaSQL.h"
#include "xmlimport/gravacao/RecusasNota.h"

#include <functional>

using namespace Qt::StringLiterals;

namespace {

using Verificacao = std::function<std::optional<RecusaArquivo>()>;

} // namespace

std::optional<RecusaArquivo> VerificaArquivoNFC(QSqlDatabase db, int empresa,
                                                const VarianteImportacao& v,
                                                const LeituraNota& leitura, const QString& caminho,
                                                const QDate& hoje)
{
    const NotaXML& n = leitura.nota;
    const bool lida = leitura.lida();
    const Verificacao chave = [&]() -> std::optional<RecusaArquivo> {
        if (lida && ValorSQL(db,
                             u"SELECT COUNT(*) FROM CLFNotasFiscais WHERE CodEmpresa = ? AND "
                             "NrXML = ?"_s,
                             {empresa, n.chave})
                            .toInt() > 0)
            return RecusaArquivo{u"Esta nota já foi cadastrada, por favor escolha outra nota!"_s,
                                 u"Aviso"_s};
        return std::nullopt;
    };
    const Verificacao inutilizacao = [&]() -> std::optional<RecusaArquivo> {
        if (leitura.situacao == SituacaoLeitura::Inutilizacao)
            return RecusaArquivo{leitura.mensagem, u"Aviso"_s};
        return std::nullopt;
    };
    const Verificacao modelo = [&]() -> std::optional<RecusaArquivo> {
        if (!lida || n.mod == u"65"_s)
            return std::nullopt;
        return RecusaArquivo{
            n.mod == u"55"_s ? u"Esta nota é uma NF-e, deve ser importada em seu devido módulo"_s
                             : u"Esta nota não é uma NFC-e."_s,
            u"Aviso!"_s};
    };
    const Verificacao data = [&]() -> std::optional<RecusaArquivo> {
        const QDate saida = n.dSaiEnt.isValid() ? n.dSaiEnt : n.dhSaiEnt;
        if (!lida || !saida.isValid())
            return std::nullopt;
        if (saida.year() < hoje.year() - 1)
            return RecusaArquivo{u"Esta nota não foi lançada este ano. Por favor selecione "
                                 "apenas notas do ano vigente."_s,
                                 u"Aviso!"_s};
        if (AnoEncerrado(db, empresa, saida, {}))
            return RecusaArquivo{v.mensagemEncerrado, u"Aviso"_s, false};
        return std::nullopt;
    };
    const Verificacao substituicao = [&]() -> std::optional<RecusaArquivo> {
        if (!lida)
            return std::nullopt;
        for (const ItemXML& i : n.itens)
            if (TemSubstituicaoTributaria(i))
                return RecusaArquivo{v.mensagemSubstituicao, u"Aviso!"_s, false};
        return std::nullopt;
    };
    const QList<Verificacao> ordem =
        v.inutilizacaoAntesDoModelo
            ? QList<Verificacao>{chave, inutilizacao, modelo, data, substituicao}
            : QList<Verificacao>{chave, modelo, data, inutilizacao, substituicao};
    for (const Verificacao& verifica : ordem)
        if (std::optional<RecusaArquivo> r = verifica()) {
            r->mensagem = NomeiaArquivo(r->mensagem, caminho);
            return r;
        }
    // A file that is no NF-e at all: the reader's refusal, naming the file.
    if (!lida)
        return RecusaArquivo{NomeiaArquivo(MensagemDoCancelamento(db, empresa, leitura), caminho),
                             u"Aviso"_s};
    return std::nullopt;
}

ResultadoImportacao ImportaNFCUnica(const ContextoImportacao& ctx, CadastrosLote& cadastros,
                                    NotaXML nota, const QString& caminho)
{
    if (ctx.variante->descricaoSemApostrofos)
        for (ItemXML& i : nota.itens)
            i.xProd.remove(u'\'');
    return ImportaNota(ctx, cadastros, nota, caminho);
}
