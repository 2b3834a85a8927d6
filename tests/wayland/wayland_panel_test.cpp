// The real mirelkan with Qt's Wayland platform on compositors without a screen, as a car PC's
// kiosk runs it: --fullscreen under cage and under weston's kiosk shell fills the screen, the
// windowed panel opens on weston's desktop. Each compositor runs as an unprivileged user when the
// test runs as root (cage refuses root); one that cannot start fails the test with its log.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QImage>
#include <QRect>
#include <QSize>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "front/face_inks.h"
#include "front/night_face.h"
#include "front/night_window.h"
#include "panel/panel_face.h"
#include "panel/panel_on_screen.h"
#include "tests/panel/xvfb_server.h"
#include "tests/support/file_text.h"
#include "tests/support/temporary_directory.h"
#include "tests/support/wait_within.h"
#include "tests/usb/child_program.h"

namespace mirelkan::testing {
namespace {

using namespace std::chrono_literals;
namespace fs = std::filesystem;

// Generous: a compositor and Qt start, and under a loaded machine slowly.
constexpr auto Patience = 60s;
// nobody: a user with no rights of its own.
constexpr uid_t Unprivileged = 65534;

bool WaitFor(const std::function<bool()>& condition) {
    return WaitWithin(condition, Patience, 50ms);
}

// The last lines of a log, to say why something did not start.
std::string Tail(const std::string& log) {
    return log.substr(log.size() > 3000 ? log.size() - 3000 : 0);
}

// What a client's WAYLAND_DEBUG trace says last about one request, or nothing.
std::string LastRequest(const std::string& trace, const std::string& request) {
    const std::size_t at = trace.rfind("." + request + "(");
    if (at == std::string::npos) return {};
    const std::size_t start = at + request.size() + 2;
    return trace.substr(start, trace.find(')', start) - start);
}

// Where a picture is not black: the panel's plate, on its own black around it.
QRect Lit(const QImage& picture) {
    QRect lit;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x) {
            const QRgb pixel = picture.pixel(x, y);
            if (std::max({qRed(pixel), qGreen(pixel), qBlue(pixel)}) > 24) lit |= QRect(x, y, 1, 1);
        }
    return lit;
}

// Whether what is lit covers the screen as the full-screen face does: nine tenths of its width
// and of its height at least, which neither a window of the plate's own shape nor a framed one
// in a corner reaches on a car PC's screen.
bool FillsTheScreen(const QRect& lit, const QSize& screen) {
    return lit.width() * 10 >= screen.width() * 9 && lit.height() * 10 >= screen.height() * 9;
}

std::string Text(const QRect& rect) {
    return std::to_string(rect.width()) + "x" + std::to_string(rect.height()) + " at " +
           std::to_string(rect.left()) + "," + std::to_string(rect.top());
}

// A home of its own for the compositor, its clients and the program, which is copied there with
// its library and its window's part so that the unprivileged user may run it.
class WaylandSession : public ::testing::Test {
protected:
    void SetUp() override {
        fs::create_directories(Run());
        fs::permissions(Run(), fs::perms::owner_all);
        fs::create_directories(home_.Path() / "config");
        // The program finds its library and its window's part where the package puts them beside
        // it.
        fs::create_directories(Program().parent_path());
        fs::copy_file(MIRELKAN_EXECUTABLE, Program());
        const fs::path part = Program().parent_path() / MIRELKAN_PANEL_PART;
        fs::create_directories(part.parent_path());
        fs::copy_file(MIRELKAN_PANEL_PART_FILE, part);
        fs::copy_file(MIRELKAN_START_LIBRARY_FILE,
                      part.parent_path() / fs::path(MIRELKAN_START_LIBRARY_FILE).filename());
        if (geteuid() != 0) return;
        ASSERT_EQ(chown(home_.Path().c_str(), Unprivileged, Unprivileged), 0);
        for (const fs::directory_entry& entry : fs::recursive_directory_iterator(home_.Path()))
            ASSERT_EQ(chown(entry.path().c_str(), Unprivileged, Unprivileged), 0);
    }

    fs::path Run() const { return home_.Path() / "run"; }
    fs::path Program() const { return home_.Path() / "bin" / "mirelkan"; }

