/*
 * Works out some of the reasons for which a note is not imported and words refusals as a message
 * box, a list row or both. Recusa builds the plain result that the other builders complete; the
 * checks return nothing, false or the text unchanged when they have no objection. No state is kept
 * here: the answers come from the note read, the variant and, for closed years and cancellations
 * of booked notes, the database. Several texts leave the file name out when it is empty, as
 * one-file windows pass it.
 */
#include "RecusasNota.h"

#include "core/banco/ExecutaSQL.h"
#include "core/interface/mod_Formatacao.h"
#include "core/programa/ChaveAcesso.h"
#include "entries/nucleo/Exercicio.h"

using namespace Qt::StringLiterals;

ResultadoImportacao Recusa(const QString& aviso, const QString& linha)
{
    // The outcome already defaults to Recusada, so only the texts are set. A caller that needs a
    // box with its own title passes an empty aviso and appends the box itself.
    ResultadoImportacao r;
    if (!aviso.isEmpty())
        r.avisos << AvisoNota{aviso};
    r.linha = linha;
    return r;
}

QString LinhaDaLista(const ResultadoImportacao& r)
{
    // The test on avisos also guards first() below; a result with neither row nor message gives an
    // empty row.
    if (!r.linha.isEmpty() || r.avisos.isEmpty() || r.desfecho == DesfechoNota::EncerraLote)
        return r.linha;
    return r.avisos.first().texto;
}

ResultadoImportacao Repetida(const QString& arquivo)
{
    if (arquivo.isEmpty())
        return Recusa(u"Esta nota já foi cadastrada, por favor escolha outra nota!"_s,
                      u"A nota já foi cadastrada!"_s);
    return Recusa(u"A nota "_s + arquivo + u" já foi cadastrada!"_s,
                  u"A nota já foi cadastrada!"_s);
}

QString ElementoDoDocumento(const QString& documento)
{
    // Digits are counted without punctuation, so an 11-digit document written with dots and a dash
    // still gives CPF. An empty document gives CNPJ.
    return SoDigitos(documento).size() == 11 ? u"<CPF>"_s : u"<CNPJ>"_s;
}

// The checks go from the whole key to its parts and stop at the first that fails, so the sentence
// names a single disagreement.
std::optional<QString> InconsistenciaDaChave(const NotaXML& n)
{
    // Short, so the printed list of notes not imported holds it after its row's text.
    if (n.chave.isEmpty())
        return u"A nota não tem a chave de acesso (Id de <infNFe>)."_s;
    const int digito = DigitoDaChave(n.chave);
    // Has to come before the positions below are read: a negative digit stands for a key that is
    // not 44 digits long, and past this point the indexes up to 43 exist.
    if (digito < 0)
        return u"A chave de acesso (Id de <infNFe>) \"%1\" não tem 44 algarismos."_s.arg(n.chave);
    if (digito != n.chave[43].unicode() - '0')
        return u"A chave (Id de <infNFe>) termina em %1, e os seus algarismos dão %2."_s
            .arg(n.chave.right(1))
            .arg(digito);
    const QString documento = SoDigitos(n.emit.documento);
    const QStringView chave(n.chave);
    // Characters 6 to 19 of the key hold the issuer in 14 places, so an 11-digit CPF is compared
    // with three zeros in front: 12345678901 becomes 00012345678901.
    if (chave.mid(6, 14) != documento.rightJustified(14, u'0'))
        return u"A chave (Id de <infNFe>) é do emitente %1, e o %2 do emitente \"%3\"."_s.arg(
            n.chave.mid(6, 14), ElementoDoDocumento(documento), n.emit.documento.trimmed());
    // Characters 20 and 21 are compared as text, so mod must be written with the same two
    // characters.
    if (chave.mid(20, 2) != n.mod)
        return u"A chave (Id de <infNFe>) é do modelo %1, e o <mod> da nota \"%2\"."_s.arg(
            n.chave.mid(20, 2), n.mod);
    return std::nullopt;
}

// Only words the refusal; comparing the recipient with the establishment is left to the caller.
QString DestinatarioDiferente(const NotaXML& n, const QString& documentoEstabelecimento)
{
    const QString estabelecimento =
        documentoEstabelecimento.isEmpty()
            ? u"o estabelecimento atual da empresa, que não tem CNPJ cadastrado"_s
            : u"o estabelecimento atual da empresa (%1)"_s.arg(documentoEstabelecimento);
    const QString documento = n.dest.documento.trimmed();
    if (documento.isEmpty())
        return u"O destinatário da nota não tem <CNPJ> nem <CPF>, e deve ser %1."_s.arg(
            estabelecimento);
    // The three values go into one arg call, so a percent sign followed by a digit inside the
    // document is not taken for a placeholder.
    return u"O destinatário da nota (%1 \"%2\") não é %3."_s.arg(ElementoDoDocumento(documento),
                                                                 documento, estabelecimento);
}

ResultadoImportacao RecusaCanceladaNoLote(const QString& arquivoDoCancelamento, const NotaXML& n)
{
    // The empty first argument leaves out the message box: this refusal is told by its row alone.
    return Recusa(QString(), u"O arquivo %1 do lote traz o cancelamento da nota %2: uma nota "
                             "cancelada não é importada."_s.arg(arquivoDoCancelamento, n.nNF));
}

ResultadoImportacao NaoGravada(const QString& arquivo, const QString& descricao)
{
    return Recusa(u"A nota "_s + arquivo + u" não foi gravada: "_s + descricao,
                  u"A nota não foi gravada: "_s + descricao);
}

