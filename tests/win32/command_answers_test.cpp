// A sender of commands that does not pump its messages, against the running mirelkan.exe: the
// panel goes on serving its keys and a close, and the sender has its answer once it pumps.
#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <thread>

#include "tests/win32/panel_fixture.h"
#include "win32/panel_messages.h"

namespace mirelkan::testing {
namespace {

using win32::PanelAnswer;

// A window for answers on a thread of its own, which takes its messages only while told to.
class StubbornSender {
public:
    StubbornSender()
        : pump_(CreateEventW(nullptr, FALSE, FALSE, nullptr)),
          created_(CreateEventW(nullptr, TRUE, FALSE, nullptr)),
          thread_([this] { Run(); }) {
        WaitForSingleObject(created_, INFINITE);
    }
    ~StubbornSender() {
        ending_ = true;
        SetEvent(pump_);
        thread_.join();
        CloseHandle(pump_);
        CloseHandle(created_);
    }
    StubbornSender(const StubbornSender&) = delete;
    StubbornSender& operator=(const StubbornSender&) = delete;

    HWND Window() const { return window_; }
    // Sends the command as the command line does, naming this window for the answer; whether the
    // panel took it.
    bool Send(HWND panel, const RadioCommand& command) const {
        const win32::MessageData data = win32::CommandData(command);
        COPYDATASTRUCT message = data.Message();
        DWORD_PTR taken = FALSE;
        return SendMessageTimeoutW(panel, WM_COPYDATA, reinterpret_cast<WPARAM>(window_),
                                   reinterpret_cast<LPARAM>(&message), SMTO_NORMAL, 60'000,
                                   &taken) != 0 &&
               taken;
    }
    // Lets the thread take its messages until an answer has come, and gives it.
    std::optional<PanelAnswer> PumpForAnswer() {
        SetEvent(pump_);
        WaitFor([this] { return answered_.load(); });
        return answer_;
    }

private:
    static LRESULT CALLBACK Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
        if (message != WM_COPYDATA) return DefWindowProcW(window, message, wParam, lParam);
        auto* sender = reinterpret_cast<StubbornSender*>(GetWindowLongPtrW(window, GWLP_USERDATA));
        sender->answer_ = win32::AnswerFrom(*reinterpret_cast<const COPYDATASTRUCT*>(lParam));
        sender->answered_ = true;
        return TRUE;
    }
    void Run() {
        WNDCLASSEXW description{};
        description.cbSize = sizeof description;
        description.lpfnWndProc = Procedure;
        description.hInstance = GetModuleHandleW(nullptr);
        description.lpszClassName = L"Stubborn sender";
        RegisterClassExW(&description);
        window_ = CreateWindowExW(0, L"Stubborn sender", L"", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr,
                                  GetModuleHandleW(nullptr), nullptr);
        SetWindowLongPtrW(window_, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
        SetEvent(created_);
        // Not a message taken until told: waiting on an event takes none, not even one sent.
        WaitForSingleObject(pump_, INFINITE);
        while (!ending_) {
            MsgWaitForMultipleObjects(1, &pump_, FALSE, 100, QS_SENDMESSAGE);
            MSG message;
            while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) DispatchMessageW(&message);
        }
        DestroyWindow(window_);
    }

    HANDLE pump_;
    HANDLE created_;
    HWND window_ = nullptr;
    std::atomic<bool> answered_ = false;
    std::atomic<bool> ending_ = false;
    std::optional<PanelAnswer> answer_;
    std::thread thread_;
};

double MillisecondsSince(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
        .count();
}

// The answer waits for the sender while the panel serves a key; the sender, pumping at last,
// gets the answer it was owed. Then a close while the next answer waits: the panel ends as it
// does, the sender never having pumped.
TEST_F(PanelTest, ASenderThatDoesNotPumpHoldsNeitherKeysNorTheClose) {
    PanelProgram panel;
    ASSERT_NE(panel.Window(), nullptr);
    StubbornSender sender;

    auto start = std::chrono::steady_clock::now();
    ASSERT_TRUE(sender.Send(panel.Window(), {RadioCommand::Word::Status}));
    const double commandTook = MillisecondsSince(start);
    start = std::chrono::steady_clock::now();
    panel.Click(SpeedButtonId(2));
    const double keyTook = MillisecondsSince(start);
    EXPECT_TRUE(panel.Checked(SpeedButtonId(2)));
    const std::optional<PanelAnswer> answer = sender.PumpForAnswer();
    ASSERT_TRUE(answer);
    EXPECT_EQ(answer->exitStatus, 0);
    EXPECT_EQ(answer->text, "display: FM 105.0\nfrequency: 115700000\nsound: on\nadapters: 1\n");

    StubbornSender deaf;
    ASSERT_TRUE(deaf.Send(panel.Window(), {RadioCommand::Word::Status}));
    start = std::chrono::steady_clock::now();
    panel.Post(WM_CLOSE, 0, 0);
    EXPECT_EQ(panel.WaitForExit(), 0u);
    const double closeTook = MillisecondsSince(start);
    // Figures for the record; a shared machine's timings decide no test.
    RecordProperty("commandMs", std::to_string(commandTook));
    RecordProperty("keyMs", std::to_string(keyTook));
    RecordProperty("closeMs", std::to_string(closeTook));
    std::printf("command taken in %.1f ms, key served in %.1f ms, closed in %.1f ms\n", commandTook,
                keyTook, closeTook);
}

}  // namespace
}  // namespace mirelkan::testing
