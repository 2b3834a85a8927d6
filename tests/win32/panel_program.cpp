/*
 * Starts the program under test as a separate process and drives it through window messages and
 * the registry, so tests see what another process can see. The constructor sends the standard
 * streams to temporary files and puts the process in a job; the destructor ends it if it still
 * runs and removes the files. Windows are looked up by process, class and title, and the form's
 * handle is kept once found, while boxes are looked up afresh on each call. The waiting methods
 * poll until a condition holds, the program ends or Patience runs out, so a program that dies
 * early does not cost the full wait.
 */
#include "tests/win32/panel_program.h"

#include <algorithm>
#include <fstream>
#include <sstream>
#include <thread>

#include "tests/support/file_text.h"
#include "tests/support/registry_test_keys.h"
#include "tests/support/wait_within.h"
#include "win32/information_box.h"
#include "win32/single_panel.h"

namespace mirelkan::testing {

namespace {

// TRUE in the attributes makes the handle inheritable, without which the child could not use it as
// a standard stream. Sharing both ways lets a test read a file while the program still has it open
// for writing.
HANDLE Inheritable(const std::filesystem::path& path, DWORD access, DWORD disposition) {
    SECURITY_ATTRIBUTES inherit{sizeof inherit, nullptr, TRUE};
    return CreateFileW(path.c_str(), access, FILE_SHARE_READ | FILE_SHARE_WRITE, &inherit,
                       disposition, FILE_ATTRIBUTE_NORMAL, nullptr);
}

std::filesystem::path TemporaryFile(const char* name) {
    // The process id keeps apart test runs going on at the same time, the counter the files of one
    // run: process 4120 makes mirelkan-4120-0-stdout, then mirelkan-4120-1-stderr.
    static int made = 0;
    return std::filesystem::temp_directory_path() /
           ("mirelkan-" + std::to_string(GetCurrentProcessId()) + "-" + std::to_string(made++) +
            "-" + name);
}

struct Search {
    DWORD process;
    const wchar_t* className;
    HWND found;
};

BOOL CALLBACK FindOfProcess(HWND window, LPARAM lParam) {
    auto& search = *reinterpret_cast<Search*>(lParam);
    DWORD process = 0;
    GetWindowThreadProcessId(window, &process);
    wchar_t className[64] = {};
    GetClassNameW(window, className, 64);
    wchar_t title[64] = {};
    GetWindowTextW(window, title, 64);
    // The form and its boxes share the title, so the class name is what tells them apart; the
    // process id keeps out windows of another copy, as when a test runs two.
    if (process == search.process && std::wstring(className) == search.className &&
        std::wstring(title) == L"Mirelkan") {
        search.found = window;
        // FALSE stops the enumeration, so the first match is the one kept.
        return FALSE;
    }
    return TRUE;
}

HWND TopLevelOf(DWORD process, const wchar_t* className) {
    Search search{process, className, nullptr};
    EnumWindows(FindOfProcess, reinterpret_cast<LPARAM>(&search));
    return search.found;
}

// A message box can hold more than one static control, its icon being one too, so the longest text
// is taken as the message.
BOOL CALLBACK LongestStaticText(HWND child, LPARAM lParam) {
    auto& text = *reinterpret_cast<std::wstring*>(lParam);
    wchar_t className[16] = {};
    GetClassNameW(child, className, 16);
    if (_wcsicmp(className, L"Static") != 0) return TRUE;
    // One more than the length, as GetWindowTextW also writes a terminating null; the resize then
    // cuts to what was copied. "FM 105.0" needs 9 places and ends as 8 characters.
    std::wstring own(static_cast<std::size_t>(GetWindowTextLengthW(child)) + 1, L'\0');
    own.resize(static_cast<std::size_t>(GetWindowTextW(child, own.data(), int(own.size()))));
    if (own.size() > text.size()) text = own;
    return TRUE;
}

// Keeps an argument with blanks in one piece. Nothing is escaped, so an argument must hold no
// quote and not end in a backslash.
std::wstring Quoted(const std::wstring& argument) { return L"\"" + argument + L"\""; }

// Programs a test started end with it, even when the test is stopped half way.
HANDLE TestsPrograms() {
    // Made on the first call and held until the test process ends, however it ends; the system
    // then closes the last handle, which kills whatever is still in the job. The handle is not
    // inheritable, so no child can keep the job alive.
    static const HANDLE job = [] {
        const HANDLE made = CreateJobObjectW(nullptr, nullptr);
        JOBOBJECT_EXTENDED_LIMIT_INFORMATION limits{};
        limits.BasicLimitInformation.LimitFlags = JOB_OBJECT_LIMIT_KILL_ON_JOB_CLOSE;
        SetInformationJobObject(made, JobObjectExtendedLimitInformation, &limits, sizeof limits);
        return made;
    }();
    return job;
}

}  // namespace

bool WaitFor(const std::function<bool()>& condition) { return WaitWithin(condition, Patience); }

PanelProgram::PanelProgram(const std::vector<std::wstring>& arguments)
    : output_(TemporaryFile("stdout")), errors_(TemporaryFile("stderr")) {
    std::wstring commandLine = Quoted(MIRELKAN_WINDOWS_PROGRAM);
    for (const std::wstring& argument : arguments) commandLine += L" " + Quoted(argument);
    const HANDLE input = Inheritable(L"NUL", GENERIC_READ, OPEN_EXISTING);
    const HANDLE output = Inheritable(output_, GENERIC_WRITE, CREATE_ALWAYS);
    const HANDLE errors = Inheritable(errors_, GENERIC_WRITE, CREATE_ALWAYS);
    STARTUPINFOW start{};
    start.cb = sizeof start;
    start.dwFlags = STARTF_USESTDHANDLES;
    start.hStdInput = input;
    start.hStdOutput = output;
    start.hStdError = errors;
    // Started suspended so that it is in the job before it runs any code of its own.
    // CreateProcessW may write into the command line, hence the writable string.
    if (CreateProcessW(nullptr, commandLine.data(), nullptr, nullptr, TRUE, CREATE_SUSPENDED,
                       nullptr, nullptr, &start, &process_)) {
        AssignProcessToJobObject(TestsPrograms(), process_.hProcess);
        ResumeThread(process_.hThread);
    }
    // The child has its own copies by now; these are of no more use to the test.
    CloseHandle(input);
    CloseHandle(output);
    CloseHandle(errors);
}

PanelProgram::~PanelProgram() {
    if (process_.hProcess != nullptr) {
        if (Running()) {
            TerminateProcess(process_.hProcess, 99);
            // TerminateProcess returns before the process is gone, and its open handles could keep
            // the files below from being removed.
            WaitForSingleObject(process_.hProcess, INFINITE);
        }
        CloseHandle(process_.hThread);
        CloseHandle(process_.hProcess);
    }
    // The overload with an error code does not throw, as a destructor must not.
    std::error_code ignored;
    std::filesystem::remove(output_, ignored);
    std::filesystem::remove(errors_, ignored);
}

HWND PanelProgram::Window() {
    // Shown once it has been made and FormCreate has run, unless a box of FormCreate's is open.
    if (window_ == nullptr)
        WaitFor([this] {
            const HWND window = TopLevelOf(process_.dwProcessId, win32::FormClassName);
            // A box opened by FormCreate holds the form back from being shown, so waiting for
            // visibility alone would run out while the box waits for its answer.
            if (window != nullptr && (IsWindowVisible(window) || BoxOpen())) window_ = window;
            return window_ != nullptr || !Running();
        });
    return window_;
}

HWND PanelProgram::Control(int id) {
    const HWND window = Window();
    if (const HWND control = GetDlgItem(window, id)) return control;
    // The readouts lie in the panel.
    return GetDlgItem(GetDlgItem(window, 401), id);
}

std::wstring PanelProgram::Text(int id) {
    const HWND control = Control(id);
    std::wstring text(static_cast<std::size_t>(GetWindowTextLengthW(control)) + 1, L'\0');
    text.resize(static_cast<std::size_t>(GetWindowTextW(control, text.data(), int(text.size()))));
    return text;
}

bool PanelProgram::Checked(int id) {
    return SendMessageW(Control(id), BM_GETCHECK, 0, 0) == BST_CHECKED;
}

// Sent messages overtake posted ones, so this does not wait for a key or command still in the
// queue. Wait first for something its handler changes, then settle.
void PanelProgram::Settle() { SendMessageW(Window(), WM_NULL, 0, 0); }

void PanelProgram::Click(int id) { SendMessageW(Control(id), BM_CLICK, 0, 0); }

void PanelProgram::PostClick(int id) { PostMessageW(Control(id), BM_CLICK, 0, 0); }

void PanelProgram::PressKey(UINT virtualKey) {
    const UINT scanCode = MapVirtualKeyW(virtualKey, MAPVK_VK_TO_VSC);
    // The low word is the repeat count, the scan code starts at bit 16, and a release also sets
    // bits 30 and 31. With scan code 0x3F the two values are 0x003F0001 and 0xC03F0001.
    PostMessageW(Window(), WM_KEYDOWN, virtualKey, 1 | (scanCode << 16));
    PostMessageW(Window(), WM_KEYUP, virtualKey, 1 | (scanCode << 16) | (3u << 30));
}

void PanelProgram::Post(UINT message, WPARAM wParam, LPARAM lParam) {
    PostMessageW(Window(), message, wParam, lParam);
}

std::optional<std::wstring> PanelProgram::BoxText() {
    // A box is made before its text is put in and it is shown.
    std::optional<std::wstring> text;
    WaitFor([&] {
        const HWND box = TopLevelOf(process_.dwProcessId, L"#32770");
        if (box != nullptr && IsWindowVisible(box)) {
            std::wstring shown;
            EnumChildWindows(box, LongestStaticText, reinterpret_cast<LPARAM>(&shown));
            if (!shown.empty()) text = shown;
        }
        return text || !Running();
    });
    return text;
}

HWND PanelProgram::Box() {
    HWND box = nullptr;
    WaitFor([&] {
        box = TopLevelOf(process_.dwProcessId, L"#32770");
        return (box != nullptr && IsWindowVisible(box)) || !Running();
    });
    // Checked again because the wait also ends when the program does or when time runs out,
    // perhaps with a box that was never shown.
    return box != nullptr && IsWindowVisible(box) ? box : nullptr;
}

bool PanelProgram::BoxOpen() { return TopLevelOf(process_.dwProcessId, L"#32770") != nullptr; }

void PanelProgram::DismissBox() {
    const HWND box = TopLevelOf(process_.dwProcessId, L"#32770");
    PostMessageW(box, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0);
    // Waits for this very box to go, so that a following BoxText cannot read the old one.
    WaitFor([&] { return !IsWindow(box); });
}

// Does not wait for the box itself: call BoxText or Box first.
std::optional<std::wstring> PanelProgram::BoxDetails() {
    const HWND box = TopLevelOf(process_.dwProcessId, L"#32770");
    const HWND details = GetDlgItem(box, win32::DetailsTextId);
    PostMessageW(box, WM_COMMAND, MAKEWPARAM(win32::DetailsButtonId, BN_CLICKED), 0);
    if (!WaitFor([&] { return IsWindowVisible(details) != FALSE; })) return std::nullopt;
    // The system carries WM_GETTEXT's text across from the program's process.
    std::wstring text(static_cast<std::size_t>(SendMessageW(details, WM_GETTEXTLENGTH, 0, 0)) + 1,
                      L'\0');
    text.resize(static_cast<std::size_t>(
        SendMessageW(details, WM_GETTEXT, text.size(), reinterpret_cast<LPARAM>(text.data()))));
    return text;
}

std::optional<DWORD> PanelProgram::WaitForExit() {
    // The status is read only after the end, since a running process reports STILL_ACTIVE, which
    // looks like any other number.
    if (!WaitFor([this] { return !Running(); })) return std::nullopt;
    DWORD status = 0;
    GetExitCodeProcess(process_.hProcess, &status);
    return status;
}

bool PanelProgram::Running() const {
    // A zero timeout asks without waiting. A null handle gives WAIT_FAILED, so a program that
    // could not be started counts as not running.
    return WaitForSingleObject(process_.hProcess, 0) == WAIT_TIMEOUT;
}

std::string PanelProgram::Output() const { return FileText(output_); }

std::string PanelProgram::Errors() const { return FileText(errors_); }

CommandRun RunCommand(const std::vector<std::wstring>& arguments) {
    PanelProgram program(arguments);
    const std::optional<DWORD> status = program.WaitForExit();
    return {status, program.Output(), program.Errors()};
}

ConsoleRun RunCommandOnConsole(const std::vector<std::wstring>& arguments) {
    const DWORD streams[] = {STD_INPUT_HANDLE, STD_OUTPUT_HANDLE, STD_ERROR_HANDLE};
    HANDLE kept[3];
    for (int i = 0; i < 3; ++i) kept[i] = GetStdHandle(streams[i]);
    // A process can have only one console, so the present one must go before AllocConsole can
    // succeed. The standard handles are kept above because the new console may replace them.
    FreeConsole();
    ConsoleRun run;
    if (!AllocConsole()) return run;
    std::wstring commandLine = Quoted(MIRELKAN_WINDOWS_PROGRAM);
    for (const std::wstring& argument : arguments) commandLine += L" " + Quoted(argument);
    // No standard handles at all, as a windowed program started from a console has on Windows;
    // Wine would otherwise hand it the console's.
    STARTUPINFOW start{};
    start.cb = sizeof start;
    start.dwFlags = STARTF_USESTDHANDLES;
    PROCESS_INFORMATION process{};
    if (CreateProcessW(nullptr, commandLine.data(), nullptr, nullptr, FALSE, CREATE_SUSPENDED,
                       nullptr, nullptr, &start, &process)) {
        AssignProcessToJobObject(TestsPrograms(), process.hProcess);
        ResumeThread(process.hThread);
        const auto patience = std::chrono::duration_cast<std::chrono::milliseconds>(Patience);
        DWORD status = 0;
        if (WaitForSingleObject(process.hProcess, static_cast<DWORD>(patience.count())) ==
                WAIT_OBJECT_0 &&
            GetExitCodeProcess(process.hProcess, &status))
            run.exitStatus = status;
        CloseHandle(process.hThread);
        CloseHandle(process.hProcess);
    }
    // CONOUT$ opens the console's active screen buffer, wherever the standard handles point.
    const HANDLE console =
        CreateFileW(L"CONOUT$", GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
                    nullptr, OPEN_EXISTING, 0, nullptr);
    CONSOLE_SCREEN_BUFFER_INFO screen{};
    if (console != INVALID_HANDLE_VALUE && GetConsoleScreenBufferInfo(console, &screen)) {
        // Reads down to the cursor, and on its row only up to its column. After "ab" and a line
        // break the cursor is at column 0 of row 1: row 0 gives "ab" and a newline, row 1 nothing.
        for (SHORT y = 0; y <= screen.dwCursorPosition.Y; ++y) {
            const bool last = y == screen.dwCursorPosition.Y;
            std::wstring line(
                static_cast<std::size_t>(last ? screen.dwCursorPosition.X : screen.dwSize.X), L' ');
            DWORD read = 0;
            ReadConsoleOutputCharacterW(console, line.data(), static_cast<DWORD>(line.size()),
                                        COORD{0, y}, &read);
            // Trims the blanks that pad a row. On a blank row find_last_not_of gives npos, and
            // adding 1 wraps it to 0, leaving an empty line.
            line.resize(std::min<std::size_t>(read, line.find_last_not_of(L' ') + 1));
            for (const wchar_t letter : line) run.shown += static_cast<char>(letter);
            if (!last) run.shown += '\n';
        }
    }
    if (console != INVALID_HANDLE_VALUE) CloseHandle(console);
    FreeConsole();
    for (int i = 0; i < 3; ++i) SetStdHandle(streams[i], kept[i]);
    return run;
}

std::optional<std::string> Slot(int slot) {
    char text[8192] = {};
    DWORD size = sizeof text;
    // A value of another type, or one too long for the buffer with its null, gives nothing, just
    // as a missing one does.
    if (RegGetValueA(HKEY_CURRENT_USER, "Software\\Mirelkan", std::to_string(slot).c_str(),
                     RRF_RT_REG_SZ, nullptr, text, &size) != ERROR_SUCCESS)
        return std::nullopt;
    return std::string(text);
}

void WriteSlot(int slot, const std::string& text) {
    // The terminating null is part of a REG_SZ value's data: "98200000" is written as 9 bytes.
    WriteRawValue(HKEY_CURRENT_USER, std::to_string(slot).c_str(), REG_SZ,
                  std::string_view(text.c_str(), text.size() + 1));
}

}  // namespace mirelkan::testing
