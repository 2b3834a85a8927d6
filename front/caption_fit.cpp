/*
 * Works out the room a key leaves its caption and the text size that fits.
 */
#include "front/caption_fit.h"

#include <cmath>

namespace mirelkan::front {

// Rounded per side, then doubled: 60 pixels at scale 1.25 leave 60 - 2 * 8 = 44.
int CaptionRoom(int keyWidth, double scale) {
    return keyWidth - 2 * static_cast<int>(std::lround(CaptionClearance * scale));
}

int FittedSize(int size, double room, const std::function<double(int size)>& widestAt) {
    while (size > 1 && widestAt(size) > room) --size;
    return size;
}

}  // namespace mirelkan::front
