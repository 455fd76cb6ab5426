/*
 * Checks one fiscal note and writes its header, items, tax rows and transport row, with its
 * journal entry first when one is given. Both GravaNota overloads go through Grava, which trims
 * the codes, asks RecusaAntesDeGravar for a refusal and opens the transaction only when there is
 * none. Inside it the entry comes first, then the note, then the use counters, because the note's
 * rows carry codes found in the earlier steps. The group save calls the same checks and write
 * steps inside a transaction of its own.
 */
#include "GravaNota.h"

#include "LimitesNota.h"
#include "LinhasNota.h"
#include "PartesGuardadas.h"
#include "TiposNota.h"
#include "core/banco/ChaveUnica.h"
#include "core/banco/ErroBanco.h"
#include "core/banco/ExecutaSQL.h"
#include "core/banco/InsercaoEmBloco.h"
#include "core/banco/MarcadoresSQL.h"
#include "core/banco/Transacao.h"
#include "core/banco/mod_FuncsSQL.h"
#include "invoices/modelo/VerificacoesNota.h"

#include <vector>

using namespace Qt::StringLiterals;

namespace {

void Insere(QSqlDatabase db, const QString& tabela, const LinhaTabela& l)
{
    InsereRegistro(db, tabela, l.colunas, l.valores);
}

// The header row under the note's code: inserted bare when the note is new, then written.
bool PreparaCabecalho(QSqlDatabase db, CabecalhoNota& c)
{
    // A code that is not stored in this company does not make the note an existing one: a note
    // arriving with cdDoc 57 and no such row is inserted below under 57, and only cdDoc 0 asks for
    // a new number.
    if (c.cdDoc != 0 &&
        ValorSQL(db, u"SELECT COUNT(*) FROM CLFNotasFiscais WHERE CdDoc = ? AND CodEmpresa = ?"_s,
                 {c.cdDoc, c.empresa})
                .toInt() > 0)
        return true;
    // A new note is numbered under the table's lock, inside the save's transaction.
    if (c.cdDoc == 0) {
        // The lock has to come before the next code is read; otherwise two saves could read the
        // same one.
        BloqueiaTabelaParaCodigo(db, u"CLFNotasFiscais"_s);
        c.cdDoc = ProximoCodigoInteiro(db, u"CdDoc"_s, u"CLFNotasFiscais"_s);
    }
    // An existing note has returned above, so this statement never touches its stored CfopSS_LP.
    ExecutaComando(db,
                   u"INSERT INTO CLFNotasFiscais (CdDoc, CodEmpresa, CfopSS_LP) VALUES "
                   "(?, ?, ?)"_s,
                   {c.cdDoc, c.empresa, c.cfopLancamento});
    return false;
}

// The SET list follows whatever columns LinhaCabecalho returns, so a column absent from it keeps
// its stored value.
void EscreveCabecalho(QSqlDatabase db, const NotaFiscal& nota)
{
    const LinhaTabela l = LinhaCabecalho(nota);
    QStringList sets;
    for (const QString& c : l.colunas)
        sets << c + u" = ?"_s;
    QVariantList valores = l.valores;
    // The key goes last because the WHERE placeholders follow those of SET: two columns give four
    // values, the two of the columns, then CdDoc and CodEmpresa.
    valores << nota.cabecalho.cdDoc << nota.cabecalho.empresa;
    ExecutaComando(db,
                   u"UPDATE CLFNotasFiscais SET %1 WHERE CdDoc = ? AND CodEmpresa = ?"_s.arg(
                       sets.join(u", "_s)),
                   valores);
}

// Rows are replaced, not compared, so an item taken out of the note leaves nothing behind in these
// tables.
void ApagaLinhas(QSqlDatabase db, const CabecalhoNota& c)
{
    for (const QString& tabela : {u"CLFNFItens"_s, u"CLFNFItensTrib"_s, u"LancamentoFrete"_s})
        ExecutaComando(db, u"DELETE FROM %1 WHERE CdDoc = ? AND CodEmpresa = ?"_s.arg(tabela),
                       {c.cdDoc, c.empresa});
}

// situacao is left at its default, Recusada, which is what makes gravada() false.
ResultadoNota Recusa(RecusaNota r, const QString& mensagem, qint64 cdDoc = 0)
{
    ResultadoNota res;
    res.recusa = r;
    res.mensagem = mensagem;
    res.cdDoc = cdDoc;
    return res;
}

} // namespace

QString MensagemNotaRepetida()
{
    return u"Esta nota já foi cadastrada, por favor escolha outra nota!"_s;
}