    // Started as the unprivileged user with only these variables (and PATH, HOME, the runtime
    // directory and no session bus); its output and errors go to one log.
    std::unique_ptr<ChildProgram> Start(std::vector<std::string> variables,
                                        const std::vector<std::string>& command,
                                        const fs::path& log) const {
        std::vector<std::string> arguments;
        if (geteuid() == 0)
            arguments = {"--reuid=" + std::to_string(Unprivileged),
                         "--regid=" + std::to_string(Unprivileged), "--clear-groups",
                         "/usr/bin/env"};
        arguments.push_back("-i");
        for (const std::string& variable : std::vector<std::string>{
                 "PATH=/usr/bin:/bin", "HOME=" + home_.Path().string(),
                 "XDG_RUNTIME_DIR=" + Run().string(),
                 "XDG_CONFIG_HOME=" + (home_.Path() / "config").string(),
                 "DBUS_SESSION_BUS_ADDRESS=unix:path=" + (home_.Path() / "no-bus").string()})
            arguments.push_back(variable);
        arguments.insert(arguments.end(), variables.begin(), variables.end());
        arguments.insert(arguments.end(), command.begin(), command.end());
        const ChildStart start{
            .variables = {}, .arguments = arguments, .standardOutput = log, .standardError = log};
        return std::make_unique<ChildProgram>(geteuid() == 0 ? "/usr/bin/setpriv" : "/usr/bin/env",
                                              start);
    }

    // Waits for the compositor's socket; fails with its log when it ends or never opens one.
    void WaitForSocket(ChildProgram& compositor, const std::string& socket, const fs::path& log) {
        ASSERT_TRUE(compositor.Started()) << "the compositor could not be started";
        const bool open =
            WaitFor([&] { return fs::exists(Run() / socket) || !compositor.Running(); });
        ASSERT_TRUE(open && compositor.Running()) << "the compositor did not start:\n"
                                                  << Tail(FileText(log));
    }

    // The screen as the compositor shows it, by a client that runs to its end.
    QImage Picture(const std::vector<std::string>& variables,
                   const std::vector<std::string>& command, const fs::path& picture) const {
        fs::remove(picture);
        const fs::path log = home_.Path() / "picture.log";
        std::unique_ptr<ChildProgram> client = Start(variables, command, log);
        if (!client->Started() || !WaitFor([&] { return !client->Running(); })) return {};
        return QImage(QString::fromStdString(picture.string()));
    }

    TemporaryDirectory home_;
};

// cage on a screen of the size given, drawn into an Xvfb by wlroots' X11 backend with software
// rendering (its headless backend, at 1280x720 only, shows grim nothing but black here).
// wlroots opens its window at 1024x768; it is given the screen's size, as a car PC's output has.
class UnderCage : public WaylandSession, public ::testing::WithParamInterface<const char*> {
protected:
    void Open(const std::vector<std::string>& arguments) {
        ASSERT_TRUE(xvfb_.Running()) << "Xvfb did not start";
        std::vector<std::string> command = {"/usr/bin/cage", "--", Program().string()};
        command.insert(command.end(), arguments.begin(), arguments.end());
        cage_ =
            Start({"WLR_BACKENDS=x11", "DISPLAY=" + xvfb_.Display(), "WLR_LIBINPUT_NO_DEVICES=1",
                   "WLR_RENDERER=pixman", "QT_QPA_PLATFORM=wayland", "WAYLAND_DEBUG=client"},
                  command, Log());
        WaitForSocket(*cage_, "wayland-0", Log());
    }

    // The output's window, at wlroots' own size still, made the screen's size.
    void FitOutputToTheScreen() const {
        const QSize screen = ScreenSize();
        const std::string resize =
            "for window in $(xdotool search --maxdepth 1 --name ''); do "
            "xdotool getwindowgeometry $window | grep -q ' 1024x768$' && "
            "xdotool windowsize $window " +
            std::to_string(screen.width()) + " " + std::to_string(screen.height()) + "; done";
        ChildProgram fit("/bin/sh", {.variables = {{"DISPLAY", xvfb_.Display()}},
                                     .arguments = {"-c", resize},
                                     .standardOutput = home_.Path() / "fit.log",
                                     .standardError = home_.Path() / "fit.log"});
        WaitFor([&] { return !fit.Running(); });
    }

    QImage Screen() const {
        return Picture({"WAYLAND_DISPLAY=wayland-0"},
                       {"/usr/bin/grim", (Run() / "screen.png").string()}, Run() / "screen.png");
    }

    // A key pressed on the X server's keyboard, with the pointer over the screen so that cage's
    // window takes it.
    void Press(const std::string& key) const {
        const QSize screen = ScreenSize();
        ChildProgram press("/usr/bin/xdotool",
                           {.variables = {{"DISPLAY", xvfb_.Display()}},
                            .arguments = {"mousemove", std::to_string(screen.width() / 2),
                                          std::to_string(screen.height() / 2), "key", key},
                            .standardOutput = home_.Path() / "press.log",
                            .standardError = home_.Path() / "press.log"});
        WaitFor([&] { return !press.Running(); });
    }

