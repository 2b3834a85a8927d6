/*
 * Makes the panel's window and controls from the FormControls table and keeps them in step with
 * the radio. Input runs one way: a click, a held key or a keyboard action reaches a handler, which
 * drives the radio or the window. Display runs the other way: RadioChanged reads the radio's whole
 * state and updates what differs from what is shown. Errors met inside Handle end in Report, which
 * picks a box, a notice or standard error by the showing and by whether the session is ending.
 * Timers carry what must happen later, such as the end of a notice or of an armed MEMORY.
 */
#include "win32/form1.h"

#include <commctrl.h>

#include <algorithm>
#include <exception>
#include <memory>

#include "front/error_text.h"
#include "front/faceplate_state.h"
#include "front/memory_time_out.h"
#include "front/night_face.h"
#include "win32/accessible_controls.h"
#include "win32/board_follower.h"
#include "win32/car_face_sheet.h"
#include "win32/console_output.h"
#include "win32/control_ids.h"
#include "win32/error_box.h"
#include "win32/form_layout.h"
#include "win32/held_key.h"
#include "win32/information_box.h"
#include "win32/single_panel.h"
#include "win32/station_dialogs.h"
#include "win32/wide_text.h"
#include "win32/window_fit.h"
#include "win32/window_text.h"

namespace mirelkan::win32 {

namespace {

// SetTimer takes an unsigned count, so the time must not be negative.
UINT Milliseconds(std::chrono::milliseconds time) { return static_cast<UINT>(time.count()); }

void RegisterFormClass() {
    // The static makes the registration happen once however many forms are made; Windows refuses a
    // second class of the same name.
    static const ATOM registered = [] {
        WNDCLASSEXW description{};
        description.cbSize = sizeof description;
        description.lpfnWndProc = &DefWindowProcW;
        description.hInstance = GetModuleHandleW(nullptr);
        description.hCursor = LoadCursorW(nullptr, IDC_ARROW);
        description.hIcon = LoadIconW(nullptr, IDI_APPLICATION);
        description.lpszClassName = FormClassName;
        return RegisterClassExW(&description);
    }();
    (void)registered;
}

}  // namespace

UINT StoreChangedMessage() {
    // Windows gives every process that registers this same string the same number, which is how a
    // command line and the panel agree on the message. Both sides must therefore use the identical
    // text.
    static const UINT message = RegisterWindowMessageW(L"Mirelkan station memory changed");
    return message;
}

TForm1::TForm1(Radio& radio, const Faceplate& faceplate, Showing showing, front::PanelTimes times)
    : KeyHandlers(radio), faceplate_(faceplate), times_(times), showing_(showing) {
    RegisterFormClass();
    const HINSTANCE program = GetModuleHandleW(nullptr);
    window_ = CreateWindowExW(0, FormClassName, FormTitle, FormStyle, CW_USEDEFAULT, CW_USEDEFAULT,
                              PlateSize.cx, PlateSize.cy, nullptr, nullptr, program, nullptr);
    if (window_ == nullptr) throw std::runtime_error("Cannot create the window");
    // The class starts with DefWindowProcW, so messages sent during creation never meet a
    // half-built form. The form's pointer is stored before WindowProc takes over, so it is there
    // from the first message on.
    SetWindowLongPtrW(window_, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
    SetWindowLongPtrW(window_, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&TForm1::WindowProc));

    // The readouts are made as children of this panel, so the table has to list the panel before
    // them.
    HWND panel = nullptr;
    for (const FormControl& control : FormControls()) {
        // Each control is made without a size; Arrange, called once they all exist, gives them
        // their places and fonts.
        const HMENU id = reinterpret_cast<HMENU>(static_cast<INT_PTR>(control.id));
        const DWORD child = WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS;
        switch (control.kind) {
            case ControlKind::StepKey:
            case ControlKind::InfoKey:
            case ControlKind::PresetKey: {
                const DWORD tabStop = control.kind == ControlKind::PresetKey ? WS_TABSTOP : 0;
                const HWND key = CreateWindowExW(0, WC_BUTTONW, control.caption.c_str(),
                                                 child | tabStop | BS_OWNERDRAW, 0, 0, 0, 0,
                                                 window_, id, program, nullptr);
                // Tuning keys repeat while held, as a radio's do; a preset key held stores, and
                // "i" held leaves the full screen, where there may be no keyboard.
                if (control.kind == ControlKind::StepKey)
                    RepeatWhileHeld(key);
                else
                    SetWindowSubclass(key, &TForm1::HoldableKeyProc, 0,
                                      reinterpret_cast<DWORD_PTR>(this));
                break;
            }
            case ControlKind::LatchingKey: {
                // An auto check box flips its own state before it reports the click, so a handler
                // that asks MuteKeyDown or MemoryKeyDown reads the new state.
                const HWND key = CreateWindowExW(0, WC_BUTTONW, control.caption.c_str(),
                                                 child | BS_AUTOCHECKBOX | BS_PUSHLIKE, 0, 0, 0, 0,
                                                 window_, id, program, nullptr);
                SetWindowSubclass(key, &TForm1::LatchingKeyProc, 0,
                                  reinterpret_cast<DWORD_PTR>(this));
                break;
            }
            case ControlKind::Panel:
                panel = CreateWindowExW(0, WC_STATICW, control.caption.c_str(),
                                        child | WS_CLIPCHILDREN | SS_OWNERDRAW, 0, 0, 0, 0, window_,
                                        id, program, nullptr);
                SetWindowSubclass(panel, &TForm1::PanelProc, 0, reinterpret_cast<DWORD_PTR>(this));
                break;
            case ControlKind::Readout:
            case ControlKind::Indicator:
                CreateWindowExW(0, WC_STATICW, control.caption.c_str(), child | SS_OWNERDRAW, 0, 0,
                                0, 0, control.kind == ControlKind::Readout ? panel : window_, id,
                                program, nullptr);
                break;
        }
    }
    // The notice label covers the display window, so it stays hidden until ShowNotice raises it.
    ShowWindow(GetDlgItem(window_, LabelId(8)), SW_HIDE);
    AnswerScreenReaders(window_, radio_);
    Arrange(1);
    // Registered after the controls are made, since RadioChanged looks them up by id.
    radio_.AddObserver(*this);
    // Watching from the window's making on; what came or went since the start's count is the
    // program's to follow.
    try {
        follower_.emplace(radio_, window_);
    } catch (const std::exception& error) {
        // The panel runs on as before, its count that of the start.
        Print(Stream::Error,
              std::string("mirelkan: the tuner board is not followed: ") + error.what() + "\n");
    }
}

TForm1::~TForm1() {
    // The follower and the observer go first, so that neither can call into a form whose window is
    // being taken down.
    follower_.reset();
    radio_.RemoveObserver(*this);
    // The window may already be gone if it was closed before the form is destroyed. Otherwise its
    // pointer to the form is cleared before DestroyWindow sends its last messages.
    if (IsWindow(window_)) {
        RemovePropW(window_, NightFaceProperty);
        SetWindowLongPtrW(window_, GWLP_USERDATA, 0);
        DestroyWindow(window_);
    }
    // The fonts go after the window, because its controls may use them until they are destroyed.
    DropFonts();
}

// The id has to be in the form's table, whose entry tells whether the label's parent is the panel
// or the window.
void TForm1::SetText(int id, const std::wstring& text) {
    const FormControl* control = FindFormControl(id);
    const HWND parent =
        control->kind == ControlKind::Readout ? GetDlgItem(window_, Panel1Id) : window_;
    const HWND label = GetDlgItem(parent, id);
    // RadioChanged passes the texts at each change, so leaving equal ones alone spares the labels
    // a needless repaint.
    if (WindowText(label) == text) return;
    SetWindowTextW(label, text.c_str());
    InvalidateRect(label, nullptr, FALSE);
}

// Can be called at any time and repeatedly: it works from the radio's present state, not from what
// changed. Texts are compared in SetText, and the muting, names and lit key with the copies kept
// from the last call.
void TForm1::RadioChanged() {
    const front::FaceplateState shown = front::FaceplateStateOf(radio_);
    // Muting alters the ink of these readouts but not necessarily their text, so SetText alone
    // would not repaint them.
    if (shown.muted != shownMuted_) {
        shownMuted_ = shown.muted;
        for (const FormControl& control : FormControls())
            if (control.ink == Ink::DisplayDimmedWhileMuted)
                InvalidateRect(GetDlgItem(GetDlgItem(window_, Panel1Id), control.id), nullptr,
                               FALSE);
    }
    // An absent text leaves the label as it stands, while an empty one clears it.
    const auto show = [this](int id, const std::optional<std::string>& text) {
        if (text) SetText(id, WideText(*text));
    };
    show(LabelId(2), shown.frequency);
    show(LabelId(1), shown.word);
    show(LabelId(4), shown.raw);
    SetText(LabelId(3), WideText(shown.adapterCount));
    // Brings the latching keys in line when the radio was driven from elsewhere. BM_SETCHECK sends
    // no click, so no handler runs and the radio is not pressed again.
    for (const auto& [id, down] :
         {std::pair{SpeedButtonId(2), shown.muted}, std::pair{SpeedButtonId(1), shown.memoryArmed}})
        if (Checked(id) != down)
            SendDlgItemMessageW(window_, id, BM_SETCHECK, down ? BST_CHECKED : BST_UNCHECKED, 0);
    // The old notice ends before the board is asked, so that a new board notice is not hidden at
    // once.
    EndNotice();
    if (const std::string notice = boardNotice_.After(radio_); !notice.empty())
        ShowNotice(WideText(notice));
    SetText(LabelId(10), WideText(shown.stationName));
    std::vector<std::string> names;
    for (int key = 1; key <= PresetKeyCount; ++key) names.push_back(radio_.PresetName(key));
    const bool renamed = names != presetNames_;
    if (renamed) {
        presetNames_ = std::move(names);
        const bool named = std::ranges::any_of(
            presetNames_, [](const std::string& name) { return !name.empty(); });
        // The first name given, or the last taken away: the keys make room, or give it back.
        if (fullScreen_ && named != (fullScreen_->nameBand > 0))
            FillScreen();
        else
            ShareNameHeight();
    }
    const front::DisplayWindow& display = shown.display;
    SetText(LabelId(5), WideText(display.mute));
    SetText(LabelId(6), WideText(display.memory));
    SetText(LabelId(7), WideText(display.preset));
    SetText(LabelId(9), WideText(display.boardMissing));
    // The two share a place: only the one in use is drawn there.
    const bool missing = !display.boardMissing.empty();
    ShowWindow(GetDlgItem(window_, LabelId(7)), missing ? SW_HIDE : SW_SHOWNA);
    ShowWindow(GetDlgItem(window_, LabelId(9)), missing ? SW_SHOWNA : SW_HIDE);
    // Both the key that was lit and the one now lit need repainting, and a new name can change the
    // height all names share, so all preset keys are redrawn.
    if (display.litKey != litKey_ || renamed) {
        litKey_ = display.litKey;
        for (const FormControl& control : FormControls())
            if (control.kind == ControlKind::PresetKey)
                InvalidateRect(GetDlgItem(window_, control.id), nullptr, FALSE);
    }
    // The arming may have changed in any of the ways the radio can be driven, so the time-out is
    // settled here and not in the key's handler.
    KeepMemoryTimer();
    // Comes last, when the controls already hold the texts and states to be announced.
    AnnounceChanges(window_);
}

// The night face is borrowed and must stay alive while the form uses it. The pointer and the
// callback are set before Load, because ShowFace reads night_ and a change that Load finds has to
// reach it.
void TForm1::FollowNight(NightFace& night) {
    night_ = &night;
    night.OnChange([this] { ShowFace(); });
    SetTimer(window_, NightTimer, Milliseconds(times_.nightCheck), nullptr);
    Handle([&night] { night.Load(); });
}

void TForm1::ShowFace() {
    const front::PanelFace face = night_->Dark() ? front::PanelFace::Night : front::PanelFace::Day;
    if (face == face_) return;
    face_ = face;
    // The value 1 is just a mark: what counts is whether the property is present.
    if (face == front::PanelFace::Night)
        SetPropW(window_, NightFaceProperty, reinterpret_cast<HANDLE>(1));
    else
        RemovePropW(window_, NightFaceProperty);
    // The window clips its children out of its own painting, so they have to be invalidated along
    // with it.
    RedrawWindow(window_, nullptr, nullptr, RDW_INVALIDATE | RDW_ALLCHILDREN);
    if (openSheet_ != nullptr) openSheet_->Wear(face);
}

// Windows has no call that tells whether a timer is running, so memoryTimerRunning_ must change
// together with SetTimer and KillTimer, here and in StopMemoryTimeOut.
void TForm1::KeepMemoryTimer() {
    switch (front::MemoryTimeOut(radio_.MemoryArmed(), showing_ == Showing::FullScreen,
                                 memoryTimerRunning_)) {
        case front::TimerChange::Keep:
            break;
        case front::TimerChange::Start:
            SetTimer(window_, MemoryTimer, Milliseconds(times_.memoryDisarm), nullptr);
            memoryTimerRunning_ = true;
            break;
        case front::TimerChange::Stop:
            KillTimer(window_, MemoryTimer);
            memoryTimerRunning_ = false;
            break;
    }
}

// Over the whole display window, until its time is up or the radio changes.
void TForm1::ShowNotice(const std::wstring& text) {
    const HWND notice = GetDlgItem(window_, LabelId(8));
    SetText(LabelId(8), text);
    // Raised above its sibling labels, which lie in the same place, without taking the keyboard
    // focus from the key in use.
    SetWindowPos(notice, HWND_TOP, 0, 0, 0, 0,
                 SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE | SWP_SHOWWINDOW);
    InvalidateRect(notice, nullptr, FALSE);
    // Setting a timer that is already running starts it afresh, so a second notice gets its full
    // time.
    SetTimer(window_, NoticeTimer, Milliseconds(times_.notice), nullptr);
    AnnounceChanges(window_);
}

void TForm1::EndNotice() {
    // Harmless when no notice is up, as at most of the radio's changes: KillTimer then merely
    // returns false.
    KillTimer(window_, NoticeTimer);
    ShowWindow(GetDlgItem(window_, LabelId(8)), SW_HIDE);
}

bool TForm1::Checked(int id) const {
    return SendDlgItemMessageW(window_, id, BM_GETCHECK, 0, 0) == BST_CHECKED;
}

// Runs a handler's steps so that no exception leaves through a window procedure, which Windows
// cannot unwind. Something thrown that is not a std::exception carries no message and is reported
// with an empty text.
void TForm1::Handle(const std::function<void()>& steps) {
    try {
        steps();
    } catch (const std::exception& error) {
        Report(ErrorBoxText(error.what()));
    } catch (...) {
        Report(std::wstring());
    }
}

// Full screen no box opens, which a driver would have to hit with a finger: a notice says it in
// a word or two, and every key keeps working.
void TForm1::Report(const std::wstring& text) {
    if (!endingSession_ && showing_ == Showing::Windowed) return ShowErrorBox(window_, text);
    Print(Stream::Error, Utf8Text(text) + "\n");
    if (endingSession_)
        exitStatus_ = 1;
    else
        ShowNotice(WideText(front::ErrorNotice(Utf8Text(text))));
}

bool TForm1::MuteKeyDown() const { return Checked(SpeedButtonId(2)); }

bool TForm1::MemoryKeyDown() const { return Checked(SpeedButtonId(1)); }

void TForm1::StopMemoryTimeOut() {
    KillTimer(window_, MemoryTimer);
    memoryTimerRunning_ = false;
}

void TForm1::Notice(const std::string& text) { ShowNotice(WideText(text)); }

// Starts the wait that tells a tap from a hold. A new press restarts the timer, and pressedKey_
// tells KeyHeld which control it was for.
void TForm1::KeyPressed(int id) {
    pressedKey_ = id;
    tapOrHold_.Pressed();
    SetTimer(window_, HoldTimer, Milliseconds(times_.hold), nullptr);
}

void TForm1::KeyHeld() {
    // A button loses BST_PUSHED when the pointer slides off it, so this asks whether the key is
    // still down under the finger.
    const LRESULT state = SendDlgItemMessageW(window_, pressedKey_, BM_GETSTATE, 0, 0);
    if (!tapOrHold_.TimeUp((state & BST_PUSHED) != 0)) return;
    // Of the controls that can be held, a preset key carries its number here; 0 leaves the "i"
    // key, which switches the full screen.
    if (const int key = FindFormControl(pressedKey_)->presetKey; key != 0)
        HoldPreset(key);
    else
        ToggleFullScreen();
}

void TForm1::BitBtn13Click() {
    Handle([this] {
        if (fullScreen_) {
            const std::unique_ptr<CarFaceSheet> sheet = InformationSheet(
                window_, face_, radio_.CountAdaptersNow(), front::BoardFailureText(radio_));
            // Borrowed from the local owner while the sheet is up, so that ShowFace can change its
            // face if night falls meanwhile.
            openSheet_ = sheet.get();
            RunSheet(*sheet);
            openSheet_ = nullptr;
            return;
        }
        const InformationChoice choice =
            ShowInformationBox(window_, radio_.CountAdaptersNow(), front::BoardFailureText(radio_));
        // Reached from the windowed box alone, as the full-screen branch has returned. The file
        // dialogs open after the box has given its answer, and an error in them is reported by the
        // Handle around it.
        if (choice == InformationChoice::ExportStations) ExportStationsByDialog(window_, radio_);
        if (choice == InformationChoice::ImportStations) ImportStationsByDialog(window_, radio_);
    });
}

void TForm1::Click(int id) {
    if (id == BitBtnId(13)) return BitBtn13Click();
    // An id outside the table, or a control without a handler, is ignored.
    const FormControl* control = FindFormControl(id);
    if (control != nullptr && control->click != nullptr) (this->*control->click)();
}

// A keyboard key presses the control as a click would: a latching key changes its state first.
void TForm1::Press(int id) {
    const FormControl* control = FindFormControl(id);
    // Setting the check by message raises no click, so the handler runs once, from the Click
    // below, and finds the key already flipped.
    if (control != nullptr && control->kind == ControlKind::LatchingKey)
        SendDlgItemMessageW(window_, id, BM_SETCHECK, Checked(id) ? BST_UNCHECKED : BST_CHECKED, 0);
    Click(id);
}

bool TForm1::Act(front::PanelAction action) {
    // Actions that concern the radio alone are taken by the shared handlers; what remains needs
    // this window or its controls.
    if (ActOnRadio(action)) return true;
    switch (action) {
        case front::PanelAction::PressMute:
            Press(SpeedButtonId(2));
            return true;
        case front::PanelAction::ToggleFullScreen:
            ToggleFullScreen();
            return true;
        case front::PanelAction::LeaveFullScreen:
            LeaveFullScreen();
            return true;
        case front::PanelAction::ToggleNight:
            if (night_ == nullptr) return false;
            // Toggling may throw, so it goes through Handle, and the key counts as used even when
            // an error was reported.
            Handle([this] { night_->Toggle(); });
            return true;
        default:
            return true;
    }
}

}  // namespace mirelkan::win32
