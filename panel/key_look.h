#pragma once

class QAbstractButton;

namespace mirelkan {

// A round silver cap, centred in the key's area so that it sits in the faceplate's key ring.
void LookOfRoundKey(QAbstractButton& key);

// A rectangular silver cap filling the key's area; a latching key shows an amber bar while down.
void LookOfFlatKey(QAbstractButton& key);

}  // namespace mirelkan
