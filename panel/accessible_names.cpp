#include "panel/accessible_names.h"

#include <QAccessible>
#include <QWidget>

#include "front/accessible_names.h"
#include "front/plate_controls.h"
#include "radio/radio.h"

namespace mirelkan {

namespace {

class AccessibleNames final : public QObject,
                              private RadioObserver,
                              private QAccessible::ActivationObserver {
public:
    AccessibleNames(QWidget& form, Radio& radio) : QObject(&form), form_(form), radio_(radio) {
        radio_.AddObserver(*this);
        QAccessible::installActivationObserver(this);
        Name();
    }
    ~AccessibleNames() override {
        QAccessible::removeActivationObserver(this);
        radio_.RemoveObserver(*this);
    }

private:
    void RadioChanged() override { Name(); }
    void accessibilityActiveChanged(bool active) override {
        if (active) Name();
    }

    // Qt tells a listener of each name that changes, and of none that stays. An empty name is
    // the widget's own: a dark line's empty text, a notice's.
    void Name() {
        if (!QAccessible::isActive()) return;
        for (const front::PlateControl& control : front::PlateControls())
            if (auto* widget = form_.findChild<QWidget*>(control.name))
                widget->setAccessibleName(
                    QString::fromStdString(front::AccessibleName(control, radio_)));
    }

    QWidget& form_;
    Radio& radio_;
};

}  // namespace

void FollowWithAccessibleNames(QWidget& form, Radio& radio) { new AccessibleNames(form, radio); }

}  // namespace mirelkan