ResultadoImportacao RecusaDeOutraEmpresa(const QString& arquivo, const QString& nome)
{
    ResultadoImportacao r =
        Recusa((arquivo.isEmpty() ? u"Não é possível importar esta nota "_s
                                  : u"Não é possível importar a nota"_s + arquivo) +
                   u"por ela ser referente a empresa: "_s + nome,
               u"Não é possível importar a nota por ela ser referente a empresa: "_s + nome);
    r.limpaCaminho = true;
    return r;
}

ResultadoImportacao RecusaDeEntrada()
{
    ResultadoImportacao r = Recusa(u"Esta ferramenta não contempla lançamentos de entrada"_s,
                                   u"Esta ferramenta não contempla lançamentos de entrada."_s);
    r.limpaCaminho = true;
    return r;
}

std::optional<ResultadoImportacao> RecusaPeloAno(const NotaXML& n, const VarianteImportacao& v,
                                                 const QDate& hoje, const QString& arquivo)
{
    bool recusa = false;
    switch (v.regraAno) {
    case RegraAno::Livre:
        break;
    case RegraAno::DesdeOAnoPassado:
        // With hoje in 2025, a note of 2024 or later passes and one of 2023 is refused. An invalid
        // date has year 0 in Qt and is refused as well.
        recusa = DataDaNota(n, v).year() < hoje.year() - 1;
        break;
    }
    if (!recusa)
        return std::nullopt;
    const QString texto =
        u" não foi lançada este ano. Por favor selecione apenas notas do ano vigente."_s;
    // The box is added separately because it has its own title and names the file, which the row
    // does not.
    ResultadoImportacao r = Recusa(QString(), u"A nota"_s + texto);
    r.avisos << AvisoNota{u"A nota"_s + arquivo + texto, u"Aviso!"_s};
    r.limpaCaminho = true;
    return r;
}

bool AnoEncerrado(QSqlDatabase db, int empresa, const QDate& data, const EscolhasComplemento& e)
{
    // Without a date there is no year to look up, and the answer is not closed.
    if (!data.isValid())
        return false;
    ExerciciosLidos().trava(db, {{empresa, data}});
    // One read of the year's closings: 2 when one closed the result accounts (the year is closed
    // whatever the accounts), 1 when the costs were assessed alone (the accounts then tell).
    const int passo =
        ValorSQL(db,
                 u"SELECT COALESCE(MAX(CASE WHEN ecr THEN 2 WHEN acpv THEN 1 ELSE 0 END), 0) "
                 "FROM encerramentos WHERE codempresa = ? AND periodo >= ? AND periodo <= ?"_s,
                 {empresa, QDate(data.year(), 1, 1), QDate(data.year(), 12, 31)})
            .toInt();
    // Only 1 leaves the question open: 2 answers closed and 0 answers not closed, both without
    // looking at the accounts. A year with one closing of costs and another of results gives 2,
    // since MAX keeps the higher.
    if (passo != 1)
        return passo == 2;
    return !VerificaExercicio(db, empresa, {data}, {e.debito, e.credito}).aberto();
}

std::optional<ResultadoImportacao> RecusaSubstituicao(const NotaXML& n, const VarianteImportacao& v,
                                                      const QString& arquivo)
{
    // An empty message in the variant means it does not refuse such notes.
    if (v.mensagemSubstituicao.isEmpty())
        return std::nullopt;
    for (const ItemXML& i : n.itens) {
        if (!TemSubstituicaoTributaria(i))
            continue;
        QString aviso = v.mensagemSubstituicao;
        // The first item under substitution settles the wording: with PorCsosn the file is named
        // only when that item has csosn, whatever later items have.
        const bool nomeia =
            v.substituicaoNomeiaArquivo == ArquivoNaRecusa::Sempre ||
            (v.substituicaoNomeiaArquivo == ArquivoNaRecusa::PorCsosn && i.icms.csosn);
        if (nomeia && !arquivo.isEmpty())
            aviso += u" Anote o Nome da Nota e lance manualmente - "_s + arquivo;
        ResultadoImportacao r = Recusa(QString(), v.mensagemSubstituicao);
        r.avisos << AvisoNota{aviso, u"Aviso!"_s};
        return r;
    }
    return std::nullopt;
}

bool TrazCancelamento(const LeituraNota& leitura)
{
    return leitura.situacao == SituacaoLeitura::Cancelada ||
           leitura.situacao == SituacaoLeitura::Cancelamento;
}

QString MensagemDoCancelamento(QSqlDatabase db, int empresa, const LeituraNota& leitura)
{
    // Other refusals keep the reader's message and cost no query.
    if (!TrazCancelamento(leitura))
        return leitura.mensagem;
    const QVariant lancamento =
        ValorSQL(db,
                 u"SELECT COALESCE(CodNotaSS_LP, 0) FROM CLFNotasFiscais WHERE CodEmpresa = ? AND "
                 "NrXML = ?"_s,
                 {empresa, leitura.nota.chave});
    // COALESCE turns a stored null entry code into 0, so an invalid value here is taken as no such
    // note booked.
    if (!lancamento.isValid())
        return leitura.mensagem;
    return u"A nota %1 já está lançada e foi cancelada: abra a nota fiscal do lançamento %2, "
           "escolha em \"Situação da Nota\" \"02 - Documento cancelado\" e grave."_s.arg(
               leitura.nota.nNF, lancamento.toString());
}

QString NomeiaArquivo(const QString& mensagem, const QString& caminho)
{
    // An empty path adds no line. Because the path is searched for first, applying this twice adds
    // it once.
    if (caminho.isEmpty() || mensagem.contains(caminho))
        return mensagem;
    return mensagem + u"\nArquivo: "_s + caminho;
}

// Changes the messages in place; the row of the result is not among them.
void NomeiaArquivo(QList<AvisoNota>& avisos, const QString& caminho)
{
    for (AvisoNota& a : avisos)
        a.texto = NomeiaArquivo(a.texto, caminho);
}
