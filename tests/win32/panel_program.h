#pragma once

#include <windows.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace mirelkan::testing {

using namespace std::chrono_literals;

// Generous: Wine starts its services for the first program of a run.
inline constexpr auto Patience = 60s;

bool WaitFor(const std::function<bool()>& condition);

// mirelkan.exe started beside the stand-in FTD2XX.DLL, with its standard output and error in
// files, driven as a user would drive its window.
class PanelProgram {
public:
    explicit PanelProgram(const std::vector<std::wstring>& arguments = {});
    ~PanelProgram();
    PanelProgram(const PanelProgram&) = delete;
    PanelProgram& operator=(const PanelProgram&) = delete;

    // The program's TForm1 window, waited for until it is shown or a box of its start-up is
    // open; null when it never came.
    HWND Window();
    // A control of the window, by its id.
    HWND Control(int id);
    // Read as another process reads them, straight from the controls: a handler of the window
    // may be half done.
    std::wstring Text(int id);
    bool Checked(int id);
    // Waits until the window's thread has finished the handler it is in: a message sent to the
    // window is handled only between two handlers.
    void Settle();
    // Clicks a key and waits for its handler to finish.
    void Click(int id);
    // Clicks a key without waiting, for a handler that opens a box.
    void PostClick(int id);
    // A keyboard key pressed and released while the window is active.
    void PressKey(UINT virtualKey);
    void Post(UINT message, WPARAM wParam, LPARAM lParam);

    // The text of the program's open "Mirelkan" box, waited for; nothing when none came.
    std::optional<std::wstring> BoxText();
    // The program's "Mirelkan" box once it is shown; null when none came.
    HWND Box();
    // Whether a box of the program's is open now.
    bool BoxOpen();
    // Answers the program's open box with OK.
    void DismissBox();
    // Opens the details of the program's open "i" box and gives their text once they show;
    // nothing when they did not.
    std::optional<std::wstring> BoxDetails();

    // The exit status, once the program has ended; nothing when it did not end.
    std::optional<DWORD> WaitForExit();
    bool Running() const;
    std::string Output() const;
    std::string Errors() const;

private:
    PROCESS_INFORMATION process_{};
    std::filesystem::path output_, errors_;
    HWND window_ = nullptr;
};

// Runs mirelkan.exe with the arguments to its end, as a command line would.
struct CommandRun {
    std::optional<DWORD> exitStatus;
    std::string output;
    std::string errors;
};
CommandRun RunCommand(const std::vector<std::wstring>& arguments);

// Runs mirelkan.exe with the arguments to its end from a console of the test's own, nothing
// redirected, as a user types a command; what the console then shows, both streams, line by line.
struct ConsoleRun {
    std::optional<DWORD> exitStatus;
    std::string shown;
};
ConsoleRun RunCommandOnConsole(const std::vector<std::wstring>& arguments);

// HKEY_CURRENT_USER\Software\Mirelkan's value, or nothing when there is none.
std::optional<std::string> Slot(int slot);
void WriteSlot(int slot, const std::string& text);

}  // namespace mirelkan::testing
