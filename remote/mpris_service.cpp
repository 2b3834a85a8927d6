/*
 * Builds the adaptors that make up the media player object and, as an observer of the radio,
 * compares its state with what was last announced to signal the differences.
 */
#include "remote/mpris_service.h"

#include <QStringList>
#include <QVariantMap>

#include "remote/bus_properties.h"
#include "remote/mpris_player.h"
#include "remote/mpris_root.h"

namespace mirelkan {

// The adaptors are children of this object, which deletes them. announced_ is declared after
// player_ because Now() reads through it.
MprisService::MprisService(Radio& radio, BurstDelivery& delivery, RemoteErrors& windowErrors,
                           std::function<void()> quit)
    : radio_(radio),
      properties_(new BusProperties(*this, *this)),
      root_(new MprisRoot(*this, *this, windowErrors, std::move(quit))),
      player_(new MprisPlayer(*this, *this, radio, delivery)),
      announced_(Now()) {
    radio_.AddObserver(*this);
}

MprisService::~MprisService() { radio_.RemoveObserver(*this); }

void MprisService::SetRaise(std::function<void()> raise) { root_->SetRaise(std::move(raise)); }

MprisService::Announced MprisService::Now() const {
    return {player_->PlaybackStatus(), player_->Metadata(), player_->Volume()};
}

void MprisService::RadioChanged() {
    const Announced now = Now();
    // Muting, for example, sends PlaybackStatus "Paused" and Volume 0.0 together, with Metadata
    // only if the title or artist changed too.
    if (now == announced_) return;
    QVariantMap changed;
    if (now.playbackStatus != announced_.playbackStatus)
        changed.insert("PlaybackStatus", now.playbackStatus);
    if (now.metadata != announced_.metadata) changed.insert("Metadata", now.metadata);
    if (now.volume != announced_.volume) changed.insert("Volume", now.volume);
    announced_ = now;
    emit properties_->PropertiesChanged(QStringLiteral("org.mpris.MediaPlayer2.Player"), changed,
                                        QStringList());
}

}  // namespace mirelkan