    // Waits until the screen shows the lit area the condition looks for, and says what it showed.
    bool Shows(const std::function<bool(const QRect& lit)>& wanted, QRect& lit) const {
        return WaitFor([&] {
            const QImage screen = Screen();
            if (screen.size() != ScreenSize()) return false;
            lit = Lit(screen);
            return wanted(lit);
        });
    }

    QSize ScreenSize() const {
        const std::string size = GetParam();
        const std::size_t x = size.find('x');
        return {std::stoi(size.substr(0, x)), std::stoi(size.substr(x + 1))};
    }

    fs::path Log() const { return home_.Path() / "cage.log"; }

    XvfbServer xvfb_{GetParam()};
    std::unique_ptr<ChildProgram> cage_;
};

TEST_P(UnderCage, FullScreenFillsTheScreenWithoutAFrameAndF11GoesToTheWindowAndBack) {
    Open({"--fullscreen"});
    if (HasFatalFailure()) return;
    // The face over the whole screen: no title bar, no window of the plate's own size in a
    // corner.
    QImage screen;
    QRect lit;
    const bool filled = WaitFor([&] {
        FitOutputToTheScreen();
        screen = Screen();
        if (screen.size() != ScreenSize()) return false;
        lit = Lit(screen);
        return FillsTheScreen(lit, ScreenSize());
    });
    EXPECT_TRUE(filled) << "lit " << Text(lit) << "\n"
                        << FileText(home_.Path() / "picture.log") << Tail(FileText(Log()));
    // Kept beside the test, to be looked at.
    screen.save(
        QString::fromStdString(std::string(MIRELKAN_PICTURES) + "/cage-" + GetParam() + ".png"));
    // The window is the screen's size, and was never made a window of the plate's fixed size.
    const std::string trace = FileText(Log());
    EXPECT_EQ(LastRequest(trace, "set_window_geometry"),
              "0, 0, " + std::to_string(ScreenSize().width()) + ", " +
                  std::to_string(ScreenSize().height()));
    EXPECT_EQ(trace.find("set_min_size(837, 320)"), std::string::npos);
    EXPECT_TRUE(cage_->Running());

    // F11 leaves the full screen, for the framed window in the corner, and fills it again.
    Press("F11");
    EXPECT_TRUE(Shows(
        [&](const QRect& shown) {
            return shown.topLeft() == QPoint(0, 0) && !FillsTheScreen(shown, ScreenSize());
        },
        lit))
        << "lit " << Text(lit);
    Press("F11");
    EXPECT_TRUE(Shows([&](const QRect& shown) { return FillsTheScreen(shown, ScreenSize()); }, lit))
        << "lit " << Text(lit);
}

// Pixels of the picture lighter than the night face's brightest ink, the display's amber.
int LighterThanTheNight(const QImage& picture) {
    const int brightest = qGray(ColourOf(front::InksFor(PanelFace::Night).display).rgb()) + 2;
    int lighter = 0;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x) lighter += qGray(picture.pixel(x, y)) > brightest;
    return lighter;
}

// N wears the night face over the whole screen, and it holds through F11 to the window and
// back, title bar included; N again gives the day face back. (That it is the very day face,
// pixel for pixel, the tests on X measure: here the glyphs' edges come back smoothed a shade
// otherwise.)
TEST_P(UnderCage, TheNightFaceHoldsThroughF11AndTheDayFaceComesBack) {
    Open({"--fullscreen"});
    if (HasFatalFailure()) return;
    QImage shown;
    const auto fills = [&] {
        shown = Screen();
        return shown.size() == ScreenSize() && FillsTheScreen(Lit(shown), ScreenSize());
    };
    ASSERT_TRUE(WaitFor([&] {
        FitOutputToTheScreen();
        return fills();
    })) << Tail(FileText(Log()));
    ASSERT_GT(LighterThanTheNight(shown), 0);
    const auto showsNight = [&] { return fills() && LighterThanTheNight(shown) == 0; };
    Press("n");
    EXPECT_TRUE(WaitFor(showsNight)) << LighterThanTheNight(shown) << " pixels lighter";
    QRect lit;
    Press("F11");
    EXPECT_TRUE(Shows([&](const QRect& at) { return !FillsTheScreen(at, ScreenSize()); }, lit));
    EXPECT_EQ(LighterThanTheNight(Screen()), 0) << "windowed";
    Press("F11");
    EXPECT_TRUE(WaitFor(showsNight)) << LighterThanTheNight(shown) << " pixels lighter";
    Press("n");
    EXPECT_TRUE(WaitFor([&] { return fills() && LighterThanTheNight(shown) > 0; }));
}

