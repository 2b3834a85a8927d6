#include "panel/panel_on_screen.h"

#include <QAbstractButton>
#include <QEvent>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QLabel>
#include <QPalette>
#include <QScreen>
#include <QWidget>
#include <QWindow>
#include <algorithm>
#include <cmath>
#include <vector>

#include "front/window_fit.h"
#include "panel/full_screen_layout.h"

namespace mirelkan {

namespace {

// Rounded down, so that it fits where the exact size would; the slack keeps a scale taken from a
// width from losing a pixel of that very width.
int FloorPixels(qreal length) { return static_cast<int>(std::floor(length + 1e-6)); }

// Every control of the panel with its place and font at the plate's own size, so that the
// panel can be laid out again at any scale without the roundings adding up.
class PlateLayout {
public:
    explicit PlateLayout(QWidget& form) {
        form_.font = form.font();
        for (QWidget* control : form.findChildren<QWidget*>())
            if (!control->isWindow())
                controls_.push_back(
                    {control, control->geometry(), control->font(), TextOf(*control)});
    }

    // Lays the controls out for the plate at this rectangle of the window. Both edges of a
    // control are scaled, so that neighbours stay neighbours. Where they are already, as a
    // window at the plate's own size starts, nothing is measured again.
    void Arrange(QWidget& form, const QRect& plate) {
        if (plate == arranged_) return;
        arranged_ = plate;
        const qreal scale = qreal(plate.width()) / PlateSize.width();
        form.setFont(Scaled(form_.font, scale, QString()));
        for (const Control& control : controls_) {
            const QPoint offset =
                control.widget->parentWidget() == &form ? plate.topLeft() : QPoint(0, 0);
            const QRect& at = control.geometry;
            const QPoint topLeft(std::lround(at.left() * scale), std::lround(at.top() * scale));
            const QPoint end(std::lround((at.right() + 1) * scale),
                             std::lround((at.bottom() + 1) * scale));
            control.widget->setGeometry(QRect(topLeft + offset, end + offset - QPoint(1, 1)));
            control.widget->setFont(Scaled(control.font, scale, control.text));
        }
    }

    // The controls have been laid out otherwise (the full-screen face): the next Arrange lays
    // them out again wherever the plate is.
    void Forget() { arranged_ = QRect(); }

private:
    struct Control {
        QWidget* widget;
        QRect geometry;
        QFont font;
        QString text;  // what it showed at the plate's size
    };

    static QString TextOf(const QWidget& control) {
        if (const auto* label = qobject_cast<const QLabel*>(&control)) return label->text();
        if (const auto* key = qobject_cast<const QAbstractButton*>(&control)) return key->text();
        return {};
    }

    // Rounded down, so that a text that fits its control at the plate's size still fits. A face
    // hinted to whole-pixel advances, which lets 24 digits fill the word readout at 11 px, would
    // overflow it at 10: there the advances are left fractional, and only if that is not enough
    // is the size brought down further.
    static QFont Scaled(QFont font, qreal scale, const QString& text) {
        if (font.pixelSize() <= 0) return font;
        // A quarter pixel over is the metrics' own rounding of 1/64 px a glyph, not a wider text.
        const qreal room = QFontMetricsF(font).horizontalAdvance(text) * scale + 0.25;
        const auto fits = [&] { return QFontMetricsF(font).horizontalAdvance(text) <= room; };
        font.setPixelSize(std::max(1, FloorPixels(font.pixelSize() * scale)));
        if (!fits()) font.setHintingPreference(QFont::PreferNoHinting);
        while (font.pixelSize() > 1 && !fits()) font.setPixelSize(font.pixelSize() - 1);
        return font;
    }

    Control form_{};
    std::vector<Control> controls_;
    QRect arranged_{QPoint(0, 0), PlateSize};
};

// The window's palette with the ground behind the plate black full screen, where the plate leaves
// bands of it, and the face's own windowed. Every other colour the palette sets stays: the face
// worn sets them (the night's dark frame edges and readout ink), whichever way the window shows.
QPalette WithGround(const QPalette& palette, bool full) {
    QPalette kept;
    for (int group = 0; group < QPalette::NColorGroups; ++group)
        for (int role = 0; role < QPalette::NColorRoles; ++role) {
            const auto colourGroup = QPalette::ColorGroup(group);
            const auto colourRole = QPalette::ColorRole(role);
            if (colourRole != QPalette::Window && palette.isBrushSet(colourGroup, colourRole))
                kept.setBrush(colourGroup, colourRole, palette.brush(colourGroup, colourRole));
        }
    if (full) kept.setColor(QPalette::Window, Qt::black);
    return kept;
}

QScreen* ScreenOf(const QWidget& form) {
    QScreen* screen = QGuiApplication::screenAt(WindowPosition);
    return screen != nullptr ? screen : form.screen();
}

// Keeps the panel fitted to its screen, windowed or filling it. A window system may tell the
// window's frame only once the window is shown, and may size a full-screen window more than once:
// the panel is fitted again then. What the window system grants is read from the reports it sends
// the window, never from the panel's own requests.
class PanelOnScreen final : public QObject {
public:
    explicit PanelOnScreen(QWidget& form) : QObject(&form), form_(form), layout_(form) {
        form.installEventFilter(this);
    }

