#include "ImportaNota.h"

#include "RecusasNota.h"
#include "core/banco/ErroBanco.h"
#include "core/banco/ExecutaSQL.h"
#include "core/banco/InsercaoEmBloco.h"
#include "core/banco/Recordset.h"
#include "core/banco/Transacao.h"
#include "core/numeros/FaixasCampos.h"
#include "core/numeros/NumeroDigitado.h"
#include "invoices/gravacao/ChavesDoGrupo.h"
#include "xmlimport/mapeamento/ListaDeValores.h"

#include <QMap>
#include <QScopeGuard>
#include <QSet>
#include <functional>
#include <map>
#include <tuple>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

QString NaoPodeSerImportada(const QString& arquivo)
{
    return u"Nota "_s + arquivo + u" não pode ser importada! Anote seu nome e lance manualmente"_s;
}

const QString LinhaNaoPodeSerImportada = u"Nota não pode ser importada! Lance manualmente ela."_s;

// A note that would leave one of its five main rows missing (header, items, item taxes, entry,
// transport) is refused before anything is written.
std::optional<ResultadoImportacao> RecusaIncompleta(const ContextoImportacao& ctx, const NotaXML& n,
                                                    const QString& arquivo)
{
    const VarianteImportacao& v = *ctx.variante;
    const bool semCabecalho = !n.totais.presente;
    if (!semCabecalho && !n.itens.isEmpty() && n.transporte.presente &&
        TemLinhasDeTributo(n, v, ctx.escolhas))
        return std::nullopt;
    ResultadoImportacao r;
    if (!v.mensagemEstrutura.isEmpty()) {
        r.avisos << AvisoNota{v.mensagemEstrutura, u"Aviso!"_s, IconeMensagem::Critico};
        r.linha = LinhaNaoPodeSerImportada;
        return r;
    }
    const QString estrutura =
        semCabecalho && v.baseDoItem
            ? u"Parece que a nota possui um erro de estrutura, por favor lance-a no sistema "
              "manualmente"_s
            : u"Parece que uma nota possui um erro de estrutura!"_s;
    r.avisos << AvisoNota{estrutura, u"Aviso!"_s, IconeMensagem::Critico}
             << AvisoNota{NaoPodeSerImportada(arquivo)};
    r.linha = LinhaNaoPodeSerImportada;
    return r;
}

// An issued batch takes no note taxed by CSOSN: such a note ends the batch, without a row.
std::optional<ResultadoImportacao> EncerraPorCsosn(const NotaXML& n, const VarianteImportacao& v)
{
    if (v.mensagemCsosn.isEmpty())
        return std::nullopt;
    for (const ItemXML& i : n.itens) {
        if (!i.icms.csosn)
            continue;
        ResultadoImportacao r;
        r.desfecho = DesfechoNota::EncerraLote;
        r.avisos << AvisoNota{v.mensagemCsosn, u"Aviso!"_s};
        r.limpaCaminho = true;
        return r;
    }
    return std::nullopt;
}

// What every instalment of the note carries of its payments: the means (the one every payment
// shares, else "99", other means), with several payments each one's means and amount in the
// description, the cards' data, and the sum paid as the credit's total (the note's total when no
// payment gives its amount).
struct PagamentosDaNota {
    QString meio, descricao, credenciadora, bandeira, autorizacao;
    Centavos total = 0;
};

// The sum paid: the payments less the change given back, or the note's total when no payment
// gives its amount.
Centavos TotalPago(const NotaXML& n)
{
    Centavos total = 0;
    bool temValor = false;
    for (const PagamentoXML& p : n.pagamentos) {
        temValor = temValor || p.temValor;
        total += EmCentavos(p.vPag);
    }
    return temValor ? total - EmCentavos(n.troco) : EmCentavos(n.totais.vNF);
}

PagamentosDaNota Pagamentos(const NotaXML& n)
{
    PagamentosDaNota r;
    QStringList meios, descricao, credenciadoras, bandeiras, autorizacoes;
    const auto junta = [](QStringList& lista, const QString& texto) {
        if (!texto.isEmpty() && !lista.contains(texto))
            lista << texto;
    };
    // The description names the payments only when there are several.
    const bool descreve = n.pagamentos.size() > 1;
    for (const PagamentoXML& p : n.pagamentos) {
        junta(meios, p.tPag);
        if (descreve)
            descricao << p.tPag + u": "_s + TextoValorCentavos(EmCentavos(p.vPag));
        junta(credenciadoras, p.cnpjCredenciadora);
        junta(bandeiras, p.bandeira);
        junta(autorizacoes, p.autorizacao);
    }
    r.total = TotalPago(n);
    r.meio = meios.size() > 1 ? u"99"_s : meios.value(0);
    if (descreve)
        r.descricao = descricao.join(u"; "_s);
    r.credenciadora = credenciadoras.join(u"; "_s);
    r.bandeira = bandeiras.join(u"; "_s);
    r.autorizacao = autorizacoes.join(u"; "_s);
    return r;
}

