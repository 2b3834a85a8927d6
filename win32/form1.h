#pragma once

#include <windows.h>

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <utility>

#include "front/board_notice.h"
#include "front/face_inks.h"
#include "front/full_screen_face.h"
#include "front/key_handlers.h"
#include "front/panel_times.h"
#include "front/tap_or_hold.h"
#include "radio/radio.h"
#include "win32/board_follower.h"
#include "win32/command_answers.h"
#include "win32/panel_fonts.h"
#include "win32/panel_messages.h"

namespace mirelkan {
class NightFace;
}

namespace mirelkan::win32 {

// Sent to the running panel's window by a command line that changed the night setting or a
// station's name in the registry: the panel reads them again.
UINT StoreChangedMessage();

// The window's property that is set while it wears the night face, for whoever looks at the panel
// from outside: Wine's null driver, on which the tests run, draws nothing to look at.
inline constexpr wchar_t NightFaceProperty[] = L"Mirelkan night face";

class CarFaceSheet;
class Faceplate;
enum class Sheet;
struct FormControl;

enum class Showing { Windowed, FullScreen };

// The front panel on Windows: a window of class TForm1 over the faceplate picture, with native
// controls for the radio's keys and readouts. It follows the tuner board as it is plugged, pulled
// or reset, and as the system resumes. The handlers press the radio's keys; the window
// shows whatever the radio then shows, however it was driven. Each handler shows the error that
// stops it in the error box and lets the message loop go on; filling the screen, as in a car, it
// shows a notice in the display window instead, and the whole message on standard error. A preset
// key held down stores the station; F11 and holding "i" move between the window and the full
// screen, Escape leaves it. Filling the screen, an armed MEMORY comes up again by itself when no
// preset key follows.
class TForm1 final : public front::KeyHandlers, private RadioObserver {
public:
    // Makes the window, hidden, and its controls. Touches neither the adapter nor the store:
    // whoever makes it runs FormCreate once it is built, or TakeOverStart once
    // the radio has started without it.
    TForm1(Radio& radio, const Faceplate& faceplate, Showing showing = Showing::Windowed,
           front::PanelTimes times = {});
    ~TForm1() override;

    HWND Window() const { return window_; }
    // Fits the window to its monitor's work area, or fills the monitor, and shows it.
    void Show(int showCommand);
    // From the window to the full screen and back.
    void ToggleFullScreen();
    void LeaveFullScreen();
    // Asked by the message loop before it dispatches a message: true when the message was a
    // keyboard key that pressed a key of the panel.
    bool PressShortcut(const MSG& message);
    // Asked by the message loop before it dispatches a message: full screen, a move of the mouse
    // shows the pointer for a while, a finger's does not.
    void FollowPointer(const MSG& message);
    // The program's exit status once the window is closed: 1 when closing at the end of the
    // session failed, 0 otherwise.
    int ExitStatus() const { return exitStatus_; }

    // "i": the information box, with the adapters counted afresh.
    void BitBtn13Click();

    // Wears the night face whenever the setting says so, from now on: loads it, follows its
    // changes and the clock, and lets N switch it by hand.
    void FollowNight(NightFace& night);

private:
    static constexpr DWORD FormStyle =
        WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX | WS_CLIPCHILDREN;
    static constexpr DWORD FullScreenStyle = WS_POPUP | WS_CLIPCHILDREN;
    // The form's own timers.
    static constexpr UINT_PTR HoldTimer = 1;
    static constexpr UINT_PTR NoticeTimer = 2;
    static constexpr UINT_PTR MemoryTimer = 3;
    static constexpr UINT_PTR NightTimer = 4;
    static constexpr UINT_PTR PointerTimer = 5;

