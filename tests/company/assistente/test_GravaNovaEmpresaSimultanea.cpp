#include "company/assistente/GravaNovaEmpresa.h"
#include "core/banco/ErroBanco.h"
#include "core/banco/ExecutaSQL.h"
#include "tests/apoio/DoisPCs.h"
#include "tests/apoio/FormularioTeste.h"
#include "tests/company/EmpresasTeste.h"

#include <QSet>
#include <barrier>
#include <mutex>

namespace {

class NovaEmpresaSimultanea : public FormularioTeste, public ::testing::WithParamInterface<Motor> {
protected:
    NovaEmpresaSimultanea() : FormularioTeste(GetParam()) {}
    QStringList linhas(const char* sql) { return Linhas(banco.db(), QString::fromUtf8(sql)); }
};

// Two PCs finish the wizard at the same moment, round after round: each stores a company of its
// own, both store the same new activity, and both try one CNPJ. Every company gets a code of its
// own, its representative and one head office; the activity is added once; the CNPJ is taken by
// one PC and refused to the other with the wizard's message.
TEST_P(NovaEmpresaSimultanea, DoisPCsAoMesmoTempoGravamEmpresasSemDuplicar)
{
    constexpr int Rodadas = 8;
    std::barrier juntos(2);
    std::mutex guarda;
    QList<int> codigos;
    QStringList falhas;
    int recusas = 0;
    const auto grava = [&](QSqlDatabase db, const RascunhoNovaEmpresa& r, bool disputada) {
        try {
            const int codigo = GravaNovaEmpresa(db, r, Programa::Tervano);
            const std::lock_guard trava(guarda);
            codigos << codigo;
        } catch (const ErroBanco& e) {
            const std::lock_guard trava(guarda);
            if (disputada && e.descricao() == MensagemCNPJRepetido())
                ++recusas;
            else
                falhas << r.identificacao.nome + QStringLiteral(": ") + e.descricao();
        } catch (const std::exception& e) {
            const std::lock_guard trava(guarda);
            falhas << r.identificacao.nome + QStringLiteral(": ") + QString::fromUtf8(e.what());
        }
    };
    // Each round starts both PCs together; nothing here throws, so neither waits alone.
    const QStringList erros =
        EmThreadsAoMesmoTempo(banco, 2, Rodadas, [&](QSqlDatabase db, int pc, int rodada) {
            const QString cnae = QStringLiteral("0000-0/%1").arg(rodada, 2, 10, QChar(u'0'));
            juntos.arrive_and_wait();
            grava(db,
                  RascunhoEmpresaTeste(
                      QStringLiteral("PC%1 R%2").arg(pc).arg(rodada),
                      QStringLiteral("9%1%2").arg(pc).arg(rodada, 12, 10, QChar(u'0')), cnae),
                  false);
            juntos.arrive_and_wait();
            grava(db,
                  RascunhoEmpresaTeste(QStringLiteral("DISPUTADA PC%1 R%2").arg(pc).arg(rodada),
                                       QStringLiteral("88%1").arg(rodada, 12, 10, QChar(u'0')),
                                       cnae),
                  true);
        });
    ASSERT_EQ(erros, QStringList());
    EXPECT_EQ(falhas, QStringList());
    EXPECT_EQ(recusas, Rodadas) << "one PC of each round is refused the contested CNPJ";
    EXPECT_EQ(codigos.size(), 3 * Rodadas);
    EXPECT_EQ(QSet<int>(codigos.begin(), codigos.end()).size(), codigos.size());
    const QString novas = QString::number(3 * Rodadas);
    EXPECT_EQ(linhas("SELECT COUNT(*), COUNT(DISTINCT cnpj) FROM empresas WHERE codigo_empresa "
                     "<> 30"),
              QStringList{novas + u' ' + novas});
    EXPECT_EQ(linhas("SELECT COUNT(*) FROM representante"), QStringList{novas});
    EXPECT_EQ(linhas("SELECT COUNT(*), COUNT(DISTINCT cnpj_matriz) FROM filiais WHERE tipo = 'M'"),
              QStringList{novas + u' ' + novas});
    const QString rodadas = QString::number(Rodadas);
    EXPECT_EQ(linhas("SELECT COUNT(*), COUNT(DISTINCT subclasse) FROM cnae WHERE secao = 'MOD'"),
              QStringList{rodadas + u' ' + rodadas});
    EXPECT_TRUE(mensagens.textos().isEmpty()) << mensagens.textos().join(u'/').toStdString();
}

INSTANTIATE_TEST_SUITE_P(Motores, NovaEmpresaSimultanea, ::testing::ValuesIn(MotoresDeTeste()),
                         [](const auto& info) { return NomeMotor(info.param).toStdString(); });

} // namespace