// Where an instalment's row holds its entry's code (CodLancamento, InsereParcelas's columns).
constexpr int ColunaDoLancamento = 8;

void ParcelasDaNota(const NotaXML& n, const VarianteImportacao& v, qint64 codigo,
                    QList<QVariantList>& linhas)
{
    const CobrancaXML& c = n.cobranca;
    const PagamentosDaNota pagamentos = Pagamentos(n);
    for (int k = 0; k < c.duplicatas.size(); ++k) {
        const DuplicataXML& d = c.duplicatas[k];
        linhas << ListaDeValores(
            pagamentos.meio, pagamentos.descricao, d.nDup, int(c.duplicatas.size()),
            double(pagamentos.total) / 100.0, k + 1,
            d.dVenc.isValid() ? QVariant(d.dVenc) : QVariant(QMetaType::fromType<QDate>()),
            double(EmCentavos(d.vDup)) / 100.0, codigo, c.nFat, c.vOrig, c.vDesc, c.vLiq,
            pagamentos.credenciadora, pagamentos.bandeira, pagamentos.autorizacao, v.tipoParcela);
    }
}

// The instalments' amounts, each in the range of its column: the refusal naming the first one
// outside it.
std::optional<ResultadoImportacao> RecusaParcelas(const NotaXML& n, const VarianteImportacao& v,
                                                  const QString& arquivo)
{
    const CobrancaXML& c = n.cobranca;
    if (!v.comParcelas || c.duplicatas.isEmpty())
        return std::nullopt;
    const double total = double(TotalPago(n)) / 100.0;
    const auto daNota = [&n] { return u" da nota "_s + n.nNF; };
    std::optional<QString> m = RecusaNumeroDoCampo(u"ValorTotCredito", total, daNota);
    const struct {
        CampoNumerico campo;
        double valor;
    } fatura[] = {{u"vOrigFat", c.vOrig}, {u"vDescFat", c.vDesc}, {u"vLiqFat", c.vLiq}};
    for (const auto& [campo, valor] : fatura)
        if (!m)
            m = RecusaNumeroDoCampo(campo, valor, daNota);
    for (int k = 0; k < c.duplicatas.size() && !m; ++k)
        m = RecusaNumeroDoCampo(u"ValorParcela", c.duplicatas[k].vDup,
                                [&] { return u" (parcela %1)"_s.arg(k + 1) + daNota(); });
    if (!m)
        return std::nullopt;
    return Recusa(NaoPodeSerImportada(arquivo) + u"\n"_s + *m, *m);
}

void InsereParcelas(QSqlDatabase db, const QList<QVariantList>& linhas)
{
    InsereLinhas(db, u"LancamentosParcelas"_s,
                 {u"IndicadorCredito"_s, u"DescricaoComplementar"_s, u"CodCredito"_s,
                  u"TotalParcelas"_s, u"ValorTotCredito"_s, u"NParcela"_s, u"DtVencimentoParcela"_s,
                  u"ValorParcela"_s, u"CodLancamento"_s, u"nFat"_s, u"vOrigFat"_s, u"vDescFat"_s,
                  u"vLiqFat"_s, u"CredenciadoraCard"_s, u"BandeiraCard"_s, u"AutorizacaoCard"_s,
                  u"TipoLancamento"_s},
                 linhas);
}

