#pragma once

#include <functional>

namespace mirelkan::front {

// Room kept between a key's caption and each of its sides, at the plate's size: a caption that
// ran over the rim would look printed beside the key rather than on it.
inline constexpr int CaptionClearance = 6;

// The width a key of this width leaves its caption, on a plate drawn this many times its size.
int CaptionRoom(int keyWidth, double scale);

// The size a text is drawn at: the size asked for, or a pixel smaller at a time while its widest
// line, as widestAt measures it in the view's face at a size, is wider than the room; never
// below 1.
int FittedSize(int size, double room, const std::function<double(int size)>& widestAt);

}  // namespace mirelkan::front
