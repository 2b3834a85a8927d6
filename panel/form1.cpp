#include "panel/form1.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCloseEvent>
#include <QFontMetrics>
#include <QFrame>
#include <QLabel>
#include <QShortcut>
#include <exception>

#include "front/display_window.h"
#include "front/memory_time_out.h"
#include "front/night_face.h"
#include "front/plate_fonts.h"
#include "front/program_title.h"
#include "panel/error_dialog.h"
#include "panel/faceplate.h"
#include "panel/key_caps.h"
#include "panel/key_hold.h"
#include "panel/key_shortcuts.h"
#include "panel/media_keys.h"
#include "panel/name_faces.h"
#include "panel/panel_face.h"
#include "panel/panel_fonts.h"
#include "panel/panel_on_screen.h"
#include "panel/plate_layout.h"
#include "panel/program_icon.h"
#include "radio/seek_step.h"

namespace mirelkan {

namespace {

// The plate's places and the sizes of its faces.
using namespace front;

template <typename Key>
Key* AddKey(QWidget& form, const char* name, const QRect& geometry, const QString& caption,
            int fontSize) {
    auto* key = new Key(caption, &form);
    key->setObjectName(name);
    key->setGeometry(geometry);
    key->setFont(DisplayFont(fontSize));
    return key;
}

LatchingKey* AddLatchingKey(QWidget& form, const char* name, const QRect& geometry,
                            const char* caption, int group) {
    auto* key = AddKey<LatchingKey>(form, name, geometry, caption, LatchingKeyFontSize);
    key->setCheckable(true);
    key->setFocusPolicy(Qt::NoFocus);
    // A group of its own that is not exclusive: the key may come up with no other key down.
    auto* keys = new QButtonGroup(&form);
    keys->setExclusive(false);
    keys->addButton(key, group);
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

void Paint(QWidget& widget, QPalette::ColorRole role, const QColor& colour) {
    QPalette palette = widget.palette();
    palette.setColor(role, colour);
    widget.setPalette(palette);
}

}  // namespace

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
    AddKeysAtTheRight();
    AddStepKeys();
    AddPresetKeys();
    AddReadoutPanel();
    AddDisplayWindow();
    BindMediaKeys(*this, {.playPause = [this] { muteKey_->click(); },
                          .pause = [this] { Handle([this] { radio_.SetMuted(true); }); },
                          .next = [this] { Handle([this] { radio_.NextPreset(); }); },
                          .previous = [this] { Handle([this] { radio_.PreviousPreset(); }); },
                          .seekForward = [this] { Step(SeekStep); },
                          .seekBackward = [this] { Step(-SeekStep); }});
    connect(new QShortcut(QKeySequence(Qt::Key_F11), this), &QShortcut::activated, this,
            [this] { ToggleFullScreen(*this); });
    connect(new QShortcut(QKeySequence(Qt::Key_Escape), this), &QShortcut::activated, this,
            [this] { LeaveFullScreen(*this); });

