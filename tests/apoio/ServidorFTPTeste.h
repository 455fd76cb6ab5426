#pragma once

#include "ServidorTeste.h"

// The FTP test server, serving the folder `pasta` to the one user it is given.
class ServidorFTPTeste : public ServidorTeste {
public:
    ServidorFTPTeste(const QString& pasta, const QString& usuario, const QString& senha)
        : ServidorTeste(QStringLiteral("servidor_ftp.py"),
                        {QStringLiteral("--pasta"), pasta, QStringLiteral("--usuario"), usuario,
                         QStringLiteral("--senha"), senha})
    {
    }
};
