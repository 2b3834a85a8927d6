/*
 * Fits a name to its label and fits it again when the label changes. Each cut starts from the full
 * name kept in the tooltip, not from the shown text, so a label that widens regains its lost
 * letters.
 */
#include "panel/name_line.h"

#include <QEvent>
#include <QFontMetrics>
#include <QLabel>
#include <algorithm>

#include "panel/name_faces.h"

namespace mirelkan {

namespace {

void Cut(QLabel& label) {
    const QString name = label.toolTip();
    const QFont font = NameFont(name, label.font().pixelSize());
    // Setting the font sends a FontChange, which enters Cut again through the filter; the
    // comparison keeps that inner call from setting it once more.
    if (font != label.font()) label.setFont(font);
    label.setText(
        QFontMetrics(font).elidedText(name, Qt::ElideRight, label.contentsRect().width()));
}

class NameCutAfresh final : public QObject {
public:
    explicit NameCutAfresh(QLabel& label) : QObject(&label) { label.installEventFilter(this); }

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Resize || event->type() == QEvent::FontChange)
            Cut(static_cast<QLabel&>(*watched));
        return false;
    }
};

}  // namespace

void ShowWholeName(QLabel& label, const QString& name) {
    const auto& children = label.children();
    if (std::none_of(children.begin(), children.end(), [](const QObject* child) {
            return dynamic_cast<const NameCutAfresh*>(child) != nullptr;
        }))
        new NameCutAfresh(label);
    label.setToolTip(name);
    Cut(label);
}

}  // namespace mirelkan