// The parties of the note as the registers know them; a refusal when the file's issuer or
// recipient is not the one the window takes.
std::optional<ResultadoImportacao> Partes(const ContextoImportacao& ctx, CadastrosLote& cad,
                                          const NotaXML& n, const QString& arquivo,
                                          CodigosNota& codigos, bool escreve)
{
    const VarianteImportacao& v = *ctx.variante;
    const QString emissor = SoDigitos(n.emit.documento);
    const bool proprio =
        !cad.documentoEstabelecimento().isEmpty() && emissor == cad.documentoEstabelecimento();
    // The party that does not agree, named by its element and document as the file writes them.
    const auto inconsistente = [&](const QString& detalhe) {
        return Recusa(u"A nota "_s + arquivo +
                          u" contém uma inconsistência! O CNPJ/CPF do emissor não está de acordo "
                          "com os seus dados, por favor, anote o nome e lance manualmente esta "
                          "nota. "_s +
                          detalhe,
                      u"A nota contém uma inconsistência! O CNPJ/CPF do emissor não está de "
                      "acordo com os seus dados, por favor, lance manualmente esta nota. "_s +
                          detalhe);
    };
    const std::optional<PessoaCadastrada>& estab = cad.estabelecimento();
    codigos.estabelecimento = cad.textoEstabelecimento();
    switch (v.emitente) {
    case PapelEmitente::EstabelecimentoAtual:
        if (!proprio) {
            const QString nome = cad.empresaComEstabelecimento(emissor);
            return nome.isEmpty() ? RecusaDeEntrada() : RecusaDeOutraEmpresa(arquivo, nome);
        }
        codigos.emitente = estab->cdPessoa;
        codigos.emitenteUf = estab->uf;
        break;
    case PapelEmitente::Fornecedor: {
        if (proprio)
            return RecusaDeOutraEmpresa(arquivo, estab->nome);
        // The recipient must be the company's current establishment.
        if (SoDigitos(n.dest.documento) != cad.documentoEstabelecimento() ||
            cad.documentoEstabelecimento().isEmpty())
            return inconsistente(DestinatarioDiferente(n, cad.documentoEstabelecimento()));
        codigos.destinatario = estab->cdPessoa;
        if (escreve) {
            const PessoaCadastrada f = cad.garantePessoa(n.emit, u"FORN"_s);
            codigos.emitente = f.cdPessoa;
            codigos.emitenteUf = f.uf;
            codigos.contraparte = f.nome;
        }
        break;
    }
    case PapelEmitente::PessoaDaEmpresa: {
        const std::optional<PessoaCadastrada> empresa = cad.pessoa(emissor);
        if (!empresa)
            return inconsistente(
                u"O %1 do emitente \"%2\" não é de uma pessoa ativa da empresa."_s.arg(
                    ElementoDoDocumento(n.emit.documento), n.emit.documento.trimmed()));
        codigos.destinatario = empresa->cdPessoa;
        break;
    }
    }
    if (!escreve)
        return std::nullopt;
    if (v.destinatario == PapelDestinatario::Cliente) {
        // A foreign buyer is known by its idEstrangeiro, except where every buyer without
        // CNPJ or CPF is the consumer.
        const bool semDocumento =
            SoDigitos(n.dest.documento).isEmpty() &&
            (v.estrangeiroComoConsumidor || n.dest.idEstrangeiro.trimmed().isEmpty());
        PessoaXML dest = n.dest;
        if (v.destinatarioResumido)
            for (QString* campo : {&dest.complemento, &dest.fone, &dest.iest, &dest.cnae, &dest.crt,
                                   &dest.idEstrangeiro, &dest.indIEDest, &dest.isuf, &dest.email})
                campo->clear();
        const PessoaCadastrada c =
            semDocumento ? cad.consumidor() : cad.garantePessoa(dest, u"CLIE"_s);
        codigos.destinatario = c.cdPessoa;
        codigos.contraparte = c.nome;
    } else if (v.destinatario == PapelDestinatario::Fornecedor) {
        const PessoaCadastrada f = cad.garantePessoa(n.dest, u"FORN"_s);
        codigos.emitente = f.cdPessoa;
        codigos.emitenteUf = f.uf;
        codigos.contraparte = f.nome;
    }
    return std::nullopt;
}

// What the checks of one transaction's notes read from the database, once: the access keys
// the company already stored (read into the note save's answers, which the save of the same
// notes then takes), and per year and accounts whether the year is closed (the year's lock,
// taken at the first question, keeps the answer until the transaction ends).
class ConsultasGrupo {
public:
    ConsultasGrupo(const ContextoImportacao& ctx, const QList<const NotaXML*>& notas)
        : ctx_(ctx), chaves_(ctx.db, ctx.empresa, ChavesDasNotas(notas))
    {
    }

    bool repetida(const QString& chave) { return chaves_.emUso(chave); }

    RespostasNota* respostas() { return chaves_.respostas(); }

