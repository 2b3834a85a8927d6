#include "app/front_panel_program.h"

#include <QApplication>
#include <QFileInfo>
#include <cstdlib>
#include <exception>
#include <memory>
#include <optional>

#include "app/autostart.h"
#include "app/panel_application.h"
#include "app/resume_watch.h"
#include "app/started_panel.h"
#include "app/termination_close.h"
#include "app/termination_signals.h"
#include "app/window_on_bus.h"
#include "front/night_face.h"
#include "front/program_title.h"
#include "front/program_version.h"
#include "memory/station_memory.h"
#include "panel/board_follower.h"
#include "panel/error_dialog.h"
#include "panel/error_notice.h"
#include "panel/form1.h"
#include "panel/panel_fonts.h"
#include "panel/panel_on_screen.h"
#include "panel/program_icon.h"
#include "remote/remote_control.h"
#include "remote/single_panel.h"

namespace mirelkan {

int RunFrontPanel(const CommandLine& commandLine, int argc, char** argv, StartedPanel* started) {
    if (started == nullptr) return SwitchAutostart(*commandLine.autostart, commandLine);
    // The command line above is the whole of it: Qt is given only the program's name, so that
    // none of its own options can slip past the parser.
    int qtArgc = 1;
    const QString program = argc > 0 ? QFileInfo(QString::fromLocal8Bit(argv[0])).fileName()
                                     : QString::fromLatin1(ProgramTitle).toLower();
    const std::unique_ptr<QApplication> application =
        OpenPanelApplication(qtArgc, argv, program, [started] {
            if (started->radio != nullptr) MuteBeforeEndingWithoutWindow(*started->radio);
        });
    QApplication::setApplicationName(ProgramTitle);
    QApplication::setApplicationDisplayName(ProgramTitle);
    QApplication::setApplicationVersion(ProgramVersion);
    QApplication::setWindowIcon(ProgramIcon());
    // Names the installed menu entry, whose icon a Wayland desktop shows for the window.
    QGuiApplication::setDesktopFileName(QStringLiteral("mirelkan"));
    PanelErrors errors;
    errors.StartsFullScreen(commandLine.fullscreen);
    try {
        if (started->setUpError) std::rethrow_exception(started->setUpError);
        Radio& radio = *started->radio;
        TerminationSignals termination;
        TerminationClose terminationClose(termination, errors);
        LoadPanelFonts();
        NightFace night(radio.Memory(), LocalMinuteOfDay);
        std::optional<BoardFollower> follower;
        if (started->watch != nullptr) {
            follower.emplace(radio, *started->watch);
            follower->FollowChangesSinceTheCount();
        }
        std::optional<ResumeWatch> resume;
        if (follower) resume.emplace([&follower] { follower->Resumed(); });
        // Whether this is the one panel was decided before the program counted the adapters and
        // sent; the window's connection takes the name over once its services are there to
        // answer the calls that came meanwhile.
        std::optional<RemoteControl> remote;
        if (started->name.Claim() == PanelClaim::Ours)
            remote.emplace(
                QDBusConnection::sessionBus(), radio, night,
                [&terminationClose](const QString& text) { terminationClose.ShowError(text); },
                [&terminationClose] { terminationClose.Terminate(); });
        if (TakeOverPanelName(started->name) != PanelClaim::Ours) remote.reset();
        std::optional<WindowOnBus> onBus;
        if (remote) onBus.emplace(*remote);
        const ProgramSetting setting{
            commandLine.device ? commandLine.device->text : FirstFtdiAdapter,
            StationMemoryLocationForCurrentUser()};
        TForm1 form(radio, onBus ? static_cast<ErrorReporter&>(*onBus) : terminationClose, setting);
        if (onBus) onBus->Watch(form);
        form.FollowNight(night);
        errors.Watch(form);
        // Placed before it takes over, so that an error of the start shows as it will while it
        // runs.
        PlacePanel(form, commandLine.fullscreen ? Showing::FullScreen : Showing::Windowed);
        terminationClose.Watch(form);
        form.TakeOverStart(started->startError);
        int status = EXIT_SUCCESS;
        // Terminated while the window was starting: it has been closed already.
        if (!terminationClose.Requested()) {
            ShowPanel(form);
            status = QApplication::exec();
        }
        if (remote) SayTheWindowHasEnded(started->name);
        const bool closeFailed =
            terminationClose.FailedAfterRequest() || (remote && remote->QuitFailed());
        return closeFailed ? EXIT_FAILURE : status;
    } catch (const std::exception& error) {
        errors.ShowError(ErrorDialogText(error.what()));
    } catch (...) {
        errors.ShowError(QString());
    }
    return EXIT_FAILURE;
}

}  // namespace mirelkan
