#pragma once

#include <QByteArray>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QString>
#include <QTemporaryDir>
#include <QThread>

// A plain HTTP server on 127.0.0.1 (python3 -m http.server) serving the files of a temporary
// folder, for the life of the object. The interpreter is $QUILLON_PYTHON, else python3.
class ServidorPastaHTTP {
public:
    ServidorPastaHTTP()
    {
        QString python = qEnvironmentVariable("QUILLON_PYTHON");
        if (python.isEmpty())
            python = QStringLiteral("python3");
        processo_.setProcessChannelMode(QProcess::MergedChannels);
        // A loaded machine may fail to start the interpreter once: it is tried three times.
        for (int tentativa = 0; tentativa < 3; ++tentativa) {
            processo_.start(python, {QStringLiteral("-u"), QStringLiteral("-m"),
                                     QStringLiteral("http.server"), QStringLiteral("0"),
                                     QStringLiteral("--bind"), QStringLiteral("127.0.0.1"),
                                     QStringLiteral("--directory"), pasta_.path()});
            if (processo_.waitForStarted(10000))
                break;
            QThread::msleep(200);
        }
        static const QRegularExpression anuncio(QStringLiteral("port (\\d+)"));
        const QDeadlineTimer prazo(10000);
        QByteArray saida;
        while (porta_ == 0 && !prazo.hasExpired() && processo_.state() != QProcess::NotRunning) {
            processo_.waitForReadyRead(int(prazo.remainingTime()));
            saida += processo_.readAll();
            const QRegularExpressionMatch m = anuncio.match(QString::fromUtf8(saida));
            if (m.hasMatch())
                porta_ = m.captured(1).toInt();
        }
        if (porta_ == 0)
            erro_ = QStringLiteral("http.server não iniciou (%1): ").arg(processo_.errorString()) +
                    QString::fromUtf8(saida);
    }
    ~ServidorPastaHTTP()
    {
        processo_.kill();
        processo_.waitForFinished(3000);
    }
    ServidorPastaHTTP(const ServidorPastaHTTP&) = delete;
    ServidorPastaHTTP& operator=(const ServidorPastaHTTP&) = delete;

    // 0 when the server did not start; erro() then says why.
    int porta() const { return porta_; }
    QString erro() const { return erro_; }
    // "http://127.0.0.1:port" followed by caminho.
    QString url(const QString& caminho = {}) const
    {
        return QStringLiteral("http://127.0.0.1:%1").arg(porta_) + caminho;
    }

    // Writes a served file; nome may hold folders ("bom/atualiza.ini").
    bool grava(const QString& nome, const QByteArray& conteudo) const
    {
        const QString caminho = pasta_.filePath(nome);
        QDir().mkpath(QFileInfo(caminho).absolutePath());
        QFile f(caminho);
        return f.open(QIODevice::WriteOnly) && f.write(conteudo) == conteudo.size();
    }

private:
    QTemporaryDir pasta_;
    QProcess processo_;
    int porta_ = 0;
    QString erro_;
};
