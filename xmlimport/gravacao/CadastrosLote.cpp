#include "CadastrosLote.h"

#include "core/banco/ExecutaSQL.h"
#include "core/banco/InsercaoEmBloco.h"
#include "core/banco/LeituraDireta.h"
#include "core/banco/mod_FuncsSQL.h"
#include "entries/nucleo/Consumidor.h"

#include <QSqlQuery>
#include <algorithm>

using namespace Qt::StringLiterals;

QString ChaveProduto(const QString& descricao)
{
    return QString(descricao).remove(u'\'').trimmed().toUpper();
}

// A person's key: its document's digits, or a foreign buyer's idEstrangeiro.
QString ChavePessoa(const QString& documento, const QString& idEstrangeiro)
{
    const QString d = SoDigitos(documento);
    const QString estrangeiro = idEstrangeiro.trimmed();
    return d.isEmpty() && !estrangeiro.isEmpty() ? u"EX "_s + estrangeiro : d;
}

namespace {

// The columns a person, a unit or a product is registered with, and their types as
// ValoresDaLinha takes them.
QStringList ColunasPessoa()
{
    return {u"Codigo"_s,
            u"DsPessoa"_s,
            u"CdEndereco"_s,
            u"DsMunicipio"_s,
            u"CdCEP"_s,
            u"CdUF"_s,
            u"CdCNPJ"_s,
            u"CdInscEstadual"_s,
            u"TipoRelCom"_s,
            u"TipoPessoa"_s,
            u"CodEmpresa"_s,
            u"inscMunicipal"_s,
            u"CodEstabelecimento"_s,
            u"NUso"_s,
            u"Numero"_s,
            u"Complemento"_s,
            u"Bairro"_s,
            u"CodMuniIBGE"_s,
            u"DDD"_s,
            u"Telefone"_s,
            u"IEST"_s,
            u"CNAE"_s,
            u"CRT"_s,
            u"idEstrangeiro"_s,
            u"indIEDest"_s,
            u"ISUF"_s,
            u"Email"_s,
            u"Situacao"_s};
}

QStringList ColunasProduto()
{
    return {u"DsProduto"_s,     u"CdUnidade"_s,
            u"CdClassFiscal"_s, u"CdNBM"_s,
            u"ReduceBase"_s,    u"CodEmpresa"_s,
            u"NUso"_s,          u"AliquotaICMS"_s,
            u"AliquotaIPI"_s,   u"ReducaoBaseICMS"_s,
            u"codtipoitem"_s,   u"CodProdInt"_s,
            u"EANProduto"_s,    u"NVE"_s,
            u"EXTIPI"_s,        u"Situacao"_s};
}

// The fields a later document completes, with the values it states: the registrations' "0" is
// the register's mark of none given.
struct CampoCompletado {
    const char* coluna;
    bool zeroVazio;
    QString PessoaXML::*valor;
};

const CampoCompletado CamposCompletados[] = {
    {"CdEndereco", false, &PessoaXML::logradouro},
    {"Numero", false, &PessoaXML::numero},
    {"Complemento", false, &PessoaXML::complemento},
    {"Bairro", false, &PessoaXML::bairro},
    {"DsMunicipio", false, &PessoaXML::municipio},
    {"CdUF", false, &PessoaXML::uf},
    {"CdCEP", false, &PessoaXML::cep},
    {"CodMuniIBGE", false, &PessoaXML::codMunicipio},
    {"CdInscEstadual", true, &PessoaXML::inscricaoEstadual},
    {"inscMunicipal", true, &PessoaXML::inscricaoMunicipal},
    {"IEST", false, &PessoaXML::iest},
    {"CNAE", false, &PessoaXML::cnae},
    {"CRT", false, &PessoaXML::crt},
    {"indIEDest", false, &PessoaXML::indIEDest},
    {"ISUF", false, &PessoaXML::isuf},
    {"Email", false, &PessoaXML::email},
};

bool Vazio(const QString& valor, bool zeroVazio)
{
    const QString v = valor.trimmed();
    return v.isEmpty() || (zeroVazio && v == u"0"_s);
}

// What the document states for the field, as the register keeps it.
QString ValorCompletado(const PessoaXML& p, const CampoCompletado& c)
{
    const QString v = (p.*c.valor).trimmed();
    return c.valor == &PessoaXML::inscricaoEstadual && v == u"ISENTO"_s ? QString() : v;
}

const QString Texto = u"string"_s, Numero = u"long"_s, Real = u"double"_s, Logico = u"boolean"_s;

QStringList TiposPessoa()
{
    return {Numero, Texto, Texto,  Texto,  Texto, Texto, Texto, Texto, Texto, Texto,
            Numero, Texto, Numero, Numero, Texto, Texto, Texto, Texto, Texto, Texto,
            Texto,  Texto, Texto,  Texto,  Texto, Texto, Texto, Logico};
}

QStringList TiposProduto()
{
    return {Texto, Texto, Texto, Texto, Real,  Numero, Numero, Real,
            Real,  Real,  Texto, Texto, Texto, Texto,  Texto,  Logico};
}

} // namespace

