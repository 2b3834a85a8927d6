#pragma once

#include <windows.h>

namespace mirelkan::win32 {

// Which of the faceplate's sheets a control is drawn from.
enum class Sheet {
    Up,       // every key up
    Down,     // every key pressed
    Latched,  // MUTE and MEMORY latched down, the preset keys lit
};

// The faceplate picture behind the controls: the Linux panel's own faceplate and key caps,
// rendered by it into the sheets embedded in the program (win32/faceplate_sheets.png). Throws
// std::runtime_error when the picture cannot be read.
class Faceplate {
public:
    Faceplate();
    ~Faceplate();
    Faceplate(const Faceplate&) = delete;
    Faceplate& operator=(const Faceplate&) = delete;

    // Draws the part of the plate at plateArea (in the plate's own pixels) into the rectangle
    // to, scaled to it, from the sheet.
    void Draw(HDC dc, const RECT& to, const RECT& plateArea, Sheet sheet) const;

private:
    HBITMAP sheets_;
    HDC memory_;
    HGDIOBJ previous_;
};

}  // namespace mirelkan::win32
