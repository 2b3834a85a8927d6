#pragma once

namespace mirelkan::front {

// A rectangle on the screen, in pixels.
struct Area {
    int left, top, width, height;
    bool operator==(const Area&) const = default;
};

// The width of each edge of a window's frame around its client area.
struct Frame {
    int left, top, right, bottom;
};

// Where the panel's window goes: its frame's top-left corner, the size of its client area, and
// the scale of the plate in it.
struct WindowFit {
    int left, top;
    int clientWidth, clientHeight;
    double scale;
    bool operator==(const WindowFit&) const = default;
};

// At its own place and size, scaled to the monitor's resolution, where the framed window fits in
// the room (the screen without its task bars); moved the least that puts it wholly inside where
// only its size fits; and scaled down further, in proportion and as large as fits, where even its
// size does not. A toolkit that scales for the monitor itself gives a monitor scale of 1.
WindowFit FitWindow(const Area& room, const Frame& frame, double monitorScale);

}  // namespace mirelkan::front
