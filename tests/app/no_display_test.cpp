// The real program started where there is no display, as an autostart racing the display server
// is: it says so in one line and ends with status 1, instead of Qt's abort and its advice.
#include <gtest/gtest.h>

#include <QProcess>
#include <QTemporaryDir>

#include "memory/file_station_memory.h"

namespace mirelkan::testing {
namespace {

// The program started on a platform, with no display; its standard error, and whether it ended
// with status 1 having written nothing. Its radio started before the window's libraries were
// loaded, so the first run has kept the initial frequency (the words, the start's and the
// muted one before the end, are the emulated chip's to show, in tests/usb).
class StartedOn : public ::testing::Test {
protected:
    QString ErrorsOn(const QString& platform) {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("QT_QPA_PLATFORM", platform);
        environment.remove("DISPLAY");
        environment.remove("WAYLAND_DISPLAY");
        // No session bus and a station memory of its own: nothing of the machine's takes part.
        environment.insert("XDG_CONFIG_HOME", home.filePath("config"));
        environment.insert("XDG_RUNTIME_DIR", home.path());
        environment.insert("DBUS_SESSION_BUS_ADDRESS", "unix:path=" + home.filePath("no-bus"));
        QProcess program;
        program.setProcessEnvironment(environment);
        program.start(MIRELKAN_EXECUTABLE, {"--fullscreen"});
        EXPECT_TRUE(program.waitForFinished(60'000));
        EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(program.exitCode(), 1);
        EXPECT_EQ(program.readAllStandardOutput(), "");
        EXPECT_EQ(FileStationMemory(home.filePath("config/mirelkan").toStdString()).LoadSlot(10),
                  "115700000");
        return QString::fromLocal8Bit(program.readAllStandardError());
    }

    QTemporaryDir home;
};

using WithoutADisplay = StartedOn;

TEST_F(WithoutADisplay, TheProgramSaysSoInOneLineAndEndsWithStatus1) {
    EXPECT_EQ(ErrorsOn("xcb"),
              "mirelkan: cannot open the panel: there is no display (is DISPLAY or "
              "WAYLAND_DISPLAY set?)\n");
}

// Not every failure of the platform is a missing display: the user is told Qt's own reason.
TEST_F(StartedOn, APlatformThatIsNotThereIsNamedInOneLine) {
    const QString errors = ErrorsOn("nosuchplatform");
    EXPECT_TRUE(errors.startsWith("mirelkan: cannot open the panel: ")) << errors.toStdString();
    EXPECT_TRUE(errors.contains("\"nosuchplatform\"")) << errors.toStdString();
    EXPECT_FALSE(errors.contains("no display")) << errors.toStdString();
    EXPECT_EQ(errors.count('\n'), 1) << errors.toStdString();
}

}  // namespace
}  // namespace mirelkan::testing