    bool anoEncerrado(const QDate& data)
    {
        const auto chave = std::tuple{data.year(), ctx_.escolhas.debito, ctx_.escolhas.credito};
        if (const auto it = anos_.find(chave); it != anos_.end())
            return it->second;
        const bool encerrado = AnoEncerrado(ctx_.db, ctx_.empresa, data, ctx_.escolhas);
        anos_.emplace(chave, encerrado);
        return encerrado;
    }

private:
    static QSet<QString> ChavesDasNotas(const QList<const NotaXML*>& notas)
    {
        QSet<QString> chaves;
        for (const NotaXML* n : notas)
            chaves << n->chave;
        return chaves;
    }

    const ContextoImportacao& ctx_;
    ChavesDoGrupo chaves_;
    std::map<std::tuple<int, int, int>, bool> anos_;
};

// Which checks of a note Verifica runs: all of them; those of the note alone, which read neither
// the registers nor the database (run ahead on the reading threads, the file's name not known
// there); the others, once those passed; or those that need nothing of the complement (before
// it is asked: the years, whose date the complement may give, and what its accounts and taxes
// decide are left out).
enum class Conferencias { Todas, DaNota, DosCadastros, SemComplemento };

// The checks of a note, in their order, with the group's reads; cadastros and consultas
// are not used for Conferencias::DaNota.
std::optional<ResultadoImportacao> Verifica(const ContextoImportacao& ctx, CadastrosLote* cadastros,
                                            ConsultasGrupo* consultas, const NotaXML& n,
                                            const QString& arquivo, Conferencias quais)
{
    const VarianteImportacao& v = *ctx.variante;
    const bool daNota = quais != Conferencias::DosCadastros;
    const bool dosCadastros = quais != Conferencias::DaNota;
    const bool semComplemento = quais == Conferencias::SemComplemento;
    if (daNota) {
        if (auto r = RecusaSubstituicao(n, v, arquivo))
            return r;
        if (const auto cancelada = ctx.canceladas.constFind(n.chave);
            cancelada != ctx.canceladas.cend())
            return RecusaCanceladaNoLote(*cancelada, n);
        if (auto r = EncerraPorCsosn(n, v))
            return r;
        // The access key: 44 digits with their check digit, naming the issuer and the model.
        if (const std::optional<QString> chave = InconsistenciaDaChave(n))
            return Recusa((arquivo.isEmpty() ? u"Existe uma inconsistência em sua nota fiscal"_s
                                             : u"Existe uma inconsistência na nota "_s + arquivo) +
                              v.fimInconsistencia + u". "_s + *chave,
                          u"Existe uma inconsistência na nota, cadastre-a manualmente. "_s +
                              *chave);
    }
    if (dosCadastros && consultas->repetida(n.chave))
        return Repetida(arquivo);
    if (daNota)
        if (auto r = RecusaParcelas(n, v, arquivo))
            return r;
    if (dosCadastros) {
        CodigosNota codigos;
        if (auto r = Partes(ctx, *cadastros, n, arquivo, codigos, false))
            return r;
    }
    if (semComplemento)
        return std::nullopt;
    if (daNota)
        if (auto r = RecusaPeloAno(n, v, ctx.hoje, arquivo))
            return r;
    if (dosCadastros && consultas->anoEncerrado(DataDaNota(n, v))) {
        ResultadoImportacao r = Recusa(QString(), v.mensagemEncerrado);
        if (v.encerradoTerminaLote) {
            r.desfecho = DesfechoNota::EncerraLote;
            r.avisos << AvisoNota{v.mensagemEncerrado};
        }
        return r;
    }
    if (daNota)
        return RecusaIncompleta(ctx, n, arquivo);
    return std::nullopt;
}

} // namespace

QList<std::optional<ResultadoImportacao>>
VerificaSemComplemento(const ContextoImportacao& ctx, CadastrosLote& cadastros,
                       const QList<NotaParaImportar>& notas)
{
    QList<const NotaXML*> lidas;
    for (const NotaParaImportar& n : notas)
        lidas << n.nota;
    ConsultasGrupo consultas(ctx, lidas);
    QList<std::optional<ResultadoImportacao>> resultados;
    for (const NotaParaImportar& n : notas) {
        resultados << Verifica(ctx, &cadastros, &consultas, *n.nota, n.arquivo,
                               Conferencias::SemComplemento);
        if (resultados.last() && resultados.last()->desfecho == DesfechoNota::EncerraLote)
            break;
    }
    return resultados;
}

