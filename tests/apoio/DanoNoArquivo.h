#pragma once

#include "core/banco/Conexao.h"
#include "core/programa/EstadoPrograma.h"

#include <QFile>
#include <QList>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <gtest/gtest.h>

// A database file damaged as a disk fault damages one, for the tests of what the programs say and
// do about it.

enum class Dano { Cabecalho, Corte, Paginas };

// Eight pages of the municipalities' table rows (the largest table of a new database), past its
// first ones.
inline QList<qint64> PaginasDosMunicipios(QSqlDatabase db)
{
    QSqlQuery q(db);
    EXPECT_TRUE(q.exec(QStringLiteral("SELECT pageno FROM dbstat WHERE name = 'municipios' AND "
                                      "pagetype = 'leaf' ORDER BY pageno LIMIT 8 OFFSET 20")));
    QList<qint64> paginas;
    while (q.next())
        paginas << q.value(0).toLongLong();
    return paginas;
}

// Closes every connection (the log folded into the file), then damages the file as a disk fault
// does: its header zeroed, its end cut off, or eight pages of rows overwritten.
inline void Danifica(const QString& arquivo, Dano dano)
{
    const QList<qint64> paginas =
        dano == Dano::Paginas ? PaginasDosMunicipios(ConexaoBanco) : QList<qint64>();
    ASSERT_EQ(paginas.size(), dano == Dano::Paginas ? 8 : 0);
    ConexaoBanco = QSqlDatabase();
    for (const QString& nome : QSqlDatabase::connectionNames())
        if (nome != QLatin1String("modelo_teste"))
            FechaConexao(nome);
    ASSERT_FALSE(QFile::exists(arquivo + QStringLiteral("-wal")));
    QFile f(arquivo);
    ASSERT_TRUE(f.open(QIODevice::ReadWrite));
    switch (dano) {
    case Dano::Cabecalho:
        f.write(QByteArray(100, '\0'));
        break;
    case Dano::Corte:
        f.resize(f.size() / 2);
        break;
    case Dano::Paginas:
        for (const qint64 pagina : paginas) {
            f.seek((pagina - 1) * 4096);
            f.write(QByteArray(4096, 'Z'));
        }
        break;
    }
}
