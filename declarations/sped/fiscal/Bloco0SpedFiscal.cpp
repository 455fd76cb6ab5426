/*
 * Builds the opening block of the file: the company's own lines, then the register entries behind
 * the codes that the other blocks use. Those blocks leave their participants, items, units and
 * observations in the collector as they write, so they must run before Bloco0SpedFiscal asks for
 * them. LeEmpresaSpedFiscal comes first of all, as its result feeds both Linha0000 and the block.
 * An entry that is missing or unusable is reported to the writer and its line left out, while the
 * remaining codes are still processed.
 */
#include "BlocosSpedFiscal.h"
#include "LeiauteSpedFiscal.h"
#include "core/empresa/LogradouroEmpresa.h"
#include "core/interface/mod_Formatacao.h"
#include "declarations/arquivo/Codificacao.h"
#include "declarations/comum/LeituraDeclaracao.h"
#include "declarations/sped/familia/ContabilistaSped.h"

#include <cmath>
#include <optional>

using namespace Qt::StringLiterals;

namespace {

// A state registration: its punctuation removed; "0" (no registration) is empty.
QString Inscricao(const QString& texto)
{
    QString s = texto;
    // Punctuation goes before the comparison, so "12.345/6-7" becomes "1234567" and a lone "0" is
    // recognised even with spaces or dots around it. Any other text passes through.
    s.remove(u'-').remove(u'/').remove(u'.');
    s = s.trimmed();
    return s == u"0"_s ? QString() : s;
}

// The CNPJ and CPF fields of one registration number: 14 digits a CNPJ, 11 a CPF. Anything else
// is a failure of the register.
std::optional<QPair<QString, QString>> CnpjOuCpf(const QString& numero, const QString& registro,
                                                 const QString& codigo, EscritorArquivo& e)
{
    // Only the count of digits decides; check digits are not verified here.
    const QString d = SoDigitos(numero);
    if (d.size() == 14)
        return qMakePair(d, QString());
    if (d.size() == 11)
        return qMakePair(QString(), d);
    // A participant may have no number at all, and both fields then stay empty. The company's own
    // 0000 line gets no such exception.
    if (registro == u"0150"_s && d.isEmpty())
        return qMakePair(QString(), QString());
    e.falha(registro, u"CNPJ"_s, numero.isEmpty() ? codigo : numero,
            u"CNPJ ou CPF sem 14 ou 11 dígitos"_s);
    return std::nullopt;
}

constexpr int DescricaoItemMaxima = 255;

} // namespace

// Gives one 0200 line per code, in the order of the codes, and marks each written product's unit
// in the collector. The caller must therefore run it before it asks the collector for the units.
QList<LinhaSped> Linhas0200(const QHash<QString, ProdutoSped>& produtos, const QStringList& codigos,
                            ColetorBloco0& coletor, EscritorArquivo& e)
{
    QList<LinhaSped> itens;
    for (const QString& codigo : codigos) {
        const auto p = produtos.constFind(codigo);
        if (p == produtos.cend()) {
            e.falha(u"0200"_s, u"COD_ITEM"_s, codigo, u"produto sem cadastro na empresa"_s);
            continue;
        }
        // DESCR_ITEM takes 255 characters; a longer description is fixed in the register.
        const QString descricao = p->descricao.trimmed();
        if (descricao.size() > DescricaoItemMaxima) {
            e.falha(u"0200"_s, u"DESCR_ITEM"_s, codigo,
                    u"a descrição do produto tem %1 caracteres, o arquivo aceita até %2: "
                    u"encurte-a no cadastro do produto"_s.arg(descricao.size())
                        .arg(DescricaoItemMaxima));
            continue;
        }
        // Marked only after both checks, so a product left out of the file does not bring its unit
        // into 0190.
        coletor.usaUnidade(p->unidade);
        // Keeps the last eight digits of a longer code; a shorter or empty one stays as it is.
        const QString ncm = SoDigitos(p->ncm).right(8);
        // A rate stored NULL is an empty field.
        const QVariant aliquota =
            std::isnan(p->aliquotaIcms) ? QVariant() : QVariant(p->aliquotaIcms);
        itens << LinhaSped{u"0200"_s,
                           {codigo, p->descricao, QString(), QString(), p->unidade, p->tipoItem,
                            ncm, QString(), QString(), QString(), aliquota, QString()}};
    }
    return itens;
}

