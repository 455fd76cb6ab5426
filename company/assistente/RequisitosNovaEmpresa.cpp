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

QString Porte(const QString& enquadramento)
{
    if (enquadramento.startsWith(QLatin1String("ME - ")))
        return QStringLiteral("ME");
    if (enquadramento.startsWith(QLatin1String("EPP - ")))
        return QStringLiteral("EPP");
    return QStringLiteral("OUTRA");
}

qint64 CentavosDe(QString texto)
{
    return Centavos(ConverteValor(texto));
}

} // namespace

AvaliacaoNovaEmpresa AvaliaRequisitos(const RascunhoNovaEmpresa& r)
{
    AvaliacaoNovaEmpresa a;
    a.porte = Porte(r.identificacao.enquadramento);
    QVector<qint64> meses;
    for (const FaturamentoNovaEmpresa& m : r.faturamento)
        meses << CentavosDe(m.valor);
    a.faturamento = FaturamentoDentroDoLimite(meses);
    try {
        a.atividadePermitida =
            ValorSQL(ConexaoBanco,
                     QStringLiteral("SELECT tervano FROM cnae WHERE subclasse = ? ORDER BY "
                                    "codigo LIMIT 1"),
                     {r.classificacao.cnae})
                .toString() != QLatin1String("I");
        QStringList cpfs;
        for (const SocioNovaEmpresa& s : r.socios)
            cpfs << SemPontuacao(s.cpf);
        QVector<ParticipacaoSocio> participacoes;
        for (const ParticipacaoNovaEmpresa& p : r.participacoes)
            participacoes.append(
                {SemPontuacao(p.cpfSocio), CentavosDe(p.percentual), CentavosDe(p.faturamento)});
        a.limiteSocios =
            ParticipacoesDentroDoLimite(cpfs, participacoes, 0, LimiteEppCentavos(ConexaoBanco));
    } catch (const ErroBanco& e) {
        Mensagem(e.descricao(), BotoesMensagem::Ok, IconeMensagem::Critico,
                 QStringLiteral("Aviso"));
    }
    return a;
}