// A car PC's screens: 7" and 10" panels, a bar screen, and the 720p of a larger one.
INSTANTIATE_TEST_SUITE_P(CarScreens, UnderCage,
                         ::testing::Values("800x480", "1024x600", "1280x400", "1280x720"));

// weston's headless backend at a car PC's 800x480.
class UnderWeston : public WaylandSession {
protected:
    void Open(const std::string& shell, const std::vector<std::string>& arguments) {
        StartWeston(shell);
        if (HasFatalFailure()) return;
        StartPanel(arguments, {});
    }

    void StartWeston(const std::string& shell) {
        weston_ = Start(
            {},
            {"/usr/bin/weston", "--backend=headless-backend.so", "--width=800", "--height=480",
             "--use-pixman", "--debug", "--socket=wayland-1", "--shell=" + shell},
            home_.Path() / "weston.log");
        WaitForSocket(*weston_, "wayland-1", home_.Path() / "weston.log");
    }

    void StartPanel(const std::vector<std::string>& arguments,
                    const std::vector<std::string>& variables) {
        std::vector<std::string> command = {Program().string()};
        command.insert(command.end(), arguments.begin(), arguments.end());
        std::vector<std::string> all = {"WAYLAND_DISPLAY=wayland-1", "QT_QPA_PLATFORM=wayland",
                                        "WAYLAND_DEBUG=client"};
        all.insert(all.end(), variables.begin(), variables.end());
        panel_ = Start(all, command, Trace());
        ASSERT_TRUE(panel_->Started());
    }

    fs::path Trace() const { return home_.Path() / "panel.log"; }

    std::unique_ptr<ChildProgram> weston_;
    std::unique_ptr<ChildProgram> panel_;
};

// The kiosk shell shows every window full screen; the panel's own window, frameless, is the
// screen's size.
TEST_F(UnderWeston, KioskShellShowsTheFullScreenPanelAtTheScreensSize) {
    Open("kiosk-shell.so", {"--fullscreen"});
    if (HasFatalFailure()) return;
    const bool filled = WaitFor([&] {
        const std::string trace = FileText(Trace());
        return LastRequest(trace, "set_window_geometry") == "0, 0, 800, 480" &&
               trace.find("create_buffer(") != std::string::npos &&
               LastRequest(trace, "create_buffer").find(", 800, 480, ") != std::string::npos;
    });
    EXPECT_TRUE(filled) << Tail(FileText(Trace()));
    EXPECT_EQ(FileText(Trace()).find("set_min_size(837, 320)"), std::string::npos);
    EXPECT_TRUE(panel_->Running());
}

// On a desktop the windowed panel is the faceplate in a window with Qt's own frame, fitted in
// proportion to the 800-pixel screen, and drawn.
TEST_F(UnderWeston, DesktopShellShowsTheWindowedPanelFittedToTheScreen) {
    Open("desktop-shell.so", {});
    if (HasFatalFailure()) return;
    const bool shown = WaitFor([&] {
        const std::string trace = FileText(Trace());
        const std::size_t fitted = trace.find("set_max_size(794, 303)");
        return fitted != std::string::npos &&
               LastRequest(trace, "set_window_geometry").starts_with("0, 0, 800, ") &&
               trace.find(".attach(", fitted) != std::string::npos;
    });
    EXPECT_TRUE(shown) << Tail(FileText(Trace()));
    EXPECT_EQ(FileText(Trace()).find("set_fullscreen("), std::string::npos);
    EXPECT_TRUE(panel_->Running());
}

// The window on weston's desktop, on a ground of plain green without the shell's own panel: where
// the picture is not that green.
QRect WindowOnTheGround(const QImage& picture) {
    QRect window;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            if (picture.pixel(x, y) != qRgb(0, 255, 0)) window |= QRect(x, y, 1, 1);
    return window;
}

// Qt's own title bar (its Wayland decoration, 30 px high) across the window's top, inside its
// rounded corners: its mean luminance from 0 to 1, or nothing while no window of the panel's
// height shows.
std::optional<double> TitleBarLuminance(const QImage& picture) {
    constexpr int TitleBar = 30, Corner = 3;
    const QRect window = WindowOnTheGround(picture);
    if (window.height() < 300) return std::nullopt;
    const QRect bar(window.left() + Corner, window.top() + Corner, window.width() - 2 * Corner,
                    TitleBar - 2 * Corner);
    double sum = 0;
    for (int y = bar.top(); y <= bar.bottom(); ++y)
        for (int x = bar.left(); x <= bar.right(); ++x) sum += qGray(picture.pixel(x, y));
    return sum / 255 / (bar.width() * bar.height());
}