// The names are those of the two unique keys in the database; renaming one there without changing
// it here would turn a repeated note into a thrown error.
bool ErroDeNotaRepetida(QSqlDatabase db, const QString& descricao)
{
    return RecusaDeChaveUnica(db, descricao, u"clfnotasfiscais_chave"_s) ||
           RecusaDeChaveUnica(db, descricao, u"clfnotasfiscais_chave_xml"_s);
}

// Stops at the first refusal. The two fields are kept apart because RecusaAntesDeGravar places the
// company and person check between them.
RecusasSemLeitura ConfereSemLeitura(const TiposDasTabelas& tipos, const NotaFiscal& nota,
                                    const Gravacao* lancamento)
{
    const CabecalhoNota& c = nota.cabecalho;
    RecusasSemLeitura r;
    r.dados = RecusaValoresNota(nota);
    if (r.dados)
        return r;
    // The assignment is intended: it keeps the refusal and tests whether there is one.
    if ((r.demais = RecusaTiposNota(tipos, nota)))
        return r;
    if (lancamento)
        if (std::optional<QString> m = RecusaNumerosLancamento(*lancamento)) {
            r.demais = Recusa(RecusaNota::ValorInvalido, *m, c.cdDoc);
            r.demais->campo = u"valor"_s;
            return r;
        }
    if (c.indicadorES != u"E"_s && c.indicadorES != u"S"_s)
        r.demais = Recusa(RecusaNota::DirecaoEmBranco,
                          u"Informe se a nota é de entrada ou de saída."_s, c.cdDoc);
    return r;
}

// The first refusal found is the answer, so the order decides which message the user sees: the
// note's values, its company and persons, the remaining checks without reading, the tax codes, and
// last the repeated keys.
ResultadoNota RecusaAntesDeGravar(RespostasNota& respostas, const NotaFiscal& nota,
                                  const RecusasSemLeitura& semLeitura)
{
    const CabecalhoNota& c = nota.cabecalho;
    if (semLeitura.dados)
        return *semLeitura.dados;
    if (std::optional<ResultadoNota> cadastros = RecusaCadastrosNota(respostas, nota))
        return *cadastros;
    if (semLeitura.demais)
        return *semLeitura.demais;
    const QString codigos = RecusaTributos(respostas.referencias(), nota);
    if (!codigos.isEmpty())
        return Recusa(RecusaNota::CodigoInvalido, codigos, c.cdDoc);
    if (respostas.chaveEmUso(c) || respostas.xmlEmUso(c))
        return Recusa(RecusaNota::NotaRepetida, MensagemNotaRepetida(), c.cdDoc);
    // Here Salva only means that the note may be written; Grava replaces it with Atualizada when
    // the header already existed.
    ResultadoNota ok;
    ok.situacao = SituacaoGravacao::Salva;
    return ok;
}

ResultadoNota RecusaAntesDeGravar(RespostasNota& respostas, const NotaFiscal& nota,
                                  const Gravacao* lancamento)
{
    return RecusaAntesDeGravar(respostas, nota,
                               ConfereSemLeitura(respostas.tipos(), nota, lancamento));
}

ResultadoNota RecusaAntesDeGravar(QSqlDatabase db, const NotaFiscal& nota,
                                  const Gravacao* lancamento)
{
    RespostasNota respostas(db);
    return RecusaAntesDeGravar(respostas, nota, lancamento);
}

// Counts are subtracted: an account with NUso 5 and a count of 2 ends at 3, a null NUso counts as
// 0, and a negative count raises the counter. An empty map runs no statement.
void GravaUsos(QSqlDatabase db, const ContagemUsos& usos)
{
    // One statement per table and up to ChavesPorComando rows: each row's count taken by a
    // CASE on its key (a call's counters may name thousands of rows).
    constexpr qsizetype ChavesPorComando = 500;
    const auto baixa = [db](const QString& tabela, const QString& chave, const auto& contagem) {
        for (auto de = contagem.begin(); de != contagem.end();) {
            QString casos;
            QVariantList valores, chaves;
            auto it = de;
            for (qsizetype n = 0; it != contagem.end() && n < ChavesPorComando; ++it, ++n) {
                casos += u" WHEN ? THEN CAST(? AS INTEGER)"_s;
                valores << it.key() << it.value();
                chaves << it.key();
            }
            // The values follow the placeholders: key and count pairs for the CASE, then the keys
            // again for the IN. The IN also keeps out rows that match no WHEN, whose NUso would
            // become null. With 1200 keys this runs three times, for 500, 500 and 200.
            ExecutaComandoGuardado(
                db,
                u"UPDATE %1 SET NUso = COALESCE(NUso, 0) - CASE %2%3 END WHERE %2 IN (%4)"_s.arg(
                    tabela, chave, casos, MarcadoresSQL(chaves.size())),
                valores + chaves);
            de = it;
        }
    };
    baixa(u"planoLPSS"_s, u"codigo"_s, usos.contas);
    baixa(u"CGePessoa"_s, u"CdPessoa"_s, usos.pessoas);
    baixa(u"CInProduto"_s, u"CdProduto"_s, usos.produtos);
}

