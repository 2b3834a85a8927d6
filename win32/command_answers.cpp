/*
 * Counts an answer as waiting from the call until its detached thread has delivered it or given
 * up.
 */
#include "win32/command_answers.h"

#include <thread>

namespace mirelkan::win32 {

void CommandAnswers::Send(HWND panel, HWND sender, const PanelAnswer& answer) {
    // Raised before the thread starts, so that Room counts it at once.
    ++*waiting_;
    std::thread([waiting = waiting_, panel, sender, reply = AnswerData(answer)] {
        COPYDATASTRUCT message = reply.Message();
        SendMessageTimeoutW(sender, WM_COPYDATA, reinterpret_cast<WPARAM>(panel),
                            reinterpret_cast<LPARAM>(&message), SMTO_NORMAL, PatienceMs, nullptr);
        --*waiting;
    }).detach();
}

}  // namespace mirelkan::win32
