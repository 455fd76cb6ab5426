#pragma once

#include <QString>
#include <QTemporaryDir>

// A PostgreSQL server of one test alone, on 127.0.0.1, that the test may stop and restart: the
// shared test server serves tests running in parallel. Its cluster is a copy of one built once
// per test process, whose database "quillon" holds the schema and the reference data. The data
// folder (QUILLON_DIR) names it in ConfigRede.ini, and ConexaoBanco is open on it.
class ServidorProprio {
public:
    // Whether the PostgreSQL tests run (QUILLON_TEST_PG) and the server's programs are here.
    static bool disponivel();

    ServidorProprio();
    ~ServidorProprio();
    ServidorProprio(const ServidorProprio&) = delete;
    ServidorProprio& operator=(const ServidorProprio&) = delete;

    // pg_ctl restart -m fast: every connection is ended, the server is back when it returns.
    void reinicia();
    void para();
    void inicia();

    int porta() const { return porta_; }
    QString pasta() const { return dados_.path(); }

private:
    QTemporaryDir cluster_;
    QTemporaryDir dados_;
    int porta_ = 0;
    QByteArray quillonDirAnterior_;
};
