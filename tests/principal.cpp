#include "core/interface/AplicacaoProtegida.h"
#include "tests/apoio/AvisosSQL.h"
#include "tests/apoio/FimDoTeste.h"

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

// Tests run with the programs' application object on the offscreen platform, so forms can be
// driven, unless the run asks for an X screen (QT_QPA_PLATFORM=xcb, scripts/tela-x.sh: the
// every-window test measures the windows as a window manager frames them). The run's temporary
// files, the programs' single-instance locks among them, go to a folder of its own: programs
// running on the machine meanwhile neither see nor disturb them. Others may pass through it, as
// the local database servers the tests start run under their own user.
int main(int argc, char** argv)
{
    const bool telaX = qgetenv("QT_QPA_PLATFORM") == "xcb";
    if (!telaX)
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir temporarios;
    if (temporarios.isValid()) {
        QFile::setPermissions(temporarios.path(), QFile::ReadOwner | QFile::WriteOwner |
                                                      QFile::ExeOwner | QFile::ExeGroup |
                                                      QFile::ExeOther);
        qputenv("TMPDIR", temporarios.path().toUtf8());
    }
    // The screen of the users' laptops: 1366 x 768 (the X server's own screen is that size).
    QFile tela(temporarios.filePath(QStringLiteral("tela.json")));
    if (!telaX && temporarios.isValid() && tela.open(QIODevice::WriteOnly)) {
        tela.write(R"({"screens": [{"name": "tela", "x": 0, "y": 0, "width": 1366, "height": 768,)"
                   R"( "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})");
        tela.close();
        qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + tela.fileName().toUtf8());
    }
    FalhaEmAvisosSQL();
    AplicacaoProtegida app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    ::testing::UnitTest::GetInstance()->listeners().Append(new FimDoTeste);
    return RUN_ALL_TESTS();
}
