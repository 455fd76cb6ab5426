#pragma once

#include <QProcess>
#include <QString>
#include <QStringList>

// One of the small servers of tests/servidores (Python scripts), started on 127.0.0.1 on a free
// port for the life of the object. The interpreter is $QUILLON_PYTHON, else the system's
// python3 (the one the Debian packages of the servers install into).
class ServidorTeste {
public:
    ServidorTeste(const QString& script, const QStringList& argumentos = {});
    ~ServidorTeste();
    ServidorTeste(const ServidorTeste&) = delete;
    ServidorTeste& operator=(const ServidorTeste&) = delete;

    // 0 when the server did not start; erro() then says why.
    int porta() const { return porta_; }
    QString erro() const { return erro_; }
    // "http://127.0.0.1:port"
    QString url(const QString& esquema = QStringLiteral("http")) const;

private:
    QProcess processo_;
    int porta_ = 0;
    QString erro_;
};
