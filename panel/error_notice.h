#pragma once

#include <QPointer>
#include <QString>

#include "panel/error_dialog.h"

namespace mirelkan {

class TForm1;

// An error's message as the display window above MUTE says it, in a word or two a driver reads at
// a glance: "EMPTY" for a preset never stored, "NOT SAVED" when the station memory cannot be
// written, "BAD DATA" for a slot that holds no frequency, "READ ERROR" for one that cannot be
// read, "ERROR" for anything else.
QString ErrorNoticeText(const QString& message);

// Where the panel's own errors end up. Windowed, in the error dialog. Filling the screen, as in a
// car, never in a box that must be hit with a finger: the display window shows the notice for a
// few seconds, every key keeps working, and the whole message goes to standard error.
class PanelErrors final : public ErrorReporter {
public:
    // The panel whose screen decides; until it is given, and once it is gone, the dialog.
    void Watch(TForm1& form) { form_ = &form; }
    // A panel started full screen: the dialog without the panel is a sheet of the car face, as
    // on a car PC whose screen shows nothing else.
    void StartsFullScreen(bool fullScreen) { dialog_.OverTheCarFace(fullScreen); }

    void ShowError(const QString& text) override;

private:
    ErrorDialog dialog_;
    QPointer<TForm1> form_;
};

}  // namespace mirelkan
