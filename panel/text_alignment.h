#pragma once

#include <Qt>

#include "front/plate_controls.h"

namespace mirelkan {

// Where a label of the faceplate's table puts its text.
inline Qt::Alignment AlignmentOf(front::TextAlignment alignment) {
    switch (alignment) {
        case front::TextAlignment::TopLeft:
            return Qt::AlignLeft | Qt::AlignTop;
        case front::TextAlignment::TopCentre:
            return Qt::AlignHCenter | Qt::AlignTop;
        case front::TextAlignment::TopRight:
            return Qt::AlignRight | Qt::AlignTop;
        case front::TextAlignment::Centre:
            return Qt::AlignCenter;
    }
    return Qt::AlignCenter;
}

}  // namespace mirelkan
