#include "Exercicio.h"

#include "core/banco/Conexao.h"
#include "core/banco/ExecutaSQL.h"
#include "core/banco/Recordset.h"
#include "core/banco/Transacao.h"
#include "core/interface/Mensagens.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

// One kept read per year: 2 when a row has both flags (the year is closed; its costs are then
// assessed too), 1 when the costs were assessed, 0 otherwise.
std::pair<bool, bool> LeFlagsAno(QSqlDatabase db, int empresa, int ano)
{
    const int flags =
        ValorSQL(db,
                 u"SELECT COALESCE(MAX(CASE WHEN acpv AND ecr THEN 2 WHEN acpv THEN 1 ELSE 0 "
                 "END), 0) FROM encerramentos WHERE codempresa = ? AND periodo >= ? AND "
                 "periodo <= ?"_s,
                 {empresa, QDate(ano, 1, 1), QDate(ano, 12, 31)})
            .toInt();
    return {flags >= 2, flags >= 1};
}

// First key of the advisory locks of a company's years (the company locks use 7210302).
constexpr int ChaveExercicios = 7210303;

// Holds the year of the company until the transaction ends. Two years sharing a key only wait
// for each other.
void TravaExercicio(QSqlDatabase db, int empresa, int ano)
{
    if (MotorDe(db) != Motor::PostgreSQL || !EmTransacao(db.connectionName()))
        return;
    ValorSQL(db, u"SELECT pg_advisory_xact_lock(?, ?)"_s,
             {ChaveExercicios, qint32(quint32(empresa) * 10000u + quint32(ano))});
}

bool ContaDoGrupoCustos(QSqlDatabase db, int conta)
{
    return !ValorSQL(db,
                     u"SELECT codigo FROM plano WHERE idnivel1 = 4 AND idnivel2 = 1 AND "
                     "idnivel3 = 1 AND codigo = ?"_s,
                     {conta})
                .isNull();
}

} // namespace

void ExerciciosLidos::trava(QSqlDatabase db, const QList<std::pair<int, QDate>>& datasPorEmpresa)
{
    QList<std::pair<int, int>> anos;
    for (const auto& [empresa, d] : datasPorEmpresa)
        if (d.isValid() && !travados_.contains({empresa, d.year()}) &&
            !anos.contains(std::pair(empresa, d.year())))
            anos << std::pair(empresa, d.year());
    std::sort(anos.begin(), anos.end());
    for (const auto& [empresa, ano] : anos) {
        TravaExercicio(db, empresa, ano);
        travados_.insert({empresa, ano});
    }
}

ResultadoExercicio ExerciciosLidos::verifica(QSqlDatabase db, int empresa,
                                             const QList<QDate>& datas, const QList<int>& contas)
{
    QList<std::pair<int, QDate>> datasDaEmpresa;
    for (const QDate& d : datas)
        datasDaEmpresa << std::pair(empresa, d);
    trava(db, datasDaEmpresa);
    QList<int> anos;
    for (const QDate& d : datas)
        if (d.isValid() && !anos.contains(d.year()))
            anos << d.year();
    std::sort(anos.begin(), anos.end());
    bool custos = false;
    for (int ano : anos) {
        auto it = flags_.find({empresa, ano});
        if (it == flags_.end()) {
            const auto [encerrado, comCustos] = LeFlagsAno(db, empresa, ano);
            it = flags_.insert({empresa, ano}, {encerrado, comCustos});
        }
        if (it->encerrado)
            return {SituacaoExercicio::Encerrado, 0};
        custos = custos || it->custos;
    }
    if (custos)
        for (int conta : contas) {
            auto it = contasCustos_.find(conta);
            if (it == contasCustos_.end())
                it = contasCustos_.insert(conta, ContaDoGrupoCustos(db, conta));
            if (*it)
                return {SituacaoExercicio::ContaDeCustos, conta};
        }
    return {};
}

ResultadoExercicio VerificaExercicio(QSqlDatabase db, int empresa, const QList<QDate>& datas,
                                     const QList<int>& contas)
{
    ExerciciosLidos lidos;
    return lidos.verifica(db, empresa, datas, contas);
}

ResultadoExercicio VerificaExercicioLancamento(QSqlDatabase db, int empresa, qint64 codigo)
{
    Recordset rs;
    rs.open(db,
            u"SELECT lancamento, codcdebito, codccredito FROM lancamentos WHERE codigo = ? AND "
            "codempresa = ?"_s,
            {codigo, empresa});
    if (rs.eof())
        return {};
    return VerificaExercicio(
        db, empresa, {rs.field(u"lancamento"_s).toDate()},
        {rs.field(u"codccredito"_s).toInt(), rs.field(u"codcdebito"_s).toInt()});
}

QString MensagemExercicio(const ResultadoExercicio& r)
{
    if (r.situacao == SituacaoExercicio::Encerrado)
        return u"Você não pode fazer lançamentos em um período já encerrado.\r"_s;
    if (r.situacao == SituacaoExercicio::ContaDeCustos)
        return u"Você não pode fazer lançamentos na conta de CUSTOS (4.1.1.0) \rapós ter "
               "apurado o Custo dos Produtos Vendidos no período."_s;
    return {};
}

void RecusaExercicioFechado(const ResultadoExercicio& r)
{
    if (!r.aberto())
        throw ErroExercicioEncerrado(r);
}

bool AvisaExercicio(const ResultadoExercicio& r)
{
    if (r.aberto())
        return true;
    Mensagem(MensagemExercicio(r), BotoesMensagem::Ok, IconeMensagem::Critico, u"Aviso"_s);
    return false;
}

bool PeriodoComEncerramento(QSqlDatabase db, int empresa, const QDate& inicio, const QDate& fim)
{
    return !ValorSQL(db,
                     u"SELECT codempresa FROM encerramentos WHERE codempresa = ? AND periodo >= ? "
                     "AND periodo <= ? AND ecr = TRUE"_s,
                     {empresa, inicio, fim})
                .isNull();
}