NotaPreparada PreparaNota(const ContextoImportacao& ctx, const NotaXML& n)
{
    const VarianteImportacao& v = *ctx.variante;
    NotaPreparada p;
    p.montada = MontaLinhas(n, v, ctx.escolhas, ctx.empresa, ctx.contribuinteIpi);
    p.conferida = !Verifica(ctx, nullptr, nullptr, n, QString(), Conferencias::DaNota);
    if (v.comParcelas) {
        p.parcelas.reserve(n.cobranca.duplicatas.size());
        ParcelasDaNota(n, v, 0, p.parcelas);
    }
    p.chavesDosProdutos.reserve(n.itens.size());
    for (const ItemXML& i : n.itens)
        p.chavesDosProdutos << ChaveProduto(i.xProd);
    return p;
}

ContextoImportacao ContextoDaEmpresa(QSqlDatabase db, const VarianteImportacao& variante,
                                     int empresa)
{
    ContextoImportacao ctx;
    ctx.db = db;
    ctx.variante = &variante;
    ctx.empresa = empresa;
    Recordset rs;
    rs.open(db, u"SELECT inscricaoEst, ipi FROM empresas WHERE codigo_empresa = ?"_s, {empresa});
    if (!rs.eof()) {
        ctx.codFilial = rs.text(u"inscricaoEst"_s);
        ctx.contribuinteIpi = rs.field(1).toBool();
    }
    return ctx;
}

ResultadoImportacao ImportaNota(const ContextoImportacao& ctx, CadastrosLote& cadastros,
                                const NotaXML& n, const QString& arquivo)
{
    return ImportaNotas(ctx, cadastros, {NotaParaImportar{&n, arquivo}}).value(0);
}

