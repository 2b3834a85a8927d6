#include "panel/car_face_box.h"

#include <QAbstractButton>
#include <QEvent>
#include <QFontMetricsF>
#include <QGridLayout>
#include <QGuiApplication>
#include <QLabel>
#include <QMessageBox>
#include <QMouseEvent>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QShortcut>
#include <QStyleHints>
#include <QTextEdit>
#include <algorithm>
#include <cmath>
#include <utility>

#include "front/car_face_sheet.h"
#include "front/full_screen_face.h"

namespace mirelkan {

namespace {

// On the sheet, but for its keys, a scroll bar and the details (which scroll themselves): a drag
// scrolls its text, as a finger expects of a touch screen, and a tap, a press and release no
// further apart than the platform's drag distance, closes the box as its own OK key does.
class TapClosesDragScrolls final : public QObject {
public:
    explicit TapClosesDragScrolls(QMessageBox& box) : QObject(&box), box_(box) { Watch(box); }

    bool eventFilter(QObject* watched, QEvent* event) override {
        const QEvent::Type type = event->type();
        if (type == QEvent::ChildAdded) {
            if (auto* child = qobject_cast<QWidget*>(static_cast<QChildEvent*>(event)->child()))
                Watch(*child);
            return false;
        }
        if ((type != QEvent::MouseButtonPress && type != QEvent::MouseMove &&
             type != QEvent::MouseButtonRelease) ||
            qobject_cast<QAbstractButton*>(watched) != nullptr || Scrolls(watched))
            return false;
        const auto& mouse = static_cast<const QMouseEvent&>(*event);
        const QPoint at = mouse.globalPosition().toPoint();
        QScrollBar* bar = Bar();
        if (type == QEvent::MouseButtonPress) {
            pressedAt_ = at;
            pressedScroll_ = bar != nullptr ? bar->value() : 0;
            dragging_ = false;
        } else if (type == QEvent::MouseMove) {
            if (!(mouse.buttons() & Qt::LeftButton)) return false;
            dragging_ = dragging_ || (at - pressedAt_).manhattanLength() >=
                                         QGuiApplication::styleHints()->startDragDistance();
            if (dragging_ && bar != nullptr)
                bar->setValue(pressedScroll_ - (at.y() - pressedAt_.y()));
        } else if (!std::exchange(dragging_, false)) {
            if (QAbstractButton* ok = box_.button(QMessageBox::Ok)) ok->click();
        }
        return true;
    }

private:
    void Watch(QWidget& widget) {
        widget.installEventFilter(this);
        for (QWidget* child : widget.findChildren<QWidget*>()) child->installEventFilter(this);
    }

    bool Scrolls(QObject* watched) const {
        for (QObject* at = watched; at != nullptr && at != &box_; at = at->parent())
            if (qobject_cast<QTextEdit*>(at) != nullptr || qobject_cast<QScrollBar*>(at) != nullptr)
                return true;
        return false;
    }

    // The text's, once the box is shown and its text in a scroll area.
    QScrollBar* Bar() const {
        auto* scroll = box_.findChild<QScrollArea*>("CarFaceBoxScroll");
        return scroll != nullptr ? scroll->verticalScrollBar() : nullptr;
    }

    QMessageBox& box_;
    QPoint pressedAt_;
    int pressedScroll_ = 0;
    bool dragging_ = false;
};

// Lays the box over its whole screen once it is shown, whatever size the box gives itself, with
// its text in a scroll area: at 4 mm the "i" box's text is taller than an 800x480 screen.
class CoversTheScreen final : public QObject {
public:
    explicit CoversTheScreen(QMessageBox& box) : QObject(&box), box_(box) {
        box.installEventFilter(this);
    }

    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Show) Scroll();
        if (event->type() == QEvent::Show || event->type() == QEvent::Resize) Cover();
        return false;
    }

private:
    // Done at the show, when the box has laid itself out for the last time.
    void Scroll() {
        auto* text = box_.findChild<QLabel*>("qt_msgbox_label");
        auto* grid = qobject_cast<QGridLayout*>(box_.layout());
        if (text == nullptr || grid == nullptr || qobject_cast<QScrollArea*>(text->parentWidget()))
            return;
        const int index = grid->indexOf(text);
        if (index < 0) return;
        int row, column, rows, columns;
        grid->getItemPosition(index, &row, &column, &rows, &columns);
        grid->removeWidget(text);
        auto* scroll = new QScrollArea(&box_);
        scroll->setObjectName("CarFaceBoxScroll");
        scroll->setFrameShape(QFrame::NoFrame);
        scroll->setWidgetResizable(true);
        scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        scroll->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
        text->setWordWrap(true);
        scroll->setWidget(text);
        scroll->viewport()->setAutoFillBackground(false);
        text->setAutoFillBackground(false);
        grid->addWidget(scroll, row, column, rows, columns);
        grid->setRowStretch(row, 1);
    }

    void Cover() {
        if (auto* text = box_.findChild<QLabel*>("qt_msgbox_label")) text->setWordWrap(true);
        const QRect screen = box_.screen()->geometry();
        if (box_.minimumSize() != screen.size() || box_.maximumSize() != screen.size())
            box_.setFixedSize(screen.size());
        if (box_.pos() != screen.topLeft()) box_.move(screen.topLeft());
    }

    QMessageBox& box_;
};

double PixelsPerMm(const QScreen& screen) {
    const qreal dpi = screen.physicalDotsPerInch() / screen.devicePixelRatio();
    return (std::isfinite(dpi) && dpi > 0 ? dpi : 96) / 25.4;
}

// The least pixel size at which the font's capitals stand the given height.
int PixelSizeForCapitals(QFont font, double capitals) {
    font.setPixelSize(100);
    const double per100 = QFontMetricsF(font).tightBoundingRect("MEH").height();
    return static_cast<int>(std::ceil(capitals * 100 / std::max(per100, 1.0)));
}

}  // namespace

void DressForTheCarFace(QMessageBox& box, const QScreen& screen, int openingKey) {
    box.setWindowFlag(Qt::FramelessWindowHint);
    const double perMm = front::SheetPixelsPerMm(PixelsPerMm(screen));
    QFont font = box.font();
    font.setPixelSize(PixelSizeForCapitals(font, front::LeastTextMm * perMm));
    box.setFont(font);
    const int side = static_cast<int>(std::ceil(front::LeastTargetMm * perMm));
    for (QAbstractButton* button : box.buttons()) button->setMinimumSize(side * 2, side);
    new TapClosesDragScrolls(box);
    new CoversTheScreen(box);
    if (openingKey != 0)
        QObject::connect(new QShortcut(QKeySequence(openingKey), &box), &QShortcut::activated, &box,
                         [&box] {
                             if (QAbstractButton* ok = box.button(QMessageBox::Ok)) ok->click();
                         });
}

}  // namespace mirelkan