CadastrosLote::CadastrosLote(QSqlDatabase db, int empresa, int estabelecimento)
    : db_(db), empresa_(empresa), codEstabelecimento_(estabelecimento),
      textoEmpresa_(QString::number(empresa)),
      textoEstabelecimento_(QString::number(estabelecimento)),
      pessoasAGravar_(u"CGePessoa"_s, u"CdPessoa"_s, ColunasPessoa(), TiposPessoa()),
      unidadesAGravar_(u"CInUnidades"_s, u"CdUnidade"_s,
                       {u"DsUnidade"_s, u"CodEmpresa"_s, u"Situacao"_s}, {Texto, Numero, Logico}),
      produtosAGravar_(u"CInProduto"_s, u"CdProduto"_s, ColunasProduto(), TiposProduto())
{
    QStringList completados;
    for (const CampoCompletado& c : CamposCompletados)
        completados << QString::fromLatin1(c.coluna);
    // Each register in one read, its rows handed over as they come.
    PercorreLeitura(
        db_,
        u"SELECT CdPessoa, DsPessoa, CdUF, CdCNPJ, TipoRelCom, idEstrangeiro, %1 FROM CGePessoa "
        "WHERE CodEmpresa = ? AND Situacao = TRUE ORDER BY CdPessoa COLLATE \"C\""_s.arg(
            completados.join(u", "_s)),
        {empresa_}, [&](const LinhaLida& l) {
            const PessoaCadastrada p{l.texto(0), l.texto(1), l.texto(2)};
            const QString documento = SoDigitos(l.texto(3));
            const QString chave = ChavePessoa(documento, l.texto(5));
            const QString tipo = l.texto(4);
            if (!chave.isEmpty() && !pessoas_.contains(chave)) {
                pessoas_.insert(chave, p);
                QStringList vazios;
                for (qsizetype i = 0; i < completados.size(); ++i)
                    if (Vazio(l.texto(int(6 + i)), CamposCompletados[i].zeroVazio))
                        vazios << completados[i];
                if (!vazios.isEmpty() && tipo != u"ESTA"_s)
                    camposVazios_.insert(p.cdPessoa, vazios);
            }
            if (p.cdPessoa == textoEstabelecimento_ && tipo == u"ESTA"_s) {
                estabelecimento_ = p;
                documentoEstabelecimento_ = documento;
            }
        });
    PercorreLeitura(db_,
                    u"SELECT CdUnidade, DsUnidade FROM CInUnidades WHERE CodEmpresa = ? "
                    "AND Situacao = TRUE ORDER BY CdUnidade COLLATE \"C\""_s,
                    {empresa_}, [&](const LinhaLida& l) {
                        const QString descricao = l.texto(1);
                        if (!unidades_.contains(descricao))
                            unidades_.insert(descricao, l.texto(0));
                    });
    PercorreLeitura(db_,
                    u"SELECT CdProduto, DsProduto, CodProdInt FROM CInProduto WHERE "
                    "CodEmpresa = ? AND Situacao = TRUE ORDER BY CdProduto COLLATE \"C\""_s,
                    {empresa_}, [&](const LinhaLida& l) {
                        produtos_[ChaveProduto(l.texto(1))].append({l.texto(0), l.texto(2)});
                    });
}