QList<ResultadoImportacao> ImportaNotas(const ContextoImportacao& ctx, CadastrosLote& cadastros,
                                        const QList<NotaParaImportar>& notas)
{
    const VarianteImportacao& v = *ctx.variante;
    // The rows mapped ahead are taken once; a group written again note by note maps them anew.
    std::vector<bool> tomadas(notas.size()), parcelasTomadas(notas.size());
    const auto linhas = [&](int k) {
        if (notas[k].preparada && !tomadas[k]) {
            tomadas[k] = true;
            return std::move(notas[k].preparada->montada);
        }
        return MontaLinhas(*notas[k].nota, v, ctx.escolhas, ctx.empresa, ctx.contribuinteIpi);
    };
    // The registers of a group are written together, before its notes.
    cadastros.acumulaRegistros(true);
    const auto fim = qScopeGuard([&] { cadastros.acumulaRegistros(false); });
    // Notes de to ate in one transaction: the checks (the stored access keys read once), the
    // registers of its notes, then entries and notes through one call of the note save, and the
    // instalments. Nothing when a note of several is refused or a write fails: the notes are then
    // written again in smaller parts, so that note is refused alone and leaves nothing behind.
    const auto grava = [&](int de, int ate) -> std::optional<QList<ResultadoImportacao>> {
        const bool sozinha = ate - de == 1;
        QList<ResultadoImportacao> grupo;
        try {
            Transacao t(ctx.db);
            QList<const NotaXML*> lidas;
            lidas.reserve(ate - de);
            for (int k = de; k < ate; ++k)
                lidas << notas[k].nota;
            ConsultasGrupo consultas(ctx, lidas);
            QList<int> aGravar; // indices in grupo
            QList<NotaFiscal> fiscais;
            QList<std::optional<Gravacao>> lancamentos;
            aGravar.reserve(ate - de);
            fiscais.reserve(ate - de);
            lancamentos.reserve(ate - de);
            for (int k = de; k < ate; ++k) {
                const NotaXML& n = *notas[k].nota;
                const NotaPreparada* preparada = notas[k].preparada;
                std::optional<ResultadoImportacao> recusa =
                    Verifica(ctx, &cadastros, &consultas, n, notas[k].arquivo,
                             preparada && preparada->conferida ? Conferencias::DosCadastros
                                                               : Conferencias::Todas);
                grupo << recusa.value_or(ResultadoImportacao{});
                if (recusa) {
                    if (recusa->desfecho == DesfechoNota::EncerraLote)
                        break;
                    continue;
                }
                CodigosNota codigos;
                Partes(ctx, cadastros, n, notas[k].arquivo, codigos, true);
                codigos.produtos.reserve(n.itens.size());
                for (qsizetype i = 0; i < n.itens.size(); ++i)
                    codigos.produtos << cadastros.garanteProduto(
                        n.itens[i], cadastros.garanteUnidade(n.itens[i].uCom),
                        ctx.escolhas.tipoItem, v.produtoPelaDescricao,
                        preparada ? &preparada->chavesDosProdutos[i] : nullptr);
                Gravacao g;
                g.lancamento =
                    MontaLancamento(n, v, ctx.escolhas, codigos, ctx.empresa, ctx.codFilial);
                lancamentos << std::move(g);
                NotaMontada montada = linhas(k);
                montada.fiscal.cabecalho.codLancamento = 0;
                PoeCodigos(montada.fiscal, montada.itemDaLinha, codigos);
                fiscais << std::move(montada.fiscal);
                aGravar << int(grupo.size() - 1);
            }
            cadastros.gravaRegistros();
            const QList<ResultadoNota> gravadas =
                GravaNotas(ctx.db, fiscais, {}, lancamentos, consultas.respostas());
            // The rows go back to the notes they were mapped for, to be freed with them by the
            // caller, away from the writes.
            for (int j = 0; j < aGravar.size(); ++j)
                if (NotaPreparada* p = notas[de + aGravar[j]].preparada)
                    p->montada.fiscal = std::move(fiscais[j]);
            QList<QVariantList> parcelas;
            for (int j = 0; j < aGravar.size(); ++j) {
                const ResultadoNota& gravada = gravadas[j];
                const int k = de + aGravar[j];
                ResultadoImportacao& r = grupo[aGravar[j]];
                if (!gravada.gravada()) {
                    cadastros.descarta(); // the transaction rolls back
                    if (!sozinha)
                        return std::nullopt;
                    if (gravada.recusa == RecusaNota::NotaRepetida)
                        r = Repetida(notas[k].arquivo);
                    else if (gravada.recusa == RecusaNota::Nenhuma) // the database refused it
                        r = NaoGravada(notas[k].arquivo, gravada.mensagem);
                    else
                        r = Recusa(NaoPodeSerImportada(notas[k].arquivo) + u"\n"_s +
                                       gravada.mensagem,
                                   gravada.mensagem);
                    return grupo;
                }
                const NotaXML& n = *notas[k].nota;
                r.desfecho = DesfechoNota::Importada;
                r.codigo = gravada.codLancamento;
                r.cdDoc = gravada.cdDoc;
                if (!v.comParcelas)
                    continue;
                if (NotaPreparada* p = notas[k].preparada; p && !parcelasTomadas[k]) {
                    parcelasTomadas[k] = true;
                    for (QVariantList& linha : p->parcelas) {
                        linha[ColunaDoLancamento] = gravada.codLancamento;
                        parcelas << std::move(linha);
                    }
                } else
                    ParcelasDaNota(n, v, gravada.codLancamento, parcelas);
            }
            InsereParcelas(ctx.db, parcelas);
            t.confirma();
            cadastros.confirma();
            return grupo;
        } catch (const ErroBanco& e) {
            cadastros.descarta();
            if (!sozinha)
                return std::nullopt;
            // Another PC imported the same note meanwhile.
            if (e.descricao().contains(u"clfnotasfiscais_chave_xml"_s, Qt::CaseInsensitive))
                return QList<ResultadoImportacao>{Repetida(notas[de].arquivo)};
            return QList<ResultadoImportacao>{NaoGravada(notas[de].arquivo, e.descricao())};
        }
    };
    QList<ResultadoImportacao> resultados;
    // The notes from inicio to fim in transactions of tamanho; false once a note ended the batch.
    const std::function<bool(int, int, int)> emPartes = [&](int inicio, int fim, int tamanho) {
        for (int de = inicio; de < fim; de += tamanho) {
            const int ate = std::min(de + tamanho, fim);
            std::optional<QList<ResultadoImportacao>> parte = grava(de, ate);
            if (!parte && tamanho > NotasPorGrupo) {
                if (!emPartes(de, ate, NotasPorGrupo))
                    return false;
                continue;
            }
            if (!parte) {
                parte.emplace();
                for (int k = de; k < ate; ++k) {
                    *parte << grava(k, k + 1)->value(0);
                    if (parte->last().desfecho == DesfechoNota::EncerraLote)
                        break;
                }
            }
            resultados << *parte;
            if (!resultados.isEmpty() && resultados.last().desfecho == DesfechoNota::EncerraLote)
                return false;
        }
        return true;
    };
    emPartes(0, int(notas.size()), NotasPorTransacao);
    return resultados;
}
