#include "empresa/ControleEmpresaRede.h"

#include "programa/Programa.h"

#include "banco/ExecutaSQL.h"
#include "banco/Transacao.h"
#include "interface/Mensagens.h"

#include <QSqlQuery>
#include <QSysInfo>

QString NomeComputador()
{
    const QString definido = qEnvironmentVariable("QUILLON_NOME_PC").trimmed();
    if (!definido.isEmpty())
        return definido;
    const QString maquina = QSysInfo::machineHostName().trimmed();
    if (!maquina.isEmpty())
        return maquina;
    return QString::fromLatin1(QSysInfo::machineUniqueId().toHex());
}

QString OutroPCComEmpresa(QSqlDatabase db, int codEmpresa, const QString& nomePC)
{
    return ValorSQL(db,
                    QStringLiteral("SELECT NomePC FROM ControleEmpresaRede WHERE CodEmpresa = ? "
                                   "AND NomePC <> ?"),
                    {codEmpresa, nomePC})
        .toString();
}

QList<EmpresaEmOutroPC> EmpresasEmOutrosPCs(QSqlDatabase db, const QString& nomePC)
{
    QSqlQuery q = ExecutaSQL(db,
                             QStringLiteral("SELECT CodEmpresa, NomePC FROM ControleEmpresaRede "
                                            "WHERE NomePC IS NULL OR UPPER(NomePC) <> UPPER(?) "
                                            "ORDER BY CodEmpresa"),
                             {nomePC});
    QList<EmpresaEmOutroPC> empresas;
    while (q.next())
        empresas.append({q.value(0).toInt(), q.value(1).toString()});
    return empresas;
}

OcupacaoEmpresa OcupaEmpresaRede(QSqlDatabase db, int codEmpresa, const QString& nomePC,
                                 const QString& sistema)
{
    // The insert is the check: the unique key refuses a second row of the company. When the row
    // that refused it disappears before it is read, the insert is tried again.
    for (;;) {
        const int inseridas = ExecutaComando(
            db,
            QStringLiteral("INSERT INTO ControleEmpresaRede (CodEmpresa, NomePC, Sistema) "
                           "VALUES (?, ?, ?) ON CONFLICT (CodEmpresa) DO NOTHING"),
            {codEmpresa, nomePC, sistema});
        if (inseridas > 0)
            return OcupacaoEmpresa::Tomada;
        const QVariant dono = ValorSQL(
            db, QStringLiteral("SELECT NomePC FROM ControleEmpresaRede WHERE CodEmpresa = ?"),
            {codEmpresa});
        if (!dono.isNull())
            return dono.toString() == nomePC ? OcupacaoEmpresa::JaDestePC
                                             : OcupacaoEmpresa::DeOutroPC;
    }
}

void LiberaEmpresaRede(QSqlDatabase db, int codEmpresa, const QString& nomePC)
{
    ExecutaSQL(
        db, QStringLiteral("DELETE FROM ControleEmpresaRede WHERE CodEmpresa = ? AND NomePC = ?"),
        {codEmpresa, nomePC});
}

void AvisaEmpresaEmUso()
{
    Mensagem(QStringLiteral("Esta Empresa já está sendo usada por outro usuário.\r"
                            "Por favor, selecione outra empresa."),
             BotoesMensagem::Ok, IconeMensagem::Exclamacao, QStringLiteral("Aviso"));
}

bool ControlaEmpresaRede(QSqlDatabase db, int codEmpresa, const QString& nomePC, int modo)
{
    switch (modo) {
    case 1:
        if (OutroPCComEmpresa(db, codEmpresa, nomePC).isEmpty())
            return true;
        break;
    case 2:
        if (OcupaEmpresaRede(db, codEmpresa, nomePC, SistemaPrograma(ProgramaAtual())) !=
            OcupacaoEmpresa::DeOutroPC)
            return true;
        break;
    case 3:
        LiberaEmpresaRede(db, codEmpresa, nomePC);
        return true;
    default:
        return true;
    }
    AvisaEmpresaEmUso();
    return false;
}

bool TrocaEmpresaRede(QSqlDatabase db, int codAnterior, int codNova, const QString& nomePC)
{
    // The message waits until the transaction has ended, so no PC waits on the user's click.
    const bool trocada = [&] {
        Transacao t(db);
        if (OcupaEmpresaRede(db, codNova, nomePC, SistemaPrograma(ProgramaAtual())) ==
            OcupacaoEmpresa::DeOutroPC)
            return false;
        if (codAnterior != 0 && codAnterior != codNova)
            LiberaEmpresaRede(db, codAnterior, nomePC);
        t.confirma();
        return true;
    }();
    if (!trocada)
        AvisaEmpresaEmUso();
    return trocada;
}

void LiberaEmpresaDestePC(QSqlDatabase db, int codEmpresa)
{
    if (codEmpresa != 0)
        LiberaEmpresaRede(db, codEmpresa, NomeComputador());
}
