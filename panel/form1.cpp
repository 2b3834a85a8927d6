/*
 * Builds the panel's window from the table of plate controls and keeps it in step with the radio.
 * Key presses run the inherited handlers, and the radio's changes come back through RadioChanged,
 * which redraws the texts, latches and lit keys from one FaceplateState. Colours follow their own
 * path: Wear changes the face and Ink then recolours the texts for it. Timers end a notice, disarm
 * MEMORY and recheck the night face. Handle passes what its steps throw to the error reporter.
 */
#include "panel/form1.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCloseEvent>
#include <QFrame>
#include <QLabel>
#include <exception>

#include "front/accessible_names.h"
#include "front/faceplate_state.h"
#include "front/memory_time_out.h"
#include "front/night_face.h"
#include "front/plate_controls.h"
#include "front/plate_fonts.h"
#include "front/program_title.h"
#include "panel/accessible_names.h"
#include "panel/error_dialog.h"
#include "panel/faceplate.h"
#include "panel/full_screen_layout.h"
#include "panel/key_caps.h"
#include "panel/key_hold.h"
#include "panel/key_shortcuts.h"
#include "panel/keyboard_after_boxes.h"
#include "panel/name_faces.h"
#include "panel/name_line.h"
#include "panel/panel_face.h"
#include "panel/panel_fonts.h"
#include "panel/panel_on_screen.h"
#include "panel/plate_layout.h"
#include "panel/pointer_hiding.h"
#include "panel/program_icon.h"
#include "panel/station_dialogs.h"
#include "panel/text_alignment.h"