    noticeTime_.setSingleShot(true);
    noticeTime_.setInterval(times_.notice);
    connect(&noticeTime_, &QTimer::timeout, this, &TForm1::EndNotice);
    memoryDisarm_.setSingleShot(true);
    memoryDisarm_.setInterval(times_.memoryDisarm);
    connect(&memoryDisarm_, &QTimer::timeout, this,
            [this] { Handle([this] { radio_.SetMemoryArmed(false); }); });
    radio_.AddObserver(*this);
}

void TForm1::AddKeysAtTheRight() {
    muteKey_ = AddLatchingKey(*this, "SpeedButton2", RectOf(MuteKeyPlace), "MUTE", 2);
    memoryKey_ = AddLatchingKey(*this, "SpeedButton1", RectOf(MemoryKeyPlace), "MEMORY", 1);
    connect(muteKey_, &QAbstractButton::clicked, this, [this] { SpeedButton2Click(); });
    connect(memoryKey_, &QAbstractButton::clicked, this, [this] { SpeedButton1Click(); });
    BindKeys(*muteKey_);
    BindKeys(*memoryKey_);

    auto* info =
        AddKey<FlatKey>(*this, "BitBtn13", RectOf(InformationKeyPlace), "i", LatchingKeyFontSize);
    info->setFocusPolicy(Qt::NoFocus);
    // Holding it is how a finger leaves the full screen, where there is no keyboard.
    new KeyHold(
        *info, times_.hold, [this] { BitBtn13Click(); }, [this] { ToggleFullScreen(*this); });
    BindKeys(*info);
}

void TForm1::AddStepKeys() {
    struct StepKey {
        const char* name;
        QRect place;
        const char* caption;
        void (front::KeyHandlers::*click)();
    };
    const StepKey stepKeys[] = {
        {"BitBtn5", RectOf(DownOneMhzKeyPlace), "<< 1 MHz", &TForm1::BitBtn5Click},
        {"BitBtn4", RectOf(UpOneMhzKeyPlace), "1 MHz >>", &TForm1::BitBtn4Click},
        {"BitBtn2", RectOf(DownTenthKeyPlace), "<< 0,5 MHz", &TForm1::BitBtn2Click},
        {"BitBtn3", RectOf(UpTenthKeyPlace), "0,5 MHz >>", &TForm1::BitBtn3Click},
    };
    for (const StepKey& step : stepKeys) {
        auto* key = AddKey<FlatKey>(*this, step.name, step.place, step.caption, StepKeyFontSize);
        key->setFocusPolicy(Qt::ClickFocus);
        // Tuning keys repeat while held, as a radio's do.
        key->setAutoRepeat(true);
        key->setAutoRepeatDelay(static_cast<int>(RepeatDelay.count()));
        key->setAutoRepeatInterval(static_cast<int>(RepeatInterval.count()));
        connect(key, &QAbstractButton::clicked, this,
                [this, click = step.click] { (this->*click)(); });
        BindKeys(*key);
    }
}

void TForm1::AddPresetKeys() {
    // Keys "1" to "8", in the order Tab visits them.
    const std::pair<const char*, void (front::KeyHandlers::*)()> presetKeys[] = {
        {"BitBtn1", &TForm1::BitBtn1Click},   {"BitBtn6", &TForm1::BitBtn6Click},
        {"BitBtn7", &TForm1::BitBtn7Click},   {"BitBtn8", &TForm1::BitBtn8Click},
        {"BitBtn9", &TForm1::BitBtn9Click},   {"BitBtn10", &TForm1::BitBtn10Click},
        {"BitBtn11", &TForm1::BitBtn11Click}, {"BitBtn12", &TForm1::BitBtn12Click},
    };
    QWidget* previous = nullptr;
    for (int key = 1; key <= PresetKeyCount; ++key) {
        const auto& [name, click] = presetKeys[key - 1];
        const QString caption = QString::number(key);
        auto* button = AddKey<RoundKey>(*this, name, RectOf(PresetKeyPlaces[key - 1]), caption,
                                        PresetKeyFontSize);
        presetKeys_[key - 1] = button;
        new KeyHold(
            *button, times_.hold, [this, tap = click] { (this->*tap)(); },
            [this, key] { HoldPreset(key); });
        BindKeys(*button);
        if (previous != nullptr) setTabOrder(previous, button);
        previous = button;
    }
}

void TForm1::AddReadoutPanel() {
    auto* panel = new QFrame(this);
    panel->setObjectName("Panel1");
    panel->setGeometry(RectOf(ReadoutPanelPlace));
    panel->setFrameStyle(QFrame::Panel | QFrame::Raised);
    panel->setLineWidth(1);
    panel->setAutoFillBackground(true);
    Paint(*panel, QPalette::Window, Qt::black);

    label2_ = AddLabel(*panel, "Label2", RectOf(FrequencyDisplayPlace),
                       DisplayFont(FrequencyDisplayFontSize));
    label2_->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    label2_->setAutoFillBackground(true);
    stationName_ = AddLabel(*panel, "Label10", RectOf(StationNamePlace),
                            NameFont(QString(), StationNameFontSize));
    stationName_->setText(QString());
    stationName_->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    label1_ = AddLabel(*panel, "Label1", RectOf(WordReadoutPlace), ReadoutFont(WindowFontSize));
    label4_ = AddLabel(*panel, "Label4", RectOf(RawReadoutPlace), ReadoutFont(WindowFontSize));
    label3_ = AddLabel(*panel, "Label3", RectOf(AdapterCountPlace), font());
    label3_->setAutoFillBackground(true);
}

// The faceplate's display window, above MUTE, shows what a car radio shows there.
void TForm1::AddDisplayWindow() {
    const auto indicator = [this](const char* name, const QRect& place, int fontSize) {
        QLabel* label = AddLabel(*this, name, place, DisplayFont(fontSize));
        label->setText(QString());
        label->setAlignment(Qt::AlignCenter);
        return label;
    };
    muteIndicator_ = indicator("Label5", RectOf(MuteIndicatorPlace), IndicatorFontSize);
    memoryIndicator_ = indicator("Label6", RectOf(MemoryIndicatorPlace), IndicatorFontSize);
    presetIndicator_ = indicator("Label7", RectOf(PresetIndicatorPlace), PresetNumberFontSize);
    // Where the preset stands, whose ring still glows: the missing board matters more.
    boardMissingIndicator_ = indicator("Label9", RectOf(PresetIndicatorPlace), IndicatorFontSize);
    notice_ = indicator("Label8", RectOf(NoticePlace), NoticeFontSize);
    notice_->setAutoFillBackground(true);
    Paint(*notice_, QPalette::Window, Qt::black);
    notice_->hide();
    Ink();
}

// The display's inks, of the face worn and of the sound: the frequency dims while muted, still
// there, plainly not playing; amber is the one warning the display gives.
void TForm1::Ink() {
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
    for (QLabel* label : {label2_, stationName_})
        Paint(*label, QPalette::WindowText, ColourOf(radio_.Muted() ? inks.dimmed : inks.display));
    for (QLabel* label : {muteIndicator_, memoryIndicator_, presetIndicator_, notice_})
        Paint(*label, QPalette::WindowText, ColourOf(inks.display));
    Paint(*boardMissingIndicator_, QPalette::WindowText, ColourOf(inks.warning));
}

void TForm1::FollowNight(NightFace& night) {
    night_ = &night;
    night.OnChange([this] { ShowFace(); });
    nightCheck_.setInterval(times_.nightCheck);
    connect(&nightCheck_, &QTimer::timeout, this, &TForm1::ShowFace);
    nightCheck_.start();
    // N, for night: a key no other control of the panel uses.
    connect(new QShortcut(QKeySequence(Qt::Key_N), this), &QShortcut::activated, this,
            [this] { Handle([this] { night_->Toggle(); }); });
    Handle([&night] { night.Load(); });
}

void TForm1::ShowFace() { Wear(night_->Dark() ? PanelFace::Night : PanelFace::Day); }

void TForm1::Wear(PanelFace face) {
    if (face == FaceOf(*this)) return;
    WearFace(*this, face);
    Ink();
}

TForm1::~TForm1() { radio_.RemoveObserver(*this); }

void TForm1::RadioChanged() {
    const auto show = [](QLabel& label, const std::optional<std::string>& text) {
        if (text) label.setText(QString::fromStdString(*text));
    };
    EndNotice();
    show(*label2_, radio_.FrequencyDisplay());
    Ink();
    ShowStationName();
    show(*label1_, radio_.WordReadout());
    show(*label4_, radio_.RawReadout());
    label3_->setText(QString::number(radio_.AdapterCount()));
    muteKey_->setChecked(radio_.Muted());
    memoryKey_->setChecked(radio_.MemoryArmed());
    const front::DisplayWindow window = front::DisplayWindowOf(radio_);
    muteIndicator_->setText(QString::fromStdString(window.mute));
    memoryIndicator_->setText(QString::fromStdString(window.memory));
    presetIndicator_->setText(QString::fromStdString(window.preset));
    boardMissingIndicator_->setText(QString::fromStdString(window.boardMissing));
    const QString name = QString::fromStdString(radio_.LitPresetName());
    for (int key = 1; key <= PresetKeyCount; ++key) {
        presetKeys_[key - 1]->SetLit(window.litKey == key);
        presetKeys_[key - 1]->SetName(window.litKey == key ? name : QString());
    }
    KeepMemoryTimer();
}

// Cut to the label with an ellipsis rather than at a letter's edge; the whole name is the
// label's tooltip.
void TForm1::ShowStationName() {
    const QString name = QString::fromStdString(radio_.LitPresetName());
    const QFont font = NameFont(name, StationNameFontSize);
    stationName_->setFont(font);
    stationName_->setText(
        QFontMetrics(font).elidedText(name, Qt::ElideRight, stationName_->contentsRect().width()));
    stationName_->setToolTip(name);
}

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

void TForm1::changeEvent(QEvent* event) {
    if (event->type() == QEvent::WindowStateChange) KeepMemoryTimer();
    QWidget::changeEvent(event);
}

void TForm1::ShowNotice(const QString& text) {
    notice_->setText(text);
    notice_->show();
    notice_->raise();
    noticeTime_.start();
}

void TForm1::EndNotice() {
    noticeTime_.stop();
    notice_->hide();
}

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

void TForm1::BitBtn13Click() {
    Handle([this] { ShowInformationBox(*this, radio_.CountAdaptersNow(), setting_); });
}

}  // namespace mirelkan