QList<LinhaSped> Linhas0190(QSqlDatabase db, int empresa, const QStringList& unidades,
                            EscritorArquivo& e)
{
    QList<LinhaSped> linhas;
    for (const QString& unidade : unidades) {
        // The company's own unit of the code first.
        std::optional<QString> descricao;
        // The query returns the code's rows from whatever company, so another company's
        // description serves when this one has none. The callback runs for each row and keeps the
        // first, which the ORDER BY makes the company's own if it exists.
        PercorreLeitura(db,
                        u"SELECT DsUnidade FROM CInUnidades WHERE CdUnidade = ? "
                        u"ORDER BY CASE WHEN CodEmpresa = ? THEN 0 ELSE 1 END"_s,
                        {unidade, empresa}, [&descricao](const LinhaLida& q) {
                            if (!descricao)
                                descricao = TextoLido(q, 0);
                        });
        if (!descricao) {
            e.falha(u"0190"_s, u"UNID"_s, unidade, u"unidade sem cadastro"_s);
            continue;
        }
        linhas << LinhaSped{u"0190"_s, {unidade, *descricao}};
    }
    return linhas;
}

// Without a row for the company, registrada stays false and the fields stay empty; Linha0000 turns
// that into a failure.
EmpresaSpedFiscal LeEmpresaSpedFiscal(QSqlDatabase db, int empresa)
{
    EmpresaSpedFiscal r;
    QString logradouro, tipo;
    // The column order is a contract: campos is filled by position, and Linha0000 and
    // Bloco0SpedFiscal read it by the same indexes, so a column inserted in the middle would shift
    // their fields. The LEFT JOIN keeps a company whose street type has no match.
    PercorreLeitura(db,
                    u"SELECT e.nome_empresa, e.cnpj, e.uf_endereco, e.inscricaoEst, "
                    u"e.codmuniibge, e.inscricao, e.tipoatividade, e.cep_endereco, e.numero, "
                    u"e.complemento, e.bairro, e.ddd1, e.telefone1, e.email, e.logradouro, "
                    u"l.tipo FROM empresas e LEFT JOIN logradouros l ON l.codigo = "
                    u"e.tipologradouro WHERE e.codigo_empresa = ?"_s,
                    {empresa}, [&](const LinhaLida& q) {
                        r.registrada = true;
                        for (int i = 0; i < int(r.campos.size()); ++i)
                            r.campos[size_t(i)] = TextoLido(q, i);
                        logradouro = TextoLido(q, 14);
                        tipo = TextoLido(q, 15);
                    });
    if (r.registrada)
        r.logradouro = LogradouroDoTipo(db, tipo, logradouro);
    return r;
}

// On failure the line returned is empty and the reason is already with the writer, so a caller
// must not take the result as a complete 0000.
LinhaSped Linha0000(const EmpresaSpedFiscal& empresa, const PedidoSpedFiscal& p, EscritorArquivo& e)
{
    if (!empresa.registrada) {
        e.falha(u"0000"_s, u"NOME"_s, QString::number(p.empresa), u"empresa sem cadastro"_s);
        return {};
    }
    const auto t = [&empresa](int i) { return empresa.campos[size_t(i)]; };
    const auto numero = CnpjOuCpf(t(1), u"0000"_s, {}, e);
    if (!numero)
        return {};
    const QString municipio = t(4) == u"0"_s ? QString() : t(4);
    // The layout version depends on the end of the period and on the request's current date, and
    // is padded to three digits: 9 would become "009".
    const QString versao = QString::number(VersaoSpedFiscal(p.fim, p.hoje)).rightJustified(3, u'0');
    return {u"0000"_s,
            {versao, QString::number(p.finalidade), p.inicio, p.fim, t(0), numero->first,
             numero->second, t(2), Inscricao(t(3)), municipio, t(5), QString(),
             QString(p.perfil.perfil), empresa.industria() ? u"0"_s : u"1"_s}};
}