    static LRESULT CALLBACK WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    static LRESULT CALLBACK LatchingKeyProc(HWND key, UINT message, WPARAM wParam, LPARAM lParam,
                                            UINT_PTR, DWORD_PTR form);
    static LRESULT CALLBACK HoldableKeyProc(HWND key, UINT message, WPARAM wParam, LPARAM lParam,
                                            UINT_PTR, DWORD_PTR form);
    static LRESULT CALLBACK PanelProc(HWND panel, UINT message, WPARAM wParam, LPARAM lParam,
                                      UINT_PTR, DWORD_PTR form);
    LRESULT Message(UINT message, WPARAM wParam, LPARAM lParam);

    void RadioChanged() override;
    void ShowRadio() override { RadioChanged(); }
    void SetText(int id, const std::wstring& text);
    void Handle(const std::function<void()>& steps) override;
    bool MuteKeyDown() const override;
    bool MemoryKeyDown() const override;
    void StopMemoryTimeOut() override;
    void Notice(const std::string& text) override;
    void Report(const std::wstring& text);
    void KeyPressed(int id);
    void KeyHeld();
    void ShowNotice(const std::wstring& text);
    void EndNotice();
    void KeepMemoryTimer();
    void FillScreen();
    void HidePointer();
    bool PointerHidden() const;
    void ShowFace();
    void Click(int id);
    void Press(int id);
    // What a key of the front's action table does here; false when it does nothing here (N
    // without the night face).
    bool Act(front::PanelAction action);
    bool Checked(int id) const;
    LRESULT AnswerCommand(HWND sender, const COPYDATASTRUCT& data);
    std::string Run(const RadioCommand& command);

    // Lays the controls out and makes the fonts for the plate at this scale.
    void Arrange(double scale);
    // Full screen, lays them out in the front's face for the screen instead.
    void ArrangeFullScreen(const front::FullScreenFace& face);
    void Place(int id, const RECT& at, HFONT font);
    void DropFonts();
    HFONT Font(const FormControl& control) const;
    // DrawText's alignment of the control's text: the full-screen face's where it has its own.
    UINT Alignment(const FormControl& control) const;
    void Paint();
    void DrawItem(const DRAWITEMSTRUCT& item);
    void ShareNameHeight();
    void PaintLatchingKey(HWND key, HDC dc);
    void DrawArt(HDC dc, const RECT& to, const FormControl& control, Sheet sheet) const;
    void DrawCaption(HDC dc, RECT area, const FormControl& control, const std::wstring& text) const;

    const Faceplate& faceplate_;
    HWND window_ = nullptr;
    double scale_ = 1;
    const front::PanelTimes times_;
    Showing showing_;
    // Full screen, the face the controls stand in.
    std::optional<front::FullScreenFace> fullScreen_;
    // The window's frame and plate scale to go back to from the full screen.
    RECT windowedFrame_{};
    double windowedScale_ = 1;
    // The key the mouse holds down now, and whether that is a tap or a hold.
    int pressedKey_ = 0;
    front::TapOrHold tapOrHold_;
    bool memoryTimerRunning_ = false;
    // Full screen, whether a move of the mouse shows the pointer now, and where it stood then.
    bool pointerShown_ = false;
    POINT pointerAt_{};
    NightFace* night_ = nullptr;
    front::PanelFace face_ = front::PanelFace::Day;
    // Full screen, the "i" box's sheet while it is open: it follows the face.
    CarFaceSheet* openSheet_ = nullptr;
    // Each control's font, by its id.
    std::map<int, HFONT> fonts_;
    // Full screen, DrawText's alignment of the texts the face stands elsewhere than the plate.
    std::map<int, UINT> alignments_;
    // Full screen, the names on the preset keys, "1" to "8", and the ink height they share.
    std::vector<std::string> presetNames_ = std::vector<std::string>(PresetKeyCount);
    int nameHeight_ = 0;
    std::optional<int> litKey_;
    bool shownMuted_ = false;
    front::BoardNotice boardNotice_;
    // Empty when Windows would not tell of USB devices.
    std::optional<BoardFollower> follower_;
    CommandAnswers answers_;
    // Closing at the end of the session: no box may wait for a user who has gone.
    bool endingSession_ = false;
    int exitStatus_ = 0;
};

}  // namespace mirelkan::win32
