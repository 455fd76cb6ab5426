/*
 * Holds three independent jobs: sending a test e-mail from the settings in quillon.ini, finding
 * chart accounts whose levels repeat, and widening the unit code column. They share no state and
 * can run in any order; only the e-mail needs no database connection passed in.
 */
#include "TesteDesenvolvedor.h"

#include "core/banco/Conexao.h"
#include "core/banco/ExecutaSQL.h"
#include "core/banco/Recordset.h"
#include "core/config/Configuracoes.h"
#include "core/config/ConfiguracoesServicos.h"
#include "core/config/Ini.h"
#include "core/rede/mod_Email.h"

#include <QHash>

QString EnviaEmailTeste()
{
    const QString secao = QStringLiteral("TESTE");
    const QString destinatario =
        LeIni(secao, QStringLiteral("EmailAdministracao"), ArquivoQuillonIni());
    const QString pagina = LeIni(secao, QStringLiteral("PaginaEmail"), ArquivoQuillonIni());
    // A missing address is passed on as an empty list, not as a list holding one empty address.
    return EnviaPaginaEmail(LeServicoSMTP(), QStringLiteral("Quillon"),
                            destinatario.isEmpty() ? QStringList() : QStringList{destinatario},
                            QStringLiteral("TESTE"), pagina);
}

QList<ContaRepetida> ContasComNiveisRepetidos(QSqlDatabase db)
{
    struct Conta {
        qint64 codigo;
        int empresa;
        QString descricao;
        QString niveis;
    };
    Recordset rs;
    rs.open(db, QStringLiteral("SELECT codigo, codEmpresa, Descricao, N1, N2, N3, N4, N5 "
                               "FROM planoLPSS ORDER BY codigo"));
    QList<Conta> contas;
    QHash<QString, QList<int>> porNiveis;
    for (; !rs.eof(); rs.moveNext()) {
        QStringList niveis;
        for (int n = 1; n <= 5; ++n)
            niveis.append(QString::number(rs.field(QStringLiteral("N%1").arg(n)).toLongLong()));
        // The values are matched to the fields by position, so their order must follow the struct.
        const Conta c{rs.field(QStringLiteral("codigo")).toLongLong(),
                      rs.field(QStringLiteral("codEmpresa")).toInt(),
                      rs.text(QStringLiteral("Descricao")), niveis.join(u'.')};
        porNiveis[c.niveis].append(int(contas.size()));
        contas.append(c);
    }
    QList<ContaRepetida> repetidas;
    for (const Conta& c : contas) {
        const QList<int> mesmas = porNiveis.value(c.niveis);
        // The group includes the account itself, so "two or more others" means at least three in
        // all. Accounts of company 0 are not reported but do count in the group.
        if (c.empresa == 0 || mesmas.size() <= 2)
            continue;
        // Picks the first of the group that is not the account itself. With codes 10, 20 and 30,
        // account 10 is paired with 20, while 20 and 30 are both paired with 10. The size test
        // above guarantees that index 1 exists.
        const Conta& primeira =
            contas[mesmas[0]].codigo == c.codigo ? contas[mesmas[1]] : contas[mesmas[0]];
        repetidas.append({c.codigo, primeira.empresa, primeira.descricao});
    }
    return repetidas;
}

void AmpliaCodigoUnidade(QSqlDatabase db)
{
    if (MotorDe(db) == Motor::PostgreSQL)
        ExecutaSQL(db, QStringLiteral("ALTER TABLE CInUnidades ALTER COLUMN CdUnidade "
                                      "TYPE VARCHAR(20)"));
}
