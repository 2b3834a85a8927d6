/*
 * Answers a command that arrives in a WM_COPYDATA message: it is run on the form's radio, and its
 * text goes back through answers_ with status 0, or 1 when running it threw.
 */
#include "win32/form1.h"

#include <exception>

#include "command/command_on_radio.h"
#include "front/error_text.h"
#include "win32/error_box.h"
#include "win32/panel_messages.h"
#include "win32/wide_text.h"

namespace mirelkan::win32 {

LRESULT TForm1::AnswerCommand(HWND sender, const COPYDATASTRUCT& data) {
    const std::optional<RadioCommand> command = CommandFrom(data);
    // Checked before Run, so a refused command leaves the radio as it was.
    if (!command || !IsWindow(sender) || !answers_.Room()) return FALSE;
    // A failure goes back to the command line; no box opens on the screen.
    PanelAnswer answer{0, {}};
    try {
        answer.text = Run(*command);
    } catch (const std::exception& error) {
        answer = {1, Utf8Text(ErrorBoxText(error.what())) + "\n"};
    }
    answers_.Send(window_, sender, answer);
    return TRUE;
}

std::string TForm1::Run(const RadioCommand& command) { return RunOnRadio(command, radio_); }

}  // namespace mirelkan::win32
