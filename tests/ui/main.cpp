#include <QApplication>
#include <QSettings>
#include <QStandardPaths>
#include <gtest/gtest.h>

int main(int argc, char** argv) {
    // The windows are drawn off screen, also when the test list is read at build time.
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // The high-score file of a test run goes to the test folders, never to the user's own.
    QStandardPaths::setTestModeEnabled(true);
    // What an earlier run remembered (the window's place, the last folder) does not reach this one.
    QSettings(QStringLiteral("starweft"), QStringLiteral("starweft")).clear();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
