#include "ImportacaoArquivoUnico.h"

#include "core/banco/ExecutaSQL.h"
#include "core/interface/mod_Formatacao.h"
#include "xmlimport/gravacao/RecusasNota.h"
#include "xmlimport/leitura/LeitorNFe.h"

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
    u"Existe uma inconsistência em sua nota fiscal, por favor cadastre-a manualmente"_s;

// The note's exit or entry date however the file writes it, else its emission date.
QDate DataDeSaida(const NotaXML& n)
{
    if (n.dSaiEnt.isValid())
        return n.dSaiEnt;
    if (n.dhSaiEnt.isValid())
        return n.dhSaiEnt;
    return n.dEmi;
}

// An item under ICMS substitution: by its CSOSN or, porCst, by its CST.
bool Substituicao(const NotaXML& n, bool porCst)
{
    for (const ItemXML& i : n.itens)
        if (i.icms.csosn != porCst && TemSubstituicaoTributaria(i))
            return true;
    return false;
}

// The refusal of a note's import as the window shows it, naming the file.
ResultadoArquivoUnico DaImportacao(const ResultadoImportacao& r, const QString& caminho)
{
    ResultadoArquivoUnico resultado;
    resultado.avisos = r.avisos;
    if (resultado.avisos.isEmpty())
        resultado.avisos << AvisoNota{r.linha};
    NomeiaArquivo(resultado.avisos, caminho);
    resultado.limpaCaminho = r.limpaCaminho;
    return resultado;
}

bool TemCsosn(const NotaXML& n)
{
    for (const ItemXML& i : n.itens)
        if (i.icms.csosn)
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
    return verifica(LeArquivoNFe(caminho), caminho);
}

std::optional<ResultadoArquivoUnico> ImportacaoArquivoUnico::verifica(const LeituraNota& leitura,
                                                                      const QString& caminho) const
{
    std::optional<ResultadoArquivoUnico> r = recusaDoArquivo(leitura);
    if (r)
        NomeiaArquivo(r->avisos, caminho);
    return r;
}

std::optional<ResultadoArquivoUnico>
ImportacaoArquivoUnico::recusaDoArquivo(const LeituraNota& leitura) const
{
    if (!leitura.lida())
        return Recusa(MensagemDoCancelamento(db_, empresa_, leitura), u"Aviso"_s, true);
    const NotaXML& n = leitura.nota;
    // The key is unique per company.
    if (ValorSQL(db_, u"SELECT COUNT(*) FROM CLFNotasFiscais WHERE CodEmpresa = ? AND NrXML = ?"_s,
                 {empresa_, n.chave})
            .toInt() > 0)
        return Recusa(u"Esta nota já foi cadastrada, por favor escolha outra nota!"_s, u"Aviso"_s,
                      true);
    if (!v_.modeloExigido.isEmpty() && n.mod != v_.modeloExigido)
        return Recusa(n.mod == u"65"_s ? u"Esta é uma Nota Fiscal do Consumidor, deve ser "
                                         "importada em seu devido módulo."_s
                                       : u"Esta nota é uma NF-e."_s,
                      u"Aviso!"_s, true);
    const QDate data = DataDeSaida(n);
    // No years before: this year only; otherwise any year from that many years back.
    const bool foraDoAno = v_.anosAnteriores == 0 ? data.year() != hoje_.year()
                                                  : data.year() < hoje_.year() - v_.anosAnteriores;
    if (v_.anosAnteriores >= 0 && foraDoAno)
        return Recusa(u"Esta nota não foi lançada este ano. Por favor selecione apenas notas do "
                      "ano vigente."_s,
                      u"Aviso!"_s, true);
    if (v_.encerradoNoCaminho &&
        ValorSQL(db_,
                 u"SELECT COUNT(*) FROM encerramentos WHERE codempresa = ? AND ecr = TRUE AND "
                 "periodo >= ? AND periodo <= ?"_s,
                 {empresa_, QDate(data.year(), 1, 1), QDate(data.year(), 12, 31)})
                .toInt() > 0)
        return Recusa(v_.mensagemEncerrado, u"Aviso"_s, v_.caminhoSempreLimpo);
    if (v_.substituicaoNoCaminho && Substituicao(n, v_.substituicaoPorCst))
        return Recusa(v_.mensagemSubstituicao, u"Aviso!"_s, v_.caminhoSempreLimpo);
    if (!v_.mensagemCsosn.isEmpty() && TemCsosn(n))
        return Recusa(v_.mensagemCsosn, u"Aviso!"_s, true);
    return std::nullopt;
}

