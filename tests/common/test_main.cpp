// Test entry: a Qt application object on the offscreen platform, then GoogleTest.
#ifdef VESIKON_TEST_WIDGETS
#include <QApplication>
using TestApplication = QApplication;
#else
#include <QGuiApplication>
using TestApplication = QGuiApplication;
#endif

#include "FormNameCheck.h"
#include "SettingsKeyCheck.h"

#include <gtest/gtest.h>

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    TestApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    installFormNameCheck();
    installSettingsKeyCheck();
    return RUN_ALL_TESTS();
}
