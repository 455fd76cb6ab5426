#include "arquivo/ImportacaoArquivoUnico.h"

#include "banco/ExecutaSQL.h"
#include "interface/mod_Formatacao.h"
#include "leitura/LeitorNFe.h"

using namespace Qt::StringLiterals;

namespace {

ResultadoArquivoUnico Recusa(const QString& texto, const QString& titulo, bool limpaCaminho)
{
    ResultadoArquivoUnico r;
    r.avisos << AvisoNota{texto, titulo};
    r.limpaCaminho = limpaCaminho;
    return r;
}

const QString Inconsistencia =
    u"Existe uma inconsistência em sua nota fiscal, por favor cadastre ela manualmente"_s;

// The note's exit or entry date however the file writes it, else its emission date.
QDate DataDeSaida(const NotaXML& n)
{
    if (n.dSaiEnt.isValid())
        return n.dSaiEnt;
    if (n.dhSaiEnt.isValid())
        return n.dhSaiEnt;
    return n.dEmi;
}

bool SubstituicaoSimples(const NotaXML& n)
{
    for (const ItemXML& i : n.itens)
        if (i.icms.csosn && (i.icms.situacao == u"201"_s || i.icms.situacao == u"202"_s ||
                             i.icms.situacao == u"203"_s))
            return true;
    return false;
}

} // namespace

ImportacaoArquivoUnico::ImportacaoArquivoUnico(QSqlDatabase db, int empresa, int estabelecimento,
                                               const VarianteImportacao& variante)
    : db_(db), empresa_(empresa), estabelecimento_(estabelecimento), v_(variante)
{
}

std::optional<ResultadoArquivoUnico>
ImportacaoArquivoUnico::verificaCaminho(const QString& caminho) const
{
    if (caminho.isEmpty())
        return std::nullopt;
    return verifica(LeArquivoNFe(caminho));
}

std::optional<ResultadoArquivoUnico>
ImportacaoArquivoUnico::verifica(const LeituraNota& leitura) const
{
    if (!leitura.lida())
        return Recusa(leitura.mensagem, u"Aviso"_s, true);
    const NotaXML& n = leitura.nota;
    // The key is unique per company.
    if (ValorSQL(db_, u"SELECT COUNT(*) FROM CLFNotasFiscais WHERE CodEmpresa = ? AND NrXML = ?"_s,
                 {empresa_, n.chave})
            .toInt() > 0)
        return Recusa(u"Esta nota já foi cadastrada, por favor escolha outra nota!"_s, u"Aviso"_s,
                      true);
    if (!v_.modeloExigido.isEmpty() && n.mod != v_.modeloExigido)
        return Recusa(n.mod == u"65"_s ? u"Está é uma Nota Fiscal do Consumidor, deve ser "
                                         "importada em seu devido módulo."_s
                                       : u"Está nota é uma Nf-e."_s,
                      u"Aviso!"_s, true);
    const QDate data = DataDeSaida(n);
    if (v_.anosAnteriores >= 0 &&
        (data.year() < hoje_.year() - v_.anosAnteriores || data.year() > hoje_.year()))
        return Recusa(u"Está nota não foi lançada este ano. Por favor selecione apenas notas do "
                      "ano vigente."_s,
                      u"Aviso!"_s, true);
    if (v_.encerradoNoCaminho &&
        ValorSQL(db_,
                 u"SELECT COUNT(*) FROM encerramentos WHERE codempresa = ? AND ecr = TRUE AND "
                 "periodo >= ? AND periodo <= ?"_s,
                 {empresa_, QDate(data.year(), 1, 1), QDate(data.year(), 12, 31)})
                .toInt() > 0)
        return Recusa(v_.mensagemEncerrado, u"Aviso"_s, false);
    if (v_.substituicaoNoCaminho && SubstituicaoSimples(n))
        return Recusa(v_.mensagemSubstituicao, u"Aviso!"_s, false);
    return std::nullopt;
}

