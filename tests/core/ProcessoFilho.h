#pragma once

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QProcess>
#include <QString>
#include <gtest/gtest.h>
#include <iostream>
#include <string>

// Another program of the suite, played by one test of this test binary run in a child process:
// the child test does its part only there (see SoNoProcessoFilho), and prints marker lines that
// the parent waits for. The parent may end it as a crash would, with SIGKILL.
class ProcessoFilho {
public:
    ProcessoFilho(const QString& teste, const QProcessEnvironment& ambiente)
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(ambiente);
        env.insert(QStringLiteral("QUILLON_PROCESSO_FILHO"), QStringLiteral("1"));
        // The child runs the one case its filter names, whatever share of the cases the
        // parent runs.
        for (const char* fatia :
             {"GTEST_TOTAL_SHARDS", "GTEST_SHARD_INDEX", "GTEST_SHARD_STATUS_FILE"})
            env.remove(QString::fromLatin1(fatia));
        processo_.setProcessEnvironment(env);
        processo_.setProcessChannelMode(QProcess::MergedChannels);
        processo_.start(QCoreApplication::applicationFilePath(),
                        {QStringLiteral("--gtest_filter=") + teste});
    }
    ~ProcessoFilho()
    {
        if (processo_.state() != QProcess::NotRunning) {
            processo_.kill();
            processo_.waitForFinished(5000);
        }
    }
    ProcessoFilho(const ProcessoFilho&) = delete;
    ProcessoFilho& operator=(const ProcessoFilho&) = delete;

    // Waits until the child has printed the line; false when it ended or the time ran out.
    bool esperaLinha(const QString& linha, int ms = 30000)
    {
        const QDeadlineTimer prazo(ms);
        while (!saida_.contains(u'\n' + linha + u'\n')) {
            if (processo_.state() == QProcess::NotRunning || prazo.hasExpired())
                return false;
            processo_.waitForReadyRead(100);
            saida_ += QString::fromUtf8(processo_.readAll());
        }
        return true;
    }

    // Ends the child at once, as a crash or a power cut would.
    void mata()
    {
        processo_.kill();
        processo_.waitForFinished(10000);
    }

    // Waits for the child to end; true when its test passed.
    bool termina(int ms = 60000)
    {
        const bool terminou = processo_.waitForFinished(ms);
        saida_ += QString::fromUtf8(processo_.readAll());
        return terminou && processo_.exitStatus() == QProcess::NormalExit &&
               processo_.exitCode() == 0;
    }

    // Hands the child a line on its standard input (AguardaPai).
    void escreveLinha(const char* linha)
    {
        processo_.write(QByteArray(linha) + '\n');
        processo_.waitForBytesWritten(5000);
    }

    qint64 pid() const { return processo_.processId(); }

    const QString& saida() const { return saida_; }

private:
    QProcess processo_;
    QString saida_ = QStringLiteral("\n");
};

// A child test does its part only when a parent test started it.
inline bool NoProcessoFilho()
{
    return qEnvironmentVariableIsSet("QUILLON_PROCESSO_FILHO");
}

// Prints a marker line for the parent.
inline void AvisaPai(const char* linha)
{
    std::printf("\n%s\n", linha);
    std::fflush(stdout);
}

// Waits for the parent's next line (escreveLinha); false when the parent ended without one.
inline bool AguardaPai(const char* linha)
{
    std::string lida;
    return std::getline(std::cin, lida) && lida == linha;
}
