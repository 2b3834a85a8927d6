#pragma once

#include <QAbstractButton>
#include <QImage>

namespace mirelkan::testing {

// How far a key's caption stays from the edge of its cap, in pixels of the plate's own size,
// on each side: the least run of cap face, left, right, above and below, between any pixel of
// the caption's ink and whatever is not face (the rim, the latch bar, the faceplate). The key is
// drawn at the given device pixel ratio, as a screen of that resolution draws it.
struct Clearance {
    double left, right, top, bottom;
    double Least() const;
};

Clearance CaptionClearance(QAbstractButton& key, qreal ratio);

// The key alone at that ratio, on a transparent ground where the faceplate would show.
QImage KeyAlone(QAbstractButton& key, qreal ratio);

}  // namespace mirelkan::testing