std::optional<ResultadoArquivoUnico>
ImportacaoArquivoUnico::verificaTitular(const NotaXML& n, const CadastrosLote& cadastros) const
{
    // The issuer's CNPJ inside the access key.
    const QString emissor = n.chave.mid(6, 14);
    if (n.chave.size() != 44 || SoDigitos(emissor) != emissor)
        return Recusa(Inconsistencia + u". "_s + InconsistenciaDaChave(n).value_or(QString()),
                      u"Aviso"_s, true);
    const QString proprio = cadastros.documentoEstabelecimento();
    const bool daEmpresa = !proprio.isEmpty() && emissor == proprio;
    const auto outraEmpresa = [&](const QString& nome) {
        return Recusa(u"Não é possível importar esta nota por ela ser referente a empresa: "_s +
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
            return Recusa(Inconsistencia + u". "_s + DestinatarioDiferente(n, proprio), u"Aviso"_s,
                          true);
        break;
    case PapelEmitente::PessoaDaEmpresa:
        break;
    }
    return std::nullopt;
}

bool ImportacaoArquivoUnico::mesmaUf(const NotaXML& n, const CadastrosLote& cadastros) const
{
    if (!v_.ufDoCadastroDaEmpresa) {
        const QString uf =
            cadastros.estabelecimento() ? cadastros.estabelecimento()->uf : QString();
        return n.emit.uf == uf;
    }
    // The company's address against the supplier's state as registered, or as the file gives
    // it for a new supplier.
    const QString daEmpresa =
        ValorSQL(db_, u"SELECT uf_endereco FROM empresas WHERE codigo_empresa = ?"_s, {empresa_})
            .toString()
            .trimmed();
    const std::optional<PessoaCadastrada> fornecedor = cadastros.pessoa(n.emit.documento);
    const QString uf = fornecedor ? fornecedor->uf : n.emit.uf;
    return !daEmpresa.isEmpty() && uf.trimmed().compare(daEmpresa, Qt::CaseInsensitive) == 0;
}

ResultadoArquivoUnico ImportacaoArquivoUnico::importa(const QString& caminho,
                                                      const PedeComplemento& pede) const
{
    const LeituraNota leitura = LeArquivoNFe(caminho);
    // What was refused when the path was set is refused again here.
    if (auto r = verifica(leitura, caminho))
        return *r;
    // A note the import refuses whatever the complement says is refused before it is asked.
    if (auto r = RecusaSubstituicao(leitura.nota, v_, caminho)) {
        ResultadoArquivoUnico recusa;
        recusa.avisos = r->avisos;
        NomeiaArquivo(recusa.avisos, caminho);
        return recusa;
    }
    CadastrosLote cadastros(db_, empresa_, estabelecimento_);
    if (auto r = verificaTitular(leitura.nota, cadastros)) {
        NomeiaArquivo(r->avisos, caminho);
        return *r;
    }

    ContextoImportacao ctx = ContextoDaEmpresa(db_, v_, empresa_);
    ctx.hoje = hoje_;
    // What the import refuses whatever the complement says, before it is asked.
    if (const std::optional<ResultadoImportacao> r =
            VerificaSemComplemento(ctx, cadastros, {{&leitura.nota, caminho}}).value(0))
        return DaImportacao(*r, caminho);

    const NotaXML& lida = leitura.nota;
    PedidoComplemento pedido;
    pedido.nota = &lida;
    pedido.data = DataDeSaida(lida);
    pedido.arquivo = caminho;
    // A note with dSaiEnt issued in another year than this: said, and the import goes on.
    if (!v_.avisoAnoDaEmissao.isEmpty() && lida.dSaiEnt.isValid() &&
        lida.dEmi.year() != hoje_.year())
        pedido.avisos << AvisoNota{v_.avisoAnoDaEmissao, u"Aviso!"_s};
    if (v_.cfopPelaUf)
        pedido.cfop = mesmaUf(lida, cadastros) ? u"1102"_s : u"2102"_s;
    // Without both accounts the dialog is asked again, until they are chosen or it is closed.
    std::optional<EscolhasComplemento> escolhas = pede(pedido);
    while (escolhas && (escolhas->debito == 0 || escolhas->credito == 0)) {
        pedido.avisos.clear();
        escolhas = pede(pedido);
    }
    if (!escolhas)
        return Recusa(u"A importação foi cancelada: nada da nota foi gravado."_s, u"Aviso"_s,
                      false);

    NotaXML nota = leitura.nota;
    if (v_.historicoDoComplemento)
        nota.natOp = escolhas->historico;
    if (v_.dataDoComplemento && escolhas->data.isValid())
        nota.dSaiEnt = escolhas->data;

    ctx.escolhas = *escolhas;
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
    return DaImportacao(r, caminho);
}