std::optional<ResultadoArquivoUnico>
ImportacaoArquivoUnico::verificaTitular(const NotaXML& n, const CadastrosLote& cadastros) const
{
    // The issuer's CNPJ inside the access key.
    const QString emissor = n.chave.mid(6, 14);
    if (n.chave.size() != 44 || SoDigitos(emissor) != emissor)
        return Recusa(Inconsistencia, u"Aviso"_s, true);
    const QString proprio = cadastros.documentoEstabelecimento();
    const bool daEmpresa = !proprio.isEmpty() && emissor == proprio;
    const auto outraEmpresa = [&](const QString& nome) {
        return Recusa(u"Não é possível importar esta nota por ela ser referenta a empresa: "_s +
                          nome,
                      u"Aviso"_s, true);
    };
    switch (v_.emitente) {
    case PapelEmitente::EstabelecimentoAtual:
        if (!daEmpresa) {
            const QString nome =
                v_.nomeiaOutraEmpresa ? cadastros.empresaComEstabelecimento(emissor) : QString();
            if (!nome.isEmpty())
                return outraEmpresa(nome);
            return Recusa(v_.mensagemNaoProprio, u"Aviso"_s, v_.titularLimpaCaminho);
        }
        break;
    case PapelEmitente::Fornecedor:
        if (daEmpresa)
            return outraEmpresa(cadastros.estabelecimento()->nome);
        // The recipient must be the current establishment.
        if (proprio.isEmpty() || SoDigitos(n.dest.documento) != proprio)
            return Recusa(Inconsistencia, u"Aviso"_s, true);
        break;
    case PapelEmitente::PessoaDaEmpresa:
        break;
    }
    return std::nullopt;
}

ResultadoArquivoUnico ImportacaoArquivoUnico::importa(const QString& caminho,
                                                      const PedeComplemento& pede) const
{
    const LeituraNota leitura = LeArquivoNFe(caminho);
    // What was refused when the path was set is refused again here.
    if (auto r = verifica(leitura))
        return *r;
    CadastrosLote cadastros(db_, empresa_, estabelecimento_);
    if (auto r = verificaTitular(leitura.nota, cadastros))
        return *r;

    PedidoComplemento pedido;
    pedido.nota = &leitura.nota;
    pedido.data = DataDeSaida(leitura.nota);
    pedido.arquivo = caminho;
    if (v_.cfopPelaUf) {
        const QString uf =
            cadastros.estabelecimento() ? cadastros.estabelecimento()->uf : QString();
        pedido.cfop = leitura.nota.emit.uf == uf ? u"1102"_s : u"2102"_s;
    }
    const std::optional<EscolhasComplemento> escolhas = pede(pedido);
    if (!escolhas)
        return Recusa(u"A importação foi cancelada: nada da nota foi gravado."_s, u"Aviso"_s,
                      false);
    if (escolhas->debito == 0 || escolhas->credito == 0)
        return Recusa(u"Sem as contas de débito e de crédito a nota não foi gravada."_s, u"Aviso"_s,
                      false);

    NotaXML nota = leitura.nota;
    if (v_.historicoDoComplemento)
        nota.natOp = escolhas->historico;
    if (v_.dataDoComplemento && escolhas->data.isValid())
        nota.dSaiEnt = escolhas->data;

    ContextoImportacao ctx;
    ctx.db = db_;
    ctx.variante = &v_;
    ctx.escolhas = *escolhas;
    ctx.empresa = empresa_;
    ctx.hoje = hoje_;
    ctx.codFilial =
        ValorSQL(db_, u"SELECT inscricaoEst FROM empresas WHERE codigo_empresa = ?"_s, {empresa_})
            .toString();
    const ResultadoImportacao r = ImportaNota(ctx, cadastros, nota, caminho);
    ResultadoArquivoUnico resultado;
    if (r.desfecho == DesfechoNota::Importada) {
        resultado.importada = true;
        resultado.codigo = r.codigo;
        resultado.cdDoc = r.cdDoc;
        resultado.limpaCaminho = true;
        resultado.avisos << AvisoNota{u"Nota importada com sucesso!"_s};
        return resultado;
    }
    resultado.avisos = r.avisos;
    if (resultado.avisos.isEmpty())
        resultado.avisos << AvisoNota{r.linha};
    resultado.limpaCaminho = r.limpaCaminho;
    return resultado;
}
