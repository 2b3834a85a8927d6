/*
 * Hands a run with arguments to the command line; otherwise claims the panel's name, builds the
 * radio and its window, and stays in the event loop. Later objects borrow earlier ones, so
 * declaration order matters: the window is destroyed first, before the radio it observes.
 */
#include "panel/front_panel_program.h"

#include <QApplication>
#include <cstdlib>
#include <exception>
#include <optional>

#include "memory/station_memory.h"
#include "panel/error_dialog.h"
#include "panel/form1.h"
#include "panel/panel_fonts.h"
#include "panel/program_title.h"
#include "panel/radio_command_line.h"
#include "panel/remote_control.h"
#include "panel/single_panel.h"
#include "panel/termination_close.h"
#include "panel/termination_signals.h"
#include "tuner/ftdi_pin_port.h"

namespace mirelkan {

int RunFrontPanel(int& argc, char** argv) {
    if (argc > 1) return RunCommandLine(argc, argv);
    QApplication application(argc, argv);
    QApplication::setApplicationName(ProgramTitle);
    QApplication::setApplicationDisplayName(ProgramTitle);
    // Outside the try block, so that the handlers can still use it once unwinding has destroyed
    // the window and the radio.
    ErrorDialog errors;
    try {
        // Decided before the window counts the adapters and sends.
        const PanelClaim claim = ClaimPanelName();
        // A second start opens no window of its own; its exit status tells whether the running one
        // was raised.
        if (claim == PanelClaim::Running) return RaiseRunningPanel() ? EXIT_SUCCESS : EXIT_FAILURE;
        TerminationSignals termination;
        TerminationClose terminationClose(termination, errors);
        LoadPanelFonts();
        FtdiPinPort port;
        const StationMemory memory = StationMemory::ForCurrentUser();
        Radio radio(port, memory);
        // Stays empty when the claim is neither Running nor Ours: the panel then works without
        // remote control, and the window reports its errors to terminationClose.
        std::optional<RemoteControl> remote;
        if (claim == PanelClaim::Ours)
            remote.emplace(QDBusConnection::sessionBus(), radio, terminationClose);
        TForm1 form(radio, remote ? remote->WindowErrors() : terminationClose);
        if (remote) remote->Watch(form);
        terminationClose.Watch(form);
        // Terminated while the window was being created: it has been closed already.
        if (terminationClose.Requested()) return EXIT_SUCCESS;
        form.show();
        return QApplication::exec();
    } catch (const std::exception& error) {
        errors.ShowError(ErrorDialogText(error.what()));
    } catch (...) {
        errors.ShowError(QString());
    }
    return EXIT_FAILURE;
}

}  // namespace mirelkan
