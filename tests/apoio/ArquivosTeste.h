#pragma once

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>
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

// The bytes the HTTP test server sends for "/ok-N/...": byte i is (7 i + 3) mod 256.
inline QByteArray Dados(int n)
{
    QByteArray b(n, '\0');
    for (int i = 0; i < n; ++i)
        b[i] = char((7 * i + 3) % 256);
    return b;
}