std::optional<PessoaCadastrada> CadastrosLote::pessoa(const QString& documento,
                                                      const QString& idEstrangeiro) const
{
    const QString d = ChavePessoa(documento, idEstrangeiro);
    if (d.isEmpty())
        return std::nullopt;
    if (const auto it = pessoasNovas_.constFind(d); it != pessoasNovas_.cend())
        return *it;
    if (const auto it = pessoas_.constFind(d); it != pessoas_.cend())
        return *it;
    return std::nullopt;
}

QString CadastrosLote::empresaComEstabelecimento(const QString& documento) const
{
    const QString d = SoDigitos(documento);
    QSqlQuery q =
        ExecutaSQL(db_, u"SELECT DsPessoa, CdCNPJ FROM CGePessoa WHERE TipoRelCom = 'ESTA' "
                        "AND Situacao = TRUE ORDER BY CodEmpresa, CdPessoa COLLATE \"C\""_s);
    while (q.next())
        if (SoDigitos(q.value(1).toString()) == d)
            return q.value(0).toString();
    return {};
}

PessoaCadastrada CadastrosLote::garantePessoa(const PessoaXML& p, const QString& tipoRelCom)
{
    if (auto existente = pessoa(p.documento, p.idEstrangeiro)) {
        completaPessoa(*existente, p);
        return *existente;
    }
    // The phone: its first two digits are the area code, the rest the number.
    const QString fone = SoDigitos(p.fone);
    const QString ie = p.inscricaoEstadual == u"ISENTO"_s ? u"0"_s : p.inscricaoEstadual;
    const qint64 codigo =
        registra(pessoasAGravar_, {u"0"_s,
                                   p.nome,
                                   p.logradouro,
                                   p.municipio,
                                   p.cep,
                                   p.uf,
                                   p.documento,
                                   ie,
                                   tipoRelCom,
                                   QString(),
                                   textoEmpresa_,
                                   p.inscricaoMunicipal.isEmpty() ? u"0"_s : p.inscricaoMunicipal,
                                   textoEstabelecimento_,
                                   u"0"_s,
                                   p.numero,
                                   p.complemento,
                                   p.bairro,
                                   p.codMunicipio,
                                   fone.left(2),
                                   fone.mid(2),
                                   p.iest,
                                   p.cnae,
                                   p.crt,
                                   p.idEstrangeiro,
                                   p.indIEDest,
                                   p.isuf,
                                   p.email,
                                   u"1"_s});
    const PessoaCadastrada nova{QString::number(codigo), p.nome, p.uf};
    pessoasNovas_.insert(ChavePessoa(p.documento, p.idEstrangeiro), nova);
    // A later note of the batch completes what this one left empty, as a later batch would.
    QStringList vazios;
    for (const CampoCompletado& c : CamposCompletados) {
        const QString guardado = c.valor == &PessoaXML::inscricaoEstadual ? ie : p.*c.valor;
        if (Vazio(guardado, c.zeroVazio))
            vazios << QString::fromLatin1(c.coluna);
    }
    if (!vazios.isEmpty() && tipoRelCom != u"ESTA"_s) {
        camposVazios_.insert(nova.cdPessoa, vazios);
        vaziosNovos_ << nova.cdPessoa;
    }
    return nova;
}

