#include <QApplication>
#include <gtest/gtest.h>

// Tests run with an application object on the offscreen platform, so forms can be driven.
int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