// The header comes first because it gives a new note the code that the deletes and the inserted
// rows need. The caller must hold the transaction, as a failure midway leaves the old rows
// deleted.
bool EscreveNota(QSqlDatabase db, NotaFiscal& nota)
{
    const bool existia = PreparaCabecalho(db, nota.cabecalho);
    ApagaLinhas(db, nota.cabecalho);
    for (int i = 0; i < nota.itens.size(); ++i)
        Insere(db, u"CLFNFItens"_s, LinhaItem(nota, i));
    for (int i = 0; i < nota.tributos.size(); ++i)
        Insere(db, u"CLFNFItensTrib"_s, LinhaTributo(nota, i));
    EscreveCabecalho(db, nota);
    Insere(db, u"LancamentoFrete"_s, LinhaTransporte(nota));
    return existia;
}

void EscreveLancamentosDasNotas(QSqlDatabase db,
                                const QList<std::pair<NotaFiscal*, const Gravacao*>>& notas)
{
    // The entries without notes of their own (the caller writes the notes): copied without it
    // only where one carries a note.
    std::vector<Gravacao> semNota;
    // ponteiros keeps addresses of elements of semNota, so the vector must never grow past this
    // reserve: a reallocation would leave them dangling.
    semNota.reserve(size_t(notas.size()));
    QList<const Gravacao*> ponteiros;
    ponteiros.reserve(notas.size());
    for (const auto& [nota, lancamento] : notas) {
        if (!lancamento->nota) {
            ponteiros << lancamento;
            continue;
        }
        semNota.push_back(*lancamento);
        semNota.back().nota.reset();
        ponteiros << &semNota.back();
    }
    // Results are matched by position: gravados[i] is the entry of notas[i], which is why
    // ponteiros gets exactly one element per note.
    const QList<LancamentoGravado> gravados = EscreveLancamentos(db, ponteiros);
    for (qsizetype i = 0; i < notas.size(); ++i) {
        CabecalhoNota& c = notas[i].first->cabecalho;
        c.codLancamento = gravados[i].codigo;
        if (c.cfopLancamento.isEmpty())
            c.cfopLancamento = ponteiros[i]->lancamento.cfop;
    }
}

namespace {

ResultadoNota Grava(QSqlDatabase db, NotaFiscal& nota, const ContagemUsos& usos,
                    const Gravacao* lancamento)
{
    AparaCodigosNota(nota);
    ResultadoNota r = RecusaAntesDeGravar(db, nota, lancamento);
    if (!r.gravada())
        return r;
    // Taken after the trimming, so a failed save gives back the codes but leaves them trimmed.
    const CabecalhoNota antes = nota.cabecalho;
    try {
        Transacao t(db);
        // The entry is written before the note so that its code and CFOP are already in the header
        // when EscreveNota stores it.
        if (lancamento)
            EscreveLancamentosDasNotas(db, {{&nota, lancamento}});
        GuardaPartesDasNotas(db, {{&nota, lancamento}});
        const bool existia = EscreveNota(db, nota);
        GravaUsos(db, usos);
        t.confirma();
        r.situacao = existia ? SituacaoGravacao::Atualizada : SituacaoGravacao::Salva;
        r.mensagem =
            existia ? u"Registro atualizado com sucesso."_s : u"Registro salvo com sucesso."_s;
        r.cdDoc = nota.cabecalho.cdDoc;
        r.codLancamento = nota.cabecalho.codLancamento;
        return r;
    } catch (const ErroBanco& e) {
        // Codes given inside the undone transaction name no stored row. A new note goes back to
        // cdDoc 0 and is numbered again if the caller saves it once more.
        nota.cabecalho.cdDoc = antes.cdDoc;
        nota.cabecalho.codLancamento = antes.codLancamento;
        nota.cabecalho.cfopLancamento = antes.cfopLancamento;
        // Another PC may store the same note between the check and the insert; the unique key then
        // reports it, and the user gets the same refusal as from the check.
        if (ErroDeNotaRepetida(db, e.descricao()))
            return Recusa(RecusaNota::NotaRepetida, MensagemNotaRepetida(), antes.cdDoc);
        throw;
    }
}

} // namespace

ResultadoNota GravaNota(QSqlDatabase db, NotaFiscal& nota, const ContagemUsos& usos)
{
    return Grava(db, nota, usos, nullptr);
}

ResultadoNota GravaNota(QSqlDatabase db, NotaFiscal& nota, const ContagemUsos& usos,
                        const Gravacao& lancamento)
{
    return Grava(db, nota, usos, &lancamento);
}