void CadastrosLote::completaPessoa(PessoaCadastrada& registrada, const PessoaXML& p)
{
    const auto vazios = camposVazios_.find(registrada.cdPessoa);
    if (vazios == camposVazios_.end())
        return;
    QStringList atribuicoes;
    QVariantList valores;
    QStringList restantes;
    for (const CampoCompletado& c : CamposCompletados) {
        const QString coluna = QString::fromLatin1(c.coluna);
        if (!vazios->contains(coluna))
            continue;
        const QString valor = ValorCompletado(p, c);
        if (Vazio(valor, c.zeroVazio)) {
            restantes << coluna;
            continue;
        }
        atribuicoes << coluna;
        valores << valor;
        if (c.valor == &PessoaXML::uf)
            registrada.uf = valor;
    }
    if (atribuicoes.isEmpty())
        return;
    if (!vaziosAntes_.contains(registrada.cdPessoa))
        vaziosAntes_.insert(registrada.cdPessoa, *vazios);
    // A person registered by this transaction and not written yet takes the values in its row.
    QList<QVariantList>& linhas = pessoasAGravar_.linhas;
    const auto pendente = std::find_if(linhas.begin(), linhas.end(), [&](const QVariantList& l) {
        return l.last().toLongLong() == registrada.cdPessoa.toLongLong();
    });
    if (pendente != linhas.end()) {
        for (qsizetype k = 0; k < atribuicoes.size(); ++k)
            (*pendente)[pessoasAGravar_.colunas.indexOf(atribuicoes[k])] = valores[k];
    } else {
        QStringList sets;
        for (const QString& coluna : std::as_const(atribuicoes))
            sets << coluna + u" = ?"_s;
        valores << registrada.cdPessoa << empresa_;
        ExecutaSQL(db_,
                   u"UPDATE CGePessoa SET %1 WHERE CdPessoa = ? AND CodEmpresa = ?"_s.arg(
                       sets.join(u", "_s)),
                   valores);
    }
    if (restantes.isEmpty())
        camposVazios_.erase(vazios);
    else
        *vazios = restantes;
    const QString chave = ChavePessoa(p.documento, p.idEstrangeiro);
    for (QHash<QString, PessoaCadastrada>* cadastradas : {&pessoas_, &pessoasNovas_})
        if (const auto guardada = cadastradas->find(chave);
            guardada != cadastradas->end() && guardada->cdPessoa == registrada.cdPessoa)
            guardada->uf = registrada.uf;
}

PessoaCadastrada CadastrosLote::consumidor()
{
    if (consumidorNovo_)
        return *consumidorNovo_;
    if (consumidor_)
        return *consumidor_;
    // Its code follows the persons registered so far, which must be stored first.
    gravaRegistros();
    const qint64 codigo = PessoaConsumidor(db_, empresa_, codEstabelecimento_);
    pessoasAGravar_.proximo = 0;
    const QString uf =
        ValorSQL(db_, u"SELECT CdUF FROM CGePessoa WHERE CdPessoa = ?"_s, {QString::number(codigo)})
            .toString();
    consumidorNovo_ = PessoaCadastrada{QString::number(codigo), u"Consumidor"_s, uf};
    return *consumidorNovo_;
}

QString CadastrosLote::garanteUnidade(const QString& descricao)
{
    if (const auto it = unidadesNovas_.constFind(descricao); it != unidadesNovas_.cend())
        return *it;
    if (const auto it = unidades_.constFind(descricao); it != unidades_.cend())
        return *it;
    const QString codigo =
        QString::number(registra(unidadesAGravar_, {descricao, textoEmpresa_, u"1"_s}));
    unidadesNovas_.insert(descricao, codigo);
    return codigo;
}

QString CadastrosLote::garanteProduto(const ItemXML& item, const QString& unidade,
                                      const QString& tipoItem, bool soPelaDescricao,
                                      const QString* chaveDada)
{
    // The issuer's codes, none when the product is known by its description alone.
    const auto doEmissor = [&](const QString& codigo) {
        return soPelaDescricao ? QString() : codigo;
    };
    const QString cProd = doEmissor(item.cProd);
    const QString chave = chaveDada ? *chaveDada : ChaveProduto(item.xProd);
    // The stored products of that description, this note's own first: the first that fits.
    const auto primeiro = [&](const auto& cabe) -> std::optional<ProdutoCadastrado> {
        for (const QHash<QString, QList<ProdutoCadastrado>>* cadastrados :
             {&produtosNovos_, &produtos_}) {
            const auto lista = cadastrados->constFind(chave);
            if (lista == cadastrados->cend())
                continue;
            for (const ProdutoCadastrado& p : *lista)
                if (cabe(p))
                    return p;
        }
        return std::nullopt;
    };
    if (soPelaDescricao)
        if (const auto p = primeiro([](const ProdutoCadastrado&) { return true; }))
            return p->cdProduto;
    if (const auto p = primeiro([&](const ProdutoCadastrado& p) { return p.codProdInt == cProd; }))
        return p->cdProduto;
    if (const auto p =
            primeiro([](const ProdutoCadastrado& p) { return p.codProdInt.isEmpty(); })) {
        // A product registered without the issuer's code takes this item's: its row when it
        // waits to be written.
        QList<QVariantList>& linhas = produtosAGravar_.linhas;
        const auto pendente = std::find_if(linhas.begin(), linhas.end(), [&](const auto& l) {
            return l.last().toLongLong() == p->cdProduto.toLongLong();
        });
        if (pendente != linhas.end())
            (*pendente)[produtosAGravar_.colunas.indexOf(u"CodProdInt"_s)] = cProd;
        else
            ExecutaComandoGuardado(db_,
                                   u"UPDATE CInProduto SET CodProdInt = ? WHERE CdProduto = ?"_s,
                                   {cProd, p->cdProduto});
        produtosNovos_[chave].prepend({p->cdProduto, cProd});
        return p->cdProduto;
    }
    const QString codigo = QString::number(registra(
        produtosAGravar_, {item.xProd, unidade, item.ncm, u"0"_s, u"0"_s, textoEmpresa_, u"0"_s,
                           u"0"_s, u"0"_s, u"0"_s, tipoItem, cProd, doEmissor(item.cEAN),
                           doEmissor(item.nve), doEmissor(item.extipi), u"1"_s}));
    produtosNovos_[chave].prepend({codigo, cProd});
    return codigo;
}

