#include "BlocosSpedFiscal.h"
#include "LeiauteSpedFiscal.h"
#include "core/banco/ExecutaSQL.h"
#include "core/empresa/LogradouroEmpresa.h"
#include "core/interface/mod_Formatacao.h"
#include "declarations/arquivo/Codificacao.h"
#include "declarations/comum/LeituraDeclaracao.h"
#include "declarations/sped/familia/ContabilistaSped.h"

#include <QSqlQuery>
#include <cmath>

using namespace Qt::StringLiterals;

namespace {

// A state registration: its punctuation removed; "0" (no registration) is empty.
QString Inscricao(const QString& texto)
{
    QString s = texto;
    s.remove(u'-').remove(u'/').remove(u'.');
    s = s.trimmed();
    return s == u"0"_s ? QString() : s;
}

// The CNPJ and CPF fields of one registration number: 14 digits a CNPJ, 11 a CPF. Anything else
// is a failure of the register.
std::optional<QPair<QString, QString>> CnpjOuCpf(const QString& numero, const QString& registro,
                                                 const QString& codigo, EscritorArquivo& e)
{
    const QString d = SoDigitos(numero);
    if (d.size() == 14)
        return qMakePair(d, QString());
    if (d.size() == 11)
        return qMakePair(QString(), d);
    if (registro == u"0150"_s && d.isEmpty())
        return qMakePair(QString(), QString());
    e.falha(registro, u"CNPJ"_s, numero.isEmpty() ? codigo : numero,
            u"CNPJ ou CPF sem 14 ou 11 dígitos"_s);
    return std::nullopt;
}

constexpr int DescricaoItemMaxima = 255;

QString Texto(const QSqlQuery& q, int i)
{
    return q.value(i).toString();
}

} // namespace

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
        coletor.usaUnidade(p->unidade);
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
        QSqlQuery q = ExecutaSQL(db,
                                 u"SELECT DsUnidade FROM CInUnidades WHERE CdUnidade = ? "
                                 u"ORDER BY CASE WHEN CodEmpresa = ? THEN 0 ELSE 1 END"_s,
                                 {unidade, empresa});
        if (!q.next()) {
            e.falha(u"0190"_s, u"UNID"_s, unidade, u"unidade sem cadastro"_s);
            continue;
        }
        linhas << LinhaSped{u"0190"_s, {unidade, Texto(q, 0)}};
    }
    return linhas;
}

LinhaSped Linha0000(QSqlDatabase db, const PedidoSpedFiscal& p, EscritorArquivo& e)
{
    QSqlQuery q = ExecutaSQL(db,
                             u"SELECT nome_empresa, cnpj, uf_endereco, inscricaoEst, "
                             u"codmuniibge, inscricao, tipoatividade FROM empresas "
                             u"WHERE codigo_empresa = ?"_s,
                             {p.empresa});
    if (!q.next()) {
        e.falha(u"0000"_s, u"NOME"_s, QString::number(p.empresa), u"empresa sem cadastro"_s);
        return {};
    }
    const auto numero = CnpjOuCpf(Texto(q, 1), u"0000"_s, {}, e);
    if (!numero)
        return {};
    const QString municipio = Texto(q, 4) == u"0"_s ? QString() : Texto(q, 4);
    const QString versao = QString::number(VersaoSpedFiscal(p.fim, p.hoje)).rightJustified(3, u'0');
    return {u"0000"_s,
            {versao, QString::number(p.finalidade), p.inicio, p.fim, Texto(q, 0), numero->first,
             numero->second, Texto(q, 2), Inscricao(Texto(q, 3)), municipio, Texto(q, 5), QString(),
             QString(p.perfil.perfil), Texto(q, 6) == u"IN"_s ? u"0"_s : u"1"_s}};
}

QList<LinhaSped> Bloco0SpedFiscal(QSqlDatabase db, const PedidoSpedFiscal& p,
                                  const QHash<QString, ProdutoSped>& produtos,
                                  ColetorBloco0& coletor, EscritorArquivo& e)
{
    QList<LinhaSped> linhas;
    {
        const QString logradouro = LogradouroEmpresa(db, p.empresa);
        QSqlQuery q = ExecutaSQL(db,
                                 u"SELECT nome_empresa, cep_endereco, numero, complemento, "
                                 u"bairro, ddd1, telefone1, email FROM empresas "
                                 u"WHERE codigo_empresa = ?"_s,
                                 {p.empresa});
        if (q.next())
            linhas << LinhaSped{u"0005"_s,
                                {Texto(q, 0), Texto(q, 1), logradouro, Texto(q, 2).left(10),
                                 Texto(q, 3), Texto(q, 4), (Texto(q, 5) + Texto(q, 6)).left(11),
                                 QString(), Texto(q, 7)}};
    }
    if (p.perfil.registros.contains(u"0100"_s))
        linhas << Linha0100Sped(db, e);

    // The participants' rows among the company's persons; a code's first row holds.
    const QStringList participantes = coletor.participantes();
    const QSet<QString> usados(participantes.cbegin(), participantes.cend());
    QHash<QString, QStringList> pessoas;
    PercorreLeitura(
        db,
        u"SELECT CdPessoa, DsPessoa, CdCNPJ, CdInscEstadual, CodMuniIBGE, CdEndereco, Numero, "
        u"Complemento, Bairro FROM CGePessoa WHERE CodEmpresa = ? AND TipoRelCom <> 'ESTA' "
        u"ORDER BY CdPessoa COLLATE \"C\", Codigo"_s,
        {p.empresa}, [&](const LinhaLida& q) {
            const QString codigo = TextoLido(q, 0);
            if (usados.contains(codigo) && !pessoas.contains(codigo))
                pessoas.insert(codigo, {TextoLido(q, 1), TextoLido(q, 2), TextoLido(q, 3),
                                        TextoLido(q, 4), TextoLido(q, 5), TextoLido(q, 6),
                                        TextoLido(q, 7), TextoLido(q, 8)});
        });
    for (const QString& codigo : participantes) {
        const auto pessoa = pessoas.constFind(codigo);
        if (pessoa == pessoas.cend()) {
            e.falha(u"0150"_s, u"COD_PART"_s, codigo, u"participante sem cadastro"_s);
            continue;
        }
        const QStringList& c = *pessoa;
        const auto numero = CnpjOuCpf(c[1], u"0150"_s, codigo, e);
        if (!numero)
            continue;
        linhas << LinhaSped{u"0150"_s,
                            {codigo, c[0], u"1058"_s, numero->first, numero->second,
                             Inscricao(c[2]), c[3], QString(), c[4], c[5].left(10), c[6], c[7]}};
    }

    // The items first: their units join the units the other blocks use.
    const QList<LinhaSped> itens = Linhas0200(produtos, coletor.itens(), coletor, e);
    linhas << Linhas0190(db, p.empresa, coletor.unidades(), e);
    linhas << itens;
    if (p.perfil.registros.contains(u"0450"_s))
        for (const QString& codigo : coletor.observacoes())
            linhas << LinhaSped{u"0450"_s, {codigo, coletor.textoObservacao(codigo).left(200)}};
    return linhas;
}
