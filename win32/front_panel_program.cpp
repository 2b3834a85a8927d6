#include "win32/front_panel_program.h"

#include <windows.h>

#include <shellapi.h>

#include <exception>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "command/command_line.h"
#include "command/command_run.h"
#include "front/board_settling.h"
#include "front/night_face.h"
#include "link/adapter_pin_port.h"
#include "memory/station_memory.h"
#include "radio/radio.h"
#include "win32/console_output.h"
#include "win32/error_box.h"
#include "win32/faceplate.h"
#include "win32/form1.h"
#include "win32/panel_client.h"
#include "win32/panel_fonts.h"
#include "win32/single_panel.h"
#include "win32/wide_text.h"

namespace mirelkan::win32 {

namespace {

// A panel busy with a transmission answers within moments; one that hangs is not waited for.
constexpr UINT StorePatienceMs = 5000;

std::vector<std::string> Arguments() {
    int count = 0;
    // CommandLineToArgvW returns one block, released by LocalFree below, or null on failure; the
    // loop then runs no times and the list is empty.
    LPWSTR* arguments = CommandLineToArgvW(GetCommandLineW(), &count);
    std::vector<std::string> words;
    for (int i = 0; arguments != nullptr && i < count; ++i) words.push_back(Utf8Text(arguments[i]));
    LocalFree(arguments);
    return words;
}

void TellRunningPanelOfTheStore() {
    if (const HWND panel = RunningPanelWindow())
        SendMessageTimeoutW(panel, StoreChangedMessage(), 0, 0, SMTO_ABORTIFHUNG, StorePatienceMs,
                            nullptr);
}

// On the running panel, whose display then follows; without one, straight on the tuner. What is
// kept in the store runs here, and a running panel is told to read it again.
int RunCommand(const RadioCommand& command) {
    PanelClient panel;
    const CommandOutcome outcome = mirelkan::RunCommand(
        command, panel,
        []() -> std::unique_ptr<PinPort> { return std::make_unique<AdapterPinPort>(); });
    if (outcome.exitStatus == 0 && KeptInTheStore(command)) TellRunningPanelOfTheStore();
    Print(outcome.exitStatus == 0 ? Stream::Output : Stream::Error, outcome.text);
    return outcome.exitStatus;
}

// A start that failed before the window opened: a panel that was to fill the screen shows it on
// a sheet of the car face.
void ShowStartError(Showing showing, const std::wstring& text) {
    if (showing == Showing::FullScreen)
        ShowErrorSheet(text);
    else
        ShowErrorBox(nullptr, text);
}

int RunPanel(int showCommand, Showing showing) {
    // Decided before the adapter is counted or sent to.
    const PanelClaim claim;
    if (!claim.Ours()) return BringRunningPanelToFront() ? 0 : 1;
    try {
        AdapterPinPort adapter;
        const std::unique_ptr<StationMemory> memory = StationMemoryForCurrentUser();
        Radio radio(adapter, *memory);
        // The start-up word goes out before the window and its faces are made: in a car the
        // radio plays as soon as the program runs. The window then shows the radio as the start
        // left it, and the error that stopped the start, before it is shown.
        std::exception_ptr startError;
        try {
            radio.Start();
        } catch (...) {
            startError = std::current_exception();
        }
        const PanelFonts fonts;
        const Faceplate faceplate;
        NightFace night(radio.Memory(), LocalMinuteOfDay);
        TForm1 form(radio, faceplate, showing);
        form.FollowNight(night);
        form.TakeOverStart(startError);
        // The window follows the board from its making on: a board that came or went since the
        // count is followed now, as the window would have.
        if (radio.CountAdaptersNow() != radio.AdapterCount()) {
            front::BoardSettling settling;
            settling.Changed(true);
            if (const std::optional<std::string> failure = settling.Settled(radio))
                Print(Stream::Error, *failure);
        }
        form.Show(showCommand);
        MSG message;
        while (GetMessageW(&message, nullptr, 0, 0) > 0) {
            if (form.PressShortcut(message)) continue;
            form.FollowPointer(message);
            TranslateMessage(&message);
            DispatchMessageW(&message);
        }
        return form.ExitStatus();
    } catch (const std::exception& error) {
        ShowStartError(showing, ErrorBoxText(error.what()));
    } catch (...) {
        ShowStartError(showing, std::wstring());
    }
    return 1;
}

}  // namespace

int RunFrontPanel(int showCommand) {
    const CommandLine commandLine = ReadCommandLine(Arguments());
    if (commandLine.ending) {
        Print(commandLine.ending->onStandardError ? Stream::Error : Stream::Output,
              commandLine.ending->text);
        return commandLine.ending->exitStatus;
    }
    if (commandLine.command) return RunCommand(*commandLine.command);
    return RunPanel(showCommand, commandLine.fullscreen ? Showing::FullScreen : Showing::Windowed);
}

}  // namespace mirelkan::win32
