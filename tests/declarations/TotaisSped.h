#pragma once

#include <QByteArray>
#include <QHash>
#include <QString>
#include <QStringList>

// A SPED file read back by the tests on their own, from its text alone: the lines counted by
// block and by register and compared with the file's closers (X990, 9900, 9999), and the fields
// of a register by their place, so that a test can set the file's totals against figures worked
// by hand instead of against a copy of what the writer once wrote.
class TotaisSped {
public:
    explicit TotaisSped(const QByteArray& conteudo)
    {
        for (const QByteArray& bruta : conteudo.split('\n')) {
            const QString linha = QString::fromLatin1(bruta.trimmed());
            if (linha.isEmpty())
                continue;
            const QStringList campos = linha.split(u'|');
            linhas_ << campos;
            const QString registro = campos.value(1);
            ++porRegistro_[registro];
            ++porBloco_[registro.left(1)];
        }
    }

    // What the closers say against the lines counted here; empty when they agree.
    QStringList divergencias() const
    {
        QStringList erros;
        QHash<QString, int> listados;
        for (const QStringList& l : linhas_) {
            const QString registro = l.value(1);
            if (registro.size() == 4 && registro.endsWith(QStringLiteral("990")) &&
                l.value(2).toInt() != porBloco_.value(registro.left(1)))
                erros << QStringLiteral("%1 diz %2 linhas, o bloco tem %3")
                             .arg(registro, l.value(2))
                             .arg(porBloco_.value(registro.left(1)));
            if (registro == QStringLiteral("9900")) {
                listados[l.value(2)] = l.value(3).toInt();
                if (l.value(3).toInt() != porRegistro_.value(l.value(2)))
                    erros << QStringLiteral("9900 de %1 diz %2, o arquivo tem %3")
                                 .arg(l.value(2), l.value(3))
                                 .arg(porRegistro_.value(l.value(2)));
            }
            if (registro == QStringLiteral("9999") && l.value(2).toInt() != linhas_.size())
                erros << QStringLiteral("9999 diz %1 linhas, o arquivo tem %2")
                             .arg(l.value(2))
                             .arg(linhas_.size());
        }
        for (auto r = porRegistro_.cbegin(); r != porRegistro_.cend(); ++r)
            if (!listados.contains(r.key()))
                erros << QStringLiteral("registro %1 sem a sua linha 9900").arg(r.key());
        return erros;
    }

    int linhas(const QString& registro) const { return porRegistro_.value(registro); }

    // The lines of the register as the file writes them ("|C190|...|").
    QStringList linhasDe(const QString& registro) const
    {
        QStringList r;
        for (const QStringList& l : linhas_)
            if (l.value(1) == registro)
                r << l.join(u'|');
        return r;
    }

    // Field n (REG is 1) of the first line of the register; empty when there is none.
    QString campo(const QString& registro, int n) const
    {
        for (const QStringList& l : linhas_)
            if (l.value(1) == registro)
                return l.value(n);
        return {};
    }

    // The sum in cents of field n over every line of the register ("1234,5" is 123450).
    qint64 soma(const QString& registro, int n) const
    {
        qint64 total = 0;
        for (const QStringList& l : linhas_)
            if (l.value(1) == registro)
                total += Centavos(l.value(n));
        return total;
    }

    static qint64 Centavos(const QString& texto)
    {
        const QStringList partes = texto.split(u',');
        const qint64 inteiro = partes.value(0).toLongLong();
        const qint64 casas = (partes.value(1) + QStringLiteral("00")).left(2).toLongLong();
        return texto.startsWith(u'-') ? inteiro * 100 - casas : inteiro * 100 + casas;
    }

private:
    QList<QStringList> linhas_;
    QHash<QString, int> porRegistro_, porBloco_;
};