QList<LinhaSped> Bloco0SpedFiscal(QSqlDatabase db, const PedidoSpedFiscal& p,
                                  const EmpresaSpedFiscal& empresa,
                                  const DocumentosSped& documentos, ColetorBloco0& coletor,
                                  EscritorArquivo& e)
{
    QList<LinhaSped> linhas;
    // An unregistered company just loses its 0005 here, because Linha0000 is where that failure is
    // reported.
    if (empresa.registrada) {
        const auto t = [&empresa](int i) { return empresa.campos[size_t(i)]; };
        linhas << LinhaSped{u"0005"_s,
                            {t(0), t(7), empresa.logradouro, t(8).left(10), t(9), t(10),
                             (t(11) + t(12)).left(11), QString(), t(13)}};
    }
    if (p.perfil.registros.contains(u"0100"_s))
        linhas << Linha0100Sped(db, e);

    // The participants among the company's persons but its own establishment: those the
    // documents name read with them, any other by its code.
    const QStringList participantes = coletor.participantes();
    // A working copy: the lookup below adds to it the participants that the documents' read did
    // not bring, and the caller's documents stay unchanged.
    QHash<QString, PessoaSped> pessoas = documentos.pessoas;
    LePessoasSped(db, p.empresa, participantes, pessoas);
    for (const QString& codigo : participantes) {
        const auto pessoa = pessoas.constFind(codigo);
        if (pessoa == pessoas.cend() || pessoa->relacao.isNull() || pessoa->relacao == u"ESTA"_s) {
            e.falha(u"0150"_s, u"COD_PART"_s, codigo, u"participante sem cadastro"_s);
            continue;
        }
        // A number of the wrong length has been reported under the participant's code or number by
        // now, so the loop only skips the line.
        const auto numero = CnpjOuCpf(pessoa->cnpj, u"0150"_s, codigo, e);
        if (!numero)
            continue;
        linhas << LinhaSped{u"0150"_s,
                            {codigo, pessoa->nome, u"1058"_s, numero->first, numero->second,
                             Inscricao(pessoa->inscricao), pessoa->municipio, QString(),
                             pessoa->endereco, pessoa->numero.left(10), pessoa->complemento,
                             pessoa->bairro}};
    }

    // The items first: their units join the units the other blocks use. Items no document
    // names (the inventory's) are read by their codes.
    const QStringList codigosItens = coletor.itens();
    QHash<QString, ProdutoSped> cadastrados = documentos.produtos;
    LeProdutosSped(db, p.empresa, codigosItens, cadastrados);
    const QList<LinhaSped> itens = Linhas0200(cadastrados, codigosItens, coletor, e);
    // The units are asked for only now, after Linhas0200 has added its own, yet their lines go in
    // ahead of the items already built. Asking earlier would lose a unit that only an item uses.
    linhas << Linhas0190(db, p.empresa, coletor.unidades(), e);
    linhas << itens;
    // LinhaC110 registers each observation under the document's code and cuts its text to this
    // same width, so the entry here matches the text of the C110 line that refers to it.
    if (p.perfil.registros.contains(u"0450"_s))
        for (const QString& codigo : coletor.observacoes())
            linhas << LinhaSped{
                u"0450"_s,
                {codigo, coletor.textoObservacao(codigo).left(p.perfil.larguraObservacao)}};
    return linhas;
}
