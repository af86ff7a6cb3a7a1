// Entry of the window tests: the program's own application object, so that
// its error handling runs as in the program.
#include "app/ui/VesikonApplication.h"

#include "FormNameCheck.h"
#include "SettingsKeyCheck.h"

#include <gtest/gtest.h>

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    VesikonApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    installFormNameCheck();
    installSettingsKeyCheck();
    return RUN_ALL_TESTS();
}
