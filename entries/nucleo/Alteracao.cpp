#include "Alteracao.h"

#include "Exercicio.h"
#include "core/banco/ChaveUnica.h"
#include "core/banco/ErroBanco.h"
#include "core/banco/ExecutaSQL.h"
#include "core/banco/LeituraDireta.h"
#include "core/banco/NotasSemLinhasLivro.h"
#include "core/banco/Transacao.h"
#include "core/numeros/FaixasCampos.h"

#include <QDateTime>

using namespace Qt::StringLiterals;

namespace {

QString ColunasDatas(const QString& tipo)
{
    if (tipo == u"FORN"_s)
        return u", dateEntrada = ?"_s;
    if (tipo == u"CLIE"_s)
        return u", dateSaida = ?"_s;
    if (tipo.isEmpty())
        return u", dateEntrada = ?, dateSaida = ?"_s;
    return {};
}

// `cfopAlterado`: the dialog's CFOP is not the one the entry had. Only then do the note's tax
// rows take it: a note of several CFOPs keeps each item's own when the value or the history is
// corrected.
void AtualizaNota(QSqlDatabase db, const AlteracaoLancamento& a, qint64 cdDoc, bool cfopAlterado)
{
    const QChar digito = a.cfop.isEmpty() ? QChar() : a.cfop.at(0);
    const bool entrada = QStringLiteral("123").contains(digito);
    const bool saida = QStringLiteral("567").contains(digito);
    if (digito.isNull() || (!entrada && !saida))
        return;
    ExecutaComando(db,
                   u"UPDATE CLFNotasFiscais SET IndicadorES = ?, Emitente = ?, Destinatario = ?, "
                   "CfopSS_LP = ?, DtEmissao = ?, DtEntrada = ?, Serie = ?, EspecieDoc = ?, "
                   "NrDoc = ? WHERE CdDoc = ? AND CodEmpresa = ?"_s,
                   {entrada ? u"E"_s : u"S"_s, entrada ? a.pessoaNota : a.estabelecimento,
                    entrada ? a.estabelecimento : a.pessoaNota, a.cfop, a.data, a.dataEntradaSaida,
                    a.serie, a.especie, a.noDoc, cdDoc, a.empresa});
    if (cfopAlterado) {
        // A CFOP the note's rows did not have: the rows the save kept for the books are no
        // longer the note's, which the books then form from its items until their next read
        // keeps them again.
        ExecutaComando(db,
                       u"UPDATE CLFNotasFiscais SET LinhasLivro = NULL, VlContabilRepartido = "
                       "NULL WHERE CdDoc = ? AND CodEmpresa = ? AND EXISTS (SELECT 1 FROM "
                       "CLFNFItensTrib t WHERE t.CdDoc = ? AND (t.CdCFOP <> ? OR t.CdCFOP IS "
                       "NULL))"_s,
                       {cdDoc, a.empresa, cdDoc, a.cfop});
        ListaNotasSemLinhasLivro(db, u"CdDoc = ?"_s, {cdDoc});
        ExecutaComando(db, u"UPDATE CLFNFItensTrib SET CdCFOP = ? WHERE CdDoc = ?"_s,
                       {a.cfop, cdDoc});
    }
    ExecutaComando(db,
                   u"UPDATE CLFNFItensTrib SET EspecieDoc = ?, DtLancamento = ? WHERE CdDoc = ?"_s,
                   {a.especie, a.data, cdDoc});
    // Only a cancellation reaches the note's situation: an imported note keeps its own.
    if (a.situacao.left(2) != u"02"_s)
        return;
    try {
        ExecutaComando(
            db,
            u"UPDATE CLFNotasFiscais SET SituacaoNotaICMS_IPI = '02', NrXML = "
            "COALESCE(?, NrXML) WHERE CdDoc = ? AND CodEmpresa = ?"_s,
            {a.chaveAcesso.isEmpty() ? QVariant() : QVariant(a.chaveAcesso), cdDoc, a.empresa});
    } catch (const ErroBanco& e) {
        if (RecusaDeChaveUnica(db, e.descricao(), u"clfnotasfiscais_chave_xml"_s))
            throw ErroBanco(
                u"Esta chave de acesso já é de outra nota desta empresa: %1."_s.arg(a.chaveAcesso));
        throw;
    }
}

} // namespace

qint64 GravaAlteracao(QSqlDatabase db, const AlteracaoLancamento& a)
{
    if (std::optional<QString> m = RecusaNumeroCampo(u"valor"_s, a.valor, u" do lançamento"_s))
        throw ErroBanco(*m);
    Transacao t(db);
    // The stored entry and the changed one, under the years' lock.
    RecusaExercicioFechado(VerificaExercicioLancamento(db, a.empresa, a.codigo));
    RecusaExercicioFechado(
        VerificaExercicio(db, a.empresa, {a.data, a.dataEntradaSaida}, {a.debito, a.credito}));
    // The stored entry's kind and CFOP.
    QString tipo, cfopGuardado;
    PercorreLeitura(db, u"SELECT Tipo, cfop FROM lancamentos WHERE codigo = ? AND codempresa = ?"_s,
                    {a.codigo, a.empresa}, [&](const LinhaLida& l) {
                        tipo = l.texto(0);
                        cfopGuardado = l.texto(1);
                    });
    const bool cfopAlterado = cfopGuardado != a.cfop;
    const QString datas = ColunasDatas(tipo);
    QVariantList valores = {a.debito, a.credito, a.data};
    for (int i = 0; i < datas.count(u'?'); ++i)
        valores << a.dataEntradaSaida;
    valores << a.historico << a.fornecedor << a.valor << a.noDoc << a.serie
            << QDateTime::currentDateTime() << a.codfilial << a.situacao.left(2) << a.cfop
            << a.codigo << a.empresa;
    ExecutaComando(db,
                   u"UPDATE lancamentos SET codcdebito = ?, codccredito = ?, lancamento = ?"_s +
                       datas +
                       u", historico = ?, fornecedor = ?, valor = ?, no_doc = ?, serie = ?, "
                       "inclusao = ?, codfilial = ?, SituacaoNota = ?, cfop = ? WHERE codigo = ? "
                       "AND codempresa = ?"_s,
                   valores);
    const qint64 cdDoc = ValorSQL(db,
                                  u"SELECT CdDoc FROM CLFNotasFiscais WHERE CodNotaSS_LP = ? "
                                  "AND CodEmpresa = ? ORDER BY CdDoc"_s,
                                  {a.codigo, a.empresa})
                             .toLongLong();
    if (cdDoc)
        AtualizaNota(db, a, cdDoc, cfopAlterado);
    t.confirma();
    return cdDoc;
}
