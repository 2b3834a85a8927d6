#pragma once

#include <windows.h>

#include <atomic>
#include <memory>

#include "win32/panel_messages.h"

namespace mirelkan::win32 {

// Sends the panel's answers to commands, each from a thread of its own, so that the window never
// waits on a sender: one whose messages are not pumped holds up only its own answer, which it
// gets once it pumps them.
class CommandAnswers {
public:
    // How long an answer waits for its sender to take it: well beyond the command line's own
    // patience, so that a sender slow to pump still gets it.
    static constexpr UINT PatienceMs = 30'000;
    // Answers waiting at once, beyond which a command is not taken: a sender that never pumps
    // cannot make the panel start threads without end.
    static constexpr int MostWaiting = 64;

    // Whether another answer may wait now.
    bool Room() const { return *waiting_ < MostWaiting; }
    // Sends the answer to the sender's window as from the panel's, and returns at once.
    void Send(HWND panel, HWND sender, const PanelAnswer& answer);

private:
    // Shared with the threads, which may outlive the panel's window.
    std::shared_ptr<std::atomic<int>> waiting_ = std::make_shared<std::atomic<int>>(0);
};

}  // namespace mirelkan::win32
