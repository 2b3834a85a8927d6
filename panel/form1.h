#pragma once

#include <QTimer>
#include <QWidget>
#include <array>
#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

#include "front/board_notice.h"
#include "front/face_inks.h"
#include "front/key_handlers.h"
#include "front/panel_times.h"
#include "front/plate_controls.h"
#include "panel/information_box.h"
#include "radio/radio.h"

class QAbstractButton;
class QLabel;

namespace mirelkan {

class ErrorReporter;
class NightFace;
class RoundKey;

// The front panel: the faceplate with the radio's readouts and keys. Every control carries its
// name ("BitBtn1", "Label2", ...) as its object name. Creating the window touches neither the
// adapter nor the store: whoever creates it runs FormCreate once it is built, or TakeOverStart
// once the radio has started without it. Closing it runs
// OnClose. The handlers press the radio's keys; the window shows whatever the
// radio then shows, however it was driven. Each handler reports the error that stops it and
// lets the event loop go on. A preset key held down stores the station; F11 and holding "i"
// move between the window and the full screen, Escape leaves it. Filling the screen, as in a
// car, an armed MEMORY comes up again by itself when no preset key follows.
class TForm1 final : public QWidget, public front::KeyHandlers, private RadioObserver {
public:
    TForm1(Radio& radio, ErrorReporter& errors, ProgramSetting setting,
           front::PanelTimes times = {});
    ~TForm1() override;

    // "i": the information box, with the adapters counted afresh.
    void BitBtn13Click();

    // Wears the night face whenever the setting says so, from now on: loads it, follows its
    // changes and the clock, and lets N switch it by hand.
    void FollowNight(NightFace& night);
    // Wears the face given, the faceplate and the display's inks.
    void Wear(front::PanelFace face);

    // Shows a short text in the display window above MUTE for a few seconds, over what it
    // shows otherwise; the radio's next change ends it.
    void ShowNotice(const QString& text);

protected:
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void AddControls();
    void RadioChanged() override;
    void ShowRadio() override { RadioChanged(); }
    void Handle(const std::function<void()>& steps) override;
    bool MuteKeyDown() const override;
    bool MemoryKeyDown() const override;
    void StopMemoryTimeOut() override;
    void Notice(const std::string& text) override;
    void KeepMemoryTimer();
    void ShowStationName(const QString& name);
    void EndNotice();
    void ShowFace();
    void Ink(bool muted);
    // What a key of the front's action table does here.
    void Act(front::PanelAction action);

    ErrorReporter& errors_;
    const ProgramSetting setting_;
    const front::PanelTimes times_;
    QLabel* label1_;       // the word readout
    QLabel* label2_;       // the frequency display
    QLabel* label3_;       // the adapter count
    QLabel* label4_;       // the raw readout
    QLabel* stationName_;  // the lit preset's name ("Label10")
    // The display window above MUTE: MUTE, MEMORY, the preset key holding the frequency, and in
    // its place "NO TUNER" while the tuner board is missing (objects "Label5" to "Label7" and
    // "Label9").
    QLabel* muteIndicator_;
    QLabel* memoryIndicator_;
    QLabel* presetIndicator_;
    QLabel* boardMissingIndicator_;
    // Over the whole display window: a notice, while there is one ("Label8").
    QLabel* notice_;
    QTimer noticeTime_;
    front::BoardNotice boardNotice_;
    QTimer memoryDisarm_;
    NightFace* night_ = nullptr;
    QTimer nightCheck_;
    std::array<RoundKey*, PresetKeyCount> presetKeys_{};
    // Every readout and line of the display window, with the table's ink for its text.
    std::vector<std::pair<QLabel*, front::TextInk>> inkedLabels_;
    QAbstractButton* memoryKey_;
    QAbstractButton* muteKey_;
};

}  // namespace mirelkan
