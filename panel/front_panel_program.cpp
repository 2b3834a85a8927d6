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
        Radio radio(port, memory);
        TForm1 form(radio, terminationClose);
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
