#include "panel/front_panel_program.h"

#include <QApplication>
#include <cstdlib>
#include <exception>

#include "memory/station_memory.h"
#include "panel/error_dialog.h"
#include "panel/form1.h"
#include "panel/panel_fonts.h"
#include "panel/program_title.h"
#include "panel/termination_close.h"
#include "panel/termination_signals.h"
#include "tuner/ftdi_pin_port.h"

namespace mirelkan {

int RunFrontPanel(int& argc, char** argv) {
    HoldTerminationSignals();
    QApplication application(argc, argv);
    QApplication::setApplicationName(ProgramTitle);
    QApplication::setApplicationDisplayName(ProgramTitle);
    ErrorDialog errors;
    try {
        TerminationSignals termination;
        TerminationClose terminationClose(termination, errors);
        LoadPanelFonts();
        FtdiPinPort port;
        const StationMemory memory = StationMemory::ForCurrentUser();
        TForm1 form(port, memory, terminationClose);
        terminationClose.Watch(form);
        int status = EXIT_SUCCESS;
        // Terminated while the window was being created: it has been closed already.
        if (!terminationClose.Requested()) {
            form.show();
            status = QApplication::exec();
        }
        return terminationClose.FailedAfterRequest() ? EXIT_FAILURE : status;
    } catch (const std::exception& error) {
        errors.ShowError(ErrorDialogText(error.what()));
    } catch (...) {
        errors.ShowError(QString());
    }
    return EXIT_FAILURE;
}

}  // namespace mirelkan
