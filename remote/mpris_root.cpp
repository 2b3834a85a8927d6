#include "remote/mpris_root.h"

#include "remote/bus_answer.h"
#include "remote/remote_errors.h"

namespace mirelkan {

MprisRoot::MprisRoot(QObject& object, const QDBusContext& context, RemoteErrors& windowErrors,
                     std::function<void()> quit)
    : QDBusAbstractAdaptor(&object),
      context_(context),
      windowErrors_(windowErrors),
      quit_(std::move(quit)) {}

void MprisRoot::Raise(const QDBusMessage&) {
    if (!ArgumentsRefused(context_, "") && raise_) raise_();
}

// Closing the window mutes the tuner, as its close key does; an error of that close goes back to
// the caller, and the window closes all the same, the program ending as after SIGTERM. A window
// still being made, with its start-up box open, closes once it is there.
void MprisRoot::Quit(const QDBusMessage&) {
    if (ArgumentsRefused(context_, "")) return;
    AnswerRadioCall(context_, [this] { windowErrors_.CaptureClosing(quit_); });
}

}  // namespace mirelkan