// The windowed panel on weston's desktop shell, told its face by the command line over a session
// bus of their own.
class OnWestonsDesktop : public UnderWeston {
protected:
    void SetUp() override {
        UnderWeston::SetUp();
        if (HasFatalFailure()) return;
        std::ofstream(home_.Path() / "config" / "weston.ini")
            << "[shell]\nbackground-color=0xff00ff00\npanel-position=none\n";
        bus_ = Start({}, {"/usr/bin/dbus-daemon", "--session", "--nofork", "--address=" + Bus()},
                     home_.Path() / "bus.log");
        ASSERT_TRUE(WaitFor([&] { return fs::exists(home_.Path() / "bus") || !bus_->Running(); }) &&
                    bus_->Running())
            << FileText(home_.Path() / "bus.log");
        StartWeston("desktop-shell.so");
    }

    std::string Bus() const { return "unix:path=" + (home_.Path() / "bus").string(); }

    void StartPanel() { UnderWeston::StartPanel({}, {"DBUS_SESSION_BUS_ADDRESS=" + Bus()}); }

    void StopPanel() {
        panel_->Signal(SIGTERM);
        ASSERT_TRUE(WaitFor([&] { return !panel_->Running(); }));
    }

    // "mirelkan night ..." to the running panel, or kept for the next one.
    void Night(const std::vector<std::string>& words) {
        std::vector<std::string> command = {Program().string(), "night"};
        command.insert(command.end(), words.begin(), words.end());
        const fs::path log = home_.Path() / "command.log";
        std::unique_ptr<ChildProgram> night =
            Start({"DBUS_SESSION_BUS_ADDRESS=" + Bus()}, command, log);
        ASSERT_TRUE(night->Started() && WaitFor([&] { return !night->Running(); }));
        ASSERT_EQ(night->Status(), 0) << FileText(log);
    }

    // The title bar's luminance once it is as wanted: dark (under a tenth) or light (over half).
    double TitleBar(bool dark) {
        double luminance = -1;
        const bool shown = WaitFor([&] {
            const std::optional<double> bar = TitleBarLuminance(
                Picture({"WAYLAND_DISPLAY=wayland-1"},
                        {"/bin/sh", "-c",
                         "cd '" + Run().string() +
                             "' && weston-screenshooter && mv wayland-screenshot-*.png shot.png"},
                        Run() / "shot.png"));
            luminance = bar.value_or(-1);
            return bar && (dark ? *bar < 0.1 : *bar > 0.5);
        });
        EXPECT_TRUE(shown) << (dark ? "dark" : "light") << " wanted, " << luminance << " shown\n"
                           << Tail(FileText(Trace()));
        return luminance;
    }

    std::unique_ptr<ChildProgram> bus_;
};

// A window of the clock around now, or one that has ended an hour ago.
std::vector<std::string> AutoWindow(bool now) {
    const int from = LocalMinuteOfDay() + MinutesPerDay + (now ? -60 : -180);
    return {"auto", ClockText(from % MinutesPerDay), ClockText((from + 120) % MinutesPerDay)};
}

// The title bar Qt draws follows the face the running panel is told, night and day, by hand and by
// the clock, just as it is on a panel started in that face.
TEST_F(OnWestonsDesktop, TheTitleBarFollowsTheFaceAsOnAPanelStartedInIt) {
    if (HasFatalFailure()) return;
    StartPanel();
    const double day = TitleBar(false);
    Night({"on"});
    const double night = TitleBar(true);
    Night({"off"});
    EXPECT_NEAR(TitleBar(false), day, 0.02) << "night off";
    Night(AutoWindow(true));
    EXPECT_NEAR(TitleBar(true), night, 0.02) << "night auto, now in the window";
    Night(AutoWindow(false));
    EXPECT_NEAR(TitleBar(false), day, 0.02) << "night auto, the window gone";

    // Started at night: as dark as the face told at night while running.
    Night({"on"});
    StopPanel();
    if (HasFatalFailure()) return;
    StartPanel();
    EXPECT_NEAR(TitleBar(true), night, 0.02) << "started at night";
    Night({"off"});
    EXPECT_NEAR(TitleBar(false), day, 0.02) << "night off after a start at night";
    EXPECT_TRUE(panel_->Running());
}

}  // namespace
}  // namespace mirelkan::testing
