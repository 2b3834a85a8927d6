/*
 * Maps the media player interface onto the radio's mute, presets and tuning steps. Properties are
 * read from the radio at once, while commands have their arguments checked and then go through the
 * delivery, which runs them later and answers them. Refusals are sent directly on the shared call
 * context.
 */
#include "remote/mpris_player.h"

#include <QDBusObjectPath>
#include <QStringList>
#include <cmath>

#include "radio/radio.h"
#include "radio/radio_status.h"
#include "radio/seek_step.h"
#include "remote/burst_delivery.h"
#include "remote/bus_answer.h"

namespace mirelkan {

namespace {

// The one track's id never changes. Made when asked for, not as the window's part loads: checking
// the path would run Qt D-Bus's code in every start, with a session bus or without one.
QDBusObjectPath TrackId() { return QDBusObjectPath(QStringLiteral("/org/mirelkan/Radio/Station")); }

}  // namespace

MprisPlayer::MprisPlayer(QObject& object, const QDBusContext& context, Radio& radio,
                         BurstDelivery& delivery)
    : QDBusAbstractAdaptor(&object), context_(context), radio_(radio), delivery_(delivery) {}

QString MprisPlayer::PlaybackStatus() const {
    // There are only two states: Stop mutes just as Pause does, so after it the status reads
    // Paused.
    return radio_.Muted() ? QStringLiteral("Paused") : QStringLiteral("Playing");
}

QVariantMap MprisPlayer::Metadata() const {
    const QString display = QString::fromStdString(StatusOf(radio_).display);
    if (radio_.LitPresetName().empty())
        return {{"mpris:trackid", QVariant::fromValue(TrackId())}, {"xesam:title", display}};
    return {{"mpris:trackid", QVariant::fromValue(TrackId())},
            {"xesam:title", QString::fromStdString(radio_.LitPresetName())},
            {"xesam:artist", QStringList{display}}};
}

double MprisPlayer::Volume() const { return radio_.Muted() ? 0.0 : 1.0; }

void MprisPlayer::SetVolume(double volume) {
    // A NaN compares false with everything, so without this check volume <= 0.0 would be false and
    // the sound would be switched on.
    if (std::isnan(volume))
        context_.sendErrorReply(QDBusError::InvalidArgs,
                                QStringLiteral("the volume is not a number"));
    else
        SetMuted(volume <= 0.0);
}

void MprisPlayer::SetRate(double rate) {
    if (rate != 1.0)
        context_.sendErrorReply(QDBusError::InvalidArgs,
                                QStringLiteral("the radio plays at rate 1.0"));
}

void MprisPlayer::SetMuted(bool muted) {
    // The flag is captured by value because the lambda runs after this method has returned. For a
    // volume of 0.3 it is false, and once the sound is on Volume reads 1.0, not 0.3.
    delivery_.Answer(context_, [this, muted] { radio_.SetMuted(muted); });
}

void MprisPlayer::Next(const QDBusMessage&) {
    // A refused call already has its error reply, so it must not be queued for a second answer.
    if (!ArgumentsRefused(context_, ""))
        delivery_.Answer(context_, [this] { radio_.NextPreset(); });
}

void MprisPlayer::Previous(const QDBusMessage&) {
    if (!ArgumentsRefused(context_, ""))
        delivery_.Answer(context_, [this] { radio_.PreviousPreset(); });
}

void MprisPlayer::Pause(const QDBusMessage&) {
    if (!ArgumentsRefused(context_, "")) SetMuted(true);
}

void MprisPlayer::PlayPause(const QDBusMessage&) {
    // Decided when served, after the calls queued before it.
    if (!ArgumentsRefused(context_, ""))
        delivery_.Answer(context_, [this] { radio_.SetMuted(!radio_.Muted()); });
}

void MprisPlayer::Stop(const QDBusMessage&) {
    if (!ArgumentsRefused(context_, "")) SetMuted(true);
}

void MprisPlayer::Play(const QDBusMessage&) {
    if (!ArgumentsRefused(context_, "")) SetMuted(false);
}

void MprisPlayer::Seek(const QDBusMessage& call) {
    if (ArgumentsRefused(context_, "x")) return;
    // The signature check above guarantees exactly one 64-bit integer, so index 0 exists.
    const Frequency step = SeekStepOf(call.arguments()[0].toLongLong());
    // With no step nothing is queued and the reply isn't delayed, so Qt sends the empty success
    // reply itself.
    if (step != 0) delivery_.Answer(context_, [this, step] { radio_.Step(step); });
}

// Arguments of the right types are accepted without effect, as Position is always 0; only wrong
// ones get an error.
void MprisPlayer::SetPosition(const QDBusMessage&) { ArgumentsRefused(context_, "ox"); }

void MprisPlayer::OpenUri(const QDBusMessage&) {
    if (!ArgumentsRefused(context_, "s"))
        context_.sendErrorReply(QDBusError::NotSupported,
                                QStringLiteral("the radio opens no URIs"));
}

}  // namespace mirelkan
