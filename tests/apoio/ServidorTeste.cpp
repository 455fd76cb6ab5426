/*
 * Runs a Python script as a child process and learns its port from the first line it prints. The
 * constructor blocks until that line comes, the process ends or time runs out; a port still 0
 * marks failure, and the error text then carries what the script wrote.
 */
#include "ServidorTeste.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QThread>

namespace {

QString Interpretador()
{
    const QString definido = qEnvironmentVariable("QUILLON_PYTHON");
    if (!definido.isEmpty())
        return definido;
    const QString sistema = QStringLiteral("/usr/bin/python3");
    return QFile::exists(sistema) ? sistema : QStringLiteral("python3");
}

QString PastaServidores()
{
    return QStringLiteral(QUILLON_PASTA_SERVIDORES "/");
}

} // namespace

ServidorTeste::ServidorTeste(const QString& script, const QStringList& argumentos)
{
    // A loaded machine may fail to start the interpreter once: it is tried three times.
    for (int tentativa = 0; tentativa < 3; ++tentativa) {
        processo_.start(Interpretador(), QStringList{PastaServidores() + script} + argumentos);
        if (processo_.waitForStarted(10000))
            break;
        QThread::msleep(200);
    }
    const QDeadlineTimer prazo(10000);
    QByteArray saida;
    // The line may arrive in pieces, so output is gathered up to a line break; one deadline of 10
    // s covers all the reads together.
    while (!saida.contains('\n') && !prazo.hasExpired() &&
           processo_.state() != QProcess::NotRunning) {
        processo_.waitForReadyRead(int(prazo.remainingTime()));
        saida += processo_.readAllStandardOutput();
    }
    const QByteArray linha = saida.left(saida.indexOf('\n')).trimmed();
    // "PORTA 40123" gives 40123; text that is no number gives 0, which counts as not started.
    if (linha.startsWith("PORTA "))
        porta_ = linha.mid(6).toInt();
    if (porta_ == 0)
        erro_ = script + QStringLiteral(" não iniciou (%1): ").arg(processo_.errorString()) +
                QString::fromUtf8(processo_.readAllStandardError() + saida);
}

ServidorTeste::~ServidorTeste()
{
    if (processo_.state() == QProcess::NotRunning)
        return;
    // The script sees the end of its input and has 3 s to finish before it is killed.
    processo_.closeWriteChannel();
    if (!processo_.waitForFinished(3000)) {
        processo_.kill();
        processo_.waitForFinished(3000);
    }
}

QString ServidorTeste::url(const QString& esquema) const
{
    return QStringLiteral("%1://127.0.0.1:%2").arg(esquema).arg(porta_);
}
