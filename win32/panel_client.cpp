#include "win32/panel_client.h"

#include <windows.h>

#include "command/command_stations.h"
#include "win32/panel_messages.h"
#include "win32/single_panel.h"

namespace mirelkan::win32 {

namespace {

// The panel may be busy with a transmission and a registry write; it answers within moments.
constexpr UINT AnswerPatienceMs = 30000;

struct Exchange {
    HWND panel;
    std::optional<PanelAnswer> answer;
};

// The answer arrives while SendMessageTimeoutW waits, as a message sent to this window.
LRESULT CALLBACK AnswerWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_COPYDATA) {
        auto* exchange = reinterpret_cast<Exchange*>(GetWindowLongPtrW(window, GWLP_USERDATA));
        if (exchange != nullptr && reinterpret_cast<HWND>(wParam) == exchange->panel) {
            exchange->answer = AnswerFrom(*reinterpret_cast<const COPYDATASTRUCT*>(lParam));
            return TRUE;
        }
        return FALSE;
    }
    return DefWindowProcW(window, message, wParam, lParam);
}

HWND AnswerWindow(Exchange& exchange) {
    static const ATOM windowClass = [] {
        WNDCLASSEXW description{};
        description.cbSize = sizeof description;
        description.lpfnWndProc = AnswerWindowProc;
        description.hInstance = GetModuleHandleW(nullptr);
        description.lpszClassName = L"Mirelkan answer";
        return RegisterClassExW(&description);
    }();
    const HWND window = CreateWindowExW(0, MAKEINTATOM(windowClass), L"", 0, 0, 0, 0, 0,
                                        HWND_MESSAGE, nullptr, GetModuleHandleW(nullptr), nullptr);
    if (window != nullptr)
        SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(&exchange));
    return window;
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
    DWORD_PTR taken = FALSE;
    const bool sent =
        answerWindow != nullptr &&
        SendMessageTimeoutW(exchange.panel, WM_COPYDATA, reinterpret_cast<WPARAM>(answerWindow),
                            reinterpret_cast<LPARAM>(&message), SMTO_NORMAL, AnswerPatienceMs,
                            &taken) != 0;
    if (answerWindow != nullptr) DestroyWindow(answerWindow);
    if (sent && taken && exchange.answer) return exchange.answer;
    return PanelAnswer{1, "The running panel did not answer the command.\n"};
}

}  // namespace mirelkan::win32