    void Place(Showing showing) {
        showing_ = showing;
        granted_ = false;
        askedAgain_ = false;
        const bool shown = form_.isVisible();
        const bool full = showing == Showing::FullScreen;
        form_.setPalette(WithGround(form_.palette(), full));
        form_.setAutoFillBackground(full);
        form_.setWindowFlag(Qt::FramelessWindowHint, full);
        if (full) {
            form_.setMinimumSize(0, 0);
            form_.setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
            form_.setGeometry(ScreenOf(form_)->geometry());
            form_.setWindowState(form_.windowState() | Qt::WindowFullScreen);
        } else {
            form_.setWindowState(form_.windowState() & ~Qt::WindowFullScreen);
        }
        form_.winId();  // the window's frame is known once it exists, on some systems
        // A hidden window may have been made anew; installing twice installs once.
        form_.windowHandle()->installEventFilter(this);
        Fit();
        if (shown) Show();
    }

    void Show() {
        form_.show();
        form_.activateWindow();
    }

    Showing Now() const { return showing_; }

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == form_.windowHandle()) {
            if (event->type() == QEvent::WindowStateChange && event->spontaneous()) StateReported();
            return false;
        }
        if (watched != &form_) return false;
        const QEvent::Type type = event->type();
        if (showing_ == Showing::FullScreen && type == QEvent::Resize)
            Fit();
        else if (showing_ == Showing::Windowed &&
                 (type == QEvent::Show || type == QEvent::Move || type == QEvent::Resize) &&
                 form_.windowHandle() != nullptr && form_.windowHandle()->frameMargins() != frame_)
            Fit();
        return false;
    }

private:
    // The window system's word on the window's state, before the window itself takes it. A
    // window manager that takes the window out of the full screen, or puts it there, is followed.
    // A Wayland compositor answers every request with the states it grants, and may answer the
    // first before it has weighed the request (cage grants nothing asked before its first
    // answer): a full screen never granted yet is asked for once more, and the window keeps its
    // full-screen state meanwhile.
    void StateReported() {
        QWindow& window = *form_.windowHandle();
        const bool full = window.windowStates() & Qt::WindowFullScreen;
        if (showing_ == Showing::Windowed) {
            if (full) PlaceLater(Showing::FullScreen);
        } else if (full) {
            granted_ = true;
        } else if (granted_) {
            PlaceLater(Showing::Windowed);
        } else if (!askedAgain_) {
            askedAgain_ = true;
            window.setWindowStates(window.windowStates() | Qt::WindowFullScreen);
        }
    }

    // Placing may make the window anew: not while it is handling an event of its own.
    void PlaceLater(Showing showing) {
        QMetaObject::invokeMethod(
            this, [this, showing] { Place(showing); }, Qt::QueuedConnection);
    }

    void Fit() {
        if (showing_ == Showing::FullScreen) {
            // From the plate's own fonts, not from those a smaller window scaled and hinted.
            layout_.Arrange(form_, QRect(QPoint(0, 0), PlateSize));
            ArrangeFullScreen(form_);
            layout_.Forget();
            return;
        }
        PutAwayFullScreen(form_);
        frame_ = form_.windowHandle()->frameMargins();
        const WindowFit fit = FitWindow(ScreenOf(form_)->availableGeometry(), frame_);
        layout_.Arrange(form_, QRect(QPoint(0, 0), fit.clientSize));
        form_.setFixedSize(fit.clientSize);
        form_.move(fit.position);
    }

    QWidget& form_;
    Showing showing_ = Showing::Windowed;
    // Since it was last placed: whether the window system has put the window in the full screen,
    // and whether the full screen has been asked for again.
    bool granted_ = false;
    bool askedAgain_ = false;
    PlateLayout layout_;
    QMargins frame_;
};

PanelOnScreen& OnScreen(QWidget& form) {
    for (QObject* child : form.children())
        if (auto* onScreen = dynamic_cast<PanelOnScreen*>(child)) return *onScreen;
    return *new PanelOnScreen(form);
}

}  // namespace

// Qt scales for the screen itself: the monitor's own scale is 1 here.
WindowFit FitWindow(const QRect& available, const QMargins& frame) {
    const front::WindowFit fit =
        front::FitWindow({available.left(), available.top(), available.width(), available.height()},
                         {frame.left(), frame.top(), frame.right(), frame.bottom()}, 1);
    return {QPoint(fit.left, fit.top), QSize(fit.clientWidth, fit.clientHeight)};
}

void PlacePanel(QWidget& form, Showing showing) { OnScreen(form).Place(showing); }

void ShowPanel(QWidget& form) { OnScreen(form).Show(); }

void ToggleFullScreen(QWidget& form) {
    PanelOnScreen& onScreen = OnScreen(form);
    onScreen.Place(onScreen.Now() == Showing::FullScreen ? Showing::Windowed : Showing::FullScreen);
}

void LeaveFullScreen(QWidget& form) {
    PanelOnScreen& onScreen = OnScreen(form);
    if (onScreen.Now() == Showing::FullScreen) onScreen.Place(Showing::Windowed);
}

}  // namespace mirelkan
