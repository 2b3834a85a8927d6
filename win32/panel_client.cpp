/*
 * Carries one command to the running panel and waits for its outcome. Ask makes a hidden window
 * for the reply, sends the command with that window as the sender, and reads the reply from an
 * Exchange that the window procedure fills in. Everything happens on the calling thread, so the
 * reply is received only while that thread waits in the send or in AwaitAnswer. No value returned
 * means the panel was not asked, and the caller has to carry out the command itself.
 */
#include "win32/panel_client.h"

#include <windows.h>

#include <chrono>

#include "command/command_stations.h"
#include "command/command_unanswered.h"
#include "win32/panel_messages.h"
#include "win32/single_panel.h"

namespace mirelkan::win32 {

namespace {

constexpr DWORD PatienceMs =
    std::chrono::duration_cast<std::chrono::milliseconds>(PanelAnswerPatience).count();

struct Exchange {
    HWND panel;
    std::optional<PanelAnswer> answer;
};

// The answer arrives as a message sent to this window, while SendMessageTimeoutW waits or once
// it has returned.
LRESULT CALLBACK AnswerWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_COPYDATA) {
        auto* exchange = reinterpret_cast<Exchange*>(GetWindowLongPtrW(window, GWLP_USERDATA));
        // Only the panel that was asked may answer. AnswerFrom copies the text out, as
        // WM_COPYDATA's data is valid only while the message is handled.
        if (exchange != nullptr && reinterpret_cast<HWND>(wParam) == exchange->panel) {
            exchange->answer = AnswerFrom(*reinterpret_cast<const COPYDATASTRUCT*>(lParam));
            return TRUE;
        }
        return FALSE;
    }
    return DefWindowProcW(window, message, wParam, lParam);
}

HWND AnswerWindow(Exchange& exchange) {
    // The class is registered once, at the first call; the window is new for each command.
    static const ATOM windowClass = [] {
        WNDCLASSEXW description{};
        description.cbSize = sizeof description;
        description.lpfnWndProc = AnswerWindowProc;
        description.hInstance = GetModuleHandleW(nullptr);
        description.lpszClassName = L"Mirelkan answer";
        return RegisterClassExW(&description);
    }();
    // A message-only window: it is never shown and gets no broadcasts.
    const HWND window = CreateWindowExW(0, MAKEINTATOM(windowClass), L"", 0, 0, 0, 0, 0,
                                        HWND_MESSAGE, nullptr, GetModuleHandleW(nullptr), nullptr);
    if (window != nullptr)
        SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(&exchange));
    return window;
}

// Takes the messages sent to this thread's windows until the answer is in or the time is out.
void AwaitAnswer(const Exchange& exchange, ULONGLONG deadline) {
    for (ULONGLONG now = GetTickCount64(); !exchange.answer && now < deadline;
         now = GetTickCount64()) {
        // Waits only for what is left of the time, so messages that bring no answer cannot prolong
        // it.
        MsgWaitForMultipleObjectsEx(0, nullptr, static_cast<DWORD>(deadline - now), QS_SENDMESSAGE,
                                    0);
        // PeekMessageW also delivers sent messages to their window procedure, which is how the
        // answer gets in.
        MSG message;
        while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) DispatchMessageW(&message);
    }
}

}  // namespace

bool KeptInTheStore(const RadioCommand& command) {
    return IsNightCommand(command) || command.word == RadioCommand::Word::Name ||
           IsStationsCommand(command);
}

std::optional<CommandOutcome> PanelClient::Ask(const RadioCommand& command) {
    if (KeptInTheStore(command)) return std::nullopt;
    Exchange exchange{RunningPanelWindow(), std::nullopt};
    if (exchange.panel == nullptr) return std::nullopt;
    const HWND answerWindow = AnswerWindow(exchange);
    const MessageData data = CommandData(command);
    COPYDATASTRUCT message = data.Message();
    // Set before sending, so that the send and the wait after it share one span of time.
    const ULONGLONG deadline = GetTickCount64() + PatienceMs;
    DWORD_PTR taken = FALSE;
    const bool sent = answerWindow != nullptr &&
                      SendMessageTimeoutW(
                          exchange.panel, WM_COPYDATA, reinterpret_cast<WPARAM>(answerWindow),
                          reinterpret_cast<LPARAM>(&message), SMTO_NORMAL, PatienceMs, &taken) != 0;
    // Read at once, before DestroyWindow can change the last error.
    const bool timedOut = answerWindow != nullptr && !sent && GetLastError() == ERROR_TIMEOUT;
    if (sent && taken) AwaitAnswer(exchange, deadline);
    // The window points at exchange on this stack and must go before it does.
    if (answerWindow != nullptr) DestroyWindow(answerWindow);
    if (exchange.answer) return exchange.answer;
    // The panel took the command or may yet take it, so this is told apart from a command that was
    // refused or could not be sent, which ends with status 1 below.
    if (timedOut || (sent && taken)) return UnansweredCommand();
    return PanelAnswer{1, "The running panel did not answer the command.\n"};
}

}  // namespace mirelkan::win32
