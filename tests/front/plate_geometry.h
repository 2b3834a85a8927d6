/*
 * Compares places by their pixel edges for the faceplate tests, where right and bottom edges are
 * the first pixel outside.
 */
#pragma once

#include "front/plate_places.h"

namespace mirelkan::front {

// Whether two places share a pixel.
inline bool Overlap(const PlatePlace& a, const PlatePlace& b) {
    // Strict comparisons let neighbours touch: a key from 195, 125 wide, ends at 320, where the
    // next may begin.
    return a.left < b.left + b.width && b.left < a.left + a.width && a.top < b.top + b.height &&
           b.top < a.top + a.height;
}

// Edges may coincide, so a place lies within itself.
inline bool Within(const PlatePlace& inner, const PlatePlace& outer) {
    return inner.left >= outer.left && inner.top >= outer.top &&
           inner.left + inner.width <= outer.left + outer.width &&
           inner.top + inner.height <= outer.top + outer.height;
}

}  // namespace mirelkan::front
