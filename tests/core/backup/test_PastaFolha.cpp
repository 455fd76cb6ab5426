/*
 * Runs one restore against three roots in turn: one with no installed folder, an empty path, and
 * one with two installed folders. The source is the folder that holds the marker file, and the
 * returned string is the folder written to, or empty when nothing was restored.
 */
#include "core/backup/BackupBanco.h"
#include "tests/apoio/ArquivosTeste.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

TEST(RestauraPastaFolha, CopiaSobreAPastaDaFolhaInstaladaOuNada)
{
    QTemporaryDir copia;
    const QString marcador = copia.filePath(MarcaPastaFolha);
    Escreve(marcador, {});
    Escreve(copia.filePath(QStringLiteral("Pagrix10/dados/folha.dat")), "novo");
    Escreve(copia.filePath(QStringLiteral("Pagrix/folha.dat")), "antigo");

    // Having nowhere to restore to is not an error: the result is empty and no folder is created
    // in the root.
    QTemporaryDir semFolha;
    EXPECT_EQ(RestauraPastaFolha(marcador, semFolha.path()), QString());
    EXPECT_TRUE(QDir(semFolha.path()).isEmpty());
    EXPECT_EQ(RestauraPastaFolha(marcador, QString()), QString());

    QTemporaryDir raiz;
    Escreve(raiz.filePath(QStringLiteral("Pagrix/folha.dat")), "instalado");
    Escreve(raiz.filePath(QStringLiteral("Pagrix10/dados/folha.dat")), "instalado");
    // The backup has no such file, so its survival shows that the copy merges into the folder
    // instead of replacing it.
    Escreve(raiz.filePath(QStringLiteral("Pagrix10/so_aqui.dat")), "fica");
    EXPECT_EQ(RestauraPastaFolha(marcador, raiz.path()), raiz.filePath(QStringLiteral("Pagrix10")));
    EXPECT_EQ(Conteudo(raiz.filePath(QStringLiteral("Pagrix10/dados/folha.dat"))), "novo");
    EXPECT_EQ(Conteudo(raiz.filePath(QStringLiteral("Pagrix10/so_aqui.dat"))), "fica");
    // Pagrix is in the backup too, with "antigo", yet only Pagrix10 is written when both are
    // installed.
    EXPECT_EQ(Conteudo(raiz.filePath(QStringLiteral("Pagrix/folha.dat"))), "instalado");

    // A backup without the copy of the installed folder is refused.
    QDir(copia.filePath(QStringLiteral("Pagrix10"))).removeRecursively();
    // Pagrix is still in both the backup and the root, so the throw also shows there is no
    // fallback to it.
    EXPECT_THROW(RestauraPastaFolha(marcador, raiz.path()), ErroBackup);
}

} // namespace
