// The widget tests' entry point: one application object for every test, without a screen
// unless one is asked for.

#include <gtest/gtest.h>

#include "app/ui/lurpa_application.h"

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    lurpa::ui::LurpaApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
