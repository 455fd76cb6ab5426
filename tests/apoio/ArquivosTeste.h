#pragma once

#include <QByteArray>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QString>
#include <QStringList>
#include <gtest/gtest.h>

// Small file helpers of the tests.

// The bytes of a file, or "<ausente>" when it cannot be read.
inline QByteArray Conteudo(const QString& arquivo)
{
    QFile f(arquivo);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<ausente>");
}

// Writes the bytes over the file, creating its folder.
inline void Escreve(const QString& arquivo, const QByteArray& conteudo)
{
    QDir().mkpath(QFileInfo(arquivo).path());
    QFile f(arquivo);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(conteudo);
}

// The files and folders under pasta (itself included) that its group or others may use: the
// programs keep what they write in the data folder to its user (files 0600, folders 0700).
inline QStringList AbertosAOutros(const QString& pasta)
{
    const QFileDevice::Permissions outros = QFileDevice::ReadGroup | QFileDevice::WriteGroup |
                                            QFileDevice::ExeGroup | QFileDevice::ReadOther |
                                            QFileDevice::WriteOther | QFileDevice::ExeOther;
    QStringList abertos;
    if (QFile::permissions(pasta) & outros)
        abertos << pasta;
    QDirIterator it(pasta, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString caminho = it.next();
        if (QFile::permissions(caminho) & outros)
            abertos << QStringLiteral("%1 %2").arg(caminho).arg(
                int(QFile::permissions(caminho) & 0x0777), 3, 16);
    }
    return abertos;
}

// The bytes the HTTP test server sends for "/ok-N/...": byte i is (7 i + 3) mod 256.
inline QByteArray Dados(int n)
{
    QByteArray b(n, '\0');
    for (int i = 0; i < n; ++i)
        b[i] = char((7 * i + 3) % 256);
    return b;
}
