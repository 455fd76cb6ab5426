#pragma once

#include "ServidorTeste.h"

#include <gtest/gtest.h>
#include <memory>

// A suite's HTTP test server and the proxy before it, which asks for the user and password the
// suite gives; both started once for the suite, and each test first checks that both are up.
class ServidoresHTTP : public ::testing::Test {
protected:
    static void SobeServidores(const QString& usuarioProxy, const QString& senhaProxy)
    {
        http_ = std::make_unique<ServidorTeste>(QStringLiteral("servidor_http.py"));
        proxy_ =
            std::make_unique<ServidorTeste>(QStringLiteral("servidor_proxy.py"),
                                            QStringList{QStringLiteral("--usuario"), usuarioProxy,
                                                        QStringLiteral("--senha"), senhaProxy});
    }
    static void TearDownTestSuite()
    {
        http_.reset();
        proxy_.reset();
    }
    void SetUp() override
    {
        ASSERT_GT(http_->porta(), 0) << http_->erro().toStdString();
        ASSERT_GT(proxy_->porta(), 0) << proxy_->erro().toStdString();
    }

    static inline std::unique_ptr<ServidorTeste> http_;
    static inline std::unique_ptr<ServidorTeste> proxy_;
};