qint64 CadastrosLote::registra(RegistrosTabela& r, const QStringList& valores)
{
    if (!acumula_)
        return InsereRegistroComCodigo(db_, r.tabela, r.campoCodigo, QString(), {}, r.colunas,
                                       valores, r.tipos);
    if (r.proximo == 0) {
        BloqueiaTabelaParaCodigo(db_, r.tabela);
        r.proximo = ProximoCodigo(db_, r.campoCodigo, r.tabela, QString());
    }
    QVariantList linha = ValoresDaLinha(r.tabela, r.colunas, valores, r.tipos);
    linha << QVariant(r.proximo);
    r.linhas << std::move(linha);
    return r.proximo++;
}

void CadastrosLote::gravaRegistros()
{
    for (RegistrosTabela* r : {&pessoasAGravar_, &unidadesAGravar_, &produtosAGravar_}) {
        if (r->linhas.isEmpty())
            continue;
        InsereLinhas(db_, r->tabela, QStringList(r->colunas) << r->campoCodigo, r->linhas);
        r->linhas.clear();
    }
}

void CadastrosLote::confirma()
{
    for (auto it = pessoasNovas_.begin(); it != pessoasNovas_.end(); ++it)
        pessoas_.insert(it.key(), it.value());
    for (auto it = unidadesNovas_.begin(); it != unidadesNovas_.end(); ++it)
        unidades_.insert(it.key(), it.value());
    for (auto it = produtosNovos_.begin(); it != produtosNovos_.end(); ++it) {
        QList<ProdutoCadastrado>& lista = produtos_[it.key()];
        for (const ProdutoCadastrado& p : it.value()) {
            lista.removeIf([&](const ProdutoCadastrado& q) { return q.cdProduto == p.cdProduto; });
            lista.prepend(p);
        }
    }
    if (consumidorNovo_)
        consumidor_ = consumidorNovo_;
    vaziosAntes_.clear();
    vaziosNovos_.clear();
    descarta();
}

void CadastrosLote::descarta()
{
    pessoasNovas_.clear();
    unidadesNovas_.clear();
    produtosNovos_.clear();
    consumidorNovo_.reset();
    // Completions the transaction undid are to be made again; the persons it registered are
    // gone with it.
    for (auto it = vaziosAntes_.cbegin(); it != vaziosAntes_.cend(); ++it)
        camposVazios_.insert(it.key(), it.value());
    vaziosAntes_.clear();
    for (const QString& codigo : std::as_const(vaziosNovos_))
        camposVazios_.remove(codigo);
    vaziosNovos_.clear();
    // The transaction ended: nothing waits, and the codes are read again under the next one's
    // locks.
    for (RegistrosTabela* r : {&pessoasAGravar_, &unidadesAGravar_, &produtosAGravar_}) {
        r->linhas.clear();
        r->proximo = 0;
    }
}