namespace mirelkan {

namespace {

// The plate's places and the sizes of its faces.
using namespace front;

// The form is the key's Qt parent and deletes it, so the returned pointer needs no owner.
template <typename Key>
Key* AddKey(QWidget& form, const PlateControl& control) {
    auto* key = new Key(control.caption, control.ink, &form);
    key->setObjectName(control.name);
    key->setGeometry(RectOf(control.place));
    key->setFont(DisplayFont(control.fontSize));
    return key;
}

// A checkable key flips its own state before it emits clicked, so a click handler that asks
// MuteKeyDown or MemoryKeyDown gets the new state.
LatchingKey* AddLatchingKey(QWidget& form, const PlateControl& control) {
    auto* key = AddKey<LatchingKey>(form, control);
    key->setCheckable(true);
    key->setFocusPolicy(Qt::NoFocus);
    // A group of its own that is not exclusive: the key may come up with no other key down.
    auto* keys = new QButtonGroup(&form);
    keys->setExclusive(false);
    keys->addButton(key, NumberInName(control.name));
    return key;
}

QLabel* AddLabel(QWidget& panel, const char* name, const QRect& geometry, const QFont& font) {
    auto* label = new QLabel(name, &panel);
    label->setObjectName(name);
    label->setGeometry(geometry);
    label->setFont(font);
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return label;
}

// The station's name gets its face from its text once there is one; until then the faces'.
QFont FontOf(const PlateControl& control) {
    // An empty name is enough here, since ShowStationName sets the label again through
    // ShowWholeName with the real text.
    if (control.cut) return NameFont(QString(), control.fontSize);
    return control.face == PlateFace::Display ? DisplayFont(control.fontSize)
                                              : ReadoutFont(control.fontSize);
}

// Changes one role in a copy of the widget's palette, so colours set earlier for other roles stay.
void Paint(QWidget& widget, QPalette::ColorRole role, const QColor& colour) {
    QPalette palette = widget.palette();
    palette.setColor(role, colour);
    widget.setPalette(palette);
}

}  // namespace

// The radio and the error reporter are used by reference and must outlive the form.
TForm1::TForm1(Radio& radio, ErrorReporter& errors, ProgramSetting setting, front::PanelTimes times)
    : KeyHandlers(radio), errors_(errors), setting_(std::move(setting)), times_(times) {
    setObjectName("Form1");
    setWindowTitle(ProgramTitle);
    setWindowIcon(ProgramIcon());
    setFixedSize(PlateSize);
    move(WindowPosition);
    setFont(ReadoutFont(WindowFontSize));
    Paint(*this, QPalette::WindowText, ColourOf(InksFor(PanelFace::Day).readout));

    // Created bottom to top: the picture lowest, then the keys, then the readouts.
    auto* image = new FaceplatePicture(this);
    image->setObjectName("Image1");
    image->setGeometry(QRect(QPoint(0, 0), PlateSize));
    AddControls();
    BindActionKeys(*this, [this](PanelAction action) { Act(action); });

    noticeTime_.setSingleShot(true);
    noticeTime_.setInterval(times_.notice);
    connect(&noticeTime_, &QTimer::timeout, this, &TForm1::EndNotice);
    memoryDisarm_.setSingleShot(true);
    memoryDisarm_.setInterval(times_.memoryDisarm);
    connect(&memoryDisarm_, &QTimer::timeout, this,
            [this] { Handle([this] { radio_.SetMemoryArmed(false); }); });
    KeepKeyboardAfterBoxes(*this);
    HidePointerWhileFullScreen(*this, times_.pointerStill);
    // Comes after AddControls because RadioChanged uses the label and key pointers found there
    // without checking them.
    radio_.AddObserver(*this);
    FollowWithAccessibleNames(*this, radio_);
}

// Every control of the faceplate's table, in its order, bottom to top.
void TForm1::AddControls() {
    // Set by the table's Panel row. Readouts are made as children of this frame, so that row must
    // come before the first Readout row, and a readout's place counts from the frame's corner, not
    // the plate's.
    QFrame* panel = nullptr;
    QWidget* previousPreset = nullptr;
    for (const PlateControl& control : PlateControls()) {
        const QRect place = RectOf(control.place);
        // The member pointer is copied into the lambda, so the connection does not depend on the
        // loop's control after this turn.
        const auto click = [this, click = control.click] { (this->*click)(); };
        switch (control.kind) {
            case ControlKind::LatchingKey: {
                auto* key = AddLatchingKey(*this, control);
                connect(key, &QAbstractButton::clicked, this, click);
                BindKeys(*key);
                break;
            }
            case ControlKind::InfoKey:
            case ControlKind::StepKey: {
                auto* key = AddKey<FlatKey>(*this, control);
                // This key has no clicked connection: KeyHold is given both actions, the
                // information box for a press and the full screen for a hold. Connecting clicked
                // as well would give one press a second way to open the box.
                if (control.kind == ControlKind::InfoKey) {
                    key->setFocusPolicy(Qt::NoFocus);
                    // Holding it is how a finger leaves the full screen, where there is no
                    // keyboard.
                    new KeyHold(
                        *key, times_.hold, [this] { BitBtn13Click(); },
                        [this] { ToggleFullScreen(*this); });
                    BindKeys(*key);
                    break;
                }
                key->setFocusPolicy(Qt::ClickFocus);
                // Tuning keys repeat while held, as a radio's do.
                key->setAutoRepeat(true);
                key->setAutoRepeatDelay(static_cast<int>(RepeatDelay.count()));
                key->setAutoRepeatInterval(static_cast<int>(RepeatInterval.count()));
                connect(key, &QAbstractButton::clicked, this, click);
                BindKeys(*key);
                break;
            }
            case ControlKind::PresetKey: {
                const int key = control.presetKey;
                auto* button = AddKey<RoundKey>(*this, control);
                // Preset keys are numbered from 1 and the array from 0: key 1 is kept at index 0.
                presetKeys_[key - 1] = button;
                new KeyHold(*button, times_.hold, click, [this, key] { HoldPreset(key); });
                BindKeys(*button);
                // Chains each preset key to the one before it, so Tab visits them in the table's
                // order.
                if (previousPreset != nullptr) setTabOrder(previousPreset, button);
                previousPreset = button;
                break;
            }
            case ControlKind::Panel:
                panel = new QFrame(this);
                panel->setObjectName(control.name);
                panel->setGeometry(place);
                panel->setFrameStyle(QFrame::Panel | QFrame::Raised);
                panel->setLineWidth(1);
                panel->setAutoFillBackground(true);
                Paint(*panel, QPalette::Window, Qt::black);
                break;
            case ControlKind::Readout:
            case ControlKind::Indicator: {
                QWidget& parent =
                    control.kind == ControlKind::Readout ? static_cast<QWidget&>(*panel) : *this;
                QLabel* label = AddLabel(parent, control.name, place, FontOf(control));
                label->setText(control.caption);
                label->setAlignment(AlignmentOf(control.alignment));
                // The ink is kept with the label because its colour depends on the face and on
                // muting; Ink works it out again whenever either changes.
                inkedLabels_.emplace_back(label, control.ink);
                break;
            }
        }
    }
    // Looked up by object name, so these names must match the table's. A name that is not found
    // gives a null pointer, which the code here and in RadioChanged does not expect.
    muteKey_ = findChild<QAbstractButton*>("SpeedButton2");
    memoryKey_ = findChild<QAbstractButton*>("SpeedButton1");
    const auto label = [this](const char* name) { return findChild<QLabel*>(name); };
    label2_ = label("Label2");
    label2_->setAutoFillBackground(true);
    stationName_ = label("Label10");
    label1_ = label("Label1");
    label4_ = label("Label4");
    label3_ = label("Label3");
    label3_->setAutoFillBackground(true);
    muteIndicator_ = label("Label5");
    memoryIndicator_ = label("Label6");
    presetIndicator_ = label("Label7");
    boardMissingIndicator_ = label("Label9");
    notice_ = label("Label8");
    notice_->setAutoFillBackground(true);
    Paint(*notice_, QPalette::Window, Qt::black);
    notice_->hide();
    // Needs the lookups above: on a full screen Ink also paints the memory indicator.
    Ink(radio_.Muted());
}

// The texts' inks, of the face worn and of the sound.
void TForm1::Ink(bool muted) {
    const PanelFace face = FaceOf(*this);
    const front::Inks& inks = InksFor(face);
    // Set at once: every change of the window's palette goes down to all its controls.
    QPalette window = palette();
    window.setColor(QPalette::WindowText, ColourOf(inks.readout));
    // The edges of the readout panel's frame, white by day.
    for (const QPalette::ColorRole edge :
         {QPalette::Light, QPalette::Midlight, QPalette::Mid, QPalette::Dark, QPalette::Shadow})
        window.setColor(edge, face == PanelFace::Night ? ColourOf(inks.dimmed)
                                                       : QApplication::palette().color(edge));
    setPalette(window);
    for (const auto& [label, ink] : inkedLabels_)
        Paint(*label, QPalette::WindowText, ColourOf(InkOf(ink, face, muted)));
    // On the car face an armed MEMORY is the display's warning, seen at a glance.
    if (isFullScreen())
        Paint(*memoryIndicator_, QPalette::WindowText, ColourOf(InksFor(face).warning));
}

// Keeps a pointer to the night face, which must therefore live as long as this form uses it. The
// face is looked at again both when it reports a change and at each tick of the timer, which
// catches a change that comes with time alone. Loading is last and inside Handle, so a failure is
// reported with the callback and the timer already in place.
void TForm1::FollowNight(NightFace& night) {
    night_ = &night;
    night.OnChange([this] { ShowFace(); });
    nightCheck_.setInterval(times_.nightCheck);
    connect(&nightCheck_, &QTimer::timeout, this, &TForm1::ShowFace);
    nightCheck_.start();
    Handle([&night] { night.Load(); });
}

// Uses night_ unchecked; the callback and the timer that lead here are both set up in FollowNight
// after it is set.
void TForm1::ShowFace() { Wear(night_->Dark() ? PanelFace::Night : PanelFace::Day); }

void TForm1::Wear(PanelFace face) {
    // The night timer comes through here at each tick, and an unchanged face costs no repainting.
    if (face == FaceOf(*this)) return;
    WearFace(*this, face);
    setWindowIcon(face == PanelFace::Night ? DimmedIcon(ProgramIcon()) : ProgramIcon());
    // Ink reads the face back from the window, so WearFace has to come first.
    Ink(radio_.Muted());
}

// Without this the radio would keep a destroyed observer and call it at its next change.
TForm1::~TForm1() { radio_.RemoveObserver(*this); }

// Brings the whole panel to the radio's present state, whatever it was that changed, so a new
// readout needs only its line here.
void TForm1::RadioChanged() {
    const FaceplateState shown = FaceplateStateOf(radio_);
    const auto show = [](QLabel& label, const std::optional<std::string>& text) {
        // An absent text leaves the label as it was; an empty one clears it.
        if (text) label.setText(QString::fromStdString(*text));
    };
    // Ends the old notice before the board's is considered. The other way round, the new notice
    // would be hidden as soon as it was shown.
    EndNotice();
    if (const std::string notice = boardNotice_.After(radio_); !notice.empty())
        ShowNotice(QString::fromStdString(notice));
    show(*label2_, shown.frequency);
    Ink(shown.muted);
    const QString name = QString::fromStdString(shown.stationName);
    ShowStationName(name);
    show(*label1_, shown.word);
    show(*label4_, shown.raw);
    label3_->setText(QString::fromStdString(shown.adapterCount));
    // Setting the latch from code emits no clicked, so showing the radio's state does not run the
    // key's handler again.
    muteKey_->setChecked(shown.muted);
    memoryKey_->setChecked(shown.memoryArmed);
    const front::DisplayWindow& window = shown.display;
    muteIndicator_->setText(QString::fromStdString(window.mute));
    memoryIndicator_->setText(QString::fromStdString(window.memory));
    presetIndicator_->setText(QString::fromStdString(window.preset));
    boardMissingIndicator_->setText(QString::fromStdString(window.boardMissing));
    for (int key = 1; key <= PresetKeyCount; ++key) {
        // With litKey at 3, the key at index 2 is lit and the others go dark, so the previous
        // light needs no separate clearing.
        presetKeys_[key - 1]->SetLit(window.litKey == key);
        presetKeys_[key - 1]->SetName(QString::fromStdString(radio_.PresetName(key)));
    }
    // After the loop, when every preset key has its new name.
    ShareNameSize(*this);
    KeepMemoryTimer();
}

void TForm1::ShowStationName(const QString& name) { ShowWholeName(*stationName_, name); }

// Called after a radio change and after a change of window state, since both feed the decision.
// Whether the timer already runs is passed in too: starting a running timer would begin its whole
// interval again, and changes that kept coming could put off the disarming.
void TForm1::KeepMemoryTimer() {
    switch (front::MemoryTimeOut(radio_.MemoryArmed(), isFullScreen(), memoryDisarm_.isActive())) {
        case front::TimerChange::Keep:
            break;
        case front::TimerChange::Start:
            memoryDisarm_.start();
            break;
        case front::TimerChange::Stop:
            memoryDisarm_.stop();
            break;
    }
}

// Entering or leaving the full screen does not go through RadioChanged, so the MEMORY timer and
// the warning ink are brought up to date here.
void TForm1::changeEvent(QEvent* event) {
    if (event->type() == QEvent::WindowStateChange) {
        KeepMemoryTimer();
        Ink(radio_.Muted());
    }
    QWidget::changeEvent(event);
}

// Raised above its sibling labels each time it is shown. Starting the timer again gives a second
// notice its full time instead of the rest of the first one's.
void TForm1::ShowNotice(const QString& text) {
    notice_->setText(text);
    notice_->setAccessibleName(QString::fromStdString(front::AccessibleNotice(text.toStdString())));
    notice_->show();
    notice_->raise();
    noticeTime_.start();
}

// Reached from the timer and from RadioChanged. Stopping the timer in the second case keeps an old
// timeout from cutting short a later notice.
void TForm1::EndNotice() {
    noticeTime_.stop();
    notice_->hide();
}

// Runs steps that may throw on behalf of Qt callbacks, because an exception must not pass through
// Qt's event loop. Steps after the one that threw are skipped, and what was done before it is not
// undone. Exceptions not derived from std::exception are not caught.
void TForm1::Handle(const std::function<void()>& steps) {
    try {
        steps();
    } catch (const std::exception& error) {
        errors_.ShowError(ErrorDialogText(error.what()));
    }
}

void TForm1::closeEvent(QCloseEvent* event) {
    OnClose();
    event->accept();
}

bool TForm1::MuteKeyDown() const { return muteKey_->isChecked(); }

bool TForm1::MemoryKeyDown() const { return memoryKey_->isChecked(); }

void TForm1::StopMemoryTimeOut() { memoryDisarm_.stop(); }

void TForm1::Notice(const std::string& text) { ShowNotice(QString::fromStdString(text)); }

// The radio's own actions are tried first, and a true result ends the matter; the switch handles
// those that need the window or its keys.
void TForm1::Act(PanelAction action) {
    if (ActOnRadio(action)) return;
    switch (action) {
        case PanelAction::PressMute:
            // click() flips the latch and emits clicked, so the keyboard takes the same path as a
            // finger. setChecked would move the key without running its handler.
            muteKey_->click();
            break;
        case PanelAction::ToggleFullScreen:
            ToggleFullScreen(*this);
            break;
        case PanelAction::LeaveFullScreen:
            LeaveFullScreen(*this);
            break;
        case PanelAction::ToggleNight:
            // Does nothing until FollowNight has supplied a night face.
            if (night_ != nullptr) Handle([this] { night_->Toggle(); });
            break;
        default:
            break;
    }
}

// The adapter count, the box and the station dialogs share one Handle, so a failure in one of them
// is reported and ends the rest. A choice other than export or import leaves nothing more to do.
void TForm1::BitBtn13Click() {
    Handle([this] {
        const InformationChoice choice = ShowInformationBox(
            *this, radio_.CountAdaptersNow(), setting_, front::BoardFailureText(radio_));
        if (choice == InformationChoice::ExportStations) ExportStationsByDialog(*this, radio_);
        if (choice == InformationChoice::ImportStations) ImportStationsByDialog(*this, radio_);
    });
}

}  // namespace mirelkan
