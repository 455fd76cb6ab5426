/*
 * Judges the draft of a company against the four requirements that apta() joins. The framing and
 * the revenue months are settled first, outside the try block. The activity and the partners'
 * holdings follow inside it and share one handler, so an error in the activity's query also leaves
 * the holdings at their default, met.
 */
#include "RequisitosNovaEmpresa.h"

#include "GravaNovaEmpresa.h"
#include "company/comum/DadosEmpresa.h"
#include "core/banco/ErroBanco.h"
#include "core/banco/ExecutaSQL.h"
#include "core/empresa/EnquadramentoEmpresa.h"
#include "core/interface/Mensagens.h"
#include "core/programa/Centavos.h"
#include "core/programa/EstadoPrograma.h"
#include "core/programa/mod_Inicializacao.h"

namespace {

// The separator is part of the test: "ME - Microempresa" gives "ME", while an empty text or a bare
// "ME" gives "OUTRA", which is enough to make apta() false.
QString Porte(const QString& enquadramento)
{
    if (enquadramento.startsWith(QLatin1String("ME - ")))
        return QStringLiteral("ME");
    if (enquadramento.startsWith(QLatin1String("EPP - ")))
        return QStringLiteral("EPP");
    return QStringLiteral("OUTRA");
}

qint64 CentavosDe(const QString& texto, const QString& campo, const QString& onde)
{
    return Centavos(ConverteValor(texto, campo, onde));
}

} // namespace

AvaliacaoNovaEmpresa AvaliaRequisitos(const RascunhoNovaEmpresa& r)
{
    AvaliacaoNovaEmpresa a;
    a.porte = Porte(r.identificacao.enquadramento);
    QVector<qint64> meses;
    for (const FaturamentoNovaEmpresa& m : r.faturamento)
        meses << CentavosDe(m.valor, QStringLiteral("RecBruta"),
                            QStringLiteral(" de %1/%2").arg(m.mes, m.ano));
    a.faturamento = FaturamentoDentroDoLimite(meses);
    try {
        // Only the mark "I" bars the activity; any other value read leaves it permitted.
        a.atividadePermitida =
            ValorSQL(ConexaoBanco,
                     QStringLiteral("SELECT tervano FROM cnae WHERE subclasse = ? ORDER BY "
                                    "codigo LIMIT 1"),
                     {r.classificacao.cnae})
                .toString() != QLatin1String("I");
        // The CPFs of partners and of holdings both lose their punctuation, so the two lists can
        // be matched however each was typed.
        QStringList cpfs;
        for (const SocioNovaEmpresa& s : r.socios)
            cpfs << SemPontuacao(s.cpf);
        QVector<ParticipacaoSocio> participacoes;
        for (const ParticipacaoNovaEmpresa& p : r.participacoes)
            participacoes.append(
                {SemPontuacao(p.cpfSocio),
                 CentavosDe(p.percentual, QStringLiteral("porcentual_empresa"),
                            QStringLiteral(" da participação em %1").arg(p.empresa)),
                 CentavosDe(p.faturamento, QStringLiteral("faturamento_empresa"),
                            QStringLiteral(" da participação em %1").arg(p.empresa))});
        a.limiteSocios =
            ParticipacoesDentroDoLimite(cpfs, participacoes, 0, LimiteEppCentavos(ConexaoBanco));
    } catch (const ErroBanco& e) {
        Mensagem(e.descricao(), BotoesMensagem::Ok, IconeMensagem::Critico,
                 QStringLiteral("Aviso"));
    }
    return a;
}
