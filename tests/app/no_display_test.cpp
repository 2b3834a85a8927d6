// The real program started where there is no display, as an autostart racing the display server
// is: it says so in one line and ends with status 1, instead of Qt's abort and its advice.
#include <gtest/gtest.h>

#include <QDir>
#include <QProcess>
#include <QTemporaryDir>

namespace mirelkan::testing {
namespace {

TEST(WithoutADisplay, TheProgramSaysSoInOneLineAndEndsWithStatus1) {
    QTemporaryDir home;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("QT_QPA_PLATFORM", "xcb");
    environment.remove("DISPLAY");
    environment.remove("WAYLAND_DISPLAY");
    // No session bus and a station memory of its own: nothing of the machine's takes part.
    environment.insert("XDG_CONFIG_HOME", home.filePath("config"));
    environment.insert("XDG_RUNTIME_DIR", home.path());
    environment.insert("DBUS_SESSION_BUS_ADDRESS", "unix:path=" + home.filePath("no-bus"));
    QProcess program;
    program.setProcessEnvironment(environment);
    program.start(MIRELKAN_EXECUTABLE, {"--fullscreen"});
    ASSERT_TRUE(program.waitForFinished(60'000));

    EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(program.exitCode(), 1);
    EXPECT_EQ(QString::fromLocal8Bit(program.readAllStandardError()),
              "mirelkan: cannot open the panel: there is no display (is DISPLAY or "
              "WAYLAND_DISPLAY set?)\n");
    EXPECT_EQ(program.readAllStandardOutput(), "");
    EXPECT_FALSE(QDir(home.filePath("config")).exists());
}

}  // namespace
}  // namespace mirelkan::testing
